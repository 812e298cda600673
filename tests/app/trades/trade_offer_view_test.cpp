// The trade offer screen's rules: the summary box's scout view, money rounding, the side rows, the browse list's
// players, rights and picks, and the content box.
#include "app/trades/trade_browse_list.h"
#include "app/trades/trade_offer_view.h"
#include "ai/trade_world.h"
#include "app/navigation/app_globals.h"
#include "world/leagues/league_event.h"
#include "world/teams/draft_pick.h"

#include <algorithm>

namespace {

using rkv_test::TradeWorld;

class TradeRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        human = w.addClub(true, "Human");
        partner = w.addClub(false, "Partner");
        other = w.addClub(false, "Other");
        draft = w.addDraft(2);
        for (int i = 0; i < 7; ++i)
            mine << w.addPlayer(human, 3 + i % 3, 6.0, 24 + i);
        for (int i = 0; i < 3; ++i)
            theirs << w.addPlayer(partner, 1 + i % 2, 6.0, 24 + i);
        g_CurrentTradeOfferId = -1;
        offer = startTradeOffer(human->id, partner->id);
    }
    void TearDown() override
    {
        qDeleteAll(w.db.m_lLeagueEvents);
        w.db.m_lLeagueEvents.clear();
        g_CurrentTradeOfferId = -1;
    }
    void addEvent(int32_t type, const QDate& date)
    {
        auto* event = new LeagueEvent;
        event->type = type;
        event->league = w.league->m_iId;
        event->date = date;
        w.db.m_lLeagueEvents.append(event);
    }

    TradeWorld w;
    CTeam* human = nullptr;
    CTeam* partner = nullptr;
    CTeam* other = nullptr;
    Draft* draft = nullptr;
    QList<CPlayer*> mine;
    QList<CPlayer*> theirs;
    TradeOffer* offer = nullptr;
};

TEST_F(TradeRules, TheScoutsWeaknessFollowsThePartnersRosterAsItIsToday)
{
    // The partner's stored strengths call every position normal; its roster has defencemen and no goalie.
    partner->UpdateActiveRoster(false);
    ASSERT_TRUE(partner->rosterGoalies.isEmpty());
    std::fill(std::begin(partner->positionStrengths), std::end(partner->positionStrengths), uint16_t(1));
    EXPECT_TRUE(tradeSummaryText(*offer).contains(QStringLiteral("have a weakness at Goalie")))
        << qPrintable(tradeSummaryText(*offer));

    // Two goalies signed: the goalie position is no longer the weak one.
    w.addPlayer(partner, 0, 6.0);
    w.addPlayer(partner, 0, 6.0);
    partner->UpdateActiveRoster(false);
    ASSERT_EQ(partner->rosterGoalies.size(), 2);
    const QString text = tradeSummaryText(*offer);
    EXPECT_FALSE(text.contains(QStringLiteral("weakness at Goalie"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("have a weakness at Left Defense"))) << qPrintable(text);
}

TEST_F(TradeRules, MoneyIsRoundedUpWhenItRoseAndDownWhenItFell)
{
    const struct
    {
        int32_t value, previous, rounded;
    } cases[] = {{12345, 0, 12500}, {12345, 20000, 12000}, {999999, 0, 1000000}, {150, 0, 200}, {0, 100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(roundTradeMoney(c.value, c.previous), c.rounded) << c.value << " from " << c.previous;
}

TEST_F(TradeRules, TheSideRowsCarryTheirHiddenData)
{
    addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id);
    addTradeItem(*offer, human->id, TRADE_BROWSE_RIGHTS, mine.at(1)->id);
    addTradeItem(*offer, human->id, TRADE_BROWSE_PICKS, -1, 1, human->id);
    setTradeMoney(*offer, 0, 25000);
    const QVector<TradeSideRow> rows = tradeSideRows(*offer, 0);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0).personId, mine.at(0)->id);
    EXPECT_TRUE(rows.at(0).text.startsWith(mine.at(0)->GetFullName() + QStringLiteral(" - Pos: ")));
    EXPECT_TRUE(rows.at(1).text.startsWith(QStringLiteral("Rights: ")));
    EXPECT_EQ(rows.at(2).pickIndex, 1);
    EXPECT_EQ(rows.at(2).draftNumber, 1);
    EXPECT_EQ(rows.at(2).issuerId, human->id);
    EXPECT_EQ(rows.at(3).personId, kTradeMoneyRowId);
    EXPECT_TRUE(rows.at(3).text.startsWith(QStringLiteral("Money: ")));
    EXPECT_EQ(tradeSideTitle(human), human->GetFullName().toUpper() + QStringLiteral(" OFFER:"));
}

TEST_F(TradeRules, TheBrowseListLeavesOutWhatTheOfferHolds)
{
    addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id);
    const QList<CPlayer*> players = tradeBrowsePlayers(*offer, human->id, TRADE_BROWSE_PLAYERS);
    EXPECT_EQ(players.size(), mine.size() - 1);
    EXPECT_FALSE(players.contains(mine.at(0)));
    // Rights of a player of another organisation held by the human club.
    CPlayer* elsewhere = w.addPlayer(other, 3, 5.0);
    elsewhere->SetLeagueRightsTeam(w.league->m_iId, human->id);
    EXPECT_EQ(tradeBrowsePlayers(*offer, human->id, TRADE_BROWSE_RIGHTS), QList<CPlayer*>{elsewhere});
    addTradeItem(*offer, human->id, TRADE_BROWSE_RIGHTS, elsewhere->id);
    EXPECT_TRUE(tradeBrowsePlayers(*offer, human->id, TRADE_BROWSE_RIGHTS).isEmpty());

    // Picks: the human club's own two, plus the partner's first pick it acquired, less the one it traded away
    // and the one already offered.
    partner->SetDraftPicksDirect(0, int16_t(human->id));
    human->SetDraftPicksDirect(1, int16_t(other->id));
    QVector<TradePickRow> picks = tradeBrowsePicks(*offer, human->id, false);
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks.at(0).pickIndex, 0);
    EXPECT_EQ(picks.at(0).issuerName == partner->GetFullName() || picks.at(1).issuerName == partner->GetFullName(),
              true);
    addTradeItem(*offer, human->id, TRADE_BROWSE_PICKS, -1, 0, partner->id);
    picks = tradeBrowsePicks(*offer, human->id, false);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).issuerId, human->id);
    EXPECT_TRUE(tradeBrowsePicks(*offer, human->id, true).isEmpty());  // no second draft in this league
}

// On the draft day the list offers only the picks still to come: the human club picks first in each round of three,
// so from the second slot of the second round both its picks of the year are made; before, its second is to come.
TEST_F(TradeRules, OnTheDraftDayTheBrowseListLeavesOutThePicksAlreadyMade)
{
    w.world.state.current_date = draft->m_Date;
    draft->m_nRounds = 2;
    draft->m_nPicksPerRound = 3;
    draft->m_vOrder = {human->id, partner->id, other->id};
    for (int pick = 0; pick < 2; ++pick)
        human->draftPicks[pick * DraftPick::kValuesPerPick + DraftPick::Year] = int16_t(draft->m_Date.year());
    const auto offered = [&] {
        QList<int> indexes;
        for (const TradePickRow& row : tradeBrowsePicks(*offer, human->id, false))
            indexes << row.pickIndex;
        return indexes;
    };
    draft->m_nRound = 0;
    draft->m_nPick = 0;
    EXPECT_EQ(offered(), (QList<int>{0, 1})) << "the draft opens";
    draft->m_nPick = 1;
    EXPECT_EQ(offered(), QList<int>{1}) << "its first-round pick made";
    draft->m_nRound = 1;
    draft->m_nPick = 0;
    EXPECT_EQ(offered(), QList<int>{1}) << "the second round opens";
    draft->m_nPick = 1;
    EXPECT_TRUE(offered().isEmpty()) << "its second-round pick made";
}

TEST_F(TradeRules, TheContentBoxFollowsEachClubsDrafts)
{
    EXPECT_EQ(tradeContentEntries(human, partner).size(), 6);  // players, rights and first-draft picks each
    w.league->m_iDraftIndex = -1;
    EXPECT_EQ(tradeContentEntries(human, partner).size(), 4);
    auto* second = new Draft;
    g_DraftList.append(second);
    w.league->m_iDraftIndex = g_DraftList.indexOf(draft);
    w.league->m_iSecondDraftIndex = g_DraftList.size() - 1;
    const QVector<TradeContentEntry> entries = tradeContentEntries(human, partner);
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(entries.at(4).teamId, partner->id);
    EXPECT_EQ(entries.at(4).kind, TRADE_BROWSE_PLAYERS);
    EXPECT_EQ(tradeContentIndexOf(entries, partner->id, TRADE_BROWSE_SECOND_PICKS), 7);
    w.league->m_iSecondDraftIndex = -1;
}

}  // namespace
