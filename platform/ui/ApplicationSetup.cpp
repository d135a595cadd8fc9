#include "platform/ui/ApplicationSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Platform
{

void SetUpApplication(const QString &name)
{
    QCoreApplication::setApplicationName(name);
    // Without the translation Qt's own dialogs speak English; the program runs on.
    (void)InstallQtPolishTranslation();
}

bool InstallQtPolishTranslation()
{
    // Owned by the application, which it serves until the end of the run.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace Platform
