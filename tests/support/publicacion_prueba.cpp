/*
 * Makes a fresh Ed25519 key pair per ParClaves and signs with it through OpenSSL. Publicar builds
 * a published edition: it cuts the program into parts in a temporary folder, keeps the bytes of
 * each file, records their SHA-256 hashes in the guide, then writes the guide and signs it with
 * the pair.
 */
#include "support/publicacion_prueba.h"

#include "common/archivo.h"
#include "support/core_test_support.h"
#include "update/partes.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>

namespace trazel::prueba {

namespace fs = std::filesystem;

// Holds the OpenSSL key here, so the header needs no OpenSSL include; the destructor frees it.
struct ParClaves::Impl {
    EVP_PKEY* clave = nullptr;
};

ParClaves::ParClaves() : impl_(std::make_unique<Impl>())
{
    impl_->clave = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    // A key that cannot be made stops the test at construction, before anything is signed.
    if (!impl_->clave) throw std::runtime_error("no Ed25519 key");
}

ParClaves::~ParClaves() { EVP_PKEY_free(impl_->clave); }

std::string ParClaves::PublicaPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, impl_->clave);
    char* datos = nullptr;
    const long largo = BIO_get_mem_data(bio, &datos);
    std::string pem(datos, static_cast<size_t>(largo));
    BIO_free(bio);
    return pem;
}

// Ed25519 signs in one shot with no separate digest, hence the null digest in the init. The first
// EVP_DigestSign, given no buffer, gives the signature size; the second writes the signature. A
// failed init or size query gives an empty signature.
std::string ParClaves::Firmar(const std::string& datos) const
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t largo = 0;
    std::string firma;
    if (EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, impl_->clave) == 1 &&
        EVP_DigestSign(ctx, nullptr, &largo, reinterpret_cast<const unsigned char*>(datos.data()), datos.size()) == 1) {
        firma.resize(largo);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(firma.data()), &largo,
                       reinterpret_cast<const unsigned char*>(datos.data()), datos.size());
        firma.resize(largo);
    }
    EVP_MD_CTX_free(ctx);
    return firma;
}

Edicion Publicar(const ParClaves& claves, const std::string& programa, const std::string& nombre, int partes,
                 double revision, const std::function<void(actualizacion::GuiaActualizacion&)>& ajustar)
{
    CarpetaTemporal dir;
    PartirPrograma(programa, dir.Ruta(), nombre, partes, 1);
    Edicion e;
    auto& g = e.guia;
    g.RevisionDisponible = revision;
    g.NumeroPartes = partes;
    g.NombrePrograma = nombre;
    g.Archivos.push_back(nombre + ".tpl");
    for (int i = 1; i <= partes; ++i) g.Archivos.push_back(NombreParte(nombre, i));
    // Archivos and Hashes grow in the same order, header first, so hash i belongs to file i.
    for (const auto& a : g.Archivos) {
        const std::string bytes = LeerBytes(dir.Ruta() / a);
        e.archivos[a] = bytes;
        g.Hashes.push_back(actualizacion::Sha256(bytes));
    }
    g.HashPrograma = actualizacion::Sha256(programa);
    // ajustar runs after the hashes are taken but before the guide is written and signed, so a
    // changed guide still carries a valid signature.
    if (ajustar) ajustar(g);
    const std::string guia = actualizacion::EscribirGuia(g);
    e.archivos[actualizacion::kGuia] = guia;
    e.archivos[actualizacion::kFirmaGuia] = claves.Firmar(guia);
    return e;
}

} // namespace trazel::prueba
