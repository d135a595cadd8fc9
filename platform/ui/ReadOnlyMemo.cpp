/*
 * Sets up a QPlainTextEdit as a read-only, wrapped text box with no caret or selection, and
 * narrows its key handling to vertical scrolling; any key it does not handle is ignored, so it
 * travels on to the parent widget.
 */
#include "platform/ui/ReadOnlyMemo.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace Platform
{

ReadOnlyMemo::ReadOnlyMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // With no text interaction the editor has no cursor to move, so keyPressEvent scrolls through
    // the scroll bar instead.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setContextMenuPolicy(Qt::NoContextMenu);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    // StrongFocus lets the box take focus by Tab and by click even without a caret, so the keys
    // below reach it.
    setFocusPolicy(Qt::StrongFocus);
}

void ReadOnlyMemo::keyPressEvent(QKeyEvent *event)
{
    // Only scrolling; anything else (select all, copy) is left to the window.
    QScrollBar *bar = verticalScrollBar();
    // Each handled key maps to one scroll-bar action, so step and page sizes follow the scroll
    // bar's own singleStep and pageStep.
    switch (event->key()) {
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // The key is ignored rather than passed to the base class, so the editor never acts on it
        // and the parent gets the chance to.
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace Platform
