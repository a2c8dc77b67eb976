#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace trazel {

// The version resource of a Windows executable or library, read from the
// file's own bytes (it works on any system). Every offset and length the file
// gives is checked against the file: a damaged or hostile file is simply "not
// available".
class CFileVersionInfo {
public:
    // Takes the absolute form of the path and refreshes; a path that cannot
    // be made absolute changes nothing.
    void FullPathName(const std::filesystem::path& ruta);
    const std::string& FullPathName() const { return ruta_; }

    // Reads the file again. Every member is cleared first, so nothing of an
    // earlier file can be taken for this one's.
    void Refresh();

    bool Available() const { return disponible_; }
    const std::string& FileFlags() const { return flags_; }
    const std::string& FileOS() const { return os_; }
    const std::string& FileType() const { return tipo_; }
    const std::string& FileSubType() const { return subtipo_; }
    const std::string& VerFile() const { return verArchivo_; }
    const std::string& VerProduct() const { return verProducto_; }
    const std::string& VerStructure() const { return verEstructura_; }
    const std::string& CompanyName() const { return company_; }
    const std::string& FileDescription() const { return description_; }
    const std::string& FileVersion() const { return fileVersion_; }
    const std::string& InternalName() const { return internalName_; }
    const std::string& Language() const { return language_; }
    const std::string& LegalCopyright() const { return copyright_; }
    const std::string& LegalTrademarks() const { return trademarks_; }
    const std::string& OriginalFilename() const { return originalFilename_; }
    const std::string& ProductName() const { return productName_; }
    const std::string& ProductVersion() const { return productVersion_; }

    // Reads from bytes already in memory (the same as Refresh on a file).
    void LeerBytes(std::string_view bytes);

    // The texts of the fixed block, for its raw values.
    // A version from its two double words: "1.00.0005", "2.01.0307".
    static std::string TextoVersion(std::uint32_t alta, std::uint32_t baja);
    static std::string TextoFlags(std::uint32_t flags);
    static std::string TextoOS(std::uint32_t os);
    static std::string TextoTipo(std::uint32_t tipo);
    // Empty for a kind that has no subtypes or a subtype not in the tables.
    static std::string TextoSubtipo(std::uint32_t tipo, std::uint32_t subtipo);
    // The name of a Windows language identifier; empty when unknown.
    static std::string NombreIdioma(std::uint16_t idioma);

private:
    void Limpiar();

    std::string ruta_;
    bool disponible_ = false;
    std::string flags_, os_, tipo_, subtipo_, verArchivo_, verProducto_, verEstructura_;
    std::string company_, description_, fileVersion_, internalName_, language_, copyright_, trademarks_,
        originalFilename_, productName_, productVersion_;
};

} // namespace trazel
