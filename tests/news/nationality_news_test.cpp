// The nationality news: new citizens grouped by nation in name order (a leading "The " ignored), allegiance
// switches grouped by runs of the list, and nothing posted for an empty list.
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "news/nationality_news.h"
#include "support/mini_world.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

class NationalityNewsTest : public ::testing::Test
{
protected:
    NationalityNewsTest() : m_previousDatabase(g_DATABASE), m_previousState(g_WorldState)
    {
        g_DATABASE = &db;
        g_WorldState = &state;
        state.current_date = QDate(2021, 1, 1);
    }
    ~NationalityNewsTest() override
    {
        db.ClearMessages();
        qDeleteAll(players);
        g_DATABASE = m_previousDatabase;
        g_WorldState = m_previousState;
    }

    CPlayer* player(const char* lastName, int nation)
    {
        auto* p = new CPlayer;
        p->id = players.size();
        Q_UNUSED(lastName)
        p->nation = uint16_t(nation);
        p->Position = 2;
        players.append(p);
        return p;
    }

    // The line of the nation: from "<br>Nation: " to the next break.
    static QString lineOf(const QString& body, const QString& nation)
    {
        const int from = body.indexOf(QStringLiteral("<br>%1: ").arg(nation));
        if (from < 0)
            return QString();
        const int to = body.indexOf(QStringLiteral("<br>"), from + 4);
        return body.mid(from, to < 0 ? -1 : to - from);
    }

    QString onlyBody() const
    {
        return db.m_lMessages.size() == 1 && db.m_lMessages.first() ? db.m_lMessages.first()->GetBody() : QString();
    }

    rkv_test::MiniWorld geography;  // 0 Canada, 1 The United States, 2 Sweden
    DATABASE db{QString()};
    WorldState state;
    QList<CPlayer*> players;

private:
    DATABASE* m_previousDatabase;
    WorldState* m_previousState;
};

TEST_F(NationalityNewsTest, NewCitizensAreListedNationByNationInNameOrder)
{
    // The United States sorts under U, after Sweden; Canada comes first.
    PostNewCitizensNews({{player("Abel", 2), 1}, {player("Baker", 1), 0}, {player("Cole", 2), 0},
                         {player("Dunn", 0), 2}});
    const QString body = onlyBody();
    const int canada = body.indexOf(QStringLiteral("<br>Canada: "));
    const int sweden = body.indexOf(QStringLiteral("<br>Sweden: "));
    const int usa = body.indexOf(QStringLiteral("<br>The United States: "));
    ASSERT_GE(canada, 0) << qPrintable(body);
    EXPECT_LT(canada, sweden);
    EXPECT_LT(sweden, usa);
    EXPECT_EQ(body.count(QStringLiteral("<br>Canada: ")), 1) << "one line with both new Canadians";
    // Two entries of "name (position)" on Canada's line, one on each of the others.
    EXPECT_EQ(lineOf(body, QStringLiteral("Canada")).count(QStringLiteral(" (")), 2);
    EXPECT_EQ(lineOf(body, QStringLiteral("Sweden")).count(QStringLiteral(" (")), 1);
    EXPECT_EQ(lineOf(body, QStringLiteral("The United States")).count(QStringLiteral(" (")), 1);
}

TEST_F(NationalityNewsTest, AllegianceLinesFollowTheRunsOfTheList)
{
    PostAllegianceSwitchNews({player("Abel", 0), player("Baker", 2), player("Cole", 0)});
    const QString body = onlyBody();
    EXPECT_TRUE(body.startsWith(QStringLiteral("The international federation"))) << qPrintable(body);
    EXPECT_EQ(body.count(QStringLiteral("<br>Canada: ")), 2);
    EXPECT_EQ(body.count(QStringLiteral("<br>Sweden: ")), 1);
}

TEST_F(NationalityNewsTest, AnEmptyListPostsNothing)
{
    PostAllegianceSwitchNews({});
    PostNewCitizensNews({});
    EXPECT_TRUE(db.m_lMessages.isEmpty());
}

}  // namespace
