// The day advance's world-wide dated routines and the end of the day: the date moves on and the game autosaves.
#include "sim/day_advance.h"

#include "app/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "sim/league_day.h"
#include "sim/sim.h"
#include "world/game_settings.h"
#include "world/world_state.h"

namespace {

// The world-wide steps in their order. Those whose routines are not written yet do nothing until they land.
void answerTradeOffers(DayContext&) {}             // countdowns and answers of the open trade offers
void placeYouthOfTheDay(DayContext&) {}            // 2 November: youth placement
void runSigningQueue(DayContext&) {}               // outside July and August: the signing queue
void checkCenturyOfFutility(DayContext&) {}        // 29 June: the season-long achievement
void runNationalTeams(DayContext&) {}              // national coaches' dismissals and jobs, injured goalies
void resetClubDailyFields(DayContext&) {}          // the clubs' daily fields and roster checks
void changeNationalities(DayContext&) {}           // 1 August and 1 January
void countDownAcceptedTradeOffers(DayContext&) {}  // accepted offers close after their countdown
void assignCollegeRightsOfTheDay(DayContext&) {}   // 11 November: college rights
void runHallOfFameCalendar(DayContext&) {}         // ballot, election and induction dates
void auditLineups(DayContext&) {}                  // debug mode, 1st of a month: lineups naming other clubs' players

// 1 November: unattached players join lower leagues.
void placeUnattachedPlayers(DayContext& day)
{
    offerFreeAgentsInNovember(day.today);
}

// 31 August: roster fill of the playable leagues.
void fillPlayableLeagueRosters(DayContext& day)
{
    completeRostersOnAugust31(day.today);
}

void autosave()
{
    if (!g_DATABASE || !g_CSim)
        return;
    emit g_CSim->OpenProgressBar(15);
    const bool saved = g_DATABASE->SaveGame();
    emit g_CSim->CloseProgressBar();
    // A failed save must not pass unnoticed: the user would believe the day is kept.
    if (!saved) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("AdvanceWorldDate - autosave failed"), g_DATABASE->LastError());
        emit g_CSim->openMessageDialog(QStringLiteral("Attention!"),
                                       CSim::tr("The game could not be saved automatically. %1")
                                           .arg(g_DATABASE->LastError()),
                                       QStringLiteral("OK"), QString(), QString());
    }
}

}  // namespace

void dayWorldRoutines(DayContext& day)
{
    answerTradeOffers(day);
    placeUnattachedPlayers(day);
    placeYouthOfTheDay(day);
    fillPlayableLeagueRosters(day);
    runSigningQueue(day);
    startNationalTournaments();
    checkCenturyOfFutility(day);
    runNationalTeams(day);
    resetClubDailyFields(day);
    changeNationalities(day);
    countDownAcceptedTradeOffers(day);
    assignCollegeRightsOfTheDay(day);
    runHallOfFameCalendar(day);
    auditLineups(day);
}

bool autosaveDue(uint16_t frequency, const QDate& today)
{
    switch (frequency) {
    case 0:
        return true;
    case 1:
        return today.dayOfWeek() == Qt::Sunday;
    case 2:
        return today.day() == 1;
    case 3:
        return today.month() == 8 && today.day() == 1;
    default:
        return false;
    }
}

void dayEnd(DayContext& day)
{
    if (g_WorldState)
        g_WorldState->current_date = day.today.addDays(1);

    if (g_CSim) {
        if (g_SimScreenShown) {
            g_CSim->updateDayProgress(day.human.leagueId, true, true, false);
        } else {
            emit g_CSim->CloseProgressBar();
            g_CSim->daySimActive = false;
        }
    }

    if (g_GameSettings && autosaveDue(g_GameSettings->autosave_frequency, day.today))
        autosave();
}
