// The number the human manager sees of a stored rating: through his club's scouting, or exactly.
#pragma once

class CPersonal;
class CPlayer;
class CTeam;

// Exact (truncated) for a retired player and for a manager who sees every rating (commissioner mode); else the
// player's rating as the club sees it through its scouting (CPlayer::GetScoutedValue, no club: the player's own
// uncertainty), never more than one point off the stored value and at least 1.
int seenRatingValue(const CPlayer& player, const CPersonal* manager, const CTeam* club, double value);
