/*
 * Builds the appearance dialog: a mode choice between the defaults and the user's own settings,
 * three colour boxes bound to the background, text and edit colours in AppSettings, and a
 * bold-font choice. Each user change is written straight into AppSettings, after which the dialog
 * is recoloured from those settings and the colour boxes are enabled or disabled to match the
 * mode, so the dialog previews the result on itself. Changes made by code run under a busy scope,
 * and the handlers return early unless ChangedByUser holds. Restoring the defaults asks first;
 * closing always saves the configuration and reports a failed save.
 */
#include "shell/TarvolimiaColorsCode.h"

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowColouring.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/ChoiceCombo.h"
#include "platform/ui/ColorCombo.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>

#include <utility>

namespace
{

// Every combo box shares this left edge, width and height, and each caption is kept before kBoxX.
constexpr int kBoxX = 170;
constexpr int kBoxWidth = 216;
constexpr int kBoxHeight = 21;

// Reads the configured default for a colour key; it is used both when switching to the default
// mode and when restoring the defaults.
qint32 DefaultColour(const char *key)
{
    return ConfigKeyDefault(QString::fromLatin1(key));
}

} // namespace

TTarvolimiaColorsForm::TTarvolimiaColorsForm() : ConventionDialog(394, 248, QStringLiteral("Wygląd programu"))
{
    const Header header =
        AddHeader(QStringLiteral("Appearance"),
                  {QStringLiteral("TarvolimiaColorsImage1"), QStringLiteral("TarvolimiaColorsBevel1"),
                   QStringLiteral("TarvolimiaColorsHelpLabel"), QStringLiteral("TarvolimiaColorsBevel2")},
                  QStringLiteral("Okienko umożliwia zmianę domyślnej kolorystyki programu oraz "
                                 "grubości czcionek w okienkach."));
    TarvolimiaColorsImage1 = header.picture;
    TarvolimiaColorsBevel1 = header.sideRule;
    TarvolimiaColorsHelpLabel = header.help;
    TarvolimiaColorsBevel2 = header.underRule;

    const auto addChoice = [this](const QString &name, int y) {
        auto *box = new Platform::ChoiceCombo(this);
        box->setObjectName(name);
        box->setGeometry(kBoxX, y, kBoxWidth, kBoxHeight);
        return box;
    };
    const auto addColour = [this](const QString &name, int y) {
        auto *box = new Platform::ColorCombo(this);
        box->setObjectName(name);
        box->setGeometry(kBoxX, y, kBoxWidth, kBoxHeight);
        return box;
    };
    TarvolimiaColorsLabel1 = AddCaption(this, QStringLiteral("TarvolimiaColorsLabel1"),
                                        QStringLiteral("Aktualne ustawienia"), QPoint(8, 78));
    TarvolimiaColorsComboBox1 = addChoice(QStringLiteral("TarvolimiaColorsComboBox1"), 75);
    TarvolimiaColorsLabel2 = AddCaption(this, QStringLiteral("TarvolimiaColorsLabel2"),
                                        QStringLiteral("Kolor tła w okienkach"), QPoint(8, 105));
    TarvolimiaColorsComboBox2 = addColour(QStringLiteral("TarvolimiaColorsComboBox2"), 102);
    TarvolimiaColorsLabel3 =
        AddCaption(this, QStringLiteral("TarvolimiaColorsLabel3"), QStringLiteral("Kolor tekstu"), QPoint(8, 133));
    TarvolimiaColorsComboBox3 = addColour(QStringLiteral("TarvolimiaColorsComboBox3"), 130);
    TarvolimiaColorsLabel4 = AddCaption(this, QStringLiteral("TarvolimiaColorsLabel4"),
                                        QStringLiteral("Kolor elementów edycyjnych"), QPoint(8, 161));
    TarvolimiaColorsComboBox4 = addColour(QStringLiteral("TarvolimiaColorsComboBox4"), 158);
    TarvolimiaColorsLabel6 = AddCaption(this, QStringLiteral("TarvolimiaColorsLabel6"),
                                        QStringLiteral("Pogrubienie czcionki w okienkach"), QPoint(8, 187));
    TarvolimiaColorsComboBox6 = addChoice(QStringLiteral("TarvolimiaColorsComboBox6"), 184);
    // The face standing in for Tahoma makes this caption a few pixels too long for the place before its box: it is
    // set a little closer and may start a little left of the other captions.
    QFont narrower = TarvolimiaColorsLabel6->font();
    // Spacing at 98 percent narrows the caption by about 2 percent; it is then passed to
    // KeepCaptionBefore like the other captions.
    narrower.setLetterSpacing(QFont::PercentageSpacing, 98);
    TarvolimiaColorsLabel6->setFont(narrower);
    for (QLabel *label : {TarvolimiaColorsLabel1, TarvolimiaColorsLabel2, TarvolimiaColorsLabel3,
                          TarvolimiaColorsLabel4, TarvolimiaColorsLabel6})
        KeepCaptionBefore(label, kBoxX);

    TarvolimiaColorsBevel9 = AddBevel(this, QStringLiteral("TarvolimiaColorsBevel9"), QRect(8, 212, 378, 2));
    TarvolimiaColorsDefault = new ImageButton(this, QStringLiteral("TarvolimiaColorsDefault"), QStringLiteral("Change"),
                                              QStringLiteral("Przywróć domyślnie"), QPoint(8, 219), QPoint(38, 227));
    TarvolimiaColorsClose = new ImageButton(this, QStringLiteral("TarvolimiaColorsClose"), QStringLiteral("Cancel"),
                                            QStringLiteral("Zamknij"), QPoint(306, 219), QPoint(336, 227));

    connect(TarvolimiaColorsComboBox1, &QComboBox::currentIndexChanged, this,
            &TTarvolimiaColorsForm::TarvolimiaColorsComboBox1Change);
    // Each colour box is paired with the AppSettings field it edits, so one handler serves all
    // three. The lambda captures the box and the field's address, so each signal reads the box's
    // colour at that moment.
    const std::pair<Platform::ColorCombo *, qint32 *> colourBoxes[] = {
        {TarvolimiaColorsComboBox2, &AppSettings.BackColor},
        {TarvolimiaColorsComboBox3, &AppSettings.TextColor},
        {TarvolimiaColorsComboBox4, &AppSettings.EditColor},
    };
    for (const auto &entry : colourBoxes) {
        Platform::ColorCombo *box = entry.first;
        qint32 *setting = entry.second;
        connect(box, &Platform::ColorCombo::ColorChanged, this,
                [this, box, setting] { TarvolimiaColorsColourBoxChange(*box, *setting); });
    }
    connect(TarvolimiaColorsComboBox6, &QComboBox::currentIndexChanged, this,
            &TTarvolimiaColorsForm::TarvolimiaColorsComboBox6Change);
    connect(TarvolimiaColorsDefault, &ImageButton::Clicked, this,
            &TTarvolimiaColorsForm::TarvolimiaColorsDefaultImageClick);
    connect(TarvolimiaColorsClose, &ImageButton::Clicked, this,
            &TTarvolimiaColorsForm::TarvolimiaColorsCloseImageClick);
}

void TTarvolimiaColorsForm::FormShow()
{
    BeginFormShow();
    {
        // Filling the combos changes their current index; the busy scope keeps those changes from
        // being taken as user edits.
        const BusyScope busy(*this);
        TarvolimiaColorsComboBox1->clear();
        TarvolimiaColorsComboBox1->addItems({QStringLiteral("Domyślnie"), QStringLiteral("Moje ustawienia")});
        // Any ModeColor other than 1 is shown as Domyślnie.
        TarvolimiaColorsComboBox1->setCurrentIndex(AppSettings.ModeColor == 1 ? 1 : 0);
        ShowColours();
        TarvolimiaColorsComboBox6->clear();
        TarvolimiaColorsComboBox6->addItems(
            {QStringLiteral("Czcionka standardowa bez pogrubienia"), QStringLiteral("Czcionka pogrubiona")});
        // Any nonzero FontBold is shown as bold.
        TarvolimiaColorsComboBox6->setCurrentIndex(AppSettings.FontBold != 0 ? 1 : 0);
    }
    // Recolouring and enabling come after the busy scope ends, once every box shows the stored
    // settings.
    RecolourDialog();
    EnableColourBoxes();
    EndFormShow(TarvolimiaColorsHelpLabel);
}

bool TTarvolimiaColorsForm::FormCloseQuery()
{
    // There is no way out without keeping the choices; a failed save is reported, and the dialog still closes,
    // since trying again would fail the same way.
    if (!SaveConfig())
        ShowCriticalError(this);
    return true;
}

void TTarvolimiaColorsForm::SetButtons()
{
    TarvolimiaColorsDefault->SetEnabled(true);
    TarvolimiaColorsClose->SetEnabled(true);
}

void TTarvolimiaColorsForm::RecolourDialog()
{
    ApplySettingsColours(this);
}

void TTarvolimiaColorsForm::EnableColourBoxes()
{
    DialogResult = 0;
    // The colour boxes can be changed only in own-settings mode; in the default mode they show the
    // colours but stay disabled.
    const bool own = TarvolimiaColorsComboBox1->currentIndex() == 1;
    TarvolimiaColorsComboBox2->setEnabled(own);
    TarvolimiaColorsComboBox3->setEnabled(own);
    TarvolimiaColorsComboBox4->setEnabled(own);
}

void TTarvolimiaColorsForm::ShowColours()
{
    // Setting the boxes' colours can fire ColorChanged; the busy scope keeps the handlers from
    // writing those colours back as user choices.
    const BusyScope busy(*this);
    TarvolimiaColorsComboBox2->SetColorNumber(AppSettings.BackColor);
    TarvolimiaColorsComboBox3->SetColorNumber(AppSettings.TextColor);
    TarvolimiaColorsComboBox4->SetColorNumber(AppSettings.EditColor);
}

void TTarvolimiaColorsForm::TarvolimiaColorsComboBox1Change()
{
    if (!ChangedByUser())
        return;
    // Switching to own settings takes the colours the boxes already show. Switching to defaults
    // reloads the configured default colours and shows them in the boxes. Example: after restoring
    // the defaults, choosing Moje ustawienia keeps the default colours until a box is changed.
    AppSettings.ModeColor = TarvolimiaColorsComboBox1->currentIndex() == 1 ? 1 : 0;
    if (AppSettings.ModeColor == 1) {
        AppSettings.BackColor = TarvolimiaColorsComboBox2->ColorNumber();
        AppSettings.TextColor = TarvolimiaColorsComboBox3->ColorNumber();
        AppSettings.EditColor = TarvolimiaColorsComboBox4->ColorNumber();
    } else {
        AppSettings.BackColor = DefaultColour("backcolor");
        AppSettings.TextColor = DefaultColour("textcolor");
        AppSettings.EditColor = DefaultColour("editcolor");
        // ShowColours runs under its own busy scope, so updating the boxes here does not run
        // TarvolimiaColorsColourBoxChange.
        ShowColours();
    }
    RecolourDialog();
    EnableColourBoxes();
}

void TTarvolimiaColorsForm::TarvolimiaColorsColourBoxChange(const Platform::ColorCombo &box, qint32 &setting)
{
    if (!ChangedByUser())
        return;
    // The colour comes from the box that fired and is written through the settings field paired
    // with that box in the constructor.
    setting = box.ColorNumber();
    RecolourDialog();
    EnableColourBoxes();
}

void TTarvolimiaColorsForm::TarvolimiaColorsComboBox6Change()
{
    if (!ChangedByUser())
        return;
    // Index 0 means plain, and any other index means bold.
    AppSettings.FontBold = TarvolimiaColorsComboBox6->currentIndex() != 0 ? 1 : 0;
    RecolourDialog();
    EnableColourBoxes();
}

void TTarvolimiaColorsForm::TarvolimiaColorsDefaultImageClick()
{
    ResetLabelFonts();
    // If the question is declined nothing changes, but the colour boxes are still enabled or
    // disabled to match the current mode.
    if (AskQuestion(this, QStringLiteral("Czy jesteś pewien że chcesz przywrócić domyślny wygląd programu ?"))) {
        {
            // Settings and boxes are reset together under the busy scope, so setting index 0 on
            // the mode choice does not run TarvolimiaColorsComboBox1Change again.
            const BusyScope busy(*this);
            AppSettings.ModeColor = 0;
            TarvolimiaColorsComboBox1->setCurrentIndex(0);
            AppSettings.BackColor = DefaultColour("backcolor");
            AppSettings.TextColor = DefaultColour("textcolor");
            AppSettings.EditColor = DefaultColour("editcolor");
            ShowColours();
            AppSettings.FontBold = 0;
            TarvolimiaColorsComboBox6->setCurrentIndex(0);
        }
        // The dialog is recoloured once, after all the values are reset.
        RecolourDialog();
    }
    EnableColourBoxes();
}

void TTarvolimiaColorsForm::TarvolimiaColorsCloseImageClick()
{
    CloseWithoutResult();
}
