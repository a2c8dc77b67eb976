#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// Line output as the program's files use it: each call to Texto or Numero
// writes one whole line ending in CR LF; Pieza and PiezaNumero assemble a line
// from pieces that FinLinea ends. Kept in UTF-8, written as Windows-1252.
class EscritorLineas {
public:
    EscritorLineas& Texto(std::string_view t);
    EscritorLineas& Numero(double n);
    // A value the user typed or a file held, as its line will be read back: a
    // number in the program's own writing when it reads as one, else the text.
    EscritorLineas& NumeroOTexto(const std::string& t);
    EscritorLineas& Pieza(std::string_view t);
    EscritorLineas& PiezaNumero(double n);
    EscritorLineas& FinLinea();

    const std::string& Utf8() const { return texto_; }
    // The bytes on disk; *perdidos counts characters Windows-1252 cannot hold.
    std::string Bytes(int* perdidos = nullptr) const;

private:
    std::string texto_;
};

// No file of the program, nor any design or package a user makes, comes near
// this; anything larger was not written by the program.
inline constexpr unsigned long long kLimiteArchivo = 64ULL * 1024 * 1024;

// Whole-file helpers. All throw ErrorArchivo naming the file on failure.
// Reading refuses what is not a regular file (a folder, a FIFO, a device) and
// a file above `limite` (only tools reading whole programs raise it).
std::string LeerBytes(const std::filesystem::path& ruta, unsigned long long limite = kLimiteArchivo);
// Writes in place: for scratch files only.
void EscribirBytes(const std::filesystem::path& ruta, std::string_view bytes);
void AgregarBytes(const std::filesystem::path& ruta, std::string_view bytes);
// Writes to a temporary file in the same folder and renames it over the old
// one, so a failure leaves the old file whole. For everything the user or the
// configuration keeps.
// The temporary file is flushed to the disk before the rename and the folder
// after it, so a power cut just after a save leaves the old file or the new
// one, never an empty one. The new file keeps the permissions of the one it
// replaces; a file nobody may write is refused ("El archivo es de solo
// lectura"), since renaming over it would change what its owner locked. A
// failure names its reason (a name too long, a full disk, no permission).
void EscribirBytesAtomico(const std::filesystem::path& ruta, std::string_view bytes);
// The same for several files that only make sense together: all of them or,
// on any failure, none. Every temporary file is written and flushed first;
// then each old file is kept under a second name before its new one is
// renamed in, and a rename refused halfway (a folder in the way, a file that
// cannot be changed) puts every old file back and removes the new ones that
// had none before the error is thrown. The kept files go only once the whole
// group is in.
struct ArchivoNuevo {
    std::filesystem::path ruta;
    std::string bytes;
};
void EscribirVariosAtomico(const std::vector<ArchivoNuevo>& archivos);
// Whether `nombre` is a file the writers above leave beside `final` when
// they are cut short (a power cut between writing and renaming).
bool EsRestoDeEscritura(std::string_view nombre, std::string_view final);
// For tests: the writers above fail to rename a new file into every path
// for which `falla` answers true, as if the disk refused it. Empty: none.
void FallarAlReemplazar(std::function<bool(const std::filesystem::path&)> falla);
// Flushes a folder's entries to the disk, so that a rename in it stays after
// a power cut; a folder that cannot be flushed is left as it is.
void SincronizarCarpeta(const std::filesystem::path& carpeta);
// Called with every file and folder the writers above flush, in order; for
// tests that check what reaches the disk before a rename. Empty: nothing.
void ObservarSincronizacion(std::function<void(const std::filesystem::path&)> observador);

void Escribir(const std::filesystem::path& ruta, const EscritorLineas& e);
void EscribirAtomico(const std::filesystem::path& ruta, const EscritorLineas& e);
void Agregar(const std::filesystem::path& ruta, const EscritorLineas& e);

} // namespace trazel
