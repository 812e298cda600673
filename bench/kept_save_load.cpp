// Loads a kept save folder, saves it, loads it again and saves it again, printing the CPU time of each step, the
// heap in use, the player files' bytes by part, and which files each save wrote differently from the folder before.
//
//   kept_save_load [--keep DIR] FOLDER [FOLDER...]
//
// --keep copies each folder as the save wrote it to DIR/<the folder's name>, to be compared with another build's.
// Each folder is copied into private program folders first: a load writes into the folder it reads.
#include "peak_memory.h"
#include "process_clock.h"
#include "../tests/support/new_game_workplace.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <utility>
#include <vector>

namespace {

double heapInUseMiB()
{
    // uordblks counts the bytes handed out from malloc's arenas and hblkhd those in blocks mapped
    // on their own, so large buffers count only through the sum. The fields of mallinfo2 are
    // size_t, where the older mallinfo has int fields that wrap on large heaps.
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The CPU time between the database's progress steps.
class StepClock
{
public:
    explicit StepClock(DATABASE* db)
    {
        // Time runs from construction, so work done before the first progress signal is booked
        // too, under its own label in close().
        m_last = Clock::now();
        // The signal's text names the step that begins. close() therefore has to book the elapsed
        // time under the old m_current before the new text replaces it.
        m_connection = QObject::connect(db, &DATABASE::UpdateProgressBar, [this](int, const QString& text) {
            close();
            m_current = text.trimmed();
        });
    }
    // The lambda holds this and has no context object to end the connection, so a signal after the
    // clock's end would reach a destroyed object without this.
    ~StepClock() { QObject::disconnect(m_connection); }
    void print(const char* title)
    {
        // The last step has no signal after it, so its time is booked here.
        close();
        std::vector<std::pair<double, QString>> steps;
        double total = 0.0;
        for (auto it = m_spent.cbegin(); it != m_spent.cend(); ++it) {
            steps.emplace_back(it.value(), it.key());
            total += it.value();
        }
        // Sorting through reverse iterators leaves the largest time first; equal times fall back
        // to the step's name. Ten steps at most are printed, but the total covers them all.
        std::sort(steps.rbegin(), steps.rend());
        std::printf("  %s CPU %.0f ms:", title, total);
        for (size_t i = 0; i < std::min<size_t>(10, steps.size()); ++i)
            std::printf("%s %s %.0f", i ? ";" : "", qPrintable(steps[i].second), steps[i].first);
        std::printf("\n");
    }

private:
    void close()
    {
        const Clock now = Clock::now();
        // A step text that comes back adds to its earlier time: 30 ms, then another step, then 10
        // ms more under the first text gives 40 ms. A new key starts at 0.0.
        m_spent[m_current.isEmpty() ? QStringLiteral("(before the first step)") : m_current] += (now - m_last).cpu;
        // The same reading ends one step and starts the next, so no time falls between them.
        m_last = now;
    }
    QMetaObject::Connection m_connection;
    QHash<QString, double> m_spent;
    // The step now running; empty until the first signal with a text.
    QString m_current;
    Clock m_last;
};

// The folder's files by their path inside it.
QMap<QString, QByteArray> folderFiles(const QString& folder)
{
    // A QMap keeps the paths sorted, so the lists of changed files come out in path order.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened gets no entry, and value() then gives empty bytes for its
        // path.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

void copyFolder(const QString& source, const QString& target)
{
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString to = QDir(target).filePath(QDir(source).relativeFilePath(path));
        // QFile::copy creates no folders, so the target's parent must exist first. The iterator
        // yields files alone, so an empty sub-folder is not recreated.
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy refuses to overwrite an existing file.
        QFile::remove(to);
        QFile::copy(path, to);
    }
}

// The bytes one piece of a record takes in the player files.
template <class Piece>
qint64 bytesOf(const Piece& piece)
{
    // The piece is written into memory through its own Save, so the count follows the real
    // encoding without touching the disk.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    piece.Save(out);
    return bytes.size();
}

// What the players' records of a list hold in the file, by part, in MiB.
void printRecordParts(const char* title, const QList<CPlayer*>& players)
{
    qint64 whole = 0, contracts = 0, seasonLines = 0, gameLines = 0, transactions = 0, streaks = 0, strings = 0;
    qint64 contractCount = 0, lineCount = 0, transactionCount = 0, recordCount = 0;
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        ++recordCount;
        whole += bytesOf(*player);
        for (const Contract& contract : player->Contracts)
            contracts += bytesOf(contract);
        contractCount += player->Contracts.size();
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
            seasonLines += line ? bytesOf(*line) : 0;
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines)
            seasonLines += line ? bytesOf(*line) : 0;
        // Null lines add no bytes above but are counted here, as the list sizes include them.
        lineCount += player->SkaterSeasonLines.size() + player->GoalieSeasonLines.size();
        for (const SkaterGameLine* line : player->SkaterStatLines)
            gameLines += line ? bytesOf(*line) : 0;
        for (const GoalieGameLine* line : player->GoalieStatLines)
            gameLines += line ? bytesOf(*line) : 0;
        for (const PlayerTransaction& transaction : player->Transactions) {
            transactions += bytesOf(transaction);
            // QDataStream writes a QString as a 4-byte length and two bytes for each UTF-16 unit,
            // so a text of 10 units counts 24 bytes.
            strings += 4 + 2 * transaction.Text.size();
        }
        transactionCount += player->Transactions.size();
        for (const StatusEntry& entry : player->StatusEntries)
            streaks += bytesOf(entry);
    }
    const double mib = 1024.0 * 1024.0;
    // The texts are already inside transactions and are not subtracted again: of 100 bytes with 10
    // in contracts and 20 in transactions, 8 of them texts, 70 remain.
    const qint64 rest = whole - contracts - seasonLines - gameLines - transactions - streaks;
    std::printf("  %s: %lld records %.2f MiB: contracts %.2f (%lld), season lines %.2f (%lld), game lines %.2f, "
                "transactions %.2f (%lld, of it texts %.2f), streaks %.2f, the rest %.2f (%.0f bytes a record)\n",
                title, recordCount, whole / mib, contracts / mib, contractCount, seasonLines / mib, lineCount,
                gameLines / mib, transactions / mib, transactionCount, strings / mib, streaks / mib, rest / mib,
                recordCount ? double(rest) / double(recordCount) : 0.0);
}

bool load(const QString& name, const char* title)
{
    // The second load of a folder finds the first load's database still open; it is closed and
    // freed before the new one, so two worlds are not held at once.
    if (g_DATABASE) {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
    }
    g_DATABASE = new DATABASE(name);
    g_DATABASE->CreateGameFolders();
    StepClock steps(g_DATABASE);
    // Taken after the old database is gone. It still includes the file contents measure() holds,
    // so the growth to the later figure is what tells the load's cost.
    const double heapBefore = heapInUseMiB();
    const bool loaded = g_DATABASE->LoadGame(false);
    // Printed before the heap is read, which keeps the reporting below out of the step times.
    steps.print(title);
    std::printf("  after the %s: heap in use %.1f MiB (%.1f before), peak resident %.0f MiB; %d players, %d retired\n",
                title, heapInUseMiB(), heapBefore, rkv_bench::peakMemoryKb() / 1024.0, int(g_PlayerList.size()),
                int(g_RetiredPlayerList.size()));
    return loaded;
}

int measure(const QString& source, const QString& keepIn)
{
    const QString name = QStringLiteral("Kept.lg");
    const QString folder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(name);
    // A measure that returned early leaves its copy behind, and its files would otherwise mix with
    // this folder's.
    QDir(folder).removeRecursively();
    copyFolder(source, folder);
    // Read before the load, which may itself write into the folder, so the comparison below covers
    // the changes of load and save together.
    const QMap<QString, QByteArray> before = folderFiles(folder);
    std::printf("%s\n", qPrintable(source));
    for (const QString& file : {QStringLiteral("players.dat"), QStringLiteral("retired.dat")})
        std::printf("  %s %.2f MiB\n", qPrintable(file), double(before.value(file).size()) / (1024.0 * 1024.0));
    if (!load(name, "load")) {
        std::printf("  the load failed\n");
        return 1;
    }
    printRecordParts("players", g_PlayerList);
    printRecordParts("retired players", g_RetiredPlayerList);
    {
        // The block ends the clock, and with it the connection, before the second load deletes
        // this database.
        StepClock steps(g_DATABASE);
        const bool saved = g_DATABASE->SaveGame();
        steps.print("save");
        if (!saved) {
            std::printf("  the save failed\n");
            return 1;
        }
    }
    const QMap<QString, QByteArray> after = folderFiles(folder);
    QStringList changed;
    // The walk goes over the files present after the save: a new file shows as 0 bytes before,
    // while one that is gone is not listed. Message texts are left out.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!it.key().startsWith(QStringLiteral("messages/")) && before.value(it.key()) != it.value())
            changed.append(QStringLiteral("%1 (%2 -> %3 bytes)")
                               .arg(it.key())
                               .arg(before.value(it.key()).size())
                               .arg(it.value().size()));
    // qPrintable points into a temporary that lives until the end of the full expression, so the
    // joined text has to be built inside the call.
    std::printf("  written differently from the folder loaded: %s\n",
                changed.isEmpty() ? "none" : qPrintable(changed.join(QStringLiteral(", "))));
    // The copy is taken here because the second load and save work in the same folder and could
    // change what the first save wrote.
    if (!keepIn.isEmpty()) {
        const QString kept = QDir(keepIn).filePath(QFileInfo(source).fileName());
        QDir(kept).removeRecursively();
        copyFolder(folder, kept);
    }
    if (!load(name, "second load"))
        return 1;
    // What the second load read, saved again, gives the files of the first save.
    if (!g_DATABASE->SaveGame()) {
        std::printf("  the second save failed\n");
        return 1;
    }
    const QMap<QString, QByteArray> again = folderFiles(folder);
    QStringList changedAgain;
    // Compared with the first save's files, not with the folder as it came: a change here means
    // that loading and saving did not reproduce the same bytes.
    for (auto it = again.cbegin(); it != again.cend(); ++it)
        if (!it.key().startsWith(QStringLiteral("messages/")) && after.value(it.key()) != it.value())
            changedAgain.append(it.key());
    std::printf("  the second save wrote differently from the first: %s; retired.dat %.2f MiB\n",
                changedAgain.isEmpty() ? "none" : qPrintable(changedAgain.join(QStringLiteral(", "))),
                double(again.value(QStringLiteral("retired.dat")).size()) / (1024.0 * 1024.0));
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    // The next folder's load() tests this pointer and would otherwise close a deleted database.
    g_DATABASE = nullptr;
    QDir(folder).removeRecursively();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt is shown the program name alone, so it interprets none of the arguments parsed below.
    // QCoreApplication keeps a reference to this variable, which must outlive it.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    // Line buffering brings each finished line out at once, even into a pipe or file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QString keepIn;
    QStringList folders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keepIn = QString::fromLocal8Bit(argv[++i]);
        else
            folders.append(QString::fromLocal8Bit(argv[i]));
    }
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: kept_save_load [--keep DIR] FOLDER [FOLDER...]\n");
        return 2;
    }
    // Set up before the first measure() and kept until main returns, since measure() looks up its
    // saved-games folder each time.
    rkv_test::NewGameWorkplace workplace;
    int failures = 0;
    // A folder that fails adds 1 and the rest are still measured; the exit code is 1 for such
    // failures and 2 for a call without folders.
    for (const QString& folder : qAsConst(folders))
        failures += measure(folder, keepIn);
    return failures == 0 ? 0 : 1;
}
