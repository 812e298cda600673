// The sub-menu strip's tabs per strip type: the tables of the tabs each type builds.
#include "app/navigation/sub_menu_buttons.h"

#include <initializer_list>

namespace {

// Which views of a strip show a tab: a national team's view leaves the club-only tabs out and keeps some built
// but hidden in the place of the tab before them.
enum class InNational : uint8_t { Shown, Left, HiddenInPlace };

struct Row {
    const char* name;
    const char* label;
    int width;
    const char* slot;
    InNational national = InNational::Shown;
};

const char* const kSeparatorName = "dark_overlay_20";

// Appends the rows side by side from x; every tab is 30 high at y 0 (the widget's part). In a national team's
// view (`national`) the rows marked for it are left out or stand hidden in the place of the tab before them.
void appendRow(std::vector<SubMenuTab>& out, std::initializer_list<Row> rows, int x = 0, bool national = false)
{
    int previousX = x;
    for (const Row& r : rows) {
        if (national && r.national == InNational::Left)
            continue;
        const bool inPlace = national && r.national == InNational::HiddenInPlace;
        SubMenuTab t;
        t.objectName = r.name;
        t.label = r.label;
        t.slot = r.slot;
        t.x = inPlace ? previousX : x;
        t.width = r.width;
        t.hidden = inPlace;
        out.push_back(t);
        if (inPlace)
            continue;
        previousX = x;
        x += r.width;
    }
}

void appendTab(std::vector<SubMenuTab>& out, const char* name, const char* label, int x, int width, const char* slot)
{
    SubMenuTab t;
    t.objectName = name;
    t.label = label;
    t.slot = slot;
    t.x = x;
    t.width = width;
    out.push_back(t);
}

void appendSeparator(std::vector<SubMenuTab>& out, int x, uint8_t role = 0)
{
    SubMenuTab t;
    t.objectName = kSeparatorName;
    t.x = x;
    t.width = 1;
    t.separator = true;
    t.separatorRole = role;
    out.push_back(t);
}

void roster(std::vector<SubMenuTab>& out)
{
    // "Possible Players" is built hidden; "Contracts" takes its place, and updateDialog decides which shows.
    appendTab(out, "_activeRoster", "Active Roster", 0, 100, "openActiveRosterSlot");
    appendSeparator(out, 100);
    appendTab(out, "_posPlayers", "Possible Players", 101, 135, "openPossiblePlayersSlot");
    out.back().hidden = true;
    appendSeparator(out, 236, 1);
    appendTab(out, "_contractMax", "Contracts", 101, 100, "openContractMaxSlot");
    appendSeparator(out, 201, 2);
    const Row rest[] = {
        {"_protectedList", "Protected List", 100, "openProtectedListSlot"},
        {"_injuryList", "Injury List", 100, "openInjuryListSlot"},
        {"_waiver", "Waivers", 100, "openWaiverSlot"},
        {"_tradeBlock", "Trading Block", 100, "openTradeBlockSlot"},
        {"_shortList", "Short List", 100, "openShortListSlot"},
        {"_reserveList", "Reserve List", 100, "openReserveListSlot"},
    };
    int x = 202;
    for (const Row& r : rest) {
        appendTab(out, r.name, r.label, x, r.width, r.slot);
        x += r.width;
        if (&r != &rest[5])
            appendSeparator(out, x++);
    }
}

void lines(std::vector<SubMenuTab>& out)
{
    const Row rows[] = {
        {"_even_strength_lines", "5 on 5", 150, "openEvenStrengthLinesSlot"},
        {"_pp_lines", "Power Play", 150, "openPPLinesSlot"},
        {"_pk_lines", "Penalty Killing", 150, "openPKLinesSlot"},
        {"_special_lines", "4 on 4 / 3 on 3", 150, "openSpecialLinesSlot"},
        {"_goalie_starts", "Goalie Starts", 150, "openGoalieStartsSlot"},
        // The way from the lines to the tactics screens.
        {"_lines_tactics", "Tactics", 150, "openTacticsScreenSlot"},
    };
    int x = 0;
    for (const Row& r : rows) {
        appendTab(out, r.name, r.label, x, r.width, r.slot);
        x += r.width;
        appendSeparator(out, x++);
    }
}

void standings(std::vector<SubMenuTab>& out)
{
    appendRow(out, {{"_div", "Division", 85, "openStandingsDivisionSlot"},
                    {"_conf", "Conference", 85, "openStandingsConfernceSlot"},
                    {"_league", "League", 85, "openStandingsLeagueSlot"},
                    {"_prePlayoffs", "Pre-Playoffs", 85, "openStandingsPrePlayoffsSlot"},
                    {"_playoffs", "Playoffs", 85, "openStandingsPlayoffsSlot"},
                    {"_preRelegation", "Pre-Rel.", 85, "openStandingsPreRelegationUpSlot"},
                    {"_relegation", "Relegation", 85, "openStandingsRelegationSlot"},
                    {"_relegationUp", "Promotion", 85, "openStandingsRelegationUpSlot"},
                    {"_tournament", "Tournament", 165, "openStandingsTournamentSlot"}});
}

void leagueStats(std::vector<SubMenuTab>& out, bool nationalView)
{
    appendRow(out, {{"_skatingLeader", "Leaders", 100, "openSkaterLeaderSlot"},
                    {"_goalieLeader", "Goalie Leaders", 100, "openGoalieLeaderSlot"},
                    {"_playerStats", "Player Stats", 100, "openPlayerStatsSlot"},
                    {"_teamStats", "Team Stats", 100, "openTeamStatsSlot"}});
    if (!nationalView)
        appendTab(out, "_teamAttendance", "Team Attendance", 400, 110, "openTeamAttendanceSlot");
}

void twoTabs(std::vector<SubMenuTab>& out, int width, Row first, Row second)
{
    first.width = width;
    second.width = width;
    appendRow(out, {first, second});
}

void player(std::vector<SubMenuTab>& out, bool career, const SubMenuBuildState& s)
{
    const bool ratingsOff = s.blindMode || s.retiredPlayer;
    struct PlayerRow {
        Row row;
        bool disabled;
        bool built;
    };
    const PlayerRow rows[] = {
        {{"_playerProfile", "Profile", 85, "openPlayerInfoSlot"}, false, true},
        {{"_playerRatings", "Ratings", 85, "openPlayerRatingsSlot"}, ratingsOff, true},
        {{"_playerScouting", "Scouting", 85, "openPlayerScoutingSlot"}, false, true},
        {{"_playerContract", "Contract", 85, "openPlayerContractSlot"}, s.retiredPlayer, true},
        {{"_playerSeasonStats", "Season Stats", 85, "openPlayerSeasonStatsSlot"}, s.retiredPlayer, true},
        {{"_playerGameByGame", "Game by Game", 105, "openPlayerGameByGameSlot"}, s.retiredPlayer, !career},
        {{"_playerCareerStats", "Career Stats", 85, "openPlayerCareerStatsSlot"}, false, true},
        {{"_playerHistoryTransactions", "History", 85, "openPlayerHistorySlot"}, false, true},
        // The career-statistics strip keeps "Edit" open for retired players.
        {{"_playerEditBio", "Edit", 85, "openPlayerEditBioSlot"}, s.retiredPlayer && !career, true},
    };
    int x = 0;
    for (const PlayerRow& r : rows) {
        if (!r.built)
            continue;
        appendTab(out, r.row.name, r.row.label, x, r.row.width, r.row.slot);
        if (r.disabled) {
            out.back().disabled = true;
            out.back().sheet = TabSheet::Disabled;
        }
        x += r.row.width;
    }
}

void homeTabs(std::vector<SubMenuTab>& out, bool league)
{
    if (league)
        appendRow(out, {{"_leagueHomeOverview", "League Home", 100, "openLeagueHomeScreenSlot"},
                        {"_leagueData", "League Data", 100, "openLeagueDataScreenSlot"},
                        {"_leagueHomeNews", "News", 100, "openManagerNewsScreenLeagueSlot"}});
    else
        appendRow(out, {{"_teamHomeOverview", "Team Home", 100, "openTeamHomeScreenSlot"},
                        {"_teamData", "Team Data", 100, "openTeamDataScreenSlot"},
                        {"_teamHomeNews", "News", 100, "openManagerNewsScreenTeamSlot"}});
}

void leagueHistory(std::vector<SubMenuTab>& out, bool national)
{
    // A tournament's view: "Staff Index" shares the place of "Player Index" and stays hidden; no rookie records.
    appendRow(out,
              {{"_leagueCareerStats", "Stats", 100, "openLeagueHistoryCareerSlot"},
               {"_leagueCareerPlayerIndex", "Player Index", 100, "openLeagueHistoryPlayerindexSlot"},
               {"_leagueCareerStaffIndex", "Staff Index", 100, "openLeagueHistoryStaffindexSlot",
                InNational::HiddenInPlace},
               {"_leagueCareerAwards", "Awards", 100, "openLeagueHistoryAwardsSlot"},
               {"_leagueCareerLeaderboards", "Leaderboards", 100, "openLeagueHistoryLeaderboardsSlot"},
               {"_leagueCareerGameRecords", "Game Records", 120, "openLeagueHistoryGameRecordsSlot"},
               {"_leagueCareerGameRecordsRookie", "Game Records Rookie", 150, "openLeagueHistoryGameRecordsRookieSlot",
                InNational::Left},
               {"_leagueCareerAllstars", "All-Star Games", 100, "openLeagueHistoryAllstarSlot"}},
              0, national);
}

void leagueSeason(std::vector<SubMenuTab>& out, bool national)
{
    if (national) {
        // The third tab reads "Standings" but opens the tournament's playoffs view.
        appendRow(out, {{"_leagueSeasonCareer", "Seasons", 100, "openLeagueHistoryCareerSlot"},
                        {"_leagueSeasonStats", "Stats", 100, "openLeagueHistorySeasonSlot"},
                        {"_leagueSeasonPlayoffs", "Standings", 100, "openLeagueHistorySeasonPlayoffsSlot"}});
        return;
    }
    appendRow(out, {{"_leagueSeasonCareer", "Seasons", 100, "openLeagueHistoryCareerSlot"},
                    {"_leagueSeasonStats", "Stats", 100, "openLeagueHistorySeasonSlot"},
                    {"_leagueSeasonStandings", "Standings", 100, "openLeagueHistorySeasonStandingsSlot"},
                    {"_leagueSeasonPrePlayoffs", "Pre-Playoffs", 100, "openLeagueHistorySeasonPrePlayoffsSlot"},
                    {"_leagueSeasonPlayoffs", "Playoffs", 100, "openLeagueHistorySeasonPlayoffsSlot"},
                    {"_leagueSeasonRelegation", "Relegation", 100, "openLeagueHistorySeasonRelegationSlot"},
                    {"_leagueSeasonInterleaguePlayoffs", "Tournament", 100,
                     "openLeagueHistorySeasonInterleaguePlayoffsSlot"},
                    {"_leagueSeasonDraft", "Draft", 100, "openLeagueHistorySeasonDraftSlot"}});
}

void teamSeason(std::vector<SubMenuTab>& out, bool withDraft)
{
    appendRow(out, {{"_teamSeasonCareerStats", "Seasons", 100, "openTeamHistoryCareerSlot"},
                    {"_teamSeasonStats", "Stats", 100, "openTeamHistorySeasonSlot"}});
    if (withDraft)
        appendTab(out, "_teamSeasonDraft", "Draft", 200, 100, "openTeamHistorySeasonDraftSlot");
}

void teamHistory(std::vector<SubMenuTab>& out, bool shortLabels, bool national)
{
    // A national team's view: "Staff Index" shares the place of "Player Index" and stays hidden; no club lists.
    constexpr InNational kClubOnly = InNational::Left;
    appendRow(out,
              {{"_teamCareerStats", "Stats", 70, "openTeamHistoryCareerSlot"},
               {"_teamCareerPlayerIndex", "Player Index", 90, "openTeamHistoryPlayerindexSlot"},
               {"_teamCareerStaffIndex", "Staff Index", 90, "openTeamHistoryStaffindexSlot", InNational::HiddenInPlace},
               {"_teamCareerLeaderboards", "Leaderboards", 90, "openTeamHistoryLeaderboardsSlot"},
               {"_teamCareerAlumni", "Alumni Lists", 90, "openTeamHistoryAlumniSlot", kClubOnly},
               {"_teamCareerJerseyNumbers", "Jersey Numbers", 100, "openTeamHistoryJerseyNumbersSlot", kClubOnly},
               {"_teamCareerGameRecords", "Game Records", 100, "openTeamHistoryGameRecordsSlot"},
               {"_teamCareerGameRecordsRookie", shortLabels ? "Game Rec. Rookie" : "Rookie Records", 110,
                "openTeamHistoryGameRecordsRookieSlot", kClubOnly},
               {"_teamCareerGameRecordsPlayoffs", "Game Rec. PO", 100, "openTeamHistoryGameRecordsPlayoffsSlot",
                kClubOnly},
               {"_teamCareerGameRecordsPlayoffsRookie", shortLabels ? "Game Rec. PO Rookie" : "Rookie PO Records", 140,
                "openTeamHistoryGameRecordsPlayoffsRookieSlot", kClubOnly}},
              0, national);
}

// The tab that a strip which loads its sheets at build shows active; null for none.
const char* ownTab(int type)
{
    switch (type) {
    case 4: return "_transferCenter";
    case 5: return "_transferSummary";
    case 6: return "_salaryObligations";
    case 14: return "_staffProfile";
    case 24: return "_teamSeasonStats";
    case 25: return "_teamSeasonDraft";
    case 26: return "_teamCareerStats";
    case 27: return "_teamCareerLeaderboards";
    case 28: return "_teamCareerPlayerIndex";
    case 30: return "_teamStaff";
    case 31: return "_staffFreeAgents";
    case 33: return "_teamScouting";
    case 34: return "_activeScouting";
    default: return nullptr;
    }
}

}  // namespace

bool subMenuLoadsSheetsAtBuild(int type)
{
    // Type 31 loads them too: updateDialog leaves its tabs alone, so without them they would never be styled.
    switch (type) {
    case 0: case 1: case 4: case 5: case 6: case 14: case 24: case 25: case 26: case 27: case 28: case 30:
    case 31: case 33: case 34:
        return true;
    default:
        return false;
    }
}

std::vector<SubMenuTab> subMenuTabs(int type, const SubMenuBuildState& s)
{
    std::vector<SubMenuTab> out;
    switch (type) {
    case 0: roster(out); break;
    case 1: lines(out); break;
    case 2: standings(out); break;
    case 3: leagueStats(out, s.nationalView); break;
    case 4: case 5:
        twoTabs(out, 120, {"_transferCenter", "Free Agent Centre", 0, "openTransferCenterSlot"},
                {"_transferSummary", "Transfer Summary", 0, "openTransferSummarySlot"});
        break;
    case 6:
        twoTabs(out, 100, {"_salaryObligations", "Salary", 0, "openSalaryObligationsSlot"},
                {"_salaryObligationsCapHit", "Cap Hit", 0, "openSalaryObligationsCapHitSlot"});
        break;
    case 7:
        twoTabs(out, 100, {"_searchPlayer", "Player", 0, "openSearchPlayerSlot"},
                {"_searchStaff", "Staff", 0, "openSearchStaffSlot"});
        break;
    case 8:
        appendRow(out, {{"_leagueRoster", "Free Agents", 110, "openLeagueRosterFasSlot"},
                        {"_leagueRosterPossibleFAs", "Upcoming FAs", 110, "openLeagueRosterPossibleFasSlot"},
                        {"_leagueTradingBlock", "Trading Block", 110, "openLeagueRosterTradingBlockSlot"},
                        {"_leagueWaiver", "Waivers", 110, "openLeagueRosterWaiverSlot"},
                        {"_leagueRfa", "RFA / Offer Sheets", 110, "openLeagueRosterRfaSlot"},
                        {"_leagueInjuryList", "Injury List", 110, "openLeagueRosterInjuryListSlot"}});
        break;
    case 9:
        twoTabs(out, 100, {"_milestonesSkater", "Skater", 0, "openMilestoneWatchSkaterSlot"},
                {"_milestonesGoalie", "Goalie", 0, "openMilestoneWatchGoalieSlot"});
        break;
    case 10:
        twoTabs(out, 120, {"_leagueEditInfo", "Info", 0, "openLeagueEditInfoSlot"},
                {"_leagueEditRules", "Rules", 0, "openLeagueEditRulesSlot"});
        out.back().disabled = !s.leagueRulesEditable;
        break;
    case 11:
        twoTabs(out, 100, {"_hofSkater", "Skater", 0, "openHofSkaterSlot"},
                {"_hofGoalie", "Goalie", 0, "openHofGoalieSlot"});
        break;
    case 12: case 13: player(out, type == 13, s); break;
    case 14:
        twoTabs(out, 85, {"_staffProfile", "Profile", 0, "openStaffInfoSlot"},
                {"_staffEdit", "Edit", 0, "openStaffEditSlot"});
        break;
    case 15: leagueHistory(out, s.nationalView); break;
    case 16: case 17: case 18: case 19: case 36: case 40: case 41: leagueHistory(out, false); break;
    case 20: case 23: leagueSeason(out, s.nationalView); break;
    case 21: case 22: leagueSeason(out, false); break;
    case 24: teamSeason(out, !s.nationalView); break;
    case 25: teamSeason(out, true); break;
    case 26: case 29: case 38: case 39: case 42: teamHistory(out, false, s.nationalView); break;
    case 27: case 28: teamHistory(out, true, false); break;
    case 30: case 31:
        twoTabs(out, 120, {"_teamStaff", "Team Staff", 0, "openTeamStaffScreenSlot"},
                {"_staffFreeAgents", "Free Agents", 0, "openStaffFreeAgentsScreenSlot"});
        break;
    case 32:
        twoTabs(out, 120, {"_gameSettings", "Game Settings", 0, "openGameSettingsSlot"},
                {"_gameSettingsFacegen", "Face Settings", 0, "openGameSettingsFacegenSlot"});
        break;
    case 33: case 34:
        twoTabs(out, 120, {"_teamScouting", "Scouting", 0, "openTeamScoutingScreenSlot"},
                {"_activeScouting", "Active Scouting", 0, "openActiveScoutingScreenSlot"});
        break;
    case 35:
        appendRow(out, {{"_tactics", "Tactics", 120, "openTacticsScreenSlot"},
                        {"_tacticDepthCharts", "Gameplan", 120, "openTacticDepthChartsScreenSlot"},
                        {"_tacticTemplates", "Templates", 120, "openTacticTemplatesScreenSlot"}});
        break;
    case 37:
        appendRow(out, {{"_csOne", "Futures List", 100, "openCentralScoutingFutureListSlot"},
                        {"_csTwo", "Watch List", 100, "openCentralScoutingWatchListSlot"},
                        {"_csThree", "Midterm Ranking", 100, "openCentralMidtermRankingSlot"},
                        {"_csFour", "Final Ranking", 100, "openCentralFinalRankingSlot"}});
        break;
    case 43: case 45: case 48: homeTabs(out, false); break;
    case 44: case 46: case 47: homeTabs(out, true); break;
    default: break;  // no tabs
    }

    // Sheets at build: none for the roster and lines strips; the own tab active and the others normal for the
    // strips that load their sheets; a tab disabled at build takes the disabled sheet (player strips).
    if (subMenuLoadsSheetsAtBuild(type) && type != 0 && type != 1) {
        const char* own = ownTab(type);
        for (SubMenuTab& t : out) {
            if (t.separator || t.sheet == TabSheet::Disabled)
                continue;
            t.sheet = own && QLatin1String(t.objectName) == QLatin1String(own) ? TabSheet::Active : TabSheet::Normal;
        }
    }
    return out;
}
