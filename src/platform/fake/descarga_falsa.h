#pragma once
// Scripted fetching for tests: what each file name gives is set beforehand,
// and nothing happens until the test calls Atender, so every test decides
// exactly when a fetch ends (or that it never does). Header-only so core
// tests can use it without Qt.
#include "platform/descarga.h"

#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trazel::plataforma::fake {

class DescargaFalsa : public IDescarga {
public:
    // Estancada never ends; RedirigeHttp is a redirection to an http address.
    enum class Tipo { Bytes, Falla, Estancada, RedirigeHttp };
    struct Respuesta {
        Tipo tipo = Tipo::Bytes;
        std::string bytes;
    };

    // What the published files give, by file name (the address after its last
    // "/"). A name with a queue of answers uses them in turn, the last one
    // again and again; a name not published fails like a missing page.
    std::map<std::string, std::deque<Respuesta>> publicados;
    std::vector<std::string> pedidas;  // every address asked for, in order
    std::vector<std::uint64_t> limites;  // the size each of them allowed
    int cancelaciones = 0;

    void Publicar(const std::string& nombre, const std::string& bytes) { publicados[nombre] = {{Tipo::Bytes, bytes}}; }
    void Fallar(const std::string& nombre) { publicados[nombre] = {{Tipo::Falla, {}}}; }
    void Estancar(const std::string& nombre) { publicados[nombre] = {{Tipo::Estancada, {}}}; }
    void RedirigirAHttp(const std::string& nombre) { publicados[nombre] = {{Tipo::RedirigeHttp, {}}}; }

    bool EnCurso() const { return pendiente_.has_value(); }
    // The name of the fetch in progress, empty when there is none.
    std::string NombreEnCurso() const { return pendiente_ ? Nombre(pendiente_->direccion) : std::string(); }

    // Ends the fetch in progress as scripted; false when there is none or it
    // stalls. The callback may start the next fetch.
    bool Atender()
    {
        if (!pendiente_) return false;
        const std::string nombre = Nombre(pendiente_->direccion);
        Respuesta r{Tipo::Falla, {}};
        if (auto it = publicados.find(nombre); it != publicados.end() && !it->second.empty()) {
            r = it->second.front();
            if (it->second.size() > 1) it->second.pop_front();
        }
        if (r.tipo == Tipo::Estancada) return false;
        Pendiente p = std::move(*pendiente_);
        pendiente_.reset();
        ResultadoDescarga res;
        if (p.direccion.rfind("https://", 0) != 0 || r.tipo == Tipo::RedirigeHttp) {
            res.motivo = "not https";
            res.causa = CausaDescarga::NoHttps;
        } else if (r.tipo == Tipo::Bytes && r.bytes.size() > p.limite) {
            res.motivo = "too large";
            res.causa = CausaDescarga::DemasiadoGrande;
        } else if (r.tipo == Tipo::Bytes) {
            std::ofstream f(p.destino, std::ios::binary | std::ios::trunc);
            f.write(r.bytes.data(), static_cast<std::streamsize>(r.bytes.size()));
            f.close();
            res.bien = !f.fail();
            if (!res.bien) res.motivo = "cannot write";
        } else {
            res.motivo = "scripted failure";
        }
        p.alTerminar(res);
        return true;
    }
    // Ends fetches as scripted until none is left or one stalls (bounded).
    int AtenderTodo(int maximo = 100000)
    {
        int n = 0;
        while (n < maximo && Atender()) ++n;
        return n;
    }

    void Descargar(const std::string& direccion, const std::filesystem::path& destino, std::uint64_t tamanoMaximo,
                   AlTerminar alTerminar) override
    {
        if (pendiente_) Cancelar();
        pedidas.push_back(direccion);
        limites.push_back(tamanoMaximo);
        pendiente_ = Pendiente{direccion, destino, tamanoMaximo, std::move(alTerminar)};
    }
    void Cancelar() override
    {
        if (pendiente_) ++cancelaciones;
        pendiente_.reset();
    }

    static std::string Nombre(const std::string& direccion)
    {
        const auto barra = direccion.rfind('/');
        return barra == std::string::npos ? direccion : direccion.substr(barra + 1);
    }

private:
    struct Pendiente {
        std::string direccion;
        std::filesystem::path destino;
        std::uint64_t limite;
        AlTerminar alTerminar;
    };
    std::optional<Pendiente> pendiente_;
};

} // namespace trazel::plataforma::fake
