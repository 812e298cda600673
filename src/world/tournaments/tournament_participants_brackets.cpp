// CTournament: league playoff brackets of eight (or six, or ten with a play-in) clubs, round by round.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament_brackets.h"

#include <QtCore/QHash>
#include <algorithm>

namespace {

// The league's active teams ranked by the standings of the scope (ranking mode 1, running season); with
// conference standings each place counts within its own conference.
QList<CTeam*> leagueOrder(const CTournament& tournament, StandingsScope scope)
{
    return SeededLeagueTeams(BracketLeague(tournament.m_iLeagueId), scope);
}

// Fills the series of a round just opened with NewRound, in order (first team the better seed).
void pairRound(QList<TournamentSeries>* round, std::initializer_list<std::pair<CTeam*, CTeam*>> pairs)
{
    if (!round)
        return;
    int index = round->size() - int(pairs.size());
    for (const auto& pair : pairs)
        SetSeries(round, index++, pair.first, pair.second);
}

CTeam* at(const QList<CTeam*>& list, int index)
{
    return BracketTeam(list, index);
}

// Quarter-finals 1-8, 2-7, 3-6, 4-5 of the first eight; they join the participant list.
void eightTeamQuarterFinals(CTournament& tournament, const QList<CTeam*>& seeds)
{
    TakeTop(tournament, seeds, 8);
    pairRound(NewRound(tournament, ROUND_QUARTER_FINALS), {{at(seeds, 0), at(seeds, 7)},
                                     {at(seeds, 1), at(seeds, 6)},
                                     {at(seeds, 2), at(seeds, 5)},
                                     {at(seeds, 3), at(seeds, 4)}});
}

// The first six of conference 0 and the first two of conference 1 (conference places).
QList<CTeam*> sixAndTwo(const CTournament& tournament)
{
    const QList<CTeam*> order = leagueOrder(tournament, StandingsScope::PerConference);
    QList<CTeam*> seeds;
    QList<CTeam*> second;
    for (CTeam* team : order) {
        if (!team)
            continue;
        if (team->conferenceIndex == 0 && seeds.size() < 6)
            seeds.append(team);
        else if (team->conferenceIndex == 1 && second.size() < 2)
            second.append(team);
    }
    return seeds + second;
}

// The bracket's pairs; the better record of each has home ice (the whole league's table).
void fixedSemiFinals(CTournament& tournament, const QList<CTeam*>& winners)
{
    CalculateScopeStandings(BracketLeague(tournament.m_iLeagueId), StandingsScope::WholeLeague, 0);
    QList<TournamentSeries>* round = NewRound(tournament, ROUND_SEMI_FINALS);
    SetSeriesBetterPlacedFirst(round, 0, at(winners, 0), at(winners, 1));
    SetSeriesBetterPlacedFirst(round, 1, at(winners, 2), at(winners, 3));
}

// The winners ranked again by the standings of the scope: first against fourth, second against third.
void reseededSemiFinals(CTournament& tournament, QList<CTeam*> winners, StandingsScope scope)
{
    Reseed(BracketLeague(tournament.m_iLeagueId), winners, scope);
    pairRound(NewRound(tournament, ROUND_SEMI_FINALS),
              {{at(winners, 0), at(winners, 3)}, {at(winners, 1), at(winners, 2)}});
}

// The final of the semi-final winners; with a third place also the series of the semi-final losers, who
// then stay in the tournament (so they are not released).
void final(CTournament& tournament, bool thirdPlace, bool upsetCheck)
{
    if (!thirdPlace) {
        // The better record of the two finalists has home ice.
        BuildFinal(tournament, upsetCheck);
        FinalistsBetterPlacedFirst(tournament, 0);
        return;
    }
    CTeam* winners[2] = {nullptr, nullptr};
    CTeam* losers[2] = {nullptr, nullptr};
    for (int i = 0; i < qMin(2, tournament.m_lRound1.size()); ++i) {
        const TournamentSeries& series = tournament.m_lRound1.at(i);
        if (!series.m_pTeam1 || !series.m_pTeam2) {
            winners[i] = series.m_pTeam1 ? series.m_pTeam1 : series.m_pTeam2;
            continue;
        }
        winners[i] = series.Winner();
        losers[i] = series.Loser();
        if (upsetCheck && winners[i]->IsHumanControlled())
            winners[i]->CheckUpsetAchievement(losers[i]);
    }
    // Each series gives home ice to its better record.
    CalculateScopeStandings(BracketLeague(tournament.m_iLeagueId), StandingsScope::WholeLeague, 0);
    for (CTeam* const* pair : {winners, losers}) {
        QList<TournamentSeries>* round = NewRound(tournament, ROUND_FINAL);
        SetSeriesBetterPlacedFirst(round, round->size() - 1, pair[0], pair[1]);
    }
}

// The quarter-final winners decided on the goals of all played games: the second team goes on unless the
// first scored more.
QList<CTeam*> closeOnTotalGoals(CTournament& tournament)
{
    QHash<int32_t, int32_t> goals;
    for (const TournamentSeries& series : qAsConst(tournament.m_lRound2))
        for (const CTeam* team : {series.m_pTeam1, series.m_pTeam2})
            if (team)
                goals.insert(team->id, 0);
    for (const Game* game : qAsConst(tournament.m_lGames)) {
        if (!game || !game->m_bPlayed)
            continue;
        if (goals.contains(game->m_nHomeTeamId))
            goals[game->m_nHomeTeamId] += game->m_nHomeGoals;
        if (goals.contains(game->m_nAwayTeamId))
            goals[game->m_nAwayTeamId] += game->m_nAwayGoals;
    }
    QList<TournamentSeries> decided = tournament.m_lRound2;
    for (TournamentSeries& series : decided) {
        if (!series.m_pTeam1 || !series.m_pTeam2)
            continue;
        const bool firstThrough = goals.value(series.m_pTeam1->id) > goals.value(series.m_pTeam2->id);
        series.m_iWins1 = firstThrough ? 1 : 0;
        series.m_iWins2 = firstThrough ? 0 : 1;
    }
    return AdvanceSeriesWinners(decided, true);
}

enum class Semis { Fixed, ReseededWhole, ReseededConference };

struct EightTeamFormat
{
    Semis semis;
    bool thirdPlace;
    bool finalRound;  // false: the bracket ends with its semi-finals
    bool totalGoalQuarterFinals;
};

// The rounds after the quarter-finals, the same for every eight-team bracket.
void laterRounds(CTournament& tournament, const EightTeamFormat& format, bool semiFinalUpset = true)
{
    if (tournament.m_iCurrentRound == ROUND_SEMI_FINALS) {
        const QList<CTeam*> winners = format.totalGoalQuarterFinals ? closeOnTotalGoals(tournament)
                                                                    : AdvanceSeriesWinners(tournament.m_lRound2, true);
        if (format.semis == Semis::Fixed)
            fixedSemiFinals(tournament, winners);
        else
            reseededSemiFinals(tournament, winners,
                               format.semis == Semis::ReseededWhole ? StandingsScope::WholeLeague
                                                                    : StandingsScope::PerConference);
    } else if (tournament.m_iCurrentRound == ROUND_FINAL && format.finalRound) {
        final(tournament, format.thirdPlace, semiFinalUpset);
    }
}

void eightTeamBracket(CTournament& tournament, const EightTeamFormat& format)
{
    if (tournament.m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (BracketLeague(tournament.m_iLeagueId))
            eightTeamQuarterFinals(tournament, leagueOrder(tournament, StandingsScope::WholeLeague));
        return;
    }
    laterRounds(tournament, format);
}

// Play-in round of places 7-10, then quarter-finals of the first six and the two play-in winners.
void playInBracket(CTournament& tournament, const EightTeamFormat& format, bool semiFinalUpset)
{
    CLeague* league = BracketLeague(tournament.m_iLeagueId);
    if (tournament.m_iCurrentRound == 5) {
        if (!league)
            return;
        const QList<CTeam*> order = leagueOrder(tournament, StandingsScope::WholeLeague);
        pairRound(NewRound(tournament, 5), {{at(order, 6), at(order, 9)}, {at(order, 7), at(order, 8)}});
        return;
    }
    if (tournament.m_iCurrentRound == ROUND_QUARTER_FINALS) {
        // Play-in losers are released without the upset check.
        QList<CTeam*> playInWinners = AdvanceSeriesWinners(tournament.m_lRound5, false);
        if (!league)
            return;
        const QList<CTeam*> order = leagueOrder(tournament, StandingsScope::WholeLeague);
        SeedByStandings(nullptr, playInWinners, StandingsScope::WholeLeague);  // by the places just computed
        // The leader meets the play-in winner with the larger place number.
        QList<TournamentSeries>* round = NewRound(tournament, ROUND_QUARTER_FINALS);
        pairRound(round, {{at(order, 0), at(playInWinners, 1)},
                          {at(order, 1), at(playInWinners, 0)},
                          {at(order, 2), at(order, 5)},
                          {at(order, 3), at(order, 4)}});
        for (int i = round->size() - 4; i < round->size(); ++i)
            for (CTeam* team : {round->at(i).m_pTeam1, round->at(i).m_pTeam2})
                if (team)
                    tournament.m_lParticipants.append(team);
        return;
    }
    laterRounds(tournament, format, semiFinalUpset);
}

}  // namespace

void CTournament::CalculateParticipants_Type36()
{
    eightTeamBracket(*this, {Semis::Fixed, false, true, false});
}

void CTournament::CalculateParticipants_Type84()
{
    eightTeamBracket(*this, {Semis::ReseededWhole, false, true, false});
}

void CTournament::CalculateParticipants_Type33()
{
    eightTeamBracket(*this, {Semis::ReseededWhole, false, true, true});
}

void CTournament::CalculateParticipants_Type35()
{
    eightTeamBracket(*this, {Semis::Fixed, true, true, false});
}

void CTournament::CalculateParticipants_Type88()
{
    if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (BracketLeague(m_iLeagueId))
            eightTeamQuarterFinals(*this, sixAndTwo(*this));
        return;
    }
    laterRounds(*this, {Semis::ReseededConference, false, true, false});
}

void CTournament::CalculateParticipants_Type95()
{
    if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (BracketLeague(m_iLeagueId))
            eightTeamQuarterFinals(*this, sixAndTwo(*this));
        return;
    }
    laterRounds(*this, {Semis::ReseededConference, false, false, false});
}

void CTournament::CalculateParticipants_Type86()
{
    if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        CLeague* league = BracketLeague(m_iLeagueId);
        if (!league)
            return;
        // One pass through the conference order until both quotas are met, then ranked by the league table.
        QList<CTeam*> seeds;
        int first = 0;
        int second = 0;
        for (CTeam* team : leagueOrder(*this, StandingsScope::PerConference)) {
            if (first >= 6 && second >= 2)
                break;
            if (team->conferenceIndex == 0 && first < 6) {
                seeds.append(team);
                ++first;
            } else if (team->conferenceIndex == 1 && second < 2) {
                seeds.append(team);
                ++second;
            }
        }
        SeedByStandings(league, seeds, StandingsScope::WholeLeague);
        eightTeamQuarterFinals(*this, seeds);
        return;
    }
    laterRounds(*this, {Semis::ReseededConference, false, true, false});
}

// Six clubs: the first two wait in the quarter-finals with a bye.
void CTournament::CalculateParticipants_Type89()
{
    if (m_iCurrentRound == ROUND_QUARTER_FINALS) {
        if (!BracketLeague(m_iLeagueId))
            return;
        const QList<CTeam*> order = leagueOrder(*this, StandingsScope::WholeLeague);
        TakeTop(*this, order, 6);
        pairRound(NewRound(*this, ROUND_QUARTER_FINALS), {{at(order, 0), nullptr},
                              {at(order, 1), nullptr},
                              {at(order, 2), at(order, 5)},
                              {at(order, 3), at(order, 4)}});
        return;
    }
    laterRounds(*this, {Semis::ReseededWhole, false, true, false});
}

void CTournament::CalculateParticipants_Type82()
{
    playInBracket(*this, {Semis::Fixed, true, true, false}, false);
}

void CTournament::CalculateParticipants_Type28()
{
    playInBracket(*this, {Semis::ReseededWhole, false, true, false}, true);
}

void CTournament::CalculateParticipants_Type29()
{
    playInBracket(*this, {Semis::ReseededWhole, true, true, false}, true);
}
