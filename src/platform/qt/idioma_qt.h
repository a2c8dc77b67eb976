#pragma once

namespace trazel::plataforma::qt {

// Qt's own texts (the standard buttons, the file and print dialogs) in the
// program's language: Qt's Spanish translations, from the system's Qt
// translations folder, are installed while the program speaks Spanish and
// removed in English. Returns false when Spanish was asked for and Qt's
// translations are not installed (Qt then speaks English).
bool IdiomaQt(bool espanol);

} // namespace trazel::plataforma::qt
