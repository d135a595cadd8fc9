#pragma once

// The card editor and the pick lists played by a test: every call is recorded, the answers come from the test's
// functions. A window under test takes it as its CardOpeners.

#include "cards/CardWindowOpening.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class FakeCardOpeners : public CardOpeners
{
public:
    struct Pick
    {
        std::string kind; // "firm", "form", "profil"
        QString preselectId;
    };

    // The real pick lists instead of pickAnswer, still recorded.
    bool realPicks = false;
    std::vector<Pick> picks;
    // Answers of the pick lists by kind: an id and name, or false for a cancelled pick.
    std::function<bool(const std::string &kind, QString &id, QString &name)> pickAnswer =
        [](const std::string &, QString &, QString &) { return false; };

    std::vector<CardEditorInputs> editorCalls;
    // The editor: returns its DialogResult and sets the CardId and CardName it leaves; they start as the inputs'
    // own, as the real editor's do.
    std::function<int(const CardEditorInputs &, QString &cardId, QString &cardName)> editor =
        [](const CardEditorInputs &, QString &, QString &) { return 0; };

    std::vector<std::string> PickedKinds() const
    {
        std::vector<std::string> kinds;
        for (const Pick &pick : picks)
            kinds.push_back(pick.kind);
        return kinds;
    }

    int OpenCardEditor(QWidget *, const CardEditorInputs &inputs, QString &cardId, QString &cardName) override
    {
        editorCalls.push_back(inputs);
        cardId = inputs.CardId;
        cardName = inputs.CardName;
        return editor(inputs, cardId, cardName);
    }
    bool PickFirm(QWidget *opener, const QString &preselectId, NameIdPair &picked) override
    {
        return Picked("firm", preselectId, picked, [&] { return CardOpeners::PickFirm(opener, preselectId, picked); });
    }
    bool PickTemplate(QWidget *opener, const QString &preselectId, NameIdPair &picked) override
    {
        return Picked("form", preselectId, picked,
                      [&] { return CardOpeners::PickTemplate(opener, preselectId, picked); });
    }
    bool PickProfile(QWidget *opener, const QString &preselectId, NameIdPair &picked) override
    {
        return Picked("profil", preselectId, picked,
                      [&] { return CardOpeners::PickProfile(opener, preselectId, picked); });
    }

private:
    bool Picked(const std::string &kind, const QString &preselectId, NameIdPair &picked,
                const std::function<bool()> &real)
    {
        picks.push_back({kind, preselectId});
        if (realPicks)
            return real();
        return pickAnswer(kind, picked.id, picked.name);
    }
};
