// The top bar's award strip of a player without widgets: one entry per award won, All-Star games and honoured numbers.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

class CPlayer;

// The strip has this many slots; further entries are not shown.
constexpr int kAwardStripSlots = 16;

// One slot: the picture file (empty when the open game has none that loads), the tool tip and the small figure.
struct AwardStripEntry
{
    QString picturePath;
    QString toolTip;
    int figure = 0;
    bool allStar = false;  // the All-Star picture (allStarAwardPicture), shown for games and numbers
};

// The entries for a player of the active list or, with `retired`, of the retired list (an award's winner rows
// name him by the id of his list and the kind column, 1 for the retired list), in this order:
// - each of the first twelve awards, award by award and within an award league by league (leagues not in use
//   and staff awards left out): "name:" and his seasons "year + 1 (league)" joined by " / ", the count as figure;
// - his All-Star games in every league: "All-Star:" and "year (league)" of each game, the count as figure;
// - each number a club retired or honoured for him, "Number retired by %1" or "Number honoured by %1" with the
//   club's full name and the jersey number as figure.
// Pictures come from "graphics/award_pics" of the open game (the All-Star picture "award_asg.png" for the last
// two kinds). At most kAwardStripSlots entries; none for a null player.
QVector<AwardStripEntry> awardStripEntries(const CPlayer* player, bool retired);
