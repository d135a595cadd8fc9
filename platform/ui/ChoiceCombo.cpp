#include "platform/ui/ChoiceCombo.h"

#include <QAbstractItemView>

namespace Platform
{

ChoiceCombo::ChoiceCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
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
    QComboBox::showPopup();
}

} // namespace Platform
