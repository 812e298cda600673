// The sub-menu strip's tabs per strip type: the tables of the tabs each type builds and what each asks for.
#include "app/navigation/sub_menu_buttons.h"

#include <initializer_list>

namespace {

using R = ScreenRequest;

// Which views of a strip show a tab: a national team's view leaves the club-only tabs out and keeps some built
// but hidden in the place of the tab before them.
enum class InNational : uint8_t { Shown, Left, HiddenInPlace };

// What a tab asks for: its request, the maker that makes it from the strip and the world at the click, and what
// the click does to the strip.
struct Ask {
    // Not explicit on purpose of use: the tables below write a bare ScreenRequest where a Row
    // needs an Ask, and this constructor converts it, with no maker and the plain click. Marked
    // explicit, those rows would no longer compile.
    Ask(ScreenRequest r, SubMenuTabRequestMaker m = nullptr, TabClick c = TabClick::Ask)
        : request(r), make(m), click(c)
    {
    }
    ScreenRequest request;
    SubMenuTabRequestMaker make;
    TabClick click;
};

// The tabs of the staff, scouting and tactics strips mark themselves when clicked.
Ask highlighting(const ScreenRequest& r)
{
    // Changes only what the click does to the strip; the request goes in without a maker.
    return Ask(r, nullptr, TabClick::Highlight);
}

// The season tabs ask for the strip's season, the player tabs for the strip's player.
Ask season(const ScreenRequest& r)
{
    return Ask(r, takeStripYear);
}

// The rows give -1 in place of a player, because the tables are built before the click and the
// maker takes the player from the strip.
Ask playerPage(const ScreenRequest& r)
{
    return Ask(r, takeStripPlayerRetirement);
}

// The mode numbers do not follow the order of the tabs: "Pre-Playoffs" is 4 but stands before
// "Playoffs" with 3. The number has to stay with its row when rows are moved.
Ask standingsMode(int mode)
{
    return Ask(R::standings(mode), standingsTabRequest, TabClick::Standings);
}

// An aggregate filled by position, so the order of the fields is the order of the values in every
// table below. Inserting a field in the middle would shift them all.
struct Row {
    const char* name;
    const char* label;
    int width;
    Ask ask;
    // Only appendRow reads this, and only when it is called with `national` true. Rows that are
    // placed through appendTab ignore it.
    InNational national = InNational::Shown;
};

// Shared by appendRow and appendTab, so that request, maker and click are always copied together.
void setAsk(SubMenuTab& t, const Ask& ask)
{
    t.request = ask.request;
    t.make = ask.make;
    t.click = ask.click;
}

// All separators carry this one name, so a name look-up cannot tell them apart; separatorRole
// marks the ones that need it.
const char* const kSeparatorName = "dark_overlay_20";

// Appends the rows side by side from x; every tab is 30 high at y 0 (the widget's part). In a national team's
// view (`national`) the rows marked for it are left out or stand hidden in the place of the tab before them.
void appendRow(std::vector<SubMenuTab>& out, std::initializer_list<Row> rows, int x = 0, bool national = false)
{
    // The x of the last tab that took up room, used for a tab that stands hidden in its place.
    int previousX = x;
    for (const Row& r : rows) {
        // A tab left out takes no width, so the following ones close the gap.
        if (national && r.national == InNational::Left)
            continue;
        const bool inPlace = national && r.national == InNational::HiddenInPlace;
        SubMenuTab t;
        t.objectName = r.name;
        t.label = r.label;
        setAsk(t, r.ask);
        t.x = inPlace ? previousX : x;
        t.width = r.width;
        t.hidden = inPlace;
        out.push_back(t);
        // A hidden tab moves neither x nor previousX: the next visible tab starts where it would
        // without it, and a second hidden tab in a row would share the same place.
        if (inPlace)
            continue;
        previousX = x;
        x += r.width;
    }
}

// Places one tab at a given x, whatever is already in the list. The caller does the adding up and
// must keep x in step with the widths before it.
void appendTab(std::vector<SubMenuTab>& out, const char* name, const char* label, int x, int width, const Ask& ask)
{
    SubMenuTab t;
    t.objectName = name;
    t.label = label;
    setAsk(t, ask);
    t.x = x;
    t.width = width;
    out.push_back(t);
}

// One pixel wide, so a caller that goes on after it has to add 1 to its x. Label and request keep
// their defaults.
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

// Two layouts share the space from x 101: "Possible Players" up to its separator at 236 (role 1),
// and "Contracts" up to its separator at 201 (role 2). The two roles let the separators be told
// apart although their names are equal. The tabs after them are placed for the "Contracts" layout.
void roster(std::vector<SubMenuTab>& out)
{
    // "Possible Players" is built hidden; "Contracts" takes its place, and updateDialog decides which shows.
    appendTab(out, "_activeRoster", "Active Roster", 0, 100, R::roster(-1, -1));
    appendSeparator(out, 100);
    appendTab(out, "_posPlayers", "Possible Players", 101, 135, R::roster(-19, -1));
    // Has to follow its appendTab directly, since out.back() is the separator after the next call.
    out.back().hidden = true;
    appendSeparator(out, 236, 1);
    appendTab(out, "_contractMax", "Contracts", 101, 100, R::roster(-2, -1));
    appendSeparator(out, 201, 2);
    const Row rest[] = {
        {"_protectedList", "Protected List", 100, R::roster(-11, -1)},
        {"_injuryList", "Injury List", 100, R::roster(-3, -1)},
        {"_waiver", "Waivers", 100, R::roster(-4, -1)},
        {"_tradeBlock", "Trading Block", 100, R::roster(-8, -1)},
        {"_shortList", "Short List", 100, R::roster(-15, -1)},
        {"_reserveList", "Reserve List", 100, Ask(R::roster(-9, -1), reserveListRequest)},
    };
    // 101 + 100 for "Contracts" and 1 for its separator. From here the tabs start at 202, 303,
    // 404, 505, 606 and 707.
    int x = 202;
    for (const Row& r : rest) {
        appendTab(out, r.name, r.label, x, r.width, r.ask);
        x += r.width;
        // Compares addresses to leave out the separator after the last tab, so the loop must run
        // by reference and the index must be that of the last row. With a row added and the 5
        // kept, the separator would be missing between the last two tabs.
        if (&r != &rest[5])
            appendSeparator(out, x++);
    }
}

void lines(std::vector<SubMenuTab>& out)
{
    const Row rows[] = {
        {"_even_strength_lines", "5 on 5", 150, R::lineup(0)},
        {"_pp_lines", "Power Play", 150, R::lineup(1)},
        {"_pk_lines", "Penalty Killing", 150, R::lineup(2)},
        {"_special_lines", "4 on 4 / 3 on 3", 150, R::lineup(3)},
        {"_goalie_starts", "Goalie Starts", 150, R::lineup(4)},
        // The way from the lines to the tactics screens, under their own strip: the lines strip keeps only the
        // lines under it.
        {"_lines_tactics", "Tactics", 150, R::tactics().withStrip()},
    };
    int x = 0;
    for (const Row& r : rows) {
        appendTab(out, r.name, r.label, x, r.width, r.ask);
        x += r.width;
        // The separator stands at the tab's end and x then moves on by its one pixel, so the tabs
        // start at 0, 151, 302, 453, 604 and 755. Unlike the roster strip, this one also ends with
        // a separator, at 905.
        appendSeparator(out, x++);
    }
}

void standings(std::vector<SubMenuTab>& out)
{
    // All nine tabs are built whatever the league plays; this function takes no state to choose
    // by. Eight tabs of 85 put the wider "Tournament" at x 680.
    appendRow(out, {{"_div", "Division", 85, standingsMode(0)},
                    {"_conf", "Conference", 85, standingsMode(1)},
                    {"_league", "League", 85, standingsMode(2)},
                    {"_prePlayoffs", "Pre-Playoffs", 85, standingsMode(4)},
                    {"_playoffs", "Playoffs", 85, standingsMode(3)},
                    {"_preRelegation", "Pre-Rel.", 85, standingsMode(8)},
                    {"_relegation", "Relegation", 85, standingsMode(5)},
                    {"_relegationUp", "Promotion", 85, standingsMode(7)},
                    {"_tournament", "Tournament", 165, standingsMode(6)}});
}

void leagueStats(std::vector<SubMenuTab>& out, bool nationalView)
{
    appendRow(out, {{"_skatingLeader", "Leaders", 100, R::leagueStats(0)},
                    {"_goalieLeader", "Goalie Leaders", 100, R::leagueStats(3)},
                    {"_playerStats", "Player Stats", 100, R::leagueStats(2)},
                    {"_teamStats", "Team Stats", 100, R::leagueStats(1)}});
    // The x of 400 is the sum of the four widths above and has to change with them. A national
    // view ends after "Team Stats".
    if (!nationalView)
        appendTab(out, "_teamAttendance", "Team Attendance", 400, 110, R::leagueStats(4));
}

// The rows come in by value, so the shared width can be written into them; that is why the callers
// put 0 as the width.
void twoTabs(std::vector<SubMenuTab>& out, int width, Row first, Row second)
{
    first.width = width;
    second.width = width;
    appendRow(out, {first, second});
}

void player(std::vector<SubMenuTab>& out, bool career, const SubMenuBuildState& s)
{
    // Ratings close for two reasons, blind mode or a retired player, while the contract and season
    // tabs depend on retirement alone.
    const bool ratingsOff = s.blindMode || s.retiredPlayer;
    struct PlayerRow {
        Row row;
        bool disabled;
        bool built;
    };
    // `disabled` keeps a tab visible in its place, `built` false leaves it out altogether. Only
    // "Game by Game" uses the latter, on the career strip.
    const PlayerRow rows[] = {
        {{"_playerProfile", "Profile", 85, playerPage(R::playerInfo(-1, false, 0))}, false, true},
        {{"_playerRatings", "Ratings", 85, playerPage(R::playerInfo(-1, false, 1))}, ratingsOff, true},
        {{"_playerScouting", "Scouting", 85, playerPage(R::playerInfo(-1, false, 2))}, false, true},
        {{"_playerContract", "Contract", 85, playerPage(R::playerInfo(-1, false, 3))}, s.retiredPlayer, true},
        {{"_playerSeasonStats", "Season Stats", 85, playerPage(R::playerInfo(-1, false, 4))}, s.retiredPlayer, true},
        {{"_playerGameByGame", "Game by Game", 105, playerPage(R::playerInfo(-1, false, 7))}, s.retiredPlayer, !career},
        {{"_playerCareerStats", "Career Stats", 85, playerPage(R::playerInfo(-1, false, 5))}, false, true},
        {{"_playerHistoryTransactions", "History", 85, playerPage(R::playerInfo(-1, false, 6))}, false, true},
        // The career-statistics strip keeps "Edit" open for retired players.
        {{"_playerEditBio", "Edit", 85, playerPage(R::playerEdit(-1, false, 0))}, s.retiredPlayer && !career, true},
    };
    int x = 0;
    for (const PlayerRow& r : rows) {
        // Skipped before x is advanced, so the later tabs move up: "Career Stats" starts at 5 * 85
        // = 425 on the career strip and at 425 + 105 = 530 on the other.
        if (!r.built)
            continue;
        appendTab(out, r.row.name, r.row.label, x, r.row.width, r.row.ask);
        // The sheet is set here as well as the flag, because the player strips are not among the
        // types that get their sheets at the end of subMenuTabs.
        if (r.disabled) {
            out.back().disabled = true;
            out.back().sheet = TabSheet::Disabled;
        }
        x += r.row.width;
    }
}

void homeTabs(std::vector<SubMenuTab>& out, bool league)
{
    // Both "News" tabs start from the same request; only the maker makes it the league's or the
    // club's news. Every tab here asks for its screen together with a strip.
    if (league)
        appendRow(out, {{"_leagueHomeOverview", "League Home", 100, R::leagueHome().withStrip()},
                        {"_leagueData", "League Data", 100, R::leagueData().withStrip()},
                        {"_leagueHomeNews", "News", 100, Ask(R::news().withStrip(), leagueNewsRequest)}});
    else
        appendRow(out, {{"_teamHomeOverview", "Team Home", 100, R::teamHome().withStrip()},
                        {"_teamData", "Team Data", 100, R::teamData().withStrip()},
                        {"_teamHomeNews", "News", 100, Ask(R::news().withStrip(), teamNewsRequest)}});
}

// In the national view "Awards" moves up to x 200, "Leaderboards" to 300 and "Game Records" to
// 400, and "All-Star Games" follows at 520 instead of 770.
void leagueHistory(std::vector<SubMenuTab>& out, bool national)
{
    // A tournament's view: "Staff Index" shares the place of "Player Index" and stays hidden; no rookie records.
    appendRow(out,
              {{"_leagueCareerStats", "Stats", 100, R::leagueHistoryCareer()},
               {"_leagueCareerPlayerIndex", "Player Index", 100, R::leagueHistoryPlayerIndex()},
               {"_leagueCareerStaffIndex", "Staff Index", 100, R::leagueHistoryStaffIndex(),
                InNational::HiddenInPlace},
               {"_leagueCareerAwards", "Awards", 100, R::leagueHistoryAwards(0)},
               {"_leagueCareerLeaderboards", "Leaderboards", 100, R::leagueHistoryLeaderboards()},
               {"_leagueCareerGameRecords", "Game Records", 120, R::leagueHistoryGameRecords()},
               {"_leagueCareerGameRecordsRookie", "Game Records Rookie", 150, R::leagueHistoryGameRecordsRookie(),
                InNational::Left},
               {"_leagueCareerAllstars", "All-Star Games", 100, R::leagueHistoryAllstar()}},
              0, national);
}

void leagueSeason(std::vector<SubMenuTab>& out, bool national)
{
    // A table of its own and not marks in the rows, since the third tab pairs the playoffs tab's
    // name and request with another label.
    if (national) {
        // The third tab reads "Standings" but opens the tournament's playoffs view.
        appendRow(out, {{"_leagueSeasonCareer", "Seasons", 100, R::leagueHistoryCareer()},
                        {"_leagueSeasonStats", "Stats", 100, season(R::leagueHistorySeason())},
                        {"_leagueSeasonPlayoffs", "Standings", 100, season(R::leagueHistorySeasonPlayoffs(-1, 0))}});
        return;
    }
    // "Seasons" is the one tab without the season maker, as it is not tied to a single season. The
    // last argument of the playoffs request picks the view: 1 pre-playoffs, 0 playoffs, 3
    // relegation, 2 tournament.
    appendRow(out, {{"_leagueSeasonCareer", "Seasons", 100, R::leagueHistoryCareer()},
                    {"_leagueSeasonStats", "Stats", 100, season(R::leagueHistorySeason())},
                    {"_leagueSeasonStandings", "Standings", 100, season(R::leagueHistorySeasonStandings())},
                    {"_leagueSeasonPrePlayoffs", "Pre-Playoffs", 100, season(R::leagueHistorySeasonPlayoffs(-1, 1))},
                    {"_leagueSeasonPlayoffs", "Playoffs", 100, season(R::leagueHistorySeasonPlayoffs(-1, 0))},
                    {"_leagueSeasonRelegation", "Relegation", 100, season(R::leagueHistorySeasonPlayoffs(-1, 3))},
                    {"_leagueSeasonInterleaguePlayoffs", "Tournament", 100,
                     season(R::leagueHistorySeasonPlayoffs(-1, 2))},
                    {"_leagueSeasonDraft", "Draft", 100, season(R::leagueHistorySeasonDraft(-1, -1))}});
}

void teamSeason(std::vector<SubMenuTab>& out, bool withDraft)
{
    appendRow(out, {{"_teamSeasonCareerStats", "Seasons", 100, R::teamHistoryCareer()},
                    {"_teamSeasonStats", "Stats", 100, season(R::teamHistorySeason())}});
    // Starts at 200, after the two tabs of 100 above.
    if (withDraft)
        appendTab(out, "_teamSeasonDraft", "Draft", 200, 100, season(R::teamHistorySeasonDraft()));
}

void teamHistory(std::vector<SubMenuTab>& out, bool shortLabels, bool national)
{
    // A national team's view: "Staff Index" shares the place of "Player Index" and stays hidden; no club lists.
    constexpr InNational kClubOnly = InNational::Left;
    // `shortLabels` changes only the text of two rookie tabs; names, widths and requests stay the
    // same. Of the two flags of the game-records request, the first goes with the rookie tabs and
    // the second with the playoff tabs. In the national view "Leaderboards" starts at 160 and
    // "Game Records" at 250, where the strip ends at 350.
    appendRow(out,
              {{"_teamCareerStats", "Stats", 70, R::teamHistoryCareer()},
               {"_teamCareerPlayerIndex", "Player Index", 90, R::teamHistoryPlayerIndex()},
               {"_teamCareerStaffIndex", "Staff Index", 90, R::teamHistoryStaffIndex(), InNational::HiddenInPlace},
               {"_teamCareerLeaderboards", "Leaderboards", 90, R::teamHistoryLeaderboards()},
               {"_teamCareerAlumni", "Alumni Lists", 90, R::teamHistoryAlumni(), kClubOnly},
               {"_teamCareerJerseyNumbers", "Jersey Numbers", 100, R::teamHistoryJerseyNumbers(), kClubOnly},
               {"_teamCareerGameRecords", "Game Records", 100, R::teamHistoryGameRecords(false, false)},
               {"_teamCareerGameRecordsRookie", shortLabels ? "Game Rec. Rookie" : "Rookie Records", 110,
                R::teamHistoryGameRecords(true, false), kClubOnly},
               {"_teamCareerGameRecordsPlayoffs", "Game Rec. PO", 100, R::teamHistoryGameRecords(false, true),
                kClubOnly},
               {"_teamCareerGameRecordsPlayoffsRookie", shortLabels ? "Game Rec. PO Rookie" : "Rookie PO Records", 140,
                R::teamHistoryGameRecords(true, true), kClubOnly}},
              0, national);
}

// The tab that a strip which loads its sheets at build shows active; null for none.
const char* ownTab(int type)
{
    // The names must match those in the tables letter for letter; if one differs, no tab of that
    // strip becomes active. Types 0 and 1 are absent because subMenuTabs sets no sheets for them.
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
    // Types 0 and 1 count here, yet their tabs come out of subMenuTabs without a sheet. A type
    // added to this list also needs a case in ownTab if one of its tabs is to start active.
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
    // Several types share one set of tabs and differ only in the tab that ownTab makes active,
    // such as 4 and 5, 30 and 31, or 33 and 34.
    switch (type) {
    case 0: roster(out); break;
    case 1: lines(out); break;
    case 2: standings(out); break;
    case 3: leagueStats(out, s.nationalView); break;
    case 4: case 5:
        twoTabs(out, 120, {"_transferCenter", "Free Agent Centre", 0, R::transferCenter(false)},
                {"_transferSummary", "Transfer Summary", 0, R::transferSummary()});
        break;
    case 6:
        twoTabs(out, 100, {"_salaryObligations", "Salary", 0, R::salaryObligations(true)},
                {"_salaryObligationsCapHit", "Cap Hit", 0, Ask(R::salaryObligations(false), capHitRequest)});
        break;
    case 7:
        twoTabs(out, 100, {"_searchPlayer", "Player", 0, R::search(0)},
                {"_searchStaff", "Staff", 0, R::search(1)});
        break;
    case 8:
        appendRow(out, {{"_leagueRoster", "Free Agents", 110, R::leagueRoster(-5)},
                        {"_leagueRosterPossibleFAs", "Upcoming FAs", 110, R::leagueRoster(-13)},
                        {"_leagueTradingBlock", "Trading Block", 110, R::leagueRoster(-8)},
                        {"_leagueWaiver", "Waivers", 110, R::leagueRoster(-4)},
                        {"_leagueRfa", "RFA / Offer Sheets", 110, R::leagueRoster(-12)},
                        {"_leagueInjuryList", "Injury List", 110, R::leagueRoster(-3)}});
        break;
    case 9:
        twoTabs(out, 100, {"_milestonesSkater", "Skater", 0, R::milestoneWatch(0)},
                {"_milestonesGoalie", "Goalie", 0, R::milestoneWatch(1)});
        break;
    case 10:
        twoTabs(out, 120, {"_leagueEditInfo", "Info", 0, R::leagueEdit(0)},
                {"_leagueEditRules", "Rules", 0, R::leagueEdit(1)});
        // out.back() is "Rules", the second tab that twoTabs appended. Only the flag is set, since
        // type 10 does not load sheets at build.
        out.back().disabled = !s.leagueRulesEditable;
        break;
    case 11:
        twoTabs(out, 100, {"_hofSkater", "Skater", 0, R::hallOfFame(0)},
                {"_hofGoalie", "Goalie", 0, R::hallOfFame(1)});
        break;
    case 12: case 13: player(out, type == 13, s); break;
    case 14:
        twoTabs(out, 85, {"_staffProfile", "Profile", 0, highlighting(R::staffInfo())},
                {"_staffEdit", "Edit", 0, highlighting(R::personalEdit())});
        break;
    case 15: leagueHistory(out, s.nationalView); break;
    // These types pass a fixed false, so they show the full strip even when the state says
    // national view.
    case 16: case 17: case 18: case 19: case 36: case 40: case 41: leagueHistory(out, false); break;
    case 20: case 23: leagueSeason(out, s.nationalView); break;
    case 21: case 22: leagueSeason(out, false); break;
    // A national view has no "Draft" tab here. Type 25 builds it in every case, because that tab
    // is the one ownTab makes active for it.
    case 24: teamSeason(out, !s.nationalView); break;
    case 25: teamSeason(out, true); break;
    case 26: case 29: case 38: case 39: case 42: teamHistory(out, false, s.nationalView); break;
    // The two types with the short labels; they also build the club-only tabs whatever the view.
    case 27: case 28: teamHistory(out, true, false); break;
    case 30: case 31:
        twoTabs(out, 120, {"_teamStaff", "Team Staff", 0, highlighting(R::teamStaff())},
                {"_staffFreeAgents", "Free Agents", 0, highlighting(R::staffFreeAgents())});
        break;
    case 32:
        twoTabs(out, 120, {"_gameSettings", "Game Settings", 0, R::gameSettings(0)},
                {"_gameSettingsFacegen", "Face Settings", 0, R::gameSettings(1)});
        break;
    case 33: case 34:
        twoTabs(out, 120, {"_teamScouting", "Scouting", 0, highlighting(R::scouting())},
                {"_activeScouting", "Active Scouting", 0, highlighting(R::activeScouting())});
        break;
    case 35:
        appendRow(out, {{"_tactics", "Tactics", 120, highlighting(R::tactics())},
                        {"_tacticDepthCharts", "Gameplan", 120, highlighting(R::tacticDepthCharts())},
                        {"_tacticTemplates", "Templates", 120, highlighting(R::tacticTemplates())}});
        break;
    case 37:
        appendRow(out, {{"_csOne", "Futures List", 100, R::centralScouting(0)},
                        {"_csTwo", "Watch List", 100, R::centralScouting(1)},
                        {"_csThree", "Midterm Ranking", 100, R::centralScouting(2)},
                        {"_csFour", "Final Ranking", 100, R::centralScouting(3)}});
        break;
    case 43: case 45: case 48: homeTabs(out, false); break;
    case 44: case 46: case 47: homeTabs(out, true); break;
    // An unknown type gives an empty list, and the sheet step below has nothing to do.
    default: break;  // no tabs
    }

    // Sheets at build: none for the roster and lines strips; the own tab active and the others normal for the
    // strips that load their sheets; a tab disabled at build takes the disabled sheet (player strips).
    if (subMenuLoadsSheetsAtBuild(type) && type != 0 && type != 1) {
        const char* own = ownTab(type);
        for (SubMenuTab& t : out) {
            // The disabled sheet has to survive this loop, and separators get no tab sheet.
            if (t.separator || t.sheet == TabSheet::Disabled)
                continue;
            // QLatin1String compares the text; comparing the two char pointers would only compare
            // addresses. The test of `own` comes first because it can be null. For type 25 "Draft"
            // becomes active, "Seasons" and "Stats" normal.
            t.sheet = own && QLatin1String(t.objectName) == QLatin1String(own) ? TabSheet::Active : TabSheet::Normal;
        }
    }
    return out;
}
