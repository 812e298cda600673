// The letters of an offer sheet: the sheet accepted (season by season), the compensation due, paid and
// received, and which of them the hand-over of the picks sends to the human managers involved.
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/offer_sheet_letters.h"
#include "support/test_environment.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One league with thresholds 1,000,000 ... 6,000,000 and three-round drafts; the signing club and the club
// holding the player's rights each have a general manager, human or not as a test needs.
struct LetterWorld
{
    // Members are built in declaration order, so the folders, the league world and the database
    // exist before this body runs. The player comes last because his rights need the ids of the
    // league and of the former club.
    LetterWorld() : db(QStringLiteral("Letters.lg"))
    {
        // The letter functions take no database argument, yet the tests find their letters in db,
        // so the global has to point at it before anything is posted. The old pointer is kept for
        // the destructor.
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        league->m_sAbbreviation = QStringLiteral("RHL");
        // Slots 8 to 13 take the six thresholds: i = 0 puts 1,000,000 into slot 8 and i = 5 puts
        // 6,000,000 into slot 13. The salaries in the tests are chosen against these steps.
        for (int i = 0; i < 6; ++i)
            league->m_iSalaryAnchors[8 + i] = (i + 1) * 1000000;
        signing = world.addTeam(league->m_iId);
        former = world.addTeam(league->m_iId);
        signing->name = QStringLiteral("Riverton");
        former->name = QStringLiteral("Lakeport");
        // Both clubs get a pick table for 2021 with three rounds. The compensation expected
        // further down is a third-round pick of that draft, so a table with fewer rounds would not
        // contain it.
        signing->FillPickTable(false, 2021, 3);
        former->FillPickTable(false, 2021, 3);
        signingManager = addManager(signing);
        formerManager = addManager(former);
        player = world.addPlayer();
        first.name = QStringLiteral("Jonas");
        last.name = QStringLiteral("Varga");
        // The player keeps pointers to the two name entries of this fixture, not to text of his
        // own, so the entries have to stay where they are while he is in use.
        player->firstName = &first;
        player->lastName = &last;
        player->Position = POSITION_CENTRE;
        // This is the tie that makes the former club a party to the sheet: the acceptance letter
        // is given only the signing club, the player and the offer, and still has to reach the
        // former club's manager.
        player->SetLeagueRightsTeam(league->m_iId, former->id);
    }
    ~LetterWorld()
    {
        g_DATABASE = previousDatabase;
        // The managers were made with new and belong to this fixture. The list is cleared after
        // the deletion so that it holds no dead pointers and the next world numbers its people
        // from 0 again.
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    // A copy would restore the global database and delete the listed managers a second time, and
    // its player would point at the names of the other object.
    LetterWorld(const LetterWorld&) = delete;
    LetterWorld& operator=(const LetterWorld&) = delete;

    CPersonal* addManager(CTeam* club)
    {
        auto* person = new CPersonal;
        // The id is the position the person is about to take in the list, so it must be read
        // before the append: the signing club's manager gets 0 and the former club's gets 1.
        person->id = g_PersonalList.size();
        person->teamId = club->id;
        person->job = JOB_GENERAL_MANAGER;
        person->humanManager = true;  // so that the inbox links tell whether a letter waits for an answer
        g_PersonalList.append(person);
        // Club and manager now refer to each other, by generalManagerId and by teamId. A test that
        // wants a club without a manager has to cut both.
        club->generalManagerId = person->id;
        return person;
    }
    // Adds one sheet from the signing club, one season for each entry of majors. The returned
    // reference points into the player's own contract list, so use it before another contract is
    // added.
    Contract& addOffer(const QVector<int32_t>& majors, const QVector<int32_t>& minors)
    {
        player->AddContract();
        Contract& offer = player->Contracts.last();
        offer.Status = CONTRACT_STATUS_OFFER;
        offer.TeamId = signing->id;
        // The due letter and the hand-over are not given a contract. They have to find the sheet
        // through the player, so it must stand there as the chosen offer he is willing to sign.
        offer.ChosenOffer = true;
        offer.WillSign = true;
        // The slot is the season counted from the start of the contract. The second argument of
        // SetSalary picks the salary: 0 for the league, 1 for the minors.
        for (int slot = 0; slot < majors.size(); ++slot) {
            offer.SetSalary(slot, 0, majors.at(slot));
            // A season missing from minors counts as 0, so a test may pass an empty list:
            // {1500000, 1500000} with {} gives two seasons without a minor salary.
            offer.SetSalary(slot, 1, minors.value(slot, 0));
        }
        return offer;
    }
    // Whether a letter pops up is stored in its inbox link, not in the message. The first link
    // with the message's id decides, and a message without a link gives false as well.
    bool important(const Message* m) const
    {
        for (const MessageLink* link : db.m_lMessageLinks)
            if (link && link->messageId == m->id)
                return link->popUp;
        return false;
    }
    QString link(const CTeam* club) const { return club->GetLinkText(true, false, false, false); }

    // Declared before world and therefore destroyed after it, so the names outlive the player who
    // points at them.
    NameEntry first;
    NameEntry last;
    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    CLeague* league;
    CTeam* signing;
    CTeam* former;
    CPersonal* signingManager;
    CPersonal* formerManager;
    CPlayer* player;
};

// Checks the full text of the acceptance letter, then its addressing. The body is compared as a
// whole, so a changed space or line break in the letter fails here too.
TEST(OfferSheetLetters, TheRightsHolderReadsTheSheetSeasonBySeason)
{
    LetterWorld w;
    // The total in the letter is the sum of the league salaries, 1,000,000 + 2,000,000 + 3,000,000
    // = 6,000,000. The 500,000 for the minors is not part of it and appears only in the third
    // season, because a minor salary of 0 is not mentioned.
    const Contract& offer = w.addOffer({1000000, 2000000, 3000000}, {0, 0, 500000});
    PostOfferSheetAcceptedMessage(w.signing, w.player, &offer);
    ASSERT_EQ(w.db.m_lMessages.size(), 1);
    const Message* m = w.db.m_lMessages.first();
    EXPECT_EQ(m->GetTitle(), QStringLiteral("C Jonas Varga: Offer Sheets Update"));
    const QString body = QStringLiteral("I have decided to accept an offer sheet from the ") + w.link(w.signing) +
                         QStringLiteral("!<br>The terms of the 3-year ") + moneyToString(6000000) +
                         QStringLiteral(" contract are:<br><br>2020: RHL Salary: ") + moneyToString(1000000) +
                         QStringLiteral("<br>2021: RHL Salary: ") + moneyToString(2000000) +
                         QStringLiteral("<br>2022: RHL Salary: ") + moneyToString(3000000) +
                         QStringLiteral(", Minor Salary: ") + moneyToString(500000) + QStringLiteral(" <br><br><br>") +
                         playerLinkText(w.player);
    EXPECT_EQ(m->GetBody(), body);
    // The call names only the signing club, so this shows that the recipient was found through the
    // holder of the player's rights.
    EXPECT_EQ(m->recipientId, w.formerManager->id);
    EXPECT_EQ(m->senderKind, SenderPlayer);
    EXPECT_EQ(m->senderId, w.player->id);
    EXPECT_EQ(m->action, letterAction(InboxAnswerKind::OfferSheetReceived));
    EXPECT_EQ(m->category, CategoryContracts);
    EXPECT_EQ(m->textId, -1);
    EXPECT_TRUE(w.important(m));
}

// Runs three letters through one table, each with and without a compensation text. Mind the order
// of arguments: the recipient is third in the received and paid letters but second in the due
// letter.
TEST(OfferSheetLetters, TheSettlementLettersNameTheCompensation)
{
    using W = LetterWorld;
    struct Case
    {
        const char* name;
        // A plain function pointer, which only a lambda without captures converts to. The world is
        // therefore passed in, as it is built anew for each run.
        void (*post)(W&, const QString&);
        QString title;
        // Computed from the world of the run, because the links in the text depend on its player
        // and clubs.
        QString (*bodyStart)(W&);  // before the compensation text
        int recipient;             // 0 the signing club's manager, 1 the former club's
        int senderKind;
        int senderTeam;            // 0 signing, 1 former; -1 the player
        int category;
        int action;
        bool important;
    };
    const QString text = QStringLiteral("The 2021 3rd round pick.");
    const Case cases[] = {
        {"received",
         [](W& w, const QString& t) { PostSigningCompensationNews(w.signing, w.player, w.formerManager, t); },
         QStringLiteral("Compensation For Signing of J. Varga Received!"),
         [](W& w) {
             return QStringLiteral("You have just been informed by the Office of the Commissioner that your player ") +
                    playerLinkText(w.player) + QStringLiteral(" has signed with the ") + w.link(w.signing) +
                    QStringLiteral(".<br><br>You are eligible to get a compensation, which in this case is: <br>");
         },
         1, SenderTeam, 0, CategoryTransactions, -1, false},
        {"paid", [](W& w, const QString& t) { PostCompensationPaidMessage(w.player, w.former, w.signingManager, t); },
         QStringLiteral("Compensation For Signing of J. Varga"),
         [](W& w) {
             return QStringLiteral("You have just been informed by the Office of the Commissioner that the signing of ") +
                    playerLinkText(w.player) + QStringLiteral(" results in a compensation for his former team, the ") +
                    w.link(w.former) +
                    QStringLiteral(". They received the following compensation from your team: <br>");
         },
         0, SenderTeam, 1, CategoryTransactions, -1, false},
        {"due", [](W& w, const QString&) { PostCompensationDueMessage(w.player, w.signingManager, w.former); },
         QStringLiteral("Offer Sheet Compensation for J. Varga"),
         [](W& w) {
             return QStringLiteral("You have to pay an compensation for ") + playerLinkText(w.player) +
                    QStringLiteral(" to his former team, the ") + w.link(w.former) + QStringLiteral(" of: <br>");
         },
         0, SenderPlayer, -1, CategoryGeneralNews, letterAction(InboxAnswerKind::CompensationDue), true},
    };
    for (const Case& k : cases) {
        for (const bool withText : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (withText ? " with text" : " without text"));
            // A fresh world for each run keeps the message count at exactly one and leaves no
            // letter of the run before.
            W w;
            // Both seasons pay 1,500,000, which lies between the first threshold of 1,000,000 and
            // the second of 2,000,000. That step is worth the third-round pick named in text.
            w.addOffer({1500000, 1500000}, {});
            k.post(w, withText ? text : QString());
            ASSERT_EQ(w.db.m_lMessages.size(), 1);
            const Message* m = w.db.m_lMessages.first();
            EXPECT_EQ(m->GetTitle(), k.title);
            // The due letter always reads the accepted sheet's compensation itself.
            const bool due = k.action == letterAction(InboxAnswerKind::CompensationDue);
            // The received and paid letters print what they are handed, so with an empty text
            // their body ends at the last break. The due letter has no such parameter and names
            // the pick in both runs.
            const QString expectedText = due || withText ? text : QString();
            EXPECT_EQ(m->GetBody(), k.bodyStart(w) + expectedText);
            EXPECT_EQ(m->recipientId, k.recipient == 0 ? w.signingManager->id : w.formerManager->id);
            EXPECT_EQ(m->senderKind, k.senderKind);
            EXPECT_EQ(m->senderId, k.senderTeam < 0 ? w.player->id : (k.senderTeam == 0 ? w.signing : w.former)->id);
            EXPECT_EQ(m->category, k.category);
            EXPECT_EQ(m->action, k.action);
            EXPECT_EQ(w.important(m), k.important);
            // Of the three letters only the due one carries the league's id; the other two leave
            // the first league slot at -1.
            EXPECT_EQ(m->leagueIds[0],
                      k.action == letterAction(InboxAnswerKind::CompensationDue) ? w.league->m_iId : -1);
        }
    }
}

// Posts nothing directly: the payment itself has to decide who is written to, and the letters are
// counted afterwards.
TEST(OfferSheetLetters, TheHandOverWritesToTheHumanClubsInvolved)
{
    struct Case
    {
        const char* name;
        int32_t salary;
        bool signingHuman;
        bool formerHuman;
        int expectedPaid;
        int expectedReceived;
    };
    // The salary selects the compensation. 1,500,000 is past the first threshold and costs a pick,
    // while exactly 1,000,000 costs nothing. 6,500,000 is above all six thresholds, so in that row
    // only the missing human managers keep the letters away.
    const Case cases[] = {
        {"a human signing club learns what it paid", 1500000, true, false, 1, 0},
        {"a human former club learns what it received", 1500000, false, true, 0, 1},
        {"two human clubs both hear of it", 1500000, true, true, 1, 1},
        {"no compensation: no letters", 1000000, true, true, 0, 0},
        {"computer clubs get nothing", 6500000, false, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LetterWorld w;
        // Both managers start as human, so the flags must be set before the payment, which is when
        // the recipients are chosen.
        w.signingManager->humanManager = k.signingHuman;
        w.formerManager->humanManager = k.formerHuman;
        w.addOffer({k.salary, k.salary}, {});
        w.signing->PayOfferSheetCompensation(w.player->id);
        int paid = 0;
        int received = 0;
        for (const Message* m : w.db.m_lMessages) {
            // The two titles begin alike and only the former club's letter ends in " Received!",
            // so the ending tells them apart: anything else is counted as the paid letter.
            if (m->GetTitle().endsWith(QStringLiteral(" Received!"))) {
                ++received;
                EXPECT_EQ(m->recipientId, w.formerManager->id);
            } else {
                ++paid;
                EXPECT_EQ(m->recipientId, w.signingManager->id);
            }
            // Runs only for letters that exist, so it concerns the three rows with 1,500,000. The
            // rows that expect none are covered by the two counts below.
            EXPECT_TRUE(m->GetBody().endsWith(QStringLiteral("The 2021 3rd round pick.")));
        }
        EXPECT_EQ(paid, k.expectedPaid);
        EXPECT_EQ(received, k.expectedReceived);
    }
}

TEST(OfferSheetLetters, MissingSubjectsSendNothing)
{
    LetterWorld w;
    // The offer is complete, so in the calls below it is the missing club, contract or manager
    // that stops the letter.
    const Contract& offer = w.addOffer({1000000}, {});
    PostOfferSheetAcceptedMessage(nullptr, w.player, &offer);
    PostOfferSheetAcceptedMessage(w.signing, w.player, nullptr);
    w.former->generalManagerId = -1;  // the holder of his rights has nobody to ask
    // The manager's own tie to the club is cut as well, so he cannot be found by his teamId
    // either.
    w.formerManager->teamId = -1;
    PostOfferSheetAcceptedMessage(w.signing, w.player, &offer);
    PostSigningCompensationNews(w.signing, w.player, nullptr, QString());
    PostCompensationPaidMessage(nullptr, w.former, w.signingManager, QString());
    PostCompensationDueMessage(w.player, w.signingManager, nullptr);
    // One check stands for all six calls, so a letter from any of them fails the test.
    EXPECT_TRUE(w.db.m_lMessages.isEmpty());
}

}  // namespace
