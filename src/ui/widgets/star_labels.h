// The star row and the rating circle that show a player's ability and potential.
#pragma once

#include <QtWidgets/QLabel>

class CPlayer;

// A row of silver (ability) or gold (potential) stars with a half star where needed. Each fill replaces the
// previous stars; the star children are named after their picture ("star_gold", "star_half_silver", ...).
class StarLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StarLabel(QWidget* parent, CPlayer* player = nullptr, bool potential = false, bool small = false,
                       bool smaller = false, bool stored = false);

    // No player leaves the label as it is. `stored` shows the values a screen stored on the player beforehand
    // instead of the user's view; `small` draws 15 x 15 stars, with `smaller` 13 x 15, else 25 x 25.
    void SetStars(CPlayer* player, bool potential, bool small = false, bool smaller = false, bool stored = false);
    // The stars of a value the caller has (a list's estimate), silver for ability, gold for potential.
    void SetRatingValue(double rating, bool potential, bool small = false, bool smaller = false);
};

// The half-star value as a large circle picture ("rating_circle") with the value written over it
// ("rating_text"), for the evaluation boxes of the profile screens.
class StarLabelBig : public QLabel
{
    Q_OBJECT

public:
    explicit StarLabelBig(QWidget* parent);

    // `source` is a RatingSource code (0 anyone's view, 1 central scouting, 2 own scout); a source without a value
    // shows "N/A". The last two arguments are accepted for the callers' sake and not used.
    void SetRating(CPlayer* player, bool potential, int source, bool stored = false, int unusedA = 0,
                   int unusedB = 0);

private:
    QLabel* m_image;
    QLabel* m_text;
};
