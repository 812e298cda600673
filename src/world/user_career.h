// The user's finished managing careers, kept across games in "user_stats.dat".
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;
class StaffSeasonRecord;

// One finished career of the user.
class UserCareer
{
public:
    UserCareer() = default;
    ~UserCareer();
    UserCareer(const UserCareer&) = delete;
    UserCareer& operator=(const UserCareer&) = delete;

    bool Save(QDataStream& out) const;
    // Replaces the season records with those read. False when the stream is damaged or short.
    bool Load(QDataStream& in);

    QString name;             // the manager's full name
    uint16_t reputation = 0;  // when the career ended
    bool flag = false;
    QList<StaffSeasonRecord*> seasons;  // owned copies of his season records; null entries are skipped
};

// The sums of a career's regular-season records (kind 1); the other kinds never count.
struct CareerSums
{
    uint16_t score = 0;  // the sums stay within 16 bits, as the file keeps them
    uint16_t wins = 0;
    uint16_t losses = 0;
    uint16_t overtimeLosses = 0;
    uint16_t games = 0;  // wins + losses + overtime losses
    uint16_t championships = 0;
    uint16_t managerOfYear = 0;
    uint16_t seasons = 0;   // counted regular seasons, one per distinct year
    int32_t firstYear = -1;  // -1 without a counted season
    int32_t lastYear = -1;
};
CareerSums sumCareer(const QList<StaffSeasonRecord*>& seasons);

// Record version written at the head of "user_stats.dat".
constexpr int32_t kUserStatsVersion = 0;

// "<custom data folder>/database/user_stats.dat".
QString userStatsFilePath();

// The "user_stats.dat" stream: record version, count, careers.
bool saveUserCareers(QDataStream& out, const QList<UserCareer*>& careers);
// Appends the careers read to the list (owned by it) and gives the record version read. A damaged or short
// stream, or one of a later record version, gives false, a trace line, and appends nothing.
bool loadUserCareers(QDataStream& in, QList<UserCareer*>& careers, int32_t* version = nullptr);

// Rewrites the whole file from the list, replacing it only once the new file is complete. A file that could not be
// read is first kept beside it as "user_stats.dat.damaged", so the careers it may still hold are not overwritten.
bool writeUserStatsFile(const QList<UserCareer*>& careers);
// Empties the list and reads the file into it. A missing file is a first run: true with an empty list. A file that
// is there but cannot be read whole gives false and is remembered as damaged (userStatsFileDamaged).
bool readUserStatsFile(QList<UserCareer*>& careers, int32_t* version = nullptr);
// The last read found the file damaged and no write has kept it aside yet.
bool userStatsFileDamaged();
// Where writeUserStatsFile keeps a damaged file.
QString damagedUserStatsFilePath();

// Deletes the careers and empties the list.
void clearUserCareers(QList<UserCareer*>& careers);
