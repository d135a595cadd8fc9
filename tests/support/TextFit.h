#pragma once

// Whether the program's texts fit the controls that show them, measured as the controls draw them: each with its
// own font metrics, and the room its style leaves for text (the box of a check box, the frame and arrow of a
// drop-down, the icon before a drop-down's text).
//
//   QStringList misfits;
//   AddTextMisfits(window, QStringLiteral("Wygląd programu"), misfits);
//   EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
//
// Looked at: every visible label (button labels included), check box, radio button and push button; the current
// text of every drop-down against its box, and each of its entries against its open list, which may be wider than
// the box. A one-line label must also keep clear of the controls beside it; a word-wrapped label must hold all its
// lines. A text cut by its control passes only where the control's tooltip shows it whole.

#include <QString>
#include <QStringList>

class QWidget;

// Appends one line per text of window that does not fit, naming windowName, the control's objectName and the text.
void AddTextMisfits(QWidget &window, const QString &windowName, QStringList &misfits);
