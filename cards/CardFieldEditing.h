#pragma once

// Editing a card by clicking it: the field under the click, found through the hit map, is edited with its field
// dialog or picked from its dictionary list, and the result goes into the card's typed items. Lists of entries,
// career paths, tasks and actions are edited through the list-edit choice (append, insert above the clicked item,
// delete it without a question); an empty list opens its source at once. Competences come from the card's profile,
// so only their level is changed here. Nothing is written to a file: the card reaches its file at "Zapisz".
//
// A hit's index is checked against the card as it is now: one that names no item (a map drawn before its list
// shrank, a role cell of an action without a name) edits nothing and opens nothing.

#include "cards/FieldMap.h"

#include <QString>

class Card;
class QWidget;

struct CardFieldEdit
{
    bool changed = false;           // a dialog was confirmed or a list changed: the card is to be drawn anew
    bool postNameConfirmed = false; // the post name (1100) was confirmed; it is in postName
    QString postName;
};

// Edits the field of hit on card, opening every dialog and list over opener (which hides meanwhile).
CardFieldEdit EditCardField(QWidget *opener, Card &card, const FieldHit &hit);

// Whether the dispatcher edits code; the hit map gives no other codes.
bool IsEditableFieldCode(int code);
