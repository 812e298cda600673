// Finish-today: what the top bar's finish-today button and the space key do on the day the world stands at: open
// the news, start the manager's game of today, or continue the calendar.
#pragma once

class CLeague;
class CTeam;
class CTournament;
class Game;

// What finish-today does.
enum class FinishTodayStep
{
    Continue,          // run the continue driver
    OpenNews,          // unread mail: the inbox opens instead
    PlayClubGame,      // the manager coaches his club's game of today
    PlayNationalGame,  // his national team plays today
};

// The facts the choice rests on.
struct FinishTodayFacts
{
    bool hasManager = false;
    int unreadMessages = 0;
    bool hasClub = false;
    bool coaching = false;  // the manager coaches his club's games himself
    bool clubPlaysToday = false;
    bool nationalTeamPlaysToday = false;
};
// Without a manager: continue. Unread mail comes first, then the club's game (only when he coaches it), then the
// national team's game, and otherwise the calendar moves on.
FinishTodayStep finishTodayStep(const FinishTodayFacts& facts);

// A game of today with what its pre-game check needs: the tournament that holds it (none for a league game) and
// the league whose rules apply (none for national teams and the international club tournament).
struct TodaysGame
{
    Game* game = nullptr;
    CTournament* tournament = nullptr;
    CLeague* league = nullptr;
};
// A club's unplayed game of today: in its league first, else in a tournament its league takes part in.
TodaysGame clubGameToday(const CTeam& club);
// A national team's unplayed game of today in any tournament; nothing for an id that names no national team.
TodaysGame nationalGameToday(int nationalTeamId);
// The unread messages of the manager in control (the news counter's number).
int unreadMessageCount();

// The choice for the world as it stands, with the game to start for the two game steps.
struct FinishTodayChoice
{
    FinishTodayStep step = FinishTodayStep::Continue;
    TodaysGame game;
};
// The human manager is the staff member at g_CurrentManagerIndex; a club id that names no club counts as no club.
// inboxShown: the inbox is on view, its unread letters already before him, so that they do not hold the day again.
FinishTodayChoice chooseFinishToday(bool inboxShown = false);
