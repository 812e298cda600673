// The game settings screen's rules: the open game's settings as a plain record, checked, and stored in their owners.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

class BeardStyle;
class CPersonal;
class DATABASE;
class GameSettings;
struct HallOfFame;

// Where each setting lives in the open game; any pointer may be null (no manager, no world, no face system).
struct GameSettingsOwners {
    GameSettings* settings = nullptr;
    HallOfFame* hallOfFame = nullptr;
    DATABASE* database = nullptr;
    CPersonal* manager = nullptr;            // the human manager, whose dismissal protection the screen shows
    QList<BeardStyle*>* beards = nullptr;    // the face system's beard styles; empty while no face system runs
    bool facesAvailable = false;             // whether the face system runs in this run of the program
};

// The owners of the open game: g_GameSettings, g_HallOfFame, g_DATABASE, the staff member at
// g_CurrentManagerIndex (null when the index lies outside the staff list) and g_BeardStyleList.
GameSettingsOwners openGameSettingsOwners();

// The values the screen shows, one member per control.
struct GameSettingsValues {
    int hofInductionType = 1;  // 0 disabled, 1 automatic, 2 committee
    int hofYearsRetired = 3;
    int hofMinCriteria = 3;
    int hofMinGamesGoalies = 775;
    int hofMinWinsGoalies = 325;
    int hofMinShutoutsGoalies = 60;
    double hofMinSvPctGoalies = 0.91;
    int hofMinGamesDef = 1450;
    int hofMinPointsDef = 400;
    int hofMinGoalsDef = 200;
    int hofMinPlusMinusDef = 300;
    int hofMinPointsOff = 1000;
    int hofMinGoalsOff = 375;
    int hofMinAssistsOff = 625;
    int hofMinPlusMinusOff = 300;
    bool enableInjuries = true;
    double injuryFrequency = 1.25;
    double injuryFrequencyTraining = 1.25;
    bool enableDevelopment = true;
    int playerPeakAge = 24;
    int physicalPeakAge = 23;
    int autosaveFrequency = 2;  // 0 daily, 1 weekly, 2 monthly, 3 yearly, 4 disabled
    bool blindMode = false;
    bool ignoreGames = false;
    bool dayByDay = false;
    bool hasManager = false;
    bool cannotBeFired = false;
    int noBeardPercent = 95;
    QVector<int> beardWeights;  // one per beard style, in the list's order
    bool useFacegen = true;
    bool loadFgDir = true;
    bool loadPhotoDir = true;

    bool operator==(const GameSettingsValues& other) const;
};

// The range of a whole-number setting as the screen's controls offer it.
struct SettingRange {
    int minimum;
    int maximum;
};
constexpr SettingRange kHofYearsRetiredRange{1, 10};
constexpr SettingRange kHofMinCriteriaRange{1, 4};
constexpr SettingRange kHofStatRange{100, 5000};
constexpr SettingRange kHofShutoutsRange{50, 5000};
constexpr SettingRange kPeakAgeRange{16, 50};
constexpr SettingRange kNoBeardRange{0, 100};
constexpr SettingRange kBeardWeightRange{0, 10000};
constexpr double kInjuryFrequencyMax = 3.0;

// Reads every setting from its owner; an owner that is missing leaves its members at the defaults above.
GameSettingsValues loadGameSettingsValues(const GameSettingsOwners& owners);

// The first value outside its range, as a message naming the setting and the range; empty when all are sound.
QString gameSettingsProblem(const GameSettingsValues& values, const GameSettingsOwners& owners);

// Checks the values first and, when they are sound, writes each into its owner; answers the problem otherwise
// and changes nothing. The face options stay as they were while no face system runs.
QString saveGameSettingsValues(const GameSettingsValues& values, const GameSettingsOwners& owners);

// The face options of the settings for: a face system in this run, faces on for the game, photofit files read from
// the global folder. Without a face system both options are off and disabled whatever the game holds.
struct GameSettingsFaceOptions {
    bool facesChecked = false;
    bool facesEnabled = false;
    QString facesSuffix;
    bool fgDirChecked = false;
    bool fgDirEnabled = false;
    QString fgDirSuffix;
};
GameSettingsFaceOptions gameSettingsFaceOptions(bool faceSystem, bool gameFaces, bool loadFgDir);
