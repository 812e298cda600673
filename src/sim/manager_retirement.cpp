// Carrying out a human manager's retirement and keeping the user's careers on disk.
#include "sim/manager_retirement.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/user_career.h"

#include <QtCore/QObject>

namespace {

// Retiring a human manager vacates his posts, lets the clubs hire successors in a chain, then adds
// a copy of his career to g_UserCareerList and writes that list to disk. The write comes last, so
// a failure loses nothing from memory. Its outcome is held in s_writePending, which
// writeUserCareers sets and retryUserStatsWrite consults before it tries again.
bool s_writePending = false;

}  // namespace

bool userStatsWritePending()
{
    return s_writePending;
}

bool writeUserCareers()
{
    s_writePending = !writeUserStatsFile(g_UserCareerList);
    if (s_writePending)
        writeTraceLine(QStringLiteral("user_stats.dat"), QStringLiteral("write failed; kept for the next write"));
    return !s_writePending;
}

bool retryUserStatsWrite()
{
    // The short circuit leaves the disk alone when nothing is pending.
    return !s_writePending || writeUserCareers();
}

RetirementResult retireHumanManager(int32_t personIndex)
{
    RetirementResult result;
    CPersonal* manager =
        personIndex >= 0 && personIndex < g_PersonalList.size() ? g_PersonalList.at(personIndex) : nullptr;
    // staffRetired is set further down, so a second call for the same person stops here and adds
    // no second career.
    if (!manager || !manager->humanManager || manager->staffRetired)
        return result;

    CTeam* team = CTeam::get(manager->teamId);
    if (team) {
        // The two posts are tested separately because one man may hold both; -1 marks a post as
        // vacant.
        if (team->generalManagerId == personIndex)
            team->generalManagerId = -1;
        if (team->headCoachId == personIndex)
            team->headCoachId = -1;
        team->RemoveStaffMember(personIndex);
        team->humanTeam = false;
    }
    manager->CloseJobHistoryEntry();
    manager->staffRetired = true;
    manager->retired = true;
    manager->teamId = -1;

    if (team) {
        // Each hire may take a manager from another club, which hires in its turn, until no club is left without.
        for (CTeam* next = team; next;) {
            CTeam* hiring = next;
            next = hiring->KiHireGeneralManager(true);
            if (hiring->generalManagerId >= 0)
                result.hiredFor.append(hiring);
        }
        // Only a man who held both jobs leaves a coaching vacancy to fill. This second chain
        // starts again at his old club, so a club can stand in hiredFor twice.
        if (manager->job == JOB_GM_HEAD_COACH) {
            for (CTeam* next = team; next;) {
                CTeam* hiring = next;
                next = hiring->KiHireHeadCoach();
                if (hiring->headCoachId >= 0)
                    result.hiredFor.append(hiring);
            }
        }
    }

    auto* career = new UserCareer;
    career->name = manager->GetFullName();
    career->reputation = manager->reputation;
    career->flag = false;
    // The records are copied one by one, so the career does not share them with the manager's own
    // list.
    for (const StaffSeasonRecord* record : qAsConst(manager->seasonRecords))
        if (record)
            career->seasons.append(new StaffSeasonRecord(*record));
    g_UserCareerList.append(career);
    result.retired = true;

    // Asked before the write, so that the answer describes the file as it was found and not the
    // new one.
    const bool damaged = userStatsFileDamaged();
    result.saved = writeUserCareers();
    if (!result.saved)
        result.message = QObject::tr("Your career could not be written to \"%1\". It is kept, and written again "
                                     "with the next save of your careers.")
                             .arg(userStatsFilePath());
    else if (damaged)
        result.message = QObject::tr("The careers file \"%1\" could not be read and has been kept as \"%2\". Your "
                                     "career has been written to a new file.")
                             .arg(userStatsFilePath(), damagedUserStatsFilePath());
    return result;
}
