#pragma once

// What both programs do first with their application object.

#include <QString>

namespace Platform
{

// Names the application and loads Qt's Polish texts. No display name is set: Qt appends one to every window
// title, which would cut long captions in the title bar, so each title stays exactly its window's caption.
void SetUpApplication(const QString &name);

// Installs Qt's own Polish translation (context menus, standard dialogs) from Qt's translations folder, so those
// texts match the program's own. False when it is not installed; Qt's English texts stay then.
[[nodiscard]] bool InstallQtPolishTranslation();

} // namespace Platform
