// The world preparation phases of a new game: staff, players, scouting, leagues, clubs, drafts, pre-season, farms.
#include "newgame/game_initialiser.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "database/world_queries.h"
#include "news/league_news.h"
#include "news/text_category_news.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace {

QString tr(const char* text)
{
    // As a free function this has no class context of its own, so the context is named by hand;
    // the texts are looked up under "GameInitialiser".
    return QCoreApplication::translate("GameInitialiser", text);
}

double draw()
{
    // The divisor is 2^32 - 1, so a generator value equal to it gives exactly 1.0; ranges built on
    // this draw include their upper end.
    return double(g_Random.randInt()) / 4294967295.0;
}

uint16_t gameMode()
{
    // Without a world state the mode is 0, so the tests for mode 1 and mode 2 in prepareWorld fail
    // and its "not mode 2" branches run.
    return g_WorldState ? g_WorldState->game_mode : 0;
}

bool isPlayable(const CLeague* league)
{
    // Null counts as not playable, so the loops below can pass list entries without a check of
    // their own.
    return league && league->m_bActive && league->m_bPlayable;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

QList<CPersonal*> humanManagers()
{
    // The list is built anew at each call, in person-list order, and only borrows the pointers
    // from g_PersonalList.
    QList<CPersonal*> humans;
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->humanManager)
            humans.append(person);
    return humans;
}

// The nation's national team in g_NationalTeamList; -1 when it has none.
int32_t nationalTeamIndexOf(uint16_t nation)
{
    // The first match wins. The result is a position in g_NationalTeamList, which is what a
    // player's NationalTeamIndex stores.
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        const CTeam* team = g_NationalTeamList.at(i);
        if (team && team->nationId == nation)
            return i;
    }
    return -1;
}

// A club's report on a player written `times` times; the first time as a new report when asked.
void writeReport(ScoutReport& report, const CPlayer& player, const CTeam& club, CPersonal* scout, int times,
                 bool firstNew)
{
    // With times 4 and firstNew true, the first call passes true for the new report and the other
    // three pass false.
    for (int i = 0; i < times; ++i)
        report.GenerateText(&player, &club, scout, firstNew && i == 0, true);
}

}  // namespace

// Runs the phases in order on the global lists. A career restart takes a short path: it opens the
// progress, lets the human managers' clubs scout, sends the rules letters and returns. A new game
// runs every phase, and later ones build on earlier ones: expired contracts are cleared before
// scouting and budgets, and abilities are calculated before the clubs are prepared. The mode
// switches single steps on or off throughout.
void GameInitialiser::prepareWorld(bool careerRestart)
{
    const QString initializing = tr("Initializing Game");
    const uint16_t mode = gameMode();
    // A step size sets how many list places share one progress update: with a size of 100, the
    // loops update at places 0, 100, 200 and so on.
    const int playerStepSize = playerStep(g_PlayerList.size());
    const int playerSteps = g_PlayerList.size() / playerStepSize;
    const int clubStepSize = clubStep(g_TeamList.size());
    const int clubSteps = g_TeamList.size() / clubStepSize;
    int drafts = 0;

    // Phase 1: staff, owners' confidence, objectives, clubs.
    m_progress.open(4);
    m_progress.update(1, initializing);
    int step = 1;
    if (!careerRestart) {
        for (CPersonal* person : qAsConst(g_PersonalList)) {
            if (!person)
                continue;
            CTeam* club = CTeam::get(person->teamId);
            if (club && person->job == JOB_TEAM_OWNER) {
                // A human club's owner starts at 70. Others are drawn from 35 up to 85 plus twice
                // their patience: patience 5 and a draw of 0.5 give 35 + 60 * 0.5 = 65.
                const uint16_t confidence =
                    club->humanTeam ? 70 : uint16_t(std::trunc(35.0 + (2.0 * person->patience + 50.0) * draw()));
                person->confidence = confidence;
                if (!club->humanTeam)
                    club->sortValue = confidence;
            }
            // This is a numeric range test, so it relies on the job values from owner to trainer
            // lying next to each other. It follows the confidence step, so an owner's reputation
            // is calculated with the new confidence in place.
            if (person->job >= JOB_TEAM_OWNER && person->job <= JOB_TRAINER)
                person->CalculateReputation();
        }

        m_progress.update(2, initializing);
        for (CPlayer* player : qAsConst(g_RetiredPlayerList))
            if (player) {
                player->retired = true;
                player->Position = player->GetBestPosition();
            }
        for (CLeague* league : qAsConst(g_LeagueList))
            if (isPlayable(league))
                league->SetOwnerGoals();

        m_progress.update(3, initializing);
        for (CTeam* team : qAsConst(g_TeamList)) {
            // The club's league must be playable but need not be active, and an inactive club
            // still gets its scout levels and coaching staff; only the draft picks are kept for
            // active clubs.
            const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
            if (!league || !league->m_bPlayable)
                continue;
            team->UpdateScoutAbilitiesLevel();
            team->UpdateScoutPotentialLevel();
            if (team->active) {
                // The two drafts are fitted separately, so a league with only one of them leaves
                // the picks of the other alone.
                if (Draft::get(league->m_iDraftIndex))
                    team->FitDraftPicksToRounds();
                if (Draft::get(league->m_iSecondDraftIndex))
                    team->FitDraftTwoPicksToRounds();
            }
            const LeagueRules* rules = rulesOf(league);
            if (rules && rules->OveragePlayers > 0)
                team->TrimOveragePlayers();
            team->AssignCoachingStaff();
        }

        m_progress.update(4, initializing);
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (isPlayable(league))
                drafts += (league->m_iDraftIndex >= 0 ? 1 : 0) + (league->m_iSecondDraftIndex >= 0 ? 1 : 0);
        m_progress.close();

        // Phase 2: players' contracts, development and national teams.
        const QString preparePlayers = tr("Prepare Players");
        m_progress.open(playerSteps);
        int playerStepNumber = 0;
        for (int i = 0; i < g_PlayerList.size(); ++i) {
            CPlayer* player = g_PlayerList.at(i);
            if (!player)
                continue;
            Contract* contract = player->GetContract(false, false);
            // A contract with no years left ends before the game starts and the player becomes
            // clubless. A player without a contract object is left with the club he has.
            if (contract && contract->GetYearsLeft() == 0) {
                // The club is found through the player's teamId, so he must leave its lines and
                // captaincy before that id becomes -1 below.
                if (CTeam* club = CTeam::get(player->teamId)) {
                    club->RemoveFromLines(player->id);
                    club->RemoveCaptain(player->id);
                }
                player->RemoveFromFranchiseRoster();
                player->teamId = -1;
                player->FranchiseId = -1;
                contract->Status = CONTRACT_STATUS_ENDED;
            }
            // This runs after the expiry step, so a contract that has just ended is passed on with
            // its ended status and a player who no longer has a club.
            if (contract)
                player->UpdateUnrestrictedStatus(*contract);
            player->RollMoveReluctance();
            player->SetDevelopmentRates();
            if (i % playerStepSize == 0)
                m_progress.update(++playerStepNumber, preparePlayers);
            // Only a player with no national team yet and a nation that resolves is looked up; the
            // result stays -1 when that nation has no team.
            if (player->NationalTeamIndex == -1 && Nation::get(player->nation))
                player->NationalTeamIndex = nationalTeamIndexOf(player->nation);
        }
        m_progress.close();
        m_progress.open(playerSteps);
        step = 0;
    }

    // Phase 3: the human managers' clubs scout the players they may deal with.
    const QString scouting = tr("Scouting Players");
    // On a restart the four-step progress of phase 1 is still open at step 1 and scouting counts
    // on from there. Otherwise phase 2 has opened a new one and the count starts at 0.
    int scoutStep = step;
    for (CPersonal* manager : humanManagers()) {
        CTeam* club = CTeam::get(manager->teamId);
        for (int i = 0; i < g_PlayerList.size(); ++i) {
            CPlayer* player = g_PlayerList.at(i);
            if (i % playerStepSize == 0)
                m_progress.update(scoutStep++, scouting);
            // A manager without a club still walks the whole list, which keeps the progress
            // moving, but nothing is scouted for him.
            if (!player || player->retired || player->IsSlotFree() || !club)
                continue;
            const CTeam* organisation = CTeam::get(player->FranchiseId);
            // Players outside any organisation are scouted in mode 1 only.
            if (!organisation && mode != 1)
                continue;
            const bool holdsRights = player->GetLeagueRightsTeam(club->GetLeagueId()) == club->id;
            const bool farmOfOrganisation = organisation && club->IsParentTeam(organisation->id);
            // Outside mode 1, a player of an organisation in another league is passed over unless
            // the club holds his rights in its own league or IsParentTeam links the club to that
            // organisation.
            if (mode != 1 && organisation && club->GetLeagueId() != organisation->GetLeagueId() && !holdsRights &&
                !farmOfOrganisation)
                continue;
            const bool own = player->FranchiseId == club->id || player->teamId == club->id || holdsRights;
            CPersonal* scout = CPersonal::get(club->GetBestScout(true));
            if (ScoutReport* report = club->GetScoutReport(player)) {
                // The club's own players get four passes. For others the draw gives 2 passes below
                // 0.5, 3 from 0.5 on, and 4 only when it is exactly 1.0.
                writeReport(*report, *player, *club, scout, own ? 4 : int(std::trunc(2.0 * draw() + 2.0)), false);
            } else if (scout) {
                // A new report needs a scout, whereas the branch above rewrites an existing one
                // even when no scout was found.
                auto* fresh = new ScoutReport;
                fresh->teamId = club->id;
                fresh->playerId = player->id;
                // The index is taken before the append, so it equals the report's place in the
                // player's list: the first report gets 0.
                fresh->reportIndex = player->ScoutReports.size();
                player->ScoutReports.append(fresh);
                const int times = own || farmOfOrganisation ? 4 : int(std::trunc(2.0 * draw() + 2.0));
                writeReport(*fresh, *player, *club, scout, times, true);
            }
        }
    }
    // The comparison texts need a second pass, because they are generated only once every human
    // manager's club has written its reports.
    for (CPersonal* manager : humanManagers()) {
        const CTeam* club = CTeam::get(manager->teamId);
        if (!club)
            continue;
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (ScoutReport* report = player ? club->GetScoutReport(player) : nullptr)
                report->GenerateComparisonText();
    }
    m_progress.close();

    if (!careerRestart) {
        // Phase 4: league abilities.
        const QString abilities = tr("Calculate League Abilities");
        m_progress.open(drafts);
        int leagueStep = 0;
        for (CLeague* league : qAsConst(g_LeagueList)) {
            if (!league)
                continue;
            if (isPlayable(league)) {
                league->CalculateAbilityLevels();
                m_progress.update(leagueStep++, abilities);
            }
            // This stands outside the playable test, so in mode 2 the rights are updated for every
            // league in the list, inactive ones included.
            if (mode == 2)
                league->UpdateUndraftedRights(true);
        }
        m_progress.close();

        // Phase 5: prestige, training and trading blocks.
        const QString training = tr("Calculating Training");
        m_progress.open(countPlayableTeams());
        int trainingStep = 0;
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active)
                continue;
            team->CalculatePrestige();
            if (mode == 2)
                team->UpdateExpiringContracts();
            // A club whose league does not resolve is not prepared further.
            const CLeague* league = CLeague::get(team->GetLeagueId());
            // An active club outside a playable league skips this block, yet it still gets its
            // prestige above, the contract update in mode 2 and its captains in mode 1.
            if (league && league->m_bPlayable) {
                team->ScorePlayers();
                team->KiAssignTraining(false);
                if (team->humanTeam)
                    team->ClearTradingBlock();
                else
                    team->KiUpdateTradingBlock();
                m_progress.update(trainingStep++, training);
            }
            if (mode == 1)
                team->KiAssignCaptains(false, false);
        }
        m_progress.close();

        // Phase 6: budgets, salary caps and contract limits.
        const QString preparing = tr("Preparing Teams");
        m_progress.open(clubSteps);
        int teamStep = 0;
        for (int i = 0; i < g_TeamList.size(); ++i) {
            CTeam* team = g_TeamList.at(i);
            const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
            if (!team || !team->active || !league || !league->m_bPlayable)
                continue;
            // The budget is calculated anew only when the payroll exceeds it; a budget equal to
            // the payroll is kept.
            if (team->playerBudget < team->GetPayroll(true, false, false))
                team->CalculateBudget();
            if (i % clubStepSize == 0)
                m_progress.update(teamStep++, preparing);
            // Without rules the club keeps the cap it has.
            if (const LeagueRules* rules = rulesOf(league))
                team->regularSeasonSalaryCap = rules->SalaryCap;
            // Excess contracts are released before the jersey numbers are assigned, so the numbers
            // are shared out among the players who remain. Human clubs keep all their contracts.
            if (!team->humanTeam)
                team->KiReleaseExcessContracts();
            // Every club of a played league starts with one number per player, nobody wearing a reserved one.
            team->AssignTeamJerseyNumbers();
        }
        if (mode == 2)
            for (CTeam* team : qAsConst(g_TeamList))
                if (team && team->active && !team->humanTeam)
                    team->KiClearPlayerProtectedList();
    }

    // The league rules letter to every manager whose club has players.
    for (CPersonal* manager : humanManagers()) {
        CTeam* club = CTeam::get(manager->teamId);
        CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
        // The club is used without a check of its own, because a league is only found here when
        // the manager has a club.
        if (league && club->GetActiveRosterCount() > 0)
            PostLeagueRulesNews(league, club, manager);
    }

    // A restarted career already has its drafts, competitions and season state, so nothing below
    // may run on it.
    if (careerRestart)
        return;

    // Phase 7: draft classes.
    m_progress.close();
    m_progress.open(g_DraftList.size());
    int draftStep = 0;
    if (mode != 2) {
        for (CLeague* league : qAsConst(g_LeagueList)) {
            if (!league)
                continue;
            // In mode 1 a league event found here ends the whole loop, so neither this league nor
            // the ones after it get a draft class or a central scouting update.
            if (mode == 1 && m_db && m_db->FindLeagueEvent(9, league->m_iId, -1))
                break;
            if (!isPlayable(league))
                continue;
            QList<int32_t> own;
            // The second draft is taken only together with a first one; a league with a second
            // index alone adds nothing.
            if (league->m_iDraftIndex >= 0) {
                own.append(league->m_iDraftIndex);
                if (league->m_iSecondDraftIndex >= 0)
                    own.append(league->m_iSecondDraftIndex);
            }
            for (int32_t index : qAsConst(own)) {
                Draft* draft = Draft::get(index);
                if (!draft)
                    continue;
                // Up to two further active leagues using the same draft, as their first or second,
                // are handed over with this league. They need not be playable, and places not
                // found stay null.
                CLeague* others[2] = {nullptr, nullptr};
                int found = 0;
                for (CLeague* other : qAsConst(g_LeagueList)) {
                    if (found == 2)
                        break;
                    if (other && other != league && other->m_bActive &&
                        (other->m_iDraftIndex == index || other->m_iSecondDraftIndex == index))
                        others[found++] = other;
                }
                // A pool that already holds players is left as it is, so a draft shared by two
                // leagues is not built again once the first of them has filled it.
                if (draft->m_lPool.isEmpty()) {
                    m_progress.update(draftStep++, tr("Creating Draftclass (%1)").arg(draft->GetName()));
                    draft->PrepareDraftClass(league, others[0], others[1]);
                }
            }
            if (league->m_iId == 0)
                league->UpdateCentralScouting();
        }
    }
    m_progress.close();

    // Closing settings I: the first league's further competitions wait, past competitions are skipped.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    for (CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament)
            continue;
        // Outside mode 2, league 0 keeps only its tournament with id 0 active at this point.
        if (tournament->m_iLeagueId == 0 && tournament->m_iId != 0 && mode != 2)
            tournament->m_bActive = false;
        // Starting today still counts as to be held. Without a world state the date is invalid,
        // which sorts before every valid date, so no tournament is marked.
        if (tournament->m_dateStart < today)
            tournament->m_bNotHeld = true;
    }

    // Phase 8: pre-season.
    const QString preseason = tr("Preparing Pre-Season");
    m_progress.open(g_LeagueList.size());
    for (int i = 0; i < g_LeagueList.size(); ++i) {
        CLeague* league = g_LeagueList.at(i);
        m_progress.update(i, preseason);
        if (!isPlayable(league))
            continue;
        if (!league->HasPreseasonGames())
            league->CreatePreseasonGames();
        // The phase is set before the off-season test below, so a league whose pre-season begins
        // today does not have its clubs' tournament status reset.
        if (m_db && m_db->IsLeagueEventDay(12, league->m_iId, false))
            league->m_nSeasonPhase = SEASON_PRESEASON;
        if (league->m_nSeasonPhase == SEASON_OFFSEASON)
            for (CTeam* team : qAsConst(g_TeamList))
                if (team && team->GetLeagueId() == league->m_iId)
                    team->ResetTournamentStatus(false, false);
    }
    m_progress.close();

    // Closing settings II.
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        // A club without an organisation is not a valid pairing for a player, so the club is
        // dropped.
        if (player->teamId >= 0 && player->FranchiseId == -1)
            player->teamId = -1;
        if (!player->retired)
            player->InitCareerCurve(true);
    }
    if (g_GameSettings) {
        g_GameSettings->injury_frequency = 1.25;
        g_GameSettings->injury_frequency_training = 1.25;
    }

    // Phase 9: the farm clubs of junior kind 1 get five generic players each.
    if (mode != 2) {
        const QString farms = tr("Preparing Farm Teams");
        // The club count is fixed before the loop, and the loop adds players, not clubs.
        const int clubs = g_TeamList.size();
        m_progress.open(clubs);
        int farmStep = draftStep;
        for (int i = 0; i < clubs; ++i) {
            CTeam* team = g_TeamList.at(i);
            const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
            const LeagueRules* rules = rulesOf(league);
            // The rules must exist and allow players of at least 15, otherwise the club gets no
            // generic players. Neither the club nor its league has to be active.
            if (league && league->m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR && rules && rules->MaximumAge >= 15) {
                for (int n = 0; n < 5; ++n) {
                    auto* player = new CPlayer;
                    // The id is the list size before the append, so it matches the player's
                    // position: with 5000 players the five new ones get 5000 to 5004. The append
                    // therefore has to follow directly.
                    player->id = g_PlayerList.size();
                    g_PlayerList.append(player);
                    player->GenerateGenericTeamPlayer(team, true);
                }
            }
            m_progress.update(farmStep++, farms);
        }
        m_progress.close();
    } else {
        // Mode 2 has no farm phase; its managers get the historical mode letter about league 0
        // instead.
        for (CPersonal* manager : humanManagers())
            PostHistoricalModeNews(CLeague::get(0), manager);
    }

    // Closing settings III.
    if (g_WorldState && g_HallOfFame.m_NextInductionDate.isValid())
        g_HallOfFame.m_NextInductionDate = QDate(g_WorldState->current_year + 1, g_HallOfFame.m_NextInductionDate.month(),
                                           g_HallOfFame.m_NextInductionDate.day());
    for (CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament || tournament->IsRelegationTournament())
            continue;
        const int32_t type = tournament->m_iType;
        // These types, like relegation tournaments, stay as they are whatever the rules name as
        // the playoffs.
        if (type == 31 || type == 38 || type == 78 || type == 81 || type == 97)
            continue;
        const LeagueRules* rules = rulesOf(CLeague::get(tournament->m_iLeagueId));
        // Where the rules name a playoff tournament, the league's others are retired: with 5
        // named, tournament 5 stays and tournament 6 of that league is archived. A negative value
        // names none and changes nothing.
        if (rules && rules->PlayoffsTournament >= 0 && rules->PlayoffsTournament != tournament->m_iId) {
            tournament->m_bActive = false;
            tournament->m_bArchived = true;
        }
    }
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->humanTeam)
            team->InitTacticKnowledge();
}
