#pragma once

// The program's pictures, loaded by their bare resource names ("OkColor", "Information", "Card").

#include <QPixmap>
#include <QString>

// A null pixmap when there is no picture of that name.
QPixmap LoadPicture(const QString &name);
