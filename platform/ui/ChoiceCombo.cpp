#include "platform/ui/ChoiceCombo.h"

namespace Platform
{

ChoiceCombo::ChoiceCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
}

} // namespace Platform
