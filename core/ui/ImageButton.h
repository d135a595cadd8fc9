#pragma once

// The button of every window: a 24 x 24 picture and, to its right, a bold label, acting together.
//
//   ImageButton *ok = new ImageButton(this, "TarvolimiaQuestionOk", "Ok", "Zatwierdź", {192, 199}, {222, 207});
//   connect(ok, &ImageButton::Clicked, this, &TTarvolimiaQuestionForm::TarvolimiaQuestionOkImageClick);
//   ok->SetEnabled(canConfirm); // in the window's UpdateButtons
//
// The parts are child widgets of the parent named name + "Image" and name + "Label"; the button itself is a
// QObject child of the parent named name. Hovering an enabled button underlines its label; leaving it, or moving
// over the parent itself, resets the labels of the whole window.

#include <QObject>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// The look of a button; the main window's menu entries are larger buttons with one picture for both states.
struct ImageButtonLook
{
    int pictureSize = 24;
    int labelPixels = 13;
    bool pictureByState = true; // "<picture>Color" / "<picture>Gray"; otherwise "<picture>" always
};

class ImageButton : public QObject
{
    Q_OBJECT

public:
    // picture is the bare name: "Ok" shows "OkColor" when enabled and "OkGray" when disabled.
    ImageButton(QWidget *parent, const QString &name, const QString &picture, const QString &caption, QPoint imagePos,
                QPoint labelPos, const ImageButtonLook &look = ImageButtonLook());

    // The label's enabled state, both parts' cursor (hand or default) and the Color or Gray picture.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    // Bold, not underlined.
    void ResetFont();

    QLabel *Image() const { return image_; }
    QLabel *Label() const { return label_; }

Q_SIGNALS:
    // A left click on either part while the button is enabled.
    void Clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetUnderlined(bool underlined);

    QWidget *parent_;
    QLabel *image_;
    QLabel *label_;
    QString picture_;
    ImageButtonLook look_;
    QObject *pressedPart_ = nullptr;
};

// Makes every button label under window bold and not underlined.
void ResetLabelFonts(QWidget *window);
