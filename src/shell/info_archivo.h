#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace trazel {

// A date as the program keeps it: days since 30 December 1899, the fraction
// being the time of day, to the second.
struct FechaHora {
    int anio = 1899, mes = 12, dia = 30;
    int hora = 0, minuto = 0, segundo = 0;
};
FechaHora FechaDeSerial(double fecha);
double SerialDeFecha(const FechaHora& f);

// The facts of one file that the program uses: chiefly its last-write time,
// the installed revision when the file is the program itself.
class CFileInfo {
public:
    // Takes the absolute form of the path and refreshes; an empty path
    // changes nothing.
    void FullPathName(const std::filesystem::path& ruta);
    const std::string& FullPathName() const { return rutaCompleta_; }
    const std::string& FileName() const { return nombre_; }
    // The folder part, ending with the separator.
    const std::string& FilePath() const { return carpeta_; }
    const std::string& FileExtension() const { return extension_; }
    bool FileExists() const { return existe_; }
    bool PathExists() const { return carpetaExiste_; }
    std::uintmax_t FileSize() const { return tamano_; }
    // Last write time, local, as a date; 0 when the file was never found.
    double ModifyTime() const { return modificado_; }

    // Reads the facts again. A file that is not found clears "exists" and
    // leaves the other facts as they were.
    void Refresh();

    // The date and time in full, in a form that depends on no locale
    // ("14/12/2026 16:03:38"); windows show dates in the user's own formats.
    static std::string FormatFileDate(double fecha);

    // A size for people: "1,023 bytes" below 1024, otherwise "1.50KB
    // (1,536 bytes)", with MB and GB for larger sizes and fewer decimals as
    // the number grows. Separators are "," and "." whatever the locale.
    static std::string FormatFileSize(std::int64_t tamano);

private:
    std::string rutaCompleta_, nombre_, carpeta_, extension_;
    bool existe_ = false, carpetaExiste_ = false;
    std::uintmax_t tamano_ = 0;
    double modificado_ = 0;
};

// The path of the running program's own executable; empty when the platform
// cannot tell.
std::filesystem::path RutaEjecutable();

} // namespace trazel
