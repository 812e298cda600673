// A historical game's players at the change of season: the drafts or the new players of the coming season, the
// ratings of that season with the retirements of those who left the history, and the scouts and the news.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPlayer;
struct DayContext;

// One change of season's share of the historical players file. The file is read once, on first need, and the
// read serves every league and every step of the change; the players the world takes leave it, the rest go
// with the object. Every step does nothing outside a historical game (game mode 2).
class HistoricalPlayerImport
{
public:
    // The attributes of a file player, as the file has them before any player takes his record.
    static constexpr int kAttributeCount = 51;
    struct FileRatings
    {
        uint16_t values[kAttributeCount] = {};
    };

    HistoricalPlayerImport() = default;
    ~HistoricalPlayerImport();
    HistoricalPlayerImport(const HistoricalPlayerImport&) = delete;
    HistoricalPlayerImport& operator=(const HistoricalPlayerImport&) = delete;

    // For every active league: with the rookie-draft option the league's drafts are filled and ordered (league 1
    // gets its second draft in 1972); without it the real players who start their careers next season join
    // their clubs. Before the leagues start their new season.
    void bringInNewPlayers(const DayContext& day);
    // With the development option "Recalculate player ratings before each season": every player of the history
    // takes his attributes of the coming season, and those whose history has ended or who are not in it retire.
    // A player the world made up (no historical id) is left as he is. Before the season year moves on.
    void renewRatings(const DayContext& day);
    // Scouts with a draft assignment watch the first league's draft; every human manager gets the historical
    // mode's letter. At the end of the staff's change.
    void pointScoutsAndPostNews(const DayContext& day);

    // The players who joined their clubs in bringInNewPlayers (tests and reports).
    int importedCount() const { return m_imported; }
    // Whether the file was read and could be used.
    bool fileRead() const { return m_state == FileState::Read; }

private:
    enum class FileState { NotRead, Read, Unreadable };
    // Reads the file on the first call; false (after the trace line and the managers' letter, once) when it
    // cannot be used.
    bool ensureFile(const QString& import);
    void openSecondDraft(CLeague& league, const DayContext& day);
    void fillLeagueDrafts(CLeague& league, const DayContext& day);
    void importNewPlayers(const DayContext& day);

    FileState m_state = FileState::NotRead;
    QList<CPlayer*> m_filePlayers;  // owned until the world takes one
    QHash<QString, FileRatings> m_ratings;  // by historical id, the first file player of that id
    int m_imported = 0;
};

// The injury proneness a player of the file brings at this age (moved by age, within 1 and 20), and one body
// part's proneness drawn from it (two draws; within 0 and 20).
uint16_t historicalInjuryProneness(uint16_t fileValue, int age);
uint16_t drawBodyPartProneness(uint16_t proneness);
