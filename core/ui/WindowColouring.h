#pragma once

// The colouring every window applies to itself when shown: its background, every label (button labels included)
// in the text colour on the background, and every memo, edit, list, grid and drop-down in the text colour on the
// edit colour, in bold when asked. Colours are the platform's colour numbers, as AppSettings hold them.
//
// A disabled control shows its text in the grey DisabledTextColour gives for the background it stands on, so it
// reads as greyed out yet stays legible in any colours the user sets.

#include <QColor>
#include <QtGlobal>

class QWidget;

void ApplyWindowColours(QWidget *window, qint32 backColor, qint32 textColor, qint32 editColor, bool fontBold);

// The main program's windows: BackColor, TextColor, EditColor and FontBold from AppSettings.
void ApplySettingsColours(QWidget *window);

// A label's colours: text on back, and the greyed text of its disabled state.
void ApplyLabelColours(QWidget *label, const QColor &text, const QColor &back);

// The neutral grey of disabled text on background: the one nearest the background that still keeps a contrast
// ratio of at least 3:1 (relative luminance as WCAG 2 defines it), dark on backgrounds where black stands out more
// than white and light on the others. Every background has such a grey; none of them is black or white.
QColor DisabledTextColour(const QColor &background);
