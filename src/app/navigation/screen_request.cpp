// The screen requests' makers and the one navigator they go to.
#include "app/navigation/screen_request.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"

#include <QtCore/QStringList>

namespace {

ScreenNavigator* g_navigator = nullptr;

ScreenRequest make(int screen, int page = -1, int item = -1, bool flag = false, bool flag2 = false)
{
    ScreenRequest r;
    r.screen = screen;
    r.page = page;
    r.item = item;
    r.flag = flag;
    r.flag2 = flag2;
    return r;
}

ScreenRequest season(int screen, int year, int item = -1)
{
    ScreenRequest r = make(screen, -1, item);
    r.year = year;
    return r;
}

}  // namespace

bool ScreenRequest::operator==(const ScreenRequest& o) const
{
    return screen == o.screen && history == o.history && league == o.league && club == o.club && player == o.player
           && nationalView == o.nationalView && page == o.page && year == o.year && item == o.item && flag == o.flag && flag2 == o.flag2
           && strip == o.strip;
}

QString ScreenRequest::describe() const
{
    QStringList parts{QStringLiteral("screen %1").arg(screen)};
    const auto add = [&parts](const char* name, int value) {
        if (value != -1)
            parts << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value);
    };
    add("league", league);
    add("club", club);
    add("player", player);
    add("national", nationalView);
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

ScreenRequest& ScreenRequest::ofPlayer(int id)
{
    player = id;
    return *this;
}

ScreenRequest ScreenRequest::byId(int screen) { return make(screen); }
ScreenRequest ScreenRequest::roster(int view, int shortlist) { return make(0, view, shortlist); }
ScreenRequest ScreenRequest::home() { return make(kHomeScreenId); }
ScreenRequest ScreenRequest::tactics() { return make(2); }
ScreenRequest ScreenRequest::tacticDepthCharts() { return make(3); }
ScreenRequest ScreenRequest::tacticTemplates() { return make(4); }
ScreenRequest ScreenRequest::finance() { return make(6); }
ScreenRequest ScreenRequest::lineup(int page) { return make(7, page); }
ScreenRequest ScreenRequest::standings(int mode) { return make(9, mode); }
ScreenRequest ScreenRequest::schedule(bool tournament) { return make(10, -1, -1, tournament); }

ScreenRequest ScreenRequest::news(int message, int newsTeam, int newsLeague)
{
    // The team and league of the news are the screen's mode, not the selection: they ride in page and year.
    ScreenRequest r = make(12, newsTeam, message);
    r.year = newsLeague;
    return r;
}

ScreenRequest ScreenRequest::playerInfo(int player, bool retired, int page)
{
    return make(13, page, -1, retired).ofPlayer(player);
}

ScreenRequest ScreenRequest::playerEdit(int player, bool retired, int page)
{
    return make(15, page, -1, retired).ofPlayer(player);
}

ScreenRequest ScreenRequest::personalEdit() { return make(16); }
ScreenRequest ScreenRequest::leagueEdit(int page) { return make(17, page); }
ScreenRequest ScreenRequest::teamEdit() { return make(18); }
ScreenRequest ScreenRequest::tradeOffer() { return make(19); }
ScreenRequest ScreenRequest::search(int tab) { return make(20, tab); }
ScreenRequest ScreenRequest::teamStaff() { return make(23); }
ScreenRequest ScreenRequest::staffFreeAgents() { return make(24); }
ScreenRequest ScreenRequest::scouting() { return make(26); }
ScreenRequest ScreenRequest::leagueInfo() { return make(27); }
ScreenRequest ScreenRequest::draft() { return make(28); }
ScreenRequest ScreenRequest::staffInfo() { return make(29); }
ScreenRequest ScreenRequest::nextSeason() { return make(30); }
ScreenRequest ScreenRequest::managerOptions() { return make(31); }
ScreenRequest ScreenRequest::contractOffer(int player) { return make(32).ofPlayer(player); }
ScreenRequest ScreenRequest::leagueRoster(int list) { return make(36, list); }
ScreenRequest ScreenRequest::protectPlayers() { return make(37); }
ScreenRequest ScreenRequest::removePlayers() { return make(38); }
ScreenRequest ScreenRequest::leagueHome(int league) { return make(39).ofLeague(league); }
ScreenRequest ScreenRequest::teamHome(int club) { return make(40).ofClub(club); }
ScreenRequest ScreenRequest::salaryObligations(bool salaries) { return make(41, -1, -1, salaries); }
ScreenRequest ScreenRequest::teamSchedule() { return make(42); }
ScreenRequest ScreenRequest::possibleFreeAgents() { return make(43); }
ScreenRequest ScreenRequest::leagueEvents() { return make(44); }
ScreenRequest ScreenRequest::leagueStats(int view) { return make(45, view); }
ScreenRequest ScreenRequest::unsignedDraftees() { return make(46); }
ScreenRequest ScreenRequest::activeScouting() { return make(47); }
ScreenRequest ScreenRequest::draftLog() { return make(48); }
ScreenRequest ScreenRequest::boxscore(bool allStar) { return make(49, -1, -1, allStar); }
ScreenRequest ScreenRequest::leagueSettings() { return make(51); }
ScreenRequest ScreenRequest::world() { return make(52); }
ScreenRequest ScreenRequest::worldRanking() { return make(53); }
ScreenRequest ScreenRequest::transferCenter(bool startSim) { return make(kTransferCenterScreenId, -1, -1, startSim); }
ScreenRequest ScreenRequest::transferSummary() { return make(kTransferSummaryScreenId); }
ScreenRequest ScreenRequest::jobOffers() { return make(56); }
ScreenRequest ScreenRequest::applyForJob() { return make(57); }
ScreenRequest ScreenRequest::teamTransactions() { return make(58); }
ScreenRequest ScreenRequest::gameSettings(int page) { return make(59, page); }
ScreenRequest ScreenRequest::milestoneWatch(int goalies) { return make(61, goalies); }
ScreenRequest ScreenRequest::hallOfFame(int mode) { return make(62, mode); }
ScreenRequest ScreenRequest::boardConfidence() { return make(65); }
ScreenRequest ScreenRequest::teamHistoryCareer() { return make(66); }
ScreenRequest ScreenRequest::teamHistorySeason(int year) { return season(67, year); }
ScreenRequest ScreenRequest::teamHistoryLeaderboards() { return make(68); }
ScreenRequest ScreenRequest::teamHistoryLeaderboardsCareer(int stat) { return make(69, stat); }
ScreenRequest ScreenRequest::teamHistoryLeaderboardsSeason(int stat) { return make(70, stat); }
ScreenRequest ScreenRequest::teamHistoryPlayerIndex() { return make(71); }
ScreenRequest ScreenRequest::teamHistoryStaffIndex() { return make(72); }
ScreenRequest ScreenRequest::leagueHistoryCareer() { return make(73); }
ScreenRequest ScreenRequest::leagueHistoryAllstar() { return make(74); }
ScreenRequest ScreenRequest::leagueHistoryLeaderboards() { return make(75); }
ScreenRequest ScreenRequest::leagueHistoryGameRecords() { return make(76); }
ScreenRequest ScreenRequest::leagueHistoryGameRecordsRookie() { return make(77); }
ScreenRequest ScreenRequest::leagueHistoryLeaderboardsCareer(int stat) { return make(78, stat); }
ScreenRequest ScreenRequest::leagueHistoryLeaderboardsSeason(int stat) { return make(79, stat); }
ScreenRequest ScreenRequest::leagueHistoryPlayerIndex() { return make(80); }
ScreenRequest ScreenRequest::leagueHistoryStaffIndex() { return make(81); }
ScreenRequest ScreenRequest::leagueHistoryAwards(int group) { return make(82, group); }
ScreenRequest ScreenRequest::leagueHistorySeason(int year) { return season(83, year); }
ScreenRequest ScreenRequest::leagueHistorySeasonDraft(int year, int draft) { return season(84, year, draft); }
ScreenRequest ScreenRequest::leagueHistorySeasonStandings(int year) { return season(85, year); }
ScreenRequest ScreenRequest::leagueHistorySeasonPlayoffs(int year, int kind) { return season(86, year, kind); }
ScreenRequest ScreenRequest::teamHistorySeasonDraft(int year) { return season(87, year); }

ScreenRequest ScreenRequest::teamHistoryGameRecords(bool rookie, bool playoffs)
{
    return make(88, -1, -1, rookie, playoffs);
}

ScreenRequest ScreenRequest::gmLeaderboards() { return make(89); }
ScreenRequest ScreenRequest::centralScouting(int list) { return make(93, list); }
ScreenRequest ScreenRequest::depthCharts() { return make(94); }
ScreenRequest ScreenRequest::teamHistoryAlumni() { return make(95); }
ScreenRequest ScreenRequest::teamData() { return make(96); }
ScreenRequest ScreenRequest::leagueData() { return make(97); }
ScreenRequest ScreenRequest::teamHistoryJerseyNumbers() { return make(98); }
ScreenRequest ScreenRequest::gameLineup(bool pregame) { return make(8, -1, -1, pregame); }
ScreenRequest ScreenRequest::gamePreview() { return make(22); }
ScreenRequest ScreenRequest::game() { return make(60); }
ScreenRequest ScreenRequest::gameReport() { return make(21); }
ScreenRequest ScreenRequest::gameStats() { return make(63); }
ScreenRequest ScreenRequest::gameFinal() { return make(91); }
ScreenRequest ScreenRequest::sim() { return make(kSimScreenId); }
ScreenRequest ScreenRequest::credits() { return make(kCreditsScreenId); }
ScreenRequest ScreenRequest::achievements() { return make(kAchievementsScreenId); }

ScreenRequest ScreenRequest::forHistorySlot(int screen, bool retiredPlayer)
{
    ScreenRequest r;
    switch (screen) {
    // Rebuilt with the strip of their family.
    case 0: r = roster(); break;
    case 2: r = tactics(); break;
    case 3: r = tacticDepthCharts(); break;
    case 4: r = tacticTemplates(); break;
    case 6: r = finance(); break;
    case 7: r = lineup(0); break;
    case 9: r = standings(-1); break;
    case 10: r = schedule(false); break;
    case 13: r = playerInfo(-1, retiredPlayer, -1); break;
    case 17: r = leagueEdit(0); break;
    case 18: r = teamEdit(); break;
    case 19: r = tradeOffer(); break;
    case 20: r = search(0); break;
    case 23: r = teamStaff(); break;
    case 24: r = staffFreeAgents(); break;
    case 26: r = scouting(); break;
    case 27: r = leagueInfo(); break;
    case 29: r = staffInfo(); break;
    case 31: r = managerOptions(); break;
    case 36: r = leagueRoster(0); break;
    case 37: r = protectPlayers(); break;
    case 41: r = salaryObligations(false); break;
    case 42: r = teamSchedule(); break;
    case 43: r = possibleFreeAgents(); break;
    case 45: r = leagueStats(0); break;
    case 46: r = unsignedDraftees(); break;
    case 47: r = activeScouting(); break;
    case 48: r = draftLog(); break;
    case 51: r = leagueSettings(); break;
    case 52: r = world(); break;
    case 53: r = worldRanking(); break;
    case 54: r = transferCenter(false); break;
    case 55: r = transferSummary(); break;
    case 56: r = jobOffers(); break;
    case 58: r = teamTransactions(); break;
    case 59: r = gameSettings(0); break;
    case 61: r = milestoneWatch(0); break;
    case 62: r = hallOfFame(0); break;
    case 65: r = boardConfidence(); break;
    case 66: r = teamHistoryCareer(); break;
    case 67: r = teamHistorySeason(-1); break;
    case 68: r = teamHistoryLeaderboards(); break;
    case 69: r = teamHistoryLeaderboardsCareer(-1); break;
    case 70: r = teamHistoryLeaderboardsSeason(-1); break;
    case 71: r = teamHistoryPlayerIndex(); break;
    case 72: r = teamHistoryStaffIndex(); break;
    case 73: r = leagueHistoryCareer(); break;
    case 74: r = leagueHistoryAllstar(); break;
    case 75: r = leagueHistoryLeaderboards(); break;
    case 76: r = leagueHistoryGameRecords(); break;
    case 77: r = leagueHistoryGameRecordsRookie(); break;
    case 78: r = leagueHistoryLeaderboardsCareer(-1); break;
    case 79: r = leagueHistoryLeaderboardsSeason(-1); break;
    case 80: r = leagueHistoryPlayerIndex(); break;
    case 81: r = leagueHistoryStaffIndex(); break;
    case 82: r = leagueHistoryAwards(0); break;
    case 83: r = leagueHistorySeason(-1); break;
    case 84: r = leagueHistorySeasonDraft(-1, -1); break;
    case 85: r = leagueHistorySeasonStandings(-1); break;
    case 86: r = leagueHistorySeasonPlayoffs(-1, 0); break;
    case 87: r = teamHistorySeasonDraft(-1); break;
    case 88: r = teamHistoryGameRecords(false, false); break;
    case 93: r = centralScouting(0); break;
    case 94: r = depthCharts(); break;
    case 95: r = teamHistoryAlumni(); break;
    case 96: r = teamData(); break;
    case 97: r = leagueData(); break;
    case 98: r = teamHistoryJerseyNumbers(); break;
    // Rebuilt under the strip as it is.
    case 1: return home().fromHistory();
    case 5: return make(5).fromHistory();
    case 12: return news(-1, -1, -1).fromHistory();
    case 15: return playerEdit(-1, false, 0).fromHistory();
    case 16: return personalEdit().fromHistory();
    case 28: return draft().fromHistory();
    case 32: return contractOffer().fromHistory();
    case 38: return removePlayers().fromHistory();
    case 39: return make(39).fromHistory();
    case 40: return make(40).fromHistory();
    case 49: return boxscore(false).fromHistory();
    case 57: return applyForJob().fromHistory();
    case 63: return gameStats().fromHistory();
    case 89: return gmLeaderboards().fromHistory();
    default: return ScreenRequest();
    }
    return r.fromHistory().withStrip();
}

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

void selectScreenSubject(const ScreenRequest& request)
{
    if (request.league >= 0)
        g_CurrentLeagueId = uint16_t(request.league);
    if (request.club >= 0) {
        g_CurrentTeam = request.club;
        if (request.nationalView >= 0)
            g_NationalTeamsView = request.nationalView == 1;
    }
    if (request.player >= 0)
        g_SelectedPlayerId = request.player;
}

void openScreen(const ScreenRequest& request)
{
    if (g_navigator)
        g_navigator->navigate(request);
}

bool screenCanOpen(int screen)
{
    return !g_navigator || g_navigator->canOpen(screen);
}
