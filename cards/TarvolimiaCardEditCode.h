#pragma once

// The card editor: the card drawn as it prints, in a white scrollable panel, with the name box above it and
// "Drukuj", "Zapisz" and "Rezygnuj" below. The opener sets the public fields, shows the window modally and reads
// DialogResult, CardId and CardName afterwards.
//
// Modes: 0 create or correct, 1 template preview, 2 print and close. ViewOnly 1 shows the card only: clicks on it
// do nothing, the name box and "Zapisz" are disabled. The template preview (mode 1, ViewOnly 1) passes FieldList
// and shows an empty card of those blocks with today's date.

#include "cards/Card.h"
#include "cards/CardLayout.h"
#include "cards/CardOrigin.h"
#include "core/ui/ConventionDialog.h"
#include "platform/ui/FontMeasurer.h"

#include <QString>

#include <vector>

class CardImage;
class ImageButton;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

class TTarvolimiaCardEditForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaCardEditForm();

    int CardEditMode = 0;
    int ViewOnly = 0;
    // A new card's origin; empty when a saved card is opened, which reads its own from its file.
    QString FirmId;
    QString FirmName;
    QString FormId;
    QString FormName;
    QString ProfilId;
    QString ProfilName;
    QString CardId;
    QString CardName;
    int MouseX = 0;
    int MouseY = 0;
    bool MouseOverCard = false;
    QString FieldList; // each code enclosed in TABs; the blocks a preview shows

    // The six origin fields as one value.
    CardOrigin Origin() const;
    void SetOrigin(const CardOrigin &origin);

    // The hit map of the last drawing.
    const std::vector<FieldMapRecord> &FieldMap() const { return layout_.fieldMap; }

    // The card as edited so far; it reaches its file at "Zapisz".
    const Card &EditedCard() const { return card_; }

    QLabel *TarvolimiaCardEditImage1;
    QLabel *TarvolimiaCardEditLabel;
    QLineEdit *TarvolimiaCardEditEdit;
    QWidget *TarvolimiaCardEditPanel;
    CardImage *TarvolimiaCardEditImage;
    QScrollBar *TarvolimiaCardEditScrollBar;
    ImageButton *TarvolimiaCardEditPrint;
    ImageButton *TarvolimiaCardEditSave;
    ImageButton *TarvolimiaCardEditClose;

Q_SIGNALS:
    // After every drawing of the card.
    void CardPainted();

protected:
    void FormShow() override;
    void SetButtons() override;
    void StartTimerWork() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ArrangeControls();
    void FormResize();
    // Lays the card out anew at the panel's width, sets the image's height and the scroll range, and keeps the
    // scroll position within the new range.
    void PaintCard();
    void TarvolimiaCardEditImageMouseMove(QPoint position);
    void TarvolimiaCardEditImageMouseLeave();
    void FormMouseWheel(int angle);
    void TarvolimiaCardEditScrollBarScroll(int position);
    void TarvolimiaCardEditCloseImageClick();

    // Printing: "Drukuj", and the print mode that prints the loaded card and closes.
    void TarvolimiaCardEditPrintImageClick();
    void PrintAndClose(bool loaded);

    // Editing a card (modes 0 and 2 load it, each failure reported; every mode but the preview saves it). False
    // when the card, its template or its profile could not be read whole.
    bool LoadEditedCard();
    void ShowCardName(const QString &name);
    void TarvolimiaCardEditImageClick(QPoint position);
    void TarvolimiaCardEditSaveImageClick();

    Platform::ReadOnlyMemo *TarvolimiaCardEditHelpText;
    QFrame *TarvolimiaCardEditBevel1;
    QFrame *TarvolimiaCardEditBevel2;
    QFrame *TarvolimiaCardEditBevel9;

    Card card_;
    CardLayout layout_;
    Platform::FontMeasurer measurer_;
    bool paintQueued_ = false;
    int wheelAngle_ = 0;      // eighths of a degree not yet scrolled
    bool loadFailed_ = false; // the card file could not be read: never saved over
};
