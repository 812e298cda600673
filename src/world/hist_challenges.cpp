// CHistChallenges: defaults, the challenge record and the "hist_challenges.dat" file.
#include "world/hist_challenges.h"

#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/teams/team.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {
// id, count, three empty texts and two seasons.
constexpr int64_t kMinChallengeRecordBytes = 4 + 2 + 3 * 4 + 2 * 2;
const QString kFileName = QStringLiteral("hist_challenges.dat");
}  // namespace

CHistChallenges::CHistChallenges() : id(-1), completed_count(0), first_season(0), last_season(0) {}

bool CHistChallenges::Load(QDataStream& in)
{
    in >> id >> completed_count >> title >> description >> first_season >> last_season >> team_abbreviation;
    return true;
}

bool CHistChallenges::Save(QDataStream& out) const
{
    out << id << completed_count << title << description << first_season << last_season << team_abbreviation;
    return true;
}

int32_t CHistChallenges::GetTeamId() const
{
    for (int i = 0; i < g_TeamList.size(); ++i) {
        const CTeam* team = g_TeamList.at(i);
        if (team && team->GetAbbreviationKey() == team_abbreviation)
            return i;
    }
    return -1;
}

bool readHistChallenges(QDataStream& in, QList<CHistChallenges*>& list)
{
    return readFramedRecords(in, list, kFileName, kHistChallengeFileVersion, kMinChallengeRecordBytes);
}

bool writeHistChallenges(QDataStream& out, const QList<CHistChallenges*>& list)
{
    return writeFramedRecords(out, list, kHistChallengeFileVersion);
}

QString histChallengeFilePath()
{
    const QString base = baseFolder(DUDA_CUST_DATA);
    // Before the start-up has set the folders there is no place for the file (never the root folder).
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/database/") + kFileName;
}

bool readHistChallengeFile(const QString& path, QList<CHistChallenges*>& list)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        worldFileFailure(path, QStringLiteral("the file cannot be opened"));
        return false;
    }
    QDataStream in(&file);
    return readHistChallenges(in, list);
}

bool writeHistChallengeFile(const QString& path, const QList<CHistChallenges*>& list)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Made whole in memory, then written aside and put in place whole: a write that fails anywhere, its last
    // buffer too, leaves the counts the file held.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (!writeHistChallenges(out, list) || out.status() != QDataStream::Ok || !writeFileWhole(path, bytes)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ERROR! Unable to write %1").arg(path));
        return false;
    }
    return true;
}
