// GameSettings: defaults, the option setters and the "game_settings.dat" record and file.
#include "world/game_settings.h"

#include "foundation/file_utils.h"
#include "foundation/trace_log.h"
#include "world/beard_style.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/hist_challenges.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>

// Holds the options of the open game and moves them between memory and a small binary file. Reset
// gives the defaults, which Load overwrites item by item; Save writes the same items in the same
// order, as the record carries no tags. Both return true whatever happens, so the two file
// functions judge success by the state of the stream. The challenge is stored as a number and
// turned back into a pointer through g_HistChallengeList, so that list must be filled before a
// file is read.
GameSettings* g_GameSettings = nullptr;
const QString kGameSettingsFileName = QStringLiteral("game_settings.dat");

GameSettings::GameSettings()
{
    Reset();
    // The settings start without beard styles; the ones the face system loaded are let go, not left behind.
    qDeleteAll(g_BeardStyleList);
    // qDeleteAll frees the objects but leaves their pointers in the list, so the list must be
    // emptied as well.
    g_BeardStyleList.clear();
}

// The members have no initialisers in the class, so a new option needs its first value here as
// well as a place in Load and Save.
void GameSettings::Reset()
{
    achievements_enabled = true;
    spare_flag_a = true;
    blind_mode = false;
    spare_flag_b = false;
    ignore_games = false;
    day_by_day = false;
    autosave_frequency = 2;
    challenge_mode = false;
    sim_break = 1;
    offseason_sim_break = 1;
    stop_season_end = true;
    stop_challenge_end = true;
    hide_strategy_button = true;
    goalie_start = false;
    // 1.25 is none of the values SetInjuryFrequency can give, so this default matches no index.
    injury_frequency = 1.25;
    injury_frequency_training = 1.25;
    enable_injuries = true;
    player_peak_age = 24;
    aging_speed = 40;
    physical_peak_age = 23;
    enable_development = true;
    hist_development = 0;
    spare_flag_c = false;
    hist_expansion_draft = false;
    hist_auto_expand = false;
    hist_draft_rookies = true;
    hist_draft_classes = false;
    hist_challenge = nullptr;
    allow_beards = true;
    no_beard_percent = 95;
    use_facegen = true;
}

void GameSettings::SetAgingSpeed(uint16_t index)
{
    static const uint16_t speeds[] = {30, 35, 40, 45};
    aging_speed = index < 4 ? speeds[index] : 50;
}

void GameSettings::SetInjuryFrequency(uint16_t index)
{
    static const double factors[] = {0.5, 1.0, 1.5, 1.75};
    // Changes injury_frequency alone; injury_frequency_training keeps its value.
    injury_frequency = index < 4 ? factors[index] : 2.0;
}

bool GameSettings::Load(QDataStream& in)
{
    in >> achievements_enabled >> spare_flag_a >> blind_mode >> spare_flag_b >> ignore_games >> day_by_day;
    in >> autosave_frequency >> challenge_mode >> sim_break >> offseason_sim_break >> stop_season_end;
    in >> hide_strategy_button >> goalie_start;
    in >> injury_frequency >> injury_frequency_training >> enable_injuries;
    in >> player_peak_age >> aging_speed >> physical_peak_age >> enable_development >> hist_development;
    in >> spare_flag_c >> hist_expansion_draft >> hist_auto_expand >> hist_draft_rookies >> hist_draft_classes;
    in >> no_beard_percent >> use_facegen >> allow_beards;
    // Must stay 32 bits wide, as Save writes it; another width would shift stop_challenge_end
    // behind it.
    int32_t challengeId = -1;
    in >> challengeId;
    // A file that ends before the id would read 0 and pick the first challenge: it picks none.
    hist_challenge = streamOk(in) && challengeId >= 0 && challengeId < g_HistChallengeList.size()
                         ? g_HistChallengeList.at(challengeId)
                         : nullptr;
    in >> stop_challenge_end;
    return true;
}

// With one byte for a bool, two for a uint16_t, eight for a double and four for the challenge id,
// the record takes 56 bytes, and the id starts at offset 51.
bool GameSettings::Save(QDataStream& out) const
{
    out << achievements_enabled << spare_flag_a << blind_mode << spare_flag_b << ignore_games << day_by_day;
    out << autosave_frequency << challenge_mode << sim_break << offseason_sim_break << stop_season_end;
    out << hide_strategy_button << goalie_start;
    out << injury_frequency << injury_frequency_training << enable_injuries;
    out << player_peak_age << aging_speed << physical_peak_age << enable_development << hist_development;
    out << spare_flag_c << hist_expansion_draft << hist_auto_expand << hist_draft_rookies << hist_draft_classes;
    out << no_beard_percent << use_facegen << allow_beards;
    // The id is written, but Load uses the number as a list index, so the two must agree.
    out << (hist_challenge ? hist_challenge->id : int32_t(-1));
    out << stop_challenge_end;
    return true;
}

bool readGameSettingsFile(GameSettings& settings, const QString& gameFolder)
{
    const QString path = QDir(gameFolder).filePath(kGameSettingsFileName);
    QFile file(path);
    // QDir takes an empty path as the working directory, so an empty folder is refused before the
    // open is tried.
    if (gameFolder.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ERROR! Unable to read %1").arg(path), QStringLiteral("cannot open"));
        return false;
    }
    QDataStream in(&file);
    settings.Load(in);
    // Load has written into the settings by now, so false does not mean they are unchanged. Bytes
    // after the record go unnoticed.
    if (!streamOk(in)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("ERROR! Unable to read %1").arg(path), QStringLiteral("the file ends early"));
        return false;
    }
    return true;
}

bool writeGameSettingsFile(const GameSettings& settings, const QString& gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    const QString path = QDir(gameFolder).filePath(kGameSettingsFileName);
    // Made whole in memory, then written aside and put in place whole: the old file stays until the new one is
    // complete, and there is no moment without either.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The order matters: the file is touched only once the record is complete in memory.
    const bool ok = settings.Save(out) && streamOk(out) && writeFileWhole(path, bytes);
    if (!ok && g_trace_mode)
        writeTraceLine(QStringLiteral("ERROR! Unable to write %1").arg(path));
    return ok;
}
