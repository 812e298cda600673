// Two-season report: the shipped world played by CONTINUE for two seasons as a new user plays it (the new-game
// road, every stop answered, his games simulated from the match day, free agents signed when the market opens).
// Each season: the summary of 30 June, the mean rating change by age band, the draft picks made and the clubs
// above their roster size. Each change of season: the stops met, contracts moved on and ended, free agents, the
// salaries the next season pays and the owner's review letter; the staff who retired, the owners who came and went,
// the free staff pool, the clubs that changed league, the tournaments rolled over into their next editions, the
// unattached players' new asking salaries and the change of season day's time. A summary without its score or
// awards, or a change that leaves the pool short, a club without an owner or a competition without its next
// edition, fails the report (its short run is a test of tests/sim on a fixture world).
//
//   two_season_report [--seasons N] [--threads N] [SEED]
#include "shipped_data.h"
#include "database/database.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "news/message.h"
#include "support/new_game_workplace.h"
#include "support/new_user_play.h"
#include "support/opening_season.h"
#include "support/season_change_checks.h"
#include "app/dialogs/season_awards_cards.h"
#include "sim/manager_season_score.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include "foundation/game_threads.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// A player's contract as it stands: whose, which of its seasons runs and what that season pays.
struct ContractState
{
    bool held = false;
    int32_t teamId = -1;
    uint16_t season = 0;
    uint16_t length = 0;
    int32_t salary = 0;
    int32_t firstSalary = 0;
};

QHash<int32_t, ContractState> contractStates()
{
    QHash<int32_t, ContractState> states;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        ContractState state;
        if (const Contract* contract = player->GetContract(false, false)) {
            state.held = true;
            state.teamId = contract->TeamId;
            state.season = contract->CurrentSeason;
            state.length = contract->GetLength();
            state.salary = contract->GetSalary(contract->CurrentSeason, 0);
            state.firstSalary = contract->GetSalary(0, 0);
        }
        states.insert(player->id, state);
    }
    return states;
}

int freeAgentCount()
{
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && player->teamId == -1 && player->FranchiseId < 0)
            ++count;
    return count;
}

// The world's staff as the change of season leaves it: retired staff, clubs' owners and the free pool.
struct StaffCounts
{
    int retired = 0;
    int owners = 0;
    int freeManagers = 0;
    int freeCoaches = 0;
    int freeAssistants = 0;
    int freeScouts = 0;
};

StaffCounts staffCounts()
{
    StaffCounts counts;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person)
            continue;
        if (person->staffRetired) {
            ++counts.retired;
            continue;
        }
        if (person->job == JOB_TEAM_OWNER && person->teamId >= 0)
            ++counts.owners;
        if (person->teamId != -1 || person->retired || person->humanManager)
            continue;
        switch (person->job) {
        case JOB_GM_HEAD_COACH:
        case JOB_GENERAL_MANAGER: ++counts.freeManagers; break;
        case JOB_HEAD_COACH: ++counts.freeCoaches; break;
        case JOB_ASSISTANT_COACH: ++counts.freeAssistants; break;
        case JOB_SCOUT: ++counts.freeScouts; break;
        default: break;
        }
    }
    return counts;
}

int archivedEditions()
{
    int archived = 0;
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        archived += tournament && tournament->m_bArchived;
    return archived;
}

// Players without an organisation who ask a salary in at least one league.
int pricedFreePlayers()
{
    int priced = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree() || player->FranchiseId >= 0)
            continue;
        for (int32_t asked : player->AskingSalaries)
            if (asked > 0) {
                ++priced;
                break;
            }
    }
    return priced;
}

// Draft picks made in a calendar year: the players with a draft history row of that year.
int picksMadeIn(int year)
{
    int picks = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree())
            continue;
        for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
            picks += player->GetDraftHistoryValue(row, 1) == year ? 1 : 0;
    }
    return picks;
}

int compositeOf(const CPlayer& p)
{
    if (p.Position == POSITION_GOALIE)
        return p.GetGoalieRating(false) + p.GetMentalRating(false);
    return p.GetOffensiveRating(false) + p.GetDefensiveRating(false) + p.GetPhysicalRating(false) +
           p.GetMentalRating(false);
}

// The active players' composite ratings and age bands (under 22, 22-27, 28-32, 33 and over) as they stand; a freed
// record that comes back as another player is told apart by the birth date.
struct Standing
{
    int composite;
    QDate born;
    int band;
};

QHash<const CPlayer*, Standing> standings()
{
    QHash<const CPlayer*, Standing> out;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        const int age = player->GetAge();
        const int band = age < 22 ? 0 : (age < 28 ? 1 : (age < 33 ? 2 : 3));
        out.insert(player, Standing{compositeOf(*player), player->birthDate, band});
    }
    return out;
}

void printDevelopment(const QHash<const CPlayer*, Standing>& before)
{
    static const char* const kBands[] = {"under 22", "22-27", "28-32", "33 and over"};
    long change[4] = {0, 0, 0, 0};
    int count[4] = {0, 0, 0, 0};
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const CPlayer* player = it.key();
        if (player->IsSlotFree() || player->retired || player->birthDate != it.value().born)
            continue;
        change[it.value().band] += compositeOf(*player) - it.value().composite;
        ++count[it.value().band];
    }
    std::printf("  mean composite change over the season by age band:");
    for (int band = 0; band < 4; ++band)
        std::printf(" %s %+.2f (%d)", kBands[band], count[band] ? double(change[band]) / count[band] : 0.0,
                    count[band]);
    std::printf("\n");
}

// Clubs of the played leagues whose active roster is above their rules' size.
int rosterViolations()
{
    int violations = 0;
    for (const CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club && club->active ? CLeague::get(club->GetLeagueId()) : nullptr;
        const LeagueRules* rules = league && league->m_bPlayable ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (rules && rules->ActiveRoster > 0 && rules->ActiveRoster < 99 &&
            club->GetActiveRosterCount() > rules->ActiveRoster)
            ++violations;
    }
    return violations;
}

QHash<int32_t, int32_t> clubLeagues()
{
    QHash<int32_t, int32_t> leagues;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active)
            leagues.insert(team->id, team->GetLeagueId());
    return leagues;
}

QString plainText(QString html)
{
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html;
}

QString money(int64_t value)
{
    return QString::number(double(value) / 1e6, 'f', 2) + QStringLiteral(" M");
}

// The stops of the runs, injuries summed, the others each with its days.
void printStops(const rkv_test::NewUserPlay& user, int from)
{
    QMap<QString, QStringList> days;
    int injuries = 0;
    for (int i = from; i < user.stopsTold.size(); ++i) {
        const QString& told = user.stopsTold.at(i);
        if (told.contains(QLatin1String("is injured!"))) {
            ++injuries;
            continue;
        }
        days[told].append(user.stopDates.at(i).toString(Qt::ISODate));
    }
    std::printf("  stops: %d injury notices;\n", injuries);
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        std::printf("    %s: %s\n", qPrintable(it.key()), qPrintable(it.value().join(QStringLiteral(", "))));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int seasons = 2;
    uint32_t seed = 20170815;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seasons") == 0 && i + 1 < argc)
            seasons = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            setGameThreadCount(std::atoi(argv[++i]));  // how many threads play a day's games
        else
            seed = uint32_t(std::strtoul(argv[i], nullptr, 10));
    }

    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    if (!QFile::link(QStringLiteral(RKV_OPENING_DAY_DIR), rkv_test::NewGameWorkplace::quickStartFolder())) {
        std::fprintf(stderr, "the opening world cannot be placed as the quick start\n");
        return 1;
    }
    // The shipped storylines and texts, as the program's first start installs them: the news of the world played
    // here then has its texts and the storylines run, as in a player's game.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    g_Random.seed(seed);
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages);
    if (!game.club) {
        std::fprintf(stderr, "the new game does not start: %s\n", qPrintable(game.error));
        return 1;
    }
    CTeam* club = game.club;
    workplace.gameSettings.day_by_day = true;
    std::printf("seed %u: the manager on %s, the world on %s\n", seed, qPrintable(club->GetFullName(-1)),
                qPrintable(workplace.state.current_date.toString(Qt::ISODate)));

    rkv_test::NewUserPlay user(workplace, club);
    rkv_test::UserScreens screens;
    screens.from = workplace.state.current_date;
    CLeague* top = g_LeagueList.value(0, nullptr);
    if (!top) {
        std::fprintf(stderr, "the world has no league\n");
        return 1;
    }
    int stopsShown = 0;
    for (int season = 1; season <= seasons; ++season) {
        // Up to the top league's free-agency day; the next day's advance changes the season.
        const QDate change = top->m_FreeAgencyDate;
        const QHash<const CPlayer*, Standing> seasonStart = standings();
        QString error;
        if (!user.continueUntil(change, screens, error)) {
            std::fprintf(stderr, "season %d: %s\n", season, qPrintable(error));
            return 1;
        }
        std::printf("season %d: %d games played by %s\n", season, screens.played.games,
                    qPrintable(workplace.state.current_date.toString(Qt::ISODate)));
        // The season summary of 30 June as its dialog shows it: the manager's score (its categories add up), the
        // league's award winners and the rating points; a summary without a score or awards fails the report.
        {
            const ManagerSeasonScore* score = managerSeasonScore(g_CurrentManagerIndex);
            const QList<AwardCard> cards = seasonAwardCards(CLeague::get(club->GetLeagueId()),
                                                            workplace.state.current_year);
            int sum = 0;
            if (score)
                for (int category : score->categories)
                    sum += category;
            if (!score || !score->hasRecord || score->total != kSeasonScoreBase + sum || cards.isEmpty()) {
                std::fprintf(stderr, "season %d: the season summary is %s\n", season,
                             !score ? "missing" : (cards.isEmpty() ? "without awards" : "not scored"));
                return 1;
            }
            int named = 0;
            for (const AwardCard& card : cards)
                named += card.winner != nullptr;
            std::printf("  season summary: score %d (career before %d), %u rating points; %d award cards, %d with "
                        "their winner\n",
                        score->total, score->careerBefore, unsigned(score->pointsLeft), int(cards.size()), named);
        }
        printDevelopment(seasonStart);
        std::printf("  %d draft picks made in %d; %d clubs of the played leagues above their roster size\n",
                    picksMadeIn(workplace.state.current_date.year()), workplace.state.current_date.year(),
                    rosterViolations());
        printStops(user, stopsShown);
        stopsShown = user.stopsTold.size();

        const QHash<int32_t, ContractState> before = contractStates();
        const int freeBefore = freeAgentCount();
        const int64_t payrollBefore = club->GetPayroll(true, false, false);
        int reviewsBefore = 0;
        for (const Message* m : g_DATABASE->m_lMessages)
            if (m && m->GetTitle() == QStringLiteral("Board Confidence Update"))
                ++reviewsBefore;
        const int signedBefore = user.freeAgentsSigned;
        const StaffCounts staffBefore = staffCounts();
        const QHash<int32_t, int32_t> leaguesBefore = clubLeagues();
        const int playersBefore = g_PlayerList.size();
        const int archivedBefore = archivedEditions();
        const int editionsBefore = g_TournamentList.size();
        const int endedSeason = workplace.state.current_year;
        QElapsedTimer changeTime;
        changeTime.start();
        if (!user.continueUntil(change.addDays(1), screens, error)) {
            std::fprintf(stderr, "the change of season: %s\n", qPrintable(error));
            return 1;
        }
        const qint64 changeMs = changeTime.elapsed();
        const StaffCounts staffAfter = staffCounts();
        int clubsMoved = 0;
        const QHash<int32_t, int32_t> leaguesAfter = clubLeagues();
        for (auto it = leaguesBefore.cbegin(); it != leaguesBefore.cend(); ++it)
            if (leaguesAfter.value(it.key(), it.value()) != it.value())
                ++clubsMoved;
        std::printf("  the change of season day took %lld ms; %d staff retired, owners %d -> %d, %d clubs changed "
                    "league, %d player records added\n",
                    static_cast<long long>(changeMs), staffAfter.retired - staffBefore.retired, staffBefore.owners,
                    staffAfter.owners, clubsMoved, int(g_PlayerList.size()) - playersBefore);
        std::printf("  free staff pool: general managers %d -> %d, head coaches %d -> %d, assistants %d -> %d, "
                    "scouts %d -> %d\n",
                    staffBefore.freeManagers, staffAfter.freeManagers, staffBefore.freeCoaches,
                    staffAfter.freeCoaches, staffBefore.freeAssistants, staffAfter.freeAssistants,
                    staffBefore.freeScouts, staffAfter.freeScouts);
        std::printf("  tournaments: %d editions archived, %d new editions; %d unattached players ask a salary\n",
                    archivedEditions() - archivedBefore, int(g_TournamentList.size()) - editionsBefore,
                    pricedFreePlayers());
        // A broken change leaves the pool short, clubs without owners or competitions without their next edition:
        // the report fails.
        const QStringList faults = rkv_test::changeOfSeasonFaults(endedSeason, change);
        if (!faults.isEmpty()) {
            std::fprintf(stderr, "season %d: %s\n", season, qPrintable(faults.join(QStringLiteral("; "))));
            return 1;
        }
        const QHash<int32_t, ContractState> after = contractStates();
        int held = 0, movedOn = 0, ended = 0, replaced = 0, retired = 0, newSalary = 0;
        QStringList raises, flat;  // the manager's players whose contract moved on: a new salary, the same
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const ContractState& was = it.value();
            if (!was.held)
                continue;
            ++held;
            const auto now = after.constFind(it.key());
            if (now == after.cend()) {
                ++retired;
                continue;
            }
            if (!now->held)
                ++ended;
            else if (now->teamId == was.teamId && now->season == was.season + 1)
                ++movedOn;
            else
                ++replaced;
            const bool moved = now->held && now->teamId == was.teamId && now->season == was.season + 1;
            if (moved && now->salary != was.salary)
                ++newSalary;
            const CPlayer* player = CPlayer::get(it.key());
            if (moved && player && player->FranchiseId == club->id)
                (now->salary != was.salary ? raises : flat)
                    << QStringLiteral("%1: season %2 of %3 paid %4, season %5 pays %6")
                           .arg(player->GetFullName())
                           .arg(was.season + 1)
                           .arg(was.length)
                           .arg(money(was.salary))
                           .arg(now->season + 1)
                           .arg(money(now->salary));
        }
        raises = (raises + flat).mid(0, 6);
        std::printf("  change of season on %s: %d contracts held; %d moved into their next season, %d ended, %d "
                    "replaced by the next contract, %d players retired\n",
                    qPrintable(change.toString(Qt::ISODate)), held, movedOn, ended, replaced, retired);
        std::printf("  %d of the contracts that moved on pay a new salary in their next season; the manager's:\n",
                    newSalary);
        for (const QString& raise : qAsConst(raises))
            std::printf("    %s\n", qPrintable(raise));
        std::printf("  free agents: %d before, %d after; the manager signed %d\n", freeBefore, freeAgentCount(),
                    user.freeAgentsSigned - signedBefore);
        std::printf("  the manager's organisation payroll: %s before, %s after\n", qPrintable(money(payrollBefore)),
                    qPrintable(money(club->GetPayroll(true, false, false))));
        int reviews = 0;
        for (const Message* m : g_DATABASE->m_lMessages) {
            if (!m || m->GetTitle() != QStringLiteral("Board Confidence Update") || ++reviews <= reviewsBefore)
                continue;
            std::printf("  the owner's review (%s):\n%s\n", qPrintable(m->GetSenderName()),
                        qPrintable(plainText(m->GetBody())));
        }
        std::printf("  %d review letter(s) this change\n", reviews - reviewsBefore);
        std::fflush(stdout);
    }
    std::printf("%d free agents signed by the manager, %d players called up from his farm clubs; %d lineup stops that "
                "AI LINES left with an empty slot\n",
                user.freeAgentsSigned, user.calledUp, user.linesLeftIncomplete);
    return 0;
}
