// A club's transaction log of a season: the cells of every kind, the day headers and order, a trade told once
// through its first player, the season's bounds, a player who is gone, and the seasons offered.
#include "team_pages_fixture.h"

#include "app/team/team_transactions.h"
#include "foundation/date_text.h"

namespace {

// Puts transactions on players and trades on the program-wide trade list, then checks the log of
// one club and season. Two levels are tested: collectTeamTransactions gives the sorted entries
// with their trade index and person, and teamTransactionRows gives the table with a header row for
// each day. The helper add() writes a transaction on the player himself, and link() gives the text
// expected in a cell that links to a club. Trades and retired players added here are freed by the
// base fixture.
class TeamTransactions : public rkv_test::TeamPagesWorld
{
protected:
    void add(CPlayer* p, const QDate& date, uint8_t kind, int32_t from, int32_t to, const QString& text = QString())
    {
        PlayerTransaction t;
        t.Date = date;
        t.Kind = kind;
        t.PersonId = p->id;
        t.FromTeamId = from;
        t.ToTeamId = to;
        t.Text = text;
        p->Transactions << t;
    }
    QString link(const CTeam* team) const { return teamTransactionTeamLink(*team); }
    static constexpr uint16_t kSeason = 2019;  // 1 July 2019 to 30 June 2020
};

TEST_F(TeamTransactions, EveryKindFillsItsCells)
{
    CTeam* club = clubs.at(0);
    CTeam* other = clubs.at(1);
    const QString dash = QStringLiteral("-");
    // An entry's own text wins; where it is empty, the kind supplies a standard wording, as for 2,
    // 6, 8, 9, 12 and 13. The old club of a signing (kind 0) is plain text, but a link for a
    // transfer (kind 1). Retirement (kind 6) stores the club in the to field and still shows it as
    // the old team. Sending down (kind 11) leaves the new team empty, without a dash.
    const struct
    {
        uint8_t kind;
        int32_t from;
        int32_t to;
        const char* text;
        QString oldTeam;
        QString newTeam;
        QString transaction;
        bool oldIsLink;
        bool newIsLink;
    } cases[] = {
        {0, -1, club->id, "Free Agent Signing", QStringLiteral("Free Agent"), link(club), QStringLiteral("Free Agent Signing"), false, true},
        {0, other->id, club->id, "Signed", other->GetFullName(), link(club), QStringLiteral("Signed"), false, true},
        {1, other->id, club->id, "Transfer Fee", link(other), link(club), QStringLiteral("Transfer Fee"), true, true},
        {2, other->id, club->id, "", link(other), link(club), QStringLiteral("Picked up from Waivers"), true, true},
        {6, -1, club->id, "", link(club), dash, QStringLiteral("Retired"), true, false},
        {7, club->id, -1, "Released", link(club), dash, QStringLiteral("Released"), true, false},
        {8, club->id, -1, "", link(club), dash, QStringLiteral("Becomes Free Agent"), true, false},
        {9, -1, club->id, "", dash, link(club), QStringLiteral("Contract Extension"), false, true},
        {10, -1, club->id, "Called Up", dash, link(club), QStringLiteral("Called Up"), false, true},
        {11, club->id, -1, "Sent Down", link(club), QString(), QStringLiteral("Sent Down"), true, false},
        {12, club->id, club->id, "", link(club), link(club), QStringLiteral("To Injury Reserve List"), true, true},
        {13, club->id, club->id, "", link(club), link(club), QStringLiteral("From Injury Reserve List"), true, true},
        {15, -1, club->id, "Tryout", QStringLiteral("Tryout Player"), link(club), QStringLiteral("Tryout"), false, true},
    };
    for (const auto& c : cases) {
        // The player of the case before was deleted at the end of the loop, but his pointer is
        // still in the list. It has to go before the next player is added and the rows are
        // collected.
        g_PlayerList.clear();
        CPlayer* p = player(club, "Berg", POSITION_LEFT_DEFENCE);
        add(p, QDate(2019, 10, 1), c.kind, c.from, c.to, QLatin1String(c.text));
        const QVector<TeamTransactionRow> rows = teamTransactionRows(club, kSeason);
        // One transaction gives two rows: the header of its day and the entry itself.
        ASSERT_EQ(rows.size(), 2) << int(c.kind);
        EXPECT_TRUE(rows.at(0).header);
        EXPECT_EQ(rows.at(0).date, dateText(QDate(2019, 10, 1), false).toUpper());
        const TeamTransactionRow& row = rows.at(1);
        EXPECT_EQ(row.oldTeam.text, c.oldTeam) << int(c.kind);
        EXPECT_EQ(row.newTeam.text, c.newTeam) << int(c.kind);
        EXPECT_EQ(row.transaction.text, c.transaction) << int(c.kind);
        // Compares two truth values, so a cell that should be plain text fails if it is a link,
        // and the other way round.
        EXPECT_EQ(row.oldTeam.kind == TeamTransactionCell::TeamLink, c.oldIsLink) << int(c.kind);
        EXPECT_EQ(row.newTeam.kind == TeamTransactionCell::TeamLink, c.newIsLink) << int(c.kind);
        EXPECT_EQ(row.third.kind, TeamTransactionCell::PersonLinks);
        EXPECT_TRUE(row.third.text.startsWith(QStringLiteral("LD <a href=player#%1 ").arg(p->id))) << row.third.text.toStdString();
        delete p;
    }
    // Removes the pointer to the last deleted player before the fixture is torn down.
    g_PlayerList.clear();
}

TEST_F(TeamTransactions, DaysShareAHeaderNewestFirstLowerKindFirstAndADraftPickKeepsOnlyItsHeader)
{
    CTeam* club = clubs.at(0);
    CPlayer* a = player(club, "Aho");
    CPlayer* b = player(club, "Berg");
    // The release is added before the signing of the same day, so insertion order would give the
    // wrong result.
    add(a, QDate(2019, 9, 1), 7, club->id, -1, QStringLiteral("Released"));
    add(b, QDate(2019, 9, 1), 0, -1, club->id, QStringLiteral("Signed"));
    add(a, QDate(2020, 2, 3), 3, -1, club->id);  // a draft pick: a header and no row
    // This date and the next lie one day outside the season on either side: 30 June 2019 and 1
    // July 2020.
    add(b, QDate(2019, 6, 30), 0, -1, club->id, QStringLiteral("Last season"));
    add(b, QDate(2020, 7, 1), 0, -1, club->id, QStringLiteral("Next season"));
    add(b, QDate(2019, 11, 1), 0, -1, clubs.at(2)->id, QStringLiteral("Elsewhere"));
    const QVector<TeamTransactionRow> rows = teamTransactionRows(club, kSeason);
    // The four rows are the header of 3 February 2020, standing alone, then the header of 1
    // September 2019 with the signing and the release.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.at(0).header);
    EXPECT_EQ(rows.at(0).date, dateText(QDate(2020, 2, 3), false).toUpper());
    EXPECT_TRUE(rows.at(1).header);
    EXPECT_EQ(rows.at(2).transaction.text, QStringLiteral("Signed"));  // kind 0 before kind 7 on one day
    EXPECT_EQ(rows.at(3).transaction.text, QStringLiteral("Released"));
    // A header row carries the column titles in the cells that hold clubs and wording in the other
    // rows.
    EXPECT_EQ(rows.at(0).oldTeam.text, QStringLiteral("OLD TEAM"));
    EXPECT_EQ(rows.at(0).transaction.text, QStringLiteral("TRANSACTION"));
    // The two rows are the header of 30 June 2019 and its signing.
    EXPECT_TRUE(teamTransactionRows(club, 2018).size() == 2);  // 30 June 2019 belongs to the season before
    EXPECT_TRUE(teamTransactionRows(clubs.at(3), kSeason).isEmpty());
}

TEST_F(TeamTransactions, ATradeGivesOneRowThroughItsFirstActivePlayerElseItsFirstRetiredOne)
{
    CTeam* club = clubs.at(0);
    CTeam* other = clubs.at(1);
    player(other, "Aho");                  // id 0: not in the trade
    CPlayer* second = player(club, "Berg");  // id 1, sent by the club (side A)
    player(club, "Carr");                    // id 2, also sent by the club
    auto* trade = new TradeHistoryEntry;
    trade->id = 0;
    trade->date = QDate(2019, 12, 1);
    trade->teamA = club->id;
    trade->teamB = other->id;
    // The ids are out of order on purpose of the check below: the row must go to the lowest id, 1,
    // and not to the first one listed.
    trade->playersToB = {2, 1};
    g_TradeHistoryList << trade;
    // A trade of two other clubs, and one of retired players only.
    auto* foreign = new TradeHistoryEntry;
    foreign->date = QDate(2019, 12, 2);
    foreign->teamA = clubs.at(2)->id;
    foreign->teamB = clubs.at(3)->id;
    foreign->playersToB = {0};
    g_TradeHistoryList << foreign;
    auto* retiredOnly = new TradeHistoryEntry;
    retiredOnly->date = QDate(2019, 12, 3);
    retiredOnly->teamA = other->id;
    retiredOnly->teamB = club->id;
    // The 0 is an index into the retired list and means the player added below, not the active
    // player with id 0.
    retiredOnly->retiredToB = {0};
    g_TradeHistoryList << retiredOnly;
    auto* gone = new CPlayer;
    gone->id = 0;
    gone->retired = true;
    g_RetiredPlayerList << gone;

    const QVector<TeamTransactionEntry> entries = collectTeamTransactions(*club, kSeason);
    // Newest first, the trade of 3 December comes before that of 1 December. The trade between the
    // two other clubs, index 1, is missing.
    ASSERT_EQ(entries.size(), 2);
    // tradeIndex is the trade's position in g_TradeHistoryList, here the third one added.
    EXPECT_EQ(entries.at(0).tradeIndex, 2);
    EXPECT_TRUE(entries.at(0).ownerRetired);
    // He left side A (the other club) for the club.
    EXPECT_EQ(entries.at(0).newTeamId, club->id);
    EXPECT_EQ(entries.at(0).oldTeamId, other->id);
    EXPECT_EQ(entries.at(1).tradeIndex, 0);
    EXPECT_EQ(entries.at(1).personId, second->id);  // the lowest id of the players moved
    // Players in playersToB leave side A for side B, so old and new team follow from the sides and
    // not from the club whose log is shown.
    EXPECT_EQ(entries.at(1).oldTeamId, club->id);
    EXPECT_EQ(entries.at(1).newTeamId, other->id);

    const QVector<TeamTransactionRow> rows = teamTransactionRows(club, kSeason);
    // Each trade has a day of its own, so headers are at 0 and 2 and the trades at 1 and 3; row 3
    // is the older trade.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(3).transaction.text, QStringLiteral("Trade"));
    EXPECT_FALSE(rows.at(3).third.text.startsWith(QStringLiteral("TRADE: ")));
    EXPECT_EQ(rows.at(3).oldTeam.text, link(club));
}

TEST_F(TeamTransactions, AnEntryWhosePlayerIsGoneGivesNoRow)
{
    CTeam* club = clubs.at(0);
    CPlayer* p = player(club, "Aho");
    add(p, QDate(2019, 9, 1), 0, -1, club->id, QStringLiteral("Signed"));
    // Changes the stored entry and not the player: he still carries the transaction, but no player
    // has id 40.
    p->Transactions[0].PersonId = 40;
    const QVector<TeamTransactionRow> rows = teamTransactionRows(club, kSeason);
    // The day keeps its header although its single entry gives no row, as with a draft pick.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.at(0).header);
    EXPECT_TRUE(teamTransactionRows(nullptr, kSeason).isEmpty());
}

TEST_F(TeamTransactions, TheSeasonsAreTheCurrentOneAndTheEarlierOnesOfTheLeaguesTable)
{
    league->m_nSeasonTableRows = 2;
    // The table is one flat array: row r starts at r * kSeasonTableColumns, and its first value is
    // the season's year. Two rows therefore need twice the column count.
    league->m_vSeasonTable = QVector<uint16_t>(2 * CLeague::kSeasonTableColumns, 0);
    league->m_vSeasonTable[0] = 2015;
    league->m_vSeasonTable[CLeague::kSeasonTableColumns] = 2016;
    EXPECT_EQ(teamTransactionSeasons(league, 2017, 0), (QVector<uint16_t>{2017}));
    // The table runs from old to new and the result from new to old, with the current season in
    // front. With 0 as the last argument the table's seasons are left out.
    EXPECT_EQ(teamTransactionSeasons(league, 2017, 1), (QVector<uint16_t>{2017, 2016, 2015}));
    // Without a league not even the current season is offered.
    EXPECT_TRUE(teamTransactionSeasons(nullptr, 2017, 1).isEmpty());
}

}  // namespace
