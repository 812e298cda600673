// Replacing the open game: its save and close, the read of a saved game, a new game over it, the league menu's nation.
#include "app/start/game_loading.h"
#include "foundation/date_text.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/start/opening_selection.h"
#include "foundation/program_data_notices.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "world/world_lookups.h"
#include "world/leagues/league.h"
#include "world/leagues/top_league.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QPair>
#include <algorithm>
#include <vector>

namespace
{
QString tr(const char* text)
{
    return QCoreApplication::translate("BaseScreen", text);
}

// The database's own progress reports reach the sink for as long as this lives.
class ProgressRelay
{
public:
    ProgressRelay(DATABASE* db, ProgressSink& progress, bool updatesOnly)
    {
        m_links.push_back(QObject::connect(db, &DATABASE::UpdateProgressBar,
                                           [&progress](int step, const QString& text) { progress.update(step, text); }));
        if (updatesOnly)
            return;
        m_links.push_back(QObject::connect(db, &DATABASE::OpenProgressBar, [&progress](int max) { progress.open(max); }));
        m_links.push_back(QObject::connect(db, &DATABASE::CloseProgressBar, [&progress] { progress.close(); }));
    }
    ~ProgressRelay()
    {
        for (const QMetaObject::Connection& link : m_links)
            QObject::disconnect(link);
    }
    ProgressRelay(const ProgressRelay&) = delete;
    ProgressRelay& operator=(const ProgressRelay&) = delete;

private:
    std::vector<QMetaObject::Connection> m_links;
};

uint16_t nationIndexOfLeague(int32_t leagueId)
{
    const CLeague* league = CLeague::get(leagueId);
    return league ? league->m_nNationIndex : uint16_t(0xFFFF);
}

const CTeam* humanManagersClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager && manager->GetTeamId() >= 0 ? CTeam::get(manager->GetTeamId()) : nullptr;
}

void dropDatabase(DATABASE* db)
{
    if (g_DATABASE == db)
        g_DATABASE = nullptr;
    delete db;
}
}  // namespace

bool saveAndCloseOpenGame(ProgressSink& progress, UserMessages& messages, int closeSteps, QString* error)
{
    DATABASE* db = g_DATABASE;
    if (!db)
        return true;
    {
        const ProgressRelay relay(db, progress, false);
        progress.open(15);
        const bool saved = db->SaveGame();
        progress.close();
        if (!saved) {
            // Closing now would throw away everything since the last good save.
            QString text = tr("The open game could not be saved, so it stays open.");
            if (!db->LastError().isEmpty())
                text += QLatin1Char(' ') + db->LastError();
            messages.error(text);
            if (error)
                *error = text;
            return false;
        }
        progress.open(closeSteps);
        db->CloseGame(true);
        progress.close();
    }
    g_UpperAreaHeight = 235;
    dropDatabase(db);
    return true;
}

bool closeOpenGameForNewWorld(ProgressSink& progress, UserMessages& messages, int closeSteps, QString* error)
{
    if (!saveAndCloseOpenGame(progress, messages, closeSteps, error))
        return false;
    if (g_WorldState) {
        const QDate date = g_WorldState->current_date;
        const int32_t year = g_WorldState->current_year;
        *g_WorldState = WorldState();
        g_WorldState->current_date = date;
        g_WorldState->current_year = year;
    }
    g_HallOfFame.reset();  // its induction date follows the current year
    return true;
}

namespace
{
// The game's name as the user knows it: the folder name without ".lg".
QString gameNameOf(const QString& folderName)
{
    return folderName.endsWith(QStringLiteral(".lg")) ? folderName.left(folderName.size() - 3) : folderName;
}

// The read of the folder (or of its backup slot) as the open game, after the open one was saved and closed.
GameLoadOutcome readSavedGame(const QString& folderName, const QString& slot, ProgressSink& progress,
                              UserMessages& messages, BackupOffer* offer)
{
    if (!saveAndCloseOpenGame(progress, messages, 17))
        return GameLoadOutcome::SaveFailed;

    progress.open(62);
    resetScreenHistory();
    progress.update(5, tr("Load Text Engine"));
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();  // a game without a text file still plays
    // A damaged text file with no good copy would write error texts into the game's letters: it is not opened.
    if (g_TextEngine->LoadRefusesGame()) {
        progress.close();
        messages.error(g_TextEngine->LoadProblem());
        return GameLoadOutcome::ReadFailed;
    }
    addProgramDataNotice(g_TextEngine->LoadProblem());  // told once the game is on view

    progress.update(10, tr("Create Database"));
    if (g_DATABASE) {
        g_DATABASE->CloseGame(false);
        dropDatabase(g_DATABASE);
    }
    auto* db = new DATABASE(folderName);
    g_DATABASE = db;
    db->SetLoadSlot(slot);
    const QMetaObject::Connection messageLink =
        QObject::connect(db, &DATABASE::messageForUser,
                         [&messages](const QString& title, const QString& text, const QString& ok,
                                     const QString& cancel, const QString& help) {
                             messages.show(title, text, ok, cancel, help);
                         });
    if (g_CSettings)
        g_CSettings->last_game = folderName;

    // A folder that is gone (a deleted last game) is not made afresh by the folder tree.
    const bool present =
        isSafeFolderName(folderName) && QFileInfo(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(folderName)).isDir();
    bool loaded = false;
    if (present) {
        const ProgressRelay relay(db, progress, true);
        db->CreateGameFolders();
        loaded = db->LoadGame(false);
    }
    selectFirstClubAfterLoad(loaded);
    QObject::disconnect(messageLink);
    if (!loaded) {
        const bool otherVersion = present && db->LastLoadFoundOtherVersion();
        const bool held = present && db->LastRefusalWasHeldGame();
        const QString reason = present ? db->LastError() : tr("The game folder cannot be found.");
        progress.close();
        dropDatabase(db);
        // A game another copy of the program has open is whole: no backup is offered, the user is told why.
        if (held) {
            messages.error(reason);
            return GameLoadOutcome::ReadFailed;
        }
        // A folder that does not load but whose rolling backup does: the user is asked whether to open that.
        if (offer && present && slot.isEmpty() && !otherVersion) {
            *offer = findLoadableBackup(folderName, reason);
            if (offer->valid())
                return GameLoadOutcome::BackupOffered;
        }
        if (otherVersion) {
            messages.error(tr("Invalid Database Version!"));
        } else {
            QString text = tr("The game %1 could not be read.").arg(folderName);
            // The database's word for an unreadable version is about versions; the folder is simply not a game.
            if (!reason.isEmpty() && reason != DATABASE::tr("Invalid Database Version!"))
                text += QLatin1Char(' ') + reason;
            messages.error(text);
        }
        return GameLoadOutcome::ReadFailed;
    }
    addProgramDataNotice(db->DataProblems().join(QLatin1Char(' ')));
    db->m_bGameLoaded = true;
    return GameLoadOutcome::Loaded;
}
}  // namespace

GameLoadOutcome loadSavedGame(const QString& folderName, ProgressSink& progress, UserMessages& messages,
                              BackupOffer* offer)
{
    return readSavedGame(folderName, QString(), progress, messages, offer);
}

GameLoadOutcome loadSavedGameBackup(const QString& folderName, const QString& slot, ProgressSink& progress,
                                    UserMessages& messages)
{
    return readSavedGame(folderName, slot, progress, messages, nullptr);
}

BackupOffer findLoadableBackup(const QString& folderName, const QString& reason)
{
    BackupOffer offer;
    if (!isSafeFolderName(folderName))
        return offer;
    const QDir game(QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(folderName));
    // The newest copy first: the slot whose world file was written last.
    QList<QPair<QDateTime, QString>> candidates;
    for (const QString& slot : DATABASE::BackupSlots()) {
        const QFileInfo world(game.filePath(slot + QStringLiteral("/world.dat")));
        if (world.isFile())
            candidates.append({world.lastModified(), slot});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const QPair<QDateTime, QString>& a, const QPair<QDateTime, QString>& b) { return a.first > b.first; });
    for (const auto& candidate : qAsConst(candidates)) {
        // Whether a copy loads is only known by loading it; the world goes again at once.
        auto* db = new DATABASE(folderName);
        g_DATABASE = db;
        db->CreateGameFolders();
        db->SetLoadSlot(candidate.second);
        const bool loaded = db->LoadGame(false);
        selectFirstClubAfterLoad(loaded);
        const QDate date = loaded && g_WorldState ? g_WorldState->current_date : QDate();
        if (loaded)
            db->CloseGame(false);
        dropDatabase(db);
        if (!loaded)
            continue;
        offer.folderName = folderName;
        offer.slot = candidate.second;
        offer.date = date;
        static const QString damagedHead = QStringLiteral("The saved game is damaged: ");
        const QString what = reason.startsWith(damagedHead) ? reason.mid(damagedHead.size()) : reason;
        offer.question = tr("The saved game %1 is damaged: %2 Open the backup of %3 instead?")
                             .arg(gameNameOf(folderName), what, dateText(date, false));
        return offer;
    }
    return offer;
}

ModernGameStarted startModernGameOverOpenGame(const ModernGameStart& start, ProgressSink& progress,
                                              UserMessages& messages)
{
    ModernGameStarted refused;
    // The name is checked before the open game is touched; startModernGame checks it again as it makes the folder.
    const QString name = GameFolder::normaliseGameName(start.typedName);
    QString error = GameFolder::checkNewGameName(name);
    if (error.isEmpty() && QDir(baseFolder(DUDA_SAVEDGAMES)).exists(name + QStringLiteral(".lg")))
        error = QStringLiteral("This game name already exists!");
    if (!error.isEmpty()) {
        refused.error = QCoreApplication::translate("StartScreen", error.toUtf8().constData());
        messages.error(refused.error);
        return refused;
    }
    if (!saveAndCloseOpenGame(progress, messages, 15, &refused.error))
        return refused;
    resetScreenHistory();
    return startModernGame(start, progress, messages);
}

uint16_t loadedGameNationIndex()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (manager && manager->GetTeamId() < 0) {
        const int nation = findNationByName(QStringLiteral("The United States"));
        return nation < 0 ? uint16_t(0xFFFF) : uint16_t(nation);
    }
    const CTeam* club = humanManagersClub();
    return club ? nationIndexOfLeague(club->GetLeagueId()) : uint16_t(0xFFFF);
}

uint16_t enteredGameNationIndex()
{
    if (const CTeam* club = humanManagersClub())
        return nationIndexOfLeague(club->GetLeagueId());
    const CLeague* top = findTopLeague();
    return top ? top->m_nNationIndex : uint16_t(0xFFFF);
}
