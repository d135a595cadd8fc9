#pragma once

// Opening a web page or a local file the way the desktop shell does: in the user's browser or the program the
// desktop gives that kind of file. The caller does not wait for that program; it waits up to a second and a half, in
// an event loop that leaves out user input, to learn whether the desktop's launcher found one.

#include <QUrl>

#include <functional>

namespace Platform
{

// False when nothing could be started for the page, or the launcher soon said that nothing can show it (no browser, no
// such file).
[[nodiscard]] bool OpenPage(const QUrl &page);

// What OpenPage does in place of asking the desktop; tests put their own here to see which page would open. An
// empty opener puts the desktop's back.
using PageOpener = std::function<bool(const QUrl &page)>;
void SetPageOpener(PageOpener opener);

} // namespace Platform
