// Row pieces the club history pages share: the walk over every player, a player's career link and the cells
// that open the skater and goalie statistics rows.
#pragma once

#include "foundation/globals.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"

#include <QtCore/QString>
#include <QtCore/QVector>

struct GoalieTotals;
struct SkaterTotals;

namespace team_history {

// Every player with a career, the active list's first; visit(player, retired), retired for the retired list's.
template <class Visit>
void forEveryPlayer(Visit visit)
{
    forEachCareer(visit);
}

// The player's name as a link to his career, marked retired when he is.
QString careerLink(const CPlayer& player, bool retired);

// One shown cell and its sort value.
void appendCell(QVector<QString>& cells, QVector<double>& keys, const QString& text, double key);

// The ten figures every skater statistics row opens with: GP, G, A, PTS, PIM, +/-, PP G, SH G, GWG and SOG.
void appendSkaterScoringCells(const SkaterTotals& s, QVector<QString>& cells, QVector<double>& keys);

// The five figures every goalie statistics row opens with: GP, MIN, W, L and T/OL.
void appendGoalieRecordCells(const GoalieTotals& g, QVector<QString>& cells, QVector<double>& keys);

}  // namespace team_history
