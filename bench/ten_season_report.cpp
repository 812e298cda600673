// Ten-season report: the shipped world played on for many seasons as "simulate to the end of the season" plays it
// (the new-game road, the computer running the manager's club, the continue driver day by day), and per season the
// figures that tell whether the world holds up: its active players and free agents, the top league's dressed
// skaters' ability and its clubs' best fifteen, the skaters of ability 8 or more, the sides short of a full
// lineup, the best and worst club's points share, the new 18-year-olds, the player list's empty places, the mean
// payroll beside the salary floor, the ability change by age, and the season's CPU, day advance and peak memory;
// beside them the top league's scoring leaders (the top and 10th scorer's points, the 100-point skaters, the most
// goals) and the 90th percentile of its dressed skaters' ability, with their means over the first and last five;
// and at each season's start the world's great skaters (ability 8.5, 9.0 and 9.5 or more: how many, how many of
// them play in the top league, how many the world made itself, their offence, offensive potential and age) beside the skaters made that year who carry
// the skill potentials of great players. The first and the last season's regular season end with the league's
// team figures beside real hockey's ranges, and the report with the last season's CPU, day advance, save and load
// as shares of the second season's, and the peak memory's and the save folder's growth a season.
//
//   ten_season_report [--seasons N] [--seed S] [--save-every N] [--keep-saves DIR] [--detail] [--leaders]
//                     [--routines N] [--heap-detail] [--hold-at-end] [--peak-days] [--record-heap] [--walk-layout]
//
// --keep-saves copies each measured save folder to DIR/season-N, so that a late world can be loaded, profiled or
// looked at file by file; the report then prints the save's five largest files.
// --heap-detail prints on each month's first day and at each season's end where the resident memory lies: the
// allocator's arenas, what each holds and how much of it is free, and the resident pages by kind of mapping.
// --hold-at-end ends the program after the last season without freeing the world, so that a heap profiler's list
// of what was never freed is what the played world holds.
// --peak-days finds where in a season the resident high-water mark is reached: it resets the mark at each day's
// start and at the end of its games, and prints at each season's end the days whose games or whose day advance
// reached the season's highest marks, and each month's highest. (The reset also lowers the process's own peak, so
// the season's "peak memory" line is then this watch's highest mark.)
// --record-heap prints at each season's end the heap the retired and the active player records hold, member by
// member.
// --routines N prints the day advance's N largest routines of each season (10 without it).
// --walk-layout prints at each season's end how the blocks the day's player passes read lie in memory in the order
// they walk them (pages, large pages, steps back), to set beside a fresh load of the season's save.
// Each season's day advance is counted on the main thread too: its CPU, page faults and the times another thread
// took the processor, and where the machine gives them the processor's instructions, cycles and cache misses, which
// tell more work (instructions) from slower memory (cycles) and from a busy machine (neither).
// (--measure-load ROOT NAME FD is the report's own: the new process it starts for each season's load.)
// --leaders prints at each regular season's end the top league's 20 best scorers and how each club's points are
// shared among its 1st to 12th scorers.
// --detail prints at each season's start the active skaters by age, the top league's skaters by age band (their
// ability, potential, skills against their skill potentials, body and mind, and how many were made in the world),
// the skill potentials of the top league beside the junior clubs' newest, and where the world's strong skaters
// play; at the regular season's end the best and worst clubs; and at the season's end the history the world keeps,
// the players' contracts by status, the retired players' share of that history and the messages by whom they reach
// with the text they keep.
#include "heap_detail.h"
#include "record_heap.h"
#include "process_clock.h"
#include "scratch_copy.h"
#include "shipped_data.h"
#include "thread_counters.h"
#include "walk_locality.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/shipped_signature.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/free_memory.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/routine_clock.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "news/message.h"
#include "platform/durable_files.h"
#include "sim/continue_driver.h"
#include "sim/day_games.h"
#include "sim/season_change.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "ai/trade_history.h"
#include "world/stat_lines.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return long(usage.ru_maxrss / 1024);
}

// The memory held at this moment: resident (MiB) and the heap's bytes in use (MiB), so that the peak's growth can
// be told apart from a heap that only grows in pieces it cannot give back.
struct HeldMemory {
    long resident = 0;
    long heapInUse = 0;
};

HeldMemory heldMemoryMiB()
{
    HeldMemory held;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0, resident = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &resident) == 2)
            held.resident = resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
        std::fclose(statm);
    }
    held.heapInUse = long(rkv_bench::heapInUseBytes() / (1024 * 1024));
    return held;
}

// The world's players at the season's start (17 September).
struct Census {
    int active = 0;
    int freeAgents = 0;
    int eightOrMore = 0;
    int listSize = 0;
    int emptyPlaces = 0;
    double topFifteen = 0.0;  // the top league's clubs: the mean of each club's best fifteen skaters
    double payroll = 0.0;     // the top league's mean organisation payroll
    double floor = 0.0;       // its salary floor
    int youngest = 0;         // the players who turn 18 in the season
    double youngestAbility = 0.0;
    double youngestPotential = 0.0;
    int youngestAbove65 = 0;
};

Census census(const CLeague* top, int seasonYear)
{
    Census c;
    c.listSize = g_PlayerList.size();
    double youngAbility = 0.0, youngPotential = 0.0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree()) {
            ++c.emptyPlaces;
            continue;
        }
        if (player->retired)
            continue;
        ++c.active;
        if (player->teamId == -1 && player->FranchiseId < 0)
            ++c.freeAgents;
        if (player->IsSkater() && player->Ability >= 8.0)
            ++c.eightOrMore;
        if (player->birthDate.year() == seasonYear - 18) {
            ++c.youngest;
            youngAbility += player->Ability;
            youngPotential += player->PotentialRating;
            c.youngestAbove65 += player->PotentialRating >= 6.5;
        }
    }
    if (c.youngest > 0) {
        c.youngestAbility = youngAbility / c.youngest;
        c.youngestPotential = youngPotential / c.youngest;
    }
    int clubs = 0;
    double fifteen = 0.0, payroll = 0.0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != top->GetId())
            continue;
        std::vector<double> abilities;
        for (const CPlayer* player : team->franchiseRoster)
            if (player && !player->retired && player->teamId == team->id && player->IsSkater())
                abilities.push_back(player->Ability);
        std::sort(abilities.rbegin(), abilities.rend());
        const size_t best = std::min<size_t>(15, abilities.size());
        double sum = 0.0;
        for (size_t i = 0; i < best; ++i)
            sum += abilities[i];
        fifteen += best ? sum / 15.0 : 0.0;
        payroll += team->GetPayroll(true, false, false);
        ++clubs;
    }
    if (clubs > 0) {
        c.topFifteen = fifteen / clubs;
        c.payroll = payroll / clubs;
    }
    if (const LeagueRules* rules = LeagueRules::get(top->m_nRulesIndex))
        c.floor = rules->GetSalaryFloor();
    return c;
}

// The world's great skaters at the season's start: those of ability 8.5, 9.0 and 9.5 or more, with how many play
// in the top league, their offensive rating and potential, their age and how many the world made itself; beside them the skaters made this
// year and how many of them carry the skill potentials (offence and defence together) the opening world's stars
// have.
struct StarBand {
    int count = 0;
    int inTopLeague = 0;
    int madeInWorld = 0;
    double offence = 0.0;
    double offensivePotential = 0.0;
    double age = 0.0;
};

void printStars(const CLeague* top, int seasonYear, int firstYear)
{
    StarBand bands[3];
    static const double kFloors[3] = {8.5, 9.0, 9.5};
    int intake = 0, intake1400 = 0, intake1500 = 0, intakeBest = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->IsSkater())
            continue;
        const int total = player->OffensivePotential + player->DefensivePotential;
        if (player->CreatedYear == seasonYear && seasonYear > firstYear) {
            ++intake;
            intake1400 += total >= 1400;
            intake1500 += total >= 1500;
            intakeBest = std::max(intakeBest, total);
        }
        for (int b = 0; b < 3; ++b) {
            if (player->Ability < kFloors[b])
                continue;
            StarBand& band = bands[b];
            ++band.count;
            const CTeam* club = CTeam::get(player->teamId);
            band.inTopLeague += club && club->leagueId == top->GetId();
            band.madeInWorld += player->CreatedYear > firstYear;
            band.offence += player->GetOffensiveRating(false);
            band.offensivePotential += player->OffensivePotential;
            band.age += seasonYear - player->birthDate.year();
        }
    }
    std::printf("  great skaters:");
    for (int b = 0; b < 3; ++b) {
        const StarBand& band = bands[b];
        const double n = std::max(1, band.count);
        std::printf(" %.1f+ %d (%d in the top league, %d made in the world), offence %.0f, potential %.0f, age %.1f;",
                    kFloors[b], band.count, band.inTopLeague, band.madeInWorld, band.offence / n, band.offensivePotential / n, band.age / n);
    }
    std::printf(" made this year %d skaters, %d of skill potentials 1400+, %d of 1500+, best %d\n", intake,
                intake1400, intake1500, intakeBest);
    const int stock = countStarStock();
    std::printf("  stock of stars (skaters of %.1f+ and prospects of %d or younger of skill potentials %d+): %d "
                "(the opening world's %d), the intake's scale on its exceptional prospects %.3f\n",
                kGreatSkaterAbility, kRisingProspectOldest, kRisingProspectSkillPotential, stock, kOpeningStarStock,
                exceptionalProspectScale(stock));
    const int greatSkaters = countGreatSkaters();
    std::printf("  great skaters' ageing: %d skaters of %.1f+ (the opening world's %d), ageing pace %.3f for the "
                "skaters of %.1f+ past their peak\n",
                greatSkaters, kGreatSkaterAbility, kOpeningGreatSkaters, greatSkaterAgeingPace(greatSkaters),
                kGreatSkaterAgeingFrom);
}

// The active players' ability by age at a moment, to tell each age's change over a season.
struct AgeBook {
    QHash<const CPlayer*, std::pair<QDate, double>> ability;
    static AgeBook take()
    {
        AgeBook book;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && !player->retired)
                book.ability.insert(player, {player->birthDate, player->Ability});
        return book;
    }
};

void printAgeChange(const AgeBook& before, int seasonYear)
{
    static const int kFrom[] = {17, 21, 24, 28, 32};
    static const char* const kNames[] = {"18-20", "21-23", "24-27", "28-31", "32+"};
    double change[5] = {0, 0, 0, 0, 0};
    int count[5] = {0, 0, 0, 0, 0};
    for (auto it = before.ability.cbegin(); it != before.ability.cend(); ++it) {
        const CPlayer* player = it.key();
        if (player->IsSlotFree() || player->retired || player->birthDate != it.value().first)
            continue;
        const int age = seasonYear - player->birthDate.year();  // as the season's age
        int band = 0;
        while (band + 1 < 5 && age > kFrom[band + 1])
            ++band;
        change[band] += player->Ability - it.value().second;
        ++count[band];
    }
    std::printf("  ability change over the year by age:");
    for (int band = 0; band < 5; ++band)
        std::printf(" %s %+.3f (%d)", kNames[band], count[band] ? change[band] / count[band] : 0.0, count[band]);
    std::printf("\n");
}

// The active skaters by age as they stand: how many, their mean ability and potential, and the age at which the
// skills' ageing decline begins for them (in months 0.6 x the skill peak + 14 x "Aging").
void printAgeTable(int seasonYear)
{
    struct Row {
        int count = 0;
        double ability = 0.0, potential = 0.0, declineAge = 0.0;
        int free = 0;
    };
    std::map<int, Row> rows;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->IsSkater())
            continue;
        const int age = std::clamp(seasonYear - player->birthDate.year(), 14, 40);
        Row& row = rows[age];
        ++row.count;
        row.ability += player->Ability;
        row.potential += player->PotentialRating;
        row.declineAge += (0.6 * player->PeakAgeMonths + 14.0 * player->Aging) / 12.0;
        row.free += player->teamId < 0 && player->FranchiseId < 0;
    }
    int aging[21] = {};
    double ambition = 0.0, coachability = 0.0, consistency = 0.0, proneness = 0.0, peak = 0.0;
    int all = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        ++aging[std::min<int>(20, player->Aging)];
        ambition += player->Ambition;
        coachability += player->Coachability;
        consistency += player->Consistency;
        proneness += player->InjuryProneness;
        peak += player->PeakAgeMonths / 12.0;
        ++all;
    }
    std::printf("  \"Aging\" of the active players:");
    for (int a = 0; a <= 20; ++a)
        std::printf(" %d", aging[a]);
    std::printf("; means: ambition %.1f, coachability %.1f, consistency %.1f, injury proneness %.1f, skill peak %.1f\n",
                all ? ambition / all : 0.0, all ? coachability / all : 0.0, all ? consistency / all : 0.0,
                all ? proneness / all : 0.0, all ? peak / all : 0.0);
    // The goalies beside them: one great goalie carries a club, so their ratings by age tell whether they drift.
    {
        struct GoalieRow {
            int count = 0, free = 0, nineOrMore = 0;
            double ability = 0.0, potential = 0.0;
        };
        std::map<int, GoalieRow> goalies;
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired || player->IsSkater())
                continue;
            const int age = std::clamp(seasonYear - player->birthDate.year(), 14, 40);
            const int band = age <= 20 ? 20 : age <= 23 ? 23 : age <= 27 ? 27 : age <= 31 ? 31 : 40;
            GoalieRow& row = goalies[band];
            ++row.count;
            row.free += player->teamId < 0 && player->FranchiseId < 0;
            row.nineOrMore += player->Ability >= 9.0;
            row.ability += player->Ability;
            row.potential += player->PotentialRating;
        }
        std::printf("  goalies by age to (count, free, ability, potential, of ability 9 or more):");
        for (const auto& [band, row] : goalies)
            std::printf(" %d: %d %d %.2f %.2f %d", band, row.count, row.free, row.ability / std::max(1, row.count),
                        row.potential / std::max(1, row.count), row.nineOrMore);
        std::printf("\n");
    }
    std::printf("  skaters by age (count, free, ability, potential, skills' decline from):");
    for (const auto& [age, row] : rows)
        if (row.count > 0)
            std::printf("%s %d: %d %d %.2f %.2f %.1f", age % 6 == 2 ? "\n   " : "", age, row.count, row.free,
                        row.ability / row.count, row.potential / row.count, row.declineAge / row.count);
    std::printf("\n");
}

// The top league's talent as the season starts: its clubs' skaters who play for them, by age band, with their
// ability, potential, skill composites against the skill potentials and the share made in the world since its
// start; beside them the youngest skaters of the junior clubs, whose skill potentials are the intake's.
void printTalentTable(const CLeague* top, int seasonYear, int firstYear)
{
    static const char* const kBands[5] = {"18-20", "21-23", "24-27", "28-31", "32+"};
    struct Band {
        int count = 0, made = 0;
        double ability = 0.0, potential = 0.0, total = 0.0, reached = 0.0, physical = 0.0, mental = 0.0;
    } bands[5];
    std::vector<int> topTotals, youngTotals;
    int youngest = 99;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->IsSkater())
            continue;
        const CTeam* club = CTeam::get(player->teamId);
        const CLeague* league = club ? CLeague::get(club->leagueId) : nullptr;
        const int age = seasonYear - player->birthDate.year();
        const int total = player->OffensivePotential + player->DefensivePotential;
        if (league && league->m_iLeagueType >= 0 && player->CreatedYear > firstYear)
            youngest = std::min(youngest, age);
        if (!club || club->leagueId != top->GetId())
            continue;
        const int band = age <= 20 ? 0 : age <= 23 ? 1 : age <= 27 ? 2 : age <= 31 ? 3 : 4;
        Band& b = bands[band];
        ++b.count;
        b.made += player->CreatedYear > firstYear;
        b.ability += player->Ability;
        b.potential += player->PotentialRating;
        b.total += total;
        b.reached += total > 0 ? double(player->GetOffensiveRating(false) + player->GetDefensiveRating(false)) / total
                               : 0.0;
        const int most = std::max(1, std::max(player->OffensivePotential, player->DefensivePotential));
        b.physical += double(player->GetPhysicalRating(false)) / most;
        b.mental += double(player->GetMentalRating(false)) / most;
        topTotals.push_back(total);
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->IsSkater())
            continue;
        const CTeam* club = CTeam::get(player->teamId);
        const CLeague* league = club ? CLeague::get(club->leagueId) : nullptr;
        if (league && league->m_iLeagueType >= 0 && seasonYear - player->birthDate.year() == youngest &&
            player->CreatedYear > firstYear)
            youngTotals.push_back(player->OffensivePotential + player->DefensivePotential);
    }
    std::printf("  top league's skaters by age (count, made in the world, ability, potential, skill potential, "
                "skills reached, body and mind against the larger skill potential):");
    for (int band = 0; band < 5; ++band) {
        const Band& b = bands[band];
        const double n = std::max(1, b.count);
        std::printf(" %s: %d %d %.2f %.2f %.0f %.2f %.2f %.2f", kBands[band], b.count, b.made, b.ability / n,
                    b.potential / n, b.total / n, b.reached / n, b.physical / n, b.mental / n);
    }
    std::printf("\n");
    const auto shape = [](std::vector<int> totals, const char* name) {
        std::sort(totals.begin(), totals.end());
        const auto at = [&](double share) {
            return totals.empty() ? 0 : totals[std::min(totals.size() - 1, size_t(share * double(totals.size())))];
        };
        int above = 0;
        for (int t : totals)
            above += t >= 1380;
        std::printf("  %s: %d skaters, skill potential 10/50/90/99 %% %d %d %d %d, %d of 1380 or more\n", name,
                    int(totals.size()), at(0.1), at(0.5), at(0.9), at(0.99), above);
    };
    // Where the world's strong skaters play: by league, those of skill potential 1380 or more and 1450 or more.
    std::map<int, std::pair<int, int>> strong;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->IsSkater())
            continue;
        const CTeam* club = CTeam::get(player->teamId);
        const int total = player->OffensivePotential + player->DefensivePotential;
        auto& row = strong[club ? club->leagueId : -1];
        row.first += total >= 1380;
        row.second += total >= 1450;
    }
    std::printf("  skaters of skill potential 1380+ / 1450+ by league:");
    for (const auto& [league, row] : strong)
        std::printf(" %d: %d/%d", league, row.first, row.second);
    std::printf("\n");
    shape(topTotals, "top league");
    shape(youngTotals, "the junior clubs' new youngest");
    // The top league's first-round picks made in the world, by age: with the drafting club, still only held by
    // its rights, with another club of the league, or elsewhere (of those, free with the rights open).
    {
        int rows[4][5] = {};
        int onlyRights[4][3] = {};  // free, with a senior club, with a junior club
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired)
                continue;
            for (int row = 0; row < player->GetDraftHistoryCount(); ++row) {
                if (player->GetDraftHistoryValue(row, 0) != top->m_iDraftIndex ||
                    player->GetDraftHistoryValue(row, 1) <= firstYear ||
                    player->GetDraftHistoryValue(row, 5) > 31)
                    continue;
                const int drafter = player->GetDraftHistoryValue(row, 4);
                const int age = std::clamp(seasonYear - player->birthDate.year() - 18, 0, 3);
                const CTeam* organisation = CTeam::get(player->FranchiseId);
                if (player->FranchiseId == drafter)
                    ++rows[age][0];
                else if (player->GetLeagueRightsTeam(top->GetId()) == drafter) {
                    ++rows[age][1];
                    const CLeague* where = organisation ? CLeague::get(organisation->leagueId) : nullptr;
                    ++onlyRights[age][!where ? 0 : where->m_iLeagueType < 0 ? 1 : 2];
                }
                else if (organisation && organisation->leagueId == top->GetId())
                    ++rows[age][2];
                else {
                    ++rows[age][3];
                    rows[age][4] += player->FranchiseId < 0 && player->GetLeagueRightsTeam(top->GetId()) == -2;
                }
                break;
            }
        }
        std::printf("  first-round picks of the world's drafts by age (with the drafter, his rights only, another top "
                    "club, elsewhere (free, rights open)):");
        for (int age = 0; age < 4; ++age)
            std::printf(" %d%s: %d %d [%d free %d senior %d junior] %d %d (%d)", 18 + age, age == 3 ? "+" : "",
                        rows[age][0], rows[age][1], onlyRights[age][0], onlyRights[age][1], onlyRights[age][2],
                        rows[age][2], rows[age][3], rows[age][4]);
        std::printf("\n");
    }
    // The top league's strongest clubs as the season starts: their best fifteen skaters and their best goalie.
    struct Strength {
        const CTeam* team = nullptr;
        double fifteen = 0.0, goalie = 0.0;
    };
    std::vector<Strength> strengths;
    std::vector<double> starters;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != top->GetId())
            continue;
        std::vector<double> abilities;
        Strength strength{team};
        for (const CPlayer* player : team->franchiseRoster) {
            if (!player || player->retired || player->teamId != team->id)
                continue;
            if (player->IsSkater())
                abilities.push_back(player->Ability);
            else
                strength.goalie = std::max<double>(strength.goalie, player->Ability);
        }
        std::sort(abilities.rbegin(), abilities.rend());
        for (size_t i = 0; i < std::min<size_t>(15, abilities.size()); ++i)
            strength.fifteen += abilities[i] / 15.0;
        strengths.push_back(strength);
        starters.push_back(strength.goalie);
    }
    std::sort(strengths.begin(), strengths.end(),
              [](const Strength& a, const Strength& b) { return a.fifteen > b.fifteen; });
    // The strongest club's best fifteen one by one: ability, age, potential, where each comes from (d: the club's
    // own draft pick with its overall number, m: made in the world, w: the world's own) and his salary (M) with
    // the seasons left on it.
    if (!strengths.empty()) {
        const CTeam* strongest = strengths.front().team;
        std::vector<const CPlayer*> skaters;
        for (const CPlayer* player : strongest->franchiseRoster)
            if (player && !player->retired && player->teamId == strongest->id && player->IsSkater())
                skaters.push_back(player);
        std::sort(skaters.begin(), skaters.end(),
                  [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
        std::printf("  %s (%d)'s best fifteen (ability/age/potential/origin/salary M/seasons left):",
                    qPrintable(strongest->abbreviation), strongest->id);
        for (size_t i = 0; i < std::min<size_t>(15, skaters.size()); ++i) {
            const CPlayer* player = skaters[i];
            QString origin = player->CreatedYear > firstYear ? QStringLiteral("m") : QStringLiteral("w");
            for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
                if (player->GetDraftHistoryValue(row, 4) == strongest->id)
                    origin = QStringLiteral("d%1").arg(player->GetDraftHistoryValue(row, 5));
            const Contract* contract = player->GetContract(false, false);
            if (!origin.startsWith(QLatin1Char('d'))) {
                // Not drafted by the club: his road to it (his drafts and his last moves).
                for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
                    origin += QStringLiteral("[drafted %1 by %2]")
                                  .arg(player->GetDraftHistoryValue(row, 5))
                                  .arg(player->GetDraftHistoryValue(row, 4));
                for (const PlayerTransaction& move : player->Transactions.mid(std::max(0, player->Transactions.size() - 4)))
                    origin += QStringLiteral("[%1:%2>%3 %4]")
                                  .arg(int(move.Kind))
                                  .arg(move.FromTeamId)
                                  .arg(move.ToTeamId)
                                  .arg(move.Date.toString(QStringLiteral("yyMMdd")));
            }
            std::printf(" %.2f/%d/%.2f/%s/%.2f/%d", player->Ability, seasonYear - player->birthDate.year(),
                        player->PotentialRating, qPrintable(origin), player->GetCurrentSalary(false, false) / 1e6,
                        contract ? int(contract->GetYearsLeft()) : -1);
        }
        std::printf("\n");
    }
    std::sort(starters.rbegin(), starters.rend());
    std::printf("  strongest clubs at the start (best fifteen / best goalie):");
    for (size_t i = 0; i < std::min<size_t>(5, strengths.size()); ++i)
        std::printf(" %s %.2f/%.2f", qPrintable(strengths[i].team->abbreviation), strengths[i].fifteen,
                    strengths[i].goalie);
    std::printf("; clubs' best goalies, best five and median:");
    for (size_t i = 0; i < std::min<size_t>(5, starters.size()); ++i)
        std::printf(" %.2f", starters[i]);
    std::printf(" / %.2f\n", starters.empty() ? 0.0 : starters[starters.size() / 2]);
}

// The best and the worst club of the regular season: its share of the points, its best fifteen and its cap payroll.
void printClubSpread(const CLeague* top, const QHash<int32_t, TeamStatLine>& before, int firstYear)
{
    struct Club {
        const CTeam* team = nullptr;
        double share = 0.0;
    };
    std::vector<Club> clubs;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != top->GetId() || !before.contains(team->id))
            continue;
        const TeamStatLine& now = team->currentStatLine;
        const TeamStatLine& was = before.value(team->id);
        const long played = long(now.GetGamesPlayed()) - long(was.GetGamesPlayed());
        if (played > 0)
            clubs.push_back({team, double(long(now.points) - long(was.points)) / (2.0 * double(played))});
    }
    std::sort(clubs.begin(), clubs.end(), [](const Club& a, const Club& b) { return a.share > b.share; });
    const auto describe = [&](const Club& club, const char* which) {
        std::vector<double> abilities;
        int made = 0;
        for (const CPlayer* player : club.team->franchiseRoster)
            if (player && !player->retired && player->teamId == club.team->id && player->IsSkater()) {
                abilities.push_back(player->Ability);
                made += player->CreatedYear > firstYear;
            }
        std::sort(abilities.rbegin(), abilities.rend());
        double sum = 0.0;
        for (size_t i = 0; i < std::min<size_t>(15, abilities.size()); ++i)
            sum += abilities[i];
        // How the best fifteen came to the club (the last move that brought each one) and what they cost.
        {
            std::vector<const CPlayer*> skaters;
            for (const CPlayer* player : club.team->franchiseRoster)
                if (player && !player->retired && player->teamId == club.team->id && player->IsSkater())
                    skaters.push_back(player);
            std::sort(skaters.begin(), skaters.end(),
                      [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
            static const char* const kWays[4] = {"drafted", "traded", "signed", "other"};
            int ways[4] = {}, young = 0;
            double ability[4] = {}, capHit[4] = {};
            for (size_t i = 0; i < std::min<size_t>(15, skaters.size()); ++i) {
                const CPlayer* player = skaters[i];
                // Drafted by the club, else traded to it, else signed by it; "other" for the world's own.
                int way = 3;
                for (const PlayerTransaction& move : player->Transactions) {
                    if (move.ToTeamId != club.team->id)
                        continue;
                    const int kind = move.Kind == TRANSACTION_DRAFTED    ? 0
                                     : move.Kind == TRANSACTION_TRANSFER ? 1
                                     : move.Kind == TRANSACTION_SIGNING  ? 2
                                                                         : 3;
                    way = std::min(way, kind);
                }
                ++ways[way];
                ability[way] += player->Ability;
                capHit[way] += player->GetCurrentSalary(false, false) / 1e6;
                young += player->GetAge() <= 25;
            }
            std::printf("  %s club's best fifteen by how they came (count, ability, salary M):", which);
            for (int way = 0; way < 4; ++way)
                if (ways[way])
                    std::printf(" %s %d %.2f %.2f", kWays[way], ways[way], ability[way] / ways[way],
                                capHit[way] / ways[way]);
            std::printf("; %d of 25 or younger\n", young);
        }
        std::printf("  %s club %s: points share %.3f, best fifteen %.2f, cap payroll %.2f M of %.2f M, %d skaters "
                    "(%d made in the world), human %d; goalies (ability, age, games for the club this season, made "
                    "in the world):",
                    which, qPrintable(club.team->abbreviation), club.share, sum / 15.0,
                    club.team->GetPayroll(true, true, false) / 1e6, club.team->GetSalaryCap(false, false) / 1e6,
                    int(abilities.size()), made, int(club.team->humanTeam));
        for (const CPlayer* player : club.team->franchiseRoster) {
            if (!player || player->retired || player->teamId != club.team->id || player->IsSkater())
                continue;
            int games = 0, latest = 0;
            for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
                if (line && line->teamId == club.team->id)
                    latest = std::max<int>(latest, line->year);
            for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
                if (line && line->teamId == club.team->id && line->year == latest && line->leagueId == top->GetId() &&
                    line->gameKind == 1)
                    games += line->gamesPlayed;
            std::printf(" %.2f/%d/%d%s", player->Ability, latest - player->birthDate.year(), games,
                        player->CreatedYear > firstYear ? "/made" : "");
        }
        std::printf("\n");
    };
    if (clubs.size() >= 2) {
        describe(clubs.front(), "best");
        describe(clubs[1], "second");
        describe(clubs[clubs.size() - 2], "second worst");
        describe(clubs.back(), "worst");
    }
}

// What the world keeps of its history: the records that grow season by season.
void printHistory()
{
    long games = 0, events = 0, lines = 0, transactions = 0, seasonLines = 0, gameLines = 0;
    const auto countGames = [&](const QList<Game*>& list) {
        for (const Game* game : list)
            if (game) {
                ++games;
                events += game->m_lEvents.size();
                lines += game->m_lPlayByPlay.size();
            }
    };
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league) {
            countGames(league->m_lGames);
            countGames(league->m_lAllStarGames);
        }
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament)
            countGames(tournament->m_lGames);
    long contractsByStatus[8] = {};
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player) {
            for (const Contract& contract : player->Contracts)
                ++contractsByStatus[contract.Status < 8 ? int(contract.Status) : 6];
            transactions += player->Transactions.size();
            seasonLines += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
            gameLines += player->SkaterStatLines.size() + player->GoalieStatLines.size();
        }
    std::printf("  history: %ld games (%ld events, %ld play-by-play lines), %d tournaments, %d messages, %d links, %d "
                "trades, %ld transactions, %ld season lines, %ld game lines, %d retired players, %d staff\n",
                games, events, lines, int(g_TournamentList.size()), int(g_DATABASE->m_lMessages.size()),
                int(g_DATABASE->m_lMessageLinks.size()), int(g_TradeHistoryList.size()), transactions, seasonLines,
                gameLines, int(g_RetiredPlayerList.size()), int(g_PersonalList.size()));
    std::printf("  contracts held by the players: %ld current, %ld next, %ld ended, %ld offered, %ld withdrawn, %ld "
                "declined, %ld tryout, %ld other\n",
                contractsByStatus[0], contractsByStatus[1], contractsByStatus[2], contractsByStatus[3],
                contractsByStatus[4], contractsByStatus[5], contractsByStatus[7], contractsByStatus[6]);
    // The retired players' share, and the messages by whom they reach with the text they keep.
    long retiredContracts = 0, retiredTransactions = 0, retiredSeasonLines = 0, retiredGameLines = 0;
    for (const CPlayer* player : qAsConst(g_RetiredPlayerList))
        if (player) {
            retiredContracts += player->Contracts.size();
            retiredTransactions += player->Transactions.size();
            retiredSeasonLines += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
            retiredGameLines += player->SkaterStatLines.size() + player->GoalieStatLines.size();
        }
    // A letter's text is counted as its file's bytes, or, before its first save, as the bytes it will write: read
    // from its file, the census would take every letter's text into memory, and each read of a file whose record
    // changed since it was last read (the load's copy below names each letter twice and lets go of the second name)
    // writes the record again, which the next save's sync of the file system would then be timed with.
    long byDelivery[4] = {}, textKiB[4] = {}, toComputer = 0;
    for (const Message* message : qAsConst(g_DATABASE->m_lMessages)) {
        if (!message || message->hidden)
            continue;
        const int kind = message->delivery >= 0 && message->delivery < 3 ? message->delivery : 3;
        ++byDelivery[kind];
        const QFileInfo text(messageTextPath(message->id));
        textKiB[kind] += text.exists() ? long(text.size())
                                       : long(message->GetTitle().toUtf8().size() + 1 +
                                              message->GetBody().toUtf8().size());
        if (message->delivery == DeliverToRecipient) {
            const CPersonal* recipient = CPersonal::get(message->recipientId);
            toComputer += !recipient || !recipient->humanManager;
        }
    }
    std::printf("  retired players hold %ld contracts, %ld transactions, %ld season lines, %ld game lines; messages "
                "to one manager %ld (%ld KiB of text; %ld to no human manager), to subscribers %ld (%ld KiB), to all "
                "%ld (%ld KiB), other %ld\n",
                retiredContracts, retiredTransactions, retiredSeasonLines, retiredGameLines, byDelivery[0],
                textKiB[0] / 1024, toComputer, byDelivery[1], textKiB[1] / 1024, byDelivery[2], textKiB[2] / 1024,
                byDelivery[3]);
}

// A save and a load of the world as it stands, in a copy of the process, so that the world played on is not
// touched: the save's and the load's wall time (ms) and the game folder's size after the save (MiB). Each save
// goes to the same folder, as a player saves his game season after season, so a save writes the texts of the
// messages that came since the last measured save, not every text of the career, and the texts saved leave the
// played-on world's memory as the game's save lets them go.
struct SaveFigures {
    double saveMs = -1.0;
    double loadMs = -1.0;
    double saveCpuMs = -1.0;  // the CPU time of each, beside the wall time a loaded disk stretches
    double loadCpuMs = -1.0;
    double folderMiB = -1.0;
    double folderDiskMiB = -1.0;  // the disk it takes
};

// The folder's files' bytes and the disk they take (whole blocks), in MiB.
std::pair<double, double> folderMiB(const QString& path)
{
    qint64 bytes = 0, disk = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        bytes += it.fileInfo().size();
        struct stat info {};
        if (stat(QFile::encodeName(file).constData(), &info) == 0)
            disk += qint64(info.st_blocks) * 512;
    }
    return {double(bytes) / (1024.0 * 1024.0), double(disk) / (1024.0 * 1024.0)};
}

// The folder copied file by file to `target` (made as needed) and synced; the five largest files are printed. The
// copy is on the disk before the next season starts: the machine may hold written pages for minutes, and the next
// save's sync of the file system (its letters') would otherwise write this copy too, and be timed with it.
void keepSaveFolder(const QString& source, const QString& target)
{
    std::vector<std::pair<qint64, QString>> sizes;
    QStringList copied;
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(source).relativeFilePath(file);
        const QString copy = QDir(target).filePath(relative);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::remove(copy);
        rkv_bench::copyFileBytes(file, copy);
        copied.append(copy);
        sizes.emplace_back(it.fileInfo().size(), relative);
    }
    int failed = -1;
    if (!platform::syncFilesOfFolder(copied, failed))
        std::fprintf(stderr, "the kept copy could not be synced (%s)\n", qPrintable(copied.value(failed)));
    std::sort(sizes.rbegin(), sizes.rend());
    std::printf("  kept in %s; largest files:", qPrintable(target));
    for (size_t i = 0; i < std::min<size_t>(5, sizes.size()); ++i)
        std::printf(" %s %.1f MiB", qPrintable(sizes[i].second), double(sizes[i].first) / (1024.0 * 1024.0));
    std::printf("\n");
}

// The CPU and wall time between the database's progress steps of a save or a load, so the growth of either shows by
// file.
class StepClock
{
public:
    explicit StepClock(DATABASE* db)
    {
        m_last = Clock::now();
        m_connection = QObject::connect(db, &DATABASE::UpdateProgressBar, [this](int, const QString& text) {
            close();
            m_current = text;
        });
    }
    ~StepClock() { QObject::disconnect(m_connection); }
    // Ends the running step and prints the largest ones under the title.
    void print(const char* title)
    {
        close();
        printLargest(title, "CPU ms", [](const Clock& spent) { return spent.cpu; });
        // The wall time of each step, the time the player waits on it: the CPU above counts the threads that
        // encode files beside the step.
        printLargest(title, "wall ms", [](const Clock& spent) { return spent.wall; });
    }

private:
    // The eight largest steps by the part of their time that `of` reads.
    template <typename Part>
    void printLargest(const char* title, const char* unit, Part of) const
    {
        std::vector<std::pair<double, QString>> steps;
        for (auto it = m_spent.cbegin(); it != m_spent.cend(); ++it)
            steps.emplace_back(of(it.value()), it.key());
        std::sort(steps.rbegin(), steps.rend());
        std::printf("  %s's largest steps (%s):", title, unit);
        for (size_t i = 0; i < std::min<size_t>(8, steps.size()); ++i)
            std::printf("%s %s %.0f", i ? ";" : "", qPrintable(steps[i].second.trimmed()), steps[i].first);
        std::printf("\n");
    }
    void close()
    {
        const Clock now = Clock::now();
        m_spent[m_current.isEmpty() ? QStringLiteral("(before the first step)") : m_current] += now - m_last;
        m_last = now;
    }
    QMetaObject::Connection m_connection;
    QHash<QString, Clock> m_spent;
    QString m_current;
    Clock m_last;
};

// The load's figures of a saved game, measured in a process started for it (see measureLoadInNewProcess).
struct LoadFigures {
    double loadMs = -1.0;
    double loadCpuMs = -1.0;
};

// Under --measure-load ROOT NAME FD: this process was started only to load the game NAME from the saved-games
// folder ROOT, as a player starts the game and loads his save; it prints the load's steps and writes its figures to
// the descriptor FD.
int measureLoadHere(const char* root, const char* name, int fd)
{
    rkv_test::NewGameWorkplace workplace;
    g_FolderList[DUDA_SAVEDGAMES] = QString::fromLocal8Bit(root);
    // The program's texts are installed when a player loads: its load reads them first.
    rkv_bench::installShippedStorylinesAndTexts();
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    g_DATABASE = new DATABASE(QString::fromLocal8Bit(name));
    g_DATABASE->CreateGameFolders();
    LoadFigures measured;
    {
        StepClock loadSteps(g_DATABASE);
        const Clock before = Clock::now();
        const bool loaded = g_DATABASE->LoadGame(false);
        const Clock spent = Clock::now() - before;
        loadSteps.print("load");
        if (loaded) {
            measured.loadMs = spent.wall;
            measured.loadCpuMs = spent.cpu;
        } else {
            std::fprintf(stderr, "the load failed: %s\n", qPrintable(g_DATABASE->LastError()));
        }
    }
    std::fflush(stdout);
    const bool written = write(fd, &measured, sizeof measured) == ssize_t(sizeof measured);
    close(fd);
    return written && measured.loadMs >= 0.0 ? 0 : 1;
}

// A copy of the saved folder `from` at `to` for a load of its own: the world files are copied; the letters' texts
// (tens of thousands of small files late in a career, which a load only lists and reads) are linked, which takes a
// fraction of the time. The lock file is left out: the copy is not held by the played game.
bool copyForLoad(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        if (relative == DATABASE::GameLockFileName())
            continue;
        const QString target = QDir(to).filePath(relative);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        const bool letter = relative.startsWith(QStringLiteral("messages/"));
        if (letter ? link(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0
                   : !rkv_bench::copyFileBytes(file, target))
            return false;
    }
    return true;
}

// Loads a copy of the saved folder `folder` in a new process of this program, as a player who starts the game and
// loads his save: the played process's memory (its years of allocations, and the pages a copy of it would share)
// plays no part in the load's time. The copy lies beside the played game's folders, since the game holds its own.
LoadFigures measureLoadInNewProcess(const QString& folder)
{
    LoadFigures figures;
    const QString root = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(QStringLiteral("load-copy"));
    const QString name = QFileInfo(folder).fileName();
    QDir(root).removeRecursively();
    const QString copy = QDir(root).filePath(name);
    if (!copyForLoad(folder, copy)) {
        std::fprintf(stderr, "the saved folder could not be copied for its load\n");
        return figures;
    }
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    int channel[2];
    if (pipe(channel) != 0)
        return figures;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return figures;
    }
    if (child == 0) {
        close(channel[0]);
        const QByteArray rootBytes = root.toLocal8Bit();
        const QByteArray nameBytes = name.toLocal8Bit();
        const std::string fd = std::to_string(channel[1]);
        char flag[] = "--measure-load";
        char* const args[] = {const_cast<char*>(program.constData()), flag, const_cast<char*>(rootBytes.constData()),
                              const_cast<char*>(nameBytes.constData()), const_cast<char*>(fd.c_str()), nullptr};
        execv(program.constData(), args);
        _exit(127);
    }
    close(channel[1]);
    if (read(channel[0], &figures, sizeof figures) != ssize_t(sizeof figures))
        figures = LoadFigures();
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    QDir(root).removeRecursively();
    // The copy's second names of the letters' texts, made and let go, changed the record of every letter's file,
    // which the machine may hold unwritten for minutes: it is written now (with whatever else the file system holds
    // unwritten, the records of the files the save replaced among them), so that the next season's save, whose
    // letters end with one sync of the whole file system, is not timed with this copy's work.
    const QByteArray games = QFile::encodeName(baseFolder(DUDA_SAVEDGAMES));
    const int rootFolder = ::open(games.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFolder >= 0) {
        ::syncfs(rootFolder);
        ::close(rootFolder);
    }
    return figures;
}

// The season's save in the played game's own process, as a player saves: what a save leaves behind (the folder it
// holds from then on, the memo of the retired players' file, the letters' texts it wrote leaving memory) serves the
// next season's save as it serves his. Then its load, in a new process.
SaveFigures measureSaveAndLoad(const QString& keepIn)
{
    SaveFigures figures;
    if (!g_DATABASE)
        return figures;
    bool saved = false;
    {
        StepClock saveSteps(g_DATABASE);
        const Clock before = Clock::now();
        saved = g_DATABASE->SaveGame();
        const Clock spent = Clock::now() - before;
        saveSteps.print("save");
        if (!saved) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(g_DATABASE->LastError()));
            return figures;
        }
        figures.saveMs = spent.wall;
        figures.saveCpuMs = spent.cpu;
    }
    const QString folder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(g_DATABASE->m_sGameFolder);
    platform::waitForFilesRemovedLater();  // the folder as it stands once the replaced files are gone
    const std::pair<double, double> size = folderMiB(folder);
    figures.folderMiB = size.first;
    figures.folderDiskMiB = size.second;
    const LoadFigures loaded = measureLoadInNewProcess(folder);
    figures.loadMs = loaded.loadMs;
    figures.loadCpuMs = loaded.loadCpuMs;
    if (!keepIn.isEmpty())
        keepSaveFolder(folder, keepIn);
    return figures;
}

// The day advance's routines that took the most wall time of their own over the season (ten, or as many as asked),
// beside their time with what they call and their calls.
void printLargestRoutines(size_t count)
{
    std::vector<routine_clock::Routine> largest = routine_clock::routines();
    std::sort(largest.begin(), largest.end(),
              [](const routine_clock::Routine& a, const routine_clock::Routine& b) { return a.ownNs > b.ownNs; });
    largest.resize(std::min<size_t>(count, largest.size()));
    std::printf("  the day advance's largest routines (own wall s / with what they call / calls):");
    for (const routine_clock::Routine& routine : largest)
        std::printf("%s %s %.2f/%.2f/%" PRId64, &routine == &largest.front() ? "" : ";", routine.name,
                    double(routine.ownNs) / 1e9, double(routine.totalNs) / 1e9, routine.calls);
    std::printf("\n");
}

// One season's figures as they are gathered.
// The resident high-water mark (MiB) since it was last reset, and its reset: the kernel keeps the mark per process
// and lowers it to the resident size when "5" is written to clear_refs.
long residentMarkMiB()
{
    long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                kib = std::atol(line + 6);
                break;
            }
        std::fclose(status);
    }
    return kib / 1024;
}

void resetResidentMark()
{
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// One day's marks under --peak-days: its games' part (from the day's start to its games' end) and its day advance.
struct DayMarks {
    QDate date;
    long games = 0;
    long advance = 0;
    long heap = 0;  // the heap's bytes in use at the day's end (MiB)
};

struct Season {
    Census start;
    Clock total;
    Clock advance;
    rkv_bench::CounterFigures advanceCounters;  // the day advance's counters on the main thread
    int days = 0;
    std::vector<double> dressedAbility;  // every top-league regular-season appearance of a skater, while it runs
    // Taken from them at the season's end, when the appearances go: kept for every season, they would count in the
    // memory growth the report measures.
    double dressedMean = 0.0, dressedTenth = 0.0;
    size_t dressedAll = 0;
    int sidesShort = 0;
    int sides = 0;
    int shortOfGoalies = 0;         // short sides that dressed fewer than two goalies
    long shortFit = 0;              // the short sides' fit players on their club's active roster, summed
    long shortInjured = 0;          // and their injured
    double shortCapSpare = 0.0;     // their clubs' room under the cap (M), summed
    long shortActive = 0;           // their clubs' active rosters, summed
    double dressedByAge[5] = {};    // the dressed skaters' ability by age band (18-20, 21-23, 24-27, 28-31, 32+)
    long dressedCount[5] = {};
    double best = 0.0, worst = 0.0;
    long peak = 0;
    HeldMemory held;  // at the season's end
    DayGamesCpu games;  // the games' CPU by part, on all the threads they ran on
    Clock reading;      // the report's own reading of the world during the season, left out of its figures
    SaveFigures saved;  // a save and a load of the world at the season's end
    uint64_t signature = 0;  // the world's signature at the season's end
    std::vector<DayMarks> marks;  // under --peak-days, each day's high-water marks
};

// The driver's hooks: the stops as the user meets them, each day's time split at the end of its games, and the
// top league's games of the day read for who dressed.
class SeasonHooks : public rkv_test::StopsTold
{
public:
    void dayGamesPlayed() override
    {
        m_gamesEnd = Clock::now();
        if (peakDays) {
            m_gamesMark = residentMarkMiB();
            resetResidentMark();
        }
        // This reading is the report's, not the season's: its time is left out of the day's.
        struct Reading {
            SeasonHooks& hooks;
            ~Reading()
            {
                const Clock spent = Clock::now() - hooks.m_gamesEnd;
                hooks.m_readToday += spent;
                if (hooks.season)
                    hooks.season->reading += spent;
                hooks.counters.begin();
            }
        } reading{*this};
        if (!season || !top)
            return;
        const auto found = gamesByDay.find(today.toJulianDay());
        if (found == gamesByDay.end())
            return;
        const LeagueRules* rules = LeagueRules::get(top->m_nRulesIndex);
        const int full = rules && rules->DressedList > 0 && rules->DressedList < 40 ? rules->DressedList : 20;
        for (const Game* game : found->second) {
            if (!game->m_bPlayed)
                continue;
            int dressed[2] = {0, 0};
            int goalies[2] = {0, 0};
            for (const CPlayer* player : game->m_lPlayers) {
                if (!player)
                    continue;
                const int side = player->teamId == game->m_nHomeTeamId ? 0 : 1;
                ++dressed[side];
                goalies[side] += !player->IsSkater();
                if (player->IsSkater()) {
                    season->dressedAbility.push_back(player->Ability);
                    const int age = today.year() - player->birthDate.year() - (today.month() < 7 ? 1 : 0);
                    const int band = age <= 20 ? 0 : age <= 23 ? 1 : age <= 27 ? 2 : age <= 31 ? 3 : 4;
                    season->dressedByAge[band] += player->Ability;
                    ++season->dressedCount[band];
                }
            }
            for (int side = 0; side < 2; ++side) {
                ++season->sides;
                if (dressed[side] >= full)
                    continue;
                ++season->sidesShort;
                season->shortOfGoalies += goalies[side] < 2;
                const CTeam* club = CTeam::get(side == 0 ? game->m_nHomeTeamId : game->m_nAwayTeamId);
                if (club) {
                    season->shortCapSpare += club->GetSalaryCapSpare(false) / 1e6;
                    season->shortActive += club->GetActiveRosterCount();
                }
                if (club)
                    for (const CPlayer* player : club->franchiseRoster)
                        if (player && player->teamId == club->id && !player->retired) {
                            season->shortFit += player->RosterStatus == 0 && player->IsGameAvailable();
                            season->shortInjured += !player->IsGameAvailable();
                        }
            }
        }
    }
    void dayDone(const QDate& newDate) override
    {
        counters.end();
        const Clock end = Clock::now();
        if (peakDays) {
            const long advanceMark = residentMarkMiB();
            resetResidentMark();
            if (season)
            season->marks.push_back(
                DayMarks{today, m_gamesMark, advanceMark, long(rkv_bench::heapInUseBytes() >> 20)});
            m_gamesMark = 0;
        }
        if (season) {
            season->total += end - m_dayStart - m_readToday;
            season->advance += end - m_gamesEnd - m_readToday;
            ++season->days;
        }
        m_readToday = Clock();
        today = newDate;
        m_dayStart = Clock::now();
    }
    void start(const QDate& date)
    {
        if (peakDays)
            resetResidentMark();
        today = date;
        m_dayStart = Clock::now();
        m_gamesEnd = m_dayStart;
        m_readToday = Clock();
    }
    // The top league's regular-season games of the season by day.
    void readSchedule()
    {
        gamesByDay.clear();
        lastRegularDay = QDate();
        for (const Game* game : top->m_lGames)
            if (game && game->m_nType == GAME_REGULAR_SEASON) {
                gamesByDay[game->m_Date.toJulianDay()].push_back(game);
                if (!lastRegularDay.isValid() || game->m_Date > lastRegularDay)
                    lastRegularDay = game->m_Date;
            }
    }

    const CLeague* top = nullptr;
    Season* season = nullptr;
    bool peakDays = false;
    QDate today;
    QDate lastRegularDay;
    std::map<qint64, std::vector<const Game*>> gamesByDay;
    rkv_bench::ThreadCounters counters;  // the day advance's, from its games' end (the reading left out) to its end

private:
    Clock m_dayStart;
    Clock m_gamesEnd;
    Clock m_readToday;  // the report's own reading within the day
    long m_gamesMark = 0;  // under --peak-days, today's mark at its games' end
};

// Under --peak-days: the days whose games and whose day advance reached the season's highest marks, the three
// highest days, and each month's highest mark, so that a transient that grows with the years shows where it is.
long printPeakDays(const std::vector<DayMarks>& marks)
{
    if (marks.empty())
        return 0;
    std::vector<DayMarks> byPeak = marks;
    std::stable_sort(byPeak.begin(), byPeak.end(), [](const DayMarks& a, const DayMarks& b) {
        return std::max(a.games, a.advance) > std::max(b.games, b.advance);
    });
    std::printf("  the resident mark's highest days:");
    for (size_t i = 0; i < byPeak.size() && i < 5; ++i)
        std::printf(" %s games %ld / day advance %ld MiB (heap in use at its end %ld);",
                    qPrintable(byPeak[i].date.toString(Qt::ISODate)), byPeak[i].games, byPeak[i].advance,
                    byPeak[i].heap);
    std::printf("\n  the resident mark by month (games / day advance, MiB):");
    int month = -1;
    long games = 0, advance = 0;
    for (const DayMarks& day : marks) {
        const int key = day.date.year() * 12 + day.date.month() - 1;
        if (key != month) {
            if (month >= 0)
                std::printf(" %d-%02d %ld/%ld", month / 12, month % 12 + 1, games, advance);
            month = key;
            games = advance = 0;
        }
        games = std::max(games, day.games);
        advance = std::max(advance, day.advance);
    }
    std::printf(" %d-%02d %ld/%ld\n", month / 12, month % 12 + 1, games, advance);
    return std::max(byPeak.front().games, byPeak.front().advance);
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

double mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / double(values.size());
}

// ---- The top league's scoring leaders and the top of its dressed talent, season by season ----

// What the top league's best skaters did over a regular season, and the ability of its strongest dressed skaters.
struct ScoringLeaders {
    int topPoints = 0;      // the league's top scorer
    int tenthPoints = 0;    // its 10th scorer
    int hundreds = 0;       // skaters of 100 points or more
    int mostGoals = 0;
    double dressedNinetieth = 0.0;  // the 90th percentile of the dressed skaters' ability over the season's games
};

// The top league's skaters' regular-season points and goals of the running season, summed over their clubs.
ScoringLeaders readScoringLeaders(const CLeague* top)
{
    ScoringLeaders leaders;
    const int season = contracts::seasonYear();
    std::vector<int> points;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree())
            continue;
        int goals = 0, assists = 0;
        bool played = false;
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            if (line && line->leagueId == top->GetId() && line->gameKind == 1 && line->year == season) {
                goals += line->goals;
                assists += line->assists;
                played = true;
            }
        if (!played)
            continue;
        points.push_back(goals + assists);
        leaders.mostGoals = std::max(leaders.mostGoals, goals);
        leaders.hundreds += goals + assists >= 100;
    }
    std::sort(points.rbegin(), points.rend());
    leaders.topPoints = points.empty() ? 0 : points[0];
    leaders.tenthPoints = points.size() >= 10 ? points[9] : 0;
    return leaders;
}

// The top league's 20 best scorers one by one (--leaders), and the mean points of each club's 1st to 12th scorer:
// how a club's points are shared out among its skaters.
void printLeaderLines(const CLeague* top)
{
    struct Line {
        const CPlayer* player = nullptr;
        int games = 0, goals = 0, assists = 0, ppGoals = 0, ppAssists = 0, shots = 0;
        long toi = 0, evenToi = 0, ppToi = 0;  // all situations, even strength, power play (seconds)
        int club = -1;
    };
    const int season = contracts::seasonYear();
    std::vector<Line> lines;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree())
            continue;
        Line l{player};
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            if (line && line->leagueId == top->GetId() && line->gameKind == 1 && line->year == season) {
                l.games += line->gamesPlayed;
                l.goals += line->goals;
                l.assists += line->assists;
                l.ppGoals += line->powerPlayGoals;
                l.ppAssists += line->powerPlayAssists;
                l.shots += line->shotsOnGoal;
                // The season line's time on ice is the even-strength seconds; the power play and the short-handed
                // seconds are kept beside it.
                l.toi += line->timeOnIce + line->powerPlayTimeOnIce + line->shorthandedTimeOnIce;
                l.evenToi += line->timeOnIce;
                l.ppToi += line->powerPlayTimeOnIce;
                l.club = line->teamId;
            }
        if (l.games > 0)
            lines.push_back(l);
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return a.goals + a.assists > b.goals + b.assists;
    });
    std::printf("  top scorers (games, goals, assists, points, power-play goals/assists, shots, ice time and power-play "
                "time a game in minutes, ability, position, stamina, condition):\n");
    for (size_t i = 0; i < std::min<size_t>(20, lines.size()); ++i) {
        const Line& l = lines[i];
        std::printf("   %2zu %-22s %2d %2d %2d %3d %2d/%2d %3d %5.1f %4.1f %.2f %d %d %d age %d\n", i + 1,
                    qPrintable(l.player->GetFullName().left(22)), l.games, l.goals, l.assists, l.goals + l.assists,
                    l.ppGoals, l.ppAssists, l.shots, l.toi / 60.0 / l.games, l.ppToi / 60.0 / l.games,
                    l.player->Ability, int(l.player->GetBestPosition()), int(l.player->Stamina),
                    int(l.player->Condition), int(l.player->GetAge()));
    }
    {
        // Where the leaders stand in their clubs' lines at the season's end: the forward line (or defence pair) and
        // his linemates' ability, the power-play unit, his rank among the club's dressed forwards by ability, and
        // his shooting percentage.
        const auto slotOf = [](const CTeam* team, int list, int32_t id) {
            const QVector<int32_t>& ids = team->lines.lists[list];
            for (int i = 0; i < ids.size(); ++i)
                if (ids.at(i) == id)
                    return i;
            return -1;
        };
        std::printf("  the leaders' places (line, linemates' ability, power-play unit, rank by ability among the "
                    "club's forwards, shooting %%):\n");
        for (size_t i = 0; i < std::min<size_t>(10, lines.size()); ++i) {
            const Line& l = lines[i];
            const CTeam* team = CTeam::get(l.player->GetTeamId());
            if (!team)
                continue;
            const int32_t id = l.player->GetId();
            const int forward = slotOf(team, TeamLineSet::Forwards, id);
            const int pp = slotOf(team, TeamLineSet::PowerPlay5on4, id);
            double mates = 0;
            int mateCount = 0, rank = 1;
            if (forward >= 0)
                for (int m = forward / 3 * 3; m < forward / 3 * 3 + 3; ++m)
                    if (m != forward)
                        if (const CPlayer* mate = CPlayer::get(team->lines.lists[TeamLineSet::Forwards].at(m))) {
                            mates += mate->Ability;
                            ++mateCount;
                        }
            for (const int32_t other : team->lines.lists[TeamLineSet::Forwards])
                if (const CPlayer* o = CPlayer::get(other))
                    rank += o != l.player && o->Ability > l.player->Ability;
            std::printf("   %2zu %s L%d mates %.2f PP%d rank %d sh %.1f %%\n", i + 1, qPrintable(team->abbreviation),
                        forward >= 0 ? forward / 3 + 1 : 0, mateCount ? mates / mateCount : 0.0,
                        pp >= 0 ? pp / 5 + 1 : 0, forward >= 0 ? rank : 0,
                        l.shots ? 100.0 * l.goals / l.shots : 0.0);
        }
        // Over the clubs: how many of each club's three best dressed forwards by ability play on its first line and
        // its first power-play unit, and the great skaters (8.5 or more) of the league's clubs who are not dressed
        // as forwards or defencemen or play on a third or fourth line.
        // A top-league club's dressed forwards in line order; empty for another club or one short of twelve.
        const auto dressedForwards = [&](const CTeam* team) {
            std::vector<const CPlayer*> dressed;
            if (!team || !team->active || team->leagueId != top->GetId())
                return dressed;
            for (const int32_t id : team->lines.lists[TeamLineSet::Forwards])
                if (const CPlayer* p = CPlayer::get(id))
                    dressed.push_back(p);
            if (dressed.size() < 12)
                dressed.clear();
            return dressed;
        };
        int clubs = 0, onFirst = 0, onFirstPP = 0, great = 0, undressed = 0, low = 0;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            std::vector<const CPlayer*> dressed = dressedForwards(team);
            if (dressed.empty())
                continue;
            ++clubs;
            std::sort(dressed.begin(), dressed.end(),
                      [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
            for (size_t k = 0; k < 3; ++k) {
                const int32_t id = dressed[k]->GetId();
                const int f = slotOf(team, TeamLineSet::Forwards, id);
                onFirst += f >= 0 && f < 3;
                const int pp = slotOf(team, TeamLineSet::PowerPlay5on4, id);
                onFirstPP += pp >= 0 && pp < 5;
            }
        }
        // Of the clubs' three best forwards by ability who do not play on the first line: their age and position
        // beside the first-line forwards of lower ability who do, by the club's ambition (the youth weight).
        {
            int off[3] = {}, over[3] = {}, offAgeSum[3] = {}, overAgeSum[3] = {}, clubsBy[3] = {};
            double offAbility[3] = {}, overAbility[3] = {};
            int samePosition = 0;
            for (const CTeam* team : qAsConst(g_TeamList)) {
                const std::vector<const CPlayer*> dressed = dressedForwards(team);
                if (dressed.empty())
                    continue;
                const int a = std::min(2, std::max(0, int(team->ambitionLevel)));
                ++clubsBy[a];
                std::vector<const CPlayer*> sorted = dressed;
                std::sort(sorted.begin(), sorted.end(),
                          [](const CPlayer* x, const CPlayer* y) { return x->Ability > y->Ability; });
                const double third = sorted[2]->Ability;
                for (size_t k = 0; k < 3; ++k) {
                    const int f = slotOf(team, TeamLineSet::Forwards, sorted[k]->GetId());
                    if (f >= 3) {
                        ++off[a];
                        offAgeSum[a] += int(sorted[k]->GetAge());
                        offAbility[a] += sorted[k]->Ability;
                    }
                }
                for (int f = 0; f < 3; ++f) {
                    const CPlayer* p = dressed[size_t(f)];
                    if (p->Ability < third) {
                        ++over[a];
                        overAgeSum[a] += int(p->GetAge());
                        overAbility[a] += p->Ability;
                        for (size_t k = 0; k < 3; ++k)
                            if (slotOf(team, TeamLineSet::Forwards, sorted[k]->GetId()) >= 3 &&
                                sorted[k]->GetBestPosition() == p->GetBestPosition())
                                ++samePosition;
                    }
                }
            }
            std::printf("  best three forwards off the first line by the club's ambition (clubs, off: age/ability; the "
                        "first-liners below them: age/ability):");
            for (int a = 0; a < 3; ++a)
                std::printf(" [%d] %d clubs, %d off %.1f/%.2f, %d below %.1f/%.2f", a, clubsBy[a], off[a],
                            off[a] ? double(offAgeSum[a]) / off[a] : 0.0, off[a] ? offAbility[a] / off[a] : 0.0,
                            over[a], over[a] ? double(overAgeSum[a]) / over[a] : 0.0,
                            over[a] ? overAbility[a] / over[a] : 0.0);
            std::printf("; of the same best position as a star off the line %d\n", samePosition);
        }
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired || player->Position < POSITION_LEFT_DEFENCE ||
                player->Ability < 8.5)
                continue;
            const CTeam* owner = CTeam::get(player->GetFranchiseId());
            if (!owner || !owner->active || owner->leagueId != top->GetId())
                continue;
            ++great;
            const CTeam* team = CTeam::get(player->GetTeamId());
            const int f = team ? slotOf(team, TeamLineSet::Forwards, player->GetId()) : -1;
            const int d = team ? slotOf(team, TeamLineSet::Defence, player->GetId()) : -1;
            if (f < 0 && d < 0) {
                ++undressed;
                if (undressed <= 5)
                    std::printf("   not dressed: %s ability %.2f age %d club %s franchise %s available %d\n",
                                qPrintable(player->GetFullName().left(22)), player->Ability, int(player->GetAge()),
                                team ? qPrintable(team->abbreviation) : "none", qPrintable(owner->abbreviation),
                                int(player->IsGameAvailable()));
            } else if (f >= 6 || d >= 4) {
                ++low;
            }
        }
        double leaderOffence = 0;
        const size_t counted = std::min<size_t>(10, lines.size());
        for (size_t i = 0; i < counted; ++i)
            leaderOffence += lines[i].player->GetOffensiveRating(false);
        std::printf("  the league's offence level %d (%d on the 20-point scale the games measure against), defence "
                    "level %d (%d); the 10 leaders' offence %.0f\n",
                    int(top->GetRatingLevel(RATING_OFFENSE, RATING_AVERAGE)), int(top->GetOffenseAverage()),
                    int(top->GetRatingLevel(RATING_DEFENSE, RATING_AVERAGE)), int(top->GetDefenseAverage()),
                    counted ? leaderOffence / double(counted) : 0.0);
        std::printf("  clubs' three best dressed forwards on the first line %.2f and the first power-play unit %.2f "
                    "(of 3); great skaters of the clubs %d, not dressed %d, on a third or fourth line or pair %d\n",
                    clubs ? double(onFirst) / clubs : 0.0, clubs ? double(onFirstPP) / clubs : 0.0, great, undressed,
                    low);
    }
    std::map<int, std::vector<const Line*>> byClub;
    for (const Line& l : lines)
        byClub[l.club].push_back(&l);
    double rank[12] = {}, rankToi[12] = {}, rankAbility[12] = {};
    int clubs = 0;
    for (auto& [club, list] : byClub) {
        if (list.size() < 12)
            continue;
        ++clubs;
        for (int r = 0; r < 12; ++r) {
            rank[r] += list[size_t(r)]->goals + list[size_t(r)]->assists;
            rankToi[r] += list[size_t(r)]->toi / 60.0 / std::max(1, list[size_t(r)]->games);
            rankAbility[r] += list[size_t(r)]->player->Ability;
        }
    }
    // The clubs' forwards (12) and defencemen (6) by their ice time: whether the lines share the ice as meant.
    for (int group = 0; group < 2; ++group) {
        const size_t size = group == 0 ? 12 : 6;
        double toi[12] = {}, even[12] = {}, pts[12] = {}, ability[12] = {};
        int counted = 0;
        for (auto& [club, list] : byClub) {
            std::vector<const Line*> regulars;
            for (const Line* l : list)
                if (l->games >= 40 && ((l->player->GetBestPosition() >= 3) == (group == 0)))
                    regulars.push_back(l);
            if (regulars.size() < size)
                continue;
            std::sort(regulars.begin(), regulars.end(), [](const Line* a, const Line* b) {
                return a->toi / double(a->games) > b->toi / double(b->games);
            });
            ++counted;
            for (size_t r = 0; r < size; ++r) {
                const Line& l = *regulars[r];
                toi[r] += l.toi / 60.0 / l.games;
                even[r] += l.evenToi / 60.0 / l.games;
                pts[r] += (l.goals + l.assists) * 82.0 / l.games;
                ability[r] += l.player->Ability;
            }
        }
        std::printf("  clubs' %s by ice time (ice time, at even strength, points over 82, ability):",
                    group == 0 ? "forwards" : "defencemen");
        for (size_t r = 0; r < size; ++r)
            std::printf(" %.1f/%.1f/%.0f/%.2f", toi[r] / std::max(1, counted), even[r] / std::max(1, counted),
                        pts[r] / std::max(1, counted), ability[r] / std::max(1, counted));
        std::printf("\n");
    }
    {
        int shown = 0;
        std::printf("  ice-time targets of the first clubs (lines, pairs, power play forwards and defence):");
        for (const CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active || team->leagueId != top->GetId() || shown++ >= 4)
                continue;
            std::printf(" %s", qPrintable(team->abbreviation));
            for (int k = 0; k < 12; ++k)
                std::printf("%s%d", k ? "," : " ", int(team->GetIceTimeTarget(k)));
        }
        std::printf("\n");
    }
    {
        long goals = 0, assists = 0, ppGoals = 0, ppAssists = 0;
        for (const Line& l : lines) {
            goals += l.goals;
            assists += l.assists;
            ppGoals += l.ppGoals;
            ppAssists += l.ppAssists;
        }
        std::printf("  assists per goal %.2f (power play %.2f)\n", goals ? double(assists) / goals : 0.0,
                    ppGoals ? double(ppAssists) / ppGoals : 0.0);
    }
    {
        // By the clubs' lines as they stand: each line's and pair's members' ice time a game (all / at even
        // strength) and points over 82 games.
        std::map<const CPlayer*, const Line*> byPlayer;
        for (const Line& l : lines)
            byPlayer[l.player] = &l;
        double ice[2][4] = {}, even[2][4] = {}, pts[2][4] = {};
        int n[2][4] = {};
        for (const CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active || team->leagueId != top->GetId())
                continue;
            for (int group = 0; group < 2; ++group) {
                const QVector<int32_t>& list = team->lines.lists[group];
                const int size = group == 0 ? 3 : 2;
                for (int i = 0; i < list.size() && i < 4 * size; ++i) {
                    const CPlayer* player = CPlayer::get(list.at(i));
                    const auto found = byPlayer.find(player);
                    if (!player || found == byPlayer.end() || found->second->games < 20)
                        continue;
                    const Line& l = *found->second;
                    ice[group][i / size] += l.toi / 60.0 / l.games;
                    even[group][i / size] += l.evenToi / 60.0 / l.games;
                    pts[group][i / size] += (l.goals + l.assists) * 82.0 / l.games;
                    ++n[group][i / size];
                }
            }
        }
        std::printf("  by the clubs' lines (ice time / at even strength / points over 82):");
        for (int group = 0; group < 2; ++group)
            for (int k = 0; k < 4; ++k)
                if (n[group][k])
                    std::printf(" %s%d %.1f/%.1f/%.0f", group ? "P" : "L", k + 1, ice[group][k] / n[group][k],
                                even[group][k] / n[group][k], pts[group][k] / n[group][k]);
        std::printf("\n");
    }
    std::printf("  clubs' 1st to 12th scorers (points, ice time, ability):");
    for (int r = 0; r < 12; ++r)
        std::printf(" %.0f/%.1f/%.2f", rank[r] / std::max(1, clubs), rankToi[r] / std::max(1, clubs),
                    rankAbility[r] / std::max(1, clubs));
    std::printf("\n");
}

void printScoringLeaders(int season, const ScoringLeaders& leaders)
{
    std::printf("  season %d's scoring: top scorer %d points, 10th scorer %d, %d of 100 points or more, most goals %d; "
                "dressed skaters' 90th percentile %.2f\n",
                season, leaders.topPoints, leaders.tenthPoints, leaders.hundreds, leaders.mostGoals,
                leaders.dressedNinetieth);
}

// The leaders season by season, then their means over the first five and the last five seasons.
void printScoringTable(const std::vector<ScoringLeaders>& seasons)
{
    std::printf("\n| season | top scorer | 10th scorer | 100-point skaters | most goals | dressed 90th pct |\n");
    for (size_t s = 0; s < seasons.size(); ++s)
        std::printf("| %zu | %d | %d | %d | %d | %.2f |\n", s + 1, seasons[s].topPoints, seasons[s].tenthPoints,
                    seasons[s].hundreds, seasons[s].mostGoals, seasons[s].dressedNinetieth);
    const auto stretch = [&](size_t from, size_t to, const char* name) {
        to = std::min(to, seasons.size());
        if (from >= to)
            return;
        double top = 0, tenth = 0, hundreds = 0, goals = 0, ninetieth = 0;
        for (size_t s = from; s < to; ++s) {
            top += seasons[s].topPoints;
            tenth += seasons[s].tenthPoints;
            hundreds += seasons[s].hundreds;
            goals += seasons[s].mostGoals;
            ninetieth += seasons[s].dressedNinetieth;
        }
        const double n = double(to - from);
        std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.2f |\n", name, top / n, tenth / n, hundreds / n, goals / n,
                    ninetieth / n);
    };
    stretch(0, 5, "mean 1-5");
    if (seasons.size() >= 10)
        stretch(seasons.size() - 5, seasons.size(), "mean last 5");
}

// The user's answer to a payroll under the league's floor.
void closeSalaryFloor(CTeam* club)
{
    rkv_test::NewUserPlay(club).signFreeAgents(club);
    const CLeague* league = CLeague::get(club->leagueId);
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!rules || rules->SalaryFloor < 1)
        return;
    const int64_t gap = int64_t(rules->SalaryFloor) - club->GetPayroll(true, true, false) - club->CurrentCapPenalty();
    if (gap <= 0)
        return;
    CPlayer* best = nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->teamId == -1 && player->FranchiseId < 0 &&
            player->IsGameAvailable() && club->CanSignPlayer(player, false) &&
            club->IsEligiblePlayer(player, true, false) && (!best || player->Overall > best->Overall))
            best = player;
    if (best) {
        club->KiSignCheapFreeAgent(best, -1, int32_t(std::min<int64_t>(gap, 20000000)), false, false);
        std::printf("  the user signs for %s under the floor: ability %.2f, age %d, %s\n",
                    qPrintable(club->abbreviation), best->Ability, best->GetAge(),
                    best->teamId == club->id ? "signed" : "not signed");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    setUpAllocator();  // as the game sets it
    if (argc == 5 && std::strcmp(argv[1], "--measure-load") == 0) {
        int qtArgc = 1;
        QCoreApplication app(qtArgc, argv);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        return measureLoadHere(argv[2], argv[3], std::atoi(argv[4]));
    }
    int seasons = 10;
    int saveEvery = 1;  // the seasons whose world is saved and loaded: the first two and every n-th (0 none)
    QString keepSaves;  // where the measured save folders are copied, when given
    bool detail = false;
    bool leaderLines = false;
    bool heapLines = false;
    bool holdAtEnd = false;
    bool peakDays = false;
    bool recordHeap = false;
    bool walkLayout = false;
    size_t routineRows = 10;  // the largest routines printed per season
    uint32_t seed = 20170815;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seasons") == 0 && i + 1 < argc)
            seasons = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--save-every") == 0 && i + 1 < argc)
            saveEvery = std::max(0, std::atoi(argv[++i]));  // 0: none is saved
        else if (std::strcmp(argv[i], "--keep-saves") == 0 && i + 1 < argc)
            keepSaves = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--detail") == 0)
            detail = true;
        else if (std::strcmp(argv[i], "--leaders") == 0)
            leaderLines = true;
        else if (std::strcmp(argv[i], "--heap-detail") == 0)
            heapLines = true;
        else if (std::strcmp(argv[i], "--hold-at-end") == 0)
            holdAtEnd = true;
        else if (std::strcmp(argv[i], "--peak-days") == 0)
            peakDays = true;
        else if (std::strcmp(argv[i], "--record-heap") == 0)
            recordHeap = true;
        else if (std::strcmp(argv[i], "--walk-layout") == 0)
            walkLayout = true;
        else if (std::strcmp(argv[i], "--routines") == 0 && i + 1 < argc)
            routineRows = size_t(std::max(1, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    }
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    rkv_test::NewGameWorkplace workplace;
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder())) {
        std::fprintf(stderr, "the opening world cannot be placed as the quick start\n");
        return 1;
    }
    // The shipped storylines and texts, as the program's first start installs them: the news of the world played
    // here then has its texts and the storylines run, as in a player's game.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    g_Random.seed(seed);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(nullProgressSink(), nullUserMessages());
    if (!game.club) {
        std::fprintf(stderr, "the road failed: %s\n", qPrintable(game.error));
        return 1;
    }
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never
    if (CPersonal* manager = CPersonal::get(g_CurrentManagerIndex)) {
        manager->coachGames = false;
        manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
        manager->aiTactics = manager->aiDraft = manager->aiScouting = manager->aiTraining = true;
        manager->doNotDisturb = true;
    }
    const CLeague* top = g_LeagueList.value(0, nullptr);
    if (!top) {
        std::fprintf(stderr, "the world has no league\n");
        return 1;
    }
    const QDate first = workplace.state.current_date;
    std::printf("seed %u, %d seasons from %s\n", seed, seasons, qPrintable(first.toString(Qt::ISODate)));

    if (detail)
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            if (!league || !league->m_bActive)
                continue;
            const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
            int clubs = 0, players = 0;
            for (const CTeam* team : qAsConst(g_TeamList))
                if (team && team->active && team->leagueId == league->GetId()) {
                    ++clubs;
                    players += team->franchiseRoster.size();
                }
            std::printf("  league %d %s: type %d%s%s, %d clubs, %d players on their lists; ages %d-%d, roster %d\n",
                        league->GetId(), qPrintable(league->m_sAbbreviation), league->m_iLeagueType,
                        league->m_bGeneric ? " generic" : "", league->m_bPlayable ? " played" : "", clubs, players,
                        rules ? int(rules->MinimumAge) : -1, rules ? int(rules->MaximumAge) : -1,
                        rules ? int(rules->ActiveRoster) : -1);
        }
    std::printf("  game mode %d\n", g_WorldState ? int(g_WorldState->game_mode) : -1);

    SeasonHooks hooks;
    hooks.top = top;
    hooks.peakDays = peakDays;
    std::vector<Season> played(static_cast<size_t>(seasons));
    std::vector<ScoringLeaders> leaders(static_cast<size_t>(seasons));
    for (int s = 0; s < seasons; ++s) {
        Season& season = played[size_t(s)];
        const int year = first.year() + s;  // the season runs from July of `year` to June of the next
        const QDate start = s == 0 ? first : QDate(year, 9, 17);
        const QDate end(year + 1, 7, 1);
        hooks.season = &season;
        routine_clock::clear();
        clearDayGamesCpu();
        hooks.counters.reset();
        bool counted = false;
        AgeBook ages;
        QHash<int32_t, TeamStatLine> lines;
        int stuck = 0;
        QDate lastDetail;
        while (workplace.state.current_date < end) {
            const Clock loopTop = Clock::now();
            if (!counted && workplace.state.current_date >= start) {
                counted = true;
                season.start = census(top, year);
                printStars(top, year, first.year());
                if (detail) {
                    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
                    const CTeam* managed = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
                    std::printf("  the manager's club: %s, human %d\n",
                                managed ? qPrintable(managed->abbreviation) : "none",
                                managed ? int(managed->humanTeam) : -1);
                    printAgeTable(year);
                    printTalentTable(top, year, first.year());
                }
                ages = AgeBook::take();
                hooks.readSchedule();
                lines = rkv_test::leagueClubLines(top);
            }
            if (counted && !lines.isEmpty() && hooks.lastRegularDay.isValid() &&
                workplace.state.current_date > hooks.lastRegularDay) {
                rkv_test::LeagueFigures figures;
                rkv_test::collectLeagueFigures(top, lines, figures);
                if (detail)
                    printClubSpread(top, lines, first.year());
                leaders[size_t(s)] = readScoringLeaders(top);
                if (leaderLines)
                    printLeaderLines(top);
                season.best = figures.bestPoints;
                season.worst = figures.worstPoints;
                std::printf("  season %d's regular season: %ld games, %.2f goals and %.1f shots a team-game, "
                            "power play %.1f %%\n",
                            s + 1, figures.games, figures.teamGames ? double(figures.goals) / figures.teamGames : 0.0,
                            figures.teamGames ? double(figures.shots) / figures.teamGames : 0.0,
                            figures.powerPlayChances ? 100.0 * figures.powerPlayGoals / figures.powerPlayChances
                                                     : 0.0);
                // The first and the last season's team figures beside real hockey's ranges.
                if (s == 0 || s + 1 == seasons)
                    std::printf("  season %d's team figures:\n%s", s + 1,
                                qPrintable(rkv_test::figureTable(rkv_test::figureRows(figures))));
                lines.clear();
            }
            if (heapLines && workplace.state.current_date.day() == 1 && workplace.state.current_date != lastDetail) {
                lastDetail = workplace.state.current_date;
                rkv_bench::printHeapDetail(qPrintable(lastDetail.toString(Qt::ISODate)));
            }
            season.reading += Clock::now() - loopTop;
            hooks.told.clear();
            hooks.start(workplace.state.current_date);
            const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
            if (run.daysSimulated > 0) {
                stuck = 0;
                continue;
            }
            if (++stuck >= 6) {
                std::fprintf(stderr, "the driver does not move on from %s: %s\n",
                             qPrintable(workplace.state.current_date.toString(Qt::ISODate)),
                             qPrintable(hooks.told.join(QStringLiteral("; "))));
                return 1;
            }
            for (const QString& told : qAsConst(hooks.told)) {
                // Under the floor the user signs free agents, as he does on the free-agent screen; with his
                // roster full, the best one for the salary that closes the gap.
                if (told.contains(QLatin1String("Salary Floor"))) {
                    // The stop's screens show the club in focus: his own or one of his farm clubs. When signing
                    // cannot lift the payroll (the computer runs every task of the club), the user lets the club
                    // go to the computer altogether, which answers the floor by itself.
                    CTeam* focus = CTeam::get(g_CurrentTeam);
                    CTeam* club = focus ? focus : game.club;
                    closeSalaryFloor(club);
                    if (stuck >= 3 && club->humanTeam) {
                        club->humanTeam = false;
                        std::printf("  %s: the payroll stays under the floor; the club goes to the computer\n",
                                    qPrintable(workplace.state.current_date.toString(Qt::ISODate)));
                    }
                }
                rkv_test::answerClubStop(game.club, told);
            }
        }
        season.dressedMean = mean(season.dressedAbility);
        season.dressedTenth = percentile(season.dressedAbility, 0.1);
        leaders[size_t(s)].dressedNinetieth = percentile(season.dressedAbility, 0.9);
        season.dressedAll = season.dressedAbility.size();
        std::vector<double>().swap(season.dressedAbility);
        season.games = dayGamesCpu();
        season.advanceCounters = hooks.counters.figures();
        season.peak = peakDays ? printPeakDays(season.marks) : peakMemoryMiB();
        std::vector<DayMarks>().swap(season.marks);
        // The change of season's gathering into large pages runs beside the days: it is timed once it is over.
        waitForLargePageGathering();
        season.held = heldMemoryMiB();
        if (heapLines)
            rkv_bench::printHeapDetail("the season's end");
        if (recordHeap) {
            rkv_bench::printRecordHeap("retired players' heap", g_RetiredPlayerList);
            rkv_bench::printRecordHeap("active list's heap", g_PlayerList);
        }
        printHistory();
        if (walkLayout)
            rkv_bench::printWalkLocality("the season's end");
        printLargestRoutines(routineRows);
        if (saveEvery > 0 && (s < 2 || (s + 1) % saveEvery == 0))
            season.saved = measureSaveAndLoad(
                keepSaves.isEmpty() ? QString() : QDir(keepSaves).filePath(QStringLiteral("season-%1").arg(s + 1)));
        season.signature = rkv_test::worldSignature();
        const Census& c = season.start;
        std::printf("season %d (%d-%02d): %d active players, %d free agents, %d skaters of 8 or more; list %d "
                    "places, %d empty\n",
                    s + 1, year, (year + 1) % 100, c.active, c.freeAgents, c.eightOrMore, c.listSize, c.emptyPlaces);
        std::printf("  top league: dressed skaters' ability %.2f (10th percentile %.2f), clubs' best fifteen %.2f; "
                    "%d of %d sides short of a full lineup; points share best %.3f, worst %.3f\n",
                    season.dressedMean, season.dressedTenth, c.topFifteen,
                    season.sidesShort, season.sides, season.best, season.worst);
        std::printf("  players born in %d: %d, ability %.2f, potential %.2f, %d of potential 6.5 or more; top "
                    "league's mean payroll %.2f M beside a floor of %.2f M\n",
                    year - 18, c.youngest, c.youngestAbility, c.youngestPotential, c.youngestAbove65, c.payroll / 1e6,
                    c.floor / 1e6);
        printAgeChange(ages, year + 1);
        printScoringLeaders(s + 1, leaders[size_t(s)]);
        std::printf("  short sides: %d without two goalies, their clubs' fit players %.1f and injured %.1f a game; "
                    "dressed skaters by age:",
                    season.shortOfGoalies, season.sidesShort ? double(season.shortFit) / season.sidesShort : 0.0,
                    season.sidesShort ? double(season.shortInjured) / season.sidesShort : 0.0);
        std::printf(" cap room %.2f M, active roster %.1f;",
                    season.sidesShort ? season.shortCapSpare / season.sidesShort : 0.0,
                    season.sidesShort ? double(season.shortActive) / season.sidesShort : 0.0);
        static const char* const kBands[5] = {"18-20", "21-23", "24-27", "28-31", "32+"};
        for (int band = 0; band < 5; ++band)
            std::printf(" %s %.2f (%.0f %%)", kBands[band],
                        season.dressedCount[band] ? season.dressedByAge[band] / season.dressedCount[band] : 0.0,
                        season.dressedAll == 0 ? 0.0 : 100.0 * season.dressedCount[band] / season.dressedAll);
        std::printf("\n");
        std::printf("  %d days in %.1f s (CPU %.1f s), day advance %.2f s wall (CPU %.1f s); peak memory %ld MiB, "
                    "at the end %ld MiB resident and %ld MiB of heap in use\n",
                    season.days, season.total.wall / 1e3, season.total.cpu / 1e3, season.advance.wall / 1e3,
                    season.advance.cpu / 1e3, season.peak, season.held.resident, season.held.heapInUse);
        std::printf("  the day advance's counters:");
        rkv_bench::printCounterFigures(season.advanceCounters, hooks.counters.why());
        std::printf("\n");
        // The season's CPU outside the day advance: the games on all the threads they ran on (a game's CPU on a
        // shared machine stretches with the threads busy beside it), and what is left of the day before the games'
        // end (the stops' checks, the walks for today's games, tournaments' rounds, this report's own reading).
        const DayGamesCpu& games = season.games;
        const double gamesSide = (season.total.cpu - season.advance.cpu) / 1e3;
        std::printf("  the games' side CPU %.1f s: %" PRId64 " games of %.0f steps, their rosters %.2f s, preparing "
                    "%.2f s, playing %.2f s, recording %.2f s; the rest %.2f s (the report's own reading, left "
                    "out, %.2f s)\n",
                    gamesSide, games.games, games.games ? double(games.steps) / games.games : 0.0,
                    games.rostersNs / 1e9, games.prepareNs / 1e9, (games.playNs - games.prepareNs) / 1e9,
                    games.recordNs / 1e9,
                    gamesSide - (games.rostersNs + games.playNs + games.recordNs) / 1e9, season.reading.cpu / 1e3);
        std::printf("  save %.0f ms (CPU %.0f ms), load %.0f ms (CPU %.0f ms), save folder %.1f MiB (%.1f MiB on "
                    "disk); world signature %016" PRIx64 "\n",
                    season.saved.saveMs, season.saved.saveCpuMs, season.saved.loadMs, season.saved.loadCpuMs,
                    season.saved.folderMiB, season.saved.folderDiskMiB, season.signature);
        std::fflush(stdout);
    }

    std::printf("\n| season | active | free agents | dressed ability | 10th pct | best 15 | 8+ | short sides | best/worst "
                "pts | CPU s | day advance s (CPU) | peak MiB | end resident / heap MiB | save ms (CPU) | load ms (CPU) | folder "
                "MiB (disk) |\n");
    for (int s = 0; s < seasons; ++s) {
        const Season& season = played[size_t(s)];
        std::printf("| %d | %d | %d | %.2f | %.2f | %.2f | %d | %d | %.3f/%.3f | %.1f | %.2f (%.1f) | %ld | %ld / %ld | "
                    "%.0f (%.0f) | %.0f (%.0f) | %.1f (%.1f) |\n", s + 1,
                    season.start.active, season.start.freeAgents, season.dressedMean, season.dressedTenth,
                    season.start.topFifteen, season.start.eightOrMore,
                    season.sidesShort, season.best, season.worst, season.total.cpu / 1e3, season.advance.wall / 1e3,
                    season.advance.cpu / 1e3, season.peak, season.held.resident, season.held.heapInUse,
                    season.saved.saveMs, season.saved.saveCpuMs, season.saved.loadMs, season.saved.loadCpuMs,
                    season.saved.folderMiB, season.saved.folderDiskMiB);
    }
    // The growth of a long career against its second season (the first opens mid-way through the calendar): the
    // last season's CPU, day advance, save and load as shares of the second's, and what memory and the save folder
    // grew by a season.
    if (seasons >= 3) {
        const Season& second = played[1];
        const Season& last = played[size_t(seasons - 1)];
        const auto share = [](double late, double early) { return early > 0.0 ? late / early : 0.0; };
        const double between = double(seasons - 2);
        std::printf("season %d against season 2: CPU %.2f times, day advance %.2f", seasons,
                    share(last.total.cpu, second.total.cpu), share(last.advance.wall, second.advance.wall));
        // Under --save-every the last season may have had no save measured.
        if (last.saved.saveMs >= 0.0 && second.saved.saveMs >= 0.0)
            std::printf(", save %.2f, load %.2f", share(last.saved.saveMs, second.saved.saveMs),
                        share(last.saved.loadMs, second.saved.loadMs));
        // Against the wall time, what does not move with the machine's load: the main thread's CPU, and where the
        // processor counts them, its instructions (the work) and its cycles (the work and its waits for memory).
        const rkv_bench::CounterFigures& late = last.advanceCounters;
        const rkv_bench::CounterFigures& early = second.advanceCounters;
        std::printf(" (its main thread's CPU %.2f", share(double(late.cpuNs), double(early.cpuNs)));
        if (late.instructions >= 0 && early.instructions >= 0)
            std::printf(", instructions %.2f", share(double(late.instructions), double(early.instructions)));
        if (late.cycles >= 0 && early.cycles >= 0)
            std::printf(", cycles %.2f", share(double(late.cycles), double(early.cycles)));
        std::printf(")");
        std::printf("; peak memory %+.2f MiB a season", double(last.peak - second.peak) / between);
        if (last.saved.folderMiB >= 0.0 && second.saved.folderMiB >= 0.0)
            std::printf(", save folder %+.2f MiB a season", (last.saved.folderMiB - second.saved.folderMiB) / between);
        std::printf("\n");
    }
    // One season's best and worst club are as much a draw of their 82 games as of the clubs' strengths: clubs of
    // equal strength end a season about .65 at the top and .43 at the bottom, each with a spread of .025, so the
    // league's parity is read over stretches of seasons too.
    const auto spreadMean = [&](int from, int to) {
        double best = 0.0, worst = 0.0;
        for (int s = from; s < to; ++s) {
            best += played[size_t(s)].best;
            worst += played[size_t(s)].worst;
        }
        std::printf(" %.3f/%.3f", best / std::max(1, to - from), worst / std::max(1, to - from));
    };
    std::printf("best/worst club's points share, mean over seasons 1-5, the last five and all:");
    spreadMean(0, std::min(5, seasons));
    spreadMean(std::max(0, seasons - 5), seasons);
    spreadMean(0, seasons);
    std::printf("\n");
    printScoringTable(leaders);
    std::printf("world signature %016" PRIx64 "\n", rkv_test::worldSignature());
    if (holdAtEnd) {
        // Without the static objects' destructors either: the games' places and the threads' kept memos are part
        // of what the played world holds. The private program folders go by hand, as their owner is never ended.
        QDir(QFileInfo(g_FolderList.value(0)).path()).removeRecursively();
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}
