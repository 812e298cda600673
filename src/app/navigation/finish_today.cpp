// Finish-today: the choice between the news, today's game and continuing, and the look-up of today's games.
#include "app/navigation/finish_today.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

namespace {

// The international club tournament: its games are played under no league's rules.
constexpr int kClubTournamentType = 81;
// The inbox folder of the unread messages.
constexpr int kUnreadFolder = 2011;

}  // namespace

// Decides from the facts alone, without reading the world, and the first test that holds wins.
// With 3 unread messages and a coached club game today the answer is OpenNews; with 0 unread the
// same facts give PlayClubGame.
FinishTodayStep finishTodayStep(const FinishTodayFacts& facts)
{
    if (!facts.hasManager)
        return FinishTodayStep::Continue;
    if (facts.unreadMessages != 0)
        return FinishTodayStep::OpenNews;
    // A club game he does not coach falls through to the next test, so it never hides a national
    // team game on the same day. That next test does not look at coaching.
    if (facts.hasClub && facts.coaching && facts.clubPlaysToday)
        return FinishTodayStep::PlayClubGame;
    if (facts.nationalTeamPlaysToday)
        return FinishTodayStep::PlayNationalGame;
    return FinishTodayStep::Continue;
}

TodaysGame clubGameToday(const CTeam& club)
{
    TodaysGame found;
    CLeague* league = CLeague::get(club.GetLeagueId());
    if (!league)
        return found;
    const int id = club.GetId();
    // A league game leaves the tournament null, which is how a caller tells it from a tournament
    // game.
    if (Game* game = league->GetTodaysGame(id)) {
        found.game = game;
        found.league = league;
        return found;
    }
    for (CTournament* tournament : g_TournamentList) {
        // The null test must come first, as the list may hold empty slots. A tournament counts
        // when it belongs to the club's league or includes that league among others.
        if (!tournament || (tournament->m_iLeagueId != league->GetId() && !tournament->IncludesLeague(league->GetId())))
            continue;
        if (Game* game = tournament->GetTodaysGame(id)) {
            found.game = game;
            found.tournament = tournament;
            // A null league here means that no league's rules apply, not that the look-up failed;
            // game alone tells whether something was found.
            found.league = tournament->m_iType == kClubTournamentType ? nullptr : league;
            return found;
        }
    }
    return found;
}

TodaysGame nationalGameToday(int nationalTeamId)
{
    TodaysGame found;
    if (nationalTeamId < 0 || !CTeam::getNational(nationalTeamId))
        return found;
    // The first tournament in list order with a game today wins. The league stays null for every
    // result.
    for (CTournament* tournament : g_TournamentList) {
        if (Game* game = tournament ? tournament->GetTodaysGame(nationalTeamId) : nullptr) {
            found.game = game;
            found.tournament = tournament;
            return found;
        }
    }
    return found;
}

int unreadMessageCount()
{
    // Without a database there is no inbox to ask, so the count is 0 and cannot hold the day.
    if (!g_DATABASE)
        return 0;
    QList<Message*> unread;
    g_DATABASE->GetInboxMessages(unread, kUnreadFolder);
    return unread.size();
}

FinishTodayChoice chooseFinishToday(bool inboxShown)
{
    FinishTodayChoice choice;
    const CPersonal* manager = g_DATABASE ? CPersonal::get(g_CurrentManagerIndex) : nullptr;
    // Id 0 passes as a club id; only negative ids mean no club. The look-up may still give null,
    // which the code below treats the same way.
    const CTeam* club = manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr;
    const TodaysGame clubGame = club ? clubGameToday(*club) : TodaysGame();
    const TodaysGame nationalGame = manager ? nationalGameToday(manager->nationalTeamId) : TodaysGame();

    FinishTodayFacts facts;
    facts.hasManager = manager != nullptr;
    // With the inbox on view the count is forced to 0 without asking the database, so the choice
    // moves on to the games.
    facts.unreadMessages = manager && !inboxShown ? unreadMessageCount() : 0;
    facts.hasClub = club != nullptr;
    facts.coaching = manager && manager->coachGames;
    facts.clubPlaysToday = clubGame.game != nullptr;
    facts.nationalTeamPlaysToday = nationalGame.game != nullptr;
    choice.step = finishTodayStep(facts);
    // The games found above are reused, so the game handed back is the one the choice rested on.
    // For OpenNews and Continue it stays empty, even when a game was found.
    if (choice.step == FinishTodayStep::PlayClubGame)
        choice.game = clubGame;
    else if (choice.step == FinishTodayStep::PlayNationalGame)
        choice.game = nationalGame;
    return choice;
}
