// A restricted free agent accepts another club's offer: the holder of his rights matches it and signs him, or
// lets him go to the offering club for its draft picks; a user's decision is asked for once; a club that no
// longer owns the picks the offer costs cannot make the sheet.
#include "world/players/signing_world.h"

#include "news/offer_sheet_letters.h"
#include "world/leagues/draft.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using rkv_test::SigningWorld;
using Pick = std::pair<int, int>;  // draft year, round

constexpr int kFirstYear = 2021;  // the draft after today's date (1 July 2020)

// The result a row of the table expects after both passes of offer processing. The two "asked"
// values leave the player unsigned with the sheet still open, while Refused ends with the sheet
// declined and nobody signing him.
enum class Outcome
{
    HolderSigns,
    OfferingSigns,
    HolderIsAsked,
    OfferingIsAsked,
    Refused,
};

class PlayerOfferSheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no case runs on a world whose
        // engine did not load. TearDown still runs.
        ASSERT_TRUE(w.engineLoaded);
        w.rules->RestrictedFas = true;
        // Bracket thresholds 1,000,000 ... 6,000,000.
        for (int i = 0; i < 6; ++i)
            w.league->m_iSalaryAnchors[8 + i] = (i + 1) * 1000000;
        for (CTeam* club : {w.computerClub, w.humanClub, w.thirdClub})
            club->FillPickTable(false, kFirstYear, 3);
    }
    void TearDown() override
    {
        // The list is global and outlives the fixture. qDeleteAll frees the objects but leaves
        // their pointers in the list, so the clear must follow, or the next user of the list would
        // find dangling entries.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }

    // A free agent whose rights in the league the holder keeps, with the club's offer accepted and due today.
    CPlayer* addRestrictedPlayer(CTeam* holder, double ability)
    {
        CPlayer* player = w.addFreeAgent(ability);
        // The league set here and the league the rights are stored under must be the same one, as
        // both name the holder's claim on this player.
        player->JuniorTeamLeague = w.league->GetId();
        player->SetLeagueRightsTeam(w.league->GetId(), holder->id);
        return player;
    }

    // The club's own picks that another club owns now.
    static std::set<Pick> picksGone(const CTeam* club)
    {
        // Looks only at picks that began as the club's own, so picks it has gained from others do
        // not show. The result does not say who owns a missing pick; the test checks that
        // separately.
        std::set<Pick> gone;
        for (int year = kFirstYear; year < kFirstYear + CTeam::kPickTableSeasons; ++year)
            for (int round = 1; round <= 3; ++round)
                if (club->GetPickOwner(year, round) != club->id)
                    gone.insert({year, round});
        return gone;
    }

    // Letters with the answer code that reached the human manager.
    int lettersWithAction(int32_t action) const
    {
        // Matches each message by its answer code, then counts its links to the manager. What is
        // counted is links, so a message linked to him twice would add two.
        int count = 0;
        for (const Message* m : w.db.m_lMessages)
            if (m && m->action == action)
                for (const MessageLink* link : w.db.m_lMessageLinks)
                    if (link && link->messageId == m->id && link->personId == w.manager->id)
                        ++count;
        return count;
    }

    // gtest builds a new fixture, and so a new world, for each TEST_F, but all rows of a table
    // inside one test share it.
    SigningWorld w;
};

TEST_F(PlayerOfferSheets, TheRightsHolderMatchesOrLetsHimGoForTheBracketsPicks)
{
    struct Case
    {
        const char* name;
        bool holderIsUser;
        bool offeringIsUser;
        double ability;
        int32_t salary;
        Pick tradedAway;  // the offering club's pick owned by the third club beforehand; {0, 0}: none
        Outcome outcome;
        // The picks that must newly leave the offering club and end with the holder. Empty also
        // for the "asked" outcomes, since nothing may change hands before the user answers.
        std::set<Pick> picksToHolder;
        // The default lets rows leave this field out; only the last one sets it.
        bool computerRunsUsersRoster = false;  // the user leaves his roster moves to the computer
    };
    // Salaries are chosen against the thresholds from SetUp. 3,500,000 lies between the third and
    // fourth and costs a first and a third in 2021; 1,000,000 only equals the lowest and costs
    // nothing; 6,500,000 is above the last and costs the firsts of 2021, 2022 and 2023.
    const Case cases[] = {
        {"a star's modest sheet is matched", false, false, 9.0, 1500000, {0, 0}, Outcome::HolderSigns, {}},
        {"a dear sheet for a modest player is not matched: a third and a first go", false, false, 4.0, 3500000,
         {0, 0}, Outcome::OfferingSigns, {{kFirstYear, 1}, {kFirstYear, 3}}},
        {"a sheet at the lowest threshold costs nothing", false, false, 4.0, 1000000, {0, 0},
         Outcome::OfferingSigns, {}},
        {"the top bracket costs three firsts", false, false, 4.0, 6500000, {0, 0}, Outcome::OfferingSigns,
         {{kFirstYear, 1}, {kFirstYear + 1, 1}, {kFirstYear + 2, 1}}},
        {"a user holding his rights is asked to match", true, false, 4.0, 3500000, {0, 0}, Outcome::HolderIsAsked,
         {}},
        {"a user's club not matched is asked to pay", false, true, 4.0, 3500000, {0, 0}, Outcome::OfferingIsAsked,
         {}},
        {"next year's first traded away: no sheet", false, false, 4.0, 3500000, {kFirstYear, 1}, Outcome::Refused,
         {}},
        {"a traded pick the bracket does not need is no bar", false, false, 4.0, 3500000, {kFirstYear, 2},
         Outcome::OfferingSigns, {{kFirstYear, 1}, {kFirstYear, 3}}},
        {"a user who leaves roster moves to the computer is not asked", true, false, 4.0, 3500000, {0, 0},
         Outcome::OfferingSigns, {{kFirstYear, 1}, {kFirstYear, 3}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Clubs carry over from one row to the next. The checks below compare offeredMoneySum with
        // exactly 0 or the salary, so it has to start from zero each time.
        for (CTeam* club : {w.computerClub, w.humanClub, w.thirdClub}) {
            club->FillPickTable(false, kFirstYear, 3);
            club->offeredMoneySum = 0;
        }
        w.manager->aiRosterMoves = k.computerRunsUsersRoster;
        // With both user flags false the computer's club holds the rights and the third club makes
        // the offer. A row must not set both flags, or one club would be holder and bidder at
        // once.
        CTeam* holder = k.holderIsUser ? w.humanClub : w.computerClub;
        CTeam* offering = k.offeringIsUser ? w.humanClub : w.thirdClub;
        // The new owner must not be the holder, because the last check of the case demands that
        // the holder never gets this pick. In the rows that use it the computer's club is the
        // holder, so the pick goes to the user's club.
        if (k.tradedAway.first)
            offering->SetPickOwner(k.tradedAway.first, k.tradedAway.second, int16_t(w.computerClub->id == holder->id
                                                                                        ? w.humanClub->id
                                                                                        : w.computerClub->id));
        // Taken after the trade above and before any processing, so that only picks moved by the
        // sheet count later.
        const std::set<Pick> goneBefore = picksGone(offering);
        CPlayer* player = addRestrictedPlayer(holder, k.ability);
        Contract& offer = w.addOffer(player, offering, k.salary, 3, 0);
        // The sheet is fetched again by this index after processing, because a signing may change
        // the container and leave the offer reference invalid. This relies on addOffer appending.
        const int offerIndex = player->Contracts.size() - 1;
        // Checks first that ability and salary really lead the holder to the decision the row is
        // about, so a failure here points to the row's numbers and not to the processing. It ends
        // the whole test, later rows included.
        if (k.outcome == Outcome::HolderSigns) {
            ASSERT_TRUE(holder->WillMatchOfferSheet(player, &offer));
        }
        if (k.outcome == Outcome::OfferingSigns || k.outcome == Outcome::OfferingIsAsked) {
            ASSERT_FALSE(holder->WillMatchOfferSheet(player, &offer));
        }
        const int32_t holderMoneyBefore = holder->offeredMoneySum;
        // Messages pile up over the rows, so the checks compare against counts taken just before
        // processing instead of absolute numbers.
        const int matchedNews = w.inboxCount(55);
        const int notMatchedNews = w.inboxCount(53);
        const int holderLetters = lettersWithAction(letterAction(InboxAnswerKind::OfferSheetReceived));
        const int offeringLetters = lettersWithAction(letterAction(InboxAnswerKind::CompensationDue));

        // The second day shows that a decision still waiting is not asked for again.
        player->ProcessContractOffers();
        player->ProcessContractOffers();

        const Contract& sheet = player->Contracts.at(offerIndex);
        const Contract* signed_ = player->GetContract(false, false);
        const bool waits = k.outcome == Outcome::HolderIsAsked || k.outcome == Outcome::OfferingIsAsked;
        switch (k.outcome) {
        case Outcome::HolderSigns:
            // Must be fatal, since the lines below dereference the pointer.
            ASSERT_NE(signed_, nullptr);
            EXPECT_EQ(signed_->TeamId, holder->id);
            EXPECT_EQ(signed_->GetSalary(signed_->CurrentSeason, 0), k.salary) << "on the sheet's terms";
            EXPECT_EQ(player->FranchiseId, holder->id);
            EXPECT_EQ(offering->offeredMoneySum, 0) << "the offering club's share left with the sheet";
            EXPECT_EQ(holder->offeredMoneySum, holderMoneyBefore) << "taken over, then spent on the signing";
            EXPECT_TRUE(player->HasHappinessModifier(15));
            // Exactly one more after two passes, so the second day must not announce the match
            // again.
            EXPECT_EQ(w.inboxCount(55), matchedNews + 1);
            EXPECT_EQ(w.inboxCount(53), notMatchedNews);
            break;
        case Outcome::OfferingSigns:
            ASSERT_NE(signed_, nullptr);
            EXPECT_EQ(signed_->TeamId, offering->id);
            EXPECT_EQ(player->FranchiseId, offering->id);
            EXPECT_EQ(offering->offeredMoneySum, 0);
            EXPECT_FALSE(player->HasHappinessModifier(15));
            EXPECT_EQ(w.inboxCount(53), notMatchedNews + 1);
            EXPECT_EQ(w.inboxCount(55), matchedNews);
            break;
        case Outcome::HolderIsAsked:
        case Outcome::OfferingIsAsked:
            EXPECT_EQ(player->FranchiseId, -1);
            EXPECT_EQ(sheet.Status, CONTRACT_STATUS_OFFER);
            EXPECT_TRUE(sheet.OfferSheet);
            EXPECT_TRUE(player->AwaitingAnswer);
            EXPECT_EQ(offering->offeredMoneySum, k.salary) << "the offer still stands";
            // One letter of the kind that fits the user's role, and none of the other kind.
            EXPECT_EQ(lettersWithAction(letterAction(InboxAnswerKind::OfferSheetReceived)),
                      holderLetters + (k.outcome == Outcome::HolderIsAsked ? 1 : 0));
            EXPECT_EQ(lettersWithAction(letterAction(InboxAnswerKind::CompensationDue)),
                      offeringLetters + (k.outcome == Outcome::OfferingIsAsked ? 1 : 0));
            break;
        case Outcome::Refused:
            EXPECT_EQ(player->FranchiseId, -1);
            EXPECT_EQ(signed_, nullptr);
            EXPECT_EQ(sheet.Status, CONTRACT_STATUS_DECLINED);
            EXPECT_FALSE(sheet.WillSign);
            EXPECT_EQ(offering->offeredMoneySum, 0) << "the refused offer's money comes back";
            break;
        }
        // A sheet settled without the user must not send him a question, even when his club holds
        // the rights but the computer runs his roster.
        if (!waits) {
            EXPECT_EQ(lettersWithAction(letterAction(InboxAnswerKind::OfferSheetReceived)), holderLetters);
            EXPECT_EQ(lettersWithAction(letterAction(InboxAnswerKind::CompensationDue)), offeringLetters);
        }

        // Removes what was gone beforehand. With the 2021 second traded earlier, the offering club
        // ends up lacking rounds 1, 2 and 3, and the difference is rounds 1 and 3.
        std::set<Pick> gone = picksGone(offering);
        for (const Pick& pick : goneBefore)
            gone.erase(pick);
        EXPECT_EQ(gone, k.picksToHolder);
        for (const Pick& pick : k.picksToHolder)
            EXPECT_EQ(offering->GetPickOwner(pick.first, pick.second), holder->id);
        if (k.tradedAway.first) {
            EXPECT_NE(offering->GetPickOwner(k.tradedAway.first, k.tradedAway.second), holder->id)
                << "a pick another club owns is never handed on";
        }
        // The player stays in the shared world, so he is retired before the next row adds its own.
        player->retired = true;
    }
}

}  // namespace
