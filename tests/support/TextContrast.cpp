/*
 * Measures the contrast of disabled text. RelativeLuminance and ContrastRatio follow the WCAG 2
 * formula. GreyedTexts goes through every descendant widget of a window and records, for each
 * disabled text, its colour, the colour behind it and its enabled colour, all taken from the
 * widget's own palette. The background is chosen by widget kind. DescribeContrast formats one
 * result for a failure message.
 */
#include "tests/support/TextContrast.h"

#include "platform/ui/CheckList.h"

#include <QAbstractItemView>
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

double RelativeLuminance(const QColor &colour)
{
    // Turns an sRGB channel into linear light: 255 gives 1.0, 0 gives 0, and values up to 0.03928
    // are scaled linearly instead of through the power curve.
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // Colours given in other specs, such as HSV, are converted so that red, green and blue can be
    // read.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

QPalette::ColorGroup GroupOf(const QWidget &widget)
{
    // isEnabled is also false when an ancestor is disabled, so such widgets read the Disabled
    // group too.
    return widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
}

QColor BackgroundBehind(const QWidget &widget)
{
    // Starts with the widget itself; the first part that fills its background or is a window
    // supplies the colour, and an invalid QColor comes back when none does.
    for (const QWidget *part = &widget; part; part = part->parentWidget()) {
        if (part->autoFillBackground() || part->isWindow())
            return part->palette().color(GroupOf(*part), QPalette::Window);
    }
    return QColor();
}

bool IsTextBox(const QWidget *widget)
{
    // Item views count as text boxes because their items are drawn on the Base colour.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

} // namespace

double ContrastRatio(const QColor &first, const QColor &second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The order of the two colours does not matter; for example, black on white gives (1 + 0.05) /
    // (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<GreyedText> GreyedTexts(const QWidget &window)
{
    std::vector<GreyedText> texts;
    const auto add = [&texts](const QWidget &widget, const QString &control, QPalette::ColorRole role,
                              const QColor &background) {
        const QPalette &palette = widget.palette();
        texts.push_back(
            {control, palette.color(QPalette::Disabled, role), background, palette.color(QPalette::Active, role)});
    };
    // findChildren searches the whole tree, so hidden widgets are included.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // An unnamed widget is reported by its class name.
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        // Disabled rows are collected whether or not the list itself is enabled, which is why this
        // comes before the skip below; rows are numbered from 1.
        if (const auto *checks = qobject_cast<const Platform::CheckList *>(widget)) {
            const QPalette &palette = widget->palette();
            for (int row = 0; row < checks->count(); ++row) {
                if (!checks->IsItemEnabled(row)) {
                    texts.push_back({name + QStringLiteral(" row %1").arg(row + 1),
                                     checks->item(row)->foreground().color(),
                                     palette.color(QPalette::Active, QPalette::Base),
                                     palette.color(QPalette::Active, QPalette::Text)});
                }
            }
        }
        // Only widgets that are disabled themselves, or through an ancestor, reach the kinds
        // below.
        if (widget->isEnabled())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // A label with empty text shows nothing, so it is not reported.
            if (!label->text().isEmpty())
                add(*widget, name, QPalette::WindowText, BackgroundBehind(*widget));
        } else if (IsTextBox(widget)) {
            add(*widget, name, QPalette::Text, widget->palette().color(QPalette::Disabled, QPalette::Base));
        } else if (qobject_cast<const QComboBox *>(widget)) {
            // The box is drawn as a button; its text takes the pen of the text role, its open list the other.
            const QColor button = widget->palette().color(QPalette::Disabled, QPalette::Button);
            // A combo box gives two entries, both measured against the same disabled Button
            // colour.
            add(*widget, name + QStringLiteral(" (Text)"), QPalette::Text, button);
            add(*widget, name + QStringLiteral(" (ButtonText)"), QPalette::ButtonText, button);
        }
    }
    return texts;
}

std::string DescribeContrast(const GreyedText &greyed)
{
    // name() gives "#rrggbb"; the ratio is written with two decimals, as in "#a0a0a0 on #f0f0f0 =
    // 2.23:1".
    return QStringLiteral("%1 on %2 = %3:1")
        .arg(greyed.text.name(), greyed.background.name())
        .arg(ContrastRatio(greyed.text, greyed.background), 0, 'f', 2)
        .toStdString();
}
