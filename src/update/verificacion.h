#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trazel::actualizacion {

using Hash = std::array<std::uint8_t, 32>;  // SHA-256

// The largest file the update accepts, fetched or joined: 1 GiB.
inline constexpr std::uint64_t kTamanoMaximo = std::uint64_t{1} << 30;

// The public keys built into the program (PEM text; may hold none).
const char* ClavesIntegradas();

// A name the update may use for a file: letters, digits, ".", "_" and "-",
// starting with a letter or a digit, at most 100 characters. No folder, no
// "..", no drive, nothing a file system or an address reads specially.
bool NombreSimple(std::string_view nombre);

Hash Sha256(std::string_view bytes);
// The hash of a file's contents; nothing when it cannot be read or is not a
// plain file (a link is not followed).
std::optional<Hash> Sha256Archivo(const std::filesystem::path& ruta);

// 64 hexadecimal digits, either case; nothing for any other text.
std::optional<Hash> HashDeTexto(std::string_view texto);
std::string TextoDeHash(const Hash& hash);

// True when `firma` is an Ed25519 signature of exactly `datos` by one of
// the public keys of `clavesPem`. Keys of any other kind are ignored.
bool FirmaValida(std::string_view datos, std::string_view firma, std::string_view clavesPem);

// How many Ed25519 keys `clavesPem` holds.
int ContarClaves(std::string_view clavesPem);

} // namespace trazel::actualizacion
