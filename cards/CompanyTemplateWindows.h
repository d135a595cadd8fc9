#pragma once

// The constants of the company and card-template windows, in one table: component-name prefixes, captions, help
// texts, window symbol, rights, delete switch and delete question. The list windows, the company edit dialog and
// the template editor take these values from here.

#include "core/Helpers.h"
#include "core/ui/EntryListForm.h"

#include <QString>

enum class CardRecord
{
    Companies,
    Templates,
};

struct CardRecordWindows
{
    QString listPrefix; // "TarvolimiaFirm" gives "TarvolimiaFirmList"
    QString listCaption;
    QString listHelp;
    QString editPrefix;
    QString editCaption;
    QString editHelp;
    QString picture; // the window symbol of both windows
    ListRights rights;
    QString deleteSwitch; // configuration key of the switch that enables "Usuń"
    QString deleteQuestion;
};

const CardRecordWindows &CardRecordConstants(CardRecord record);

// The list window's constants: the table's row in the short layout (client height 284, a list 137 high).
EntryListSetup CardRecordListSetup(CardRecord record);
