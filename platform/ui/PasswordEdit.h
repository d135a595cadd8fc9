#pragma once

// Password edits mask their text with '*', as the program's windows always have, whatever mask the style would
// draw (Qt's styles use a dot).

class QLineEdit;

namespace Platform
{

// Masks the edit's text with '*' (masked) or shows it in clear; the text itself is kept either way.
void SetPasswordMasked(QLineEdit *edit, bool masked);

} // namespace Platform
