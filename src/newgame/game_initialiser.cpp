// The game initialiser's pass: preferences, the manager's job, the ethnicity table, the steps in order, the save.
#include "newgame/game_initialiser.h"
#include "foundation/program_data_notices.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "newgame/manager_model.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GameInitialiser", text);
}

// When the folder list is too short to hold the custom-data entry, the base is empty and the path
// is relative to the working directory.
QString customDatabaseFile(const QString& name)
{
    const QString base = g_FolderList.size() > DUDA_CUST_DATA ? g_FolderList.at(DUDA_CUST_DATA) : QString();
    return QDir(base).filePath(QStringLiteral("database/") + name);
}

}  // namespace

// The staff id is compared with the club's two seats, so a seat held by somebody else is left
// alone. hireHumanManagers passes the person's index in g_PersonalList as this id.
void GameInitialiser::releaseFromClub(CPersonal& person, int32_t staffId, CTeam& team)
{
    person.teamId = -1;
    if (team.headCoachId == staffId)
        team.headCoachId = -1;
    if (team.generalManagerId == staffId)
        team.generalManagerId = -1;
    person.salary = 0;
    person.contractYears = 0;
    const int32_t season = g_WorldState ? g_WorldState->current_year : 0;
    // The club and its league come from the team argument, because the person's own team id has
    // already been cleared above. Without a matching season record nothing is marked.
    if (StaffSeasonRecord* record = person.FindSeasonRecord(team.GetLeagueId(), -1, team.id, season, 1))
        record->fired = true;
    person.CloseJobHistoryEntry();
}

void GameInitialiser::subscribeToOwnNews(CPersonal& manager)
{
    const bool all[8] = {true, true, true, true, true, true, true, true};
    manager.AddLeagueSubscription(0, all);
    if (const CTeam* team = CTeam::get(manager.teamId)) {
        manager.AddTeamSubscription(team->id, all);
        // League 0 was subscribed above, so only ids above 0 are added here; a manager in league 0
        // is not subscribed to it a second time. A manager without a club gets league 0 alone.
        if (team->GetLeagueId() > 0)
            manager.AddLeagueSubscription(team->GetLeagueId(), all);
    }
}

GameInitialiser::GameInitialiser(DATABASE* db, ProgressSink& progress, UserMessages& messages)
    : m_db(db), m_progress(progress), m_messages(messages)
{
}

QList<QVector<uint16_t>> GameInitialiser::readEthnicityFile(const QString& path)
{
    QList<QVector<uint16_t>> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.readLine();  // the header
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A blank line yields no row, so row numbers count only the lines that hold text.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        QVector<uint16_t> row(5, 0);
        for (int i = 0; i < 5; ++i) {
            bool ok = false;
            // The first two fields are skipped. A field that is absent, not a number, negative or
            // above 65535 becomes 0, so a row has five values however short its line:
            // "a,b,10,20,x" gives 10, 20, 0, 0, 0.
            const uint value = fields.size() > i + 2 ? fields.at(i + 2).trimmed().toUShort(&ok) : 0;
            row[i] = ok ? uint16_t(value) : 0;
        }
        rows.append(row);
    }
    return rows;
}

// Handles the human managers in list order: settle the club, set the control flags, clear the
// former management, then hire. It reads the job from the record, so the manager page must be
// stored before the call.
void GameInitialiser::hireHumanManagers(const GameInitRequest& request)
{
    for (int32_t index = 0; index < g_PersonalList.size(); ++index) {
        CPersonal* human = g_PersonalList.at(index);
        if (!human || !human->humanManager)
            continue;
        // When managers are set up together, each has his own chosen club. Otherwise the request's
        // club applies only to the manager it names, and other human managers stay with the club
        // they have.
        const int32_t teamId = request.humanSetUp ? newJobTeam(*human)
                               : index == request.managerIndex ? request.newJobTeam
                                                               : human->teamId;
        // The check keeps a manager from being listed twice when this step runs again in a world
        // that already knows him.
        if (!g_HumanManagerList.contains(human))
            g_HumanManagerList.append(human);

        // The control settings (the ai flags: true when his staff does the task, false when he does it himself).
        if (human->job == JOB_GM_HEAD_COACH) {
            human->aiLineups = human->aiRosterMoves = human->aiTransactions = human->aiTrades = false;
            human->aiTactics = human->aiTraining = false;
            human->coachGames = true;
        } else if (human->job == JOB_GENERAL_MANAGER) {
            // A general manager leaves lineups, tactics and training to his staff and keeps roster
            // moves, transactions and trades. Jobs other than the two handled here keep their
            // flags as they are.
            human->aiLineups = true;
            human->aiRosterMoves = human->aiTransactions = human->aiTrades = false;
            human->aiTactics = human->aiTraining = true;
            human->coachGames = true;
        }

        CTeam* team = CTeam::get(teamId);
        if (!team) {
            // The -1 set here is what run looks for when it creates job openings. A human manager
            // outside this request keeps his team id even if it leads to no club.
            if (index == request.managerIndex || request.humanSetUp)
                human->teamId = -1;  // he chose to start unemployed
            continue;
        }
        for (int32_t s = 0; s < g_PersonalList.size(); ++s) {
            CPersonal* staff = g_PersonalList.at(s);
            if (!staff || staff == human || staff->teamId != team->id)
                continue;
            const bool runsClub = staff->job == JOB_GM_HEAD_COACH || staff->job == JOB_GENERAL_MANAGER;
            // A head coach loses his post only to a manager who also coaches; under a pure general
            // manager he stays.
            const bool coachToGo = human->job == JOB_GM_HEAD_COACH && staff->job == JOB_HEAD_COACH;
            if (runsClub || coachToGo)
                releaseFromClub(*staff, s, *team);
        }
        // Comes after the loop, so the former management has given up its seats before the new
        // manager is hired.
        human->HireByTeam(team, false, human->job == JOB_GENERAL_MANAGER);
    }
}

// The order carries the data: the page is stored, the managers are hired from it, job openings go
// to those left without a club, and only then is the world prepared, played forward and saved. A
// missing manager or world state ends the pass before anything is changed.
GameInitResult GameInitialiser::run(const GameInitRequest& request)
{
    GameInitResult result;
    CPersonal* manager = CPersonal::get(request.managerIndex);
    if (!manager || !g_WorldState) {
        result.error = tr("No manager to start the game with!");
        m_messages.error(result.error);
        return result;
    }

    // Preferences and the break settings of a new game (managers set up together keep their own).
    if (!request.humanSetUp) {
        manager->offensivePreference = request.offensivePreference;
        manager->physicalPreference = request.physicalPreference;
        if (g_GameSettings) {
            g_GameSettings->sim_break = 1;
            g_GameSettings->offseason_sim_break = 1;
        }
        for (CPersonal* person : qAsConst(g_PersonalList))
            if (person)
                person->RateSeason(true);
    }

    const QString initializing = tr("Initializing Game");
    m_progress.open(4);
    m_progress.update(1, initializing);
    // Runs before hireHumanManagers, which reads the job from the record this callback fills.
    if (request.saveChanges)
        request.saveChanges();
    m_progress.update(2, initializing);

    if (!request.careerRestart) {
        // A table that is already loaded is kept, so the file is read only when the list is empty.
        if (g_EthnicityList.isEmpty()) {
            const QString path =
                request.ethnicityFile.isEmpty() ? programDataFile(QStringLiteral("database/ethnicities.txt")) : request.ethnicityFile;
            g_EthnicityList = readEthnicityFile(path);
        }
        // A career restart skips this and so keeps the year in which the running world began.
        g_WorldState->start_year = uint16_t(g_WorldState->current_year);
    }

    hireHumanManagers(request);
    int humans = 0;
    for (CPersonal* human : qAsConst(g_PersonalList)) {
        if (!human || !human->humanManager)
            continue;
        ++humans;
        if (request.humanSetUp)
            subscribeToOwnNews(*human);
    }

    m_progress.update(3, initializing);
    // Managers who share a world take turns: none of them is the current one.
    g_CurrentManagerIndex = request.humanSetUp && humans > 1 ? 0xFFFF : request.managerIndex;

    for (CPersonal* human : qAsConst(g_PersonalList)) {
        if (!human || !human->humanManager)
            continue;
        // Hiring has settled the team ids by now, so -1 means a manager who really has no club.
        // With several of them the offers add up to one total.
        if (human->teamId == -1)
            result.jobOffers += createJobOpenings(*human);
    }
    m_progress.update(4, initializing);
    m_progress.close();

    if (!request.careerRestart && !request.humanSetUp)
        result.juniorPlayersAdded = fillJuniorLeagues();

    prepareWorld(request.careerRestart);

    // Only a single manager's new game in mode 0 reaches the start date by simulation or holds the
    // draft, and it does one or the other. In the remaining cases simulatedDays stays 0.
    if (g_WorldState->game_mode == 0 && !request.careerRestart && !request.humanSetUp) {
        if (!request.reDraft) {
            result.simulatedDays = simulateToStartDate();
        } else {
            runExpansionDraft(request.expansionListFile.isEmpty()
                                  ? customDatabaseFile(QStringLiteral("vegas_exp_draft_list.txt"))
                                  : request.expansionListFile);
        }
    }

    // The new game's books open with what the days before its start accrued, booked once.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active)
            team->BookMonthlySalaries();

    // The manager starts with the shortlist a loaded game gives him, so that the game saves the same after a load.
    giveManagerDefaultShortlist();

    // Set before the save, so a failed save still returns a prepared result and the caller can
    // retry with saveGame alone. Only the saved flag and the error are taken from the save; the
    // counts gathered above survive.
    result.prepared = true;
    const GameInitResult save = saveGame();
    result.saved = save.saved;
    result.error = save.error;
    return result;
}

// Can be called again after a failure because it does not touch the world's preparation. A missing
// database counts as a failed save and gets the general message.
GameInitResult GameInitialiser::saveGame()
{
    GameInitResult result;
    result.prepared = true;
    // The database reports its own stages on the same bar.
    m_progress.open(15);
    bool saved = false;
    if (m_db) {
        const auto relay = QObject::connect(m_db, &DATABASE::UpdateProgressBar,
                                            [this](int step, const QString& text) { m_progress.update(step, text); });
        saved = m_db->SaveGame();
        // The connection must end with the save: it captures this object, and a second attempt
        // would otherwise report each stage twice.
        QObject::disconnect(relay);
    }
    m_progress.close();
    if (!saved) {
        // A game that is not on disk is never handed over as one.
        result.error = m_db && !m_db->LastError().isEmpty() ? m_db->LastError() : tr("Could not save the game!");
        // The text is the database's own error when it has one, and the general sentence when it
        // does not.
        m_messages.error(result.error);
        return result;
    }
    result.saved = true;
    return result;
}
