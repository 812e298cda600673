// A team's line slotList: the setters that keep them consistent, clean-up, captaincy and the injury report.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/injury_type.h"
#include "world/teams/line_slot_rule.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>

// Edits the player ids held in the team's line lists and its three captaincy posts, where -1 marks
// an empty place, and builds a text of injured players. The slot setters all go through
// MoveIntoSlot, which places the player in one list and then wipes him from the lists that exclude
// it. Forwards and defence exclude each other, and a player placed as a skater leaves the goalies.
// The injury text only reads the global player list.
void CTeam::ClearLines()
{
    lines.Clear();
}

void CTeam::RemoveFromLines(int32_t playerId)
{
    // Role lists keep their values: a slot's role stays with the slot.
    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
        for (int32_t& slot : lines.lists[list])
            if (slot == playerId)
                slot = -1;
}

// A vacated post stays open and nobody moves up: with posts 7, 9, 12, removing 7 leaves -1, 9, 12.
void CTeam::RemoveCaptain(int32_t playerId)
{
    for (int32_t* post : {&captain, &firstAlternateCaptain, &secondAlternateCaptain})
        if (*post == playerId)
            *post = -1;
}

namespace {

// Every skater slot list a goalie must leave (all player lists but the shootout and the goalies).
const int kSkaterListsForGoalies[] = {
    TeamLineSet::Forwards,        TeamLineSet::Defence,        TeamLineSet::PowerPlay5on4,
    TeamLineSet::PowerPlay5on3,   TeamLineSet::PenaltyKill4on5, TeamLineSet::PenaltyKill3on5,
    TeamLineSet::FourOnFour,      TeamLineSet::ThreeOnThree,   TeamLineSet::PowerPlay4on3,
    TeamLineSet::PenaltyKill3on4, TeamLineSet::ExtraAttackers};

void clearPlayerFrom(QVector<int32_t>& list, int32_t playerId)
{
    for (int32_t& slot : list)
        if (slot == playerId)
            slot = -1;
}

}  // namespace

// The target list must not appear in alsoLeaves, because the clearing runs after the placement and
// would wipe the slot just filled. An id of -1 clears nothing elsewhere, as it only overwrites -1
// with -1.
void CTeam::MoveIntoSlot(int list, int32_t playerId, uint16_t i, std::initializer_list<int> alsoLeaves)
{
    QVector<int32_t>& slotList = lines.lists[list];
    moveIntoListSlot(slotList.data(), int(slotList.size()), playerId, int(i));
    for (int other : alsoLeaves)
        clearPlayerFrom(lines.lists[other], playerId);
}

// Special-unit lists are left alone, so a defenceman moved to forward keeps his power-play place.
void CTeam::SetForwardSlot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::Forwards, id, i, {TeamLineSet::Defence, TeamLineSet::Goalies});
}

void CTeam::SetDefenceSlot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::Defence, id, i, {TeamLineSet::Forwards, TeamLineSet::Goalies});
}

void CTeam::SetPowerPlay5on4Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::PowerPlay5on4, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetPowerPlay5on3Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::PowerPlay5on3, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetPenaltyKill4on5Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::PenaltyKill4on5, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetPenaltyKill3on5Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::PenaltyKill3on5, id, i, {TeamLineSet::Goalies});
}

void CTeam::Set4on4Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::FourOnFour, id, i, {TeamLineSet::Goalies});
}

void CTeam::Set3on3Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::ThreeOnThree, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetPowerPlay4on3Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::PowerPlay4on3, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetPenaltyKill3on4Slot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::PenaltyKill3on4, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetExtraAttackerSlot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::ExtraAttackers, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetShootoutSlot(int32_t id, uint16_t i)
{
    MoveIntoSlot(TeamLineSet::Shootout, id, i, {TeamLineSet::Goalies});
}

void CTeam::SetGoalieSlot(int32_t id, uint16_t i)
{
    // No lists are passed here because the loop below does the clearing.
    MoveIntoSlot(TeamLineSet::Goalies, id, i, {});
    for (int list : kSkaterListsForGoalies)
        clearPlayerFrom(lines.lists[list], id);
}

QString CTeam::GetInjuryListText(bool dayToDay) const
{
    QString text;
    for (const CPlayer* player : g_PlayerList) {
        if (!player || player->GetTeamId() != id || player->GetInjuryId() < 0)
            continue;
        // With dayToDay true, injured players who can still play are kept; with false, those who
        // cannot.
        if (player->IsGameAvailable() != dayToDay)
            continue;
        // Negative ids were skipped above, so only the upper bound needs checking. An id past the
        // end gives empty brackets after the name.
        const InjuryType* injury =
            player->GetInjuryId() < g_InjuryTypeList.size() ? g_InjuryTypeList.at(player->GetInjuryId()) : nullptr;
        // Both values go in with one call, so a percent sign in a name is not taken for a
        // placeholder.
        const QString entry =
            QStringLiteral("%1 (%2)").arg(player->GetShortName(), injury ? injury->GetName() : QString());
        text += text.isEmpty() ? entry : QStringLiteral(", ") + entry;
    }
    return text.isEmpty() ? QCoreApplication::translate("CTeam", "None") : text;
}
