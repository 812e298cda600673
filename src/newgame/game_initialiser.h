// The game initialiser: turns a world complete in memory into a saved game that plays from its first day.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>
#include <functional>

class CLeague;
class CPersonal;
class CTeam;
class DATABASE;
class ProgressSink;
class UserMessages;

// What the manager pages hand over when the user confirms his manager.
struct GameInitRequest {
    int32_t managerIndex = -1;          // the human manager in g_PersonalList
    int32_t newJobTeam = -1;            // his club of the new job; -1: he starts unemployed
    uint16_t offensivePreference = 2;   // 0 very defensive .. 4 very offensive
    uint16_t physicalPreference = 2;    // 0 very physical .. 4 very non-physical
    bool reDraft = false;               // the expansion club re-drafts instead of playing to the start date
    bool careerRestart = false;         // a new manager in a running world: most preparation is skipped
    // Several human managers set up at once: each takes the club of his new job, subscribes to its news,
    // keeps his preferences; no junior league is filled and no day is played; with two or more of them no
    // manager is the current one.
    bool humanSetUp = false;
    // Stores the manager page into the manager record (may be empty).
    std::function<void()> saveChanges;
    // Empty: "ethnicities.txt" and "vegas_exp_draft_list.txt" in the custom-data folder's "database" folder.
    QString ethnicityFile;
    QString expansionListFile;
};

struct GameInitResult {
    bool saved = false;        // the new game is complete on disk; only then is it handed over
    bool prepared = false;     // the world is ready for its first day (a failed save then needs only saveGame)
    QString error;             // the user's message when it is not
    int jobOffers = 0;         // clubs that offered the unemployed manager their post
    int juniorPlayersAdded = 0;
    int simulatedDays = 0;     // days played forward to the start date
};

// Runs the whole pass of a new game. The core never pumps the event loop: the progress sink's window may.
class GameInitialiser
{
public:
    GameInitialiser(DATABASE* db, ProgressSink& progress, UserMessages& messages);

    // Hires the manager, creates his job openings, fills the junior leagues, prepares the world, plays a modern
    // game forward (or runs its expansion draft) and saves. A failed save is reported, never handed over.
    GameInitResult run(const GameInitRequest& request);

    // Saves the prepared game (again, after a save that failed) without preparing the world a second time.
    GameInitResult saveGame();

    // --- The steps, callable alone (each file named after its step).
    // The human manager takes his job (his control settings, the club's former management released).
    void hireHumanManagers(const GameInitRequest& request);
    // All eight news categories of league 0, of the manager's club and of its league.
    static void subscribeToOwnNews(CPersonal& manager);
    // Job openings for an unemployed human manager; returns the number of clubs that approached him.
    int createJobOpenings(CPersonal& manager);
    // Fills every junior club to its league's roster maximum; returns the players added.
    int fillJuniorLeagues();
    // The world preparation phases.
    void prepareWorld(bool careerRestart);
    // Plays the world forward until the manager's league is about to open its pre-season; returns the days
    // played. Never beyond `lastDate` (default: 17 September of the start year, or, for a start after it, one
    // year after the start).
    int simulateToStartDate(QDate lastDate = QDate());
    // The expansion club's re-draft from the expansion list file.
    void runExpansionDraft(const QString& listFile);

    // Rows of five face-group weights read from an ethnicity file (first line a header; fields 2 to 6 of every
    // further line); no rows for a missing file.
    static QList<QVector<uint16_t>> readEthnicityFile(const QString& path);

    // The league-level band and club counts of the job openings by the manager's reputation.
    struct OfferBand {
        double low;
        double high;
    };
    static OfferBand firstWaveBand(uint16_t reputation);
    // The counts draw from the program-wide generator (each formula its own draw).
    static int firstWaveCount(uint16_t reputation);
    static int secondWaveCount(uint16_t reputation);

    // Progress granularity of the preparation: players per step and clubs per step.
    static int playerStep(int players) { return players > 1000 ? 250 : 100; }
    static int clubStep(int clubs) { return clubs > 500 ? 10 : 5; }

    // A staff member leaves the club he ran: no seat, no salary, no contract, his season there marked as ended
    // and his job closed today.
    static void releaseFromClub(CPersonal& person, int32_t staffId, CTeam& team);

private:
    int approachClubs(CPersonal& manager, QList<CTeam*>& candidates, int wanted);

    DATABASE* m_db;
    ProgressSink& m_progress;
    UserMessages& m_messages;
};
