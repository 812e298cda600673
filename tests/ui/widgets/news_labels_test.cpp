// The inbox row and the fact boxes offscreen: the row's layout, elided title, sender and icon; each box's children
// by name after a fill, the player box's link, and the team box's two forms.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/news_labels.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every widget under test is a stack object parented to `host`. It dies at the end of the test
// body, before TearDown deletes `host`, and so takes itself off the parent's child list first. A
// box that outlived `host` would be deleted twice.
class NewsLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global only borrows the member `db`, so TearDown has to clear it before the fixture
        // is destroyed.
        g_DATABASE = &db;
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 600, 400);
        // isVisible() is true only when every ancestor is shown too, so the team box test depends
        // on this call.
        host->show();
    }
    void TearDown() override
    {
        host.reset();
        g_DATABASE = nullptr;
        g_CurrentManagerIndex = -1;
    }
    // Searches the whole subtree by object name. A missing child fails the test through EXPECT_NE
    // and then reads as an empty string, so the test runs on instead of dereferencing null.
    static QString childText(const QWidget& box, const char* name)
    {
        const QLabel* child = box.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child ? child->text() : QString();
    }

    // Members are destroyed in reverse order, so the guard, declared first, outlives the database
    // and the world.
    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{3};
    DATABASE db{QString()};
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(NewsLabels, ARowShowsTheElidedTitleTheSenderAndTheIconOfTheManagersLink)
{
    Message message;
    message.id = 1;
    // The title has 15 + 40 = 55 characters. To fit the 215-pixel header uncut, they would have to
    // average less than 4 pixels each.
    message.SetTitle(QStringLiteral("Trade rumours: ") + QString(40, QLatin1Char('x')));
    message.senderKind = SenderLeague;
    message.senderId = world.league->m_iId;
    NewsItemLabel row(host.get());
    row.setGeometry(0, 0, 300, 60);
    row.SetMessage(&message);

    auto* header = row.findChild<QLabel*>(QStringLiteral("news_content_header_bold"));
    ASSERT_NE(header, nullptr);
    // On a 300-pixel row the title covers x 15 to 229 and the icon x 250 to 269, which leaves 20
    // pixels between them.
    EXPECT_EQ(header->geometry(), QRect(15, 5, 215, 24));
    EXPECT_TRUE(header->text().endsWith(QChar(0x2026))) << "a long title is cut with an ellipsis";
    EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text()), header->width());
    // Icon and body are found by position here, so the test relies on the child order title, icon,
    // body. Adding a child to the row, or raising one, shifts these indexes.
    const QList<QLabel*> children = row.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 3);
    QLabel* icon = children.at(1);
    QLabel* body = children.at(2);
    EXPECT_EQ(body->text(), world.league->GetName());
    EXPECT_EQ(icon->geometry(), QRect(250, 5, 20, 20));
    EXPECT_TRUE(icon->pixmap(Qt::ReturnByValue).isNull()) << "no inbox link, no icon";

    // A row without a message is laid out and stays empty.
    NewsItemLabel empty(host.get());
    empty.setGeometry(0, 60, 300, 60);
    empty.SetMessage(nullptr);
    EXPECT_TRUE(empty.findChild<QLabel*>(QStringLiteral("news_content_header_bold"))->text().isEmpty());
}

TEST_F(NewsLabels, ThePlayerBoxNamesAgeTeamAndStarsAndForwardsItsLink)
{
    // The rosters must exist before first() is called below, because first() on an empty list is
    // undefined.
    world.generateRosters();
    CPlayer* player = world.rosterOf(world.teams.at(1)).first();
    PlayerNewsLabel box(host.get());
    box.setGeometry(0, 0, 380, 140);
    box.CreateBox();
    box.show();
    EXPECT_EQ(box.m_iId, -1);
    box.SetPlayer(player);
    EXPECT_EQ(box.m_iId, player->id);
    EXPECT_EQ(childText(box, "age_val"), QString::number(player->GetAge()));
    EXPECT_EQ(childText(box, "team_val"), world.teams.at(1)->GetFullName());
    // The header holds link markup around the name, so only the target is looked for and not the
    // whole text.
    EXPECT_TRUE(childText(box, "BoxHeaderLabel").contains(QStringLiteral("player_career#%1").arg(player->id)));
    EXPECT_EQ(childText(box, "talent"), QStringLiteral("Talent:"));
    auto* talent = box.findChild<StarLabel*>(QStringLiteral("talent_img"));
    auto* potential = box.findChild<StarLabel*>(QStringLiteral("potential_img"));
    ASSERT_NE(talent, nullptr);
    ASSERT_NE(potential, nullptr);
    EXPECT_NE(talent->findChild<QLabel*>(QStringLiteral("star_silver")), nullptr);
    // The potential comes from a generated player, so either a whole or a half gold star is
    // accepted.
    EXPECT_TRUE(potential->findChild<QLabel*>(QStringLiteral("star_gold")) ||
                potential->findChild<QLabel*>(QStringLiteral("star_half_gold")));

    // The signal is matched by its signature string at run time. A renamed or changed signal still
    // compiles, but the spy then records nothing and the size check fails.
    QSignalSpy link(&box, SIGNAL(openLabelLink(QString)));
    auto* header = box.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
    // A label activates a link only when the click lands on the link's text, hence a point just
    // inside the left edge at half height.
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(8, header->height() / 2));
    ASSERT_EQ(link.size(), 1);
    EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("player_career#%1").arg(player->id));

    CPlayer* freeAgent = world.addFictionalPlayer(nullptr, 0, -1, 5);
    // The same box is filled again, so this also checks that the former club's name is replaced.
    box.SetPlayer(freeAgent);
    EXPECT_EQ(childText(box, "team_val"), QStringLiteral("Free Agent"));
    // A farewell's retiree has no club and is no free agent.
    freeAgent->retired = true;
    box.SetPlayer(freeAgent);
    EXPECT_EQ(childText(box, "team_val"), QStringLiteral("Retired"));
}

TEST_F(NewsLabels, TheStaffBoxNamesWithNicknameJobAgeAndTeam)
{
    CPersonal coach;
    coach.id = 12;
    coach.teamId = world.teams.at(0)->id;
    coach.job = JOB_HEAD_COACH;
    PersonnelNewsLabel box(host.get());
    box.setGeometry(0, 0, 380, 140);
    box.CreateBox();
    box.SetPersonnel(&coach);
    EXPECT_EQ(box.m_iId, 12);
    EXPECT_EQ(childText(box, "BoxHeaderLabel"), coach.GetNameWithNickname());
    EXPECT_EQ(childText(box, "job_val"), QStringLiteral("Head Coach"));
    EXPECT_EQ(childText(box, "team_val"), world.teams.at(0)->GetFullName());
    // The value column starts at 176 and is 204 wide, so it ends exactly at the box's width of
    // 380.
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("job_val"))->geometry(), QRect(176, 37, 204, 22));
}

TEST_F(NewsLabels, TheTeamBoxShowsLeagueAndRecordForAClubTheRankOtherwise)
{
    TeamNewsLabel box(host.get());
    box.setGeometry(0, 0, 380, 140);
    box.CreateBox();
    box.show();
    CTeam* club = world.teams.at(1);
    box.SetTeam(club);
    EXPECT_EQ(childText(box, "BoxHeaderLabel"), club->GetFullName());
    EXPECT_EQ(childText(box, "league_val"), world.league->GetName());
    // The box was shown explicitly above because a child created under a parent that is already
    // visible stays hidden until its own show().
    for (const char* shown : {"league_header", "league_val", "rec_header", "rec_val"})
        EXPECT_TRUE(box.findChild<QLabel*>(QLatin1String(shown))->isVisible()) << shown;
    for (const char* hidden : {"world_rank_header", "world_rank_val"})
        EXPECT_FALSE(box.findChild<QLabel*>(QLatin1String(hidden))->isVisible()) << hidden;

    CTeam national;
    national.teamType = TEAM_TYPE_NATIONAL;
    // With category -1 the rank reads " - " and its label still shows.
    national.nationalTeamCategory = -1;
    // Refilling the box that just showed a club proves that the switch works both ways: the rank
    // appears and the record labels go away.
    box.SetTeam(&national);
    EXPECT_EQ(childText(box, "world_rank_val"), QStringLiteral(" - "));
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("world_rank_val"))->isVisible());
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("rec_val"))->isVisible());
}

TEST_F(NewsLabels, TheLeagueBoxShowsItsChampionOrNothing)
{
    LeagueNewsLabel box(host.get());
    box.setGeometry(0, 0, 380, 140);
    box.CreateBox();
    box.SetLeague(world.league);
    EXPECT_EQ(box.m_iId, world.league->m_iId);
    EXPECT_EQ(childText(box, "BoxHeaderLabel"), world.league->GetName());
    EXPECT_TRUE(childText(box, "champ_val").isEmpty());
    // A null league leaves the last fill in place, id included, so a caller cannot use it to empty
    // the box.
    box.SetLeague(nullptr);
    EXPECT_EQ(box.m_iId, world.league->m_iId) << "no league changes nothing";
}
