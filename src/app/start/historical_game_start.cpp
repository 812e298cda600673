// Starting a historical game: the choices written, the name checked, the historical database loaded into a new game
// and turned into the chosen season's world, or everything of this run taken back on a failure.
#include "app/start/historical_game_start.h"

#include "app/start/opening_selection.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "foundation/globals.h"
#include "foundation/program_data_notices.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("StartScreen", text);
}

void writeChoices(const HistoricalGameStart& start, uint16_t season, bool careerMode)
{
    if (g_GameSettings) {
        const bool challenge = start.challenge != nullptr;
        g_GameSettings->hist_challenge = start.challenge;
        g_GameSettings->hist_draft_rookies = challenge || start.draftRookies;
        g_GameSettings->hist_draft_classes = challenge || start.draftRookies;
        g_GameSettings->hist_auto_expand = challenge || start.autoExpand;
        g_GameSettings->hist_expansion_draft = challenge || start.holdExpansionDraft;
        g_GameSettings->hist_development = challenge ? 0 : start.developmentMode;
        g_GameSettings->challenge_mode = careerMode;
    }
    if (g_WorldState) {
        g_WorldState->current_date = QDate(season, 10, 7);
        g_WorldState->current_year = season;
        g_WorldState->game_mode = 2;
    }
}

void dropDatabase()
{
    if (!g_DATABASE)
        return;
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
}

}  // namespace

HistoricalGameStarted startHistoricalGame(const HistoricalGameStart& start, ProgressSink& progress,
                                          UserMessages& messages)
{
    HistoricalGameStarted result;
    const QString savedGames = baseFolder(DUDA_SAVEDGAMES);
    // The reports of this run reach the caller's sinks only while it runs: the database outlives it.
    QList<QMetaObject::Connection> reports;
    auto disconnectReports = [&reports]() {
        for (const QMetaObject::Connection& c : qAsConst(reports))
            QObject::disconnect(c);
        reports.clear();
    };
    auto fail = [&](const QString error, bool told) {  // a copy: the text may belong to the database it drops
        disconnectReports();
        dropDatabase();
        if (!result.gameFolder.isEmpty())
            GameFolder::removeGameFolder(result.gameFolder, savedGames);
        result.gameFolder.clear();
        result.ok = false;
        result.error = error;
        if (!told)
            messages.error(error);
        return result;
    };

    const uint16_t season = start.challenge ? start.challenge->first_season : start.season;
    const bool careerMode = start.challenge ? true : start.careerMode;
    if (season < kFirstHistoricalSeason || season > kLastHistoricalSeason)
        return fail(tr("There is no historical season %1.").arg(season), false);
    writeChoices(start, season, careerMode);

    // The world is built and first saved in a working folder, which takes the game's name once that save is whole.
    const GameFolder::CreateResult created = GameFolder::createGameWorkFolder(start.typedName, savedGames);
    if (!created.ok)
        return fail(tr(created.error.toUtf8().constData()), false);
    result.folderName = created.name;
    result.gameFolder = created.folder;

    dropDatabase();
    auto* database = new DATABASE(result.folderName);
    database->BuildInWorkFolder(QFileInfo(created.folder).fileName(), created.name);
    g_DATABASE = database;
    reports << QObject::connect(database, &DATABASE::OpenProgressBar,
                                [&progress](int maximum) { progress.open(maximum); });
    reports << QObject::connect(database, &DATABASE::UpdateProgressBar,
                                [&progress](int step, const QString& text) { progress.update(step, text); });
    reports << QObject::connect(database, &DATABASE::CloseProgressBar, [&progress]() { progress.close(); });
    QString toldError;
    reports << QObject::connect(
        database, &DATABASE::messageForUser,
        [&messages, &toldError](QString title, QString text, QString ok, QString cancel, QString help) {
            toldError = text;
            messages.show(title, text, ok, cancel, help);
        });

    progress.open(60);
    const bool loaded = database->LoadGame(true);
    selectFirstClubAfterLoad(loaded);
    progress.close();
    if (!loaded)
        return fail(database->LastError(), false);

    bool failed = false;
    DATABASE::CreateWorld(QDir(result.gameFolder), &failed, season, start.challenge ? false : start.initialDraft,
                          careerMode, result.folderName);
    progress.close();
    if (failed)
        return fail(toldError, true);
    // A damaged text file with no good copy wrote error texts into the new game's letters: it is refused, as the
    // other new games are. A mended text or storyline file is told once the game is on view.
    if (g_TextEngine && g_TextEngine->LoadRefusesGame())
        return fail(g_TextEngine->LoadProblem(), false);
    if (g_TextEngine)
        addProgramDataNotice(g_TextEngine->LoadProblem());
    addProgramDataNotice(database->DataProblems().join(QLatin1Char(' ')));
    selectManagersClubOrFirst();
    openScreenHistorySlots();
    disconnectReports();
    result.ok = true;
    return result;
}
