// NewUserPlay: a game played by CONTINUE as a new user plays it: his answers to the driver's stops, his own games
// simulated from the match day and his free-agent signings after each change of season.
#pragma once

#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "support/played_games.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CTeam;

namespace rkv_test {

class NewGameWorkplace;

// What the driver showed the user on its runs (the told texts of the last run) and the games of each day it
// simulated from `from` on.
class UserScreens : public WindowContinueHooks
{
public:
    void dayDone(const QDate& newDate) override;
    void showMessage(const QString& title, const QString& text, const QString& ok) override;
    void showLongMessage(const QString& title, const QString& text, const QString& ok) override;
    void openRosterLimitDialog(int answer, int team) override;
    void openEndOfCareerDialog() override;
    void openEndOfSeasonDialog(int leagueId) override;
    void openPossibleFreeAgentsScreen() override;

    QDate from;
    PlayedGames played;
    QStringList told;
};

// The user of `club` on the program's world (the workplace's, when a test has one; the window's in a widget test).
class NewUserPlay
{
public:
    NewUserPlay(NewGameWorkplace& /*workplace*/, CTeam* club) : m_club(club) {}
    explicit NewUserPlay(CTeam* club) : m_club(club) {}

    // His game of today, played as SIM GAME plays it from the match day; when the check refuses his lineup he
    // takes AI LINES, then calls his reserves back, then calls players up from his farm clubs. False, with the check's refusal, when it cannot be played.
    bool playOwnGameOfToday(QString& refusal);
    // His answer to one stop of the club checks, from its message.
    void answerClubStop(const QString& told);
    // Signs free agents for `club`: for each place its active roster lacks, the best free agent of a position it
    // is short of (then of any skater while its payroll is under the floor), for what he asks, within the cap.
    // The number signed.
    int signFreeAgents(CTeam* club);
    // Continues day by day until the world stands on `until`, playing his games as they stop it (signing free agents when his club is short of players for one) and answering
    // each stop; after a run that crossed the top league's free-agency date he signs free agents. False, with
    // `error`, when a day holds for good or his game cannot be played.
    bool continueUntil(const QDate& until, UserScreens& screens, QString& error);

    QStringList stopsTold;   // every stop message of the runs, in order
    QList<QDate> stopDates;  // the day of each
    int linesLeftIncomplete = 0;  // lineup stops after which AI LINES still left a slot of the lines empty
    int freeAgentsSigned = 0;
    int calledUp = 0;  // players he called up from his farm clubs for a game the check refused

private:
    void callUpFromFarm();
    void returnHealedPlayers(CTeam* club);
    void trimActiveRoster(CTeam* club);
    void releaseExcessContracts(CTeam* club);

    CTeam* m_club;
};

}  // namespace rkv_test
