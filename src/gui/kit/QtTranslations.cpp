/*
 * Keeps at most one Qt translator installed. It is held in a function-local static, whose presence
 * also answers QtSpeaksCzech. Each call first removes the previous translator and only then may
 * load a new one.
 */
#include "gui/kit/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace morvik {
namespace {

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void FollowLanguageInQt(Language language)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // For English nothing is installed, and Qt's built-in English texts stay.
    if (language != Language::Czech) return;
    auto translator = std::make_unique<QTranslator>();
    // "qt_cs" gathers the translations of Qt's modules (qtbase_cs and the others); qtbase_cs alone serves too.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // When neither file loads, nothing is installed and QtSpeaksCzech stays false.
    if (!translator->load(QStringLiteral("qt_cs"), folder) && !translator->load(QStringLiteral("qtbase_cs"), folder)) {
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    // The static takes ownership only after installation, and it keeps the translator alive while
    // it is installed.
    installed = std::move(translator);
}

bool QtSpeaksCzech() { return Installed() != nullptr; }

}  // namespace morvik
