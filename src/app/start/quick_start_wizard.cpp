// The start-game wizard's rules: starts, import, world creation, writing and discarding.
#include "app/start/quick_start_wizard.h"

#include "app/navigation/screen_history.h"
#include "app/start/master_database_import.h"
#include "app/start/opening_selection.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_stream.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDate>
#include <QtCore/QFile>

// Keeps the chosen start and carries it through import, world creation and writing. The choose
// methods set the fields from which kind() derives the start, and that kind gives the date for
// both the import and the written quick start. importDatabase() fills m_import, createWorld()
// completes the world from it and writeQuickStart() writes the result; m_imported and
// m_worldCreated turn a step called too early into a no-op. discard() clears both flags, so the
// sequence can run again.
QuickStartWizard::QuickStartWizard() : m_infoFiles(master::infoPaths()) {}

QuickStartWizard::~QuickStartWizard() = default;

MasterDatabaseInfo QuickStartWizard::readInfo(const QString& infoPath)
{
    MasterDatabaseInfo info;
    QFile file(infoPath);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    QDataStream in(&file);
    // The stream fills a second object, so the empty one is still there to return when a read
    // fails.
    MasterDatabaseInfo read;
    in >> read.name >> read.author >> read.description;
    // A short or damaged file describes nothing rather than half.
    if (in.status() == QDataStream::Ok)
        info = read;
    return info;
}

void QuickStartWizard::setDated(bool openingDay, int databaseIndex)
{
    // The first dated choice wins: later ones are ignored until resetStart() or chooseHistorical()
    // sets the flag again.
    if (!m_startPending)
        return;
    m_openingDay = openingDay;
    m_databaseIndex = databaseIndex;
    m_startPending = false;
    // kind() reads the fields set just above, so the date has to be fetched after them.
    // m_historical is left as it was: a dated choice that follows chooseHistorical() still gets
    // the historical date.
    const QDate start = master::quickStartDate(kind());
    if (g_WorldState) {
        g_WorldState->current_year = start.year();
        g_WorldState->current_date = start;
    }
}

void QuickStartWizard::chooseCurrent()
{
    setDated(false, 0);
}

void QuickStartWizard::chooseOpeningDay()
{
    setDated(true, 0);
}

void QuickStartWizard::chooseFinal2014()
{
    setDated(false, 1);
}

void QuickStartWizard::chooseHistorical()
{
    m_openingDay = false;
    m_startPending = true;
    m_historical = true;
}

void QuickStartWizard::resetStart()
{
    m_startPending = true;
    m_historical = false;
    m_openingDay = false;
    m_databaseIndex = 0;
}

master::QuickStartKind QuickStartWizard::kind() const
{
    // Historical is tested first because it can be set together with an opening day or database
    // index 1.
    if (m_historical)
        return master::QuickStartKind::Historical;
    if (m_openingDay)
        return master::QuickStartKind::OpeningDay;
    return m_databaseIndex == 1 ? master::QuickStartKind::Final2014 : master::QuickStartKind::Current;
}

bool QuickStartWizard::importDatabase(ProgressSink& progress, UserMessages& messages)
{
    if (m_imported)
        return true;
    const QDate start = master::quickStartDate(kind());
    master::MasterImport::Options options;
    // value() gives an empty path for an index outside the list, where at() would assert.
    options.infoPath = m_infoFiles.value(m_databaseIndex);
    options.worldYear = start.year();
    options.openingDay = m_openingDay;
    options.historical = m_historical;
    m_imported = importMasterDatabase(options, m_import, progress, messages);
    QString missing;
    // A database that reads well can still lack the leagues a historical start needs. Its records
    // are dropped and the flag taken back, so a later call imports afresh instead of returning
    // early.
    if (m_imported && m_historical && !master::holdsHistoricalLeagues(m_import, missing)) {
        m_import.clear();
        messages.error(missing);
        m_imported = false;
    }
    if (m_imported)
        m_detailLevels = QList<int>();
    return m_imported;
}

void QuickStartWizard::setDetailLevels(const QList<int>& levels)
{
    m_detailLevels.clear();
    for (int i = 0; i < m_import.importedLeagues.size(); ++i) {
        // A league without an entry gets Full. With three imported leagues, {0, 7} becomes {0, 2,
        // 2}; entries beyond the last league are ignored.
        const int level = levels.value(i, FullDetail);
        m_detailLevels.append(level >= LowDetail && level <= FullDetail ? level : FullDetail);
    }
}

void QuickStartWizard::createWorld(ProgressSink& progress)
{
    if (!m_imported || m_worldCreated)
        return;
    master::completeImportedWorld(m_import, kind(), progress);
    // The window starts on the manager's club, the back and next buttons with ten empty places.
    selectManagersClub();
    resetScreenHistory();
    m_worldCreated = true;
}

bool QuickStartWizard::writeQuickStart(UserMessages& messages)
{
    if (!m_worldCreated)
        return false;
    // A historical start takes its date from the first continue after the database page.
    const QDate start = master::quickStartDate(kind());
    if (g_WorldState) {
        g_WorldState->current_year = start.year();
        g_WorldState->current_date = start;
    }
    QString problem;
    // A failed write leaves m_worldCreated set, so writing can be tried again without a new
    // import.
    if (!master::writeQuickStart(kind(), problem)) {
        messages.error(
            QCoreApplication::translate("QuickStartBuild", "The quickstart could not be written: %1").arg(problem));
        return false;
    }
    m_finished = true;
    messages.show(QCoreApplication::translate("QuickStartBuild", "Quickstart"),
                  QCoreApplication::translate("QuickStartBuild", "Quickstart Finished"), QStringLiteral("OK"));
    return true;
}

void QuickStartWizard::discard()
{
    if (!m_imported)
        return;
    m_import.clear();
    if (g_DATABASE) {
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        // The globals are set to null after deletion because other code tests them, as the check
        // above does.
        g_DATABASE = nullptr;
    }
    delete g_TextEngine;
    g_TextEngine = nullptr;
    m_imported = false;
    m_worldCreated = false;
}
