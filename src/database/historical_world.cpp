// DATABASE::CreateWorld: the order of the phases that turn the historical database into one season's world, the
// ethnicity table, the copy of the shared pictures and sounds, and the stop on a folder that cannot be made.
#include "database/historical_world.h"
#include "foundation/program_data_notices.h"

#include "database/base_world_import.h"
#include "database/database.h"
#include "database/load_completion.h"
#include "database/game_folder.h"
#include "database/game_folder_copy.h"
#include "database/game_folder_layout.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>

namespace historical_world {

QString tr(const char* text)
{
    return QCoreApplication::translate("DATABASE", text);
}

void openProgress(int maximum)
{
    if (g_DATABASE)
        emit g_DATABASE->OpenProgressBar(maximum);
    QCoreApplication::processEvents();
}

void stepProgress(int step, const QString& text)
{
    if (g_DATABASE)
        emit g_DATABASE->UpdateProgressBar(step, text);
    pumpProgressEvents();
}

void closeProgress()
{
    if (g_DATABASE)
        emit g_DATABASE->CloseProgressBar();
}

bool leaguePlaysSeason(int position, int year)
{
    switch (position) {
    case kTopLeague: return true;
    case kSeventiesLeague: return year >= kFirstSeventiesSeason && year <= kLastSeventiesSeason;
    case kWesternLeague: return year >= kFirstWesternSeason && year <= kLastWesternSeason;
    default: return false;
    }
}

int careerFirstSeason(const CPlayer& player)
{
    return player.HistDebutYear;
}

int careerLastSeason(const CPlayer& player)
{
    return player.HistLateYear;
}

SeasonPlace seasonPlaceOf(const TeamSeasonRecord& record)
{
    return SeasonPlace{record.storedId1, record.storedId2, record.storedInteger > 0 ? record.storedInteger : -1};
}

int32_t draftLeagueOf(const Draft& draft)
{
    return draft.m_iExpansionLeagueId;
}

int draftYearOf(const Draft& draft)
{
    return draft.m_nSeasonYear;
}

Draft* nextYearsDraft(const Draft& draft)
{
    if (draft.m_bExpansionDraft || draft.m_bInitialDraft || draft.m_nSeasonYear == 0)
        return nullptr;
    for (Draft* other : qAsConst(g_DraftList))
        if (other && other != &draft && !other->m_bExpansionDraft && !other->m_bInitialDraft &&
            draftLeagueOf(*other) == draftLeagueOf(draft) && draftYearOf(*other) == draftYearOf(draft) + 1)
            return other;
    return nullptr;
}

}  // namespace historical_world

namespace {

using namespace historical_world;

// The face-group weights by ethnicity, read once a run from the custom data; a missing file leaves it empty.
void fillEthnicityTable()
{
    if (!g_EthnicityList.isEmpty())
        return;
    const QString customData = baseFolder(DUDA_CUST_DATA);
    if (customData.isEmpty())
        return;
    QFile file(programDataFile(QStringLiteral("database/ethnicities.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.readLine();  // the header
    while (!in.atEnd()) {
        const QStringList columns = in.readLine().split(QLatin1Char(','));
        if (columns.size() < 2)
            continue;
        QVector<uint16_t> row;
        for (int c = 2; c <= 6; ++c) {
            bool ok = false;
            const uint value = columns.value(c).trimmed().toUInt(&ok, 10);
            row.append(ok && value <= 0xffff ? uint16_t(value) : uint16_t(0));
        }
        g_EthnicityList.append(row);
    }
}

// Copies the plain files of one folder, by name; an existing target stays and a failed copy is passed over.
void copyPlainFiles(const QDir& source, const QDir& target)
{
    if (!source.exists())
        return;
    const QStringList names = source.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        QFile::copy(source.filePath(name), QStringLiteral("%1/%2").arg(target.path(), name));
}

// The game's picture and sound folders with the quick start's shared files; the message of the first folder that
// cannot be made, empty when all were.
QString copySharedFiles(const QDir& gameFolder)
{
    const QDir source(historicalQuickStartFolder());
    using namespace GameFolderLayout;
    QString made = GameFolder::makePictureFolders(gameFolder);
    if (!made.isEmpty())
        return made;
    for (const MediaFolder& folder : kPictureFolders)
        copyPlainFiles(QDir(source.filePath(picturePath(folder.name))), QDir(gameFolder.filePath(picturePath(folder.name))));
    made = GameFolder::makeSoundFolders(gameFolder);
    if (!made.isEmpty())
        return made;
    for (const MediaFolder& folder : kSoundFolders)
        copyPlainFiles(QDir(source.filePath(soundPath(folder.name))), QDir(gameFolder.filePath(soundPath(folder.name))));
    return QString();
}

// The selection has taken the world apart: the records it set aside are freed with the rest of the world.
void discardWorkAndWorld(Work& work, const QDir& gameFolder)
{
    qDeleteAll(work.oldPlayers);
    qDeleteAll(work.oldTeams);
    for (CLeague* league : qAsConst(work.oldLeagues))
        g_LeagueList.append(league);  // CloseGame frees a league's games with it
    qDeleteAll(work.oldStaff);
    for (Arena* arena : qAsConst(work.oldArenas))
        g_ArenaList.append(arena);
    work = Work();
    if (g_DATABASE)
        g_DATABASE->CloseGame(false);
    GameFolder::removeGameFolder(gameFolder.absolutePath(), baseFolder(DUDA_SAVEDGAMES));
}

}  // namespace

void DATABASE::CreateWorld(QDir gameFolder, bool* failed, quint16 seasonYear, bool initialDraft, bool challengeMode,
                           QString gameName)
{
    Work work;
    work.year = seasonYear;

    openProgress(5);
    stepProgress(1, tr("Processing..."));
    takeWorldAside(work);
    linkCurrentDrafts(work);
    stepProgress(2, tr("Processing..."));
    fillEthnicityTable();

    const QString folderError = copySharedFiles(gameFolder);
    if (!folderError.isEmpty()) {
        if (g_DATABASE)
            emit g_DATABASE->messageForUser(tr("Error!"), folderError, tr("OK"), QString(), QString());
        if (failed)
            *failed = true;
        // The lists were emptied already: a world of nothing would be opened, so it is cleared and its folder
        // goes with it.
        closeProgress();
        discardWorkAndWorld(work, gameFolder);
        return;
    }

    stepProgress(3, tr("Processing..."));
    selectSeason(work);
    stepProgress(4, tr("Processing..."));
    deleteDroppedTeams(work);
    stepProgress(5, tr("Processing..."));
    closeProgress();
    openProgress((g_PlayerList.size() + g_RetiredPlayerList.size()) / 100 + 5);
    stepProgress(1, tr("Create World"));
    linkSeasonRules(work);
    renumberReferences(work);
    rebuildCareerLines(work);
    buildSchedules(work);

    closeProgress();
    openProgress(g_PlayerList.size());
    generateAttributes(work);
    closeProgress();
    openProgress(g_PlayerList.size());
    createContracts(work);
    addFreePlayers();

    closeProgress();
    openProgress(g_TeamList.size());
    generateStaff(work);
    closeProgress();
    openProgress(g_PersonalList.size());
    addPhilosophies();
    closeProgress();
    if (g_DATABASE)
        finishFolderAndTables(*g_DATABASE);
    setStaffContracts();

    openProgress(g_TeamList.size());
    setSeasonCalendar(work);
    runTeamAi(work);
    closeProgress();
    openProgress(g_TeamList.size());
    trimTeamHistory(work, gameName);
    closeProgress();

    if (g_DATABASE)
        createLeagueEvents(*g_DATABASE, work);
    InitJerseyNumberPools();
    orderRosters();
    if (initialDraft && g_DATABASE)
        createInitialDraft(*g_DATABASE);
    addDefaultAwards();

    if (g_GameSettings)
        g_GameSettings->challenge_mode = challengeMode;
    CreateRecordBooks(false);
    // The portraits of people without a photo: the new game's own, copied in above, as a load reads them.
    if (g_DATABASE)
        loadDefaultPictures(*g_DATABASE);
}
