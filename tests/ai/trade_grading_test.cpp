// How a club grades offers: trades on the 0-10 scale with each refusal reason and its text, transfer bids on
// the 1-9 scale, the high-pick rule and the scout's appraisal.
#include "ai/trade_world.h"

namespace {

using rkv_test::TradeWorld;

// A 25-year-old on a salary of the second level, rated exactly at that level's step (6.0): his value is 6.0
// from either side, so an exchange of two of them is balanced.
struct Grading
{
    Grading()
    {
        proposer = w.addClub(false, "Proposer");
        partner = w.addClub(false, "Partner");
    }
    // A different ability shifts only this player's side of the scale, so a case states its
    // imbalance as one number, e.g. 7.5 against 6.0. The last argument is the seasons left on the
    // contract, two here, so it outlasts this season.
    CPlayer* steady(CTeam* club, double ability = 6.0) { return w.addPlayer(club, 4, ability, 25, 100000, 2); }
    // Builds the offer through DATABASE::NewTradeOffer, so it has an id that can be looked up, as
    // the appraisal test does. Either list may be empty, which makes the offer a gift. Picks are
    // added by the caller afterwards, before grading.
    TradeOffer* offer(QVector<int32_t> fromProposer, QVector<int32_t> fromPartner)
    {
        TradeOffer* o = DATABASE::NewTradeOffer();
        o->proposerTeamId = proposer->id;
        o->partnerTeamId = partner->id;
        o->proposerPlayers = fromProposer;
        o->partnerPlayers = fromPartner;
        o->status = TRADE_STATUS_BY_HUMAN;
        return o;
    }

    TradeWorld w;
    CTeam* proposer = nullptr;
    CTeam* partner = nullptr;
};

// For tests that need one world. The table of trades below builds a plain Grading for each case
// instead, because its cases change budgets and rules.
class GradingWorld : public ::testing::Test, public Grading
{
};

TEST(Grading, TradesFromEachSideWithEachRefusalReason)
{
    struct Case
    {
        const char* name;
        // Receives the world of its own case and must take clubs and players from it alone, since
        // ids mean nothing in another case's world.
        std::function<TradeOffer*(Grading&)> make;
        uint16_t grade;
        int32_t reason;
    };
    const Case cases[] = {
        {"an even swap", [](Grading& g) { return g.offer({g.steady(g.proposer)->id}, {g.steady(g.partner)->id}); },
         6, TRADE_REASON_NONE},
        {"receiving one player for nothing",
         [](Grading& g) { return g.offer({g.steady(g.proposer)->id}, {}); }, 10, TRADE_REASON_NONE},
        {"giving one player for nothing", [](Grading& g) { return g.offer({}, {g.steady(g.partner)->id}); }, 0,
         TRADE_REASON_NOT_INTERESTING},
        {"a clearly better player comes", [](Grading& g) {
             // A gain of 1.5 (7.5 for 6.0) lifts the grade one step above the even swap's 6.
             return g.offer({g.steady(g.proposer, 7.5)->id}, {g.steady(g.partner)->id});
         }, 7, TRADE_REASON_NONE},
        {"a slightly better player leaves", [](Grading& g) {
             // A loss of 0.5 costs one step. Grade 5 carries no reason, unlike the grades of 0 in
             // this table.
             return g.offer({g.steady(g.proposer)->id}, {g.steady(g.partner, 6.5)->id});
         }, 5, TRADE_REASON_NONE},
        {"a player who joined lately would leave", [](Grading& g) {
             CPlayer* newcomer = g.steady(g.partner);
             // 120 days before the current date still counts as lately. The 9.0 offered for a 6.0
             // shows that a large gain in value does not outweigh this refusal.
             newcomer->RoleDate = g.w.world.state.current_date.addDays(-120);
             return g.offer({g.steady(g.proposer, 9.0)->id}, {newcomer->id});
         }, 0, TRADE_REASON_NEW_PLAYER},
        {"more salary than the money left", [](Grading& g) {
             // The same gift earns a 10 in the second case; with no budget left, the incoming
             // salary of 100000 alone turns it into a 0.
             g.partner->playerBudget = 0;
             return g.offer({g.steady(g.proposer)->id}, {});
         }, 0, TRADE_REASON_SALARY},
        {"the cap floor would be missed", [](Grading& g) {
             // The partner's one salary of 100000 would leave and nothing would come back, so its
             // payroll ends at 0, under the 150000. Without a floor the same gift is refused as
             // not interesting, so this case also fixes which reason is reported.
             g.w.rules->SalaryFloor = 150000;
             CPlayer* mine = g.steady(g.partner);
             return g.offer({}, {mine->id});
         }, 0, TRADE_REASON_CAP_FLOOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Constructed anew on each pass, so an emptied budget or a salary floor from one case
        // cannot reach the next.
        Grading g;
        TradeOffer* o = c.make(g);
        EXPECT_EQ(gradeTradeOffer(g.partner, o), c.grade);
        EXPECT_EQ(o->rejectionReason, c.reason);
        if (c.reason == TRADE_REASON_NEW_PLAYER) {
            EXPECT_EQ(o->refusedPlayerId, o->partnerPlayers.first());
        }
    }
}

TEST_F(GradingWorld, TheMirrorJudgesFromTheProposersSide)
{
    TradeOffer* o = offer({steady(proposer)->id}, {});
    EXPECT_EQ(gradeTradeOffer(partner, o, false), 10);
    // The same offer is graded again from the giving side. Both gradings write to the one
    // rejectionReason, so the check of the reason below has to follow this call.
    EXPECT_EQ(gradeTradeOffer(proposer, o, true), 0);
    EXPECT_EQ(o->rejectionReason, TRADE_REASON_NOT_INTERESTING);
}

TEST_F(GradingWorld, AHighFirstRoundPickIsNotMovedForLessThanAHighPickOfTheSameYear)
{
    // Ten clubs; the partner stands last, so its first-round pick is the first of the draft.
    QList<CTeam*> clubs{proposer, partner};
    for (int i = 0; i < 8; ++i)
        clubs << w.addClub();
    // A quarter of the season played: the standings of this season decide.
    for (int i = 0; i < clubs.size(); ++i) {
        clubs.at(i)->currentStatLine.regulationLosses = 25;
        // Index 1 is the partner with 0 points; the others get 10, 12, 13 and so on up to 19, so
        // last place is never tied.
        clubs.at(i)->currentStatLine.points = uint16_t(i == 1 ? 0 : 10 + i);
    }
    w.addDraft(3);
    CPlayer* youngStar = w.addPlayer(proposer, 4, 8.5, 21, 100000, 2, 9.0);
    TradeOffer* o = offer({youngStar->id}, {});
    o->AddPartnerPick(0, partner->id);  // round 1 of the partner's table
    EXPECT_EQ(gradeTradeOffer(partner, o), 0);
    EXPECT_EQ(o->rejectionReason, TRADE_REASON_HIGH_PICK);
    // The proposer's own first-rounder of the same year, projected higher, satisfies the rule.
    proposer->currentStatLine.points = 0;
    // The two clubs now hold the bottom places with 0 and 1 points, as the others have at least
    // 12. The proposer's pick is therefore projected ahead of the partner's.
    partner->currentStatLine.points = 1;
    o->AddProposerPick(0, proposer->id);
    // The offer still carries the high-pick reason from the first grading, so this call must
    // replace it for the check to pass. The grade itself is left unchecked, as it also depends on
    // the values exchanged.
    gradeTradeOffer(partner, o);
    EXPECT_NE(o->rejectionReason, TRADE_REASON_HIGH_PICK);
}

TEST_F(GradingWorld, TransferBidsAgainstTheAskingFee)
{
    CPlayer* target = steady(partner);
    struct Case
    {
        double share;
        uint16_t grade;
    };
    // Pairs such as 0.49 and 0.5, or 0.69 and 0.7, sit on both sides of a step, so a moved limit
    // or a swapped comparison shows up. 1.0 and 1.2 share grade 6.
    const Case cases[] = {{0.49, 1}, {0.5, 2}, {0.69, 2}, {0.7, 3}, {0.85, 4}, {0.95, 5}, {1.0, 6},
                          {1.2, 6}, {1.3, 7}, {1.6, 8}, {1.8, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        // The player is shared by all rounds, so the ask is put back to the amount the shares are
        // taken from.
        target->askingFee = 1000000;
        TradeOffer* o = DATABASE::NewTradeOffer();
        o->isTrade = false;
        o->proposerTeamId = proposer->id;
        o->partnerTeamId = partner->id;
        // The player sold is named here only; partnerPlayers stays empty, and the grading must
        // find him through this field.
        o->mainPlayerId = target->id;
        o->moneyFromProposer = int32_t(1000000 * c.share);
        EXPECT_EQ(gradeMoneyOffer(o, true), c.grade);
        EXPECT_EQ(o->bidCount, 0) << "a quiet grading changes nothing";
        EXPECT_EQ(target->askingFeeDate, w.world.state.current_date);
        // A closed slot can be taken by the next new offer, so the bids do not pile up as open
        // offers on one player.
        o->status = TRADE_STATUS_CLOSED;
    }
    // A low bid graded aloud counts and may raise the ask, never above the ceiling.
    TradeOffer* low = DATABASE::NewTradeOffer();
    low->isTrade = false;
    low->proposerTeamId = proposer->id;
    low->partnerTeamId = partner->id;
    low->mainPlayerId = target->id;
    low->moneyFromProposer = 100000;
    // With a ceiling of 0 any raised ask lies above it, so the fee has to stay at the 1000000 left
    // by the last round, although the bid of a tenth of it is counted.
    low->bidCeiling = 0;
    gradeMoneyOffer(low, false);
    EXPECT_EQ(low->bidCount, 1);
    EXPECT_EQ(target->askingFee, 1000000) << "the new ask lies above the ceiling";
}

TEST_F(GradingWorld, RejectionTextsWordEveryReason)
{
    // A local offer outside the global list is enough, because the text is worded from the offer's
    // own fields. Its single player gives the singular wording in the table.
    TradeOffer o;
    o.proposerPlayers = {steady(proposer)->id};
    CPlayer* newcomer = steady(partner);
    struct Case
    {
        int32_t reason;
        // Decides who speaks in the salary text: with a club the sentence names it, with null it
        // is worded as "we".
        const CTeam* club;
        QString text;
    };
    const QList<Case> cases = {
        {TRADE_REASON_NONE, nullptr, QString()},
        {TRADE_REASON_NOT_INTERESTING, nullptr, QStringLiteral("The offer is not interesting and it is no basis for negotiations!")},
        {TRADE_REASON_SALARY, partner, partner->GetFullName() + QStringLiteral(" can't add this much salary to the payroll.")},
        {TRADE_REASON_SALARY, nullptr, QStringLiteral("We can't add so much money to our payroll.")},
        {TRADE_REASON_PLAYER, nullptr, QStringLiteral("We are not interested in the offered player.")},
        {TRADE_REASON_CAP_FLOOR, nullptr,
         QStringLiteral("We would be below the cap floor if we made this trade, so we have to get some salary back in return.")},
        {TRADE_REASON_NEW_PLAYER, nullptr,
         QStringLiteral("We don't want to move %1, since he hasn't been with us very long.").arg(newcomer->GetFullName())},
        {TRADE_REASON_HIGH_PICK, nullptr, QStringLiteral("We're not willing to move a high draft pick that cheaply.")},
        {TRADE_REASON_DEADLINE, nullptr, QStringLiteral("The trading deadline has passed, so we cannot make this trade.")},
        {3, nullptr, QString()},
    };
    // Must be set before the loop, as the text about a player who joined lately takes his name
    // from this id.
    o.refusedPlayerId = newcomer->id;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        o.rejectionReason = c.reason;
        EXPECT_EQ(o.GetRejectionText(c.club), c.text);
    }
    o.rejectionReason = TRADE_REASON_PLAYER;
    // A second offered player switches the wording from "player" to "players".
    o.proposerPlayers << steady(proposer)->id;
    EXPECT_EQ(o.GetRejectionText(nullptr), QStringLiteral("We are not interested in the offered players."));
}

TEST_F(GradingWorld, TheScoutAppraisalIsEmptyBetweenTwoHumanClubs)
{
    // A gift from the proposer, so the scout speaks for the giving side: what the partner would
    // grade 10 is far too much to offer.
    TradeOffer* o = offer({steady(proposer)->id}, {});
    EXPECT_EQ(scoutAppraisalText(o->id), QStringLiteral("Scout appraisal: I think we're offering way too much!"));
    // Both flags are set on the clubs of the same offer, so the empty text can only come from who
    // manages them, not from the offer's contents.
    proposer->humanTeam = true;
    partner->humanTeam = true;
    EXPECT_TRUE(scoutAppraisalText(o->id).isEmpty());
}

}  // namespace
