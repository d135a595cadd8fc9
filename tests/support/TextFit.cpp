#include "tests/support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

namespace
{

// The least gap between a one-line label's text and a control beside it, so the two read apart.
constexpr int kLeastGap = 2;

class Report
{
public:
    Report(const QString &windowName, QStringList &misfits) : windowName_(windowName), misfits_(misfits) {}

    // A text of control needing needed pixels where it has room; passes when it fits or the tooltip shows it.
    void Check(const QWidget &control, const QString &what, const QString &text, int needed, int room)
    {
        if (needed <= room || control.toolTip() == text)
            return;
        Add(control, QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(what, text).arg(needed).arg(room));
    }

    void Add(const QWidget &control, const QString &fault)
    {
        misfits_ << QStringLiteral("%1 / %2: %3").arg(windowName_, control.objectName(), fault);
    }

private:
    QString windowName_;
    QStringList &misfits_;
};

// A control shown in window, not in a window of its own (a drop-down's open list), and not clipped away whole.
bool Shown(const QWidget &window, const QWidget &control)
{
    return control.window() == &window && control.isVisibleTo(&window) && !control.visibleRegion().isEmpty();
}

// Where a label draws its text, in its own coordinates, and the room it has for it.
struct LabelText
{
    QRect room;
    QRect drawn;
};

LabelText LabelTextRect(const QLabel &label)
{
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int indent = label.indent() > 0 ? label.indent() : 0;
    if (label.alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    else if (label.alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);

    const int flags = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QSize needed =
        label.fontMetrics()
            .boundingRect(QRect(0, 0, label.wordWrap() ? room.width() : 100000, 100000), flags, label.text())
            .size();
    return LabelText{room, QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed, room)};
}

void CheckLabel(const QWidget &window, const QLabel &label, Report &report)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    const LabelText text = LabelTextRect(label);
    report.Check(label, QStringLiteral("label width"), label.text(), text.drawn.width(), text.room.width());
    report.Check(label, QStringLiteral("label height"), label.text(), text.drawn.height(), text.room.height());

    // Nor may the text run past the edge of what holds the label, or into a control beside it.
    const QRect drawn = text.drawn.translated(label.pos());
    const QWidget *parent = label.parentWidget();
    if (drawn.right() >= parent->width())
        report.Check(label, QStringLiteral("label within ") + parent->objectName(), label.text(), drawn.right() + 1,
                     parent->width());
    if (drawn.left() < 0)
        report.Add(label, QStringLiteral("label \"%1\" starts %2 px left of %3")
                              .arg(label.text())
                              .arg(-drawn.left())
                              .arg(parent->objectName()));
    if (label.wordWrap())
        return;
    const QRect clear = drawn.adjusted(-kLeastGap, 0, kLeastGap, 0);
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == &label || !Shown(window, *other) || other->geometry().isEmpty() ||
            other->geometry().contains(label.geometry()) || !other->geometry().intersects(clear))
            continue;
        const int gap =
            other->x() > drawn.x() ? other->x() - drawn.right() - 1 : drawn.x() - other->geometry().right() - 1;
        report.Add(label, QStringLiteral("label \"%1\" comes within %2 px of %3, needs %4")
                              .arg(label.text())
                              .arg(gap)
                              .arg(other->objectName())
                              .arg(kLeastGap));
    }
}

void CheckButton(const QAbstractButton &button, Report &report)
{
    if (button.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    int needed = button.fontMetrics().horizontalAdvance(button.text());
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    report.Check(button, QStringLiteral("caption"), button.text(), needed, room.width());
}

QStyleOptionComboBox ComboOption(const QComboBox &box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.currentText = box.currentText();
    option.currentIcon = box.itemIcon(box.currentIndex());
    option.iconSize = box.iconSize();
    option.subControls = QStyle::SC_All;
    return option;
}

void CheckCombo(QComboBox &box, Report &report)
{
    const QStyleOptionComboBox option = ComboOption(box);
    QStyle *style = box.style();
    // The style draws the text one pixel in from each side of the edit field, after the icon and a gap of 4.
    int room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width() - 2;
    if (!option.currentIcon.isNull())
        room -= box.iconSize().width() + 4;
    if (!box.currentText().isEmpty())
        report.Check(box, QStringLiteral("choice"), box.currentText(),
                     box.fontMetrics().horizontalAdvance(box.currentText()), room);

    if (box.count() == 0)
        return;
    // The open list is laid out only when it opens.
    box.showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView *view = box.view();
    const bool menu = style->styleHint(QStyle::SH_ComboBox_Popup, &option, &box);
    const int listRoom = menu ? view->window()->width() : view->viewport()->width();
    for (int row = 0; row < box.count(); ++row) {
        const QString text = box.itemText(row);
        const int textWidth = view->fontMetrics().horizontalAdvance(text);
        int needed = 0;
        if (menu) {
            // A list drawn as a menu is as wide as a box that would show its widest entry; its entries keep
            // narrower margins than such a box.
            const int icon = box.itemIcon(row).isNull() ? 0 : box.iconSize().width() + 4;
            needed = style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth + icon, 0), &box).width();
        } else {
            QStyleOptionViewItem item;
            item.initFrom(view);
            item.font = view->font();
            item.fontMetrics = view->fontMetrics();
            item.decorationSize = box.iconSize();
            item.rect = QRect(0, 0, textWidth, view->sizeHintForRow(row));
            needed = view->itemDelegate()
                         ->sizeHint(item, view->model()->index(row, box.modelColumn(), view->rootIndex()))
                         .width();
        }
        if (needed > listRoom)
            report.Add(
                box, QStringLiteral("open list entry \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(listRoom));
    }
    box.hidePopup();
    QCoreApplication::processEvents();
}

} // namespace

void AddTextMisfits(QWidget &window, const QString &windowName, QStringList &misfits)
{
    Report report(windowName, misfits);
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!Shown(window, *control))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            CheckLabel(window, *label, report);
        else if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control) ||
                 qobject_cast<QPushButton *>(control))
            CheckButton(*static_cast<QAbstractButton *>(control), report);
        else if (auto *box = qobject_cast<QComboBox *>(control))
            CheckCombo(*box, report);
    }
}
