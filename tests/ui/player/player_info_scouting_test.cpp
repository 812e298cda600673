// The profile's scouting report page offscreen on the profile world: its seven boxes, the report of the manager's
// club for the skater, "No Info Available" for players nobody scouted and for ids that name nobody, and the
// "Change Scout" button switching between the club's and the central-scouting report.
#include "foundation/date_text.h"
#include "ui/player/profile_pages_fixture.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Text label object names in the order of the report's texts (strengths, weaknesses, personality, ability,
// potential, role), and the box each sits in.
struct Box
{
    const char* title;
    const char* icon;
    // Object name of the text label. The tests reach the box itself through this label's parent.
    const char* text;
    // Index into ScoutReport::texts, which has a different order from the boxes: PERSONALITY comes
    // first here but reads texts[2].
    int reportText;
};
// shown and expected both walk this table, so their lists line up whatever the order of its rows.
// The seventh box, the report info, is not in the table and both add its text last.
const Box kBoxes[] = {
    {"PERSONALITY", "scouting_icon_personality", "_Personality", 2},
    {"CURRENT ROLE", "scouting_icon_current_role", "_Recommendation", 5},
    {"STRENGTHS", "scouting_icon_strength", "_Strength", 0},
    {"WEAKNESSES", "scouting_icon_weakness", "_Weakness", 1},
    {"ABILITY", "scouting_icon_ability", "_Ability", 3},
    {"POTENTIAL", "scouting_icon_potential", "_Potential", 4},
};

// A test attaches reports to a player of the profile world, opens the page and compares shown with
// expected. The page is held by a local pointer in the test body, so it is gone before TearDown
// takes the scout and the list entries out of the league.
class ProfileScoutingPage : public rkv_test::ProfilePageTest
{
protected:
    void TearDown() override
    {
        // The league's list holds a bare pointer to the scout, so he is taken out while the
        // profile is still there. Tests that added no central report have a null centralScout and
        // skip this.
        if (centralScout)
            profile->world.league->m_lCentralScouts.removeOne(centralScout.get());
        profile->world.league->m_lScoutingLists[CLeague::kFuturesList].clear();
        ProfilePageTest::TearDown();
        // The scout is freed last because the central report still points to him while the base
        // class cleans up.
        centralScout.reset();
    }

    std::unique_ptr<PlayerInfoScreen> open(int playerId, bool retired)
    {
        return openPage(playerId, retired, PlayerInfoScreen::ScoutingPage);
    }

    // A report on the player, by the club (teamId 0 or more) or the league's central scouting (-1).
    ScoutReport* addReport(CPlayer* player, int32_t teamId, const QString& tag)
    {
        // The player's list keeps this pointer. The caller only borrows the returned one, for
        // example to set the scout.
        auto* report = new ScoutReport;
        report->teamId = teamId;
        report->playerId = player->id;
        report->level = 2;
        report->updateDate = QDate(2021, 1, 10);
        // The words follow the index order of texts, and expected repeats the same array, so the
        // two must be changed together. Each text is distinct, such as "club role", so a text in
        // the wrong box is noticed.
        const char* kinds[6] = {"strengths", "weaknesses", "personality", "ability", "potential", "role"};
        for (int i = 0; i < 6; ++i)
            report->texts[i] = tag + " " + kinds[i];
        player->ScoutReports.append(report);
        return report;
    }
    // A central report needs three things to agree: a scout with teamId -1 in the league's list,
    // the player on the futures list, and a report with teamId -1 that names the scout. Call it at
    // most once in a test, since a second call would replace centralScout and free a scout the
    // league still lists.
    ScoutReport* addCentralReport(CPlayer* player)
    {
        CLeague* league = profile->world.league;
        centralScout = std::make_unique<CPersonal>();
        centralScout->teamId = -1;
        league->m_lCentralScouts.append(centralScout.get());
        PlayerValueEntry item;
        item.playerId = player->id;
        league->m_lScoutingLists[CLeague::kFuturesList].append(item);
        ScoutReport* report = addReport(player, -1, "central");
        report->scout = centralScout.get();
        return report;
    }

    static QString text(const PlayerInfoScreen& screen, const char* name)
    {
        const auto* label = screen.findChild<QLabel*>(QLatin1String(name));
        // A missing label gives a visible marker, so the comparison fails with a readable list and
        // a missing label is not mistaken for an empty one.
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // The six texts of the boxes and the report info, in the order of kBoxes.
    static QStringList shown(const PlayerInfoScreen& screen)
    {
        QStringList texts;
        for (const Box& box : kBoxes)
            texts << text(screen, box.text);
        return texts << text(screen, "_ReportInfo");
    }
    // For the tag "club" the list is "club personality", "club role", "club strengths", "club
    // weaknesses", "club ability", "club potential", and then the info text.
    static QStringList expected(const QString& tag, const QString& info)
    {
        const char* kinds[6] = {"strengths", "weaknesses", "personality", "ability", "potential", "role"};
        QStringList texts;
        for (const Box& box : kBoxes)
            texts << tag + " " + kinds[box.reportText];
        return texts << info;
    }

    // Owned here, because the league's list and the report only hold bare pointers to him.
    std::unique_ptr<CPersonal> centralScout;
};

TEST_F(ProfileScoutingPage, SevenBoxesWithIconsTextsAndTheChangeScoutButton)
{
    auto screen = open(profile->skaterId, false);
    const int w = screen->width(), h = screen->height();
    // On a screen of 1200 by 700, for example, cw is 300, p is (1200 - 300 - 10) / 2 = 445 and s
    // is 200.
    const int cw = w / 4, p = (w - cw - 10) / 2, s = int(h / 3.5);
    for (const Box& box : kBoxes) {
        auto* label = screen->findChild<QLabel*>(QLatin1String(box.text));
        ASSERT_NE(label, nullptr) << box.text;
        auto* panel = qobject_cast<BackgroundLabel*>(label->parentWidget());
        ASSERT_NE(panel, nullptr) << box.text;
        // isHidden reports only an explicit hide, so it gives an answer for a child widget even
        // when no window is on screen.
        EXPECT_FALSE(panel->isHidden()) << box.title;
        EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), box.title);
        const auto* icon = panel->findChild<QLabel*>(QLatin1String(box.icon));
        ASSERT_NE(icon, nullptr) << box.icon;
        EXPECT_EQ(icon->geometry(), QRect(5, 35, 50, 50));
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        EXPECT_EQ(panel->height(), s);
        // The column that starts at cw + 10 is p wide and the other one 10 pixels narrower, in the
        // example 445 and 435.
        EXPECT_EQ(panel->width(), panel->x() == cw + 10 ? p : p - 10) << box.title;
    }
    auto* info = screen->findChild<QLabel*>(QStringLiteral("_ReportInfo"));
    ASSERT_NE(info, nullptr);
    QWidget* infoBox = info->parentWidget();
    EXPECT_EQ(infoBox->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(), "REPORT INFO");
    // In the 1200 by 700 example this is x 310, y 620, 885 wide and 75 high, which leaves 5 pixels
    // free at the right and at the bottom.
    EXPECT_EQ(infoBox->geometry(), QRect(cw + 10, 3 * s + 20, w - cw - 15, h - 3 * s - 25));
    auto* button = infoBox->findChild<QPushButton*>(QStringLiteral("action_menu_button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Change Scout");
    EXPECT_EQ(button->geometry(), QRect(infoBox->width() - 105, 15, 100, 21));
}

TEST_F(ProfileScoutingPage, TheClubsReportForTheSkaterNoInfoForPlayersNobodyScouted)
{
    addReport(profile->skater, profile->club0->id, "club");
    // The date is formatted by the application's own function, so the expected text does not
    // depend on the date format.
    const QString date = dateText(QDate(2021, 1, 10), false);
    const QString none = QStringLiteral("No Info Available");
    const QStringList nothing = {none, none, none, none, none, none, none};

    struct Case
    {
        const char* name;
        int id;
        // Says which list the id is looked up in; 99999 is therefore tried twice, once against
        // each list.
        bool retired;
        QStringList texts;
    };
    const Case cases[] = {
        {"skater", profile->skaterId, false, expected("club", "This report was last updated on " + date)},
        {"goalie", profile->goalieId, false, nothing},
        {"retired", profile->retiredId, true, nothing},
        {"no player", -1, false, nothing},
        {"an id past the list", 99999, false, nothing},
        {"an id past the retired list", 99999, true, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.id, c.retired);
        EXPECT_EQ(shown(*screen), c.texts);
        // With one report at most there is nothing to switch to.
        EXPECT_FALSE(screen->findChild<QPushButton*>(QStringLiteral("action_menu_button"))->isEnabled());
    }
}

TEST_F(ProfileScoutingPage, ChangeScoutSwitchesBetweenTheClubsAndTheCentralReport)
{
    addReport(profile->skater, profile->club0->id, "club");
    addCentralReport(profile->skater);
    const QString date = dateText(QDate(2021, 1, 10), false);
    const QStringList club = expected("club", "This report was last updated on " + date);
    // Both reports carry the same date, so the info line differs only in its ending.
    const QStringList central = expected("central", "This report was last updated on " + date + " by Central Scouting");

    auto screen = open(profile->skaterId, false);
    auto* button = screen->findChild<QPushButton*>(QStringLiteral("action_menu_button"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(shown(*screen), club);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown(*screen), central);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown(*screen), club);

    // Another page and back keeps the choice.
    QTest::mouseClick(button, Qt::LeftButton);
    // Three clicks have left the page on the central report, which is not the one it opens with. A
    // page that forgot the choice on the way back would show the club's report and fail.
    screen->setPage(PlayerInfoScreen::ContractPage);
    screen->updateScreen();
    screen->setPage(PlayerInfoScreen::ScoutingPage);
    screen->updateScreen();
    EXPECT_EQ(shown(*screen), central);
}

}  // namespace
