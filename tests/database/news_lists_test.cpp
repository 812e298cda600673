// The league and team news lists: newest first, only subscription news naming the league or team, by folder.
#include "database/database.h"
#include "news/message.h"

#include <gtest/gtest.h>

namespace {

TEST(NewsLists, LeagueAndTeamListsByFolder)
{
    DATABASE db(QStringLiteral("News.lg"));
    struct Row {
        int32_t category;
        int32_t delivery;
        int32_t league;
        int32_t team;
        bool hidden;
    };
    const Row rows[] = {
        {CategoryTransactions, DeliverToSubscribers, 3, 7, false},   // 0
        {CategoryContracts, DeliverToSubscribers, 3, 7, false},      // 1
        {CategoryAwards, DeliverToSubscribers, 3, 7, false},         // 2
        {CategoryAwards, DeliverToAll, 3, 7, false},                 // 3: not subscription news
        {CategoryAwards, DeliverToSubscribers, 3, 7, true},          // 4: deleted
        {CategoryTransactions, DeliverToSubscribers, 4, 8, false},   // 5: another league and team
    };
    for (const Row& r : rows) {
        auto* m = new Message;
        m->category = r.category;
        m->delivery = r.delivery;
        m->AddLeague(r.league);
        m->AddTeam(5);
        m->AddTeam(r.team);
        m->hidden = r.hidden;
        db.m_lMessages << m;
    }
    const QList<Message*>& all = db.m_lMessages;
    QList<Message*> out{all[5]};
    const struct {
        int32_t code;
        QList<Message*> league;
        QList<Message*> team;
    } cases[] = {
        {2012, {all[0]}, {all[0]}},
        {2018, {all[2]}, {all[2]}},
        {2021, {all[1], all[0]}, {all[2], all[1], all[0]}},  // transactions and contracts only for leagues
        {0, {all[2], all[1], all[0]}, {all[2], all[1], all[0]}},
    };
    for (const auto& c : cases) {
        db.GetLeagueNews(out, 3, c.code);
        EXPECT_EQ(out, c.league) << c.code;
        db.GetTeamNews(out, 7, c.code);
        EXPECT_EQ(out, c.team) << c.code;
    }
    db.GetTeamNews(out, 5, 0);  // the second slot counts as well as the first
    EXPECT_EQ(out.size(), 4);
    db.GetLeagueNews(out, -1, 0);  // free slots name no league
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
