#pragma once

// The platform's 32-bit colour numbers, as settings and files store them: blue * 65536 + green * 256 + red for an
// ordinary colour; a negative number names a system colour by the index in its low byte (-16777201, hexadecimal
// FF00000F, is the button face).

#include <QColor>
#include <QtGlobal>

namespace Platform
{

// System colours are taken from the application's palette where it has a matching role, otherwise from the
// platform's usual defaults.
QColor ColorFromNumber(qint32 number);

// The number of an ordinary (opaque RGB) colour.
qint32 NumberFromColor(const QColor &color);

} // namespace Platform
