// CSim::prepareGame: the first set-up step of a game, which wipes the previous game and copies both teams'
// lines, roles, tactics and game instructions into the engine.
#include "engine/sim.h"

#include "database/database.h"
#include "engine/ice_time_targets.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "engine/unit_list_sources.h"
#include "world/club_members.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_lineup_mending.h"

namespace {

// Positions of the game instructions in CTeam::tacticSettings.
enum InstructionSetting : int {
    SETTING_SHOT_TARGETING = 0,
    SETTING_MARKING = 1,
    SETTING_GOALIE_SWITCH = 2,
    SETTING_PULL_GOALIE = 3,
    SETTING_PULL_GOALIE_2 = 4,
    SETTING_OFF_RISK = 47,
    SETTING_TEMPO = 48,
    SETTING_OFF_ZONE_FACEOFF = 49,
    SETTING_DEF_ZONE_FACEOFF = 53,
    SETTING_LINE_MATCHING = 57
};

CPlayer* playerAt(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

PlayerRole* roleAt(int32_t id)
{
    return id >= 0 && id < g_PlayerRoleList.size() ? g_PlayerRoleList.at(id) : nullptr;
}

// Empties every slot of a list, keeping (or first giving it) the list's engine length.
template <typename T>
void emptySlots(QVector<T*>& list, int length)
{
    if (list.size() != length)
        list.resize(length);
    list.fill(nullptr);
}

// Whether the club's fit players on its active roster are fewer than the full lineup its league dresses.
bool shortOfFullLineup(const CTeam& team)
{
    const CLeague* league = CLeague::get(team.GetLeagueId());
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!rules || rules->DressedList == 0)
        return false;
    int fit = 0;
    for (const int32_t place : playerPlacesOfClub(team.id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (player && !player->retired && player->teamId == team.id && player->RosterStatus == 0 &&
            player->IsGameAvailable())
            ++fit;
    }
    return fit < int(rules->DressedList);
}

// The roster moves a team needs before it is dressed. They reach other clubs (the farm, the free agents), so the
// day's loop makes them one game after another before its games are played at once (prepareRosters). Short of fit
// players, a club whose roster moves are the computer's fills its roster first; whoever runs the roster, a club
// still short calls players up in an emergency (a tryout where its organisation has nobody), so that it dresses a
// full lineup with two goalies. The manager's own lines call up only when they dress a player hurt since he set
// them.
void fixRosterBeforeLineup(CTeam* team, const Game* game)
{
    if (!team)
        return;
    if (!team->IsAiControlled(TASK_LINEUPS)) {
        if (team->teamType == TEAM_TYPE_CLUB && !team->HasNoInjuredPlayerDressed())
            team->KiCoverShortLineup();
        return;
    }
    const uint16_t type = game ? game->GetType() : uint16_t(GAME_REGULAR_SEASON);
    if (type == GAME_NATIONAL_TOURNAMENT || type == GAME_ALL_STAR)
        return;
    if (!team->HasEnoughPlayers(false)) {
        if (team->IsAiControlled(TASK_ROSTER_MOVES))
            team->KiCheckRoster(true);
        team->KiCoverShortLineup();
    } else if (team->teamType == TEAM_TYPE_CLUB && team->IsAiControlled(TASK_ROSTER_MOVES) &&
               shortOfFullLineup(*team)) {
        // Enough to play but not a full lineup (players lost to the injury list, trades or releases since the
        // last roster check): the roster check fills the active roster from the farm or the market as the cap
        // allows, instead of the club playing short game after game.
        team->KiCheckRoster(true);
    }
}

// The line-up work the computer does for a team before the game, its roster moves made (fixRosterBeforeLineup).
void prepareComputerLineup(CTeam* team, const Game* game)
{
    if (!team)
        return;
    const auto dressAndBuild = [&] {
        team->KiDressPlayers(game);
        team->aiBuildLineup();
    };
    if (!team->IsAiControlled(TASK_LINEUPS)) {
        // The manager's own lineup is his, unless it dresses a player hurt since he set it or leaves a place or
        // role open: he was told so before the day, and a game the day plays without him at the controls takes
        // nobody hurt onto the ice. The assistant scratches the hurt and fills what is open, keeping the rest of
        // what he set; only lines that cannot be mended so are built afresh.
        if (team->teamType == TEAM_TYPE_CLUB &&
            (!team->HasNoInjuredPlayerDressed() || !team->IsLineupComplete() || team->HasIncompleteLines())) {
            team->ScratchInjuredPlayers();
            completeLineup(*team);
            if (!team->IsLineupComplete() || team->HasIncompleteLines())
                dressAndBuild();
        }
        return;
    }
    const uint16_t type = game ? game->GetType() : uint16_t(GAME_REGULAR_SEASON);
    if ((type == GAME_NATIONAL_TOURNAMENT || type == GAME_ALL_STAR) && team->IsHumanControlled())
        return;
    // The computer dresses the game's players again from the fit: nobody hurt since the last game stays dressed.
    dressAndBuild();
}

}  // namespace

int32_t CSim::prepareGame()
{
    // Per-game containers.
    gameSheet.clear();
    gameSheetChanged = true;
    // The texts and the play-by-play log are the program's one copy: a game played at once with others on
    // another thread, whose lines nobody reads, leaves them alone.
    if (!textsPrepared)
        resetProgramTexts();
    textsPrepared = false;
    penaltyTypes.clear();
    homePenalties.clear();
    awayPenalties.clear();
    homePairTimes.clear();
    awayPairTimes.clear();
    forgetPairStepPlaces();
    misconductPlayers.clear();
    gameMisconductPlayers.clear();

    // Per-game scalar state.
    gameState = GAME_STATE_PERIOD_START;
    periodIndex = 0;
    strengthSituation = STRENGTH_5_ON_5;
    crowdLevel = 50;
    coachEdgeSide = 0;
    homeCoachEdge = awayCoachEdge = 0;
    firstLegOfTotalGoals = false;
    homeAggregateGoals = awayAggregateGoals = -1;
    homeUnitCodes[UNIT_CODE_EVEN_FORWARDS] = awayUnitCodes[UNIT_CODE_EVEN_FORWARDS] = 0;
    homeUnitCodes[UNIT_CODE_EVEN_DEFENCE] = awayUnitCodes[UNIT_CODE_EVEN_DEFENCE] = 21;
    homeUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = awayUnitCodes[UNIT_CODE_SPECIAL_FORWARDS] = -1;
    homeUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = awayUnitCodes[UNIT_CODE_SPECIAL_DEFENCE] = -1;
    homeTeam = awayTeam = nullptr;
    homeGoalie = awayGoalie = homeBackupGoalie = awayBackupGoalie = nullptr;
    for (auto& side : gameTactics)
        for (const CTactic*& tactic : side)
            tactic = nullptr;
    homeGoalieHookGoals = awayGoalieHookGoals = 5;
    penalizedPlayer = nullptr;
    stepPenaltyType = nullptr;
    injuryEventKind = -1;
    puckCarrier = lastPasser = secondLastPasser = previousPuckCarrier = actionPlayer = nullptr;
    decidedClock = -1;
    overtimeCount = 0;
    winningGoalie = losingGoalie = tieGoalieHome = tieGoalieAway = shootoutLossGoalie = winningGoalScorer = nullptr;
    homeShootoutGoals = awayShootoutGoals = homeShootoutAttempts = awayShootoutAttempts = 0;
    homeShootsNext = true;
    wentToShootout = false;
    homeMinorsInBox = awayMinorsInBox = homeMajorsInBox = awayMajorsInBox = 0;
    homePeriodGoalsAgainst = homeEarlyGoalsAgainst = homeLateGoalsAgainst = 0;
    awayPeriodGoalsAgainst = awayEarlyGoalsAgainst = awayLateGoalsAgainst = 0;
    currentActionKind = -1;
    lastActionKind = -1;
    shotPhase = SHOT_PHASE_FIRST;
    shotType = -1;
    shotOutcome = SHOT_NONE;
    faceoffResult = 0;
    loosePuck = false;
    currentZone = previousZone = kCentreIceZone;
    pulledGoalie = nullptr;
    goalieReturnDue = false;
    fullChangeDue = false;
    penaltyCalled = false;
    for (int side = 0; side < 2; ++side) {
        goaliePulled[side] = pullPending[side] = false;
        forwardChangeRequest[side] = defenceChangeRequest[side] = false;
    }
    homePenaltyRelease = awayPenaltyRelease = false;
    homeGoalieChangeRequested = awayGoalieChangeRequested = false;

    // The engine's tables, emptied without shrinking.
    static const int kPlayerListLengths[UNIT_PLAYER_LIST_COUNT] = {12, 8, 8, 6, 10, 10, 8, 12, 6, 6};
    static const int kRoleListLengths[UNIT_ROLE_LIST_COUNT] = {12, 12, 8, 8, 8, 8, 6, 6, 10, 10, 8, 12, 6, 6};
    releaseStepRoleLists();
    for (int side = 0; side < 2; ++side) {
        for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list)
            emptySlots(unitPlayers[side][list], kPlayerListLengths[list]);
        for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list)
            emptySlots(unitRoles[side][list], kRoleListLengths[list]);
        for (CPlayer*& slot : extraAttackers[side])
            slot = nullptr;
        for (CPlayer*& slot : shootoutShooters[side])
            slot = nullptr;
        for (CPlayer*& slot : playersOnIce[side])
            slot = nullptr;
        for (uint16_t& zone : playerZones[side])
            zone = 0;
    }
    for (ZoneChart& chart : zoneCharts)
        chart.Clear();

    // The teams, from the list the game type names.
    if (game) {
        const QList<CTeam*>& list = game->GetType() == GAME_NATIONAL_TOURNAMENT ? g_NationalTeamList
                                    : game->GetType() == GAME_ALL_STAR          ? g_AllStarTeamList
                                                                                : g_TeamList;
        homeTeam = teamAt(list, game->GetHomeTeamId());
        awayTeam = teamAt(list, game->GetAwayTeamId());
    }
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = teamOf(side);
        if (!team)
            continue;
        gameTactics[side][TACTIC_OFFENCE] = team->offenceTactic;
        gameTactics[side][TACTIC_DEFENCE] = team->defenceTactic;
        gameTactics[side][TACTIC_POWER_PLAY] = team->powerPlayTactic;
        gameTactics[side][TACTIC_PENALTY_KILL] = team->penaltyKillTactic;
    }

    // Whether a human manager coaches in this game.
    humanCoachesGame = 1;
    const CTeam* humanSide = homeTeam && homeTeam->humanTeam ? homeTeam
                             : awayTeam && awayTeam->humanTeam ? awayTeam
                                                               : nullptr;
    if (!humanSide) {
        humanCoachesGame = 0;
    } else {
        const int32_t managerId = humanSide->GetGeneralManager();
        if (managerId >= 0 && managerId < g_PersonalList.size() && g_PersonalList.at(managerId) &&
            g_PersonalList.at(managerId)->job == JOB_GENERAL_MANAGER)
            humanCoachesGame = 0;
    }

    const bool rosterFixed = rostersPrepared;
    rostersPrepared = false;
    if (!rosterFixed)
        fixComputerRosters(true);
    prepareComputerLineup(homeTeam, game);
    prepareComputerLineup(awayTeam, game);

    // Lines and roles, home side first.
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        const CTeam* team = teamOf(side);
        if (!team)
            continue;
        for (int list = 0; list < UNIT_PLAYER_LIST_COUNT; ++list) {
            const QVector<int32_t>& source = team->lines.lists[kPlayerListSources[list]];
            QVector<CPlayer*>& target = unitPlayers[side][list];
            for (int i = 0; i < source.size() && i < target.size(); ++i)
                target[i] = playerAt(source.at(i));
        }
        for (int list = 0; list < UNIT_ROLE_LIST_COUNT; ++list) {
            const QVector<int32_t>& source = team->lines.lists[kRoleListSources[list]];
            QVector<PlayerRole*>& target = unitRoles[side][list];
            for (int i = 0; i < source.size() && i < target.size(); ++i)
                target[i] = roleAt(source.at(i));
        }
        const QVector<int32_t>& shooters = team->lines.lists[TeamLineSet::Shootout];
        for (int i = 0; i < shooters.size() && i < 5; ++i)
            shootoutShooters[side][i] = playerAt(shooters.at(i));
        const QVector<int32_t>& attackers = team->lines.lists[TeamLineSet::ExtraAttackers];
        for (int i = 0; i < attackers.size() && i < 2; ++i)
            extraAttackers[side][i] = playerAt(attackers.at(i));
    }

    chooseStartingGoalie(true);
    chooseStartingGoalie(false);

    // Game instructions, side by side.
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        const CTeam* team = teamOf(side);
        if (!team)
            continue;
        const uint16_t* settings = team->tacticSettings;
        for (int line = 0; line < 4; ++line) {
            offZoneFaceoffRank[side][line] = settings[SETTING_OFF_ZONE_FACEOFF + line];
            defZoneFaceoffRank[side][line] = settings[SETTING_DEF_ZONE_FACEOFF + line];
            lineMatching[side][line] = settings[SETTING_LINE_MATCHING + line];
        }
        for (int position = 0; position < TARGET_COUNT; ++position)
            gameIceTimeTargets[gameTargetIndex(side, position)] = team->GetIceTimeTarget(position);
        const int first = side == SIDE_HOME ? 0 : 2;
        pullGoalieTime[first] = settings[SETTING_PULL_GOALIE];
        pullGoalieTime[first + 1] = settings[SETTING_PULL_GOALIE_2];
        (side == SIDE_HOME ? homeShotTargeting : awayShotTargeting) = settings[SETTING_SHOT_TARGETING];
        marking[side] = settings[SETTING_MARKING];
        offRisk[side] = settings[SETTING_OFF_RISK];
        uint16_t* strategy = side == SIDE_HOME ? homeStrategyValues : awayStrategyValues;
        if (const CTactic* offence = team->offenceTactic) {
            strategy[0] = offence->zoneEntry;
            strategy[2] = offence->shotOrPass;
        }
        if (const CTactic* defence = team->defenceTactic) {
            strategy[1] = defence->forechecking;
            strategy[3] = defence->physical;
        }
        strategy[4] = settings[SETTING_OFF_RISK];
        strategy[5] = settings[SETTING_TEMPO];
        const uint16_t goalieSwitch = settings[SETTING_GOALIE_SWITCH];
        if (goalieSwitch <= 4)
            (side == SIDE_HOME ? homeGoalieHookGoals : awayGoalieHookGoals) = uint16_t(goalieSwitch + 3);
    }
    startGamePlans();

    // The coach advantage is drawn once per game, even when the game is prepared twice.
    if (coachAdvantageCache != 0) {
        coachEdgeSide = coachAdvantageCache;
    } else if (game && game->GetType() != GAME_ALL_STAR && game->GetType() != GAME_NATIONAL_TOURNAMENT) {
        computeCoachEdges(false);
        coachAdvantageCache = coachEdgeSide;
    }

    computeTeamRatings();
    computeRatingDifferences();
    return homeAttackDiff;
}

void CSim::fixComputerRosters(bool beforeLineups)
{
    // The computer fixes the rosters it manages; both teams are judged by the home team's league rules.
    if (homeTeam && homeTeam->teamType == TEAM_TYPE_CLUB && homeTeam->leagueId >= 0 &&
        homeTeam->leagueId < g_LeagueList.size() && g_LeagueList.at(homeTeam->leagueId)) {
        const CLeague* homeLeague = g_LeagueList.at(homeTeam->leagueId);
        const uint16_t rulesIndex = homeLeague->GetRulesIndex();
        const LeagueRules* rules = rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr;
        for (CTeam* team : {homeTeam, awayTeam}) {
            if (!team || !team->IsAiControlled(TASK_ROSTER_MOVES) || homeLeague->m_nSeasonPhase == SEASON_OFFSEASON)
                continue;
            const bool tooMany = rules && rules->ActiveRoster != 0 && team->GetActiveRosterCount() > rules->ActiveRoster;
            if (tooMany || !team->IsWithinForeignerLimit() || !team->HasEnoughProspects())
                team->KiCheckRoster(true);
        }
    }
    if (!beforeLineups)
        return;
    for (CTeam* team : {homeTeam, awayTeam})
        fixRosterBeforeLineup(team, game);
}

void CSim::prepareRosters()
{
    homeTeam = awayTeam = nullptr;
    if (game) {
        const QList<CTeam*>& list = game->GetType() == GAME_NATIONAL_TOURNAMENT ? g_NationalTeamList
                                    : game->GetType() == GAME_ALL_STAR          ? g_AllStarTeamList
                                                                                : g_TeamList;
        homeTeam = teamAt(list, game->GetHomeTeamId());
        awayTeam = teamAt(list, game->GetAwayTeamId());
    }
    fixComputerRosters(true);
    rostersPrepared = true;
    // The texts are reset here too, on the day loop's thread: the news the day's other games post as they are
    // recorded draws on the same text engine while this game is being played.
    resetProgramTexts();
    textsPrepared = true;
}

void CSim::resetProgramTexts()
{
    if (usesProgramTexts || textOn) {
        if (g_TextEngine)
            g_TextEngine->ResetForGame();
        g_PlayByPlayLog.clear();
    }
}
