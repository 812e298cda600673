// The weekly "Scouting Reports" letter to the manager of a human-run club.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPersonal;
class CPlayer;

// The letter's answer code: the inbox offers a new scouting assignment.
constexpr int32_t ActionScoutingDone = -7;

// The scouts of one club who did their weekly step today (staff-list order) and, for each, the player his
// step singled out (null for none). The manager of the first scout's club gets one letter listing the reported
// players by position; the scouts' queues and progress counts are moved on as the letter takes them.
void PostScoutingReports(const QList<CPersonal*>& scouts, const QList<CPlayer*>& singledOut);
