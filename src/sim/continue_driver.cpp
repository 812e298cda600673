// The continue driver: target dates, the day loop, the mode's calendar events, the end of a run and the daily
// re-sorting of the leaderboards.
#include "sim/continue_driver.h"
#include "foundation/routine_clock.h"

#include "foundation/program_data_notices.h"
#include "foundation/trace_log.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "database/database.h"
#include "news/achievements.h"
#include "news/inbox_answer_kinds.h"
#include "news/message.h"
#include "sim/club_stop_checks.h"
#include "sim/day_advance.h"
#include "sim/day_games.h"
#include "sim/draft_days.h"
#include "sim/manager_season_score.h"
#include "engine/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/leagues/league.h"
#include "world/orders/record_orders.h"
#include "world/personal.h"
#include "world/players/walk_prefetch.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QObject>
#include <algorithm>

namespace {

constexpr int kTradingDeadline = 5;
constexpr int kFirstDraft = 2;
constexpr int kSecondDraft = 23;
constexpr int kChampionsLeagueMode = 71;
constexpr int kChampionsLeagueType = 81;
constexpr int kDraftTask = 5;
constexpr int kMaxRunDays = 366;

bool isEventMode(int mode)
{
    switch (mode) {
    case kTradingDeadline:
    case 6:
    case 12:
    case 14:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 25:
    case 28:
    case 39:
    case 72:
        return true;
    default:
        return false;
    }
}

bool eventOn(int type, const CLeague* league, const QDate& date)
{
    const QList<LeagueEvent*>* events = leagueEventCalendar();
    return events && league && isLeagueEventDay(*events, type, league->m_iId, false, date);
}

QDate draftDate(int32_t index)
{
    const Draft* draft = index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
    return draft ? draft->GetDate() : QDate();
}

bool managerDraftsHimself(const ContinueRun& run)
{
    return run.team && !run.team->IsAiControlled(kDraftTask);
}

QDate worldDate()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// Equal values keep no particular order, as before; sorting in place allocates nothing. Board kind 13 counts
// down: the smaller value is the record.
// A board of up to sixteen places is sorted by insertion, which leaves a board in order as it is: one that no game
// has offered a place since its last sort is passed over, and the day reads only the boards of its games' leagues
// and clubs. A longer board may have its equal values moved by the sort, so it is sorted every day as before.
constexpr int kInsertionSortedPlaces = 16;

template <class Board>
bool needsSort(const Board* board)
{
    return board && (!board->sorted || board->holders.size() > kInsertionSortedPlaces);
}

void sortBoard(RecordBoardEntry* board)
{
    if (!needsSort(board))
        return;
    std::sort(board->holders.begin(), board->holders.end(),
              board->kind == kGoalsAgainstAverageBoardKind ? LessByRecordValue12Asc : LessByRecordValue12Desc);
    board->sorted = true;
}

void sortBoard(RecordBoardEntry2* board)
{
    if (!needsSort(board))
        return;
    std::sort(board->holders.begin(), board->holders.end(),
              board->kind == kGoalsAgainstAverageBoardKind ? LessByRecordValue16Asc : LessByRecordValue16Desc);
    board->sorted = true;
}

}  // namespace

namespace {
bool g_continueRunActive = false;
}  // namespace

bool continueRunActive()
{
    return g_continueRunActive;
}

void requestContinueStop()
{
    const HumanSide human = findHumanSide();
    if (human.manager)
        human.manager->stopSimulation = 1;
}

QDate continueTargetDate(int mode, const QDate& today, bool dayByDay, const QDate& storedTarget)
{
    const QDate nextNewYear(today.year() + 1, 1, 1);
    switch (mode) {
    case PROGRESS_CONTINUE:
        return dayByDay ? today.addDays(1) : nextNewYear;
    case PROGRESS_WEEK:
        return today.addDays(8 - today.dayOfWeek());
    case PROGRESS_MONTH: {
        const QDate nextMonth = today.addMonths(1);
        return QDate(nextMonth.year(), nextMonth.month(), 1);
    }
    case PROGRESS_YEAR:
        return nextNewYear;
    case PROGRESS_TO_DATE:
        return storedTarget;
    default:
        return QDate();
    }
}

bool continueEventReached(const ContinueRun& run, const QDate& newDate)
{
    if (isEventMode(run.mode))
        return eventOn(run.mode, run.league, newDate);
    if (run.mode == kFirstDraft) {
        if (managerDraftsHimself(run))
            return eventOn(kFirstDraft, run.league, newDate);
        return run.league && draftDate(run.league->m_iDraftIndex) == newDate;
    }
    if (run.mode == kSecondDraft) {
        if (managerDraftsHimself(run))
            return eventOn(kSecondDraft, run.league, newDate);
        return run.team && run.league && draftDate(run.league->m_iSecondDraftIndex) == newDate;
    }
    if (run.mode == kChampionsLeagueMode) {
        for (const CTournament* tournament : g_TournamentList)
            if (tournament && tournament->m_iType == kChampionsLeagueType && tournament->m_dateStart == newDate)
                return true;
    }
    return false;
}

namespace {

constexpr int32_t kWholeInbox = 0;
constexpr int kAnswerOnReadAction = 155;

// The letters that wait for the manager's answer whether he has read them or not.
bool alwaysNeedsAnswer(int32_t action)
{
    using K = InboxAnswerKind;
    if (isTradeOfferAction(action))
        return false;
    switch (inboxAnswerKind(action)) {
    case K::OfferSheetReceived:
    case K::CompensationDue:
    case K::ManagerExtensionOffer:
    case K::HofNomination:
    case K::HofVote:
    case K::AssignNumbers:
    case K::NumberRequests:
        return true;
    default:
        return false;
    }
}

// A letter that stops every run but a plain continue until it is dealt with.
bool mailNeedsTheManager(const Message& message, const MessageLink& link, const CPersonal& manager)
{
    if (!link.popUp || link.done || manager.doNotDisturb)
        return false;
    if (manager.breakOnPersonalMessage && (inboxAnswerKind(message.action) == InboxAnswerKind::JobOffer ||
                                            inboxAnswerKind(message.action) == InboxAnswerKind::NationalTeamOffer))
        return true;
    if (!link.read && (message.action == kAnswerOnReadAction || message.action == letterAction(InboxAnswerKind::None)))
        return true;
    return alwaysNeedsAnswer(message.action);
}

// The importance a new letter must pass to stop a plain continue: the off-season level while the manager's league
// rests, the in-season level otherwise.
int simBreakLevel(const ContinueRun& run)
{
    if (!g_GameSettings)
        return 0;
    const CLeague* ownLeague = run.team ? run.league : nullptr;
    return ownLeague && ownLeague->m_nSeasonPhase == SEASON_OFFSEASON ? g_GameSettings->offseason_sim_break
                                                                      : g_GameSettings->sim_break;
}

void checkMail(ContinueRun& run, ContinueDriverHooks& hooks)
{
    CPersonal* manager = run.manager;
    if (!manager || !g_DATABASE)
        return;
    QList<Message*> inbox;
    g_DATABASE->GetInboxMessages(inbox, kWholeInbox);
    manager->unreadMessages = 0;
    const int32_t personId = manager->GetId();
    const int level = simBreakLevel(run);
    int32_t waiting = -1;  // the first letter that stops the run for his answer: the inbox opens on it
    for (Message* message : qAsConst(inbox)) {
        // Mail already in the inbox when a plain continue starts never stops it: only what arrives during the run.
        if (run.mode == PROGRESS_CONTINUE && run.firstDay)
            message->breakPending = false;
        if (message->hidden)
            continue;
        const MessageLink* link = g_DATABASE->FindMessageLink(message->id, personId);
        if (link && !link->read && manager->unreadMessages < UINT16_MAX)
            ++manager->unreadMessages;
        if (run.mode == PROGRESS_CONTINUE) {
            if (message->breakPending && message->newsLevel > level) {
                message->breakPending = false;
                run.stop = true;
            }
        } else if (link && mailNeedsTheManager(*message, *link, *manager)) {
            run.stop = true;
            run.openedOwnScreen = true;
            hooks.selectClub(manager->GetTeamId());
            if (waiting < 0)
                waiting = message->id;
        }
    }
    if (run.mode == PROGRESS_CONTINUE && (!g_CompletedChallengeQueue.isEmpty() || !g_NewAchievementQueue.isEmpty()))
        run.stop = true;
    hooks.refreshNewsIcon();
    run.firstDay = false;
    if (run.stop && run.openedOwnScreen) {
        if (waiting >= 0)
            hooks.openLetter(waiting);
        else
            hooks.openManagerNews();
        hooks.showMessage(QStringLiteral("Attention!"), QStringLiteral("You have unanswered mail that needs a response!"),
                          QStringLiteral("Ok"));
        run.screenShown = true;
    }
}

void checkOwnGame(ContinueRun& run, ContinueDriverHooks& hooks)
{
    if (run.stop || !run.team || !run.ownGameStop || !run.team->HasGameToday())
        return;
    run.stop = true;
    if (g_GameSettings && g_GameSettings->ignore_games)
        hooks.openHomeScreen();
    else
        hooks.openManagerNews();
    run.screenShown = true;
    // An auto-play asked for on the game day itself ends before its first day: he is told why, and how to let
    // auto-play simulate his games.
    if (run.daysSimulated == 0 && run.mode != PROGRESS_CONTINUE && run.mode != PROGRESS_TO_GAME)
        hooks.showMessage(QObject::tr("Game Day!"),
                          QObject::tr("Your team plays today: play the game (PLAY GAME) before auto-play goes on. "
                                      "To have auto-play simulate your games, untick \"Show Games\" in the Manager "
                                      "Options."),
                          QObject::tr("Ok"));
}

// The end of the career is drawn once a year, on the first run of 1 July: a draw at every run of the day would
// end, sooner or later, every career in its draw years.
void checkCareerEnd(ContinueRun& run, ContinueDriverHooks& hooks)
{
    const QDate today = worldDate();
    if (run.stop || !run.manager || !g_WorldState || today.month() != 7 || today.day() != 1 ||
        run.manager->careerDrawYear == g_WorldState->current_year)
        return;
    run.manager->careerDrawYear = g_WorldState->current_year;
    if (!run.manager->IsCareerOver())
        return;
    run.stop = true;
    run.openedOwnScreen = true;
    hooks.openEndOfCareerDialog();
}

// The manager's national team plays today: every mode stops for it, whether or not it waits for games.
void checkNationalTeamGame(ContinueRun& run, ContinueDriverHooks& hooks)
{
    if (run.stop || !run.manager || run.manager->nationalTeamId < 0)
        return;
    const CTeam* national = CTeam::getNational(run.manager->nationalTeamId);
    if (!national || !national->HasGameToday())
        return;
    run.stop = true;
    if (g_GameSettings && g_GameSettings->ignore_games)
        hooks.openHomeScreen();
    else
        hooks.openManagerNews();
    run.screenShown = true;
}

// A club that lets its manager go takes him off its staff on the spot: the club checks, which tell a released
// manager still on his club's books, no longer find him, and the run would go on with the club he has lost (its games
// and its season's end) while he has none. He is told here instead, once.
void checkReleased(ContinueRun& run, ContinueDriverHooks& hooks)
{
    CPersonal* manager = run.manager;
    if (run.stop || !manager || manager->stopSimulation != 2 || CTeam::get(manager->GetTeamId()))
        return;
    manager->stopSimulation = 0;
    run.stop = true;
    run.openedOwnScreen = true;
    hooks.openManagerNews();
    hooks.showMessage(QObject::tr("Attention!"), QObject::tr("You have been released!"), QObject::tr("Ok"));
    run.screenShown = true;
}

bool isSeasonsLastDay(const QDate& day)
{
    return day.month() == 6 && day.day() == 30;
}

// The season's summary of the manager in control is still to be shown: the flag a day advance arms, or his own
// summary, made on the last day, that he has not been shown. The flag alone served one manager: in a game of
// several, the first to reach the last day disarmed it for all, and the others never saw their summaries or spent
// their points. The season he was last shown is kept with the game; his score is not, so a game loaded on the last
// day makes it again, as the day advance made it (the same record, nothing drawn).
ManagerSeasonScore* unshownSeasonSummary()
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || !g_WorldState || manager->seasonSummaryYear == g_WorldState->current_year)
        return nullptr;
    if (!managerSeasonScore(g_CurrentManagerIndex) && isSeasonsLastDay(worldDate()) && manager->humanManager &&
        !manager->staffRetired && manager->teamId >= 0)
        scoreManagerSeason(g_CurrentManagerIndex);
    return managerSeasonScore(g_CurrentManagerIndex);
}

bool seasonSummaryWaits()
{
    return g_GameSettings && (g_GameSettings->stop_season_end || unshownSeasonSummary());
}

// The last day of the season waits for the manager (the end of the run opens its dialog), unless he asked not to
// be disturbed.
void checkSeasonEnd(ContinueRun& run)
{
    if (!run.stop && isSeasonsLastDay(worldDate()) && run.team && run.league && run.manager &&
        !run.manager->doNotDisturb && seasonSummaryWaits())
        run.stop = true;
}

// Another human manager whose summary of the season still waits: his club is in a league on the season's last day,
// he has not asked not to be disturbed, and no run has shown him the season's summary; null when none.
const CPersonal* otherManagerAwaitingSummary(const CPersonal* inControl)
{
    if (!g_WorldState)
        return nullptr;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || person == inControl || !person->humanManager || person->staffRetired || person->doNotDisturb ||
            person->seasonSummaryYear == g_WorldState->current_year)
            continue;
        const CTeam* club = CTeam::get(person->teamId);
        if (club && CLeague::get(club->GetLeagueId()))
            return person;
    }
    return nullptr;
}

// The world stays on the season's last day while a human manager not in control has not seen his summary of it:
// taking control only after the change of season, he would never see it nor spend its rating points (his score is
// of the season that ended). The run stops at once and says whose turn it is.
void checkOthersSeasonSummaries(ContinueRun& run, ContinueDriverHooks& hooks)
{
    if (run.stop || !isSeasonsLastDay(worldDate()))
        return;
    const CPersonal* waiting = otherManagerAwaitingSummary(run.manager);
    if (!waiting)
        return;
    run.stop = true;
    run.openedOwnScreen = true;
    hooks.openManagerNews();
    hooks.showMessage(QObject::tr("Season Summary"),
                      QObject::tr("%1 has not seen his summary of the season yet. The new season starts once he has "
                                  "taken control and seen it.")
                          .arg(waiting->GetFullName()),
                      QObject::tr("Ok"));
    run.screenShown = true;
}

// The day before the last of the season, an unfulfilled historical challenge of this season stops the run, do not
// disturb or not (the end of the run tells him).
void checkHistoricalChallenge(ContinueRun& run)
{
    const QDate today = worldDate();
    if (g_GameSettings && g_GameSettings->stop_challenge_end && today.month() == 6 && today.day() == 29 && run.team &&
        run.league && g_GameSettings->hist_challenge && g_WorldState &&
        g_GameSettings->hist_challenge->last_season == g_WorldState->current_year)
        run.stop = true;
}

}  // namespace

void checkContinueStops(ContinueRun& run, ContinueDriverHooks& hooks)
{
    if (run.manager && run.manager->stopSimulation == 1)
        run.stop = true;
    // A game begun on a draft day never saw the draft's eve: the order comes before the manager is asked for his
    // picks, or the draft screen would wait on a draft without picks.
    orderEntryDraftsHeldToday(worldDate());
    if (checkDraftDayPicks(run, hooks))
        return;
    checkMail(run, hooks);
    checkOwnGame(run, hooks);
    checkCareerEnd(run, hooks);
    checkNationalTeamGame(run, hooks);
    checkReleased(run, hooks);
    // The drafts the club checks ask about: those of the manager's club's league.
    const CLeague* ownLeague = run.team ? run.league : nullptr;
    const Draft* initialDraft =
        ownLeague && ownLeague->m_iInitialDraftIndex >= 0 && ownLeague->m_iInitialDraftIndex < g_DraftList.size()
            ? g_DraftList.at(ownLeague->m_iInitialDraftIndex)
            : nullptr;
    const Draft* currentDraft = ownLeague ? ownLeague->GetCurrentExpansionDraft() : nullptr;
    if (!run.stop)
        checkClubStops(run, hooks, initialDraft, currentDraft);
    checkSeasonEnd(run);
    checkOthersSeasonSummaries(run, hooks);
    checkHistoricalChallenge(run);
}

void sortRecordBoards()
{
    RKV_TIME_ROUTINE("sortRecordBoards");
    // Most boards are passed over (needsSort); the few a day's games offered places are spread over the lists.
    const auto sortList = [](const auto& list) {
        for (int i = 0; i < list.size(); ++i) {
            walk_prefetch::unsortedBoardsAhead(list, i);
            sortBoard(list.at(i));
        }
    };
    for (const QList<RecordBoardEntry*>& list : g_RecordLists.boards)
        sortList(list);
    for (const QList<RecordBoardEntry2*>& list : g_RecordLists.boards2)
        sortList(list);
}

ContinueRun progressWorld(int mode, ContinueDriverHooks& hooks)
{
    ContinueRun run;
    run.mode = mode;
    // A request that reaches the driver while a run is in progress (the event loop runs during a run) is refused.
    if (g_continueRunActive)
        return run;
    struct ActiveRun
    {
        ActiveRun() { g_continueRunActive = true; }
        ~ActiveRun() { g_continueRunActive = false; }
    } active;
    const QDate today = worldDate();
    run.target = today;
    run.lastSimulated = today;

    const HumanSide human = findHumanSide();
    run.manager = human.manager;
    // A stop asked for after the last run (or during it, too late) must not end this one before it starts. The
    // notice of his release is kept for this run to tell while he is out of work: played a day at a time, the day of
    // the dismissal was the last run's target and ended it before any check. Hired again since, it is news no more.
    if (run.manager && (run.manager->stopSimulation == 1 ||
                        (run.manager->stopSimulation == 2 && CTeam::get(run.manager->GetTeamId()))))
        run.manager->stopSimulation = 0;
    if (run.manager && run.manager->staffRetired) {
        hooks.openCreateManagerDialog();
        return run;
    }
    run.team = human.team;
    run.league = human.league ? human.league : (g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first());
    if (run.team)
        hooks.selectClub(run.team->id);

    const bool dayByDay = g_GameSettings && g_GameSettings->day_by_day;
    const QDate stored = g_WorldState ? g_WorldState->sim_date : QDate();
    const QDate target = continueTargetDate(mode, today, dayByDay, stored);
    if (target.isValid())
        run.target = target;
    // A manager who coaches his club's games ("Show Games") plays each of them himself: every run stops on its
    // day, an auto-play as a continue. Without the option his games are simulated on his lines.
    run.ownGameStop = mode == PROGRESS_TO_GAME || (run.manager && run.manager->coachGames);
    if (mode == PROGRESS_CONTINUE)
        hooks.closeDropDown();
    hooks.openSimScreen();
    hooks.setTopBarEnabled(false);
    g_SimScreenShown = true;

    if (g_trace_mode && run.league && run.league->m_lGames.isEmpty())
        writeTraceLine(QStringLiteral("Progress World - No Games Scheduled (%1)").arg(run.league->GetAbbreviation()));
    hooks.reloadSimMenu();
    hooks.runStarted(today, target.isValid() ? run.target : QDate());
    run.firstDay = true;

    for (;;) {
        checkContinueStops(run, hooks);
        if (run.stop)
            break;
        if (g_CSim)
            g_CSim->simulateDay(false);
        hooks.dayGamesPlayed();
        run.lastSimulated = worldDate();
        sortRecordBoards();
        run.stop = AdvanceWorldDate();
        ++run.daysSimulated;
        run.firstDay = false;
        const QDate newDate = worldDate();
        hooks.dayDone(newDate);
        if (newDate == run.target || continueEventReached(run, newDate)) {
            hooks.updateUpperArea();
            break;
        }
        // A run that only a stop check can end must not run on for ever when no check holds.
        if (run.daysSimulated >= kMaxRunDays)
            break;
        run.stop = false;
    }

    hooks.setTopBarEnabled(true);
    g_SimScreenShown = false;
    if (!run.screenShown) {
        if (run.openedOwnScreen)
            hooks.updateMainScreen();
        else if (g_GameSettings && g_GameSettings->ignore_games)
            hooks.openHomeScreen();
        else
            hooks.openManagerNews();
    }

    // Each end-of-season notice fires once: the run that shows it disarms it until a day advance arms it again, so
    // a second run ending on the same date (a stop before its first day) does not show it twice.
    const QDate end = worldDate();
    if (isSeasonsLastDay(end) && run.team && run.league && seasonSummaryWaits()) {
        g_GameSettings->stop_season_end = false;
        if (unshownSeasonSummary() && g_WorldState)
            run.manager->seasonSummaryYear = g_WorldState->current_year;
        hooks.openEndOfSeasonDialog(run.league->m_iId);
    } else if (end.month() == 6 && end.day() == 29 && run.team && run.league && g_GameSettings &&
               g_GameSettings->stop_challenge_end && g_GameSettings->hist_challenge && g_WorldState &&
               g_GameSettings->hist_challenge->last_season == g_WorldState->current_year) {
        g_GameSettings->stop_challenge_end = false;
        hooks.showMessage(QStringLiteral("Historical Challenge Failed"),
                          QStringLiteral("You have not fulfilled the hostorical challenge."), QStringLiteral("OK"));
    } else if (!g_CompletedChallengeQueue.isEmpty()) {
        hooks.openAchievementDialog(true);
    } else if (!g_NewAchievementQueue.isEmpty()) {
        hooks.openAchievementDialog(false);
    }

    // What the days found missing or damaged in the program's data is told now, not at the next load.
    const QStringList notices = takeProgramDataNotices();
    if (!notices.isEmpty())
        hooks.tellProgramDataNotices(notices);

    hooks.reloadSimMenu();
    hooks.reloadTeamLeagueMenu();
    hooks.refreshNewsIcon();
    return run;
}

void ContinueDriverHooks::tellProgramDataNotices(const QStringList& notices)
{
    for (const QString& notice : notices)
        addProgramDataNotice(notice);
}
