// CAchievements: the manager's achievements across all games, their built-in definitions and "achievements.dat".
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

// Icon families of the achievements list.
enum AchievementKind : uint16_t {
    ACHIEVEMENT_KIND_AWARDS = 0,
    ACHIEVEMENT_KIND_INTERNATIONAL = 1,
    ACHIEVEMENT_KIND_LEAGUE = 2,
    ACHIEVEMENT_KIND_PLAYER = 3,
    ACHIEVEMENT_KIND_TRANSACTION = 4,
    ACHIEVEMENT_KIND_CHALLENGE = 5,
};

class CAchievements
{
public:
    // The achievement with this id (its index in g_AchievementList); null for any other id.
    static CAchievements* get(int32_t id);

    CAchievements() = default;

    // Stream form: id, achieved, title, description, level, kind. Load reads a record cut short as far as
    // it goes; the stream's status tells.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
    // The icon label's style sheet: the kind's icon family in the current skin, with the medal of a reached
    // achievement ("1" to "3") or "n" for one still to be reached. Empty for an unknown kind or medal.
    QString GetIconStyleSheet() const;

    int32_t id = 0;
    bool achieved = false;
    QString title;
    QString description;
    uint16_t level = 1;  // the medal: 1, 2 or 3
    uint16_t kind = ACHIEVEMENT_KIND_AWARDS;
};

// Achievement slots reached and not yet shown, and historical challenges completed and not yet shown;
// the achievement notice empties them.
extern QList<int32_t> g_NewAchievementQueue;
extern QList<int32_t> g_CompletedChallengeQueue;

// Empties g_AchievementList (deleting its entries) and appends the 86 built-in achievements, none reached.
void defineAchievements();
// The achievement in that slot of g_AchievementList; null outside the list (a file of an older build can
// hold fewer).
CAchievements* AchievementAt(int32_t position);
// The number of slots of g_AchievementList.
int32_t AchievementCount();
// Marks the achievement in that slot reached and queues it for the notice (g_NewAchievementQueue), with a
// trace line naming its key; false, changing nothing, when the slot is missing or was reached before.
bool GrantAchievement(int32_t position, const QString& traceKey);

// The record version written into "achievements.dat".
constexpr int32_t kAchievementFileVersion = 1;

// "achievements.dat" in the "database" folder of the custom-data folder; empty before the folders are set.
QString achievementFilePath();
// Version, count and records; a version of 0 or less holds nothing (true, the list unchanged). A damaged or
// cut file, or one of a later version, gives false with a trace line and leaves the list as it was.
bool readAchievements(QDataStream& in, QList<CAchievements*>& list);
bool writeAchievements(QDataStream& out, const QList<CAchievements*>& list);
// The same on a file; a missing file gives false without a trace line. Writing replaces the file only once
// it is written whole.
bool readAchievementFile(const QString& path, QList<CAchievements*>& list);
bool writeAchievementFile(const QString& path, const QList<CAchievements*>& list);
// Start-up: fills g_AchievementList from the file; when that yields nothing, defines the built-in ones and
// writes the file at once. True when the list came from the file.
bool loadAchievements();
