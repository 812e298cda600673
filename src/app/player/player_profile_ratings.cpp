// The player profile's attribute boxes and position ratings.
#include "app/player/player_profile_ratings.h"

#include "app/player/seen_ratings.h"
#include "foundation/number_text.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <cstddef>

namespace {

// Turns a player's stored attributes into display rows for the five attribute boxes and the list
// of positions. Constant tables tie each row's key, caption and tool tip to a member of CPlayer,
// and kBoxes gathers them by box number. profileRatings first settles goalie or skater and whether
// the numbers are withheld, then walks kBoxes, swaps in the goalie's rows through rowFor and
// passes each raw attribute to seenRatingValue. The position rows take a shorter way:
// positionRatingRows reads them from the player with no manager or report involved. Nothing here
// keeps state between calls.
const char kContext[] = "PlayerInfoScreen";

// translate() gives the source text back when no translation answers, which positionCaption relies
// on. Captions in the tables are only marked with QT_TRANSLATE_NOOP and pass through here when a
// row is built, so a change of language shows at the next call.
QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// One line of a box, held as constant data: the pointer to member lets one loop read any attribute
// from any player.
struct RatingRowDef
{
    // Goes out unchanged as ProfileRatingRow::key and names the row's labels, so it is not display
    // text and may differ from the caption.
    const char* key;
    const char* caption;
    // Applied as player.*(row.attribute); an attribute of another type than uint16_t does not fit
    // this table.
    uint16_t CPlayer::*attribute;
    const char* toolTip;
};

// The array order is the order of the rows, both in profileRatings and in profileRatingKeys.
const RatingRowDef kOffensive[] = {
    {"Screening", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Screening"), &CPlayer::Screening,
     "Screening: The player's ability to reduce the goalie's chance at making a save by interfering with his ability "
     "to see/react to a shot. <br>"},
    {"GettingOpen", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Getting Open"), &CPlayer::GettingOpen,
     "Getting Open: The player's ability to find a place to shoot from when his team has the puck but he's not "
     "carrying it. <br>"},
    {"Passing", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Passing"), &CPlayer::Passing,
     "Passing: The player's ability to make an accurate, tape-to-tape pass to a player in a good position to safely "
     "receive it. <br>"},
    {"Puckhandling", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Puckhandling"), &CPlayer::Puckhandling,
     "Puckhandling: The player's ability, while carrying the puck, to avoid turning it over due to an opponent's "
     "checking or his own maneuvering. <br>"},
    {"ShootingAccuracy", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Shooting Accuracy"), &CPlayer::ShootingAccuracy,
     "Shooting Accuracy: Shooting Accuracy is the player's effectiveness at hitting a target with his shot. <br>"},
    {"ShootingRange", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Shooting Range"), &CPlayer::ShootingRange,
     "Shooting Range: The maximum range, approximately in metres from the goaltender (assuming the goalie is in the "
     "crease), from which the player shoots at peak accuracy. <br>"},
    {"OffensiveRead", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Offensive Read"), &CPlayer::OffensiveRead,
     "Offensive Read: The player's ability, while his team has the puck, to determine how to respond to the current "
     "on-ice situation in order to score. <br>"},
};

// Stickchecking sits under the key "Pokechecking"; renaming the key to match the caption would
// change the label names built from it.
const RatingRowDef kDefensive[] = {
    {"Checking", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Checking"), &CPlayer::Checking,
     "Checking: The player's ability to lower the chances of an offensive player to succeed at what he is "
     "attempting to do, whether the player has the puck or not. <br>"},
    {"Faceoffs", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Faceoffs"), &CPlayer::Faceoffs,
     "Faceoffs: The player's ability to win faceoffs."},
    {"Hitting", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Hitting"), &CPlayer::Hitting,
     "Hitting: The player's ability to separate the puck carrier from the puck with a bodycheck (legal or "
     "otherwise.) <br>"},
    {"Positioning", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Positioning"), &CPlayer::Positioning,
     "Positioning: The player's ability to move, when defending, to the proper spot on the ice in the current "
     "situation. <br>"},
    {"ShotBlocking", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Shot Blocking"), &CPlayer::ShotBlocking,
     "Shot Blocking: The willingness and skill level of the player when trying to block shots. <br>"},
    {"Pokechecking", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Stickchecking"), &CPlayer::Stickchecking,
     "Stickchecking: The player's ability to cause the puck carrier to lose possession by using his stick (not "
     "specifically via poke-checking.) <br>"},
    {"DefensiveRead", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Defensive Read"), &CPlayer::DefensiveRead,
     "Defensive Read: The player's ability to understand what the offense is about to try to do, and what that "
     "implies for his team's current defensive arrangement.  <br>"},
};

// The skater's mental rows; a goalie reads Mental Toughness and Goalie Stamina in the second and sixth.
const RatingRowDef kMental[] = {
    {"Aggression", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Aggression"), &CPlayer::Aggression,
     "Aggression: The player's tendency to play aggressively and take penalties. <br>"},
    {"Bravery", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Bravery"), &CPlayer::Bravery,
     "Bravery: The player's willingness to put himself into physically risky positions - in front of the net, in "
     "the corners, fighting for the puck with bigger and stronger players. <br>"},
    {"Determination", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Determination"), &CPlayer::Determination,
     "Determination: Player's tendency to be unaffected by bad news both during and after games, e.g. losses, going "
     "down by multiple goals, demotions to lower leagues, being benched. <br>"},
    {"TeamPlayer", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Team Player"), &CPlayer::Teamplayer,
     "Teamplayer: The player's ability and willingness to make use of his teammates, both offensively and "
     "defensively. <br>"},
    {"Leadership", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Leadership"), &CPlayer::Leadership,
     "Leadership: The player's ability to positively influence the in-game performance and off-ice happiness of his "
     "teammates. <br>"},
    {"Temperament", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Temperament"), &CPlayer::Temperament,
     "Temperament: The tendency of the player to respond rashly to opposing aggression, e.g. by taking retaliation "
     "penalties. <br>"},
    {"Coachability", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Professionalism"), &CPlayer::Professionalism,
     "Professionalism: The player's tendency to play to the best of his abilities in bad or unpleasant "
     "circumstances."},
};

// Stands in for the skater's Bravery row and repeats its key, so that the keys from
// profileRatingKeys, which knows nothing of goalies, still fit.
const RatingRowDef kGoalieBravery = {
    "Bravery", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Mental Toughness"), &CPlayer::MentalToughness,
    "Mental Toughness: The goaltender's ability to recover after letting in a goal. <br>"};
// Also keeps the skater's key. Its caption "Stamina" equals that of a row in the physical box, but
// this row reads GoalieStamina and that one Stamina.
const RatingRowDef kGoalieTemperament = {
    "Temperament", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Stamina"), &CPlayer::GoalieStamina,
    "Stamina (Goalies): The goaltender's ability to recover from fatigue between games, allowing him to be ready in "
    "time for his next start. <br>"};

const RatingRowDef kPhysical[] = {
    {"Acceleration", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Acceleration"), &CPlayer::Acceleration,
     "Acceleration: How quickly the player reaches his maximum speed."},
    {"Agility", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Agility"), &CPlayer::Agility,
     "Agility: The player's ability to move quickly to evade opposing players, or respond to an opponent's "
     "evasions. <br>"},
    {"Balance", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Balance"), &CPlayer::Balance,
     "Balance: The player's ability to remain upright in a controlled manner when in contact with an opposing "
     "player. <br>"},
    {"Speed", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Speed"), &CPlayer::Speed,
     "Speed: How fast the player moves at his maximum speed."},
    {"Stamina", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Stamina"), &CPlayer::Stamina,
     "Stamina: Influences how long the player can stay on the ice, both on a per-shift and per-game basis; "
     "basically his level of aerobic fitness. <br>"},
    {"Strength", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Strength"), &CPlayer::Strength,
     "Strength: The physical strength of the player as applicable to hockey situations. <br>"},
    {"Fighting", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Fighting"), &CPlayer::Fighting,
     "Fighting: The player's willingness to fight and skill at doing so. <br>"},
};

// The "Goalie" prefix keeps these keys apart from the skater rows "Positioning", "Passing" and
// "Puckhandling", since the labels are named by key alone.
const RatingRowDef kGoalie[] = {
    {"GoaliePositioning", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Positioning"), &CPlayer::GPositioning,
     "Positioning: The goalie's ability to position himself in the best technical way to make the save. <br>"},
    {"GoaliePassing", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Passing"), &CPlayer::GPassing,
     "Passing (Goalies): The goalie's ability to make an accurate and intelligent pass to a teammate. <br>"},
    {"GoaliePokecheck", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Pokecheck"), &CPlayer::GPokecheck,
     "Poke Check: The goalie's ability to knock the puck away from a player close to the net, particularly on "
     "breakaways, and his ability to intercept passes across or near the crease.  <br>"},
    {"GoalieBlocker", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Blocker"), &CPlayer::Blocker,
     "Blocker: The goalie's ability to stop shots aimed high on his stick side. <br>"},
    {"GoalieGlove", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Glove"), &CPlayer::Glove,
     "Glove: The goalie's ability to stop shots aimed high on his glove side. <br>"},
    {"GoalieRebound", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Rebound"), &CPlayer::Rebound,
     "Rebound: The goalie's ability to control the frequency, direction, and distance of rebounds after he makes a "
     "save. <br>"},
    {"GoalieRecovery", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Recovery"), &CPlayer::Recovery,
     "Recovery: The goalie's ability to get into position again after making a save, or attempting to make one. "
     "<br>"},
    {"GoaliePuckhandling", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Puckhandling"), &CPlayer::GPuckhandling,
     "Puckhandling (Goalies): The goalie's ability to hold on to the puck while carrying it. <br>"},
    {"GoalieLowShots", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Low Shots"), &CPlayer::LowShots,
     "Low Shots: The goalie's ability to stop shots aimed below the reach of his glove/blocker, on either side or "
     "through the 5-hole. <br>"},
    {"GoalieSkating", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Skating"), &CPlayer::GSkating,
     "Skating: The goalie's skating ability."},
    {"GoalieReflexes", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Reflexes"), &CPlayer::Reflexes,
     "Reflexes: The physical ability of the goalie to respond quickly to a shot. <br>"},
};

// A view of one row table: rows points into a static array, and count is needed because the
// pointer has lost the array's length.
struct RatingBoxDef
{
    const char* title;
    const RatingRowDef* rows;
    std::size_t count;
};

// Takes the array by reference so that its length is deduced, not written by hand: kOffensive
// gives 7 and kGoalie 11. A row added to a table is counted without further change.
template <std::size_t N>
constexpr RatingBoxDef makeBox(const char* title, const RatingRowDef (&rows)[N])
{
    return {title, rows, N};
}

// In ProfileRatingBox order.
const RatingBoxDef kBoxes[kProfileRatingBoxCount] = {
    makeBox(QT_TRANSLATE_NOOP("PlayerInfoScreen", "OFFENSIVE RATINGS"), kOffensive),
    makeBox(QT_TRANSLATE_NOOP("PlayerInfoScreen", "DEFENSIVE RATINGS"), kDefensive),
    makeBox(QT_TRANSLATE_NOOP("PlayerInfoScreen", "MENTAL RATINGS"), kMental),
    makeBox(QT_TRANSLATE_NOOP("PlayerInfoScreen", "PHYSICAL RATINGS"), kPhysical),
    makeBox(QT_TRANSLATE_NOOP("PlayerInfoScreen", "GOALIE RATINGS"), kGoalie),
};

const RatingBoxDef& ratingBox(ProfileRatingBox which)
{
    // A number outside 0 to 4 falls back to the offensive box, so the array is not read past its
    // end: 5 becomes 0.
    const int index = int(which);
    return kBoxes[index >= 0 && index < kProfileRatingBoxCount ? index : 0];
}

// The row a player reads: the goalie's own forms of the two shared mental rows.
const RatingRowDef& rowFor(const RatingRowDef& row, bool goalie)
{
    // Matched by the attribute and not by row number, so the mental rows can be reordered. No
    // other table holds Bravery or Temperament, so the rows of other boxes pass through unchanged.
    if (goalie && row.attribute == &CPlayer::Bravery)
        return kGoalieBravery;
    if (goalie && row.attribute == &CPlayer::Temperament)
        return kGoalieTemperament;
    return row;
}

// A position's key and two captions. The star is part of the translated text, not added
// afterwards, so each form needs its own entry in the translations.
struct PositionRowDef
{
    const char* key;
    const char* caption;
    const char* starred;
};

// The plain wing captions are written with a capital I: the translations look them up in that form, so the key
// stays and the English shown is mended where no translation answers (positionCaption).
const PositionRowDef kPositions[] = {
    {"Goalie", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Goalie"), QT_TRANSLATE_NOOP("PlayerInfoScreen", "Goalie *")},
    {"LeftDefense", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Defense"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Defense *")},
    {"RightDefense", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Defense"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Defense *")},
    {"LeftWing", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left WIng"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Left Wing *")},
    {"Center", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Center"), QT_TRANSLATE_NOOP("PlayerInfoScreen", "Center *")},
    {"RightWing", QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right WIng"),
     QT_TRANSLATE_NOOP("PlayerInfoScreen", "Right Wing *")},
};

// A position's caption: its translation, or the English with the wings' capital I mended where none answers.
QString positionCaption(const char* key)
{
    const QString text = translated(key);
    // Text equal to the key means that no translation answered: "Left WIng" becomes "Left Wing". A
    // differing translation is left as it is, and the starred captions already have the small i.
    if (text == QLatin1String(key) && text.contains(QLatin1String("WIng")))
        return QString(text).replace(QLatin1String("WIng"), QLatin1String("Wing"));
    return text;
}

const char kPositionToolTip[] =
    "The player's ability to play each position.  A rating of 15 is required for the player to be competent enough "
    "to play regularly at this position.  Only one position can be rated 20, but playing the player at other "
    "positions regularly will cause his rating in them to rise, and can eventually replace the current 20-rated "
    "position.<br>";

}  // namespace

QString profileRatingBoxTitle(ProfileRatingBox which)
{
    return translated(ratingBox(which).title);
}

QStringList profileRatingKeys(ProfileRatingBox which)
{
    const RatingBoxDef& box = ratingBox(which);
    QStringList keys;
    for (std::size_t i = 0; i < box.count; ++i)
        keys.append(QLatin1String(box.rows[i].key));
    return keys;
}

bool profileAttributesVisible(const CPlayer& player, const CPersonal* manager, const ScoutReport* teamReport)
{
    // One reason is enough. The manager may be null, which leaves the report and the two
    // retirement marks to decide; a null report alone does not withhold the ratings.
    return teamReport || (manager && manager->SeesAllRatings()) || player.retired || player.InRetiredList;
}

ProfileRatings profileRatings(const CPlayer& player, const CPersonal* manager, const CTeam* managerTeam,
                              const ScoutReport* teamReport)
{
    ProfileRatings ratings;
    // Fixed before the loop, as both the shown flags and rowFor depend on it.
    ratings.goalie = !player.IsSkater();
    ratings.withheld = !profileAttributesVisible(player, manager, teamReport);
    // All five boxes are filled whatever the player's kind; the shown flag tells which of them
    // apply. b serves as enum value, kBoxes index and ratings.boxes index, so the three must keep
    // one order.
    for (int b = 0; b < kProfileRatingBoxCount; ++b) {
        const ProfileRatingBox which = ProfileRatingBox(b);
        const RatingBoxDef& box = kBoxes[b];
        ProfileRatingBoxRows& out = ratings.boxes[b];
        out.title = translated(box.title);
        // For a skater the goalie box compares true with false and stays hidden, while the
        // offensive box compares false with false and is shown; for a goalie it is the other way
        // round. The mental box skips the comparison.
        out.shown = which == ProfileRatingBox::Mental || (which == ProfileRatingBox::Goalie) == ratings.goalie;
        for (std::size_t i = 0; i < box.count; ++i) {
            const RatingRowDef& row = rowFor(box.rows[i], ratings.goalie);
            ProfileRatingRow line;
            line.key = QLatin1String(row.key);
            line.caption = translated(row.caption);
            line.toolTip = QLatin1String(row.toolTip);
            // When withheld, value stays 0 and barName empty, so check withheld before showing a
            // number: 0 here is no rating.
            if (!ratings.withheld) {
                // The attribute is widened to double for seenRatingValue, and the bar is named
                // after the value it returns, not after the stored attribute, so picture and
                // number agree.
                line.value = seenRatingValue(player, manager, managerTeam, double(player.*(row.attribute)));
                line.barName = ratingBarName(line.value);
            }
            out.rows.append(line);
        }
    }
    return ratings;
}

QString noRatingInfoText()
{
    return translated(QT_TRANSLATE_NOOP("PlayerInfoScreen", "No Info Available"));
}

QStringList positionRatingKeys()
{
    // Follows kPositions from top to bottom, so entry i belongs to row i of positionRatingRows.
    QStringList keys;
    for (const PositionRowDef& position : kPositions)
        keys.append(QLatin1String(position.key));
    return keys;
}

QVector<ProfileRatingRow> positionRatingRows(const CPlayer& player)
{
    QVector<ProfileRatingRow> rows;
    // p is at once the row of kPositions and the position number compared with player.Position, so
    // the table has to stay in position order and hold at least POSITION_COUNT rows.
    for (int p = 0; p < POSITION_COUNT; ++p) {
        const PositionRowDef& position = kPositions[p];
        ProfileRatingRow row;
        row.key = QLatin1String(position.key);
        // Only the row equal to player.Position gets the star, however high the other ratings are;
        // a Position outside the range leaves every caption plain.
        row.caption = positionCaption(player.Position == p ? position.starred : position.caption);
        row.toolTip = QLatin1String(kPositionToolTip);
        // Read straight from the player, so these numbers are filled in even when profileRatings
        // withholds the attributes.
        row.value = player.GetPositionRating(uint16_t(p), 0);
        // Padded with a zero to two digits: 7 gives rating_bar_07 and 15 gives rating_bar_15.
        // Unlike for the attribute rows, the name is put together here and not by ratingBarName.
        row.barName = QStringLiteral("rating_bar_%1").arg(row.value, 2, 10, QLatin1Char('0'));
        rows.append(row);
    }
    return rows;
}
