// The live game's player info card: its texts, its default player and its stepping order.
#include "app/match/player_info_panel.h"

#include "database/database.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// Builds the player info card from a player, his team and his birth city, and supplies the default
// player, the stepping order and the step itself. The season figures pass through totals stored on
// the player, so building a card writes to him for a moment and must not overlap with another use
// of those totals. The step works on bare indexes and relies on the caller to pass the size of the
// list it shows.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerInfoBox", text);
}

}  // namespace

PlayerInfoCard playerInfoCard(CPlayer& player)
{
    PlayerInfoCard card;
    const bool goalie = player.Position == POSITION_GOALIE;
    const CTeam* team = CTeam::get(player.GetTeamId());
    const City* city =
        player.birthCity >= 0 && player.birthCity < g_CityList.size() ? g_CityList.at(player.birthCity) : nullptr;
    card.nameLink = player.GetGameLink(true);
    card.team = team ? team->GetFullName(-1) : QString();
    card.positions = goalie ? QString() : player.GetPlayablePositionsText();
    card.shotsCaption = goalie ? tr("Catches") : tr("Shots");
    card.shots = player.GetShootsText();
    card.jerseyNumber = player.GetJerseyNumber();
    card.height = player.GetHeightText();
    card.weight = player.GetWeightText();
    card.birthplace = city ? city->GetNameWithState() : tr("-");
    // A player without a club has no league, and -1 goes into the sums below instead.
    const int32_t league = team ? team->GetLeagueId() : -1;
    if (goalie) {
        // The sum starts from cleared totals, so figures left by an earlier use cannot mix in.
        player.ClearGoalieTotals();
        player.SumGoalieStats(league, -1, -1, 1, -1);
        const GoalieTotals& t = player.GoalieTotals();
        card.statCaptions[0] = tr("Games Played");
        card.statCaptions[1] = tr("Wins");
        card.statCaptions[2] = tr("Losses");
        card.statCaptions[3] = tr("Save %");
        card.stats[0] = QString::number(t.GamesPlayed);
        card.stats[1] = QString::number(t.Wins);
        card.stats[2] = QString::number(t.Losses);
        card.stats[3] = fractionText(t.SavePercentage);
        // The texts are finished copies by now; clearing any earlier could empty the totals that
        // `t` refers to.
        player.ClearGoalieTotals();
    } else {
        player.ClearSkaterTotals();
        player.SumSkaterStats(league, -1, -1, 1, -1);
        const SkaterTotals& t = player.SkaterTotals();
        card.statCaptions[0] = tr("Games Played");
        card.statCaptions[1] = tr("Goals");
        card.statCaptions[2] = tr("Assists");
        card.statCaptions[3] = tr("Points");
        card.stats[0] = QString::number(t.GamesPlayed);
        card.stats[1] = QString::number(t.Goals);
        card.stats[2] = QString::number(t.Assists);
        card.stats[3] = QString::number(t.Points);
        player.ClearSkaterTotals();
    }
    return card;
}

CPlayer* playerInfoDefaultPlayer(const CSim& sim)
{
    return sim.awayGoalie ? sim.awayGoalie : sim.homeGoalie;
}

QList<CPlayer*> playerInfoOrder(const Game* game)
{
    QList<CPlayer*> players;
    if (!game)
        return players;
    // Null entries are dropped here because the comparison below dereferences both players.
    for (CPlayer* player : game->m_lPlayers)
        if (player)
            players.append(player);
    // A stable sort keeps players with the same position and last name in the order of the game
    // record, so stepping does not jump between calls.
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->Position != b->Position)
            return a->Position < b->Position;
        return a->GetLastName() < b->GetLastName();
    });
    return players;
}

int playerInfoStep(int index, int size, bool forward)
{
    if (size <= 0)
        return -1;
    // In a list of 5, index 4 wraps to 0, and an index outside the list also starts at 0.
    if (forward)
        return index >= 0 && index < size - 1 ? index + 1 : 0;
    // In a list of 5, index 3 gives 2, while 0, -1 and 9 are replaced by 5 and give 4, the last
    // one.
    return (index <= 0 || index > size ? size : index) - 1;
}
