// The day advance's world-wide dated routines and the end of the day: the date moves on and the game autosaves.
#include "sim/day_advance.h"
#include "foundation/routine_clock.h"
#include "sim/hall_of_fame_election.h"
#include "sim/manager_retirement.h"
#include "sim/manager_season_score.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "sim/league_day.h"
#include "sim/signing_queue.h"
#include "sim/world_yearly_routines.h"
#include "engine/sim.h"
#include "ai/trade_offer.h"
#include "foundation/date_text.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "news/contract_year_news.h"
#include "news/text_category_news.h"
#include "world/game_settings.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team_roster_support.h"
#include "world/world_state.h"

using roster::clubAt;
using roster::leagueOf;

namespace {

bool normalGame()
{
    return g_WorldState && g_WorldState->game_mode == 0;
}

bool isDay(const QDate& date, int month, int day)
{
    return date.isValid() && date.month() == month && date.day() == day;
}

// Offers wait out their countdown and are then answered by the computer side. An offer of a club whose
// trades a human makes is answered only once it has counted down; the computer's own offers as soon as the
// partner, run by the computer, has them.
void answerTradeOffers(DayContext& day)
{
    RKV_TIME_ROUTINE("answerTradeOffers");
    for (int index = 0; index < g_TradeOfferList.size(); ++index) {
        progressTick(day);
        TradeOffer* offer = g_TradeOfferList.at(index);
        if (!offer)
            continue;
        CTeam* proposer = clubAt(offer->proposerTeamId);
        CTeam* partner = clubAt(offer->partnerTeamId);
        if (proposer && !proposer->IsAiControlled(3)) {
            if (offer->answerDelay > 0)
                --offer->answerDelay;
            else if (offer->status == TRADE_STATUS_BY_HUMAN && partner)
                partner->AnswerTradeOffer(index);
        } else if (offer->status == TRADE_STATUS_PROPOSED && partner && partner->IsAiControlled(3)) {
            partner->AnswerTradeOffer(index);
        }
    }
}

// Offers the computer agreed to are kept open for their confirmation days, then lapse.
void countDownAcceptedTradeOffers(DayContext& day)
{
    RKV_TIME_ROUTINE("countDownAcceptedTradeOffers");
    for (TradeOffer* offer : qAsConst(g_TradeOfferList)) {
        progressTick(day);
        if (!offer || offer->status != TRADE_STATUS_AGREED)
            continue;
        if (offer->daysToConfirm > 0)
            --offer->daysToConfirm;
        else
            offer->status = TRADE_STATUS_REFUSED;
    }
}

// 29 June, challenge mode of a normal game: a club that has gone 99 seasons without a title.
void checkCenturyOfFutility(DayContext& day)
{
    if (day.today.month() != 6 || day.today.day() != 29 || !g_GameSettings || !g_GameSettings->challenge_mode ||
        !g_WorldState || g_WorldState->game_mode != 0 || AchievementCount() < 30 || !day.human.team)
        return;
    const CAchievements* achievement = AchievementAt(29);
    if (!achievement || achievement->achieved)
        return;
    const QList<TeamSeasonRecord*>& records = day.human.team->seasonRecords;
    int lastTitle = -1;
    for (int i = 0; i < records.size(); ++i) {
        const TeamSeasonRecord* record = records.at(i);
        if (record && record->champion &&
            (lastTitle < 0 || record->seasonYear > records.at(lastTitle)->seasonYear))
            lastTitle = i;
    }
    const bool earned = lastTitle < 0 ? records.size() == 99 : records.size() - lastTitle == 99;
    if (earned)
        GrantAchievement(29, QStringLiteral("ACHI_CENTURY_OF_FUTILITY"));
}

// 30 June: a human national-team manager whose nation fell in the world ranking may lose the post.
void reviewNationalTeamManagers(DayContext& day)
{
    if (day.today.month() != 6 || day.today.day() != 30 || !g_WorldState)
        return;
    const auto year = uint16_t(g_WorldState->current_year);
    for (CTeam* team : qAsConst(g_NationalTeamList)) {
        if (!team)
            continue;
        const int32_t managerId = team->GetGeneralManager();
        CPersonal* manager = managerId >= 0 && managerId < g_PersonalList.size() ? g_PersonalList.at(managerId)
                                                                                  : nullptr;
        const Nation* nation = team->GetNation();
        if (!manager || !manager->humanManager || !nation)
            continue;
        if (nation->GetWorldRanking(year) <= nation->GetWorldRanking(uint16_t(year - 1)))
            continue;
        if (g_Random.randScaled(100) + 1 > 50)
            continue;
        team->ReleaseNationalTeamManager();
        PostNationalTeamOfferMessage(manager, team);
    }
}

// A goalie of a national roster who cannot play: an injury that is not yet healing, or one at its third
// stage or later.
bool unavailableNationalGoalie(const CPlayer* player)
{
    return player && player->Position == POSITION_GOALIE && player->InjuryId >= 0 &&
           (!player->InjuryRecovering || player->InjuryStage >= 3);
}

// Every day of a running tournament an injured goalie is replaced: the human manager of the national team is
// told and chooses, the computer picks the replacement itself.
void replaceInjuredNationalGoalies()
{
    for (CTeam* team : qAsConst(g_NationalTeamList)) {
        if (!team || team->nationalRoster.isEmpty())
            continue;
        CTournament* tournament = team->GetRunningTournament();
        if (!tournament)
            continue;
        const QList<CPlayer*> roster = team->nationalRoster;  // a replacement changes the roster
        for (CPlayer* player : roster) {
            if (!unavailableNationalGoalie(player))
                continue;
            if (team->IsHumanControlled())
                PostNationalPlayerInjuredNews(tournament, team, player);
            else
                team->ReplaceInjuredNationalGoalie(player);
        }
    }
}

// National teams: the managers' review of 30 June, the job offers of 1 July and the replacement of injured
// goalies in a running tournament.
void runNationalTeams(DayContext& day)
{
    RKV_TIME_ROUTINE("runNationalTeams");
    if (g_NationalTeamList.isEmpty())
        return;
    if (isDay(day.today, 7, 1))
        offerNationalTeamJobs();
    else
        reviewNationalTeamManagers(day);
    replaceInjuredNationalGoalies();
}

// The clubs' per-day figures start afresh; a computer-run club whose roster changed checks it again.
void resetClubDailyFields(DayContext& day)
{
    RKV_TIME_ROUTINE("resetClubDailyFields");
    for (CTeam* team : qAsConst(g_TeamList)) {
        progressTick(day);
        if (!team || !team->active)
            continue;
        team->todaysPlayerSalaries = 0;
        team->unsetMarker = -999999999;
        const CLeague* league = leagueOf(team);
        if (!league || !league->m_bPlayable)
            continue;
        if (team->IsAiControlled(1)) {
            if (team->rosterChanged) {
                team->KiCheckRoster(true);
                team->rosterChanged = false;
            }
        } else if (team->humanTeam) {
            team->CheckMissingNumbers();
        }
    }
}

// Debug mode, the 1st of a month: names every line slot that holds another club's player. Changes nothing.
void auditLineups(DayContext& day)
{
    if (!g_trace_mode || day.today.day() != 1)
        return;
    struct Audited {
        int list;
        const char* kind;
    };
    static const Audited kAudited[] = {
        {TeamLineSet::Forwards, "off"},        {TeamLineSet::Defence, "def"},
        {TeamLineSet::PowerPlay5on4, "pp5"},   {TeamLineSet::PowerPlay5on3, "pp4"},
        {TeamLineSet::PenaltyKill4on5, "pk4"}, {TeamLineSet::PenaltyKill3on5, "pk3"},
        {TeamLineSet::FourOnFour, "ev"},       {TeamLineSet::ThreeOnThree, "3on3"},
        {TeamLineSet::Goalies, "g"}};
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = leagueOf(team);
        if (!team || !team->active || !league || !league->m_bPlayable)
            continue;
        for (const Audited& audited : kAudited)
            for (int32_t playerId : team->lines.lists[audited.list]) {
                const CPlayer* player =
                    playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
                if (!player || player->teamId == team->GetId())
                    continue;
                writeTraceLine(QStringLiteral("%1 - %2 wrong lineup (%5) (%3 - %4)")
                                   .arg(shortDateText(day.today), player->GetFullName(), team->GetFullName(),
                                        league->GetAbbreviation(), QLatin1String(audited.kind)));
            }
    }
}

// 2 November of a normal game: youth placement.
void placeYouthOfTheDay(DayContext& day)
{
    RKV_TIME_ROUTINE("placeYouthOfTheDay");
    if (normalGame() && isDay(day.today, 11, 2))
        placeYouthPlayers();
}

// Normal games: allegiance switches on 1 August, naturalisation on 1 January.
void changeNationalities(DayContext& day)
{
    RKV_TIME_ROUTINE("changeNationalities");
    if (!normalGame())
        return;
    if (isDay(day.today, 8, 1))
        switchNationalTeamAllegiances();
    else if (isDay(day.today, 1, 1))
        naturalisePlayers();
}

// 11 November, every kind of game: college rights.
void assignCollegeRightsOfTheDay(DayContext& day)
{
    RKV_TIME_ROUTINE("assignCollegeRightsOfTheDay");
    if (isDay(day.today, 11, 11))
        assignCollegeRights();
}

// 1 May to 31 July: the Hall of Fame's selection, ballots, counts and induction.
void runHallOfFameCalendar(DayContext& day)
{
    runHallOfFameDay(day.today);
}

// Outside July and August: the month's signing queue is built on the 1st and worked off day by day.
void runSigningQueue(DayContext& day)
{
    RKV_TIME_ROUTINE("runSigningQueue");
    if (!day.today.isValid() || day.today.month() == 7 || day.today.month() == 8)
        return;
    if (day.today.day() == 1)
        buildSigningQueue();
    runQueuedSignings();
}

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
        emit g_CSim->messageForUser(QStringLiteral("Attention!"),
                                       CSim::tr("The game could not be saved automatically. %1")
                                           .arg(g_DATABASE->LastError()),
                                       QStringLiteral("OK"), QString(), QString());
    }
}

}  // namespace

void dayWorldRoutines(DayContext& day)
{
    RKV_TIME_ROUTINE("dayWorldRoutines");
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
    RKV_TIME_ROUTINE("dayEnd");
    // The day's passes over former players (leaders, record books, honours, awards) are done with their sums.
    CPlayer::ReleaseRetiredPlayersTotals();
    if (g_WorldState) {
        g_WorldState->current_date = day.today.addDays(1);
        g_WorldState->new_game = false;  // the new world's first day has passed
    }
    // The schedule's date moves with the world, whatever date it holds (an invalid one stays invalid).
    g_ScheduleDate = g_ScheduleDate.addDays(1);
    // The world has reached the season's last day: each human manager's season is scored now, whether or not the
    // end-of-season dialog is ever shown, and the dialog only reveals it.
    if (g_WorldState && g_WorldState->current_date.month() == 6 && g_WorldState->current_date.day() == 30)
        scoreManagerSeasonsAtSeasonEnd();
    // A careers' file that could not be written is tried again once a day until it is.
    if (userStatsWritePending())
        retryUserStatsWrite();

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
