// The fictional world builder's game creation: the game folder and database, staff and players, the season set-up
// and the hand-over to the manager creation.
#include "newgame/fictional_world_builder.h"

#include "foundation/program_data_notices.h"

#include "database/database.h"
#include "database/load_completion.h"
#include "database/game_folder.h"
#include "engine/tactic.h"
#include "foundation/folder_copy.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/settings.h"
#include "world/club_members.h"
#include "world/texts/text_engine.h"
#include "foundation/user_messages.h"
#include "database/world_queries.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include "world/distinct_person_names.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// Turns the finished leagues into a game that can be played. createGame makes the working folder
// and database, then the staff and players, then the season, and ends at step 6; finish fills the
// posts still empty and ends at step 7. The order matters, since the season's set-up works on the
// people and rosters made before it. The steps share the program-wide lists, in which a new
// object's id is its index at the time it is appended. If the folder, the texts or the quick
// start's people fail, createGame returns before the season is touched and the step stays at 5.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

bool validTeam(int32_t id)
{
    return CTeam::get(id) != nullptr;
}

// The person joins the list before the details are made, so the id is already the list index when
// CreateFictionalStaff runs. Free staff are asked for with teamId -1 and a league, a club's own
// staff with the club's id and a null league.
CPersonal* newStaff(int32_t job, int32_t teamId, CLeague* league)
{
    auto* staff = new CPersonal;
    staff->id = g_PersonalList.size();
    g_PersonalList.append(staff);
    staff->CreateFictionalStaff(job, teamId, league);
    return staff;
}

bool playableLeagueOf(const CTeam& team)
{
    // A club whose league is not found counts as not playable, so callers need no null test for
    // the league.
    const CLeague* league = CLeague::get(team.leagueId);
    return league && league->m_bPlayable;
}

void addAllStarTeam(const QString& name, const QString& abbreviation, const char* primary, const char* secondary,
                    const char* text, const QList<const char*>& uniform)
{
    auto* team = new CTeam;
    // The id counts within the All-Star list, so it can equal the id of an ordinary club in
    // g_TeamList.
    team->id = g_AllStarTeamList.size();
    g_AllStarTeamList.append(team);
    team->leagueId = 0;
    team->teamType = 1;
    team->name = name;
    team->abbreviation = abbreviation;
    team->primaryColour = QColor(QLatin1String(primary));
    team->secondaryColour = QColor(QLatin1String(secondary));
    team->textColour = QColor(QLatin1String(text));
    // At most five colours are taken; a shorter list leaves the remaining entries as the
    // constructor set them.
    for (int i = 0; i < uniform.size() && i < 5; ++i)
        team->defaultUniformColours[i] = QColor(QLatin1String(uniform.at(i)));
}

}  // namespace

FictionalStepResult FictionalWorldBuilder::makeGameFolderAndDatabase(const QString& typedName)
{
    // The world is built and first saved in a working folder, which takes the game's name once that save is whole.
    const GameFolder::CreateResult folder = GameFolder::createGameWorkFolder(typedName, m_savedGamesFolder);
    if (!folder.ok) {
        m_messages.error(folder.error);
        // Only this failure sets the flag, and a later successful attempt does not reset it here.
        // finish reads it to choose between opening the manager dialog and closing the start
        // dialog.
        creationFailed = true;
        return FictionalStepResult::failure(folder.error);
    }
    m_gameFolder = folder.folder;

    m_progress.open(2);
    m_progress.update(1, tr("Create Game ..."));
    // A game still open goes as a closed one does (a new one never saved takes its working folder with it); its
    // world is not cleared, as the lists hold the leagues built here.
    if (g_DATABASE)
        g_DATABASE->LeaveGameFolder();
    delete g_DATABASE;
    g_DATABASE = new DATABASE(folder.name);
    g_DATABASE->BuildInWorkFolder(QFileInfo(folder.folder).fileName(), folder.name);
    g_DATABASE->CreateGameFolders();
    g_DATABASE->LinkPersonNames();

    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    // A damaged text file with no good copy would write error texts into every letter of the new game.
    if (g_TextEngine->LoadRefusesGame()) {
        // The folder made above is removed again, so a refused game leaves none behind among the
        // saved games. currentStep is still 5, which lets createGame be called again.
        m_progress.close();
        m_messages.error(g_TextEngine->LoadProblem());
        GameFolder::removeGameFolder(m_gameFolder, m_savedGamesFolder);
        m_gameFolder.clear();
        return FictionalStepResult::failure(g_TextEngine->LoadProblem());
    }
    addProgramDataNotice(g_TextEngine->LoadProblem());  // told once the game is on view
    // The world built from here on is the open game: its people and contracts are dated by the world's date (set
    // with the staff), the season's events go into its league events' calendar, and the manager's set-up and its
    // days to the start date read the texts' hooks through it.
    g_DATABASE->OpenBuiltWorld();
    addProgramDataNotice(g_DATABASE->DataProblems().join(QLatin1Char(' ')));  // damaged storylines, as a load tells

    // The last staff member now; no manager exists yet.
    g_CurrentManagerIndex = int32_t(uint16_t(g_PersonalList.size() - 1));
    return FictionalStepResult::success();
}

// Takes over every person in the list: each one either joins g_PersonalList or is deleted, so the
// caller must not use the pointers afterwards.
void FictionalWorldBuilder::takeQuickStartStaff(const QList<CPersonal*>& staff)
{
    for (CPersonal* person : staff) {
        // The null test has to stand first, as the rest reads the person. newTeamId gives -1 for a
        // club that was not taken, which drops its staff as well; people without a club are
        // dropped too, since createStaffAndPlayers makes free staff of its own.
        const int32_t newTeam = person && person->teamId >= 0 && !person->retired && !person->humanManager && person->active
                                    ? newTeamId(person->teamId)
                                    : -1;
        if (newTeam < 0) {
            delete person;
            continue;
        }
        person->teamId = newTeam;
        person->personValue1 = person->personValue2 = person->personValue3 = -1;
        // The id from the file is replaced by the index in the world's list, where people may
        // already stand.
        person->id = g_PersonalList.size();
        g_PersonalList.append(person);
    }
}

// Follows the same ownership rule as the staff: a player whose club was not taken is deleted, the
// others move into g_PlayerList. With an initial draft they arrive without contracts and without a
// club.
void FictionalWorldBuilder::takeQuickStartPlayers(const QList<CPlayer*>& players)
{
    for (CPlayer* player : players) {
        const int32_t newTeam = player ? newTeamId(player->FranchiseId) : -1;
        if (newTeam < 0) {
            delete player;
            continue;
        }
        player->FranchiseId = newTeam;
        player->teamId = newTeam;
        if (Contract* current = player->GetContract(false, false))
            current->TeamId = newTeam;
        // Contracts are told apart by address: the one GetContract returns keeps its Status, the
        // others get Status 6. If it returns null, all of them do.
        for (Contract& contract : player->Contracts) {
            if (&contract == player->GetContract(false, false))
                continue;
            contract.TeamId = newTeam;
            contract.Status = 6;
        }
        player->ClearLeagueRights();
        player->personValue1 = player->personValue2 = player->personValue3 = -1;
        player->ClearDraftHistory();
        // The lists hold owned pointers and qDeleteAll does not empty a list, so each deletion
        // needs its clear() to leave no dangling entries. notePlayerLinesDropped is told only when
        // both lists are empty.
        qDeleteAll(player->SkaterSeasonLines);
        player->SkaterSeasonLines.clear();
        qDeleteAll(player->GoalieSeasonLines);
        player->GoalieSeasonLines.clear();
        notePlayerLinesDropped(*player);
        const CTeam* team = CTeam::get(newTeam);
        // ClearLeagueRights ran above, so the rights are written afresh. A club of league 0 holds
        // its own players' rights unless an initial draft is to hand them out; for a club of
        // league 1 the entry becomes -2 with or without that draft.
        if (useInitialDraft) {
            player->ClearContracts();
        } else if (team && team->leagueId == 0) {
            player->SetLeagueRightsTeam(0, newTeam);
        }
        if (team && team->leagueId == 1)
            player->SetLeagueRightsTeam(0, -2);
        g_PlayerList.append(player);
    }
    // Numbering the whole list after the loop makes each player's id equal the index. The club is
    // taken away only here because the rights above were still set by club.
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        CPlayer* player = g_PlayerList.at(i);
        player->id = i;
        if (useInitialDraft)
            player->FranchiseId = player->teamId = -1;
    }
    g_DATABASE->LinkPersonNames();
}

void FictionalWorldBuilder::generateTeamPlayers(CTeam& team, int& counter, bool generate)
{
    // The counter rises even if nobody is generated, so the progress moves once for each club
    // passed in. The roster emptied here is filled again at the end of createStaffAndPlayers.
    ++counter;
    team.franchiseRoster.clear();
    if (generate)
        team.FillFictionalRoster(useInitialDraft, false);
    m_progress.update(counter, tr("Create Players ..."));
}

FictionalStepResult FictionalWorldBuilder::createStaffAndPlayers()
{
    // This is still the progress display that makeGameFolderAndDatabase opened. It is closed after
    // the staff are made, or by createGame if a file fails before that.
    m_progress.update(2, tr("Create Staff ..."));
    if (g_WorldState) {
        g_WorldState->current_year = startYear;
        g_WorldState->start_year = startYear;
        // With the default startYear the world opens on 15 August 2017. An initial draft is later
        // held on this same date.
        g_WorldState->current_date = QDate(startYear, 8, 15);
        g_WorldState->new_game = true;
    }
    InitJerseyNumberPools();

    const QDir quickStart(m_quickStartFolder);
    // The quick start's people are read before anything joins the world, so that a damaged file stops the game
    // without half a staff.
    QList<CPersonal*> quickStaff;
    QList<CPlayer*> quickPlayers;
    // A file that does not exist is no error: its list stays empty and the game is made without
    // those people. Only a file that is there but cannot be opened or read ends the step.
    if (useRealPlayers) {
        QFile staffFile(quickStart.filePath(QStringLiteral("personal.dat")));
        if (staffFile.exists()) {
            if (!staffFile.open(QIODevice::ReadOnly))
                return FictionalStepResult::failure(tr("The quick start is damaged: %1 is missing.").arg("personal.dat"));
            QDataStream in(&staffFile);
            // readPersonalFile fills g_PersonalList itself, so the world's people are set aside,
            // the global list is emptied for the read, and the result is moved to quickStaff. The
            // world's list is put back before the outcome is tested, so a failed read restores it
            // too. clear() only drops the pointers; the people live on in the copy.
            QList<CPersonal*> world = g_PersonalList;
            g_PersonalList.clear();
            const bool read = readPersonalFile(in) && in.status() == QDataStream::Ok;
            quickStaff = g_PersonalList;
            g_PersonalList = world;
            rebuildHumanManagerList();
            if (!read) {
                qDeleteAll(quickStaff);
                return FictionalStepResult::failure(
                    tr("The quick start is damaged: %1 could not be read.").arg("personal.dat"));
            }
        }
        QFile playerFile(quickStart.filePath(QStringLiteral("players.dat")));
        if (playerFile.exists()) {
            bool read = playerFile.open(QIODevice::ReadOnly);
            if (read) {
                QDataStream in(&playerFile);
                // This reader takes its target list as an argument, so the world's players need
                // not be set aside. The stream's status is tested as well, to catch data that
                // ended too early.
                read = readPlayersFile(in, quickPlayers, false, &g_iPlayerFileVersion) && in.status() == QDataStream::Ok;
            }
            if (!read) {
                // Neither list has joined the world yet, so both must be freed here, including the
                // staff that were read without trouble.
                qDeleteAll(quickStaff);
                qDeleteAll(quickPlayers);
                return FictionalStepResult::failure(
                    tr("The quick start is damaged: %1 could not be read.").arg("players.dat"));
            }
        }
    }

    // Staff of the clubs.
    if (useRealPlayers) {
        // quickStaff must not be used after this call, as the people not taken are deleted in it.
        takeQuickStartStaff(quickStaff);
        if (!g_LeagueList.isEmpty())
            for (CTeam* team : qAsConst(g_TeamList)) {
                const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
                // Next to the quick start's staff, only active clubs of playable leagues below
                // senior type get a generated staff and a new budget. Posts left empty at senior
                // clubs are filled in finish.
                if (team && team->active && league && league->m_bPlayable && league->m_iLeagueType != LEAGUE_SENIOR) {
                    team->CreateFictionalTeamStaff();
                    team->CalculateStaffBudget();
                }
            }
    } else {
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && playableLeagueOf(*team))
                team->CreateFictionalTeamStaff();
        // The budget is worked out for all clubs, also for those that got no staff above.
        for (CTeam* team : qAsConst(g_TeamList))
            if (team)
                team->CalculateStaffBudget();
    }

    // Free staff of every league.
    for (CLeague* league : qAsConst(g_LeagueList)) {
        // The two loops make 20 people for each of four jobs and 40 scouts, so 120 free people per
        // league and 360 in a world of three leagues.
        for (int round = 0; round < 20; ++round)
            for (int32_t job : {JOB_GENERAL_MANAGER, JOB_HEAD_COACH, JOB_ASSISTANT_COACH, JOB_TRAINER})
                newStaff(job, -1, league);
        for (int round = 0; round < 40; ++round)
            newStaff(JOB_SCOUT, -1, league);
    }

    // Money between leagues.
    for (CLeague* league : qAsConst(g_LeagueList))
        for (int i = 0; i < g_LeagueList.size(); ++i)
            league->m_lLeagueRelations.append(0);

    m_progress.close();
    m_progress.open(countPlayableTeams());
    // One counter is passed by reference through all levels, so the progress does not start again
    // with each level.
    int counter = 0;
    if (useRealPlayers) {
        takeQuickStartPlayers(quickPlayers);
        // Levels built by hand have no quick-start players: each level from its own first club to the next
        // level's.
        for (int level = 0; level < 3; ++level) {
            if (defaultStructure[level] || levelFirstTeam[level] < 0)
                continue;
            // A level's clubs lie together in the list, so a range is enough. With first clubs {0,
            // 31, -1} and 62 clubs, level 0 covers 0 to 30 and level 1 covers 31 to 61; a level
            // that was not built is passed over in the search for the end.
            int end = g_TeamList.size();
            for (int next = level + 1; next < 3; ++next)
                if (levelFirstTeam[next] >= 0) {
                    end = levelFirstTeam[next];
                    break;
                }
            for (int t = levelFirstTeam[level]; t < end; ++t) {
                CTeam* team = g_TeamList.at(t);
                if (team && team->active && playableLeagueOf(*team) && (level != 1 || team->leagueId == 1))
                    generateTeamPlayers(*team, counter, true);
            }
        }
    } else {
        // Clubs of league 1 are passed with generate false: they are counted and their rosters
        // emptied, but FillFictionalRoster is not called for them here.
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->active && playableLeagueOf(*team))
                generateTeamPlayers(*team, counter, team->leagueId != 1);
    }

    // Draft prospects: a third of every league's clubs (the farm league drafts none).
    for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || league->m_iId == 1)
            continue;
        const int n = league->GetNumberOfTeams(-1, -1);
        // The third is rounded up: 30 clubs give 10 and 31 give 11. The prospects go to the first
        // active clubs of the league in list order.
        int left = (n + 2) / 3;
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (left <= 0)
                break;
            if (team && team->leagueId == league->m_iId && team->active) {
                team->FillFictionalRoster(false, true);
                --left;
            }
        }
    }
    m_progress.close();

    // All rosters are rebuilt from g_PlayerList, so read and generated players are treated alike
    // and each stands only in the roster his FranchiseId names. Those without a club, as before an
    // initial draft, stay out. FranchiseId is used both as an id and as an index into g_TeamList,
    // so a club's id must stay equal to its position.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            team->franchiseRoster.clear();
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && validTeam(player->FranchiseId))
            g_TeamList.at(player->FranchiseId)->AddToFranchiseRoster(player);
    return FictionalStepResult::success();
}

// Has no result to return: trouble with the graphics is shown to the user, and the game is made
// all the same.
void FictionalWorldBuilder::prepareSeason()
{
    // Clubs' caps and rosters.
    m_progress.open(g_TeamList.size());
    for (int t = 0; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        m_progress.update(t, tr("Prepare Teams ..."));
        if (!team || !team->active)
            continue;
        const CLeague* league = CLeague::get(team->leagueId);
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (rules)
            team->regularSeasonSalaryCap = rules->SalaryCap;
        // Before an initial draft the quick start's players have no club, so the check is left
        // out.
        if (!useInitialDraft)
            team->KiCheckRoster(false);
    }
    m_progress.close();

    // Entry drafts.
    m_progress.open(4);
    m_progress.update(1, tr("Create Drafts ..."));
    const int year = g_WorldState ? g_WorldState->current_year : startYear;
    for (CLeague* league : qAsConst(g_LeagueList)) {
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        Draft* draft = Draft::get(league->m_iDraftIndex);
        if (!draft || !rules)
            continue;
        const bool junior = league->m_iLeagueType != LEAGUE_SENIOR;
        draft->SetUpFictional(tr("%1 Entry Draft").arg(league->GetAbbreviation()), *rules, junior, *league);
        // The rounds must be final before the pick counts are compared below.
        if (junior && defaultStructure[2])
            draft->m_nRounds = 15;
        if (draft->m_Date.isValid()) {
            // The month is kept and the year fitted to the first season: October to December fall
            // in the starting year, earlier months in the next. In a world of 2017, 26 June
            // becomes 26 June 2018. The day is capped at the month's length, so 29 February
            // becomes 28 February 2018 instead of an invalid date.
            const int draftYear = draft->m_Date.month() > 9 ? year : year + 1;
            const int month = draft->m_Date.month();
            draft->m_Date = QDate(draftYear, month, qMin(draft->m_Date.day(), QDate(draftYear, month, 1).daysInMonth()));
        }
        // A club is expected to hold three picks per round, so 45 for 15 rounds; any other count
        // has its picks set up again.
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && team->leagueId == league->m_iId && team->pickCount != 3 * draft->m_nRounds)
                team->InitDraftPicks(false);
    }

    // All-Star teams of the top league kept from the quick start.
    m_progress.update(2, tr("Prepare Teams ..."));
    if (defaultStructure[0]) {
        addAllStarTeam(QStringLiteral("Team Blue"), QStringLiteral("BLUE"), "#117fc3", "#ffffff", "#ffffff",
                       {"#117fc3", "#326a8f", "#117fc3", "#ffffff", "#326a8f"});
        addAllStarTeam(QStringLiteral("Team Red"), QStringLiteral("RED"), "#ff0000", "#ffffff", "#ffffff",
                       {"#403aff", "#403aff", "#403aff", "#ff0000", "#eeee00"});
    }

    // Calendars and events.
    m_progress.update(3, tr("Create Events ..."));
    for (CLeague* league : qAsConst(g_LeagueList)) {
        league->m_vWaivers.clear();
        league->m_nWaiverCount = 0;
        // Has to run before the rules' dates are set, which are counted from m_FreeAgencyDate. If
        // that date is not valid, the rules keep the dates they have.
        league->CreateSeasonEvents(customStructure);
        // As a quick start dates them from the filing date: offer sheets two weeks before it, free agency one week.
        // Left undated, a world with restricted free agents never opened its offer sheets, and its rules page
        // showed no date.
        if (LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex); rules && league->m_FreeAgencyDate.isValid()) {
            // A filing date of 1 July, for example, opens offer sheets on 17 June and free agency
            // on 24 June.
            rules->OfferSheetDate = league->m_FreeAgencyDate.addDays(-14);
            rules->FreeAgencyDate = league->m_FreeAgencyDate.addDays(-7);
        }
    }
    // defaultStructure[2] starts out true even if no third level is built, so the three league
    // pointers are tested as well.
    if (defaultStructure[2] && editedLeague && levelLeagues[1] && levelLeagues[2] && !g_TournamentList.isEmpty() &&
        g_DATABASE) {
        CTournament* cup = g_TournamentList.last();
        // The bytes are held in a variable because constData() is read on each pass of the loop;
        // the same event goes into the calendar of all three leagues.
        const QByteArray name = cup->GetNameWithoutYear().toLocal8Bit();
        for (CLeague* league : {editedLeague, levelLeagues[1], levelLeagues[2]})
            g_DATABASE->AddLeagueEvent(cup->m_dateStart, 22, league->m_iId, name.constData(), -1);
        cup->CalculateHostTeam();
    }

    baseLeague = g_LeagueList.isEmpty() ? nullptr : g_LeagueList.first();
    baseRules = baseLeague ? LeagueRules::get(baseLeague->m_nRulesIndex) : nullptr;

    // The initial draft hands out every club's players.
    if (useInitialDraft && baseLeague && baseRules && g_DATABASE) {
        m_progress.update(4, tr("Create Initial Draft ..."));
        // Each level adds the smaller of its active roster and its contract limit. With 23 and 50
        // in both leagues that makes 46 rounds; a world with one such league gets 23 + 10 = 33.
        int rounds = qMin(baseRules->ActiveRoster, baseRules->ContractMaximum);
        if (const CLeague* farm = CLeague::get(1))
            if (const LeagueRules* farmRules = LeagueRules::get(farm->m_nRulesIndex))
                rounds += qMin(farmRules->ActiveRoster, farmRules->ContractMaximum);
        if (g_LeagueList.size() == 1)
            rounds += 10;
        auto* draft = new Draft;
        draft->m_iId = g_DraftList.size();
        g_DraftList.append(draft);
        draft->SetName(tr("Initial Draft"));
        draft->m_bInitialDraft = true;
        draft->m_nRounds = uint16_t(rounds);
        draft->m_bAnnual = true;
        draft->m_nPick = 0;
        draft->m_nRound = 0;
        draft->m_Date = g_WorldState ? g_WorldState->current_date : QDate();
        const QByteArray name = draft->GetName().toLocal8Bit();
        g_DATABASE->AddLeagueEvent(draft->m_Date, 9, baseLeague->m_iId, name.constData(), -1);
        // The league learns its draft's index before the order and the draft class are built from
        // that league.
        baseLeague->m_iInitialDraftIndex = draft->m_iId;
        draft->buildDraftOrder(baseLeague, nullptr, nullptr);
        draft->PrepareDraftClass(baseLeague, nullptr, nullptr);
    }

    // Graphics of the quick start.
    m_progress.close();
    QDir game(m_gameFolder);
    if (!game.mkpath(QStringLiteral("graphics")))
        m_messages.error(tr("Could not copy graphics folder!"));
    const QString graphics = QDir(m_quickStartFolder).filePath(QStringLiteral("graphics"));
    if (QDir(graphics).exists()) {
        int files = 0;
        int folders = 0;
        // The files are counted first because the progress display needs its range before the
        // copying starts.
        countFolderContents(graphics, files, folders);
        m_progress.open(files);
        FolderCopyCounts counts;
        if (!copyFolder(graphics, game.filePath(QStringLiteral("graphics")), counts, true, true) || counts.fileErrors > 0)
            m_messages.error(tr("Could not copy graphics folder!"));
        m_progress.close();
    }
    // A club renamed in the names step takes a copy of its logo along (the old name's stays for any club that still
    // bears it), rather than show none.
    if (g_DATABASE && g_DATABASE->m_pTeamLogoDir) {
        // Must follow the copying of the graphics, which brings the pictures in under their old
        // names. A logo already present under the new name is kept, and a club that had none is
        // passed over.
        const QDir& logos = *g_DATABASE->m_pTeamLogoDir;
        for (const QPair<QString, QString>& renamed : qAsConst(m_renamedLogos))
            if (logos.exists(renamed.first) && !logos.exists(renamed.second))
                QFile::copy(logos.filePath(renamed.first), logos.filePath(renamed.second));
    }
    // The portraits of people without a photo: the quick start's, now in the game's folder, as a load reads them.
    if (g_DATABASE)
        loadDefaultPictures(*g_DATABASE);

    // League logos.
    const int k = g_LeagueList.size() / 10 > 0 ? g_LeagueList.size() / 10 : 1;
    m_progress.open(k);
    int updates = 0;
    for (int i = 0; i < g_LeagueList.size(); ++i) {
        // k is at least 1, so the remainder is defined for fewer than ten leagues too.
        if (i % k == 0)
            m_progress.update(++updates, tr("Import League Logos ..."));
        if (g_LeagueList.at(i)->IsActive())
            g_LeagueList.at(i)->m_nReserved13 = 2;
    }
    m_progress.close();

    // Clubs ready for their first games.
    m_progress.open(g_TeamList.size());
    for (int t = 0; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        m_progress.update(t, tr("Prepare Teams ..."));
        if (!team)
            continue;
        if (team->active && team->leagueId == 0) {
            team->FitFictionalPayroll();
            team->UpdateSecondaryRoles();
        }
        CTactic** tacticSlots[4] = {&team->offenceTactic, &team->defenceTactic, &team->powerPlayTactic,
                              &team->penaltyKillTactic};
        // Slot s takes tactic s: 0 offence, 1 defence, 2 power play, 3 penalty kill. Only empty
        // slots are filled, so a tactic the club already has is kept; the pointers to the fields
        // let one loop serve all four.
        for (int s = 0; s < 4; ++s)
            if (!*tacticSlots[s])
                *tacticSlots[s] = CTactic::get(s);
    }
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->IniTeamRoles();
    m_progress.close();
}

FictionalStepResult FictionalWorldBuilder::createGame(const QString& typedName)
{
    if (currentStep != 5)
        return FictionalStepResult::failure(tr("The leagues are not finished yet."));
    FictionalStepResult result = makeGameFolderAndDatabase(typedName);
    // The error has already been shown and any folder removed by then, so it is only passed on.
    if (!result.ok)
        return result;
    // The world's people are made with full names of their own where the name lists allow it.
    const DistinctPersonNames distinctNames;
    result = createStaffAndPlayers();
    // createStaffAndPlayers only returns its error text. Closing the progress, showing the error
    // and removing the folder are left to this place, so all its failures end alike.
    if (!result.ok) {
        m_progress.close();
        m_messages.error(result.error);
        GameFolder::removeGameFolder(m_gameFolder, m_savedGamesFolder);
        m_gameFolder.clear();
        return result;
    }
    prepareSeason();
    currentStep = 6;
    return FictionalStepResult::success();
}

FictionalStepResult FictionalWorldBuilder::finish(HandOver* handOver)
{
    if (currentStep < 6)
        return FictionalStepResult::failure(tr("The game has not been created yet."));
    // Nothing reads this object; it is named so that it lives to the end of the method and covers
    // all staff made below.
    const DistinctPersonNames distinctNames;
    // Players of the farm and junior leagues may join the top league only in the signing window.
    if (CLeague* top = CLeague::get(0)) {
        // The relations are indexed by the other league's id. createStaffAndPlayers appended one
        // entry per league, and the size test keeps the write inside that list.
        for (int32_t other : {1, 2})
            if (CLeague::get(other) && top->m_lLeagueRelations.size() > other)
                top->m_lLeagueRelations[other] = RELATION_SIGNING_WINDOW;
    }

    // People already in the clubs are entered in their posts first, so that the next loop creates
    // staff only for real gaps. One person with the combined job fills both posts, and if several
    // qualify, the last in the list wins.
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        CTeam* team = staff ? CTeam::get(staff->teamId) : nullptr;
        if (!team)
            continue;
        if (staff->job == JOB_GENERAL_MANAGER || staff->job == JOB_GM_HEAD_COACH)
            team->generalManagerId = staff->id;
        if (staff->job == JOB_HEAD_COACH || staff->job == JOB_GM_HEAD_COACH)
            team->headCoachId = staff->id;
    }

    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        team->retiredNumbers.clear();
        if (team->GetOwner() == -1)
            newStaff(JOB_TEAM_OWNER, team->id, nullptr);
        // The post is tested by looking the person up instead of comparing with -1, so an id that
        // names nobody is replaced as well.
        if (!CPersonal::get(team->generalManagerId))
            team->generalManagerId = newStaff(JOB_GENERAL_MANAGER, team->id, nullptr)->id;
        if (!CPersonal::get(team->headCoachId))
            team->headCoachId = newStaff(JOB_HEAD_COACH, team->id, nullptr)->id;
        if (team->GetAssistantCoach() == -1)
            newStaff(JOB_ASSISTANT_COACH, team->id, nullptr);
        // The new trainer takes the club's trainer post.
        if (!CPersonal::get(team->coachingStaffSlots[COACH_SLOT_TRAINER]))
            team->coachingStaffSlots[COACH_SLOT_TRAINER] = newStaff(JOB_TRAINER, team->id, nullptr)->id;
        // A club without any scout gets three at once; one that has a scout gets none.
        if (team->GetBestScout(true) == -1)
            for (int s = 0; s < 3; ++s)
                newStaff(JOB_SCOUT, team->id, nullptr);
    }

    if (!useInitialDraft)
        for (CTeam* team : qAsConst(g_TeamList))
            if (team)
                team->UpdateExpiringContracts();
    if (g_LeagueList.size() == 3)
        g_LeagueList.at(2)->m_nTradeFrequency = 20;
    DATABASE::CreateConcernTable();
    if (g_GameSettings)
        g_GameSettings->challenge_mode = careerMode;
    DATABASE::CreateRecordBooks(true);
    // CONTINUE on the start screen opens the game made last, as after any other new game.
    if (g_CSettings && g_DATABASE)
        g_CSettings->last_game = g_DATABASE->NameAfterFirstSave().isEmpty() ? g_DATABASE->m_sGameFolder
                                                                            : g_DATABASE->NameAfterFirstSave();
    // handOver may be null if the caller does not need the answer.
    if (handOver)
        *handOver = creationFailed ? HandOver::OpenCreateManagerDialog : HandOver::CloseStartDialog;
    currentStep = 7;
    return FictionalStepResult::success();
}
