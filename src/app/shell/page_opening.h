// The opening of a history page that is built afresh and rebuilt from the history alike, and the passing of a
// page's request to a receiver where both ends exist.
#pragma once

#include "app/navigation/object_slots.h"
#include "app/shell/base_screen.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>

// True when `object` declares the signal of `signature` (normalised first).
inline bool declaresPageSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// Connects the page's `signal` to the receiver's `slot` when the page declares one and the receiver has the other;
// a page that lacks a request, or a missing receiver, is left unconnected.
inline void connectPageRequest(QObject* page, QObject* receiver, const char* signal, const char* slot)
{
    if (!receiver || !declaresPageSignal(page, signal) || !hasSlot(receiver, slot))
        return;
    QObject::connect(page, (QByteArray("2") + QMetaObject::normalizedSignature(signal)).constData(), receiver,
                     (QByteArray("1") + QMetaObject::normalizedSignature(slot)).constData());
}

// The opening of page `Screen`: built with the shell as parent and the opener's arguments, rebuilt from a history
// slot, and connected by the family's connection routine. The opener adds its own steps to the result.
template <class Screen, class... Args>
BaseScreen::ScreenOpening pageOpening(BaseScreen* shell, int id, bool hist,
                                      void (BaseScreen::*connectPage)(ScreenBase*), Args... args)
{
    BaseScreen::ScreenOpening opening;
    opening.id = id;
    opening.hist = hist;
    opening.build = [shell, args...]() -> ScreenBase* { return new Screen(shell, args...); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) -> ScreenBase* { return new Screen(entry, shell); };
    opening.connect = [shell, connectPage](ScreenBase* screen) { (shell->*connectPage)(screen); };
    return opening;
}
