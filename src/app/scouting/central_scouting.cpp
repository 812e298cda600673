// The central scouting lists: the bureau's entries of a league as rows of the players they name.
#include "app/scouting/central_scouting.h"

#include "database/database.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace {

// Caps for the two lists that are not split by region; the regional rankings are shown whole.
constexpr int kFuturesShown = 70;
constexpr int kWatchShown = 180;
// The midterm rankings lie at indices 4 to 7 of the league's scouting lists, one per region, and
// the final ones at 0 to 3.
constexpr int kMidtermFirstList = 4;

}  // namespace

bool centralScoutingByRegion(int list)
{
    return list == CENTRAL_MIDTERM || list == CENTRAL_FINAL;
}

// The order is the region number used elsewhere here: odd positions (1 and 3) are the goalies,
// which centralScoutingTableKind relies on.
QStringList centralScoutingRegions()
{
    return {QObject::tr("North American Skater"), QObject::tr("North American Goalies"), QObject::tr("European Skater"),
            QObject::tr("European Goalies")};
}

int centralScoutingTableKind(int list, int region)
{
    if (list == CENTRAL_FUTURES)
        return 45;
    if (list == CENTRAL_WATCH)
        return 46;
    return region == 1 || region == 3 ? 48 : 47;
}

QList<CentralScoutingRow> centralScoutingRows(const CLeague* league, int list, int region)
{
    QList<CentralScoutingRow> rows;
    // An unknown list has to be turned away here, since the choice below starts from the futures
    // list and would otherwise show that.
    if (!league || list < CENTRAL_FUTURES || list > CENTRAL_FINAL)
        return rows;
    // Keeps the index within the four lists of a ranking: region -1 becomes 0 and region 7 becomes
    // 3.
    region = std::clamp(region, 0, 3);
    int index = CLeague::kFuturesList;
    int limit = kFuturesShown;
    if (list == CENTRAL_WATCH) {
        index = CLeague::kWatchList;
        limit = kWatchShown;
    } else if (list == CENTRAL_MIDTERM) {
        // Region 2 reads list 6 for the midterm ranking, but list 2 for the final one.
        index = kMidtermFirstList + region;
        limit = -1;
    } else if (list == CENTRAL_FINAL) {
        index = region;
        limit = -1;
    }
    const QList<PlayerValueEntry>& items = league->m_lScoutingLists[index];
    // The limit counts places in the bureau's list, not rows returned, so skipped entries use up
    // places and the futures list can give fewer than 70 rows. A limit of -1 means no cap.
    for (int i = 0; i < items.size() && (limit < 0 || i < limit); ++i) {
        CPlayer* player = CPlayer::get(items.at(i).playerId);
        if (!player || player->IsSlotFree())
            continue;
        CentralScoutingRow row;
        // The rank is the place in the bureau's list, so a skipped entry leaves a gap: if the
        // second names no player, the rows are ranked 1, 3, 4.
        row.rank = list == CENTRAL_FUTURES ? 0 : i + 1;
        row.player = player;
        row.firstEstimate = items.at(i).firstEstimate;
        row.secondEstimate = items.at(i).secondEstimate;
        rows.append(row);
    }
    return rows;
}

// Writes into the shared player objects, not copies: a later call for another list overwrites the
// values of players on both, so call it again before showing a list.
QList<CPlayer*> centralScoutingTablePlayers(const CLeague* league, int list, int region)
{
    QList<CPlayer*> players;
    for (const CentralScoutingRow& row : centralScoutingRows(league, list, region)) {
        CPlayer* player = row.player;
        // The order is crossed: listValue takes the second estimate and listValue2 the first.
        player->listValue = row.secondEstimate;
        player->listValue2 = row.firstEstimate;
        // Futures entries have no rank, so the players' rank fields are left untouched for that
        // list.
        if (list != CENTRAL_FUTURES) {
            player->listRank = row.rank;
            player->listRank2 = 0;
        }
        players << player;
    }
    return players;
}
