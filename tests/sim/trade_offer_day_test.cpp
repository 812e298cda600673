// A trade offer of the human club on the day advance: built with the trade screen's rules, sent, answered by the
// partner after one to three simulated days with a letter in the inbox, finalized once (both rosters, the pick
// tables and the trade history change) and not after the deadline, an offer answered after the deadline refused
// with a letter, and the same offer three days before the deadline graded at once.
#include "ai/trade_completion.h"
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "commands/roster_commands.h"
#include "commands/trade_offer_rules.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "commands/news_commands.h"
#include "news/inbox_answers.h"
#include "news/message.h"
#include "news/trade_news.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/news_texts.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/trading_rosters.h"
#include "world/texts/text_engine.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/draft_pick.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {

using rkv_test::FixtureWorld;

// The globals the day advance reads, a game database that keeps the news and letters with its event calendar,
// and the news texts.
class TradeOfferDayDayWorld
{
public:
    explicit TradeOfferDayDayWorld(int clubs, uint32_t seed = 20201001)
        : world(clubs, seed), m_previousSim(g_CSim), m_previousSettings(g_GameSettings),
          m_previousIndex(g_SaveSlotIndex), m_previousCalendar(leagueEventCalendar()),
          m_previousManager(g_CurrentManagerIndex), m_previousDatabase(g_DATABASE)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        db = new DATABASE(QStringLiteral("TradeDay.lg"));
        g_DATABASE = db;
        db->CreateGameFolders();
        setLeagueEventCalendar(&db->m_lLeagueEvents);
        world.league->m_nSeasonPhase = SEASON_REGULAR;
        g_Random.seed(seed);
        g_Random.reload();
        m_textsStarted = rkv_test::startNewsTextEngine(m_folders.folder(DUDA_CUST_DATA), m_previousEngine);
    }
    ~TradeOfferDayDayWorld()
    {
        rkv_test::releaseTradingLeague(world);
        if (m_textsStarted) {
            delete g_TextEngine;
            g_TextEngine = m_previousEngine;
        }
        db->CloseGame(false);
        world.relinkWorld();
        delete db;
        g_DATABASE = m_previousDatabase;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }
    TradeOfferDayDayWorld(const TradeOfferDayDayWorld&) = delete;
    TradeOfferDayDayWorld& operator=(const TradeOfferDayDayWorld&) = delete;

    static void setDate(const QDate& date)
    {
        g_WorldState->current_date = date;
        g_WorldState->current_year = date.month() >= 7 ? date.year() : date.year() - 1;
    }
    static QDate today() { return g_WorldState->current_date; }
    void addEvent(int32_t type, const QDate& date, int32_t league = 0)
    {
        auto* event = new LeagueEvent;
        event->type = type;
        event->league = league;
        event->date = date;
        db->m_lLeagueEvents.append(event);
    }
    // A human general manager for the club; he is the manager in control.
    CPersonal* makeHuman(CTeam* club)
    {
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        manager->aiTrades = false;
        manager->aiTransactions = false;
        g_PersonalList.append(manager);
        club->generalManagerId = manager->id;
        club->humanTeam = true;
        g_CurrentManagerIndex = manager->id;
        return manager;
    }
    // The titles of the messages delivered since `from` (an index of the message list).
    QStringList titlesSince(int from) const
    {
        QStringList titles;
        for (int i = from; i < db->m_lMessages.size(); ++i)
            if (const Message* m = db->m_lMessages.at(i))
                titles << m->GetTitle();
        return titles;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* db = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
    DATABASE* m_previousDatabase;
    TextEngine* m_previousEngine = nullptr;
    bool m_textsStarted = false;
};

const QDate kTradeOfferDayDeadline(2020, 11, 15);
const QDate kTradeOfferDaySeasonEnd(2021, 4, 10);

// The club's players by perceived ability, best first.
QList<CPlayer*> byAbility(CTeam* club)
{
    QList<CPlayer*> players;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->FranchiseId == club->id && player->GetContract(false, false))
            players.append(player);
    std::stable_sort(players.begin(), players.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
    return players;
}

// A generous offer: the human club's two best players and a pick for the partner's weakest player and a pick.
TradeOffer* buildOffer(CTeam* human, CTeam* partner)
{
    g_CurrentTradeOfferId = -1;
    TradeOffer* offer = startTradeOffer(human->id, partner->id);
    const QList<CPlayer*> mine = byAbility(human);
    const QList<CPlayer*> theirs = byAbility(partner);
    EXPECT_TRUE(addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(0)->id).changed);
    EXPECT_TRUE(addTradeItem(*offer, human->id, TRADE_BROWSE_PLAYERS, mine.at(1)->id).changed);
    EXPECT_TRUE(addTradeItem(*offer, human->id, TRADE_BROWSE_PICKS, -1, 0, human->id).changed);
    EXPECT_TRUE(addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirs.last()->id).changed);
    EXPECT_TRUE(addTradeItem(*offer, partner->id, TRADE_BROWSE_PICKS, -1, 2, partner->id).changed);
    return offer;
}

int lettersAbout(const TradeOfferDayDayWorld& w, int32_t offerId, int from)
{
    int count = 0;
    for (int i = from; i < w.db->m_lMessages.size(); ++i)
        if (const Message* m = w.db->m_lMessages.at(i))
            count += m->action == offerId ? 1 : 0;
    return count;
}

TEST(TradeOfferDay, ASentOfferIsAnsweredInTheInboxAfterSomeDaysAndFinalizedOnce)
{
    TradeOfferDayDayWorld w(4);
    rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
    CTeam* human = w.world.teams.at(0);
    CTeam* partner = w.world.teams.at(1);
    w.makeHuman(human);
    TradeOfferDayDayWorld::setDate(QDate(2020, 10, 1));
    TradeOffer* offer = buildOffer(human, partner);
    const QVector<int32_t> given = offer->proposerPlayers;
    const QVector<int32_t> taken = offer->partnerPlayers;
    const TradeProposal proposal = proposeTradeOffer(offer->id, g_CurrentManagerIndex);
    ASSERT_TRUE(proposal.message.isEmpty()) << proposal.message.toStdString();
    ASSERT_TRUE(proposal.sent);
    ASSERT_FALSE(proposal.immediate);
    EXPECT_EQ(offer->status, TRADE_STATUS_BY_HUMAN);
    const int delay = offer->answerDelay;
    ASSERT_GE(delay, 1);
    ASSERT_LE(delay, 3);

    const int before = w.db->m_lMessages.size();
    int days = 0;
    while (offer->status == TRADE_STATUS_BY_HUMAN && days < 5) {
        AdvanceWorldDate();
        ++days;
    }
    // Counted down to 0 over `delay` days, answered on the next.
    EXPECT_EQ(days, delay + 1);
    ASSERT_EQ(offer->status, TRADE_STATUS_AGREED) << "the generous offer was refused";
    EXPECT_EQ(lettersAbout(w, offer->id, before), 1);

    const int history = g_TradeHistoryList.size();
    const TradeCompletion done = completeTradeOffer(offer->id);
    ASSERT_TRUE(done.done) << done.message.toStdString();
    for (int32_t id : given)
        EXPECT_EQ(g_PlayerList.at(id)->FranchiseId, partner->id);
    for (int32_t id : taken)
        EXPECT_EQ(g_PlayerList.at(id)->FranchiseId, human->id);
    EXPECT_EQ(DraftPick::At(human->draftPicks, 0).owner, partner->id);
    EXPECT_EQ(DraftPick::At(partner->draftPicks, 2).owner, human->id);
    ASSERT_EQ(g_TradeHistoryList.size(), history + 1);
    EXPECT_EQ(g_TradeHistoryList.last()->teamA, human->id);

    // Once only: a second finalize and the following days change nothing more.
    EXPECT_FALSE(completeTradeOffer(offer->id).done);
    AdvanceWorldDate();
    EXPECT_EQ(g_TradeHistoryList.size(), history + 1);
    for (int32_t id : taken)
        EXPECT_EQ(g_PlayerList.at(id)->FranchiseId, human->id);
}

// The manager's sent offer, still waiting for its answer, loses one of its players on the way the game takes him:
// he hears it once, in a letter naming the partner, the player and why, and the offer is closed. A computer
// club's offer that the same road closes gets no letter.
TEST(TradeOfferDay, ASentOfferWhosePlayerGoesIsCancelledWithOneLetterSayingWhy)
{
    struct Road
    {
        const char* name;
        bool mine;  // the player taken is one the human club gives (else one it asks for)
        // Takes him away on the game's road; false when the road could not be set up.
        std::function<bool(TradeOfferDayDayWorld&, CTeam* human, CTeam* partner, CTeam* third, CPlayer* player)> road;
        const char* reason;
    };
    const Road roads[] = {
        {"released by the manager", true,
         [](TradeOfferDayDayWorld&, CTeam* human, CTeam*, CTeam*, CPlayer* player) {
             RosterMoveOutcome outcome;
             const CommandResult done = commands::makeRosterMove(rostermoves::kRelease, human->id, player->id,
                                                                 g_CurrentManagerIndex, &outcome);
             EXPECT_TRUE(done) << done.reason.toStdString();
             return bool(done);
         },
         "has been released."},
        {"claimed off waivers on the day advance", false,
         [](TradeOfferDayDayWorld& w, CTeam*, CTeam*, CTeam* third, CPlayer* player) {
             w.world.rules->UsesWaivers = true;
             w.world.rules->ContractMaximum = 99;
             w.world.league->MoveOnWaiver(player, 0, -1);
             EXPECT_TRUE(third->AddWaiverPick(player->id));
             AdvanceWorldDate();
             EXPECT_EQ(player->FranchiseId, third->id) << "the claim was not carried out";
             return player->FranchiseId == third->id;
         },
         "has been claimed off waivers by the"},
        {"traded by a computer deal completed on the day advance", false,
         [](TradeOfferDayDayWorld&, CTeam*, CTeam* partner, CTeam* third, CPlayer* player) {
             TradeOffer* deal = DATABASE::NewTradeOffer();
             deal->date = TradeOfferDayDayWorld::today();
             deal->proposerTeamId = third->id;
             deal->partnerTeamId = partner->id;
             const QList<CPlayer*> given = byAbility(third);
             deal->proposerPlayers = {given.at(0)->id, given.at(1)->id};
             deal->partnerPlayers = {player->id};
             deal->status = TRADE_STATUS_PROPOSED;
             AdvanceWorldDate();
             EXPECT_EQ(player->FranchiseId, third->id) << "the computer deal was not carried out";
             return player->FranchiseId == third->id;
         },
         "has been traded to the"},
        {"retired", false,
         [](TradeOfferDayDayWorld&, CTeam*, CTeam*, CTeam*, CPlayer* player) {
             player->Retire();
             return player->retired;
         },
         "has retired."},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        TradeOfferDayDayWorld w(4);
        rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
        CTeam* human = w.world.teams.at(0);
        CTeam* partner = w.world.teams.at(1);
        CTeam* third = w.world.teams.at(2);
        w.makeHuman(human);
        TradeOfferDayDayWorld::setDate(QDate(2020, 10, 1));
        TradeOffer* offer = buildOffer(human, partner);
        ASSERT_TRUE(proposeTradeOffer(offer->id, g_CurrentManagerIndex).sent);
        ASSERT_EQ(offer->status, TRADE_STATUS_BY_HUMAN);
        // Still waiting after the day of the road.
        offer->answerDelay = 5;
        CPlayer* player = g_PlayerList.at(r.mine ? offer->proposerPlayers.first() : offer->partnerPlayers.first());
        // A computer club's offer naming the same player, which the road closes too.
        TradeOffer* computers = DATABASE::NewTradeOffer();
        computers->proposerTeamId = w.world.teams.at(3)->id;
        computers->partnerTeamId = r.mine ? human->id : partner->id;
        computers->partnerPlayers = {player->id};
        computers->proposerPlayers = {byAbility(w.world.teams.at(3)).at(0)->id};
        computers->status = TRADE_STATUS_REFUSED;

        const int before = w.db->m_lMessages.size();
        ASSERT_TRUE(r.road(w, human, partner, third, player));
        EXPECT_FALSE(offer->IsOpen());

        const QString title = QStringLiteral("Trade Proposal to %1: CANCELED!").arg(partner->GetFullName());
        QList<const Message*> letters;
        for (int i = before; i < w.db->m_lMessages.size(); ++i)
            if (const Message* m = w.db->m_lMessages.at(i); m && m->GetTitle().startsWith("Trade Proposal to "))
                letters.append(m);
        ASSERT_EQ(letters.size(), 1);
        EXPECT_EQ(letters.first()->GetTitle(), title);
        const QString body = letters.first()->GetBody();
        EXPECT_TRUE(body.contains(player->GetFullName() + QStringLiteral(" ") + QString::fromUtf8(r.reason)))
            << body.toStdString();
        EXPECT_TRUE(body.endsWith(QStringLiteral("This trade offer is canceled!"))) << body.toStdString();

        // Once: the following days bring no second letter.
        AdvanceWorldDate();
        int again = 0;
        for (int i = before; i < w.db->m_lMessages.size(); ++i)
            if (const Message* m = w.db->m_lMessages.at(i); m && m->GetTitle() == title)
                ++again;
        EXPECT_EQ(again, 1);
    }
}

// The offers that wait for the manager himself: his own that the partner accepted, and a computer club's trade
// proposal or bid for his player. One of their players goes on the game's road: he hears it once, in a letter
// naming the other club, the player and why, and the offer is closed.
TEST(TradeOfferDay, AnOfferWaitingForTheManagerWhosePlayerGoesIsCancelledWithOneLetterSayingWhy)
{
    enum Kind { AgreedByThePartner, ComputersTradeProposal, ComputersBid };
    struct Case
    {
        const char* name;
        Kind kind;
        bool retire;  // the player retires (else the manager releases him)
        const char* title;  // %1 the other club
        const char* reason;
    };
    const Case cases[] = {
        {"his offer agreed by the partner, whose player retires", AgreedByThePartner, true,
         "Trade Proposal to %1: CANCELED!", "has retired."},
        {"a computer club's trade proposal, his player released", ComputersTradeProposal, false,
         "Trade Proposal from %1: CANCELED!", "has been released."},
        {"a computer club's bid for his player, who retires", ComputersBid, true,
         "Transfer Proposal from %1: CANCELED!", "has retired."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeOfferDayDayWorld w(4);
        rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
        CTeam* human = w.world.teams.at(0);
        CTeam* partner = w.world.teams.at(1);
        CTeam* computer = w.world.teams.at(3);
        w.makeHuman(human);
        TradeOfferDayDayWorld::setDate(QDate(2020, 10, 1));
        TradeOffer* offer = nullptr;
        const CTeam* other = nullptr;
        CPlayer* player = nullptr;
        if (c.kind == AgreedByThePartner) {
            offer = buildOffer(human, partner);
            ASSERT_TRUE(proposeTradeOffer(offer->id, g_CurrentManagerIndex).sent);
            for (int day = 0; day < 5 && offer->status == TRADE_STATUS_BY_HUMAN; ++day)
                AdvanceWorldDate();
            ASSERT_EQ(offer->status, TRADE_STATUS_AGREED);
            other = partner;
            player = g_PlayerList.at(offer->partnerPlayers.first());
        } else {
            player = byAbility(human).at(0);
            offer = DATABASE::NewTradeOffer();
            offer->date = TradeOfferDayDayWorld::today();
            offer->proposerTeamId = computer->id;
            offer->partnerTeamId = human->id;
            offer->partnerPlayers = {player->id};
            offer->mainPlayerId = player->id;
            if (c.kind == ComputersTradeProposal) {
                offer->proposerPlayers = {byAbility(computer).at(0)->id};
                offer->status = TRADE_STATUS_AGREED;
                PostTradeProposalMessage(computer, human, offer);
            } else {
                offer->isTrade = false;
                offer->moneyFromProposer = 250000;
                offer->status = TRADE_STATUS_PROPOSED;
                PostTransferProposalMessage(computer, human, offer);
            }
            other = computer;
        }
        const QString title = QString::fromUtf8(c.title).arg(other->GetFullName());

        const int before = w.db->m_lMessages.size();
        if (c.retire) {
            player->Retire();
            ASSERT_TRUE(player->retired);
        } else {
            RosterMoveOutcome outcome;
            const CommandResult done = commands::makeRosterMove(rostermoves::kRelease, human->id, player->id,
                                                                g_CurrentManagerIndex, &outcome);
            ASSERT_TRUE(done) << done.reason.toStdString();
        }
        EXPECT_FALSE(offer->IsOpen());
        QList<const Message*> letters;
        for (int i = before; i < w.db->m_lMessages.size(); ++i)
            if (const Message* m = w.db->m_lMessages.at(i); m && m->GetTitle().endsWith(QStringLiteral("CANCELED!")))
                letters.append(m);
        ASSERT_EQ(letters.size(), 1);
        EXPECT_EQ(letters.first()->GetTitle(), title);
        EXPECT_EQ(letters.first()->recipientId, g_PersonalList.at(g_CurrentManagerIndex)->GetId());
        const QString body = letters.first()->GetBody();
        EXPECT_TRUE(body.contains(player->GetFullName() + QStringLiteral(" ") + QString::fromUtf8(c.reason)))
            << body.toStdString();
        EXPECT_TRUE(body.endsWith(QStringLiteral("This trade offer is canceled!"))) << body.toStdString();

        // Nothing is left to answer: a run of days, read or unread, does not stop for the letter.
        struct MailStopHooks : ContinueDriverHooks {
            void showMessage(const QString&, const QString& text, const QString&) override { shown << text; }
            QStringList shown;
        } hooks;
        ContinueRun run;
        run.mode = PROGRESS_WEEK;
        run.manager = g_PersonalList.at(g_CurrentManagerIndex);
        run.team = human;
        run.league = w.world.league;
        checkContinueStops(run, hooks);
        EXPECT_FALSE(hooks.shown.contains(QStringLiteral("You have unanswered mail that needs a response!")))
            << hooks.shown.join(QLatin1Char('|')).toStdString();

        // Once: the following day brings no second letter.
        AdvanceWorldDate();
        int again = 0;
        for (int i = before; i < w.db->m_lMessages.size(); ++i)
            if (const Message* m = w.db->m_lMessages.at(i); m && m->GetTitle() == title)
                ++again;
        EXPECT_EQ(again, 1);
    }
}

TEST(TradeOfferDay, TheInboxAnswerLooksAtTheAcceptedOfferAgainBeforeAnythingMoves)
{
    TradeOfferDayDayWorld w(4);
    rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
    CTeam* human = w.world.teams.at(0);
    CTeam* partner = w.world.teams.at(1);
    w.makeHuman(human);
    TradeOfferDayDayWorld::setDate(QDate(2020, 10, 1));
    TradeOffer* offer = buildOffer(human, partner);
    const QVector<int32_t> given = offer->proposerPlayers;
    const int before = w.db->m_lMessages.size();
    ASSERT_TRUE(proposeTradeOffer(offer->id, g_CurrentManagerIndex).sent);
    for (int day = 0; day < 5 && offer->status == TRADE_STATUS_BY_HUMAN; ++day)
        AdvanceWorldDate();
    ASSERT_EQ(offer->status, TRADE_STATUS_AGREED);
    const Message* letter = nullptr;
    for (int i = before; i < w.db->m_lMessages.size(); ++i)
        if (w.db->m_lMessages.at(i) && w.db->m_lMessages.at(i)->action == offer->id)
            letter = w.db->m_lMessages.at(i);
    ASSERT_NE(letter, nullptr);
    // Meanwhile the partner's player went to a third club: "Complete Trade" closes the offer, nothing moves.
    CPlayer* theirs = g_PlayerList.at(offer->partnerPlayers.first());
    theirs->FranchiseId = w.world.teams.at(2)->id;
    const int history = g_TradeHistoryList.size();
    ProcessInboxAnswer(letter->id, 3);
    EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(g_TradeHistoryList.size(), history);
    for (int32_t id : given)
        EXPECT_EQ(g_PlayerList.at(id)->FranchiseId, human->id);
}

// The letter of an offer's answer names the offer by its slot. Changed after the partner agreed and sent again,
// the offer keeps its slot: the first answer's letter, which listed the old terms, must not complete the new ones
// nor hear that they are cancelled; the second answer's letter does both.
TEST(TradeOfferDay, AnOfferSentAgainAfterAChangeLeavesTheFirstAnswersLetterNamingNoOffer)
{
    TradeOfferDayDayWorld w(4);
    rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
    CTeam* human = w.world.teams.at(0);
    CTeam* partner = w.world.teams.at(1);
    CTeam* third = w.world.teams.at(2);
    w.makeHuman(human);
    TradeOfferDayDayWorld::setDate(QDate(2020, 10, 1));
    TradeOffer* offer = buildOffer(human, partner);
    const auto answerLetter = [&](int from) -> Message* {
        const int sent = w.db->m_lMessages.size();
        EXPECT_TRUE(proposeTradeOffer(offer->id, g_CurrentManagerIndex).sent);
        for (int day = 0; day < 5 && offer->status == TRADE_STATUS_BY_HUMAN; ++day)
            AdvanceWorldDate();
        EXPECT_EQ(offer->status, TRADE_STATUS_AGREED);
        Message* letter = nullptr;
        for (int i = std::max(from, sent); i < w.db->m_lMessages.size(); ++i)
            if (Message* m = w.db->m_lMessages.at(i); m && m->action == offer->id)
                letter = m;
        return letter;
    };
    Message* first = answerLetter(w.db->m_lMessages.size());
    ASSERT_NE(first, nullptr);
    // The partner's pick is taken out, which reopens the offer, and the offer goes out again.
    ASSERT_TRUE(removeTradeItem(*offer, 1, -1, 1, 2, partner->id).changed);
    ASSERT_EQ(offer->status, TRADE_STATUS_NEW);
    Message* second = answerLetter(w.db->m_lMessages.size());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);

    EXPECT_TRUE(inboxAnswers(first->id).isEmpty());
    const QVector<InboxAnswer> answers = inboxAnswers(second->id);
    EXPECT_TRUE(std::any_of(answers.begin(), answers.end(),
                            [](const InboxAnswer& a) { return a.code == InboxAnswerCode::CompleteTrade; }));
    const int history = g_TradeHistoryList.size();
    ProcessInboxAnswer(first->id, 3);
    EXPECT_EQ(offer->status, TRADE_STATUS_AGREED);
    EXPECT_EQ(g_TradeHistoryList.size(), history);

    // A computer deal takes the partner's player: the offer is cancelled, and only its own answer hears it.
    const QString firstBody = first->GetBody();
    TradeOffer* deal = DATABASE::NewTradeOffer();
    deal->date = TradeOfferDayDayWorld::today();
    deal->proposerTeamId = third->id;
    deal->partnerTeamId = partner->id;
    const QList<CPlayer*> given = byAbility(third);
    deal->proposerPlayers = {given.at(0)->id, given.at(1)->id};
    deal->partnerPlayers = {offer->partnerPlayers.first()};
    deal->status = TRADE_STATUS_PROPOSED;
    AdvanceWorldDate();
    ASSERT_EQ(offer->status, TRADE_STATUS_CLOSED) << "the computer deal was not carried out";
    EXPECT_TRUE(first->GetBody() == firstBody) << first->GetBody().toStdString();
    EXPECT_TRUE(second->GetBody().endsWith(QStringLiteral("This trade offer is canceled!")))
        << second->GetBody().toStdString();
}

// Agreed ten days before the deadline, the letter answered with "Complete Trade" the day after it: the deadline
// holds, the letter says why, nothing moves.
TEST(TradeOfferDay, AnAcceptedOfferConfirmedAfterTheDeadlineIsNotCarriedOut)
{
    TradeOfferDayDayWorld w(4);
    rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
    CTeam* human = w.world.teams.at(0);
    CTeam* partner = w.world.teams.at(1);
    w.makeHuman(human);
    TradeOfferDayDayWorld::setDate(kTradeOfferDayDeadline.addDays(-10));
    TradeOffer* offer = buildOffer(human, partner);
    const QVector<int32_t> given = offer->proposerPlayers;
    const QVector<int32_t> taken = offer->partnerPlayers;
    const int before = w.db->m_lMessages.size();
    ASSERT_TRUE(proposeTradeOffer(offer->id, g_CurrentManagerIndex).sent);
    for (int day = 0; day < 5 && offer->status == TRADE_STATUS_BY_HUMAN; ++day)
        AdvanceWorldDate();
    ASSERT_EQ(offer->status, TRADE_STATUS_AGREED);
    Message* letter = nullptr;
    for (int i = before; i < w.db->m_lMessages.size(); ++i)
        if (w.db->m_lMessages.at(i) && w.db->m_lMessages.at(i)->action == offer->id)
            letter = w.db->m_lMessages.at(i);
    ASSERT_NE(letter, nullptr);
    while (TradeOfferDayDayWorld::today() <= kTradeOfferDayDeadline)
        AdvanceWorldDate();
    ASSERT_EQ(offer->status, TRADE_STATUS_AGREED);  // still within its fourteen days
    const int history = g_TradeHistoryList.size();
    ProcessInboxAnswer(letter->id, 3);
    EXPECT_EQ(offer->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(g_TradeHistoryList.size(), history);
    for (int32_t id : given)
        EXPECT_EQ(g_PlayerList.at(id)->FranchiseId, human->id);
    for (int32_t id : taken)
        EXPECT_EQ(g_PlayerList.at(id)->FranchiseId, partner->id);
    EXPECT_TRUE(letter->GetBody().contains(QLatin1String("The trading deadline has passed.")))
        << letter->GetBody().toStdString();
}

// An offer sent the day before the deadline is answered after it: refused, and the manager is told why in a
// letter about the offer, as for every other answer. A transfer bid has no answer on the spot before its deadline,
// so this is the road every late bid takes.
TEST(TradeOfferDay, AnOfferAnsweredAfterTheDeadlineIsRefusedWithALetterThatSaysSo)
{
    for (const bool transfer : {false, true}) {
        SCOPED_TRACE(transfer ? "a transfer bid" : "a trade");
        TradeOfferDayDayWorld w(4);
        rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
        CTeam* human = w.world.teams.at(0);
        CTeam* partner = w.world.teams.at(1);
        w.makeHuman(human);
        const QDate sent = QDate(2020, 10, 1);
        TradeOfferDayDayWorld::setDate(sent);
        LeagueRules* rules = w.world.rules;
        TradeOffer* offer = nullptr;
        if (transfer) {
            // Bought for money: trading is off, transfers within the league are on.
            rules->Trading = false;
            rules->TransfersInLeague = true;
            rules->TransferDeadline = true;
            rules->TransferDeadlineDate = sent.addDays(1);
            g_CurrentTradeOfferId = -1;
            offer = startTradeOffer(human->id, partner->id);
            CPlayer* wanted = byAbility(partner).last();
            offer->mainPlayerId = wanted->id;
            offer->partnerPlayers = {wanted->id};
            ASSERT_TRUE(setTradeMoney(*offer, 0, 5000000).changed);
        } else {
            rules->TradingDeadlineDate = sent.addDays(1);
            offer = buildOffer(human, partner);
        }
        const int before = w.db->m_lMessages.size();
        const TradeProposal proposal = proposeTradeOffer(offer->id, g_CurrentManagerIndex);
        ASSERT_TRUE(proposal.sent) << proposal.message.toStdString();
        ASSERT_EQ(offer->isTrade, !transfer);
        for (int day = 0; day < 5 && offer->status == TRADE_STATUS_BY_HUMAN; ++day)
            AdvanceWorldDate();
        EXPECT_EQ(offer->status, TRADE_STATUS_REFUSED);
        EXPECT_EQ(offer->rejectionReason, TRADE_REASON_DEADLINE);
        ASSERT_EQ(lettersAbout(w, offer->id, before), 1);
        for (int i = before; i < w.db->m_lMessages.size(); ++i)
            if (const Message* m = w.db->m_lMessages.at(i); m && m->action == offer->id) {
                EXPECT_TRUE(m->GetTitle().endsWith(QLatin1String("NO WAY!"))) << m->GetTitle().toStdString();
                EXPECT_TRUE(m->GetBody().contains(transfer ? QLatin1String("The transfer deadline has passed")
                                                           : QLatin1String("The trading deadline has passed")))
                    << m->GetBody().toStdString();
            }
        g_CurrentTradeOfferId = -1;
    }
}

TEST(TradeOfferDay, ThreeDaysBeforeTheDeadlineTheSameOfferIsGradedAtOnce)
{
    TradeOfferDayDayWorld w(4);
    rkv_test::readyTradingLeague(w.world, kTradeOfferDayDeadline, kTradeOfferDaySeasonEnd);
    CTeam* human = w.world.teams.at(0);
    CTeam* partner = w.world.teams.at(1);
    w.makeHuman(human);
    TradeOfferDayDayWorld::setDate(kTradeOfferDayDeadline.addDays(-3));
    w.addEvent(5, kTradeOfferDayDeadline, w.world.league->m_iId);
    TradeOffer* offer = buildOffer(human, partner);
    const TradeProposal proposal = proposeTradeOffer(offer->id, g_CurrentManagerIndex);
    ASSERT_TRUE(proposal.message.isEmpty()) << proposal.message.toStdString();
    EXPECT_TRUE(proposal.immediate);
    EXPECT_FALSE(proposal.sent);
    EXPECT_EQ(proposal.sentence, tradeGradeSentence(proposal.grade, *offer, partner));
    EXPECT_EQ(proposal.finalizeEnabled, proposal.grade >= 6);
    EXPECT_EQ(offer->status, TRADE_STATUS_NEW);
    // Finalized from the answer on the spot.
    if (proposal.finalizeEnabled) {
        const int history = g_TradeHistoryList.size();
        EXPECT_TRUE(completeTradeOffer(offer->id).done);
        EXPECT_EQ(g_TradeHistoryList.size(), history + 1);
    }
}

}  // namespace
