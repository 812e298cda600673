// The user's commands: each refuses with a reason and changes nothing when its check fails, and changes the record
// when it passes.
#include "app/dialogs/question_texts.h"
#include "commands/draft_commands.h"
#include "commands/league_commands.h"
#include "commands/editor_commands.h"
#include "commands/game_commands.h"
#include "commands/lines_commands.h"
#include "commands/match_commands.h"
#include "commands/news_commands.h"
#include "commands/picture_commands.h"
#include "commands/player_commands.h"
#include "commands/question_commands.h"
#include "commands/roster_commands.h"
#include "commands/staff_commands.h"
#include "commands/tactics_commands.h"
#include "commands/trade_commands.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "support/other_program_lock.h"
#include "support/saved_game_folder.h"
#include "world/leagues/game.h"
#include "world/stat_lines.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/league_test_helpers.h"
#include "world/personal.h"
#include "world/shortlist.h"
#include "world/players/player.h"
#include "world/players/contract.h"
#include "world/teams/roster_moves.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The small world a command test works in: one league, one club and one player of it. Where a test
// makes it inside its loop, each case starts afresh and what one case changes cannot reach the
// next.
struct CommandWorld
{
    rkv_test::LeagueWorld world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;

    CommandWorld()
    {
        league = world.addLeague(10);
        club = world.addTeam(league->m_iId);
        player = world.addPlayer(club->id);
        // Fixed start values. A refusal is recognised by the centre and the 12 still being there,
        // and the two flags start false so that a command which sets them can be seen.
        player->Position = POSITION_CENTRE;
        player->JerseyNumber = 12;
        player->Dressed = false;
        player->LineupChanged = false;
    }
    // Gives the entry in g_RulesList itself, not a copy, so a rule written here is the one that
    // code reading the list will find.
    LeagueRules& rules() { return *g_RulesList[league->m_nRulesIndex]; }
};

TEST(PlayerCommands, AValueOutsideItsRangeIsRefusedAndChangesNothing)
{
    // A case pairs a command with the field to read back. The numbers sit on both sides of the
    // limits: 1 and 99 pass, 0 and 100 do not; position 5 passes, 6 and -1 do not. 0 is refused as
    // a number to set, yet it is what clearJerseyNumber leaves, so it stands for no number.
    struct Case
    {
        const char* what;
        std::function<CommandResult(CPlayer&)> command;
        // For the two role cases this reads Position, so they show that a refused role leaves the
        // player's position alone.
        std::function<int(const CPlayer&)> field;
        bool ok;
        int after;  // the field afterwards (12 and POSITION_CENTRE before)
    };
    const Case cases[] = {
        {"number 99", [](CPlayer& p) { return commands::setJerseyNumber(p, 99); },
         [](const CPlayer& p) { return int(p.JerseyNumber); }, true, 99},
        {"number 1", [](CPlayer& p) { return commands::setJerseyNumber(p, 1); },
         [](const CPlayer& p) { return int(p.JerseyNumber); }, true, 1},
        {"number 0", [](CPlayer& p) { return commands::setJerseyNumber(p, 0); },
         [](const CPlayer& p) { return int(p.JerseyNumber); }, false, 12},
        {"number 100", [](CPlayer& p) { return commands::setJerseyNumber(p, 100); },
         [](const CPlayer& p) { return int(p.JerseyNumber); }, false, 12},
        {"number taken back", [](CPlayer& p) { return commands::clearJerseyNumber(p); },
         [](const CPlayer& p) { return int(p.JerseyNumber); }, true, 0},
        {"goalie", [](CPlayer& p) { return commands::setPlayerPosition(p, POSITION_GOALIE); },
         [](const CPlayer& p) { return p.Position; }, true, POSITION_GOALIE},
        {"position 5", [](CPlayer& p) { return commands::setPlayerPosition(p, 5); },
         [](const CPlayer& p) { return p.Position; }, true, 5},
        {"position 6", [](CPlayer& p) { return commands::setPlayerPosition(p, 6); },
         [](const CPlayer& p) { return p.Position; }, false, POSITION_CENTRE},
        {"position -1", [](CPlayer& p) { return commands::setPlayerPosition(p, -1); },
         [](const CPlayer& p) { return p.Position; }, false, POSITION_CENTRE},
        {"role 15", [](CPlayer& p) { return commands::setPlayerRole(p, 15); },
         [](const CPlayer& p) { return p.Position; }, false, POSITION_CENTRE},
        {"supplementary role 9", [](CPlayer& p) { return commands::setPlayerSecondRole(p, 9); },
         [](const CPlayer& p) { return p.Position; }, false, POSITION_CENTRE},
    };
    for (const Case& c : cases) {
        CommandWorld w;
        const CommandResult r = c.command(*w.player);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.reason.isEmpty(), c.ok) << c.what << ": a refusal says why, a done command says nothing";
        EXPECT_EQ(c.field(*w.player), c.after) << c.what;
    }
}

TEST(RosterCommands, DressingKeepsTheLeaguesLimitAndMarksTheManagersMove)
{
    struct Case
    {
        const char* what;
        // The player is not dressed at the start and is the only one added to the club, so a limit
        // of 0 is full at once and 20 has room.
        int dressedList;  // the league's limit of dressed players
        bool club;        // the player plays for the club (else he is a free agent)
        int code;         // the refusal's code, or kAllowed
    };
    const Case cases[] = {
        {"room on the list", 20, true, rostermoves::kAllowed},
        {"the list is full", 0, true, rostermoves::kDressedLimit},
        {"no club of his", 20, false, rostermoves::kDressedLimit},
    };
    for (const Case& c : cases) {
        CommandWorld w;
        w.rules().DressedList = uint16_t(c.dressedList);
        if (!c.club)
            w.player->teamId = -1;
        const CommandResult r = commands::dressPlayer(*w.player);
        const bool allowed = c.code == rostermoves::kAllowed;
        EXPECT_EQ(r.ok, allowed) << c.what;
        // A done command carries code 0 whatever value kAllowed has; the rostermoves code is
        // handed on only with a refusal.
        EXPECT_EQ(r.code, allowed ? 0 : c.code) << c.what;
        EXPECT_EQ(w.player->Dressed, allowed) << c.what;
        EXPECT_EQ(w.player->LineupChanged, allowed) << c.what;
    }
}

TEST(RosterCommands, ARemovalFromTheLinesIsTheManagersMoveAndNoOneReplacesHimself)
{
    CommandWorld w;
    EXPECT_TRUE(commands::removeFromLines(*w.club, *w.player));
    EXPECT_TRUE(w.player->LineupChanged);
    const CommandResult self = commands::replaceInLines(*w.club, *w.player, *w.player);
    EXPECT_FALSE(self);
    EXPECT_FALSE(self.reason.isEmpty());
}

TEST(RosterCommands, AMoveForNoPlayerIsRefusedWithItsCode)
{
    CommandWorld w;
    RosterMoveOutcome outcome;
    // Set to true on purpose: the command has to reset it even when it finds no player to move.
    outcome.changed = true;
    const CommandResult none = commands::makeRosterMove(rostermoves::kRelease, w.club->id, 99999, 0, &outcome);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.code, rostermoves::kRelease);
    EXPECT_FALSE(outcome.changed);
}

TEST(RosterCommands, AReleaseOfTheDialogBooksItsBuyoutAndPostsTheClubsReleaseNews)
{
    // Four releases that differ in the move's code, the season and the waiver rule. During the
    // season the plain release fails because buyouts are off, while the release after cleared
    // waivers goes through under the same rules. With unconditional waivers on, the plain release
    // leaves the player in the club's franchise.
    struct Case
    {
        const char* what;
        int code;
        bool offseason;
        bool unconditionalWaivers;
        bool released;  // else he stays (or goes on waivers) and no news is posted
    };
    const Case cases[] = {
        {"his own club's release in the off-season", rostermoves::kRelease, true, false, true},
        {"a release in the season without buyouts", rostermoves::kRelease, false, false, false},
        {"a release onto unconditional waivers", rostermoves::kRelease, true, true, false},
        {"the release of a player who cleared waivers", rostermoves::kClearedWaivers, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandWorld w;
        // The release news is read from this database, so it is made the open one for the round.
        // The old pointer is put back before db goes out of scope, or the global would be left
        // pointing at a dead object.
        DATABASE db(QStringLiteral("Release.lg"));
        DATABASE* previous = g_DATABASE;
        g_DATABASE = &db;
        CPersonal manager;
        // The id is the index the manager is about to get in g_PersonalList, so it has to be read
        // before the append.
        manager.id = g_PersonalList.size();
        manager.teamId = w.club->id;
        manager.humanManager = true;
        // The list now holds a pointer to a local variable, which is why removeAll takes it out
        // again at the end of the round.
        g_PersonalList.append(&manager);
        w.league->m_nSeasonPhase = c.offseason ? SEASON_OFFSEASON : SEASON_REGULAR;
        w.rules().BuyoutRegSeason = false;
        w.rules().SalaryCap = 80000000;
        w.rules().UnconditionalWaivers = c.unconditionalWaivers;
        w.rules().UsesWaivers = c.unconditionalWaivers;
        w.rules().WaiverCounter = 2;
        w.player->FranchiseId = w.club->id;
        w.player->AddContract();
        // The reference points into the Contracts list. Adding another contract could move the
        // entries and leave it dangling, so it is taken after AddContract and no more are added.
        Contract& contract = w.player->Contracts.last();
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TeamId = w.club->id;
        contract.Type = CONTRACT_TYPE_STANDARD;
        // Pay in three slots gives the buyout an amount to be worked out from; with no salary the
        // penalty sum could stay 0 even for a proper release.
        for (int slot = 0; slot < 3; ++slot)
            contract.SetSalary(slot, 0, 3000000);

        RosterMoveOutcome outcome;
        const CommandResult r =
            commands::makeRosterMove(c.code, w.club->id, w.player->GetId(), manager.id, &outcome);
        EXPECT_EQ(w.player->GetFranchiseId() == -1, c.released);
        // Summed over all entries, in 64 bits, so it does not matter in which of them the buyout
        // is booked.
        int64_t penalties = 0;
        for (int32_t penalty : w.club->capPenalties)
            penalties += penalty;
        // Booking and release have to agree both ways: a buyout without a release is as wrong as a
        // release without a buyout.
        EXPECT_EQ(penalties > 0, c.released) << "the buyout the dialog asked the user to pay is booked";
        if (c.released) {
            EXPECT_TRUE(r.ok);
            ASSERT_EQ(db.m_lMessages.size(), 1);
            const Message* news = db.m_lMessages.first();
            EXPECT_TRUE(news->textId == 517 || news->textId == 518) << news->textId;
            EXPECT_EQ(news->teamIds[0], w.club->id);
        } else {
            EXPECT_TRUE(db.m_lMessages.isEmpty()) << "no release, no release news";
        }
        g_PersonalList.removeAll(&manager);
        g_DATABASE = previous;
    }
}

TEST(StaffCommands, AScoutIsRefusedForAPlayerTheClubKnowsAllAbout)
{
    struct Case
    {
        const char* what;
        bool scout;
        int reportLevel;  // the club's report on the player (-1: none)
        // The table also fixes the order of the two checks. With a complete report and no scout
        // the answer is kHeavilyScouted, so the report decides first; kNoScout comes when the
        // report does not already rule the scouting out. Level 3 still allows it, 4 does not.
        int code;
    };
    const Case cases[] = {
        {"no report", true, -1, 0},
        {"a report in progress", true, 3, 0},
        {"a complete report", true, 4, commands::kHeavilyScouted},
        {"a complete report, no scout", false, 4, commands::kHeavilyScouted},
        {"no scout", false, -1, commands::kNoScout},
    };
    for (const Case& c : cases) {
        CommandWorld w;
        CPersonal scout;
        scout.hasAssignment = 0;
        if (c.reportLevel >= 0) {
            auto* report = new ScoutReport;
            report->teamId = w.club->id;
            report->level = uint16_t(c.reportLevel);
            w.player->ScoutReports.append(report);
        }
        const CommandResult r = commands::putFirstOnScoutsList(c.scout ? &scout : nullptr, *w.player, w.club);
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_EQ(r.ok, c.code == 0) << c.what;
        if (c.code == commands::kHeavilyScouted) {
            EXPECT_EQ(r.reason, QStringLiteral("This player has already been heavily scouted.")) << c.what;
        }
        // value(0, -1) gives -1 for an empty list, so the refused cases need no branch of their
        // own. Where no scout was handed over, the local one has to look untouched too.
        EXPECT_EQ(scout.scoutCandidates.value(0, -1), r.ok ? w.player->GetId() : -1) << c.what;
        EXPECT_EQ(scout.hasAssignment, r.ok ? 1 : 0) << c.what;
    }
}

TEST(StaffCommands, TheManagersOptionsAndTheFarmClubsUsage)
{
    CommandWorld w;
    CPersonal manager;
    // Each option starts at another value than the one set below, so a setter that does nothing is
    // caught.
    manager.injuryFilter = manager.dayToDayFilter = 0;
    manager.doNotDisturb = manager.commissionerMode = manager.coachGames = false;
    manager.mayBeDismissed = true;
    EXPECT_TRUE(commands::setInjuryFilter(manager, 2));
    EXPECT_TRUE(commands::setDayToDayFilter(manager, 3));
    EXPECT_TRUE(commands::setDoNotDisturb(manager, true));
    EXPECT_TRUE(commands::setCommissionerMode(manager, true));
    EXPECT_TRUE(commands::setCoachesGames(manager, true));
    EXPECT_TRUE(commands::setMayBeDismissed(manager, false));
    EXPECT_EQ(manager.injuryFilter, 2);
    EXPECT_EQ(manager.dayToDayFilter, 3);
    EXPECT_TRUE(manager.doNotDisturb && manager.commissionerMode && manager.coachGames);
    EXPECT_FALSE(manager.mayBeDismissed);

    EXPECT_TRUE(commands::setAutoPlayStopOn(manager, int(AutoPlayStop::Injury), true));
    EXPECT_TRUE(autoPlayStop(manager, int(AutoPlayStop::Injury)));
    for (int id : {10, 16}) {
        const CommandResult none = commands::setAutoPlayStopOn(manager, id, true);
        EXPECT_FALSE(none) << id;
        EXPECT_FALSE(none.reason.isEmpty()) << id;
    }

    // Both ends of the range and one step beyond each; the ends themselves count as inside.
    const int usages[] = {CTeam::kUseBestProspects - 1, CTeam::kUseBestProspects, CTeam::kUseBestPlayers,
                          CTeam::kUseBestPlayers + 1};
    for (int usage : usages) {
        // Put back in each round, since an accepted usage overwrites it and a refusal is
        // recognised by this value being left.
        w.club->prospectWeightMode = CTeam::kUseBestPlayers;
        const bool inRange = usage >= CTeam::kUseBestProspects && usage <= CTeam::kUseBestPlayers;
        EXPECT_EQ(bool(commands::setFarmPlayerUsage(*w.club, usage)), inRange) << usage;
        EXPECT_EQ(int(w.club->prospectWeightMode), inRange ? usage : int(CTeam::kUseBestPlayers)) << usage;
    }
}

TEST(ClubCommands, TheDraftListTheLinesWarningAndTheUnreadMail)
{
    CommandWorld w;
    EXPECT_FALSE(commands::removeFromDraftList(*w.club, *w.player)) << "he is not on the list";
    EXPECT_TRUE(commands::addToDraftList(*w.club, *w.player));
    EXPECT_EQ(w.club->draftList, QList<CPlayer*>{w.player});
    EXPECT_TRUE(commands::removeFromDraftList(*w.club, *w.player));
    EXPECT_TRUE(w.club->draftList.isEmpty());

    // Set so that each answer has something to clear; -1 is the value for no player to report.
    w.club->injuredPlayerToReport = w.player->id;
    w.club->unreadMessageFlag = true;
    EXPECT_TRUE(commands::answerInjuryWarning(*w.club));
    EXPECT_TRUE(commands::answerUnreadMail(*w.club));
    EXPECT_TRUE(commands::setGoalieRotationLock(*w.club, true));
    EXPECT_EQ(w.club->injuredPlayerToReport, -1);
    EXPECT_FALSE(w.club->unreadMessageFlag);
    EXPECT_TRUE(w.club->goalieRotationLock);

    // A turned-down contract of a club without an owner changes no one; of no club it is refused.
    EXPECT_TRUE(commands::turnDownContractExtension(w.club->id));
    EXPECT_FALSE(commands::turnDownContractExtension(-1));
    // The size of the list is the first index past its end, so this and the -1 above stand just
    // outside the valid club ids on either side.
    EXPECT_FALSE(commands::turnDownContractExtension(g_TeamList.size()));
}

TEST(ClubCommands, TheProtectedListTheDraftListTheCoachingPostsAndTheEngineTargets)
{
    CommandWorld w;
    // The last argument of protectPlayer decides what happens to this flag. With false it is left
    // alone; with true it is cleared, even though the player is on the list already.
    w.club->workingFlag2 = true;
    EXPECT_TRUE(commands::protectPlayer(*w.club, *w.player, false));
    EXPECT_TRUE(commands::protectPlayer(*w.club, *w.player, false));
    EXPECT_EQ(w.club->protectedList, QList<CPlayer*>{w.player}) << "protected once";
    EXPECT_TRUE(w.club->workingFlag2);
    EXPECT_TRUE(commands::protectPlayer(*w.club, *w.player, true));
    EXPECT_FALSE(w.club->workingFlag2) << "a confirmed protection uses up the extra one";

    (void)commands::addToDraftList(*w.club, *w.player);
    EXPECT_TRUE(commands::clearDraftList(*w.club));
    EXPECT_TRUE(w.club->draftList.isEmpty());

    const int32_t before = w.club->coachingStaffSlots[0];
    // COACH_SLOT_COUNT and g_PersonalList.size() are each one past the last valid index. They are
    // tried in separate calls, so that a bad post and a bad person are each refused on their own.
    EXPECT_FALSE(commands::assignCoachingPost(*w.club, COACH_SLOT_COUNT, 0)) << "no such post";
    EXPECT_FALSE(commands::assignCoachingPost(*w.club, 0, g_PersonalList.size())) << "no such person";
    EXPECT_EQ(w.club->coachingStaffSlots[0], before);

    // Three different numbers, so a target written to another one's field would show.
    EXPECT_TRUE(commands::setLeagueEngineTargets(*w.league, 6.5, 1.6, 7.25));
    EXPECT_DOUBLE_EQ(w.rules().GoalsPerGame, 6.5);
    EXPECT_DOUBLE_EQ(w.rules().AssistsPerGoal, 1.6);
    EXPECT_DOUBLE_EQ(w.rules().PenaltiesPerGame, 7.25);
    EXPECT_DOUBLE_EQ(w.league->GetGoalsPerGame(), 6.5);
}

TEST(ClubCommands, TheUnreadCountNeverFallsBelowZeroAndOnlyAnOpenAnsweredOfferIsDeclined)
{
    CPersonal manager;
    manager.unreadMessages = 2;
    // Lowering by 0 is reported as refused, since nothing changes. Lowering by 5 from 1 is done,
    // but it stops at 0 instead of running to -4.
    EXPECT_FALSE(commands::lowerUnreadCount(manager, 0));
    EXPECT_EQ(manager.unreadMessages, 2);
    EXPECT_TRUE(commands::lowerUnreadCount(manager, 1));
    EXPECT_EQ(manager.unreadMessages, 1);
    EXPECT_TRUE(commands::lowerUnreadCount(manager, 5));
    EXPECT_EQ(manager.unreadMessages, 0);

    struct Case
    {
        const char* what;
        int status;
        // Declining needs an offer that is not closed and no longer waits: the agreed one with
        // delay 0 passes and becomes refused, while the one sent by the human club with a delay of
        // 2 keeps its status.
        uint16_t answerDelay;
        bool declined;
    };
    const Case cases[] = {
        {"a closed offer", TRADE_STATUS_CLOSED, 0, false},
        {"an offer that waits for its answer", TRADE_STATUS_BY_HUMAN, 2, false},
        {"an answered offer", TRADE_STATUS_AGREED, 0, true},
    };
    for (const Case& c : cases) {
        TradeOffer offer;
        offer.status = c.status;
        offer.answerDelay = c.answerDelay;
        EXPECT_EQ(bool(commands::declineTradeOffer(offer)), c.declined) << c.what;
        EXPECT_EQ(offer.status, c.declined ? int(TRADE_STATUS_REFUSED) : c.status) << c.what;
    }
}

TEST(ClubCommands, TheLeagueToolsHealAnInjuryAndLeaveTheReserveAlone)
{
    struct Case
    {
        const char* what;
        int rosterStatus;
        // Healing turns roster status 1 into 0 and leaves 2 and 0 as they are, so only the status
        // that goes with the injury is undone.
        int after;
    };
    const Case cases[] = {{"on the injury list", 1, 0}, {"on the reserve", 2, 2}, {"on the roster", 0, 0}};
    for (const Case& c : cases) {
        CommandWorld w;
        w.player->InjuryId = 3;
        w.player->InjuryDaysLeft = 12;
        w.player->InjuryStage = 2;
        w.player->InjuryRecovering = true;
        w.player->RosterStatus = c.rosterStatus;
        EXPECT_TRUE(commands::healInjury(*w.player)) << c.what;
        EXPECT_EQ(w.player->InjuryId, -1) << c.what;
        EXPECT_EQ(w.player->InjuryDaysLeft, 0) << c.what;
        EXPECT_FALSE(w.player->InjuryRecovering) << c.what;
        EXPECT_EQ(w.player->RosterStatus, c.after) << c.what;
    }
    CommandWorld w;
    EXPECT_TRUE(commands::clearFromRosters(*w.player));
    // Both ids have to go, the club he plays for and the organisation that holds him. Clearing one
    // alone would leave him tied to a club.
    EXPECT_EQ(w.player->teamId, -1);
    EXPECT_EQ(w.player->FranchiseId, -1);
}

TEST(PlayerCommands, ThePictureMenuMakesHimOlderAndHeavierOnlyByAnAmount)
{
    CommandWorld w;
    w.player->birthDate = QDate(2000, 5, 17);
    w.player->weight = 190;
    // An amount of 0 counts as a refusal, not as a change of nothing. Five years older moves the
    // birth date back from 2000 to 1995, with day and month kept.
    EXPECT_FALSE(commands::makeOlder(*w.player, 0));
    EXPECT_FALSE(commands::addWeight(*w.player, 0));
    EXPECT_EQ(w.player->birthDate, QDate(2000, 5, 17));
    EXPECT_EQ(w.player->weight, 190);
    EXPECT_TRUE(commands::makeOlder(*w.player, 5));
    EXPECT_TRUE(commands::addWeight(*w.player, 10));
    EXPECT_EQ(w.player->birthDate, QDate(1995, 5, 17));
    EXPECT_EQ(w.player->weight, 200);
}

TEST(MatchCommands, TheShownHighlightsFollowTheGamesEvents)
{
    Game game;
    GameEvent event;
    GameEvent* first = &event;
    // Both calls must leave the shown list empty: there is no last event to take yet, and a null
    // event must not be appended.
    EXPECT_FALSE(commands::showLatestHighlight(game)) << "no event yet";
    EXPECT_FALSE(commands::showHighlight(game, nullptr));
    EXPECT_TRUE(game.m_lShownHighlights.isEmpty());
    game.m_lEvents.append(first);
    EXPECT_TRUE(commands::showLatestHighlight(game));
    EXPECT_EQ(game.m_lShownHighlights, QList<GameEvent*>{first});
    // An empty selection is a valid one: it clears the shown list but leaves the game's events,
    // from which showAllHighlights fills it again.
    EXPECT_TRUE(commands::keepShownHighlights(game, {}));
    EXPECT_TRUE(game.m_lShownHighlights.isEmpty());
    EXPECT_TRUE(commands::showAllHighlights(game));
    EXPECT_EQ(game.m_lShownHighlights, game.m_lEvents);
    game.m_lEvents.clear();  // the game owns its events: this one is the test's
}

}  // namespace

namespace {

TEST(TacticsAndLinesCommands, ASettingOrSlotThatIsNoneOfTheClubsIsRefusedAndChangesNothing)
{
    CommandWorld w;
    // All seven weights start at the same 5, so a stray write to any of them can be seen at the
    // end.
    for (int weight = 0; weight < 7; ++weight)
        w.club->goalieRotationSettings[weight] = 5;
    struct Case
    {
        const char* what;
        std::function<CommandResult(CTeam&)> command;
        bool ok;
    };
    // One call that passes stands among calls that name an index, a value, a box or a slot the
    // club does not have. The passing one writes 9 to weight 0. The refused ones aim at index 7,
    // one past the end, and at a value of -1 for weight 1, which must therefore still be 5. The
    // club is shared by all cases, so the check after the loop covers them together.
    const Case cases[] = {
        {"goalie start 0", [](CTeam& t) { return commands::setGoalieStart(t, 0, 9); }, true},
        {"goalie start 7", [](CTeam& t) { return commands::setGoalieStart(t, 7, 9); }, false},
        {"goalie start below 0", [](CTeam& t) { return commands::setGoalieStart(t, 1, -1); }, false},
        {"no such combo", [](CTeam& t) { return commands::setGlobalTactic(t, QStringLiteral("no_such_box"), 0); }, false},
        {"tactic type 4", [](CTeam& t) { return commands::setTeamTactic(t, 4, nullptr); }, false},
        {"tactic type -1", [](CTeam& t) { return commands::setTeamTactic(t, -1, nullptr); }, false},
        {"roles of type 4", [](CTeam& t) { return commands::clearTeamTacticRoles(t, 4); }, false},
        {"a role line that is none", [](CTeam& t) { return commands::clearSpotRole(t, 9, 0, true); }, false},
        {"a slot family that is none", [](CTeam& t) { return commands::clearLineSlot(t, 99, 0); }, false},
        {"a placement on no slot", [](CTeam& t) { return commands::placeInLineSlot(t, 99, 0, 0); }, false},
    };
    for (const Case& c : cases) {
        const CommandResult r = c.command(*w.club);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.reason.isEmpty(), c.ok) << c.what;
    }
    EXPECT_EQ(w.club->goalieRotationSettings[0], 9);
    for (int weight = 1; weight < 7; ++weight)
        EXPECT_EQ(w.club->goalieRotationSettings[weight], 5) << weight;
    // This time the player is a real one, so only the slot can be the reason.
    const CommandResult noSlot = commands::placeInLineSlot(*w.club, 99, 0, w.player->id);
    EXPECT_EQ(noSlot.code, commands::kNoSlot);
}

}  // namespace

namespace {

TEST(TradeCommands, AnEditTheRulesRefuseChangesNothingAndTellsWhatTheScreenShows)
{
    CommandWorld w;
    CTeam* partner = w.world.addTeam(w.league->m_iId);
    QVector<CPlayer*> ours;
    for (int i = 0; i < 6; ++i)
        ours << w.world.addPlayer(w.club->id);
    TradeOffer offer;
    offer.proposerTeamId = w.club->id;
    offer.partnerTeamId = partner->id;

    const CommandResult neither =
        commands::addToTrade(offer, partner->id + 1, TRADE_BROWSE_PLAYERS, ours[0]->id, -1, -1);
    EXPECT_FALSE(neither);
    // Refusals come in two sorts: kNothingToTell lets the screen stay silent, while the code 0
    // below comes with a reason to be shown.
    EXPECT_EQ(neither.code, commands::kNothingToTell) << "a row of neither club: nothing to tell";
    const CommandResult nobody = commands::addToTrade(offer, w.club->id, TRADE_BROWSE_PLAYERS, 99999, -1, -1);
    EXPECT_FALSE(nobody);
    EXPECT_EQ(nobody.code, 0);
    EXPECT_EQ(nobody.reason, QStringLiteral("This player is no longer in the league."));
    EXPECT_TRUE(offer.proposerPlayers.isEmpty());

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(commands::addToTrade(offer, w.club->id, TRADE_BROWSE_PLAYERS, ours[i]->id, -1, -1)) << i;
    const CommandResult sixth = commands::addToTrade(offer, w.club->id, TRADE_BROWSE_PLAYERS, ours[5]->id, -1, -1);
    EXPECT_FALSE(sixth);
    EXPECT_EQ(sixth.reason, QStringLiteral("You cannot offer more than five players and/or picks."));
    EXPECT_EQ(offer.proposerPlayers.size(), 5);

    EXPECT_TRUE(commands::removeFromTrade(offer, 0, ours[0]->id, -1, -1, -1));
    EXPECT_EQ(offer.proposerPlayers.size(), 4);
    // Player 1 is in the offer, so it is the side number that gets this refused; sides are 0 for
    // the proposer and 1 for the partner.
    EXPECT_FALSE(commands::removeFromTrade(offer, 2, ours[1]->id, -1, -1, -1)) << "no third side";
    EXPECT_TRUE(commands::setTradeMoney(offer, 1, 250000));
    EXPECT_EQ(offer.moneyFromPartner, 250000);
    EXPECT_FALSE(commands::setTradeMoney(offer, 2, 1));
    EXPECT_FALSE(commands::chooseTradePartner(offer, 99999));
    EXPECT_EQ(offer.partnerTeamId, partner->id);
    EXPECT_FALSE(commands::finalizeTrade(99999)) << "no such offer";
}

}  // namespace

namespace {

TEST(EditorAndQuestionCommands, ASaveOfNoRecordAndAYesThatDoesNothingAreRefused)
{
    CommandWorld w;
    EditSaveResult result;
    // Starts as true so that a refusal which forgets to fill in the result is caught.
    result.saved = true;
    const CommandResult player = commands::savePlayer(PlayerEditRecord(), &result);
    EXPECT_FALSE(player);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(player.reason, result.error);
    EXPECT_FALSE(player.reason.isEmpty());
    EXPECT_FALSE(commands::saveStaffMember(StaffEditRecord()));
    EXPECT_FALSE(commands::saveClub(TeamEditRecord()));

    QuestionReply reply;
    const CommandResult handedOn = commands::answerYes(QUESTION_DELETE_ALL_MESSAGES, 0, {}, &reply);
    EXPECT_TRUE(handedOn) << "the yes hands its request on";
    EXPECT_EQ(reply.relay, QuestionRelay::DeleteAllMessages);
    // The same reply is used again, still holding DeleteAllMessages from the call before. It must
    // come back as None, or the caller would act on a request that was never made.
    const CommandResult none = commands::answerYes(999, 0, {}, &reply);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.reason.isEmpty());
    EXPECT_EQ(reply.relay, QuestionRelay::None);
}

}  // namespace

TEST(GameCommands, RenamingWithoutAnOpenGameIsRefused)
{
    DATABASE* const open = g_DATABASE;
    // With no database open there is no game to rename, and the command must notice that before
    // using the pointer. The global is put back straight after the call, so the checks and later
    // tests find it as it was.
    g_DATABASE = nullptr;
    const CommandResult renamed = commands::renameGame(QStringLiteral("Renamed"), QStringLiteral("Renamed.lg"));
    g_DATABASE = open;
    EXPECT_FALSE(renamed);
    EXPECT_FALSE(renamed.reason.isEmpty());
}

namespace {

// Two clubs of one league (three for another club's offer) with their rules' roster and trade limits open, the
// first the user's; the players are added by the tests.
class ClubCommandsWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<rkv_test::FixtureWorld>(3);
        club = world->teams.at(0);
        other = world->teams.at(1);
        third = world->teams.at(2);
        rules = world->rules;
        rules->ContractMaximum = 0;  // no limit
        rules->Trading = true;
        rules->TradingDeadline = false;
        // Limits far above the number of players added, so a foreign player is turned away only
        // where a test lowers them.
        rules->MaxForeignPlayers = 99;
        rules->ForeignLimitLeagueNation = 99;
        rules->ForeignLimitOtherNation = 99;
    }
    void TearDown() override
    {
        // qDeleteAll frees the offers but leaves their pointers in the list, so the clear has to
        // follow. The list is global: a leftover offer would turn up in the next test, and one of
        // them expects to start with none.
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
        world.reset();
    }
    CPlayer* add(CTeam* team, int position = POSITION_CENTRE, int nation = 0)
    {
        CPlayer* player = world->addFictionalPlayer(team, nation, position, 5, 25);
        player->InjuryId = -1;
        return player;
    }
    // On his organisation's league's waiver list, as the league's waiver move puts him.
    CPlayer* waived(CTeam* team, CLeague* league)
    {
        CPlayer* player = add(team);
        // An entry takes two places in this flat list, the player's id and a number after it, so
        // both must be appended together.
        league->m_vWaivers << player->id << 2;
        player->RosterStatus = 2;
        return player;
    }

    std::unique_ptr<rkv_test::FixtureWorld> world;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    CTeam* third = nullptr;
    LeagueRules* rules = nullptr;
};

TEST_F(ClubCommandsWorld, TheCaptaincyGoesOnlyToASkaterOfTheClubWhoDoesNotHoldItYet)
{
    CPlayer* captain = add(club);
    CPlayer* assistant = add(club);
    club->captain = captain->id;
    club->firstAlternateCaptain = assistant->id;
    club->secondAlternateCaptain = -1;

    // Done: the assistant becomes captain, the old captain loses it and his own first assistant's slot goes empty.
    ASSERT_TRUE(commands::appointCaptain(*club, *assistant, 0));
    EXPECT_EQ(club->captain, assistant->id);
    EXPECT_EQ(club->firstAlternateCaptain, -1);
    // The old captain is not moved into a free assistant's slot by the change. He gets a post
    // again only through the next call, where slot 2 is the second assistant's.
    EXPECT_EQ(club->secondAlternateCaptain, -1);
    ASSERT_TRUE(commands::appointCaptain(*club, *captain, 2));
    EXPECT_EQ(club->secondAlternateCaptain, captain->id);

    CPlayer* goalie = add(club, POSITION_GOALIE);
    // Makes sure by the player's best position, and not just by the one asked for, that the goalie
    // case is really about a goalie.
    ASSERT_EQ(goalie->GetBestPosition(), POSITION_GOALIE);
    CPlayer* elsewhere = add(other);
    CPlayer* retired = add(club);
    retired->retired = true;
    struct Case
    {
        const char* what;
        CPlayer* player;
        int slot;
    };
    // The first two cases take a skater who could be appointed and spoil the slot; the rest take a
    // valid slot and spoil the player. Valid slots are 0 to 2, so 3 and -1 lie just outside.
    const Case cases[] = {
        {"no such slot", add(club), 3},
        {"below the slots", add(club), -1},
        {"a goalie", goalie, 1},
        {"another club's player", elsewhere, 1},
        {"retired", retired, 1},
        {"the captain named captain again", assistant, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandResult r = commands::appointCaptain(*club, *c.player, c.slot);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_EQ(club->captain, assistant->id);
        EXPECT_EQ(club->firstAlternateCaptain, -1);
        EXPECT_EQ(club->secondAlternateCaptain, captain->id);
    }
}

TEST_F(ClubCommandsWorld, AWaiverClaimNeedsAnotherClubsPlayerOfTheLeagueOnWaiversAndRoomForHim)
{
    CLeague* farLeague = world->addLeague(1);
    // The new league's club stands at the end of world->teams, so it is picked up at once; a club
    // added later would change what last() gives.
    CTeam* farClub = world->teams.last();
    CPlayer* onWaivers = waived(other, world->league);
    const QString name = onWaivers->GetFullName();
    struct Case
    {
        const char* what;
        // Run inside the loop and not while the table is built, so the changes of one case are
        // made after those of the case before it have been undone.
        std::function<const CPlayer*()> arrange;  // the player claimed, after the world is set
        // Left empty where only the presence of some reason matters, not its words.
        QString reason;
    };
    const Case cases[] = {
        {"not on waivers", [&] { return add(other); }, QString()},
        {"left the waiver list", [&] {
             world->league->RemoveFromWaivers(onWaivers->id);
             return onWaivers;
         }, QStringLiteral("%1 is not on waivers.").arg(name)},
        {"retired", [&] {
             onWaivers->retired = true;
             return onWaivers;
         }, QStringLiteral("%1 is not on waivers.").arg(name)},
        {"the club's own", [&] { return waived(club, world->league); }, QString()},
        {"another league's", [&] { return waived(farClub, farLeague); }, QString()},
        {"the contract maximum", [&] {
             // The limit is set to the number of contracts the club holds now, so one more would
             // pass it. Since 0 means no limit, the case needs that count to be above 0.
             rules->ContractMaximum = uint16_t(club->CountContracts(false));
             return onWaivers;
         }, QStringLiteral("Contract Maximum limit reached.")},
        {"every claim slot taken", [&] {
             // Made-up ids fill the slots, so the player is not among them and the claim fails for
             // want of a free place.
             for (int i = 0; i < club->waiverClaims.size(); ++i)
                 club->waiverClaims[i] = 90000 + i;
             return onWaivers;
         }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two copies are kept. This one is from before arrange and is put back at the end of the
        // round; arranged is from after it and is what a refused claim must leave alone. They
        // differ in the case with full slots, where arrange itself fills the claims.
        const QVector<int32_t> claims = club->waiverClaims;
        const CPlayer* player = c.arrange();
        const QVector<int32_t> arranged = club->waiverClaims;
        const CommandResult r = commands::claimOffWaivers(*club, *player);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.reason.isEmpty());
        if (!c.reason.isEmpty())
            EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(club->waiverClaims, arranged) << "no claim recorded";
        // The world back as it was for the next case.
        club->waiverClaims = claims;
        onWaivers->retired = false;
        rules->ContractMaximum = 0;
        // The case that took him off the list needs this; without the condition he would be
        // entered a second time after the others.
        if (!world->league->HasWaiverEntry(onWaivers->id))
            world->league->m_vWaivers << onWaivers->id << 2;
    }

    // Done: one claim, which a second claim does not repeat; the withdrawal takes it back once.
    ASSERT_TRUE(commands::claimOffWaivers(*club, *onWaivers));
    EXPECT_TRUE(club->CheckWaiverForPlayer(onWaivers->id));
    const CommandResult again = commands::claimOffWaivers(*club, *onWaivers);
    EXPECT_FALSE(again);
    EXPECT_EQ(again.reason, QStringLiteral("Your club has claimed %1 already.").arg(name));
    EXPECT_EQ(club->CountWaiverClaims(), 1);
    EXPECT_TRUE(commands::withdrawWaiverClaim(*club, *onWaivers));
    EXPECT_FALSE(club->CheckWaiverForPlayer(onWaivers->id));
    const CommandResult none = commands::withdrawWaiverClaim(*club, *onWaivers);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.reason.isEmpty());
}

// A call-up to the club, plain or for an injury, brings the organisation's own players up from its farm club; a farm
// club's own player is refused with the reason the window shows and stays where he plays, for up with the club he
// would be neither counted nor dressed.
TEST_F(ClubCommandsWorld, ACallUpTakesTheOrganisationsOwnPlayerButNeverAFarmClubsOwn)
{
    world->addLeague(1);
    CTeam* farm = world->teams.last();
    farm->parentTeams[0] = club->id;
    struct Case
    {
        const char* what;
        int code;
        bool farmClubsOwn;
    };
    const Case cases[] = {
        {"the organisation's own, called up", rostermoves::kMoveToTeam, false},
        {"the organisation's own, an emergency call-up", rostermoves::kEmergencyCallUp, false},
        {"the farm club's own, called up", rostermoves::kMoveToTeam, true},
        {"the farm club's own, an emergency call-up", rostermoves::kEmergencyCallUp, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both kinds of player end up playing for the farm club. They differ in FranchiseId: one
        // belongs to club and plays below it, the other belongs to the farm club itself, and on
        // that difference the call-up is decided.
        CPlayer* player = add(c.farmClubsOwn ? farm : club);
        player->teamId = farm->id;
        RosterMoveOutcome outcome;
        const CommandResult r = commands::makeRosterMove(c.code, club->id, player->id, -1, &outcome);
        EXPECT_EQ(bool(r), !c.farmClubsOwn);
        EXPECT_EQ(outcome.changed, !c.farmClubsOwn);
        EXPECT_EQ(player->teamId, c.farmClubsOwn ? farm->id : club->id);
        EXPECT_EQ(player->FranchiseId, c.farmClubsOwn ? farm->id : club->id);
        // In spite of the function's name, the result is true when there is no objection and false
        // when he cannot be called up.
        EXPECT_EQ(bool(commands::callUpRefusal(*player, *club)), !c.farmClubsOwn);
        if (c.farmClubsOwn)
            EXPECT_EQ(r.reason, QStringLiteral("%1 is under contract with the %2: only your organisation's own "
                                               "players can be called up.")
                                    .arg(player->GetFullName(), farm->GetFullName()));
    }
    // To his own club he may always go.
    EXPECT_TRUE(commands::callUpRefusal(*add(farm), *farm));
}

TEST_F(ClubCommandsWorld, AnOfferOpensForAnotherClubsPlayerOnlyWhenTheRulesAllowIt)
{
    CPlayer* target = add(other);
    int32_t offerId = -1;
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        CTeam* userClub;
        const CPlayer* player;
        // True asks for a transfer, false for a trade; the two are allowed by different rules.
        bool transfer;
        QString reason;  // where the refusal's own words matter
    };
    CPlayer* own = add(club);
    CPlayer* foreigner = add(other, POSITION_CENTRE, 2);  // a Swede, the club Canadian
    const auto transfersOnly = [&] {
        rules->Trading = false;
        rules->TransfersInLeague = true;
        rules->LeagueRights = false;
        world->league->m_dLevel = 0.8;  // a top league moves its players by trade only
    };
    const Case cases[] = {
        {"no club of the user's", [] {}, nullptr, target, false},
        {"his own club's player", [] {}, club, own, false},
        {"retired", [&] { target->retired = true; }, club, target, false},
        {"no trades in the league", [&] { rules->Trading = false; }, club, target, false},
        {"past the trading deadline", [&] {
             // The flag makes the date below count, and that date is one day gone. Turning the
             // flag off after the case is enough, so the date can stay.
             rules->TradingDeadline = true;
             rules->TradingDeadlineDate = rkv_test::FixtureWorld::kToday.addDays(-1);
         }, club, target, false},
        {"his no-trade clause names the club", [&] {
             target->AddContract();
             Contract& contract = target->Contracts.last();
             contract.TeamId = other->id;
             contract.Status = CONTRACT_STATUS_CURRENT;
             contract.Type = CONTRACT_TYPE_STANDARD;
             contract.SetSalary(contract.CurrentSeason, 0, 900000);
             contract.NoTradeClause = true;
             contract.NoTradeTeams = {club->id};
             // If GetContract picked no contract or another one, the clause would not be consulted
             // and the case would prove nothing. In a lambda a fatal check leaves only the lambda,
             // not the test.
             ASSERT_EQ(target->GetContract(false, false), &target->Contracts.last());
         }, club, target, false, QStringLiteral("%1 is using his No Trade Clause!").arg(target->GetShortName())},
        {"no transfers in the league", [] {}, club, target, true},
        {"no room for a foreigner", [&] {
             // Transfers must be open first, or the refusal would be about transfers and not about
             // the foreigner. All three limits then go to 0 so that none leaves him room.
             transfersOnly();
             rules->MaxForeignPlayers = 0;
             rules->ForeignLimitLeagueNation = 0;
             rules->ForeignLimitOtherNation = 0;
         }, club, foreigner, true, QStringLiteral("Too many Foreigners on the Active Roster.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        offerId = -1;
        const CommandResult r = commands::openTradeOffer(*c.player, c.userClub, c.transfer, &offerId);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.reason.isEmpty());
        if (!c.reason.isEmpty())
            EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(offerId, -1);
        EXPECT_TRUE(g_TradeOfferList.isEmpty()) << "no offer made";
        target->retired = false;
        target->Contracts.clear();
        rules->Trading = true;
        rules->TradingDeadline = false;
        rules->TransfersInLeague = false;
        rules->MaxForeignPlayers = rules->ForeignLimitLeagueNation = rules->ForeignLimitOtherNation = 99;
        world->league->m_dLevel = 1.0;
    }

    // Done: the trade with his organisation, reopened by the second request.
    ASSERT_TRUE(commands::openTradeOffer(*target, club, false, &offerId));
    const TradeOffer* offer = TradeOffer::get(offerId);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->proposerTeamId, club->id);
    EXPECT_EQ(offer->partnerTeamId, other->id);
    EXPECT_EQ(offer->mainPlayerId, target->id);
    EXPECT_TRUE(offer->isTrade);
    EXPECT_EQ(offer->partnerPlayers, QVector<int32_t>{target->id});
    int32_t again = -1;
    ASSERT_TRUE(commands::openTradeOffer(*target, club, false, &again));
    EXPECT_EQ(again, offerId);
    EXPECT_EQ(g_TradeOfferList.size(), 1);
    // A transfer where the rules allow one.
    transfersOnly();
    // The loop set the foreign limits back to 99, so the same player who was refused above now
    // passes.
    ASSERT_TRUE(commands::openTradeOffer(*foreigner, club, true, &offerId));
    ASSERT_NE(TradeOffer::get(offerId), nullptr);
    EXPECT_FALSE(TradeOffer::get(offerId)->isTrade);
    EXPECT_EQ(TradeOffer::get(offerId)->partnerTeamId, other->id);
}

TEST_F(ClubCommandsWorld, AnotherClubsOfferForHimIsNeverTheOneTheUserEdits)
{
    CPlayer* target = add(other);
    // Two computer clubs' trade for him, refused and left in the list as such trades are.
    TradeOffer* theirs = DATABASE::NewTradeOffer();
    // The offer agrees with the user's request in partner, player and main player; the proposer is
    // what differs. A search that left the proposer out would hand the user this one.
    theirs->proposerTeamId = third->id;
    theirs->partnerTeamId = other->id;
    theirs->partnerPlayers.append(target->id);
    theirs->mainPlayerId = target->id;
    theirs->status = TRADE_STATUS_REFUSED;

    int32_t offerId = -1;
    ASSERT_TRUE(commands::openTradeOffer(*target, club, false, &offerId));
    EXPECT_NE(offerId, theirs->id);
    const TradeOffer* mine = TradeOffer::get(offerId);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->proposerTeamId, club->id);
    EXPECT_EQ(theirs->proposerTeamId, third->id) << "theirs untouched";
    EXPECT_EQ(theirs->status, TRADE_STATUS_REFUSED);
    // The user's own refused offer is his to edit again.
    g_TradeOfferList.at(offerId)->status = TRADE_STATUS_REFUSED;
    int32_t reopened = -1;
    ASSERT_TRUE(commands::openTradeOffer(*target, club, false, &reopened));
    EXPECT_EQ(reopened, offerId);
}

}  // namespace

namespace {

TEST(StaffCommands, AShortlistTakesAPlayerOnceAndOnlyOnAListOfTheManagers)
{
    CommandWorld w;
    CPlayer* second = w.world.addPlayer(w.club->id);
    CPersonal manager;
    const QString name = w.player->GetFullName();

    // Lists are made under a name they may take, and only those.
    EXPECT_TRUE(commands::createShortlist(manager, QStringLiteral("Targets")));
    // Blanks around a name are kept, not trimmed, as the check on the list's name below shows. A
    // name made of blanks alone is turned down, though.
    EXPECT_TRUE(commands::createShortlist(manager, QStringLiteral(" Depth ")));
    for (const QString& bad : {QString(), QStringLiteral("   "), QString(commands::kShortlistNameMaxLength + 1, 'x')}) {
        const CommandResult r = commands::createShortlist(manager, bad);
        EXPECT_FALSE(r) << bad.toStdString();
        EXPECT_FALSE(r.reason.isEmpty());
    }
    ASSERT_EQ(manager.shortlists.size(), 2);
    EXPECT_EQ(manager.shortlists.at(1)->name, QStringLiteral(" Depth "));

    // Onto a list once; off it once; off every list at once.
    ASSERT_TRUE(commands::addToShortlist(manager, 0, *w.player));
    const CommandResult twice = commands::addToShortlist(manager, 0, *w.player);
    EXPECT_FALSE(twice);
    EXPECT_EQ(twice.reason, QStringLiteral("%1 is on the shortlist Targets already.").arg(name));
    EXPECT_EQ(manager.shortlists.at(0)->players, QList<int32_t>{w.player->id});
    ASSERT_TRUE(commands::addToShortlist(manager, 1, *w.player));
    ASSERT_TRUE(commands::removeFromShortlist(manager, 1, *w.player));
    const CommandResult notOn = commands::removeFromShortlist(manager, 1, *w.player);
    EXPECT_FALSE(notOn);
    // The two blanks before Depth are right: one belongs to the sentence, the other to the list's
    // name.
    EXPECT_EQ(notOn.reason, QStringLiteral("%1 is not on the shortlist  Depth .").arg(name));
    EXPECT_TRUE(manager.shortlists.at(1)->players.isEmpty());
    // List 0 still holds him, so he is now on both, which gives removeFromShortlists more than one
    // list to clear.
    ASSERT_TRUE(commands::addToShortlist(manager, 1, *w.player));
    ASSERT_TRUE(commands::removeFromShortlists(manager, *w.player));
    EXPECT_FALSE(manager.IsOnShortlist(w.player, -1));
    EXPECT_FALSE(commands::removeFromShortlists(manager, *w.player)) << "on none of them";

    // No such list; a retired player; each changes nothing.
    second->retired = true;
    // The lambdas run in the loop, after he has been put on list 1. By then list 0 is empty and
    // list 1 holds one player, so a command that took a bad index for one of them would show in
    // the checks. Index 2 is one past the two lists.
    const struct
    {
        const char* what;
        std::function<CommandResult()> command;
    } refusals[] = {
        {"add to list 2", [&] { return commands::addToShortlist(manager, 2, *w.player); }},
        {"add to list -1", [&] { return commands::addToShortlist(manager, -1, *w.player); }},
        {"add a retired player", [&] { return commands::addToShortlist(manager, 0, *second); }},
        {"take off list 2", [&] { return commands::removeFromShortlist(manager, 2, *w.player); }},
        {"clear list 2", [&] { return commands::clearShortlist(manager, 2); }},
        {"delete list -1", [&] { return commands::deleteShortlist(manager, -1); }},
    };
    ASSERT_TRUE(commands::addToShortlist(manager, 1, *w.player));
    for (const auto& c : refusals) {
        const CommandResult r = c.command();
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.reason.isEmpty()) << c.what;
        ASSERT_EQ(manager.shortlists.size(), 2) << c.what;
        EXPECT_TRUE(manager.shortlists.at(0)->players.isEmpty()) << c.what;
        EXPECT_EQ(manager.shortlists.at(1)->players, QList<int32_t>{w.player->id}) << c.what;
    }

    // Cleared, the list keeps its name; deleted, the later ones move up.
    ASSERT_TRUE(commands::clearShortlist(manager, 1));
    EXPECT_TRUE(manager.shortlists.at(1)->players.isEmpty());
    // Lists are addressed by position, so after this, index 0 means what was list 1; a caller that
    // kept an index has to look it up again.
    ASSERT_TRUE(commands::deleteShortlist(manager, 0));
    ASSERT_EQ(manager.shortlists.size(), 1);
    EXPECT_EQ(manager.shortlists.at(0)->name, QStringLiteral(" Depth "));
}

}  // namespace

// The open game takes a folder beneath the saved games only, and one that another running copy of the program holds
// is refused with its reason: the game stays on its old name and folder, which it still holds.
TEST(GameCommands, RenamingLeavesTheGameWhereItWasForAFolderOutsideOrHeldElsewhere)
{
    rkv_test::PrivateProgramFolders folders;
    const QDir saved(baseFolder(DUDA_SAVEDGAMES));
    // Free.lg exists already but nobody holds it: what bars a folder is the lock in it, not the
    // fact that it is there.
    for (const char* folder : {"Old.lg", "Held.lg", "Free.lg"})
        ASSERT_TRUE(saved.mkpath(QLatin1String(folder)));
    DATABASE* const open = g_DATABASE;
    auto game = std::make_unique<DATABASE>(QStringLiteral("Old.lg"));
    g_DATABASE = game.get();
    game->CreateGameFolders();
    ASSERT_TRUE(game->HoldGameFolder());
    const QString oldLock = saved.filePath(QStringLiteral("Old.lg/") + DATABASE::GameLockFileName());
    // Shows that the lock file is there while the folder is held, so its presence can stand for
    // the hold in the checks below.
    ASSERT_TRUE(QFileInfo::exists(oldLock));
    rkv_test::OtherProgramLock other(saved.filePath(QStringLiteral("Held.lg/") + DATABASE::GameLockFileName()));
    // Without this lock the Held case would be an ordinary rename and would succeed.
    ASSERT_TRUE(other.holds());

    struct Case {
        QString name;
        QString folder;
        QString reasonHolds;
    };
    // The first two names lead out of the saved games folder or into a level below it, and the
    // third is empty; these three get the same text. The last is a good name whose folder is
    // locked, and there the reason speaks of another copy.
    const Case refusals[] = {
        {QStringLiteral("../Out"), QStringLiteral("../Out.lg"), QStringLiteral("Invalid Game Name!")},
        {QStringLiteral("a/b"), QStringLiteral("a/b.lg"), QStringLiteral("Invalid Game Name!")},
        {QString(), QString(), QStringLiteral("Invalid Game Name!")},
        {QStringLiteral("Held"), QStringLiteral("Held.lg"), QStringLiteral("open in another copy of the program")},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.folder.toStdString());
        const CommandResult renamed = commands::renameGame(c.name, c.folder);
        EXPECT_FALSE(renamed);
        EXPECT_TRUE(renamed.reason.contains(c.reasonHolds)) << renamed.reason.toStdString();
        EXPECT_EQ(game->m_sGameName, QStringLiteral("Old"));
        // A refused rename may not stop halfway, so name, folder and lock are checked together: a
        // new folder name with the old lock would leave the game in two places.
        EXPECT_EQ(game->m_sGameFolder, QStringLiteral("Old.lg"));
        EXPECT_TRUE(QFileInfo::exists(oldLock));
    }
    EXPECT_FALSE(QFileInfo::exists(saved.filePath(QStringLiteral("../Out.lg"))));

    // A free folder is taken and held; the old one is let go.
    EXPECT_TRUE(commands::renameGame(QStringLiteral("Free"), QStringLiteral("Free.lg")));
    EXPECT_EQ(game->m_sGameFolder, QStringLiteral("Free.lg"));
    EXPECT_TRUE(QFileInfo::exists(saved.filePath(QStringLiteral("Free.lg/") + DATABASE::GameLockFileName())));
    EXPECT_FALSE(QFileInfo::exists(oldLock));
    // The game is closed while g_DATABASE still points to it, then freed, and the global gets its
    // old value last.
    game->CloseGame(false);
    game.reset();
    g_DATABASE = open;
}
