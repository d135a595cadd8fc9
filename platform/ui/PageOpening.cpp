#include "platform/ui/PageOpening.h"

#include <QDesktopServices>

namespace Platform
{

namespace
{

PageOpener &CurrentOpener()
{
    static PageOpener opener;
    return opener;
}

} // namespace

bool OpenPage(const QUrl &page)
{
    if (const PageOpener &opener = CurrentOpener())
        return opener(page);
    return QDesktopServices::openUrl(page);
}

void SetPageOpener(PageOpener opener)
{
    CurrentOpener() = std::move(opener);
}

} // namespace Platform
