/*
 * Helpers that let the GUI tests of the dictionary windows reach widgets by object name. EditPart
 * finds an edit dialog's box by the ending of its name, and SetName, NameShown and NoteShown are
 * built on it. KeysOf parses a tab-delimited key text, NextTabStop walks the focus chain, and
 * MessageOf reads an information dialog's text.
 */
#include "tests/dictionaries/ListWindowChecks.h"

#include "platform/ui/MemoEdit.h"
#include "platform/ui/ReadOnlyMemo.h"

#include <QLineEdit>

namespace
{

// The parts of an edit dialog end with their role: "...EditEdit1" is the name, "...EditEdit2" the note.
template <class Child> Child *EditPart(QWidget &editor, const char *ending)
{
    for (Child *part : editor.findChildren<Child *>()) {
        if (part->objectName().endsWith(QLatin1String(ending)))
            return part;
    }
    // Records a non-fatal failure naming the ending that matched nothing, so the test goes on.
    ADD_FAILURE() << "no part ending with " << ending;
    return nullptr;
}

} // namespace

void SetName(QWidget &editor, const QString &name)
{
    EditPart<QLineEdit>(editor, "EditEdit1")->setText(name);
}

QString NameShown(QWidget &editor)
{
    return EditPart<QLineEdit>(editor, "EditEdit1")->text();
}

QString NoteShown(QWidget &editor)
{
    return EditPart<Platform::MemoEdit>(editor, "EditEdit2")->toPlainText();
}

QStringList KeysOf(const QString &otherNameKeys)
{
    // The text is a leading tab followed by each key wrapped as "\tkey\t". For example,
    // "\t\ta\t\tb\t" yields a and b, "\t" yields an empty list, and "" yields "!".
    if (!otherNameKeys.startsWith(QLatin1Char('\t')))
        return {QStringLiteral("!")};
    QStringList keys;
    QString rest = otherNameKeys.mid(1);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(QLatin1Char('\t'), 1);
        if (!rest.startsWith(QLatin1Char('\t')) || end < 0)
            return {QStringLiteral("!")};
        keys << rest.mid(1, end - 1);
        rest = rest.mid(end + 1);
    }
    keys.sort();
    return keys;
}

QWidget *NextTabStop(QWidget *widget)
{
    // Stops after a full turn of the chain. The focus policy is the only check, and nullptr means
    // no other widget takes Tab.
    for (QWidget *next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            return next;
    }
    return nullptr;
}

QString MessageOf(QWidget &dialog)
{
    return dialog.findChild<Platform::ReadOnlyMemo *>(QStringLiteral("TarvolimiaMessageInfoText"))->toPlainText();
}
