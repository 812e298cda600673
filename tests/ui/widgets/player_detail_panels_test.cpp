// The personal-details and contract boxes offscreen: their rows, classes and places, the fill for the profile
// world's traded skater, goalie and retired player, the empty boxes without a player, and the team links reaching
// the profile screen's openLabelLink.
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/widgets/player_detail_panels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QMetaObject>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Only direct children are searched, so a label of the same name deeper in the tree is not picked
// up. Naming a class as the template argument checks the type as well: a label of another class
// gives null.
template <class Label = QLabel>
Label* labelIn(const QWidget& box, const char* name)
{
    return box.findChild<Label*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// A missing label gives a marker text that names it, so a check for empty text cannot pass just
// because the row is absent.
QString textIn(const QWidget& box, const char* name)
{
    const QLabel* label = labelIn(box, name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

class PlayerPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host is never shown, so isVisible() would be false for every label. The tests ask
        // isHidden() instead, which is a label's own state and is set here only by an explicit
        // hide.
        host.resize(1440, 900);
        // The fixture's nations come without flag pictures.
        QPixmap flag(23, 16);
        // The width matters as well as the content: the nationality test expects the code 23
        // pixels to the right of the flag's place.
        flag.fill(Qt::darkRed);
        for (Nation* nation : pw.world.nations)
            nation->flag = flag;
        // The host owns both boxes through Qt's parent link. The raw pointers below are never
        // deleted by hand.
        details = new PlayerPersonalDetailsLabel(&host);
        details->setGeometry(5, 5, 360, 403);
        contract = new PlayerContractLabel(&host);
        contract->setGeometry(5, 418, 360, 247);
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::ProfileWorld pw;
    // Declared after the world, so the host and its boxes are destroyed while the world's players
    // and teams still exist.
    QWidget host;
    PlayerPersonalDetailsLabel* details = nullptr;
    PlayerContractLabel* contract = nullptr;
};

TEST_F(PlayerPanels, RowsHaveTheirClassesPlacesAndCaptions)
{
    details->SetPlayer(pw.skater);
    contract->SetPlayer(pw.skater, false);
    // 40 % captions and 60 % values of the 360 pixels; row k at y 35 + 20 (k - 1).
    const struct
    {
        const QWidget* box;
        const char* name;
        // The two row classes do not strictly take turns. The nationality rows at y 135 and 155
        // are both plain, and those at 295 and 315 are both alternate, so the class cannot be
        // derived from the row number.
        bool alternate;
        // The split of 360 pixels gives 144 for captions and 216 for values. The happiness row
        // divides its 216 again into a 28-pixel icon at 144 and 188 pixels of text from 172. The
        // nationality captions span all 360, with their flags and codes lying on top.
        QRect geometry;
        const char* caption;  // null: not checked
    } rows[] = {
        {details, "BoxRow_Name", true, QRect(0, 35, 144, 20), "Name"},
        {details, "BoxRowContent_Name", true, QRect(144, 35, 216, 20), nullptr},
        {details, "BoxRow_Nickname", false, QRect(0, 55, 144, 20), "Nickname"},
        {details, "BoxRow_Nationality", false, QRect(0, 135, 360, 20), "Nationality"},
        {details, "BoxRow_SecondNationality", false, QRect(0, 155, 360, 20), "Other Nat."},
        {details, "BoxRow_Shoots", true, QRect(0, 215, 144, 20), "Shoots"},
        {details, "BoxRow_Team", false, QRect(0, 235, 144, 20), "Current Team"},
        {details, "BoxRowContent_Team", false, QRect(144, 235, 216, 20), nullptr},
        {details, "BoxRow_Happiness_Icon", true, QRect(144, 255, 28, 20), nullptr},
        {details, "BoxRowContent_Happiness", true, QRect(172, 255, 188, 20), nullptr},
        {details, "BoxRow_SupRole", true, QRect(0, 295, 144, 20), "Supplementary Role"},
        {details, "BoxRow_JuniorPref", true, QRect(0, 315, 144, 20), "Junior Preference"},
        {contract, "BoxRow_Team", true, QRect(0, 35, 144, 20), "Contracted To"},
        {contract, "BoxRowContent_Team", true, QRect(144, 35, 216, 20), nullptr},
        {contract, "BoxRow_Salary", false, QRect(0, 55, 144, 20), "Salary"},
        {contract, "BoxRow_CapHit", true, QRect(0, 75, 144, 20), "Cap Hit"},
        {contract, "BoxRowContent_Expiry", false, QRect(144, 95, 216, 20), nullptr},
        {contract, "BoxRow_Waiver", true, QRect(0, 115, 144, 20), "Waiver Eligible"},
        {contract, "BoxRow_FaType", false, QRect(0, 135, 144, 20), "Free Agent Type"},
        {contract, "BoxRow_MinorOption", false, QRect(0, 155, 144, 20), "Minor Option"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QLabel* label = labelIn(*row.box, row.name);
        ASSERT_NE(label, nullptr);
        // inherits() also accepts base classes, so this pair of checks requires that neither row
        // class derives from the other.
        EXPECT_EQ(label->inherits("BoxAlternateRowLabel"), row.alternate);
        EXPECT_EQ(label->inherits("BoxRowLabel"), !row.alternate);
        EXPECT_EQ(label->geometry(), row.geometry);
        if (row.caption) {
            EXPECT_EQ(label->text(), QLatin1String(row.caption));
        }
    }
    for (const QWidget* box : {static_cast<QWidget*>(details), static_cast<QWidget*>(contract)}) {
        const QLabel* header = labelIn(*box, "BoxHeaderLabel");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->geometry(), QRect(0, 5, 350, 20));
        // The team link is a label of its own above the row's value cell. It starts 7 pixels into
        // the value column, at 144 + 7 = 151, and still ends at the box edge, since 151 + 209 =
        // 360.
        const auto* link = labelIn<StandartLabelClickNoPadding>(*box, "BoxRowContent_TeamVal");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->geometry().x(), 151);
        EXPECT_EQ(link->geometry().width(), 209);
    }
    EXPECT_EQ(labelIn(*details, "BoxHeaderLabel")->text(), QStringLiteral("PERSONAL DETAILS"));
    EXPECT_EQ(labelIn(*contract, "BoxHeaderLabel")->text(), QStringLiteral("CONTRACT"));
    EXPECT_TRUE(labelIn(*contract, "BoxRow_Salary")->toolTip().startsWith(QStringLiteral("The amount, in US$")));
    EXPECT_TRUE(
        labelIn(*details, "BoxRow_Nationality")->toolTip().startsWith(QStringLiteral("The player's nationality")));
    EXPECT_TRUE(labelIn(*contract, "BoxRow_MinorOption")->toolTip().isEmpty());

    // A wider box lays its rows out anew at the next fill.
    contract->setGeometry(5, 418, 500, 247);
    // At 500 pixels the same shares give 200 for the caption and 300 for the value, while the row
    // keeps its y of 55.
    contract->SetPlayer(pw.skater, false);
    EXPECT_EQ(labelIn(*contract, "BoxRowContent_Salary")->geometry(), QRect(200, 55, 300, 20));
}

TEST_F(PlayerPanels, FillForTheTradedSkaterTheGoalieAndTheRetiredPlayer)
{
    // The goalie plays for club 0 without a contract.
    const struct
    {
        const char* name;
        CPlayer* player;
        bool retired;
        const char* shootsCaption;
        const CTeam* team;         // null: "Retired" in the details
        const CTeam* contractTeam; // null: `contractText`
        const char* contractText;
        // The renewal follows the current contract's last year in the same text. Without a
        // contract the row reads a dash.
        const char* expiry;
    } cases[] = {
        {"skater", pw.skater, false, "Shoots", pw.club0, pw.club0, nullptr, "2022, Renewed: 2024"},
        {"goalie", pw.goalie, false, "Catches", pw.club0, nullptr, "Free Agent", "-"},
        {"retired", pw.retired, true, "Shoots", nullptr, nullptr, "Retired", "-"},
    };
    // All three cases go through the same two boxes, so each fill must also clear what the one
    // before left. The skater's salary, for example, has to turn into "-" for the goalie.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        details->SetPlayer(c.player);
        // Only the contract box is told by argument that the player has retired. The details box
        // has to find it out from the player it is given.
        contract->SetPlayer(c.player, c.retired);
        EXPECT_EQ(textIn(*details, "BoxRowContent_Name"), c.player->GetFullName());
        EXPECT_EQ(textIn(*details, "BoxRowContent_Age"), QString::number(c.player->GetAge()));
        EXPECT_FALSE(textIn(*details, "BoxRowContent_Birthdate").isEmpty());
        EXPECT_FALSE(textIn(*details, "BoxRowContent_City").isEmpty());
        EXPECT_FALSE(textIn(*details, "BoxRowContent_Nationality").isEmpty());
        EXPECT_EQ(textIn(*details, "BoxRowContent_Height"), c.player->GetHeightText());
        EXPECT_EQ(textIn(*details, "BoxRow_Shoots"), QLatin1String(c.shootsCaption));
        EXPECT_EQ(textIn(*details, "BoxRowContent_Shoots"), c.player->GetShootsText());
        EXPECT_FALSE(textIn(*details, "BoxRowContent_Happiness").isEmpty());
        EXPECT_FALSE(labelIn(*details, "BoxRowContent_Happiness")->toolTip().isEmpty());
        EXPECT_FALSE(textIn(*details, "BoxRowContent_Teamrole").isEmpty());
        // The flag of his first nation, with its name as tool tip.
        const QLabel* flag = labelIn(*details, "BoxRow_Nationality_Icon");
        EXPECT_FALSE(flag->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_FALSE(flag->toolTip().isEmpty());
        // Nobody here is younger than 21.
        EXPECT_TRUE(labelIn(*details, "BoxRow_JuniorPref")->isHidden());
        // The fixture league uses no minor options.
        EXPECT_TRUE(labelIn(*contract, "BoxRow_MinorOption")->isHidden());
        EXPECT_TRUE(labelIn(*contract, "BoxRowContent_MinorOption")->isHidden());
        if (c.team) {
            // The blank after the id belongs to the check: without it, a link to team 12 would
            // pass for team 1.
            EXPECT_TRUE(textIn(*details, "BoxRowContent_TeamVal")
                            .startsWith(QStringLiteral("<a href=team#%1 ").arg(c.team->GetId())));
        } else {
            EXPECT_EQ(textIn(*details, "BoxRowContent_TeamVal"), QStringLiteral("Retired"));
        }
        // A goalie can play for a club and have no contract, so the team in the details and the
        // team in the contract box are separate expectations.
        if (c.contractTeam) {
            EXPECT_TRUE(textIn(*contract, "BoxRowContent_TeamVal")
                            .startsWith(QStringLiteral("<a href=team#%1 ").arg(c.contractTeam->GetId())));
            EXPECT_TRUE(textIn(*contract, "BoxRowContent_Salary").startsWith(QLatin1Char('$')));
        } else {
            EXPECT_EQ(textIn(*contract, "BoxRowContent_TeamVal"), QLatin1String(c.contractText));
            EXPECT_EQ(textIn(*contract, "BoxRowContent_Salary"), QStringLiteral("-"));
            EXPECT_EQ(textIn(*contract, "BoxRowContent_CapHit"), QStringLiteral("-"));
        }
        if (c.retired) {
            EXPECT_EQ(textIn(*contract, "BoxRowContent_Waiver"), QStringLiteral("-"));
            EXPECT_EQ(textIn(*contract, "BoxRowContent_FaType"), QStringLiteral("-"));
        } else {
            EXPECT_FALSE(textIn(*contract, "BoxRowContent_Waiver").isEmpty());
        }
        EXPECT_EQ(textIn(*contract, "BoxRowContent_Expiry"), QLatin1String(c.expiry));
    }
}

TEST_F(PlayerPanels, NoPlayerEmptiesEveryRow)
{
    // A player stores a nation as its index in the world's nation list, not as a pointer.
    pw.skater->secondNation = uint16_t(pw.world.nations.indexOf(pw.world.usa));
    pw.skater->thirdNation = uint16_t(pw.world.nations.indexOf(pw.world.sweden));
    // At 19 he is below the age of 21 from which the junior preference stays hidden. This and the
    // rule change below bring up the optional rows, and neither needs undoing because each test
    // builds its own world.
    pw.skater->birthDate = rkv_test::ProfileWorld::kToday.addYears(-19);
    pw.world.rules->MinorOption = true;
    details->SetPlayer(pw.skater);
    contract->SetPlayer(pw.skater, false);
    // These rows must be showing first. Otherwise the isHidden() checks after the null fill would
    // pass without the fill having hidden anything.
    ASSERT_FALSE(labelIn(*details, "BoxRow_SecondNationality_Icon2")->isHidden());
    ASSERT_FALSE(labelIn(*details, "BoxRow_JuniorPref")->isHidden());
    ASSERT_FALSE(labelIn(*contract, "BoxRow_MinorOption")->isHidden());
    // The third nation has no row of its own: its flag and code are the second pair in the
    // other-nationality row.
    EXPECT_EQ(textIn(*details, "BoxRowContent_SecondNationality2"), QStringLiteral("SWE"));

    // A null player is a valid argument that empties the boxes. It also hides the optional rows
    // again, while the ordinary rows stay in place with empty texts.
    details->SetPlayer(nullptr);
    contract->SetPlayer(nullptr, false);
    for (const char* name : {"BoxRowContent_Name", "BoxRowContent_Age", "BoxRowContent_City",
                             "BoxRowContent_Nationality", "BoxRow_Nationality_Icon", "BoxRowContent_TeamVal",
                             "BoxRowContent_Happiness"})
        EXPECT_TRUE(textIn(*details, name).isEmpty()) << name;
    // An icon label without a text could still hold a flag, so the picture is checked separately.
    EXPECT_TRUE(labelIn(*details, "BoxRow_Nationality_Icon")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(labelIn(*details, "BoxRow_SecondNationality_Icon2")->isHidden());
    EXPECT_TRUE(labelIn(*details, "BoxRow_JuniorPref")->isHidden());
    for (const char* name : {"BoxRowContent_TeamVal", "BoxRowContent_Salary", "BoxRowContent_Expiry"})
        EXPECT_TRUE(textIn(*contract, name).isEmpty()) << name;
    EXPECT_TRUE(labelIn(*contract, "BoxRow_MinorOption")->isHidden());
}

// A nationality row without a nation reads one "-" where the flag would stand, with no empty flag place beside
// it; a second nation given later brings the flag back with its code beside it, and taking it away again leaves
// the one "-".
TEST_F(PlayerPanels, ARowWithoutANationReadsOneDashWhereTheFlagWouldStand)
{
    // The value that stands for "no nation" is taken from the fixture's skater, and the next line
    // makes sure that it really resolves to none.
    const uint16_t none = pw.skater->secondNation;
    ASSERT_EQ(Nation::get(none), nullptr);
    // The order matters: the third case repeats the first on the same box, so a flag or an offset
    // left over from the second would show up.
    const struct
    {
        const char* name;
        uint16_t second;
        bool flagShown;
        const char* code;
    } cases[] = {
        {"one nation", none, false, "-"},
        {"a second nation", uint16_t(pw.world.nations.indexOf(pw.world.usa)), true, "USA"},
        {"one nation again", none, false, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pw.skater->secondNation = c.second;
        details->SetPlayer(pw.skater);
        const QLabel* flag = labelIn(*details, "BoxRow_SecondNationality_Icon");
        const QLabel* code = labelIn(*details, "BoxRowContent_SecondNationality");
        ASSERT_NE(flag, nullptr);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(!flag->isHidden(), c.flagShown);
        EXPECT_TRUE(flag->text().isEmpty());
        EXPECT_EQ(code->text(), QLatin1String(c.code));
        // 144 the caption column: the flag at 149, 23 wide; the code after it, or in its place without one.
        EXPECT_EQ(code->geometry().x(), c.flagShown ? 172 : 149);
        // QRect::right() is the last pixel inside, x + width - 1. The code is therefore 35 pixels
        // wide beside a flag and 58 without one, gaining exactly the flag's 23.
        EXPECT_EQ(code->geometry().right(), 206);
        EXPECT_EQ(flag->pixmap(Qt::ReturnByValue).isNull(), !c.flagShown);
        EXPECT_TRUE(labelIn(*details, "BoxRow_SecondNationality_Icon2")->isHidden());
        // The first row keeps its flag and code.
        EXPECT_FALSE(labelIn(*details, "BoxRow_Nationality_Icon")->isHidden());
        // The first nation always has a flag here, so its code must stay at 149 + 23 = 172
        // whatever happens in the second row.
        EXPECT_EQ(labelIn(*details, "BoxRowContent_Nationality")->geometry().x(), 172);
    }
}

TEST_F(PlayerPanels, TeamLinksBecomeTheBoxesSignal)
{
    // No player has been set at this point, so the link must already be connected when the box is
    // constructed and not by the first fill.
    for (QLabel* box : {static_cast<QLabel*>(details), static_cast<QLabel*>(contract)}) {
        QSignalSpy spy(box, SIGNAL(openLabelLink(QString)));
        QLabel* link = labelIn(*box, "BoxRowContent_TeamVal");
        ASSERT_NE(link, nullptr);
        // The call below emits the label's signal directly and bypasses the mouse, so whether the
        // link can be clicked at all is checked here.
        EXPECT_TRUE(link->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        QMetaObject::invokeMethod(link, "linkActivated", Q_ARG(QString, QStringLiteral("team#0")));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.first().at(0).toString(), QStringLiteral("team#0"));
    }
}

// The profile screen fills both boxes on its own and passes their links on.
class ProfileScreenPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(1440, 900);
        // These globals are shared by the whole process, so they are set for each test instead of
        // being taken as an earlier test left them.
        g_ContentX = 0;
        g_ContentY = 0;
        g_UpperAreaHeight = 235;
    }
    void TearDown() override { g_UpperAreaHeight = 235; }

    rkv_test::ConnectionGuard guard;
    rkv_test::ProfileWorld pw;
    QWidget host;
};

TEST_F(ProfileScreenPanels, ScreenShowsItsPlayerAndForwardsTheTeamLinks)
{
    const struct
    {
        int id;
        bool retired;
        // Serves as trace label and as switch: null means that the id finds no player and both
        // boxes must be empty.
        const char* name;  // null: nobody
    } cases[] = {
        {pw.skaterId, false, "skater"},
        {pw.goalieId, false, "goalie"},
        {pw.retiredId, true, "retired"},
        {-1, false, nullptr},
        {99999, false, nullptr},
        {99999, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Must be set before the screen is built, because the constructor receives no player id.
        g_SelectedPlayerId = c.id;
        // The host is the parent, but the unique_ptr deletes the screen at the end of each round,
        // which also removes it from the host. The spy is declared later and therefore goes first.
        auto screen = std::make_unique<PlayerInfoScreen>(&host, c.retired, 0);
        auto* details = screen->findChild<PlayerPersonalDetailsLabel*>();
        auto* contract = screen->findChild<PlayerContractLabel*>();
        ASSERT_NE(details, nullptr);
        ASSERT_NE(contract, nullptr);
        const CPlayer* shown =
            c.name ? (c.retired ? pw.retired : (c.id == pw.skaterId ? pw.skater : pw.goalie)) : nullptr;
        EXPECT_EQ(textIn(*details, "BoxRowContent_Name"), shown ? shown->GetFullName() : QString());
        // The team cell is empty exactly when nobody is shown. Even a retired player has a text
        // there.
        EXPECT_EQ(textIn(*contract, "BoxRowContent_TeamVal").isEmpty(), shown == nullptr);

        QSignalSpy spy(screen.get(), SIGNAL(openLabelLink(QString)));
        // The links are fired for the empty boxes too, so forwarding must not depend on a player.
        // Different targets, contract box first, show that each box's link arrives once and in
        // order.
        QMetaObject::invokeMethod(labelIn(*contract, "BoxRowContent_TeamVal"), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("team#1")));
        QMetaObject::invokeMethod(labelIn(*details, "BoxRowContent_TeamVal"), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("team#2")));
        ASSERT_EQ(spy.count(), 2);
        EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("team#1"));
        EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("team#2"));
    }
}

}  // namespace
