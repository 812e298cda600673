// The staff contract's world changes: the signing and renewal of a staff member, his release, and the user's
// command that signs him on the terms the signing dialog showed (app/staff/staff_contract_terms.h).
#pragma once

#include "commands/command_result.h"

#include <cstdint>

class CPersonal;
class CTeam;

// What a signing did, for the caller's messages and tests.
struct StaffSigningResult {
    bool signedOn = false;
    bool renewal = false;             // he already worked for the club
    int32_t releasedHeadCoach = -1;   // the head coach he replaced, released with his compensation
    bool managerBecameGeneralManager = false;
    bool messageAnswered = false;
};

// Signs him for the club on the contract (salary per year, seasons): a head coach takes the head-coach post (the
// human manager at g_CurrentManagerIndex who coached himself becomes general manager only; else the previous head
// coach is released with his compensation) and the manager's bench tasks go to the staff; a trainer takes the
// trainer post. A renewal adds one season more and no job-history entry; a newcomer's job starts today. With a
// message id of 1 or more whose message and the manager's inbox entry exist, the message gets "Contract Renewed."
// and the entry is marked answered. Nothing happens without a member or club.
StaffSigningResult SignStaffContract(CPersonal* member, CTeam* team, int32_t salary, int32_t seasons,
                                     int32_t messageId);

// He leaves the club: it owes him a quarter of his yearly salary, no post of the club names him, his salary is 0
// and his team -1. False (nothing changed) when he does not work for the club.
bool ReleaseStaffFromClub(CTeam& team, CPersonal& member);

namespace commands {

// The signing dialog's OK: signs him on the chosen contract as SignStaffContract does (what it did goes to
// `result`); refused without a member or club.
CommandResult signStaff(CPersonal* member, CTeam* team, int32_t salary, int32_t seasons, int32_t messageId,
                        StaffSigningResult* result = nullptr);

}  // namespace commands
