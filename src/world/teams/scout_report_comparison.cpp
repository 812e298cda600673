// ScoutReport comparison texts: the player against his would-be teammates and his own league, and the refresh
// of a club report for the club's present roster.
#include "world/teams/scout_report.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "world/leagues/league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QList>
#include <algorithm>
#include <cmath>

namespace {

// Writes the last three texts of a scouting report by setting the scouted player against the
// club's players of his position group and against others in its league. Ratings to be matched are
// rounded to half points and parked in sortValue, a scratch field on the shared player objects
// that a run overwrites. Teammates are sorted by it and scanned for the closest match, which picks
// a text category by row and position column. WriteComparisonTexts serves both the scouting pass
// and GenerateComparisonText, and needs perceivedAbility and perceivedPotential settled
// beforehand.
double nearestHalf(double x)
{
    // Halves are exact in binary, which lets scan compare with ==. 6.7 gives qRound(13.4) = 13 and
    // so 6.5; 6.75 gives 14 and so 7.0.
    return qRound(2.0 * x) / 2.0;
}

bool samePositionGroup(const CPlayer& scouted, const CPlayer& candidate)
{
    if (scouted.Position == POSITION_GOALIE)
        return candidate.Position == POSITION_GOALIE;
    if (scouted.IsDefenceman())
        return candidate.Position == 1 || candidate.Position == 2;
    return scouted.Position >= 3 && candidate.Position >= 3;
}

void sortCandidates(QList<CPlayer*>& list)
{
    std::stable_sort(list.begin(), list.end(), LessBySortValueDesc);
}

// The findings of a scan of the team list against a value.
struct Findings {
    CPlayer* equal = nullptr;
    CPlayer* halfBelow = nullptr;
    CPlayer* halfAbove = nullptr;
    CPlayer* oneBelow = nullptr;
    CPlayer* oneAbove = nullptr;
    CPlayer* farBelow = nullptr;
    CPlayer* lowest = nullptr;
};

// Keeps the first candidate met at each distance, so list order decides who is named. With target
// 7.0, 6.5 is halfBelow, 8.0 is oneAbove and 5.0 or less is farBelow; 5.5 or 8.5 fits no slot and
// can surface only as lowest.
Findings scan(const QList<CPlayer*>& list, double target)
{
    Findings f;
    for (CPlayer* candidate : list) {
        const double v = candidate->sortValue;
        if (v == target) {
            f.equal = candidate;
            break;
        }
        if (!f.halfBelow && v == target - 0.5)
            f.halfBelow = candidate;
        else if (!f.halfAbove && v == target + 0.5)
            f.halfAbove = candidate;
        else if (!f.oneBelow && v == target - 1.0)
            f.oneBelow = candidate;
        else if (!f.oneAbove && v == target + 1.0)
            f.oneAbove = candidate;
        else if (!f.farBelow && v <= target - 2.0)
            f.farBelow = candidate;
    }
    if (!list.isEmpty())
        f.lowest = list.last();
    return f;
}

// Column of a category table by the scouted player's position group: goalie, defenceman, forward.
int groupColumn(const CPlayer& player)
{
    if (player.Position == POSITION_GOALIE)
        return 0;
    return player.IsDefenceman() ? 1 : 2;
}

// Rows: equal, below (half or one), above (half or one), far below, lowest.
void appendFinding(QString& text, const Findings& f, const int32_t table[5][3], int column, const CPlayer* player,
                   const CTeam* team, const CLeague* league)
{
    struct Pick {
        CPlayer* who;
        int row;
    };
    const Pick order[] = {{f.equal, 0},    {f.halfBelow, 1}, {f.halfAbove, 2}, {f.oneBelow, 1},
                          {f.oneAbove, 2}, {f.farBelow, 3},  {f.lowest, 4}};
    // At equal distance the teammate below wins over the one above. With an empty list each pick
    // is null and nothing is appended.
    for (const Pick& pick : order) {
        if (!pick.who)
            continue;
        text += categoryText(table[pick.row][column], player, TEXT_KIND_PLAYER, pick.who, TEXT_KIND_PLAYER, team,
                             team ? TEXT_KIND_TEAM : TEXT_KIND_NONE, league,
                             league ? TEXT_KIND_LEAGUE : TEXT_KIND_NONE);
        return;
    }
}

QString pairText(int32_t category, const CPlayer* player, const CPlayer* other, const CTeam* team,
                 const CLeague* league)
{
    return categoryText(category, player, TEXT_KIND_PLAYER, other, other ? TEXT_KIND_PLAYER : TEXT_KIND_NONE, team,
                        team ? TEXT_KIND_TEAM : TEXT_KIND_NONE, league, league ? TEXT_KIND_LEAGUE : TEXT_KIND_NONE);
}

// Columns follow groupColumn and rows the numbers in appendFinding, so they must change together.
// A defenceman whose closest match is half a point below reads row 1, column 1: category 99.
const int32_t kAbilityTable[5][3] = {{101, 102, 103}, {104, 99, 100}, {113, 112, 98}, {120, 119, 118},
                                     {123, 122, 121}};
const int32_t kPotentialTable[5][3] = {{108, 109, 110}, {105, 111, 107}, {115, 114, 106}, {124, 125, 126},
                                       {127, 129, 128}};

// Bands are tested from the top, so each bound relies on the tests before it. The value is not
// rounded: at 6.9 a defenceman gets 87 and a forward 82, while a skater at exactly 5.0 misses the
// 5.01 bound and lands in the lowest band.
int32_t standingCategory(const CPlayer& player, double y)
{
    if (player.Position == POSITION_GOALIE) {
        if (y > 8.25) return 95;
        if (y >= 7.75) return 94;
        if (y >= 6.5) return 92;
        if (y >= 6.0) return 91;
        return 93;
    }
    const bool defence = player.IsDefenceman();
    if (y > 8.25) return defence ? 90 : 84;
    if (y >= 7.75) return defence ? 88 : 83;
    if (y >= 6.75) return defence ? 87 : 82;
    if (y >= 6.25) return defence ? 86 : 81;
    if (y >= 5.75) return defence ? 85 : 80;
    if (y >= 5.01) return defence ? 89 : 79;
    return defence ? 97 : 96;
}

}  // namespace

// Rewrites texts[3] to texts[5] whole. Without a team both lists stay empty, so no teammate is
// named and the depth line falls back to 258.
void ScoutReport::WriteComparisonTexts(const CPlayer* player, const CTeam* team, const CLeague* R,
                                       double ownLeagueView, bool refresh)
{
    const double A = nearestHalf(perceivedAbility);
    const double P = nearestHalf(perceivedPotential);
    QList<CPlayer*> teamList, leagueList;
    if (team) {
        auto consider = [&](CPlayer* candidate) {
            if (!candidate || candidate->retired || candidate == player)
                return;
            if (candidate->teamId == team->id) {
                candidate->sortValue = nearestHalf(candidate->GetPerceivedAbility(team, nullptr));
                if (samePositionGroup(*player, *candidate))
                    teamList.append(candidate);
            } else {
                const CTeam* other = g_TeamList.value(candidate->teamId, nullptr);
                if (other && other->leagueId == team->leagueId) {
                    candidate->sortValue = nearestHalf(candidate->GetPerceivedAbility(team, nullptr));
                    if (samePositionGroup(*player, *candidate))
                        leagueList.append(candidate);
                }
            }
        };
        if (refresh) {
            for (CPlayer* candidate : qAsConst(g_PlayerList))
                consider(candidate);
        } else {
            // A pass looks only at the franchise rosters of the parent clubs and the club itself.
            // A parent's player is a teammate only if his teamId is this club; otherwise he needs
            // a club in the same league to join leagueList.
            QList<const CTeam*> organisation;
            for (int32_t parentId : team->parentTeams)
                if (const CTeam* parent = g_TeamList.value(parentId, nullptr))
                    organisation.append(parent);
            organisation.append(team);
            for (const CTeam* member : organisation)
                for (CPlayer* candidate : member->franchiseRoster)
                    consider(candidate);
        }
    }
    sortCandidates(teamList);
    if (refresh)
        sortCandidates(leagueList);
    const int column = groupColumn(*player);

    // Text 4: among the teammates by ability.
    Findings ability = scan(teamList, A);
    // In a refresh the lowest teammate, if below the player, takes the oneBelow slot. With A = 7.0
    // and teammates at 8.0 and 4.0, the 4.0 player beats oneAbove and row 1 is used. Row 3 is not
    // reached here, since any farBelow hit also triggers this override.
    if (refresh && !teamList.isEmpty() && A > teamList.last()->sortValue)
        ability.oneBelow = teamList.last();
    texts[3].clear();
    appendFinding(texts[3], ability, kAbilityTable, column, player, team, R);
    texts[3] += QStringLiteral("<br>");
    // The level goes by the unrounded value: 7.8 is matched against teammates as 8.0 but still
    // reads 142.
    const int32_t abilityLevel =
        perceivedAbility >= 8.0 ? 143 : perceivedAbility >= 7.0 ? 142 : perceivedAbility >= 6.0 ? 141 : 140;
    texts[3] += pairText(abilityLevel, player, ability.equal, team, R);

    // Text 5: among the teammates by potential, and the scout's remark.
    texts[4].clear();
    // Equality is tested after rounding, so 6.8 and 7.1 both count as 7.0 and give the single text
    // 130, 131 or 132 by position column.
    if (P == A) {
        texts[4] += pairText(130 + column, player, nullptr, team, R);
    } else {
        if (!refresh)
            for (CPlayer* candidate : qAsConst(teamList))
                candidate->sortValue = nearestHalf(candidate->GetPerceivedPotential(team, nullptr));
        Findings potential = scan(teamList, P);
        if (refresh && !teamList.isEmpty() && P > teamList.last()->sortValue)
            potential.oneBelow = teamList.last();
        appendFinding(texts[4], potential, kPotentialTable, column, player, team, R);
        const double pp = perceivedPotential;
        const int32_t potentialLevel = pp >= 8.0 ? 147 : pp >= 7.0 ? 146 : pp >= 6.0 ? 145 : pp >= 5.0 ? 144 : -1;
        if (potentialLevel >= 0)
            texts[4] += QStringLiteral("<br>") + pairText(potentialLevel, player, potential.equal, team, R);
    }
    // The range test also guards the index into kRemarks. The two-argument arg fills both places
    // in one step, so a "%2" inside a name is not replaced.
    if (!refresh && volatility >= 1 && volatility <= 3) {
        static const char* const kRemarks[3] = {
            "%1 believes %2 may have significant upside potential that other scouts have missed, although it's far "
            "from certain he will ever reach it.",
            "%1 believes %2 may have significant downside risk that other scouts have not fully appreciated, "
            "although he still might manage to succeed.",
            "%1 believes %2's potential is highly volatile, but can't be sure what direction he will go in."};
        texts[4] += QStringLiteral("<br>") + QString::fromLatin1(kRemarks[volatility - 1])
                                                 .arg(scout ? scout->GetFullName() : QString(), player->GetLastName());
    }

    // Text 6: his standing in his own league and his place in the depth at his template.
    auto depthWalk = [&](const QList<CPlayer*>& list, CPlayer*& below, CPlayer*& above) {
        // Stops at the first player of the same TemplateIndex whose ability does not exceed the
        // scouted player's potential; until then above moves along. For P = 7.0 and teammates at
        // 8.0, 7.5 and 6.5, above ends at 7.5 and below at 6.5, and the caller prefers below.
        for (CPlayer* candidate : list) {
            if (candidate->TemplateIndex != player->TemplateIndex)
                continue;
            // Ability is read afresh because the potential scan may have left potentials in
            // sortValue.
            candidate->sortValue = nearestHalf(candidate->GetPerceivedAbility(team, nullptr));
            if (candidate->sortValue <= P) {
                below = candidate;
                return;
            }
            above = candidate;
        }
    };
    CPlayer *depthBelow = nullptr, *depthAbove = nullptr, *leagueBelow = nullptr, *leagueAbove = nullptr;
    depthWalk(teamList, depthBelow, depthAbove);
    depthWalk(leagueList, leagueBelow, leagueAbove);
    texts[5] = pairText(standingCategory(*player, ownLeagueView), player, nullptr, team, R);
    texts[5] += QStringLiteral("<br>");
    if (depthBelow)
        texts[5] += pairText(256, player, depthBelow, team, R);
    else if (depthAbove)
        texts[5] += pairText(257, player, depthAbove, team, R);
    else
        texts[5] += pairText(258, player, nullptr, team, R);
    texts[5] += QStringLiteral("<br>");
    CPlayer* leagueMate = leagueBelow ? leagueBelow : leagueAbove;
    if (leagueMate && g_TeamList.value(leagueMate->teamId, nullptr))
        texts[5] += pairText(leagueBelow ? 525 : 526, player, leagueMate, team, R);
}

// This is no scouting pass: level, potentialError, updateDate and the first three texts stay as
// they were. The random draw comes after the guards, so a report that cannot be refreshed consumes
// none.
void ScoutReport::GenerateComparisonText()
{
    const CTeam* team = g_TeamList.value(teamId, nullptr);
    const CPlayer* player = g_PlayerList.value(playerId, nullptr);
    // Only a club's report on a player still active is refreshed, and only a scout can refresh it.
    if (!team || !player || player->retired || player->IsSlotFree() || !scout)
        return;
    const CLeague* R = g_LeagueList.value(team->leagueId, nullptr);
    // The step is a percentage cut: evaluateAbilities 15 with a draw of 0.5 gives trunc(8.5) = 8,
    // shrinking an error of 10 to 9.2.
    const double stepA = std::trunc(1.0 + scout->evaluateAbilities * g_Random.rand());
    reliable = level >= 2;
    const double e = player->ScoutingError;
    const double E0 = abilityError;
    double E = E0 * (1.0 - stepA / 100.0);
    // The player's present ScoutingError bounds the result: if it is 5, that 9.2 drops to 5. The
    // comparison flips for negative errors, where the larger value is the one nearer zero.
    E = E0 > 0.0 ? std::min(E, e) : std::max(E, e);
    abilityError = E;
    const double A = player->Ability;
    // The estimate stays within half a point of Ability whatever the error: 6.0 with an error of
    // 10 would be 6.6 and is held at 6.5. The league term is added outside this clamp.
    const double V = std::clamp(A + A * E / 100.0, A - 0.5, A + 0.5);
    perceivedAbility = V + scoutLeagueTerm(*player, R) / 25.0 * 0.4;
    const CTeam* playsFor = g_TeamList.value(player->teamId, nullptr);
    const CLeague* PL = playsFor ? g_LeagueList.value(playsFor->leagueId, nullptr) : nullptr;
    const double ownLeagueView = V + scoutLeagueTerm(*player, PL) / 25.0 * 0.4;
    // The potential is not estimated anew, only lifted where the new ability would overtake it.
    if (perceivedPotential < perceivedAbility)
        perceivedPotential = perceivedAbility;
    WriteComparisonTexts(player, team, R, ownLeagueView, true);
}

// Apart from the two comparison tables, the numbers are repeated by hand from the code that uses
// them. A category added to characterText, kStrong, kWeak, standingCategory or a pairText call
// must be added here too, or the list will lack it.
QList<int32_t> scoutReportTextCategories()
{
    QList<int32_t> categories;
    // Character, strengths and weaknesses.
    categories << 40 << 163 << 65 << 66 << 164 << 165 << 45 << 42 << 166 << 171 << 61 << 62 << 172 << 169 << 63
               << 64 << 170 << 167 << 71 << 72 << 168 << 116 << 117;
    for (int32_t id : {174, 173, 69, 178, 177, 67, 188, 187, 41, 192, 191, 43, 183, 184, 75, 196, 195, 77, 176, 175,
                       70, 180, 179, 68, 186, 185, 44, 190, 189, 78, 182, 181, 73, 194, 193, 76})
        categories << id;
    // The comparisons with teammates and the league.
    for (const auto& table : {kAbilityTable, kPotentialTable})
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                categories << table[row][column];
    for (int32_t id = 140; id <= 147; ++id)
        categories << id;
    for (int32_t id = 79; id <= 97; ++id)
        categories << id;
    categories << 130 << 131 << 132 << 256 << 257 << 258 << 525 << 526;
    return categories;
}
