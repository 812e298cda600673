// Whether a club may sign a player and the sentence that explains a refusal, as one table of reasons: rights,
// a contract abroad and the summer window by relation code, age and the overage limit, junior status, college,
// continent, offer sheets, transfer agreements and the birthplace rule of historical games; and transfer fees.
#include "support/mini_world.h"
#include "support/world_date_hook.h"
#include "world/city.h"
#include "world/leagues/league_test_helpers.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "world/region.h"
#include "world/state.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One club in the signing league (TL0), a rival in the same league and a club abroad (TL1). The player is a
// 25-year-old Canadian free agent whose TL0 rights are released; today is 10 July 2020, inside the window.
struct SigningRulesWorld
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook hook;
    CLeague* home = nullptr;
    CLeague* abroad = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* rival = nullptr;
    CTeam* abroadClub = nullptr;
    CPlayer* player = nullptr;
    Nation* canada = nullptr;
    Nation* czechia = nullptr;
    Region* ironCurtain = nullptr;
    NameEntry first;
    NameEntry last;

    SigningRulesWorld()
    {
        setToday(QDate(2020, 7, 10));
        home = world.addLeague();
        abroad = world.addLeague();
        for (CLeague* league : {home, abroad}) {
            league->m_iLeagueType = LEAGUE_SENIOR;
            league->m_dLevel = 1.0;
            league->m_nSeasonPhase = SEASON_REGULAR;
            // Each list is indexed by the other league's id, so two leagues need two entries. 0
            // means the league honours the other's contracts; rows that need another code
            // overwrite their entry.
            league->m_lLeagueRelations = {0, 0};
        }
        // The rows change these rules through this pointer, and the club reads them through the
        // league's rules index.
        rules = g_RulesList.at(home->m_nRulesIndex);
        // The allowed ages are 18 to 40, so the rows use 17 and 41, the nearest ages outside.
        rules->MinimumAge = 18;
        rules->MaximumAge = 40;
        rules->OveragePlayers = 0;
        rules->LeagueRights = true;
        rules->RestrictedFas = false;
        club = world.addTeam(home->m_iId);
        // The rival's name and nickname appear in the refusal sentence as "Hamilton Hawks", so the
        // expected text in the table depends on them.
        rival = world.addTeam(home->m_iId);
        rival->name = QStringLiteral("Hamilton");
        rival->nickname = QStringLiteral("Hawks");
        abroadClub = world.addTeam(abroad->m_iId);

        // Both nations on one continent, so that only the continent row meets that test.
        canada = addNation(QStringLiteral("Canada"));
        czechia = addNation(QStringLiteral("Czechoslovakia"));
        ironCurtain = new Region;
        ironCurtain->name = QStringLiteral("Iron Curtain");
        ironCurtain->nations.append(czechia);
        g_RegionList.append(ironCurtain);
        // City ids here are places in g_CityList. addNation() adds one city for each nation, so 0
        // is in Canada and 1 in Czechoslovakia; adding the nations in another order would move the
        // clubs.
        club->cityId = 0;
        rival->cityId = 0;
        abroadClub->cityId = 1;

        first.name = QStringLiteral("Jan");
        last.name = QStringLiteral("Novak");
        player = world.addPlayer(-1);
        // The player keeps the addresses of these two members, so the names must stay in place for
        // as long as he is used.
        player->firstName = &first;
        player->lastName = &last;
        player->birthDate = QDate(1995, 3, 1);
        // The nation is a place in g_NationList: 0 is Canada. 9999 lies beyond the two-entry list
        // and stands for no second nation.
        player->nation = 0;
        player->secondNation = 9999;
        player->birthCity = -1;
        player->JuniorStatus = JUNIOR_STATUS_NONE;
        player->MoveFlag = true;
        player->SetLeagueRightsTeam(home->m_iId, RIGHTS_RELEASED);
    }
    // The nation, state and city indexes come from the sizes of global lists. Entries left over
    // from one row would shift those of the next, and the fixed city numbers 0 and 1 would then
    // point at the wrong places.
    ~SigningRulesWorld() { rkv_test::clearGeography(); }

    Nation* addNation(const QString& name)
    {
        auto* nation = new Nation;
        nation->index = g_NationList.size();
        // The id differs from the index (10 and 0 for Canada, 11 and 1 for Czechoslovakia), so a
        // lookup that mixes up the two does not find the right nation by luck.
        nation->id = 10 + nation->index;
        nation->name = name;
        g_NationList.append(nation);
        auto* state = new State;
        state->id = nation->id;
        state->nationIndex = nation->index;
        g_StateList.append(state);
        auto* city = new City;
        city->index = g_CityList.size();
        city->id = nation->id;
        // The state has just been appended, so its index is the size less one. Appending the city
        // before the state would link it to the previous nation's state.
        city->stateIndex = g_StateList.size() - 1;
        g_CityList.append(city);
        nation->cities.append(city);
        return nation;
    }
    void setToday(const QDate& date)
    {
        // The date and the year are separate fields and must be changed together, so rows go
        // through this method instead of setting one of them.
        world.state.current_date = date;
        world.state.current_year = date.year();
    }
    // The player joins the club abroad under a current contract; TL0 regards TL1 with the relation code.
    void contractAbroad(int32_t relation, CTeam* organisation = nullptr)
    {
        organisation = organisation ? organisation : abroadClub;
        // Only the view of the signing league is set here; what the league abroad thinks of TL0 is
        // the opposite entry and stays at 0.
        home->m_lLeagueRelations[organisation->leagueId] = relation;
        player->FranchiseId = organisation->id;
        player->teamId = organisation->id;
        player->AddContract();
        // AddContract() has put the new contract at the end of the list, so last() is the one to
        // fill in. Rows that change a contract further must likewise do it after this method.
        player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
        player->Contracts.last().TeamId = organisation->id;
    }
    // The birthday is 1 March, already past on the dates the rows use with it, so the age is
    // exact: 41 in July 2020 gives 1 March 1979. It reads today's date, so a row that moves the
    // date must call setToday() first.
    void age(int years) { player->birthDate = QDate(world.state.current_date.year() - years, 3, 1); }
};

struct SigningRow
{
    const char* name;
    // Runs on a fresh world before the checks and changes just what sets the row apart from the
    // plain free agent.
    std::function<void(SigningRulesWorld&)> setUp;
    bool canSign;             // with the offer-sheet path open
    bool canSignWithoutSheet;  // with it closed
    QString sentence;          // what CheckPlayerSigning says
};

// CheckPlayerSigning() also returns this when the player can be signed or when a refusal has no
// sentence of its own, so the text alone does not tell whether signing is allowed.
const QString kNoReason = QStringLiteral("Signing not Possible");
const QString kHonoursTl1 =
    QStringLiteral("This player cannot be signed because he is currently under contract in the TL1 and the TL0 "
                   "honours TL1 contracts.");
const QString kWindow = QStringLiteral("You can only sign this player between Jun. 23rd and Aug. 31st");

TEST(TeamSigningRules, EachReasonWithItsSentence)
{
    // Most rows leave the other conditions harmless, so the expected sentence can come from one
    // reason only. Where two reasons apply at once, the row also fixes which of them is named.
    const SigningRow rows[] = {
        {"a free agent", [](SigningRulesWorld&) {}, true, true, kNoReason},
        {"rights held by a rival",
         [](SigningRulesWorld& w) {
             // The free-signing relation takes the contract abroad out of the question, which
             // leaves the rival's rights as the reason for the refusal.
             w.contractAbroad(RELATION_FREE_SIGNING);
             w.player->SetLeagueRightsTeam(w.home->m_iId, w.rival->id);
         },
         false, false,
         "You don't own the TL0 rights to this player, the Hamilton Hawks currently own them. You would need to "
         "acquire them via trade to sign the player."},
        {"rights held by a club that does not exist",
         [](SigningRulesWorld& w) {
             w.contractAbroad(RELATION_FREE_SIGNING);
             // No club has the id 77. The player is still refused, but the sentence stops before
             // the part that would name the owner.
             w.player->SetLeagueRightsTeam(w.home->m_iId, 77);
         },
         false, false, "You don't own the TL0 rights to this player."},
        {"relation -1: any day",
         [](SigningRulesWorld& w) {
             // 1 November is well outside the summer window, so this passes only if the relation
             // code skips the date test.
             w.setToday(QDate(2020, 11, 1));
             w.contractAbroad(RELATION_FREE_SIGNING);
         },
         true, true, kNoReason},
        {"relation -2: the window opens on 23 June",
         [](SigningRulesWorld& w) {
             // Both ends of the window belong to it: 23 June here and 31 August in the next row
             // are allowed, 22 June and 1 September further down are not.
             w.setToday(QDate(2020, 6, 23));
             w.contractAbroad(RELATION_SIGNING_WINDOW);
         },
         true, true, kNoReason},
        {"relation -2: the window closes on 31 August",
         [](SigningRulesWorld& w) {
             w.setToday(QDate(2020, 8, 31));
             w.contractAbroad(RELATION_SIGNING_WINDOW);
         },
         true, true, kNoReason},
        {"relation -2: 22 June is outside",
         [](SigningRulesWorld& w) {
             w.setToday(QDate(2020, 6, 22));
             w.contractAbroad(RELATION_SIGNING_WINDOW);
         },
         false, false, kWindow},
        {"a positive relation: 1 September is outside",
         [](SigningRulesWorld& w) {
             w.setToday(QDate(2020, 9, 1));
             // A positive relation is bound to the same window as the signing-window code and
             // gives the same sentence.
             w.contractAbroad(250000);
         },
         false, false, kWindow},
        {"relation 0: the league honours the contract",
         [](SigningRulesWorld& w) { w.contractAbroad(0); }, false, false, kHonoursTl1},
        {"relation 0 with a running transfer agreement",
         [](SigningRulesWorld& w) {
             w.contractAbroad(0);
             // Agreements are stored flat, three numbers each: player id, fee and days left. With
             // 14 days left the agreement lifts the refusal that relation 0 gives on its own; with
             // 0 days, as in the next row, it does not.
             w.club->transferAgreements = {w.player->id, 400000, 14};
         },
         true, true, kNoReason},
        {"relation 0 with a lapsed transfer agreement",
         [](SigningRulesWorld& w) {
             w.contractAbroad(0);
             w.club->transferAgreements = {w.player->id, 400000, 0};
         },
         false, false, kHonoursTl1},
        {"clause for this league while the league abroad still plays",
         [](SigningRulesWorld& w) {
             w.contractAbroad(0);
             // The clause names the signing league, but the constructor put both leagues in the
             // regular season, so the league abroad is not yet in its offseason.
             w.player->Contracts.last().TerminationLeague = w.home->m_iId;
             // At 41 he is also over the maximum age of 40. The sentence still speaks of the
             // offseason, so that reason is reported ahead of age.
             w.age(41);
         },
         false, false, "It's not Offseason in the TL1"},
        {"rights in a league that refuses this one",
         [](SigningRulesWorld& w) {
             // This is the view of the league abroad on the signing league, the reverse of the
             // entry contractAbroad() sets. The player's rights must lie in that league for it to
             // matter.
             w.abroad->m_lLeagueRelations[w.home->m_iId] = RELATION_REFUSE;
             w.player->SetLeagueRightsTeam(w.abroad->m_iId, w.abroadClub->id);
         },
         false, false, "Jan Novak does not want to play in the TL0"},
        {"too young", [](SigningRulesWorld& w) { w.age(17); }, false, false, "The player is too young."},
        {"too old", [](SigningRulesWorld& w) { w.age(41); }, false, false, "The player is too old."},
        {"too old once the club has an overage player",
         [](SigningRulesWorld& w) {
             w.age(41);
             // Born in 1978, the veteran is 42 in July 2020 and so over the limit of 40. That
             // makes one overage player against the OveragePlayers limit of 0. The row before has
             // the same 41-year-old without a veteran and gets the plain "too old" sentence.
             CPlayer* veteran = w.world.addPlayer(w.club->id);
             veteran->FranchiseId = w.club->id;
             veteran->birthDate = QDate(1978, 1, 1);
             veteran->AddContract();
             veteran->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
             veteran->Contracts.last().TeamId = w.club->id;
         },
         false, false,
         "You have reached your limit for overage players. If you wish to sign more, you must release one of your "
         "current overage players."},
        {"a college player for a major junior league",
         [](SigningRulesWorld& w) {
             w.home->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
             w.player->JuniorStatus = JUNIOR_STATUS_COLLEGE;
             // 23 lies within 18 to 40, so age cannot be the cause of the refusal.
             w.age(23);
         },
         false, false, "I don't want to play in a Major Junior League."},
        {"a college player who stays at college",
         [](SigningRulesWorld& w) {
             w.player->JuniorStatus = JUNIOR_STATUS_COLLEGE;
             // The limit works out at 0.2 x 120 + 0 = 24, far below 100, so he stays at college.
             w.player->JuniorValue = 100;  // above (1.0 - 0.8) x 120 + Adaptability
             w.player->Adaptability = 0;
             w.age(19);
         },
         false, false, "Sorry, I want to play college hockey this year."},
        {"a reluctant European for a club on another continent",
         [](SigningRulesWorld& w) {
             // The constructor leaves both nations on one continent; moving this one to 1
             // separates the player's continent from that of the club's city.
             w.czechia->continentIndex = 1;
             // The player stores the nation's index (1), not its id (11).
             w.player->nation = uint16_t(w.czechia->index);
             w.player->MoveReluctance = 200;
         },
         false, false, "J. Novak is not interested in talking to teams in Canada right now."},
        {"an unwilling player of a European junior club",
         [](SigningRulesWorld& w) {
             w.abroad->m_iLeagueType = LEAGUE_EUROPEAN_JUNIOR;
             w.contractAbroad(RELATION_FREE_SIGNING);
             // The constructor sets MoveFlag to true and the relation allows signing on any day,
             // so the player's own unwillingness is what stops the move.
             w.player->MoveFlag = false;
         },
         false, false, "Jan Novak doesn't want to leave his team."},
        {"a player of the club's own European junior farm club",
         [](SigningRulesWorld& w) {
             w.abroad->m_iLeagueType = LEAGUE_EUROPEAN_JUNIOR;
             // The parent link makes the club abroad a farm club of the signing club. It outweighs
             // two things that block a signing in earlier rows: the honoured contract and the
             // rights held by a rival.
             w.abroadClub->parentTeams[0] = w.club->id;
             w.contractAbroad(0);
             w.player->SetLeagueRightsTeam(w.home->m_iId, w.rival->id);
         },
         true, true, kNoReason},
        {"an offer sheet for a rival's restricted player by a human club",
         [](SigningRulesWorld& w) {
             // With restricted free agents switched on, a rival's rights no longer rule out a
             // signing: it is possible through an offer sheet, which is why the two expected
             // results differ.
             w.rules->RestrictedFas = true;
             w.club->humanTeam = true;
             w.player->SetLeagueRightsTeam(w.home->m_iId, w.rival->id);
             w.player->JuniorTeamLeague = w.home->m_iId;
         },
         true, false, kNoReason},
        {"a computer club not ready for offer sheets",
         [](SigningRulesWorld& w) {
             // The same case without humanTeam or offerSheetReady: refused with the sheet path
             // open as well, and without a sentence of its own.
             w.rules->RestrictedFas = true;
             w.player->SetLeagueRightsTeam(w.home->m_iId, w.rival->id);
             w.player->JuniorTeamLeague = w.home->m_iId;
         },
         false, false, kNoReason},
        {"a computer club ready for offer sheets",
         [](SigningRulesWorld& w) {
             w.rules->RestrictedFas = true;
             // This flag is the one difference from the row before, and it opens the offer-sheet
             // path to a computer club.
             w.club->offerSheetReady = true;
             w.player->SetLeagueRightsTeam(w.home->m_iId, w.rival->id);
             w.player->JuniorTeamLeague = w.home->m_iId;
         },
         true, false, kNoReason},
        {"born behind the Iron Curtain in 1975",
         [](SigningRulesWorld& w) {
             // The birthplace rule needs this game mode; the last row leaves it unset and the same
             // player may sign.
             w.world.state.game_mode = 2;
             w.setToday(QDate(1975, 7, 10));
             w.age(25);
             w.player->nation = uint16_t(w.czechia->index);
             // City 1 belongs to Czechoslovakia, which the constructor lists in the Iron Curtain
             // region.
             w.player->birthCity = 1;
         },
         false, false, "This player is not permitted to sign with a foreign team."},
        {"born there in 1955: refused, but not explained",
         [](SigningRulesWorld& w) {
             w.world.state.game_mode = 2;
             // Only the year differs from the row before. CanSignPlayer() and CheckPlayerSigning()
             // are checked separately because their answers need not agree for every year.
             w.setToday(QDate(1955, 7, 10));
             w.age(25);
             w.player->nation = uint16_t(w.czechia->index);
             w.player->birthCity = 1;
         },
         false, false, kNoReason},
        {"born there in 1990: free to go",
         [](SigningRulesWorld& w) {
             w.world.state.game_mode = 2;
             w.setToday(QDate(1990, 7, 10));
             w.age(25);
             w.player->nation = uint16_t(w.czechia->index);
             w.player->birthCity = 1;
         },
         true, true, "This player is not permitted to sign with a foreign team."},
        {"born there, a Canadian",
         [](SigningRulesWorld& w) {
             w.world.state.game_mode = 2;
             w.setToday(QDate(1975, 7, 10));
             w.age(25);
             // The nation stays Canada, so a birthplace behind the Iron Curtain is not enough by
             // itself to hold him.
             w.player->birthCity = 1;
         },
         true, true, kNoReason},
        {"born there, a major junior player",
         [](SigningRulesWorld& w) {
             w.world.state.game_mode = 2;
             w.setToday(QDate(1975, 7, 10));
             w.age(25);
             w.player->nation = uint16_t(w.czechia->index);
             w.player->birthCity = 1;
             // Major junior status exempts a player whom the 1975 row would otherwise refuse.
             w.player->JuniorStatus = JUNIOR_STATUS_MAJOR_JUNIOR;
         },
         true, true, kNoReason},
        {"born there in a standard game",
         [](SigningRulesWorld& w) {
             w.setToday(QDate(1975, 7, 10));
             w.age(25);
             w.player->nation = uint16_t(w.czechia->index);
             w.player->birthCity = 1;
         },
         true, true, kNoReason},
    };
    for (const SigningRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new world for each row, because the set-ups change global lists, rules and the date,
        // and the next row must not inherit them.
        SigningRulesWorld w;
        row.setUp(w);
        EXPECT_EQ(w.club->CanSignPlayer(w.player, true), row.canSign);
        // The second call uses the same world as the first, so it also relies on the question
        // leaving player and club unchanged.
        EXPECT_EQ(w.club->CanSignPlayer(w.player, false), row.canSignWithoutSheet);
        EXPECT_EQ(w.club->CheckPlayerSigning(w.player), row.sentence);
    }
}

TEST(TeamSigningRules, MissingPlayerOrLeagueIsRefusedQuietly)
{
    SigningRulesWorld w;
    EXPECT_FALSE(w.club->CanSignPlayer(nullptr, true));
    EXPECT_EQ(w.club->CheckPlayerSigning(nullptr), kNoReason);
    // Only leagues 0 and 1 exist, so the club's league cannot be found.
    w.club->leagueId = 9;
    EXPECT_FALSE(w.club->CanSignPlayer(w.player, true));
    EXPECT_EQ(w.club->CheckPlayerSigning(w.player), kNoReason);
}

TEST(TeamSigningRules, TransferAgreementsAndFees)
{
    SigningRulesWorld w;
    // Three agreements: a lapsed and a running one for this player, and a running one for player
    // 99, which must not be taken for his.
    w.club->transferAgreements = {w.player->id, 300000, 0, w.player->id, 400000, 5, 99, 100, 14};
    // A free agent costs nothing, agreement or not.
    EXPECT_TRUE(w.club->HasTransferAgreement(w.player->id));
    // He has no contract, so the running agreement of 400000 is not charged.
    EXPECT_EQ(w.club->GetTransferFee(w.player->id), 0);
    // Under contract: the first entry that still runs.
    w.contractAbroad(0);
    // The entry of 300000 comes first in the list but has 0 days left, so it is passed over for
    // the one with 5 days.
    EXPECT_EQ(w.club->GetTransferFee(w.player->id), 400000);
    // A fixed fee of his league comes first.
    w.abroad->m_lLeagueRelations[w.abroad->m_iId] = 150000;
    // The fixed fee is the entry a league keeps for itself in its own relations list; 150000 wins
    // over the agreed 400000.
    EXPECT_EQ(w.club->GetTransferFee(w.player->id), 150000);
    // Entries whose days ran out, or that name nobody, count for nothing.
    w.club->transferAgreements = {w.player->id, 300000, 0};
    EXPECT_FALSE(w.club->HasTransferAgreement(w.player->id));
    EXPECT_FALSE(w.club->HasTransferAgreement(-1));
    EXPECT_EQ(w.club->GetTransferFee(77), 0);
    // A broken triple at the end is not read past the list.
    w.club->transferAgreements = {w.player->id, 300000};
    // Two numbers form no whole entry: the days left are missing, so no agreement is found
    // although the player's id matches.
    EXPECT_FALSE(w.club->HasTransferAgreement(w.player->id));
}

}  // namespace
