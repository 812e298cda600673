// The world-data tool's people: every club's staff and players, its payroll and coaching slots, the entry-draft
// picks, and the All-Star and national teams.
#include "world_data.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "sim/season_change.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/region.h"
#include "engine/tactic.h"
#include "world/teams/team.h"

#include <QtCore/QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace world_data {

namespace {

bool isFarmLeague(const CTeam& club)
{
    return club.leagueId == 1;
}

// The clubs the people are made for, in list order.
QList<CTeam*> activeClubs()
{
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active)
            clubs.append(team);
    return clubs;
}

// The staff of a club know their club: the general manager and head coach become the club's own.
void appointLeaders()
{
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        CTeam* club = person ? g_TeamList.value(person->teamId, nullptr) : nullptr;
        if (!club)
            continue;
        if (person->job == JOB_GENERAL_MANAGER || person->job == JOB_GM_HEAD_COACH)
            club->generalManagerId = person->id;
        if (person->job == JOB_HEAD_COACH || person->job == JOB_GM_HEAD_COACH)
            club->headCoachId = person->id;
    }
}

// Players of the top league's organisations who were old enough for an entry draft of the past carry the pick
// that brought them in: the year they turned 18, a round of the league's draft and the organisation as the team.
void recordPastDraftPicks()
{
    const CLeague* top = g_LeagueList.value(0, nullptr);
    const Draft* draft = top ? g_DraftList.value(top->m_iDraftIndex, nullptr) : nullptr;
    if (!draft)
        return;
    const int rounds = std::max<int>(1, draft->m_nRounds);
    const int perRound = std::max<int>(1, top->GetNumberOfTeams(-1, -1));
    const int lastDraftYear = openingDate().year();
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* organisation = player ? g_TeamList.value(player->FranchiseId, nullptr) : nullptr;
        if (!organisation || organisation->leagueId != 0)
            continue;
        const int year = player->birthDate.year() + 18;
        if (year > lastDraftYear || player->GetDraftHistoryCount() > 0)
            continue;
        const int round = std::min(rounds - 1, int(std::trunc(rounds * g_Random.rand())));
        const int pick = std::min(perRound - 1, int(std::trunc(perRound * g_Random.rand())));
        player->AddDraftHistoryRow();
        const int row = player->GetDraftHistoryCount() - 1;
        const int32_t values[CPlayer::kDraftHistoryColumns] = {draft->m_iId,          year, round, pick,
                                                               organisation->id,      round * perRound + pick,
                                                               organisation->id};
        for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
            player->SetDraftRecordValue(row, column, values[column]);
    }
}

void setColours(CTeam& team, const char* primary, const char* secondary, const char* text,
                const std::array<const char*, 5>& uniform)
{
    team.primaryColour = QColor(QLatin1String(primary));
    team.secondaryColour = QColor(QLatin1String(secondary));
    team.textColour = QColor(QLatin1String(text));
    for (int k = 0; k < 5; ++k)
        team.defaultUniformColours[k] = QColor(QLatin1String(uniform[k]));
}

void createAllStarTeams()
{
    struct Side {
        const char* name;
        const char* abbreviation;
        const char* primary;
        const char* secondary;
        const char* text;
        std::array<const char*, 5> uniform;
    };
    static const Side sides[] = {
        {"Team Blue", "BLUE", "#117fc3", "#ffffff", "#ffffff", {"#117fc3", "#326a8f", "#117fc3", "#ffffff", "#326a8f"}},
        {"Team Red", "RED", "#ff0000", "#ffffff", "#ffffff", {"#403aff", "#403aff", "#403aff", "#ff0000", "#eeee00"}}};
    for (const Side& side : sides) {
        auto* team = new CTeam;
        team->id = g_AllStarTeamList.size();
        g_AllStarTeamList.append(team);
        team->teamType = TEAM_TYPE_ALL_STAR;
        team->leagueId = 0;
        team->name = QLatin1String(side.name);
        team->abbreviation = QLatin1String(side.abbreviation);
        team->abbreviationKey = team->abbreviation;
        team->displayAbbreviation = team->abbreviation;
        setColours(*team, side.primary, side.secondary, side.text, side.uniform);
    }
}

// The nations that field a national team: the hockey nations (members of the "IIHF Members" region) and the
// nations a new game names on its own.
bool fieldsNationalTeam(const Nation& nation)
{
    static const QSet<QString> named = {
        QStringLiteral("Canada"),      QStringLiteral("The United States"), QStringLiteral("Russia"),
        QStringLiteral("Sweden"),      QStringLiteral("Finland"),           QStringLiteral("Czech Republic"),
        QStringLiteral("Slovakia"),    QStringLiteral("Switzerland"),       QStringLiteral("Germany"),
        QStringLiteral("Latvia"),      QStringLiteral("Denmark"),           QStringLiteral("Kazakhstan"),
        QStringLiteral("Japan"),       QStringLiteral("China"),             QStringLiteral("South Korea"),
        QStringLiteral("Italy"),       QStringLiteral("Poland"),            QStringLiteral("Scotland"),
        QStringLiteral("Wales"),       QStringLiteral("Ireland"),           QStringLiteral("Northern Ireland")};
    return named.contains(nation.name) || nation.IsIihfMember();
}

// Each top-league club's roster is invented on its own, so a few clubs open with the stars of several positions
// and others with none (the clubs' lineup strengths, below, spread over 5 points of a mean of 36); with the
// league's first lines taking most of the play, such a club would run away with its first season. The clubs trade
// their leading players, position for position, until their strengths lie within a band of one another, the way a
// league's draft and cap keep its clubs close. Only players of the same position change places, each with his
// contract, so every roster keeps its shape and its counts; goalies stay, as a club's starter can only change
// places with another's.
constexpr int kTopEndTradesMost = 400;  // a bound on the trades; each one draws the clubs closer, so it is never reached

// A position's players who count in the lineup, best first: a club's four best of a forward position, its three
// best of a defence side.
QVector<CPlayer*> leadersAt(const CTeam& club, int position)
{
    QVector<CPlayer*> players;
    for (CPlayer* player : club.franchiseRoster)
        if (player && player->Position == position)
            players.append(player);
    std::sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
    const int kept = position == POSITION_LEFT_DEFENCE || position == POSITION_RIGHT_DEFENCE ? 3 : 4;
    players.resize(std::min(kept, int(players.size())));
    return players;
}

void joinClub(CPlayer& player, const CTeam& club, const CLeague& league, const LeagueRules& rules)
{
    player.teamId = club.id;
    player.FranchiseId = club.id;
    if (rules.UsesPlayerRights())
        player.SetLeagueRightsTeam(league.m_iId, club.id);
    if (Contract* contract = player.GetContract(false, false))
        contract->TeamId = club.id;
}

// x of club a and y of club b change places, each taking the other's place in the club's lists.
void exchangePlayers(CTeam& a, CPlayer& x, CTeam& b, CPlayer& y, const CLeague& league, const LeagueRules& rules)
{
    for (CTeam* club : {&a, &b})
        for (QList<CPlayer*>* list :
             {&club->franchiseRoster, &club->rosterGoalies, &club->rosterDefencemen, &club->rosterForwards}) {
            const int at = int(list->indexOf(club == &a ? &x : &y));
            if (at >= 0)
                (*list)[at] = club == &a ? &y : &x;
        }
    joinClub(x, b, league, rules);
    joinClub(y, a, league, rules);
}

}  // namespace

void matchJuniorsToIntake(CTeam& club, RandomGenerator& prospects)
{
    const CLeague* league = CLeague::get(club.leagueId);
    if (!league || league->m_iLeagueType < 0)
        return;
    for (CPlayer* player : club.franchiseRoster) {
        if (!player)
            continue;
        cutToJuniorProspectShare(*player, kOpeningJuniorPotentialShare);
        // The exceptional ones are drawn from a generator of their own, so that the world's own draws, and with
        // them every other player, club and contract the tool makes, stay as they were.
        RandomGenerator* world = random_streams::t_active;
        random_streams::t_active = &prospects;
        raiseExceptionalJuniorProspect(*player, Nation::get(player->nation));
        random_streams::t_active = world;
        for (uint16_t* level : {&player->OffenceLevel, &player->DefenceLevel, &player->PhysicalLevel,
                                &player->MentalLevel, &player->GoalieLevel})
            *level = uint16_t(std::max(1.0, *level * kOpeningJuniorPotentialShare));
        player->FitAttributesToLevels();
        player->CalculateOverallRating(true);
        player->UpdateAbilityRating(true);
        player->UpdateAbilityRating(false);
    }
}

double lineupStrength(const QList<CPlayer*>& roster)
{
    static constexpr std::array<double, 12> kForwardWeights = {0.36, 0.36, 0.36, 0.32, 0.32, 0.32,
                                                               0.21, 0.21, 0.21, 0.11, 0.11, 0.11};
    static constexpr std::array<double, 6> kDefenceWeights = {0.40, 0.40, 0.33, 0.33, 0.27, 0.27};
    std::vector<double> forwards, defence;
    for (const CPlayer* player : roster) {
        if (!player || player->Position == POSITION_GOALIE)
            continue;
        if (player->IsDefenceman())
            defence.push_back(player->Ability);
        else
            forwards.push_back(player->Ability);
    }
    std::sort(forwards.rbegin(), forwards.rend());
    std::sort(defence.rbegin(), defence.rend());
    double sum = 0.0;
    for (size_t k = 0; k < std::min(forwards.size(), kForwardWeights.size()); ++k)
        sum += kForwardWeights[k] * forwards[k];
    for (size_t k = 0; k < std::min(defence.size(), kDefenceWeights.size()); ++k)
        sum += kDefenceWeights[k] * defence[k];
    return sum;
}

void evenTopLeagueClubs(const QList<CTeam*>& clubs)
{
    const CLeague* league = g_LeagueList.value(0, nullptr);
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    if (!league || !rules)
        return;
    QList<CTeam*> top;
    for (CTeam* club : clubs)
        if (club->leagueId == league->m_iId)
            top.append(club);
    if (top.size() < 2)
        return;
    for (int trade = 0; trade < kTopEndTradesMost; ++trade) {
        QVector<double> strength;
        double mean = 0.0;
        for (const CTeam* club : qAsConst(top)) {
            strength.append(lineupStrength(club->franchiseRoster));
            mean += strength.last();
        }
        mean /= top.size();
        const auto [lowest, highest] = std::minmax_element(strength.cbegin(), strength.cend());
        if (*highest - *lowest <= kLineupStrengthBand)
            return;
        // The strongest club trades with one below it, or the weakest with one above it: of all the exchanges of a
        // position's leaders between such a pair, the one that draws the clubs closest to the league's mean.
        const int strongest = int(highest - strength.cbegin()), weakest = int(lowest - strength.cbegin());
        double bestGain = 1e-9;
        int from = -1, to = -1;
        CPlayer* give = nullptr;
        CPlayer* take = nullptr;
        auto consider = [&](int a, int b) {
            CTeam& upper = *top.at(a);
            CTeam& lower = *top.at(b);
            for (int position = POSITION_LEFT_DEFENCE; position < 6; ++position) {
                for (CPlayer* x : leadersAt(upper, position)) {
                    for (CPlayer* y : leadersAt(lower, position)) {
                        if (x->Ability <= y->Ability ||
                            league->IsPlayerForeigner(x, &upper) != league->IsPlayerForeigner(x, &lower) ||
                            league->IsPlayerForeigner(y, &upper) != league->IsPlayerForeigner(y, &lower))
                            continue;
                        QList<CPlayer*> rosterA = upper.franchiseRoster, rosterB = lower.franchiseRoster;
                        rosterA[rosterA.indexOf(x)] = y;
                        rosterB[rosterB.indexOf(y)] = x;
                        const double afterA = lineupStrength(rosterA), afterB = lineupStrength(rosterB);
                        const double before = (strength[a] - mean) * (strength[a] - mean) +
                                              (strength[b] - mean) * (strength[b] - mean);
                        const double after = (afterA - mean) * (afterA - mean) + (afterB - mean) * (afterB - mean);
                        if (before - after > bestGain && afterA < *highest && afterB < *highest && afterA > *lowest &&
                            afterB > *lowest) {
                            bestGain = before - after;
                            from = a;
                            to = b;
                            give = x;
                            take = y;
                        }
                    }
                }
            }
        };
        for (int other = 0; other < top.size(); ++other) {
            if (other != strongest && strength[other] < strength[strongest])
                consider(strongest, other);
            if (other != weakest && other != strongest && strength[other] > strength[weakest])
                consider(other, weakest);
        }
        if (!give)
            return;
        exchangePlayers(*top[from], *give, *top[to], *take, *league, *rules);
    }
}

void primeTopLeagueStars(const QList<CTeam*>& clubs)
{
    for (CTeam* club : clubs) {
        if (club->leagueId != 0)
            continue;
        QList<CPlayer*> skaters;
        for (CPlayer* player : club->franchiseRoster)
            if (player && player->Position != POSITION_GOALIE)
                skaters.append(player);
        std::stable_sort(skaters.begin(), skaters.end(),
                         [](const CPlayer* a, const CPlayer* b) { return a->Ability > b->Ability; });
        const int stars = std::min(kPrimedStars, int(skaters.size()));
        for (int k = 0; k < stars; ++k) {
            CPlayer* star = skaters.at(k);
            if (star->GetAge() < kStarAgeFrom)
                continue;
            // The lesser skater of the same kind (forward or defenceman) in his prime, the nearest to its middle.
            CPlayer* partner = nullptr;
            int partnerDistance = 0;
            for (int j = stars; j < skaters.size(); ++j) {
                CPlayer* other = skaters.at(j);
                const int age = other->GetAge();
                if (other->IsDefenceman() != star->IsDefenceman() || age < kPrimeAgeFrom || age > kPrimeAgeTo)
                    continue;
                const int distance = std::abs(2 * age - kPrimeAgeFrom - kPrimeAgeTo);
                if (!partner || distance < partnerDistance) {
                    partner = other;
                    partnerDistance = distance;
                }
            }
            if (!partner)
                continue;
            std::swap(star->birthDate, partner->birthDate);
            star->InitCareerCurve(false);
            partner->InitCareerCurve(false);
        }
    }
}

int nationalTeamCategory(int rank)
{
    // Sixteen nations play the top championship, then twelve in each division below; the rest in the last.
    if (rank < 16)
        return 0;
    return std::min(5, 1 + (rank - 16) / 12);
}

void createNationalTeams()
{
    QList<const Nation*> nations;
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation && fieldsNationalTeam(*nation))
            nations.append(nation);
    // The category follows the nation's depth of talent (its second talent share), the list order breaking ties.
    QList<const Nation*> ranked = nations;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Nation* a, const Nation* b) {
        return a->GetTalentShare(2) > b->GetTalentShare(2);
    });
    static const std::array<const char*, 5> kUniform = {"#ffffff", "#1a1a1a", "#ffffff", "#1a1a1a", "#ffffff"};
    for (const Nation* nation : qAsConst(nations)) {
        auto* team = new CTeam;
        team->id = g_NationalTeamList.size();
        g_NationalTeamList.append(team);
        team->teamType = TEAM_TYPE_NATIONAL;
        team->nationId = uint16_t(nation->index);
        team->name = nation->name;
        team->abbreviation = nation->abbreviation;
        team->abbreviationKey = nation->abbreviation;
        team->displayAbbreviation = nation->abbreviation;
        team->leagueId = -1;
        team->cityId = nation->cities.isEmpty() ? -1 : int32_t(g_CityList.indexOf(nation->cities.first()));
        team->nationalTeamCategory = nationalTeamCategory(int(ranked.indexOf(nation)));
        setColours(*team, "#c8102e", "#ffffff", "#ffffff", kUniform);
    }
}

// A club's budget drawn with its market and fans knows nothing of the payroll fitted afterwards under the cap, and
// the payroll fit weighs the money before the season's dates exist, when none of the season's salaries is still to
// pay. A club whose budget fell short of its salaries would open the new game with no money for free agents, and
// the computer's summer signings go by cap room alone. Each top-league club keeps a tenth of its season's salaries
// above them.
QHash<CTeam*, QPair<int32_t, int32_t>> coverSeasonSalaries()
{
    QHash<CTeam*, QPair<int32_t, int32_t>> drawn;
    for (CTeam* club : activeClubs()) {
        const CLeague* league = CLeague::get(club->leagueId);
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (club->leagueId != 0 || !rules || !rules->HasSalaryCap())
            continue;
        const int64_t needed = club->GetSeasonSalaries() * 11 / 10;
        if (needed <= club->playerBudget)
            continue;
        drawn.insert(club, qMakePair(club->playerBudget, club->staffBudget));
        club->playerBudget = roundMoney(int32_t(std::min<int64_t>(needed, 2147483647)), true);
        club->CalculateStaffBudget();
    }
    return drawn;
}

void fillClubs()
{
    const QList<CTeam*> clubs = activeClubs();
    // Staff first: every club's ten, its leaders and its staff budget.
    for (CTeam* club : clubs)
        club->CreateFictionalTeamStaff();
    appointLeaders();
    for (CTeam* club : clubs)
        club->CalculateStaffBudget();

    // Players: a top-league club's roster holds its farm club's players too, so farm clubs get none of their own.
    RandomGenerator prospects(kOpeningProspectsSeed);
    for (CTeam* club : clubs)
        if (!isFarmLeague(*club)) {
            club->FillFictionalRoster(false, false);
            matchJuniorsToIntake(*club, prospects);
        }
    evenTopLeagueClubs(clubs);
    primeTopLeagueStars(clubs);
    // Draft prospects of every league with an entry draft, from the first third of its clubs.
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || league->m_iDraftIndex < 0 || league->m_iId == 1)
            continue;
        const int n = league->GetNumberOfTeams(-1, -1);
        int left = (n + 2) / 3;
        for (CTeam* club : clubs)
            if (left > 0 && club->leagueId == league->m_iId) {
                club->FillFictionalRoster(false, true);
                --left;
            }
    }
    recordPastDraftPicks();

    // Money, then the rosters the rules allow (send-downs to the farm clubs, tryouts where players are missing). The
    // payroll is fitted under the cap, so each club knows its cap first.
    for (CTeam* club : clubs) {
        const CLeague* league = CLeague::get(club->leagueId);
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (rules)
            club->regularSeasonSalaryCap = rules->GetSalaryCap();
        club->FitFictionalPayroll();
    }
    for (CTeam* club : clubs)
        if (!isFarmLeague(*club))
            club->KiCheckRoster(false);
    // The roster check sends players down to the farm clubs, and a buried salary leaves the payroll: fitted again,
    // each club leaves the world's making above its league's floor (a manager taking over a club below it would be
    // held by the floor from his first day).
    for (CTeam* club : clubs)
        if (!isFarmLeague(*club))
            club->FitFictionalPayroll();
    for (CTeam* club : clubs)
        club->AssignCoachingStaff();
    // Each slot's tactic is one of its kind, as the computer chooses it for the club's players and head coach;
    // the first of the kind where none rates.
    for (CTeam* club : clubs) {
        CTactic** tactic[4] = {&club->offenceTactic, &club->defenceTactic, &club->powerPlayTactic,
                               &club->penaltyKillTactic};
        for (int slot = 0; slot < 4; ++slot) {
            // A new club holds the first four tactics of the list, whatever their kinds.
            *tactic[slot] = CTactic::get(club->KiChooseTactic(slot));
            for (int t = 0; t < g_TacticList.size() && !*tactic[slot]; ++t)
                if (g_TacticList.at(t) && g_TacticList.at(t)->tacticType == slot)
                    *tactic[slot] = g_TacticList.at(t);
        }
    }
    // Every player wears a number of the club he plays for.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (CTeam* club = player && player->JerseyNumber == 0 ? g_TeamList.value(player->teamId, nullptr) : nullptr)
            club->AssignJerseyNumber(player);

    // Each club of a league with an entry draft holds its picks.
    for (CTeam* club : clubs) {
        const CLeague* league = CLeague::get(club->leagueId);
        if (league && league->m_iDraftIndex >= 0)
            club->InitDraftPicks(false);
    }
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            player->IniTeamRoles();
    for (CTeam* club : clubs)
        if (club->leagueId == 0)
            club->UpdateSecondaryRoles();
    // Every club comes to its first game ready, as the computer readies its own clubs: the players it dresses,
    // its lines with their ice-time targets, its captains and its trading block.
    for (CTeam* club : clubs) {
        club->KiDressPlayers(nullptr);
        if (club->HasEnoughPlayers(false) && club->HasEnoughDressedPlayers())
            club->KiPrepareLineup();
        club->KiAssignCaptains(false, false);
        club->KiUpdateTradingBlock();
    }
    createAllStarTeams();
}

}  // namespace world_data
