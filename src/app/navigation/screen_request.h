// A request to open a screen, carrying what the screen shows (its subject and page), its typed makers, and the one
// navigator every screen, menu, link and key hands its requests to.
#pragma once

#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

class CTeam;

// Which screen and what of it: made by the makers below, handed to openScreen.
struct ScreenRequest
{
    ScreenId screen = ScreenId::None;
    bool history = false;  // rebuilt from the history slot under the cursor
    // The subject: the navigator makes each value of 0 or more the window's selection before the screen opens
    // (league g_CurrentLeagueId, club g_CurrentTeam, player g_SelectedPlayerId, staff member g_SelectedStaffId); -1
    // keeps the selection.
    int league = -1;
    int club = -1;
    int player = -1;
    int staff = -1;
    // Whether `club` indexes the national teams (1) or the clubs (0), made the window's national-teams view with
    // the club; -1 keeps the view. The history's requests carry it, so Back to a national team's page after a
    // club's shows the national team.
    int nationalView = -1;
    // The tournament selected for a league's page (g_CurrentTournamentIndex: the national teams' tournament it
    // shows, or one it was turned to), or the one a national team's season page shows; -1 keeps the selection. With
    // no league and the clubs' view, the league pages are on that tournament alone.
    int tournament = -1;
    // What of the subject: the page, view, tab or list kind; the season; a second value (a shortlist, a message,
    // a draft, a post-season kind, a trade offer); the screen's switches (a retired player, the national
    // tournament, the salary view, ...).
    int page = -1;
    int year = -1;
    int item = -1;
    bool flag = false;
    bool flag2 = false;
    // The top bar builds the sub-menu strip of the screen's family first: the menus' requests do, a strip's own
    // tabs and the screens' requests keep the strip on view.
    bool strip = false;

    bool operator==(const ScreenRequest& o) const;
    bool operator!=(const ScreenRequest& o) const { return !(*this == o); }
    // "screen 9 page 2 league 3" and so on, for test messages and the trace.
    QString describe() const;

    // Modifiers, for chaining onto a maker.
    ScreenRequest& fromHistory(bool rebuild = true);
    ScreenRequest& withStrip(bool build = true);
    ScreenRequest& ofLeague(int id);
    ScreenRequest& ofClub(int id);
    ScreenRequest& ofTournament(int index);
    // The list `club` names: a link or row that knows its team's kind says so, as the team's id alone would be read
    // in whichever list the window's view names.
    ScreenRequest& inNationalView(bool national);
    ScreenRequest& ofPlayer(int id);
    ScreenRequest& ofStaff(int id);

    // The makers, one per screen, named after it; their arguments are the screen's page and switches.
    static ScreenRequest byId(ScreenId screen);
    static ScreenRequest roster(int view = -1, int shortlist = -1);
    static ScreenRequest home();
    static ScreenRequest tactics();
    static ScreenRequest tacticDepthCharts();
    static ScreenRequest tacticTemplates();
    static ScreenRequest finance();
    static ScreenRequest lineup(int page = 0);
    static ScreenRequest standings(int mode = -1);
    static ScreenRequest schedule(bool tournament = false);
    static ScreenRequest news(int message = -1, int newsTeam = -1, int newsLeague = -1);
    static ScreenRequest playerInfo(int player = -1, bool retired = false, int page = 0);
    static ScreenRequest playerEdit(int player = -1, bool retired = false, int page = 0);
    // The staff editor of that staff member; -1 edits the selected one.
    static ScreenRequest personalEdit(int staff = -1);
    static ScreenRequest leagueEdit(int page = 0);
    static ScreenRequest teamEdit();
    // The trade page on that offer; -1 starts a new offer for the user's club.
    static ScreenRequest tradeOffer(int offer = -1);
    static ScreenRequest search(int tab = 0);
    static ScreenRequest teamStaff();
    static ScreenRequest staffFreeAgents();
    static ScreenRequest scouting();
    static ScreenRequest leagueInfo();
    // The draft page of that draft (in `item`); -1 shows the draft the league holds today, else its own draft.
    static ScreenRequest draft(int draft = -1);
    // The profile of that staff member; -1 shows the selected one.
    static ScreenRequest staffInfo(int staff = -1);
    static ScreenRequest nextSeason();
    static ScreenRequest managerOptions();
    static ScreenRequest contractOffer(int player = -1);
    static ScreenRequest leagueRoster(int list = -1);
    static ScreenRequest protectPlayers();
    static ScreenRequest removePlayers();
    static ScreenRequest leagueHome(int league = -1);
    static ScreenRequest teamHome(int club = -1);
    static ScreenRequest salaryObligations(bool salaries = true);
    static ScreenRequest teamSchedule();
    static ScreenRequest possibleFreeAgents();
    static ScreenRequest leagueEvents();
    static ScreenRequest leagueStats(int view = 0);
    static ScreenRequest unsignedDraftees();
    static ScreenRequest activeScouting();
    // The log of that draft (in `item`); -1 shows the league's first draft log.
    static ScreenRequest draftLog(int draft = -1);
    static ScreenRequest boxscore(bool allStar = false);
    static ScreenRequest leagueSettings();
    static ScreenRequest world();
    static ScreenRequest worldRanking();
    static ScreenRequest transferCenter(bool startSim = false);
    static ScreenRequest transferSummary();
    static ScreenRequest jobOffers();
    static ScreenRequest applyForJob();
    static ScreenRequest teamTransactions();
    static ScreenRequest gameSettings(int page = 0);
    static ScreenRequest milestoneWatch(int goalies = 0);
    static ScreenRequest hallOfFame(int mode = 0);
    static ScreenRequest boardConfidence();
    static ScreenRequest teamHistoryCareer();
    static ScreenRequest teamHistorySeason(int year = -1);
    static ScreenRequest teamHistoryLeaderboards();
    static ScreenRequest teamHistoryLeaderboardsCareer(int stat = -1);
    static ScreenRequest teamHistoryLeaderboardsSeason(int stat = -1);
    static ScreenRequest teamHistoryPlayerIndex();
    static ScreenRequest teamHistoryStaffIndex();
    static ScreenRequest leagueHistoryCareer();
    static ScreenRequest leagueHistoryAllstar();
    static ScreenRequest leagueHistoryLeaderboards();
    static ScreenRequest leagueHistoryGameRecords();
    static ScreenRequest leagueHistoryGameRecordsRookie();
    static ScreenRequest leagueHistoryLeaderboardsCareer(int stat = -1);
    static ScreenRequest leagueHistoryLeaderboardsSeason(int stat = -1);
    static ScreenRequest leagueHistoryPlayerIndex();
    static ScreenRequest leagueHistoryStaffIndex();
    static ScreenRequest leagueHistoryAwards(int group = 0);
    static ScreenRequest leagueHistorySeason(int year = -1);
    static ScreenRequest leagueHistorySeasonDraft(int year = -1, int draft = -1);
    static ScreenRequest leagueHistorySeasonStandings(int year = -1);
    static ScreenRequest leagueHistorySeasonPlayoffs(int year = -1, int kind = 0);
    static ScreenRequest teamHistorySeasonDraft(int year = -1);
    static ScreenRequest teamHistoryGameRecords(bool rookie = false, bool playoffs = false);
    static ScreenRequest gmLeaderboards();
    static ScreenRequest centralScouting(int list = 0);
    static ScreenRequest depthCharts();
    static ScreenRequest teamHistoryAlumni();
    static ScreenRequest teamData();
    static ScreenRequest leagueData();
    static ScreenRequest teamHistoryJerseyNumbers();
    // The screens with an opening of their own (the match day, the simulation, the start and credits).
    static ScreenRequest gameLineup(bool pregame = true);
    static ScreenRequest gamePreview();
    static ScreenRequest game();
    static ScreenRequest gameReport();
    static ScreenRequest gameStats();
    static ScreenRequest gameFinal();
    static ScreenRequest sim();
    static ScreenRequest credits();
    static ScreenRequest achievements();

    // The request the Back and Next commands replay for a history slot of that screen, as the screen's row says:
    // rebuilt from the slot, with the strip of its family or under the strip as it is. A screen id that the history
    // cannot rebuild gives a request of no screen.
    static ScreenRequest forHistorySlot(ScreenId screen, bool retiredPlayer);
};

// Whoever opens the requested screens: the window's shell, or a test's recorder.
class ScreenNavigator
{
public:
    virtual ~ScreenNavigator() = default;
    virtual void navigate(const ScreenRequest& request) = 0;
    // Whether the screen of that id can be opened at all (entries of screens not built stay disabled).
    virtual bool canOpen(ScreenId screen) const = 0;
};

// The navigator the requests go to; null (the start value) drops them: a screen or menu built on its own, without
// the window, asks and nothing opens. Installing returns the navigator it replaces.
ScreenNavigator* installScreenNavigator(ScreenNavigator* navigator);
ScreenNavigator* screenNavigator();

// Makes the request's subject the window's selection (what the navigator does before it opens the screen).
void selectScreenSubject(const ScreenRequest& request);
// A part of a screen that is no screen itself (a panel, an entry) makes a league, club, player or staff member the
// window's selection, which the top bar, its menus and the next screen opened read.
void selectLeague(int league);
void selectClub(int club);
void selectPlayer(int player);
void selectStaff(int staff);
// The team a club value names: of the national-team list when `national`, else of the clubs; null when none.
CTeam* clubOrNationalTeam(int32_t club, bool national);
// Hands the request to the navigator.
void openScreen(const ScreenRequest& request);
// True when there is no navigator (everything counts as openable then) or it can open the screen.
bool screenCanOpen(ScreenId screen);
