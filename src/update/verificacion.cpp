/*
 * Hashes, hex text, file-name filtering and Ed25519 signature checks for the update, all through
 * OpenSSL's EVP interface. Sha256 hashes bytes in memory, while Sha256Archivo streams a plain file
 * through an EVP digest context in 64 KiB blocks. HashDeTexto and TextoDeHash convert between a
 * 32-byte hash and 64 hex digits. FirmaValida parses the PEM text with LeerClaves on every call
 * and accepts the signature if any one Ed25519 key verifies it. ContarClaves uses the same parse,
 * so its count is exactly the set of keys a check would try.
 */
#include "update/verificacion.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <memory>
#include <vector>

namespace trazel::actualizacion {

namespace fs = std::filesystem;

namespace {

// Frees each parsed key when its owner goes away, including keys of other algorithms that are
// dropped inside the loop.
struct LiberarClave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Clave = std::unique_ptr<EVP_PKEY, LiberarClave>;

// Every Ed25519 key of the PEM text, in order. Blocks of other kinds and text
// between blocks are skipped.
std::vector<Clave> LeerClaves(std::string_view pem)
{
    std::vector<Clave> claves;
    // Empty text yields no keys, so FirmaValida then returns false for any signature.
    if (pem.empty()) return claves;
    // The memory BIO reads straight from the view's buffer, which stays alive for as long as bio
    // is used here.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    if (!bio) return claves;
    // Each call reads on from where the previous block ended; a bound keeps a
    // damaged file from looping.
    for (int i = 0; i < 64; ++i) {
        // Null at the end of the text or on a block that does not decode; either one ends the
        // list, so later keys are not reached.
        EVP_PKEY* k = PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
        if (!k) break;
        Clave clave(k);
        // A key of another algorithm is freed here when clave leaves scope.
        if (EVP_PKEY_get_id(k) == EVP_PKEY_ED25519) claves.push_back(std::move(clave));
    }
    return claves;
}

bool Verificar(EVP_PKEY* clave, std::string_view datos, std::string_view firma)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // If the context cannot be allocated, the signature counts as not verified.
    if (!ctx) return false;
    // Ed25519 hashes the message itself: no digest is named, and the whole
    // message goes in one call.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, clave) != 1) return false;
    // Only a result of exactly 1 means valid; 0 (wrong signature) and negative values (errors)
    // both give false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(firma.data()), firma.size(),
                            reinterpret_cast<const unsigned char*>(datos.data()), datos.size()) == 1;
}

// Tests ASCII ranges directly, so the result does not depend on the locale the way isalnum can.
bool Alfanumerico(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

bool NombreSimple(std::string_view nombre)
{
    // For example, ".hidden" fails on its first character, "a/b" fails on the slash, and a
    // 101-character name fails on length.
    if (nombre.empty() || nombre.size() > 100 || !Alfanumerico(nombre.front())) return false;
    for (char c : nombre)
        if (!Alfanumerico(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

Hash Sha256(std::string_view bytes)
{
    Hash h{};
    unsigned int largo = 0;
    EVP_Digest(bytes.data(), bytes.size(), h.data(), &largo, EVP_sha256(), nullptr);
    return h;
}

std::optional<Hash> Sha256Archivo(const fs::path& ruta)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link to a regular file gives nothing; a missing
    // path reports a non-regular type and also gives nothing.
    if (fs::symlink_status(ruta, ec).type() != fs::file_type::regular) return std::nullopt;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    std::vector<char> bloque(1 << 16);
    // The last read is short and sets eof and fail, but gcount still holds its bytes, so they are
    // hashed before the loop ends.
    while (f) {
        f.read(bloque.data(), static_cast<std::streamsize>(bloque.size()));
        const auto leidos = f.gcount();
        if (leidos > 0 && EVP_DigestUpdate(ctx.get(), bloque.data(), static_cast<size_t>(leidos)) != 1)
            return std::nullopt;
    }
    // bad() tells a real read error apart from the eof and fail that the final short read always
    // leaves set.
    if (f.bad()) return std::nullopt;
    Hash h{};
    unsigned int largo = 0;
    if (EVP_DigestFinal_ex(ctx.get(), h.data(), &largo) != 1) return std::nullopt;
    return h;
}

std::optional<Hash> HashDeTexto(std::string_view texto)
{
    // 32 bytes at two hex digits each is 64 characters; any other length is refused before any
    // digit is read.
    if (texto.size() != 64) return std::nullopt;
    auto cifra = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Hash h{};
    for (size_t i = 0; i < h.size(); ++i) {
        // High digit first: the pair "a3" gives 10 × 16 + 3 = 163.
        const int a = cifra(texto[2 * i]), b = cifra(texto[2 * i + 1]);
        if (a < 0 || b < 0) return std::nullopt;
        h[i] = static_cast<std::uint8_t>(a * 16 + b);
    }
    return h;
}

std::string TextoDeHash(const Hash& hash)
{
    // Output is always lowercase, so uppercase text passed through HashDeTexto comes back
    // lowercased.
    static const char* cifras = "0123456789abcdef";
    std::string s;
    for (auto b : hash) {
        s += cifras[b >> 4];
        s += cifras[b & 15];
    }
    return s;
}

bool FirmaValida(std::string_view datos, std::string_view firma, std::string_view clavesPem)
{
    // Keys are tried in PEM order and the first one that verifies ends the search.
    for (const auto& clave : LeerClaves(clavesPem))
        if (Verificar(clave.get(), datos, firma)) return true;
    return false;
}

int ContarClaves(std::string_view clavesPem) { return static_cast<int>(LeerClaves(clavesPem).size()); }

} // namespace trazel::actualizacion
