// One season of a club: the seasons on offer, the summary, the leader boxes and the player statistics table.
#include "app/history/team_history.h"

#include "app/history/team_history_rows.h"
#include "app/tables/player_table_statistics_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

using team_history::appendCell;
using team_history::forEveryPlayer;

// The context name is part of the lookup key, so texts moved to another context no longer find
// their translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamHistorySeasonScreen", text);
}

// Without a world the year is 0, so callers need no null test of their own.
int currentYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// Wins, losses and the third figure in that order: 35, 20 and 8 give "35-20-8". The callers fold
// overtime and shootout results in beforehand.
QString recordText(int w, int l, int otl)
{
    return QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(otl);
}

// The figure a leader box shows for a player whose totals the season board left.
double leaderFigure(const CPlayer& p, int code)
{
    // The totals are read from the player object itself, so a season board must have been built
    // for him before this is called. The code picks which of the two sets counts; an unknown code
    // gives 0.0.
    const SkaterTotals& s = p.SkaterTotals();
    const GoalieTotals& g = p.GoalieTotals();
    switch (code) {
    case 518: return s.Goals;
    case 519: return s.Assists;
    case 521: return s.Points;
    case 601: return g.Wins;
    case 606: return g.SavePercentage;
    case 607: return g.Shutouts;
    case 613: return g.GoalsAgainstAverage;
    default: return 0.0;
    }
}

// Save percentage and goals against average have their own formats. The other codes are whole
// counts held in a double, so the cast to int loses nothing.
QString leaderText(double value, int code)
{
    if (code == 606)
        return fractionText(value);
    if (code == 613)
        return numberText(2, value);
    return QString::number(int(value));
}

// Covers the same codes as leaderFigure. A code added there needs a title here too, or its box
// gets an empty heading.
QString leaderTitle(int code)
{
    switch (code) {
    case 518: return tr("GOAL LEADERS");
    case 519: return tr("ASSIST LEADERS");
    case 521: return tr("POINT LEADERS");
    case 601: return tr("WIN LEADERS");
    case 606: return tr("SAVE PCT LEADERS");
    case 607: return tr("SHUTOUT LEADERS");
    case 613: return tr("GOALS AGAINST AVG LEADERS");
    default: return QString();
    }
}

// True when a ranks ahead of b. Goals against average (613) is the one figure where the lower
// value leads: 2.10 stands before 2.45, while 30 goals stand before 25.
bool leaderBefore(const CPlayer* a, const CPlayer* b, int code)
{
    const double fa = leaderFigure(*a, code), fb = leaderFigure(*b, code);
    if (fa != fb)
        return code == 613 ? fa < fb : fa > fb;
    // Equal points go to the player with more goals, then to the one with fewer games. With 50
    // points each, 25 goals in 60 games rank ahead of 25 goals in 70, and both rank behind 28
    // goals.
    if (code == 521) {
        if (a->SkaterTotals().Goals != b->SkaterTotals().Goals)
            return a->SkaterTotals().Goals > b->SkaterTotals().Goals;
        if (a->SkaterTotals().GamesPlayed != b->SkaterTotals().GamesPlayed)
            return a->SkaterTotals().GamesPlayed < b->SkaterTotals().GamesPlayed;
    }
    // Players who also share a last name compare as equal, and the stable sort in
    // teamHistorySeasonLeaders then keeps their incoming order.
    return a->GetLastName() < b->GetLastName();
}

// The goalie codes used here run from 601 to 613 and the skater codes from 518 to 521, so 600
// separates the two sets of totals.
int gamesOf(const CPlayer& p, int code)
{
    return code > 600 ? p.GoalieTotals().GamesPlayed : p.SkaterTotals().GamesPlayed;
}

// Whether the player's lines hold what the box ranks by: seasons brought in from elsewhere carry games and
// points but may lack a goalie's minutes or shutouts, and a figure worked out of nothing is no lead.
bool hasFigure(const CPlayer& p, int code)
{
    const GoalieTotals& g = p.GoalieTotals();
    switch (code) {
    // Without shots against there is nothing to work a percentage out of, so the goalie is left
    // out and not ranked by an empty figure.
    case 606: return g.ShotsAgainst > 0;
    // Minutes alone may be filled in from the games: an average of 0.00 stands only beside shots or shutouts.
    case 613: return g.TimePlayed > 0 && (g.GoalsAgainst > 0 || g.ShotsAgainst > 0 || g.Shutouts > 0);
    // A goalie without a shutout is left out even when no minimum of games applies, so this box
    // can have fewer than three names.
    case 607: return g.Shutouts > 0;
    default: return true;
    }
}

// Summed lines of one player with the club in the season and split.
struct SeasonSums {
    SkaterTotals skater;
    GoalieTotals goalie;
    // Counts the matched lines, which tells a player without any line for the club and season from
    // one whose lines add up to zero.
    int lines = 0;
};

// Year, team and game kind must all agree. The tournament is compared only when the key is zero or
// higher; a negative key accepts the lines of any competition.
bool lineMatches(int year, int teamId, int kind, int tournamentKey, int lineYear, int lineTeam, int lineKind,
                 int lineTournament)
{
    if (lineYear != year || lineTeam != teamId || lineKind != kind)
        return false;
    return tournamentKey < 0 || lineTournament == tournamentKey;
}

SeasonSums seasonSums(const CPlayer& player, int teamId, int year, int kind, int tournamentKey, bool goalies)
{
    // Several lines may match, and they are added into one total. Only the skater or the goalie
    // part is filled, as goalies says; the other keeps its initial state.
    SeasonSums sums;
    if (goalies) {
        for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
            if (line && lineMatches(year, teamId, kind, tournamentKey, line->year, line->teamId, line->gameKind,
                                    line->competitionId)) {
                sums.goalie.AddSeasonLine(*line);
                ++sums.lines;
            }
    } else {
        for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
            if (line && lineMatches(year, teamId, kind, tournamentKey, line->year, line->teamId, line->gameKind,
                                    line->competitionId)) {
                sums.skater.AddSeasonLine(*line);
                ++sums.lines;
            }
    }
    return sums;
}

}  // namespace

// The years come back in ascending order, each once. A null team gives an empty list, while a team
// without records still offers the current year.
QVector<int> teamHistorySeasonChoices(const CTeam* team)
{
    QVector<int> years;
    if (!team)
        return years;
    for (const TeamSeasonRecord* record : team->seasonRecords)
        if (record && !years.contains(record->seasonYear))
            years.append(record->seasonYear);
    // The current season once, also when it already has a record.
    if (!years.contains(currentYear()))
        years.append(currentYear());
    // The current year was appended last whatever its value, so the sort puts it in its place
    // among the recorded ones.
    std::sort(years.begin(), years.end());
    return years;
}

// A club may have changed leagues, so the league stored with the season's record goes first. The
// club's present league serves only when the year has no record.
CLeague* teamHistorySeasonLeague(const CTeam* team, int year)
{
    if (!team)
        return nullptr;
    if (const TeamSeasonRecord* record = team->GetSeasonRecord(year))
        return CLeague::get(record->leagueId);
    return CLeague::get(team->GetLeagueId());
}

TeamHistorySeasonSummary teamHistorySeasonSummary(const CTeam* team, int year)
{
    TeamHistorySeasonSummary out;
    if (!team)
        return out;
    // This test comes first, so the running season is read from the live counters even when a
    // record for the same year already exists.
    if (year == currentYear()) {
        const TeamStatLine& c = team->currentStatLine;
        // Regulation losses stand alone, while ties and the overtime and shootout losses share the
        // third figure. With 28, 4 and 3 wins, 20 regulation losses, 2 ties, 5 overtime and 1
        // shootout loss the text is "35-20-8".
        out.recordText = recordText(c.regulationWins + c.overtimeWins + c.shootoutWins, c.regulationLosses,
                                    c.ties + c.overtimeLosses + c.shootoutLosses);
        // Without a league or a playoff tournament both playoff flags keep their defaults, and the
        // record text is still returned.
        if (const CLeague* league = CLeague::get(team->GetLeagueId()))
            if (const CTournament* playoffs = league->GetPlayoffTournament()) {
                out.madePlayoffs = playoffs->IsTeamParticipating(team->id);
                out.champion = playoffs->GetChampion(false) == team->id;
            }
        return out;
    }
    // The first record of the year decides and the loop ends there. When none matches, the summary
    // goes back as it was created.
    for (const TeamSeasonRecord* r : team->seasonRecords) {
        if (!r || r->seasonYear != year)
            continue;
        out.recordText = recordText(r->regulationWins + r->overtimeWins + r->shootoutWins, r->regulationLosses,
                                    r->ties + r->overtimeLosses + r->shootoutLosses);
        out.madePlayoffs = r->playoffParticipant;
        out.champion = r->champion;
        break;
    }
    return out;
}

int teamHistoryGoalieMinimum(const CLeague* league)
{
    if (!league)
        return 0;
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    // The product of the division is cut, not rounded: 82 games give 32.8 and so a minimum of 32.
    // A result of 0 means no minimum, also when the league or its rules are missing.
    return rules ? int(double(rules->RegSeasonGames) / 2.5) : 0;
}

TeamHistoryLeaderBox teamHistorySeasonLeaders(const QList<CPlayer*>& list, int code, int minimum)
{
    TeamHistoryLeaderBox box;
    box.code = code;
    box.title = leaderTitle(code);
    // The box has three rows from the start; places without a player stay blank, so a page can
    // read all three whatever was found.
    box.rows.resize(3);
    QList<CPlayer*> sorted = list;
    // The sort works on a copy, because the caller hands the same list to several boxes that each
    // need another order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [code](const CPlayer* a, const CPlayer* b) { return leaderBefore(a, b, code); });
    // A negative minimum counts as none.
    int wanted = std::max(0, minimum);
    QList<CPlayer*> shown;
    // Filters the sorted list by games and halves the demand until three players qualify. From 32
    // it goes to 16, 8, 4, 2, 1 and 0, where the loop stops even with fewer than three. Filtering
    // keeps the order, so the first one shown is the leader.
    for (;;) {
        shown.clear();
        for (CPlayer* p : qAsConst(sorted))
            if (gamesOf(*p, code) >= wanted && hasFigure(*p, code))
                shown.append(p);
        if (shown.size() >= 3 || wanted == 0)
            break;
        wanted /= 2;
    }
    if (!shown.isEmpty())
        box.leader = shown.first();
    for (int r = 0; r < 3 && r < shown.size(); ++r) {
        CPlayer* p = shown.at(r);
        box.rows[r].player = p;
        box.rows[r].name = team_history::careerLink(*p, p->InRetiredList != 0);
        box.rows[r].value = leaderText(leaderFigure(*p, code), code);
    }
    return box;
}

QVector<TeamHistoryLeaderBox> teamHistorySeasonLeaderBoxes(const CTeam* team, int year, bool nationalTeams,
                                                          const CTournament* tournament)
{
    QVector<TeamHistoryLeaderBox> boxes;
    if (!team)
        return boxes;
    // These kinds are matched against the game kind of the season lines; teamHistorySeasonStats
    // picks the same two, plus its own one for split 5.
    const int kind = nationalTeams ? 10 : 1;
    QList<CPlayer*> skaters, goalies;
    // One board serves the three skater boxes, which only reorder it. The tournament narrows it
    // for national teams alone; a club passes null.
    team->BuildSeasonLeaderboard(skaters, 520, year, kind, nationalTeams ? tournament : nullptr);
    // The minimum follows the league the club played in that season, which need not be its present
    // one. National teams have none.
    const int minimum = nationalTeams ? 0 : teamHistoryGoalieMinimum(teamHistorySeasonLeague(team, year));
    for (int code : {521, 518, 519})
        boxes.append(teamHistorySeasonLeaders(skaters, code, 0));
    // The goalie board is built after the skater boxes are finished, since the boxes read totals
    // held on the players and not copies of them.
    team->BuildSeasonLeaderboard(goalies, 611, year, kind, nationalTeams ? tournament : nullptr);
    // Only the two averages, 613 and 606, ask for a minimum of games: a goalie with one good game
    // would otherwise lead. Wins and shutouts are counts, which a short season cannot inflate.
    boxes.append(teamHistorySeasonLeaders(goalies, 613, minimum));
    boxes.append(teamHistorySeasonLeaders(goalies, 601, 0));
    boxes.append(teamHistorySeasonLeaders(goalies, 606, minimum));
    boxes.append(teamHistorySeasonLeaders(goalies, 607, 0));
    return boxes;
}

TeamHistoryStatTable teamHistorySeasonStats(const CTeam* team, int year, bool goalies, int split, bool nationalTeams,
                                            const CTournament* tournament)
{
    TeamHistoryStatTable table;
    // POS and PLAYER are filled from the row's position and name; the cells start at GP. The cells
    // appended below must therefore follow the remaining headers in number and order, 12 for
    // goalies and 19 for skaters.
    table.headers = goalies ? QStringList{QStringLiteral("POS"), QStringLiteral("PLAYER"), QStringLiteral("GP"),
                                          QStringLiteral("MIN"), QStringLiteral("W"), QStringLiteral("L"),
                                          QStringLiteral("T/OL"), QStringLiteral("ENG"), QStringLiteral("SO"),
                                          QStringLiteral("GA"), QStringLiteral("SA"), QStringLiteral("GAA"),
                                          QStringLiteral("SV%"), QStringLiteral("PIM")}
                            : QStringList{QStringLiteral("POS"), QStringLiteral("PLAYER"), QStringLiteral("GP"),
                                          QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("PTS"),
                                          QStringLiteral("PIM"), QStringLiteral("+/-"), QStringLiteral("PP G"),
                                          QStringLiteral("SH G"), QStringLiteral("GWG"), QStringLiteral("SOG"),
                                          QStringLiteral("FO"), QStringLiteral("FO%"), QStringLiteral("FG"),
                                          QStringLiteral("HIT"), QStringLiteral("GvA"), QStringLiteral("TkA"),
                                          QStringLiteral("SB"), QStringLiteral("ATOI"), QStringLiteral("GR")};
    // The headers are already set, so a page without a team or tournament still shows an empty
    // table with its headings.
    if (!team || (nationalTeams && !tournament))
        return table;
    // The split's lines of the shown season itself: a past season shows its own playoffs.
    const int kind = nationalTeams ? 10 : (split == 5 ? 5 : 1);
    // National lines are matched by the tournament's key. The -1 for clubs makes lineMatches
    // ignore the competition.
    const int tournamentKey = nationalTeams ? tournament->m_iKey : -1;
    SkaterTotals skaterSum;
    GoalieTotals goalieSum;
    forEveryPlayer([&](CPlayer* player, bool retired) {
        // Only the goalie table tests the position, before the lines are summed. The skater table
        // goes by the lines, so a goalie who has skater lines with games gets a row there too.
        if (goalies && player->Position != POSITION_GOALIE)
            return;
        const SeasonSums sums = seasonSums(*player, team->id, year, kind, tournamentKey, goalies);
        const int games = goalies ? sums.goalie.GamesPlayed : sums.skater.GamesPlayed;
        // Players left out here also stay out of the column totals, which are added up further
        // down from the shown rows only.
        if (sums.lines == 0 || games <= 0)
            return;
        TeamHistoryStatRow row;
        row.player = player;
        row.retired = retired;
        row.playerId = player->id;
        row.position = player->GetPositionShort(false);
        row.name = player->GetFullName();
        auto add = [&row](const QString& text, double key) { appendCell(row.cells, row.keys, text, key); };
        if (goalies) {
            const GoalieTotals& g = sums.goalie;
            goalieSum.Add(g);
            team_history::appendGoalieRecordCells(g, row.cells, row.keys);
            add(QString::number(g.EmptyNetGoalsAgainst), g.EmptyNetGoalsAgainst);
            add(QString::number(g.Shutouts), g.Shutouts);
            add(QString::number(g.GoalsAgainst), g.GoalsAgainst);
            add(QString::number(g.ShotsAgainst), g.ShotsAgainst);
            add(numberText(2, g.GoalsAgainstAverage), g.GoalsAgainstAverage);
            add(fractionText(g.SavePercentage), g.SavePercentage);
            add(QString::number(g.PenaltyMinutes), g.PenaltyMinutes);
        } else {
            const SkaterTotals& s = sums.skater;
            skaterSum.Add(s);
            // The stored rating is a sum over games, so it is divided by them: 620 over 10 games
            // shows 62.
            const double rating = s.GamesPlayed ? s.GameRatingSum / s.GamesPlayed : 0.0;
            team_history::appendSkaterScoringCells(s, row.cells, row.keys);
            add(QString::number(s.Faceoffs), s.Faceoffs);
            // The text is rounded but the key is not, so 52.31 and 52.34 both read as 52.3 and
            // still sort apart.
            add(numberText(1, s.FaceoffPercentage), s.FaceoffPercentage);
            add(QString::number(s.FirstGoals), s.FirstGoals);
            add(QString::number(s.Hits), s.Hits);
            add(QString::number(s.Giveaways), s.Giveaways);
            add(QString::number(s.Takeaways), s.Takeaways);
            add(QString::number(s.ShotsBlocked), s.ShotsBlocked);
            add(averageTimeOnIceText(s), s.AverageTimeOnIce);
            add(numberText(0, rating), rating);
        }
        table.rows.append(row);
    });
    // Totals from the summed counts: averages and rates are those of the sums, not means of the players' rates.
    const int n = table.rows.size();
    if (goalies) {
        const GoalieTotals& g = goalieSum;
        // The totals start at GP and have no entries for POS and PLAYER, so their first entry
        // belongs under the third header.
        table.totals = QStringList{groupedNumberText(g.GamesPlayed), clockText(g.TimePlayed, true),
                        groupedNumberText(g.Wins), groupedNumberText(g.Losses),
                        groupedNumberText(g.TiesOrOvertimeLosses), groupedNumberText(g.EmptyNetGoalsAgainst),
                        groupedNumberText(g.Shutouts), groupedNumberText(g.GoalsAgainst),
                        groupedNumberText(g.ShotsAgainst), numberText(2, g.GoalsAgainstAverage),
                        fractionText(g.SavePercentage), groupedNumberText(g.PenaltyMinutes)};
    } else {
        const SkaterTotals& s = skaterSum;
        // Dividing the summed ratings by the summed games weighs each player by his games. One at
        // 70 over 60 games and one at 50 over 20 give 5200 / 80 = 65, not 60.
        const double rating = s.GamesPlayed ? s.GameRatingSum / s.GamesPlayed : 0.0;
        // Figures that would be worked out of nothing stay blank: the faceoff percentage without
        // faceoffs, and the ice time and rating when the table has no rows.
        table.totals = QStringList{groupedNumberText(s.GamesPlayed), groupedNumberText(s.Goals), groupedNumberText(s.Assists),
                        groupedNumberText(s.Points), groupedNumberText(s.PenaltyMinutes),
                        QString::number(s.PlusMinus), groupedNumberText(s.PowerPlayGoals),
                        groupedNumberText(s.ShorthandedGoals), groupedNumberText(s.GameWinningGoals),
                        groupedNumberText(s.Shots), groupedNumberText(s.Faceoffs),
                        s.Faceoffs ? numberText(1, s.FaceoffPercentage) : QString(), groupedNumberText(s.FirstGoals),
                        groupedNumberText(s.Hits), groupedNumberText(s.Giveaways), groupedNumberText(s.Takeaways),
                        groupedNumberText(s.ShotsBlocked),
                        n ? averageTimeOnIceText(s) : QString(),
                        n ? numberText(0, rating) : QString()};
    }
    return table;
}
