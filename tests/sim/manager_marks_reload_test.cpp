// A game of two human managers saved and loaded on the season's last day or on 1 July: each manager's season
// summary is shown once and his career's end is drawn once, whether or not the game was reloaded in between.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/continue_driver.h"
#include "sim/manager_season_score.h"
#include "support/fixture_world.h"
#include "support/reloadable_game.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// What a run put before the manager in control: his season summary or the end of his career.
class MarkHooks : public ContinueDriverHooks
{
public:
    QStringList* log = nullptr;
    void openEndOfSeasonDialog(int) override { *log << QStringLiteral("summary %1").arg(g_CurrentManagerIndex); }
    void openEndOfCareerDialog() override { *log << QStringLiteral("career end %1").arg(g_CurrentManagerIndex); }
};

// A world of four clubs, the first two led by human managers who take turns (hot seat), played a day at a time
// from `start`. play() takes a list of steps: a manager's index ("0", "1") continues once as the manager in
// control; "R" saves, closes and loads the game; "R15" does so with "world.dat" cut back to version 15, which kept
// no marks.
class TwoManagerGame : public rkv_test::ReloadableGame
{
public:
    explicit TwoManagerGame(const QDate& start, int firstSeasonsAgo)
        : ReloadableGame(4, QStringLiteral("Turns.lg"))
    {
        m_settings.ignore_games = true;
        m_world.league->m_bPlayable = true;
        m_world.league->m_nSeasonPhase = SEASON_OFFSEASON;
        m_world.rules->RegSeasonGames = 0;
        m_world.generateRosters(5);
        m_world.readyForGames();
        // The season of 2020 ends on 30 June 2021; 1 July starts the next.
        const int season = start.month() >= 7 ? start.year() : start.year() - 1;
        g_WorldState->current_date = start;
        g_WorldState->current_year = season;
        for (int i = 0; i < 2; ++i) {
            CTeam* club = m_world.teams.at(i);
            auto* manager = new CPersonal;
            g_PersonalList.append(manager);
            manager->id = g_PersonalList.size() - 1;
            manager->teamId = club->id;
            manager->humanManager = true;
            manager->job = JOB_GENERAL_MANAGER;
            manager->birthDate = QDate(1975, 3, 3);
            manager->contractYears = 4;
            manager->coachGames = false;
            manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
            manager->aiDraft = true;
            manager->breakOnPersonalMessage = false;
            auto* first = new StaffSeasonRecord;
            first->year = uint16_t(season - firstSeasonsAgo);
            first->teamId = uint16_t(club->id);
            first->leagueId = uint16_t(m_world.league->m_iId);
            first->gameKind = 1;
            manager->seasonRecords.append(first);
            club->generalManagerId = manager->id;
            club->headCoachId = manager->id;
            club->humanTeam = true;
            managers[i] = manager->id;
        }
        rebuildHumanManagerList();
        giveManagerDefaultShortlist();
        for (CTeam* team : qAsConst(m_world.teams)) {
            team->InitTacticKnowledge();
            team->KiPrepareLineup();
            team->KiAssignCaptains(true, false);
        }
        clearManagerSeasonScores();
    }
    ~TwoManagerGame()
    {
        clearManagerSeasonScores();
    }
    TwoManagerGame(const TwoManagerGame&) = delete;
    TwoManagerGame& operator=(const TwoManagerGame&) = delete;

    // The dialogs the runs opened, in order, then the date the world ended on.
    QStringList play(const QStringList& steps)
    {
        QStringList log;
        MarkHooks hooks;
        hooks.log = &log;
        for (const QString& step : steps) {
            if (step == QLatin1String("R") || step == QLatin1String("R15")) {
                if (!(save() && (step == QLatin1String("R") || rewriteAsVersion15()) && closeAndLoad()))
                    return {QStringLiteral("reload failed")};
                continue;
            }
            g_CurrentManagerIndex = managers[step.toInt()];
            progressWorld(PROGRESS_CONTINUE, hooks);
        }
        log << g_WorldState->current_date.toString(Qt::ISODate);
        return log;
    }

    int32_t managers[2] = {-1, -1};

private:
    // The managers' marks close the file: their count and three values for each manager with a mark.
    bool rewriteAsVersion15()
    {
        int marked = 0;
        for (const CPersonal* person : qAsConst(g_PersonalList))
            marked += person && (person->careerDrawYear >= 0 || person->seasonSummaryYear >= 0) ? 1 : 0;
        QFile file(m_db->m_pGameDir->filePath(QStringLiteral("world.dat")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = file.readAll();
        file.close();
        bytes.chop(4 + 12 * marked);
        bytes[3] = char(15);  // the big-endian version at the start
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
};

struct Case {
    const char* what;
    QStringList steps;
    const char* end;  // the date the world ends on
};

// Manager 0 plays into the season's last day and sees his summary; manager 1 then takes his turn on that day and
// sees his; manager 0 plays on into July. A save and load anywhere on the way neither shows a summary twice nor
// skips one.
TEST(ManagerMarksReload, EachManagersSeasonSummaryIsShownOnceAcrossASaveOnTheLastDay)
{
    const Case cases[] = {
        {"played on", {"0", "1", "0"}, "2021-07-01"},
        {"reloaded between the two turns", {"0", "R", "1", "0"}, "2021-07-01"},
        {"reloaded after both turns", {"0", "1", "R", "0", "1"}, "2021-07-02"},
        {"reloaded after every turn", {"0", "R", "1", "R", "0"}, "2021-07-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoManagerGame game(QDate(2021, 6, 29), 5);
        const QStringList expected{QStringLiteral("summary %1").arg(game.managers[0]),
                                   QStringLiteral("summary %1").arg(game.managers[1]), QLatin1String(c.end)};
        EXPECT_EQ(game.play(c.steps).join(QLatin1String(", ")).toStdString(),
                  expected.join(QLatin1String(", ")).toStdString());
    }
}

// Both careers have run 35 seasons: the first run of 1 July ends each. A manager who keeps his job (the dialog
// left unanswered) is not asked again that year, after a save and load on the day as well.
TEST(ManagerMarksReload, TheEndOfACareerIsDrawnOnceOnFirstOfJulyAcrossASave)
{
    const Case cases[] = {
        {"played on", {"0", "0"}, "2021-07-02"},
        {"reloaded after the draw", {"0", "R", "0"}, "2021-07-02"},
        {"reloaded before the draw", {"R", "0", "0"}, "2021-07-02"},
        {"the other manager's draw after a reload", {"0", "R", "1", "R", "1"}, "2021-07-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoManagerGame game(QDate(2021, 7, 1), 35);
        QStringList expected{QStringLiteral("career end %1").arg(game.managers[0])};
        if (c.steps.contains(QStringLiteral("1")))
            expected << QStringLiteral("career end %1").arg(game.managers[1]);
        expected << QLatin1String(c.end);
        EXPECT_EQ(game.play(c.steps).join(QLatin1String(", ")).toStdString(),
                  expected.join(QLatin1String(", ")).toStdString());
    }
}

// A game saved before the marks were kept still loads and plays on; its manager is drawn again that day, as such
// a save always was.
TEST(ManagerMarksReload, ASaveOfTheOlderWorldFileLoadsWithoutTheMarks)
{
    TwoManagerGame game(QDate(2021, 7, 1), 35);
    const QString manager = QString::number(game.managers[0]);
    EXPECT_EQ(game.play({"0", "R15", "0", "0"}).join(QLatin1String(", ")).toStdString(),
              QStringLiteral("career end %1, career end %1, 2021-07-02").arg(manager).toStdString());
}

}  // namespace
