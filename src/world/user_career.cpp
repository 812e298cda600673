// Reading and writing the user's career records and their file.
#include "world/user_career.h"

#include "foundation/file_utils.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/stat_lines.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// An empty name (4 bytes), reputation, flag and a season count.
constexpr int64_t kUserCareerMinBytes = 4 + 2 + 1 + 4;

// Shared by every list passed in: the outcome of the last read decides whether the next write must
// first copy the file aside.
bool s_fileDamaged = false;

void traceFailure(const QString& why)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("user_stats.dat"), why);
}

}  // namespace

// The records belong to this career alone; one that also sat in another career's list would be
// deleted twice.
UserCareer::~UserCareer()
{
    qDeleteAll(seasons);
}

bool UserCareer::Save(QDataStream& out) const
{
    out << name << reputation << flag;
    return writeStaffSeasonRecordList(out, seasons);
}

bool UserCareer::Load(QDataStream& in)
{
    // Everything is reset before reading, so a reused career frees its old records and keeps no
    // earlier values if the stream fails.
    qDeleteAll(seasons);
    seasons.clear();
    name.clear();
    reputation = 0;
    flag = false;
    in >> name >> reputation >> flag;
    if (!streamOk(in))
        return false;
    return readStaffSeasonRecordList(in, seasons, kStaffSeasonRecordVersion);
}

CareerSums sumCareer(const QList<StaffSeasonRecord*>& seasons)
{
    CareerSums sums;
    QList<int32_t> years;
    for (const StaffSeasonRecord* record : seasons) {
        if (!record || record->gameKind != 1)
            continue;
        // Each sum is cut back to 16 bits as it grows, so it wraps: 65530 + 10 gives 4.
        sums.score = uint16_t(sums.score + record->score);
        sums.wins = uint16_t(sums.wins + record->wins);
        sums.losses = uint16_t(sums.losses + record->losses);
        sums.overtimeLosses = uint16_t(sums.overtimeLosses + record->overtimeLosses);
        sums.championships = uint16_t(sums.championships + (record->champion ? 1 : 0));
        sums.managerOfYear = uint16_t(sums.managerOfYear + (record->managerOfYear ? 1 : 0));
        // Two counted records of one year add to the sums twice but to the seasons once: records
        // of 2020, 2020 and 2021 give 2 seasons.
        if (!years.contains(record->year))
            years.append(record->year);
        // The -1 start means no year yet, so the first counted record sets it; without this test
        // no later year would be smaller.
        if (sums.firstYear < 0 || record->year < sums.firstYear)
            sums.firstYear = record->year;
        if (record->year > sums.lastYear)
            sums.lastYear = record->year;
    }
    sums.games = uint16_t(sums.wins + sums.losses + sums.overtimeLosses);
    sums.seasons = uint16_t(years.size());
    return sums;
}

QString userStatsFilePath()
{
    return baseFolder(DUDA_CUST_DATA) + QStringLiteral("/database/user_stats.dat");
}

bool saveUserCareers(QDataStream& out, const QList<UserCareer*>& careers)
{
    // Null entries write nothing, so the count must leave them out: a list of three with one null
    // is headed by 2. A higher count would make the reader run past the last career.
    int32_t present = 0;
    for (const UserCareer* c : careers)
        present += c ? 1 : 0;
    out << kUserStatsVersion << present;
    for (const UserCareer* c : careers) {
        if (c)
            c->Save(out);
    }
    return streamOk(out);
}

bool loadUserCareers(QDataStream& in, QList<UserCareer*>& careers, int32_t* version)
{
    int32_t fileVersion = -1;
    in >> fileVersion;
    if (!streamOk(in)) {
        traceFailure(QStringLiteral("no record version"));
        return false;
    }
    if (fileVersion < 0 || fileVersion > kUserStatsVersion) {
        traceFailure(QStringLiteral("unknown record version %1").arg(fileVersion));
        return false;
    }
    // At 11 bytes or more a career, a count of 100 needs at least 1100 bytes still in the stream.
    const int32_t count = readCount(in, kUserCareerMinBytes);
    QList<UserCareer*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto* career = new UserCareer;
        // Listed before it is loaded, so a career that fails halfway is freed with the others.
        read.append(career);
        career->Load(in);
    }
    // Load's own result is not used in the loop; the stream keeps its error status, and this one
    // test covers the count and every career.
    if (!streamOk(in)) {
        qDeleteAll(read);
        traceFailure(QStringLiteral("damaged or short stream"));
        return false;
    }
    // Ownership passes to the caller's list here, after the last point of failure.
    careers.append(read);
    if (version)
        *version = fileVersion;
    return true;
}

bool userStatsFileDamaged()
{
    return s_fileDamaged;
}

QString damagedUserStatsFilePath()
{
    return userStatsFilePath() + QStringLiteral(".damaged");
}

bool writeUserStatsFile(const QList<UserCareer*>& careers)
{
    const QString path = userStatsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (s_fileDamaged && QFile::exists(path)) {
        // The careers it held may still be recovered by hand: it is kept, not overwritten.
        QFile::remove(damagedUserStatsFilePath());
        // QFile::copy refuses to replace an existing file, hence the removal before it. If the
        // copy fails, nothing is written and the flag stays set, so the next save tries again.
        if (!QFile::copy(path, damagedUserStatsFilePath())) {
            traceFailure(QStringLiteral("cannot keep the damaged %1").arg(path));
            return false;
        }
        // Cleared so that later saves do not replace the kept copy with a file written since.
        s_fileDamaged = false;
    }
    // Made whole in memory, then put in place whole: a write that fails anywhere, its last buffer too, leaves the
    // careers the file held.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (!saveUserCareers(out, careers) || !writeFileWhole(path, bytes)) {
        traceFailure(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

bool readUserStatsFile(QList<UserCareer*>& careers, int32_t* version)
{
    // Emptied before anything can fail, so pointers to the old careers are invalid after this call
    // whatever it returns.
    clearUserCareers(careers);
    s_fileDamaged = false;
    const QString path = userStatsFilePath();
    QFile file(path);
    // The version is left as the caller set it here, since only a successful load assigns it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        traceFailure(QStringLiteral("cannot read %1").arg(path));
        s_fileDamaged = true;
        return false;
    }
    QDataStream in(&file);
    s_fileDamaged = !loadUserCareers(in, careers, version);
    return !s_fileDamaged;
}

void clearUserCareers(QList<UserCareer*>& careers)
{
    qDeleteAll(careers);
    careers.clear();
}
