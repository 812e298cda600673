// The player tables' biography, health, rating, attribute, contract and training views without widgets: columns and cells.
#pragma once

#include "app/tables/player_table_cells.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <cstdint>

class CPlayer;
class CTeam;

// The kinds these views build: biography 1, health 3, ratings 4 and 5, attributes 6 to 10, contract 19, training 20.
bool isProfileViewKind(int kind);

// The visible columns of a profile view for the window's width (the name column, and in the contract view the
// first three, widen from 1360 pixels) and the first-column mode ("DRE" below 2, "CTR" from 2). Empty for a kind
// that is not a profile view.
QList<PlayerTableColumn> profileViewColumns(int kind, int windowWidth, int firstColumnMode);

// One rating column of the rating and attribute views: what it reads and whether the shown value is capped at 21.
struct PlayerRatingColumn {
    const char* label;
    uint16_t (*value)(const CPlayer&);
    bool capped;
};
// The rating columns of kinds 4 to 10, from column 3 on, in order; empty for any other kind.
QList<PlayerRatingColumn> ratingViewColumns(int kind);

// Whether the viewer may see a player's ratings: a manager who sees all ratings (commissioner mode) sees every
// player; otherwise his club needs a report on the player, a detailed one for the attribute views (kinds 6 to 10).
bool ratingsVisible(const CPlayer& player, int kind, const PlayerTableContext& context);
// A rating as the manager's club sees it (its scouting error, exact for a retired player), capped at 21 when the
// column is; an int for the display role.
int scoutedRating(const CPlayer& player, uint16_t value, bool capped, const PlayerTableContext& context);

// The birthplace of the biography view: the city with its state's abbreviation for a city in Canada or the United
// States, the city alone elsewhere, one blank without a city that exists.
QString birthplaceText(const CPlayer& player);
// The injury tool tip of the biography view: "name (duration left)" for an injured player whose injury type
// exists, else empty.
QString biographyInjuryToolTip(const CPlayer& player);

// The injury of the health view: his injury type when his injury index names one, else null (he counts as healthy).
const class InjuryType* healthViewInjury(const CPlayer& player);

// The minor-option cell of the contract view: "-" without the rules of the contract club's league or when they
// need no minor option, else "Yes" or "No" by the contract's option.
QString minorOptionText(const CPlayer& player);

// The training view's marks: "X" under "U" for happiness below 50; "X" under "C" when his level rating for the
// league of his club lies below 6.0 or above 9.0 (empty without club or league).
QString unhappyMark(const CPlayer& player);
QString levelMark(const CPlayer& player);

// The five training programmes of the training view, in the order of their columns and of trainingMappers.
enum TrainingProgramme : int {
    TRAINING_MENTAL = 0,
    TRAINING_PHYSICAL = 1,
    TRAINING_OFFENSIVE = 2,
    TRAINING_DEFENSIVE = 3,
    TRAINING_GOALIE = 4,
    TRAINING_PROGRAMME_COUNT = 5
};

// One check box of the training view: "Assign Player (share)", ticked by his flag for the programme, disabled for a
// programme of the other position group or when the manager has no club.
struct TrainingBox {
    QString caption;
    bool checked = false;
    bool enabled = false;
};
// The boxes of a player who plays for the club; the shares come from that club's coaching.
QList<TrainingBox> trainingBoxes(const CPlayer& player, const CTeam& club, const PlayerTableContext& context);

// The cells of one row of a profile view.
struct ProfileRowCells {
    QVector<QVariant> values;  // display data per visible column: texts, ints for numbers and shown ratings
    QColor nameColour;         // of column 2; invalid: the table's own colour
    bool dressedIcon = false;  // first column mode 0
    // Biography: the injury mark (always attached, empty for a healthy player), the flag and the mood.
    QString injuryToolTip;
    int nationIndex = -1;
    // Training: the row of a player without a club ends after the marks (no boxes, hidden values or alignment).
    bool complete = true;
    QColor markColour;  // of columns 3 and 4 of the training view
    QList<TrainingBox> boxes;
};

// A row of a profile view. The seasons column of the biography reads the context league.
ProfileRowCells profileViewRow(const CPlayer& player, const PlayerRowOptions& options, const PlayerTableContext& context);
