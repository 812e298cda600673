// The weekly "Scouting Reports" letter to the manager of a human-run club.
#pragma once

#include "news/inbox_answer_kinds.h"

#include <QtCore/QList>
#include <cstdint>

class CPersonal;
class CPlayer;

// The scouts of one club who did their weekly step today (staff-list order) and, for each, the player his
// step singled out (null for none). The manager of the first scout's club gets one letter listing the reported
// players by position; the scouts' queues and progress counts are moved on as the letter takes them.
void PostScoutingReports(const QList<CPersonal*>& scouts, const QList<CPlayer*>& singledOut);
