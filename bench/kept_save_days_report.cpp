// Kept-save days report: a saved game folder (one that ten_season_report --keep-saves kept) loaded and played on by
// the continue driver, the manager's club left to the computer, and over a stretch of days the day advance's largest
// routines, so that an early and a late world can be profiled and compared routine by routine.
//
//   kept_save_days_report --save DIR [--start YYYY-MM-DD] [--days N] [--routines N] [--census] [--growth-census]
//                         [--staff-census] [--keep OUT]
//
// --census prints, for the loaded players of an organisation, how many contracts they hold, how many ended ones lead
// their lists and how many a walk for the current one passes, by status and type.
// --growth-census prints, at the load and after the timed days, what the day's walks read that may grow with the
// years: the rights the clubs hold in their own playable leagues (the club's own, those who played in the league,
// the others by where they play, how many seasons since their draft and how old), the lists of every active player
// summed (contracts, season lines, scouting reports, concerns, absences, rights, transactions, asking salaries,
// chemistry), the trade offers by status, the leaderboards the day sorts, and where the fields the day's passes read
// lie in a player's record and how the active players' records follow each other in memory, and how the blocks the
// player passes read lie in memory in the order they walk them.
// --staff-census prints, at the load and after the timed days, the clubs of the played leagues by how many assistant
// coaches and scouts they have, whether their general manager's and head coach's seats are held and how many
// coaching posts stand empty, and the staff employed and free by job.
// The timed days' CPU is split into the games (the day's start to the end of its games: the stops' checks and
// simulateDay, with the games' own CPU by part on all their threads) and the day advance (the record boards'
// sort and AdvanceWorldDate); the day advance is counted on the main thread too (its CPU, page faults, the times
// another thread took the processor, and where the machine gives them its instructions, cycles and cache misses).
// The folder is copied into a private program folder first; DIR is only read. The days before --start (15 November
// of the save's season without it) are played untimed; then --days days (60 without it) are timed. --keep saves the
// game after them and copies its folder to OUT: a world in the middle of a season, for the screens' pictures.
#include "process_clock.h"
#include "scratch_copy.h"
#include "shipped_data.h"
#include "thread_counters.h"
#include "walk_locality.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/shipped_signature.h"
#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/free_memory.h"
#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "sim/continue_driver.h"
#include "sim/day_games.h"
#include "sim/signing_queue.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Copies the kept folder with its sub-folders; the lock of the program that wrote it names a program that ended.
bool copyKeptFolder(const QString& source, const QString& target)
{
    return rkv_bench::copyFolderBytes(source, target);
}

void printLargestRoutines(size_t count)
{
    std::vector<routine_clock::Routine> largest = routine_clock::routines();
    std::sort(largest.begin(), largest.end(),
              [](const routine_clock::Routine& a, const routine_clock::Routine& b) { return a.ownNs > b.ownNs; });
    largest.resize(std::min<size_t>(count, largest.size()));
    std::printf("the day advance's largest routines (own wall s / with what they call / calls):\n");
    for (const routine_clock::Routine& routine : largest)
        std::printf("  %-48s %6.3f %6.3f %10" PRId64 "\n", routine.name, routine.ownNs / 1e9, routine.totalNs / 1e9,
                    routine.calls);
}

// The driver's hooks for the timed days: each day's CPU split at the end of its games.
class SplitHooks : public rkv_test::StopsTold
{
public:
    void dayGamesPlayed() override
    {
        const Clock now = Clock::now();
        games += now - m_dayStart;
        m_gamesEnd = now;
        counters.begin();
    }
    void dayDone(const QDate&) override
    {
        counters.end();
        const Clock now = Clock::now();
        advance += now - m_gamesEnd;
        m_dayStart = now;
        ++days;
    }
    void start() { m_dayStart = Clock::now(); }

    Clock games;
    Clock advance;
    rkv_bench::ThreadCounters counters;  // the day advance's, on the main thread
    int days = 0;

private:
    Clock m_dayStart;
    Clock m_gamesEnd;
};

// Plays on day by day to `until` as the opening season's driver does, the stops answered for the club.
bool playTimedDays(rkv_test::NewGameWorkplace& workplace, CTeam* club, const QDate& until, SplitHooks& hooks,
                   QString& error)
{
    int stuck = 0;
    while (workplace.state.current_date < until) {
        hooks.told.clear();
        hooks.start();
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        if (run.daysSimulated > 0) {
            stuck = 0;
            continue;
        }
        if (++stuck >= 6) {
            error = QStringLiteral("the driver does not move on from %1: %2")
                        .arg(workplace.state.current_date.toString(Qt::ISODate), hooks.told.join(QStringLiteral("; ")));
            return false;
        }
        for (const QString& told : qAsConst(hooks.told))
            rkv_test::answerClubStop(club, told);
        QString refusal;
        if (club->HasGameToday() && !rkv_test::playOwnGameOfToday(workplace.sim, club, &refusal)) {
            error = QStringLiteral("the manager's game of %1 cannot be played: %2")
                        .arg(workplace.state.current_date.toString(Qt::ISODate), refusal);
            return false;
        }
    }
    return true;
}

// The rights the clubs hold in their own playable leagues, by what the in-season signing turn makes of them: the
// players it passes over unread (they have played in the league), the club's own, and the others by where they
// play, whether the rights come from one of the league's drafts and how many seasons ago, and how old they are.
void printRightsCensus()
{
    const int season = g_WorldState ? g_WorldState->current_year : 0;
    long entries = 0, own = 0, played = 0, freeAgents = 0, sameLeague = 0, elsewhere = 0, drafted = 0, undrafted = 0;
    std::map<int, long> byDraftAge, byAge, byOrganisationKind, undraftedByAge, playedByWhere, playedByAge;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        for (int e = 0; e < player->GetLeagueRightsCount(); ++e) {
            const int32_t holder = player->GetLeagueRightsTeamAt(e);
            const CTeam* club = CTeam::get(holder);
            if (holder < 0 || !club || !club->active)
                continue;
            const CLeague* league = CLeague::get(club->GetLeagueId());
            if (!league || !league->IsActive() || !league->m_bPlayable ||
                player->GetLeagueRightsTeam(league->m_iId) != holder)
                continue;
            ++entries;
            if (player->FranchiseId == holder) {
                ++own;
                continue;
            }
            if (player->HasPlayedInLeague(league->m_iId)) {
                ++played;
                const CTeam* organisation = CTeam::get(player->FranchiseId);
                const CLeague* organisationLeague = organisation ? CLeague::get(organisation->GetLeagueId()) : nullptr;
                ++playedByWhere[player->FranchiseId < 0 ? 0 : organisationLeague == league ? 1 : 2];
                ++playedByAge[std::min(int(player->GetAge()), 40)];
                continue;
            }
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            const CLeague* organisationLeague = organisation ? CLeague::get(organisation->GetLeagueId()) : nullptr;
            if (player->FranchiseId < 0)
                ++freeAgents;
            else if (organisationLeague == league)
                ++sameLeague;
            else {
                ++elsewhere;
                ++byOrganisationKind[organisationLeague ? organisationLeague->m_iLeagueType * 10 + player->JuniorStatus
                                                        : -1];
            }
            int draftYear = -1;
            for (int row = 0; row < player->GetDraftHistoryCount(); ++row) {
                const int32_t draft = player->GetDraftHistoryValue(row, 0);
                if (draft >= 0 && (draft == league->GetDraftIndex() || draft == league->GetSecondDraftIndex()))
                    draftYear = std::max(draftYear, int(player->GetDraftHistoryValue(row, 1)));
            }
            if (draftYear >= 0) {
                ++drafted;
                ++byDraftAge[std::min(season - draftYear, 20)];
            } else {
                ++undrafted;
                ++undraftedByAge[std::min(int(player->GetAge()), 40)];
            }
            ++byAge[std::min(int(player->GetAge()), 40)];
        }
    }
    std::printf("rights census (season %d): %ld entries in the holders' own playable leagues, %ld the club's own, %ld "
                "played in the league, %ld free agents, %ld under contract in the league, %ld elsewhere; of the last "
                "three %ld from the league's drafts, %ld not\n",
                season, entries, own, played, freeAgents, sameLeague, elsewhere, drafted, undrafted);
    std::printf("  seasons since the draft:");
    for (const auto& [years, count] : byDraftAge)
        std::printf(" %d:%ld", years, count);
    std::printf("\n  by age:");
    for (const auto& [age, count] : byAge)
        std::printf(" %d:%ld", age, count);
    std::printf("\n  not drafted, by age:");
    for (const auto& [age, count] : undraftedByAge)
        std::printf(" %d:%ld", age, count);
    std::printf("\n  played in the league, without an organisation / in the league / elsewhere:");
    for (const auto& [where, count] : playedByWhere)
        std::printf(" %d:%ld", where, count);
    std::printf("; by age:");
    for (const auto& [age, count] : playedByAge)
        std::printf(" %d:%ld", age, count);
    std::printf("\n  elsewhere by the organisation's league kind and junior status (kind*10+status):");
    for (const auto& [kind, count] : byOrganisationKind)
        std::printf(" %d:%ld", kind, count);
    std::printf("\n");
}

// What the day's player passes read of every active player, summed: the lengths of the lists each day or week
// walks, so that a late world's per-player reads can be set beside an early one's.
void printListsCensus()
{
    long players = 0, freeAgents = 0, contracts = 0, lead = 0, seasonLines = 0, scoutReports = 0, fullReports = 0,
         ownerless = 0, modifiers = 0, absences = 0, rights = 0, transactions = 0, asking = 0, chemistry = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        ++players;
        if (player->FranchiseId < 0)
            ++freeAgents;
        contracts += player->Contracts.size();
        lead += player->FirstLiveContract();
        seasonLines += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
        scoutReports += player->ScoutReports.size();
        for (const ScoutReport* report : player->ScoutReports) {
            if (report && report->level == 4)
                ++fullReports;
            if (report && report->teamId >= 0 && !CTeam::get(report->teamId))
                ++ownerless;
        }
        modifiers += player->HappinessModifiers.size() / 2;
        absences += player->Absences.size();
        rights += player->LeagueRights.size();
        transactions += player->Transactions.size();
        asking += player->AskingSalaries.size();
        chemistry += player->LineChemistry.size();
    }
    std::printf("lists census: %ld active players (%ld without an organisation): contracts %ld (%ld ended ones "
                "leading), season lines %ld, scouting reports %ld (%ld full, %ld of no club), concerns %ld, absences "
                "%ld, rights entries %ld, transactions %ld, asking salaries %ld, chemistry %ld\n",
                players, freeAgents, contracts, lead, seasonLines, scoutReports, fullReports, ownerless, modifiers,
                absences, rights, transactions, asking, chemistry);
    // The players of the played leagues' clubs: the players of the month are sought among them, and the day's
    // condition, concerns and ice time are theirs.
    long inPlayedLeagues = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* club = player && !player->IsSlotFree() && !player->retired ? CTeam::get(player->teamId) : nullptr;
        const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
        inPlayedLeagues += league && league->m_bPlayable;
    }
    std::printf("  players of the played leagues' clubs %ld\n", inPlayedLeagues);
    // The list of the players of no organisation the free-agent walks read: the retired players and free places
    // in it beside the free agents.
    long unattached = 0, unattachedRetired = 0, unattachedFree = 0;
    for (const int32_t place : playerPlacesWithoutOrganisation()) {
        const CPlayer* player = place < g_PlayerList.size() ? g_PlayerList.at(place) : nullptr;
        ++unattached;
        if (player && player->IsSlotFree())
            ++unattachedFree;
        else if (player && player->retired)
            ++unattachedRetired;
    }
    std::printf("  players of no organisation's places %ld (%ld retired, %ld free places)\n", unattached,
                unattachedRetired, unattachedFree);
    std::map<int, long> offersByStatus;
    for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
        ++offersByStatus[offer ? int(offer->status) : -1];
    std::printf("  trade offers %d by status:", int(g_TradeOfferList.size()));
    for (const auto& [status, count] : offersByStatus)
        std::printf(" %d:%ld", status, count);
    std::printf("\n");
    // The clubs' lists of players that a retirement or a signing searches, and of the unsigned draftees those
    // whose rights the club no longer holds or who play under another organisation's contract.
    long clubs = 0, stored[4] = {0, 0, 0, 0}, draftLists = 0, draftees = 0, signedElsewhere = 0, rightsGone = 0,
         retiredHeld = 0;
    for (const CTeam* club : qAsConst(g_TeamList)) {
        if (!club)
            continue;
        ++clubs;
        const QList<CPlayer*>* lists[4] = {&club->storedPlayerList1, &club->storedPlayerList2,
                                           &club->storedPlayerList3, &club->storedPlayerList4};
        for (int k = 0; k < 4; ++k)
            stored[k] += lists[k]->size();
        draftLists += club->draftList.size();
        for (const CPlayer* player : club->storedPlayerList2) {
            ++draftees;
            if (!player || player->retired) {
                ++retiredHeld;
                continue;
            }
            if (player->FranchiseId >= 0 && player->FranchiseId != club->id)
                ++signedElsewhere;
            if (player->GetLeagueRightsTeam(club->GetLeagueId()) != club->id)
                ++rightsGone;
        }
    }
    std::printf("  clubs' lists (%ld clubs): stored 1-4 %ld %ld %ld %ld, draft lists %ld; of the unsigned draftees "
                "%ld, %ld under another organisation's contract, %ld whose rights the club no longer holds, %ld "
                "retired\n",
                clubs, stored[0], stored[1], stored[2], stored[3], draftLists, draftees, signedElsewhere, rightsGone,
                retiredHeld);
}

// The leaderboards the day sorts after its games: how many boards each list holds, their places, and how many
// boards wait for the next sort (those a game has offered a place since the last one, or made or read since).
void printRecordBoardsCensus()
{
    std::printf("record boards census:");
    long waiting = 0;
    for (int k = 0; k < RecordLists::kBoardListCount; ++k) {
        long places = 0;
        for (const RecordBoardEntry* board : qAsConst(g_RecordLists.boards[k])) {
            places += board ? board->holders.size() : 0;
            waiting += board && !board->sorted;
        }
        std::printf(" career list %d: %d boards, %ld places;", k + 1, int(g_RecordLists.boards[k].size()), places);
    }
    for (int k = 0; k < RecordLists::kBoard2ListCount; ++k) {
        long places = 0;
        for (const RecordBoardEntry2* board : qAsConst(g_RecordLists.boards2[k])) {
            places += board ? board->holders.size() : 0;
            waiting += board && !board->sorted;
        }
        std::printf(" season list %d: %d boards, %ld places;", k + 1, int(g_RecordLists.boards2[k].size()), places);
    }
    std::printf(" %ld boards waiting for the sort\n", waiting);
}

// Where the fields the day's passes read lie in a player's record, and how the active players' records lie in
// memory one after the other: the passes walk them in list order, and each line they touch is a wait of its own.
void printRecordLayoutCensus()
{
    const CPlayer* sample = nullptr;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired) {
            sample = player;
            break;
        }
    if (!sample)
        return;
    const auto at = [sample](const void* field) {
        return long(static_cast<const char*>(field) - reinterpret_cast<const char*>(sample));
    };
    std::printf("record layout census: %zu bytes a record; slot free %ld, retired %ld, club %ld, contracts %ld, "
                "lead %ld, absences %ld, concerns %ld, scouting %ld, organisation %ld, injury %ld, position %ld, "
                "condition %ld, asking fee %ld, asking salaries %ld, ambition %ld, transactions %ld\n",
                sizeof(CPlayer), at(&sample->playerFlag), at(&sample->retired), at(&sample->teamId),
                at(&sample->Contracts), at(sample->Contracts.keptAnswers()), at(&sample->Absences),
                at(&sample->HappinessModifiers), at(&sample->ScoutReports), at(&sample->FranchiseId),
                at(&sample->InjuryId), at(&sample->Position), at(&sample->Condition), at(&sample->askingFee),
                at(&sample->AskingSalaries), at(&sample->Ambition), at(&sample->Transactions));
    long active = 0, nextInSlot = 0, forward = 0, farApart = 0;
    std::map<int, long> byLineOffset;
    const char* previous = nullptr;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        const char* place = reinterpret_cast<const char*>(player);
        ++active;
        ++byLineOffset[int(reinterpret_cast<uintptr_t>(place) % 64)];
        if (previous) {
            const long apart = long(place - previous);
            nextInSlot += apart == long(sizeof(CPlayer));
            forward += apart > 0;
            farApart += apart > (long(1) << 20) || apart < -(long(1) << 20);
        }
        previous = place;
    }
    std::printf("  %ld active records: %ld right after the one before, %ld after it in memory, %ld a megabyte or "
                "more away; by place in their first line:", active, nextInSlot, forward, farApart);
    for (const auto& [offset, count] : byLineOffset)
        std::printf(" %d:%ld", offset, count);
    std::printf("\n");
}

// The clubs' coaching posts and scouts, and the free pool, by job: the posts of a long career.
void printStaffCensus()
{
    std::map<int, int> assistantsByClub, emptySlotsByClub, scoutsByClub, managedByClub;
    long clubs = 0, unslotted = 0;
    for (const CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club ? CLeague::get(club->leagueId) : nullptr;
        if (!club || !club->active || !league || !league->m_bPlayable)
            continue;
        ++clubs;
        const int assistants = club->CountAssistantCoaches();
        ++assistantsByClub[assistants];
        ++scoutsByClub[club->CountScouts()];
        ++managedByClub[(CPersonal::get(club->generalManagerId) ? 1 : 0) + (CPersonal::get(club->headCoachId) ? 2 : 0)];
        int empty = 0, slotted = 0;
        for (int slot = 0; slot < 5; ++slot) {
            const CPersonal* person = CPersonal::get(club->coachingStaffSlots[slot]);
            if (!person)
                ++empty;
            else if (person->teamId == club->id && person->job == JOB_ASSISTANT_COACH)
                ++slotted;
        }
        ++emptySlotsByClub[empty];
        unslotted += assistants - slotted;
    }
    std::map<int, int> freeByJob, employedByJob;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || person->staffRetired || person->retired || person->humanManager)
            continue;
        ++(person->teamId >= 0 ? employedByJob : freeByJob)[person->job];
    }
    const auto print = [](const char* what, const std::map<int, int>& counts) {
        std::printf(" %s", what);
        for (const auto& [key, count] : counts)
            std::printf(" %d:%d", key, count);
        std::printf(";");
    };
    std::printf("staff census: %ld clubs of the played leagues;", clubs);
    print("assistants a club", assistantsByClub);
    print("empty coaching posts a club", emptySlotsByClub);
    print("scouts a club", scoutsByClub);
    print("general manager (1) and head coach (2) a club", managedByClub);
    std::printf(" assistants outside the posts %ld;", unslotted);
    print("employed by job", employedByJob);
    print("free by job", freeByJob);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    setUpAllocator();  // as the game sets it
    QString saveDir;
    QDate start;
    int days = 60;
    size_t routineRows = 25;
    bool census = false;
    bool growthCensus = false;  // the rights and lists census at the load and after the timed days
    bool staffCensus = false;   // the clubs' posts and the free pool, by job
    QString keepDir;            // where the game saved after the timed days is copied (a mid-season folder)
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            saveDir = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--start") == 0 && i + 1 < argc)
            start = QDate::fromString(QString::fromLatin1(argv[++i]), Qt::ISODate);
        else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--census") == 0)
            census = true;
        else if (std::strcmp(argv[i], "--growth-census") == 0)
            growthCensus = true;
        else if (std::strcmp(argv[i], "--staff-census") == 0)
            staffCensus = true;
        else if (std::strcmp(argv[i], "--routines") == 0 && i + 1 < argc)
            routineRows = size_t(std::max(1, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keepDir = QString::fromLocal8Bit(argv[++i]);
    }
    if (!keepDir.isEmpty() && QFileInfo(keepDir).absoluteFilePath() == QFileInfo(saveDir).absoluteFilePath()) {
        std::fprintf(stderr, "--keep names the folder --save reads\n");
        return 2;
    }
    if (saveDir.isEmpty()) {
        std::fprintf(stderr, "usage: kept_save_days_report --save DIR [--start YYYY-MM-DD] [--days N] "
                             "[--routines N] [--census] [--growth-census] [--staff-census] [--keep OUT]\n");
        return 2;
    }
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    rkv_test::NewGameWorkplace workplace;
    // The program's storylines and texts as a player's installation holds them, and the text engine its load
    // road reads them into before the folder: the days played on write their news with texts, as his do.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    const QString name = QStringLiteral("KeptSave");
    if (!copyKeptFolder(saveDir, QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(name))) {
        std::fprintf(stderr, "the save folder %s cannot be copied\n", qPrintable(saveDir));
        return 1;
    }
    g_DATABASE = new DATABASE(name);
    g_DATABASE->CreateGameFolders();
    Clock before = Clock::now();
    if (!g_DATABASE->LoadGame(false)) {
        std::fprintf(stderr, "the save folder %s does not load\n", qPrintable(saveDir));
        return 1;
    }
    const Clock loaded = Clock::now() - before;
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    // A manager out of work answers the stops for the club in focus, or the first club of the top league.
    if (!club)
        club = CTeam::get(g_CurrentTeam);
    for (int i = 0; !club && i < g_TeamList.size(); ++i)
        if (CTeam* team = g_TeamList.at(i); team && team->active && team->leagueId == 0)
            club = team;
    if (!club) {
        std::fprintf(stderr, "the loaded game has no manager's club\n");
        return 1;
    }
    const QDate loadedOn = workplace.state.current_date;
    if (!start.isValid())
        start = QDate(loadedOn.month() >= 7 ? loadedOn.year() : loadedOn.year() - 1, 11, 15);
    std::printf("loaded %s on %s in %.0f ms (CPU %.0f ms): %d players, %d retired\n", qPrintable(saveDir),
                qPrintable(loadedOn.toString(Qt::ISODate)), loaded.wall, loaded.cpu, int(g_PlayerList.size()),
                int(g_RetiredPlayerList.size()));
    if (growthCensus)
        rkv_bench::printWalkLocality("as loaded");
    if (census) {
        long players = 0, contracts = 0, lead = 0, walked = 0, noCurrent = 0, noCurrentWalk = 0;
        std::map<int, int> statusBeforeCurrent;
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired || player->FranchiseId < 0)
                continue;
            ++players;
            contracts += player->Contracts.size();
            const int first = player->FirstLiveContract();
            lead += first;
            int i = first;
            while (i < player->Contracts.size() && player->Contracts.at(i).Status != CONTRACT_STATUS_CURRENT) {
                ++statusBeforeCurrent[player->Contracts.at(i).Status * 10 + player->Contracts.at(i).Type];
                ++i;
            }
            if (i == player->Contracts.size()) {
                ++noCurrent;
                noCurrentWalk += i - first;
            }
            walked += i - first;
        }
        std::printf("census: %ld players with an organisation, %ld contracts, lead %ld, walked past %ld; %ld without "
                    "a current one (walk %ld)\n", players, contracts, lead, walked, noCurrent, noCurrentWalk);
        for (const auto& [key, count] : statusBeforeCurrent)
            std::printf("  status %d type %d: %d\n", key / 10, key % 10, count);
        // The free agents' contracts: the day's answer to offers reads them from the first live one on.
        long freeAgents = 0, freeContracts = 0, freeLead = 0, freeLive = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->IsSlotFree() || player->retired || player->FranchiseId >= 0)
                continue;
            ++freeAgents;
            freeContracts += player->Contracts.size();
            const int first = player->FirstLiveContract();
            freeLead += first;
            freeLive += player->Contracts.size() - first;
        }
        std::printf("census: %ld free agents, %ld contracts, lead %ld, read from the first live one %ld\n", freeAgents,
                    freeContracts, freeLead, freeLive);
    }
    if (growthCensus) {
        printRightsCensus();
        printListsCensus();
        printRecordBoardsCensus();
        printRecordLayoutCensus();
    }
    if (staffCensus)
        printStaffCensus();
    QString error;
    if (start > loadedOn && !rkv_test::continueOpeningGame(workplace, club, start, error)) {
        std::fprintf(stderr, "the days up to %s do not play: %s\n", qPrintable(start.toString(Qt::ISODate)),
                     qPrintable(error));
        return 1;
    }
    routine_clock::clear();
    clearDayGamesCpu();
    const QDate from = workplace.state.current_date;
    SplitHooks hooks;
    before = Clock::now();
    if (!playTimedDays(workplace, club, from.addDays(days), hooks, error)) {
        std::fprintf(stderr, "the timed days do not play: %s\n", qPrintable(error));
        return 1;
    }
    const Clock spent = Clock::now() - before;
    // A change of season's gathering into large pages runs beside the days: it is timed once it is over.
    const size_t gathered = waitForLargePageGathering();
    const DayGamesCpu gamesCpu = dayGamesCpu();
    std::printf("%d days from %s in %.2f s (CPU %.2f s)\n", days, qPrintable(from.toString(Qt::ISODate)),
                spent.wall / 1e3, spent.cpu / 1e3);
    std::printf("  the games' side %.2f s wall (CPU %.2f s): %" PRId64 " games (%" PRId64 " steps), their rosters %.2f s, "
                "play %.2f s (of it preparing %.2f s) and recording %.2f s CPU on all threads; the day advance %.2f s wall (CPU %.2f s); between the "
                "days %.2f s CPU\n",
                hooks.games.wall / 1e3, hooks.games.cpu / 1e3, gamesCpu.games, gamesCpu.steps,
                gamesCpu.rostersNs / 1e9, gamesCpu.playNs / 1e9, gamesCpu.prepareNs / 1e9, gamesCpu.recordNs / 1e9, hooks.advance.wall / 1e3, hooks.advance.cpu / 1e3,
                (spent.cpu - hooks.games.cpu - hooks.advance.cpu) / 1e3);
    std::printf("  the day advance's counters:");
    rkv_bench::printCounterFigures(hooks.counters.figures(), hooks.counters.why());
    std::printf("\n");
    printLargestRoutines(routineRows);
    if (growthCensus)
        rkv_bench::printWalkLocality("after the timed days");
    if (gathered > 0)
        std::printf("the last change of season gathered %.1f MiB of the main heap into large pages\n",
                    gathered / 1048576.0);
    const SigningTurnCounts turns = signingTurnCounts();
    std::printf("the in-season signing turns since the load: %" PRIu64 " places, %" PRIu64
                " passed over unread as rights players refused before, %" PRIu64
                " as released players below the day's bars, %" PRIu64 " released players of no organisation read\n",
                turns.places, turns.passedRefused, turns.passedByCeiling, turns.releasedRead);
    if (growthCensus) {
        printRightsCensus();
        printListsCensus();
        printRecordBoardsCensus();
    }
    if (staffCensus)
        printStaffCensus();
    std::printf("world signature %016" PRIx64 "\n", rkv_test::worldSignature());
    if (!keepDir.isEmpty()) {
        if (!g_DATABASE->SaveGame()) {
            std::fprintf(stderr, "the game played on cannot be saved: %s\n", qPrintable(g_DATABASE->LastError()));
            return 1;
        }
        // OUT holds this game alone: what an earlier run left there goes first.
        if ((QFileInfo::exists(keepDir) && !QDir(keepDir).removeRecursively()) ||
            !copyKeptFolder(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(name), keepDir)) {
            std::fprintf(stderr, "the game played on cannot be kept in %s\n", qPrintable(keepDir));
            return 1;
        }
        std::printf("the game of %s kept in %s\n", qPrintable(workplace.state.current_date.toString(Qt::ISODate)),
                    qPrintable(keepDir));
    }
    return 0;
}
