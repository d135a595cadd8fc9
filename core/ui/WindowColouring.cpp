#include "core/ui/WindowColouring.h"

#include "core/Config.h"
#include "platform/ui/ColorNumbers.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace
{

// Text colours are set for the enabled states only, so a disabled label or edit keeps the greyed look.
void SetTextColour(QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

bool IsEditLike(const QWidget *widget)
{
    return qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

} // namespace

void ApplyWindowColours(QWidget *window, qint32 backColor, qint32 textColor, qint32 editColor, bool fontBold)
{
    const QColor back = Platform::ColorFromNumber(backColor);
    const QColor text = Platform::ColorFromNumber(textColor);
    const QColor edit = Platform::ColorFromNumber(editColor);

    QPalette windowPalette = window->palette();
    windowPalette.setColor(QPalette::Window, back);
    SetTextColour(windowPalette, QPalette::WindowText, text);
    window->setPalette(windowPalette);

    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(child)) {
            QPalette palette = child->palette();
            palette.setColor(QPalette::Window, back);
            SetTextColour(palette, QPalette::WindowText, text);
            child->setPalette(palette);
        } else if (IsEditLike(child)) {
            QPalette palette = child->palette();
            palette.setColor(QPalette::Base, edit);
            SetTextColour(palette, QPalette::Text, text);
            // A drop-down list is drawn as a button; the scroll bars of the others keep their own colours.
            if (qobject_cast<QComboBox *>(child)) {
                palette.setColor(QPalette::Button, edit);
                SetTextColour(palette, QPalette::ButtonText, text);
            }
            child->setPalette(palette);
            QFont font = child->font();
            font.setBold(fontBold);
            child->setFont(font);
        }
    }
}

void ApplySettingsColours(QWidget *window)
{
    ApplyWindowColours(window, AppSettings.BackColor, AppSettings.TextColor, AppSettings.EditColor,
                       AppSettings.FontBold != 0);
}
