#pragma once

// The choice drop-down: a fixed list of plain-text items; the user can only pick one, never type. The open list
// shows the same colours and font as the box and is at least as wide as its widest item, however narrow the box.
// A chosen text longer than the box can show is given whole in the box's tooltip.

#include <QComboBox>

namespace Platform
{

class ChoiceCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceCombo(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void WidenList();
    void ShowCutText();

    bool cutTextShown_ = false; // the tooltip is the chosen text, put there by ShowCutText
};

} // namespace Platform
