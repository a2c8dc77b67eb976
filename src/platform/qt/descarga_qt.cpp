#include "platform/qt/descarga_qt.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace trazel::plataforma::qt {

namespace {
// What Qt's network thread may hold of a reply before this thread has read it.
constexpr qint64 kLecturaAdelantada = qint64{1} << 20;
} // namespace

DescargaQt::DescargaQt(QList<QSslCertificate> autoridadesExtra, int esperaMaximaMs, std::uint64_t tamanoMaximo,
                       QObject* parent)
    : QObject(parent), autoridadesExtra_(std::move(autoridadesExtra)), esperaMaximaMs_(esperaMaximaMs),
      tamanoMaximo_(tamanoMaximo)
{
}

DescargaQt::~DescargaQt() { Cancelar(); }

void DescargaQt::Descargar(const std::string& direccion, const std::filesystem::path& destino,
                           std::uint64_t tamanoMaximo, AlTerminar alTerminar)
{
    Cancelar();
    alTerminar_ = std::move(alTerminar);
    recibidos_ = 0;
    limite_ = std::min(tamanoMaximo, tamanoMaximo_);
    motivoAborto_.clear();
    causaAborto_ = CausaDescarga::Otra;
    const unsigned generacion = ++generacion_;
    auto fallarLuego = [this, generacion](std::string motivo, CausaDescarga causa) {
        // The caller is told later, from the event loop, as for any fetch.
        QTimer::singleShot(0, this, [this, generacion, motivo, causa] {
            if (generacion == generacion_) Terminar(false, motivo, causa);
        });
    };

    const QUrl url(QString::fromStdString(direccion), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        // Some other scheme is the user's to fix; an address that is no
        // address at all is not.
        fallarLuego("not an https address: " + direccion,
                    url.isValid() && !url.scheme().isEmpty() && url.scheme() != QLatin1String("https")
                        ? CausaDescarga::NoHttps
                        : CausaDescarga::Otra);
        return;
    }
    archivo_ = std::make_unique<QSaveFile>(QString::fromStdString(destino.string()));
    archivo_->setDirectWriteFallback(false);
    if (!archivo_->open(QIODevice::WriteOnly)) {
        archivo_.reset();
        fallarLuego("cannot write " + destino.string(), CausaDescarga::Otra);
        return;
    }

    QNetworkRequest pedido(url);
    // Redirections are looked at one by one: only to https.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    pedido.setTransferTimeout(esperaMaximaMs_);
    // Over HTTP/2 Qt's network thread keeps granting the server more to send
    // however little of it this thread has read, so the read buffer below
    // would bound nothing: a few files are fetched as well over HTTP/1.1.
    pedido.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!autoridadesExtra_.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(autoridadesExtra_);
        pedido.setSslConfiguration(ssl);
    }
    QNetworkReply* r = red_.get(pedido);
    // Left unbounded, the network thread reads on as fast as the server sends
    // while this thread writes and counts: a body that never ends piles up in
    // memory, and goes on arriving, well past the limit before the count here
    // reaches it. Bounded, the transfer waits for every read, so what the
    // count stops is what the server could send.
    r->setReadBufferSize(kLecturaAdelantada);
    respuesta_ = r;
    connect(r, &QNetworkReply::redirected, this, [this, r](const QUrl& hacia) {
        if (r != respuesta_) return;
        if (hacia.scheme() == QLatin1String("https")) {
            emit r->redirectAllowed();
        } else {
            motivoAborto_ = "redirected away from https: " + hacia.toString().toStdString();
            causaAborto_ = CausaDescarga::NoHttps;
            r->abort();
        }
    });
    connect(r, &QNetworkReply::metaDataChanged, this, [this, r] {
        if (r != respuesta_) return;
        bool ok = false;
        const qlonglong largo = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && largo > 0 && static_cast<std::uint64_t>(largo) > limite_) {
            motivoAborto_ = "too large";
            causaAborto_ = CausaDescarga::DemasiadoGrande;
            r->abort();
        }
    });
    connect(r, &QNetworkReply::readyRead, this, [this, r] {
        if (r == respuesta_) Leer();
    });
    connect(r, &QNetworkReply::finished, this, [this, r] {
        if (r != respuesta_) return;
        const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (r->error() != QNetworkReply::NoError) {
            if (motivoAborto_.empty()) {
                Terminar(false, r->errorString().toStdString());
                return;
            }
            // Our own abort: Qt reports it from inside abort(), before it
            // tells the connection to close. The caller hears of it only once
            // abort() has returned, or a message box it opens would keep the
            // transfer running for as long as the box stays open.
            const unsigned generacion = generacion_;
            QTimer::singleShot(0, this, [this, generacion] {
                if (generacion == generacion_) Terminar(false, motivoAborto_, causaAborto_);
            });
            return;
        }
        if (estado < 200 || estado > 299) {
            Terminar(false, "HTTP status " + std::to_string(estado));
            return;
        }
        Leer();
        if (!motivoAborto_.empty()) {
            Terminar(false, motivoAborto_, causaAborto_);
            return;
        }
        Terminar(true, {});
    });
}

void DescargaQt::Leer()
{
    if (!respuesta_ || !archivo_ || !motivoAborto_.empty()) return;
    // A body of an error reply is never kept.
    const int estado = respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray datos = respuesta_->readAll();
    if (estado < 200 || estado > 299) return;
    recibidos_ += static_cast<std::uint64_t>(datos.size());
    if (recibidos_ > limite_) {
        motivoAborto_ = "too large";
        causaAborto_ = CausaDescarga::DemasiadoGrande;
        respuesta_->abort();
        return;
    }
    if (archivo_->write(datos) != datos.size()) {
        motivoAborto_ = "cannot write " + archivo_->fileName().toStdString();
        respuesta_->abort();
    }
}

void DescargaQt::Terminar(bool bien, const std::string& motivo, CausaDescarga causa)
{
    ResultadoDescarga r{bien, motivo, bien ? CausaDescarga::Otra : causa};
    if (archivo_) {
        if (bien && !archivo_->commit()) r = {false, "cannot write " + archivo_->fileName().toStdString()};
        if (!bien) archivo_->cancelWriting();
        archivo_.reset();
    }
    if (respuesta_) {
        respuesta_->disconnect(this);
        respuesta_->deleteLater();
        respuesta_ = nullptr;
    }
    AlTerminar llamar = std::move(alTerminar_);
    alTerminar_ = nullptr;
    ++generacion_;
    if (llamar) llamar(r);
}

void DescargaQt::Cancelar()
{
    ++generacion_;
    alTerminar_ = nullptr;
    if (respuesta_) {
        QNetworkReply* r = respuesta_;
        respuesta_ = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
    if (archivo_) {
        archivo_->cancelWriting();
        archivo_.reset();
    }
}

} // namespace trazel::plataforma::qt
