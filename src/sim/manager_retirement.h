// A human manager's retirement: he leaves his club, the computer hires his successors, and his career joins the
// user's careers kept in "user_stats.dat".
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CTeam;

struct RetirementResult
{
    bool retired = false;  // false: the index named no human manager, nothing changed
    bool saved = false;    // the careers' file was written whole
    QList<CTeam*> hiredFor;  // every club that filled its general manager's or head coach's post, in hiring order
    QString message;  // what the manager is told when the file could not be written or a damaged one was kept aside
};

// Retires the human manager at the index of g_PersonalList. His career (every season record, copied) is appended to
// g_UserCareerList before the file is written, so a failed write keeps it: it is written with the next write.
RetirementResult retireHumanManager(int32_t personIndex);

// True while a write of "user_stats.dat" has failed and no later one has succeeded.
bool userStatsWritePending();
// Writes the careers again when a write is pending (the day advance tries once a day); true when nothing is pending
// afterwards.
bool retryUserStatsWrite();
// Writes the careers' file, remembering a failure for the retry. The one road every career write takes.
bool writeUserCareers();
