#pragma once

// The colouring every window applies to itself when shown: its background, every label (button labels included)
// in the text colour on the background, and every memo, edit, list, grid and drop-down in the text colour on the
// edit colour, in bold when asked. Colours are the platform's colour numbers, as AppSettings hold them.

#include <QtGlobal>

class QWidget;

void ApplyWindowColours(QWidget *window, qint32 backColor, qint32 textColor, qint32 editColor, bool fontBold);

// The main program's windows: BackColor, TextColor, EditColor and FontBold from AppSettings.
void ApplySettingsColours(QWidget *window);
