#pragma once

// Where a card comes from: the company, the card template and the competence profile it is made of, each as its
// list gave it (name and id). The card list and the quick-start wizard choose it and hand it whole to the card
// editor; an existing card reads its own from its file instead.

#include "core/NameIdPair.h"

struct CardOrigin
{
    NameIdPair firm;    // the company: firmname, firmid
    NameIdPair form;    // the card template: formname, formid
    NameIdPair profile; // the competence profile: profilname, profilid

    bool operator==(const CardOrigin &other) const = default;
};
