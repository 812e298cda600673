// Dressing and scratching from the roster, and the training marks.
#include "app/roster/roster_row_actions.h"

#include "app/roster/roster_view.h"
#include "database/database.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QString>

int rosterLimitRequest(RosterDressOutcome outcome)
{
    switch (outcome) {
    case RosterDressOutcome::DressedLimit: return 10;
    case RosterDressOutcome::ForeignerLimit: return 11;
    default: return -1;
    }
}

RosterDressOutcome toggleRosterDress(int playerId)
{
    CPlayer* player = CPlayer::get(playerId);
    // The team stays null when the id names no player, so the `!team` test below also covers a
    // null player and must come before `IsOnWaivers()`.
    const CTeam* team = player ? CTeam::get(player->GetTeamId()) : nullptr;
    const CTeam* managerTeam = rosterManagerTeam();
    if (!team || !managerTeam || player->IsOnWaivers())
        return RosterDressOutcome::Nothing;
    if (team != managerTeam && !team->IsParentTeam(managerTeam->GetId()))
        return RosterDressOutcome::Nothing;
    // This comes before the status and availability tests, so a dressed player who can no longer
    // play can still be scratched.
    if (player->Dressed) {
        player->Scratch();
        return RosterDressOutcome::Scratched;
    }
    if (player->RosterStatus == 5 || !player->IsGameAvailable())
        return RosterDressOutcome::Nothing;
    // Codes 1 and 2 are the refusals that `rosterLimitRequest` turns into requests 11 and 10;
    // every other code counts as dressed.
    switch (player->Dress()) {
    case 1: return RosterDressOutcome::ForeignerLimit;
    case 2: return RosterDressOutcome::DressedLimit;
    default: return RosterDressOutcome::Dressed;
    }
}

bool toggleTrainingMark(int playerId, TrainingMark mark, const QList<CPlayer*>& listed)
{
    CPlayer* player = CPlayer::get(playerId);
    if (!player)
        return false;
    const int area = int(mark);
    if (mark == TrainingMark::Mental && player->IsSkater()) {
        // The clicked player is skipped here, because the toggle below has to read his old flag: a
        // second click then clears his mark.
        for (CPlayer* other : listed)
            if (other && other != player && other->IsSkater())
                other->Training.FirstFlags[area] = false;
    } else if (mark == TrainingMark::Goalie) {
        for (CPlayer* other : listed)
            if (other && other != player)
                other->Training.FirstFlags[area] = false;
    }
    player->Training.FirstFlags[area] = !player->Training.FirstFlags[area];
    return true;
}

bool toggleTrainingMark(const QString& playerId, TrainingMark mark, const QList<CPlayer*>& listed)
{
    bool ok = false;
    const int id = playerId.trimmed().toInt(&ok);
    // `toInt` gives 0 for text that is no number, so without `ok` such text would act on the
    // player with id 0.
    return ok && toggleTrainingMark(id, mark, listed);
}
