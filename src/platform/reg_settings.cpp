/*
 * Turns section and value names into a key under Software\company\application and passes reads,
 * writes and deletes to the given store; a null store makes reads give the default and writes
 * fail.
 */
#include "platform/reg_settings.h"

#include "platform/ajustes.h"
#include "platform/plataforma.h"

namespace trazel {

namespace {
std::string SinBlancos(const std::string& s)
{
    // Only spaces are trimmed, not tabs: "  Trazel " gives "Trazel", and "   " gives "".
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// "*" names the unnamed value of a key.
std::string NombreValor(const std::string& key) { return key == "*" ? std::string() : key; }
} // namespace

CRegSettings::CRegSettings(plataforma::IAjustes* ajustes) : ajustes_(ajustes) {}

CRegSettings CRegSettings::DelPrograma(plataforma::IAjustes* ajustes)
{
    CRegSettings r(ajustes);
    r.Company(kCompaniaPredeterminada);
    r.AppName(kTituloPrograma);
    return r;
}

void CRegSettings::Company(const std::string& texto)
{
    // The emptiness test looks at the text before trimming.
    company_ = texto.empty() ? kCompaniaPredeterminada : SinBlancos(texto);
}

void CRegSettings::AppName(const std::string& texto)
{
    appName_ = texto.empty() ? kTituloPrograma : SinBlancos(texto);
}

std::string CRegSettings::ClaveRegistro(const std::string& section) const
{
    std::string clave = "Software\\" + company_ + "\\" + appName_;
    if (!section.empty()) clave += "\\" + section;
    return clave;
}

std::string CRegSettings::GetSetting(const std::string& section, const std::string& key, const std::string& defecto)
{
    if (!ajustes_) return defecto;
    auto v = ajustes_->Leer(ClaveRegistro(section), NombreValor(key));
    return v ? *v : defecto;
}

bool CRegSettings::SaveSetting(const std::string& section, const std::string& key, const std::string& setting)
{
    // Short-circuits, so a null store gives false without building a key.
    return ajustes_ && ajustes_->Guardar(ClaveRegistro(section), NombreValor(key), setting);
}

bool CRegSettings::DeleteSetting(const std::string& section, const std::string& key)
{
    if (!ajustes_) return false;
    // With a key, only that value is deleted; with an empty key, the whole section is deleted as a
    // subkey of the application's key.
    if (!key.empty()) return ajustes_->BorrarValor(ClaveRegistro(section), NombreValor(key));
    // For example, DeleteSetting("Ventana", "") removes "Ventana" under
    // Software\company\application.
    return ajustes_->BorrarSubclave(ClaveRegistro(""), section);
}

} // namespace trazel
