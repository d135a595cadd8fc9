/*
 * Edits a single job description card, drawn as it prints, in a white panel that scrolls
 * vertically. FormShow rebuilds card_ from the public fields the opener set. StartTimerWork then
 * reads the card, its template and its profile, lays the card out and, in mode 2, queues printing
 * and closing. PaintCard lays out card_ at the panel's width into layout_, which the image draws
 * from and whose field map the mouse handlers hit-test. A click on a field edits it and redraws
 * when it changed. "Zapisz" writes card_ under the name in the box, but never when the card file
 * could not be read.
 */
#include "cards/TarvolimiaCardEditCode.h"

#include "cards/CardFieldEditing.h"
#include "cards/CardFiles.h"
#include "cards/CardImage.h"
#include "cards/CardPrinting.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/StartTimer.h"
#include "core/ui/WindowParts.h"
#include "dictionaries/DictionaryEntries.h"
#include "platform/ui/ReadOnlyMemo.h"
#include "platform/ui/WindowSize.h"

#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScreen>
#include <QScrollBar>

namespace
{

// The window's starting size. ArrangeControls derives every stretched position from the window's
// size, and at this size it reproduces the constructor's geometry.
constexpr int kDesignWidth = 684;
constexpr int kDesignHeight = 662;
constexpr int kWheelStep = 25;   // pixels per notch
constexpr int kWheelNotch = 120; // eighths of a degree

// Today's date as a day number, the date a newly started card receives.
int Today()
{
    return DateToDay(QDate::currentDate());
}

} // namespace

TTarvolimiaCardEditForm::TTarvolimiaCardEditForm()
    : ConventionDialog(kDesignWidth, kDesignHeight, QString::fromUtf8("Edycja karty opisu stanowiska pracy"))
{
    setObjectName(QStringLiteral("TarvolimiaCardEditForm"));
    // Resizable, down to 800 by 700 with its frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Size limits set by the base dialog are lifted here, so only the outer minimum set next
    // applies.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Platform::SetMinimumOuterSize(this, 800, 700);
    // The window opens at the design size, unless the minimum just set is larger.
    resize(qMax(kDesignWidth, minimumWidth()), qMax(kDesignHeight, minimumHeight()));
    // Centred on the primary screen's available area; when there is no screen, the position is
    // left as it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    const Header header = AddHeader(
        QStringLiteral("Card"), QStringLiteral("TarvolimiaCardEdit"),
        QString::fromUtf8("Okienko umożliwia edycję karty opisu stanowiska pracy. W celu edycji dowolnego pola należy "
                          "na nie najechać myszką, a następnie kliknąć. Otworzy się odpowiednie okienko do edycji. "
                          "Każde z pól karty możemy edytować dowolną ilość razy. Po wypełnieniu karty możemy ją "
                          "wydrukować, wybierając przycisk \"Drukuj\". Na koniec zapisujemy zmiany przyciskiem "
                          "\"Zapisz\"."));
    TarvolimiaCardEditImage1 = header.picture;
    TarvolimiaCardEditBevel1 = header.sideRule;
    TarvolimiaCardEditHelpText = header.help;
    TarvolimiaCardEditBevel2 = header.underRule;

    TarvolimiaCardEditLabel =
        AddCaption(this, QStringLiteral("TarvolimiaCardEditLabel"), QStringLiteral("Nazwa"), QPoint(8, 75));
    TarvolimiaCardEditEdit = AddEdit(this, QStringLiteral("TarvolimiaCardEditEdit"), QRect(70, 72, 606, 21), 256);

    // The panel clips the card image. Scrolling moves the image to a negative y inside the panel
    // instead of scrolling its contents.
    TarvolimiaCardEditPanel = new QWidget(this);
    TarvolimiaCardEditPanel->setObjectName(QStringLiteral("TarvolimiaCardEditPanel"));
    TarvolimiaCardEditPanel->setGeometry(8, 99, 645, 517);
    QPalette white = TarvolimiaCardEditPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    TarvolimiaCardEditPanel->setPalette(white);
    TarvolimiaCardEditPanel->setAutoFillBackground(true);

    TarvolimiaCardEditImage = new CardImage(TarvolimiaCardEditPanel);
    TarvolimiaCardEditImage->setObjectName(QStringLiteral("TarvolimiaCardEditImage"));
    // The image draws from layout_ through this pointer. PaintCard replaces layout_ in place, so
    // the image always sees the latest layout.
    TarvolimiaCardEditImage->SetLayout(&layout_);
    connect(TarvolimiaCardEditImage, &CardImage::MouseMoved, this,
            &TTarvolimiaCardEditForm::TarvolimiaCardEditImageMouseMove);
    connect(TarvolimiaCardEditImage, &CardImage::MouseLeft, this,
            &TTarvolimiaCardEditForm::TarvolimiaCardEditImageMouseLeave);
    // The wheel scrolls the card only while the mouse is over it: not over the scroll bar, nor anywhere else.
    connect(TarvolimiaCardEditImage, &CardImage::WheelTurned, this, &TTarvolimiaCardEditForm::FormMouseWheel);

    TarvolimiaCardEditScrollBar = new QScrollBar(Qt::Vertical, this);
    TarvolimiaCardEditScrollBar->setObjectName(QStringLiteral("TarvolimiaCardEditScrollBar"));
    TarvolimiaCardEditScrollBar->setGeometry(659, 99, 17, 517);
    // The bar is empty and disabled until PaintCard finds a card taller than the panel.
    TarvolimiaCardEditScrollBar->setRange(0, 0);
    TarvolimiaCardEditScrollBar->setEnabled(false);
    // The filter swallows wheel events on the bar, so the wheel scrolls only through
    // FormMouseWheel.
    TarvolimiaCardEditScrollBar->installEventFilter(this);
    connect(TarvolimiaCardEditScrollBar, &QScrollBar::valueChanged, this,
            &TTarvolimiaCardEditForm::TarvolimiaCardEditScrollBarScroll);

    TarvolimiaCardEditBevel9 = AddBevel(this, QStringLiteral("TarvolimiaCardEditBevel9"), QRect(8, 622, 668, 2));
    TarvolimiaCardEditPrint = new ImageButton(this, QStringLiteral("TarvolimiaCardEditPrint"), QStringLiteral("Print"),
                                              QStringLiteral("Drukuj"), {8, 630}, {38, 638});
    TarvolimiaCardEditSave = new ImageButton(this, QStringLiteral("TarvolimiaCardEditSave"), QStringLiteral("Save"),
                                             QStringLiteral("Zapisz"), {505, 630}, {535, 638});
    TarvolimiaCardEditClose = new ImageButton(this, QStringLiteral("TarvolimiaCardEditClose"), QStringLiteral("Cancel"),
                                              QStringLiteral("Rezygnuj"), {585, 630}, {615, 638});
    connect(TarvolimiaCardEditClose, &ImageButton::Clicked, this,
            &TTarvolimiaCardEditForm::TarvolimiaCardEditCloseImageClick);
    connect(TarvolimiaCardEditPrint, &ImageButton::Clicked, this,
            &TTarvolimiaCardEditForm::TarvolimiaCardEditPrintImageClick);
    connect(TarvolimiaCardEditSave, &ImageButton::Clicked, this,
            &TTarvolimiaCardEditForm::TarvolimiaCardEditSaveImageClick);
    connect(TarvolimiaCardEditImage, &CardImage::Clicked, this, &TTarvolimiaCardEditForm::TarvolimiaCardEditImageClick);

    AddStartTimer(QStringLiteral("TarvolimiaCardEditStartTimer"));
    // Fits the controls to the size the window now has, which may be larger than the design size.
    ArrangeControls();
}

CardOrigin TTarvolimiaCardEditForm::Origin() const
{
    return CardOrigin{{FirmName, FirmId}, {FormName, FormId}, {ProfilName, ProfilId}};
}

void TTarvolimiaCardEditForm::SetOrigin(const CardOrigin &origin)
{
    FirmId = origin.firm.id;
    FirmName = origin.firm.name;
    FormId = origin.form.id;
    FormName = origin.form.name;
    ProfilId = origin.profile.id;
    ProfilName = origin.profile.name;
}

// Resets all per-showing state: the mouse tracking, any partial wheel turn, and the load failure
// flag.
void TTarvolimiaCardEditForm::FormShow()
{
    MouseX = 0;
    MouseY = 0;
    MouseOverCard = false;
    wheelAngle_ = 0;
    loadFailed_ = false;
    if (CardEditMode == 0)
        FieldList.clear();
    card_ = Card();
    card_.CardId = CardId;
    card_.SetOrigin(Origin());
    card_.FieldList = FieldList;
    card_.StartNew(Today());
    // The old layout is dropped, so no stale hit map applies before the first PaintCard.
    layout_ = CardLayout();

    BeginFormShow();
    setWindowTitle(ViewOnly != 0 ? QString::fromUtf8("Podgląd karty opisu stanowiska pracy")
                                 : QString::fromUtf8("Edycja karty opisu stanowiska pracy"));
    TarvolimiaCardEditEdit->clear();
    // The name can be typed only when the card is not view-only. LoadEditedCard fills the box
    // later for a saved card.
    TarvolimiaCardEditEdit->setEnabled(ViewOnly == 0);
    ArrangeControls();
    EndFormShow(TarvolimiaCardEditHelpText);
}

// Loading runs here rather than in FormShow. Mode 2 still waits for the queued print, which runs
// after this returns.
void TTarvolimiaCardEditForm::StartTimerWork()
{
    const bool loaded = LoadEditedCard();
    ArrangeControls();
    PaintCard();
    TarvolimiaCardEditHelpText->setFocus();
    if (CardEditMode == 2)
        PrintAndClose(loaded);
}

// Print is offered only in modes 0 and 2. Save also requires an editable card whose file was read.
// Both buttons need a non-blank name.
void TTarvolimiaCardEditForm::SetButtons()
{
    const bool named = !TrimText(TarvolimiaCardEditEdit->text()).isEmpty();
    TarvolimiaCardEditPrint->SetEnabled((CardEditMode == 0 || CardEditMode == 2) && named);
    TarvolimiaCardEditSave->SetEnabled(ViewOnly == 0 && named && !loadFailed_);
    TarvolimiaCardEditClose->SetEnabled(true);
}

// Every size is counted from the window's edges. For example, at 684 by 662 the panel is 645 by
// 517, the bar is at x 659, the lower rule is at y 622, the button images are at y 630 with labels
// at 638, and "Zapisz" and "Rezygnuj" start at x 505 and 585.
void TTarvolimiaCardEditForm::ArrangeControls()
{
    const int w = width();
    const int h = height();
    TarvolimiaCardEditHelpText->resize(w - 78, TarvolimiaCardEditHelpText->height());
    TarvolimiaCardEditEdit->resize(w - 78, TarvolimiaCardEditEdit->height());
    TarvolimiaCardEditBevel2->resize(w - 16, TarvolimiaCardEditBevel2->height());
    TarvolimiaCardEditBevel9->setGeometry(TarvolimiaCardEditBevel9->x(), h - 40, w - 16,
                                          TarvolimiaCardEditBevel9->height());
    TarvolimiaCardEditPanel->resize(w - 39, h - 145);
    TarvolimiaCardEditScrollBar->setGeometry(w - 25, TarvolimiaCardEditScrollBar->y(),
                                             TarvolimiaCardEditScrollBar->width(), h - 145);
    const auto place = [h](ImageButton *button, int imageLeft, int labelLeft) {
        button->Image()->move(imageLeft, h - 32);
        button->Label()->move(labelLeft, h - 24);
    };
    place(TarvolimiaCardEditPrint, 8, 38);
    place(TarvolimiaCardEditSave, w - 179, w - 149);
    place(TarvolimiaCardEditClose, w - 99, w - 69);
}

void TTarvolimiaCardEditForm::resizeEvent(QResizeEvent *event)
{
    ConventionDialog::resizeEvent(event);
    FormResize();
}

// The controls follow each resize at once; only the costly layout of the card is deferred.
void TTarvolimiaCardEditForm::FormResize()
{
    ArrangeControls();
    ResetLabelFonts();
    // A drag gives many resizes in one turn of the event loop; the card is laid out once after them.
    if (paintQueued_)
        return;
    paintQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before painting, so a resize arriving during PaintCard queues
            // one more layout.
            paintQueued_ = false;
            PaintCard();
        },
        Qt::QueuedConnection);
}

void TTarvolimiaCardEditForm::PaintCard()
{
    const int panelWidth = TarvolimiaCardEditPanel->width();
    const int panelHeight = TarvolimiaCardEditPanel->height();
    // The layout depends on the panel's width, so every width change needs a new layout.
    layout_ = LayOutCard(card_, CardMetrics::ForScreen(panelWidth), CardColours::FromSettings(), measurer_);

    // The position stays where it was when it still lies in the new range, and goes to its end otherwise.
    QScrollBar *bar = TarvolimiaCardEditScrollBar;
    const bool scrolls = layout_.height > panelHeight;
    // For example, a layout 1200 high in a panel 517 high gives a maximum of 683 and a page step
    // of 68. A layout 400 high gives a range of 0 to 0 and a disabled bar.
    const int maximum = scrolls ? layout_.height - panelHeight : 0;
    bar->setEnabled(scrolls);
    bar->setRange(0, maximum);
    bar->setPageStep(maximum / 10);
    // The image is as tall as the whole card and is shifted up by the scroll position.
    TarvolimiaCardEditImage->setGeometry(0, -bar->value(), panelWidth, layout_.height);
    TarvolimiaCardEditImage->update();
    Q_EMIT CardPainted();
}

void TTarvolimiaCardEditForm::TarvolimiaCardEditImageMouseMove(QPoint position)
{
    // Wheel turns then reach the window, not the name box.
    TarvolimiaCardEditScrollBar->setFocus();
    MouseX = position.x();
    MouseY = position.y();
    MouseOverCard = true;
    // The pointing hand appears only over a field that a click would edit, and only when the card
    // is editable.
    const FieldHit hit = HitTestField(layout_.fieldMap, MouseX, MouseY);
    TarvolimiaCardEditImage->setCursor(hit.code >= 1 && ViewOnly == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// MouseOverCard going false stops the wheel from scrolling the card.
void TTarvolimiaCardEditForm::TarvolimiaCardEditImageMouseLeave()
{
    TarvolimiaCardEditImage->setCursor(Qt::ArrowCursor);
    MouseOverCard = false;
}

// For example, three turns of 40 add up to one notch and move the bar up by 25. A turn of -200
// gives -1 notch, because the division truncates toward zero, and keeps -80 for the next turn.
void TTarvolimiaCardEditForm::FormMouseWheel(int angle)
{
    if (!MouseOverCard)
        return;
    // A notch is 120; finer wheels and touch pads send parts of one, which add up to a notch.
    wheelAngle_ += angle;
    const int notches = wheelAngle_ / kWheelNotch;
    wheelAngle_ -= notches * kWheelNotch;
    if (notches != 0)
        TarvolimiaCardEditScrollBar->setValue(TarvolimiaCardEditScrollBar->value() - notches * kWheelStep);
}

// A wheel turn over the scroll bar is consumed and does nothing.
bool TTarvolimiaCardEditForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TarvolimiaCardEditScrollBar && event->type() == QEvent::Wheel)
        return true;
    return ConventionDialog::eventFilter(watched, event);
}

// Moving the image by the bar's value keeps the top of the card at the panel's top when the value
// is 0.
void TTarvolimiaCardEditForm::TarvolimiaCardEditScrollBarScroll(int position)
{
    TarvolimiaCardEditImage->move(0, -position);
}

void TTarvolimiaCardEditForm::TarvolimiaCardEditCloseImageClick()
{
    CloseWithoutResult();
}

// Prints card_ as edited so far, including changes not yet saved.
void TTarvolimiaCardEditForm::TarvolimiaCardEditPrintImageClick()
{
    ResetLabelFonts();
    PrintCard(this, card_);
    UpdateButtons();
}

void TTarvolimiaCardEditForm::PrintAndClose(bool loaded)
{
    // After the start timer has set the buttons, so the card is shown before the print dialog opens. A card that
    // did not load whole is not printed: the printout would lack what could not be read.
    QMetaObject::invokeMethod(
        this,
        [this, loaded] {
            if (loaded)
                PrintCard(this, card_);
            // The result is 0 whether or not the card was printed.
            DialogResult = 0;
            close();
        },
        Qt::QueuedConnection);
}

// Mode 1 reads nothing and counts as loaded. When the card file cannot be read, the template and
// profile are not tried. Otherwise both are tried, each failure is reported on its own, and either
// one makes the result false.
bool TTarvolimiaCardEditForm::LoadEditedCard()
{
    if (CardEditMode == 1)
        return true;
    // A card that could not be read is shown empty and never saved over its file.
    if (!LoadCard(card_)) {
        loadFailed_ = true;
        ShowCriticalError(this);
        return false;
    }
    // Only a saved card, one with an id, has a name to show.
    if (!card_.CardId.isEmpty()) {
        CardName = card_.CardName.Text();
        ShowCardName(CardName);
    }
    bool loaded = true;
    if (!LoadTemplateFields(card_)) {
        loaded = false;
        ShowCriticalError(this);
    }
    // FieldList is copied back so it holds the card's blocks as the template load left them.
    FieldList = card_.FieldList;
    if (!LoadProfileCompetences(card_)) {
        loaded = false;
        ShowCriticalError(this);
    }
    return loaded;
}

void TTarvolimiaCardEditForm::ShowCardName(const QString &name)
{
    // Typing stops at 256 characters; a longer name read or taken over is shown whole.
    TarvolimiaCardEditEdit->setMaxLength(qMax(256, static_cast<int>(name.size())));
    TarvolimiaCardEditEdit->setText(name);
    // The box shows the start of a long name rather than its end.
    TarvolimiaCardEditEdit->setCursorPosition(0);
}

void TTarvolimiaCardEditForm::TarvolimiaCardEditImageClick(QPoint position)
{
    ResetLabelFonts();
    // A view-only card ignores clicks, although the label fonts are still reset.
    if (ViewOnly != 0)
        return;
    // Where the button went up, also when no move came before the click.
    MouseX = position.x();
    MouseY = position.y();
    const FieldHit hit = HitTestField(layout_.fieldMap, MouseX, MouseY);
    // A code of 0 is the hit test's answer for a point outside every field.
    if (hit.code == 0)
        return;
    const CardFieldEdit edit = EditCardField(this, card_, hit);
    // A post name confirmed in the editor fills the name box only when the box is blank; a name
    // already typed is kept.
    if (edit.postNameConfirmed && TrimText(TarvolimiaCardEditEdit->text()).isEmpty())
        ShowCardName(edit.postName);
    // The layout is redrawn only when the field actually changed.
    if (edit.changed)
        PaintCard();
    UpdateButtons();
}

void TTarvolimiaCardEditForm::TarvolimiaCardEditSaveImageClick()
{
    ResetLabelFonts();
    // Typing does not set the buttons, so "Zapisz" may still be enabled for a name since erased: a card without a
    // name would never be listed again.
    const QString name = StoredFieldText(TarvolimiaCardEditEdit->text());
    if (name.isEmpty() || ViewOnly != 0 || loadFailed_) {
        UpdateButtons();
        return;
    }
    card_.CardName.SetText(name);
    // Remembered before saving, because SaveCard may give a new card its id.
    const bool isNew = card_.CardId.isEmpty();
    const bool saved = SaveCard(card_);
    if (saved) {
        // The opener reads CardId and CardName after the window closes, so they change only on
        // success.
        CardId = card_.CardId;
        CardName = name;
    } else if (isNew) {
        // No file was left behind: the next "Zapisz" writes a new card again.
        card_.CardId.clear();
    }
    // Gets the result of the save, which decides how the window closes.
    CloseAfterSave(saved);
}
