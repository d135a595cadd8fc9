#pragma once

// The choice drop-down: a fixed list of plain-text items; the user can only pick one, never type. The open list
// shows the same colours and font as the box.

#include <QComboBox>

namespace Platform
{

class ChoiceCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceCombo(QWidget *parent = nullptr);

    void showPopup() override;
};

} // namespace Platform
