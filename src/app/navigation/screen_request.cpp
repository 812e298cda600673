// The screen requests' makers and the one navigator they go to.
#include "app/navigation/screen_request.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"
#include "world/teams/team.h"

#include <QtCore/QStringList>

namespace {

// Null until installScreenNavigator sets it, and not owned here: nothing in this code deletes it,
// so whoever installs a navigator must take it out again before it dies.
ScreenNavigator* g_navigator = nullptr;

// Page, item and the two flags are general slots whose meaning each maker below decides for its
// own screen. -1 stands for "not given", so makers that need only a later slot pass -1 for the
// ones before it. Fields without a parameter here, such as league or club, keep the defaults of
// ScreenRequest.
ScreenRequest make(ScreenId screen, int page = -1, int item = -1, bool flag = false, bool flag2 = false)
{
    ScreenRequest r;
    r.screen = screen;
    r.page = page;
    r.item = item;
    r.flag = flag;
    r.flag2 = flag2;
    return r;
}

// The year has its own field, which leaves item free for a second number such as the draft or the
// kind of playoffs; page stays -1.
ScreenRequest season(ScreenId screen, int year, int item = -1)
{
    ScreenRequest r = make(screen, -1, item);
    r.year = year;
    return r;
}

}  // namespace

// History and strip count too, so a request rebuilt for Back differs from the one that first
// opened the same screen until requestAsShown has cleared both. A field added to the request must
// be added here as well, or two different requests would compare equal.
bool ScreenRequest::operator==(const ScreenRequest& o) const
{
    return screen == o.screen && history == o.history && league == o.league && club == o.club && player == o.player
           && staff == o.staff && nationalView == o.nationalView && tournament == o.tournament && page == o.page
           && year == o.year && item == o.item && flag == o.flag && flag2 == o.flag2
           && strip == o.strip;
}

// Names only what departs from the defaults, in a fixed order. leagueHistorySeasonDraft(2020, 1)
// gives the screen's number followed by "year 2020 item 1".
QString ScreenRequest::describe() const
{
    QStringList parts{QStringLiteral("screen %1").arg(screenNumber(screen))};
    const auto add = [&parts](const char* name, int value) {
        // The test is against -1 and not for a positive value, because 0 is a real value: the
        // clubs' view prints as "national 0", while a request that leaves the view open prints
        // nothing.
        if (value != -1)
            parts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value);
    };
    add("league", league);
    add("club", club);
    add("player", player);
    add("staff", staff);
    add("national", nationalView);
    add("tournament", tournament);
    add("page", page);
    add("year", year);
    add("item", item);
    if (flag)
        parts << QStringLiteral("flag");
    if (flag2)
        parts << QStringLiteral("flag2");
    if (history)
        parts << QStringLiteral("history");
    if (strip)
        parts << QStringLiteral("strip");
    return parts.join(QLatin1Char(' '));
}

// Like the setters below, it changes the request in place and returns a reference to it, so calls
// can be chained or the result ignored.
ScreenRequest& ScreenRequest::fromHistory(bool rebuild)
{
    history = rebuild;
    return *this;
}

ScreenRequest& ScreenRequest::withStrip(bool build)
{
    strip = build;
    return *this;
}

// The id is stored unchecked. A negative one means no league, and selectScreenSubject then leaves
// the selected league alone, unless a tournament in the clubs' view clears it.
ScreenRequest& ScreenRequest::ofLeague(int id)
{
    league = id;
    return *this;
}

ScreenRequest& ScreenRequest::ofClub(int id)
{
    club = id;
    return *this;
}

ScreenRequest& ScreenRequest::ofTournament(int index)
{
    tournament = index;
    return *this;
}

// The field has three states: -1 when this was never called, 0 for the clubs and 1 for the
// national teams. Passing false is therefore not the same as leaving the call out: 0 can switch
// the view back to the clubs, -1 never touches it.
ScreenRequest& ScreenRequest::inNationalView(bool national)
{
    nationalView = national ? 1 : 0;
    return *this;
}

ScreenRequest& ScreenRequest::ofPlayer(int id)
{
    player = id;
    return *this;
}

ScreenRequest& ScreenRequest::ofStaff(int id)
{
    staff = id;
    return *this;
}

ScreenRequest ScreenRequest::byId(ScreenId screen) { return make(screen); }
// The view travels as the page and the shortlist as the item.
ScreenRequest ScreenRequest::roster(int view, int shortlist) { return make(ScreenId::Roster, view, shortlist); }
ScreenRequest ScreenRequest::home() { return make(ScreenId::Home); }
ScreenRequest ScreenRequest::tactics() { return make(ScreenId::Tactics); }
ScreenRequest ScreenRequest::tacticDepthCharts() { return make(ScreenId::TacticDepthCharts); }
ScreenRequest ScreenRequest::tacticTemplates() { return make(ScreenId::TacticTemplates); }
ScreenRequest ScreenRequest::finance() { return make(ScreenId::Finance); }
ScreenRequest ScreenRequest::lineup(int page) { return make(ScreenId::Lineup, page); }
ScreenRequest ScreenRequest::standings(int mode) { return make(ScreenId::Standings, mode); }
ScreenRequest ScreenRequest::schedule(bool tournament) { return make(ScreenId::Schedule, -1, -1, tournament); }

ScreenRequest ScreenRequest::news(int message, int newsTeam, int newsLeague)
{
    // The team and league of the news are the screen's mode, not the selection: they ride in page and year.
    ScreenRequest r = make(ScreenId::ManagerNews, newsTeam, message);
    // With news(5, 3, 2) the message 5 is the item, the team 3 the page and the league 2 the year.
    // League and club stay unset, so selectScreenSubject does not move the selection for it.
    r.year = newsLeague;
    return r;
}

ScreenRequest ScreenRequest::playerInfo(int player, bool retired, int page)
{
    // The setter returns a reference to the temporary that make built. It lives until the end of
    // this statement and the return value is copied from it, so the chain must not be kept in a
    // reference variable.
    return make(ScreenId::PlayerInfo, page, -1, retired).ofPlayer(player);
}

ScreenRequest ScreenRequest::playerEdit(int player, bool retired, int page)
{
    return make(ScreenId::PlayerEdit, page, -1, retired).ofPlayer(player);
}

ScreenRequest ScreenRequest::personalEdit(int staff) { return make(ScreenId::PersonalEdit).ofStaff(staff); }
ScreenRequest ScreenRequest::leagueEdit(int page) { return make(ScreenId::LeagueEdit, page); }
ScreenRequest ScreenRequest::teamEdit() { return make(ScreenId::TeamEdit); }
ScreenRequest ScreenRequest::tradeOffer(int offer) { return make(ScreenId::TradeOffer, -1, offer); }
ScreenRequest ScreenRequest::search(int tab) { return make(ScreenId::Search, tab); }
ScreenRequest ScreenRequest::teamStaff() { return make(ScreenId::TeamStaff); }
ScreenRequest ScreenRequest::staffFreeAgents() { return make(ScreenId::StaffFreeAgents); }
ScreenRequest ScreenRequest::scouting() { return make(ScreenId::Scouting); }
ScreenRequest ScreenRequest::leagueInfo() { return make(ScreenId::LeagueInfo); }
ScreenRequest ScreenRequest::draft(int draft) { return make(ScreenId::Draft, -1, draft); }
ScreenRequest ScreenRequest::staffInfo(int staff) { return make(ScreenId::StaffInfo).ofStaff(staff); }
ScreenRequest ScreenRequest::nextSeason() { return make(ScreenId::NextSeason); }
ScreenRequest ScreenRequest::managerOptions() { return make(ScreenId::ManagerOptions); }
ScreenRequest ScreenRequest::contractOffer(int player) { return make(ScreenId::ContractOffer).ofPlayer(player); }
ScreenRequest ScreenRequest::leagueRoster(int list) { return make(ScreenId::LeagueRoster, list); }
ScreenRequest ScreenRequest::protectPlayers() { return make(ScreenId::ProtectPlayers); }
ScreenRequest ScreenRequest::removePlayers() { return make(ScreenId::RemovePlayers); }
// This maker carries its league as the subject, whereas leagueInfo and the other league pages made
// without an id depend on the league already selected.
ScreenRequest ScreenRequest::leagueHome(int league) { return make(ScreenId::LeagueHome).ofLeague(league); }
ScreenRequest ScreenRequest::teamHome(int club) { return make(ScreenId::TeamHome).ofClub(club); }
ScreenRequest ScreenRequest::salaryObligations(bool salaries)
{
    return make(ScreenId::SalaryObligations, -1, -1, salaries);
}
ScreenRequest ScreenRequest::teamSchedule() { return make(ScreenId::TeamSchedule); }
ScreenRequest ScreenRequest::possibleFreeAgents() { return make(ScreenId::PossibleFreeAgents); }
ScreenRequest ScreenRequest::leagueEvents() { return make(ScreenId::LeagueEvents); }
ScreenRequest ScreenRequest::leagueStats(int view) { return make(ScreenId::LeagueStats, view); }
ScreenRequest ScreenRequest::unsignedDraftees() { return make(ScreenId::UnsignedDraftees); }
ScreenRequest ScreenRequest::activeScouting() { return make(ScreenId::ActiveScouting); }
ScreenRequest ScreenRequest::draftLog(int draft) { return make(ScreenId::DraftLog, -1, draft); }
ScreenRequest ScreenRequest::boxscore(bool allStar) { return make(ScreenId::Boxscore, -1, -1, allStar); }
ScreenRequest ScreenRequest::leagueSettings() { return make(ScreenId::LeagueSettings); }
ScreenRequest ScreenRequest::world() { return make(ScreenId::World); }
ScreenRequest ScreenRequest::worldRanking() { return make(ScreenId::WorldRanking); }
ScreenRequest ScreenRequest::transferCenter(bool startSim) { return make(ScreenId::TransferCenter, -1, -1, startSim); }
ScreenRequest ScreenRequest::transferSummary() { return make(ScreenId::TransferSummary); }
ScreenRequest ScreenRequest::jobOffers() { return make(ScreenId::JobOffers); }
ScreenRequest ScreenRequest::applyForJob() { return make(ScreenId::ApplyForJob); }
ScreenRequest ScreenRequest::teamTransactions() { return make(ScreenId::TeamTransactions); }
ScreenRequest ScreenRequest::gameSettings(int page) { return make(ScreenId::Settings, page); }
// An int and not a flag: it goes into the page slot.
ScreenRequest ScreenRequest::milestoneWatch(int goalies) { return make(ScreenId::MilestoneWatch, goalies); }
ScreenRequest ScreenRequest::hallOfFame(int mode) { return make(ScreenId::Hof, mode); }
ScreenRequest ScreenRequest::boardConfidence() { return make(ScreenId::BoardConfidence); }
ScreenRequest ScreenRequest::teamHistoryCareer() { return make(ScreenId::TeamHistoryCareer); }
// Only the year is carried, not the club: the request relies on the selected club unless ofClub is
// added.
ScreenRequest ScreenRequest::teamHistorySeason(int year) { return season(ScreenId::TeamHistorySeason, year); }
ScreenRequest ScreenRequest::teamHistoryLeaderboards() { return make(ScreenId::TeamHistoryLeaderboards); }
ScreenRequest ScreenRequest::teamHistoryLeaderboardsCareer(int stat)
{
    return make(ScreenId::TeamHistoryLeaderboardsCareer, stat);
}
ScreenRequest ScreenRequest::teamHistoryLeaderboardsSeason(int stat)
{
    return make(ScreenId::TeamHistoryLeaderboardsSeason, stat);
}
ScreenRequest ScreenRequest::teamHistoryPlayerIndex() { return make(ScreenId::TeamHistoryPlayerindex); }
ScreenRequest ScreenRequest::teamHistoryStaffIndex() { return make(ScreenId::TeamHistoryStaffindex); }
ScreenRequest ScreenRequest::leagueHistoryCareer() { return make(ScreenId::LeagueHistoryCareer); }
ScreenRequest ScreenRequest::leagueHistoryAllstar() { return make(ScreenId::LeagueHistoryAllstar); }
ScreenRequest ScreenRequest::leagueHistoryLeaderboards() { return make(ScreenId::LeagueHistoryLeaderboards); }
ScreenRequest ScreenRequest::leagueHistoryGameRecords() { return make(ScreenId::LeagueHistoryGameRecords); }
ScreenRequest ScreenRequest::leagueHistoryGameRecordsRookie() { return make(ScreenId::LeagueHistoryGameRecordsRookie); }
ScreenRequest ScreenRequest::leagueHistoryLeaderboardsCareer(int stat)
{
    return make(ScreenId::LeagueHistoryLeaderboardsCareer, stat);
}
ScreenRequest ScreenRequest::leagueHistoryLeaderboardsSeason(int stat)
{
    return make(ScreenId::LeagueHistoryLeaderboardsSeason, stat);
}
ScreenRequest ScreenRequest::leagueHistoryPlayerIndex() { return make(ScreenId::LeagueHistoryPlayerindex); }
ScreenRequest ScreenRequest::leagueHistoryStaffIndex() { return make(ScreenId::LeagueHistoryStaffindex); }
ScreenRequest ScreenRequest::leagueHistoryAwards(int group) { return make(ScreenId::LeagueHistoryAwards, group); }
ScreenRequest ScreenRequest::leagueHistorySeason(int year) { return season(ScreenId::LeagueHistorySeason, year); }
ScreenRequest ScreenRequest::leagueHistorySeasonDraft(int year, int draft)
{
    return season(ScreenId::LeagueHistorySeasonDraft, year, draft);
}
ScreenRequest ScreenRequest::leagueHistorySeasonStandings(int year)
{
    return season(ScreenId::LeagueHistorySeasonStandings, year);
}
ScreenRequest ScreenRequest::leagueHistorySeasonPlayoffs(int year, int kind)
{
    return season(ScreenId::LeagueHistorySeasonPlayoffs, year, kind);
}
ScreenRequest ScreenRequest::teamHistorySeasonDraft(int year) { return season(ScreenId::TeamHistorySeasonDraft, year); }

// The one maker that fills both flags: rookie goes to flag and playoffs to flag2. Both are bools,
// so swapped arguments would compile without complaint.
ScreenRequest ScreenRequest::teamHistoryGameRecords(bool rookie, bool playoffs)
{
    return make(ScreenId::TeamHistoryGameRecords, -1, -1, rookie, playoffs);
}

ScreenRequest ScreenRequest::gmLeaderboards() { return make(ScreenId::GmLeaderboards); }
ScreenRequest ScreenRequest::centralScouting(int list) { return make(ScreenId::CentralScouting, list); }
ScreenRequest ScreenRequest::depthCharts() { return make(ScreenId::DepthCharts); }
ScreenRequest ScreenRequest::teamHistoryAlumni() { return make(ScreenId::TeamHistoryAlumni); }
ScreenRequest ScreenRequest::teamData() { return make(ScreenId::TeamData); }
ScreenRequest ScreenRequest::leagueData() { return make(ScreenId::LeagueData); }
ScreenRequest ScreenRequest::teamHistoryJerseyNumbers() { return make(ScreenId::TeamHistoryJerseyNumbers); }
ScreenRequest ScreenRequest::gameLineup(bool pregame) { return make(ScreenId::GameLineup, -1, -1, pregame); }
ScreenRequest ScreenRequest::gamePreview() { return make(ScreenId::GamePreview); }
ScreenRequest ScreenRequest::game() { return make(ScreenId::Game); }
ScreenRequest ScreenRequest::gameReport() { return make(ScreenId::GameReport); }
ScreenRequest ScreenRequest::gameStats() { return make(ScreenId::GameStats); }
ScreenRequest ScreenRequest::gameFinal() { return make(ScreenId::GameFinal); }
ScreenRequest ScreenRequest::sim() { return make(ScreenId::Sim); }
ScreenRequest ScreenRequest::credits() { return make(ScreenId::Credits); }
ScreenRequest ScreenRequest::achievements() { return make(ScreenId::Achievements); }

// The retired mark comes from the slot's saved value 1, by way of historyReplayRequest, which
// afterwards copies the subject in. The result here names the screen and how to build it, but need
// not name whom it is about.
ScreenRequest ScreenRequest::forHistorySlot(ScreenId screen, bool retiredPlayer)
{
    // The screen's row says how (its family's entry wrote it): the table lists no screen itself.
    const ScreenTableRow* row = screenTableRow(screen);
    // A screen without a row, or one kept off the history road, gives an empty request.
    // historyReplayRequest looks for ScreenId::None and returns it before adding any subject.
    if (!row || row->historyRoad == HistoryRoad::None)
        return ScreenRequest();
    // A row with its own maker gets the retired mark; for a row without one the plain request by
    // id is enough and the mark is dropped.
    ScreenRequest r = row->history ? row->history(retiredPlayer) : byId(screen);
    // Set after the maker has run, since the maker returns a whole new request and would overwrite
    // a mark made earlier.
    r.fromHistory();
    if (row->historyRoad == HistoryRoad::WithStrip)
        r.withStrip();
    return r;
}

// Returns the navigator that was in place, so that a caller can put it back later. Passing null
// takes the current one out.
ScreenNavigator* installScreenNavigator(ScreenNavigator* navigator)
{
    ScreenNavigator* before = g_navigator;
    g_navigator = navigator;
    return before;
}

ScreenNavigator* screenNavigator()
{
    return g_navigator;
}

// Writes the request's subject into the selection globals. A negative field leaves its global as
// it was, so a request without a subject shows whatever is selected at the time.
void selectScreenSubject(const ScreenRequest& request)
{
    // The global is 16 bits wide with 0xFFFF as its "none", so a usable id must lie below 65535; a
    // larger one would be cut to its low 16 bits.
    if (request.league >= 0)
        g_CurrentLeagueId = uint16_t(request.league);
    // Comes after the league because it may reset it. League -1, tournament 2 and view 0 end with
    // index 2 and no league; with league 5 in the same request, both 5 and 2 stay selected.
    if (request.tournament >= 0) {
        g_CurrentTournamentIndex = request.tournament;
        // A league page shown on a tournament alone, in the clubs' view: no league chosen.
        if (request.league < 0 && request.nationalView == 0)
            g_CurrentLeagueId = 0xFFFF;
    }
    // The number means a club or a national team depending on the view, which is set just below.
    // Between the two steps the pair may not match, so nothing should look up the team there. If
    // the request leaves the view open, the number is read in the view already on.
    if (request.club >= 0)
        g_CurrentTeam = request.club;
    // The view goes with a club (which list it names) or with a league's page (its league or its tournaments).
    if (request.nationalView >= 0 && (request.club >= 0 || request.league >= 0 || request.tournament >= 0))
        g_NationalTeamsView = request.nationalView == 1;
    // Only the id is selected. Whether the player is retired stays in the request's flag and has
    // no global here.
    if (request.player >= 0)
        g_SelectedPlayerId = request.player;
    if (request.staff >= 0)
        g_SelectedStaffId = request.staff;
}

// Unlike selectScreenSubject, this stores any value: -1 becomes 0xFFFF, which clears the league.
// The tournament and the view are not touched.
void selectLeague(int league)
{
    g_CurrentLeagueId = uint16_t(league);
}

// Leaves the national view as it is, so the number is taken as an index into whichever list is on.
void selectClub(int club)
{
    g_CurrentTeam = club;
}

void selectPlayer(int player)
{
    g_SelectedPlayerId = player;
}

void selectStaff(int staff)
{
    g_SelectedStaffId = staff;
}

// Clubs and national teams are numbered separately, so the same number can name two different
// teams. The flag must come from the same moment as the number, as topBarTeam does by taking both
// from one TopBarInfo.
CTeam* clubOrNationalTeam(int32_t club, bool national)
{
    return national ? CTeam::getNational(club) : CTeam::get(club);
}

// Without a navigator the request is dropped silently. The selection is not changed here either;
// that is left to selectScreenSubject.
void openScreen(const ScreenRequest& request)
{
    if (g_navigator)
        g_navigator->navigate(request);
}

// The null test comes first and guards the call. Without a navigator the answer is true, although
// openScreen would then do nothing, so true means only that no navigator objects.
bool screenCanOpen(ScreenId screen)
{
    return !g_navigator || g_navigator->canOpen(screen);
}
