#include "core/ui/Pictures.h"

// The resource file is compiled into this static library; without an explicit reference the linker would drop
// it. Q_INIT_RESOURCE declares a global function, so this must stay outside any namespace.
static void InitPictureResources()
{
    static const bool initialised = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(initialised);
}

QPixmap LoadPicture(const QString &name)
{
    InitPictureResources();
    return QPixmap(QStringLiteral(":/") + name);
}
