#pragma once
#include "platform/descarga.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>

#include <cstdint>
#include <memory>

class QNetworkReply;
class QSaveFile;

namespace trazel::plataforma::qt {

// Fetches over https with Qt Network. The server's certificate is checked the
// usual way, against the system's authorities; `autoridadesExtra` adds more
// (a test's own authority) without relaxing any check.
class DescargaQt : public QObject, public IDescarga {
    Q_OBJECT
public:
    explicit DescargaQt(QList<QSslCertificate> autoridadesExtra = {}, int esperaMaximaMs = 30000,
                        std::uint64_t tamanoMaximo = std::uint64_t{1} << 30, QObject* parent = nullptr);
    ~DescargaQt() override;

    void Descargar(const std::string& direccion, const std::filesystem::path& destino, std::uint64_t tamanoMaximo,
                   AlTerminar alTerminar) override;
    void Cancelar() override;

private:
    void Terminar(bool bien, const std::string& motivo, CausaDescarga causa = CausaDescarga::Otra);
    void Leer();

    QNetworkAccessManager red_;
    QList<QSslCertificate> autoridadesExtra_;
    int esperaMaximaMs_;
    std::uint64_t tamanoMaximo_;
    std::uint64_t limite_ = 0;  // of the fetch in progress
    QPointer<QNetworkReply> respuesta_;
    std::unique_ptr<QSaveFile> archivo_;
    std::uint64_t recibidos_ = 0;
    std::string motivoAborto_;
    CausaDescarga causaAborto_ = CausaDescarga::Otra;
    AlTerminar alTerminar_;
    unsigned generacion_ = 0;
};

} // namespace trazel::plataforma::qt
