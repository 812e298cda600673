// The live highlights column's cards without widgets: an event's title, description, players and zone dot, and
// a stoppage's text.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QColor>

class CPlayer;
class CSim;
class CTeam;
class GameEvent;
class PenaltyType;

// What an event card shows. Players are looked up in the active-player list; ids naming nobody count as absent.
struct HighlightCard {
    QString time;         // "mm:ss" of the event's time in the period; empty in the shoot-out, which has no clock
    QString period;       // the period it happened in: "1st", "2nd", "3rd", "OT", "OT 2", ..., "Shootout"
    QString title;        // "SHOT", "GOAL", ...; empty for an unknown kind
    QString description;  // "Goal by %1", ...; the fallback when a player named in it is missing
    bool goal = false;
    CTeam* actingTeam = nullptr;  // the acting player's side in the running game; null without him
    QColor primary = QColor(0x00, 0x00, 0x00);
    QColor text = QColor(0xFE, 0xFE, 0xF4);
    QString actingName;   // short name, "#%1 - %2" below it
    QString actingInfo;
    CTeam* otherTeam = nullptr;  // the goalie's team, else the second player's
    QString otherName;
    QString otherInfo;
    QString assists;  // goals only: "A1: %1 #%2, A2: %3 #%4"
    int zone = 0;
};

// The card of one event of the running game (sim gives the two clubs and the penalty types; null sim: no club).
HighlightCard highlightCard(const GameEvent& event, const CSim* sim);

// The period of an event as its card names it (period 1-3, 4 with the overtime number, 5 the shoot-out); empty for
// a period the engine never records.
QString highlightPeriodText(int period, int overtime);

// The top-left corner of the 20 x 20 zone dot on the 140 x 70 rink picture; (0, 0) for a zone outside 1-24, which
// the card shows without a dot.
QPoint highlightZoneDot(int zone);

// A stoppage card's text from the stoppage code (the engine's last action kind), the last outcome and detail codes;
// empty where the code says nothing.
QString stoppageText(int code, int outcome, int detail);
