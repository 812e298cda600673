// Starting a modern game from a quick start: folder, copy, text engine, database and load, then the quick start's presets.
#include "app/start/modern_game_start.h"

#include "app/start/opening_selection.h"
#include "foundation/program_data_notices.h"

#include "database/database.h"
#include "database/base_world_import.h"
#include "database/game_folder.h"
#include "database/load_checks.h"
#include "foundation/folder_copy.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>

namespace
{
// Builds a new modern game in one pass: startModernGame creates a working folder, copies the
// chosen quick start into it, gives the folder its final name, then replaces the global text
// engine and database and loads the copy. The order matters, because the two text files applied
// afterwards look up players, injury types, clubs and leagues in the lists of the loaded world.
// Every failure on the way goes through one local function that removes the folder and tells the
// user.
QString tr(const char* text)
{
    return QCoreApplication::translate("StartScreen", text);
}

// A file that cannot be opened gives an empty list, so both callers below then change nothing.
QStringList textLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;  // a missing file is no error
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

// "presets.txt": injuries that players of the quick start carry into the new game.
void applyPresets(const QString& path)
{
    // Fields by position: 0 must read as zero, 3 is the historical id, 4 the injury name, 5 the
    // date as year/month/day, 6 the days left, 7 the level. The line
    // "0,-,-,id7,Sprain,2014/3/20,12,3" gives player id7 twelve days from 20 March 2014, stage 3
    // and, since 3 is not 5, the recovering mark.
    for (const QString& line : textLines(path)) {
        // A # anywhere in the line drops the whole line, not only one at its start.
        if (line.contains(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        // The size is tested first because fields up to 7 are read below without another check.
        if (fields.size() < 8 || fields.at(0).trimmed().toInt() != 0)
            continue;
        CPlayer* player = nullptr;
        // Id and injury name are compared untrimmed, so a blank after the comma prevents a match,
        // while the number fields are trimmed. The first active player with the id is taken.
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p && !p->IsSlotFree() && !p->retired && p->GetHistoricalId() == fields.at(3)) {
                player = p;
                break;
            }
        if (!player)
            continue;
        const QStringList date = fields.at(5).split(QLatin1Char('/'));
        // A date without exactly three parts becomes an invalid QDate; the injury is still set.
        const QDate injuryDate = date.size() == 3 ? QDate(date.at(0).toInt(), date.at(1).toInt(), date.at(2).toInt())
                                                  : QDate();
        const int level = fields.at(7).trimmed().toInt();
        // The player stores the type's position in g_InjuryTypeList, hence the loop by index. It
        // does not stop at a match, so of two types with the same name the later one stays.
        for (int i = 0; i < g_InjuryTypeList.size(); ++i) {
            const InjuryType* type = g_InjuryTypeList.at(i);
            if (!type || type->GetName() != fields.at(4))
                continue;
            player->InjuryId = i;
            player->InjuryDaysLeft = uint16_t(fields.at(6).trimmed().toInt());
            player->InjuryDate = injuryDate;
            // Level 5 is a full injury; a lower level is a stage of recovery.
            player->InjuryRecovering = level != 5;
            player->InjuryStage = uint16_t(level);
        }
    }
}

// "fake.inc": the names that clubs (kind 0) and leagues (kind 1) carry in this installation.
void applyFakeNames(const QString& path)
{
    // "0,ABC,River City,Otters" finds the club abbreviated ABC and sets its name to River City and
    // its nickname to Otters. With 1 in front, the same line gives league ABC the name River City
    // and the abbreviation Otters.
    for (const QString& line : textLines(path)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 4)
            continue;
        const int kind = fields.at(0).trimmed().toInt();
        if (kind == 0) {
            for (CTeam* team : qAsConst(g_TeamList))
                if (team && team->abbreviation == fields.at(1)) {
                    team->SetName(fields.at(2));
                    team->nickname = fields.at(3);
                    break;
                }
        } else if (kind == 1) {
            // The abbreviation is both the search key and a replaced value, so a later line must
            // name this league by its new abbreviation.
            for (CLeague* league : qAsConst(g_LeagueList))
                if (league && league->GetAbbreviation() == fields.at(1)) {
                    league->m_sName = fields.at(2);
                    league->m_sAbbreviation = fields.at(3);
                    break;
                }
        }
    }
}
}  // namespace

// A given name wins and the index is then ignored. The name is passed on unchecked;
// startModernGame tests it before use.
QString modernQuickStartFolderName(const QString& quickStartName, uint16_t quickStartIndex)
{
    if (!quickStartName.isEmpty())
        return quickStartName;
    switch (quickStartIndex) {
    case 0: return QStringLiteral("Majors.quick");
    case 1: return QStringLiteral("OpeningDay.quick");
    case 2: return QStringLiteral("Majors2014.quick");
    default: return QString();
    }
}

ModernGameStarted startModernGame(const ModernGameStart& start, ProgressSink& progress, UserMessages& messages)
{
    ModernGameStarted result;
    const QString savedGames = baseFolder(DUDA_SAVEDGAMES);
    // The folder to delete is taken from result.gameFolder, so that field must name the folder
    // that exists at the moment of failure. While it is empty, as after a refused name, nothing is
    // deleted.
    auto fail = [&](const QString& error) {
        if (!result.gameFolder.isEmpty())
            GameFolder::removeGameFolder(result.gameFolder, savedGames);
        result.gameFolder.clear();
        result.ok = false;
        result.error = error;
        messages.error(error);
        return result;
    };

    // The quick start is copied under a working name, which takes the game's name once the copy is whole.
    const GameFolder::CreateResult created = GameFolder::createGameWorkFolder(start.typedName, savedGames);
    if (!created.ok)
        return fail(tr(created.error.toUtf8().constData()));
    result.folderName = created.name;
    result.gameFolder = created.folder;

    // The quick start: a plain folder name under "quickstart_games" of the custom data.
    const QString quickName = modernQuickStartFolderName(start.quickStartName, start.quickStartIndex);
    const QString quickStart =
        QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games/") + quickName);
    // An unknown index arrives here as an empty name, and the path is then the quickstart_games
    // folder itself. The directory test alone would accept that, so the name is tested too.
    if (!isSafeFolderName(quickName) || isHistoricalDatabaseFolder(quickName) || !QFileInfo(quickStart).isDir())
        return fail(tr("The quick start %1 cannot be found.").arg(quickName));

    int files = 0;
    int folders = 0;
    countFolderContents(quickStart, files, folders);
    progress.open(files);
    QString copyError;
    const bool copied = GameFolder::copyQuickStart(quickStart, result.gameFolder, &copyError);
    progress.close();
    if (!copied)
        return fail(tr(copyError.toUtf8().constData()));
    QString finishError;
    QString gameFolder;
    if (!GameFolder::finishGameWorkFolder(created, savedGames, &gameFolder, &finishError))
        return fail(tr(finishError.toUtf8().constData()));
    // The folder has its final path now; a later failure would otherwise try to remove the working
    // path.
    result.gameFolder = gameFolder;

    progress.open(61);
    progress.update(7, tr("Setup Text Engine ..."));
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();  // a game without a text file still plays
    // A damaged text file with no good copy would write error texts into every letter of the new game.
    if (g_TextEngine->LoadRefusesGame()) {
        progress.close();
        return fail(g_TextEngine->LoadProblem());
    }
    addProgramDataNotice(g_TextEngine->LoadProblem());  // told once the game is on view

    progress.update(14, tr("Load Data ..."));
    if (g_DATABASE) {
        // Its world would otherwise stay in the lists the new game is read into.
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        g_DATABASE = nullptr;
    }
    auto* database = new DATABASE(result.folderName);
    g_DATABASE = database;
    // The lambda refers to the caller's progress object, so the connection must not outlive this
    // call: it is cut after a good load, and deleting the database ends it after a failed one.
    QObject::connect(database, &DATABASE::UpdateProgressBar,
                     [&progress](int step, const QString& text) { progress.update(step, text); });
    database->CreateGameFolders();
    // The inner scope limits the QuickStartCopyLoad object to this one LoadGame call.
    bool loaded = false;
    {
        const QuickStartCopyLoad copied(quickName);
        loaded = database->LoadGame(false);
    }
    // Comes before the test of the result, so that a failed load sets the selection to -1 and no
    // index from the former world remains.
    selectFirstClubAfterLoad(loaded);
    if (!loaded) {
        // The message is read before the database that holds it is deleted.
        const QString error = database->LastError();
        progress.close();
        delete database;
        g_DATABASE = nullptr;
        return fail(error.isEmpty() ? tr("Invalid Database Version!") : error);
    }
    QObject::disconnect(database, &DATABASE::UpdateProgressBar, nullptr, nullptr);
    addProgramDataNotice(database->DataProblems().join(QLatin1Char(' ')));

    database->m_bGameLoaded = true;
    // The last entry of g_PersonalList becomes the current manager: index 24 of 25 entries, 0 for
    // an empty list.
    g_CurrentManagerIndex = g_PersonalList.isEmpty() ? 0 : g_PersonalList.size() - 1;
    if (g_CSettings)
        g_CSettings->last_game = result.folderName;
    if (g_WorldState)
        g_WorldState->new_game = true;

    applyPresets(QDir(result.gameFolder).filePath(QStringLiteral("presets.txt")));
    if (!g_WorldState || g_WorldState->game_mode != 1)
        applyFakeNames(QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database/fake.inc")));
    progress.close();

    if (g_GameSettings)
        g_GameSettings->challenge_mode = start.careerMode;
    result.ok = true;
    return result;
}
