#pragma once

// The disabled texts of a window as Qt draws them: each text colour, the colour it stands on and the colour the
// same text has while enabled, read from the palettes the window's widgets carry; and the contrast ratio between
// two colours, from their relative luminance as WCAG 2 defines it.

#include <QColor>
#include <QString>

#include <string>
#include <vector>

class QWidget;

double ContrastRatio(const QColor &first, const QColor &second);

struct GreyedText
{
    QString control; // objectName, with the role when a control draws text in more than one
    QColor text;
    QColor background;
    QColor enabledText;
};

// Every disabled widget under window that shows text: a label on the background behind it (its own when it fills
// one, else that of the nearest parent that does), a line edit, memo or list on its edit colour, a drop-down on its
// button colour; and every disabled row of a check list ("<list> row 1"), on the list's edit colour.
std::vector<GreyedText> GreyedTexts(const QWidget &window);

// "#rrggbb on #rrggbb = 1.09:1", for failure messages.
std::string DescribeContrast(const GreyedText &greyed);
