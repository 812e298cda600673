// CPlayer: the daily course of an injury, injuries imposed by name, condition, goalie freshness and game set-up.
#include "world/players/player.h"

#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/injury_news.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player_game_attributes.h"
#include "world/players/player_injury_support.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// The medical rating a player without a trainer is treated with.
constexpr int kNoTrainerRating = 5;
// Days left on which an injury that has not begun to recover is judged again.
constexpr uint16_t kDecisionDays = 14;
// Freshness a healed player comes back with at least.
constexpr uint16_t kHealedFitness = 70;
// Condition an injured player in his recovery phase can regain at most.
constexpr int kRecoveringConditionCap = 80;

int trainerRating(const CTeam* team)
{
    // A missing club and an empty trainer slot both end at the rating 5, so UpdateInjury can put
    // the result into its roll without a test of its own.
    if (!team)
        return kNoTrainerRating;
    const CPersonal* trainer = staffMemberAt(team->coachingStaffSlots[COACH_SLOT_TRAINER]);
    return trainer ? trainer->trainerSkill : kNoTrainerRating;
}

// roll(n): 1 + floor(n x u), u a draw of the closed interval.
int roll(int n)
{
    // The top end is reachable: roll(40) gives 1 for u = 0, 21 for u = 0.5 and 41 for u = 1.
    // Callers compare the result with a limit and must not use it as an index.
    return 1 + int(std::floor(n * g_Random.rand()));
}

// The manager who gets the injury letters: his club's general manager while a human runs the club.
CPersonal* humanManagerOf(const CTeam* team)
{
    // Null switches the letters off; UpdateInjury tests for it before each one.
    if (!team || !team->IsHumanControlled())
        return nullptr;
    return staffMemberAt(team->GetGeneralManager());
}

}  // namespace

const InjuryType* injuryTypeAt(int32_t index)
{
    // UpdateInjury relies on -1, the id of a player without an injury, coming back as null.
    return index >= 0 && index < g_InjuryTypeList.size() ? g_InjuryTypeList.at(index) : nullptr;
}

uint16_t* bodyAreaProneness(CPlayer& player, uint16_t bodyArea)
{
    // The result points at the player's own field, so Injure can raise the proneness through it.
    // An area without a field gives null, which UpdateInjury treats as a proneness of 0.
    switch (bodyArea) {
    case 1:
        return &player.ProneArm;
    case 2:
        return &player.ProneLeg;
    case 3:
        return &player.ProneTorso;
    case 4:
        return &player.ProneHead;
    default:
        return nullptr;
    }
}

CTeam* playerClub(const CPlayer& player)
{
    return teamAt(g_TeamList, player.GetTeamId());
}

CPersonal* staffMemberAt(int32_t index)
{
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

CTeam* teamOfGame(const Game& game, uint16_t teamId)
{
    switch (game.GetType()) {
    case GAME_NATIONAL_TOURNAMENT:
        return teamAt(g_NationalTeamList, teamId);
    case GAME_ALL_STAR:
        return teamAt(g_AllStarTeamList, teamId);
    default:
        return teamAt(g_TeamList, teamId);
    }
}

bool isInjuryNewsworthy(const CPlayer& player, const CTeam* club, int days)
{
    // The shorter the absence, the better the player must be: at 8.2 he makes the news from 15
    // days on, at 7.5 from 90, at 6.5 from 120. From 9.5 on, or at a human-run club, the days do
    // not matter.
    const double ability = player.GetPerceivedAbility(club, nullptr);
    if (ability >= 9.5)
        return true;
    if (club && club->IsHumanControlled())
        return true;
    return (ability >= 8.0 && days >= 15) || (ability >= 7.0 && days >= 90) || (ability >= 6.0 && days >= 120);
}

// Each call moves the injury on by one step. Before recovery the days count down to 14 and wait
// there until a roll starts the recovery at stage 4; an injury that begins below 14 days simply
// runs out. In recovery the days count down to 1 and wait again, while each won roll takes one
// stage off and the one won at stage 1 heals him. From stage 4 that makes four won rolls: to 3, to
// 2, to 1, healed.
void CPlayer::UpdateInjury()
{
    const InjuryType* type = injuryTypeAt(InjuryId);
    if (!type || InjuryDaysLeft == 0)
        return;

    CTeam* team = playerClub(*this);
    CPersonal* manager = humanManagerOf(team);
    bool heals = false;

    const bool decisionDay = InjuryRecovering ? InjuryDaysLeft == 1 : InjuryDaysLeft == kDecisionDays;
    if (!decisionDay) {
        --InjuryDaysLeft;
        // Only an injury that is not recovering can reach 0 here, because a recovering one turns
        // to the rolls at 1 day.
        heals = InjuryDaysLeft == 0;
    } else {
        const int r = roll(40);
        const int trainer = trainerRating(team);
        const uint16_t* area = bodyAreaProneness(*this, type->body_part);
        const int resistance = area ? *area : 0;
        // A good trainer raises the chance and proneness lowers it: trainer 5 and proneness 10 win
        // on 16 or less of 40, trainer 15 and proneness 5 on 31 or less.
        if (r <= trainer - resistance + 21) {
            if (!InjuryRecovering) {
                InjuryRecovering = true;
                InjuryStage = 4;
                // This step off the 14 days ends the waiting; from here on the only decision day
                // is the last one.
                --InjuryDaysLeft;
                if (manager)
                    PostRecoveryStage4Message(this, manager);
            } else if (InjuryStage < 2) {
                heals = true;
            } else {
                // The days stay at 1, so the next call rolls for the next stage.
                --InjuryStage;
                if (manager) {
                    if (InjuryStage == 3)
                        PostRecoveryStage3Message(this, manager);
                    else if (InjuryStage == 2)
                        PostRecoveryStage2Message(this, manager);
                    else
                        PostRecoveryStage1Message(this, manager);
                }
            }
        } else if (!InjuryRecovering) {
            const int r2 = int(std::floor(1 + 50 * g_Random.rand()));
            // A lost roll leaves the days at 14 unless this second one makes things worse. With
            // proneness 18 and trainer 10 the limit is 13, so 1 to 12 bring a setback; with
            // proneness 5 and the same trainer none can.
            if (r2 < resistance - trainer / 2) {
                // A type with at least 30 days adds 15 + 7 = 22, so 14 becomes 36 and the
                // countdown to the decision starts over.
                InjuryDaysLeft = uint16_t(std::min(0xFFFF, InjuryDaysLeft + type->min_days / 2 + 7));
                if (manager)
                    PostInjurySetbackMessage(this, manager);
            }
        }
    }

    if (heals) {
        // The id must go back to -1, since RecoverCondition and SetGameEnergy tell an injured
        // player by it alone.
        InjuryId = -1;
        InjuryDaysLeft = 0;
        InjuryStage = 0;
        InjuryRecovering = false;
        Fitness = std::max(Fitness, kHealedFitness);
        if (manager)
            PostInjuryHealedMessage(this, manager);
    }
}

void CPlayer::InjureByTypeName(const QString& typeName, uint16_t days)
{
    // The first type of that name is taken; an unknown name changes nothing. Unlike Injure, this
    // takes the days as given and replaces a running injury without comparing the two.
    for (int i = 0; i < g_InjuryTypeList.size(); ++i) {
        const InjuryType* type = g_InjuryTypeList.at(i);
        if (!type || type->name != typeName)
            continue;
        InjuryId = i;
        InjuryDaysLeft = days;
        InjuryDate = worldCurrentDate();
        InjuryStage = type->injury_class;
        CTeam* club = playerClub(*this);
        if (club) {
            club->injuryDays = uint16_t(std::min<int64_t>(int64_t(club->injuryDays) + days, 65535));  // a 16-bit total stops at its top instead of wrapping to a small one
            club->injuryFlag = true;
            club->injuredPlayerToReport = GetId();
        }
        if (isInjuryNewsworthy(*this, club, days))
            PostInjuryNews(this, club, nullptr, nullptr, type->body_part == 0, QString());
        return;
    }
}

void CPlayer::RecoverCondition()
{
    if (Condition >= 100)
        return;
    // With a stamina of 15 a fit player regains 15 and a recovering one 7; an injured player whose
    // recovery has not begun regains nothing.
    if (InjuryId < 0)
        Condition = uint16_t(std::min(100, Condition + Stamina / 2 + 8));
    else if (InjuryRecovering)
        Condition = uint16_t(std::min(kRecoveringConditionCap, Condition + Stamina / 2));
}

void CPlayer::RecoverGoalieFreshness()
{
    if (Position != POSITION_GOALIE || Fitness >= 100)
        return;
    const CTeam* team = playerClub(*this);
    if (!team) {
        Fitness = 100;
        return;
    }
    const int year = worldCurrentDate().year();
    // A goalie stamina of 13 gives 65 up to 1963, 52 up to 1970 and 33 after that.
    int gain;
    if (year <= 1963)
        gain = 5 * GoalieStamina;
    else if (year <= 1970)
        gain = 4 * GoalieStamina;
    else
        gain = int(std::floor(2.5 * GoalieStamina + 0.5));
    const int32_t leagueId = team->GetLeagueId();
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (league && league->m_nSeasonPhase == SEASON_PLAYOFFS)
        gain += BigGames;
    // The proneness is divided in whole numbers: below 10 it costs nothing, from 10 to 19 one
    // point, at 20 two.
    Fitness = uint16_t(std::clamp(Fitness + gain - InjuryProneness / 10, 0, 100));
}

uint16_t CPlayer::TireGoalie(int minutes)
{
    // Half the minutes, rounded up; a goalie who came in for a few minutes only ends up fresher.
    const int half = minutes >= 0 ? (minutes + 1) / 2 : -(-minutes / 2);
    // 60 minutes cost 30 - 5 = 25, 5 minutes give 3 - 5 = -2 and so add 2, and no minutes change
    // nothing. The cap of 40 is reached at 89 minutes.
    const int loss = std::min(40, minutes > 0 ? half - 5 : half);
    Fitness = uint16_t(std::clamp(Fitness - loss, 0, 100));
    return Fitness;
}

void CPlayer::LoseConditionAfterGame()
{
    // The less endurance the game left him, the more condition it costs: about 21 to 25 points at
    // 0, five fewer for each band of 60, and nothing above 240.
    const uint16_t left = GameEnduranceLeft;
    int loss = 0;
    if (left == 0)
        loss = int(std::floor(21 + 5 * g_Random.rand()));
    else if (left <= 60)
        loss = int(std::floor(16 + 5 * g_Random.rand()));
    else if (left <= 120)
        loss = int(std::floor(11 + 5 * g_Random.rand()));
    else if (left <= 180)
        loss = int(std::floor(6 + 5 * g_Random.rand()));  // between the bands around it
    else if (left <= 240)
        loss = int(std::floor(1 + 5 * g_Random.rand()));
    // Condition never falls below 1 here.
    Condition = Condition > loss ? uint16_t(Condition - loss) : uint16_t(1);
}

// This must come before SetGameEnergy and ApplyGoalieFatigue: both work on the attribute copies
// made here, and a later call would undo what they did.
void CPlayer::PrepareForGame(CTeam* team, bool home)
{
    GameTeam = team;
    GameIsHome = home ? 1 : 0;
    GameEnduranceLeft = 100;
    GameEnergy = 100;
    GameRating = 50.0;
    GameOffensiveRating = 50.0;
    GameDefensiveRating = 50.0;
    GameStateCounterA = 0;
    GameStateValueA = -1;
    GameStateValueB = -1;
    GameStateCounterB = 0;
    tookShootoutAttempt = false;
    outOfGame = false;
    penaltyEndsOnGoal = false;

    // The copies are read by their GAME_ index, so this order has to match those constants; a
    // swapped pair would compile and give the player wrong ratings.
    const uint16_t attributes[GAME_ATTRIBUTE_COUNT] = {
        Screening, GettingOpen, Passing, Puckhandling, ShootingAccuracy, ShootingRange, OffensiveRead,
        Checking, Faceoffs, Hitting, Positioning, ShotBlocking, Stickchecking, DefensiveRead,
        GPositioning, GPassing, GPokecheck, Blocker, Glove, Rebound, Recovery, GPuckhandling, LowShots, GSkating,
        Reflexes,
        Acceleration, Agility, Balance, Speed, Stamina, Strength, Fighting,
        Aggression, Determination, Teamplayer, Leadership, Professionalism, Bravery, Temperament, GoalieStamina,
        MentalToughness,
        BigGames, Consistency, Greed, Adaptability, Loyalty, Ambition, Aging, Sportmanship, PassShootTendency};
    std::copy(std::begin(attributes), std::end(attributes), std::begin(GameAttributes));

    // Without a running simulation the copies keep the attributes' values.
    if (const CSim* sim = playingSim()) {
        if (sim->fightsPerGame <= 0.04) {
            // At 0.01 fights per game this takes off 0.04 x 150 = 6, though never below 1.
            const int lowered = GameAttributes[GAME_FIGHTING] - int(std::floor((0.05 - sim->fightsPerGame) * 150 + 0.5));
            GameAttributes[GAME_FIGHTING] = uint16_t(std::max(1, lowered));
        }
        // A league level of 10 adds 3 points, one of 13 or more adds none; the two groups below
        // follow the same rule.
        GameAttributes[GAME_STAMINA] = uint16_t(GameAttributes[GAME_STAMINA] + std::max(0, 13 - sim->leaguePhysicalLevel));
        const int offence = std::max(0, 13 - sim->leagueOffenceLevel);
        for (int i = GAME_SCREENING; i <= GAME_OFFENSIVE_READ; ++i) {
            if (i != GAME_SHOOTING_RANGE)
                GameAttributes[i] = uint16_t(GameAttributes[i] + offence);
        }
        const int defence = std::max(0, 13 - sim->leagueDefenceLevel);
        for (int i = GAME_CHECKING; i <= GAME_DEFENSIVE_READ; ++i) {
            if (i != GAME_FACEOFFS)
                GameAttributes[i] = uint16_t(GameAttributes[i] + defence);
        }
    }
    if (home) {
        ++GameAttributes[GAME_BRAVERY];
        ++GameAttributes[GAME_HITTING];
    }
}

void CPlayer::SetGameEnergy()
{
    if (!IsSkater())
        return;
    const int stamina = GameAttributes[GAME_STAMINA];
    const bool injured = InjuryId >= 0;
    // Stamina above 13 adds no more energy.
    const int energy = std::min(2 * stamina, 26) - (injured ? 30 : 0);
    // Whole-number product first: a forward short of full condition keeps his share of the endurance.
    int endurance;
    if (IsDefenceman()) {
        GameEnergy = energy + 53;
        // Stamina 13 and condition 90 give a defenceman 1260 x 90 / 100 = 1134, a forward 1020 x
        // 90 / 100 = 918.
        endurance = (60 * stamina + 480) * Condition / 100;
    } else {
        GameEnergy = energy + 48;
        endurance = (60 * stamina + 240) * Condition / 100;
    }
    endurance -= injured ? 300 : 0;
    // The injury's 300 can exceed what a tired player has; without the lower bound the unsigned
    // field would wrap to a huge endurance.
    GameEnduranceLeft = uint16_t(std::clamp(endurance, 0, 0xFFFF));
}

void CPlayer::ApplyGoalieFatigue()
{
    if (Fitness >= 100)
        return;
    // One roll decides for the whole set: at fitness 80 roughly one game in five finds him tired.
    if (Fitness >= roll(100))
        return;
    static const int kTired[] = {GAME_G_POSITIONING, GAME_G_PASSING, GAME_G_POKECHECK, GAME_BLOCKER, GAME_GLOVE,
                                 GAME_REBOUND, GAME_RECOVERY, GAME_G_PUCKHANDLING, GAME_LOW_SHOTS, GAME_G_SKATING,
                                 GAME_REFLEXES, GAME_AGGRESSION, GAME_DETERMINATION, GAME_TEAMPLAYER,
                                 GAME_LEADERSHIP, GAME_PROFESSIONALISM, GAME_BRAVERY, GAME_TEMPERAMENT,
                                 GAME_GOALIE_STAMINA, GAME_MENTAL_TOUGHNESS};
    // Only the copies for this game drop, each by one and not below 1; the player's own attributes
    // stay as they are.
    for (int i : kTired) {
        if (GameAttributes[i] > 1)
            --GameAttributes[i];
    }
}
