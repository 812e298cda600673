// The day advance: the world's daily update after the day's games, its day context and its phases in order.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// The human manager and his club and league: the staff member at the current-manager index, his team (none
// when its id is invalid) and that team's league; leagueId is -1 without a club or league.
struct HumanSide
{
    CPersonal* manager = nullptr;
    CTeam* team = nullptr;
    CLeague* league = nullptr;
    int32_t leagueId = -1;
};
HumanSide findHumanSide();

// What every phase of one day advance reads. today is the world date at the start of the call; the date moves on
// only at the very end, so every test of the day uses it.
struct DayContext
{
    QDate today;
    HumanSide human;
    // The development report's lines of the day: what grew this month and what age took away.
    QStringList developmentLines;
    QStringList declineLines;
    // The unattached players of a historical game that develop at the month end.
    QList<CPlayer*> unattachedHistoricalPlayers;
};

// Carries every player into the next season at the change of season, before the leagues start it. So far the
// season's skater and goalie game lines are released: the season lines keep the season, and nothing reads a
// past season's single games again. The contract, development and retirement steps come with their routines.
void setPlayerNextSeason();

// One progress call of the day's loops (none without a simulation object).
void progressTick(const DayContext& day);

// The daily world update: every phase in its fixed order, then the date moves on by one day and the game is
// saved when the autosave setting asks for it. Always true.
bool AdvanceWorldDate();
// How many times AdvanceWorldDate has run in this program (never reset; stops at the largest int).
int advanceWorldDateCount();

// The phases of the day, in the order AdvanceWorldDate runs them.
void dayEntry(DayContext& day);                        // armed flags, call count, first progress tick
void dayPersonUpkeep(DayContext& day);                 // face ageing of staff and players
// An empty general manager's post takes a general manager of the club, else the hiring chain fills it.
void fillVacantGeneralManager(CTeam& club);
// An empty head coach's seat of a club the computer runs, which the human manager worked for and has left, is filled
// by the head coach's hiring chain.
void fillVacantHeadCoach(CTeam& club);
void dayStaffPass(DayContext& day);                    // staff reminders, salaries, owners' review, job offers
void dayMonthEndReset(DayContext& day);                // monthly growth codes, training, height growth
// (the phases wholly of development live in development_day.cpp)
void dayLeagueUpkeep(DayContext& day);                 // waivers, buyouts, rating levels, award nominees
void dayImageRelease(DayContext& day);                 // releases the cached pictures
void dayClubUpkeepAndDevelopment(DayContext& day);     // goalie rotation, farm exchange, monthly development
void dayUnattachedHistoricalDevelopment(DayContext& day);
void dayPlayerPass(DayContext& day);                   // rights, recovery, injuries, salary, retirements
void dayDevelopmentReport(DayContext& day);
void dayBackgroundLeagueRounds(DayContext& day);       // non-playable leagues gather their round shares
void dayClubRoutines(DayContext& day);                 // the clubs' dated routines
// The clubs' routines' first step: every club's money held for its open offers (offeredMoneySum), counted afresh
// from the first season's salary of every open offer an active player holds.
void recountOfferedMoney();
void daySecondPlayerPass(DayContext& day);             // contract-offer decisions, preferred numbers
void dayLeagueLoop(DayContext& day);                   // injuries, storylines, trades, calendar, drafts
// One active league's storylines of the day: the league's own daily event on about 9 days in 100 (playable
// leagues only), then every running story whose next article is due.
void runLeagueStorylines(CLeague& league);
void dayWorldRoutines(DayContext& day);                // the world-wide dated routines
void dayChangeOfSeason(DayContext& day);               // on the free-agent filing date of the first league
void dayEnd(DayContext& day);                          // the date moves on; autosave
// The change of season's staff step: computer staff score their season and every active staff member's
// ratings grow.
void scoreAndDevelopStaff();
// The change of season's club steps: before the players move on, tryouts end at the clubs of active leagues and
// loaned players return to the clubs of playable ones; after the new season year, the computer clubs of the
// playable senior leagues promote, sign their draftees (capped leagues with restricted free agents) and plan
// their free-agent needs.
void endClubLoansAndTryouts(const DayContext& day);
void openSeniorFreeAgency(const DayContext& day);
// The change of season's scouting step, after the post-season dates: every active playable league rebuilds its
// central scouting lists and, outside a historical game, posts the futures list.
void rebuildCentralScouting();

// Every day: each national-team tournament whose start event lies tomorrow starts now, in the fixed order of
// the event types (national_tournament_start.cpp).
void startNationalTournaments();

// Whether the "Auto-Save Frequency" setting (0 daily, 1 weekly, 2 monthly, 3 yearly, anything else never)
// asks for a save after simulating `today`.
bool autosaveDue(uint16_t frequency, const QDate& today);
