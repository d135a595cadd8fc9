#pragma once

// The dictionary menu: twelve dictionaries in Polish order; "Wybierz" opens the chosen one's list window for
// managing after testing its base right. The menu's item texts are its own and differ in places from the list
// windows' captions. Neither keys nor a double-click open anything.

#include "core/ui/ConventionDialog.h"

class ImageButton;
class QFrame;
class QLabel;
class QListWidget;
class StartTimer;

namespace Platform
{
class ReadOnlyMemo;
}

class TTarvolimiaLibraryForm : public ConventionDialog
{
    Q_OBJECT

public:
    TTarvolimiaLibraryForm();

    QLabel *TarvolimiaLibraryImage1;
    QFrame *TarvolimiaLibraryBevel1;
    Platform::ReadOnlyMemo *TarvolimiaLibraryHelpText;
    QFrame *TarvolimiaLibraryBevel2;
    QListWidget *TarvolimiaLibraryList; // each item carries its dictionary's menu code
    QFrame *TarvolimiaLibraryBevel9;
    ImageButton *TarvolimiaLibrarySelect;
    ImageButton *TarvolimiaLibraryClose;
    StartTimer *TarvolimiaLibraryStartTimer;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void SetButtons() override;
    void StartTimerWork() override;

private:
    void TarvolimiaLibraryListClick();
    void TarvolimiaLibrarySelectImageClick();
    void TarvolimiaLibraryCloseImageClick();
};
