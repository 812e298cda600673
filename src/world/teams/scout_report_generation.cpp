// ScoutReport scouting passes: narrowing the estimates, the volatility remark, and the character, strength and
// weakness texts; the team estimate without texts.
#include "world/teams/scout_report.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// Carries out a scouting pass: it may change the volatility remark, shrinks the ability and
// potential errors by random steps scaled by the scout's skill, derives the perceived ratings and
// then writes the texts. Attributes become texts through TopThree, which keeps the three
// weightiest categories offered to it. GenerateText ends in WriteComparisonTexts, which reads the
// ratings and volatility settled earlier in the pass, so that order matters. Estimate is the
// separate route without a scout: it uses two scores, draws no random numbers and writes no texts.
constexpr uint16_t kFullLevel = 4;

// A category's text about the player, his club and the report's league.
QString playerText(int32_t category, const CPlayer* player, const CTeam* team, const CLeague* league)
{
    return categoryText(category, player, TEXT_KIND_PLAYER, team, team ? TEXT_KIND_TEAM : TEXT_KIND_NONE, league,
                        league ? TEXT_KIND_LEAGUE : TEXT_KIND_NONE);
}

// The three heaviest (category, weight) pairs, heaviest first; an equal weight never displaces an earlier pair.
struct TopThree {
    int32_t category[3] = {-1, -1, -1};
    // Starting at -1 lets an offer of weight 0 still take an empty slot.
    int weight[3] = {-1, -1, -1};

    // Offers of weight 4, 6 and 6 end as first 6, second 6, then 4: each insertion moves the
    // lighter pairs down, and a tie falls through to the next slot.
    void offer(int32_t cat, int w)
    {
        if (w > weight[0]) {
            category[2] = category[1], weight[2] = weight[1];
            category[1] = category[0], weight[1] = weight[0];
            category[0] = cat, weight[0] = w;
        } else if (w > weight[1]) {
            category[2] = category[1], weight[2] = weight[1];
            category[1] = cat, weight[1] = w;
        } else if (w > weight[2]) {
            category[2] = cat, weight[2] = w;
        }
    }
    // Appends each chosen category's text with a line break; false when no slot held one.
    bool append(QString& text, const CPlayer* player, const CTeam* team, const CLeague* league) const
    {
        bool any = false;
        for (int i = 0; i < 3; ++i) {
            if (category[i] < 0)
                continue;
            text += playerText(category[i], player, team, league) + QStringLiteral("<br>");
            any = true;
        }
        return any;
    }
};

struct GroupSums {
    int sum = 0;
    int highest = 0;
    int lowest = 0;
};

GroupSums groupOf(uint16_t a, uint16_t b, uint16_t c)
{
    return {int(a) + int(b) + int(c), int(std::max({a, b, c})), int(std::min({a, b, c}))};
}

// Indexed by the position of a group in GenerateText's groups array, so both must keep the same
// order.
const char* const kGroupPhrases[6] = {"playmaking ability.", "defensive play.",     "intangibles.",
                                      "goalscoring ability.", "physical play.",      "skating."};

const CLeague* leagueOfTeamId(int32_t teamId)
{
    const CTeam* team = g_TeamList.value(teamId, nullptr);
    return team ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
}

// The report league: the club's league, or the first league for central scouting.
const CLeague* reportLeagueOf(const CTeam* team)
{
    if (team)
        return g_LeagueList.value(team->leagueId, nullptr);
    return g_LeagueList.value(0, nullptr);
}

// The character text from the hidden attributes.
QString characterText(const CPlayer& player, const CTeam* team, const CLeague* league)
{
    const bool skater = player.Position != POSITION_GOALIE;
    // The single text 40 needs all the tested attributes within 10 to 13; a goalie's Sportmanship
    // is not tested. Consistency has no row below, so a player with only that outside the band
    // gets an empty text.
    auto middle = [](uint16_t v) { return v >= 10 && v <= 13; };
    if (middle(player.Consistency) && middle(player.Adaptability) && middle(player.BigGames) &&
        middle(player.Greed) && middle(player.Loyalty) && (!skater || middle(player.Sportmanship)))
        return playerText(40, &player, team, league);
    struct Row {
        uint16_t value;
        int32_t veryHigh, high, low, veryLow;
        bool adaptability;
    };
    const Row rows[] = {{player.Adaptability, 163, 65, 66, 164, true},
                        {player.BigGames, 165, 45, 42, 166, false},
                        {player.Greed, 171, 61, 62, 172, false},
                        {player.Loyalty, 169, 63, 64, 170, false},
                        {player.Sportmanship, 167, 71, 72, 168, false}};
    TopThree top;
    // The weights make the rows compete: a Loyalty of 3 weighs 10 - 3 = 7 and goes ahead of a
    // BigGames of 16, which weighs 3. A value of 9 weighs 0 but can still fill a free slot. Values
    // from 10 to 13 offer nothing.
    for (const Row& row : rows) {
        const int v = row.value;
        if (v >= 19)
            top.offer(row.veryHigh, v - 15);
        else if (v >= 14)
            top.offer(row.high, v - 13);
        else if (v <= 5)
            top.offer(row.veryLow, row.adaptability ? 5 - v : 10 - v);
        else if (v <= 9)
            top.offer(row.low, 9 - v);
    }
    QString text;
    top.append(text, &player, team, league);
    return text;
}

}  // namespace

// The ids are set before the scout check, so they change even when no scout is found and the rest
// is skipped. The random draws come from the shared generator, and adding or reordering one shifts
// the results of those after it.
void ScoutReport::GenerateText(const CPlayer* player, const CTeam* team, CPersonal* scoutArg, bool newReport,
                               bool withDate)
{
    if (!player)
        return;
    teamId = team ? team->id : -1;
    playerId = player->id;
    if (scoutArg)
        scout = scoutArg;
    if (!scout)
        return;
    if (withDate)
        updateDate = worldCurrentDate();

    // The volatility remark: a good judge of potential may sense which way a surprising player will go.
    const double EP = scout->evaluatePotential;
    const uint16_t marker = player->PotentialSurprise;
    if (marker == 1 || marker == 2) {
        // The chance of noticing grows with the scout's skill: an evaluatePotential of 21 passes
        // only when the draw is below 0.25.
        const double x = 1.0 + 80.0 * g_Random.rand();
        if (EP > x) {
            const double v = std::trunc(1.0 + 30.0 * g_Random.rand());
            // The marker and volatility share the coding 1 and 2. With evaluatePotential 15, v up
            // to 15 reads the marker's direction, 16 to 24 gives 3, and 25 or more reads the
            // opposite. A reading that contradicts the stored direction also gives 3, while a
            // stored 0 or 3 is replaced by the new reading.
            const uint16_t same = marker, other = marker == 1 ? 2 : 1;
            if (v <= EP)
                volatility = volatility == other ? 3 : same;
            else if (v < EP + 10.0)
                volatility = 3;
            else
                volatility = volatility == same ? 3 : other;
        }
    } else if (marker == 0) {
        // A player without a marker gets a remark only when this draw truncates to 1; otherwise
        // the earlier volatility stays.
        if (std::trunc(1.0 + 100.0 * g_Random.rand()) == 1.0) {
            const double w = std::trunc(1.0 + 100.0 * g_Random.rand());
            volatility = w <= 30.0 ? 1 : w <= 70.0 ? 3 : 2;
        }
    }

    const double stepA = std::trunc(1.0 + scout->evaluateAbilities * g_Random.rand());
    const double stepP = std::trunc(1.0 + EP * g_Random.rand());
    // Tested before level is raised, so a report starting at level 0 becomes reliable on its third
    // pass, not its second.
    reliable = level >= 2;

    const CLeague* R = reportLeagueOf(team);
    const CLeague* PL = leagueOfTeamId(player->teamId);
    const double bonus = scoutLeagueTerm(*player, R) / 25.0 * 0.4;
    const double ownBonus = scoutLeagueTerm(*player, PL) / 25.0 * 0.4;

    const double e = player->ScoutingError;
    // A new report has no earlier error to narrow. Later passes continue from the stored one, so
    // the cuts compound: two steps of 10 percent take 20 to 18 and then 16.2.
    const double E0 = newReport ? e : abilityError;
    double E = E0 * (1.0 - stepA / 100.0);
    E = E0 > 0.0 ? std::min(E, e) : std::max(E, e);
    abilityError = E;
    const double A = player->Ability;
    const double V = std::clamp(A + A * E / 100.0, A - 0.5, A + 0.5);
    perceivedAbility = V + bonus;
    const double ownLeagueView = V + ownBonus;

    const double F0 = newReport ? e : potentialError;
    // Unlike the ability, the potential has no half-point clamp: a rating of 7.0 with its error
    // cut from -20 to -18 is seen as 5.74 before the league bonus.
    potentialError = F0 * (1.0 - stepP / 100.0);
    const double P = player->PotentialRating;
    perceivedPotential = P + P * potentialError / 100.0 + bonus;
    // From 15 years past his Aging value on, a player is given no room to grow, even if the
    // estimate above says otherwise.
    if (perceivedPotential < perceivedAbility || int(player->GetAge()) >= int(player->Aging) + 15)
        perceivedPotential = perceivedAbility;
    if (level < kFullLevel)
        ++level;

    texts[2] = characterText(*player, team, R);

    // Strongest and weakest of the six attribute groups.
    const CPlayer& p = *player;
    const GroupSums groups[6] = {groupOf(p.Passing, p.Puckhandling, p.OffensiveRead),
                                 groupOf(p.Positioning, p.Checking, p.DefensiveRead),
                                 groupOf(p.Determination, p.Leadership, p.Coachability),
                                 groupOf(p.GettingOpen, p.ShootingAccuracy, p.Bravery),
                                 groupOf(p.Hitting, p.Strength, p.Aggression),
                                 groupOf(p.Acceleration, p.Agility, p.Speed)};
    auto stronger = [&](int a, int b) {
        return groups[a].sum > groups[b].sum ||
               (groups[a].sum == groups[b].sum && groups[a].highest > groups[b].highest);
    };
    // The first two groups seed both searches with different groups, even on a full tie. Later
    // ties in the sum go to the higher single attribute for the strongest and to the lower one for
    // the weakest.
    int strongest = stronger(0, 1) ? 0 : 1;
    int weakest = strongest == 0 ? 1 : 0;
    for (int g = 2; g < 6; ++g) {
        if (stronger(g, strongest))
            strongest = g;
        if (groups[g].sum < groups[weakest].sum ||
            (groups[g].sum == groups[weakest].sum && groups[g].lowest < groups[weakest].lowest))
            weakest = g;
    }
    const bool skater = p.Position != POSITION_GOALIE;
    texts[0] = QStringLiteral("The strongest part of his game is his ") + QLatin1String(kGroupPhrases[strongest]) +
               QStringLiteral("<br>");

    // Eleven values, lifted by the level of his own league.
    const uint16_t L = uint16_t(std::trunc(scoutLeagueTerm(p, PL) / 50.0));
    const bool defenceman = p.Position == 1 || p.Position == 2;
    const uint16_t professionalism = uint16_t(p.Professionalism + L);
    const uint16_t durability = uint16_t(20 - uint16_t((p.InjuryProneness + L) / 10));
    const uint16_t stamina = uint16_t((skater ? p.Stamina : p.GoalieStamina) + L);
    // 11 is the neutral filler for a value that does not apply: it is below 15 and above 10, so it
    // yields no text and upsets neither of the two checks below.
    const uint16_t strength = skater ? uint16_t(p.Strength + L) : uint16_t(11);
    const uint16_t skating =
        skater ? uint16_t((p.Acceleration + p.Speed + p.Balance) / 3 + L) : uint16_t(11);
    const uint16_t sense = !skater ? uint16_t(11)
                           : p.GetBestPosition() >= 3 ? uint16_t((p.GettingOpen + p.OffensiveRead) / 2 + L)
                                                      : uint16_t((p.Positioning + p.DefensiveRead) / 2 + L);
    const uint16_t faceoffs = defenceman ? uint16_t(11) : uint16_t(p.Faceoffs + L);
    const uint16_t shotBlocking = defenceman ? uint16_t(p.ShotBlocking + L) : uint16_t(11);
    const uint16_t hitting = uint16_t(p.Hitting + L);
    const uint16_t agility = uint16_t(p.Agility + L);
    const uint16_t fighting = uint16_t(p.Fighting + L);
    // Only these six can produce texts, in the row order of kStrong and kWeak. The other five
    // merely count in the allBelow15 and allAbove10 checks.
    const uint16_t six[6] = {professionalism, durability, stamina, strength, skating, sense};
    const uint16_t others[5] = {faceoffs, shotBlocking, hitting, agility, fighting};
    static const int32_t kStrong[6][3] = {{174, 173, 69}, {178, 177, 67}, {188, 187, 41},
                                          {192, 191, 43}, {183, 184, 75}, {196, 195, 77}};
    static const int32_t kWeak[6][3] = {{176, 175, 70}, {180, 179, 68}, {186, 185, 44},
                                        {190, 189, 78}, {182, 181, 73}, {194, 193, 76}};

    bool allBelow15 = true, allAbove10 = true;
    for (uint16_t v : six) {
        allBelow15 = allBelow15 && v < 15;
        allAbove10 = allAbove10 && v > 10;
    }
    for (uint16_t v : others) {
        allBelow15 = allBelow15 && v < 15;
        allAbove10 = allAbove10 && v > 10;
    }

    if (allBelow15) {
        texts[0] += playerText(117, player, team, R);
    } else {
        TopThree top;
        for (int i = 0; i < 6; ++i) {
            const int v = six[i];
            if (v >= 19)
                top.offer(kStrong[i][0], v - 15);
            else if (v >= 17)
                top.offer(kStrong[i][1], v - 15);
            else if (v >= 15)
                top.offer(kStrong[i][2], v - 15);
        }
        // Reached with nothing chosen when only one of the other five values is 15 or more; text
        // 117 then stands in as if none were.
        if (!top.append(texts[0], player, team, R))
            texts[0] += playerText(117, player, team, R);
    }

    // Goalies get no weakest-group sentence, but the assignment must still clear the previous
    // pass's text before the appends below.
    texts[1] = skater ? QStringLiteral("The weakest part of his game is his ") +
                            QLatin1String(kGroupPhrases[weakest]) + QStringLiteral("<br>")
                      : QString();
    if (allAbove10) {
        texts[1] += playerText(116, player, team, R);
    } else {
        // Weights run the other way here, so the lowest values lead: 5 weighs 6 and 10 weighs 1.
        TopThree top;
        for (int i = 0; i < 6; ++i) {
            const int v = six[i];
            if (v <= 6)
                top.offer(kWeak[i][0], 11 - v);
            else if (v <= 8)
                top.offer(kWeak[i][1], 11 - v);
            else if (v <= 10)
                top.offer(kWeak[i][2], 11 - v);
        }
        if (!top.append(texts[1], player, team, R))
            texts[1] += playerText(116, player, team, R);
    }

    WriteComparisonTexts(player, team, R, ownLeagueView, false);
}

void ScoutReport::Estimate(const CPlayer* player, const CTeam* team, double abilityScore, double potentialScore)
{
    if (!player)
        return;
    teamId = team ? team->id : -1;
    playerId = player->id;
    const CLeague* L = team ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
    const CLeague* PL = leagueOfTeamId(player->teamId);
    // Two missing leagues also compare equal, so a player without a league estimated without a
    // team counts as reliable.
    reliable = abilityScore > 25.0 || L == PL;
    const double bonus = scoutLeagueTerm(*player, L) / 25.0 * 0.4;
    const double e = player->ScoutingError;
    // Ability carries half the scouting error and potential all of it. With a ScoutingError of 10
    // and both scores at 40, the errors are 3 and 6 percent, so 7.0 is seen as 7.21 and a
    // potential of 8.0 as 8.48, before the bonus.
    const double f = e * 0.5 * (1.0 - abilityScore / 100.0);
    perceivedAbility = player->Ability + player->Ability * f / 100.0 + bonus;
    const double t = e * (1.0 - potentialScore / 100.0);
    perceivedPotential = player->PotentialRating + player->PotentialRating * t / 100.0 + bonus;
    if (perceivedPotential < perceivedAbility || int(player->GetAge()) >= int(player->Aging) + 15)
        perceivedPotential = perceivedAbility;
    updateDate = worldCurrentDate();
}
