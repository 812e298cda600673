// A kept save folder loaded and played on day by day by the continue driver, the manager's club left to the
// computer; prints the day advance's largest routines, so an early and a late world can be set side by side.
#include "process_clock.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/shipped_signature.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/routine_clock.h"
#include "sim/continue_driver.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace {

// Copies every file of the kept folder but the lock of the program that wrote it; linked instead when asked (a
// folder of many message files copies slowly, and the game replaces the files it writes rather than writing into
// them: link only a scratch copy all the same).
bool copyFolder(const QString& source, const QString& target, bool linked)
{
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    int copied = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileName() == DATABASE::GameLockFileName())
            continue;
        const QString relative = QDir(source).relativeFilePath(file);
        QDir().mkpath(QFileInfo(QDir(target).filePath(relative)).absolutePath());
        const QString to = QDir(target).filePath(relative);
        if (linked ? ::link(QFile::encodeName(file).constData(), QFile::encodeName(to).constData()) != 0
                   : !QFile::copy(file, to))
            return false;
        ++copied;
    }
    return copied > 0;
}

void printRoutines(size_t count)
{
    std::vector<routine_clock::Routine> largest = routine_clock::routines();
    std::sort(largest.begin(), largest.end(),
              [](const routine_clock::Routine& a, const routine_clock::Routine& b) { return a.ownNs > b.ownNs; });
    if (largest.size() > count)
        largest.resize(count);
    for (const routine_clock::Routine& routine : largest)
        std::printf("  %-48s own %7.3f s  with callees %7.3f s  calls %" PRId64 "\n", routine.name,
                    double(routine.ownNs) / 1e9, double(routine.totalNs) / 1e9, routine.calls);
}

// The driver's hooks as the user meets them, timing the day advance as the season reports do: from the end of the
// day's games to the day's end.
class TimedStops : public rkv_test::StopsTold
{
public:
    void dayGamesPlayed() override { m_gamesEnd = Clock::now(); }
    void dayDone(const QDate&) override
    {
        advance += Clock::now() - m_gamesEnd;
        ++days;
    }
    Clock advance;
    int days = 0;

private:
    Clock m_gamesEnd;
};

}  // namespace

int main(int argc, char** argv)
{
    QString kept;
    int days = 60;
    size_t rows = 25;
    bool linked = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            kept = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--routines") == 0 && i + 1 < argc)
            rows = size_t(std::max(1, std::atoi(argv[++i])));
        else if (std::strcmp(argv[i], "--link") == 0)
            linked = true;
    }
    if (kept.isEmpty()) {
        std::fprintf(stderr, "usage: kept_save_days_report --save <kept save folder> [--days N] [--routines N] [--link]\n");
        return 2;
    }
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    rkv_test::NewGameWorkplace workplace;
    const QString name = QStringLiteral("Kept.lg");
    const QString folder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(name);
    if (!copyFolder(kept, folder, linked)) {
        std::fprintf(stderr, "the kept save %s cannot be copied\n", qPrintable(kept));
        return 1;
    }
    g_DATABASE = new DATABASE(name);
    g_DATABASE->CreateGameFolders();
    if (!g_DATABASE->LoadGame(false)) {
        std::fprintf(stderr, "the kept save %s does not load\n", qPrintable(kept));
        return 1;
    }
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    int active = 0, freeAgents = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired) {
            ++active;
            freeAgents += player->FranchiseId == -1;
        }
    std::printf("%s at %s: %d active players, %d free agents; signature %016" PRIx64 "\n", qPrintable(kept),
                qPrintable(workplace.state.current_date.toString(Qt::ISODate)), active, freeAgents,
                rkv_test::worldSignature());

    routine_clock::clear();
    TimedStops hooks;
    const QDate end = workplace.state.current_date.addDays(days);
    Clock spent;
    int stuck = 0;
    while (workplace.state.current_date < end) {
        hooks.told.clear();
        const Clock before = Clock::now();
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        spent += Clock::now() - before;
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
            if (club && club->humanTeam && told.contains(QLatin1String("Salary Floor")) && stuck >= 3)
                club->humanTeam = false;
            rkv_test::answerClubStop(club, told);
        }
    }
    std::printf("%d days to %s in %.1f s (CPU %.1f s), day advance %.1f s wall (CPU %.1f s); signature %016" PRIx64
                "\n",
                hooks.days, qPrintable(workplace.state.current_date.toString(Qt::ISODate)), spent.wall / 1e3,
                spent.cpu / 1e3, hooks.advance.wall / 1e3, hooks.advance.cpu / 1e3, rkv_test::worldSignature());
    printRoutines(rows);
    return 0;
}
