// The manager's roster letters and the league's rule, deadline, cap and floor letters, as a table: what each sends,
// to whom, from whom and with which words, and the calls that send nothing.
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/league_news.h"
#include "news/message.h"
#include "news/player_news.h"
#include "news/roster_letters.h"
#include "support/test_environment.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A league with a club run by a human general manager (the current manager), its farm club with a manager of
// its own, and a player of the club's organisation.
struct RosterWorld
{
    // Builds the common starting point of the cases below: both managers human, no deadline, cap
    // or floor set by hand, and a player who belongs to the club by team and by organisation. A
    // case changes only what its letter depends on.
    RosterWorld() : db(QStringLiteral("Roster.lg"))
    {
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        // The index of the current manager is global like the database, so it is saved here and
        // put back by the destructor, or later tests would start with this world's manager.
        previousManager = g_CurrentManagerIndex;
        league = world.addLeague();
        league->m_sAbbreviation = QStringLiteral("RHL");
        // Points at the league's entry in the global rules list, so a case that writes through it
        // changes the rules the letters read.
        rules = g_RulesList.at(league->GetRulesIndex());
        club = world.addTeam(league->m_iId);
        club->name = QStringLiteral("Riverton");
        club->nickname = QStringLiteral("Otters");
        farm = world.addTeam(league->m_iId);
        farm->name = QStringLiteral("Lakeport");
        manager = addStaff(club, JOB_GENERAL_MANAGER, true);
        farmManager = addStaff(farm, JOB_GENERAL_MANAGER, true);
        // addStaff ties a person to his team but does not enter him as the team's general manager,
        // so that half is done here for both clubs.
        club->generalManagerId = manager->id;
        farm->generalManagerId = farmManager->id;
        g_CurrentManagerIndex = manager->id;
        player = world.addPlayer(club->id);
        // The organisation is kept apart from the current team. A case can move the player to the
        // farm by teamId while FranchiseId still ties him to the club.
        player->FranchiseId = club->id;
        first.name = QStringLiteral("Jonas");
        last.name = QStringLiteral("Varga");
        player->firstName = &first;
        player->lastName = &last;
        player->Position = POSITION_CENTRE;
        player->PreferredNumber = 17;
    }
    ~RosterWorld()
    {
        // Globals go back first, then the people made with new are deleted and the list is
        // emptied, so that the next world again gives its first manager the id 0.
        g_CurrentManagerIndex = previousManager;
        g_DATABASE = previousDatabase;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* addStaff(CTeam* team, int32_t job, bool human)
    {
        auto* person = new CPersonal;
        // Ids follow the position in the list: the club's manager is added first and gets 0, the
        // farm's manager gets 1.
        person->id = g_PersonalList.size();
        person->teamId = team->id;
        person->job = job;
        person->humanManager = human;
        g_PersonalList.append(person);
        return person;
    }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    int32_t previousManager = -1;
    NameEntry first;
    NameEntry last;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
    CPersonal* manager = nullptr;
    CPersonal* farmManager = nullptr;
    CPlayer* player = nullptr;
};

// One row of the table: the call to make and what the single letter it sends must look like.
// Recipient, sender and league tag are functions because the world they refer to does not exist
// until the row is run.
struct LetterCase {
    const char* name;
    std::function<void(RosterWorld&)> post;
    // Left empty where the title is not to be checked, as in the two rows about the league's
    // rules.
    QString title;
    // The body must contain every piece, in this order.
    QStringList body;
    std::function<int32_t(const RosterWorld&)> recipient;
    int32_t senderKind;
    std::function<int32_t(const RosterWorld&)> senderId;
    int32_t category;
    int32_t action;
    bool important;
    // Compared with the first league slot of the message; the deadline letters are the ones in the
    // table that fill it.
    std::function<int32_t(const RosterWorld&)> leagueTag;  // -1 none
};

// These four answer the recipient, sender and tag columns from the world of the running case. The
// last one gives -1, which stands both for a sender without an id and for no league tag.
int32_t clubManager(const RosterWorld& w) { return w.manager->id; }
int32_t clubId(const RosterWorld& w) { return w.club->id; }
int32_t leagueId(const RosterWorld& w) { return w.league->m_iId; }
int32_t none(const RosterWorld&) { return -1; }

TEST(RosterAndRuleLetters, EachLetterReachesItsManagerWithItsWords)
{
    // The opening tag of the player's link without the name, because the letters differ there: the
    // number requests show J. Varga, the others Jonas Varga. The world has one player, whose id is
    // 0.
    const QString link = QStringLiteral("<a href=player#0 style=\"color: #3EC6EF;text-decoration:none\">");
    // Each row is independent of the others. In the cap reminder the old cap is the given one plus
    // the offseason's 10 %: 75,000,000 + 7,500,000 = 82,500,000, so the call passes only the lower
    // amount.
    const std::vector<LetterCase> cases = {
        {"numbers needed", [](RosterWorld& w) { PostNumbersNeededMessage(w.club, QStringLiteral("LIST")); },
         "Players Need to be Assigned Numbers",
         {"The following players do not have uniform numbers assigned to them", "less seniority in the league than he has.<br><br>LIST"},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -14, true, none},
        {"number requests: every entry after a break, with the number he asks for",
         [](RosterWorld& w) {
             // With the two numbers different, the expected ending 23 proves that the letter
             // prints the request and not the preference.
             w.player->NumberProposal = 23;  // his preferred number (17) is not the one he asks for
             PostNumberRequestsMessage(w.club, {w.player});
         },
         "Players Ask to Change Their Numbers",
         {"encourage more demanding behaviour from them in the future.<br><br><br>" + link + "J. Varga</a> 23"},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -15, true, none},
        {"new players: an empty list is left out",
         [](RosterWorld& w) { PostNewPlayersReportMessage(w.club, {}, {w.player}, {}); }, "Coach Reports on New Players",
         {"difficulty adjusting to the team:<br><br>Still getting used to the new team, will probably be fully "
          "adjusted in a few more months:<br>",
          " " + link + "Jonas Varga</a><br><br>Until the players have fully adjusted"},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
        {"training-camp development",
         [](RosterWorld& w) { PostDevelopmentReportMessage(w.club, {"a", "b"}, {"c"}, true); },
         "Training Camp Development Report", {"noticed in your players:<br><br>a<br>b<br><br>c"}, clubManager,
         SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
        {"monthly development", [](RosterWorld& w) { PostDevelopmentReportMessage(w.club, {"a"}, {}, false); },
         "Development Report", {"The following development has happened in January:<br><br>a<br><br>"},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
        {"farm waivers with the players to list",
         [](RosterWorld& w) { PostFarmWaiversWarningMessage(w.club, w.manager, {w.player}); },
         "Warning! Players on your Farm Team Need to Clear Waivers",
         {"Players about to be waived: <br><br>" + link + "Jonas Varga</a>"},
         clubManager, SenderWorld, none, CategoryGeneralNews, -1, false, none},
        {"cleared waivers from no league in particular",
         [](RosterWorld& w) { PostClearedWaiversMessage(w.club, {w.player}); }, "Players cleared Unconditional Waivers",
         {"possible to release them.<br><br>" + link + "Jonas Varga</a>"}, clubManager, SenderLeague, none,
         CategoryGeneralNews, -1, false, none},
        {"captains before the pre-season", [](RosterWorld& w) { PostSetCaptainsMessage(w.club, w.league); },
         "Please set your Captains", {"The RHL Pre-Season starts today, please set your captains"}, clubManager,
         SenderTeam, clubId, CategoryTransactions, -1, false, none},
        {"call-up without an organisation manager: the short form",
         [](RosterWorld& w) {
             // Both ties between the club and its manager are cut, otherwise the letter would name
             // him as the one who informs. The player then stands on the farm, and the title and
             // the sender still name Riverton, his organisation.
             w.club->generalManagerId = -1;
             w.manager->teamId = -1;
             w.player->teamId = w.farm->id;
             PostCallUpNews(w.player, w.farm);
         },
         "Jonas Varga called up to Riverton", {"You have just been informed that ", " Jonas Varga is called up."},
         [](const RosterWorld& w) { return w.farmManager->id; }, SenderTeam, clubId, CategoryTransactions, -1, false,
         none},
        {"send-down with the organisation's manager",
         [](RosterWorld& w) { PostSendDownNews(w.player, w.farm); }, "Jonas Varga sent to Lakeport",
         {"informed by the Riverton Otters General Manager", " Jonas Varga is sent down and added to your roster."},
         [](const RosterWorld& w) { return w.farmManager->id; }, SenderTeam, clubId, CategoryTransactions, -1, false,
         none},
        {"rules on taking over a club without deadline, cap or floor",
         [](RosterWorld& w) { PostLeagueRulesNews(w.league, w.club, w.manager); }, "",
         {"<br><br>The RHL has no trading deadline, has no salary cap and has no salary floor."}, clubManager,
         SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
        {"rules with a deadline, cap and floor",
         [](RosterWorld& w) {
             // The rules must be complete before the call, since the letter words all three parts
             // from them. The row above leaves them untouched and gets the three "has no" phrases
             // instead.
             w.rules->TradingDeadline = true;
             w.rules->TradingDeadlineDate = QDate(2021, 2, 24);
             w.rules->SalaryCap = 75000000;
             w.rules->SalaryFloor = 50000000;
             PostLeagueRulesNews(w.league, w.club, w.manager);
         },
         "",
         {"<br><br>The RHL trading deadline is on " + dateText(QDate(2021, 2, 24), false) + ", the salary cap is " +
          moneyToString(75000000) + " and the salary floor is " + moneyToString(50000000) + "."},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
        {"trading deadline five days ahead",
         [](RosterWorld& w) {
             // Only the date is set here, while the rules letter's row also turns TradingDeadline
             // on. The flag passed to the deadline letters picks the wording: true for trading,
             // false for transfer.
             w.rules->TradingDeadlineDate = QDate(2021, 2, 24);
             PostDeadlineNearingMessage(w.league, true);
         },
         "The trading deadline is nearing",
         {"The RHL trading deadline is on " + dateText(QDate(2021, 2, 24), false) +
          ". You have only a few days left to initiate trades in this league."},
         clubManager, SenderLeague, leagueId, CategoryGeneralNews, -1, false, leagueId},
        {"transfer deadline on its eve", [](RosterWorld& w) { PostDeadlineTodayMessage(w.league, false); },
         "Transfer Deadline", {"The RHL transfer deadline is today. It's your last chance to initiate transfers"},
         clubManager, SenderLeague, leagueId, CategoryGeneralNews, -1, false, leagueId},
        {"the cap cushion of 75,000,000 names 82,500,000",
         [](RosterWorld& w) { PostCapReminderMessage(w.club, w.manager, 75000000, QDate(2021, 10, 1)); },
         "Salary Cap Reminder",
         {"Your cap is going to change from " + moneyToString(82500000) + " to " + moneyToString(75000000),
          "you will need to lower it by " + dateText(QDate(2021, 10, 1), false) + "."},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
        {"the cushion's end", [](RosterWorld& w) { PostCapExpandedMessage(w.club, w.manager); }, "Salary Cap Expanded",
         {"temporarily expanded by 10 % during the offseason"}, clubManager, SenderTeam, clubId, CategoryGeneralNews,
         -1, false, none},
        {"a payroll under the floor",
         [](RosterWorld& w) {
             w.rules->SalaryFloor = 50000000;
             // The penalties are sized first so that slot 0 exists. The player has no contract
             // here, so the penalty of 1,000,000 is the whole payroll, and it lies below the floor
             // of 50,000,000.
             w.club->capPenalties = QVector<int32_t>(CTeam::kCapPenaltySeasons, 0);
             w.club->capPenalties[0] = 1000000;
             PostSalaryFloorWarningMessage(w.manager, w.club, w.rules);
         },
         "Salary Floor Warning",
         {"Your current payroll is " + moneyToString(1000000) + ", which is lower than the league's cap floor of " +
          moneyToString(50000000)},
         clubManager, SenderTeam, clubId, CategoryGeneralNews, -1, false, none},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        RosterWorld w;
        c.post(w);
        // An assertion and not an expectation, because the next line takes the first message and
        // the list may be empty.
        ASSERT_EQ(w.db.m_lMessages.size(), 1);
        const Message* m = w.db.m_lMessages.first();
        if (!c.title.isEmpty()) {
            EXPECT_EQ(m->GetTitle(), c.title);
        }
        // The position from which the next piece is searched. A piece of 10 characters found at 40
        // moves it to 50, so pieces in the wrong order or overlapping are not accepted.
        int from = 0;
        const QString body = m->GetBody();
        for (const QString& piece : c.body) {
            const int at = body.indexOf(piece, from);
            EXPECT_GE(at, 0) << "missing: " << piece.toStdString() << "\nin: " << body.toStdString();
            // A missing piece leaves the position alone, so the remaining pieces are still
            // searched and one run reports each that is absent.
            from = at < 0 ? from : at + piece.size();
        }
        EXPECT_EQ(m->delivery, DeliverToRecipient);
        EXPECT_EQ(m->recipientId, c.recipient(w));
        // Like the delivery, this value is the same for the whole table and therefore has no
        // column.
        EXPECT_EQ(m->newsLevel, 99);
        EXPECT_EQ(m->senderKind, c.senderKind);
        EXPECT_EQ(m->senderId, c.senderId(w));
        EXPECT_EQ(m->category, c.category);
        EXPECT_EQ(m->action, c.action);
        EXPECT_EQ(m->leagueIds[0], c.leagueTag(w));
        // Only the send-down letter is tagged with its player; even the call-up is not. The row is
        // recognised by its name, so renaming it in the table means changing the text here too.
        // Both sides are wrapped so that the characters are compared and not the pointers.
        EXPECT_EQ(m->playerIds[0], QLatin1String(c.name) == QLatin1String("send-down with the organisation's manager") ? w.player->id : -1);
        // The link is looked up by message and recipient, so finding it also shows that the letter
        // reached that manager's inbox.
        const MessageLink* inboxLink = w.db.FindMessageLink(m->id, c.recipient(w));
        ASSERT_NE(inboxLink, nullptr);
        EXPECT_EQ(inboxLink->popUp, c.important);
    }
}

// Each call has one reason not to send, and the steps in between undo the reason before it where
// it would hide the next. The order of the lines therefore matters.
TEST(RosterAndRuleLetters, CallsWithoutTheirObjectsOrReasonSendNothing)
{
    RosterWorld w;
    PostLeagueRulesNews(nullptr, w.club, w.manager);
    PostLeagueRulesNews(w.league, w.club, nullptr);
    // A floor of 0 means that the league has none, so even an empty payroll is not below it.
    w.rules->SalaryFloor = 0;
    PostSalaryFloorWarningMessage(w.manager, w.club, w.rules);  // no floor
    w.rules->SalaryFloor = 500000;
    w.club->capPenalties = QVector<int32_t>(CTeam::kCapPenaltySeasons, 0);
    // The payroll is again the penalty alone: 600,000 against a floor of 500,000, so there is
    // nothing to warn about.
    w.club->capPenalties[0] = 600000;
    PostSalaryFloorWarningMessage(w.manager, w.club, w.rules);  // above the floor
    // The deadline letters need the league's rules and a human manager to tell.
    w.league->m_nRulesIndex = 99;
    PostDeadlineTodayMessage(w.league, true);
    PostDeadlineNearingMessage(w.league, true);
    // The rules are found again, so in the next deadline call only the missing human manager can
    // stop the letter.
    w.league->m_nRulesIndex = 0;
    w.manager->humanManager = false;
    PostDeadlineTodayMessage(w.league, true);
    // A move to a club without a human manager is nobody's letter.
    w.farmManager->humanManager = false;
    // These letters go to the farm's manager, which is why his flag was cleared and not only that
    // of the club's manager.
    PostCallUpNews(w.player, w.farm);
    PostSendDownNews(w.player, w.farm);
    // A farm-waivers warning with nobody to waive is not sent.
    w.manager->humanManager = true;
    PostFarmWaiversWarningMessage(w.club, w.manager, {});
    // A list holding only a null player counts as empty: the entry is skipped, and with no name
    // left there is no letter.
    PostFarmWaiversWarningMessage(w.club, w.manager, {nullptr});
    EXPECT_TRUE(w.db.m_lMessages.isEmpty());
}

// The season's number requests of a human-run club: the letter asks about the number each player asks for, as the
// dialog will; a manager who leaves his roster moves to the computer gets no letter to answer (the computer has
// answered them); and a season's requests lapse with the letter that asked about them, so that an old letter
// does not wait for an answer the dialog can no longer give.
TEST(RosterAndRuleLetters, NumberRequestsOfASeasonAreAskedOnceAndLapseWithTheirLetter)
{
    struct Row {
        const char* name;
        bool computerRosterMoves;
        int letters;
    };
    for (const Row& row : {Row{"the manager handles his roster", false, 1}, Row{"the computer handles it", true, 0}}) {
        SCOPED_TRACE(row.name);
        RosterWorld w;
        // With this pool emptied, the outcome does not depend on which numbers the game data lists
        // for forwards.
        w.world.state.jersey_pool_forwards.clear();  // no number is usual for a forward
        w.club->humanTeam = true;
        w.manager->aiRosterMoves = row.computerRosterMoves;
        // Guards the setup: the two flags above must really lead to the control the row is about,
        // or the letter counts below would prove nothing.
        ASSERT_EQ(w.club->IsAiControlled(TASK_ROSTER_MOVES), row.computerRosterMoves);
        w.player->JerseyNumber = 77;  // an unusual number: he asks for a nicer one
        // A preferred number that differs from the one he wears, so that he has something to ask
        // for.
        w.player->PreferredNumber = 88;
        w.club->KiHandleNumberRequests();
        ASSERT_EQ(w.db.m_lMessages.size(), row.letters);
        if (row.letters == 1) {
            const Message* m = w.db.m_lMessages.first();
            EXPECT_EQ(m->action, letterAction(InboxAnswerKind::NumberRequests));
            // Read from the player after the call and not written into the test, because the
            // club's code settles which number he asks for. 0 stands for no request.
            const int asked = w.player->NumberProposal;
            ASSERT_GT(asked, 0);
            // Ties the letter to the stored request: were he asking for 88, the body would have to
            // end in "</a> 88".
            EXPECT_TRUE(m->GetBody().endsWith(QStringLiteral("</a> %1").arg(asked))) << m->GetBody().toStdString();
            const MessageLink* link = w.db.FindMessageLink(m->id, w.manager->id);
            ASSERT_NE(link, nullptr);
            EXPECT_FALSE(link->done) << "the letter waits for his answer";
            // Unanswered into the next season: the old requests lapse, and the letter with them.
            w.player->JerseyNumber = 30;
            // The second run stands for the next season. He now wears 30 and has no new wish, so
            // the old request is dropped to 0. The link is the same object as before, and its done
            // mark must have changed.
            w.club->KiHandleNumberRequests();
            EXPECT_TRUE(link->done) << "the letter of a lapsed request is answered";
            EXPECT_EQ(w.player->NumberProposal, 0);
        } else {
            // 0 here means a request already dealt with, as no letter is left to answer it.
            EXPECT_EQ(w.player->NumberProposal, 0) << "answered by the computer";
        }
    }
}

// A player without a number: the daily check writes one letter and no second while it waits, however many days
// pass; once every player wears a number the waiting letters are settled, and a new player without one gets a new
// letter, as does a player who comes without a number while a letter about another waits.
TEST(RosterAndRuleLetters, OneLetterAboutPlayersWithoutANumberWaitsAtATime)
{
    RosterWorld w;
    // The club has to be in human hands for the daily check to write to its manager.
    w.club->humanTeam = true;
    // A jersey number of 0 stands for no number.
    w.player->JerseyNumber = 0;
    // Counts the open letters about missing numbers in the manager's inbox, each match adding 1.
    // Settled letters stay in the message list, so the list's size tells how many were ever
    // written and this count how many still wait.
    const auto waiting = [&w] {
        int count = 0;
        for (const Message* m : qAsConst(w.db.m_lMessages)) {
            const MessageLink* link = w.db.FindMessageLink(m->id, w.manager->id);
            count += m->action == letterAction(InboxAnswerKind::AssignNumbers) && link && !link->done;
        }
        return count;
    };
    for (int day = 0; day < 3; ++day)
        w.club->CheckMissingNumbers();
    EXPECT_EQ(w.db.m_lMessages.size(), 1);
    EXPECT_EQ(waiting(), 1);
    // The club's own query has to agree with the count taken from the inbox links.
    EXPECT_TRUE(NumbersNeededLetterWaits(w.club));

    // Settling goes by club. The farm has no such letter, and the one of the club must stay open.
    SettleNumbersNeededLetters(w.farm);
    EXPECT_EQ(waiting(), 1) << "another club's settling leaves his letter";
    w.player->JerseyNumber = 17;
    // The number is assigned before the settling, as in play: the letter is closed because nobody
    // is left without one.
    SettleNumbersNeededLetters(w.club);
    EXPECT_EQ(waiting(), 0);
    EXPECT_FALSE(NumbersNeededLetterWaits(w.club));
    w.club->CheckMissingNumbers();
    EXPECT_EQ(w.db.m_lMessages.size(), 1) << "nobody without a number, no letter";

    w.player->JerseyNumber = 0;
    // The earlier letter is settled and does not count as waiting, so the same player gets a
    // second one: two written, one open.
    w.club->CheckMissingNumbers();
    EXPECT_EQ(w.db.m_lMessages.size(), 2);
    EXPECT_EQ(waiting(), 1);

    // A player who comes without a number while the letter waits is not named in it: a new letter names both,
    // the old one is settled, and the next days write no other.
    CPlayer* newcomer = w.world.addPlayer(w.club->id);
    // He needs the club as organisation as well as team, like the fixture's own player, to count
    // among the players it must number.
    newcomer->FranchiseId = w.club->id;
    newcomer->Position = POSITION_LEFT_WING;
    newcomer->JerseyNumber = 0;
    NameEntry newFirst;
    NameEntry newLast;
    newFirst.name = QStringLiteral("Aron");
    newLast.name = QStringLiteral("Bell");
    newcomer->firstName = &newFirst;
    newcomer->lastName = &newLast;
    // The first day finds a player the open letter does not name, writes the third letter and
    // settles the second. The other two days find both named and write nothing.
    for (int day = 0; day < 3; ++day)
        w.club->CheckMissingNumbers();
    // Stops the test if the count is off, since the last message is read next and must be the one
    // naming both players.
    ASSERT_EQ(w.db.m_lMessages.size(), 3);
    EXPECT_EQ(waiting(), 1);
    const QString body = w.db.m_lMessages.last()->GetBody();
    // The space after the id in the searched text matters: without it, the link of player 1 would
    // also be found in that of player 10.
    for (const CPlayer* named : {w.player, newcomer})
        EXPECT_TRUE(body.contains(QStringLiteral("<a href=player#%1 ").arg(named->id))) << named->id;
    // The query that keeps the daily check quiet: it holds once an open letter of the club covers
    // each player in the list.
    EXPECT_TRUE(NumbersNeededLetterNamesAll(w.club, {w.player, newcomer}));
}

}  // namespace
