/*
 * Fills a ChoiceCombo with swatch entries whose item data is the colour number, then adds the
 * define entry, which stays last so DefineIndex is count minus one. SetColorNumber selects the
 * entry holding a number. When the list lacks it, SetColorNumber first inserts one own entry just
 * before the define entry, and it emits ColorChanged only when the number differs. Activations go
 * through ItemActivated, and the define entry runs the colour dialog.
 */
#include "platform/ui/ColorCombo.h"

#include "platform/ui/ColorNumbers.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace Platform
{

namespace
{

struct NamedColor
{
    qint32 number;
    const char *name;
};

// The platform's standard colours, in its order.
const NamedColor kStandardColors[] = {
    {0x000000, "Czarny"},    {0x000080, "Kasztanowy"}, {0x008000, "Zielony"},   {0x008080, "Oliwkowy"},
    {0x800000, "Granatowy"}, {0x800080, "Purpurowy"},  {0x808000, "Morski"},    {0x808080, "Szary"},
    {0xC0C0C0, "Srebrny"},   {0x0000FF, "Czerwony"},   {0x00FF00, "Limonkowy"}, {0x00FFFF, "Żółty"},
    {0xFF0000, "Niebieski"}, {0xFF00FF, "Fuksja"},     {0xFFFF00, "Turkusowy"}, {0xFFFFFF, "Biały"},
    {0xC0DCC0, "Miętowy"},   {0xF0CAA6, "Błękitny"},   {0xF0FBFF, "Kremowy"},   {0xA4A0A0, "Średnioszary"},
};

// Setting the top byte makes the number negative, which ColorFromNumber and OwnName read as a
// system colour; index 5 gives 0xFF000005.
constexpr qint32 SystemNumber(int index)
{
    return static_cast<qint32>(0xFF000000u | static_cast<quint32>(index));
}

// The system colours by their index; index 25 is unused.
const NamedColor kSystemColors[] = {
    {SystemNumber(0), "Pasek przewijania"},
    {SystemNumber(1), "Pulpit"},
    {SystemNumber(2), "Aktywny pasek tytułu"},
    {SystemNumber(3), "Nieaktywny pasek tytułu"},
    {SystemNumber(4), "Tło menu"},
    {SystemNumber(5), "Tło okna"},
    {SystemNumber(6), "Ramka okna"},
    {SystemNumber(7), "Tekst menu"},
    {SystemNumber(8), "Tekst okna"},
    {SystemNumber(9), "Tekst paska tytułu"},
    {SystemNumber(10), "Aktywne obramowanie"},
    {SystemNumber(11), "Nieaktywne obramowanie"},
    {SystemNumber(12), "Obszar roboczy aplikacji"},
    {SystemNumber(13), "Zaznaczenie"},
    {SystemNumber(14), "Tekst zaznaczenia"},
    {SystemNumber(15), "Powierzchnia przycisku"},
    {SystemNumber(16), "Cień przycisku"},
    {SystemNumber(17), "Tekst wyszarzony"},
    {SystemNumber(18), "Tekst przycisku"},
    {SystemNumber(19), "Tekst nieaktywnego paska tytułu"},
    {SystemNumber(20), "Podświetlenie przycisku"},
    {SystemNumber(21), "Ciemny cień 3D"},
    {SystemNumber(22), "Jasny element 3D"},
    {SystemNumber(23), "Tekst podpowiedzi"},
    {SystemNumber(24), "Tło podpowiedzi"},
    {SystemNumber(26), "Wskazany element"},
    {SystemNumber(27), "Gradient aktywnego paska tytułu"},
    {SystemNumber(28), "Gradient nieaktywnego paska tytułu"},
    {SystemNumber(29), "Zaznaczenie w menu"},
    {SystemNumber(30), "Pasek menu"},
};

const QString kDefineText = QStringLiteral("Zdefiniuj kolor ...");

constexpr int kVisibleEntries = 16;

// Some styles open a drop-down as a menu holding every entry, which for fifty colours fills the screen; this one
// opens a list of a few entries that scrolls.
class ScrollingListStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Zero asks for a plain list popup, which keeps to maxVisibleItems, instead of a
        // menu-style popup.
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The 20 by 12 swatch matches the icon size set in the constructor; the rectangle outlines it in
// black one pixel inside its edge.
QIcon Swatch(qint32 number)
{
    QPixmap pixmap(20, 12);
    pixmap.fill(ColorFromNumber(number));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// The caption of a number the list lacks.
QString OwnName(qint32 number)
{
    // A negative number is a system colour whose index is the low byte, so 0xFF00001E reads as 30.
    if (number < 0)
        return QStringLiteral("Kolor systemowy %1").arg(static_cast<quint32>(number) & 0xFF);
    const QColor color = ColorFromNumber(number);
    return QStringLiteral("Kolor własny (%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

ColorCombo::ColorCombo(QWidget *parent, bool systemColors) : ChoiceCombo(parent)
{
    // The style is parented to the box so it is deleted with it, because setStyle does not take
    // ownership.
    auto *style = new ScrollingListStyle;
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(kVisibleEntries);
    setIconSize(QSize(20, 12));
    for (const NamedColor &color : kStandardColors)
        AddColor(color.number, QString::fromUtf8(color.name));
    if (systemColors) {
        for (const NamedColor &color : kSystemColors)
            AddColor(color.number, QString::fromUtf8(color.name));
    }
    addItem(kDefineText);
    // number_ starts at 0, held by the first standard entry, so the box opens there without
    // emitting ColorChanged.
    setCurrentIndex(IndexOfNumber(number_));
    connect(this, &QComboBox::activated, this, &ColorCombo::ItemActivated);
}

void ColorCombo::AddColor(qint32 number, const QString &name)
{
    addItem(Swatch(number), name, QVariant(number));
}

int ColorCombo::IndexOfNumber(qint32 number) const
{
    // The define entry holds no data, which toInt reads as 0, so the search ends before it.
    for (int index = 0; index < DefineIndex(); ++index) {
        if (itemData(index).toInt() == number)
            return index;
    }
    return -1;
}

void ColorCombo::SetColorNumber(qint32 number)
{
    int index = IndexOfNumber(number);
    if (index < 0) {
        // One entry of its own, replaced by the next number the list lacks.
        if (ownIndex_ >= 0)
            removeItem(ownIndex_);
        // The index is taken after the removal, so the own entry always sits directly before the
        // define entry.
        ownIndex_ = DefineIndex();
        insertItem(ownIndex_, Swatch(number), OwnName(number), QVariant(number));
        index = ownIndex_;
    }
    setCurrentIndex(index);
    // The entry is selected even for an unchanged number, so a selection left on the define entry
    // returns to the held colour.
    if (number == number_)
        return;
    number_ = number;
    Q_EMIT ColorChanged();
}

void ColorCombo::ItemActivated(int index)
{
    // The define entry stays selected until DefineColor picks a colour or restores the old one.
    if (index == DefineIndex())
        DefineColor();
    else if (index >= 0)
        SetColorNumber(itemData(index).toInt());
}

void ColorCombo::DefineColor()
{
    QColorDialog dialog(ColorFromNumber(number_), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid()) {
        SetColorNumber(NumberFromColor(dialog.selectedColor()));
        return;
    }
    // On a cancelled dialog or an invalid colour the define entry is still current, so the held
    // number's entry is selected again without a signal.
    setCurrentIndex(IndexOfNumber(number_));
}

} // namespace Platform
