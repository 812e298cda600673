// CPlayer attribute development and aging: single growth and decline steps, monthly decline, weight, height,
// position training and learning.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/position_news.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player_ratings.h"
#include "world/players/player_template.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

using player_ratings::AttributeSlot;

namespace {

// Historical games skip all weight and height changes below, and fightingCap reads the calendar
// year only in this mode.
constexpr uint16_t kHistoricalGame = 2;

// One attribute as growth and decline name it: the field with its template value, and the name of its
// decline text.
struct DevelopmentAttribute {
    // Gives both sides of an attribute: slot->field reaches the player's own value and
    // slot->templateValue the matching value of his template.
    const AttributeSlot* slot;
    // Kept untranslated; DecreaseAttribute translates it when the text is built, so its "QObject"
    // context has to stay the same as the one in the tables.
    const char* declineName;
};

// Skater indexes 0-27: physical 0-6, mental 7-13, offensive 14-20, defensive 21-27.
const DevelopmentAttribute kSkaterAttributes[28] = {
    {&player_ratings::kPhysical[0], QT_TRANSLATE_NOOP("QObject", "Acceleration")},
    {&player_ratings::kPhysical[1], QT_TRANSLATE_NOOP("QObject", "Agility")},
    {&player_ratings::kPhysical[2], QT_TRANSLATE_NOOP("QObject", "Balance")},
    {&player_ratings::kPhysical[3], QT_TRANSLATE_NOOP("QObject", "Speed")},
    {&player_ratings::kPhysical[4], QT_TRANSLATE_NOOP("QObject", "Stamina")},
    {&player_ratings::kPhysical[5], QT_TRANSLATE_NOOP("QObject", "Strength")},
    {&player_ratings::kPhysical[6], QT_TRANSLATE_NOOP("QObject", "Fighting")},
    {&player_ratings::kSkaterMental[0], QT_TRANSLATE_NOOP("QObject", "Aggression")},
    {&player_ratings::kSkaterMental[1], QT_TRANSLATE_NOOP("QObject", "Determination")},
    {&player_ratings::kSkaterMental[2], QT_TRANSLATE_NOOP("QObject", "Teamplayer")},
    {&player_ratings::kSkaterMental[3], QT_TRANSLATE_NOOP("QObject", "Leadership")},
    {&player_ratings::kSkaterMental[4], QT_TRANSLATE_NOOP("QObject", "Professionalism")},
    {&player_ratings::kSkaterMental[5], QT_TRANSLATE_NOOP("QObject", "Bravery")},
    {&player_ratings::kSkaterMental[6], QT_TRANSLATE_NOOP("QObject", "Temperament")},
    {&player_ratings::kOffensive[0], QT_TRANSLATE_NOOP("QObject", "Screening")},
    {&player_ratings::kOffensive[1], QT_TRANSLATE_NOOP("QObject", "Getting Open")},
    {&player_ratings::kOffensive[2], QT_TRANSLATE_NOOP("QObject", "Passing")},
    {&player_ratings::kOffensive[3], QT_TRANSLATE_NOOP("QObject", "Puckhandling")},
    {&player_ratings::kOffensive[4], QT_TRANSLATE_NOOP("QObject", "Accuracy")},
    {&player_ratings::kOffensive[5], QT_TRANSLATE_NOOP("QObject", "Shooting Range")},
    {&player_ratings::kOffensive[6], QT_TRANSLATE_NOOP("QObject", "Offensive Read")},
    {&player_ratings::kDefensive[0], QT_TRANSLATE_NOOP("QObject", "Checking")},
    {&player_ratings::kDefensive[1], QT_TRANSLATE_NOOP("QObject", "Faceoffs")},
    {&player_ratings::kDefensive[2], QT_TRANSLATE_NOOP("QObject", "Hitting")},
    {&player_ratings::kDefensive[3], QT_TRANSLATE_NOOP("QObject", "Positioning")},
    {&player_ratings::kDefensive[4], QT_TRANSLATE_NOOP("QObject", "Shot Blocking")},
    {&player_ratings::kDefensive[5], QT_TRANSLATE_NOOP("QObject", "Stickchecking")},
    {&player_ratings::kDefensive[6], QT_TRANSLATE_NOOP("QObject", "Defensive Read")},
};

// Goalie indexes 0-17: mental 0-6, goalie skills 7-17.
const DevelopmentAttribute kGoalieAttributes[18] = {
    {&player_ratings::kGoalieMental[0], QT_TRANSLATE_NOOP("QObject", "Aggression")},
    {&player_ratings::kGoalieMental[1], QT_TRANSLATE_NOOP("QObject", "Determination")},
    {&player_ratings::kGoalieMental[2], QT_TRANSLATE_NOOP("QObject", "Teamplayer")},
    {&player_ratings::kGoalieMental[3], QT_TRANSLATE_NOOP("QObject", "Leadership")},
    {&player_ratings::kGoalieMental[4], QT_TRANSLATE_NOOP("QObject", "Professionalism")},
    {&player_ratings::kGoalieMental[5], QT_TRANSLATE_NOOP("QObject", "Stamina")},
    {&player_ratings::kGoalieMental[6], QT_TRANSLATE_NOOP("QObject", "Mental Toughness")},
    {&player_ratings::kGoalie[0], QT_TRANSLATE_NOOP("QObject", "Positioning")},
    {&player_ratings::kGoalie[1], QT_TRANSLATE_NOOP("QObject", "Passing")},
    {&player_ratings::kGoalie[2], QT_TRANSLATE_NOOP("QObject", "Pokecheck")},
    {&player_ratings::kGoalie[3], QT_TRANSLATE_NOOP("QObject", "Blocker")},
    {&player_ratings::kGoalie[4], QT_TRANSLATE_NOOP("QObject", "Glove")},
    {&player_ratings::kGoalie[5], QT_TRANSLATE_NOOP("QObject", "Rebound")},
    {&player_ratings::kGoalie[6], QT_TRANSLATE_NOOP("QObject", "Recovery")},
    {&player_ratings::kGoalie[7], QT_TRANSLATE_NOOP("QObject", "Puckhandling")},
    {&player_ratings::kGoalie[8], QT_TRANSLATE_NOOP("QObject", "Low Shots")},
    {&player_ratings::kGoalie[9], QT_TRANSLATE_NOOP("QObject", "Skating")},
    {&player_ratings::kGoalie[10], QT_TRANSLATE_NOOP("QObject", "Reflexes")},
};

// Names the rows of kSkaterAttributes that growth or decline treats specially, so the numbers must
// follow the table's order. The same numbers go into MonthlyAttributeGains and later select the
// report text, so moving a row means changing the table, this enum and the growth texts together.
enum SkaterIndex {
    SKATER_ACCELERATION = 0,
    SKATER_AGILITY = 1,
    SKATER_SPEED = 3,
    SKATER_STAMINA = 4,
    SKATER_STRENGTH = 5,
    SKATER_FIGHTING = 6,
    SKATER_AGGRESSION = 7,
    SKATER_TEMPERAMENT = 13,
    SKATER_SHOT_BLOCKING = 25
};

// Goalie rows overlap the skater ones: 5 is Stamina here but Strength for a skater. An index
// therefore means something only together with the player's Position, and the checks below test
// isGoalie first.
enum GoalieIndex {
    GOALIE_AGGRESSION = 0,
    GOALIE_STAMINA = 5,
    GOALIE_POKECHECK = 9,
    GOALIE_REFLEXES = 17
};

// Decline balances, in the stored order.
enum BalanceIndex { BALANCE_MENTAL = 0, BALANCE_PHYSICAL = 1, BALANCE_OFFENSIVE = 2, BALANCE_DEFENSIVE = 3,
                    BALANCE_GOALIE = 4 };

// Entries of the decline start ages.
enum DeclineStartIndex { START_OFFENSIVE = 0, START_DEFENSIVE = 1, START_GOALIE = 2, START_PHYSICAL = 3,
                         START_MENTAL = 4 };

// The divisor is the number of attributes in the family, seven here and eleven for goalie skills.
// A larger family thus reaches its threshold sooner, at about -4.55 instead of -7.14, and loses
// single points more often.
constexpr double kSevenThreshold = -50.0 / 7.0;
constexpr double kGoalieThreshold = -50.0 / 11.0;

// 1 + floor(n x u) with u in the closed [0, 1]: n + 1 only when u is exactly 1.
int roll(int n)
{
    // roll(100) <= 20 therefore passes 20 times in 100. The tests written as floor(100 x u) <= 15
    // start from 0 and pass for 16 values, 0 to 15, so the two forms are not interchangeable
    // without moving the limit.
    return 1 + int(std::floor(double(n) * g_Random.rand()));
}

bool isHistoricalGame()
{
    return worldGameMode() == kHistoricalGame;
}

bool isGoalie(const CPlayer& player)
{
    return player.Position == POSITION_GOALIE;
}

// Picks the table by the player's current Position and returns null for an index outside it.
// ImproveAttribute and DecreaseAttribute rely on that null to ignore bad indexes, while
// declineOneOf dereferences the result and so needs a range that fits the player's kind.
const DevelopmentAttribute* attributeAt(const CPlayer& player, int index)
{
    if (index < 0)
        return nullptr;
    if (isGoalie(player))
        return index < 18 ? &kGoalieAttributes[index] : nullptr;
    return index < 28 ? &kSkaterAttributes[index] : nullptr;
}

// Returns a reference into the player himself, so raising or lowering it changes the attribute
// directly. The ratings do not follow until refreshRatings runs.
uint16_t& valueOf(CPlayer& player, const DevelopmentAttribute& attribute)
{
    return player.*(attribute.slot->field);
}

const PlayerTemplate* templateOf(const CPlayer& player)
{
    // An index without a template gives null, which callers must handle: templateName turns it
    // into an empty name and declineOneOf into equal weights.
    return g_PlayerTemplateList.value(player.TemplateIndex, nullptr);
}

QString templateName(const CPlayer& player)
{
    const PlayerTemplate* tmpl = templateOf(player);
    return tmpl ? tmpl->GetName() : QString();
}

// The point where Fighting stops growing freely, by the kind of player the template names.
int fightingCap(const QString& name)
{
    // The tests run in order and the first match wins, so a name holding both "Enf" and "Phy" gets
    // 18. A name that matches nothing ends at 0, which leaves no free growth at all and sends each
    // point through the roll in passesGrowthConditions.
    if (name.contains(QLatin1String("Enf")))
        return 18;
    if (name.contains(QLatin1String("Phy"))) {
        if (!isHistoricalGame())
            return 14;
        // Fighting was part of a physical player's game to a different degree in each era.
        const int year = worldCurrentDate().year();
        // The years are upper bounds checked in rising order: 1946 gives 11, 1947 gives 14, 1971
        // gives 16, 1982 gives 15 and 2001 gives 14.
        if (year <= 1946)
            return 11;
        if (year <= 1970)
            return 14;
        if (year <= 1981)
            return 16;
        if (year <= 2000)
            return 15;
        return 14;
    }
    if (name.contains(QLatin1String("Bal")))
        return 12;
    if (name.contains(QLatin1String("Tec")))
        return 9;
    return 0;
}

// Skating attributes (and Strength) grow slowly once the physical side is already his strongest.
bool passesPhysicalTest(const CPlayer& player)
{
    const uint16_t physical = player.GetPhysicalRating(false);
    // A tie counts as strongest. With physical 70, offensive 70 and defensive 60 only one attempt
    // in five passes; with offensive 71 the attempt passes without a draw.
    if (physical >= std::max(player.GetOffensiveRating(false), player.GetDefensiveRating(false)))
        return roll(100) <= 20;
    return true;
}

// The conditions an attribute has beyond the cap; each draws only when the Part of the game it models asks.
bool passesGrowthConditions(CPlayer& player, int index)
{
    // Goalies have one restricted attribute, Aggression, which passes one time in ten. This return
    // also keeps goalie indexes out of the switch, where the same numbers stand for skater
    // attributes.
    if (isGoalie(player))
        return index != GOALIE_AGGRESSION || roll(100) <= 10;

    switch (index) {
    case SKATER_ACCELERATION:
    case SKATER_AGILITY:
    case 2:  // Balance
    case SKATER_SPEED:
        return passesPhysicalTest(player);
    case SKATER_STRENGTH:
        // A player under 72 in height or 210 in weight who already has 14 or more Shot Blocking
        // gets past this test only 16 times in 100, and must then still pass the physical test.
        // Because of the short circuit, no number is drawn for other players.
        if ((player.height < 72 || player.weight < 210) && player.ShotBlocking >= 14
            && int(std::floor(100.0 * g_Random.rand())) > 15)
            return false;
        return passesPhysicalTest(player);
    case SKATER_FIGHTING: {
        const QString name = templateName(player);
        // Below the cap growth is free. At or above it an "Enf" template passes 30 times in 100
        // and the others 20 times in 100, since 15 of 75 is one in five.
        if (player.Fighting < fightingCap(name))
            return true;
        if (name.contains(QLatin1String("Enf")))
            return roll(100) <= 30;
        return roll(75) <= 15;
    }
    case SKATER_AGGRESSION: {
        const QString name = templateName(player);
        const bool enforcer = name.contains(QLatin1String("Enf"));
        const bool physical = name.contains(QLatin1String("Phy"));
        // A "Phy" player grows freely up to 12 and is limited from 13. A player who is neither
        // "Enf" nor "Phy" is limited as soon as he is above 7, so his step from 7 to 8 is still
        // free and the one from 8 to 9 passes one time in ten.
        const bool limited = (!enforcer && !physical) || (physical && player.Aggression >= 13);
        if (limited && player.Aggression > 7)
            return roll(100) <= 10;
        return true;
    }
    case SKATER_TEMPERAMENT:
        if (roll(100) <= 10)
            return true;
        // Temperament and Aggression share a budget of 20. With Aggression 12, Temperament 7 may
        // still grow to 8, but from 8 on only the one in ten chance above lets it rise.
        return player.Temperament < 20 - player.Aggression;
    case SKATER_SHOT_BLOCKING:
        if (!player.IsDefenceman() && player.ShotBlocking >= 10)
            return int(std::floor(100.0 * g_Random.rand())) <= 15;
        return true;
    default:
        return true;
    }
}

void raise(uint16_t& value)
{
    // Stops at the top of the 16-bit range, because one more step would wrap the attribute round
    // to 0.
    if (value < 65535)
        ++value;
}

// Growth and decline end with this even when no attribute changed, so callers of those methods can
// read the ratings straight away. DecreaseAttribute is the exception and leaves it to the Decline
// methods.
void refreshRatings(CPlayer& player)
{
    player.CalculateOverallRating(false);
    player.UpdateAbilityRating(false);
}

// Lowers one attribute of indexes first..last, chosen with weights that favour the attributes standing
// furthest above the template's proportions; returns the decline text.
QString declineOneOf(CPlayer& player, int first, int last, int fullScore, int composite)
{
    // The range first..last must lie inside the table of the player's kind, because the
    // attributeAt results are used without a null check. fullScore is 20 for each attribute in the
    // range: 140 for seven and 220 for eleven.
    const PlayerTemplate* tmpl = templateOf(player);
    int templateSum = 0;
    if (tmpl) {
        for (int i = first; i <= last; ++i)
            templateSum += tmpl->GetValue(attributeAt(player, i)->slot->templateValue);
    }
    const int64_t templateComposite = templateSum == 0 ? 0 : int64_t(templateSum) * 1000 / fullScore;

    // The weights are summed instead of writing every index into a list as often as its weight: the same
    // uniform choice, without a list that an edited attribute of 60000 would make huge.
    int64_t weights[28];
    int64_t total = 0;
    for (int i = first; i <= last; ++i) {
        // The weight never falls below 1, so each attribute can be picked and total stays
        // positive. Without a template, or with a template sum of 0, all weights are 1 and the
        // choice is uniform.
        int64_t w = 1;
        if (templateComposite != 0) {
            const int64_t t = tmpl->GetValue(attributeAt(player, i)->slot->templateValue);
            w = std::max<int64_t>(1, 2 * (valueOf(player, *attributeAt(player, i)) - t / templateComposite * composite));
        }
        weights[i - first] = w;
        total += w;
    }
    int64_t pick = int64_t(std::floor(double(total) * g_Random.rand()));
    pick = std::min(pick, total - 1);  // u of exactly 1
    for (int i = first; i <= last; ++i) {
        // Walks the weights until the pick is used up. With weights 3, 1 and 2 the total is 6; a
        // pick of 3 becomes 0 after the first and -1 after the second, so the second attribute is
        // lowered. DecreaseAttribute may still refuse, and then the text is empty and no other
        // attribute is tried.
        pick -= weights[i - first];
        if (pick < 0)
            return player.DecreaseAttribute(i);
    }
    return QString();
}

void collect(QStringList& texts, const QString& text)
{
    // A refused decline returns an empty text, and keeping it out of the list avoids stray commas
    // when the texts are joined.
    if (!text.isEmpty())
        texts.append(text);
}

QString reportText(const QStringList& texts, bool report)
{
    return report ? texts.join(QStringLiteral(", ")) : QString();
}

void markDeclineStart(CPlayer& player, int entry, int peakMonths)
{
    const int age = player.GetAge();
    uint16_t& start = player.Milestones.DeclineStartAges[entry];
    // An entry of 0 means not yet recorded, so only the first age at or past the peak is kept.
    // With a peak of 330 months, age 27 gives 324 and records nothing, while age 28 gives 336 and
    // stores 28. This depends on age alone, not on whether a point was lost.
    if (start == 0 && age * 12 >= peakMonths)
        start = uint16_t(age);
}

// k(height, age) for ages 14-20: the chance in percent of growing one inch this month.
int growthChance(int height, int age)
{
    static const int kChances[20][7] = {
        {45, 40, 40, 40, 40, 30, 20},  // up to 64
        {35, 30, 30, 30, 35, 20, 15},  // 65
        {30, 25, 25, 25, 20, 15, 15},  // 66
        {28, 20, 20, 20, 15, 15, 10},  // 67
        {27, 15, 15, 15, 15, 10, 10},  // 68
        {26, 10, 10, 10, 10, 10, 10},  // 69
        {21, 10, 10, 10, 10, 5, 5},    // 70
        {20, 7, 4, 3, 2, 1, 1},        // 71
        {18, 5, 3, 3, 2, 1, 1},        // 72
        {16, 4, 3, 3, 2, 1, 1},        // 73
        {14, 3, 3, 3, 2, 1, 1},        // 74
        {12, 2, 2, 2, 2, 1, 1},        // 75
        {10, 2, 2, 2, 2, 1, 1},        // 76
        {8, 2, 1, 1, 1, 1, 1},         // 77
        {6, 1, 1, 1, 1, 1, 1},         // 78
        {4, 1, 1, 1, 1, 1, 1},         // 79
        {3, 1, 1, 1, 1, 1, 1},         // 80
        {2, 1, 1, 1, 1, 1, 0},         // 81
        {1, 1, 1, 1, 0, 0, 0},         // 82
        {1, 1, 0, 0, 0, 0, 0},         // 83
    };
    // Heights up to 64 share the first row. The caller must keep height below 84 and age within 14
    // to 20, or the lookup leaves the table. Height 70 at age 16 reads row 6, column 2: a chance
    // of 10 percent.
    const int row = std::max(0, height - 64);
    return kChances[row][age - 14];
}

// The human manager who gets the position news: the first active human manager, when he works for the
// player's organisation.
CPersonal* positionNewsManager(const CPlayer& player)
{
    for (CPersonal* manager : g_HumanManagerList) {
        if (!manager || manager->staffRetired)
            continue;
        // The search ends at the first active manager whether he matches or not; later ones are
        // not asked. The FranchiseId >= 0 test keeps a player without an organisation from
        // matching a manager whose team id is negative too.
        return manager->GetTeamId() == player.FranchiseId && player.FranchiseId >= 0 ? manager : nullptr;
    }
    return nullptr;
}

}  // namespace

void CPlayer::ImproveAttribute(int index)
{
    const DevelopmentAttribute* attribute = attributeAt(*this, index);
    if (!attribute)
        return;
    uint16_t& value = valueOf(*this, *attribute);
    const bool goalie = isGoalie(*this);

    // From 20 upwards only one attempt in ten goes on. Below 20 the short circuit saves the draw.
    bool grows = value < 20 || g_Random.rand() < 0.1;
    if (grows)
        grows = passesGrowthConditions(*this, index);
    // A goalie's Stamina takes a point and a weight gain here, outside MonthlyAttributeGains. The
    // general step below then adds a recorded point and more weight, unless Stamina has reached 15
    // and the roll falls under InjuryProneness.
    if (grows && goalie && index == GOALIE_STAMINA) {
        raise(value);
        GainWeight(false, true);
        if (value >= 15 && roll(12) < InjuryProneness)
            grows = false;
    }
    if (grows) {
        raise(value);
        // The index is stored once per point, so repeated entries are meaningful:
        // GetMonthlyGrowthText counts them to show the size of each gain.
        MonthlyAttributeGains.append(uint16_t(index));
        if (goalie ? (index == GOALIE_POKECHECK || index == GOALIE_STAMINA)
                   : (index == SKATER_STAMINA || index == SKATER_STRENGTH))
            GainWeight(!goalie, true);
    }
    refreshRatings(*this);
}

QString CPlayer::DecreaseAttribute(int index)
{
    const DevelopmentAttribute* attribute = attributeAt(*this, index);
    if (!attribute)
        return QString();
    uint16_t& value = valueOf(*this, *attribute);
    // An attribute is never lowered below 1. The empty text tells the caller that nothing was
    // lost.
    if (value <= 1)
        return QString();
    const bool goalie = isGoalie(*this);
    if ((goalie && index == GOALIE_AGGRESSION) || (!goalie && index == SKATER_AGGRESSION)) {
        if (roll(10) != 1)
            return QString();
    } else if (!goalie && index == SKATER_TEMPERAMENT) {
        // The roll comes first, so a number is drawn whatever the value. From 14 upwards the point
        // is lost regardless of the result; below that only one time in ten.
        const bool lowered = roll(100) <= 10 || value >= 14;
        if (!lowered)
            return QString();
    }
    --value;
    const QString text = QCoreApplication::translate("QObject", attribute->declineName) + QStringLiteral(" - 1");
    if ((goalie && index == GOALIE_REFLEXES) || (!goalie && index == SKATER_AGILITY))
        GainWeight(!goalie, false);
    return text;
}

QString CPlayer::DeclineSkills(bool report, double pace)
{
    const int r = roll(20);
    // A higher Aging slows the decline. Aging 10 gives exactly 1.5 at pace 1; Aging 5 with r = 10
    // gives 1.5 x 1.05 = 1.575.
    const double b = pace * 1.5 * (1.0 + (10.0 - Aging) / 100.0 * (r / 100.0 + 0.9));
    QStringList texts;
    if (isGoalie(*this)) {
        DeclineBalances[BALANCE_GOALIE] -= b;
        // With b = 1.5 the balance runs -1.5, -3.0, -4.5, -6.0, so the fourth call takes a point.
        // The reset to 0 drops the overshoot, and it happens even if DecreaseAttribute then
        // refuses the attribute.
        if (DeclineBalances[BALANCE_GOALIE] <= kGoalieThreshold) {
            DeclineBalances[BALANCE_GOALIE] = 0.0;
            collect(texts, declineOneOf(*this, 7, 17, 220, GetGoalieRating(false)));
        }
    } else {
        // Offence falls a tenth faster than defence, yet both use the same b, so one roll decides
        // the pace of the two families in a call.
        DeclineBalances[BALANCE_OFFENSIVE] -= 1.1 * b;
        if (DeclineBalances[BALANCE_OFFENSIVE] <= kSevenThreshold) {
            DeclineBalances[BALANCE_OFFENSIVE] = 0.0;
            collect(texts, declineOneOf(*this, 14, 20, 140, GetOffensiveRating(false)));
        }
        DeclineBalances[BALANCE_DEFENSIVE] -= b;
        if (DeclineBalances[BALANCE_DEFENSIVE] <= kSevenThreshold) {
            DeclineBalances[BALANCE_DEFENSIVE] = 0.0;
            collect(texts, declineOneOf(*this, 21, 27, 140, GetDefensiveRating(false)));
        }
    }
    refreshRatings(*this);
    markDeclineStart(*this, START_OFFENSIVE, PeakAgeMonths);
    markDeclineStart(*this, START_DEFENSIVE, PeakAgeMonths);
    markDeclineStart(*this, START_GOALIE, PeakAgeMonths);
    return reportText(texts, report);
}

QString CPlayer::DeclinePhysical(bool report, double pace)
{
    // Indexes 0-6 of a goalie are his mental attributes: the physical decline is a skater's.
    if (isGoalie(*this))
        return QString();
    const int r = roll(20);
    QStringList texts;
    // A higher InjuryProneness speeds this up. With InjuryProneness 10, r = 10 and pace 1 the step
    // is 35/12 x 0.91, about 2.65, so the third call passes -7.14 and takes a point.
    DeclineBalances[BALANCE_PHYSICAL] -=
        pace * 35.0 / 12.0 * (1.0 + (InjuryProneness / 10.0 - 10.0) / 100.0 * (r / 100.0 + 0.9));
    if (DeclineBalances[BALANCE_PHYSICAL] <= kSevenThreshold) {
        DeclineBalances[BALANCE_PHYSICAL] = 0.0;
        collect(texts, declineOneOf(*this, 0, 6, 140, GetPhysicalRating(false)));
    }
    refreshRatings(*this);
    markDeclineStart(*this, START_PHYSICAL, PhysicalPeakAgeMonths);
    return reportText(texts, report);
}

QString CPlayer::DeclineMental(bool report)
{
    const int r = roll(20);
    QStringList texts;
    // The step lies between about 1.68 and 2.0, so a point is due after four or five calls.
    // Neither Aging nor a pace enters here; Aging only affects when RunDevelopmentDay starts
    // calling this.
    DeclineBalances[BALANCE_MENTAL] -= 5.0 / 3.0 * (1.0 + r / 100.0);
    if (DeclineBalances[BALANCE_MENTAL] <= kSevenThreshold) {
        DeclineBalances[BALANCE_MENTAL] = 0.0;
        const int first = isGoalie(*this) ? 0 : 7;
        collect(texts, declineOneOf(*this, first, first + 6, 140, GetMentalRating(false)));
    }
    refreshRatings(*this);
    markDeclineStart(*this, START_MENTAL, MentalPeakAgeMonths);
    return reportText(texts, report);
}

void CPlayer::GainWeight(bool skater, bool strengthGain)
{
    // A height of 0 would make the division below fail, so such a player keeps his weight.
    if (isHistoricalGame() || height == 0)
        return;
    const double bmi = double(weight) / (double(height) * height) * 703.0;
    if (bmi > 29.0)
        return;
    // A light build gains three times as fast. At height 72, weight 165 has a bmi of about 22.4
    // and step 3, while weight 180 has about 24.4 and step 1. Above 29 nothing is added.
    const int step = bmi <= 23.0 ? 3 : 1;
    int gain = 0;
    if (strengthGain) {
        const int strength = skater ? Stamina + Strength : GoalieStamina + GPokecheck;
        // For step 1 this branch adds 3 to 8, the last one 1 to 4 and the middle one exactly 1;
        // step 3 scales the range before rounding down.
        if (strength > 9 * (weight / height))
            gain = int(std::floor(step * (3.0 + 5.0 * g_Random.rand())));
        else if (weight > 2.6 * height)
            gain = step;
        else
            gain = int(std::floor(step * (1.0 + 3.0 * g_Random.rand())));
    } else if (g_Random.rand() < 0.6) {
        // Reached when Agility or a goalie's Reflexes dropped: six times in ten the lost point
        // also brings weight.
        gain = step;
    }
    weight = uint16_t(std::min(65535, weight + gain));
}

void CPlayer::GrowTaller()
{
    if (isHistoricalGame())
        return;
    const int age = GetAge();
    // These limits are also the bounds of the table in growthChance, so widening them requires
    // more rows or columns there.
    if (age < 14 || age > 20 || height >= 84)
        return;
    if (roll(100) <= growthChance(height, age))
        ++height;
}

void CPlayer::TrainPositions()
{
    // The roll must be below Coachability, so a value of 10 passes for rolls 1 to 9, nine times in
    // a hundred.
    if (roll(100) >= Coachability)
        return;
    // Training a goalie's skater positions would in time make his best position a skater's.
    if (isGoalie(*this))
        return;
    int chosen = -1;
    for (int position = POSITION_LEFT_DEFENCE; position <= POSITION_RIGHT_WING; ++position) {
        const uint16_t rating = GetPositionRating(position, 0);
        // Picks the highest rating still under 20; on a tie the earlier position stays. The loop
        // relies on the position constants from left defence to right wing being consecutive.
        if (rating < 20 && (chosen < 0 || rating > GetPositionRating(chosen, 0)))
            chosen = position;
    }
    if (chosen >= 0) {
        // Only one position may stand at 20 after this step. With ratings 20, 19 and 12, the 19 is
        // chosen, the old 20 drops to 19 and the chosen one rises to 20, which can then change
        // Position below.
        if (GetPositionRating(chosen, 0) == 19) {
            for (int position = 0; position < POSITION_COUNT; ++position) {
                if (GetPositionRating(position, 0) == 20)
                    SetPositionRating(position, 0, 19);
            }
        }
        SetPositionRating(chosen, 0, GetPositionRating(chosen, 0) + 1);
    }
    const int32_t best = GetBestPosition();
    if (best >= 0)
        Position = best;
}

void CPlayer::LearnPosition(int position)
{
    if (position < POSITION_LEFT_DEFENCE || position > POSITION_RIGHT_WING)
        return;
    const bool forwardOnDefence = IsForward() && position <= POSITION_RIGHT_DEFENCE;
    // Coachability 16 gives 16/4 + 5 = 9, so rolls 1 to 8 succeed. For a forward learning defence
    // it gives 16/8 + 2 = 4, and only rolls 1 to 3 succeed.
    const int chance = forwardOnDefence ? Coachability / 8 + 2 : Coachability / 4 + 5;
    if (roll(100) >= chance)
        return;
    const uint16_t rating = GetPositionRating(position, 0);
    if (rating >= 20)
        return;
    if (rating == 19) {
        // The former best position must give up its 20 before the new one gets it, or
        // GetBestPosition would find two equal ratings.
        for (int other = 0; other < POSITION_COUNT; ++other) {
            if (GetPositionRating(other, 0) == 20)
                SetPositionRating(other, 0, 19);
        }
        SetPositionRating(position, 0, 20);
        const int32_t best = GetBestPosition();
        if (best >= 0)
            Position = best;
        if (CPersonal* manager = positionNewsManager(*this))
            PostPositionMasteredMessage(this, manager, position);
    } else {
        SetPositionRating(position, 0, rating + 1);
        if (CPersonal* manager = positionNewsManager(*this))
            PostPositionProgressMessage(this, manager, position);
    }
}
