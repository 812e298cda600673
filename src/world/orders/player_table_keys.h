// The sort keys of the player tables' columns: the catalogue of keys, the viewer they read, and their orders.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Draft;

// The keys of the catalogue, by their names in the column tables. "First" below is the order under the ascending
// indicator; the descending indicator reverses the primary comparison and keeps the tie-breaks as they are
// unless a key says otherwise. "Then name": the last name, A to Z by UTF-16 code units, under both indicators.
enum class PlayerTableKeyId : uint8_t {
    // Person, contract and list keys.
    P1Position,               // position code, goalies first; then name
    P2LastName,               // A to Z (descending Z to A); no tie-break
    P3NationName,             // players without a nation first, then the nation's name A to Z; no tie-break
    P4Happiness,              // the happiest first; then name
    P5Age,                    // the youngest first; then name
    P6Fitness,                // condition (injured: 100 when he may play, else 0), lowest first; also into listRank
    P7JerseyNumber,           // lowest first; then name
    P8Salary,                 // the current contract's cap hit counted for his own club only; lowest first
    P9CapHit,                 // the current contract's cap hit; lowest first; then name
    P10YearsLeft,             // lowest first; then name
    P11OrganisationAbbreviation,  // "-" without organisation; A to Z; then name
    P12WaiverEligible,        // not eligible first; then name
    P13BirthCity,             // empty without a city; A to Z; then name
    P14Height,
    P15Weight,
    P16Shoots,                // the shoots text A to Z; then name
    P17MajorRole,
    P18SupplementaryRole,     // none counts as 99
    P19SeasonsInLeague,       // seasons in his team's league; 0 without team
    P20InjuryDaysLeft,        // largest first; 0 without an injury type
    P21InjuryName,            // Z to A; then name
    P22InjuryBodyRegion,      // Z to A; then name
    P23InjuryDate,            // latest first, the uninjured last; then name
    P24ContractType,          // empty without contract; A to Z; then name
    P25TerminationLeague,     // players without contract first, then the league's name A to Z; then name
    P26QualifyingOffer,       // A to Z; then name
    P27NoTradeClause,         // without contract, then not set, then set; then name
    P28NoMovementClause,      // likewise
    P29MinorOption,           // likewise
    P30ContractValue,         // this season's salary; lowest first; then name
    P31OrganisationName,      // "-" without; A to Z, then name; descending reverses both
    P32OrganisationWithLeague,  // as P31
    P33TeamName,              // the team he plays for, "-" without; A to Z; then name
    P34OrganisationLeague,    // the organisation's league abbreviation, "-" without; A to Z; then name
    P35JuniorStatus,          // A to Z; no tie-break
    P36TransferTerms,         // the transfer terms for the shown club; A to Z; no tie-break
    P37DraftedByCurrentTeam,  // his last pick by the shown club: overall pick, then year; then name
    P38DraftListRank,         // the viewer's draft list place (9999 none), into listRank; then name, both reversed
    P39OnShortlist,           // on one of the manager's shortlists first; then name
    P40RightsTeamName,        // the club holding his rights in the shown draft's league, else his organisation
    P41TrainingFocus,
    P42ListRanks,             // listRank then listRank2, largest first; no tie-break
    P43LastSeasonWithTeam,    // earliest first; then name
    P44TeamLeague,            // the abbreviation of the league of the team he plays for, "-" without; A to Z; then name
    P45GameEnduranceLeft,     // what is left of his endurance in the running game; lowest first; then name
    P46GameRating,            // his performance rating in the running game; lowest first; then name
    // Rating keys.
    R1Rating,                 // the scouted value of a rating (PlayerTableKey::rating), lowest first; then name
    R2Ability,                // as the viewer sees it, highest first; then name
    R3Potential,              // as the viewer sees it, highest first; then name
    R4ReportLevel,            // the viewer's report level, highest first; then the true ability, highest first
    // Skater statistics keys (the totals), largest first unless said; then name.
    S1GamesPlayed,            // skaters their skater games, goalies their goalie games
    S2SkaterGamesPlayed,
    S3Goals,
    S4Assists,
    S5Points,                 // then more goals, then fewer games; descending reverses the three
    S6PlusMinus,
    S7PenaltyMinutes,
    S8PowerPlayGoals,
    S9PowerPlayAssists,
    S10PowerPlayPoints,
    S11ShorthandedGoals,
    S12ShorthandedAssists,
    S13ShorthandedPoints,
    S14GameWinningGoals,
    S15ShootoutGoals,
    S16Shots,
    S17ShootingPercentage,
    S18AverageTimeOnIce,
    S19FaceoffPercentage,
    S20Hits,
    S21Giveaways,
    S22Takeaways,
    S23ShotsBlocked,
    S24Faceoffs,
    S25FaceoffsWon,
    S26FaceoffsLost,
    S27MinorPenalties,
    S28MajorPenalties,
    S29Misconducts,
    S30GameMisconducts,
    S31Fights,
    S32FightsWon,
    S33Shifts,
    S34EvenStrengthTime,
    S35PowerPlayTime,
    S36ShorthandedTime,
    S37ShiftsPerGame,         // shifts / games, the remainder dropped; 0 without games
    S38AverageShift,
    S39Pdo,
    S40CorsiOn,
    S41CorsiOff,
    S42CorsiRelative,
    S43FenwickOn,
    S44FenwickOff,
    S45FenwickRelative,
    S46GoalsForPer60,
    S47GoalsAgainstPer60,
    S48ShotsForPer60,
    S49ShotsAgainstPer60,
    S50GameRating,            // per game in his team's league, every game; lowest first
    S51OffensiveGameRating,
    S52DefensiveGameRating,
    S53GameRatingOfScope,     // per game of PlayerTableKey::gameRatingType in the league on view, skaters; lowest first
    S54FirstGoals,
    S55GameRatingPerSkaterGame,  // the totals' game-rating sum per skater game; lowest first
    // Goalie statistics keys (the goalie totals), largest first; then name.
    T1GamesPlayed,
    T2Minutes,
    T3Wins,
    T4Losses,
    T5OvertimeLosses,
    T6ShotsAgainst,
    T7GoalsAgainst,
    T8EmptyNetGoalsAgainst,
    T9GoalsAgainstAverage,
    T10Shutouts,
    T11Saves,
    T12SavePercentage,
    T13PenaltyMinutes,
    // Draft keys: the draft-history row listRank (D1 to D4) or the row of the draft listRank names (D5 to D8).
    D1Round,
    D2Pick,                   // round x round size (PlayerTableKey::roundSize) + pick in round, else the overall pick
    D3DraftingTeam,           // missing team: the empty text; A to Z; then name
    D4DraftedFromTeam,
    D5DraftYear,
    D6DraftingTeamOfDraft,    // as D3, for the row of the draft
    D7DraftRound,
    D8DraftOverallPick,
    // Central-scouting keys, largest first; then name. C1 to C4 look the player up in the futures and watch lists of
    // the league on view; C5 and C6 read the ranking list's values the screen stored on the player
    // (listValue2 the talent, listValue the future talent), since the same columns show the midterm or the final
    // ranking and the two rank with values of their own.
    C1FuturesTalent,
    C2FuturesFutureTalent,
    C3WatchTalent,
    C4WatchFutureTalent,
    C5RankingTalent,
    C6RankingFutureTalent,
    // One game's line (PlayerTableKey::lineField): the player without that line first under both indicators, then
    // the largest first, then name under both indicators.
    L1SkaterGameLine,         // his skater line of the game being shown
    L2GoalieGameLine,         // his goalie line of that game
};

// The field of one game's line that an L1 or L2 key reads.
enum class GameLineField : uint8_t {
    None,
    // Skater line.
    Goals, Assists, Points, PlusMinus, PowerPlayGoals, PowerPlayPoints, ShorthandedGoals, ShorthandedPoints,
    Giveaways, Takeaways, Faceoffs, FaceoffsWon, Shots, MissedShots, ShotsBlocked, Shifts, Hits, Fights, FightsWon,
    ShootoutGoals, ShootoutShots, EvenStrengthTime, PowerPlayTime, ShorthandedTime, PenaltyMinutes, MinorPenalties,
    MajorPenalties, Misconducts, GameMisconducts,
    // Goalie line; his goals, assists and penalty minutes are credited to his skater line of the game.
    ShotsAgainst, GoalsAgainst, EmptyNetGoalsAgainst, GoalieGoals, GoalieAssists, GoaliePenaltyMinutes, TimePlayed,
};

// The rating a R1 key reads: a composite or one attribute.
enum class PlayerRatingValue : uint8_t {
    None,
    // Composites.
    Skating,             // "SKA"
    Shooting,            // "SHO"
    Playmaking,          // "PLA"
    Defending,           // "DEF"
    Physicality,         // "PHY"
    Conditioning,        // "CON"
    Character,           // "CHA"
    HockeySense,         // "HOS"
    GoalieTechnique,     // "GTEC"
    GoaliePositioning,   // "GPOS"
    GoalieHighShots,     // "GHIS"
    GoalieConditioning,  // "GCON"
    GoalieCharacter,     // "GCHA"
    // Attributes.
    Puckhandling, Faceoffs, Fighting, GoalieSkating, Reflexes, Rebound, LowShots,
    Aggression, Bravery, Determination, Teamplayer, Leadership, Temperament, Professionalism, MentalToughness,
    GoalieStamina, Acceleration, Agility, Balance, Speed, Stamina, Strength, Screening, GettingOpen, Passing,
    ShootingAccuracy, ShootingRange, OffensiveRead, Checking, Hitting, Positioning, ShotBlocking, Stickchecking,
    DefensiveRead, GoaliePassing, PokeCheck, Blocker, Glove, Recovery, GoaliePuckhandling,
};

// One key of the catalogue with its parameters.
struct PlayerTableKey {
    PlayerTableKeyId id = PlayerTableKeyId::P2LastName;
    PlayerRatingValue rating = PlayerRatingValue::None;  // R1 only
    int gameRatingType = 2;                              // S53 only: the competition of the game-rating average
    GameLineField lineField = GameLineField::None;       // L1 and L2 only
    // D2 only: the picks of a round; -1 the shown draft's picks per round, 0 the overall pick whatever the round.
    int roundSize = -1;
};

// The pick of the player's draft-history row counted from 0, as the draft lists show it and sort it: round x
// roundSize + pick within the round, or the row's overall pick when the pick within the round is not kept (below
// 0) or roundSize is 0 or less. A row he does not have gives 0.
int DraftPickInRoundsOf(const CPlayer& player, int row, int roundSize);

// The raw value of a rating of the player (composite or attribute); 0 for None.
uint16_t PlayerRatingRawValue(const CPlayer& player, PlayerRatingValue rating);

// What the keys read besides the players: the human manager (the staff member at g_CurrentManagerIndex) and his
// club, whether he sees every rating, and what the table's screen shows: its club, its draft and its league (with
// its index, which the "GR" of a scope rates). Ids that name nothing give null.
struct PlayerTableViewer {
    const CPersonal* manager = nullptr;
    CTeam* team = nullptr;
    const CLeague* teamLeague = nullptr;
    bool seesAllRatings = false;
    CTeam* currentTeam = nullptr;
    const Draft* currentDraft = nullptr;
    const CLeague* currentLeague = nullptr;
    uint16_t currentLeagueId = 0xFFFF;
};
// The viewer of a table that shows the club, the draft and the league (0xFFFF none) of these ids.
PlayerTableViewer PlayerTableViewerFor(int32_t currentTeamId, int32_t currentDraftId, uint16_t currentLeagueId);

// The less-than predicate of a key under one indicator state: a strict weak order over players; a null player
// goes after every player. It works the key out for both players at each call and, like the key, may write a
// player's listRank (P6, P38) or his totals (S50 to S53 sum his lines and put the totals back afterwards).
// Prefer SortPlayersByKey for a whole list.
class LessByPlayerTableKey
{
public:
    LessByPlayerTableKey(const PlayerTableKey& key, bool ascending, const PlayerTableViewer& viewer);
    bool operator()(CPlayer* a, CPlayer* b) const;

private:
    PlayerTableKey m_key;
    bool m_ascending;
    PlayerTableViewer m_viewer;
};

// Sorts the players (unstably) into the order of LessByPlayerTableKey, working each player's key out once.
void SortPlayersByKey(QList<CPlayer*>& players, const PlayerTableKey& key, bool ascending,
                      const PlayerTableViewer& viewer);
