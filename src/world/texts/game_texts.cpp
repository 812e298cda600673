// Game texts: the scoring summary of a played game, a player's game line and win-loss record texts.
#include "world/texts/game_texts.h"

#include "foundation/trace_log.h"
#include "foundation/chelper.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

namespace {

// Turns a played game and win-loss records into display text, with HTML marks in the summary and
// the player links. The summary takes its teams from the list that fits the game type, then goes
// through the periods and, for each, through the game's events, keeping a running score as it
// writes. To number goals and assists it changes the players' running counters and summed totals,
// so building a text is not free of side effects. The record functions pass from a league to its
// rules, whose points decide what the third number of a record means.
QString helperTr(const char* text)
{
    return CHelper::tr(text);
}

// Game type 2 plays national teams, type 4 All-Star teams, every other type clubs.
const QList<CTeam*>& teamListForGame(const Game& game)
{
    // Team ids are looked up in the list returned here, so the same id means a different team in
    // each list.
    if (game.m_nType == GAME_NATIONAL_TOURNAMENT)
        return g_NationalTeamList;
    if (game.m_nType == GAME_ALL_STAR)
        return g_AllStarTeamList;
    return g_TeamList;
}

// The statistics selection that matches the game's type.
int32_t statisticsKind(uint16_t type)
{
    // The result goes to SumSkaterStatsBeforeDate, so that a goal's number counts only games of
    // the same kind. Types not named here get 1.
    switch (type) {
    case GAME_PRESEASON: return 4;
    case GAME_NATIONAL_TOURNAMENT: return 10;
    case GAME_PLAYOFFS: return 5;
    case GAME_ALL_STAR: return 2;
    case GAME_RELEGATION: return 8;
    default: return 1;
    }
}

QString situationText(uint16_t situation)
{
    // The empty-net codes are the plain ones plus 4: 2 and 6 are PP, 3 and 7 are SH, and 5 is even
    // strength. Any value not listed reads as plain ES.
    switch (situation) {
    case 2: return helperTr(", PP");
    case 6: return helperTr(", PP, ENG");
    case 3: return helperTr(", SH");
    case 7: return helperTr(", SH, ENG");
    case 5: return helperTr(", ES, ENG");
    default: return helperTr(", ES");
    }
}

CPlayer* activePlayer(int32_t id)
{
    // The id is the index in the list. Only the range is checked, so a retired player is returned
    // too, and an empty place gives null.
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

QString teamName(const CTeam* team)
{
    // A team that was not found leaves its name blank and does not stop the text.
    return team ? team->GetName(false) : QString();
}

QString playerLink(const CPlayer& player)
{
    // The job chooses the kind of link, since someone who is no longer a player is reached through
    // his personal page.
    return (player.job == JOB_PLAYER ? QStringLiteral("<a href=player#") : QStringLiteral("<a href=personal#"))
        + QString::number(player.id) + QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">")
        + player.GetFullName() + QStringLiteral("</a>");
}

}  // namespace

// Writes the result line, then one section per period with its goals. A goal or assist number is
// the player's total before the game date plus his running counter for this game.
QString buildGameSummaryText(const Game& game)
{
    const QList<CTeam*>& teams = teamListForGame(game);
    const CTeam* home = teamAt(teams, game.m_nHomeTeamId);
    const CTeam* away = teamAt(teams, game.m_nAwayTeamId);
    for (CPlayer* player : game.m_lPlayers) {
        if (player) {
            // The counters start at 1 because the totals leave this game out: with 12 goals before
            // it, his first reads 13 and his second 14. Without the reset, a second summary would
            // count on from the first.
            player->RunningGoalNumber = 1;
            player->RunningAssistNumber = 1;
        }
    }

    const bool overtime = game.HasOvertime();
    const bool shootout = game.HasShootout();
    // The away side comes first, and the goal lines below give the score in the same order.
    QString text = QStringLiteral("<b>%1 %2 @ %3 %4")
                       .arg(teamName(away))
                       .arg(game.m_nAwayGoals)
                       .arg(game.m_nHomeGoals)
                       .arg(teamName(home));
    // A shoot-out takes precedence, so a game with both overtime and shoot-out reads F/SO.
    if (overtime && !shootout)
        text += QStringLiteral(" F/OT");
    else if (shootout)
        text += QStringLiteral(" F/SO");
    text += QStringLiteral("</b><br>");
    text += QStringLiteral("<br>");

    const int32_t kind = statisticsKind(game.m_nType);
    // The running score is counted from the goal events, apart from the final score in the
    // heading.
    int homeScore = 0;
    int awayScore = 0;
    // Section 4 is the overtime and is written only when no shoot-out followed; otherwise the loop
    // ends after the third period.
    for (int section = 1; section <= 4; ++section) {
        if (section >= 2)
            text += QStringLiteral("<br>");
        if (section == 1)
            text += helperTr("<b>1st Period</b><br>");
        else if (section == 2)
            text += helperTr("<b>2nd Period</b><br>");
        else if (section == 3)
            text += helperTr("<b>3rd Period</b><br>");
        else if (overtime && !shootout)
            text += QStringLiteral("<b>Overtime</b><br>");
        else
            break;

        bool scored = false;
        for (const GameEvent* event : game.m_lEvents) {
            // Only events of kind 2 are treated as goals.
            if (!event || event->m_nKind != 2)
                continue;
            // The engine numbers its overtimes from 1; records written before that carry 0 for the first.
            const bool inSection = section <= 3 ? event->m_nPeriod == section
                                                : (event->m_nPeriod == 4 && event->m_nSituation <= 1);
            if (!inSection)
                continue;
            scored = true;
            // The club id is cut to 16 bits to compare with the event's value. If the home team
            // was not found, the goal counts for the away side.
            const bool homeGoal = home && event->m_nTeamId == uint16_t(home->id);
            // The score is raised before the line is written, so it shows the state after this
            // goal, and it counts even when the scorer cannot be found.
            if (homeGoal)
                ++homeScore;
            else
                ++awayScore;

            if (CPlayer* scorer = activePlayer(event->m_iPlayer1)) {
                // This must come before SkaterTotals is read, as it fills the totals for this
                // league, tournament and kind of game.
                scorer->SumSkaterStatsBeforeDate(game.m_Date, game.m_iLeagueId, game.m_iTournamentId, kind);
                const int number = scorer->SkaterTotals().Goals + scorer->RunningGoalNumber;
                ++scorer->RunningGoalNumber;
                const CTeam* scoringTeam = homeGoal ? home : away;
                // The three strings go in with a single arg call, so a percent sign in a name is
                // not taken for a place marker. A power-play goal ends in a form such as (13, PP).
                const QString line = QStringLiteral("%1 %2-%3 %4 %5 (%6)")
                                         .arg(clockText(event->m_nTime, false))
                                         .arg(awayScore)
                                         .arg(homeScore)
                                         .arg(scorer->GetFullName(),
                                              scoringTeam ? scoringTeam->displayAbbreviation : QString(),
                                              QString::number(number) + situationText(event->m_nSubKind));
                text += helperTr("%1").arg(line);
            }
            // An assist that was not given has an id outside the list and is passed over, so an
            // unassisted goal ends after the scorer.
            for (int32_t assistantId : {event->m_iPlayer2, event->m_iPlayer3}) {
                CPlayer* assistant = activePlayer(assistantId);
                if (!assistant)
                    continue;
                assistant->SumSkaterStatsBeforeDate(game.m_Date, game.m_iLeagueId, game.m_iTournamentId, kind);
                // Worked out like the goal number: 20 assists before the game make the first one
                // here 21.
                const int number = assistant->SkaterTotals().Assists + assistant->RunningAssistNumber;
                ++assistant->RunningAssistNumber;
                text += helperTr(", %1").arg(QStringLiteral("%1 (%2)").arg(assistant->GetFullName()).arg(number));
            }
            text += QStringLiteral("<br>");
        }
        // A period without a goal says so, as a printed scoring summary does, rather than a bare heading.
        if (!scored)
            text += helperTr("No scoring") + QStringLiteral("<br>");
    }
    return text;
}

// Gives a skater or a goalie line according to Position, and an empty text when the player has no
// line of that kind.
QString buildPlayerGameLine(const Game& game, const CPlayer& player)
{
    const QList<CTeam*>& teams = teamListForGame(game);
    if (player.Position != POSITION_GOALIE) {
        const SkaterGameLine* line = player.GameSkaterLine;
        if (!line)
            return QString();
        // The team comes from the game line and not from the player's present club, which may have
        // changed since.
        const CTeam* team = teamAt(teams, line->teamId);
        // Ice time is kept in three separate parts, so the power-play and shorthanded times are
        // added to get the total.
        return QStringLiteral("%1 (%2): GR %3, G %4, A %5, +/- %6, TOI %7")
            .arg(playerLink(player), team ? team->GetAbbreviation() : QString(), numberText(0, line->gameRating))
            .arg(line->goals)
            .arg(line->assists)
            .arg(line->plusMinus)
            .arg(clockText(line->timeOnIce + line->powerPlayTimeOnIce + line->shorthandedTimeOnIce, false));
    }
    const GoalieGameLine* line = player.GameGoalieLine;
    if (!line)
        return QString();
    const CTeam* team = teamAt(teams, line->teamId);
    // A goalie who faced no shot shows the full save fraction rather than a division by zero.
    const double saves = line->shotsAgainst > 0
        ? double(int(line->shotsAgainst) - int(line->goalsAgainst)) / double(line->shotsAgainst)
        : 1.0;
    // The percent sign after SV is passed as an argument so that it cannot be read as part of a
    // place marker. With 30 shots and 3 goals against, the fraction shown is 27 / 30 = 0.9.
    return QStringLiteral("%1  (%2): GR %3, SA %4, GA %5, SV%6 %7, TOI %8")
        .arg(playerLink(player), team ? team->GetAbbreviation() : QString(), numberText(0, line->gameRating))
        .arg(line->shotsAgainst)
        .arg(line->goalsAgainst)
        .arg(QStringLiteral("%"), fractionText(saves), clockText(line->timePlayed, false));
}

// Finds the league's rules and leaves the wording to homeAwayRecordText.
QString ConvertHomeAwayRecordToString(const CLeague* league, uint16_t wins, uint16_t losses, uint16_t overtimeLosses,
                                      uint16_t ties)
{
    if (!league) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("ConvertHomeAwayRecordToString League -> NULL"));
        return QString();
    }
    const uint16_t rulesIndex = league->GetRulesIndex();
    // An index past the end of the rules list passes null, which is then treated as rules that
    // give no points.
    return homeAwayRecordText(rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr, wins, losses,
                              overtimeLosses, ties);
}

// The three numbers add up to the games played in each of the forms below; only the place of
// overtime losses and ties changes.
QString homeAwayRecordText(const LeagueRules* rules, uint16_t wins, uint16_t losses, uint16_t overtimeLosses,
                           uint16_t ties)
{
    // Without rules all three values are 0, so the last form applies.
    const int32_t otPoints = rules ? rules->PointsLossOvertime : 0;
    const int32_t soPoints = rules ? rules->PointsLossPenaltys : 0;
    const int32_t tiePoints = rules ? rules->PointsDraw : 0;
    const int w = wins, l = losses, o = overtimeLosses, t = ties;
    // With ties, the games lost after regulation stand beside the ties only when an overtime loss earns a point
    // (a league with ties has no shoot-outs): otherwise they are losses, as the points and the standings count them.
    if (otPoints > 0 && tiePoints > 0)
        return QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(o + t);
    // Ties earn nothing here and join the losses, while the third number holds the overtime
    // losses: 30 wins, 15 losses and 6 overtime losses read 30-15-6.
    if ((otPoints > 0 || soPoints > 0) && tiePoints == 0)
        return QStringLiteral("%1-%2-%3").arg(w).arg(l + t).arg(o);
    // Here overtime losses are plain losses: 30 wins, 15 losses, 5 overtime losses and 4 ties read
    // 30-20-4.
    return QStringLiteral("%1-%2-%3").arg(w).arg(l + o).arg(t);
}
