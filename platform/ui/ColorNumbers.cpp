#include "platform/ui/ColorNumbers.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>

namespace Platform
{

namespace
{

struct SystemColor
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb fallback; // used for the indexes the palette has no role for
};

constexpr QPalette::ColorRole kNoRole = QPalette::NColorRoles;

// In the order of the platform's system colour indexes, 0 to 30.
const SystemColor kSystemColors[] = {
    {QPalette::Active, QPalette::Mid, 0xC8C8C8},               // scroll bar
    {QPalette::Active, kNoRole, 0x000000},                     // desktop
    {QPalette::Active, QPalette::Highlight, 0x99B4D1},         // active caption
    {QPalette::Inactive, QPalette::Highlight, 0xBFCDDB},       // inactive caption
    {QPalette::Active, QPalette::Window, 0xF0F0F0},            // menu
    {QPalette::Active, QPalette::Base, 0xFFFFFF},              // window
    {QPalette::Active, QPalette::Shadow, 0x646464},            // window frame
    {QPalette::Active, QPalette::WindowText, 0x000000},        // menu text
    {QPalette::Active, QPalette::Text, 0x000000},              // window text
    {QPalette::Active, QPalette::HighlightedText, 0x000000},   // caption text
    {QPalette::Active, kNoRole, 0xB4B4B4},                     // active border
    {QPalette::Active, kNoRole, 0xF4F7FC},                     // inactive border
    {QPalette::Active, QPalette::Dark, 0xABABAB},              // application workspace
    {QPalette::Active, QPalette::Highlight, 0x0078D7},         // highlight
    {QPalette::Active, QPalette::HighlightedText, 0xFFFFFF},   // highlight text
    {QPalette::Active, QPalette::Button, 0xF0F0F0},            // button face
    {QPalette::Active, QPalette::Mid, 0xA0A0A0},               // button shadow
    {QPalette::Disabled, QPalette::Text, 0x6D6D6D},            // grey text
    {QPalette::Active, QPalette::ButtonText, 0x000000},        // button text
    {QPalette::Inactive, QPalette::HighlightedText, 0x000000}, // inactive caption text
    {QPalette::Active, QPalette::Light, 0xFFFFFF},             // button highlight
    {QPalette::Active, QPalette::Shadow, 0x696969},            // 3D dark shadow
    {QPalette::Active, QPalette::Midlight, 0xE3E3E3},          // 3D light
    {QPalette::Active, QPalette::ToolTipText, 0x000000},       // info text
    {QPalette::Active, QPalette::ToolTipBase, 0xFFFFE1},       // info background
    {QPalette::Active, kNoRole, 0x000000},                     // (unused index)
    {QPalette::Active, QPalette::Link, 0x0066CC},              // hot-tracked item
    {QPalette::Active, kNoRole, 0xB9D1EA},                     // gradient active caption
    {QPalette::Active, kNoRole, 0xD7E4F2},                     // gradient inactive caption
    {QPalette::Active, QPalette::Highlight, 0x3399FF},         // menu highlight
    {QPalette::Active, QPalette::Window, 0xF0F0F0},            // menu bar
};

} // namespace

QColor ColorFromNumber(qint32 number)
{
    if (number >= 0)
        return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);

    const quint32 bits = static_cast<quint32>(number);
    const int index = static_cast<int>(bits & 0xFF);
    if (index >= static_cast<int>(std::size(kSystemColors)))
        return QColor(Qt::black);
    const SystemColor &system = kSystemColors[index];
    if (system.role != kNoRole && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(system.group, system.role);
    return QColor(system.fallback);
}

qint32 NumberFromColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    return static_cast<qint32>(qBlue(rgb) * 65536 + qGreen(rgb) * 256 + qRed(rgb));
}

} // namespace Platform
