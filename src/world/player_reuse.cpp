// CPlayer: clearing a free-slot record for a new player.
#include "world/player.h"

#include <QtCore/QDate>

void CPlayer::ResetForReuse()
{
    const int32_t keptId = id;
    DeleteOwnedRecords();
    weight = 0;
    height = 0;
    nation = 9999;
    secondNation = 9999;
    thirdNation = 9999;
    birthCity = -1;
    teamId = -1;
    job = JOB_PLAYER;
    happiness = 50;
    personValue1 = -1;
    personValue2 = -1;
    personValue3 = -1;
    contentment = 55;
    SetDefaults();
    id = keptId;
}
