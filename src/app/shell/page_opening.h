// The opening of a history page that is built afresh and rebuilt from the history alike, and the passing of a
// page's request to a receiver where both ends exist.
#pragma once

#include "app/navigation/object_slots.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>
#include <vector>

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

// The year of a history page for the season strip: the page's updateYear(int) to the top bar's. The pages are of
// several classes and only some declare it: found by its meta-method.
inline void connectPageYear(QObject* page, QObject* bar)
{
    if (!bar)
        return;
    const int sent = page->metaObject()->indexOfSignal("updateYear(int)");
    const int relayed = bar->metaObject()->indexOfSignal("updateYear(int)");
    if (sent >= 0 && relayed >= 0)
        QObject::connect(page, page->metaObject()->method(sent), bar, bar->metaObject()->method(relayed));
}

// The opening of page `Screen`: built with the shell as parent and the opener's arguments, rebuilt from a history
// slot, and connected by the family's connection routine. The opener adds its own steps to the result.
template <class Screen, class... Args>
BaseScreen::ScreenOpening pageOpening(BaseScreen* shell, ScreenId id, bool hist,
                                      void (*connectPage)(BaseScreen*, ScreenBase*), Args... args)
{
    BaseScreen::ScreenOpening opening;
    opening.id = id;
    opening.hist = hist;
    opening.build = [shell, args...]() -> ScreenBase* { return new Screen(shell, args...); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) -> ScreenBase* { return new Screen(entry, shell); };
    opening.connect = [shell, connectPage](ScreenBase* screen) { connectPage(shell, screen); };
    return opening;
}

// The rows of a page with a player list (the league's lists, the signing and scouting lists).
inline void connectPlayerListRequests(BaseScreen* shell, ScreenBase* screen)
{
    shell->connectStandardRows(screen, BaseScreen::kRowL | BaseScreen::kRowK | BaseScreen::kRowM | BaseScreen::kRowF |
                                           BaseScreen::kRowR | BaseScreen::kRowU10);
    // The scouting lists and the signing lists still ask for these by their signals.
    std::vector<const char*> present;
    for (const char* signal : {"openRosterScreen(bool,int,int)", "openTradeOfferScreen(bool)",
                               "openOfferContractScreen(bool)"})
        if (declaresPageSignal(screen, signal))
            present.push_back(signal);
    shell->connectRequests(screen, present);
}
