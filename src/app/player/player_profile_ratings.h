// The player profile's ratings without widgets: the attribute boxes as the human manager's club sees them and the
// six position ratings, each row with its key, caption, tool tip, number and bar picture.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CPersonal;
class CPlayer;
class CTeam;
class ScoutReport;

// The attribute boxes of the ratings page, in the order they are filled.
enum class ProfileRatingBox { Offensive = 0, Defensive, Mental, Physical, Goalie };
constexpr int kProfileRatingBoxCount = 5;

// One row: the key names its four labels ("Rating_", "RatingVal_", "RatingBg_", "RatingBar_" + key); the
// caption is translated, the tool tip is not; barName is the picture without ".png".
struct ProfileRatingRow
{
    QString key;
    QString caption;
    QString toolTip;
    int value = 0;
    QString barName;
};

struct ProfileRatingBoxRows
{
    QString title;
    bool shown = false;  // the box belongs to the player's kind (skater boxes or goalie box; mental for both)
    QVector<ProfileRatingRow> rows;
};

struct ProfileRatings
{
    bool goalie = false;
    // The manager's club knows nothing of the player: every box says noRatingInfoText() in its top row only.
    bool withheld = true;
    ProfileRatingBoxRows boxes[kProfileRatingBoxCount];
};

// The translated box title ("OFFENSIVE RATINGS" ...) and the row keys of a box from top to bottom, as the
// builder places them (the mental box's "Bravery" and "Temperament" rows serve the goalie's attributes too).
QString profileRatingBoxTitle(ProfileRatingBox box);
QStringList profileRatingKeys(ProfileRatingBox box);

// Whether the manager sees the attributes: with his club's report on the player, in commissioner mode, and for
// a retired player (whose reports went with his career).
bool profileAttributesVisible(const CPlayer& player, const CPersonal* manager, const ScoutReport* teamReport);

// Every box with every row as the manager sees it (seenRatingValue), goalie forms for a goalie; with the
// attributes withheld the rows still carry their captions, but no numbers are worked out.
ProfileRatings profileRatings(const CPlayer& player, const CPersonal* manager, const CTeam* managerTeam,
                              const ScoutReport* teamReport);

// The translated "No Info Available".
QString noRatingInfoText();

// The six position ratings in position order (goalie, left and right defence, left wing, centre, right wing):
// the stored ratings, never scouted; the caption of his own position carries a star. The bar is not capped.
QStringList positionRatingKeys();
QVector<ProfileRatingRow> positionRatingRows(const CPlayer& player);
