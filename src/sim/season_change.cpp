// The change of season's own steps: old mail, national rosters, owners, junior clubs, staff by age, the staff pool.
#include "sim/season_change.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "foundation/routine_clock.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "sim/day_advance.h"
#include "sim/historical_world_import.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/teams/team_hiring_support.h"
#include "world/tournaments/tournament.h"
#include "world/world_lookups.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

SeasonScoreReporter* s_reporter = nullptr;

CTeam* clubOf(int32_t teamId)
{
    return teamId >= 0 && teamId < g_TeamList.size() ? g_TeamList.at(teamId) : nullptr;
}

bool isHumanClub(const CTeam& club)
{
    return club.humanTeam || club.IsHumanControlled();
}

// The post he leaves is filled: the general manager's and head coach's through their chains, the coaching
// staff's from the club's first vacant post; a human club's head coach post passes to its manager.
void fillPostOf(int32_t job, CTeam& club)
{
    const CLeague* league = CLeague::get(club.GetLeagueId());
    switch (job) {
    case JOB_GM_HEAD_COACH:
    case JOB_GENERAL_MANAGER:
        // A club of a league that is not played offers no human the post.
        {
            RKV_TIME_ROUTINE("staff retirement: gm chain");
            team_hiring::runGeneralManagerChain(club, !(league && league->m_bPlayable));
        }
        break;
    case JOB_HEAD_COACH:
        if (isHumanClub(club)) {
            PostHeadCoachRetiredMessage(&club);
            CPersonal* manager = CPersonal::get(club.GetGeneralManager());
            if (manager && manager->humanManager) {
                manager->job = JOB_GM_HEAD_COACH;
                club.headCoachId = manager->id;
                // He coaches himself now: lines, roster moves, signings, trades, tactics, training and the games;
                // the draft and the scouting keep the setting he chose.
                manager->aiLineups = false;
                manager->aiRosterMoves = false;
                manager->aiTransactions = false;
                manager->aiTrades = false;
                manager->aiTactics = false;
                manager->aiTraining = false;
                manager->coachGames = true;
            }
        } else {
            RKV_TIME_ROUTINE("staff retirement: hc chain");
            team_hiring::runHeadCoachChain(club);
        }
        break;
    case JOB_ASSISTANT_COACH:
        if (!isHumanClub(club)) {
            RKV_TIME_ROUTINE("staff retirement: assistant chain");
            team_hiring::runAssistantCoachChain(club, false);
        }
        break;
    default:
        if (!isHumanClub(club)) {
            RKV_TIME_ROUTINE("staff retirement: other hire");
            club.KiHireStaff(job);
        }
        break;
    }
}

bool ofRetiringAge(const CPersonal& person)
{
    const int age = person.GetAge();
    switch (person.job) {
    case JOB_GM_HEAD_COACH:
    case JOB_GENERAL_MANAGER:
    case JOB_SCOUT:
        return age >= 65;
    case JOB_HEAD_COACH:
    case JOB_ASSISTANT_COACH:
        return age >= 60;
    default:
        return false;
    }
}

// One staff member of retiring age: when he retires, the pool gets a replacement, the world hears of a club's
// general manager or head coach, and his post is filled.
bool retireByAge(CPersonal& person)
{
    if (person.staffRetired || person.humanManager || !ofRetiringAge(person))
        return false;
    const int32_t job = person.job;
    CTeam* club = clubOf(person.teamId);
    {
        RKV_TIME_ROUTINE("staff retirement: CheckRetirement");
        if (!person.CheckRetirement())
            return false;
    }
    RKV_TIME_ROUTINE("staff retirement: replacement and post");
    // A player who retired into the staff this season stands in for the replacement.
    if (StaffFromRetiredPlayers > 0) {
        --StaffFromRetiredPlayers;
    } else {
        RKV_TIME_ROUTINE("staff retirement: replacement made");
        CPersonal::AppendFictionalStaff(-1, -1);
    }
    if (!club)
        return true;
    if (job == JOB_GENERAL_MANAGER)
        PostGeneralManagerRetiredNews(club, &person);
    else if (job == JOB_HEAD_COACH)
        PostHeadCoachRetiredNews(club, &person);
    fillPostOf(job, *club);
    return true;
}

// An owner past his years (65 plus a draw of 0 to 19) leaves his club, which gets a new owner.
bool ownerLeaves(CPersonal& person)
{
    if (person.job != JOB_TEAM_OWNER || person.staffRetired)
        return false;
    if (int(person.GetAge()) <= int(g_Random.randScaled(20.0)) + 65)
        return false;
    person.CloseJobHistoryEntry();
    CTeam* club = clubOf(person.teamId);
    person.teamId = -1;
    person.retired = true;
    // He is out of the staff for good: no later change of season draws for him again.
    person.staffRetired = true;
    if (club && club->active)
        createClubOwner(*club);
    return true;
}

// Challenge mode of a normal game: the human manager, still at his club, has run it in each of the ten seasons that
// have ended. The new season's record is made by its first game, months after the change: a test that asked for it
// too could never pass.
void checkTrueFranchiseManager()
{
    if (!g_GameSettings || !g_GameSettings->challenge_mode || !g_WorldState || g_WorldState->game_mode != 0 ||
        AchievementCount() < 2)
        return;
    const CAchievements* achievement = AchievementAt(1);
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!achievement || achievement->achieved || !manager || manager->teamId < 0)
        return;
    const int year = g_WorldState->current_year;
    for (int y = year - 10; y < year; ++y) {
        bool found = false;
        for (const StaffSeasonRecord* record : qAsConst(manager->seasonRecords))
            found = found || (record && record->year == y && record->teamId == manager->teamId);
        if (!found)
            return;
    }
    GrantAchievement(1, QStringLiteral("ACHI_TRUE_FRANCHISE_MANAGER"));
}

bool countsInPool(const CPersonal& person)
{
    return person.teamId == -1 && !person.staffRetired && !person.retired && !person.humanManager;
}

}  // namespace

void setSeasonScoreReporter(SeasonScoreReporter* reporter)
{
    s_reporter = reporter;
}

SeasonScoreReporter* seasonScoreReporter()
{
    return s_reporter;
}

int closeOldManagerMail(const QDate& today)
{
    if (!g_DATABASE)
        return 0;
    // Every human manager's mail, not only the one in control's: in a game of several the others kept last season's
    // letters for good, and the trade offers in them stayed open to be carried out a season late.
    QHash<int32_t, CPersonal*> managers;
    if (CPersonal* inControl = CPersonal::get(g_CurrentManagerIndex))
        managers.insert(inControl->GetId(), inControl);
    for (CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->humanManager)
            managers.insert(person->GetId(), person);
    if (managers.isEmpty())
        return 0;
    const QDate keepFrom(today.year(), 6, 1);
    int closed = 0;
    for (MessageLink* link : qAsConst(g_DATABASE->m_lMessageLinks)) {
        CPersonal* manager = link && !link->deleted ? managers.value(link->personId, nullptr) : nullptr;
        Message* message = manager ? g_DATABASE->GetMessage(link->messageId) : nullptr;
        if (!message || (message->date.isValid() && message->date >= keepFrom))
            continue;
        if (TradeOffer* offer = message->action >= 0 ? TradeOffer::get(message->action) : nullptr;
            offer && offer->status != TRADE_STATUS_CLOSED)
            offer->status = TRADE_STATUS_REFUSED;
        // The unread count follows the links the manager still has, as the inbox's own deletion keeps it.
        if (!link->read && manager->unreadMessages > 0)
            --manager->unreadMessages;
        link->deleted = true;
        ++closed;
    }
    return closed;
}

void reportHumanSeasonScore()
{
    if (!s_reporter)
        return;
    for (const CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->humanManager && !person->staffRetired)
            s_reporter->postSeasonScore(*person);
}

bool reachHistoricalPresent()
{
    // The history has no season after the present, so no later season may stay in the historical mode either.
    if (!g_WorldState || g_WorldState->game_mode != 2 || g_WorldState->current_year < kHistoricalPresentSeason)
        return false;
    g_WorldState->game_mode = 1;
    giveTopLeagueItsOwnDraft();
    return true;
}

void emptyNationalRosters()
{
    for (CTeam* team : qAsConst(g_NationalTeamList))
        if (team)
            team->nationalRoster.clear();
}

CPersonal* createClubOwner(CTeam& club)
{
    CPersonal* owner = CPersonal::AppendFictionalStaff(JOB_TEAM_OWNER, club.id);
    // A new owner starts the season with the full confidence every owner is given at the change of season.
    owner->confidence = 100;
    const City* city = City::get(club.GetCityId());
    const int32_t nation = city ? city->GetNationIndex() : -1;
    if (nation >= 0 && nation < g_NationList.size() && g_NationList.at(nation)) {
        owner->nation = uint16_t(nation);
        GenerateWorldPersonName(owner);
    }
    return owner;
}

void giveClubsOwners(const DayContext& day)
{
    const int count = g_TeamList.size();  // owners appended meanwhile are staff, not clubs: the count is fixed
    for (int i = 0; i < count; ++i) {
        CTeam* club = g_TeamList.at(i);
        if (!club || !club->active)
            continue;
        progressTick(day);
        if (club->GetOwner() < 0)
            createClubOwner(*club);
    }
}

int fillGeneratedJuniorClubs()
{
    // Players per club counted once, not per club over the whole list.
    QHash<int32_t, int> rosterSizes;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && !player->IsSlotFree() && player->teamId >= 0)
            ++rosterSizes[player->teamId];
    int reuseFrom = 0;  // once no removed slot is left, every further junior is appended
    int made = 0;
    const int clubCount = g_TeamList.size();
    for (int c = 0; c < clubCount; ++c) {
        CTeam* club = g_TeamList.at(c);
        if (!club || !club->active)
            continue;
        const CLeague* league = CLeague::get(club->GetLeagueId());
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (!league || !rules || !league->m_bGeneric || league->m_iLeagueType < 0 || rules->ActiveRoster >= 99)
            continue;
        const int need = int(rules->ActiveRoster) - rosterSizes.value(club->id);
        const int age = std::max(14, int(rules->MinimumAge));
        for (int n = 0; n < need; ++n) {
            CPlayer* player = nullptr;
            for (; reuseFrom < g_PlayerList.size() && !player; ++reuseFrom) {
                CPlayer* slot = g_PlayerList.at(reuseFrom);
                if (slot && slot->IsSlotFree() && slot->retired) {
                    slot->ResetForReuse();
                    slot->id = reuseFrom;
                    player = slot;
                }
            }
            if (!player) {
                reuseFrom = std::numeric_limits<int>::max();
                player = new CPlayer;
                player->id = g_PlayerList.size();
                g_PlayerList.append(player);
            }
            // The yearly intake is made without the new game's caps: its best juniors can grow as far as the
            // opening world's best players, or the world's top end would only ever shrink.
            player->GenerateJuniorPlayer(club->id, age, false);
            player->AssignToJuniorTeam();
            const Nation* nation = Nation::get(player->nation);
            if (nation)
                player->NationalTeamIndex = nation->GetNationalTeamIndex();
            ++made;
        }
    }
    return made;
}

void spreadJuniorProspectPotentials(CPlayer& player)
{
    // A skater's two skill potentials keep their split; their total moves away from the middle by the spread, and
    // never below the levels he already plays at.
    const int32_t total = player.OffensivePotential + player.DefensivePotential;
    if (total <= 0)
        return;
    const double spread = std::max(
        0.0, kJuniorProspectPotentialMiddle + kJuniorProspectPotentialSpread * (total - kJuniorProspectPotentialMiddle));
    const double scale = spread / total;
    player.OffensivePotential = std::max<int32_t>(int32_t(player.OffensivePotential * scale), player.OffenceLevel);
    player.DefensivePotential = std::max<int32_t>(int32_t(player.DefensivePotential * scale), player.DefenceLevel);
}

void cutToJuniorProspectShare(CPlayer& player, double skaterShare)
{
    for (int32_t* potential : {&player.OffensivePotential, &player.DefensivePotential})
        *potential = int32_t(*potential * skaterShare);
    player.GoaliePotential = int32_t(player.GoaliePotential * kJuniorGoaliePotentialShare);
}

double exceptionalProspectChance(const Nation* home)
{
    return home ? kExceptionalProspectsPerTopTalent * home->GetTalentShare(kTopTalentLevel) : 0.0;
}

bool raiseToExceptionalTotal(CPlayer& player)
{
    const int32_t total = player.OffensivePotential + player.DefensivePotential;
    const double wanted =
        kExceptionalProspectLowest + (kExceptionalProspectHighest - kExceptionalProspectLowest) * g_Random.rand();
    if (total <= 0 || wanted <= total)
        return total > 0;
    const double scale = wanted / total;
    player.OffensivePotential = int32_t(player.OffensivePotential * scale);
    player.DefensivePotential = int32_t(player.DefensivePotential * scale);
    return true;
}

bool raiseExceptionalJuniorProspect(CPlayer& player, const Nation* home)
{
    if (!player.IsSkater())
        return false;
    if (g_Random.rand() >= exceptionalProspectChance(home))
        return false;
    return raiseToExceptionalTotal(player);
}

bool ExceptionalProspectCredit::take(double chance)
{
    // A chance of one or more makes every such skater exceptional, and lends nothing to the next one.
    m_credit += std::clamp(chance * m_scale, 0.0, 1.0);
    if (m_credit < 1.0)
        return false;
    m_credit -= 1.0;
    return true;
}

int countStarStock()
{
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || !player->IsSkater())
            continue;
        if (player->Ability >= kGreatSkaterAbility ||
            (player->OffensivePotential + player->DefensivePotential >= kRisingProspectSkillPotential &&
             player->GetAge() <= kRisingProspectOldest))
            ++count;
    }
    return count;
}

double exceptionalProspectScale(int starStock)
{
    if (starStock <= 0)
        return kExceptionalProspectScaleHighest;
    return std::clamp(std::pow(double(kOpeningStarStock) / starStock, kStarStockPower),
                      kExceptionalProspectScaleLowest, kExceptionalProspectScaleHighest);
}

int countGreatSkaters()
{
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->IsSkater() &&
            player->Ability >= kGreatSkaterAbility)
            ++count;
    return count;
}

double greatSkaterAgeingPace(int greatSkaters)
{
    if (greatSkaters <= 0)
        return kGreatSkaterAgeingPaceLowest;
    return std::clamp(std::pow(double(greatSkaters) / kOpeningGreatSkaters, kGreatSkaterAgeingPower),
                      kGreatSkaterAgeingPaceLowest, kGreatSkaterAgeingPaceHighest);
}

bool inventJuniorProspect(CPlayer& player, const Nation* home, int age, ExceptionalProspectCredit& exceptional)
{
    player.GenerateDraftProspect(home);
    // Of the given age this season.
    player.birthDate = player.birthDate.addYears(int(player.GetAge()) - age);
    spreadJuniorProspectPotentials(player);
    cutToJuniorProspectShare(player);
    const bool raised =
        player.IsSkater() && exceptional.take(exceptionalProspectChance(home)) && raiseToExceptionalTotal(player);
    player.CalculateOverallRating(true);
    player.UpdateAbilityRating(true);
    player.UpdateAbilityRating(false);
    player.InitCareerCurve(false);
    return raised;
}

int fillJuniorClubsWithProspects(double exceptionalScale)
{
    if (g_WorldState && g_WorldState->game_mode != 0)
        return 0;
    QList<CTeam*> clubs;
    for (CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club && club->active ? CLeague::get(club->GetLeagueId()) : nullptr;
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (!league || !rules || !league->m_bActive || league->m_iLeagueType < 0 || rules->ActiveRoster >= 99)
            continue;
        if (league->m_bGeneric)
            return 0;  // the generic junior clubs take the world's intake of generated youngsters
        clubs.append(club);
    }
    if (clubs.isEmpty())
        return 0;
    QHash<int32_t, int> rosterSizes;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->retired && !player->IsSlotFree() && player->teamId >= 0)
            ++rosterSizes[player->teamId];
    int reuseFrom = 0;
    int made = 0;
    ExceptionalProspectCredit exceptional(g_Random.rand(), exceptionalScale);
    for (CTeam* club : qAsConst(clubs)) {
        const CLeague* league = CLeague::get(club->GetLeagueId());
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        const int need = int(rules->ActiveRoster) - rosterSizes.value(club->id);
        const int age = std::max(14, int(rules->MinimumAge));
        const Nation* home = club->GetNation();
        for (int n = 0; n < need; ++n) {
            CPlayer* player = nullptr;
            for (; reuseFrom < g_PlayerList.size() && !player; ++reuseFrom) {
                CPlayer* slot = g_PlayerList.at(reuseFrom);
                if (slot && slot->IsSlotFree() && slot->retired) {
                    slot->ResetForReuse();
                    slot->id = reuseFrom;
                    slot->SetSlotFree(false);
                    slot->retired = false;
                    slot->InUse = true;
                    player = slot;
                }
            }
            if (!player) {
                reuseFrom = std::numeric_limits<int>::max();
                player = new CPlayer;
                player->id = g_PlayerList.size();
                g_PlayerList.append(player);
            }
            inventJuniorProspect(*player, home, age, exceptional);
            player->teamId = club->id;
            player->FranchiseId = club->id;
            if (league->m_bPlayable)
                club->AddToFranchiseRoster(player);
            const int years = league->m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR
                                  ? 4
                                  : std::max<int>(1, club->GetMaxContractLength(player, false, false));
            player->AddContract();
            player->Contracts.last().SetupJuniorContract(club->id, years);
            player->AddTransaction(TRANSACTION_SIGNING, player->id, -1, club->id,
                                   QCoreApplication::translate("QObject", "New Free Agent"), -1);
            ++made;
        }
    }
    return made;
}

int renewPlayerLeagueValues(const DayContext& day)
{
    int priced = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        progressTick(day);
        player->RenewLeagueValues();
        if (!player->AskingSalaries.isEmpty())
            ++priced;
    }
    return priced;
}

int retireAndReplaceStaff(const DayContext& day)
{
    int gone = 0;
    // Staff appended meanwhile (replacements, new owners, hires made from scratch) are not visited. Both steps pass
    // over a man retired from the staff before they draw, and nothing gives a retired man his place back, so only
    // the kept places of the members who may work are read, in list order: not every man retired for good, whose
    // number grows season by season.
    const int count = g_PersonalList.size();
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    // A man taken from the pool to fill a retiree's post is not drawn for retirement the day he is hired: the news
    // named him the club's new head coach and his retirement on the same day.
    QVector<int32_t> clubBefore(places.size(), -1);
    for (int k = 0; k < places.size(); ++k)
        if (const CPersonal* person = g_PersonalList.value(places.at(k), nullptr))
            clubBefore[k] = person->teamId;
    for (int k = 0; k < places.size(); ++k) {
        const int i = places.at(k);
        if (i >= count)
            break;
        CPersonal* person = g_PersonalList.value(i, nullptr);
        if (!person)
            continue;
        progressTick(day);
        if (person->teamId != clubBefore.at(k))
            continue;
        if (retireByAge(*person) || ownerLeaves(*person))
            ++gone;
    }
    checkTrueFranchiseManager();
    staff_day_places::noteRetirements();
    return gone;
}

// A post held open for the human waits for him only until the season changes: his letter is answered the day after
// it came or never, and a post held for good would stay empty once he let it pass. An unemployed manager is offered
// a post every few weeks, so some ten clubs a season would run without a general manager for the rest of the career,
// their decisions made by an assistant coach. Until then the post stays his to take, as the job market lists it.
int lapseStandingJobOffers()
{
    int lapsed = 0;
    for (CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->gmOfferFlag)
            continue;
        club->gmOfferFlag = false;
        ++lapsed;
    }
    return lapsed;
}

// A club's assistant posts are searched for only when someone leaves one: a post already empty would stay so for
// good. Some are: those a human manager left open before his club passed to the computer (his club's posts are his to
// fill, and a retirement there leaves the post to him), and those of a club promoted from below, whose promotion tops
// its assistants up to three. The change of season fills them, once the retirements' posts are filled.
int fillEmptyAssistantPosts()
{
    // A new world staffs each club of its played leagues with four assistants; a historical game staffs its clubs
    // from its files, with an assistant or two and a trainer, and its posts are left as they are.
    if (g_WorldState && g_WorldState->game_mode == 2)
        return 0;
    int filled = 0;
    for (CTeam* club : qAsConst(g_TeamList)) {
        const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
        if (!club || !club->active || !league || !league->m_bPlayable || club->IsHumanControlled())
            continue;
        // The posts in the order GetVacantStaffJob gives them (1 to 4); the trainer's post (5) is not an assistant's.
        // Assistants without a post of their own (a promotion's hires) count: a club gets no more than four.
        for (int n = 0; n < 4; ++n) {
            const int post = club->GetVacantStaffJob();
            if (post < 1 || post > 4 || club->CountAssistantCoaches() >= 4)
                break;
            club->KiHireAssistantCoach(true, post);
            ++filled;
        }
    }
    return filled;
}

int topUpFreeStaffPool()
{
    int managers = 0, coaches = 0, assistants = 0, scouts = 0;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person || !countsInPool(*person))
            continue;
        switch (person->job) {
        case JOB_GM_HEAD_COACH:
        case JOB_GENERAL_MANAGER: ++managers; break;
        case JOB_HEAD_COACH: ++coaches; break;
        case JOB_ASSISTANT_COACH: ++assistants; break;
        case JOB_SCOUT: ++scouts; break;
        default: break;
        }
    }
    struct Row {
        int count;
        int target;
        int32_t job;
    };
    const Row rows[] = {{managers, 50, JOB_GENERAL_MANAGER},
                        {coaches, 50, JOB_HEAD_COACH},
                        {assistants, 75, JOB_ASSISTANT_COACH},
                        {scouts, 75, JOB_SCOUT}};
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    int made = 0;
    for (const Row& row : rows) {
        for (int n = row.count; n < row.target; ++n) {
            CPersonal* person = CPersonal::AppendFictionalStaff(row.job, -1);
            ++made;
            if (!historical)
                continue;
            const QString name = g_Random.rand() < 0.6 ? QStringLiteral("Canada") : QStringLiteral("The United States");
            const int32_t nation = findNationByName(name);
            if (Nation* found = Nation::get(nation)) {
                person->nation = uint16_t(nation);
                person->birthCity = found->PickRandomCity(false);
            }
        }
    }
    return made;
}
