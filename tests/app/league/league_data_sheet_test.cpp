// The league data sheet without widgets: its link lists and what each link opens.
#include "app/league/league_data_sheet.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Checks both directions of the league data sheet: leagueDataSheet turns a league into texts and
// lists of links, and leagueDataLink turns one link back into the kind of window to open and its
// value. The fixture holds a world of four clubs and the awards that a test puts in place of the
// league's own. A test that swaps the awards keeps the former list and puts it back at its end.
// The fixture's destructor then deletes the awards that were added.
class LeagueDataSheetTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the world is still there. The added
    // awards leave the league's list first and are deleted afterwards, which keeps the world from
    // meeting dangling pointers when it is taken down.
    ~LeagueDataSheetTest() override
    {
        for (Award* award : added)
            world.league->m_lAwards.removeAll(award);
        qDeleteAll(added);
    }
    // Puts `count` awards of types 0 to count - 1 into the league. Calls add up: after 36 and then
    // 3 awards the list holds 39, of which the first 36 are out of use, so the last call decides
    // what the sheet shows.
    void useAwards(int count, bool firstInUse)
    {
        for (Award* a : world.league->m_lAwards)
            a->m_bEnabled = false;
        for (int type = 0; type < count; ++type) {
            auto* award = new Award;
            award->m_nType = uint16_t(type);
            award->m_sName = QStringLiteral("Award %1").arg(type);
            // Type 0 follows the parameter, and the others are in use in either case.
            award->m_bEnabled = type > 0 || firstInUse;
            added.append(award);
        }
        // Both lists now point at the same awards. They are deleted through `added`, once, in the
        // destructor.
        world.league->m_lAwards = added;
    }

    rkv_test::FixtureWorld world{4};
    QList<Award*> added;
};

TEST_F(LeagueDataSheetTest, AwardsShowTheirFirstPlacesAndTheAllStarAndRookieTeamsAsPlainTexts)
{
    // Has to be copied before useAwards replaces the list, as it is the way back to the league's
    // own awards.
    const QList<Award*> kept = world.league->m_lAwards;
    useAwards(36, true);
    const LeagueDataSheet sheet = leagueDataSheet(world.league);
    const QStringList lines = sheet.awards.split(QStringLiteral("<br>"));
    ASSERT_EQ(lines.size(), 23);
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("award#0")));
    EXPECT_EQ(lines.at(21), QStringLiteral("Postseason Allstars"));
    EXPECT_EQ(lines.at(22), QStringLiteral("Rookie Team"));
    EXPECT_FALSE(sheet.awards.contains(QStringLiteral("award#22")));
    // The first award out of use: a blank first line.
    useAwards(3, false);
    EXPECT_TRUE(leagueDataSheet(world.league).awards.startsWith(QStringLiteral("<br>")));
    world.league->m_lAwards = kept;
}

TEST_F(LeagueDataSheetTest, ListsOfConferencesDivisionsAndTeamsAreLinksOneALine)
{
    world.league->SetConferenceName(0, QStringLiteral("East"));
    world.league->SetConferenceName(1, QStringLiteral("West"));
    const LeagueDataSheet sheet = leagueDataSheet(world.league);
    // Two links and one break: the break stands between the entries and not after the last.
    EXPECT_EQ(sheet.conferences.count(QStringLiteral("<a href=confs#")), 2);
    EXPECT_EQ(sheet.conferences.count(QStringLiteral("<br>")), 1);
    EXPECT_EQ(sheet.teams.count(QStringLiteral("team#")), 4);
    EXPECT_EQ(sheet.name, world.league->GetName());
    // A missing league: dashes and empty lists.
    const LeagueDataSheet none = leagueDataSheet(nullptr);
    EXPECT_EQ(none.name, QStringLiteral("-"));
    EXPECT_TRUE(none.teams.isEmpty());
}

TEST_F(LeagueDataSheetTest, ADraftIndexOutsideTheListIsLeftOut)
{
    auto* draft = new Draft;
    // The league refers to a draft by its position in the global list, so the id is taken from the
    // size just before appending.
    draft->m_iId = g_DraftList.size();
    draft->m_sName = QStringLiteral("Entry Draft");
    g_DraftList.append(draft);
    // A negative index leaves the first draft's place empty, but the break before the second one
    // is still written.
    world.league->m_iDraftIndex = -4;
    world.league->m_iSecondDraftIndex = draft->m_iId;
    EXPECT_EQ(leagueDataSheet(world.league).drafts, QStringLiteral("<br>") + draft->GetLink());
    // Past the end for the first draft and -1 for the second: neither is listed and no break
    // remains.
    world.league->m_iDraftIndex = 999;
    world.league->m_iSecondDraftIndex = -1;
    EXPECT_TRUE(leagueDataSheet(world.league).drafts.isEmpty());
    // Taken off the global list before it is deleted, so that nothing can reach it afterwards.
    g_DraftList.removeAll(draft);
    delete draft;
}

TEST_F(LeagueDataSheetTest, EachLinkOpensWhatItNames)
{
    struct Case {
        const char* link;
        LeagueDataLink::Kind kind;
        int value;
    };
    // The award number chooses a page of the history: 0 opens page 2, 2 opens page 1, 7 opens page
    // 0 and 20 opens page 3, while 17 opens nothing. A team, award or draft link without a number
    // gives Nothing and -1, but confs# and divs# need none.
    const Case cases[] = {
        {"team#3", LeagueDataLink::TeamData, 3},        {"team#", LeagueDataLink::Nothing, -1},
        {"team#-2", LeagueDataLink::Nothing, -1},       {"award#0", LeagueDataLink::AwardsHistory, 2},
        {"award#7", LeagueDataLink::AwardsHistory, 0},  {"award#2", LeagueDataLink::AwardsHistory, 1},
        {"award#20", LeagueDataLink::AwardsHistory, 3}, {"award#17", LeagueDataLink::Nothing, -1},
        {"award#", LeagueDataLink::Nothing, -1},        {"confs#", LeagueDataLink::Standings, 1},
        {"divs#", LeagueDataLink::Standings, 0},        {"draft#1", LeagueDataLink::DraftLog, 1},
        {"draft#", LeagueDataLink::Nothing, -1},        {"elsewhere#4", LeagueDataLink::Nothing, -1},
    };
    for (const Case& c : cases) {
        const LeagueDataLink link = leagueDataLink(QLatin1String(c.link));
        EXPECT_EQ(link.kind, c.kind) << c.link;
        EXPECT_EQ(link.value, c.value) << c.link;
    }
}

TEST_F(LeagueDataSheetTest, TheWebPageNeedsAnIdAndAPlainWebSite)
{
    // Ids start at 1 for the web page: -1 and 0 both give an empty address.
    EXPECT_TRUE(leagueDataWebPage(-1).isEmpty());
    EXPECT_TRUE(leagueDataWebPage(0).isEmpty());
    const QUrl page = leagueDataWebPage(17);
    // Even a good id may give no page when no usable web site is set, so the path and query are
    // checked when there is one.
    if (!page.isEmpty()) {
        EXPECT_TRUE(page.path().endsWith(QStringLiteral("/league_home.php")));
        EXPECT_EQ(page.query(), QStringLiteral("leagueid=17"));
    }
}

}  // namespace
