#pragma once

// The colour choice box: the standard colours, optionally the system colours, and "Zdefiniuj kolor ...", which
// opens the colour dialog. It holds a colour number (see ColorNumbers.h), not a colour: a number it is given comes
// back unchanged, so a system colour stays a system colour and a colour the list lacks is shown as an entry of its
// own. ColorChanged follows every change of the number, by the user or by code; windows that set the box from code
// ignore it while they do.

#include "platform/ui/ChoiceCombo.h"

#include <QtGlobal>

namespace Platform
{

class ColorCombo : public ChoiceCombo
{
    Q_OBJECT

public:
    explicit ColorCombo(QWidget *parent = nullptr, bool systemColors = true);

    qint32 ColorNumber() const { return number_; }
    void SetColorNumber(qint32 number);

    // Index of the entry holding number; -1 when there is none.
    int IndexOfNumber(qint32 number) const;

    // Index of "Zdefiniuj kolor ...", the last entry.
    int DefineIndex() const { return count() - 1; }

Q_SIGNALS:
    void ColorChanged();

private:
    void AddColor(qint32 number, const QString &name);
    void ItemActivated(int index);
    void DefineColor();

    qint32 number_ = 0;
    int ownIndex_ = -1; // the entry of a number the list lacks, when there is one
};

} // namespace Platform
