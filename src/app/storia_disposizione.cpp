/*
 * Gives the lesson's undo stack its two commands and the menus that hold them. The stack makes the
 * actions, but their triggers are led through AnnullaPasso and RipetiPasso to the lesson, and
 * their captions come from Traduci. Every menu from CreaMenu shares the same two actions, so a
 * change to either shows in all of them.
 */
#include "storia_disposizione.h"

#include "app/lezione/lezione.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QUndoStack>

namespace tarvelo {

TStoriaDisposizione::TStoriaDisposizione(TLezione& lezione, QObject* parent) : QObject(parent), lezione_(lezione)
{
    setObjectName(QStringLiteral("StoriaDisposizione"));
    QUndoStack& pila = lezione_.Pila();
    // Made by the stack, the actions are enabled and disabled by it as steps come and go; just
    // their trigger and their caption are taken over below.
    Annulla = pila.createUndoAction(this);
    Ripeti = pila.createRedoAction(this);
    // Typing not yet a step becomes one before the lesson goes back or forth.
    disconnect(Annulla, &QAction::triggered, &pila, &QUndoStack::undo);
    disconnect(Ripeti, &QAction::triggered, &pila, &QUndoStack::redo);
    connect(Annulla, &QAction::triggered, this, &TStoriaDisposizione::AnnullaPasso);
    connect(Ripeti, &QAction::triggered, this, &TStoriaDisposizione::RipetiPasso);
    // The steps have no names of their own: the captions stay as they are.
    connect(&pila, &QUndoStack::undoTextChanged, this, &TStoriaDisposizione::Traduci);
    // Slots run in the order they were connected, so Traduci comes after the actions' own text
    // update, set up when they were created, and has the last word.
    connect(&pila, &QUndoStack::redoTextChanged, this, &TStoriaDisposizione::Traduci);
    Annulla->setObjectName(QStringLiteral("AzioneAnnulla"));
    Annulla->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Annulla->setShortcutVisibleInContextMenu(true);
    Ripeti->setObjectName(QStringLiteral("AzioneRipeti"));
    Ripeti->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    Ripeti->setShortcutVisibleInContextMenu(true);
    Traduci();
}

TStoriaDisposizione::~TStoriaDisposizione() = default;

const QUndoStack& TStoriaDisposizione::Pila() const
{
    return lezione_.Pila();
}

void TStoriaDisposizione::Traduci()
{
    Annulla->setText(tr("&Annulla"));
    Ripeti->setText(tr("&Ripeti"));
    for (const QPointer<QMenu>& menu : menu_)
        if (menu)
            menu->setTitle(tr("&Modifica"));
}

bool TStoriaDisposizione::event(QEvent* event)
{
    // The settings window, the parent, passes the change of language on.
    if (event->type() == QEvent::LanguageChange)
        Traduci();
    return QObject::event(event);
}

QMenu* TStoriaDisposizione::CreaMenu(QWidget* parent)
{
    auto* menu = new QMenu(tr("&Modifica"), parent);
    menu->setObjectName(QStringLiteral("MenuModifica"));
    // The menu belongs to its parent widget. Once it is deleted the QPointer reads null, and
    // Traduci passes over it.
    menu_.emplace_back(menu);
    menu->addAction(Annulla);
    menu->addAction(Ripeti);
    return menu;
}

void TStoriaDisposizione::AnnullaPasso()
{
    lezione_.Annulla();
}

void TStoriaDisposizione::RipetiPasso()
{
    lezione_.Ripeti();
}

} // namespace tarvelo
