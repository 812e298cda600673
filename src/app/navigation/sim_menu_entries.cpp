// The PLAY panel's contents: targets, listed events, column places and today's game, read from the world.
#include "app/navigation/sim_menu_entries.h"
#include "app/matchday/match_day_game.h"
#include "engine/sim.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/orders/calendar_orders.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Ten entries fill two columns of kEventColumnRows. A third column would start at 150 + 2 * 280 =
// 710, the x that simMenuTodayColumn returns, so raising this limit alone would put entries over
// the today column.
constexpr int kMaxEventEntries = 10;
constexpr int kEventColumnRows = 5;
constexpr int kFirstEventColumn = 150;
// 280 pixels: the entry's 275 and a gap of 5. simMenuPlaceX divides by the same step to find a
// place's column again, so every full-step place has to be laid out with it.
constexpr int kColumnStep = kSimMenuEventWidth + 5;
constexpr int kEntryTop = 30;
constexpr int kEntryStep = 15;
constexpr int kClubTournamentType = 81;
constexpr int kClubTournamentEvent = 71;
constexpr int kFreeAgentFilingEvent = 25;

// The event types with a target of their own; every other listed type is shown but does nothing.
constexpr int kEventModes[] = {12, 14, 5, 6, 72, 16, 28, 17, 19, 21, 20, 18, 2, 23, 25, 22, 71};

// Uses the context "SimMenu", the same one the QT_TRANSLATE_NOOP marks in simMenuTargets carry. A
// look-up under another context finds no translation and returns the source text.
QString tr(const char* text)
{
    return QCoreApplication::translate("SimMenu", text);
}

QDate worldToday()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

bool challengeMode()
{
    return g_GameSettings && g_GameSettings->challenge_mode;
}

// The league's season end: the date of its free-agent filing event; invalid (no limit) without one.
QDate seasonEnd(const CLeague& league, const QList<LeagueEvent*>& calendar)
{
    // The loop has no break, so of several filing events the last in calendar order sets the end,
    // whether or not it is done.
    QDate end;
    for (const LeagueEvent* event : calendar)
        if (event && event->league == league.GetId() && event->type == kFreeAgentFilingEvent)
            end = event->date;
    return end;
}

QString clubName(const CTeam* team)
{
    // A missing club gives an empty name. playGameText still returns its fixed words then, so the
    // play text is not empty and the game still counts as playable today.
    if (!team)
        return QString();
    return team->GetNickname().isEmpty() ? team->GetName(true) : team->GetNickname();
}

}  // namespace

// With a club the rows stand at y 30, 45, 60, 75 and 90. Without one "Next Game" is hidden and the
// other four move up to 30, 45, 60 and 75. Challenge mode hides the date, month and year targets,
// and "Next Week" takes the row of the hidden date entry: 45 with a club, 30 without.
QList<SimTargetEntry> simMenuTargets(bool hasTeam, bool playShown, bool challenge)
{
    // A club's manager finds each target in the same row every day: on the club's game day "Next Game" keeps its
    // row, disabled, since today's game comes first.
    const bool nextGameRow = hasTeam;
    const int dateY = nextGameRow ? 45 : 30;
    int y0 = nextGameRow ? 60 : 45;
    if (challenge)
        y0 -= 15;
    // Hidden targets are returned too, so the list has the same five entries in enum order in
    // every case. Only "Next Game" sets `enabled`; the others keep its default of true.
    return {
        {SimTarget::NextGame, QT_TRANSLATE_NOOP("SimMenu", "Next Game"), PROGRESS_TO_GAME, nextGameRow, 30,
         !playShown},
        {SimTarget::SpecificDate, QT_TRANSLATE_NOOP("SimMenu", "Specific Date"), PROGRESS_TO_DATE, !challenge, dateY},
        {SimTarget::NextWeek, QT_TRANSLATE_NOOP("SimMenu", "Next Week"), PROGRESS_WEEK, true, y0},
        {SimTarget::NextMonth, QT_TRANSLATE_NOOP("SimMenu", "Next Month"), PROGRESS_MONTH, !challenge, y0 + 15},
        {SimTarget::NextYear, QT_TRANSLATE_NOOP("SimMenu", "Next Year"), PROGRESS_YEAR, !challenge, y0 + 30},
    };
}

// The mode is the event type itself. `mode` may be null, and on false it is left untouched, which
// is why an entry without a target keeps its initial 0.
bool simEventMode(int type, int* mode)
{
    if (std::find(std::begin(kEventModes), std::end(kEventModes), type) == std::end(kEventModes))
        return false;
    if (mode)
        *mode = type;
    return true;
}

SimMenuContext simMenuContext()
{
    SimMenuContext context;
    context.manager = CPersonal::get(g_CurrentManagerIndex);
    if (context.manager && context.manager->GetTeamId() >= 0)
        context.team = CTeam::get(context.manager->GetTeamId());
    // The first league stands in only when no club was found. If the club's own league is not
    // found, the league stays null, and so do the rules.
    if (context.team)
        context.league = CLeague::get(context.team->GetLeagueId());
    else if (!g_LeagueList.isEmpty())
        context.league = g_LeagueList.first();
    if (context.league)
        context.rules = LeagueRules::get(context.league->GetRulesIndex());
    return context;
}

LeagueEvent* championsLeagueEvent(const CLeague* league, const QList<LeagueEvent*>& calendar, const QDate& today)
{
    if (!league)
        return nullptr;
    const CTournament* next = nullptr;
    for (const CTournament* tournament : g_TournamentList)
        if (tournament && tournament->m_iType == kClubTournamentType && tournament->m_dateStart > today) {
            // The first match in list order decides, not the earliest start date. If the league
            // takes no part in that one, the function returns null and does not try a later
            // tournament.
            next = tournament;
            break;
        }
    if (!next)
        return nullptr;
    // The cast only allows the pointer to be looked up in the tournament's league lists; the
    // league is not changed.
    auto* self = const_cast<CLeague*>(league);
    if (!next->m_lLeagues.contains(self) && !next->m_lSecondLeagues.contains(self))
        return nullptr;
    // The last matching event, as the calendar's own look-up finds it.
    LeagueEvent* found = nullptr;
    for (LeagueEvent* event : calendar)
        if (event && !event->done && event->type == kClubTournamentEvent && event->league == -1 &&
            event->parameter == next->m_iId)
            found = event;
    return found;
}

QList<SimMenuEvent> simMenuEvents(const CLeague* league, const LeagueRules* rules, const QList<LeagueEvent*>& calendar,
                                  const LeagueEvent* championsEvent, const QDate& today, bool challenge,
                                  int* qualifying)
{
    QList<SimMenuEvent> shown;
    // Set before the early return, so a caller reads 0 and not an old count when the league or
    // rules are missing.
    if (qualifying)
        *qualifying = 0;
    if (!league || !rules)
        return shown;
    QList<const LeagueEvent*> events;
    for (const LeagueEvent* event : calendar)
        if (event && event->league == league->GetId())
            events.append(event);
    // This event carries league -1, so the filter by league id does not collect it. It has to join
    // before the sort to get its place by date.
    if (championsEvent)
        events.append(championsEvent);
    // The stable sort keeps events that compare equal in calendar order, with the club-tournament
    // event after them, so their rows do not swap between two fillings of the panel.
    std::stable_sort(events.begin(), events.end(), LessByEventDate);

    const QDate end = seasonEnd(*league, calendar);
    const QDate regularStart = league->GetRegularSeasonStart();
    int count = 0;
    for (const LeagueEvent* event : events) {
        if (event->done || !event->date.isValid() || event->date <= today)
            continue;
        // An event on the end date itself still passes; only later ones drop out.
        if (end.isValid() && event->date > end)
            continue;
        if (event->type == 10)
            continue;
        // Either trading rule is enough to keep the event; it drops out only when both are off.
        if (event->type == 5 && !rules->Trading && !rules->TradingDeadline)
            continue;
        if (event->type == 6 && !rules->TransferDeadline)
            continue;
        if (challenge && (league->m_nSeasonPhase != SEASON_OFFSEASON || event->date >= regularStart))
            continue;
        ++count;
        // Counting goes on past the limit because `qualifying` reports every event that passes:
        // with 13, ten entries are made and the count is 13.
        if (count > kMaxEventEntries)
            continue;
        SimMenuEvent entry;
        entry.event = event;
        entry.text = QStringLiteral("%1: %2").arg(shortDateText(event->date), event->text);
        entry.hasMode = simEventMode(event->type, &entry.mode);
        // The count starts at 1, hence the - 1. The seventh event gets row 6 % 5 = 1 and column 6
        // / 5 = 1, so its place is (150 + 280, 30 + 15) = (430, 45).
        const int row = (count - 1) % kEventColumnRows;
        const int column = (count - 1) / kEventColumnRows;
        entry.place = QPoint(kFirstEventColumn + column * kColumnStep, kEntryTop + row * kEntryStep);
        shown.append(entry);
    }
    if (qualifying)
        *qualifying = count;
    return shown;
}

int simMenuColumnStep(int panelWidth)
{
    // The today column keeps 200 pixels (its game's text elides beyond them, whole in its tool tip), the panel's
    // edge 5.
    const int room = (panelWidth - kFirstEventColumn - 200 - 5) / 2;
    // At 915 pixels or more the step is the full 280; at 880 it is (880 - 355) / 2 = 262; at 845
    // or less it stays 245. std::clamp needs its lower bound not above its upper one, so
    // kColumnStep must not fall below 245.
    return std::clamp(room, 245, kColumnStep);
}

int simMenuPlaceX(int fullStepX, int columnStep)
{
    if (fullStepX < kFirstEventColumn)
        return fullStepX;
    // The division finds the column and the remainder keeps the offset inside it. With a step of
    // 250, x 430 becomes 150 + 250 = 400 and the today column's 710 becomes 650. An x left of the
    // event columns is returned as it is.
    const int column = (fullStepX - kFirstEventColumn) / kColumnStep;
    return kFirstEventColumn + column * columnStep + (fullStepX - kFirstEventColumn) % kColumnStep;
}

int simMenuTodayColumn(int /*qualifyingEvents*/)
{
    // Always beyond the room of both event columns: the column stays in its place whether five events qualify
    // today or six, so the panel does not change shape from day to day.
    return kFirstEventColumn + 2 * kColumnStep;
}

SimMenuGame simMenuTodaysGame(const CLeague* league, int teamId)
{
    SimMenuGame found;
    if (!league || teamId < 0)
        return found;
    // The league's own game comes first and leaves `tournament` null, which is how
    // prepareTodaysOwnGame tells it from a tournament game. Whether the game is already played is
    // not checked here; both callers test m_bPlayed.
    found.game = league->GetTodaysGame(teamId);
    if (found.game)
        return found;
    for (CTournament* tournament : {league->GetPlayoffTournament(), league->GetRelegationTournament(),
                                    league->GetPromotionTournament(), league->GetClubTournament()}) {
        if (!tournament)
            continue;
        if (Game* game = tournament->GetTodaysGame(teamId)) {
            found.game = game;
            found.tournament = tournament;
            return found;
        }
    }
    return found;
}

QString playGameText(const Game& game, int teamId)
{
    // A club that is not the home team is taken as the visitor, so `teamId` must be one of the
    // game's two teams.
    if (game.GetHomeTeamId() == teamId)
        return tr("Play Game ") + tr("vs ") + clubName(CTeam::get(game.GetAwayTeamId()));
    return tr("Play Game ") + tr("at ") + clubName(CTeam::get(game.GetHomeTeamId()));
}

SimMenuContents simMenuContents()
{
    SimMenuContents contents;
    contents.context = simMenuContext();
    const QDate today = worldToday();
    const bool challenge = challengeMode();
    const QList<LeagueEvent*>* calendar = leagueEventCalendar();
    // Without a calendar the list is empty, so the steps below need no null check.
    const QList<LeagueEvent*> events = calendar ? *calendar : QList<LeagueEvent*>();
    if (contents.context.rules) {
        contents.listsEvents = true;
        contents.events = simMenuEvents(contents.context.league, contents.context.rules, events,
                                        championsLeagueEvent(contents.context.league, events, today), today,
                                        challenge, &contents.qualifyingEvents);
    }
    contents.todayX = simMenuTodayColumn(contents.qualifyingEvents);
    if (contents.context.team) {
        contents.today = simMenuTodaysGame(contents.context.league, contents.context.team->GetId());
        // A played game stays in `today` but gets no play text, which hides the button and leaves
        // "Next Game" enabled.
        if (contents.today.game && !contents.today.game->m_bPlayed)
            contents.playText = playGameText(*contents.today.game, contents.context.team->GetId());
    }
    const bool hasTeam = contents.context.team != nullptr;
    // Comes last because the play text decides whether "Next Game" is enabled.
    contents.targets = simMenuTargets(hasTeam, !contents.playText.isEmpty(), challenge);
    return contents;
}

bool prepareTodaysOwnGame()
{
    const SimMenuContext context = simMenuContext();
    // Refused while a continue run is active, as well as for a manager without a club.
    if (!context.team || continueRunActive())
        return false;
    const SimMenuGame today = simMenuTodaysGame(context.league, context.team->GetId());
    if (!today.game || today.game->m_bPlayed)
        return false;
    CLeague* league = today.tournament && today.tournament->m_iType == 81 ? nullptr : context.league;
    // Without the simulation there is no game to prepare.
    return g_CSim && prepareMatchDayGame(*g_CSim, {today.game, league, today.tournament});
}
