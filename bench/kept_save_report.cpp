// Loads a kept save folder (a copy of a played game's folder) and saves it again, printing the CPU time of every
// step of the load and of the save, the folder's size and the memory the loaded world holds.
//
//   kept_save_report [FOLDER] [--rounds N] [--in-place] [--changed-letters N]
//
// FOLDER is copied into a private saved-games folder first, so the kept folder itself is never written; with
// --in-place the saved-games folder links to FOLDER instead, and the loads and saves read and write it there (for
// a profile of the loads and saves alone, on a copy of one's own). --changed-letters N marks the texts of the
// last N letters changed after each load, as a season's news leaves them for the save that follows it. Without
// a folder the small saved world of the tests is saved and loaded (the smoke run). Each round loads the game
// into a new game object and saves it; the first save writes what a load leaves to write, the later ones show
// a save of a world that has not changed since its last save.
#include "bench_application.h"
#include "peak_memory.h"
#include "process_clock.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/saved_game_folder.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/texts/text_engine.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace {

const QString kGameFolder = QStringLiteral("Kept.lg");
int g_changedLetters = 0;

// The CPU time between the database's progress steps, in the order the steps came.
class StepClock
{
public:
    explicit StepClock(DATABASE* db)
    {
        m_start = m_last = Clock::now();
        m_connection = QObject::connect(db, &DATABASE::UpdateProgressBar,
                                        [this](int, const QString& text) { close(text.trimmed()); });
    }
    ~StepClock() { QObject::disconnect(m_connection); }
    void print(const char* title)
    {
        close(QString());
        double total = 0.0;
        for (const auto& step : m_steps)
            total += step.second;
        std::printf("  %s, CPU %.0f ms (wall %.0f ms):", title, total, (m_last - m_start).wall);
        for (const auto& step : m_steps)
            if (step.second >= 0.5)
                std::printf(" %s %.0f;", qPrintable(step.first), step.second);
        std::printf("\n");
    }

private:
    void close(const QString& next)
    {
        const Clock now = Clock::now();
        const QString name = m_current.isEmpty() ? QStringLiteral("(before the first step)") : m_current;
        auto it = std::find_if(m_steps.begin(), m_steps.end(), [&](const auto& s) { return s.first == name; });
        if (it == m_steps.end())
            m_steps.emplace_back(name, (now - m_last).cpu);
        else
            it->second += (now - m_last).cpu;
        m_last = now;
        m_current = next;
    }
    QMetaObject::Connection m_connection;
    std::vector<std::pair<QString, double>> m_steps;
    QString m_current;
    Clock m_start;
    Clock m_last;
};

// Copies a folder with its sub-folders.
bool copyFolder(const QString& source, const QString& target)
{
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileName() == DATABASE::GameLockFileName())
            continue;
        const QString to = QDir(target).filePath(QDir(source).relativeFilePath(file));
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (!QFile::copy(file, to))
            return false;
    }
    return true;
}

// The folder's bytes without its backup slots, and the message texts among them.
void printFolder(const QString& folder)
{
    qint64 bytes = 0, texts = 0, textFiles = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    std::vector<std::pair<qint64, QString>> files;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(folder).relativeFilePath(file);
        const qint64 size = it.fileInfo().size();
        bytes += size;
        if (relative.startsWith(QStringLiteral("messages/"))) {
            texts += size;
            ++textFiles;
        } else if (!relative.startsWith(QStringLiteral("graphics/"))) {
            files.emplace_back(size, relative);
        }
    }
    std::sort(files.rbegin(), files.rend());
    std::printf("  folder %.2f MiB, message texts %.2f MiB in %lld files;", double(bytes) / 1048576.0,
                double(texts) / 1048576.0, static_cast<long long>(textFiles));
    for (size_t i = 0; i < std::min<size_t>(12, files.size()); ++i)
        std::printf(" %s %.2f", qPrintable(files[i].second), double(files[i].first) / 1048576.0);
    std::printf(" (MiB)\n");
}

void printMemory(const char* when)
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("  %s: heap in use %.1f MiB, peak resident %.1f MiB\n", when,
                double(heap.uordblks + heap.hblkhd) / 1048576.0, rkv_bench::peakMemoryKb() / 1024.0);
}

// What the loaded world keeps of its history, for telling which part grows.
void printHistory()
{
    int32_t hidden = 0, reports = 0, repeated = 0, playersWithReports = 0;
    for (const Message* letter : qAsConst(g_DATABASE->m_lMessages))
        hidden += letter && letter->hidden ? 1 : 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        QSet<int32_t> clubs;
        for (const ScoutReport* report : player->ScoutReports) {
            if (!report)
                continue;
            ++reports;
            if (clubs.contains(report->teamId))
                ++repeated;
            clubs.insert(report->teamId);
        }
        playersWithReports += player->ScoutReports.isEmpty() ? 0 : 1;
    }
    int32_t retiredReports = 0;
    for (const CPlayer* player : qAsConst(g_RetiredPlayerList))
        retiredReports += player ? player->ScoutReports.size() : 0;
    std::printf("  history: %d letters (%d deleted), %d links; %d active and %d retired players, %d staff; scouting "
                "reports %d on %d players (%d a club's second on the same player), %d held by retired players\n",
                int(g_DATABASE->m_lMessages.size()), hidden, int(g_DATABASE->m_lMessageLinks.size()),
                int(g_PlayerList.size()), int(g_RetiredPlayerList.size()), int(g_PersonalList.size()), reports,
                playersWithReports, repeated, retiredReports);
}

bool loadAndSave(int round)
{
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    g_DATABASE = new DATABASE(kGameFolder);
    g_DATABASE->CreateGameFolders();
    bool loaded = false;
    {
        StepClock steps(g_DATABASE);
        loaded = g_DATABASE->LoadGame(false);
        steps.print(round == 0 ? "load" : "load again");
    }
    if (!loaded) {
        std::fprintf(stderr, "the load failed: %s\n", qPrintable(g_DATABASE->LastError()));
        return false;
    }
    printMemory("after the load");
    if (round == 0)
        printHistory();
    QList<Message*>& letters = g_DATABASE->m_lMessages;
    for (int i = std::max(0, int(letters.size()) - g_changedLetters); i < letters.size(); ++i)
        if (Message* letter = letters.at(i))
            letter->SetBody(letter->GetBody());  // read from its file, then marked changed
    for (int save = 0; save < 2; ++save) {
        StepClock steps(g_DATABASE);
        const bool saved = g_DATABASE->SaveGame();
        steps.print(save == 0 ? "save" : "save again");
        if (!saved) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(g_DATABASE->LastError()));
            return false;
        }
    }
    printFolder(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(kGameFolder));
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QString kept;
    int rounds = 1;
    bool inPlace = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--changed-letters") == 0 && i + 1 < argc)
            g_changedLetters = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--in-place") == 0)
            inPlace = true;
        else if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc)
            ++i;  // the smoke run's argument of the reports
        else if (argv[i][0] != '-')
            kept = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    }
    rkv_bench::application();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (kept.isEmpty()) {
        // The smoke run: the small saved world, saved and loaded through the same steps.
        rkv_test::SavedGameFolder game;
        if (!game.db->SaveGame() || !game.reload()) {
            std::fprintf(stderr, "the small world could not be saved and loaded\n");
            return 1;
        }
        StepClock steps(game.db);
        const bool saved = game.db->SaveGame();
        steps.print("save");
        return saved ? 0 : 1;
    }
    rkv_test::NewGameWorkplace workplace;
    const QString target = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(kGameFolder);
    if (!QFileInfo(kept).isDir() || !(inPlace ? QFile::link(kept, target) : copyFolder(kept, target))) {
        std::fprintf(stderr, "%s cannot be copied\n", qPrintable(kept));
        return 1;
    }
    std::printf("%s\n", qPrintable(kept));
    printFolder(target);
    for (int round = 0; round < rounds; ++round)
        if (!loadAndSave(round))
            return 1;
    printMemory("at the end");
    return 0;
}
