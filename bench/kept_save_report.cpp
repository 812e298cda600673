// Loads kept save folders (copies of played games' folders) and saves them again, printing the CPU and wall time of
// every step of each load and save, the folder's size, the memory the loaded world holds, the player files' bytes by
// part, and the files each save wrote differently from the folder before it.
//
//   kept_save_report [FOLDER...] [--rounds N] [--in-place] [--changed-letters N] [--new-letters N]
//                    [--first-save] [--retire N] [--keep DIR] [--load-only] [--rolling]
//
// --rolling saves with the program's default of two rolling backups, each save refreshing one of them first.
// --load-only ends the program after the first load, with the loaded world still held, so that a heap profiler's
// list of what was never freed is the loaded world by kind.
// Each FOLDER is copied into a private saved-games folder first, so the kept folder itself is never written; with
// --in-place the saved-games folder links to FOLDER instead, and the loads and saves read and write it there (for
// a profile of the loads and saves alone, on a copy of one's own). --changed-letters N marks the texts of the
// last N letters changed after each load, as a season's news leaves them for the save that follows it; --new-letters N
// adds N new letters with the texts of the last N (held in memory, no file of their own yet), as a season's news
// adds them, so that the save writes their files as a season's save does; --first-save forgets the memos of
// the folder's retired files after each load, as in a process that never loaded or saved the folder; --retire N
// archives N more active players after each load, as a season's retirements leave the retired list for its save. --keep
// copies each folder as its first save wrote it to DIR/<the folder's name>, to be compared with another build's.
// Without a folder the small saved world of the tests is saved and put through two rounds (the smoke run). Each
// round loads the game into a new game object and saves it twice; the first save writes what a load leaves to
// write, the second shows a save of a world that has not changed since its last save, and a second round's load
// and save tell whether what a save wrote loads and saves to the same bytes.
#include "bench_application.h"
#include "heap_detail.h"
#include "peak_memory.h"
#include "record_heap.h"
#include "process_clock.h"
#include "scratch_copy.h"
#include "shipped_data.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/saved_game_folder.h"
#include "database/database.h"
#include "foundation/free_memory.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_memory.h"
#include "world/players/player_record_form.h"
#include "world/players/retired_players_file.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/texts/text_engine.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString kGameFolder = QStringLiteral("Kept.lg");
int g_changedLetters = 0;
int g_newLetters = 0;
bool g_firstSave = false;
bool g_rolling = false;
int g_retiring = 0;

// The CPU and wall time between the database's progress steps, in the order the steps came.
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
            total += step.second.cpu;
        std::printf("  %s, CPU %.0f ms (wall %.0f ms), CPU/wall by step:", title, total, (m_last - m_start).wall);
        for (const auto& step : m_steps)
            if (step.second.cpu >= 0.5 || step.second.wall >= 0.5)
                std::printf(" %s %.0f/%.0f;", qPrintable(step.first), step.second.cpu, step.second.wall);
        std::printf("\n");
    }

private:
    void close(const QString& next)
    {
        const Clock now = Clock::now();
        const QString name = m_current.isEmpty() ? QStringLiteral("(before the first step)") : m_current;
        auto it = std::find_if(m_steps.begin(), m_steps.end(), [&](const auto& s) { return s.first == name; });
        if (it == m_steps.end())
            m_steps.emplace_back(name, now - m_last);
        else
            it->second += now - m_last;
        m_last = now;
        m_current = next;
    }
    QMetaObject::Connection m_connection;
    std::vector<std::pair<QString, Clock>> m_steps;
    QString m_current;
    Clock m_start;
    Clock m_last;
};

// Copies a folder with its sub-folders, without the lock of the program that wrote it.
bool copyFolder(const QString& source, const QString& target)
{
    if (!rkv_bench::copyFolderBytes(source, target))
        return false;
    const QString lock = QDir(target).filePath(DATABASE::GameLockFileName());
    return !QFile::exists(lock) || QFile::remove(lock);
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

// The resident memory now (MiB), and the peak set back to it (false where the system does not allow it).
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

bool resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

void printMemory(const char* when)
{
    std::printf("  %s: heap in use %.1f MiB, peak resident %.1f MiB\n", when,
                double(rkv_bench::heapInUseBytes()) / 1048576.0, rkv_bench::peakMemoryKb() / 1024.0);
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
    rkv_bench::printRecordHeap("retired players' heap", g_RetiredPlayerList);
    rkv_bench::printRecordHeap("active list's heap", g_PlayerList);
}

// The folder's files (without the letter texts, which printFolder counts) by their path inside it: each file's size
// and a hash of its bytes, so that a save's changes are told without holding a second copy of the folder in memory.
struct FileMark {
    qint64 size = 0;
    QByteArray hash;
};
using FolderMarks = QMap<QString, FileMark>;

FolderMarks folderMarks(const QString& folder)
{
    FolderMarks marks;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(folder).relativeFilePath(file);
        if (it.fileName() == DATABASE::GameLockFileName() || relative.startsWith(QStringLiteral("messages/")))
            continue;
        QFile in(file);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (in.open(QIODevice::ReadOnly))
            hash.addData(&in);
        marks.insert(relative, FileMark{it.fileInfo().size(), hash.result()});
    }
    return marks;
}

// The files a save wrote differently from the folder before it, with their sizes before and after.
void printChanges(const char* title, const FolderMarks& before, const FolderMarks& after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend())
            changed.append(QStringLiteral("%1 (new, %2 bytes)").arg(it.key()).arg(it.value().size));
        else if (was.value().hash != it.value().hash)
            changed.append(
                QStringLiteral("%1 (%2 -> %3 bytes)").arg(it.key()).arg(was.value().size).arg(it.value().size));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed.append(QStringLiteral("%1 (gone)").arg(it.key()));
    std::printf("  %s wrote differently from the folder before it: %s\n", title,
                changed.isEmpty() ? "none" : qPrintable(changed.join(QStringLiteral(", "))));
}

// The bytes of one player record in the form the current scope writes.
qint64 recordBytes(const CPlayer& player)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    player.Save(out);
    return bytes.size();
}

// The bytes a record loses without one of its lists: the list is taken out for the measure and put back, so the
// part is counted in the file's own encoding (the compact form of the retired file included).
template <class List>
qint64 partBytes(CPlayer& player, List& list, qint64 whole)
{
    List taken;
    taken.swap(list);
    const qint64 without = recordBytes(player);
    taken.swap(list);
    return whole - without;
}

// The same for a part held in two lists (the skater's and the goalie's lines).
template <class First, class Second>
qint64 partBytes(CPlayer& player, First& first, Second& second, qint64 whole)
{
    First takenFirst;
    Second takenSecond;
    takenFirst.swap(first);
    takenSecond.swap(second);
    const qint64 without = recordBytes(player);
    takenFirst.swap(first);
    takenSecond.swap(second);
    return whole - without;
}

// What the players' records of a list hold in their file, by part, in MiB; fileBytes is the file's size beside it.
void printRecordParts(const char* title, const QList<CPlayer*>& players, qint64 fileBytes)
{
    qint64 whole = 0, contracts = 0, seasonLines = 0, gameLines = 0, transactions = 0, texts = 0, streaks = 0;
    qint64 contractCount = 0, lineCount = 0, transactionCount = 0, recordCount = 0;
    for (CPlayer* player : players) {
        if (!player)
            continue;
        ++recordCount;
        const qint64 bytes = recordBytes(*player);
        whole += bytes;
        contracts += partBytes(*player, player->Contracts, bytes);
        contractCount += player->Contracts.size();
        seasonLines += partBytes(*player, player->SkaterSeasonLines, player->GoalieSeasonLines, bytes);
        lineCount += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
        gameLines += partBytes(*player, player->SkaterStatLines, player->GoalieStatLines, bytes);
        transactions += partBytes(*player, player->Transactions, bytes);
        transactionCount += player->Transactions.size();
        if (!player->Transactions.isEmpty()) {
            // The texts alone: the same transactions with empty texts.
            const QVector<PlayerTransaction> kept = player->Transactions;
            for (PlayerTransaction& transaction : player->Transactions)
                transaction.Text.clear();
            texts += bytes - recordBytes(*player);
            player->Transactions = kept;
        }
        streaks += partBytes(*player, player->StatusEntries, bytes);
    }
    const double mib = 1024.0 * 1024.0;
    const qint64 rest = whole - contracts - seasonLines - gameLines - transactions - streaks;
    std::printf("  %s: %lld records %.2f MiB, on disk %.2f: contracts %.2f (%lld), season lines %.2f (%lld), "
                "game lines %.2f, transactions %.2f (%lld, of it texts %.2f), streaks %.2f, the rest %.2f (%.0f "
                "bytes a record)\n",
                title, recordCount, whole / mib, fileBytes / mib, contracts / mib, contractCount, seasonLines / mib,
                lineCount, gameLines / mib, transactions / mib, transactionCount, texts / mib, streaks / mib,
                rest / mib, recordCount ? double(rest) / double(recordCount) : 0.0);
}

void printPlayerFiles(const QString& folder)
{
    printRecordParts("players.dat", g_PlayerList, QFileInfo(QDir(folder).filePath(QStringLiteral("players.dat"))).size());
    // The retired files hold their records in the compact form: the first file, the recent and the latest one,
    // beside the whole list.
    const CompactPlayerRecords form;
    const QDir dir(folder);
    printRecordParts("retired.dat, retired_recent.dat and retired_latest.dat", g_RetiredPlayerList,
                     QFileInfo(dir.filePath(QStringLiteral("retired.dat"))).size() +
                         QFileInfo(dir.filePath(kRecentRetiredFileName)).size() +
                         QFileInfo(dir.filePath(kLatestRetiredFileName)).size());
}

// Copies the game folder as its save wrote it out to keepIn/<name>.
bool keepFolder(const QString& folder, const QString& keepIn, const QString& name)
{
    const QString kept = QDir(keepIn).filePath(name);
    QDir(kept).removeRecursively();
    if (!copyFolder(folder, kept)) {
        std::fprintf(stderr, "the saved folder could not be copied to %s\n", qPrintable(kept));
        return false;
    }
    std::printf("  the saved folder copied to %s\n", qPrintable(kept));
    return true;
}

struct Options {
    int rounds = 1;
    bool inPlace = false;
    bool loadOnly = false;
    QString keepIn;
};

// One round: the folder loaded into a new game object and saved twice; marks holds the folder's files as the last
// save (or the copy) left them and is brought up to date.
bool loadAndSave(int round, const QString& source, const Options& options, FolderMarks& marks)
{
    const QString folder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(kGameFolder);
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
    if (options.loadOnly) {
        std::fflush(stdout);
        // The loaded world stays held for a heap profiler, but the private program folders (with the copy of the
        // kept folder, hundreds of megabytes for a late season) go: their owner is never destroyed. As their own end
        // removes them, a link to FOLDER (--in-place) is removed as a link.
        if (!g_FolderList.isEmpty())
            QDir(QFileInfo(g_FolderList.first()).path()).removeRecursively();
        std::exit(0);
    }
    QList<Message*>& letters = g_DATABASE->m_lMessages;
    for (int i = std::max(0, int(letters.size()) - g_changedLetters); i < letters.size(); ++i)
        if (Message* letter = letters.at(i))
            letter->SetBody(letter->GetBody());  // read from its file, then marked changed
    // The save of a process that never loaded or saved the folder (as the ten-season report's is): it holds no
    // memo of the folder's retired file.
    if (g_firstSave)
        forgetRetiredFileMemo();
    // New letters with the texts of the last ones, as a season's news adds them: the folder's saved game holds none
    // of them, and their texts are in memory only.
    if (g_newLetters > 0 && g_DATABASE->m_pMessagesDir) {
        const QList<Message*> last = letters.mid(std::max(0, int(letters.size()) - g_newLetters));
        for (const Message* old : last) {
            if (!old)
                continue;
            auto* letter = new Message;
            letter->SetTitle(old->GetTitle());
            letter->SetBody(old->GetBody());
            g_DATABASE->DeliverMessage(letter, 0);  // to no manager: it only joins the list
        }
    }
    int archived = 0;
    for (int i = 0; i < g_PlayerList.size() && archived < g_retiring; ++i) {
        CPlayer* player = g_PlayerList.at(i);
        if (!player || player->IsSlotFree() || player->retired || player->InRetiredList)
            continue;
        const int before = g_RetiredPlayerList.size();
        player->ArchiveRetiredPlayer(nullptr, false);
        archived += g_RetiredPlayerList.size() > before ? 1 : 0;
    }
    if (g_retiring > 0)
        std::printf("  %d players archived after the load\n", archived);
    for (int save = 0; save < 2; ++save) {
        const char* title = save == 0 ? "save" : "save again";
        {
            // The save's own peak: the peak resident memory is set back to the resident memory before it.
            const double residentBefore = residentMiB();
            const bool peakReset = resetPeakResident();
            StepClock steps(g_DATABASE);
            const bool saved = g_DATABASE->SaveGame();
            steps.print(title);
            if (peakReset)
                std::printf("  %s's peak resident %.1f MiB, %.1f MiB over the resident memory before it\n", title,
                            rkv_bench::peakMemoryKb() / 1024.0, rkv_bench::peakMemoryKb() / 1024.0 - residentBefore);
            if (!saved) {
                std::fprintf(stderr, "the save failed: %s\n", qPrintable(g_DATABASE->LastError()));
                return false;
            }
        }
        FolderMarks after = folderMarks(folder);
        printChanges(title, marks, after);
        marks = std::move(after);
        // The records by part beside the files as this build wrote them (a kept folder may hold an older form).
        if (round == 0 && save == 0)
            printPlayerFiles(folder);
        if (round == 0 && save == 0 && !options.keepIn.isEmpty() &&
            !keepFolder(folder, options.keepIn, QFileInfo(source).fileName()))
            return false;
    }
    printFolder(folder);
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    return true;
}

// One kept folder through its rounds, in the saved-games folder of the workplace.
bool measure(const QString& source, const Options& options)
{
    const QString target = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(kGameFolder);
    if (!QFileInfo(source).isDir()) {
        std::fprintf(stderr, "%s is not a folder\n", qPrintable(source));
        return false;
    }
    if (!(options.inPlace ? QFile::link(source, target) : copyFolder(source, target))) {
        std::fprintf(stderr, "%s cannot be %s\n", qPrintable(source), options.inPlace ? "linked" : "copied");
        return false;
    }
    std::printf("%s\n", qPrintable(source));
    printFolder(target);
    FolderMarks marks = folderMarks(target);
    bool ok = true;
    for (int round = 0; round < options.rounds && ok; ++round)
        ok = loadAndSave(round, source, options, marks);
    if (g_DATABASE) {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = nullptr;
    }
    // The link of --in-place goes, never the folder it points to.
    if (options.inPlace)
        QFile::remove(target);
    else
        QDir(target).removeRecursively();
    return ok;
}

int usage(const char* why)
{
    std::fprintf(stderr, "%s\nusage: kept_save_report [FOLDER...] [--rounds N] [--in-place] [--changed-letters N] [--new-letters N] "
                         "[--first-save] [--retire N] [--keep DIR] [--load-only] [--rolling]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    setUpAllocator();  // as the game sets it
    Options options;
    QStringList folders;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--changed-letters") == 0 && hasValue)
            g_changedLetters = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--first-save") == 0)
            g_firstSave = true;
        else if (std::strcmp(argv[i], "--rolling") == 0)
            g_rolling = true;
        else if (std::strcmp(argv[i], "--new-letters") == 0 && hasValue)
            g_newLetters = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--retire") == 0 && hasValue)
            g_retiring = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--load-only") == 0)
            options.loadOnly = true;
        else if (std::strcmp(argv[i], "--in-place") == 0)
            options.inPlace = true;
        else if (std::strcmp(argv[i], "--keep") == 0 && hasValue)
            options.keepIn = QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath();
        else if (std::strcmp(argv[i], "--games") == 0 && hasValue)
            ++i;  // the smoke run's argument of the reports
        else if (argv[i][0] != '-')
            folders.append(QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath());
        else
            return usage(qPrintable(QStringLiteral("unknown option or missing value: %1").arg(argv[i])));
    }
    // --keep writes DIR/<name> afresh: two folders of one name would overwrite each other, and a kept folder that
    // is its own source would be removed before it is copied.
    QSet<QString> keptNames;
    for (const QString& folder : qAsConst(folders)) {
        const QString name = QFileInfo(folder).fileName();
        if (options.keepIn.isEmpty())
            break;
        if (keptNames.contains(name))
            return usage(qPrintable(QStringLiteral("two folders named %1 would be kept in one place").arg(name)));
        keptNames.insert(name);
        const QString kept = QFileInfo(QDir(options.keepIn).filePath(name)).canonicalFilePath();
        const QString own = QFileInfo(folder).canonicalFilePath();
        if (!kept.isEmpty() && (kept == own || own.startsWith(kept + QLatin1Char('/'))))
            return usage(qPrintable(QStringLiteral("--keep would overwrite %1 itself").arg(folder)));
    }
    rkv_bench::application();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::optional<QTemporaryDir> smoke;  // only for the smoke run: --load-only leaves no destructor to remove it
    if (folders.isEmpty()) {
        // The smoke run: the small saved world, saved, copied out and put through the folder's rounds.
        smoke.emplace();
        {
            rkv_test::SavedGameFolder game;
            if (!game.db->SaveGame() || !copyFolder(game.gameDir().absolutePath(), smoke->filePath("Small.lg"))) {
                std::fprintf(stderr, "the small world could not be saved\n");
                return 1;
            }
        }
        folders.append(smoke->filePath("Small.lg"));
        options.rounds = std::max(options.rounds, 2);
        if (options.keepIn.isEmpty())
            options.keepIn = smoke->filePath("kept");
    }
    rkv_test::NewGameWorkplace workplace;
    // The program's texts as a player's installation holds them: each round's load reads them first.
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    if (g_rolling)
        workplace.settings.settings.rolling_saves = 2;
    int failures = 0;
    for (const QString& folder : qAsConst(folders))
        failures += measure(folder, options) ? 0 : 1;
    printMemory("at the end");
    return failures == 0 ? 0 : 1;
}
