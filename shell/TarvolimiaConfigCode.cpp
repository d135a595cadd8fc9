/*
 * Builds the configuration dialog from two tables: kOptions ties each check-list row to a
 * configuration key through its code, and kColourBoxes creates each card-colour box and its
 * caption, storing them into the form's fields through member pointers. The controls are filled
 * from AppSettings only when the start timer fires. A restore of the defaults refills them from
 * ConfigKeyDefault without touching AppSettings. "Zapisz" copies every row and box into
 * AppSettings, then writes the file, and puts the earlier AppSettings back if either step failed.
 * "Rezygnuj" calls neither StoreOptions nor SaveConfig.
 */
#include "shell/TarvolimiaConfigCode.h"

#include "core/Config.h"
#include "core/ProgramState.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/ImageButton.h"
#include "core/ui/WindowParts.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/ColorCombo.h"
#include "platform/ui/ItemHeight.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLabel>

namespace
{

// Each row bound to its own configuration key; the switch is on when the row is checked.
struct Option
{
    // Stored with the row in the list, and StoreOptions maps the row back to its key by this
    // value. If two options shared a code, each such row would write both keys, and the last row
    // would win.
    int code;
    const char *caption;
    // Read from AppSettings or from the defaults, and written back on save. Any nonzero value
    // shows the row as checked, and a save always writes 1 or 0.
    const char *key;
    const char *restoredCaption = nullptr; // the caption after a restore of the defaults, where it differs
};

// The table order is the row order, so the first entry here is the row selected after every fill.
const Option kOptions[] = {
    {1010, "Pokazuj okienko wyboru firmy, nawet jeśi jest tylko jedna", "firmview"},
    {1020, "Włącz możliwość usuwania firmy", "firmdelete"},
    {1030, "Pokazuj okienko wyboru wzoru karty opisu stanowiska pracy, nawet jeśli jest tylko jeden", "formview"},
    {1040, "Włącz możliwość usuwania wzoru karty opisu stanowiska pracy", "formdelete"},
    {1050, "Pokazuj okienko wyboru profilu kompetencyjnego, nawet jeśli jest tylko jeden", "profilview"},
    {1060, "Włącz możliwość usuwania profilu kompetencyjnego", "profildelete"},
    {1070, "Włącz możliwość usuwania karty opisu stanowiska pracy", "carddelete"},
    {1080, "Włącz możliwość usuwania kompetencji", "competencedelete"},
    {1090, "Włącz możliwość usuwania roli w zadanu", "roledelete", "Włącz możliwość usuwania roli w zadaniu"},
    {1100, "Włącz możliwość usuwania poziomu wykształcenia formalnego", "educationdelete"},
    {1110, "Włącz możliwość usuwania narzędzia/wyposażenia", "toolsdelete"},
    {1120, "Włącz możliwość usuwania czynnika środowiska pracy", "wocodelete"},
    {1130, "Włącz możliwość usuwania szkolenia", "learndelete"},
    {1140, "Włącz możliwość usuwania doświadczenie w latach", "yeardelete"},
    {1150, "Włącz możliwość usuwania kierunku/specjalności wykształcenia formalnego", "specdelete"},
    {1160, "Włącz możliwość usuwania certyfikatu/uprawnienia formalnego", "certdelete"},
    {1170, "Włącz możliwość usuwania kluczowej sytuacji", "eventdelete"},
    {1180, "Włącz możliwość usuwania kluczowego wskaźnika efektywności", "wkpidelete"},
    {1190, "Włącz możliwość usuwania zadania", "taskdelete"},
    {1200, "Włącz możliwość usuwania czynności w zadaniu", "actiondelete"},
};

using F = TTarvolimiaConfigForm;

// Binds one colour box to its caption and its configuration key. The member pointers let a single
// loop create both widgets and assign them to the matching named fields of the form.
struct ColourBox
{
    QLabel *F::*label;
    Platform::ColorCombo *F::*box;
    const char *name; // of the box; its label takes Label in place of Edit
    const char *caption;
    const char *key;
    // The box geometry. Its caption goes at labelX, 4 pixels below the box's top: for example, y
    // 374 for the frame box at y 370.
    QRect rect;
    int labelX;
};

// Lines are drawn in the frame colour on paper as well, so it alone offers no system colours.
const ColourBox kColourBoxes[] = {
    {&F::TarvolimiaConfigLabel11, &F::TarvolimiaConfigEdit11, "TarvolimiaConfigEdit11", "Ramki", "cardframecolor",
     QRect(91, 370, 195, 22), 8},
    {&F::TarvolimiaConfigLabel12, &F::TarvolimiaConfigEdit12, "TarvolimiaConfigEdit12", "Tło nagłówka",
     "cardheaderbackcolor", QRect(91, 396, 195, 22), 8},
    {&F::TarvolimiaConfigLabel13, &F::TarvolimiaConfigEdit13, "TarvolimiaConfigEdit13", "Tło opisów pól",
     "cardinfobackcolor", QRect(91, 422, 195, 22), 8},
    {&F::TarvolimiaConfigLabel14, &F::TarvolimiaConfigEdit14, "TarvolimiaConfigEdit14", "Tło pól z danymi",
     "carddatabackcolor", QRect(91, 448, 195, 22), 8},
    {&F::TarvolimiaConfigLabel15, &F::TarvolimiaConfigEdit15, "TarvolimiaConfigEdit15", "Czcionka nagłówka",
     "cardheaderfontcolor", QRect(402, 396, 184, 22), 292},
    {&F::TarvolimiaConfigLabel16, &F::TarvolimiaConfigEdit16, "TarvolimiaConfigEdit16", "Czcionka opisów pól",
     "cardinfofontcolor", QRect(402, 422, 184, 22), 292},
    {&F::TarvolimiaConfigLabel17, &F::TarvolimiaConfigEdit17, "TarvolimiaConfigEdit17", "Czcionka pól z danymi",
     "carddatafontcolor", QRect(402, 448, 184, 22), 292},
};

// Item height in pixels for the check list: 20 rows of 13 pixels take 260 of its 265 pixels, so
// all twenty options fit.
constexpr int kRowHeight = 13;

// Every key in the tables is plain ASCII, so the Latin-1 conversion gives it unchanged.
QString Key(const char *key)
{
    return QString::fromLatin1(key);
}

} // namespace

// Fixes the dialog at 594 by 512 and wires the handlers. No setting is read here; LoadOptions
// fills the controls later, from StartTimerWork.
TTarvolimiaConfigForm::TTarvolimiaConfigForm() : ConventionDialog(594, 512, QStringLiteral("Konfiguracja programu"))
{
    const Header header = AddHeader(
        QStringLiteral("Settings"), QStringLiteral("TarvolimiaConfig"),
        QStringLiteral("Okienko zawiera szereg opcji wpływających na bezpieczeństwo (usuwanie danych) oraz wygodę "
                       "użytkowania programu. W celu zmiany dowolnej opcji należy na nią kliknąć myszką. Kolejne "
                       "kliknięcie wyłącza opcję. Przycisk \"Przywróć domyślnie\" przywraca program do stanu "
                       "początkowego."));
    TarvolimiaConfigImage1 = header.picture;
    TarvolimiaConfigBevel1 = header.sideRule;
    TarvolimiaConfigHelpText = header.help;
    TarvolimiaConfigBevel2 = header.underRule;

    TarvolimiaConfigEdit01 = new Platform::CheckList(this);
    TarvolimiaConfigEdit01->setObjectName(QStringLiteral("TarvolimiaConfigEdit01"));
    TarvolimiaConfigEdit01->setGeometry(8, 72, 578, 265);
    // Sorting stays off, so the rows keep the table order on screen.
    TarvolimiaConfigEdit01->setSortingEnabled(false);
    Platform::SetItemHeight(TarvolimiaConfigEdit01, kRowHeight);

    TarvolimiaConfigLabel10 =
        AddCaption(this, QStringLiteral("TarvolimiaConfigLabel10"),
                   QStringLiteral("Kolory wzoru formularza opisu stanowiska pracy"), QPoint(8, 348));
    for (const ColourBox &entry : kColourBoxes) {
        QString name = QString::fromLatin1(entry.name);
        // Every box except the frame box gets true as the second argument.
        auto *box = new Platform::ColorCombo(this, entry.key != QLatin1String("cardframecolor"));
        box->setObjectName(name);
        box->setGeometry(entry.rect);
        this->*entry.box = box;
        // Derives the caption's object name: TarvolimiaConfigEdit15 becomes
        // TarvolimiaConfigLabel15.
        name.replace(QStringLiteral("Edit"), QStringLiteral("Label"));
        QLabel *label =
            AddCaption(this, name, QString::fromUtf8(entry.caption), QPoint(entry.labelX, entry.rect.y() + 4));
        // A caption of the right column may take some of the gap after the left column's boxes.
        KeepCaptionBefore(label, entry.rect.x());
        this->*entry.label = label;
    }

    TarvolimiaConfigBevel9 = AddBevel(this, QStringLiteral("TarvolimiaConfigBevel9"), QRect(8, 476, 578, 2));
    TarvolimiaConfigDefault = new ImageButton(this, QStringLiteral("TarvolimiaConfigDefault"), QStringLiteral("Change"),
                                              QStringLiteral("Przywróć domyślnie"), QPoint(8, 482), QPoint(38, 490));
    TarvolimiaConfigSave = new ImageButton(this, QStringLiteral("TarvolimiaConfigSave"), QStringLiteral("Save"),
                                           QStringLiteral("Zapisz"), QPoint(414, 482), QPoint(444, 490));
    TarvolimiaConfigClose = new ImageButton(this, QStringLiteral("TarvolimiaConfigClose"), QStringLiteral("Cancel"),
                                            QStringLiteral("Rezygnuj"), QPoint(494, 482), QPoint(524, 490));
    TarvolimiaConfigStartTimer = AddStartTimer(QStringLiteral("TarvolimiaConfigStartTimer"));

    // Every check change leads to UpdateButtons, unless the form is busy.
    connect(TarvolimiaConfigEdit01, &Platform::CheckList::CheckChanged, this,
            &TTarvolimiaConfigForm::TarvolimiaConfigEdit01Click);
    connect(TarvolimiaConfigDefault, &ImageButton::Clicked, this,
            &TTarvolimiaConfigForm::TarvolimiaConfigDefaultImageClick);
    connect(TarvolimiaConfigSave, &ImageButton::Clicked, this, &TTarvolimiaConfigForm::TarvolimiaConfigSaveImageClick);
    connect(TarvolimiaConfigClose, &ImageButton::Clicked, this,
            &TTarvolimiaConfigForm::TarvolimiaConfigCloseImageClick);
}

// Only empties the list, under a busy scope. The rows and colours arrive in StartTimerWork once
// the dialog is up.
void TTarvolimiaConfigForm::FormShow()
{
    BeginFormShow();
    {
        const BusyScope busy(*this);
        TarvolimiaConfigEdit01->clear();
    }
    EndFormShow(TarvolimiaConfigEdit01);
}

// Runs once the dialog is showing. It loads every control from AppSettings, then puts focus on the
// list.
void TTarvolimiaConfigForm::StartTimerWork()
{
    LoadOptions();
    TarvolimiaConfigEdit01->setFocus();
}

// The three buttons never depend on the state of the list, so all of them stay enabled.
void TTarvolimiaConfigForm::SetButtons()
{
    TarvolimiaConfigDefault->SetEnabled(true);
    TarvolimiaConfigSave->SetEnabled(true);
    TarvolimiaConfigClose->SetEnabled(true);
}

// Clears the list before adding, so a second call never duplicates rows. With defaults set, a row
// may take its restoredCaption, and its check comes from ConfigKeyDefault rather than from
// SettingsValue. The busy scope keeps the SetChecked calls from reaching the click handler.
void TTarvolimiaConfigForm::FillOptions(bool defaults)
{
    const BusyScope busy(*this);
    TarvolimiaConfigEdit01->clear();
    for (const Option &option : kOptions) {
        const char *caption = defaults && option.restoredCaption ? option.restoredCaption : option.caption;
        const int row = TarvolimiaConfigEdit01->AddItem(QString::fromUtf8(caption), option.code);
        const qint32 value = defaults ? ConfigKeyDefault(Key(option.key)) : SettingsValue(Key(option.key));
        TarvolimiaConfigEdit01->SetChecked(row, value != 0);
        // Each row is enabled, so every option can be toggled.
        TarvolimiaConfigEdit01->SetItemEnabled(row, true);
    }
    // kOptions is not empty, so row 0 always exists.
    TarvolimiaConfigEdit01->setCurrentRow(0);
}

// FillOptions holds and releases its own busy scope before this one begins, so the two scopes
// never nest.
void TTarvolimiaConfigForm::LoadOptions()
{
    FillOptions(false);
    const BusyScope busy(*this);
    for (const ColourBox &entry : kColourBoxes)
        (this->*entry.box)->SetColorNumber(SettingsValue(Key(entry.key)));
}

// Changes only the list. AppSettings keeps its values until StoreOptions runs on a save.
void TTarvolimiaConfigForm::DefaultOptions()
{
    FillOptions(true);
}

// Sets only the seven boxes. AppSettings keeps its colours until a save.
void TTarvolimiaConfigForm::DefaultCardColours()
{
    const BusyScope busy(*this);
    for (const ColourBox &entry : kColourBoxes)
        (this->*entry.box)->SetColorNumber(ConfigKeyDefault(Key(entry.key)));
}

// Every write is attempted even after one has failed, because the call stands before && stored.
// For example, if the third option fails, the other nineteen options and all seven colours are
// still written, and false is returned.
bool TTarvolimiaConfigForm::StoreOptions()
{
    // Rows are found by their code, so the binding holds whatever order the list shows them in.
    bool stored = true;
    for (int row = 0; row < TarvolimiaConfigEdit01->count(); ++row) {
        const int code = TarvolimiaConfigEdit01->ItemValue(row).toInt();
        for (const Option &option : kOptions) {
            // Rows whose code matches no option are skipped.
            if (option.code == code)
                stored = SetSettingsValue(Key(option.key), TarvolimiaConfigEdit01->IsChecked(row) ? 1 : 0) && stored;
        }
    }
    for (const ColourBox &entry : kColourBoxes)
        stored = SetSettingsValue(Key(entry.key), (this->*entry.box)->ColorNumber()) && stored;
    return stored;
}

// Ignores changes made while the form fills the list itself.
void TTarvolimiaConfigForm::TarvolimiaConfigEdit01Click()
{
    if (Busy)
        return;
    UpdateButtons();
}

// The first question confirms the restore at all, and AskChoice then picks what to restore. Choice
// 0 restores both the list and the colours, 1 only the list, and 2 only the colours; any other
// value changes nothing. A restore still needs "Zapisz" to take effect.
void TTarvolimiaConfigForm::TarvolimiaConfigDefaultImageClick()
{
    ResetLabelFonts();
    if (AskQuestion(this, QStringLiteral("Czy jesteś pewien że chcesz przywrócić domyślną konfigurację programu ?"))) {
        const int choice = AskChoice(this, QStringLiteral("Wszystkie parametry programu\tTylko parametry z listy\t"
                                                          "Tylko kolory wzoru karty opisu stanowiska pracy\t"));
        if (choice == 0 || choice == 1)
            DefaultOptions();
        if (choice == 0 || choice == 2)
            DefaultCardColours();
    }
    ResetLabelFonts();
    UpdateButtons();
}

// StoreOptions writes into AppSettings before SaveConfig writes the file. The copy taken first is
// therefore what a failure restores. The && skips SaveConfig when StoreOptions already failed.
void TTarvolimiaConfigForm::TarvolimiaConfigSaveImageClick()
{
    ResetLabelFonts();
    // A save that failed leaves the settings as the file still holds them; the user may retry or give up.
    const AppSettingsData before = AppSettings;
    const bool saved = StoreOptions() && SaveConfig();
    if (!saved)
        AppSettings = before;
    CloseAfterSave(saved);
}

// Nothing is stored on this path, so AppSettings and the file keep their values.
void TTarvolimiaConfigForm::TarvolimiaConfigCloseImageClick()
{
    CloseWithoutResult();
}
