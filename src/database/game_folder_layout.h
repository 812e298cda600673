// The layout of a game folder: its sub-folders, the pictures' and sounds' folders inside them, and what a copy of each reports.
#pragma once

#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace GameFolderLayout
{
// The sub-folders of a game folder (and of a quick start, which holds no letters).
constexpr char kGraphics[] = "graphics";
constexpr char kMessages[] = "messages";
constexpr char kSounds[] = "sounds";
// The quick starts' folder in the custom data folder.
constexpr char kQuickStarts[] = "quickstart_games";

// The media folders inside "graphics" and "sounds".
constexpr char kTeamLogos[] = "logo_teams";
constexpr char kLeagueLogos[] = "logo_leagues";
constexpr char kTournamentLogos[] = "logo_tournaments";
constexpr char kScreenBackgrounds[] = "screen_backgrounds";
constexpr char kHelmetPictures[] = "helmet_pics";
constexpr char kJerseyPictures[] = "jersey_pics";
constexpr char kArenaPictures[] = "arena_background";
constexpr char kAwardPictures[] = "award_pics";
constexpr char kTrophyPictures[] = "trophy_pics";
constexpr char kPlayerPictures[] = "player_pics";
constexpr char kPersonnelPictures[] = "personnel_pics";
constexpr char kBackgroundSounds[] = "background_sounds";
constexpr char kGoalHorns[] = "goal_horns";

// A folder of pictures or sounds inside "graphics" or "sounds": its name, and the progress steps and text of its copy
// when a game is saved under a new name.
struct MediaFolder {
    const char* name;
    int copyParts;
    const char* copyText;
};

// The pictures' folders in the order they are made and copied.
constexpr MediaFolder kPictureFolders[] = {
    {kTeamLogos, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Team Logos ...")},
    {kLeagueLogos, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy League Logos ...")},
    {kTournamentLogos, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Tournament Logos ...")},
    {kScreenBackgrounds, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Screen Backgrounds ...")},
    {kHelmetPictures, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Helmet Pics ...")},
    {kJerseyPictures, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Jersey Pics ...")},
    {kArenaPictures, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Arena Pics ...")},
    {kAwardPictures, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Award Pics ...")},
    {kTrophyPictures, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Trophy Pics ...")},
    {kPlayerPictures, 20, QT_TRANSLATE_NOOP("GameFolder", "Copy Player Pics ...")},
    {kPersonnelPictures, 20, QT_TRANSLATE_NOOP("GameFolder", "Copy Personnel Pics ...")},
};
// The arenas' pictures' folder of older games, read when a copied game has no "arena_background".
constexpr char kFormerArenaPictures[] = "arena_backgrounds";

// The sounds' folders in the order they are made and copied.
constexpr MediaFolder kSoundFolders[] = {
    {kBackgroundSounds, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Background Sounds ...")},
    {kGoalHorns, 4, QT_TRANSLATE_NOOP("GameFolder", "Copy Goal Horns ...")},
};

// The progress of copying a game folder's own files and its letters' texts.
constexpr int kFilesCopyParts = 4;
constexpr char kFilesCopyText[] = QT_TRANSLATE_NOOP("GameFolder", "Copy Files ...");
constexpr int kMessagesCopyParts = 10;
constexpr char kMessagesCopyText[] = QT_TRANSLATE_NOOP("GameFolder", "Copy Messages ...");

// "graphics/<name>" and "sounds/<name>", the paths of a media folder below the game folder.
inline QString picturePath(const char* name)
{
    return QLatin1String(kGraphics) + QLatin1Char('/') + QLatin1String(name);
}
inline QString soundPath(const char* name)
{
    return QLatin1String(kSounds) + QLatin1Char('/') + QLatin1String(name);
}
}  // namespace GameFolderLayout
