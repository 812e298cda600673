// A club's depth chart by position, its prospects and the draft picks it owns for the next three drafts.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <array>

class CLeague;
class CPlayer;
class CTeam;

// The most rows the depth chart and the prospects list show.
constexpr int kDepthChartRows = 20;

// A player of the club's organisation, or one whose rights in its league the club holds.
bool isDepthChartMember(const CPlayer& player, const CTeam& team);

// The name link, green for a player who plays for the club (and is not sent to reserve), blue for the rest of
// its organisation, red for a player whose rights alone the club holds.
QString depthChartPlayerLink(const CPlayer& player, const CTeam& team);

// Goalies, defencemen, left wings, centres and right wings, best perceived ability first (equal: last name),
// each at most kDepthChartRows long.
std::array<QList<CPlayer*>, 5> depthChartColumns(const CTeam& team);

// The oldest a prospect is, by his age on 15 September of the season.
constexpr int kProspectAge = 24;

// The rookies among the members up to the prospects' age, best potential as the human manager's club sees it
// first, at most kDepthChartRows.
QList<CPlayer*> depthChartProspects(const CTeam& team);

struct DepthChartPick {
    int year = 0;
    int round = 0;
    QString firstOwner;  // the club that first owned the pick
    int slot = 0;
    int firstOwnerId = -1;
};

// The picks of the league's draft the club owns over three seasons and not yet made, by season, round and first
// owner in list order.
QVector<DepthChartPick> depthChartPicks(const CTeam& team);
