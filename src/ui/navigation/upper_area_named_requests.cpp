// UpperArea: the screen requests that screens still make by name through a string connection to the bar. Each
// passes its arguments on as a ScreenRequest with the strip of its family; a screen that asks the navigator itself
// needs none of them.
#include "ui/navigation/upper_area.h"

#include "app/navigation/screen_request.h"

// Turns each call that reaches the bar through a named slot into a ScreenRequest and hands it to
// openScreen. Control runs one way: the factory for the screen takes the caller's arguments,
// fromHistory carries the hist flag, withStrip asks for the sub-menu strip, and nothing is stored
// or returned. Callers connect with Qt's string syntax, which matches slot name and parameter
// types as text at run time. Renaming a slot or changing a parameter type therefore still
// compiles, but the connect fails with just a runtime warning. Arguments are not checked here, so
// a bad id or year travels on unchanged.
void UpperArea::openRosterScreenSlot(bool hist, int roster, int shortlist)
{
    openScreen(ScreenRequest::roster(roster, shortlist).fromHistory(hist).withStrip());
}

// The spelling USHORT belongs to the slot's signature: a string connection compares type names as
// text, so writing unsigned short here would stop a connection that names USHORT from matching.
void UpperArea::openLinupScreenSlot(bool hist, USHORT type)
{
    openScreen(ScreenRequest::lineup(type).fromHistory(hist).withStrip());
}

void UpperArea::openTacticsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::tactics().fromHistory(hist).withStrip());
}

void UpperArea::openTacticTemplatesScreenSlot(bool hist)
{
    openScreen(ScreenRequest::tacticTemplates().fromHistory(hist).withStrip());
}

void UpperArea::openTacticDepthChartsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::tacticDepthCharts().fromHistory(hist).withStrip());
}

void UpperArea::openDepthChartsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::depthCharts().fromHistory(hist).withStrip());
}

// The overload without an id sends -1 in its place, so standings(-1) has to keep working as the
// request that names no particular id. It is a signature of its own because a string connection
// cannot fill in a missing argument: a signal that carries just a bool can reach this slot but not
// the one below.
void UpperArea::openStandingsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::standings(-1).fromHistory(hist).withStrip());
}

// Passes the id through as it is, so a caller that sends -1 gets the same request as the
// one-argument overload.
void UpperArea::openStandingsScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::standings(id).fromHistory(hist).withStrip());
}

// The factory takes nat_tournament alone and hist goes to fromHistory. Both are bools, so swapping
// them would compile and open the wrong kind of schedule with the wrong history flag.
void UpperArea::openLeagueScheduleScreenSlot(bool hist, bool nat_tournament)
{
    openScreen(ScreenRequest::schedule(nat_tournament).fromHistory(hist).withStrip());
}

// The short form fills in 0, where the standings slot fills in -1. The two defaults are not
// interchangeable, so keep each with its own factory.
void UpperArea::openLeagueStatsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueStats(0).fromHistory(hist).withStrip());
}

// With id 0 this builds the same request as the overload above; another id goes to the factory
// unchanged.
void UpperArea::openLeagueStatsScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::leagueStats(id).fromHistory(hist).withStrip());
}

void UpperArea::openCentralScoutingScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::centralScouting(id).fromHistory(hist).withStrip());
}

void UpperArea::openTeamScheduleScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamSchedule().fromHistory(hist).withStrip());
}

// startSim is just handed to the request. No simulation is started in this slot, so what the flag
// leads to is decided by whoever handles the request.
void UpperArea::openTransferCenterScreenSlot(bool hist, bool startSim)
{
    openScreen(ScreenRequest::transferCenter(startSim).fromHistory(hist).withStrip());
}

void UpperArea::openTransferSummaryScreenSlot(bool hist)
{
    openScreen(ScreenRequest::transferSummary().fromHistory(hist).withStrip());
}

void UpperArea::openTradeOfferScreenSlot(bool hist)
{
    openScreen(ScreenRequest::tradeOffer().fromHistory(hist).withStrip());
}

// The parameter called id is a bool, so it can tell two cases apart and no more. A direct call
// with a number is narrowed before it gets here: 7 and 1 both arrive as true, 0 as false.
void UpperArea::openSalaryObligationsScreenSlot(bool hist, bool id)
{
    openScreen(ScreenRequest::salaryObligations(id).fromHistory(hist).withStrip());
}

void UpperArea::openFinanceScreenSlot(bool hist)
{
    openScreen(ScreenRequest::finance().fromHistory(hist).withStrip());
}

void UpperArea::openScoutingScreenSlot(bool hist)
{
    openScreen(ScreenRequest::scouting().fromHistory(hist).withStrip());
}

void UpperArea::openTeamStaffScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamStaff().fromHistory(hist).withStrip());
}

void UpperArea::openStaffFreeAgentsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::staffFreeAgents().fromHistory(hist).withStrip());
}

void UpperArea::openUnsignedDrafteesScreenSlot(bool hist)
{
    openScreen(ScreenRequest::unsignedDraftees().fromHistory(hist).withStrip());
}

void UpperArea::openActiveScoutingScreenSlot(bool hist)
{
    openScreen(ScreenRequest::activeScouting().fromHistory(hist).withStrip());
}

void UpperArea::openPossibleFreeAgentsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::possibleFreeAgents().fromHistory(hist).withStrip());
}

// Unlike openRosterScreenSlot, which passes a roster and a shortlist, this one has the roster
// number as its single content argument.
void UpperArea::openLeagueRosterScreenSlot(bool hist, int roster)
{
    openScreen(ScreenRequest::leagueRoster(roster).fromHistory(hist).withStrip());
}

void UpperArea::openTeamTransactionsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamTransactions().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueEventsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueEvents().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueInfoScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueInfo().fromHistory(hist).withStrip());
}

void UpperArea::openMilestoneWatchScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::milestoneWatch(id).fromHistory(hist).withStrip());
}

void UpperArea::openDraftLogScreenSlot(bool hist)
{
    openScreen(ScreenRequest::draftLog().fromHistory(hist).withStrip());
}

void UpperArea::openTeamEditScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamEdit().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueEditScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::leagueEdit(id).fromHistory(hist).withStrip());
}

void UpperArea::openLeagueSettingsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueSettings().fromHistory(hist).withStrip());
}

void UpperArea::openGameSettingsScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::gameSettings(id).fromHistory(hist).withStrip());
}

void UpperArea::openDraftScreenSlot(bool hist)
{
    openScreen(ScreenRequest::draft().fromHistory(hist).withStrip());
}

void UpperArea::openProtectPlayersScreenSlot(bool hist)
{
    openScreen(ScreenRequest::protectPlayers().fromHistory(hist).withStrip());
}

void UpperArea::openRemovePlayersScreenSlot(bool hist)
{
    openScreen(ScreenRequest::removePlayers().fromHistory(hist).withStrip());
}

void UpperArea::openNextSeasonScreenSlot(bool hist)
{
    openScreen(ScreenRequest::nextSeason().fromHistory(hist).withStrip());
}

void UpperArea::openManagerOptionsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::managerOptions().fromHistory(hist).withStrip());
}

void UpperArea::openBoardConfidenceScreenSlot(bool hist)
{
    openScreen(ScreenRequest::boardConfidence().fromHistory(hist).withStrip());
}

void UpperArea::openJobOffersScreenSlot(bool hist)
{
    openScreen(ScreenRequest::jobOffers().fromHistory(hist).withStrip());
}

void UpperArea::openHofScreenSlot(bool hist, int id)
{
    openScreen(ScreenRequest::hallOfFame(id).fromHistory(hist).withStrip());
}

void UpperArea::openGmLeaderboardsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::gmLeaderboards().fromHistory(hist).withStrip());
}

void UpperArea::openWorldScreenSlot(bool hist)
{
    openScreen(ScreenRequest::world().fromHistory(hist).withStrip());
}

void UpperArea::openWorldRankingScreenSlot(bool hist)
{
    openScreen(ScreenRequest::worldRanking().fromHistory(hist).withStrip());
}

// The first argument of playerInfo is fixed at -1, so a caller of this slot cannot name it; just
// retired and screenState vary. A screen that has to fill it must build the ScreenRequest itself.
void UpperArea::openPlayerInfoScreenSlot(bool hist, bool retired, int screenState)
{
    openScreen(ScreenRequest::playerInfo(-1, retired, screenState).fromHistory(hist).withStrip());
}

void UpperArea::openStaffInfoScreenSlot(bool hist)
{
    openScreen(ScreenRequest::staffInfo().fromHistory(hist).withStrip());
}

void UpperArea::openContractOfferScreenSlot(bool hist)
{
    openScreen(ScreenRequest::contractOffer().fromHistory(hist).withStrip());
}

// Fixes the first argument of news at -1 and passes the team before the league. Both are ints, so
// a swapped pair would compile unnoticed. FinishTodaySlot opens the news with its own request,
// without arguments and without asking for the strip, so a change here does not touch that road.
void UpperArea::openManagerNewsScreenSlot(bool hist, int teamId, int leagueId)
{
    openScreen(ScreenRequest::news(-1, teamId, leagueId).fromHistory(hist).withStrip());
}

void UpperArea::openTeamHomeScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHome().fromHistory(hist).withStrip());
}

// The flag of boxscore is fixed at false; the request with true cannot be made through this slot.
void UpperArea::openBoxscoreScreenSlot(bool hist)
{
    openScreen(ScreenRequest::boxscore(false).fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHomeScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHome().fromHistory(hist).withStrip());
}

// USHORT is unsigned, so -1 cannot serve as a value for "no id" here as it does for the standings:
// it would arrive as a large positive number.
void UpperArea::openSearchScreenSlot(bool hist, USHORT id)
{
    openScreen(ScreenRequest::search(id).fromHistory(hist).withStrip());
}

void UpperArea::openHomeScreenSlot(bool hist)
{
    openScreen(ScreenRequest::home().fromHistory(hist).withStrip());
}

void UpperArea::openTeamDataScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamData().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueDataScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueData().fromHistory(hist).withStrip());
}

// The league's game records have one slot for the general list and another for rookies, each with
// its own factory. The team's records use a single slot with flags instead, so a new variant is
// added differently in the two families.
void UpperArea::openLeagueHistoryGameRecordsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryGameRecords().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryGameRecordsRookieScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryGameRecordsRookie().fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryPlayerindexScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHistoryPlayerIndex().fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryAlumniScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHistoryAlumni().fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryJerseyNumbersScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHistoryJerseyNumbers().fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryStaffindexScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHistoryStaffIndex().fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryCareerScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHistoryCareer().fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryLeaderboardsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::teamHistoryLeaderboards().fromHistory(hist).withStrip());
}

// The year goes to the factory unchecked. A season the team has no history for has to be dealt
// with by the screen that receives the request.
void UpperArea::openTeamHistorySeasonScreenSlot(bool hist, int year)
{
    openScreen(ScreenRequest::teamHistorySeason(year).fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistorySeasonDraftScreenSlot(bool hist, int year)
{
    openScreen(ScreenRequest::teamHistorySeasonDraft(year).fromHistory(hist).withStrip());
}

// The career and season leaderboards take the same stat argument but go to different factories, so
// a stat number alone does not tell which of the two lists is meant.
void UpperArea::openTeamHistoryLeaderboardsCareerScreenSlot(bool hist, int stat)
{
    openScreen(ScreenRequest::teamHistoryLeaderboardsCareer(stat).fromHistory(hist).withStrip());
}

void UpperArea::openTeamHistoryLeaderboardsSeasonScreenSlot(bool hist, int stat)
{
    openScreen(ScreenRequest::teamHistoryLeaderboardsSeason(stat).fromHistory(hist).withStrip());
}

// Three bools in a row: hist, rookie, playoffs. For example (false, true, false) asks for the
// rookie records outside the playoffs with the history flag off, and the compiler will not notice
// a changed order.
void UpperArea::openTeamHistoryGameRecordsScreenSlot(bool hist, bool rookie, bool playoffs)
{
    openScreen(ScreenRequest::teamHistoryGameRecords(rookie, playoffs).fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryCareerScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryCareer().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryAllstarScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryAllstar().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryPlayerindexScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryPlayerIndex().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryStaffindexScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryStaffIndex().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryLeaderboardsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryLeaderboards().fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryLeaderboardsCareerScreenSlot(bool hist, int stat)
{
    openScreen(ScreenRequest::leagueHistoryLeaderboardsCareer(stat).fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistoryLeaderboardsSeasonScreenSlot(bool hist, int stat)
{
    openScreen(ScreenRequest::leagueHistoryLeaderboardsSeason(stat).fromHistory(hist).withStrip());
}

// The awards request always carries 0 from here, as the short league statistics slot does; a
// caller cannot choose another value by this road.
void UpperArea::openLeagueHistoryAwardsScreenSlot(bool hist)
{
    openScreen(ScreenRequest::leagueHistoryAwards(0).fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistorySeasonScreenSlot(bool hist, int year)
{
    openScreen(ScreenRequest::leagueHistorySeason(year).fromHistory(hist).withStrip());
}

// Year comes first, then draft_id. Both are ints, so the order has to match the signal's, because
// Qt hands arguments over by position.
void UpperArea::openLeagueHistorySeasonDraftScreenSlot(bool hist, int year, int draft_id)
{
    openScreen(ScreenRequest::leagueHistorySeasonDraft(year, draft_id).fromHistory(hist).withStrip());
}

void UpperArea::openLeagueHistorySeasonStandingsScreenSlot(bool hist, int year)
{
    openScreen(ScreenRequest::leagueHistorySeasonStandings(year).fromHistory(hist).withStrip());
}

// The type follows the year and is passed on without a range check.
void UpperArea::openLeagueHistorySeasonPlayoffsScreenSlot(bool hist, int year, int type)
{
    openScreen(ScreenRequest::leagueHistorySeasonPlayoffs(year, type).fromHistory(hist).withStrip());
}

// Takes no hist flag and leaves fromHistory out, so the request keeps whatever history setting
// ScreenRequest::sim() gives it. A string connection from a signal with arguments still fits,
// since Qt drops the surplus ones.
void UpperArea::openSimScreenSlot()
{
    openScreen(ScreenRequest::sim().withStrip());
}
