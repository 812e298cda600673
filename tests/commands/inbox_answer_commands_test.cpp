// The manager's answers to his letters carried out on an open game's inbox: each answer writes its record change, the
// letter's answered mark and its reply once, and an old link is refused and writes nothing.
#include "commands/news_commands.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

const QString kReplyLine = QStringLiteral("<br>_________________________________________________");

// Club 0 is the human manager's (staff 0), club 1 another club with its owner (staff 1); player 0 plays for club 0.
class InboxAnswerRoad : public ::testing::Test
{
protected:
    InboxAnswerRoad() : m_previousState(g_WorldState), m_previousDatabase(g_DATABASE)
    {
        g_WorldState = &m_state;
        m_state.current_date = QDate(2021, 1, 15);
        m_state.current_year = 2020;
        g_DATABASE = &m_db;
        for (int i = 0; i < 2; ++i) {
            auto* club = new CTeam;
            club->id = i;
            g_TeamList.append(club);
        }
        auto* manager = new CPersonal;
        manager->id = 0;
        manager->teamId = 0;
        manager->humanManager = true;
        auto* owner = new CPersonal;
        owner->id = 1;
        owner->teamId = 1;
        owner->job = JOB_TEAM_OWNER;
        owner->confidence = 60;
        g_PersonalList << manager << owner;
        g_CurrentManagerIndex = 0;
        auto* player = new CPlayer;
        player->FranchiseId = 0;
        g_PlayerList.append(player);
    }
    ~InboxAnswerRoad() override
    {
        m_db.ClearMessages();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        g_DATABASE = m_previousDatabase;
        g_WorldState = m_previousState;
    }

    // A letter to the manager that asks for his answer, sent by `sender` about the decision (or trade offer) `kind`.
    Message* letter(int32_t kind, QDate date, int32_t sender = 1, int32_t textId = 0)
    {
        auto* m = new Message;
        m->StampPersonal(g_PersonalList.at(0));
        m->date = date;
        m->action = kind;
        m->senderId = sender;
        m->textId = textId;
        m->playerIds[0] = 0;
        m_db.DeliverMessage(m, 1);
        return m;
    }
    bool answered(const Message* m) { return m_db.FindMessageLink(m->id, 0)->done; }

    WorldState m_state;
    WorldState* m_previousState;
    DATABASE* m_previousDatabase;
    DATABASE m_db{QString()};
};

TEST_F(InboxAnswerRoad, AnAnswerClosesItsLetterWithItsReplyOnceAndTheOldLinkIsRefused)
{
    Message* job = letter(letterAction(InboxAnswerKind::JobOffer), QDate(2021, 1, 14));
    EXPECT_TRUE(commands::answerInboxMessage(job->id, InboxAnswerCode::RejectJobOffer));
    EXPECT_TRUE(answered(job));
    const QString body = kReplyLine + QStringLiteral("<br><br>You have rejected the offer.");
    EXPECT_TRUE(job->GetBody().endsWith(body)) << qPrintable(job->GetBody());
    const CommandResult again = commands::answerInboxMessage(job->id, InboxAnswerCode::RejectJobOffer);
    EXPECT_FALSE(again);
    EXPECT_FALSE(again.reason.isEmpty());
    EXPECT_EQ(job->GetBody().count(QStringLiteral("You have rejected the offer.")), 1);

    // "Negotiate Offer" hands the club on and leaves the letter open; by its link's number, as the window's road.
    Message* other = letter(letterAction(InboxAnswerKind::JobOffer), QDate(2021, 1, 14));
    EXPECT_EQ(ProcessInboxAnswer(other->id, answerNumber(InboxAnswerCode::NegotiateJobOffer)).teamId,
              std::optional<int32_t>(1));
    EXPECT_FALSE(answered(other));
    EXPECT_FALSE(ProcessInboxAnswer(other->id, 99).teamId);  // a number of no answer
}

TEST_F(InboxAnswerRoad, TurningDownTheClubsContractCostsItsOwnersConfidenceOnce)
{
    CPersonal* owner = g_PersonalList.at(1);
    Message* first = letter(letterAction(InboxAnswerKind::ManagerExtensionOffer), QDate(2021, 2, 1));
    EXPECT_TRUE(commands::answerInboxMessage(first->id, InboxAnswerCode::RejectExtension));
    EXPECT_EQ(owner->confidence, 35);
    EXPECT_TRUE(answered(first));
    EXPECT_TRUE(first->GetBody().endsWith(kReplyLine + QStringLiteral("<br><br>Offer rejected.")));
    EXPECT_FALSE(commands::answerInboxMessage(first->id, InboxAnswerCode::RejectExtension));  // answered already
    EXPECT_EQ(owner->confidence, 35);
    owner->confidence = 25;
    Message* second = letter(letterAction(InboxAnswerKind::ManagerExtensionOffer), QDate(2021, 2, 1));
    EXPECT_TRUE(commands::answerInboxMessage(second->id, InboxAnswerCode::RejectExtension));
    EXPECT_EQ(owner->confidence, 25);
}

TEST_F(InboxAnswerRoad, RejectingAReceivedOfferRefusesItAndClosesItsLetter)
{
    auto* offer = new TradeOffer;
    offer->id = 0;
    offer->proposerTeamId = 1;
    offer->partnerTeamId = 0;
    offer->status = TRADE_STATUS_BY_HUMAN;
    offer->isTrade = true;
    g_TradeOfferList.append(offer);
    Message* m = letter(0, QDate(2021, 1, 14));
    EXPECT_TRUE(commands::answerInboxMessage(m->id, InboxAnswerCode::RejectTrade));
    EXPECT_EQ(offer->status, TRADE_STATUS_REFUSED);
    EXPECT_TRUE(answered(m));
    EXPECT_TRUE(m->GetBody().endsWith(kReplyLine + QStringLiteral("<br><br>You have rejected this trade.")));
    EXPECT_FALSE(commands::rejectTradeOffer(1));  // no such offer
}

TEST_F(InboxAnswerRoad, AnOfferSheetAnswerWithNoSheetLeftSaysSoAndClosesItsLetter)
{
    // The player who signed the sheet is gone since the letter (its sender): nothing was matched or withdrawn.
    for (const InboxAnswerCode code : {InboxAnswerCode::MatchOfferSheet, InboxAnswerCode::WithdrawOfferSheet}) {
        const InboxAnswerKind kind = code == InboxAnswerCode::MatchOfferSheet ? InboxAnswerKind::OfferSheetReceived
                                                                             : InboxAnswerKind::CompensationDue;
        Message* m = letter(letterAction(kind), QDate(2021, 1, 14), 7);
        EXPECT_TRUE(commands::answerInboxMessage(m->id, code));
        EXPECT_TRUE(answered(m));
        EXPECT_TRUE(m->GetBody().endsWith(
            kReplyLine + QStringLiteral("<br><br>The offer sheet no longer stands: there is nothing left to answer.")))
            << qPrintable(m->GetBody());
        EXPECT_FALSE(m->GetBody().contains(QStringLiteral("Offersheet")));
    }
}

TEST_F(InboxAnswerRoad, CriticismDrawsThePlayersReactionIntoTheReplyAndHisAbsence)
{
    CPlayer* player = g_PlayerList.at(0);
    const QString hurt =
        QStringLiteral("<br><br>He thinks your are exaggerating and he is a little disappointed by your criticism.");
    const QString works =
        QStringLiteral("<br><br>He accepts your criticism and promises to work hard to get in shape.");
    int hurtCount = 0;
    g_Random.seed(3);
    g_Random.reload();
    for (int i = 0; i < 12; ++i) {
        player->Absences = {AbsenceEntry{ABSENCE_UNFIT, 40}};
        Message* m = letter(-1, QDate(2021, 1, 14), 1, 522);
        EXPECT_TRUE(commands::answerInboxMessage(m->id, InboxAnswerCode::CriticizeInternally));
        EXPECT_TRUE(answered(m));
        const QString start = kReplyLine + QStringLiteral("<br><br>You have criticized him internally.");
        const bool tookItBadly = m->GetBody().endsWith(start + hurt);
        EXPECT_TRUE(tookItBadly || m->GetBody().endsWith(start + works)) << qPrintable(m->GetBody());
        // Taken badly, his time out of shape stays; taken well, it is 20 days shorter.
        EXPECT_EQ(int(player->Absences.at(0).Count), tookItBadly ? 40 : 20);
        hurtCount += tookItBadly;
    }
    EXPECT_GT(hurtCount, 0);
    EXPECT_LT(hurtCount, 12);

    // The player gone since the letter: the first line and the closed letter, no reaction.
    Message* m = letter(-1, QDate(2021, 1, 14), 1, 522);
    m->playerIds[0] = 7;
    EXPECT_TRUE(commands::answerInboxMessage(m->id, InboxAnswerCode::CriticizePublicly));
    EXPECT_TRUE(m->GetBody().endsWith(kReplyLine + QStringLiteral("<br><br>You have criticized him publicly.")));
    EXPECT_TRUE(answered(m));
}

}  // namespace
