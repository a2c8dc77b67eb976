/*
 * Installs or removes Qt's Spanish translator, keeping at most one, held in a function-local
 * static that lasts across calls.
 */
#include "platform/qt/idioma_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace trazel::plataforma::qt {

bool IdiomaQt(bool espanol)
{
    static std::unique_ptr<QTranslator> traductor;
    if (!espanol) {
        if (traductor) QCoreApplication::removeTranslator(traductor.get());
        traductor.reset();
        return true;
    }
    // A second Spanish request while one is installed does nothing, so the translator is never
    // loaded or installed twice.
    if (traductor) return true;
    auto nuevo = std::make_unique<QTranslator>();
    // "qt_es" gathers the Spanish texts of every Qt module the program uses.
    if (!nuevo->load(QStringLiteral("qt_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(nuevo.get());
    traductor = std::move(nuevo);
    return true;
}

} // namespace trazel::plataforma::qt
