/*
 * Colours a window from three colour numbers. The window and its labels get text on the background
 * colour. Edit-like children get text on the edit colour plus the bold setting. Each disabled
 * state gets the grey DisabledTextColour finds. It walks grey levels from black or white toward
 * the background, using WCAG relative luminance and contrast ratio, and stops before the contrast
 * falls below kDisabledContrast.
 */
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

#include <algorithm>
#include <cmath>

namespace
{

// The lowest contrast a disabled text keeps against its background.
constexpr double kDisabledContrast = 3.0;

// Each sRGB channel is linearised, with 0.03928 as the linear-segment threshold, then weighted by
// the Rec. 709 coefficients; white gives 1.0 and black 0.0.
double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

// The result does not depend on argument order and runs from 1 (equal) to 21 (black against white:
// 1.05 / 0.05).
double ContrastRatio(double luminance1, double luminance2)
{
    return (std::max(luminance1, luminance2) + 0.05) / (std::min(luminance1, luminance2) + 0.05);
}

// The enabled states take text, the disabled state grey.
void SetTextColour(QPalette &palette, QPalette::ColorRole role, const QColor &text, const QColor &grey)
{
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role, grey);
}

void SetLabelColours(QWidget *label, const QColor &text, const QColor &back, const QColor &grey)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    SetTextColour(palette, QPalette::WindowText, text, grey);
    label->setPalette(palette);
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
    const QColor backGrey = DisabledTextColour(back);
    const QColor editGrey = DisabledTextColour(edit);

    QPalette windowPalette = window->palette();
    windowPalette.setColor(QPalette::Window, back);
    SetTextColour(windowPalette, QPalette::WindowText, text, backGrey);
    window->setPalette(windowPalette);

    // findChildren reaches every descendant, not only direct children. Widgets that are neither
    // labels nor edit-like are not touched here.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(child)) {
            SetLabelColours(child, text, back, backGrey);
        } else if (IsEditLike(child)) {
            QPalette palette = child->palette();
            palette.setColor(QPalette::Base, edit);
            SetTextColour(palette, QPalette::Text, text, editGrey);
            // A drop-down list is drawn as a button; the scroll bars of the others keep their own colours.
            if (qobject_cast<QComboBox *>(child)) {
                palette.setColor(QPalette::Button, edit);
                SetTextColour(palette, QPalette::ButtonText, text, editGrey);
            }
            child->setPalette(palette);
            // Bold applies only to the edit-like controls, never to labels or the window.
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

void ApplyLabelColours(QWidget *label, const QColor &text, const QColor &back)
{
    SetLabelColours(label, text, back, DisabledTextColour(back));
}

QColor DisabledTextColour(const QColor &background)
{
    const double back = RelativeLuminance(background);
    // On any background black or white stands out at least 4.58:1, so the better of the two has a grey of 3:1 on
    // its side.
    const bool dark = ContrastRatio(back, 0.0) >= ContrastRatio(back, 1.0);
    // From black or white toward the background, up to the last grey that keeps the contrast.
    QColor grey = dark ? QColor(Qt::black) : QColor(Qt::white);
    // Contrast falls steadily along the walk, so the first failure ends it. On white, level 148
    // still gives about 3.03:1 and level 149 about 2.99:1, so the grey is (148, 148, 148).
    for (int step = 0; step < 256; ++step) {
        const int level = dark ? step : 255 - step;
        const QColor next(level, level, level);
        if (ContrastRatio(back, RelativeLuminance(next)) < kDisabledContrast)
            break;
        grey = next;
    }
    // Stays pure black or white only when even that first level misses the contrast.
    return grey;
}
