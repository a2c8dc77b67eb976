#pragma once
#include "common/fecha.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace trazel::plataforma {
class IInfoShell;
}

namespace trazel {

// The facts of one file: chiefly its last-write time, the installed
// revision when the file is the program itself. Names on this system have no
// short form, so the short names are the long ones; what the desktop shows
// (display name, type name, icon) comes from the platform when one is given.
class CFileInfo {
public:
    // File attribute bits, as the program keeps them.
    static constexpr std::uint32_t kSoloLectura = 1, kOculto = 2, kSistema = 4, kCarpeta = 16, kArchivo = 32,
                                   kNormal = 128, kTemporal = 256, kComprimido = 2048;

    explicit CFileInfo(plataforma::IInfoShell* shell = nullptr) : shell_(shell) {}

    // Takes the absolute form of the path and refreshes; an empty path
    // changes nothing.
    void FullPathName(const std::filesystem::path& ruta);
    const std::string& FullPathName() const { return rutaCompleta_; }
    const std::string& FileName() const { return nombre_; }
    // The folder part, ending with the separator.
    const std::string& FilePath() const { return carpeta_; }
    const std::string& FileExtension() const { return extension_; }
    const std::string& ShortPathName() const { return rutaCorta_; }
    const std::string& ShortName() const { return nombreCorto_; }
    const std::string& ShortPath() const { return carpetaCorta_; }
    const std::string& DisplayName() const { return nombreMostrado_; }
    const std::string& TypeName() const { return tipo_; }
    bool FileExists() const { return existe_; }
    bool PathExists() const { return carpetaExiste_; }
    // The size in bytes as its low and high 32 bits.
    std::int32_t FileSize() const { return Bajo(tamano_); }
    std::int32_t FileSizeHigh() const { return Alto(tamano_); }
    // The room the file takes on disk, likewise.
    std::int32_t CompressedFileSize() const { return Bajo(enDisco_); }
    std::int32_t CompressedFileSizeHigh() const { return Alto(enDisco_); }
    // Local times as dates; 0 when unknown (a creation time the file system
    // does not keep, a file never found).
    double CreationTime() const { return creado_; }
    double LastAccessTime() const { return accedido_; }
    double ModifyTime() const { return modificado_; }
    // From the permissions and the name: read-only when the owner may not
    // write, hidden for a name that begins with ".", system for what is
    // neither a file nor a folder (a device, a pipe, a socket).
    std::uint32_t Attributes() const { return atributos_; }
    bool attrReadOnly() const { return atributos_ & kSoloLectura; }
    bool attrHidden() const { return atributos_ & kOculto; }
    bool attrSystem() const { return atributos_ & kSistema; }
    bool attrArchive() const { return atributos_ & kArchivo; }
    bool attrTemporary() const { return atributos_ & kTemporal; }
    bool attrCompressed() const { return atributos_ & kComprimido; }
    // The desktop's icon for the file (the platform's object), null when none.
    const void* hIcon() const { return icono_.get(); }

    // Reads the facts again. A file that is not found clears "exists" and
    // leaves the other facts as they were; a fact the platform cannot give
    // keeps its value too.
    void Refresh();

    // The date and time in full, in a form that depends on no locale
    // ("14/12/2026 16:03:38"); windows show dates in the user's own formats.
    static std::string FormatFileDate(double fecha);

    // A size for people: "1,023 bytes" below 1024, otherwise "1.50KB
    // (1,536 bytes)", with MB and GB for larger sizes and fewer decimals as
    // the number grows. Separators are "," and "." whatever the locale.
    static std::string FormatFileSize(std::int64_t tamano);

private:
    static std::int32_t Bajo(std::uint64_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); }
    static std::int32_t Alto(std::uint64_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n >> 32)); }

    plataforma::IInfoShell* shell_ = nullptr;
    std::string rutaCompleta_, nombre_, carpeta_, extension_;
    std::string rutaCorta_, nombreCorto_, carpetaCorta_, nombreMostrado_, tipo_;
    bool existe_ = false, carpetaExiste_ = false;
    std::uint64_t tamano_ = 0, enDisco_ = 0;
    std::uint32_t atributos_ = 0;
    double creado_ = 0, accedido_ = 0, modificado_ = 0;
    std::shared_ptr<const void> icono_;
};

// The path of the running program's own executable; empty when the platform
// cannot tell.
std::filesystem::path RutaEjecutable();

} // namespace trazel
