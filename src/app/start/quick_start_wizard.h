// The start-game wizard's rules without a window: the start chosen, the master database imported, the world
// created and written as a quick start, and what the import put in the world taken out when the wizard closes.
#pragma once

#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/quick_start_build.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVariant>
#include <QtCore/QString>
#include <QtCore/QStringList>

class ProgressSink;
class UserMessages;

// A master database's description, from its info file.
struct MasterDatabaseInfo
{
    QString name, author, description;
};

class QuickStartWizard
{
public:
    // The pages the wizard goes through, in order.
    enum Page
    {
        DatabasePage = 0,
        LeagueDetailPage = 1,
        CreateUserPage = 6,
        SelectTeamPage = 8,
    };
    // A league's detail level, as its combo box offers them.
    enum DetailLevel
    {
        LowDetail = 0,
        MediumDetail = 1,
        FullDetail = 2,
    };

    QuickStartWizard();
    ~QuickStartWizard();
    QuickStartWizard(const QuickStartWizard&) = delete;
    QuickStartWizard& operator=(const QuickStartWizard&) = delete;

    // The info files of the two master databases (the current one, then the 2014 one).
    const QStringList& databaseInfoFiles() const { return m_infoFiles; }
    // The three texts of an info file; empty when it cannot be read.
    static MasterDatabaseInfo readInfo(const QString& infoPath);

    // The dated starts act only while no start was chosen; "Historical" leaves the date to the next continue.
    void chooseCurrent();
    void chooseOpeningDay();
    void chooseFinal2014();
    void chooseHistorical();
    // No start chosen (after a database that could not be read).
    void resetStart();
    bool startPending() const { return m_startPending; }
    bool historicalStart() const { return m_historical; }
    bool openingDayStart() const { return m_openingDay; }
    int databaseIndex() const { return m_databaseIndex; }
    master::QuickStartKind kind() const;

    // The open game saved and closed, the chosen master database read. False (the user told) when it cannot be.
    bool importDatabase(ProgressSink& progress, UserMessages& messages);
    bool imported() const { return m_imported; }
    const master::MasterImport& import() const { return m_import; }

    // One level per imported league, in list order; levels outside Low..Full count as Full.
    void setDetailLevels(const QList<int>& levels);
    const QList<int>& detailLevels() const { return m_detailLevels; }

    // The imported records taken into the world and the world completed.
    void createWorld(ProgressSink& progress);
    bool worldCreated() const { return m_worldCreated; }

    // The world written as the quick start of its kind; "Quickstart Finished", or what could not be written.
    bool writeQuickStart(UserMessages& messages);
    bool finished() const { return m_finished; }

    // The wizard closes: everything the import and world creation put in the world goes, and the builder's
    // working game is closed. Nothing happens when nothing was imported.
    void discard();

private:
    void setDated(bool openingDay, int databaseIndex);

    QStringList m_infoFiles;
    master::MasterImport m_import;
    QList<int> m_detailLevels;
    bool m_startPending = true;
    bool m_historical = false;
    bool m_openingDay = false;
    int m_databaseIndex = 0;
    bool m_imported = false;
    bool m_worldCreated = false;
    bool m_finished = false;
};

// The lists the wizard's pages show, from the world lists.
namespace quick_start_lists {

struct Column
{
    QString label;
    int width;  // below 1: the column stretches
};
struct Row
{
    QList<QVariant> cells;
};
// (name, index) pairs sorted by name: the playable leagues, the active leagues, every nation.
QList<QPair<QString, int>> playableLeagues();
QList<QPair<QString, int>> activeLeagues();
QList<QPair<QString, int>> nations();
// A league's clubs, in list order, as (full name, index), then "No Team" with -1.
QList<QPair<QString, int>> teamsOfLeague(int league);
// The six roster sets: Info, Mental, Physical, Offensive, Defensive, Goalie.
QStringList rosterSetNames();
QList<Column> rosterColumns(int rosterSet);
// A club's players in list order, one cell per column of the set; no rows for -1 or a club out of range.
QList<Row> rosterRows(int team, int rosterSet);

}  // namespace quick_start_lists
