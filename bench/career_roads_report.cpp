// Career roads report: the three careers a new user starts, each played by CONTINUE as he plays it (his answers to
// the driver's stops, his own games simulated from the match day, his free-agent signings after the change of
// season), the game saved at each milestone and the save kept, so that screen_tour_report --shots shows its screens
// as he sees them:
//   shipped     the shipped world's save, his lineups and roster moves left to the assistant, three seasons, the
//               game saved and loaded again at each milestone;
//   fictional   a world of three levels built as NEW CUSTOM GAME builds it, two clubs renamed, the manager also
//               the coach, a season, its draft and change of season and a month of the next;
//   historical  the 1988-89 season as manager and coach, with its rookies drafted, into a month of the next.
// Told that his lineup cannot be made, the user signs the best free agent he can afford at each short position
// through the contract talks the free-agent screen opens; with nobody to sign he hands that game's lineup to
// his assistant, the one way the window leaves him.
// Per milestone it prints the date, his club's record and place, the stops he met (each kind once, with its count),
// the players he signed and the save kept.
//
//   career_roads_report --road shipped|fictional|historical --keep DIR [--seed S]
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/new_user_play.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/shipped_save.h"
#include "../tests/support/test_files.h"
#include "bench_application.h"
#include "shipped_data.h"
#include "app/contracts/contract_offer_view.h"
#include "app/contracts/transfer_centre.h"
#include "app/start/game_loading.h"
#include "app/start/historical_game_start.h"
#include "app/navigation/upper_area_texts.h"
#include "commands/contract_commands.h"
#include "commands/manager_options.h"
#include "database/base_world_import.h"
#include "database/database.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/fictional_world_builder.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstring>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the opening world the world-data tool writes"
#endif
#ifndef RKV_HISTORICAL_DIR
#error "RKV_HISTORICAL_DIR names the historical database the world-data tool writes"
#endif
#ifndef RKV_HISTORICAL_FINANCES
#error "RKV_HISTORICAL_FINANCES names the default data's historical money by season"
#endif

namespace {

struct Road
{
    QString name;
    QString keep;
    CTeam* club = nullptr;
    rkv_test::NewUserPlay* user = nullptr;
    int stopsBefore = 0;
    int signedBefore = 0;
};

// The top bar's record of the club ("15-16-5, 34 Points") and its league.
QString recordOf(const CTeam* club)
{
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    if (!league)
        return QStringLiteral("no league");
    QString record = teamRecordLinkText(*club);
    record.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return QStringLiteral("%1 (%2) %3").arg(club->name, league->m_sName, record);
}

// Each kind of stop once (its first line), with how often it came.
void printStops(const QStringList& stops)
{
    QMap<QString, int> kinds;
    for (const QString& told : stops)
        ++kinds[told.section(QLatin1Char('\n'), 0, 0).left(110)];
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        std::printf("    %4d x %s\n", it.value(), qPrintable(it.key()));
}

bool keepSave(Road& road, const QString& milestone)
{
    if (!g_DATABASE->SaveGame()) {
        std::printf("  the save at %s failed\n", qPrintable(milestone));
        return false;
    }
    const QString from = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(g_DATABASE->m_sGameFolder);
    const QString to = QDir(road.keep).filePath(milestone);
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    FolderCopyCounts counts;
    const bool copied = copyFolder(from, to, counts, true, true);
    std::printf("  kept %s (%s)\n", qPrintable(to), copied ? "copied" : "NOT copied");
    return copied;
}

// What the user does when the game tells him it cannot make his lineup: on the free-agent list he opens the talks
// with the best free agent of each short position, meets his demand, asks, and submits, as the contract offer
// screen's buttons do, until the position holds what a game dresses. Each try that fails is printed with the
// screen's answer, since a short position that no free agent can fill is the game's fault, not the user's.
int signForShortLineup(Road& road)
{
    CTeam* club = road.club;
    const CLeague* league = CLeague::get(club->GetLeagueId());
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!rules)
        return 0;
    const auto groupOf = [](const CPlayer* p) {
        return p->Position == POSITION_GOALIE ? 0 : p->Position <= POSITION_RIGHT_DEFENCE ? 1 : 2;
    };
    static const char* const kGroups[3] = {"goalie", "defenceman", "forward"};
    int healthy[3] = {};
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == club->id && player->RosterStatus == 0 &&
            player->IsGameAvailable())
            ++healthy[groupOf(player)];
    // What a game dresses at the least, as the lineup check counts it.
    const int needed[3] = {std::max(1, int(rules->EligibleGoalies)), 4, 9};
    QList<CPlayer*> listed = transferCentreFreeAgents(*league, club->id, false);
    std::sort(listed.begin(), listed.end(), [](const CPlayer* a, const CPlayer* b) { return a->Overall > b->Overall; });
    const auto plain = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified(); };
    int signedPlayers = 0;
    for (int group = 0; group < 3; ++group) {
        if (healthy[group] >= needed[group])
            continue;
        int onList = 0, tries = 0;
        for (CPlayer* player : qAsConst(listed)) {
            if (healthy[group] >= needed[group])
                break;
            if (groupOf(player) != group || !player->IsGameAvailable() || player->teamId != -1)
                continue;
            ++onList;
            if (tries >= 12)
                continue;
            ++tries;
            QString why;
            auto talks = ContractOfferTalks::open(player->id, true, &why);
            if (!talks) {
                std::printf("    %s %s: the talks do not open (%s)\n", kGroups[group], qPrintable(player->GetFullName()),
                            qPrintable(why));
                continue;
            }
            const ContractOfferView view = refreshContractOffer(*talks, false);
            if (view.blocked) {
                std::printf("    %s %s: blocked (%s)\n", kGroups[group], qPrintable(player->GetFullName()),
                            qPrintable(plain(view.message)));
                (void)commands::leaveTalks(*talks);
                continue;
            }
            ContractOfferTalks::Demand demand;
            const CommandResult met = commands::meetDemand(*talks, &demand);
            if (!met || demand.overBudget) {
                std::printf("    %s %s: %s\n", kGroups[group], qPrintable(player->GetFullName()),
                            met ? qPrintable(QStringLiteral("his demand exceeds the budget: ") +
                                             plain(offerSalaryCeilingNote(*talks)))
                                : qPrintable(met.reason));
                (void)commands::leaveTalks(*talks);
                continue;
            }
            bool accepted = false;
            const CommandResult asked = commands::askForResponse(*talks, demand.terms, &accepted);
            OfferSubmitResult result = OfferSubmitResult::Nothing;
            const CommandResult submitted = asked && accepted ? commands::submitOffer(*talks, demand.terms, &result)
                                                              : CommandResult::refused(QString());
            const QString told = !asked        ? asked.reason
                                 : !accepted   ? QStringLiteral("he does not accept his own demand: ") +
                                                   plain(refreshContractOffer(*talks, false).message)
                                 : !submitted  ? submitted.reason
                                               : plain(talks->submittedText(result));
            (void)commands::leaveTalks(*talks);
            const bool joined = result == OfferSubmitResult::Signed && player->teamId == club->id;
            std::printf("    %s %s (overall %d, asks $%d for %d season(s)): %s%s\n", kGroups[group],
                        qPrintable(player->GetFullName()), int(player->Overall), int(demand.terms.major[0]),
                        demand.terms.length, joined ? "SIGNED " : "", qPrintable(told));
            if (joined) {
                ++healthy[group];
                ++signedPlayers;
            }
        }
        if (healthy[group] < needed[group])
            std::printf("    still short of %d %s(s): %d on the free-agent list, %d asked\n",
                        needed[group] - healthy[group], kGroups[group], onList, tries);
    }
    road.user->freeAgentsSigned += signedPlayers;
    club->UpdateActiveRoster(false);
    return signedPlayers;
}

bool playTo(Road& road, const QDate& until, const QString& milestone)
{
    rkv_test::UserScreens screens;
    QString error;
    bool ok = road.user->continueUntil(until, screens, error);
    // Told that his lineup cannot be made, he signs for the short positions and plays on; a day he cannot mend
    // so ends the road.
    for (int mends = 0; !ok && mends < 40 && error.contains(QLatin1String("Not enough players to create lineup"));
         ++mends) {
        std::printf("  %s: %s\n  he signs free agents for it:\n",
                    qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                    qPrintable(error.section(QLatin1String("; the stops so far"), 0, 0)));
        if (signForShortLineup(road) > 0) {
            error.clear();
            ok = road.user->continueUntil(until, screens, error);
            continue;
        }
        // Nobody to sign: the one way the window leaves him is MANAGER OPTIONS, the lineups handed to the
        // assistant, who calls an emergency player up for the game; he takes the lines back after it.
        CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        if (!manager)
            break;
        std::printf("    nobody to sign: he hands this game's lineup to his assistant\n");
        const QDate today = g_WorldState->current_date;
        setRunsTaskHimself(*manager, ClubTask::Lineups, false);
        error.clear();
        ok = road.user->continueUntil(std::min(until, today.addDays(1)), screens, error);
        setRunsTaskHimself(*manager, ClubTask::Lineups, true);
        if (ok && g_WorldState->current_date < until)
            ok = road.user->continueUntil(until, screens, error);
    }
    std::printf("%s %s: %s\n", qPrintable(road.name), qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                qPrintable(recordOf(road.club)));
    const QStringList stops = road.user->stopsTold.mid(road.stopsBefore);
    std::printf("  %d stops since the last milestone, %d free agents signed\n", int(stops.size()),
                road.user->freeAgentsSigned - road.signedBefore);
    printStops(stops);
    road.stopsBefore = road.user->stopsTold.size();
    road.signedBefore = road.user->freeAgentsSigned;
    if (!ok) {
        std::printf("  STOPPED: %s\n", qPrintable(error));
        return false;
    }
    return keepSave(road, milestone);
}

// The manager's club again after a load, by its id.
bool reload(Road& road)
{
    const QString folder = g_DATABASE->m_sGameFolder;
    const int32_t club = road.club->id;
    rkv_test::closeOpenGame();
    if (loadSavedGame(folder, nullProgressSink(), nullUserMessages()) != GameLoadOutcome::Loaded) {
        std::printf("  the save %s does not load\n", qPrintable(folder));
        return false;
    }
    road.club = CTeam::get(club);
    return road.club != nullptr;
}

void setCoaching(bool coaches, bool assistantLines)
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager)
        return;
    manager->coachGames = coaches;
    manager->aiLineups = assistantLines;
    manager->aiRosterMoves = assistantLines;
}

int shippedRoad(Road& road)
{
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(nullProgressSink(), nullUserMessages());
    if (!game.club) {
        std::printf("%s\n", qPrintable(game.error));
        return 1;
    }
    road.club = game.club;
    setCoaching(true, true);
    const int first = g_WorldState->current_date.year();
    for (int season = 0; season < 3; ++season) {
        for (const QDate& until : {QDate(first + season, 12, 1), QDate(first + season + 1, 7, 5),
                                   QDate(first + season + 1, 9, 1)}) {
            rkv_test::NewUserPlay user(road.club);
            road.user = &user;
            road.stopsBefore = road.signedBefore = 0;
            if (!playTo(road, until, until.toString(Qt::ISODate)) || !reload(road))
                return 1;
            setCoaching(true, true);
        }
    }
    return 0;
}

int fictionalRoad(Road& road, rkv_test::NewGameWorkplace& workplace)
{
    QString error;
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_OPENING_DAY_DIR), workplace.quickStartFolder())) {
        std::printf("the opening world cannot be placed\n");
        return 1;
    }
    const QString quickStart = workplace.quickStartFolder();
    if (!importBaseWorld(quickStart, nullProgressSink()).ok) {
        std::printf("the base world is not read\n");
        return 1;
    }
    FictionalWorldBuilder builder(quickStart, baseFolder(DUDA_SAVEDGAMES), nullProgressSink(), nullUserMessages());
    bool ok = true;
    for (uint16_t level = 0; level < 3 && ok; ++level) {
        FictionalLevelValues values;
        values.useRealPlayers = false;
        values.leagues[0].numConferences = level == 2 ? 0 : 2;
        values.leagues[0].numDivisions = level == 2 ? 0 : 4;
        ok = (level == 0 || builder.addLevel().ok) && builder.createLevel(values).ok;
        FictionalNames names;
        if (ok && level == 0) {
            // Two clubs of the top league renamed, as the user types them in the names step.
            int renamed = 0;
            for (int i = 0; i < g_TeamList.size() && renamed < 2; ++i) {
                const CTeam* team = g_TeamList.at(i);
                if (!team || !team->active)
                    continue;
                FictionalTeamRow row;
                row.name = renamed == 0 ? QStringLiteral("Harbour") : QStringLiteral("Ridgeview");
                row.nickname = renamed == 0 ? QStringLiteral("Lynx") : QStringLiteral("Comets");
                row.abbreviation = renamed == 0 ? QStringLiteral("HLX") : QStringLiteral("RVC");
                names.teams.insert(i, row);
                std::printf("renamed %s to %s %s\n", qPrintable(team->name), qPrintable(row.name),
                            qPrintable(row.nickname));
                ++renamed;
            }
        }
        ok = ok && builder.applyNames(names).ok &&
             (builder.currentStep != 2 || builder.applyParents(FictionalParents()).ok) &&
             builder.applyRules(builder.currentRules()).ok;
    }
    ok = ok && builder.createGame(QStringLiteral("Three Levels")).ok && builder.finish().ok;
    const int32_t clubId = ok ? rkv_test::firstTopLeagueClub() : -1;
    if (!ok || clubId < 0 || !rkv_test::enterAsManagerOf(clubId, nullProgressSink(), nullUserMessages(), error)) {
        std::printf("the fictional road did not reach a game: %s\n", qPrintable(error));
        return 1;
    }
    road.club = CTeam::get(clubId);
    setCoaching(true, false);
    rkv_test::NewUserPlay user(road.club);
    road.user = &user;
    const int first = g_WorldState->current_date.year();
    for (const QDate& until : {QDate(first, 12, 1), QDate(first + 1, 4, 20), QDate(first + 1, 7, 5),
                               QDate(first + 1, 11, 1)}) {
        if (!playTo(road, until, until.toString(Qt::ISODate)))
            return 1;
    }
    return 0;
}

int historicalRoad(Road& road)
{
    if (!rkv_test::copyTestTree(QStringLiteral(RKV_HISTORICAL_DIR), historicalQuickStartFolder())) {
        std::printf("the historical database cannot be placed\n");
        return 1;
    }
    const QString database = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database"));
    QDir().mkpath(database);
    const QString finances = QDir(database).filePath(QStringLiteral("historicalfinancialadjustments.csv"));
    QFile::remove(finances);
    QFile::copy(QStringLiteral(RKV_HISTORICAL_FINANCES), finances);
    HistoricalGameStart start;
    start.typedName = QStringLiteral("Eighty Eight");
    start.season = 1988;
    start.draftRookies = true;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const HistoricalGameStarted started = startHistoricalGame(start, progress, messages);
    QString error;
    const int32_t clubId = started.ok ? rkv_test::firstTopLeagueClub() : -1;
    if (clubId < 0 || !rkv_test::enterAsManagerOf(clubId, progress, messages, error)) {
        std::printf("the historical road did not reach a game: %s %s\n", qPrintable(started.error),
                    qPrintable(error));
        return 1;
    }
    road.club = CTeam::get(clubId);
    std::printf("historical 1988-89 as manager and coach of %s\n", qPrintable(road.club->name));
    setCoaching(true, false);
    rkv_test::NewUserPlay user(road.club);
    road.user = &user;
    for (const QDate& until : {QDate(1988, 12, 1), QDate(1989, 4, 20), QDate(1989, 7, 5), QDate(1989, 11, 1)}) {
        if (!playTo(road, until, until.toString(Qt::ISODate)))
            return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    rkv_bench::application();
    Road road;
    uint32_t seed = 20170815;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--road") == 0)
            road.name = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--keep") == 0)
            road.keep = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    }
    if (road.keep.isEmpty() || road.name.isEmpty()) {
        std::printf("career_roads_report --road shipped|fictional|historical --keep DIR [--seed S]\n");
        return 2;
    }
    QDir().mkpath(road.keep);
    g_Random.seed(seed);
    rkv_test::NewGameWorkplace workplace;
    // The shipped storylines and texts, as the program's first start installs them: without them every letter
    // and story of the careers is kept blank, and the kept saves' inboxes and news read as no player's do.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    if (road.name == QLatin1String("shipped"))
        return shippedRoad(road);
    if (road.name == QLatin1String("fictional"))
        return fictionalRoad(road, workplace);
    if (road.name == QLatin1String("historical"))
        return historicalRoad(road);
    std::printf("no road %s\n", qPrintable(road.name));
    return 2;
}
