// Every kind of letter that asks the manager something: the answers it offers, and what each opens once carried out.
#include "app/news/inbox_list.h"

#include "foundation/globals.h"
#include "news/inbox_answers.h"
#include "world/personal.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One letter at a time behind the inbox services, for the manager (staff 0) of club 0; no open game, so a letter's
// sender and trade offer read as none.
class InboxAnswerFollowUps : public ::testing::Test
{
protected:
    // Swaps the global world, staff list and inbox services for ones backed by this fixture's
    // members. The service functions capture the fixture and read m_letter, m_link and m_offer
    // when they are called, so a test changes what the inbox sees by assigning those members,
    // without installing anything again.
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        m_manager.id = 0;
        m_manager.teamId = 0;
        g_PersonalList << &m_manager;
        g_CurrentManagerIndex = 0;
        // The services in place are kept before the global is reset to an empty set. In the other
        // order, TearDown would put back the empty set.
        m_previous = g_InboxServices;
        g_InboxServices = InboxServices{};
        g_InboxServices.findMessage = [this](int32_t id, InboxMessageInfo& out) {
            if (id != kLetter)
                return false;
            out = m_letter;
            return true;
        };
        // The link is copied out whichever id is asked for, and only the return value says whether
        // it counts. The second id is ignored, so the letter has the same link for every receiver.
        g_InboxServices.findMessageLink = [this](int32_t id, int32_t, InboxLinkInfo& out) {
            out = m_link;
            return id == kLetter;
        };
        // Only slot 0 holds an offer, which matches the action 0 that the two offer rows of the
        // table carry.
        g_InboxServices.findTradeOffer = [this](int32_t index, TradeOfferInfo& out) {
            out = m_offer;
            return index == 0;
        };
    }
    void TearDown() override
    {
        // The installed functions hold a pointer to this fixture, so they have to be gone from the
        // global before the fixture is destroyed.
        g_InboxServices = m_previous;
        // The list holds the address of a member, not a heap object, so it is emptied without
        // deleting its entries.
        g_PersonalList.clear();
        g_CurrentManagerIndex = 0;
        g_WorldState = m_previousWorld;
    }

    static constexpr int32_t kLetter = 7;
    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    CPersonal m_manager;
    InboxServices m_previous;
    InboxMessageInfo m_letter;
    InboxLinkInfo m_link;
    TradeOfferInfo m_offer;
};

TEST_F(InboxAnswerFollowUps, EachKindsAnswersLeadToTheirFollowUps)
{
    using A = InboxAnswerCode;
    using K = InboxAnswerKind;
    // The screen expected whenever an answer leaves the manager on the letter. Rows that open a
    // dialog expect it too, with the dialog on top.
    const ScreenRequest inbox = ScreenRequest::news(kLetter, -1, -1);
    struct Answer
    {
        InboxAnswerCode code;
        ScreenRequest screen;
        DialogRequest dialog;
    };
    // Yesterday and NextYear are relative to the fixture's clock. NextYear means 1 February of
    // current_year + 1: with current_year 2016 that is 2017-02-01, 17 days after the current date
    // of 2017-01-15.
    enum Dated { Today, Yesterday, NextYear };
    struct Case
    {
        const char* letter;
        int32_t action;  // a kind, or 0 for the trade offer of slot 0
        Dated dated;
        bool waits;      // the letter still waits for an answer
        // Set only in the row whose kind is None, where the action alone does not tell what the
        // letter asks.
        int32_t textId;
        bool trade;      // the slot's offer is a trade (else a transfer)
        // In the order the inbox offers them, since the test compares position by position.
        std::vector<Answer> answers;
    };
    // With no open game, "trade received" expects the trade page with offer -1, and the job and
    // staff dialogs expect -1 as their second argument. A new answer code needs a row here, or the
    // count at the end of the test fails.
    const Case cases[] = {
        {"out of shape", letterAction(K::None), Today, true, 522, true,
         {{A::CriticizePublicly, inbox, {}}, {A::CriticizeInternally, inbox, {}}, {A::IgnoreIncident, inbox, {}}}},
        {"trade received", 0, Today, true, 0, true,
         {{A::CompleteTrade, inbox, {}}, {A::RejectTrade, inbox, {}},
          {A::DiscussTrade, ScreenRequest::tradeOffer(-1), {}}}},
        {"transfer received", 0, Today, true, 0, false,
         {{A::FinalizeOffer, inbox, {}}, {A::RejectTrade, inbox, {}}}},
        {"offer sheet", letterAction(K::OfferSheetReceived), Today, true, 0, true,
         {{A::MatchOfferSheet, inbox, {}}, {A::DontMatchOfferSheet, inbox, {}}}},
        {"job offer", letterAction(K::JobOffer), Yesterday, true, 0, true,
         {{A::NegotiateJobOffer, inbox, DialogRequest::applyForJob(kLetter, -1)}, {A::RejectJobOffer, inbox, {}}}},
        {"offer declined", letterAction(K::OfferDeclined), Today, false, 0, true,
         {{A::NegotiateAgain, ScreenRequest::contractOffer(), {}}}},
        {"scout free", letterAction(K::ScoutingDone), Today, true, 0, true,
         {{A::AssignScoutingJob, ScreenRequest::scouting(), {}}}},
        {"compensation", letterAction(K::CompensationDue), Today, true, 0, true,
         {{A::PayCompensation, inbox, {}}, {A::WithdrawOfferSheet, inbox, {}}}},
        {"staff contract", letterAction(K::StaffExtensionRequest), NextYear, true, 0, true,
         {{A::NegotiateStaffContract, inbox, DialogRequest::signStaff(kLetter, -1)},
          {A::RejectStaffContract, inbox, {}}}},
        {"manager's new contract", letterAction(K::ManagerExtensionOffer), NextYear, true, 0, true,
         {{A::NegotiateExtension, inbox, DialogRequest::applyForJob(kLetter, -1)}, {A::RejectExtension, inbox, {}}}},
        {"national team", letterAction(K::NationalTeamOffer), Yesterday, true, 0, true,
         {{A::AcceptNationalTeam, inbox, {}}, {A::RejectNationalTeam, inbox, {}}}},
        {"nomination", letterAction(K::HofNomination), Yesterday, true, 0, true,
         {{A::NominatePlayer, inbox, DialogRequest::nominateForHof(kLetter)}}},
        {"vote", letterAction(K::HofVote), Yesterday, true, 0, true,
         {{A::SubmitVote, inbox, DialogRequest::voteForHof(kLetter)}}},
        {"numbers needed", letterAction(K::AssignNumbers), Today, true, 0, true,
         {{A::AssignNumbers, inbox, DialogRequest::assignNumbers(kLetter)}}},
        {"number requests", letterAction(K::NumberRequests), Today, true, 0, true,
         {{A::ReviewNumberChanges, inbox, DialogRequest::changeNumbers(kLetter)}}},
    };
    // Collects distinct answer numbers. The 15 rows list 26 answers, but RejectTrade stands in
    // both offer rows, so the set ends with 25.
    std::set<int32_t> seen;
    for (const Case& c : cases) {
        // Letter, link and offer are rebuilt in each round, so no field set for one row leaks into
        // the next.
        m_letter = InboxMessageInfo{};
        m_letter.id = kLetter;
        m_letter.answerKind = c.action;
        m_letter.textId = c.textId;
        m_letter.date = c.dated == Yesterday ? m_world.current_date.addDays(-1)
                        : c.dated == NextYear ? QDate(m_world.current_year + 1, 2, 1)
                                              : m_world.current_date;
        m_link = InboxLinkInfo{c.waits, false};
        m_offer = TradeOfferInfo{};
        // Club 1 proposes and club 0, the manager's own, is the partner, so the offer is one he
        // has to answer rather than one he made.
        m_offer.proposingTeamId = 1;
        m_offer.partnerTeamId = 0;
        m_offer.status = 1;
        m_offer.trade = c.trade;
        m_offer.date = m_letter.date;

        const QVector<InboxAnswer> offered = inboxAnswers(kLetter);
        // A differing count ends the whole test here, because the loop below uses the offered
        // count to index the expected answers.
        ASSERT_EQ(offered.size(), int(c.answers.size())) << c.letter;
        for (int i = 0; i < offered.size(); ++i) {
            const Answer& expected = c.answers.at(size_t(i));
            EXPECT_EQ(offered.at(i).code, expected.code) << c.letter << " answer " << i;
            seen.insert(answerNumber(expected.code));
            // The follow-up is asked for with the expected code, not the offered one, so a wrong
            // offer and a wrong follow-up show up as separate failures.
            const InboxFollowUpRequest next = inboxAnswerFollowUp(kLetter, expected.code);
            EXPECT_EQ(next.screen, expected.screen) << c.letter << ": " << qPrintable(next.screen.describe());
            EXPECT_EQ(next.dialog, expected.dialog) << c.letter << ": " << qPrintable(next.dialog.describe());
            // The link's number reaches the same follow-up.
            EXPECT_EQ(inboxAnswerFollowUp(kLetter, answerNumber(expected.code)), next) << c.letter;
        }
    }
    // Every answer there is belongs to some letter above.
    EXPECT_EQ(int(seen.size()), kInboxAnswerCodeCount);
    // A number of no answer: the inbox stays.
    EXPECT_EQ(inboxAnswerFollowUp(kLetter, kInboxAnswerCodeCount).screen, inbox);
    EXPECT_EQ(inboxAnswerFollowUp(kLetter, -1).screen, inbox);
}

}  // namespace
