// Star values of a player's ability and potential: the half-star scale, the rating circle and the value sources.
#pragma once

#include <QtCore/QString>
#include <optional>

class CPlayer;

// A row of stars: whole stars and whether a half star follows them.
struct StarCount
{
    int full = 0;
    bool half = false;
};

// The stars of a 0-10 rating on the star scale (starScale: 5.0 and below show half a star, 9.5 and above five
// stars); a value exactly between two steps counts upward.
StarCount starCount(double rating);

// The text over a rating circle: "0.5" .. "5.0", or the translated "N/A" without a value.
QString ratingCircleText(std::optional<double> rating);
// The circle picture's key for a circle text: "05" .. "50", "00" for anything else ("N/A" among them).
QString ratingCircleKey(const QString& text);

// Picture files of the skin's icons folder.
QString starImageName(bool potential, bool half);
QString ratingCircleImageName(const QString& key);

// Where a rating circle reads its value.
enum class RatingSource {
    PerceivedNoTeam = 0,  // as anyone sees him, no team and no league
    CentralScouting = 1,  // the central scouting's futures list of the first league
    OwnScout = 2,         // the human manager's club's scouting report
};

// The value the user sees: as the human manager's club perceives the player (anyone's view when he has no club).
double userPerceivedRating(const CPlayer& player, bool potential);
// The value of a source; none where the source knows nothing of the player (not on the list, no report, no
// club) or for a source code outside the three.
std::optional<double> sourceRating(const CPlayer& player, bool potential, int source);
// The values a screen stored on the player beforehand: the first (sortValue) for potential, the second
// (secondSortValue) for ability.
double storedRating(const CPlayer& player, bool potential);
