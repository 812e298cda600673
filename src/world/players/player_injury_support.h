// Lookups shared by the player's injury routines: injury types, the body-area proneness, his club, the news test and
// the order of his health as the lists show it.
#pragma once

#include <cstdint>

class CPersonal;
class CPlayer;
class CTeam;
class Game;
class InjuryType;

// The injury type at that index of g_InjuryTypeList; null outside the list.
const InjuryType* injuryTypeAt(int32_t index);
// The player's proneness for a body area (1 arm, 2 leg, 3 torso, 4 head); null for any other area.
uint16_t* bodyAreaProneness(CPlayer& player, uint16_t bodyArea);
// The club he plays for (g_TeamList at his team id); null when he has none.
CTeam* playerClub(const CPlayer& player);
// The staff member at that index of g_PersonalList; null outside the list.
CPersonal* staffMemberAt(int32_t index);
// Whether a new injury of so many days is worth the injury news: a star, a human-run club, or a notable
// player out for long.
bool isInjuryNewsworthy(const CPlayer& player, const CTeam* club, int days);
// A team of a game: national teams for a national-team game, All-Star teams for an All-Star game, clubs
// otherwise; null when the id names none.
CTeam* teamOfGame(const Game& game, uint16_t teamId);
// The order of CPlayer::GetHealthText: a fit player's condition (a goalie's fitness), 100 for day-to-day, 0 for out.
int playerHealthOrder(const CPlayer& player);
