// Contract talks: what an offer is worth to the player and how far it stands from his demand, which of two
// offers he prefers, his answers to the user's proposals and the replies he gives in words.
#include "database/concern_table.h"
#include "database/database.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "support/test_environment.h"
#include "support/world_date_hook.h"
#include "world/concern.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/players/contract_talks.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <functional>
#include <vector>

namespace {

// Most cases offer this sum or a round fraction of it, so a shortfall reads off directly: 900,000
// is 10 percent short.
constexpr int32_t kDemand = 1000000;

// One top league with the user's club; the player is a free agent centre on 15 January 2020 who asks for
// 1,000,000 over three years. The reply categories answer "[cat N]".
struct TalksWorld
{
    // Members are built in this order and before the constructor body, so the folders exist when
    // startTexts() writes into them; they are destroyed only after the destructor body has run.
    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;
    // Held here only for access: the object is appended to g_PersonalList, and the destructor
    // deletes it through that list.
    CPersonal* manager = nullptr;
    TextEngine* previousEngine = nullptr;
    int32_t previousManager = 0;

    // The text setup sits in its own function because the fatal ASSERT_ macros return from a void
    // function and cannot be used in a constructor.
    TalksWorld()
    {
        league = world.addLeague();
        league->m_iLeagueType = LEAGUE_SENIOR;
        league->m_dLevel = 1.0;
        club = world.addTeam(league->m_iId);
        player = world.addPlayer();
        player->Position = POSITION_CENTRE;
        player->FranchiseId = -1;
        player->AcceptsTwoWay = true;
        setAge(28);
        manager = new CPersonal;
        // Taken before the append, so the id equals the manager's position in g_PersonalList. The
        // same number then serves as g_CurrentManagerIndex.
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        club->generalManagerId = manager->id;
        previousManager = g_CurrentManagerIndex;
        g_CurrentManagerIndex = manager->id;
        CreateConcernTable();
        startTexts();
    }
    // Puts the globals back, since the table tests build a new TalksWorld for each case and a
    // leftover manager would shift the ids. The engine goes first, then the lists are emptied
    // after their objects are deleted.
    ~TalksWorld()
    {
        delete g_TextEngine;
        g_TextEngine = previousEngine;
        g_CurrentManagerIndex = previousManager;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_ConcernList);
        g_ConcernList.clear();
    }
    // A copy would delete the same engine and list entries a second time.
    TalksWorld(const TalksWorld&) = delete;
    TalksWorld& operator=(const TalksWorld&) = delete;

    // The birthday is 1 June, so on 15 January 2020 the last one fell in 2019: setAge(28) gives 1
    // June 1991, and he is still 28 on that day.
    void setAge(int age) { player->birthDate = QDate(2019 - age, 6, 1); }
    // Writes a text file with one text in each of the categories 17 to 20, so a reply shows which
    // category was used and does not depend on a choice between variants. The trace prefix is
    // switched off because the replies are compared as whole strings.
    void startTexts()
    {
        const QString folder = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
        ASSERT_TRUE(QDir().mkpath(folder));
        QByteArray xml = "<TEXT_FILE fileversion=\"1\">";
        for (int id = 17; id <= 20; ++id) {
            const QByteArray number = QByteArray::number(id);
            xml += "<CAT id=\"" + number + "\"><OBJ id=\"" + number + "01\" text=\"[cat " + number + "]\"/></CAT>";
        }
        xml += "</TEXT_FILE>";
        QFile file(folder + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        // Closing flushes the buffered bytes, so Load() below reads the complete file.
        file.close();
        previousEngine = g_TextEngine;
        g_TextEngine = new TextEngine;
        TextEngine::SetTracePrefixEnabled(false);
        ASSERT_TRUE(g_TextEngine->Load());
    }
    // An open offer of the team with the given major salaries per season (minor equal), measured against the
    // demand; its index.
    int addOffer(const CTeam* team, const std::vector<int32_t>& salaries, int32_t demand = kDemand,
                 uint16_t demandedYears = 3)
    {
        // Adding a contract can move the others in memory, so a Contract reference taken earlier
        // may no longer be valid. The function therefore returns an index, which stays right as
        // long as contracts are only appended.
        player->AddContract();
        Contract& c = player->Contracts.last();
        c.TeamId = team->id;
        c.Status = CONTRACT_STATUS_OFFER;
        c.MajorRole = 3;  // fits a player without a rating template
        c.DemandedRole = 3;
        c.Demand = demand;
        c.DemandedYears = demandedYears;
        // One slot per season: a list of three salaries makes a three-year offer. Both columns get
        // the same sum, so major and minor pay do not differ unless a test changes them.
        for (int slot = 0; slot < int(salaries.size()); ++slot) {
            c.SetSalary(slot, 0, salaries[size_t(slot)]);
            c.SetSalary(slot, 1, salaries[size_t(slot)]);
        }
        return player->Contracts.size() - 1;
    }
    Contract& offer(int index) { return player->Contracts[index]; }
};

// The text starts with a space because it follows a category text directly, as in "[cat 20]" plus
// this; after a line break the space remains too.
QString demandText(int32_t demand, int years)
{
    return QStringLiteral(" %1 and %2 year(s).").arg(moneyToString(demand)).arg(years);
}

TEST(ContractTalks, OffersAreValuedAndScoredAgainstOneDemand)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> salaries;
        int age;
        double ability;
        double leagueLevel;
        bool twoWayOffered;
        bool acceptsTwoWay;
        bool wantsNoMovementClause;
        // The yearly average after the corrections for length and clauses. It is compared within
        // 1.0 because the average of 1,000,000 and twice 1,400,000 is not a whole number.
        double value;
        // Lower is better and 0 is acceptable. In this table 29 stands for an offer out of the
        // question and 30 for salaries that vary too much, whatever their average.
        int score;
        // The mood follows the money itself, not the corrected value: the missing clause brings
        // the value down to 750,000 and the score to 18, yet this stays 0.
        int salaryMood;
        int lengthMood;
    };
    const int32_t m = kDemand;
    // The length correction depends on age. At 28, two years more than the demanded three add 20
    // percent and one year less takes 15 percent off; at 22, two years more cost 30 percent. In
    // the half-of-the-largest case each rise is only 30 percent, which passes by itself, but
    // 1,000,000 is below half of 2,197,000. Its average of 1,546,750 is raised by 10 percent for
    // the one extra year, and the score is still 30.
    const Case cases[] = {
        {"the exact demand", {m, m, m}, 28, 5.0, 1.0, false, true, false, 1000000.0, 0, 0, 0},
        {"0.1 percent short", {999001, 999001, 999001}, 28, 5.0, 1.0, false, true, false, 999001.0, 0, 0, 0},
        {"0.25 percent short", {997506, 997506, 997506}, 28, 5.0, 1.0, false, true, false, 997506.0, 1, -1, 0},
        {"0.5 percent short", {995000, 995000, 995000}, 28, 5.0, 1.0, false, true, false, 995000.0, 2, -1, 0},
        {"0.6 percent short", {994000, 994000, 994000}, 28, 5.0, 1.0, false, true, false, 994000.0, 3, -1, 0},
        {"10 percent short", {900000, 900000, 900000}, 28, 5.0, 1.0, false, true, false, 900000.0, 9, -1, 0},
        {"more than he asks", {1200000, 1200000, 1200000}, 28, 5.0, 1.0, false, true, false, 1200000.0, 0, 1, 0},
        {"less than half of it", {499000, 499000, 499000}, 28, 5.0, 1.0, false, true, false, 499000.0, 29, -3, 0},
        {"two-way to a player who refuses it", {2 * m, 2 * m, 2 * m}, 28, 5.0, 1.0, true, false, false, 2000000.0, 29,
         1, 0},
        {"two-way to a player who accepts it", {m, m, m}, 28, 5.0, 1.0, true, true, false, 1000000.0, 0, 0, 0},
        {"a rise of 40 percent", {m, 1400000, 1400000}, 28, 5.0, 1.0, false, true, false, 1266666.0, 30, 1, 0},
        {"a rise of 35 percent", {m, 1350000, 1350000}, 28, 5.0, 1.0, false, true, false, 1233333.0, 0, 1, 0},
        {"smallest below half the largest", {m, 1300000, 1690000, 2197000}, 28, 5.0, 1.0, false, true, false,
         1546750.0 * 1.1, 30, 1, 0},
        {"two years more at 28", {m, m, m, m, m}, 28, 5.0, 1.0, false, true, false, 1200000.0, 0, 0, 0},
        {"two years more at 22", {m, m, m, m, m}, 22, 5.0, 1.0, false, true, false, 700000.0, 21, 0, 2},
        {"one year less at 28", {m, m}, 28, 5.0, 1.0, false, true, false, 850000.0, 12, 0, -2},
        {"a star in a weaker league", {3 * m, 3 * m, 3 * m}, 28, 8.6, 0.9, false, true, false, 0.0, 29, 0, 3},
        {"no movement clause missing", {m, m, m}, 28, 5.0, 1.0, false, true, true, 750000.0, 18, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TalksWorld w;
        w.setAge(k.age);
        w.player->Ability = k.ability;
        w.player->AcceptsTwoWay = k.acceptsTwoWay;
        w.league->m_dLevel = k.leagueLevel;
        const int index = w.addOffer(w.club, k.salaries);
        // TwoWayOffered and TwoWay are set together, so the contract is two-way in its terms as
        // well as in the offer.
        w.offer(index).TwoWayOffered = k.twoWayOffered;
        w.offer(index).TwoWay = k.twoWayOffered;
        w.offer(index).WantsNoMovementClause = k.wantsNoMovementClause;

        // The valuation and the scoring leave the moods on the offer, so the moods are checked
        // after both calls.
        EXPECT_NEAR(w.player->GetOfferValue(index), k.value, 1.0);
        EXPECT_EQ(w.player->ScoreOffer(index), k.score);
        EXPECT_EQ(w.offer(index).SalaryMood, k.salaryMood);
        EXPECT_EQ(w.offer(index).LengthMood, k.lengthMood);
    }
}

// The salary equals the demand and the length is the wished one, so a value other than 1,000,000
// comes from the roles alone.
TEST(ContractTalks, RolesChangeTheValueAndRaiseComplaints)
{
    struct Case
    {
        const char* name;
        uint16_t majorRole;
        uint16_t supplementaryRole;
        int32_t position;
        double value;
        bool roleComplaint;
        bool supplementaryComplaint;
    };
    // The value is the salary times a role factor: 0.6 without a major role gives 600,000, while
    // 1.02 for the star role gives 1,020,000. The goalie has the same missing role as the first
    // centre and loses nothing.
    const Case cases[] = {
        {"no major role", 0, 0, POSITION_CENTRE, 600000.0, true, false},
        {"a goalie is not asked about roles", 0, 0, POSITION_GOALIE, 1000000.0, false, false},
        {"depth", 3, 8, POSITION_CENTRE, 900000.0, false, true},
        {"fringe prospect", 3, 6, POSITION_CENTRE, 950000.0, false, true},
        {"star player", 3, 2, POSITION_CENTRE, 1020000.0, false, false},
        // Nobody at the club is better or leads better than he does.
        {"franchise player at an empty club", 3, 1, POSITION_CENTRE, 1050000.0, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TalksWorld w;
        w.player->Position = k.position;
        const int index = w.addOffer(w.club, {kDemand, kDemand, kDemand});
        w.offer(index).MajorRole = k.majorRole;
        w.offer(index).SupplementaryRole = k.supplementaryRole;

        EXPECT_NEAR(w.player->GetOfferValue(index), k.value, 1.0);
        // Only GetOfferValue() has run, so it is the valuation that records the complaints. They
        // are converted to bool because zero or non-zero is all that counts here.
        EXPECT_EQ(bool(w.offer(index).RoleComplaint), k.roleComplaint);
        EXPECT_EQ(bool(w.offer(index).SupplementaryRoleComplaint), k.supplementaryComplaint);
    }
}

TEST(ContractTalks, MissingOffersClubsAndLeaguesAreAnsweredWithoutHarm)
{
    TalksWorld w;
    // 99 means there is no offer at this index, which keeps it apart from 29, the score of an
    // existing offer that is worth nothing to him.
    EXPECT_EQ(w.player->ScoreOffer(-1), 99);
    EXPECT_EQ(w.player->ScoreOffer(5), 99);
    EXPECT_EQ(w.player->GetOfferValue(5), 0.0);
    EXPECT_FALSE(w.player->IsBetterOffer(0, 7));
    const int index = w.addOffer(w.club, {kDemand});
    // No club has this id, so the offer exists but cannot be valued: value 0, and score 29 instead
    // of 99.
    w.offer(index).TeamId = 77;
    EXPECT_EQ(w.player->GetOfferValue(index), 0.0);
    EXPECT_EQ(w.player->ScoreOffer(index), 29);
    EXPECT_FALSE(AskForResponse(w.player, nullptr));
    EXPECT_FALSE(AskForResponse(nullptr, &w.offer(index)));
    // This contract is not in the player's list, so there are no talks it could belong to and the
    // answer is false.
    Contract stranger;
    EXPECT_FALSE(AskForResponse(w.player, &stranger));
    // An index out of range and a missing player both give an empty text.
    EXPECT_EQ(negotiationReply(w.player, 9), QString());
    EXPECT_EQ(negotiationReply(nullptr, 0), QString());
}

TEST(ContractTalks, TheBetterOfferByValueOrByTheStrongerLeague)
{
    struct Case
    {
        const char* name;
        bool prefersStronger;
        double candidateLevel;
        int32_t candidateSalary;
        int32_t bestSalary;
        bool better;
    };
    const Case cases[] = {
        {"more money wins", false, 1.0, 1100000, 1000000, true},
        {"a tie keeps the best so far", false, 1.0, 1000000, 1000000, false},
        {"less money loses", false, 1.0, 900000, 1000000, false},
        {"the stronger league wins over money", true, 1.0, 900000, 1000000, true},
        {"the weaker league loses despite money", true, 0.8, 1500000, 1000000, false},
        {"money decides for a player who does not care", false, 0.8, 1500000, 1000000, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TalksWorld w;
        w.player->PrefersStrongerLeague = k.prefersStronger;
        // Between the two candidate levels: 1.0 makes the other league the stronger one, 0.8 the
        // weaker one.
        w.league->m_dLevel = 0.9;
        CLeague* other = w.world.addLeague();
        other->m_dLevel = k.candidateLevel;
        const CTeam* otherClub = w.world.addTeam(other->m_iId);
        // The two offers start with different demands and lengths, 1,200,000 over three years here
        // and 900,000 over two for the candidate, so that the equalising can be seen.
        const int best = w.addOffer(w.club, {k.bestSalary, k.bestSalary, k.bestSalary}, 1200000, 3);
        const int candidate =
            w.addOffer(otherClub, {k.candidateSalary, k.candidateSalary, k.candidateSalary}, 900000, 2);

        // The challenger comes first and the best offer so far second. The order matters, as a tie
        // goes to the second. The call also writes the common demand and length into both offers.
        EXPECT_EQ(w.player->IsBetterOffer(candidate, best), k.better);
        // Both are measured against the larger demand and length.
        EXPECT_EQ(w.offer(candidate).Demand, 1200000);
        // The best offer already had the larger figures, so it must come out unchanged.
        EXPECT_EQ(w.offer(best).Demand, 1200000);
        EXPECT_EQ(w.offer(candidate).DemandedYears, 3);
        EXPECT_EQ(w.offer(best).DemandedYears, 3);
    }
}

// The exception to taking the larger length for both: with an ability of 8.7 he keeps the weaker
// league's offer at one year, where the usual rule would raise it to four.
TEST(ContractTalks, AStarAsksOneYearOfTheWeakerLeagueWhenLengthsAreEqualised)
{
    TalksWorld w;
    w.player->Ability = 8.7;
    CLeague* weaker = w.world.addLeague();
    weaker->m_dLevel = 0.8;
    const CTeam* weakerClub = w.world.addTeam(weaker->m_iId);
    // One season at level 0.8 stands against four seasons at level 1.0, with the same yearly
    // salary and the same demand.
    const int best = w.addOffer(weakerClub, {kDemand}, kDemand, 1);
    const int candidate = w.addOffer(w.club, {kDemand, kDemand, kDemand, kDemand}, kDemand, 4);
    EXPECT_TRUE(w.player->IsBetterOffer(candidate, best));
    EXPECT_EQ(w.offer(best).DemandedYears, 1);
    EXPECT_EQ(w.offer(candidate).DemandedYears, 4);
}

// A talk already under way: the player answered these terms before (score 9 for 900,000, or 2 for 995,500);
// each further proposal of the same terms is no progress and costs patience until the talks end.
TEST(ContractTalks, ProposalsWithoutProgressUseUpPatienceAndEndTheTalks)
{
    struct Case
    {
        int32_t salary;
        int32_t score;
        // Patience after each proposal, starting from 3. The length of the list is also the number
        // of proposals made, and the final 0 is the one that ends the talks.
        std::vector<int> roundsAfter;
    };
    // A score of 9 costs two rounds at a time, so 3 goes to 1 and then stops at 0 instead of -1. A
    // score of 2 costs one round: 3, 2, 1, 0.
    const Case cases[] = {{900000, 9, {1, 0}}, {995500, 2, {2, 1, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.salary);
        TalksWorld w;
        const int index = w.addOffer(w.club, {k.salary, k.salary, k.salary});
        Contract& c = w.offer(index);
        c.RoundsLeft = 3;
        // This is the score these terms get again, so the new answer equals the old one and counts
        // as no progress. The 12 below must be overwritten by it.
        c.Score = k.score;
        c.PreviousScore = 12;
        c.LastAnsweredAverage = k.salary;
        // A known start of the random sequence, needed for the comparison after the loop.
        g_Random.seed(99);
        g_Random.reload();

        for (size_t round = 0; round < k.roundsAfter.size(); ++round) {
            SCOPED_TRACE(round);
            // Answering uses up the proposal, so it has to be marked as new before each round.
            c.NewProposal = true;
            c.WillSign = false;
            EXPECT_FALSE(AskForResponse(w.player, &c));
            EXPECT_EQ(c.RoundsLeft, k.roundsAfter[round]);
            EXPECT_EQ(c.Score, k.score);
            EXPECT_EQ(c.PreviousScore, k.score);
            // Repeating the same terms does not bring the demand down, unlike the first answer to
            // a poor offer, which takes 1 percent off.
            EXPECT_EQ(c.Demand, kDemand);
            const bool last = round + 1 == k.roundsAfter.size();
            EXPECT_EQ(c.Status, last ? CONTRACT_STATUS_DECLINED : CONTRACT_STATUS_OFFER);
            EXPECT_EQ(w.player->CanNegotiateWith(w.club->id), !last);
            EXPECT_EQ(negotiationReply(w.player, index),
                      last ? QStringLiteral("I'm not interested in further negotiations!")
                           : QStringLiteral("[cat 20]") + demandText(kDemand, 3));
            EXPECT_EQ(c.LastAnsweredAverage, k.salary);
        }
        // No progress draws nothing.
        const uint32_t next = g_Random.randInt();
        // Seeding again rewinds the sequence. If the number drawn after the talks equals the first
        // number of seed 99, the talks drew none.
        g_Random.seed(99);
        g_Random.reload();
        EXPECT_EQ(next, g_Random.randInt());
    }
}

TEST(ContractTalks, AFreeAgentAcceptsAnAcceptableProposalAfterTwoToFiveDays)
{
    std::vector<int> days;
    // Several seeds, so that the bounds at the end are checked on more than one draw.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        TalksWorld w;
        const int index = w.addOffer(w.club, {kDemand, kDemand, kDemand});
        Contract& c = w.offer(index);
        c.RoundsLeft = 3;
        c.NewProposal = true;
        c.WillSign = false;
        g_Random.seed(seed);
        g_Random.reload();
        // Repeats the draw that the answer will make, then the generator is rewound. A further
        // draw placed before it in AskForResponse() would break this match. The fraction is cut
        // off, so five days come up only when the draw reaches 3.0.
        const int expected = 2 + int(g_Random.randScaled(3.0));
        g_Random.seed(seed);
        g_Random.reload();

        EXPECT_TRUE(AskForResponse(w.player, &c));
        // True means he will accept, but nothing is signed yet: the offer stays open while these
        // days run, and no patience is used up.
        EXPECT_EQ(c.DaysUntilAnswer, expected);
        EXPECT_EQ(c.Score, 0);
        // The score of an offer not yet answered is -1, and it moves here when the new score is
        // stored.
        EXPECT_EQ(c.PreviousScore, -1);
        EXPECT_FALSE(c.NewProposal);
        EXPECT_EQ(c.RoundsLeft, 3);
        EXPECT_EQ(c.Status, CONTRACT_STATUS_OFFER);
        days.push_back(c.DaysUntilAnswer);
    }
    for (int d : days) {
        EXPECT_GE(d, 2);
        EXPECT_LE(d, 5);
    }
}

TEST(ContractTalks, AnEarlierProposalMeansTheFirstAnswerIsNeverNoProgress)
{
    TalksWorld w;
    const int index = w.addOffer(w.club, {900000, 900000, 900000});
    Contract& c = w.offer(index);
    c.RoundsLeft = 3;
    c.NewProposal = true;
    c.WillSign = false;
    // The average matches the present terms, but no score has been stored yet. There is nothing to
    // compare with, so this counts as a first answer: the demand falls from 1,000,000 to 990,000,
    // which the repeated proposals in the earlier test do not achieve.
    c.LastAnsweredAverage = 900000;

    EXPECT_FALSE(AskForResponse(w.player, &c));
    EXPECT_EQ(c.Score, 9);
    // A score of 8 or more lowers the demand by 1 percent; patience falls by two.
    EXPECT_EQ(c.Demand, 990000);
    EXPECT_EQ(c.RoundsLeft, 1);
    EXPECT_EQ(c.Status, CONTRACT_STATUS_OFFER);
    EXPECT_FALSE(c.WillSign);
}

TEST(ContractTalks, ExtensionTalksThatRunOutOfPatience)
{
    for (const bool unrestricted : {true, false}) {
        SCOPED_TRACE(unrestricted ? "unrestricted" : "restricted");
        TalksWorld w;
        w.player->FranchiseId = w.club->id;
        w.player->teamId = w.club->id;
        w.player->UnrestrictedAtEnd = unrestricted;
        const int index = w.addOffer(w.club, {900000, 900000, 900000});
        Contract& c = w.offer(index);
        c.OwnOrganisation = true;
        // One round is left and a score of 9 costs two, so this single answer ends the talks. The
        // stored score of 9 makes it a proposal without progress.
        c.RoundsLeft = 1;
        c.Score = 9;
        c.LastAnsweredAverage = 900000;
        c.NewProposal = true;
        c.WillSign = false;

        EXPECT_FALSE(AskForResponse(w.player, &c));
        EXPECT_EQ(c.RoundsLeft, 0);
        if (unrestricted) {
            EXPECT_EQ(c.Status, CONTRACT_STATUS_DECLINED);
            EXPECT_TRUE(w.player->HasHappinessModifier(16));
            EXPECT_FALSE(w.player->AwaitingAnswer);
            EXPECT_EQ(negotiationReply(w.player, index), QStringLiteral("I'm not interested in further negotiations!"));
        } else {
            // The offer is not declined but turned into an offer sheet, still open and with
            // WillSign set. AskForResponse() returns false all the same, so its result alone does
            // not tell the two endings apart.
            EXPECT_EQ(c.Status, CONTRACT_STATUS_OFFER);
            EXPECT_TRUE(c.OfferSheet);
            EXPECT_TRUE(c.WillSign);
            EXPECT_TRUE(w.player->AwaitingAnswer);
            EXPECT_FALSE(w.player->HasHappinessModifier(16));
            EXPECT_EQ(negotiationReply(w.player, index),
                      QStringLiteral("I'm not interested in further negotiations!<br>I will wait for offer sheets."));
        }
    }
}

TEST(ContractTalks, EndedTalksAndClubsThatMayNotSignHimChangeNothing)
{
    TalksWorld w;
    const int declined = w.addOffer(w.club, {kDemand, kDemand, kDemand});
    w.offer(declined).Status = CONTRACT_STATUS_DECLINED;
    w.offer(declined).NewProposal = true;
    EXPECT_FALSE(AskForResponse(w.player, &w.offer(declined)));
    // Still the score of an unanswered offer, and the proposal is still marked as new: the call
    // left before changing anything.
    EXPECT_EQ(w.offer(declined).Score, -1);
    EXPECT_TRUE(w.offer(declined).NewProposal);

    // Another club's player under contract: the club may not sign him now.
    CTeam* owner = w.world.addTeam(w.league->m_iId);
    // Club and contract both point to the other owner, so this refusal comes from his ties there
    // and not from the state of the new offer.
    w.player->FranchiseId = owner->id;
    w.player->AddContract();
    w.player->Contracts.last().TeamId = owner->id;
    w.player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
    w.player->Contracts.last().SetSalary(0, 0, 500000);
    const int index = w.addOffer(w.club, {kDemand, kDemand, kDemand});
    EXPECT_FALSE(AskForResponse(w.player, &w.offer(index)));
    EXPECT_EQ(w.offer(index).Score, -1);
    // The club's talks with him were broken off before.
    EXPECT_EQ(negotiationReply(w.player, index), QStringLiteral("I'm not interested in further negotiations!"));
}

TEST(ContractTalks, CloseOpenOffersGivesBackTheReservedMoney)
{
    TalksWorld w;
    CTeam* computerClub = w.world.addTeam(w.league->m_iId);
    // The user handles this club's transactions himself; the other club has no manager here.
    w.manager->aiTransactions = false;
    w.club->offeredMoneySum = 5000000;
    computerClub->offeredMoneySum = 5000000;
    // Two seasons of 1,000,000 reserve only 1,000,000, not their total, so the club's sum must go
    // from 5,000,000 to 4,000,000.
    const int user = w.addOffer(w.club, {1000000, 1000000});
    const int standing = w.addOffer(computerClub, {700000});
    const int dropped = w.addOffer(computerClub, {300000});
    w.offer(user).WillSign = false;
    w.offer(standing).WillSign = true;
    w.offer(dropped).WillSign = false;
    // A contract that is no open offer, added to show that closing leaves its status alone.
    w.player->AddContract();
    w.player->Contracts.last().Status = CONTRACT_STATUS_ENDED;
    EXPECT_TRUE(w.player->HasContractOffer());
    EXPECT_TRUE(w.player->CanNegotiateWith(w.club->id));

    w.player->CloseOpenOffers();

    for (int index : {user, standing, dropped})
        EXPECT_EQ(w.offer(index).Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(w.player->Contracts.last().Status, CONTRACT_STATUS_ENDED);
    EXPECT_EQ(w.club->offeredMoneySum, 4000000);
    // Every open offer held its money, the one he no longer stood by as well: all of it comes back.
    EXPECT_EQ(computerClub->offeredMoneySum, 4000000);
    // Declined offers no longer count as offers, and they bar both clubs from further talks,
    // although both could have gone on before.
    EXPECT_FALSE(w.player->HasContractOffer());
    EXPECT_FALSE(w.player->CanNegotiateWith(w.club->id));
    EXPECT_FALSE(w.player->CanNegotiateWith(computerClub->id));
}

TEST(NegotiationReplies, TheReplyFollowsTheStateOfTheTalks)
{
    // Replies state the demand in two forms: a full sentence, used after progress and for offer
    // sheets, and the bare figures that follow a category text.
    const QString want = QStringLiteral("I want %1 and 3 year(s).").arg(moneyToString(kDemand));
    const QString dem = demandText(kDemand, 3);
    const QString noTradeClause = QStringLiteral("<br>Additionally I want a No Trade Clause!");
    // The offer is the player's first contract; a setup that adds contracts reaches it through w.offer(0).
    using Setup = std::function<void(TalksWorld&, Contract&)>;
    struct Case
    {
        const char* name;
        Setup setup;
        QString text;
        // The status after the reply. Asking for the words is not a pure read: a demand of -99 or
        // -98 makes the reply decline the offer as well.
        uint16_t status;
        // The reply also stores the average salary it answered. A scored offer gets 950,000 here,
        // while first replies and broken-off talks leave 0.
        int32_t lastAnsweredAverage;
    };
    // Moves him to a new club and gives him a contract there. The added contract can invalidate
    // the offer reference handed to the setup, so the setups that call this ignore that reference.
    const auto atOtherClub = [](TalksWorld& w, bool restricted) {
        CTeam* owner = w.world.addTeam(w.league->m_iId);
        w.player->FranchiseId = owner->id;
        w.player->teamId = owner->id;
        w.player->UnrestrictedAtEnd = !restricted;
        w.player->AddContract();
        w.player->Contracts.last().TeamId = owner->id;
        w.player->Contracts.last().SetSalary(0, 0, 500000);
    };
    const Case cases[] = {
        {"he will not play for the club", [](TalksWorld&, Contract& c) { c.Demand = -99; },
         QStringLiteral("I'm not interested to play for Rivertown!"), CONTRACT_STATUS_DECLINED, 0},
        {"he will not renew", [](TalksWorld&, Contract& c) { c.Demand = -98; },
         QStringLiteral("I don't want to renew my contract. I will test the market."), CONTRACT_STATUS_DECLINED, 0},
        {"first reply with every wish", [](TalksWorld& w, Contract& c) {
             // The league added here is the one the reply names as TL1.
             w.player->WantedTerminationLeague = w.world.addLeague()->m_iId;
             c.TwoWay = true;
             c.TwoWayAcceptable = false;
             c.WantsNoTradeClause = true;
         },
         QStringLiteral("[cat 18]<br>") + dem + QStringLiteral("<br>Additionally I want a TL1 termination clause.") +
             QStringLiteral("<br>Additionally I need a minor league salary of at least $84,000!") + noTradeClause,
         CONTRACT_STATUS_OFFER, 0},
        {"first reply to a two-way offer he refuses",
         [](TalksWorld& w, Contract& c) {
             // A refused two-way offer takes its opening from category 19, where the other first
             // replies use 18.
             w.player->AcceptsTwoWay = false;
             c.TwoWayOffered = true;
         },
         QStringLiteral("[cat 19]<br>") + dem, CONTRACT_STATUS_OFFER, 0},
        {"progress while his moods are not fine: a clause he got is not asked for again",
         [](TalksWorld&, Contract& c) {
             // Progress means a lower score than before, here 5 after 9, and leads to category 17.
             c.Score = 5;
             c.PreviousScore = 9;
             c.SalaryMood = -1;
             c.WantsNoTradeClause = true;
             c.NoTradeClause = true;
         },
         QStringLiteral("[cat 17]<br>") + want, CONTRACT_STATUS_OFFER, 950000},
        {"progress with a clause still missing",
         [](TalksWorld&, Contract& c) {
             c.Score = 5;
             c.PreviousScore = 9;
             c.LengthMood = -2;
             c.WantsNoMovementClause = true;
         },
         QStringLiteral("[cat 17]<br>") + want + QStringLiteral("<br>Additionally I want a No Movement Clause!"),
         CONTRACT_STATUS_OFFER, 950000},
        {"a free agent ready to sign in season",
         [](TalksWorld&, Contract& c) {
             // A score of 0 accepts the offer, so the reply names no demand.
             c.Score = 0;
             c.PreviousScore = 5;
         },
         QStringLiteral("Thank you for your offer, it certainly fits my needs. I'm ready to sign this contract and "
                        "join the Rivertown Otters."),
         CONTRACT_STATUS_OFFER, 950000},
        {"uneven salaries",
         [](TalksWorld&, Contract& c) {
             // The score went down from 31, but 30 marks uneven salaries, and that complaint takes
             // the place of the category text.
             c.Score = 30;
             c.PreviousScore = 31;
         },
         QStringLiteral("There is too much variation in the salary structure of this contract. I want a deal where "
                        "each annual salary is closer to the overall average salary. <br><br>") +
             want,
         CONTRACT_STATUS_OFFER, 950000},
        {"no progress, with the role he does not want",
         [](TalksWorld&, Contract& c) {
             // Equal scores together with an average answered before mean no progress, hence
             // category 20.
             c.Score = 9;
             c.PreviousScore = 9;
             c.LastAnsweredAverage = 950000;
             // The offered role stays at 3 from addOffer() while he wants role 1, so the reply
             // names two different roles.
             c.RoleComplaint = 1;
             c.DemandedRole = 1;
         },
         QStringLiteral("[cat 20]") + dem +
             QStringLiteral("<br>I'm not sure I want to be in the role of Goalscorer on this team. I'm going to want "
                            "more money if you want me to do that. I would prefer to ba an Offensive Forward."),
         CONTRACT_STATUS_OFFER, 950000},
        {"talks broken off earlier",
         [](TalksWorld& w, Contract&) {
             // A second, declined offer of the same club ends the talks for the first one too,
             // though the first keeps its open status.
             w.addOffer(w.club, {1});
             w.player->Contracts.last().Status = CONTRACT_STATUS_DECLINED;
         },
         QStringLiteral("I'm not interested in further negotiations!"), CONTRACT_STATUS_OFFER, 0},
        {"broken off with patience left",
         [](TalksWorld& w, Contract& c) {
             // Set before addOffer(), because the reference may be invalid afterwards. With rounds
             // left the refusal is worded differently from the case above.
             c.RoundsLeft = 2;
             w.addOffer(w.club, {1});
             w.player->Contracts.last().Status = CONTRACT_STATUS_DECLINED;
         },
         QStringLiteral("Sorry, I'm not interested!"), CONTRACT_STATUS_OFFER, 0},
        {"first reply in the extension talks of a restricted player",
         [](TalksWorld& w, Contract& c) {
             w.player->FranchiseId = w.club->id;
             w.player->teamId = w.club->id;
             w.player->UnrestrictedAtEnd = false;
             c.OwnOrganisation = true;
             // The clause is wanted and already granted, yet this first reply still asks for it.
             // The progress reply above leaves a granted clause out.
             c.WantsNoTradeClause = true;
             c.NoTradeClause = true;
         },
         QStringLiteral("I'm a restricted free agent and I'm currently earning %1.<br>[cat 18]<br>")
                 .arg(moneyToString(0)) +
             dem + noTradeClause,
         CONTRACT_STATUS_OFFER, 0},
        {"first reply in the extension talks of an unrestricted player",
         [](TalksWorld& w, Contract& c) {
             // He has no contract with a salary in force, so the earnings in the reply are zero.
             w.player->FranchiseId = w.club->id;
             w.player->teamId = w.club->id;
             w.player->UnrestrictedAtEnd = true;
             c.OwnOrganisation = true;
         },
         QStringLiteral("I will become an unrestricted free agent and I'm currently earning %1.<br>[cat 18]<br>")
                 .arg(moneyToString(0)) +
             dem,
         CONTRACT_STATUS_OFFER, 0},
        {"another club's player is not talked to", [&](TalksWorld& w, Contract&) { atOtherClub(w, true); }, QString(),
         CONTRACT_STATUS_OFFER, 0},
        {"first reply to an offer sheet",
         [&](TalksWorld& w, Contract&) {
             atOtherClub(w, true);
             // The offer is fetched again by index because atOtherClub() has added a contract.
             // Being an offer sheet is what lets another club's player answer at all; the case
             // above gets an empty text.
             w.offer(0).OfferSheet = true;
             w.offer(0).RoundsLeft = 2;
         },
         QStringLiteral("OFFER SHEET<br><br>") + want, CONTRACT_STATUS_OFFER, 0},
        {"an offer sheet without patience",
         [&](TalksWorld& w, Contract&) {
             atOtherClub(w, true);
             // RoundsLeft is left alone here, and without rounds even an offer sheet gets the
             // closing words.
             w.offer(0).OfferSheet = true;
         },
         QStringLiteral("I'm not interested in further negotiations!"), CONTRACT_STATUS_OFFER, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TalksWorld w;
        // Both names appear word for word in the expected replies.
        w.club->name = QStringLiteral("Rivertown");
        w.club->nickname = QStringLiteral("Otters");
        const int index = w.addOffer(w.club, {950000, 950000, 950000});
        k.setup(w, w.offer(index));

        // Called once and kept, since the call itself may change the status and the stored average
        // that are checked next.
        const QString reply = negotiationReply(w.player, index);
        EXPECT_EQ(reply, k.text) << reply.toStdString();
        EXPECT_EQ(w.offer(index).Status, k.status);
        EXPECT_EQ(w.offer(index).LastAnsweredAverage, k.lastAnsweredAverage);
    }
}

// Three ways to a yes are tried separately: few games, a recent waiver, or the league's rules.
TEST(NegotiationReplies, ATwoWayQualifyingOfferNeedsFewGamesOrARecentWaiver)
{
    struct Case
    {
        const char* name;
        int32_t position;
        std::vector<int> games;  // 2018, 2017, 2016, 2015
        int waiverYear;           // 0: never on waivers
        bool inOtherLeague;
        bool rulesSwitch;
        bool allowed;
    };
    // The limits are 60 games last season and 180 over the last three. 59, 80 and 61 make 200, so
    // only last season lets him through; 60, 60 and 59 make 179, and the 90 games of 2015 must not
    // be added. Exactly 60 three times is already too much.
    const Case cases[] = {
        {"an established skater", POSITION_CENTRE, {60, 60, 60, 90}, 0, false, false, false},
        {"59 games last season", POSITION_CENTRE, {59, 80, 61, 0}, 0, false, false, true},
        {"179 over three seasons", POSITION_CENTRE, {60, 60, 59, 90}, 0, false, false, true},
        {"waived last season", POSITION_CENTRE, {60, 60, 60, 0}, 2018, false, false, true},
        {"waived two seasons ago", POSITION_CENTRE, {60, 60, 60, 0}, 2017, false, false, false},
        {"games of another league", POSITION_CENTRE, {60, 60, 60, 0}, 0, true, false, true},
        {"the rules allow it", POSITION_CENTRE, {60, 60, 60, 0}, 0, false, true, true},
        {"an established goalie", POSITION_GOALIE, {60, 60, 60, 0}, 0, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TalksWorld w;
        CLeague* other = w.world.addLeague();
        w.player->Position = k.position;
        if (k.waiverYear > 0)
            w.player->WaiverDate = QDate(k.waiverYear, 12, 1);
        // Written in both directions, so the outcome does not depend on what the rules entry held
        // before.
        g_RulesList.at(w.league->GetRulesIndex())->ContractLimit15 = k.rulesSwitch ? 1 : 0;
        for (size_t i = 0; i < k.games.size(); ++i) {
            // Counts back from last season: the first entry becomes 2018 and the fourth 2015.
            const uint16_t year = uint16_t(2018 - int(i));
            // Games in another league do not count towards the limits, so the same 180 games leave
            // him with none in this one.
            const uint16_t leagueId = uint16_t(k.inOtherLeague ? other->m_iId : w.league->m_iId);
            // Goalies keep their seasons in a separate list with its own line type, so the goalie
            // case checks that this list is counted too.
            if (k.position == POSITION_GOALIE) {
                auto* line = new GoalieSeasonLine;
                line->year = year;
                line->leagueId = leagueId;
                line->gamesPlayed = uint16_t(k.games[i]);
                w.player->GoalieSeasonLines.append(line);
            } else {
                auto* line = new SkaterSeasonLine;
                line->year = year;
                line->leagueId = leagueId;
                line->gamesPlayed = uint16_t(k.games[i]);
                w.player->SkaterSeasonLines.append(line);
            }
        }
        EXPECT_EQ(w.player->MayGetTwoWayQualifyingOffer(w.league), k.allowed);
    }
    TalksWorld w;
    // Without a league there are no rules and no games to hold against him, and the answer is yes.
    EXPECT_TRUE(w.player->MayGetTwoWayQualifyingOffer(nullptr));
}

}  // namespace
