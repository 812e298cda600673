// The sub-menu strip's tab tables: which tabs each strip type builds and where, and what the refresh makes of them
// for a page and a world state, on the small fixture world.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"
#include "app/navigation/sub_menu_buttons.h"
#include "foundation/colour_rules.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Separators sit in the same list as the tabs, so they are dropped before a test counts or looks
// up tabs. Hidden tabs stay in: a strip's count therefore covers tabs that are built but not
// shown. The result holds copies, separate from the list subMenuTabs returned.
std::vector<SubMenuTab> tabsOnly(int type, const SubMenuBuildState& state = {})
{
    std::vector<SubMenuTab> out;
    for (const SubMenuTab& t : subMenuTabs(type, state))
        if (!t.separator)
            out.push_back(t);
    return out;
}

QStringList names(const std::vector<SubMenuTab>& tabs)
{
    QStringList out;
    for (const SubMenuTab& t : tabs)
        out << QLatin1String(t.objectName);
    return out;
}

// The pointer returned points into the given vector, so it holds only while that vector lives and
// is not changed. Callers keep the vector in a named variable for this reason; a temporary would
// be gone before the pointer is read. Separators carry an object name too, hence the check on
// them. An unknown name gives null.
const SubMenuTab* tabNamed(const std::vector<SubMenuTab>& tabs, const char* name)
{
    for (const SubMenuTab& t : tabs)
        if (!t.separator && qstrcmp(t.objectName, name) == 0)
            return &t;
    return nullptr;
}

// The flag is a pointer to a bool member, so one helper can collect the tabs for any bool of
// SubMenuTab. Names come out in the order of the strip, and QStringList compares in order, so an
// expected list must follow strip order too.
QStringList matching(const std::vector<SubMenuTab>& tabs, bool SubMenuTab::*flag)
{
    QStringList out;
    for (const SubMenuTab& t : tabs)
        if (t.*flag)
            out << QLatin1String(t.objectName);
    return out;
}

SubMenuBuildState national()
{
    SubMenuBuildState s;
    s.nationalView = true;
    return s;
}

}  // namespace

TEST(SubMenuTabs, TypesWithoutTabsAndTheCountOfTheOthers)
{
    struct Case {
        int type;
        SubMenuBuildState state;
        size_t tabs;
    };
    // The same type can build fewer tabs in the national view: type 3 goes from 5 to 4, type 24
    // from 3 to 2 and type 26 from 10 to 5. Hidden tabs count as built, so the 7 of type 15
    // include its hidden _leagueCareerStaffIndex. Types -1, 49 and 1000 must give an empty list
    // and not fail.
    const Case cases[] = {
        {-1, {}, 0}, {49, {}, 0}, {1000, {}, 0},
        {0, {}, 9}, {1, {}, 6}, {2, {}, 9}, {3, {}, 5}, {3, national(), 4}, {8, {}, 6}, {12, {}, 9}, {13, {}, 8},
        {15, {}, 8}, {15, national(), 7}, {16, national(), 8}, {20, national(), 3}, {23, national(), 3},
        {21, national(), 8}, {22, {}, 8}, {24, {}, 3}, {24, national(), 2}, {25, national(), 3},
        {26, national(), 5}, {38, national(), 5}, {27, national(), 10}, {28, national(), 10}, {26, {}, 10},
        // The team staff index strip carries the team history tabs, like the other team history pages.
        {29, {}, 10}, {35, {}, 3}, {37, {}, 4}, {43, {}, 3}, {47, {}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tabsOnly(c.type, c.state).size(), c.tabs) << "type " << c.type;
}

TEST(SubMenuTabs, EveryTabHasAUniqueNameALabelAndAWidth)
{
    // Walks each type below the count in both views, so a type added there is checked without an
    // edit here. A type without tabs passes, since its loop over tabs has nothing to do.
    for (int type = 0; type < SUB_MENU_TYPE_COUNT; ++type) {
        for (bool nationalView : {false, true}) {
            SubMenuBuildState s;
            s.nationalView = nationalView;
            const std::vector<SubMenuTab> tabs = tabsOnly(type, s);
            QStringList seen = names(tabs);
            // If dropping duplicates makes the list shorter than the tabs, two tabs share a name.
            // Names must be unique within a strip because lookups go by name: tabNamed would
            // return the first of two and the second could never be reached.
            seen.removeDuplicates();
            EXPECT_EQ(seen.size(), int(tabs.size())) << "type " << type;
            for (const SubMenuTab& t : tabs) {
                EXPECT_TRUE(QByteArray(t.objectName).startsWith('_')) << t.objectName;
                // The pointer is tested before its first character is read, so a null label and an
                // empty one both fail here without a crash.
                EXPECT_TRUE(t.label && *t.label) << t.objectName;
                EXPECT_GT(t.width, 0);
            }
        }
    }
}

TEST(SubMenuTabs, RosterStripHidesPossiblePlayersUnderContracts)
{
    // Two lists are needed: this one keeps the separators for the loop further down, the next one
    // has tabs only for the lookups by name.
    const std::vector<SubMenuTab> all = subMenuTabs(SUB_MENU_ROSTER, {});
    const std::vector<SubMenuTab> tabs = tabsOnly(SUB_MENU_ROSTER);
    ASSERT_TRUE(tabNamed(tabs, "_posPlayers") && tabNamed(tabs, "_contractMax"));
    // _posPlayers and _contractMax share the place at x 101, so at most one of them may show. The
    // build hides _posPlayers; the refresh shows it, and hides _contractMax, for a national team
    // that the manager coaches.
    EXPECT_TRUE(tabNamed(tabs, "_posPlayers")->hidden);
    EXPECT_EQ(tabNamed(tabs, "_posPlayers")->x, 101);
    EXPECT_EQ(tabNamed(tabs, "_contractMax")->x, 101);
    EXPECT_FALSE(tabNamed(tabs, "_contractMax")->hidden);
    // Places here are multiples of 101: 202 is place 2 and 707 is place 7. The strip has nine tabs
    // but needs only eight places, because two tabs share the one at 101.
    EXPECT_EQ(tabNamed(tabs, "_protectedList")->x, 202);
    EXPECT_EQ(tabNamed(tabs, "_reserveList")->x, 707);
    int roles = 0, separators = 0;
    for (const SubMenuTab& t : all) {
        if (!t.separator)
            continue;
        ++separators;
        EXPECT_STREQ(t.objectName, "dark_overlay_20");
        EXPECT_EQ(t.width, 1);
        // Each role sets its own bit, so roles 0, 1 and 2 together give 1 + 2 + 4 = 7, the 0b111
        // expected after the loop. A missing role leaves a bit clear and an added role 3 would set
        // bit 8; both fail the comparison.
        roles |= 1 << t.separatorRole;
        if (t.separatorRole == 1) {
            EXPECT_EQ(t.x, 236);
        } else if (t.separatorRole == 2) {
            EXPECT_EQ(t.x, 201);
        }
    }
    EXPECT_EQ(separators, 8);
    EXPECT_EQ(roles, 0b111);
    // Neither the roster nor the lines strip styles its tabs at build.
    for (int type : {0, 1})
        for (const SubMenuTab& t : subMenuTabs(type, {}))
            EXPECT_EQ(t.sheet, TabSheet::None) << t.objectName;
}

TEST(SubMenuTabs, PlacesOfTheFamiliesThatDoNotRunSideBySide)
{
    struct Case {
        int type;
        SubMenuBuildState state;
        const char* name;
        int x, width;
        bool hidden;
    };
    // Places depend on type and view. Type 13 has one tab fewer than type 12, and its later tabs
    // stand 105 further left: 530 becomes 425 and 700 becomes 595. In the national view
    // _leagueCareerStaffIndex is built but hidden, and _leagueCareerAllstars moves from 770 to
    // 520. On the lines strip 604 + 150 = 754, so the tab at 755 leaves one pixel between.
    const Case cases[] = {
        {1, {}, "_goalie_starts", 604, 150, false},
        {1, {}, "_lines_tactics", 755, 150, false},
        {2, {}, "_tournament", 680, 165, false},
        {3, {}, "_teamAttendance", 400, 110, false},
        {12, {}, "_playerCareerStats", 530, 85, false},
        {12, {}, "_playerEditBio", 700, 85, false},
        {13, {}, "_playerCareerStats", 425, 85, false},
        {13, {}, "_playerEditBio", 595, 85, false},
        {15, {}, "_leagueCareerAllstars", 770, 100, false},
        {15, national(), "_leagueCareerStaffIndex", 100, 100, true},
        {15, national(), "_leagueCareerAllstars", 520, 100, false},
        {26, {}, "_teamCareerGameRecordsPlayoffsRookie", 840, 140, false},
        {26, national(), "_teamCareerStaffIndex", 70, 90, true},
        {26, national(), "_teamCareerGameRecords", 250, 100, false},
        {24, {}, "_teamSeasonDraft", 200, 100, false},
    };
    for (const Case& c : cases) {
        const std::vector<SubMenuTab> tabs = tabsOnly(c.type, c.state);
        const SubMenuTab* t = tabNamed(tabs, c.name);
        // The assertion guards the reads of t below. It leaves the whole test on the first missing
        // name, so later cases are not run then.
        ASSERT_TRUE(t) << c.type << " " << c.name;
        EXPECT_EQ(t->x, c.x) << c.type << " " << c.name;
        EXPECT_EQ(t->width, c.width) << c.type << " " << c.name;
        EXPECT_EQ(t->hidden, c.hidden) << c.type << " " << c.name;
    }
}

TEST(SubMenuTabs, LabelsThatDependOnTheType)
{
    struct Case {
        int type;
        SubMenuBuildState state;
        const char* name;
        const char* label;
        ScreenRequest request;  // the tab's own request, before the strip's state is taken in
    };
    // A tab keeps its name and its request while its caption changes with type or view:
    // _leagueSeasonPlayoffs reads "Standings" in the national view and "Playoffs" otherwise, yet
    // both ask for the same page. The season is -1 here because the strip has not supplied one;
    // subMenuTabRequest fills it in from the tab state.
    const Case cases[] = {
        {20, national(), "_leagueSeasonPlayoffs", "Standings", ScreenRequest::leagueHistorySeasonPlayoffs(-1, 0)},
        {20, {}, "_leagueSeasonPlayoffs", "Playoffs", ScreenRequest::leagueHistorySeasonPlayoffs(-1, 0)},
        {26, {}, "_teamCareerGameRecordsRookie", "Rookie Records", ScreenRequest::teamHistoryGameRecords(true, false)},
        {27, {}, "_teamCareerGameRecordsRookie", "Game Rec. Rookie",
         ScreenRequest::teamHistoryGameRecords(true, false)},
        {28, {}, "_teamCareerGameRecordsPlayoffsRookie", "Game Rec. PO Rookie",
         ScreenRequest::teamHistoryGameRecords(true, true)},
        {42, {}, "_teamCareerGameRecordsPlayoffsRookie", "Rookie PO Records",
         ScreenRequest::teamHistoryGameRecords(true, true)},
        {2, {}, "_preRelegation", "Pre-Rel.", ScreenRequest::standings(8)},
        {44, {}, "_leagueHomeNews", "News", ScreenRequest::news().withStrip()},
        {45, {}, "_teamHomeNews", "News", ScreenRequest::news().withStrip()},
    };
    for (const Case& c : cases) {
        const std::vector<SubMenuTab> tabs = tabsOnly(c.type, c.state);
        const SubMenuTab* t = tabNamed(tabs, c.name);
        ASSERT_TRUE(t) << c.type << " " << c.name;
        EXPECT_STREQ(t->label, c.label);
        EXPECT_EQ(t->request, c.request) << c.type << " " << c.name << " " << t->request.describe().toStdString();
    }
}

TEST(SubMenuTabs, PlayerTabsDisabledByRetirementAndBlindMode)
{
    struct Case {
        int type;
        bool retired, blind;
        QStringList disabled;
    };
    // Retirement closes the tabs about current play and the contract, blind mode closes the
    // ratings alone. _playerEditBio is closed for a retired player on type 12 but stays open on
    // type 13, though both strips have that tab. The names stand in strip order, as matching
    // returns them.
    const Case cases[] = {
        {12, false, false, {}},
        {12, true, false,
         {"_playerRatings", "_playerContract", "_playerSeasonStats", "_playerGameByGame", "_playerEditBio"}},
        {13, true, false, {"_playerRatings", "_playerContract", "_playerSeasonStats"}},
        {12, false, true, {"_playerRatings"}},
        {13, false, true, {"_playerRatings"}},
    };
    for (const Case& c : cases) {
        SubMenuBuildState s;
        s.retiredPlayer = c.retired;
        s.blindMode = c.blind;
        const std::vector<SubMenuTab> tabs = tabsOnly(c.type, s);
        EXPECT_EQ(matching(tabs, &SubMenuTab::disabled), c.disabled) << c.type << c.retired << c.blind;
        // Checks both directions: a closed tab must carry the Disabled sheet, and an open tab must
        // not carry it.
        for (const SubMenuTab& t : tabs)
            EXPECT_EQ(t.sheet == TabSheet::Disabled, t.disabled) << t.objectName;
    }
}

TEST(SubMenuTabs, LeagueRulesTabNeedsTheFirstOfJulyAndACommissioner)
{
    // The build takes the decision ready-made in leagueRulesEditable and looks at neither date nor
    // manager here. How currentSubMenuBuildState works the flag out is tested near the end with
    // real dates. _leagueEditInfo has to stay open for both values.
    for (bool editable : {false, true}) {
        SubMenuBuildState s;
        s.leagueRulesEditable = editable;
        const std::vector<SubMenuTab> tabs = tabsOnly(SUB_MENU_LEAGUE_EDIT, s);
        ASSERT_TRUE(tabNamed(tabs, "_leagueEditRules"));
        EXPECT_EQ(tabNamed(tabs, "_leagueEditRules")->disabled, !editable);
        EXPECT_FALSE(tabNamed(tabs, "_leagueEditInfo")->disabled);
    }
}

TEST(SubMenuTabs, OwnTabActiveAtBuildForTheStripsThatLoadTheirSheets)
{
    struct Case {
        int type;
        const char* active;  // null: no tab active
    };
    // The strips in the first rows mark one tab while they are built. Those with a null name start
    // with no marked tab, and for types 2, 15 and 43 the refresh marks the tab of the open page
    // later.
    const Case cases[] = {
        {4, "_transferCenter"}, {5, "_transferSummary"}, {6, "_salaryObligations"}, {14, "_staffProfile"},
        {24, "_teamSeasonStats"}, {25, "_teamSeasonDraft"}, {26, "_teamCareerStats"}, {27, "_teamCareerLeaderboards"},
        {28, "_teamCareerPlayerIndex"}, {30, "_teamStaff"}, {31, "_staffFreeAgents"}, {33, "_teamScouting"},
        {34, "_activeScouting"}, {38, nullptr}, {2, nullptr}, {15, nullptr}, {43, nullptr},
    };
    for (const Case& c : cases) {
        const std::vector<SubMenuTab> tabs = tabsOnly(c.type);
        for (const SubMenuTab& t : tabs) {
            const bool own = c.active && qstrcmp(t.objectName, c.active) == 0;
            // Three outcomes are possible: the strip's own tab is Active; another tab is Normal if
            // the strip loads its sheets at build; otherwise it is None and has no sheet until a
            // refresh gives it one.
            const TabSheet expected = own ? TabSheet::Active
                                          : subMenuLoadsSheetsAtBuild(c.type) ? TabSheet::Normal : TabSheet::None;
            EXPECT_EQ(t.sheet, expected) << c.type << " " << t.objectName;
        }
    }
}

// Sheets ---------------------------------------------------------------------------------------------------------

class SubMenuSheetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lower-case [primary_color] is there to stay unreplaced: filling in the colours must
        // respect case. The leading letters N, A and D tell which template a result came from.
        s.settings.style_normal = "N [PRIMARY_COLOR] [PRIMARY_COLOR_HOVER] [TEXTCOLOR] [primary_color]";
        s.settings.style_active = "A [PRIMARY_COLOR] [PRIMARY_COLOR_HOVER] [TEXTCOLOR]";
        s.settings.style_disabled = "D [PRIMARY_COLOR]";
        // These two differ from the templates above in letter case and hold no placeholder, so a
        // test can tell when the player strips fall back to them.
        s.settings.style_normal_no_team = "n";
        s.settings.style_active_no_team = "a";
        team.primaryColour = QColor(200, 16, 46);
        team.secondaryColour = QColor(0, 48, 135);
        team.textColour = QColor(254, 254, 244);
    }
    rkv_test::ScopedSettings s;
    CTeam team;
};

TEST_F(SubMenuSheetsTest, TeamColoursFillThePlaceholdersOnlyWhenOn)
{
    const QString sec = team.secondaryColour.name();
    // QColor::darker(120) divides the HSV value by 1.2, so the secondary colour's 135 drops to
    // about 112. Normal tabs use this shade for hovering.
    const QString secDark = team.secondaryColour.darker(120).name();
    const QString text = team.textColour.name();
    s.settings.team_colors = true;
    SubMenuSheets sheets = subMenuSheets(&s.settings, &team);
    EXPECT_EQ(sheets.normal, QString("N %1 %2 %3 [primary_color]").arg(sec, secDark, text));
    // A marked tab has the dark shade in both places, so hovering does not change its colour. The
    // marker %1 stands twice and arg fills both with the same value.
    EXPECT_EQ(sheets.active, QString("A %1 %1 %2").arg(secDark, text));
    // The disabled template comes back unfilled even with team colours on, placeholder included.
    EXPECT_EQ(sheets.disabled, QString("D [PRIMARY_COLOR]"));

    // Player strips: the primary colour and a darker shade.
    const QString prim = team.primaryColour.name();
    // Player strips darken more: darker(150) divides by 1.5, so the primary colour's value of 200
    // drops to about 133.
    const QString primDark = team.primaryColour.darker(150).name();
    sheets = playerSubMenuSheets(&s.settings, &team);
    EXPECT_EQ(sheets.normal, QString("N %1 %2 %3 [primary_color]").arg(prim, primDark, text));
    EXPECT_EQ(sheets.active, QString("A %1 %1 %2").arg(primDark, text));

    // With team colours off the two kinds of strip part ways. The general strips return
    // style_normal and style_active with their placeholders untouched, while the player strips
    // switch to the templates made for no team.
    s.settings.team_colors = false;
    sheets = subMenuSheets(&s.settings, &team);
    EXPECT_EQ(sheets.normal, s.settings.style_normal);
    EXPECT_EQ(sheets.active, s.settings.style_active);
    sheets = playerSubMenuSheets(&s.settings, &team);
    EXPECT_EQ(sheets.normal, QString("n"));
    EXPECT_EQ(sheets.active, QString("a"));
}

TEST_F(SubMenuSheetsTest, AMarkedTabInDarkTeamColoursStandsOutFromTheStripAndItsTextReads)
{
    s.settings.team_colors = true;
    // The template is cut down to the two colours with a bar between them, so splitting the
    // finished sheet at the bar gives back the fill and the text colour as names QColor can read.
    s.settings.style_active = "[PRIMARY_COLOR]|[TEXTCOLOR]";
    const QColor strip(0x1c, 0x23, 0x2c);
    struct Case {
        QColor secondary;
        QColor text;
    };
    // Black, a near-black navy and a dark grey club colour, with text colours that vanish on them or read.
    const Case cases[] = {{QColor(0, 0, 0), QColor(0, 0, 0)},
                          {QColor(10, 20, 60), QColor(20, 20, 40)},
                          {QColor(40, 40, 40), QColor(255, 255, 255)},
                          {QColor(0, 48, 135), QColor(0, 0, 0)}};
    for (const Case& c : cases) {
        // The team is changed in place and the sheets are made again for each case, so nothing
        // carries over from one colour pair to the next.
        team.secondaryColour = c.secondary;
        team.textColour = c.text;
        const QStringList parts = subMenuSheets(&s.settings, &team).active.split('|');
        ASSERT_EQ(parts.size(), 2);
        const QColor fill(parts.at(0));
        const QColor text(parts.at(1));
        SCOPED_TRACE(qPrintable(c.secondary.name() + " / " + c.text.name() + " -> " + parts.join(" on ")));
        // The HSV value is the largest of the three channels. The first three colours have 0, 60
        // and 40, all below 64 even before any darkening, so their fill has to be lifted. The last
        // has 135 and stays above the limit at about 112 after darker(120).
        EXPECT_GE(fill.toHsv().value(), 64) << "the marked tab is no near-black like the others";
        // The ratio is taken against the final fill, since lifting the fill changes how well the
        // text reads. Black text on black or on dark blue cannot meet it, so the sheet must then
        // use another text colour than the team's.
        EXPECT_GE(contrastRatio(fill, text), 3.0) << "its caption reads";
        EXPECT_NE(fill, strip);
    }
    // A colour that reads keeps the team's own text colour.
    team.secondaryColour = QColor(0, 48, 135);
    team.textColour = QColor(254, 254, 244);
    EXPECT_EQ(subMenuSheets(&s.settings, &team).active.split('|').at(1), team.textColour.name());
}

TEST_F(SubMenuSheetsTest, NoTeamOrNoTemplatesGiveThePlainOrEmptySheets)
{
    // Team colours stay on, so it is the null team alone that decides. The general strip keeps its
    // ordinary template, the player strip takes the one for no team, and the disabled sheet is the
    // same either way.
    s.settings.team_colors = true;
    EXPECT_EQ(subMenuSheets(&s.settings, nullptr).normal, s.settings.style_normal);
    EXPECT_EQ(playerSubMenuSheets(&s.settings, nullptr).normal, QString("n"));  // a free agent
    EXPECT_EQ(playerSubMenuSheets(&s.settings, nullptr).disabled, s.settings.style_disabled);
    // A skin file without the keys leaves the templates empty: the sheets stay empty, nothing fails.
    CSettings empty;
    empty.team_colors = true;
    const SubMenuSheets sheets = subMenuSheets(&empty, &team);
    EXPECT_TRUE(sheets.normal.isEmpty() && sheets.active.isEmpty() && sheets.disabled.isEmpty());
    // Null settings must give empty sheets too, even with a team at hand.
    EXPECT_TRUE(subMenuSheets(nullptr, &team).normal.isEmpty());
}

// Refresh on the fixture world -----------------------------------------------------------------------------------

class SubMenuUpdateTest : public ::testing::Test
{
protected:
    // The world points at objects the fixture owns and copies none of them. A later change to a
    // fixture team, league or rule is therefore seen by the next subMenuUpdate without setting the
    // world up again.
    void SetUp() override
    {
        world.today = rkv_test::FixtureWorld::kToday;
        world.league = fixture.league;
        world.team = fixture.teams.at(0);
    }
    void TearDown() override
    {
        // The global list owns the tournaments added by addTournament. Clearing it right after the
        // delete matters because some tests also call TearDown halfway to start with no
        // tournaments; without the clear, the next call would delete the same objects again.
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }
    // A tournament of the first league (as its first and, for relegations, second league).
    CTournament* addTournament(int type, const QDate& start, int32_t league = 0, int32_t second = -1)
    {
        auto* t = new CTournament;
        // The id is the tournament's position in the list, read before the append: 0 for the
        // first, 1 for the second. TearDown empties the whole list, so numbering starts again at
        // 0.
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_dateStart = start;
        t->m_iLeagueId = league;
        t->m_iSecondLeagueId = second;
        // The name ends in a year on purpose: the standings strip is expected to caption the tab
        // "Fixture Cup".
        t->m_sName = QStringLiteral("Fixture Cup 2020");
        // For type 38 the league also goes into the tournament's own list of leagues, besides the
        // single league id that the other types use.
        if (type == 38)
            t->m_lLeagues.append(CLeague::get(league));
        g_TournamentList.append(t);
        return t;
    }
    TabSheet sheetOf(const SubMenuUpdate& u, const char* name) const
    {
        // None has two meanings here: the update does not mention the tab, or it mentions it
        // without a new sheet. A test that must tell these apart has to call find itself.
        const SubMenuTabChange* c = u.find(QLatin1String(name));
        return c ? c->sheet : TabSheet::None;
    }
    QStringList active(const SubMenuUpdate& u) const
    {
        QStringList out;
        for (const SubMenuTabChange& c : u.changes)
            if (c.sheet == TabSheet::Active)
                out << c.objectName;
        return out;
    }

    // Declared before world, so the objects that world points to are made first and destroyed
    // last.
    rkv_test::FixtureWorld fixture;
    SubMenuWorld world;
};

TEST_F(SubMenuUpdateTest, PageMarksItsTabAndNoArgumentsMarkOnlyTheActiveRoster)
{
    struct Case {
        int type, id;
        QStringList active;
    };
    // The second number is the page that is open, and -1 means none was given. Only the roster
    // strip marks a tab in that case; types 1 and 12 mark nothing. Roster and league roster views
    // use negative ids such as -9 and -13, so a negative page is not an error. The reserve list
    // can be marked here because the fixture's first team has no farm team.
    const Case cases[] = {
        {0, -1, {"_activeRoster"}},
        {0, -19, {"_posPlayers"}},  // the view "Possible Players" asks for
        {0, -9, {"_reserveList"}},
        {1, -1, {}},
        {1, 3, {"_special_lines"}},
        {3, 1, {"_teamStats"}},
        {8, -13, {"_leagueRosterPossibleFAs"}},
        {12, 7, {"_playerGameByGame"}},
        {12, -1, {}},
        {15, 5, {"_leagueCareerAllstars"}},
        {20, 2, {"_leagueSeasonDraft"}},
        {24, 1, {"_teamSeasonDraft"}},
        {26, 9, {"_teamCareerGameRecordsPlayoffsRookie"}},
        {29, 2, {"_teamCareerStaffIndex"}},
        {31, 1, {}},  // the staff free agents strip marks its tab when it is built
        {35, 2, {"_tacticTemplates"}},
        {37, 3, {"_csFour"}},
        {43, 1, {"_teamHomeNews"}},
        {46, 2, {"_leagueData"}},
        {49, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(active(subMenuUpdate(c.type, c.id, world)), c.active) << c.type << " " << c.id;
}

TEST_F(SubMenuUpdateTest, RosterTabsFollowTheTeam)
{
    // A club without a farm team: reserve list open, the contracts separator shows.
    SubMenuUpdate u = subMenuUpdate(SUB_MENU_ROSTER, -1, world);
    // The enable, show and separator fields have three states: 1 turns on, 0 turns off and -1
    // leaves things as they are. Comparing with 1 or 0, not testing for true, matters because -1
    // would count as true.
    EXPECT_EQ(u.find("_reserveList")->enable, 1);
    EXPECT_EQ(u.find("_posPlayers")->show, 0);
    EXPECT_EQ(u.showContractsSeparator, 1);
    EXPECT_EQ(u.showPossiblePlayersSeparator, 0);

    // With a farm team the reserve list is closed and looks disabled.
    fixture.teams.at(1)->parentTeams[2] = fixture.teams.at(0)->GetId();
    u = subMenuUpdate(SUB_MENU_ROSTER, -9, world);
    // The reserve list is itself the open page here, yet it gets the Disabled sheet and not
    // Active: being closed wins over being the current page.
    EXPECT_EQ(u.find("_reserveList")->enable, 0);
    EXPECT_EQ(sheetOf(u, "_reserveList"), TabSheet::Disabled);

    // A national team: only the active roster, and "Possible Players" for the manager who coaches it.
    CTeam nationalTeam;
    nationalTeam.teamType = TEAM_TYPE_NATIONAL;
    nationalTeam.id = 3;
    CPersonal manager;
    manager.nationalTeamId = 3;
    // The world takes pointers to these two locals, so the changes to the manager's team id and to
    // the team type further down act on the next update without assigning them again.
    world.team = &nationalTeam;
    world.manager = &manager;
    u = subMenuUpdate(SUB_MENU_ROSTER, -1, world);
    for (const char* hidden :
         {"_contractMax", "_protectedList", "_injuryList", "_waiver", "_tradeBlock", "_shortList", "_reserveList"})
        EXPECT_EQ(u.find(hidden)->show, 0) << hidden;
    EXPECT_EQ(u.find("_posPlayers")->show, 1);
    EXPECT_EQ(u.find("_activeRoster")->show, -1);
    EXPECT_EQ(u.showPossiblePlayersSeparator, 1);
    EXPECT_EQ(u.showContractsSeparator, 0);
    // "Possible Players" needs both conditions. First the ids differ, 4 against 3, then they match
    // again but the team is an all-star team; the tab stays hidden both times.
    manager.nationalTeamId = 4;
    EXPECT_EQ(subMenuUpdate(SUB_MENU_ROSTER, -1, world).find("_posPlayers")->show, 0);
    nationalTeam.teamType = TEAM_TYPE_ALL_STAR;
    manager.nationalTeamId = 3;
    EXPECT_EQ(subMenuUpdate(SUB_MENU_ROSTER, -1, world).find("_posPlayers")->show, 0);

    // No current team: nothing is hidden or shown beyond "Possible Players".
    world.team = nullptr;
    u = subMenuUpdate(SUB_MENU_ROSTER, -1, world);
    // A missing team is treated as having no farm team, so the reserve list stays open, while the
    // contracts separator is left as it was.
    EXPECT_EQ(u.find("_reserveList")->enable, 1);
    EXPECT_EQ(u.showContractsSeparator, -1);
}

TEST_F(SubMenuUpdateTest, StandingsDivisionAndConferenceTabs)
{
    struct Case {
        int divisions, conferences;
        int div, conf;  // enable
        TabSheet league;
    };
    // A division or conference tab opens only when there are at least two to choose between. With
    // one of each, both close, and the league tab gets no new sheet although page 2 is open.
    const Case cases[] = {
        {1, 1, 0, 0, TabSheet::None},  // the league tab keeps the sheet the top bar gave it
        {2, 1, 1, 0, TabSheet::Active},
        {1, 2, 0, 1, TabSheet::Active},
        {4, 2, 1, 1, TabSheet::Active},
    };
    for (const Case& c : cases) {
        // Slots beyond the wanted number get an empty name, which means unused. With divisions =
        // 2, slots 0 and 1 become D0 and D1 and the others are blanked. Blanking is needed because
        // the league is shared by the cases and would keep earlier names.
        for (int d = 0; d < CLeague::kDivisionSlots; ++d)
            fixture.league->SetDivisionName(uint16_t(d), d < c.divisions ? QString("D%1").arg(d) : QString());
        for (int k = 0; k < CLeague::kConferenceSlots; ++k)
            fixture.league->SetConferenceName(uint16_t(k), k < c.conferences ? QString("C%1").arg(k) : QString());
        const SubMenuUpdate u = subMenuUpdate(SUB_MENU_STANDINGS, 2, world);
        EXPECT_EQ(u.find("_div")->enable, c.div);
        EXPECT_EQ(u.find("_conf")->enable, c.conf);
        EXPECT_EQ(sheetOf(u, "_league"), c.league) << c.divisions << c.conferences;
        if (!c.div) {
            EXPECT_EQ(sheetOf(u, "_div"), TabSheet::Disabled);
        }
    }
    // Without a league every tab that depends on one is closed.
    world.league = nullptr;
    const SubMenuUpdate u = subMenuUpdate(SUB_MENU_STANDINGS, 2, world);
    for (const char* name : {"_div", "_conf", "_playoffs", "_prePlayoffs", "_relegation", "_relegationUp",
                             "_preRelegation", "_tournament"})
        EXPECT_EQ(u.find(name)->enable, 0) << name;
}

TEST_F(SubMenuUpdateTest, StandingsTournamentTabsOpenOnceTheirTournamentHasStarted)
{
    const QDate today = world.today;
    struct Case {
        int type;
        QDate start;
        bool archived;
        int playoffs, prePlayoffs;
    };
    // The start must lie before today, so a tournament that starts today keeps its tabs closed.
    // Being archived closes them again even though the start has passed.
    const Case cases[] = {
        {24, today, false, 0, 0},               // starts today: not yet
        {24, today.addDays(-1), false, 1, 1},   // a format with a pre-playoff round
        {23, today.addDays(-1), false, 1, 0},   // one without
        {24, today.addDays(-1), true, 0, 0},    // over and archived
    };
    for (const Case& c : cases) {
        // Removes the tournament of the case before. Otherwise the started type 24 of the second
        // case would still be in the list during the third, which expects no pre-playoff tab.
        TearDown();
        CTournament* t = addTournament(c.type, c.start);
        t->m_bArchived = c.archived;
        const SubMenuUpdate u = subMenuUpdate(SUB_MENU_STANDINGS, 3, world);
        EXPECT_EQ(u.find("_playoffs")->enable, c.playoffs) << c.type << " " << c.start.toString().toStdString();
        EXPECT_EQ(u.find("_prePlayoffs")->enable, c.prePlayoffs) << c.type;
        // Page 3 is the playoffs page, so the tab is marked if open; if closed, Disabled takes the
        // place of Active.
        EXPECT_EQ(sheetOf(u, "_playoffs"), c.playoffs ? TabSheet::Active : TabSheet::Disabled);
    }
}

TEST_F(SubMenuUpdateTest, StandingsCaptionsNameTheOtherLeague)
{
    CLeague* lower = fixture.addLeague(2);
    const QDate started = world.today.addDays(-3);
    addTournament(30, started, 0, 77);  // relegation whose lower league does not exist
    SubMenuUpdate u = subMenuUpdate(SUB_MENU_STANDINGS, 5, world);
    // League 77 cannot be found, so there is no short name to add and the caption falls back to
    // the plain word. The tab itself still opens and is marked.
    EXPECT_EQ(u.find("_relegation")->caption, QString("Relegation"));
    EXPECT_EQ(sheetOf(u, "_relegation"), TabSheet::Active);

    // The tournament with the unknown league has to go first, or two relegations of the same
    // league would compete for one caption.
    TearDown();
    addTournament(30, started, 0, lower->GetId());
    addTournament(38, started, 0);
    u = subMenuUpdate(SUB_MENU_STANDINGS, 6, world);
    EXPECT_EQ(u.find("_relegation")->caption, QString("Rel. (FL2)"));
    EXPECT_EQ(u.find("_tournament")->caption, QString("Fixture Cup"));
    EXPECT_EQ(sheetOf(u, "_tournament"), TabSheet::Active);
    // League 0 is the upper league of this relegation, so only the tab for the way down opens. The
    // way up belongs to the lower league, checked next.
    EXPECT_EQ(u.find("_relegationUp")->enable, 0);

    // Seen from the lower league the same tournament is its promotion.
    world.league = lower;
    u = subMenuUpdate(SUB_MENU_STANDINGS, 7, world);
    EXPECT_EQ(u.find("_relegationUp")->caption, QString("Rel. (FHL)"));
    EXPECT_EQ(sheetOf(u, "_relegationUp"), TabSheet::Active);

    // A national-team tournament's standings hide every league tab.
    u = subMenuUpdate(SUB_MENU_STANDINGS, 9, world);
    for (const char* name : {"_div", "_conf", "_league", "_prePlayoffs", "_playoffs", "_relegation", "_relegationUp",
                             "_preRelegation", "_tournament"})
        EXPECT_EQ(u.find(name)->show, 0) << name;
}

TEST_F(SubMenuUpdateTest, SalaryTabsWithAndWithoutACap)
{
    fixture.rules->SalaryCap = 0;
    // Without a cap both pages come to the same result: the plain obligations tab is marked even
    // if page 1, the cap hit page, was asked for.
    for (int page : {0, 1}) {
        const SubMenuUpdate u = subMenuUpdate(SUB_MENU_SALARY, page, world);
        EXPECT_EQ(sheetOf(u, "_salaryObligations"), TabSheet::Active);
        EXPECT_EQ(sheetOf(u, "_salaryObligationsCapHit"), TabSheet::Disabled);
        EXPECT_EQ(u.find("_salaryObligationsCapHit")->enable, -1);  // still clickable
    }
    // With a cap set, page 1 marks the cap hit tab and the other one returns to Normal.
    fixture.rules->SalaryCap = 80000000;
    const SubMenuUpdate u = subMenuUpdate(SUB_MENU_SALARY, 1, world);
    EXPECT_EQ(sheetOf(u, "_salaryObligations"), TabSheet::Normal);
    EXPECT_EQ(sheetOf(u, "_salaryObligationsCapHit"), TabSheet::Active);
}

TEST_F(SubMenuUpdateTest, NationalViewLeavesOutClubTabs)
{
    world.nationalView = true;
    // In the national view the club tabs are absent from the update, so find returns null; they
    // are not listed with show 0. Code that reads a change by name must allow for that.
    EXPECT_FALSE(subMenuUpdate(3, 4, world).find("_teamAttendance"));
    EXPECT_FALSE(subMenuUpdate(24, 1, world).find("_teamSeasonDraft"));
    EXPECT_FALSE(subMenuUpdate(26, 4, world).find("_teamCareerAlumni"));
    // Page 3 marks the playoffs tab, which is the one captioned "Standings" in the national view.
    // The separate _leagueSeasonStandings tab is left out there.
    EXPECT_EQ(active(subMenuUpdate(20, 3, world)), QStringList{"_leagueSeasonPlayoffs"});
    EXPECT_FALSE(subMenuUpdate(20, 1, world).find("_leagueSeasonStandings"));
    world.nationalView = false;
    EXPECT_EQ(sheetOf(subMenuUpdate(3, 4, world), "_teamAttendance"), TabSheet::Active);
}

TEST_F(SubMenuUpdateTest, DisabledSheetGoesToTheTabsThatCanBeClosed)
{
    struct Case {
        int type;
        const char* name;
        bool disabledSheet;
    };
    // The flag is checked apart from whether a tab is closed at the moment. In the strips listed,
    // the main tab, such as _playerProfile or _staffProfile, does not carry it, while tabs like
    // _playerRatings do.
    const Case cases[] = {
        {12, "_playerRatings", true}, {12, "_playerProfile", false}, {12, "_playerGameByGame", true},
        {14, "_staffEdit", true}, {14, "_staffProfile", false}, {15, "_leagueCareerStats", false},
        {15, "_leagueCareerAwards", true}, {20, "_leagueSeasonStats", false}, {20, "_leagueSeasonDraft", true},
        {26, "_teamCareerStats", false}, {26, "_teamCareerAlumni", true}, {1, "_pp_lines", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(subMenuUpdate(c.type, 0, world).find(c.name)->disabledSheetWhenDisabled, c.disabledSheet)
            << c.type << " " << c.name;
}

TEST_F(SubMenuUpdateTest, GatheredFromTheProgramWideSelection)
{
    rkv_test::ScopedSettings settings;
    settings.settings.team_colors = true;
    settings.settings.style_normal = "[PRIMARY_COLOR]";
    fixture.teams.at(1)->secondaryColour = QColor(0, 128, 0);
    // The selection is global and outlives this test, so the old values are put back at the end.
    // The checks between use EXPECT, which carries on after a failure; an ASSERT would return
    // early and skip the restoring.
    const int32_t previousTeam = g_CurrentTeam;
    const uint16_t previousLeague = g_CurrentLeagueId;

    g_CurrentTeam = 1;
    g_CurrentLeagueId = 0;
    SubMenuWorld w = currentSubMenuWorld(SUB_MENU_STANDINGS, false);
    EXPECT_EQ(w.team, fixture.teams.at(1));
    EXPECT_EQ(w.league, fixture.league);
    EXPECT_EQ(w.today, rkv_test::FixtureWorld::kToday);
    // Shows that the update brings its own finished sheets: the secondary colour (0, 128, 0) of
    // team 1 replaces the placeholder, and 128 is 80 in hexadecimal.
    EXPECT_EQ(subMenuUpdate(SUB_MENU_STANDINGS, 0, w).sheets.normal, QString("#008000"));

    // Ids that name nothing read as no team and no league.
    g_CurrentTeam = 999;
    g_CurrentLeagueId = 0xFFFF;
    w = currentSubMenuWorld(SUB_MENU_SALARY, false);
    EXPECT_EQ(w.team, nullptr);
    EXPECT_EQ(w.league, nullptr);
    // Both helpers answer no when the selected league or team does not exist, and the sheet keeps
    // its placeholder because there is no team to take a colour from.
    EXPECT_FALSE(currentLeagueHasSalaryCap());
    EXPECT_FALSE(currentTeamMayUseReserveList());
    EXPECT_EQ(subMenuUpdate(SUB_MENU_SALARY, 1, w).sheets.normal, QString("[PRIMARY_COLOR]"));

    g_CurrentTeam = previousTeam;
    g_CurrentLeagueId = previousLeague;
}

TEST_F(SubMenuUpdateTest, LeagueRulesEditableOnlyOnTheFirstOfJulyForACommissioner)
{
    const int32_t previous = g_CurrentManagerIndex;
    auto* manager = new CPersonal;
    g_PersonalList.append(manager);
    // The manager was appended just before, so the last index is his. The index is reset and he is
    // taken out of the list before the delete, so that the list never holds a dangling pointer.
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    struct Case {
        QDate date;
        bool commissioner, editable;
    };
    // One condition is broken at a time: the day after the date with a commissioner, then the
    // right date without one. Both must close the rules.
    const Case cases[] = {
        {QDate(2021, 7, 1), true, true},
        {QDate(2021, 7, 2), true, false},
        {QDate(2021, 7, 1), false, false},
    };
    for (const Case& c : cases) {
        g_WorldState->current_date = c.date;
        manager->commissionerMode = c.commissioner;
        EXPECT_EQ(currentSubMenuBuildState(false).leagueRulesEditable, c.editable) << c.date.toString().toStdString();
    }
    // Index -1 means no manager is selected; that must give false and not read the list.
    g_CurrentManagerIndex = -1;
    EXPECT_FALSE(currentSubMenuBuildState(false).leagueRulesEditable);
    g_PersonalList.removeAll(manager);
    delete manager;
    g_CurrentManagerIndex = previous;
}

// What a click asks for, made from the tab's request, the strip's season and player and the current team and
// league: the makers on the fixture world, through the tabs that carry them.
TEST_F(SubMenuUpdateTest, TabsMakeTheirRequestsFromTheStripAndTheWorld)
{
    const int32_t previousTeam = g_CurrentTeam;
    const uint16_t previousLeague = g_CurrentLeagueId;
    const bool previousNational = g_NationalTeamsView;
    // Set explicitly so that the requests do not depend on the view an earlier test left behind;
    // the old value is restored at the end.
    g_NationalTeamsView = false;
    const auto asked = [](int type, const char* name, const SubMenuTabState& state = {}) {
        const std::vector<SubMenuTab> tabs = tabsOnly(type);
        // The request is made before the lambda returns, while tabs still exists, because t points
        // into it. A missing tab takes the other branch, so null is never read.
        const SubMenuTab* t = tabNamed(tabs, name);
        return t ? subMenuTabRequest(*t, state) : ScreenRequest::byId(screenIdOfNumber(-2));
    };
    // One division, one conference: the division and conference tabs fall to the whole league.
    fixture.league->m_vDivisionNames = QVector<QString>(6);
    fixture.league->m_vConferenceNames = QVector<QString>(4);
    fixture.league->m_vDivisionNames[0] = QStringLiteral("Only");
    fixture.league->m_vConferenceNames[0] = QStringLiteral("Only");
    g_CurrentTeam = 0;
    g_CurrentLeagueId = 0;
    fixture.rules->SalaryCap = 0;
    struct Case {
        int type;
        const char* name;
        SubMenuTabState state;
        ScreenRequest request;
    };
    // With one division and one conference both tabs ask for page 2, the whole league. The season
    // 2016 from the strip replaces the -1 in the draft request, but the career page takes no
    // season. News carries the team in its second number and the league in its third, with -1 for
    // the one not meant.
    const Case first[] = {
        {SUB_MENU_ROSTER, "_reserveList", {}, ScreenRequest::roster(-9, -1)},
        {SUB_MENU_STANDINGS, "_div", {}, ScreenRequest::standings(2)},
        {SUB_MENU_STANDINGS, "_conf", {}, ScreenRequest::standings(2)},
        {SUB_MENU_STANDINGS, "_playoffs", {}, ScreenRequest::standings(3)},
        {SUB_MENU_SALARY, "_salaryObligationsCapHit", {}, ScreenRequest::salaryObligations(true)},
        {SUB_MENU_PLAYER, "_playerCareerStats", {-1, true}, ScreenRequest::playerInfo(-1, true, 5)},
        {SUB_MENU_PLAYER, "_playerEditBio", {-1, false}, ScreenRequest::playerEdit(-1, false, 0)},
        {20, "_leagueSeasonDraft", {2016, false}, ScreenRequest::leagueHistorySeasonDraft(2016, -1)},
        {20, "_leagueSeasonCareer", {2016, false}, ScreenRequest::leagueHistoryCareer()},
        {25, "_teamSeasonStats", {2012, false}, ScreenRequest::teamHistorySeason(2012)},
        {43, "_teamHomeNews", {}, ScreenRequest::news(-1, 0, -1).withStrip()},
        {43, "_teamData", {}, ScreenRequest::teamData().withStrip()},
        {47, "_leagueHomeNews", {}, ScreenRequest::news(-1, -1, 0).withStrip()},
    };
    for (const Case& c : first)
        EXPECT_EQ(asked(c.type, c.name, c.state), c.request) << c.type << " " << c.name;

    // Two conferences and a salary cap; a farm team closes the reserve list, and without a team there is no news.
    fixture.league->m_vConferenceNames[1] = QStringLiteral("Second");
    fixture.rules->SalaryCap = 80000000;
    fixture.teams.at(1)->parentTeams[2] = fixture.teams.at(0)->GetId();
    // An empty ScreenRequest means the click leads nowhere. The cap hit request changes from true
    // to false once a cap is set.
    const Case second[] = {
        {SUB_MENU_ROSTER, "_reserveList", {}, ScreenRequest()},
        {SUB_MENU_STANDINGS, "_div", {}, ScreenRequest::standings(1)},
        {SUB_MENU_STANDINGS, "_conf", {}, ScreenRequest::standings(1)},
        {SUB_MENU_SALARY, "_salaryObligationsCapHit", {}, ScreenRequest::salaryObligations(false)},
    };
    for (const Case& c : second)
        EXPECT_EQ(asked(c.type, c.name, c.state), c.request) << c.type << " " << c.name;
    g_CurrentTeam = -1;
    g_CurrentLeagueId = 0xFFFF;
    // Without a team the team news tab asks for nothing, while the league news tab without a
    // league still opens the news page with -1 in all three places.
    EXPECT_EQ(asked(43, "_teamHomeNews"), ScreenRequest());
    EXPECT_EQ(asked(47, "_leagueHomeNews"), ScreenRequest::news(-1, -1, -1).withStrip());
    EXPECT_EQ(asked(SUB_MENU_ROSTER, "_reserveList"), ScreenRequest());

    g_CurrentTeam = previousTeam;
    g_CurrentLeagueId = previousLeague;
    g_NationalTeamsView = previousNational;
}
