// program.zavo: the main program. It takes no command line; the main window does everything else.

#include "platform/ui/ApplicationSetup.h"
#include "shell/TarvolimiaMainCode.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Platform::SetUpApplication(QStringLiteral("ZUMT - Brevalon"));

    TTarvolimiaMainForm form;
    form.show();
    return QApplication::exec();
}
