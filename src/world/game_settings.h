// GameSettings: the options of the open game, stored as "game_settings.dat" in the game folder.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class QDataStream;
class CHistChallenges;

class GameSettings
{
public:
    // Sets the defaults and empties the face system's beard-style list (empty at start-up).
    GameSettings();

    // Back to the defaults of a new game; drops the challenge reference. Run when a game is closed.
    void Reset();

    // Index 0..3 gives 30, 35, 40, 45; any other index 50.
    void SetAgingSpeed(uint16_t index);
    // Index 0..3 gives 0.5, 1.0, 1.5, 1.75; any other index 2.0.
    void SetInjuryFrequency(uint16_t index);

    // The one record of "game_settings.dat", without version or count. Both always true: a shorter file
    // leaves the missing items at zero or false, and a challenge id outside g_HistChallengeList
    // leaves the game without a challenge.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    bool achievements_enabled;
    bool spare_flag_a;
    bool blind_mode;
    bool spare_flag_b;
    bool ignore_games;
    bool day_by_day;
    uint16_t autosave_frequency;  // 0 daily, 1 weekly, 2 monthly, 3 yearly, 4 disabled
    bool challenge_mode;
    uint16_t sim_break;
    uint16_t offseason_sim_break;
    bool stop_season_end;
    bool stop_challenge_end;
    bool hide_strategy_button;
    bool goalie_start;
    double injury_frequency;
    double injury_frequency_training;
    bool enable_injuries;
    uint16_t player_peak_age;
    uint16_t aging_speed;
    uint16_t physical_peak_age;
    bool enable_development;
    uint16_t hist_development;
    bool spare_flag_c;
    bool hist_expansion_draft;
    bool hist_auto_expand;
    bool hist_draft_rookies;
    bool hist_draft_classes;
    CHistChallenges* hist_challenge;  // an element of g_HistChallengeList, not owned; null for none
    bool allow_beards;
    uint16_t no_beard_percent;
    bool use_facegen;
};

// The settings of the running program; created by the main window at start-up.
extern GameSettings* g_GameSettings;

// "game_settings.dat" in the game folder.
extern const QString kGameSettingsFileName;

// Reads the settings file of a game folder into the settings. False, with a trace line, when the file
// cannot be opened or ends early (the items it held are kept, the missing ones read as zero).
bool readGameSettingsFile(GameSettings& settings, const QString& gameFolder);
// Writes the settings file of a game folder whole or not at all (writeFileWhole): a failed write leaves the old
// file as it was and is told by false, with a trace line. The game's save writes the file with its other files.
bool writeGameSettingsFile(const GameSettings& settings, const QString& gameFolder);
