// CHistChallenges: one historical challenge, and the "hist_challenges.dat" file of the installation.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

class CHistChallenges
{
public:
    // The challenge with this id (its index in g_HistChallengeList); null for any other id.
    static CHistChallenges* get(int32_t id);

    CHistChallenges();

    // Both always true; a record cut short reads its missing items as zero or empty.
    bool Load(QDataStream& in);
    bool Save(QDataStream& out) const;

    // The first club of g_TeamList whose abbreviation key equals team_abbreviation (exact case); -1 for none.
    int32_t GetTeamId() const;

    int32_t id;  // equals the challenge's index in g_HistChallengeList
    uint16_t completed_count;
    QString title;
    QString description;
    uint16_t first_season;
    uint16_t last_season;
    QString team_abbreviation;
};

// The record version written into "hist_challenges.dat".
constexpr int32_t kHistChallengeFileVersion = 0;

// Reads the framed challenge records and appends them to the list; false, with the list unchanged and a
// trace line, for a damaged, short or later-version file.
bool readHistChallenges(QDataStream& in, QList<CHistChallenges*>& list);
bool writeHistChallenges(QDataStream& out, const QList<CHistChallenges*>& list);

// "hist_challenges.dat" in the "database" folder of the custom-data folder.
QString histChallengeFilePath();
// The same on a file: reading a missing file gives false without a trace line (a first start has none).
bool readHistChallengeFile(const QString& path, QList<CHistChallenges*>& list);
bool writeHistChallengeFile(const QString& path, const QList<CHistChallenges*>& list);
