// CTournament: whether a knockout round is complete, and the crowning of a club or league competition's champion.
#include "world/tournaments/tournament.h"

#include "foundation/trace_log.h"
#include "database/league_event_calendar.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/achievements.h"
#include "news/storyline.h"
#include "news/tournament_news.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

namespace {

// Decides whether the current knockout round is over and, once the final round is, carries out
// what follows from the title. CheckRoundComplete schedules another game for each series still
// open and reports whether the round is finished. For a decided final it finds the champion, posts
// the news, triggers storylines, marks staff records, checks achievements, and then ends league
// seasons, moves deadlines and decides awards. The helpers look up leagues, people and rules by id
// in global lists, and the tables tie challenge ids, tournament types and league ids to
// achievement slots.
CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

int32_t idOf(const CTeam* team)
{
    return team ? team->GetId() : -1;
}

int32_t seedOf(const CTournament& tournament, const CTeam* team)
{
    return tournament.GetSeed(idOf(team));
}

// Champion of a knockout competition whose last round was the semi-finals: the better-seeded winner, the
// second semi-final's winner on equal seeds.
CTeam* semiFinalChampion(const CTournament& tournament)
{
    CTeam* best = nullptr;
    for (const TournamentSeries& series : tournament.m_lRound1) {
        CTeam* winner = series.Winner();
        // The smaller seed number is better. Seeds 3 then 1 replace the first winner because 1 <=
        // 3; seeds 2 then 5 keep it.
        if (winner && (!best || seedOf(tournament, winner) <= seedOf(tournament, best)))
            best = winner;
    }
    return best;
}

// BySeason, AheadOfEdmonton and HundredPoints also require that the challenge's last season has
// not passed. The two title rules do not test that; their season window is applied inside
// countTitles.
enum class ChallengeRule { BySeason, TitlesAtLeast, TitlesExactly, AheadOfEdmonton, HundredPoints };

struct ChallengeRow
{
    int32_t id;
    ChallengeRule rule;
    // Read by the two title rules only; the other rows carry 0.
    int titles;
    // Goes to the trace log when the challenge is met and tracing is on.
    const char* key;
    const char* achievementKey;  // of slot 56 + id
};

// Matched on the id of the active challenge, so a challenge without a row is never completed here.
// The slot follows from the id: 26 gives slot 82.
const ChallengeRow kChallengeRows[] = {
    {0, ChallengeRule::BySeason, 0, "HC_ANAHEIM", "ACHI_ANAHEIM_2002"},
    {2, ChallengeRule::TitlesAtLeast, 3, "HC_BOSTON", "ACHI_BOSTON_1969"},
    {3, ChallengeRule::BySeason, 0, "HC_BUFFALO", "ACHI_BUFFALO_1970"},
    {4, ChallengeRule::AheadOfEdmonton, 0, "HC_CALGARY", "ACHI_CALGARY_1988"},
    {5, ChallengeRule::HundredPoints, 0, "HC_CAROLINA", "ACHI_CAROLINA_2005"},
    {7, ChallengeRule::BySeason, 0, "HC_COLORADO", "ACHI_COLORADO_1995"},
    {9, ChallengeRule::BySeason, 0, "HC_DALLAS", "ACHI_DALLAS_1995"},
    {10, ChallengeRule::TitlesAtLeast, 3, "HC_DETROIT", "ACHI_DETROIT_1983"},
    {11, ChallengeRule::TitlesExactly, 5, "HC_EDMONTON", "ACHI_EDMONTON_1983"},
    {13, ChallengeRule::BySeason, 0, "HC_LOS_ANGELES", "ACHI_LOS_ANGELES"},
    {15, ChallengeRule::TitlesExactly, 5, "HC_MONTREAL", "ACHI_MONTREAL_1955"},
    {17, ChallengeRule::BySeason, 0, "HC_NEW_JERSEY", "ACHI_NEW_JERSEY_1982"},
    {18, ChallengeRule::BySeason, 0, "HC_ISLANDERS", "ACHI_ISLANDERS_1983"},
    {19, ChallengeRule::BySeason, 0, "HC_RANGERS", "ACHI_RANGERS_1985"},
    {20, ChallengeRule::BySeason, 0, "HC_OTTAWA", "ACHI_OTTAWA_1996"},
    {21, ChallengeRule::BySeason, 0, "HC_PHILADELPHIA", "ACHI_PHILADELPHIA_1967"},
    {22, ChallengeRule::TitlesAtLeast, 3, "HC_PITTSBURGH", "ACHI_PITTSBURGH_1990"},
    {25, ChallengeRule::BySeason, 0, "HC_TAMPA_BAY", "ACHI_TAMPA_BAY_1992"},
    {26, ChallengeRule::TitlesAtLeast, 6, "HC_TORONTO", "ACHI_TORONTO_1939"},
};

int countTitles(const CTeam& team, const CHistChallenges& challenge)
{
    int titles = 0;
    // Counts titles of the club in its present league, whoever managed it. The first season is
    // included and the last is not: a window of 1955 to 1960 counts records of 1955 through 1959.
    for (const TeamSeasonRecord* record : team.seasonRecords)
        if (record && record->champion && record->leagueId == team.GetLeagueId() &&
            record->seasonYear >= int32_t(challenge.first_season) && record->seasonYear < int32_t(challenge.last_season))
            ++titles;
    return titles;
}

bool aheadOfEdmonton(CTeam& champion)
{
    const CTeam* edmonton = nullptr;
    // Edmonton is recognised by its abbreviation key, and the first match is used. If no team
    // carries the key the rule cannot be met.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->GetAbbreviationKey() == QLatin1String("EDM")) {
            edmonton = team;
            break;
        }
    CLeague* league = leagueAt(champion.GetLeagueId());
    if (!edmonton || !league)
        return false;
    // Recomputes the whole league so that positions left by a division or conference table are not
    // compared. The comparison below is strict, so Edmonton as champion is not ahead of itself.
    league->CalculateStandings(-1, -1, 0, false);
    return champion.GetStandingsPosition() < edmonton->GetStandingsPosition();
}

// A title won by a human manager in a historical game can complete the active challenge.
void checkHistoricalChallenge(CTeam& champion, const CPersonal& manager)
{
    CHistChallenges* challenge = g_GameSettings ? g_GameSettings->hist_challenge : nullptr;
    if (!challenge || !g_WorldState || g_WorldState->game_mode != 2 || !manager.humanManager)
        return;
    // The last season itself still counts.
    const bool bySeason = g_WorldState->current_year <= int32_t(challenge->last_season);
    for (const ChallengeRow& row : kChallengeRows) {
        if (row.id != challenge->id)
            continue;
        bool met = false;
        // TitlesExactly holds only at the given number, so with 5 a sixth title in the window no
        // longer meets it. TitlesAtLeast with 3 is met at the third title and again at later ones.
        switch (row.rule) {
        case ChallengeRule::BySeason: met = bySeason; break;
        case ChallengeRule::TitlesAtLeast: met = countTitles(champion, *challenge) >= row.titles; break;
        case ChallengeRule::TitlesExactly: met = countTitles(champion, *challenge) == row.titles; break;
        case ChallengeRule::AheadOfEdmonton: met = bySeason && aheadOfEdmonton(champion); break;
        case ChallengeRule::HundredPoints: met = bySeason && champion.currentStatLine.points > 99; break;
        }
        if (!met)
            continue;
        // Raised for each title that meets the rule, not once per challenge, and the id is queued
        // each time as well.
        ++challenge->completed_count;
        g_CompletedChallengeQueue.append(challenge->id);
        if (g_trace_mode)
            writeTraceLine(QString::fromLatin1(row.key));
        GrantAchievement(56 + challenge->id, QString::fromLatin1(row.achievementKey));
    }
}

struct ChampionshipRow
{
    int32_t chooser;  // the tournament type for 38 and 81, else the champion's league id
    // Slots 9 and 54 also mark a row as chosen by tournament type in
    // checkChampionshipAchievements. A new row of that kind therefore needs the slot test and the
    // byType test there extended too.
    int32_t slot;
    const char* key;
};

// The junior leagues are the opening world's: 11 in the west (Prairie), 12 in Quebec (Laurentian), 13 in Ontario
// (Great Lakes); the achievements' texts name them.
const ChampionshipRow kChampionshipRows[] = {
    {38, 9, "ACHI_JUNIOR_SUPREMACY"},      {81, 54, "ACHI_EUROCHAMPIONS"},
    {0, 5, "ACHI_THE_PINNACLE"},           {1, 10, "ACHI_THE_OTHER_CROWN"},
    {2, 13, "ACHI_POYEKHALI"},             {3, 17, "ACHI_SUOMEN_MESTARI"},
    {4, 15, "ACHI_SVENSKA_MASTARE"},       {5, 20, "ACHI_CZECH_THIS_OUT"},
    {6, 21, "ACHI_GESUNDHEIT"},            {7, 23, "ACHI_VICTORY_KNOCKS"},
    {8, 51, "ACHI_SLOVAL_SUPREMACY"},      {9, 24, "ACHI_THE_ELITE_OF_THE_ELITE"},
    {10, 11, "ACHI_AA_CUP"},               {13, 7, "ACHI_BEST_IN_ONTARIO"},
    {11, 6, "ACHI_BEST_IN_THE_WEST"},      {12, 8, "ACHI_BEAST_IN_THE_EAST"},
    {16, 22, "ACHI_TRIOMPHANT"},           {20, 52, "ACHI_POLISH_THE_TROPHY"},
    {22, 50, "ACHI_ALPINE_ACCOMPLISHMENT"}, {23, 49, "ACHI_MINSK_MASTERPIECE"},
    {24, 53, "ACHI_HOCKEY_IS_METAL"},      {32, 12, "ACHI_FEDERAL_EXPRESS"},
    {33, 48, "ACHI_SOUTHERN_STARS"},       {54, 14, "ACHI_SUPREME_VICTORY"},
    {59, 18, "ACHI_BEST_OF_THE_REST"},     {128, 19, "ACHI_UP_TO_THE_SECOND"},
    {134, 25, "ACHI_EASTERN_STARS"},       {193, 47, "ACHI_FIGHTING_TO_THE_TOP"},
};

// Five titles in a row with the same club and league: this one and one in each of the four seasons before.
bool isDynasty(const CPersonal& manager, const CTeam& champion, int32_t seasonYear)
{
    // For a title in 2030 the years 2029, 2028, 2027 and 2026 each need a won record with this
    // club and league; the first gap ends the search. The present title is not looked up, because
    // the check is reached only through winning it.
    for (int back = 1; back <= 4; ++back) {
        bool found = false;
        for (const StaffSeasonRecord* record : manager.seasonRecords)
            if (record && record->champion && record->leagueId == champion.GetLeagueId() &&
                record->teamId == champion.GetId() && int32_t(record->year) == seasonYear - back)
                found = true;
        if (!found)
            return false;
    }
    return true;
}

// The championship achievements of a human manager in a normal game played in challenge mode.
void checkChampionshipAchievements(const CTournament& tournament, const CTeam& champion, const CPersonal& manager)
{
    if (!g_GameSettings || !g_GameSettings->challenge_mode || !g_WorldState || g_WorldState->game_mode != 0 ||
        !manager.humanManager || !leagueAt(champion.GetLeagueId()))
        return;
    // A type 38 or 81 title is looked up by type and earns no league achievement from the table,
    // even though the champion also belongs to a league.
    const bool byType = tournament.m_iType == 38 || tournament.m_iType == 81;
    const int32_t chooser = byType ? tournament.m_iType : champion.GetLeagueId();
    for (const ChampionshipRow& row : kChampionshipRows) {
        // Types and league ids share the chooser column, so the kind of row must match as well as
        // the number. Otherwise a league with id 38 would match the row meant for type 38.
        const bool typeRow = row.slot == 9 || row.slot == 54;
        if (typeRow != byType || row.chooser != chooser)
            continue;
        GrantAchievement(row.slot, QString::fromLatin1(row.key));
        const int year = g_WorldState->current_date.year();
        // Granted on top of the row's own achievement. The club is matched by its full name, so a
        // club with another name does not qualify.
        if (!byType && chooser == 0) {
            const QString name = champion.GetFullName();
            // The shipped world's two oldest clubs, a hundred years after their first title.
            if ((name == QStringLiteral("Montréal Crows") && year == 2019) ||
                (name == QStringLiteral("Toronto Guardians") && year == 2018))
                GrantAchievement(35, QStringLiteral("ACHI_CENTENNIAL_CUP"));
        }
        if (!byType && chooser == 2) {
            // A champion without a nation does not count as an outsider.
            const Nation* nation = champion.GetNation();
            if (nation && nation->GetName() != QLatin1String("Russia"))
                GrantAchievement(33, QStringLiteral("ACHI_THE_OUTSIDERS"));
        }
        // Chooser values are unique within each kind of row, so no later row could match.
        break;
    }
    // Stands outside the loop, so a league without a row can still give a dynasty. The achieved
    // flag is tested before isDynasty, which skips the record scan once the achievement is held.
    const CAchievements* dynasty = AchievementAt(44);
    if (dynasty && !dynasty->achieved && isDynasty(manager, champion, g_WorldState->current_year))
        GrantAchievement(44, QStringLiteral("ACHI_REAL_DYNASTY"));
}

// The staff member's two season records of this title (the competition's and the league's) are marked won.
void markTitle(const CTournament& tournament, const CTeam& champion, int32_t staffId)
{
    const CPersonal* person = staffId >= 0 && staffId < g_PersonalList.size() ? g_PersonalList.at(staffId) : nullptr;
    if (!person || !g_WorldState)
        return;
    const int32_t season = g_WorldState->current_year;
    // Only existing records are marked; a missing one is skipped and none is created. The
    // competition's record is found by tournament id, the league's by league id with -1 in the
    // tournament's place.
    if (StaffSeasonRecord* record = person->FindSeasonRecord(9999, tournament.m_iId, champion.GetId(), season, 5))
        record->champion = true;
    if (StaffSeasonRecord* record = person->FindSeasonRecord(champion.GetLeagueId(), -1, champion.GetId(), season, 1))
        record->champion = true;
}

QString seriesResultText(const TournamentSeries& series)
{
    // The winner's wins are put first whichever side he played on: 2 wins for team 1 and 4 for
    // team 2 read "4 - 2".
    const bool firstWon = series.Winner() == series.m_pTeam1;
    return QStringLiteral("%1 - %2").arg(QString::number(firstWon ? series.m_iWins1 : series.m_iWins2),
                                         QString::number(firstWon ? series.m_iWins2 : series.m_iWins1));
}

// The league's next trading and transfer deadlines, once this year's have passed into the past season.
void moveDeadlines(const CLeague& league)
{
    LeagueRules* rules = league.GetRulesIndex() < g_RulesList.size() ? g_RulesList.at(league.GetRulesIndex()) : nullptr;
    // This test also limits repeats when several competitions of a league end in one year. In 2025
    // a 2025 deadline moves to 2026, and the next call that year finds 2025 < 2026 and leaves it
    // alone.
    if (!rules || !g_WorldState || g_WorldState->current_date.year() < rules->TradingDeadlineDate.year())
        return;
    rules->TradingDeadlineDate = rules->TradingDeadlineDate.addYears(1);
    rules->TransferDeadlineDate = rules->TransferDeadlineDate.addYears(1);
    // The calendar events of types 5 and 6 hold dates of their own, so they are shifted along with
    // the rules to stay in step. An event that is not found is skipped.
    if (const QList<LeagueEvent*>* events = leagueEventCalendar())
        for (int32_t type : {5, 6})
            if (LeagueEvent* event = findLeagueEvent(*events, type, league.GetId(), -1))
                event->date = event->date.addYears(1);
}

bool isClubType(int32_t type)
{
    // A final of one of these types does not decide the league's playoff-end awards.
    return type == 38 || type == 78 || type == 81 || type == 97;
}

// The league's playoff-end awards: every enabled award marked to be decided there, each once a season.
void decideLeagueAwards(CLeague* league)
{
    if (!league)
        return;
    // Lives until the function returns and so spans all award computations; keep it declared ahead
    // of the loop.
    const AwardSeasonPlayersScope seasonPlayers;
    for (Award* award : qAsConst(league->m_lAwards))
        if (award && award->m_bEnabled && award->m_bDecideAtPlayoffEnd)
            computeAwardWinners(award, league, nullptr);
}

}  // namespace

// More than a query: it schedules games for open series, and for a decided final it runs the whole
// title processing. Nothing in the function records that this has happened, so a repeated call on
// the same final would post the news and apply the effects again.
bool CTournament::CheckRoundComplete()
{
    const uint16_t r = m_iCurrentRound;
    // A round on total goals is over once its two legs are played; a final on total goals decides the league's
    // playoff-end awards, with no champion processing.
    if (IsTotalGoalsRound(r)) {
        if (r == ROUND_FINAL && !isClubType(m_iType) && !IsNationalTeamTournament() && !IsClubTournament())
            decideLeagueAwards(leagueAt(m_iLeagueId));
        return true;
    }

    const uint8_t needed = GetRoundFormat(r);
    bool placementDecided = true;
    // A placement series is open only while both teams are set and neither has a win, so a single
    // win settles it. It holds back the return value in any round that is not on total goals, not
    // just in the final.
    for (const TournamentSeries& series : qAsConst(m_lPlacementSeries))
        if (series.m_pTeam1 && series.m_pTeam2 && series.m_iWins1 == 0 && series.m_iWins2 == 0)
            placementDecided = false;

    bool complete = true;
    // A round code without a list leaves the round complete.
    if (QList<TournamentSeries>* list = GetRoundSeries(r)) {
        for (int i = 0; i < list->size(); ++i) {
            // Taken by value and walked by index, so the loop holds no reference into the list
            // while ScheduleNextSeriesGame runs.
            const TournamentSeries series = list->at(i);
            // With 4 wins needed, 3-2 is open and 4-2 is done; a series with a missing side counts
            // as done. The loop does not stop at the first open series, because each one needs its
            // next game scheduled.
            if (series.m_pTeam1 && series.m_pTeam2 && series.m_iWins1 < needed && series.m_iWins2 < needed) {
                complete = false;
                ScheduleNextSeriesGame(idOf(series.m_pTeam1), idOf(series.m_pTeam2));
            }
        }
    }

    // A competition ending with its semi-finals decides the league's playoff-end awards in round 1.
    if (r == 1 && complete && GetRoundFormat(ROUND_FINAL) == 0 && !IsClubTournament() && !IsNationalTeamTournament())
        decideLeagueAwards(leagueAt(m_iLeagueId));

    // Type 31 only gets its news: no championship effects, achievements or season end, and it does
    // not wait for placement series here.
    if (r == ROUND_FINAL && complete && m_iType == 31) {
        if (!m_lRound0.isEmpty() && !m_lGames.isEmpty()) {
            const TournamentSeries& final = m_lRound0.first();
            // Completeness was established above, so if team 1 is short of the needed wins, team 2
            // must be the winner. In a series with a missing side the pick can be null, and then
            // no news is posted.
            CTeam* winner = final.m_iWins1 < needed ? final.m_pTeam2 : final.m_pTeam1;
            if (winner)
                PostChampionNews(this, seriesResultText(final), winner, m_lGames.last());
        }
    } else if (r == ROUND_FINAL && complete && placementDecided) {
        // An empty final list beside filled semi-finals means the competition ended one round
        // early. With both lists empty there is no champion and the title steps are skipped.
        const bool semiFinalsLast = m_lRound0.isEmpty() && !m_lRound1.isEmpty();
        CTeam* champion = semiFinalsLast ? semiFinalChampion(*this) : m_lRound0.isEmpty() ? nullptr : m_lRound0.first().Winner();
        // The news takes the last game, and QList::last needs a list that is not empty. Without
        // games the steps below, including the season end, are skipped too.
        if (champion && !m_lGames.isEmpty() && !IsNationalTeamTournament()) {
            // With the semi-finals as last round the champion's own semi-final gives the result.
            QString result;
            if (semiFinalsLast) {
                for (const TournamentSeries& series : qAsConst(m_lRound1))
                    if (series.Winner() == champion)
                        result = seriesResultText(series);
            } else {
                result = seriesResultText(m_lRound0.first());
            }
            if (IsPlayoffType() || IsClubTournament())
                PostChampionNews(this, result, champion, m_lGames.last());
            if (CLeague* league = leagueAt(m_iLeagueId))
                if (g_DATABASE) {
                    g_DATABASE->TriggerStorylineEvent(32, {{league, SOT_LEAGUE}, {champion, SOT_TEAM}});
                    g_DATABASE->TriggerStorylineEvent(42, {{league, SOT_LEAGUE}, {champion, SOT_TEAM}});
                }
            champion->ApplyChampionshipEffects(m_iId);
            const int32_t managerId = champion->GetGeneralManager();
            const CPersonal* manager =
                managerId >= 0 && managerId < g_PersonalList.size() ? g_PersonalList.at(managerId) : nullptr;
            // Without a manager only these steps drop out; the coach's record and the league steps
            // still follow.
            if (manager) {
                markTitle(*this, *champion, managerId);
                if (leagueAt(champion->GetLeagueId()))
                    checkHistoricalChallenge(*champion, *manager);
                checkChampionshipAchievements(*this, *champion, *manager);
            }
            const int32_t coachId = champion->GetHeadCoach();
            // Someone holding both posts was already marked as manager.
            if (coachId >= 0 && coachId != managerId)
                markTitle(*this, *champion, coachId);

            // From here on the league is the tournament's own, which need not be the one the
            // champion plays in.
            CLeague* league = leagueAt(m_iLeagueId);
            // The league's season ends once its competitions are decided; so do the seasons of the other leagues
            // whose sub-competitions this one holds.
            if (league && league->AreTournamentsDecided() && league->m_nSeasonPhase != SEASON_OFFSEASON)
                league->StartOffseason();
            // The own league is excluded because the test above decides about it and may have
            // found other competitions still undecided. The phase check passes over leagues
            // already in their offseason.
            for (int32_t subId : qAsConst(m_lSubTournaments)) {
                const CTournament* sub = subId >= 0 && subId < g_TournamentList.size() ? g_TournamentList.at(subId) : nullptr;
                CLeague* subLeague = sub ? leagueAt(sub->m_iLeagueId) : nullptr;
                if (subLeague && subLeague != league && subLeague->m_nSeasonPhase != SEASON_OFFSEASON)
                    subLeague->StartOffseason();
            }
            // Reached even when the league's season has not ended yet.
            if (league) {
                moveDeadlines(*league);
                if (!isClubType(m_iType))
                    decideLeagueAwards(league);
            }
        }
    }
    // A finished round still gives false while a placement series is open. In the final the title
    // steps wait with it, except for type 31, and run on a later call.
    return complete && placementDecided;
}
