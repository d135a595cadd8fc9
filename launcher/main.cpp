#include "launcher/StartMainCode.h"
#include "launcher/StartTypeCode.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    SetUpLauncherFolders();
    TStartMainForm form;
    form.show();
    return application.exec();
}
