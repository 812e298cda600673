// The three team files ("teams.dat", "allstarteams.dat", "nationalteams.dat"): frame and records, all or nothing.
#include "world/teams/team_files.h"

#include "world/teams/team.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

const QString kTeamsFile = QStringLiteral("teams.dat");
const QString kAllStarTeamsFile = QStringLiteral("allstarteams.dat");
const QString kNationalTeamsFile = QStringLiteral("nationalteams.dat");

namespace {

// No team record, of any version, is shorter: its fixed lists alone take more.
constexpr int64_t kMinTeamRecordBytes = 500;

}  // namespace

bool writeTeamFile(QDataStream& out, const QList<CTeam*>& list)
{
    writeWorldFileFrame(out, CTeam::kCurrentRecordVersion, list.size());
    return writeWorldRecords(out, list);
}

bool readTeamFile(QDataStream& in, QList<CTeam*>& list, const QString& fileName, int32_t* versionOut,
                  TeamPlayerReferences* pending)
{
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, fileName, 0, CTeam::kCurrentRecordVersion, kMinTeamRecordBytes, frame))
        return false;
    const int32_t version = frame.version;
    if (!readWorldRecords(in, fileName, frame.count, list, [&in, version, pending](CTeam& team) { team.Load(in, version, pending); }))
        return false;
    if (versionOut)
        *versionOut = version;
    return true;
}
