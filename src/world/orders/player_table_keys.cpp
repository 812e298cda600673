// The sort keys of the player tables' columns: each player's key worked out once, and the order over the keys.
#include "world/orders/player_table_keys.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_injury_support.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// ---- The shape of a key: which of a player's worked-out values it compares, in which order and direction ----

enum class Field : uint8_t { K0, K1, K2, Text, Name };

// One step of an order. lessItem tries the steps in turn, and the first one on which two players
// differ decides.
struct Component {
    Field field;
    bool largestFirst;   // under the ascending indicator
    bool reverses;       // the descending indicator turns this component round
};

// The recipe of one key, independent of the players' values, so a single shape serves a whole
// list.
struct Shape {
    Component parts[4];
    int count = 0;
    // Lets `fill` skip reading the last name for keys that do not compare it.
    bool needsName = false;

    Shape& then(Field field, bool largestFirst, bool reverses)
    {
        // There is no bounds check, so a chain may have at most four steps. S5Points uses all
        // four.
        parts[count++] = {field, largestFirst, reverses};
        if (field == Field::Name)
            needsName = true;
        // The reference allows chaining on a temporary Shape. The functions below return by value,
        // so the result is copied before that temporary is gone.
        return *this;
    }
};

// A value, smallest or largest first, then the name A to Z under both indicators: the rule of most keys.
Shape valueThenName(bool largestFirst)
{
    // With largestFirst, values 30, 20, 20 keep that order under the ascending indicator and
    // become 20, 20, 30 under the descending one. The two players with 20 stand A to Z in both
    // cases, because the name step does not reverse.
    return Shape().then(Field::K0, largestFirst, true).then(Field::Name, false, false);
}

Shape textThenName(bool zFirst)
{
    // zFirst describes the ascending indicator; under the descending one the texts run the other
    // way while the names stay A to Z.
    return Shape().then(Field::Text, zFirst, true).then(Field::Name, false, false);
}

// The name alone, A to Z under both indicators: what a key gives when the viewer may not see its values.
Shape nameOnly()
{
    return Shape().then(Field::Name, false, false);
}

// True for a viewer who neither sees all ratings nor manages a club: no manager at all, or one
// whose team id is negative. For a viewer with a club, players without a report still take part,
// with the value 0.
bool namesOnlyRatings(const PlayerTableViewer& viewer)
{
    return !viewer.seesAllRatings && (!viewer.manager || viewer.manager->GetTeamId() < 0);
}

// Works together with the fill functions: a field named in a key's shape must be written by the
// matching fill case, otherwise it compares as 0 or as an empty text for all players. Change the
// two together.
Shape shapeOf(const PlayerTableKey& key, const PlayerTableViewer& viewer)
{
    using K = PlayerTableKeyId;
    switch (key.id) {
    case K::P2LastName:
        // Unlike nameOnly, this name step reverses, since the name is the column itself and not a
        // tie-break.
        return Shape().then(Field::Name, false, true);
    case K::P3NationName:
        // K0 is 0 without a nation, so those players lead under A to Z and trail under Z to A.
        return Shape().then(Field::K0, false, true).then(Field::Text, false, true);
    // Under the ascending indicator these start with the largest value, so for the injury date the
    // latest injury comes first.
    case K::P4Happiness:
    case K::P20InjuryDaysLeft:
    case K::P23InjuryDate:
    case K::R2Ability:
    case K::R3Potential:
        return valueThenName(true);
    case K::P11OrganisationAbbreviation:
    case K::P13BirthCity:
    case K::P16Shoots:
    case K::P24ContractType:
    case K::P26QualifyingOffer:
    case K::P33TeamName:
    case K::P34OrganisationLeague:
    case K::P44TeamLeague:
    case K::D3DraftingTeam:
    case K::D4DraftedFromTeam:
    case K::D6DraftingTeamOfDraft:
        return textThenName(false);
    // Z first under the ascending indicator, so players without an injury, whose text is empty,
    // stand at the end there and at the front under the descending one.
    case K::P21InjuryName:
    case K::P22InjuryBodyRegion:
        return textThenName(true);
    case K::P25TerminationLeague:
        // K0 is 0 without a contract: such players form one group before (A to Z) or after (Z to A) the others.
        return Shape().then(Field::K0, false, true).then(Field::Text, false, true).then(Field::Name, false, false);
    case K::P27NoTradeClause:
    case K::P28NoMovementClause:
    case K::P29MinorOption:
        // K0 separates no contract (0) from a contract (1), and K1 holds the clause. Ascending,
        // the players without a contract come first, then contracts with the smaller clause value;
        // descending turns both steps round.
        return Shape().then(Field::K0, false, true).then(Field::K1, false, true).then(Field::Name, false, false);
    case K::P31OrganisationName:
    case K::P32OrganisationWithLeague:
    case K::P40RightsTeamName:
        // Both steps reverse, so the descending list is the full mirror of the ascending one,
        // names included.
        return Shape().then(Field::Text, false, true).then(Field::Name, false, true);
    case K::P35JuniorStatus:
    case K::P36TransferTerms:
        // There is no name step: players with the same text tie, and std::sort may leave them in
        // any order.
        return Shape().then(Field::Text, false, true);
    case K::P37DraftedByCurrentTeam:
        // Players with no matching draft row keep 0 in both values and so share one group, ordered
        // by name.
        return Shape().then(Field::K0, false, true).then(Field::K1, false, true).then(Field::Name, false, false);
    case K::P38DraftListRank:
        return Shape().then(Field::K0, false, true).then(Field::Name, false, true);
    case K::P39OnShortlist:
        // Without a manager nobody is on a shortlist and K0 would be the same for all, so the
        // names alone are compared.
        return viewer.manager ? valueThenName(false) : nameOnly();
    case K::P42ListRanks:
        return Shape().then(Field::K0, true, true).then(Field::K1, true, true);
    case K::R1Rating:
        return namesOnlyRatings(viewer) ? nameOnly() : valueThenName(false);
    case K::R4ReportLevel:
        // Only the level reverses. Within one level the greater ability stands first under both
        // indicators.
        return Shape().then(Field::K0, true, true).then(Field::K1, true, false);
    case K::S5Points:
        // Ascending: 50 points before 40, then 20 goals before 15, then 60 games before 70, then
        // the name. Descending turns the three numbers round but not the name.
        return Shape()
            .then(Field::K0, true, true)
            .then(Field::K1, true, true)
            .then(Field::K2, false, true)
            .then(Field::Name, false, false);
    // These need their own cases ahead of the range test below, which would answer a key of its
    // range with the largest value first.
    case K::S50GameRating:
    case K::S51OffensiveGameRating:
    case K::S52DefensiveGameRating:
    case K::S53GameRatingOfScope:
    case K::S55GameRatingPerSkaterGame:
        return valueThenName(false);
    case K::L1SkaterGameLine:
    case K::L2GoalieGameLine:
        // K0 does not reverse, so players without a line stay in front under both indicators,
        // while the statistic behind it turns round.
        return Shape().then(Field::K0, false, false).then(Field::K1, true, true).then(Field::Name, false, false);
    default:
        break;
    }
    // This test and the ones in `fill` rely on the order of the enumerators in PlayerTableKeyId.
    // An id inserted or moved there can change its direction here and the function that fills it.
    if (key.id >= K::S1GamesPlayed && key.id <= K::T13PenaltyMinutes)
        return valueThenName(true);
    // Takes in the ids from C1FuturesTalent on that the switch has not already answered; the two
    // game-line keys returned above.
    if (key.id >= K::C1FuturesTalent)
        return valueThenName(true);
    // The remaining person and draft keys: the value, smallest first, then the name.
    return valueThenName(false);
}

// ---- A player's key, worked out once ----

struct SortItem {
    // Carried along so that the sorted list can be rebuilt from the items. Null stands for an
    // empty entry of the list.
    CPlayer* player = nullptr;
    // Indexed by Field::K0 to K2. What a slot means depends on the key, and a slot the key does
    // not use stays 0.0.
    double k[3] = {0.0, 0.0, 0.0};
    QString text;
    QString name;
};

// NaN would leave the order without a strict weak order: it counts as the smallest value.
double sane(double value)
{
    // Being a value like any other, it follows the direction: a NaN goes first where the smallest
    // leads and last where the largest does. The orders of the ranking lists differ in this, as
    // they put NaN last both ways.
    return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value;
}

int truncatedToInt(double value)
{
    // Has to be tested separately, because a NaN would pass through std::clamp unchanged and its
    // conversion to int is undefined.
    if (std::isnan(value))
        return 0;
    // Clamping comes before the cast, since converting a double outside the range of int is
    // undefined. 3000000000.0 becomes 2147483647, and 12.9 becomes 12.
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

const InjuryType* injuryTypeOf(const CPlayer& player)
{
    // The sign is tested before the lookup. Callers must expect null both for this case and for an
    // id without a type.
    return player.InjuryId >= 0 ? InjuryType::get(player.InjuryId) : nullptr;
}

// `text` is a plain function pointer, so a lambda passed here must not capture anything. The dash
// takes part in the order as a text: it stands before digits and letters under A to Z.
QString dashOr(const CTeam* team, QString (*text)(const CTeam&))
{
    return team ? text(*team) : QStringLiteral("-");
}

QString teamFullName(const CTeam& team)
{
    return team.GetFullName(-1);
}

QString emptyOrFullName(const CTeam* team)
{
    return team ? team->GetFullName(-1) : QString();
}

// The game-rating averages sum the player's lines into his totals; the sort gives him back the totals the
// statistics pass (or the last sum) left, which the rows show.
template <class Average>
double keepingTotals(CPlayer& player, Average average)
{
    // These must be copies taken before `average` runs. References would show the overwritten
    // totals, and restoring from them would change nothing.
    const SkaterTotals skater = player.SkaterTotals();
    const GoalieTotals goalie = player.GoalieTotals();
    const double value = average();
    player.RestoreSkaterTotals(skater);
    player.RestoreGoalieTotals(goalie);
    return value;
}

double skaterStatistic(PlayerTableKeyId id, const SkaterTotals& t)
{
    using K = PlayerTableKeyId;
    switch (id) {
    case K::S2SkaterGamesPlayed: return t.GamesPlayed;
    case K::S3Goals: return t.Goals;
    case K::S4Assists: return t.Assists;
    case K::S6PlusMinus: return t.PlusMinus;
    case K::S7PenaltyMinutes: return t.PenaltyMinutes;
    case K::S8PowerPlayGoals: return t.PowerPlayGoals;
    case K::S9PowerPlayAssists: return t.PowerPlayAssists;
    // Added as int, so the sum does not wrap at 16 bits as it does in LessBySkaterPowerPlayPoints.
    case K::S10PowerPlayPoints: return int(t.PowerPlayGoals) + int(t.PowerPlayAssists);
    case K::S11ShorthandedGoals: return t.ShorthandedGoals;
    case K::S12ShorthandedAssists: return t.ShorthandedAssists;
    case K::S13ShorthandedPoints: return int(t.ShorthandedGoals) + int(t.ShorthandedAssists);
    case K::S14GameWinningGoals: return t.GameWinningGoals;
    case K::S15ShootoutGoals: return t.ShootoutGoals;
    case K::S16Shots: return t.Shots;
    case K::S17ShootingPercentage: return t.ShootingPercentage;
    case K::S18AverageTimeOnIce: return t.AverageTimeOnIce;
    case K::S19FaceoffPercentage: return t.FaceoffPercentage;
    case K::S20Hits: return t.Hits;
    case K::S21Giveaways: return t.Giveaways;
    case K::S22Takeaways: return t.Takeaways;
    case K::S23ShotsBlocked: return t.ShotsBlocked;
    case K::S24Faceoffs: return t.Faceoffs;
    case K::S25FaceoffsWon: return t.FaceoffsWon;
    // Lost faceoffs are derived from the other two counters: 30 taken and 18 won give 12.
    case K::S26FaceoffsLost: return int(t.Faceoffs) - int(t.FaceoffsWon);
    case K::S27MinorPenalties: return t.MinorPenalties;
    case K::S28MajorPenalties: return t.MajorPenalties;
    case K::S29Misconducts: return t.Misconducts;
    case K::S30GameMisconducts: return t.GameMisconducts;
    case K::S31Fights: return t.Fights;
    case K::S32FightsWon: return t.FightsWon;
    case K::S33Shifts: return t.Shifts;
    case K::S34EvenStrengthTime: return t.EvenStrengthTime;
    case K::S35PowerPlayTime: return t.PowerPlayTime;
    case K::S36ShorthandedTime: return t.ShorthandedTime;
    // Whole shifts per game: players within the same whole number go by their names.
    case K::S37ShiftsPerGame: return t.GamesPlayed ? int(t.Shifts) / int(t.GamesPlayed) : 0;
    // Only the even-strength time is divided by the shifts. A player without shifts counts as 0,
    // which also avoids the division by zero.
    case K::S38AverageShift: return t.Shifts ? t.EvenStrengthTime / int(t.Shifts) : 0;
    case K::S39Pdo: return t.PDO;
    case K::S40CorsiOn: return t.CorsiOn;
    case K::S41CorsiOff: return t.CorsiOff;
    case K::S42CorsiRelative: return t.CorsiRelative;
    case K::S43FenwickOn: return t.FenwickOn;
    case K::S44FenwickOff: return t.FenwickOff;
    case K::S45FenwickRelative: return t.FenwickRelative;
    case K::S46GoalsForPer60: return t.GoalsForPer60;
    case K::S47GoalsAgainstPer60: return t.GoalsAgainstPer60;
    case K::S48ShotsForPer60: return t.ShotsForPer60;
    case K::S49ShotsAgainstPer60: return t.ShotsAgainstPer60;
    case K::S54FirstGoals: return t.FirstGoals;
    // A skater without games counts as 0.0 and so stands among the lowest ratings.
    case K::S55GameRatingPerSkaterGame: return t.GamesPlayed ? t.GameRatingSum / t.GamesPlayed : 0.0;
    // A key without a statistic here gives all players the same value, so the name step of its
    // shape decides.
    default: return 0.0;
    }
}

double goalieStatistic(PlayerTableKeyId id, const GoalieTotals& t)
{
    using K = PlayerTableKeyId;
    switch (id) {
    case K::T1GamesPlayed: return t.GamesPlayed;
    // The time played is kept in seconds, so 3600 gives 60 minutes.
    case K::T2Minutes: return t.TimePlayed / 60;
    case K::T3Wins: return t.Wins;
    case K::T4Losses: return t.Losses;
    case K::T5OvertimeLosses: return t.TiesOrOvertimeLosses;
    case K::T6ShotsAgainst: return t.ShotsAgainst;
    case K::T7GoalsAgainst: return t.GoalsAgainst;
    case K::T8EmptyNetGoalsAgainst: return t.EmptyNetGoalsAgainst;
    case K::T9GoalsAgainstAverage: return t.GoalsAgainstAverage;
    case K::T10Shutouts: return t.Shutouts;
    case K::T11Saves: return t.Saves;
    case K::T12SavePercentage: return t.SavePercentage;
    case K::T13PenaltyMinutes: return t.PenaltyMinutes;
    default: return 0.0;
    }
}

// The draft-history value of a row; 0 for a row the player does not have.
int32_t draftRowValue(const CPlayer& player, int row, int column)
{
    // The row usually comes from the player's listRank, which may hold anything, so both bounds
    // are tested before the history is read. A 0 can therefore mean either a missing row or a
    // stored zero.
    return row >= 0 && row < int(player.GetDraftHistoryCount()) ? player.GetDraftHistoryValue(row, column) : 0;
}

// Writes the fields that shapeOf names for the id and leaves the others as `fill` reset them. The
// player is not const because two of the keys also store their rank in him.
void fillPersonKey(SortItem& item, CPlayer& p, PlayerTableKeyId id, const PlayerTableViewer& viewer)
{
    using K = PlayerTableKeyId;
    double& k0 = item.k[0];
    switch (id) {
    case K::P1Position: k0 = p.Position; break;
    case K::P2LastName: break;
    case K::P3NationName: {
        const Nation* nation = p.nation < g_NationList.size() ? g_NationList.at(p.nation) : nullptr;
        // Keeps a player without a nation apart from one whose nation has an empty name.
        k0 = nation ? 1 : 0;
        if (nation)
            item.text = nation->GetName();
        break;
    }
    case K::P4Happiness: k0 = p.happiness; break;
    case K::P5Age: k0 = p.GetAge(); break;
    case K::P6Fitness: {
        const int fitness = playerHealthOrder(p);
        // A side effect of this key: listRank is replaced, and with it the value that P42ListRanks
        // sorts by and the row that the draft keys read.
        p.listRank = fitness;
        k0 = fitness;
        break;
    }
    case K::P7JerseyNumber: k0 = p.JerseyNumber; break;
    case K::P8Salary:
    case K::P9CapHit: {
        const Contract* contract = p.GetContract(false, false);
        // The one difference between the two columns. For the cap hit the flag is set; for the
        // salary it is set only when the player's team is also his organisation.
        const bool capFlag = id == K::P9CapHit || p.teamId == p.FranchiseId;
        // Cutting to whole units makes 1000.2 and 1000.9 tie at 1000, and then the names decide.
        k0 = contract ? truncatedToInt(contract->GetCapHit(&p, capFlag, false, false, false, true)) : 0;
        break;
    }
    case K::P10YearsLeft: {
        const Contract* contract = p.GetContract(false, false);
        k0 = contract ? contract->GetYearsLeft() : 0;
        break;
    }
    case K::P11OrganisationAbbreviation:
        item.text = dashOr(CTeam::get(p.FranchiseId), [](const CTeam& t) { return t.GetAbbreviation(); });
        break;
    case K::P12WaiverEligible: k0 = p.IsWaiverEligible(true, false) ? 1 : 0; break;
    case K::P13BirthCity: {
        const City* city = City::get(p.birthCity);
        if (city)
            item.text = city->GetName();
        break;
    }
    case K::P14Height: k0 = p.height; break;
    case K::P15Weight: k0 = p.weight; break;
    case K::P16Shoots: item.text = p.GetShootsText(); break;
    case K::P17MajorRole: k0 = p.Role; break;
    // Code 0, no second role, is moved to 99 so that these players follow the smaller role codes
    // under the ascending indicator instead of leading the list.
    case K::P18SupplementaryRole: k0 = p.SecondRole == 0 ? 99 : p.SecondRole; break;
    case K::P19SeasonsInLeague: {
        const CTeam* team = CTeam::get(p.teamId);
        // The count is for the league his present team plays in, so two players of one list may be
        // counted in different leagues.
        k0 = team ? p.CountSeasonsInLeague(team->GetLeagueId()) : 0;
        break;
    }
    // Days left count only with a known injury type; a leftover number without an injury is
    // ignored.
    case K::P20InjuryDaysLeft: k0 = injuryTypeOf(p) ? p.InjuryDaysLeft : 0; break;
    case K::P21InjuryName:
        if (const InjuryType* type = injuryTypeOf(p))
            item.text = type->GetName();
        break;
    case K::P22InjuryBodyRegion:
        if (const InjuryType* type = injuryTypeOf(p))
            item.text = type->GetBodyPartText();
        break;
    case K::P23InjuryDate:
        // The uninjured (and an injury without a day) count as the earliest day there is.
        k0 = injuryTypeOf(p) && p.InjuryDate.isValid() ? double(p.InjuryDate.toJulianDay())
                                                        : -std::numeric_limits<double>::infinity();
        break;
    case K::P24ContractType:
        if (const Contract* contract = p.GetContract(false, false))
            item.text = contract->GetTypeText();
        break;
    case K::P25TerminationLeague:
        if (const Contract* contract = p.GetContract(false, false)) {
            k0 = 1;
            item.text = contract->GetLeagueName();
        }
        break;
    case K::P26QualifyingOffer: item.text = p.GetQualifyingOfferText(); break;
    case K::P27NoTradeClause:
    case K::P28NoMovementClause:
    case K::P29MinorOption:
        if (const Contract* contract = p.GetContract(false, false)) {
            // Set even when the clause itself is 0, so that a contract without the clause is not
            // mixed with having no contract.
            k0 = 1;
            item.k[1] = id == K::P27NoTradeClause     ? contract->NoTradeClause
                        : id == K::P28NoMovementClause ? contract->NoMovementClause
                                                       : contract->HasMinorOption();
        }
        break;
    case K::P30ContractValue: k0 = p.GetCurrentSalary(false, false); break;
    case K::P31OrganisationName: item.text = dashOr(CTeam::get(p.FranchiseId), teamFullName); break;
    case K::P32OrganisationWithLeague:
        item.text =
            dashOr(CTeam::get(p.FranchiseId), [](const CTeam& t) { return t.GetNameWithLeague(); });
        break;
    case K::P33TeamName: item.text = dashOr(CTeam::get(p.teamId), teamFullName); break;
    case K::P34OrganisationLeague: {
        // Two lookups in a row: a player without an organisation and an organisation without a
        // league both end at the dash.
        const CTeam* organisation = CTeam::get(p.FranchiseId);
        const CLeague* league = organisation ? CLeague::get(organisation->GetLeagueId()) : nullptr;
        item.text = league ? league->GetAbbreviation(0, nullptr) : QStringLiteral("-");
        break;
    }
    case K::P35JuniorStatus: item.text = p.GetJuniorStatusText(); break;
    case K::P36TransferTerms: item.text = p.GetSigningAvailabilityText(viewer.currentTeam); break;
    case K::P37DraftedByCurrentTeam:
        // The rows are searched from the last to the first, so the latest row in which the current
        // team drafted him wins. Its value 5 becomes the first key and its value 1 the second.
        // Without a current team or a matching row both stay 0.
        if (viewer.currentTeam)
            for (int row = int(p.GetDraftHistoryCount()) - 1; row >= 0; --row)
                if (p.GetDraftHistoryValue(row, 4) == viewer.currentTeam->id) {
                    k0 = p.GetDraftHistoryValue(row, 5);
                    item.k[1] = p.GetDraftHistoryValue(row, 1);
                    break;
                }
        break;
    case K::P38DraftListRank: {
        const int rank = viewer.team ? viewer.team->GetDraftListRank(&p) : 0;
        // Rank 0 means not on the list. As 9999 such players follow ranks 1, 2, 3 under the
        // ascending indicator. The result is also stored in the player and overwrites his previous
        // listRank.
        p.listRank = rank == 0 ? 9999 : rank;
        k0 = p.listRank;
        break;
    }
    // 0 marks a player on the shortlist, so that those players lead under the ascending indicator,
    // where the smallest value goes first.
    case K::P39OnShortlist: k0 = viewer.manager && viewer.manager->IsOnShortlist(&p, -1) ? 0 : 1; break;
    case K::P40RightsTeamName: {
        // The team holding his rights in the league of the current draft comes first. Without a
        // draft, a league or such a team, the organisation's name is used, and the dash only when
        // that is missing too.
        const int32_t draftLeague = viewer.currentDraft ? viewer.currentDraft->GetLeagueIndex() : -1;
        const CTeam* rights = draftLeague >= 0 ? CTeam::get(p.GetLeagueRightsTeam(draftLeague)) : nullptr;
        item.text = dashOr(rights ? rights : CTeam::get(p.FranchiseId), teamFullName);
        break;
    }
    case K::P41TrainingFocus: k0 = p.GetTrainingFocus(); break;
    case K::P42ListRanks:
        // Works out nothing itself: both ranks must have been stored in the player before the
        // sort. The keys P6Fitness and P38DraftListRank overwrite the first of them.
        k0 = p.listRank;
        item.k[1] = p.listRank2;
        break;
    case K::P43LastSeasonWithTeam:
        k0 = p.GetLastSeasonWithTeam(viewer.currentTeam ? viewer.currentTeam->id : -1);
        break;
    case K::P44TeamLeague: {
        const CTeam* team = CTeam::get(p.teamId);
        const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
        item.text = league ? league->GetAbbreviation(0, nullptr) : QStringLiteral("-");
        break;
    }
    case K::P45GameEnduranceLeft: k0 = p.GameEnduranceLeft; break;
    case K::P46GameRating: k0 = p.GameRating; break;
    default: break;
    }
}

void fillRatingKey(SortItem& item, CPlayer& p, const PlayerTableKey& key, const PlayerTableViewer& viewer)
{
    using K = PlayerTableKeyId;
    CTeam* team = viewer.team;
    // Reports are looked up through the viewer's own team, so without a team no player has one.
    const ScoutReport* report = team ? team->GetScoutReport(&p) : nullptr;
    switch (key.id) {
    case K::R1Rating:
        // Otherwise the value stays 0, and the players without a report form one group ordered by
        // name, ahead of the others under the ascending indicator. The raw value passes through
        // GetScoutedValue, so the order follows the figure meant for this viewer and not the true
        // rating.
        if (viewer.seesAllRatings || report)
            item.k[0] = uint16_t(p.GetScoutedValue(team, PlayerRatingRawValue(p, key.rating)));
        break;
    case K::R2Ability:
        // Three cases: without a team the player's own value, with a report the figure the report
        // holds, otherwise an estimate asked for the league of the viewer's team.
        item.k[0] = !team ? p.GetPerceivedAbility(nullptr, nullptr)
                    : report ? report->perceivedAbility
                             : p.GetPerceivedAbility(nullptr, viewer.teamLeague);
        break;
    case K::R3Potential:
        // The same three cases, but the estimate without a report is asked for the team and not
        // for its league, so the two calls are not interchangeable.
        item.k[0] = !team ? p.GetPerceivedPotential(nullptr, nullptr)
                    : report ? report->perceivedPotential
                             : p.GetPerceivedPotential(team, nullptr);
        break;
    case K::R4ReportLevel:
        item.k[0] = report ? report->level : 0;
        // Ability breaks ties within a level, also for players without a report.
        item.k[1] = p.Ability;
        break;
    default: break;
    }
}

void fillStatisticsKey(SortItem& item, CPlayer& p, const PlayerTableKey& key, const PlayerTableViewer& viewer)
{
    using K = PlayerTableKeyId;
    switch (key.id) {
    // The two kinds of player keep their games in different totals, so the kind must be asked
    // first to let one list mix skaters and goalies.
    case K::S1GamesPlayed: item.k[0] = p.IsSkater() ? p.SkaterTotals().GamesPlayed : p.GoalieTotals().GamesPlayed; return;
    case K::S5Points:
        item.k[0] = p.SkaterTotals().Points;
        item.k[1] = p.SkaterTotals().Goals;
        // Goals and games have to be filled here as well, because the shape of this key compares
        // all three values.
        item.k[2] = p.SkaterTotals().GamesPlayed;
        return;
    case K::S50GameRating:
        // The average is worked out once for the item. Calling it inside the comparison would sum
        // the lines again for each pair.
        item.k[0] = keepingTotals(p, [&] { return p.GetAverageGameRating(0, -1, -1); });
        return;
    case K::S51OffensiveGameRating:
        item.k[0] = keepingTotals(p, [&] { return p.GetAverageOffensiveGameRating(0, -1, -1); });
        return;
    case K::S52DefensiveGameRating:
        item.k[0] = keepingTotals(p, [&] { return p.GetAverageDefensiveGameRating(0, -1, -1); });
        return;
    case K::S53GameRatingOfScope:
        item.k[0] = keepingTotals(p, [&] { return p.GetAverageGameRating(key.gameRatingType, viewer.currentLeagueId, 0); });
        return;
    default: break;
    }
    // Splits the remaining ids by their position in the enumeration: from T1GamesPlayed on they
    // are goalie keys, before it skater keys.
    if (key.id >= K::T1GamesPlayed)
        item.k[0] = goalieStatistic(key.id, p.GoalieTotals());
    else
        item.k[0] = skaterStatistic(key.id, p.SkaterTotals());
}

double skaterLineValue(const SkaterGameLine& l, GameLineField field)
{
    using F = GameLineField;
    switch (field) {
    case F::Goals: return l.goals;
    case F::Assists: return l.assists;
    case F::Points: return int(l.goals) + int(l.assists);
    case F::PlusMinus: return l.plusMinus;
    case F::PowerPlayGoals: return l.powerPlayGoals;
    case F::PowerPlayPoints: return int(l.powerPlayGoals) + int(l.powerPlayAssists);
    case F::ShorthandedGoals: return l.shorthandedGoals;
    case F::ShorthandedPoints: return int(l.shorthandedGoals) + int(l.shorthandedAssists);
    case F::Giveaways: return l.giveaways;
    case F::Takeaways: return l.takeaways;
    case F::Faceoffs: return l.faceoffs;
    case F::FaceoffsWon: return l.faceoffsWon;
    case F::Shots: return l.shotsOnGoal;
    case F::MissedShots: return l.extraCountersD[0];
    case F::ShotsBlocked: return l.shotsBlocked;
    case F::Shifts: return l.extraCountersD[1];
    case F::Hits: return l.hits;
    case F::Fights: return l.fights;
    case F::FightsWon: return l.fightsWon;
    case F::ShootoutGoals: return l.extraCountersA[0];
    case F::ShootoutShots: return l.extraCountersA[1];
    case F::EvenStrengthTime: return l.timeOnIce;
    case F::PowerPlayTime: return l.powerPlayTimeOnIce;
    case F::ShorthandedTime: return l.shorthandedTimeOnIce;
    case F::PenaltyMinutes:
    // A goalie's penalty minutes, goals and assists are read from a skater line as well;
    // fillGameLineKey passes the goalie's own one for them.
    case F::GoaliePenaltyMinutes: return l.penaltyMinutes;
    case F::MinorPenalties: return l.extraCountersC[0];
    case F::MajorPenalties: return l.extraCountersC[1];
    case F::Misconducts: return l.extraCountersC[2];
    case F::GameMisconducts: return l.extraCountersC[3];
    case F::GoalieGoals: return l.goals;
    case F::GoalieAssists: return l.assists;
    default: return 0.0;
    }
}

// K0 1 when he has the line (players without it go first), K1 the field.
void fillGameLineKey(SortItem& item, const CPlayer& p, const PlayerTableKey& key)
{
    using F = GameLineField;
    if (key.id == PlayerTableKeyId::L1SkaterGameLine) {
        // Leaves K0 at 0, which puts him in the group that leads the list. Testing first also
        // keeps the line below from dereferencing null.
        if (!p.GameSkaterLine)
            return;
        item.k[0] = 1.0;
        item.k[1] = skaterLineValue(*p.GameSkaterLine, key.lineField);
        return;
    }
    if (!p.GameGoalieLine)
        return;
    item.k[0] = 1.0;
    const GoalieGameLine& l = *p.GameGoalieLine;
    switch (key.lineField) {
    case F::ShotsAgainst: item.k[1] = l.shotsAgainst; return;
    case F::GoalsAgainst: item.k[1] = l.goalsAgainst; return;
    case F::EmptyNetGoalsAgainst: item.k[1] = l.emptyNetGoals; return;
    case F::TimePlayed: item.k[1] = l.timePlayed; return;
    case F::GoalieGoals:
    case F::GoalieAssists:
    case F::GoaliePenaltyMinutes:
        // These three are not in the goalie line. Without a skater line the value is 0.0, but K0
        // stays 1 because he does have a goalie line.
        item.k[1] = p.GameSkaterLine ? skaterLineValue(*p.GameSkaterLine, key.lineField) : 0.0;
        return;
    default: return;
    }
}

void fillDraftOrScoutingKey(SortItem& item, CPlayer& p, const PlayerTableKey& key, const PlayerTableViewer& viewer)
{
    using K = PlayerTableKeyId;
    // For the draft keys listRank is the row to read, so the calling code must store the row there
    // before it sorts. The rows read through draftRowValue are checked against the player's
    // history and give 0 outside it.
    const int row = p.listRank;
    switch (key.id) {
    case K::D1Round: item.k[0] = draftRowValue(p, row, 2); return;
    case K::D2Pick: {
        // The key's own round size wins when it is not negative, an explicit 0 included; then
        // comes that of the current draft. A result of 0 makes DraftPickInRoundsOf return the
        // stored value 5 instead.
        const int perRound = key.roundSize >= 0 ? key.roundSize
                             : viewer.currentDraft ? viewer.currentDraft->m_nPicksPerRound
                                                   : 0;
        item.k[0] = DraftPickInRoundsOf(p, row, perRound);
        return;
    }
    case K::D3DraftingTeam: item.text = emptyOrFullName(CTeam::get(draftRowValue(p, row, 4))); return;
    case K::D4DraftedFromTeam: item.text = emptyOrFullName(CTeam::get(draftRowValue(p, row, 6))); return;
    case K::D5DraftYear: item.k[0] = p.GetDraftRankingValue(row, 1); return;
    case K::D6DraftingTeamOfDraft: item.text = emptyOrFullName(CTeam::get(p.GetDraftRankingValue(row, 4))); return;
    case K::D7DraftRound: item.k[0] = p.GetDraftRankingValue(row, 2); return;
    case K::D8DraftOverallPick: item.k[0] = p.GetDraftRankingValue(row, 5); return;
    // Mind the crossing: the talent is read from listValue2 and the future talent from listValue.
    case K::C5RankingTalent: item.k[0] = p.listValue2; return;
    case K::C6RankingFutureTalent: item.k[0] = p.listValue; return;
    default: break;
    }
    const CLeague* league = viewer.currentLeague;
    // The four keys below read lists of the current league. Without one the value stays 0 and the
    // names decide. The keys above need no league and must therefore be handled before this test.
    if (!league)
        return;
    switch (key.id) {
    case K::C1FuturesTalent: item.k[0] = league->GetFuturesListValue(p.id, false); return;
    case K::C2FuturesFutureTalent: item.k[0] = league->GetFuturesListValue(p.id, true); return;
    case K::C3WatchTalent: item.k[0] = league->GetWatchListValue(p.id, false); return;
    case K::C4WatchFutureTalent: item.k[0] = league->GetWatchListValue(p.id, true); return;
    default: return;
    }
}

void fill(SortItem& item, CPlayer* player, const PlayerTableKey& key, const Shape& shape,
          const PlayerTableViewer& viewer)
{
    using K = PlayerTableKeyId;
    item.player = player;
    // The items are reused from one sort to the next and most fill cases write only some fields,
    // so leftovers must be wiped or they would enter this comparison.
    item.k[0] = item.k[1] = item.k[2] = 0.0;
    item.text.clear();
    item.name.clear();
    if (!player)
        return;
    if (shape.needsName)
        item.name = player->GetLastName();
    // A rating key the viewer may not see compares names only, so its values are not worked out.
    const bool namesOnly = shape.count == 1 && shape.parts[0].field == Field::Name && key.id != K::P2LastName;
    if (namesOnly)
        return;
    // The steps follow the order of the enumerators and each relies on the ones before having
    // failed. The game-line ids are taken out by their lower bound before the last branch, which
    // receives the draft and scouting ids.
    if (key.id <= K::P46GameRating)
        fillPersonKey(item, *player, key.id, viewer);
    else if (key.id <= K::R4ReportLevel)
        fillRatingKey(item, *player, key, viewer);
    else if (key.id <= K::T13PenaltyMinutes)
        fillStatisticsKey(item, *player, key, viewer);
    else if (key.id >= K::L1SkaterGameLine)
        fillGameLineKey(item, *player, key);
    else
        fillDraftOrScoutingKey(item, *player, key, viewer);
    // Done in one place for all the fill functions, after the last of them has written, so that no
    // NaN reaches the comparison.
    for (double& value : item.k)
        value = sane(value);
}

int compareField(const SortItem& a, const SortItem& b, Field field)
{
    switch (field) {
    // Compares by UTF-16 code units, so "Zed" goes before "adam".
    case Field::Text: return QString::compare(a.text, b.text, Qt::CaseSensitive);
    case Field::Name: return QString::compare(a.name, b.name, Qt::CaseSensitive);
    default: {
        // The field serves as the index, so K0, K1 and K2 must remain the first three enumerators
        // of Field, in this order.
        const double x = a.k[int(field)];
        const double y = b.k[int(field)];
        // Written without a subtraction, because two equal infinities would give NaN there. Here
        // they tie.
        return x < y ? -1 : y < x ? 1 : 0;
    }
    }
}

bool lessItem(const SortItem& a, const SortItem& b, const Shape& shape, bool ascending)
{
    // Comes before the shape and ignores the indicator, so empty entries stand last in both
    // directions. Two of them get false and tie.
    if (!a.player || !b.player)
        return a.player && !b.player;
    for (int i = 0; i < shape.count; ++i) {
        const Component& part = shape.parts[i];
        const int c = compareField(a, b, part.field);
        if (c == 0)
            continue;
        // With largestFirst, 30 against 20 gives c = 1 and so true under the ascending indicator;
        // the reversal below makes it false under the descending one.
        bool first = part.largestFirst ? c > 0 : c < 0;
        if (!ascending && part.reverses)
            first = !first;
        // The first difference is final; later steps are reached only through ties.
        return first;
    }
    // Equal on each step means false in both directions, as a strict weak order requires.
    return false;
}

}  // namespace

// Works out the place from the round and the pick within it, using a chosen round size. The stored
// value 5 is used when the pick is negative or the round size is not positive.
int DraftPickInRoundsOf(const CPlayer& player, int row, int roundSize)
{
    const int32_t pick = draftRowValue(player, row, 3);
    if (pick < 0 || roundSize <= 0)
        return draftRowValue(player, row, 5);
    // Round 2, pick 4 and a round size of 30 give 2 * 30 + 4 = 64. The product is formed in 64
    // bits and clamped afterwards, so large stored values cannot overflow int.
    return int(std::clamp<int64_t>(int64_t(draftRowValue(player, row, 2)) * roundSize + pick, INT_MIN, INT_MAX));
}

// The first group of values comes from getters, the later ones straight from the player's fields.
// All are values before scouting; fillRatingKey passes the result through GetScoutedValue.
uint16_t PlayerRatingRawValue(const CPlayer& p, PlayerRatingValue rating)
{
    using R = PlayerRatingValue;
    // There is no default label, so a compiler that checks enum switches can report a new
    // enumerator without a case.
    switch (rating) {
    case R::None: return 0;
    case R::Skating: return p.GetPhysicalKey();
    case R::Shooting: return p.GetShooting();
    case R::Playmaking: return p.GetListKeyA();
    case R::Defending: return p.GetListKeyB();
    case R::Physicality: return p.GetListKeyC();
    case R::Conditioning: return p.GetConditioning();
    case R::Character: return p.GetListKeyD();
    case R::HockeySense: return uint16_t(p.GetHockeySense());
    case R::GoalieTechnique: return p.GetListKeyF();
    case R::GoaliePositioning: return p.GetListKeyH();
    case R::GoalieHighShots: return p.GetListKeyI();
    case R::GoalieConditioning: return p.GetListKeyE();
    case R::GoalieCharacter: return p.GetListKeyG();
    case R::Puckhandling: return p.Puckhandling;
    case R::Faceoffs: return p.Faceoffs;
    case R::Fighting: return p.Fighting;
    case R::GoalieSkating: return p.GSkating;
    case R::Reflexes: return p.Reflexes;
    case R::Rebound: return p.Rebound;
    case R::LowShots: return p.LowShots;
    case R::Aggression: return p.Aggression;
    case R::Bravery: return p.Bravery;
    case R::Determination: return p.Determination;
    case R::Teamplayer: return p.Teamplayer;
    case R::Leadership: return p.Leadership;
    case R::Temperament: return p.Temperament;
    case R::Professionalism: return p.Professionalism;
    case R::MentalToughness: return p.MentalToughness;
    case R::GoalieStamina: return p.GoalieStamina;
    case R::Acceleration: return p.Acceleration;
    case R::Agility: return p.Agility;
    case R::Balance: return p.Balance;
    case R::Speed: return p.Speed;
    case R::Stamina: return p.Stamina;
    case R::Strength: return p.Strength;
    case R::Screening: return p.Screening;
    case R::GettingOpen: return p.GettingOpen;
    case R::Passing: return p.Passing;
    case R::ShootingAccuracy: return p.ShootingAccuracy;
    case R::ShootingRange: return p.ShootingRange;
    case R::OffensiveRead: return p.OffensiveRead;
    case R::Checking: return p.Checking;
    case R::Hitting: return p.Hitting;
    case R::Positioning: return p.Positioning;
    case R::ShotBlocking: return p.ShotBlocking;
    case R::Stickchecking: return p.Stickchecking;
    case R::DefensiveRead: return p.DefensiveRead;
    case R::GoaliePassing: return p.GPassing;
    case R::PokeCheck: return p.GPokecheck;
    case R::Blocker: return p.Blocker;
    case R::Glove: return p.Glove;
    case R::Recovery: return p.Recovery;
    case R::GoaliePuckhandling: return p.GPuckhandling;
    }
    // Reached by a value that matches no case, which then counts like None.
    return 0;
}

// Collects what the keys need to know about the viewer once, ahead of the sort. The result holds
// pointers into the world, so it should be built anew after the manager, his club or the current
// draft changes, and not be kept beyond the objects' lifetime.
PlayerTableViewer PlayerTableViewerFor(int32_t currentTeamId, int32_t currentDraftId, uint16_t currentLeagueId)
{
    PlayerTableViewer viewer;
    viewer.manager = CPersonal::get(g_CurrentManagerIndex);
    // Without a manager the fields set in this block keep their initial values.
    if (viewer.manager) {
        viewer.seesAllRatings = viewer.manager->SeesAllRatings();
        viewer.team = CTeam::get(viewer.manager->GetTeamId());
        // The team can be null even with a manager, so it is tested before its league is asked.
        viewer.teamLeague = viewer.team ? CLeague::get(viewer.team->GetLeagueId()) : nullptr;
    }
    viewer.currentTeam = CTeam::get(currentTeamId);
    viewer.currentDraft = Draft::get(currentDraftId);
    // 0xFFFF stands for no league and is not looked up. The id itself is still stored below,
    // because S53GameRatingOfScope passes it on as it is.
    viewer.currentLeague = currentLeagueId == 0xFFFF ? nullptr : CLeague::get(currentLeagueId);
    viewer.currentLeagueId = currentLeagueId;
    return viewer;
}

LessByPlayerTableKey::LessByPlayerTableKey(const PlayerTableKey& key, bool ascending, const PlayerTableViewer& viewer)
    : m_key(key), m_ascending(ascending), m_viewer(viewer)
{
}

// Compares two players through the same steps as SortPlayersByKey, so both give the same order. It
// works out both keys again on each call, which suits single comparisons; for a whole list the
// function below does far less work. Keys that store a rank in the player do so here too.
bool LessByPlayerTableKey::operator()(CPlayer* a, CPlayer* b) const
{
    const Shape shape = shapeOf(m_key, m_viewer);
    SortItem x;
    SortItem y;
    fill(x, a, m_key, shape, m_viewer);
    fill(y, b, m_key, shape, m_viewer);
    return lessItem(x, y, shape, m_ascending);
}

// Works out each player's key once, sorts the items and copies the pointers back. For 1000 players
// that is 1000 keys, where filling inside the comparison would take roughly 20000.
void SortPlayersByKey(QList<CPlayer*>& players, const PlayerTableKey& key, bool ascending,
                      const PlayerTableViewer& viewer)
{
    // One buffer for every sort: the tables sort on the one thread of the windows, a list at a time.
    static std::vector<SortItem> items;
    const Shape shape = shapeOf(key, viewer);
    // Fits the buffer to this list. Items left from an earlier sort may still hold old numbers and
    // pointers, which `fill` overwrites in the next loop.
    items.resize(size_t(players.size()));
    // All keys are ready before the sort starts, so the comparison reads only the items and cannot
    // be disturbed by the ranks that some keys write into the players.
    for (int i = 0; i < players.size(); ++i)
        fill(items[size_t(i)], players.at(i), key, shape, viewer);
    // This sort is not stable: players equal on the whole shape may change places, even when the
    // list is sorted twice by one key.
    std::sort(items.begin(), items.end(),
              [&shape, ascending](const SortItem& a, const SortItem& b) { return lessItem(a, b, shape, ascending); });
    // The items hold the same pointers as the list did, empty entries and duplicates included, so
    // the list is only rearranged and keeps its size.
    for (int i = 0; i < players.size(); ++i)
        players[i] = items[size_t(i)].player;
    // The texts go, the room stays for the next sort.
    for (SortItem& item : items) {
        // Releases the names and texts of this list; the vector itself keeps its size and
        // capacity.
        item.text.clear();
        item.name.clear();
    }
}
