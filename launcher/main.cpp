/*
 * Sets up the application and its folders, then shows the launcher's start window and runs the
 * event loop.
 */
#include "launcher/StartMainCode.h"
#include "launcher/StartTypeCode.h"
#include "platform/ui/ApplicationSetup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Platform::SetUpApplication(QStringLiteral("Inicjalizator"));
    SetUpLauncherFolders();
    TStartMainForm form;
    form.show();
    return QApplication::exec();
}
