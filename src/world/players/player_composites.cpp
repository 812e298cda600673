// The rating composites of a player that the player lists show and sort by: integer means of his 1-20 attributes.
#include "world/players/player.h"

#include <algorithm>

uint16_t CPlayer::GetPhysicalKey() const
{
    return uint16_t((Balance + Speed + Acceleration) / 3);
}

uint16_t CPlayer::GetShooting() const
{
    // A forward's range counts twice, so his figure may pass 20.
    if (Position >= POSITION_LEFT_WING)
        return uint16_t((ShootingAccuracy + 2 * ShootingRange) / 2);
    return uint16_t((ShootingAccuracy + ShootingRange) / 2);
}

uint16_t CPlayer::GetListKeyA() const
{
    return uint16_t((PassShootTendency + Passing + Teamplayer) / 3);
}

uint16_t CPlayer::GetListKeyB() const
{
    return uint16_t((Stickchecking + ShotBlocking + Checking + Positioning) / 4);
}

uint16_t CPlayer::GetListKeyC() const
{
    return uint16_t((Aggression + Bravery + Strength + Hitting + Screening) / 5);
}

uint16_t CPlayer::GetListKeyD() const
{
    return uint16_t((Consistency + Adaptability + BigGames + Leadership + Determination) / 5);
}

uint16_t CPlayer::GetListKeyF() const
{
    return uint16_t((GPokecheck + GPuckhandling + GPassing) / 3);
}

uint16_t CPlayer::GetListKeyH() const
{
    return uint16_t((Recovery + GPositioning) / 2);
}

uint16_t CPlayer::GetListKeyI() const
{
    return uint16_t((Glove + Blocker) / 2);
}

uint16_t CPlayer::GetListKeyE() const
{
    // The same form as the skaters' conditioning: proneness to injury lowers it, stamina raises it (a proneness
    // that raised it would rank the most fragile goalies as the best conditioned).
    return uint16_t((std::max(1, 20 - InjuryProneness / 10) + GoalieStamina) / 2);
}

uint16_t CPlayer::GetListKeyG() const
{
    return uint16_t((BigGames + Consistency + MentalToughness + Leadership) / 4);
}

uint16_t CPlayer::GetMentalSum() const
{
    return uint16_t(Aggression + Determination + Teamplayer + Leadership + Professionalism + Bravery + Temperament);
}

uint16_t CPlayer::GetGoalieMentalSum() const
{
    return uint16_t(Aggression + Determination + Teamplayer + Leadership + Professionalism + GoalieStamina +
                    MentalToughness);
}
