// The set-up of an imported world for its first season: club nations and regions, the rules' waiver and
// entry-level tables and dates, the leagues' levels, emptied parent slots and a feeder league's players.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/date_in_year.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "newgame/quickstart/master_import.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <QtCore/QHash>

namespace master {

namespace {

void trace(const char* label)
{
    if (g_trace_mode)
        writeTraceLine(QString(), QLatin1String(label));
}

// The waiver exemption tables: {age at signing, skater value, goalie value}.
struct WaiverRow
{
    int age;
    int skater;
    int goalie;
};
const WaiverRow kExemptSeasons[] = {{18, 5, 6}, {19, 4, 5}, {20, 3, 4}, {21, 3, 4},
                                    {22, 3, 4}, {23, 3, 3}, {24, 2, 2}, {25, 1, 1}};
const WaiverRow kExemptGames[] = {{18, 160, 80}, {19, 160, 80}, {20, 160, 80}, {21, 80, 60},
                                  {22, 70, 60},  {23, 60, 60},  {24, 60, 60},  {25, 60, 60}};

// Entry-level contract lengths by signing age: 17 to 21 alike, then the longer or the shorter scale.
const int kEntryLevelYoung[][2] = {{17, 3}, {18, 3}, {19, 3}, {20, 3}, {21, 3}};
const int kEntryLevelLong[][2] = {{22, 3}, {23, 3}, {24, 3}, {25, 3}};
const int kEntryLevelShort[][2] = {{22, 2}, {23, 2}, {24, 1}, {25, 1}};

// A date of the season starting in `worldYear`: July to December in that year, January to June in the next (a
// leap day of the master data becomes 28 February in a year without one, rather than no date).
void intoSeason(QDate& date, int32_t worldYear)
{
    if (date.isValid())
        date = dateInYear(date, date.month() >= 7 ? worldYear : worldYear + 1);
}

bool mixedNationLeagueInWorld()
{
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && leagueTakesRule(LeagueRule::MixedNationClubs, league->GetAbbreviation()))
            return true;
    return false;
}

}  // namespace

void setClubNationsAndRegions()
{
    trace("Teams 1");
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        const CLeague* league = CLeague::get(team->leagueId);
        if (!league)
            continue;
        const QString abbreviation = league->GetAbbreviation();
        if (leagueTakesRule(LeagueRule::ClubNationFromCity, abbreviation)) {
            const City* city = City::get(team->cityId);
            const State* state = city ? State::get(city->stateIndex) : nullptr;
            if (state && Nation::get(state->nationIndex)) {
                team->nationId = uint16_t(state->nationIndex);
                team->representedRegionId = -1;
            }
        } else if (leagueTakesRule(LeagueRule::MixedNationClubs, abbreviation)) {
            team->nationId = CTeam::kNoNation;
            if (Region::get(league->GetRegionIndex()))
                team->representedRegionId = league->GetRegionIndex();
        } else {
            team->nationId = league->GetNationIndex();
            team->representedRegionId = league->GetRegionIndex();
        }
    }

    // The mixed-nation league's area takes in one more nation; a world without that league has nothing to add.
    trace("Regions 1");
    if (!mixedNationLeagueInWorld())
        return;
    constexpr int32_t kMixedNationRegionId = 45;
    constexpr int32_t kAddedNationId = 100;
    Region* area = nullptr;
    for (Region* region : qAsConst(g_RegionList))
        if (region && region->id == kMixedNationRegionId && !area)
            area = region;
    Nation* added = nullptr;
    for (Nation* nation : qAsConst(g_NationList))
        if (nation && nation->id == kAddedNationId && !added)
            added = nation;
    // Once: a region that lists the nation already would draw it twice as often.
    if (area && added && !area->nations.contains(added))
        area->nations.append(added);
}

void completeLeagueRules(int32_t worldYear)
{
    trace("Rules 1");
    for (LeagueRules* rules : qAsConst(g_RulesList)) {
        if (!rules)
            continue;
        if (rules->UsesWaivers) {
            rules->WaiverYearsInForce = true;
            for (const WaiverRow& row : kExemptSeasons)
                rules->AddWaiverYearsRow(row.age, row.skater, row.goalie);
            rules->WaiverGamesInForce = true;
            for (const WaiverRow& row : kExemptGames)
                rules->AddWaiverGamesRow(row.age, row.skater, row.goalie);
        }
        if (rules->EntryLevelContracts) {
            for (const auto& row : kEntryLevelYoung)
                rules->AddEntryLevelRow(row[0], row[1]);
            const bool longer = rules->EntryLevelVariant != 0;
            for (const auto& row : longer ? kEntryLevelLong : kEntryLevelShort)
                rules->AddEntryLevelRow(row[0], row[1]);
            trace(longer ? "Entry Level Long" : "Entry Level Short");
        }
        intoSeason(rules->TradingDeadlineDate, worldYear);
        intoSeason(rules->TransferDeadlineDate, worldYear);
    }
}

void settleLeagueLevelsAndRulesDates()
{
    trace("Leagues 1");
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->m_bActive)
            continue;
        league->CalculateAbilityLevels();
        LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        // Without an off-season date there is nothing to count back from: the rules keep their dates.
        if (rules && league->m_FreeAgencyDate.isValid()) {
            rules->FreeAgencyDate = league->m_FreeAgencyDate.addDays(-7);
            rules->OfferSheetDate = league->m_FreeAgencyDate.addDays(-14);
        }
    }
}

void clearInactiveParentClubs()
{
    trace("Teams 2");
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        for (int32_t& parent : team->parentTeams) {
            const CTeam* named = CTeam::get(parent);
            if (named && !named->active)
                parent = -1;
        }
    }
}

void moveFeederPlayersToParents()
{
    trace("Teams 3");
    QList<CTeam*> feeders;
    for (CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = team && team->active ? CLeague::get(team->leagueId) : nullptr;
        if (league && leagueTakesRule(LeagueRule::AffiliateFeeder, league->GetAbbreviation()))
            feeders.append(team);
    }
    if (feeders.isEmpty())
        return;
    // One pass gathers each feeder club's players in list order instead of one pass per club.
    QHash<int32_t, QList<CPlayer*>> owned;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && int32_t(player->FranchiseId) >= 0)
            owned[player->FranchiseId].append(player);
    constexpr int kPerParent = 7;
    for (const CTeam* feeder : qAsConst(feeders)) {
        // Only clubs of the world take players: a feeder club without a parent (or whose parent is gone) keeps
        // its players rather than leave them with no organisation.
        int32_t parents[2];
        int parentCount = 0;
        for (int slot = 0; slot < 2; ++slot) {
            const CTeam* parent = CTeam::get(feeder->parentTeams[slot]);
            if (parent && parent->active && parent != feeder)
                parents[parentCount++] = parent->id;
        }
        int moved = 0;
        for (CPlayer* player : owned.value(feeder->id)) {
            if (moved >= parentCount * kPerParent)
                break;
            player->FranchiseId = parents[moved / kPerParent];
            if (Contract* contract = player->GetContract(false, false)) {
                // The contract is with the club he now belongs to, as when a club takes a player over.
                contract->TeamId = player->FranchiseId;
                contract->Type = CONTRACT_TYPE_STANDARD;
                for (int slot = 0; slot < contract->GetYearsLeft(); ++slot) {
                    contract->SetSalary(slot, 0, 10000);
                    contract->SetSalary(slot, 1, 10000);
                }
                ++moved;
            } else {
                player->CreateNewContract(false, 1, false, false, false);
            }
        }
    }
}

}  // namespace master
