// The saved-games index: its entry record, the index file and the scan of the saved-games folder.
#include "world/save_slot_index.h"

#include "foundation/trace_log.h"
#include "world/world_file_frame.h"
#include "foundation/file_utils.h"
#include "foundation/program_data_notices.h"

#include <QtCore/QCoreApplication>

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

SaveSlotIndex* g_SaveSlotIndex = nullptr;
const QString kSaveSlotIndexFileName = QStringLiteral("load_index.dat");

namespace {

// Seven empty texts, four dates, four bools and the number.
constexpr int64_t kMinEntryBytes = 7 * 4 + 4 * 8 + 4 + 4;
const QString kWorldFileName = QStringLiteral("world.dat");

// An empty name is refused first because it would resolve to the saved-games folder itself, which
// is a folder and would pass the first test.
bool isGameFolder(const QDir& folder, const QString& name)
{
    return !name.isEmpty() && QFileInfo(folder.filePath(name)).isDir() &&
           QFileInfo::exists(folder.filePath(name + QLatin1Char('/') + kWorldFileName));
}

}  // namespace

SaveSlotEntry::SaveSlotEntry()
    : flag_a(false), deleted(false), flag_b(false), slot(-1), flag_c(false), number(0)
{
}

SaveSlotEntry::~SaveSlotEntry() = default;

// The item order is the file format, shared with Save, and differs from the order of the members.
// Dates go through readDate so that a cut-short entry gets invalid dates, not real-looking ones.
// The caller must check the stream, as the result does not report a short read.
bool SaveSlotEntry::Load(QDataStream& in)
{
    in >> game_name >> folder_path;
    game_date = readDate(in);
    in >> league_name >> text_b >> text_c >> flag_a >> deleted >> folder_name >> flag_b;
    date_b = readDate(in);
    in >> text_d;
    date_d = readDate(in);
    date_c = readDate(in);
    in >> flag_c >> number;
    return true;
}

bool SaveSlotEntry::Save(QDataStream& out) const
{
    out << game_name << folder_path << game_date << league_name << text_b << text_c << flag_a << deleted
        << folder_name << flag_b << date_b << text_d << date_d << date_c << flag_c << number;
    return true;
}

SaveSlotIndex::SaveSlotIndex() = default;

SaveSlotIndex::~SaveSlotIndex()
{
    Clear();
}

// Deletes the entries themselves, so a pointer got earlier from Find must not be used after this
// or after Read, which starts with it.
void SaveSlotIndex::Clear()
{
    qDeleteAll(entries);
    entries.clear();
}

bool SaveSlotIndex::Read(const QString& folder)
{
    Clear();
    m_readProblem.clear();
    if (folder.isEmpty())
        return false;
    QFile file(QDir(folder).filePath(kSaveSlotIndexFileName));
    const QFileInfo info(file.fileName());
    // Something other than a file under this name is a problem to report, while a missing index is
    // normal before the first save and leaves the problem text empty.
    if (info.exists() && !info.isFile()) {
        m_readProblem = QCoreApplication::translate("ProgramData", "is a folder, not a file");
        return false;
    }
    if (!info.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        m_readProblem = QCoreApplication::translate("ProgramData", "could not be opened");
        return false;
    }
    if (file.size() == 0)
        return false;
    bool dropped = false;
    QDataStream in(&file);
    const int32_t count = readCount(in, kMinEntryBytes);
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* entry = new SaveSlotEntry;
        entry->Load(in);
        // The stream is checked after the load as well, so an entry cut off in the middle is
        // discarded and not listed half filled.
        if (!streamOk(in) || entry->deleted) {
            delete entry;
        } else if (!isSafeFolderName(entry->game_name) || !isSafeFolderName(entry->folder_name)) {
            // The names become parts of paths: an entry that would lead out of the saved-games folder is dropped.
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("%1: entry %2 skipped, its game or folder name is not a plain name")
                                   .arg(kSaveSlotIndexFileName)
                                   .arg(i));
            dropped = true;
            delete entry;
        } else {
            entries.append(entry);
        }
    }
    // Checked before the dropped entries, so when both happened the damage is what gets reported.
    // The entries already appended stay in the index.
    if (!streamOk(in)) {
        worldFileFailure(file.fileName(), QStringLiteral("damaged or short index; %1 entries kept")
                                                    .arg(entries.size()));
        m_readProblem = QCoreApplication::translate("ProgramData", "is damaged or cut short");
        return false;
    }
    // The read still counts as a success here, but the problem text makes OpenAtStart put the file
    // aside and tell the user.
    if (dropped)
        m_readProblem = QCoreApplication::translate("ProgramData", "names games outside the saved-games folder");
    return true;
}

void SaveSlotIndex::OpenAtStart(const QString& folder)
{
    Read(folder);
    // The problem text decides, not the result of Read, which is also false for an index that is
    // simply missing.
    if (!m_readProblem.isEmpty()) {
        const QString path = QDir(folder).filePath(kSaveSlotIndexFileName);
        const QString aside = keepDamagedFile(path, true);
        addProgramDataNotice(
            aside.isEmpty()
                ? QCoreApplication::translate("ProgramData",
                                              "The list of saved games load_index.dat %1 and could not be put aside "
                                              "(%2): the saved games are listed from their folders.")
                      .arg(m_readProblem, QDir::toNativeSeparators(path))
                : QCoreApplication::translate("ProgramData",
                                              "The list of saved games load_index.dat %1; it is kept as "
                                              "load_index.dat.damaged, and the saved games are listed from what it "
                                              "held whole and from their folders.")
                      .arg(m_readProblem));
    }
    // Runs after the damaged file was put aside: once the index is gone from its place, Scan sees
    // it missing and writes a new one.
    Scan(folder);
    // Scan returns before writing when there are no game folders; this covers that case. If the
    // damaged file could not be moved, it still exists and is not replaced here.
    if (!m_readProblem.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(kSaveSlotIndexFileName)))
        Write(folder);
}

bool SaveSlotIndex::Write(QList<SaveSlotEntry*>& list, const QString& folder)
{
    // Goes from the end because takeAt shifts the later entries down. The removal happens even if
    // the folder is empty or the file cannot be opened, so pointers to deleted entries are invalid
    // after any call.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (!list.at(i) || list.at(i)->deleted)
            delete list.takeAt(i);
    }
    if (folder.isEmpty())
        return false;
    // Written beside the old index and renamed over it: a write that fails part-way leaves the old index.
    QSaveFile file(QDir(folder).filePath(kSaveSlotIndexFileName));
    if (!file.open(QIODevice::WriteOnly)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ERROR! Unable to write %1").arg(file.fileName()));
        return false;
    }
    QDataStream out(&file);
    out << int32_t(list.size());
    for (const SaveSlotEntry* entry : list)
        entry->Save(out);
    // The flush brings out errors in buffered data before the commit decides whether the old index
    // is replaced.
    const bool written = streamOk(out) && file.flush();
    if (!written)
        file.cancelWriting();
    // Commit is called after a cancel too: it then discards the temporary file, leaves the old
    // index and gives false.
    return file.commit() && written;
}

bool SaveSlotIndex::Scan(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    bool changed = false;
    // Entries are only marked here and stay in the list until Write removes them, so other loops
    // must skip deleted ones.
    for (SaveSlotEntry* entry : entries) {
        if (entry && !entry->deleted && !isGameFolder(dir, entry->folder_name)) {
            entry->deleted = true;
            changed = true;
        }
    }
    const QStringList gameFolders =
        dir.entryList(QStringList(QStringLiteral("*.lg")), QDir::Dirs | QDir::NoDotAndDotDot);
    if (gameFolders.isEmpty())
        return false;
    for (const QString& name : gameFolders) {
        if (!isGameFolder(dir, name))
            continue;
        // Cuts the three characters of the ending: "Alpha.lg" becomes "Alpha", the key that Find
        // compares.
        const QString gameName = name.left(name.size() - 3);
        // Find passes over deleted entries, so one just marked above does not keep its game from
        // being listed anew.
        if (Find(gameName, false))
            continue;
        auto* entry = new SaveSlotEntry;
        entry->game_name = gameName;
        entry->folder_name = name;
        entry->folder_path = dir.absoluteFilePath(name);
        // Only the names and the path are known from the folder; the date and league stay empty
        // until UpdateGameEntry fills them.
        entries.append(entry);
        changed = true;
    }
    if (changed || !dir.exists(kSaveSlotIndexFileName))
        Write(folder);
    return true;
}

SaveSlotEntry* SaveSlotIndex::Find(const QString& gameName, bool create)
{
    for (SaveSlotEntry* entry : entries) {
        if (entry && !entry->deleted && entry->game_name == gameName)
            return entry;
    }
    if (!create)
        return nullptr;
    // The new entry belongs to the index and has no folder name yet. The caller must set one
    // before the next Scan, which would otherwise mark the entry as deleted.
    auto* entry = new SaveSlotEntry;
    entry->game_name = gameName;
    entries.append(entry);
    return entry;
}

// Can be less than the size of the list, since Scan may leave marked entries in it.
int SaveSlotIndex::CountListed() const
{
    int count = 0;
    for (const SaveSlotEntry* entry : entries) {
        if (entry && !entry->deleted)
            ++count;
    }
    return count;
}

bool SaveSlotIndex::UpdateGameEntry(const QString& folder, const QString& gameName,
                                    const QString& gameFolderPath, const QDate& gameDate,
                                    const QString& leagueName)
{
    // A missing index (the first save) or a damaged one is rebuilt from what could be read.
    Read(folder);
    // Never null, as create is set. Read has just replaced all entries, so changes held only in
    // memory are gone and older entry pointers are invalid.
    SaveSlotEntry* entry = Find(gameName, true);
    entry->game_name = gameName;
    entry->game_date = gameDate;
    entry->folder_path = gameFolderPath;
    // Must match the folder on disk, "Alpha.lg" for the game "Alpha", because Scan looks the game
    // up by this name.
    entry->folder_name = gameName + QStringLiteral(".lg");
    entry->league_name = leagueName;
    return Write(folder);
}
