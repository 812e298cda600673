// The orders of the player tables' columns: the context rules, the choice of a column's key and the sort.
#include "world/orders/player_table_orders.h"

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_table_keys.h"
#include "world/teams/team.h"

#include <initializer_list>

namespace {

using K = PlayerTableKeyId;
using R = PlayerRatingValue;

// Builds the key of a column that compares one property by its id alone. It names no rating, and
// the members after the third are left to their defaults. The helpers here are constexpr and pass
// by value, so a table row is a plain copy that PlayerTableKeyFor can adjust without touching the
// table.
constexpr PlayerTableKey key(K id)
{
    return PlayerTableKey{id, R::None, 2};
}

// The rating columns share the single id R1Rating and differ only in the value passed here. A test
// on the id alone therefore can't tell two rating columns apart; the rating member has to be read
// as well.
constexpr PlayerTableKey rating(R value)
{
    return PlayerTableKey{K::R1Rating, value, 2};
}

using F = GameLineField;

// A skater's column in one game's lines. As with rating(), the id stays the same across the
// columns and the field picks the number to compare.
constexpr PlayerTableKey skaterLine(F field)
{
    return PlayerTableKey{K::L1SkaterGameLine, R::None, 2, field};
}

// The goalie counterpart of skaterLine(), with its own id. A GameLineField has to go with the
// matching helper: the penalty minutes, for instance, are PenaltyMinutes in kGameTimeView but
// GoaliePenaltyMinutes in kGameGoalieView.
constexpr PlayerTableKey goalieLine(F field)
{
    return PlayerTableKey{K::L2GoalieGameLine, R::None, 2, field};
}

// Markers of the conditional entries, decided by the context in PlayerTableKeyFor.
constexpr int kSalaryOrCapHit = -1;  // kind 0 column 9
// Unlike the salary and draft team markers, this one keeps the row's key id and changes only
// gameRatingType, taken from the statistics scope.
constexpr int kGameRatingOfScope = -2;  // kind 11 column 18
// Markers are nonzero because 0 is the default condition of an ordinary row, and they must differ
// from one another because they serve as case labels of one switch.
constexpr int kDraftTeam = -3;  // kind 27 column 10
// One sortable column of a view. A column that should have no order is simply left out of its
// table, and the search in PlayerTableKeyFor then ends without a match.
struct Choice {
    // The number compared with context.column. It is stored explicitly rather than taken from the
    // row's position, since some views count from 0, others from 1, and some have gaps.
    int column;
    // For a row with a marker this is only the starting value: PlayerTableKeyFor copies it and
    // then replaces the id or fills in one more member.
    PlayerTableKey key;
    // 0 means that the key is used as it stands. The default lets most rows be written with two
    // values.
    int condition = 0;
};

using Table = std::initializer_list<Choice>;

// Column 3 has no row, so asking for it yields no order. Column 9 is the one row here that depends
// on the context: its P8Salary stands unless the league's rules have a salary cap.
const Table kInfoView = {{1, key(K::P1Position)},
                         {2, key(K::P2LastName)},
                         {4, key(K::P3NationName)},
                         {5, key(K::P4Happiness)},
                         {6, key(K::P5Age)},
                         {7, key(K::P6Fitness)},
                         {8, key(K::P7JerseyNumber)},
                         {9, key(K::P8Salary), kSalaryOrCapHit},
                         {10, key(K::P10YearsLeft)},
                         {11, key(K::P11OrganisationAbbreviation)},
                         {12, key(K::P12WaiverEligible)},
                         {13, key(K::S50GameRating)},
                         {14, key(K::S51OffensiveGameRating)},
                         {15, key(K::S52DefensiveGameRating)},
                         {16, key(K::R2Ability)},
                         {17, key(K::R3Potential)},
                         {18, key(K::R4ReportLevel)}};

// Columns 1 to 8 match kInfoView. From 9 on the numbers part: height, weight and shooting side
// take three places where the other view has four, so the game rating is column 12 here and 13
// there. A change to the shared front columns belongs in both tables.
const Table kInfoPhysicalView = {{1, key(K::P1Position)},     {2, key(K::P2LastName)},
                                 {4, key(K::P3NationName)},   {5, key(K::P4Happiness)},
                                 {6, key(K::P5Age)},          {7, key(K::P6Fitness)},
                                 {8, key(K::P7JerseyNumber)}, {9, key(K::P14Height)},
                                 {10, key(K::P15Weight)},     {11, key(K::P16Shoots)},
                                 {12, key(K::S50GameRating)}, {13, key(K::S51OffensiveGameRating)},
                                 {14, key(K::S52DefensiveGameRating)}, {15, key(K::R2Ability)},
                                 {16, key(K::R3Potential)},   {17, key(K::R4ReportLevel)}};

// Columns 1 to 6 follow kInfoView, including the missing column 3, but column 7 is the birth city
// here and fitness there. The same column number means nothing without the kind.
const Table kBiographyView = {{1, key(K::P1Position)},  {2, key(K::P2LastName)},  {4, key(K::P3NationName)},
                              {5, key(K::P4Happiness)}, {6, key(K::P5Age)},       {7, key(K::P13BirthCity)},
                              {8, key(K::P14Height)},   {9, key(K::P15Weight)},   {10, key(K::P16Shoots)},
                              {11, key(K::P17MajorRole)}, {12, key(K::P18SupplementaryRole)},
                              {13, key(K::P19SeasonsInLeague)}};

// Here column 3 does have an order, the days left of the injury, so the gap after the name in the
// info views is not a rule for all views.
const Table kHealthView = {{1, key(K::P1Position)},       {2, key(K::P2LastName)},
                           {3, key(K::P20InjuryDaysLeft)}, {4, key(K::P21InjuryName)},
                           {5, key(K::P22InjuryBodyRegion)}, {6, key(K::P23InjuryDate)}};

// Beyond position and name these rows differ only in the rating value; the comparison itself goes
// through the one key id R1Rating.
const Table kSkaterRatingsView = {{1, key(K::P1Position)},        {2, key(K::P2LastName)},
                                  {3, rating(R::Skating)},        {4, rating(R::Shooting)},
                                  {5, rating(R::Puckhandling)},   {6, rating(R::Playmaking)},
                                  {7, rating(R::Defending)},      {8, rating(R::Faceoffs)},
                                  {9, rating(R::Physicality)},    {10, rating(R::Fighting)},
                                  {11, rating(R::Conditioning)},  {12, rating(R::Character)},
                                  {13, rating(R::HockeySense)}};

// Skating, conditioning and character use goalie values of their own, so this table can't share
// rows with kSkaterRatingsView even where the columns sound alike.
const Table kGoalieRatingsView = {{1, key(K::P1Position)},            {2, key(K::P2LastName)},
                                  {3, rating(R::GoalieSkating)},      {4, rating(R::GoalieTechnique)},
                                  {5, rating(R::GoaliePositioning)},  {6, rating(R::Reflexes)},
                                  {7, rating(R::Rebound)},            {8, rating(R::GoalieHighShots)},
                                  {9, rating(R::LowShots)},           {10, rating(R::GoalieConditioning)},
                                  {11, rating(R::GoalieCharacter)}};

// Column 11 uses GoalieStamina, a different value from the Stamina of kPhysicalView, so the two
// columns can order the same players differently.
const Table kMentalView = {{1, key(K::P1Position)},       {2, key(K::P2LastName)},        {3, rating(R::Aggression)},
                           {4, rating(R::Bravery)},       {5, rating(R::Determination)}, {6, rating(R::Teamplayer)},
                           {7, rating(R::Leadership)},    {8, rating(R::Temperament)},   {9, rating(R::Professionalism)},
                           {10, rating(R::MentalToughness)}, {11, rating(R::GoalieStamina)}};

// Fighting is the same rating as in column 10 of kSkaterRatingsView, so both columns give the same
// order for the same players.
const Table kPhysicalView = {{1, key(K::P1Position)},   {2, key(K::P2LastName)}, {3, rating(R::Acceleration)},
                             {4, rating(R::Agility)},  {5, rating(R::Balance)}, {6, rating(R::Speed)},
                             {7, rating(R::Stamina)},  {8, rating(R::Strength)}, {9, rating(R::Fighting)}};

// Puckhandling in column 6 is the value that kSkaterRatingsView compares in column 5; the other
// ratings here don't appear in that table.
const Table kOffensiveView = {{1, key(K::P1Position)},         {2, key(K::P2LastName)},
                              {3, rating(R::Screening)},       {4, rating(R::GettingOpen)},
                              {5, rating(R::Passing)},         {6, rating(R::Puckhandling)},
                              {7, rating(R::ShootingAccuracy)}, {8, rating(R::ShootingRange)},
                              {9, rating(R::OffensiveRead)}};

// Column 4 compares the faceoff rating. The faceoff columns of the statistics views look alike but
// use the keys S24Faceoffs and S19FaceoffPercentage, which are results and not a rating.
const Table kDefensiveView = {{1, key(K::P1Position)},       {2, key(K::P2LastName)},   {3, rating(R::Checking)},
                              {4, rating(R::Faceoffs)},      {5, rating(R::Hitting)},   {6, rating(R::Positioning)},
                              {7, rating(R::ShotBlocking)},  {8, rating(R::Stickchecking)},
                              {9, rating(R::DefensiveRead)}};

// Column 3 sorts by the positioning composite, though its cell shows the single attribute.
const Table kGoalieAttributesView = {{1, key(K::P1Position)},           {2, key(K::P2LastName)},
                                     {3, rating(R::GoaliePositioning)}, {4, rating(R::GoaliePassing)},
                                     {5, rating(R::PokeCheck)},         {6, rating(R::Blocker)},
                                     {7, rating(R::Glove)},             {8, rating(R::Rebound)},
                                     {9, rating(R::Recovery)},          {10, rating(R::GoaliePuckhandling)},
                                     {11, rating(R::LowShots)},         {12, rating(R::GoalieSkating)},
                                     {13, rating(R::Reflexes)}};

// Column 3 uses S1GamesPlayed where the narrower skater views use S2SkaterGamesPlayed. Column 18
// is the only row with the key S53GameRatingOfScope, which matters twice: PlayerTableKeyFor sets
// its rating type from the scope, and SortPlayerTable swaps the league for it.
const Table kStatsSummaryView = {{1, key(K::P1Position)},
                                 {2, key(K::P2LastName)},
                                 {3, key(K::S1GamesPlayed)},
                                 {4, key(K::S3Goals)},
                                 {5, key(K::S4Assists)},
                                 {6, key(K::S5Points)},
                                 {7, key(K::S6PlusMinus)},
                                 {8, key(K::S7PenaltyMinutes)},
                                 {9, key(K::S8PowerPlayGoals)},
                                 {10, key(K::S10PowerPlayPoints)},
                                 {11, key(K::S11ShorthandedGoals)},
                                 {12, key(K::S13ShorthandedPoints)},
                                 {13, key(K::S14GameWinningGoals)},
                                 {14, key(K::S16Shots)},
                                 {15, key(K::S17ShootingPercentage)},
                                 {16, key(K::S18AverageTimeOnIce)},
                                 {17, key(K::S19FaceoffPercentage)},
                                 {18, key(K::S53GameRatingOfScope), kGameRatingOfScope}};

// The assist columns for power play and shorthanded play, which the summary leaves out, shift the
// later numbers: power play points are column 9 here and 10 in kStatsSummaryView.
const Table kStatsOffenseView = {{1, key(K::P1Position)},        {2, key(K::P2LastName)},
                                 {3, key(K::S2SkaterGamesPlayed)}, {4, key(K::S3Goals)},
                                 {5, key(K::S4Assists)},         {6, key(K::S5Points)},
                                 {7, key(K::S8PowerPlayGoals)},  {8, key(K::S9PowerPlayAssists)},
                                 {9, key(K::S10PowerPlayPoints)}, {10, key(K::S11ShorthandedGoals)},
                                 {11, key(K::S12ShorthandedAssists)}, {12, key(K::S13ShorthandedPoints)},
                                 {13, key(K::S14GameWinningGoals)}, {14, key(K::S16Shots)},
                                 {15, key(K::S17ShootingPercentage)}};

// The percentage in column 9 stands between the faceoffs taken and those won. Rows may follow any
// key order, since only the column number is matched.
const Table kStatsDefenseView = {{1, key(K::P1Position)},         {2, key(K::P2LastName)},
                                 {3, key(K::S2SkaterGamesPlayed)}, {4, key(K::S20Hits)},
                                 {5, key(K::S21Giveaways)},       {6, key(K::S22Takeaways)},
                                 {7, key(K::S23ShotsBlocked)},    {8, key(K::S24Faceoffs)},
                                 {9, key(K::S19FaceoffPercentage)}, {10, key(K::S25FaceoffsWon)},
                                 {11, key(K::S26FaceoffsLost)}};

// Column 4 uses the same S7PenaltyMinutes as the summary's column 8; the keys of the separate
// penalty types and the fights appear in no other table.
const Table kStatsPenaltiesView = {{1, key(K::P1Position)},          {2, key(K::P2LastName)},
                                   {3, key(K::S2SkaterGamesPlayed)}, {4, key(K::S7PenaltyMinutes)},
                                   {5, key(K::S27MinorPenalties)},   {6, key(K::S28MajorPenalties)},
                                   {7, key(K::S29Misconducts)},      {8, key(K::S30GameMisconducts)},
                                   {9, key(K::S31Fights)},           {10, key(K::S32FightsWon)}};

// Column 8 repeats the average time on ice of the summary's column 16, so both views order the
// same totals alike there.
const Table kStatsTimeOnIceView = {{1, key(K::P1Position)},          {2, key(K::P2LastName)},
                                   {3, key(K::S2SkaterGamesPlayed)}, {4, key(K::S33Shifts)},
                                   {5, key(K::S34EvenStrengthTime)}, {6, key(K::S35PowerPlayTime)},
                                   {7, key(K::S36ShorthandedTime)},  {8, key(K::S18AverageTimeOnIce)},
                                   {9, key(K::S37ShiftsPerGame)},    {10, key(K::S38AverageShift)}};

// The relative figures have key ids of their own. This table doesn't derive them from the on and
// off columns, so each of the three needs its own row.
const Table kStatsAdvancedView = {{1, key(K::P1Position)},           {2, key(K::P2LastName)},
                                  {3, key(K::S2SkaterGamesPlayed)},  {4, key(K::S39Pdo)},
                                  {5, key(K::S40CorsiOn)},           {6, key(K::S41CorsiOff)},
                                  {7, key(K::S42CorsiRelative)},     {8, key(K::S43FenwickOn)},
                                  {9, key(K::S44FenwickOff)},        {10, key(K::S45FenwickRelative)},
                                  {11, key(K::S46GoalsForPer60)},    {12, key(K::S47GoalsAgainstPer60)},
                                  {13, key(K::S48ShotsForPer60)},    {14, key(K::S49ShotsAgainstPer60)}};

// Goalie totals use the T keys, separate from the S keys of the skater views. Games played is
// therefore T1GamesPlayed here and not S2SkaterGamesPlayed.
const Table kGoalieStatsView = {{1, key(K::P1Position)},        {2, key(K::P2LastName)},
                                {3, key(K::T1GamesPlayed)},     {4, key(K::T2Minutes)},
                                {5, key(K::T3Wins)},            {6, key(K::T4Losses)},
                                {7, key(K::T5OvertimeLosses)},  {8, key(K::T6ShotsAgainst)},
                                {9, key(K::T7GoalsAgainst)},    {10, key(K::T8EmptyNetGoalsAgainst)},
                                {11, key(K::T9GoalsAgainstAverage)}, {12, key(K::T10Shutouts)},
                                {13, key(K::T11Saves)},         {14, key(K::T12SavePercentage)}};

// One game's lines (the players' lines of the game being shown).
const Table kGameScoringView = {{1, key(K::P1Position)},           {2, key(K::P2LastName)},
                                {3, skaterLine(F::Goals)},          {4, skaterLine(F::Assists)},
                                {5, skaterLine(F::Points)},         {6, skaterLine(F::PlusMinus)},
                                {7, skaterLine(F::PowerPlayGoals)}, {8, skaterLine(F::PowerPlayPoints)},
                                {9, skaterLine(F::ShorthandedGoals)}, {10, skaterLine(F::ShorthandedPoints)},
                                {11, skaterLine(F::Giveaways)},     {12, skaterLine(F::Takeaways)},
                                {13, skaterLine(F::Faceoffs)},      {14, skaterLine(F::FaceoffsWon)}};

// Shots, hits and fights here are those of the game's line, read through the field. The S keys of
// the same subjects compare totals and would give another order.
const Table kGamePlayView = {{1, key(K::P1Position)},         {2, key(K::P2LastName)},
                             {3, skaterLine(F::Shots)},        {4, skaterLine(F::MissedShots)},
                             {5, skaterLine(F::ShotsBlocked)}, {6, skaterLine(F::Shifts)},
                             {7, skaterLine(F::Hits)},         {8, skaterLine(F::Fights)},
                             {9, skaterLine(F::FightsWon)},    {10, skaterLine(F::ShootoutGoals)},
                             {11, skaterLine(F::ShootoutShots)}};

// Penalty columns share this table with the ice times. All of them are fields of the skater line,
// so one helper serves both.
const Table kGameTimeView = {{1, key(K::P1Position)},             {2, key(K::P2LastName)},
                             {3, skaterLine(F::EvenStrengthTime)}, {4, skaterLine(F::PowerPlayTime)},
                             {5, skaterLine(F::ShorthandedTime)},  {6, skaterLine(F::PenaltyMinutes)},
                             {7, skaterLine(F::MinorPenalties)},   {8, skaterLine(F::MajorPenalties)},
                             {9, skaterLine(F::Misconducts)},      {10, skaterLine(F::GameMisconducts)}};

// The only table built with goalieLine(). Its goals and assists are GoalieGoals and GoalieAssists,
// not the Goals and Assists that kGameScoringView passes to the skater helper.
const Table kGameGoalieView = {{1, key(K::P1Position)},                 {2, key(K::P2LastName)},
                               {3, goalieLine(F::ShotsAgainst)},        {4, goalieLine(F::GoalsAgainst)},
                               {5, goalieLine(F::EmptyNetGoalsAgainst)}, {6, goalieLine(F::GoalieGoals)},
                               {7, goalieLine(F::GoalieAssists)},       {8, goalieLine(F::GoaliePenaltyMinutes)},
                               {9, goalieLine(F::TimePlayed)}};

// The history lists compare the totals their screens filled (the season and index views) or that the pass summed
// for the club on view (the alumni).
const Table kSeasonSkatersView = {{0, key(K::P1Position)},          {1, key(K::P2LastName)},
                                  {2, key(K::S2SkaterGamesPlayed)}, {3, key(K::S3Goals)},
                                  {4, key(K::S4Assists)},           {5, key(K::S5Points)},
                                  {6, key(K::S7PenaltyMinutes)},    {7, key(K::S6PlusMinus)},
                                  {8, key(K::S8PowerPlayGoals)},    {9, key(K::S11ShorthandedGoals)},
                                  {10, key(K::S14GameWinningGoals)}, {11, key(K::S16Shots)},
                                  {12, key(K::S24Faceoffs)},        {13, key(K::S19FaceoffPercentage)},
                                  {14, key(K::S54FirstGoals)},      {15, key(K::S20Hits)},
                                  {16, key(K::S21Giveaways)},       {17, key(K::S22Takeaways)},
                                  {18, key(K::S23ShotsBlocked)},    {19, key(K::S18AverageTimeOnIce)},
                                  {20, key(K::S55GameRatingPerSkaterGame)}};

// Counts from 0. From games played on, every column stands exactly two lower than in
// kIndexGoaliesView, for example shutouts at 8 here and 10 there, so an inserted statistic has to
// be placed in both tables to keep that shift.
const Table kSeasonGoaliesView = {{0, key(K::P1Position)},       {1, key(K::P2LastName)},
                                  {2, key(K::T1GamesPlayed)},    {3, key(K::T2Minutes)},
                                  {4, key(K::T3Wins)},           {5, key(K::T4Losses)},
                                  {6, key(K::T5OvertimeLosses)}, {7, key(K::T8EmptyNetGoalsAgainst)},
                                  {8, key(K::T10Shutouts)},      {9, key(K::T7GoalsAgainst)},
                                  {10, key(K::T6ShotsAgainst)},  {11, key(K::T9GoalsAgainstAverage)},
                                  {12, key(K::T12SavePercentage)}, {13, key(K::T13PenaltyMinutes)}};

// "FROM-TO": the first and last season the screen stored in listRank and listRank2.
const Table kIndexSkatersView = {{1, key(K::P1Position)},          {2, key(K::P2LastName)},
                                 {3, key(K::P42ListRanks)},        {4, key(K::S2SkaterGamesPlayed)},
                                 {5, key(K::S3Goals)},             {6, key(K::S4Assists)},
                                 {7, key(K::S5Points)},            {8, key(K::S7PenaltyMinutes)},
                                 {9, key(K::S6PlusMinus)},         {10, key(K::S8PowerPlayGoals)},
                                 {11, key(K::S9PowerPlayAssists)}, {12, key(K::S11ShorthandedGoals)},
                                 {13, key(K::S12ShorthandedAssists)}, {14, key(K::S14GameWinningGoals)},
                                 {15, key(K::S15ShootoutGoals)},   {16, key(K::S19FaceoffPercentage)},
                                 {17, key(K::S20Hits)},            {18, key(K::S21Giveaways)},
                                 {19, key(K::S22Takeaways)},       {20, key(K::S23ShotsBlocked)}};

// The span in column 3 and the count from 1 together explain the shift of two against
// kSeasonGoaliesView. The statistics themselves come in the same sequence.
const Table kIndexGoaliesView = {{1, key(K::P1Position)},       {2, key(K::P2LastName)},
                                 {3, key(K::P42ListRanks)},     {4, key(K::T1GamesPlayed)},
                                 {5, key(K::T2Minutes)},        {6, key(K::T3Wins)},
                                 {7, key(K::T4Losses)},         {8, key(K::T5OvertimeLosses)},
                                 {9, key(K::T8EmptyNetGoalsAgainst)}, {10, key(K::T10Shutouts)},
                                 {11, key(K::T7GoalsAgainst)},  {12, key(K::T6ShotsAgainst)},
                                 {13, key(K::T9GoalsAgainstAverage)}, {14, key(K::T12SavePercentage)},
                                 {15, key(K::T13PenaltyMinutes)}};

// Skaters and goalies share this list, so S and T keys stand side by side: columns 5 to 8 are
// skater figures, columns 9 to 11 goalie figures.
const Table kAlumniCareerView = {{1, key(K::P1Position)},    {2, key(K::P2LastName)},
                                 {3, key(K::P33TeamName)},   {4, key(K::S1GamesPlayed)},
                                 {5, key(K::S3Goals)},       {6, key(K::S4Assists)},
                                 {7, key(K::S5Points)},      {8, key(K::S7PenaltyMinutes)},
                                 {9, key(K::T2Minutes)},     {10, key(K::T9GoalsAgainstAverage)},
                                 {11, key(K::T10Shutouts)},  {12, key(K::P43LastSeasonWithTeam)}};

// Column 3 compares the full organisation name, while column 11 of kInfoView compares the
// abbreviation, so the two can sort clubs differently. Columns 5 and 12 reuse the keys of the
// major role and the years left from the biography and info views.
const Table kContractView = {{1, key(K::P1Position)},          {2, key(K::P2LastName)},
                             {3, key(K::P31OrganisationName)}, {4, key(K::P24ContractType)},
                             {5, key(K::P17MajorRole)},        {6, key(K::P25TerminationLeague)},
                             {7, key(K::P26QualifyingOffer)},  {8, key(K::P27NoTradeClause)},
                             {9, key(K::P28NoMovementClause)}, {10, key(K::P29MinorOption)},
                             {11, key(K::P30ContractValue)},   {12, key(K::P10YearsLeft)}};

// Happiness is column 3 in this view and 5 in the info views, with no gap after the name.
const Table kTrainingView = {{1, key(K::P1Position)}, {2, key(K::P2LastName)},  {3, key(K::P4Happiness)},
                             {4, key(K::R2Ability)},  {5, key(K::R2Ability)},   {6, key(K::P41TrainingFocus)}};

// Counts from 0, so the name is column 1 here, while column 1 of most other views is the position.
// Column 4 uses a key that takes in the league, unlike the plain organisation name of
// kDraftPoolView.
const Table kDraftInfoView = {{0, key(K::P1Position)},          {1, key(K::P2LastName)},
                              {2, key(K::P3NationName)},        {3, key(K::P5Age)},
                              {4, key(K::P32OrganisationWithLeague)}, {5, key(K::P35JuniorStatus)},
                              {6, key(K::P36TransferTerms)},    {7, key(K::P37DraftedByCurrentTeam)}};

// Column 5 has no order. Rank and shortlist come first and push position and name to 3 and 4.
// Column 10 starts as the organisation's name and becomes the team holding the rights in an
// expansion draft.
const Table kDraftPoolView = {{1, key(K::P38DraftListRank)},  {2, key(K::P39OnShortlist)},
                              {3, key(K::P1Position)},        {4, key(K::P2LastName)},
                              {6, key(K::P3NationName)},      {7, key(K::P5Age)},
                              {8, key(K::P14Height)},         {9, key(K::P15Weight)},
                              {10, key(K::P31OrganisationName), kDraftTeam},
                              {11, key(K::P34OrganisationLeague)}, {12, key(K::R2Ability)},
                              {13, key(K::R3Potential)},      {14, key(K::R4ReportLevel)}};

// The draft log's lists of one draft's players: "ROUND" and "PICK" read the draft-history row in listRank, "PICK"
// in the round size the rows show (kDraftPickShown); the statistics are the totals the last build left.
constexpr int kDraftPickShown = -4;

// Rows with kDraftPickShown get the round size of the context in the copied key; the table itself
// can't know it, as it depends on the draft on view. Column 3 compares ability, where the two
// other log lists compare potential.
const Table kDraftLogView = {{0, key(K::D1Round)},        {1, key(K::D2Pick), kDraftPickShown},
                             {2, key(K::P1Position)},     {3, key(K::R2Ability)},
                             {4, key(K::P2LastName)},     {5, key(K::P3NationName)},
                             {6, key(K::P5Age)},          {7, key(K::S1GamesPlayed)},
                             {8, key(K::D3DraftingTeam)}, {9, key(K::D4DraftedFromTeam)}};

// Column 14 ("SH A") has no order.
const Table kDraftLogSkatersView = {{0, key(K::D1Round)},         {1, key(K::D2Pick), kDraftPickShown},
                                    {2, key(K::P1Position)},      {3, key(K::R3Potential)},
                                    {4, key(K::P2LastName)},      {5, key(K::S1GamesPlayed)},
                                    {6, key(K::S3Goals)},         {7, key(K::S4Assists)},
                                    {8, key(K::S5Points)},        {9, key(K::S7PenaltyMinutes)},
                                    {10, key(K::S6PlusMinus)},    {11, key(K::S8PowerPlayGoals)},
                                    {12, key(K::S9PowerPlayAssists)}, {13, key(K::S11ShorthandedGoals)}};

// Games played is S1GamesPlayed, as in the other two log lists, and not the T1GamesPlayed of the
// goalie statistics view. The remaining figures are T keys.
const Table kDraftLogGoaliesView = {{0, key(K::D1Round)},        {1, key(K::D2Pick), kDraftPickShown},
                                    {2, key(K::P1Position)},     {3, key(K::R3Potential)},
                                    {4, key(K::P2LastName)},     {5, key(K::S1GamesPlayed)},
                                    {6, key(K::T2Minutes)},      {7, key(K::T3Wins)},
                                    {8, key(K::T4Losses)},       {9, key(K::T5OvertimeLosses)},
                                    {10, key(K::T8EmptyNetGoalsAgainst)}, {11, key(K::T10Shutouts)},
                                    {12, key(K::T7GoalsAgainst)}, {13, key(K::T6ShotsAgainst)},
                                    {14, key(K::T9GoalsAgainstAverage)}, {15, key(K::T12SavePercentage)}};

// The lineup lists of a running game.
const Table kGameLineupView = {{1, key(K::P2LastName)},        {2, key(K::P1Position)},
                               {3, key(K::P4Happiness)},       {4, key(K::P45GameEnduranceLeft)},
                               {5, key(K::P46GameRating)},     {6, key(K::R2Ability)},
                               {7, key(K::P7JerseyNumber)}};

// Not just a shortened kGameLineupView: column 3 is fitness here and happiness there, and the game
// rating moves from 5 to 4. The kind must match the form on screen or the sort follows another
// heading.
const Table kGameLineupNarrowView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)}, {3, key(K::P6Fitness)},
                                     {4, key(K::P46GameRating)}, {5, key(K::R2Ability)}};

// Central scouting's lists. "LEAGUE" is the league of the team he plays for, as the rows show it; "Last 5" sorts
// by the same game-rating average as "Av. GR"; "Rank" is the list place the screen stored in listRank.
const Table kCentralFuturesView = {{1, key(K::P1Position)},  {2, key(K::P2LastName)},   {3, key(K::P3NationName)},
                                   {4, key(K::P33TeamName)}, {5, key(K::P44TeamLeague)}, {6, key(K::P5Age)},
                                   {7, key(K::S50GameRating)}, {8, key(K::S50GameRating)},
                                   {9, key(K::C1FuturesTalent)}, {10, key(K::C2FuturesFutureTalent)}};

// The rank in column 6 moves the age and everything behind it one place on compared with
// kCentralFuturesView. The two talent columns have their own keys, C3 and C4.
const Table kCentralWatchView = {{1, key(K::P1Position)},   {2, key(K::P2LastName)},    {3, key(K::P3NationName)},
                                 {4, key(K::P33TeamName)},  {5, key(K::P44TeamLeague)}, {6, key(K::P42ListRanks)},
                                 {7, key(K::P5Age)},        {8, key(K::S50GameRating)}, {9, key(K::S50GameRating)},
                                 {10, key(K::C3WatchTalent)}, {11, key(K::C4WatchFutureTalent)}};

// Shares columns 1 to 7 with kCentralWatchView and then inserts four skater totals before the game
// ratings, which end up in 12 and 13 instead of 8 and 9.
const Table kCentralSkatersView = {{1, key(K::P1Position)},    {2, key(K::P2LastName)},    {3, key(K::P3NationName)},
                                   {4, key(K::P33TeamName)},   {5, key(K::P44TeamLeague)}, {6, key(K::P42ListRanks)},
                                   {7, key(K::P5Age)},         {8, key(K::S2SkaterGamesPlayed)},
                                   {9, key(K::S3Goals)},       {10, key(K::S4Assists)},    {11, key(K::S5Points)},
                                   {12, key(K::S50GameRating)}, {13, key(K::S50GameRating)},
                                   {14, key(K::C5RankingTalent)}, {15, key(K::C6RankingFutureTalent)}};

// The layout mirrors kCentralSkatersView column for column, with goalie totals in 8 to 11. Both
// lists use C5 and C6 for the talent columns, so a change to those keys affects skaters and
// goalies together.
const Table kCentralGoaliesView = {{1, key(K::P1Position)},    {2, key(K::P2LastName)},    {3, key(K::P3NationName)},
                                   {4, key(K::P33TeamName)},   {5, key(K::P44TeamLeague)}, {6, key(K::P42ListRanks)},
                                   {7, key(K::P5Age)},         {8, key(K::T1GamesPlayed)}, {9, key(K::T3Wins)},
                                   {10, key(K::T4Losses)},     {11, key(K::T5OvertimeLosses)},
                                   {12, key(K::S50GameRating)}, {13, key(K::S50GameRating)},
                                   {14, key(K::C5RankingTalent)}, {15, key(K::C6RankingFutureTalent)}};

// The players a club picked in one draft: the pass stores the draft's id in listRank, the keys read that row.
const Table kAlumniDraftView = {{1, key(K::P1Position)},  {2, key(K::P2LastName)},
                                {3, key(K::D5DraftYear)}, {4, key(K::D6DraftingTeamOfDraft)},
                                {5, key(K::D7DraftRound)}, {6, key(K::D8DraftOverallPick)}};
// ---- The lineup pools of the two lines editors, kinds 32 to 39 (wide and narrow forms); column 0, the check
// box, has no order. The statistics views compare the totals the pass summed for the table's league.
const Table kLineupStatusView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)}, {3, key(K::P4Happiness)},
                                 {4, key(K::P6Fitness)},  {5, key(K::S50GameRating)}, {6, key(K::R2Ability)}};
// Without happiness, fitness moves from column 4 to 3. A click on column 3 thus means happiness in
// kind 32 and fitness in kind 33.
const Table kLineupStatusNarrowView = {{1, key(K::P2LastName)},    {2, key(K::P1Position)}, {3, key(K::P6Fitness)},
                                       {4, key(K::S50GameRating)}, {5, key(K::R2Ability)}};
// Columns 1 to 6 equal those of the narrow form; only the shooting percentage in column 7 is
// extra.
const Table kLineupScoringView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)}, {3, key(K::S2SkaterGamesPlayed)},
                                  {4, key(K::S3Goals)},    {5, key(K::S4Assists)},  {6, key(K::S5Points)},
                                  {7, key(K::S17ShootingPercentage)}};
// Column 7 is missing here, so a column number carried over from the wide form finds no row and
// the sort reports false.
const Table kLineupScoringNarrowView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)},
                                        {3, key(K::S2SkaterGamesPlayed)}, {4, key(K::S3Goals)},
                                        {5, key(K::S4Assists)},  {6, key(K::S5Points)}};
// Serves both kinds 36 and 37. An edit here changes the two of them at once.
const Table kLineupDefenseView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)}, {3, key(K::S2SkaterGamesPlayed)},
                                  {4, key(K::S20Hits)},    {5, key(K::S22Takeaways)}, {6, key(K::S23ShotsBlocked)},
                                  {7, key(K::S19FaceoffPercentage)}};
// Columns 1 to 6 are repeated in the narrow form, so a change to one of them belongs in both
// tables.
const Table kLineupGoalieView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)}, {3, key(K::T1GamesPlayed)},
                                 {4, key(K::T3Wins)},     {5, key(K::T4Losses)},   {6, key(K::T5OvertimeLosses)},
                                 {7, key(K::T9GoalsAgainstAverage)}};
// Ends at the overtime losses; the goals against average of the wide form has no column here.
const Table kLineupGoalieNarrowView = {{1, key(K::P2LastName)}, {2, key(K::P1Position)}, {3, key(K::T1GamesPlayed)},
                                       {4, key(K::T3Wins)},     {5, key(K::T4Losses)},   {6, key(K::T5OvertimeLosses)}};

// Handles the kinds 32 to 39 for tableOfKind, which calls it for any kind it doesn't list itself.
// The pointers refer to tables with static storage and stay valid for the whole run; nobody has to
// free them.
const Table* lineupPoolTable(int kind)
{
    switch (kind) {
    case 32: return &kLineupStatusView;
    case 33: return &kLineupStatusNarrowView;
    case 34: return &kLineupScoringView;
    case 35: return &kLineupScoringNarrowView;
    // Falls through on purpose: both kinds have the same columns, so they use one table.
    case 36:
    case 37: return &kLineupDefenseView;
    case 38: return &kLineupGoalieView;
    case 39: return &kLineupGoalieNarrowView;
    // The end of the whole lookup, since tableOfKind has already tried its own kinds. Kind 17, for
    // example, is in neither switch and arrives here.
    default: return nullptr;
    }
}
// ---- end of the lineup pools

const Table* tableOfKind(int kind)
{
    // The kinds are numbers given by the caller and must keep their meaning. 2, 17 and 26 have no
    // table; they run through to the lineup pools and come back as nullptr, which
    // PlayerTableKeyFor turns into false.
    switch (kind) {
    case 0: return &kInfoView;
    case 1: return &kBiographyView;
    case 3: return &kHealthView;
    case 4: return &kSkaterRatingsView;
    case 5: return &kGoalieRatingsView;
    case 6: return &kMentalView;
    case 7: return &kPhysicalView;
    case 8: return &kOffensiveView;
    case 9: return &kDefensiveView;
    case 10: return &kGoalieAttributesView;
    case 11: return &kStatsSummaryView;
    case 12: return &kStatsOffenseView;
    case 13: return &kStatsDefenseView;
    case 14: return &kStatsPenaltiesView;
    case 15: return &kStatsTimeOnIceView;
    case 16: return &kStatsAdvancedView;
    case 18: return &kGoalieStatsView;
    case 19: return &kContractView;
    case 20: return &kTrainingView;
    case 21: return &kDraftInfoView;
    case 22: return &kGameScoringView;
    case 23: return &kGamePlayView;
    case 24: return &kGameTimeView;
    case 25: return &kGameGoalieView;
    case 27: return &kDraftPoolView;
    case 28: return &kSeasonSkatersView;
    case 29: return &kSeasonGoaliesView;
    case 30: return &kIndexSkatersView;
    case 31: return &kIndexGoaliesView;
    case 40: return &kDraftLogView;
    case 41: return &kDraftLogSkatersView;
    case 42: return &kDraftLogGoaliesView;
    case 43: return &kGameLineupView;
    case 44: return &kGameLineupNarrowView;
    case 45: return &kCentralFuturesView;
    case 46: return &kCentralWatchView;
    case 47: return &kCentralSkatersView;
    case 48: return &kCentralGoaliesView;
    // Stands apart from kind 0, although it is the other form of the info columns.
    case 49: return &kInfoPhysicalView;
    case 50: return &kAlumniCareerView;
    case 51: return &kAlumniDraftView;
    // The lineup kinds 32 to 39 are found here, and an unknown kind gets its nullptr here too.
    default: return lineupPoolTable(kind);
    }
}

// The game-rating competition of the summary view's "GR" for its statistics scope.
int gameRatingTypeForScope(int scope)
{
    // The results are neither the scope numbers nor in their order: scope 4 gives 1, scope 5 gives
    // 3 and scope 2 gives 4. Every other scope, negative ones included, gives 2.
    switch (scope) {
    case 4: return 1;
    case 5: return 3;
    case 2: return 4;
    default: return 2;
    }
}

}  // namespace

// Finds the rules of the league a team plays in, or played in during a given season. A negative
// seasonYear asks for the present league. The result may be nullptr, and PlayerTableKeyFor accepts
// that for context.rules by staying with the salary.
const LeagueRules* PlayerTableContextRules(int32_t teamId, int seasonYear)
{
    const CTeam* team = CTeam::get(teamId);
    if (!team)
        return nullptr;
    // The present league is the starting value, so a season without a record for this team still
    // gives an answer instead of failing.
    int32_t leagueId = team->GetLeagueId();
    // The record matters for a team that has changed leagues: with a record for the season, the
    // rules come from the league of that season and not from today's.
    if (seasonYear >= 0)
        if (const TeamSeasonRecord* record = team->GetSeasonRecord(seasonYear))
            leagueId = record->leagueId;
    // The id may come from an old record, so the lookup is checked again before the rules index is
    // read from the league.
    const CLeague* league = CLeague::get(leagueId);
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

// Turns kind and column into a key in two steps: find the row, then settle its marker from the
// context. It returns false for an unknown kind or a column without an order, and in both cases
// leaves result untouched, so a caller must not use it then.
bool PlayerTableKeyFor(const PlayerTableSortContext& context, PlayerTableKey& result)
{
    const Table* table = tableOfKind(context.kind);
    if (!table)
        return false;
    // A linear search that takes the first matching row. A second row with the same column in one
    // table would never be reached.
    for (const Choice& choice : *table) {
        if (choice.column != context.column)
            continue;
        // Copies the whole key before the switch, because the cases below change single members
        // only and rely on the others being set.
        result = choice.key;
        switch (choice.condition) {
        case kSalaryOrCapHit:
            // A cap of 1 or more selects the cap hit. With a cap of 0, a negative one or no rules
            // at all, the column compares the salary.
            result.id = context.rules && context.rules->GetSalaryCap() >= 1 ? K::P9CapHit : K::P8Salary;
            break;
        case kGameRatingOfScope:
            // Scope 5, for example, puts 3 into the key; the id stays S53GameRatingOfScope, which
            // SortPlayerTable tests afterwards.
            result.gameRatingType = gameRatingTypeForScope(context.statsScope);
            break;
        case kDraftPickShown:
            // The pick is compared in the same round size as the rows show it. If the two
            // differed, the order could contradict the numbers on screen.
            result.roundSize = context.draftRoundSize;
            break;
        case kDraftTeam:
            // Both tests are needed: draftContext may be null outside a draft, and then, as in an
            // ordinary draft, the organisation's name decides.
            result.id = context.draftContext && context.draftContext->m_bExpansionDraft ? K::P40RightsTeamName
                                                                                         : K::P31OrganisationName;
            break;
        // Rows with condition 0 end here with their key unchanged.
        default:
            break;
        }
        return true;
    }
    // The view exists, but this column has no order, such as column 3 of kind 0.
    return false;
}

// Sorts the list in place by the column in the context. The caller learns from false that the
// order of the list was not changed, which happens for a kind or column without a key.
bool SortPlayerTable(QList<CPlayer*>& players, const PlayerTableSortContext& context)
{
    // Has to come before the sort, because keys compare what the pass leaves behind: summed
    // totals, or the draft id in listRank for the alumni draft list. It also runs when no key is
    // found below, so its results are refreshed even if false is returned.
    RunPlayerTableStatisticsPass(players, context);
    PlayerTableKey key;
    // Until this succeeds the key holds nothing usable, hence the return before key.id is read.
    if (!PlayerTableKeyFor(context, key))
        return false;
    // "GR" rates the games of the statistics' league: the sort reads it as the league on view.
    const uint16_t league = key.id == K::S53GameRatingOfScope ? uint16_t(context.statsLeagueId) : context.currentLeagueId;
    // The viewer carries the team, the draft and the league through whose eyes the keys are read.
    // Only the league can differ from the context's current one, and only for the summary's rating
    // column; the cast brings the statistics league's id to the 16 bits used here.
    SortPlayersByKey(players, key, context.ascending,
                     PlayerTableViewerFor(context.currentTeamId, context.currentDraftId, league));
    return true;
}
