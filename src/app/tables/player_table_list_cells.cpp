// The draft log and central scouting views' columns, the draft log's round size and sums, and the texts of a row.
#include "app/tables/player_table_list_cells.h"
#include "app/tables/player_table_text.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/orders/player_table_keys.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

using namespace PlayerTableText;

// The game mode in which draftLogRoundSize() gives no round size.
constexpr int kHistoricalMode = 2;

// Draft-history columns: 2 round, 4 drafting club, 6 club drafted from.
constexpr int kRowRound = 2;
// This column and the next hold team ids, which clubName() turns into names; the round is stored
// from 0.
constexpr int kRowTeam = 4;
constexpr int kRowFrom = 6;

// A negative id, which is also what a missing draft row yields, and an id that finds no team both
// read "-".
QString clubName(int32_t id)
{
    const CTeam* team = id >= 0 ? CTeam::get(id) : nullptr;
    return team ? team->GetFullName(-1) : QStringLiteral("-");
}

// A league can own two drafts, and a match with either one makes it the draft's league.
bool holdsDraft(const CLeague& league, int32_t draftId)
{
    return league.m_iDraftIndex == draftId || league.m_iSecondDraftIndex == draftId;
}

// The clubs with a season record of the year in the league; 0 when none has one.
int clubsOfSeason(const CLeague& league, int year)
{
    // The league is taken from that year's record, not from where the club plays now, so a club
    // that has since changed leagues still counts where it played. The team list can hold null
    // entries, and a club adds at most one.
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team)
            if (const TeamSeasonRecord* record = team->GetSeasonRecord(year))
                if (record->leagueId == league.m_iId)
                    ++clubs;
    return clubs;
}

// Null stands for both a player without a team and a team without a league;
// centralScoutingRowValues() shows dashes for either.
const CLeague* leagueOfTeam(const CPlayer& player)
{
    const CTeam* team = CTeam::get(player.GetTeamId());
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

}  // namespace

// Kind 40 shows the clubs of each pick, 41 the skater figures and 42 the goalie figures. The order
// and number of columns must match draftLogRowValues(), which fills them by position.
QList<PlayerTableColumn> draftLogViewColumns(int kind)
{
    if (kind < 40 || kind > 42)
        return {};
    const Qt::Alignment nameHeader = kind == 42 ? kCentre : kLeft;
    QList<PlayerTableColumn> columns = {{tr("ROUND"), 1, kCentre, kCentre},
                                        {tr("PICK"), 1, kCentre, kCentre},
                                        {tr("POS"), -55, kCentre, kCentre}};
    // The star columns' labels stand over the stars, which begin at the cell's left edge. The draft's long names
    // ("Amaranaath Bandopadhyay") fit its player column; the clubs share the rest.
    if (kind == 40)
        return columns + QList<PlayerTableColumn>{{tr("TALENT "), -95, kLeft, kCentre},
                                                  {tr("PLAYER"), -210, kLeft, kLeft},
                                                  {tr("NATION"), 1, kCentre, kCentre},
                                                  {tr("AGE"), 1, kRight, kRight},
                                                  {tr("GP"), 1, kCentre, kCentre},
                                                  {tr("TEAM"), 5, kLeft, kLeft},
                                                  {tr("DRAFTED FROM"), 5, kLeft, kLeft}};
    columns << PlayerTableColumn{tr("POTENTIAL "), -95, kLeft, kCentre}
            << PlayerTableColumn{tr("PLAYER"), -150, nameHeader, kLeft};
    // Ten skater or eleven goalie labels follow the five leading columns, for 15 or 16 in all. The
    // row values come in the same order, so a label moved here must be moved there too.
    const QStringList figures = kind == 41 ? QStringList{tr("GP"), tr("G"), tr("A"), tr("PTS"), tr("PIM"), tr("+/-"),
                                                         tr("PP G"), tr("PP A"), tr("SH G"), tr("SH A")}
                                           : QStringList{tr("GP"), tr("MIN"), tr("W"), tr("L"), tr("T/OL"), tr("ENG"),
                                                         tr("SO"), tr("GA"), tr("SA"), tr("GAA"), tr("SV%")};
    for (const QString& label : figures)
        columns << PlayerTableColumn{label, 1, kRight, kRight};
    return columns;
}

// Kind 45 has no rank column, 46 to 48 have one, and 47 and 48 add four skater or goalie figures
// after the age. That makes 11, 12, 16 and 16 columns, the same numbers of cells that
// centralScoutingRowValues() returns.
QList<PlayerTableColumn> centralScoutingViewColumns(int kind)
{
    if (kind < 45 || kind > 48)
        return {};
    const bool ranking = kind >= 47;
    QList<PlayerTableColumn> columns = {{QString(), -50, kLeft, kLeft},
                                        {tr("POS"), -50, kLeft, kLeft},
                                        {tr("NAME"), ranking ? -175 : -200, kLeft, kLeft},
                                        {tr("Nat"), -50, kLeft, kLeft},
                                        {tr("TEAM"), ranking ? -280 : -300, kLeft, kLeft},
                                        {tr("LEAGUE"), -75, kLeft, kLeft}};
    if (kind != 45)
        columns << PlayerTableColumn{tr("Rank"), 2, kRight, kRight};
    columns << PlayerTableColumn{tr("Age"), 2, kRight, kRight};
    if (kind == 47)
        for (const char* label : {"GP", "G", "A", "PTS"})
            columns << PlayerTableColumn{tr(label), 2, kRight, kRight};
    if (kind == 48)
        for (const char* label : {"GP", "W", "L", "OT"})
            columns << PlayerTableColumn{tr(label), 2, kRight, kRight};
    columns << PlayerTableColumn{tr("Av. GR"), 2, kRight, kRight} << PlayerTableColumn{tr("Last 5"), 4, kRight, kRight}
            << PlayerTableColumn{tr("Talent"), 4, kLeft, kLeft} << PlayerTableColumn{tr("Fut. Talent"), 4, kLeft, kLeft};
    return columns;
}

// The size is looked for in three places, from the most to the least tied to the season: clubs
// with a record of that year, the draft's own picks per round, then the league's number of teams.
// 0 means that no size is known or that none applies.
int draftLogRoundSize(const Draft* draft, int seasonYear, const CLeague* contextLeague)
{
    if (!draft || draft->m_bExpansionDraft || (g_WorldState && g_WorldState->game_mode == kHistoricalMode))
        return 0;
    const CLeague* league = contextLeague;
    // The caller's league is kept when it owns the draft. Otherwise the whole list is searched and
    // the last owner found is taken; if there is none, the caller's league stays, which may be
    // null.
    if (!league || !holdsDraft(*league, draft->m_iId))
        for (const CLeague* each : qAsConst(g_LeagueList))
            if (each && holdsDraft(*each, draft->m_iId))
                league = each;
    // Season records come first so that an old draft keeps the size of its own time: with 30 clubs
    // on record for the year, a league that has 32 today still gives 30. A negative year skips the
    // count.
    const int clubs = league && seasonYear >= 0 ? clubsOfSeason(*league, seasonYear) : 0;
    if (clubs > 0)
        return clubs;
    if (draft->m_nPicksPerRound > 0)
        return draft->m_nPicksPerRound;
    return league ? league->GetNumberOfTeams(-1, -1) : 0;
}

// Run this before draftLogRowValues(), which reads the totals as they stand and sums nothing
// itself. Skater and goalie totals are both summed for each player, whatever his position, and
// null entries are passed over.
void sumDraftLogTotals(const QList<CPlayer*>& players, int32_t leagueId)
{
    for (CPlayer* player : players) {
        if (!player)
            continue;
        player->SumSkaterSeasonStats(0, leagueId, -1, 1, -1);
        player->SumGoalieSeasonStats(0, leagueId, -1, 1, -1);
    }
}

QVector<QVariant> draftLogRowValues(const CPlayer& player, int kind, int roundSize)
{
    // In the draft log listRank is the row of the player's draft history that this line shows, so
    // a player drafted twice can appear with either record. In the central scouting rows the same
    // field is his rank.
    const int row = player.listRank;
    const bool hasRow = row >= 0 && row < int(player.GetDraftHistoryCount());
    // A missing row reads as -1, which clubName() shows as "-". The range test above keeps a stale
    // or unset listRank from reaching the history.
    auto rowValue = [&](int column) { return hasRow ? player.GetDraftHistoryValue(row, column) : -1; };
    const SkaterTotals& s = player.SkaterTotals();
    const GoalieTotals& g = player.GoalieTotals();
    const int games = player.IsSkater() ? s.GamesPlayed : g.GamesPlayed;
    QVector<QVariant> values;
    // Round and pick count from 0 in the data and from 1 on screen: a stored round 0 shows 1. A
    // shown 0 therefore means that there is no draft row. The empty fourth value holds the place
    // of the star column.
    values << QVariant(hasRow ? rowValue(kRowRound) + 1 : 0)
           << QVariant(hasRow ? DraftPickInRoundsOf(player, row, roundSize) + 1 : 0)
           << QVariant(player.GetPositionShort(false)) << QVariant();
    if (kind == 40) {
        // The empty value after the name keeps the place of "NATION", so that the age and what
        // follows stay under their headings.
        values << QVariant(player.GetFullName()) << QVariant() << QVariant(int(player.GetAge())) << QVariant(games)
               << QVariant(clubName(rowValue(kRowTeam))) << QVariant(clubName(rowValue(kRowFrom)));
        return values;
    }
    values << QVariant(player.GetFullName()) << QVariant(games);
    if (kind == 41) {
        for (const int figure : {int(s.Goals), int(s.Assists), int(s.Points), int(s.PenaltyMinutes), int(s.PlusMinus),
                                 int(s.PowerPlayGoals), int(s.PowerPlayAssists), int(s.ShorthandedGoals),
                                 int(s.ShorthandedAssists)})
            values << QVariant(figure);
        return values;
    }
    // The playing time goes in second, under "MIN", as clock text; the plain counts follow it and
    // the two rates close the row.
    values << QVariant(clockText(int32_t(g.TimePlayed), false));
    for (const int figure : {int(g.Wins), int(g.Losses), int(g.TiesOrOvertimeLosses), int(g.EmptyNetGoalsAgainst),
                             int(g.Shutouts), int(g.GoalsAgainst), int(g.ShotsAgainst)})
        values << QVariant(figure);
    values << QVariant(numberText(2, g.GoalsAgainstAverage)) << QVariant(fractionText(g.SavePercentage));
    return values;
}

QString centralScoutingGrade(int place)
{
    // Places 30 and 90 still belong to the better grade: 30 is "A", 31 and 90 are "B", 91 is "C".
    // There is no lower bound, so a place of 0 or below is an "A" as well.
    if (place <= 30)
        return QStringLiteral("A");
    return place <= 90 ? QStringLiteral("B") : QStringLiteral("C");
}

QVector<QVariant> centralScoutingRowValues(CPlayer& player, int kind)
{
    const CTeam* team = CTeam::get(player.GetTeamId());
    const CLeague* league = leagueOfTeam(player);
    const QString dash = QStringLiteral("-");
    QVector<QVariant> values;
    // The first and fourth values are left empty to hold the places of the untitled column and
    // "Nat".
    values << QVariant() << QVariant(player.GetPositionShort(false)) << QVariant(player.GetFullName()) << QVariant()
           << QVariant(team ? team->GetFullName(-1) : QCoreApplication::translate("PlayerTable", "Free Agent"))
           << QVariant(league ? league->GetAbbreviation(0, nullptr) : dash);
    // The rank cell is a letter for kind 46 and the number itself for 47 and 48. Kind 45 adds
    // none, as it has no such column, and its age moves up one place.
    if (kind == 46)
        values << QVariant(centralScoutingGrade(player.listRank));
    else if (kind != 45)
        values << QVariant(player.listRank);
    values << QVariant(int(player.GetAge()));
    if (kind == 47 || kind == 48) {
        const SkaterTotals& s = player.SkaterTotals();
        const GoalieTotals& g = player.GoalieTotals();
        // The figures are copied as numbers before the average below touches the totals. One array
        // serves both kinds: its second place is goals for skaters and wins for goalies.
        const int figures[4] = {kind == 47 ? int(s.GamesPlayed) : int(g.GamesPlayed), kind == 47 ? int(s.Goals) : int(g.Wins),
                                kind == 47 ? int(s.Assists) : int(g.Losses),
                                kind == 47 ? int(s.Points) : int(g.TiesOrOvertimeLosses)};
        // A player without a team shows four dashes even if his totals hold figures.
        for (const int figure : figures)
            values << (team ? QVariant(figure) : QVariant(dash));
    }
    if (league) {
        // The average sums his lines into his totals: the row keeps the figures it shows.
        const SkaterTotals skater = player.SkaterTotals();
        const GoalieTotals goalie = player.GoalieTotals();
        const double average = player.GetAverageGameRating(0, league->m_iId, -1);
        // The totals go back as soon as the average is known, before anything else is read from
        // the player.
        player.RestoreSkaterTotals(skater);
        player.RestoreGoalieTotals(goalie);
        values << QVariant(numberText(0, average)) << QVariant(player.GetLastFiveText());
    } else {
        // Two dashes take the place of the rating and the last five games, so the row keeps its
        // length and the talent cells stay in their columns.
        values << QVariant(dash) << QVariant(dash);
    }
    // Empty places for "Talent" and "Fut. Talent", the last two columns of each of these views.
    values << QVariant() << QVariant();
    return values;
}
