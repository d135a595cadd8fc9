#include "platform/ui/ChoiceCombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace Platform
{

ChoiceCombo::ChoiceCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentTextChanged, this, &ChoiceCombo::ShowCutText);
}

void ChoiceCombo::showPopup()
{
    // The list is a window of its own drawn like a menu, so it neither inherits the box's colours nor uses its
    // edit colour without being told.
    QPalette list = palette();
    list.setColor(QPalette::Window, palette().color(QPalette::Base));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        list.setColor(group, QPalette::WindowText, palette().color(group, QPalette::Text));
    view()->window()->setPalette(list);
    view()->setPalette(list);
    view()->setFont(font());
    WidenList();
    QComboBox::showPopup();
}

void ChoiceCombo::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    ShowCutText();
}

void ChoiceCombo::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ShowCutText();
}

void ChoiceCombo::WidenList()
{
    // A list drawn as a menu is widened by Qt itself; one drawn as a list keeps the box's width unless told.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        return;
    QAbstractItemView *list = view();
    int width = list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    // Never narrower than a width the window set for it.
    list->setMinimumWidth(qMax(list->minimumWidth(), width));
}

void ChoiceCombo::ShowCutText()
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the text one pixel in from each side of the edit field, after the icon and a gap of 4.
    int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    if (!option.currentIcon.isNull())
        room -= iconSize().width() + 4;
    const QString text = currentText();
    if (fontMetrics().horizontalAdvance(text) > room) {
        setToolTip(text);
        cutTextShown_ = true;
    } else if (cutTextShown_) {
        setToolTip(QString());
        cutTextShown_ = false;
    }
}

} // namespace Platform
