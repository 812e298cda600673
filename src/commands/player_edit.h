// The player editor's record and its save: the editable values of one player as a plain record, loaded from him
// (the save checks against the record as stored) and saved back with what follows from the changes (rosters,
// contract and cap hit, injury, rights, ratings). What only the editor shows is app/player/editor_rules.h.
#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CPerson;
class CPlayer;

// The groups of the numeric fields, as the editor's boxes hold them.
enum class PlayerEditGroup { Personal, Positions, Hidden, Mental, Physical, Offense, Defense, Goalie, Status };

// One numeric field: the editor's input name ("_Height"), its header text, its range and box.
struct PlayerEditField
{
    const char* key;
    const char* header;
    int minimum;
    int maximum;
    PlayerEditGroup group;
    // Whether a change of it asks for new ratings and scouting texts (the visible attributes and most hidden
    // values; not the body, the positions, the injury proneness and big games).
    bool rates;
};

// The numeric fields in the editor's order within each box.
const QVector<PlayerEditField>& playerEditFields();
const PlayerEditField* findPlayerEditField(const QString& key);

// What the player and the staff editors show alike of a person: his names and his birth.
struct PersonEditBasics
{
    QString firstName;
    QString lastName;
    QString nickName;
    int birthYear = 0;
    int birthMonth = 0;
    int birthDay = 0;
    QString city;  // the full name of the birth city ("" without one)
};
void loadPersonEditBasics(PersonEditBasics& basics, const CPerson& person);

// Everything the editor shows and writes of one player.
struct PlayerEditRecord : PersonEditBasics
{
    bool valid = false;  // false: no player for the id
    int playerId = -1;
    int nationOne = 0;
    int nationTwo = 9999;  // 9999 none
    int nationThree = 9999;
    bool rightHanded = false;
    bool retired = false;
    int templateIndex = -1;
    int juniorStatus = 0;
    int teamId = -1;          // the club he plays for
    int organisationId = -1;  // the club he is contracted to
    // The current contract.
    bool hasContract = false;
    bool noTrade = false;
    bool noMovement = false;
    int capHit = -1;                       // shown: the contract's own value, else the computed one; -1 no cap
    int majorSalaries[14] = {};            // season slots as shown (no salary shows 0)
    int minorSalaries[14] = {};
    int injuryType = -1;
    QDate injuryDate;
    QMap<int, int> rights;  // league index -> team id, -1 none, -2 released
    // Every numeric field of playerEditFields() by key (body, number, positions, hidden and visible values,
    // injury length).
    QMap<QString, int> values;
};

PlayerEditRecord loadPlayerEdit(int playerId);

// The outcome of a save: saved, the reason when refused (naming the field), and notes on values kept.
struct EditSaveResult
{
    bool saved = false;
    QString error;
    QStringList notes;
    QString message() const;  // "Saved!" with the notes, or the error
};

// Checks the record against the player as stored (a value left as loaded is accepted as it is) and writes it;
// nothing is written when a value is refused. The save's consequences: a changed team or organisation moves
// him between the rosters and lines and cancels his open trade offers; a contract follows the organisation
// (a new one with the league's minimum salary where there was none, ended without organisation); the salaries
// set the computed cap hit; an injury of 0 days clears the injury; changed attributes give new ratings and
// scouting texts; a newly ticked retirement retires him.
EditSaveResult savePlayerEdit(const PlayerEditRecord& record);

// The date a day, month and year choice gives; an impossible one (30 February) is refused with a note and the
// old date kept.
QDate resolveDateChoice(const QDate& old, int year, int month, int day, const QString& field, QString* note);

// Writes the city and date of birth an editor's form chose where they differ from the stored ones: a city of
// another name than every city's keeps the stored one, an impossible date the old date, each with a note.
void saveBirthCityAndDate(CPerson& person, const QString& city, const QString& storedCity, bool dateChanged, int year,
                          int month, int day, QStringList* notes);

// The rule of the top position rating: exactly one position rated 20 (a goaltender's 20 zeroes the skater
// ratings; a second skater 20 becomes 19; none at 20 raises the first highest).
void applyTopPositionRule(int ratings[6]);
