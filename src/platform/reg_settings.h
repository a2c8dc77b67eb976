#pragma once
#include <string>

namespace trazel {

namespace plataforma { class IAjustes; }

// The program's settings store. Every window makes its own and sets the
// company and application names before use, so all of them address the same
// key: Software\<company>\<application>\<section>. Values are texts; the value
// name "*" stands for a key's unnamed value. Nothing reports an error: reading
// falls back to the default, writing and deleting return false.
class CRegSettings {
public:
    static constexpr const char* kCompaniaPredeterminada = "Morva Tessand";
    static constexpr const char* kTituloPrograma = "Trazel";

    // Uses the given store; none: every value reads as its default and
    // nothing is written.
    explicit CRegSettings(plataforma::IAjustes* ajustes);

    // An empty text restores the default; any other is stored without its
    // leading and trailing blanks (so a text of blanks becomes empty).
    void Company(const std::string& texto);
    const std::string& Company() const { return company_; }
    void AppName(const std::string& texto);
    const std::string& AppName() const { return appName_; }

    bool DeleteSetting(const std::string& section, const std::string& key);
    // Creates nothing. A stored empty text comes back empty, not as default.
    std::string GetSetting(const std::string& section, const std::string& key, const std::string& defecto);
    bool SaveSetting(const std::string& section, const std::string& key, const std::string& setting);

    // "Software\company\application", then "\section" when section is not empty.
    std::string ClaveRegistro(const std::string& section) const;

    // The program's own key: company "Morva Tessand", application "Trazel",
    // as every window sets them before use.
    static CRegSettings DelPrograma(plataforma::IAjustes* ajustes);

private:
    plataforma::IAjustes* ajustes_;
    std::string company_ = kCompaniaPredeterminada;
    std::string appName_ = kTituloPrograma;
};

} // namespace trazel
