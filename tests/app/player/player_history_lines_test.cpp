// The player profile's history without widgets: the complete history newest first from all its sources, awards a
// season later, trades and transfers, the texts of every transaction kind, injuries and drafts whose records are
// gone, the names of teams at a date, and the transactions, awards and injuries views.
#include "app/player/player_history_lines.h"
#include "app/player/player_profile_links.h"
#include "ai/trade_history.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "world/injury_type.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Four clubs in the fixture league (today 15 August 2020, season 2020) and a club in a second league; the player
// is a centre of club 0. Injury type 0 "broken leg"; draft 0 "Entry Draft" on 25 June.
class ProfileHistory : public ::testing::Test
{
protected:
    // Club 0 must exist before the player can be added to it. The injury type and the draft both
    // have id 0 and are the only ones the tests can find, so any other id in a test stands for a
    // record that is gone.
    void SetUp() override
    {
        other = world.addLeague(1);
        player = world.addFictionalPlayer(club(0), 0, POSITION_CENTRE, 5);
        // The tests compare whole lists and exact counts, so the player starts with an empty list,
        // whatever his creation may have entered.
        player->Transactions.clear();
        auto* type = new InjuryType;
        type->id = 0;
        type->name = QStringLiteral("broken leg");
        g_InjuryTypeList.append(type);
        auto* draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Entry Draft");
        draft->m_Date = QDate(2016, 6, 25);
        g_DraftList.append(draft);
    }
    // These global lists hold plain pointers to objects the tests made with new. They are deleted
    // first and the lists emptied after, so neither a leak nor a dangling pointer reaches the next
    // test.
    void TearDown() override
    {
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_InjuryTypeList);
        g_InjuryTypeList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }

    CTeam* club(int i) const { return world.teams.at(i); }
    // The second league has one club, which comes after the four of the first league and so has
    // index 4.
    CTeam* foreignClub() const { return world.teams.at(4); }

    PlayerTransaction& addTransaction(const QDate& date, uint8_t kind, int from, int to, const QString& text = {},
                                      int extra = -1)
    {
        PlayerTransaction t;
        t.Date = date;
        t.Kind = kind;
        t.PersonId = player->id;
        t.FromTeamId = from;
        t.ToTeamId = to;
        t.Text = text;
        t.ExtraValue = extra;
        // The list holds the transactions by value, and the result refers to the element inside
        // it. Another append can move the elements, so a caller has to finish with the reference
        // before adding the next transaction.
        player->Transactions.append(t);
        return player->Transactions.last();
    }
    TradeHistoryEntry* addTrade(const QDate& date, int teamA, int teamB, bool rightsOnly = false)
    {
        // The player always moves from teamA to teamB, either himself or only his rights. The
        // global list owns the entry and TearDown deletes it, so the returned pointer is good
        // until the end of the test.
        auto* entry = new TradeHistoryEntry;
        entry->id = g_TradeHistoryList.size();
        entry->date = date;
        entry->teamA = teamA;
        entry->teamB = teamB;
        (rightsOnly ? entry->rightsToB : entry->playersToB).append(player->id);
        g_TradeHistoryList.append(entry);
        return entry;
    }
    Award* addAward(CLeague* league, uint16_t type, const QString& name)
    {
        auto* award = new Award;
        award->m_nType = type;
        award->m_sName = name;
        // The award goes into the league's own list, which is where the history finds it; the
        // returned pointer is for adding winners and nominees.
        league->m_lAwards.append(award);
        return award;
    }
    void addDraftRow(int draftId, int year, int teamId, int overall)
    {
        player->AddDraftHistoryRow();
        const int row = player->GetDraftHistoryCount() - 1;
        // The values stand in column order, with the pick and the team given twice. The loop below
        // reads one value for each column, so this array must grow if the number of columns does.
        // The pick counts from 0: 12 is shown as 13.
        const int values[] = {draftId, year, 0, overall, teamId, overall, teamId};
        for (int c = 0; c < CPlayer::kDraftHistoryColumns; ++c)
            player->SetDraftRecordValue(row, c, values[c]);
    }
    void addContract(uint16_t status, const QDate& signedOn, int years, int salary)
    {
        Contract contract;
        contract.Status = status;
        contract.CreatedDate = signedOn;
        contract.TeamId = club(0)->id;
        // Every slot is written: the first ones, as many as the contract has years, get the
        // salary, the others -1. Two years at 1000000 thus leave all slots from the third on at
        // -1.
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            contract.SetSalary(slot, 0, slot < years ? salary : -1);
        player->Contracts.append(contract);
    }
    QString leagueLink() const { return profileLeagueLink(world.league); }

    FixtureWorld world;
    CLeague* other = nullptr;
    CPlayer* player = nullptr;
};

QList<QDate> datesOf(const QVector<ProfileHistoryLine>& lines)
{
    QList<QDate> dates;
    for (const ProfileHistoryLine& line : lines)
        dates.append(line.date);
    return dates;
}

}  // namespace

// One entry from each source, transactions, trades, injuries, drafts and awards, is merged into a
// single list ordered by date.
TEST_F(ProfileHistory, TheCompleteHistoryIsNewestFirstAndLeavesHisOwnListAlone)
{
    addTransaction(QDate(2018, 7, 5), 0, -1, club(0)->id, QStringLiteral("Free Agent Signing"));
    // The two entries of 1 May 2019 are added with kind 11 before kind 10, the reverse of the
    // order expected in the history, so the sort by kind has something to do.
    addTransaction(QDate(2019, 5, 1), 11, club(0)->id, club(1)->id, QStringLiteral("Sent Down"));
    addTransaction(QDate(2019, 5, 1), 10, club(1)->id, club(0)->id, QStringLiteral("Player Promoted"));
    addTrade(QDate(2019, 12, 1), club(1)->id, club(0)->id);
    player->AddInjuryHistoryEntry(QDate(2020, 2, 10), 0, 14);
    addDraftRow(0, 2016, club(2)->id, 12);
    // A win in the season 2018 is dated 30 June 2019, which puts it between the trade of December
    // 2019 and the moves of May 2019.
    addAward(world.league, AWARDS_TYPE_MVP, QStringLiteral("Most Valuable Player"))->AddWinner(2018, player->id);
    // The copy has to be taken before the history is built, as it is what the player's own list is
    // compared with afterwards.
    const QVector<PlayerTransaction> before = player->Transactions;

    const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, false);

    const QList<QDate> expected = {QDate(2020, 2, 10), QDate(2019, 12, 1), QDate(2019, 6, 30), QDate(2019, 5, 1),
                                   QDate(2019, 5, 1),  QDate(2018, 7, 5),  QDate(2016, 6, 25)};
    EXPECT_EQ(datesOf(lines), expected);
    // On one day the lower kind comes first.
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(lines.at(3).text.startsWith(QStringLiteral("Player Promoted from"))) << lines.at(3).text.toStdString();
    EXPECT_TRUE(lines.at(4).text.startsWith(QStringLiteral("Sent Down from"))) << lines.at(4).text.toStdString();
    EXPECT_EQ(lines.first().dateText, shortDateText(QDate(2020, 2, 10)));
    // The view reads a sorted copy: his own list keeps the order in which it was written.
    ASSERT_EQ(player->Transactions.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(player->Transactions.at(i).Date, before.at(i).Date) << i;
        EXPECT_EQ(player->Transactions.at(i).Kind, before.at(i).Kind) << i;
    }
    EXPECT_TRUE(completeHistoryLines(nullptr, false).isEmpty());
}

// Player ids are told apart by a list code in the award's rows, so the same id may mean an active
// or a retired person. The cases combine the code, the player's list and the person's flag to show
// which of them each lookup uses.
TEST_F(ProfileHistory, AwardsAreDatedTheSummerAfterTheirSeasonAndFoundInTheRightList)
{
    struct Case {
        const char* what;
        int listCode;             // of the winners and nominees rows
        uint8_t inRetiredList;    // the player's list
        bool personRetired;       // the person's flag
        bool won;                 // a line for the won award
        bool nominated;           // a line for the nomination
    };
    // The last case separates the two lookups: with the player in the retired list but his flag
    // off, the win is found and the nomination is not. Wins follow the list, nominations follow
    // the flag.
    const Case cases[] = {
        {"active player, active rows", 0, 0, false, true, true},
        {"active player, retired rows", 1, 0, false, false, false},
        {"retired player, retired rows", 1, 1, true, true, true},
        {"retired player, active rows", 0, 1, true, false, false},
        {"retired list without the person's flag", 1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Awards of every league are removed before each case, as the history searches all leagues
        // and would still find those of the case before.
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lAwards);
            league->m_lAwards.clear();
        }
        Award* mvp = addAward(world.league, AWARDS_TYPE_MVP, QStringLiteral("Most Valuable Player"));
        // The rows are written straight into the flat list, four values to a row: -1, the year,
        // the person and the list code. The row count is kept apart and has to be set along with
        // it.
        mvp->m_lWinners = {-1, 2016, player->id, c.listCode};
        mvp->m_iWinnerRows = 1;
        mvp->m_lNominees = {-1, 2016, player->id, c.listCode};
        mvp->m_iNomineeRows = 1;
        player->InRetiredList = c.inRetiredList;
        player->retired = c.personRetired;

        const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, c.inRetiredList != 0);

        QStringList texts;
        for (const ProfileHistoryLine& line : lines) {
            // Season 2016 gives 30 June 2017 as the date to sort by and 2017 as the year. The date
            // text stays empty, as the day itself is not a real one.
            EXPECT_EQ(line.date, QDate(2017, 6, 30));
            EXPECT_EQ(line.seasonYear, 2017);
            EXPECT_TRUE(line.dateText.isEmpty());
            texts.append(line.text);
        }
        // The win comes before the nomination, though both have the same date, so the order of
        // these two additions matters.
        QStringList expected;
        if (c.won)
            expected << leagueLink() + QStringLiteral(" Award Won: Most Valuable Player");
        if (c.nominated)
            expected << QStringLiteral("Nominated for Most Valuable Player Award");
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(ProfileHistory, AllStarTeamsAreNamedByTheirKindAndStaffAwardsAndIdleLeaguesAreLeftOut)
{
    // The history builds the text of such an award from its type, here "First Team All-Star
    // Center", and not from its name. The awards view below shows the name as it was given.
    addAward(world.league, AWARDS_TYPE_POSTSEASON_ALLSTAR_C_1, QStringLiteral("First All-Star Team"))
        ->AddWinner(2019, player->id);
    addAward(world.league, AWARDS_TYPE_POSTSEASON_ROOKIE_RW, QStringLiteral("All-Rookie Team"))
        ->AddWinner(2018, player->id);
    // The two staff awards name the player's id as their winner and still add no line to his
    // history, nor a row to his awards.
    addAward(world.league, AWARDS_TYPE_BEST_GM, QStringLiteral("Executive of the Year"))->AddWinner(2019, player->id);
    addAward(world.league, AWARDS_TYPE_BEST_COACH, QStringLiteral("Coach of the Year"))->AddWinner(2019, player->id);
    addAward(other, AWARDS_TYPE_GOALS, QStringLiteral("Top Scorer"))->AddWinner(2019, player->id);
    // The award in the second league is an ordinary one that he won; only the league being
    // inactive keeps it out of both the history and the awards view.
    other->m_bActive = false;

    const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, false);

    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).text, leagueLink() + QStringLiteral(" First Team All-Star Center"));
    EXPECT_EQ(lines.at(1).text, leagueLink() + QStringLiteral(" All-Rookie Team All-Star Right Wing"));
    EXPECT_TRUE(lines.at(0).linked);

    const QVector<ProfileAwardRow> rows = awardViewRows(player);
    ASSERT_EQ(rows.size(), 2);
    // The awards view names the season in which the award was won, 2019/20, while the history
    // dates the same win in the summer of 2020.
    EXPECT_EQ(rows.at(0).season, QStringLiteral("2019/20"));
    EXPECT_EQ(rows.at(0).league, world.league->GetName());
    EXPECT_EQ(rows.at(0).award, QStringLiteral("First All-Star Team"));
    EXPECT_EQ(rows.at(1).season, QStringLiteral("2018/19"));
    EXPECT_EQ(awardViewHeaders(), QStringList({"Season", "League", "Award"}));
}

TEST_F(ProfileHistory, TheAwardsViewListsWinsOnlyInTheirOrder)
{
    Award* points = addAward(world.league, AWARDS_TYPE_POINTS, QStringLiteral("Scoring Title"));
    // The nomination is for the same award and year as the win below, so a view that counted
    // nominations would show three rows and not two.
    points->AddNominee(2016, player->id);
    points->AddWinner(2016, player->id);
    points->AddWinner(2014, player->id);

    const QVector<ProfileAwardRow> rows = awardViewRows(player);

    ASSERT_EQ(rows.size(), 2);
    // The rows keep the order in which the wins were added, 2016 before 2014.
    EXPECT_EQ(rows.at(0).season, QStringLiteral("2016/17"));
    EXPECT_EQ(rows.at(1).season, QStringLiteral("2014/15"));
    EXPECT_TRUE(awardViewRows(nullptr).isEmpty());
}

TEST_F(ProfileHistory, TradesComeFromTheTradeHistoryRightsIncluded)
{
    const TradeHistoryEntry* moved = addTrade(QDate(2020, 3, 1), club(1)->id, club(0)->id);
    // A trade that moved only his rights is listed like one that moved him, and it comes first
    // because it is the later of the two.
    const TradeHistoryEntry* rights = addTrade(QDate(2020, 4, 1), club(2)->id, club(0)->id, true);
    auto* elsewhere = new TradeHistoryEntry;
    elsewhere->date = QDate(2020, 5, 1);
    elsewhere->teamA = club(2)->id;
    elsewhere->teamB = club(3)->id;
    // The player with the next id moves in this entry, so it must not appear in the history. It
    // sits in the global list like the others and is deleted with them.
    elsewhere->playersToB = {player->id + 1};
    g_TradeHistoryList.append(elsewhere);

    const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, false);

    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).date, rights->date);
    // The line takes over the entry's own text unchanged, so the wording of trades is settled in
    // the trade entry alone.
    EXPECT_EQ(lines.at(0).text, rights->GetText());
    EXPECT_EQ(lines.at(1).date, moved->date);
    EXPECT_EQ(lines.at(1).text, moved->GetText());
    EXPECT_TRUE(lines.at(1).text.startsWith(QStringLiteral("TRADE: ")));
    // In the retired lists he is not named.
    EXPECT_TRUE(completeHistoryLines(player, true).isEmpty());
}

TEST_F(ProfileHistory, ATradeWithinTheLeagueNamesNoContractATransferBetweenLeaguesDoes)
{
    const QDate day(2020, 8, 1);
    struct Case {
        const char* what;
        int from;
        int to;
        bool contract;  // a contract signed that day
        QString expected;
    };
    addContract(CONTRACT_STATUS_CURRENT, day, 2, 1000000);
    // The summary depends on the day of signing, so it is read before the loop starts to move the
    // contract's date.
    const QString signing = player->GetContractSummaryText(day);
    // With an empty summary the expected text would end after "New Contract " and prove little
    // about the contract, so the test stops here.
    ASSERT_FALSE(signing.isEmpty());
    const QString c0 = profileTeamLink(club(0));
    const QString c1 = profileTeamLink(club(1));
    const QString abroad = profileTeamLink(foreignClub());
    const Case cases[] = {
        {"trade in the league", club(1)->id, club(0)->id, true, "Traded from " + c1 + " to " + c0},
        {"transfer with a contract", foreignClub()->id, club(0)->id, true,
         "Transfer from " + abroad + " to " + c0 + ", New Contract " + signing},
        {"transfer without one", foreignClub()->id, club(0)->id, false, "Transfer from " + abroad + " to " + c0},
        {"from a club that is gone", 77, club(0)->id, false, "Transfer from - to " + c0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Signed three days earlier, the contract no longer belongs to the day of the move and is
        // not named. The trade within the league has it signed on the very day and still leaves it
        // out.
        player->Contracts.first().CreatedDate = c.contract ? day : day.addDays(-3);
        PlayerTransaction t;
        t.Date = day;
        t.Kind = 1;
        t.PersonId = player->id;
        t.FromTeamId = c.from;
        t.ToTeamId = c.to;
        // A club id without a club, 77, reads "-". The move then counts as a transfer, not as a
        // trade, since the two sides share no league.
        EXPECT_EQ(completeHistoryTransactionText(*player, t), c.expected);
    }
}

TEST_F(ProfileHistory, EveryTransactionKindHasItsText)
{
    const QDate day(2020, 8, 1);
    addContract(CONTRACT_STATUS_CURRENT, day, 3, 2000000);
    const QString signing = player->GetContractSummaryText(day);
    auto* cup = new CTournament;
    cup->m_iId = 0;
    // The year in the title is there to be dropped: the expected text uses the name without it,
    // followed by " Won".
    cup->m_sName = QStringLiteral("Lakeshore Cup 2019-20");
    g_TournamentList.append(cup);
    const QString c0 = profileTeamLink(club(0));
    const QString c1 = profileTeamLink(club(1));
    const int k0 = club(0)->id;
    const int k1 = club(1)->id;
    struct Case {
        uint8_t kind;
        int from;
        int to;
        const char* text;
        int extra;
        QString expected;
    };
    // Kinds such as 0, 2, 7 and 9 have a wording of their own whatever text the transaction
    // carries. Kinds 10 and 11 begin with the stored text, and kind 15 puts it in brackets at the
    // end. A team id of -1 reads "-".
    const Case cases[] = {
        {0, -1, k0, "Free Agent Signing", -1, "Signed by " + c0 + " " + signing},
        {2, k1, k0, "Picked up from Waivers", -1, "Acquired on waivers from " + c1 + " by " + c0},
        {3, k0, -1, "", -1, QString()},
        {6, -1, k0, "", -1, QString()},
        // The release and the end of a contract keep the club he leaves second.
        {7, -1, k1, "Released", -1, "Released from " + c1},
        {8, -1, k1, "", -1, "Becomes Free Agent"},
        {9, -1, k0, "Extension Signed", -1, "Contract Renewed by " + c0 + " " + signing},
        {10, k1, k0, "Player Promoted", -1, "Player Promoted from " + c1 + " to " + c0},
        {10, -1, k0, "From Reserve", -1, "From Reserve from - to " + c0},
        {11, k0, -1, "Sent To Reserve", -1, "Sent To Reserve from " + c0 + " to -"},
        {12, k0, k0, "To Injury List", -1, "Sent to Injured Reserve List"},
        {13, k0, k0, "From Injury List", -1, "Returned from Injury Reserve List"},
        {14, -1, k0, "", -1, QString()},
        {15, k1, k0, "Tryout Signing", -1, "Signed by " + c0 + " (Tryout Signing)"},
        {16, -1, -1, "", 0, cup->GetNameWithoutYear() + " Won"},
        {16, -1, -1, "", 5, QString()},  // the tournament is gone
    };
    for (const Case& c : cases) {
        // The kind is an 8-bit number, which a stream would print as a character, hence the
        // conversion to int.
        SCOPED_TRACE(int(c.kind));
        PlayerTransaction t;
        t.Date = day;
        t.Kind = c.kind;
        t.PersonId = player->id;
        t.FromTeamId = c.from;
        t.ToTeamId = c.to;
        t.Text = QString::fromLatin1(c.text);
        t.ExtraValue = c.extra;
        EXPECT_EQ(completeHistoryTransactionText(*player, t), c.expected);
    }
    for (uint8_t kind : {3, 4, 5, 6, 14, 17})
        EXPECT_FALSE(completeHistoryShowsKind(kind)) << int(kind);

    // A kind without a text adds no line; a won tournament that is gone keeps its line without a text.
    addTransaction(day, 6, -1, k0);
    addTransaction(day, 16, -1, -1, {}, 5);
    const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, false);
    // Two transactions were added and one line results: kind 6 is dropped as a kind, before its
    // text matters, while kind 16 is kept even with an empty text.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().text.isEmpty());
    EXPECT_TRUE(lines.first().hasLabel);
}

// A season's names apply until 30 June. The function gives the year whose names to use, or -1 for
// the present names when the date falls into the current season.
TEST_F(ProfileHistory, TeamsAreNamedAsTheyWereAtTheDate)
{
    struct Case {
        QDate date;
        int season;
    };
    // The current season is 2020.
    const Case cases[] = {
        {QDate(2018, 5, 1), 2017},  {QDate(2019, 10, 1), 2019}, {QDate(2020, 3, 15), 2019},
        {QDate(2020, 6, 30), 2019}, {QDate(2020, 7, 1), -1},   {QDate(2021, 1, 10), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(historyNameSeason(c.date, 2020), c.season) << c.date.toString(Qt::ISODate).toStdString();

    auto* record = new TeamSeasonRecord(club(1)->id);
    // Only season 2019 has old names. March 2020 lies in it and must show them; January 2021 lies
    // in season 2020 and must show the present ones.
    record->seasonYear = 2019;
    record->name = QStringLiteral("Old Harbour");
    record->nickname = QStringLiteral("Mariners");
    club(1)->seasonRecords.append(record);
    // The reference is used on the next line, before the second transaction is added, as that
    // append can move the first one in memory.
    const PlayerTransaction& march = addTransaction(QDate(2020, 3, 1), 7, -1, club(1)->id, QStringLiteral("Released"));
    EXPECT_TRUE(completeHistoryTransactionText(*player, march).contains(QStringLiteral("Old Harbour Mariners")));
    const PlayerTransaction& january =
        addTransaction(QDate(2021, 1, 5), 7, -1, club(1)->id, QStringLiteral("Released"));
    EXPECT_EQ(completeHistoryTransactionText(*player, january),
              QStringLiteral("Released from ") + profileTeamLink(club(1)));
}

TEST_F(ProfileHistory, InjuriesKeepTheirDateWhenTheirTypeIsGone)
{
    player->AddInjuryHistoryEntry(QDate(2019, 11, 2), 0, 14);
    // No injury type has the id 9. The entry is kept all the same, with its date and length.
    player->AddInjuryHistoryEntry(QDate(2020, 1, 20), 9, 3);

    const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, false);

    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).date, QDate(2020, 1, 20));
    EXPECT_EQ(lines.at(0).dateText, shortDateText(QDate(2020, 1, 20)));
    // Without its type the injury has a dated line but no label, unlike the won tournament that is
    // gone, whose line keeps the label.
    EXPECT_FALSE(lines.at(0).hasLabel);
    EXPECT_FALSE(lines.at(0).linked);
    // The type is stored as "broken leg"; both the history and the injuries view write its words
    // with capitals.
    EXPECT_EQ(lines.at(1).text, QStringLiteral("Injured: Broken Leg"));
    EXPECT_TRUE(lines.at(1).hasLabel);
    EXPECT_FALSE(lines.at(1).linked);

    const QVector<ProfileInjuryRow> rows = injuryViewRows(player);
    ASSERT_EQ(rows.size(), 2);
    // The injuries view keeps the order in which the entries were written, so the older injury
    // comes first here and second in the complete history.
    EXPECT_EQ(rows.at(0).date, shortDateText(QDate(2019, 11, 2)));
    EXPECT_EQ(rows.at(0).injury, QStringLiteral("Broken Leg"));
    EXPECT_EQ(rows.at(0).length, durationText(14));
    EXPECT_TRUE(rows.at(1).injury.isEmpty());
    EXPECT_EQ(rows.at(1).length, durationText(3));
    EXPECT_EQ(injuryViewHeaders(), QStringList({"Date", "Injury", "Length"}));
}

TEST_F(ProfileHistory, ADraftRowNeedsItsDraftAndItsTeam)
{
    auto* record = new TeamSeasonRecord(club(2)->id);
    // The draft took place on 25 June 2016, before the change of season on 1 July, so it is the
    // record of 2015 that has to supply the club's name.
    record->seasonYear = 2015;
    record->name = QStringLiteral("Northfield");
    record->nickname = QStringLiteral("Pioneers");
    club(2)->seasonRecords.append(record);
    addDraftRow(0, 2016, club(2)->id, 12);  // shown
    addDraftRow(4, 2017, club(2)->id, 3);   // the draft is gone
    addDraftRow(0, 2018, 55, 3);            // the team is gone
    addDraftRow(-1, 2018, club(2)->id, 3);
    addDraftRow(0, 2019, -1, 3);

    const QVector<ProfileHistoryLine> lines = completeHistoryLines(player, false);

    // Of the five rows only the first has both a draft and a team that can be found. The others
    // fail on one of the two each, once with an unknown id and once with -1.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().date, QDate(2016, 6, 25));
    // A June draft belongs to the season before: the club carries that season's names.
    EXPECT_EQ(lines.first().text, QStringLiteral("Entry Draft: Picked at 13 by ") + profileTeamLink(club(2), 2015));
    EXPECT_TRUE(lines.first().text.contains(QStringLiteral("Northfield Pioneers")));
}

TEST_F(ProfileHistory, TheTransactionsViewGroupsByDateAndEndsAfterAYear)
{
    const QDate today = FixtureWorld::kToday;
    addTransaction(today.addDays(-500), 7, -1, club(3)->id, QStringLiteral("Released"));
    // This date is more than a year old and still appears: the view ends with the first date
    // beyond the year, so the transaction 500 days back is the one left out.
    addTransaction(today.addDays(-400), 7, -1, club(2)->id, QStringLiteral("Released"));
    // Kind 11 is added before kind 0 on the same day, yet the signing is listed first: within a
    // date the lower kind leads. Both share one header.
    addTransaction(today.addDays(-200), 11, club(0)->id, club(1)->id, QStringLiteral("Sent Down"));
    addTransaction(today.addDays(-200), 0, -1, club(0)->id, QStringLiteral("Free Agent Signing"));
    addTransaction(today.addDays(-10), 3, club(0)->id, -1);  // drafted: its date's header stays without a row
    PlayerTransaction& someoneElse = addTransaction(today.addDays(-5), 0, -1, club(0)->id, QStringLiteral("Signing"));
    // The transaction now belongs to another player, so neither its row nor a header for its date
    // may appear. The change goes through the reference straight into the list, before anything
    // else is appended.
    someoneElse.PersonId = player->id + 1;

    const QVector<ProfileTransactionRow> rows = transactionViewRows(player, false, today);

    struct Expected {
        bool header;
        QString oldTeam;
        QString newTeam;
        QString date;
        QString transaction;
    };
    const QString c0 = club(0)->GetFullName(-1);
    const QString c1 = club(1)->GetFullName(-1);
    const QString c2 = club(2)->GetFullName(-1);
    // The signing has no former club and shows "Free Agent". The release stores the club he leaves
    // as the second team, but the view puts it under "Old Team" and a "-" under "New Team".
    const QList<Expected> expected = {
        {true, "Old Team", "New Team", dateText(today.addDays(-10), true), "Transaction"},
        {true, "Old Team", "New Team", dateText(today.addDays(-200), true), "Transaction"},
        {false, "Free Agent", c0, QString(), "Free Agent Signing"},
        {false, c0, c1, QString(), "Sent Down"},
        {true, "Old Team", "New Team", dateText(today.addDays(-400), true), "Transaction"},
        {false, c2, "-", QString(), "Released"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.at(i).header, expected.at(i).header);
        EXPECT_EQ(rows.at(i).oldTeam, expected.at(i).oldTeam);
        EXPECT_EQ(rows.at(i).newTeam, expected.at(i).newTeam);
        EXPECT_EQ(rows.at(i).date, expected.at(i).date);
        EXPECT_EQ(rows.at(i).transaction, expected.at(i).transaction);
        // Header rows carry -1, so a player's id is found only on rows that stand for a
        // transaction.
        EXPECT_EQ(rows.at(i).playerId, expected.at(i).header ? -1 : player->id);
    }
    EXPECT_TRUE(transactionViewRows(nullptr, false, today).isEmpty());
}

TEST_F(ProfileHistory, TheTransactionsViewTakesRecentTradesOfThePlayerHimself)
{
    const QDate today = FixtureWorld::kToday;
    addTrade(today.addDays(-30), club(1)->id, club(0)->id);
    addTrade(today.addDays(-60), club(2)->id, club(0)->id, true);  // only his rights moved
    // Trades have a stricter limit than transactions: one of 366 days ago gives neither a row nor
    // a header, although it would be the first beyond the year.
    addTrade(today.addDays(-366), club(3)->id, club(0)->id);       // too old
    addContract(CONTRACT_STATUS_NEXT, today.addDays(-90), 2, 3000000);
    // The view finds the extension through this transaction, while the amount and the years in its
    // text come from the next contract added above. Both are needed for the full row.
    addTransaction(today.addDays(-90), 9, -1, club(0)->id, QStringLiteral("Extension Signed"));

    const QVector<ProfileTransactionRow> rows = transactionViewRows(player, false, today);

    // The four rows are a header and a row for the trade 30 days ago, then a header and a row for
    // the extension. The trade of his rights is not listed, unlike in the complete history.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(1).oldTeam, club(1)->GetFullName(-1));
    EXPECT_EQ(rows.at(1).newTeam, club(0)->GetFullName(-1));
    EXPECT_TRUE(rows.at(1).transaction.isEmpty());
    const Contract* next = player->GetContract(true, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(rows.at(3).oldTeam, QStringLiteral("-"));
    EXPECT_EQ(rows.at(3).transaction, QStringLiteral("Contract Ext. - %1 / %2")
                                          .arg(moneyToString(next->GetAverageSalary(false)),
                                               next->GetYearsLeftText(false, player)));
    // Without a renewal the extension row has no text.
    player->RemoveNextContract();
    // The row is still there at position 3, since it comes from the transaction; only its text
    // depended on the contract.
    EXPECT_TRUE(transactionViewRows(player, false, today).at(3).transaction.isEmpty());
}
