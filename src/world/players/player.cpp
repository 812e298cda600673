// CPlayer: construction, reuse of a record, and the accessors of positions, injuries, history, rights,
// contracts, transactions, potentials, absences and line chemistry.
#include "world/players/player.h"
#include "world/club_members.h"
#include "world/players/transaction_texts.h"
#include "world/players/player_slots.h"

#include "foundation/globals.h"
#include "foundation/emptied_list.h"
#include "foundation/kept_list.h"
#include "foundation/random_generator.h"
#include "world/person_services.h"
#include "world/teams/scout_report.h"
#include "world/stat_lines.h"
#include "world/world_state.h"

#include <QtCore/QtAlgorithms>
#include <algorithm>

int32_t StaffFromRetiredPlayers = 0;

namespace {

// Gives the year that GetAgeInYear uses for -1 and that SetDefaults dates a role with. Held record
// changes go before the world's own year, so the order of the two tests matters.
int32_t currentSeasonYear()
{
    if (const HeldRecordChanges* held = HeldRecordChanges::current())
        return held->today().year();  // a record built off the main thread, whose read replaces the date
    // With no world state yet, the year is taken from the current date, so a player can be
    // constructed before a world is there.
    return g_WorldState ? g_WorldState->current_year : worldCurrentDate().year();
}

// A potential from a negative quality code: code -k gives 50k-49 .. 50k.
int32_t potentialFromCode(int code)
{
    // Each call takes one number from the shared generator, so adding, dropping or reordering
    // calls changes the random values that come after it.
    const double u = double(g_Random.randInt()) / 4294967296.0;
    // The cast cuts the fraction off, so 0 to 49 is taken from the top of the band. Code -3 starts
    // at 150 and ends between 101 and 150. The code has to be negative, as a positive one would
    // give a negative potential.
    return -50 * code - int32_t(50.0 * u);
}

}  // namespace

namespace {

// The person fields a new player starts with, before the player record's own defaults.
void setNewPlayerPersonFields(CPlayer& player)
{
    player.weight = 0;
    player.height = 0;
    // 9999 is the starting value of all three nations, and Recycle puts the same number back, so a
    // test for an unset nation must look for it and not for -1.
    player.nation = 9999;
    player.secondNation = 9999;
    player.thirdNation = 9999;
    player.birthCity = -1;
    player.teamId = -1;
    player.job = JOB_PLAYER;
    player.happiness = 50;
    player.personValue1 = -1;
    player.personValue2 = -1;
    player.personValue3 = -1;
    // A new player starts at 55, while Recycle leaves 60 in a freed slot. ResetForReuse comes
    // through here, so the 60 lasts only as long as the slot stays free.
    player.contentment = 55;
}

}  // namespace

CPlayer::CPlayer()
{
    setNewPlayerPersonFields(*this);
    // SetDefaults empties no list of season lines, game lines or scouting reports. Here they are
    // still empty, and ResetForReuse has to delete their contents before it calls it.
    SetDefaults();
    notePlayerLinesDropped(*this);  // a new record may come to stand at a place another stood at
}

// A free-slot record cleared for a new player keeps its id.
void CPlayer::ResetForReuse()
{
    const int32_t keptId = id;
    // This must come before SetDefaults, which sets the in-game line pointers to null but deletes
    // nothing.
    DeleteOwnedRecords();
    setNewPlayerPersonFields(*this);
    SetDefaults();
    id = keptId;
    notePlayerLinesDropped(*this);
}

CPlayer::~CPlayer()
{
    DeleteOwnedRecords();
}

// Deletes what the player holds through raw pointers. Each list is cleared after its objects are
// deleted, so a second call, such as the destructor's after a ResetForReuse, finds nothing to
// delete twice.
void CPlayer::DeleteOwnedRecords()
{
    // qDeleteAll deletes the objects but leaves their old addresses in the list, which is why the
    // clear calls below have to follow.
    qDeleteAll(SkaterSeasonLines);
    qDeleteAll(GoalieSeasonLines);
    qDeleteAll(ScoutReports);
    SkaterSeasonLines.clear();
    GoalieSeasonLines.clear();
    ScoutReports.clear();
    // The kept career counts are dropped whenever the season lines are, here and in Recycle, so
    // that they do not outlive them.
    ForgetKeptCareerCounts();
    ReleaseSeasonGameLines();
    ReleaseTotals();
}

void CPlayer::ReleaseSeasonGameLines()
{
    qDeleteAll(SkaterStatLines);
    qDeleteAll(GoalieStatLines);
    SkaterStatLines.clear();
    GoalieStatLines.clear();
    // The in-game pointers are set to null together with the lists, so that neither can still name
    // a line just deleted. The two season line pointers are left to SetDefaults and Recycle.
    GameSkaterLine = nullptr;
    GameGoalieLine = nullptr;
}

// Every field of the player's own part at its constructor default.
void CPlayer::SetDefaults()
{
    DefaultNumber = 0;
    StoredValueD = 0;
    Contracts.clear();
    HappinessModifiers = {};
    HappinessModifierCount = 0;
    std::fill(std::begin(BaseGrowthRates), std::end(BaseGrowthRates), 0.0);
    std::fill(std::begin(GrowthRates), std::end(GrowthRates), 0.0);
    std::fill(std::begin(DeclineBalances), std::end(DeclineBalances), 0.0);
    std::fill(std::begin(DevelopmentPoints), std::end(DevelopmentPoints), 0.0);
    PeakAgeMonths = 0;
    PhysicalPeakAgeMonths = 0;
    MentalPeakAgeMonths = 0;
    CurveFlag = false;
    PrimeAgeMonths = 0;
    Training = TrainingSettings();
    std::fill(std::begin(TemplateCounters), std::end(TemplateCounters), uint16_t(0));
    CreatedYear = 2014;

    Milestones = CareerMilestones();
    GameSkaterLine = nullptr;
    GameSkaterSeasonLine = nullptr;
    GameGoalieLine = nullptr;
    GameGoalieSeasonLine = nullptr;
    std::fill(std::begin(GameAttributes), std::end(GameAttributes), uint16_t(0));
    GameTeam = nullptr;
    GameIsHome = 0;
    GameEnduranceLeft = 100;
    // An energy of 100 lies outside the fatigue bands and gives level 0, and an endurance above 0
    // keeps the player from counting as spent. With both, applyGameFatigue takes only 1 from each
    // defensive copy and nothing from the others.
    GameEnergy = 100;
    GameStateCounterA = 0;
    GameStateValueA = -1;
    GameStateValueB = -1;
    GameStateCounterB = 0;
    GameRating = 50.0;
    GameOffensiveRating = 50.0;
    GameDefensiveRating = 50.0;

    Screening = GettingOpen = Passing = Puckhandling = ShootingAccuracy = ShootingRange = OffensiveRead = 0;
    Checking = Faceoffs = Hitting = Positioning = ShotBlocking = Stickchecking = DefensiveRead = 0;
    GPositioning = GPassing = GPokecheck = Blocker = Glove = Rebound = Recovery = GPuckhandling = LowShots = 0;
    GSkating = Reflexes = 0;
    Acceleration = Agility = Balance = Speed = Stamina = Strength = Fighting = 0;
    Aggression = Determination = Teamplayer = Leadership = Professionalism = Bravery = Temperament = 0;
    GoalieStamina = MentalToughness = 0;
    BigGames = Consistency = Greed = Adaptability = Loyalty = Ambition = Aging = Sportmanship = 0;
    PassShootTendency = 10;
    Coachability = 0;

    DefensivePotential = 0;
    OffensivePotential = 0;
    GoaliePotential = 0;
    StatusEntries.clear();
    StoredValueA = 0;
    // 1 January 1900 fills the dates that have not been set. Unlike a default QDate it is valid,
    // so it can be compared and simply sorts before any later date.
    InjuryDate = QDate(1900, 1, 1);
    InjuryRecovering = false;
    InjuryOnHold = false;
    InjuryStage = 0;
    InjuryProneness = ProneLeg = ProneTorso = ProneArm = ProneHead = 8;
    UnrestrictedAtEnd = true;
    JuniorTeamLeague = -1;
    std::fill(std::begin(ReviewFlags), std::end(ReviewFlags), false);
    RetirementDate = QDate(1900, 1, 1);
    StoredValueB = 0;
    NoTradeTeamCount = -1;
    WantedTerminationLeague = -1;
    PrefersStrongerLeague = true;
    AcceptsTwoWay = false;
    DemandMode = 2;
    CareerFirstSeason = -1;
    CareerLastSeason = -1;
    MonthlyAttributeGains.clear();
    InRetiredList = 0;
    MadeAsProspect = false;
    SignedTeam = -1;
    JuniorStatus = JUNIOR_STATUS_NONE;
    JuniorValue = -1;
    HistDebutYear = HistBreakthroughYear = HistPrimeYear = HistDeclineYear = HistLateYear = 0;
    HistOffence = HistDefence = HistGoalie = 0;
    HistPhysical = HistMental = 0;
    TemplateIndex = -1;
    MentalLevel = PhysicalLevel = OffenceLevel = DefenceLevel = GoalieLevel = 0;
    // -1 is no position, the same answer GetBestPosition gives when no rating is above 0.
    Position = -1;
    WaiverFlags[0] = WaiverFlags[1] = false;
    OfferTeams.clear();
    AwaitingAnswer = false;
    AskingSalaries.clear();
    LapsingCount = 0;
    LapsingCountDate = QDate(1900, 1, 1);
    Reputation = 100;
    std::fill(std::begin(DevelopmentRates), std::end(DevelopmentRates), 0.0);
    PendingTeam = PendingTeam2 = PendingLeague = -1;
    PendingFlag = false;
    PendingCount = 0;
    Ability = 0.0;
    PotentialRating = 0.0;
    ScoutingError = 0;
    TradedThisSeason = false;
    std::fill(std::begin(DevelopmentCounters), std::end(DevelopmentCounters), uint16_t(0));
    LineupChanged = false;
    StoredFlag = false;
    LinkedId = -1;
    Nickname2.clear();
    ResetLineChemistry();
    StoredValueC = 0;
    Transactions.clear();
    IceTimeCounter = 0;
    MoveReluctance = 120;
    MoveFlag = true;
    Condition = 100;
    Role = 0;
    SecondRole = 0;
    // The one default that depends on the world: the role is dated to 1 January of the current
    // year, where the other dates set here start in 1900.
    RoleDate = QDate(currentSeasonYear(), 1, 1);
    Absences.clear();
    NationalTeamIndex = -1;
    PotentialSurprise = 0;
    SeasonFlag = false;
    StreakCounter = 0;
    PreferredNumber = 0;
    WaiverSeason = 9999;
    AgingGrowthStopped = false;
    PlacementMarker = -1;
    HistoricalId.clear();
    HistoricalName.clear();
    HistoricalTeam.clear();
    Shoots = SHOOTS_NOT_SET;
    // One flat list with two columns for each position, so the rating of position p in column c
    // stands at p * 2 + c. PositionCount has to agree with its size, since GetBestPosition walks
    // that many rows.
    PositionRatings = QVector<uint16_t>(2 * POSITION_COUNT, 0);
    PositionCount = POSITION_COUNT;
    JerseyNumber = 0;
    InUse = true;
    FranchiseId = -1;
    RosterStatus = 0;
    Dressed = false;
    DraftHistory.clear();
    // The row count is held apart from the list, so whatever adds, removes or clears rows has to
    // change both.
    DraftHistoryCount = 0;
    Fitness = 100;
    InjuryId = -1;
    InjuryDaysLeft = 0;
    InjuryHistory.clear();
    InjuryHistoryCount = 0;
    ContractState = 1;
    InjuredReserveDaysLeft = 0;
    LeagueRights.clear();
    WaiverDate = QDate(1900, 1, 1);
    WaiverClaimTeam = -1;
    Overall = 0;
    PotentialOverall = 0;
    SortFlag = 0;
    SortValues.clear();
}

// Empties the record for reuse as a free slot of the active list; the slot keeps its id. Fields the reuse
// does not name (birth date, body, face, stored values, scouting reports) stay for the next owner to set.
void CPlayer::Recycle()
{
    // The in-game block, the attributes, the statistics, absences, streaks and contracts.
    Milestones = CareerMilestones();
    // All four in-game pointers are let go before the lines they may name are deleted further
    // down.
    GameSkaterLine = nullptr;
    GameSkaterSeasonLine = nullptr;
    GameGoalieLine = nullptr;
    GameGoalieSeasonLine = nullptr;
    std::fill(std::begin(GameAttributes), std::end(GameAttributes), uint16_t(0));
    GameTeam = nullptr;
    GameIsHome = 0;
    GameEnduranceLeft = 100;
    GameEnergy = 100;
    GameStateCounterA = GameStateCounterB = 0;
    GameStateValueA = GameStateValueB = -1;
    GameRating = GameOffensiveRating = GameDefensiveRating = 50.0;
    Screening = GettingOpen = Passing = Puckhandling = ShootingAccuracy = ShootingRange = OffensiveRead = 0;
    Checking = Faceoffs = Hitting = Positioning = ShotBlocking = Stickchecking = DefensiveRead = 0;
    GPositioning = GPassing = GPokecheck = Blocker = Glove = Rebound = Recovery = GPuckhandling = LowShots = 0;
    GSkating = Reflexes = 0;
    Acceleration = Agility = Balance = Speed = Stamina = Strength = Fighting = 0;
    Aggression = Determination = Teamplayer = Leadership = Professionalism = Bravery = Temperament = 0;
    GoalieStamina = MentalToughness = 0;
    qDeleteAll(SkaterSeasonLines);
    qDeleteAll(GoalieSeasonLines);
    qDeleteAll(SkaterStatLines);
    qDeleteAll(GoalieStatLines);
    SkaterSeasonLines.clear();
    GoalieSeasonLines.clear();
    SkaterStatLines.clear();
    GoalieStatLines.clear();
    ForgetKeptCareerCounts();
    notePlayerLinesDropped(*this);
    Absences.clear();
    StatusEntries.clear();
    Contracts.clear();

    // Identity, injury, mood and personality.
    SetSlotFree(true);
    // A free slot is marked as free, retired and not in use. takePlayerSlot turns all three back
    // when it hands the slot out, so a flag added here needs its counterpart there.
    retired = true;
    InUse = false;
    // The name ids and the name pointers are reset as a pair, so the slot does not show the old
    // name through one of them.
    firstNameId = lastNameId = nickNameId = -1;
    firstName = lastName = nickName = nullptr;
    LinkedId = -1;
    JerseyNumber = 0;
    PreferredNumber = 0;
    Nickname2.clear();
    InjuryId = -1;
    InjuryDaysLeft = 0;
    InjuryRecovering = false;
    InjuryOnHold = false;
    InjuryStage = 0;
    contentment = 60;
    InjuryProneness = ProneLeg = ProneTorso = ProneArm = ProneHead = 8;
    Training = TrainingSettings();
    BigGames = Consistency = Greed = Adaptability = Loyalty = Ambition = Aging = Sportmanship = 0;
    PassShootTendency = 10;
    Coachability = 0;
    DefensivePotential = OffensivePotential = GoaliePotential = 0;

    // Back to the constructor defaults.
    HistDebutYear = HistBreakthroughYear = HistPrimeYear = HistDeclineYear = HistLateYear = 0;
    HistOffence = HistDefence = HistGoalie = 0;
    HistPhysical = HistMental = 0;
    TemplateIndex = -1;
    MentalLevel = PhysicalLevel = OffenceLevel = DefenceLevel = GoalieLevel = 0;
    ClearDraftHistory();
    LeagueRights.clear();
    RosterStatus = 0;
    Dressed = false;
    Fitness = 100;
    ContractState = 1;
    OfferTeams.clear();
    AwaitingAnswer = false;
    AskingSalaries.clear();
    PrefersStrongerLeague = true;
    AcceptsTwoWay = false;
    DemandMode = 2;
    WantedTerminationLeague = -1;
    NoTradeTeamCount = -1;
    birthCity = -1;
    teamId = -1;
    FranchiseId = -1;
    // The position goes, but PositionRatings and the injury history keep the old player's figures
    // until ResetForReuse runs SetDefaults.
    Position = -1;
    happiness = 50;
    NationalTeamIndex = -1;
    Reputation = 100;
    nation = secondNation = thirdNation = 9999;
    std::fill(std::begin(BaseGrowthRates), std::end(BaseGrowthRates), 0.0);
    std::fill(std::begin(GrowthRates), std::end(GrowthRates), 0.0);
    std::fill(std::begin(DeclineBalances), std::end(DeclineBalances), 0.0);
    std::fill(std::begin(DevelopmentPoints), std::end(DevelopmentPoints), 0.0);
    PeakAgeMonths = PhysicalPeakAgeMonths = MentalPeakAgeMonths = PrimeAgeMonths = 0;
    CurveFlag = false;
    PotentialSurprise = 0;
    CreatedYear = 2014;
    ResetLineChemistry();
    Transactions.clear();
}

// The age is the plain difference of the years, whatever the birthday: someone born in December
// 1990 counts as 24 through all of 2014. A year of -1 asks for the current one.
int32_t CPlayer::GetAgeInYear(int32_t year) const
{
    if (year == -1)
        year = currentSeasonYear();
    return year - birthDate.year();
}

// Compares the first column only. The test is a strict one starting from 0, so an unrated position
// cannot win and a tie goes to the lower position: ratings 0, 70, 70 give 1. If no rating is above
// 0 the result is -1.
int32_t CPlayer::GetBestPosition() const
{
    int32_t best = -1;
    uint16_t bestRating = 0;
    for (int row = 0; row < PositionCount; ++row) {
        const uint16_t rating = PositionRatings.value(row * 2, 0);
        if (rating > bestRating) {
            bestRating = rating;
            best = row;
        }
    }
    return best;
}

// The column has to be 0 or 1, since a larger one runs on into the next position's pair. An index
// past the end of the list reads as 0.
uint16_t CPlayer::GetPositionRating(uint16_t position, uint16_t column) const
{
    return PositionRatings.value(position * 2 + column, 0);
}

void CPlayer::SetPositionRating(uint16_t position, uint16_t column, uint16_t value)
{
    // Position 3, column 1 is index 7. A column above 1 or an index past the end is dropped
    // without a word, so the list never grows here.
    const int index = position * 2 + column;
    if (column <= 1 && index < PositionRatings.size())
        PositionRatings[index] = value;
}

// The count stops at 0 and nothing else changes. The injury itself lasts until InjuryId is -1,
// which is what IsGameAvailable looks at.
void CPlayer::DecrementInjuryDays()
{
    if (InjuryDaysLeft > 0)
        --InjuryDaysLeft;
}

bool CPlayer::IsGameAvailable() const
{
    // An injured player may still play if he is recovering and below stage 3. The days left, the
    // hold flag and the absences have no say in this.
    return InjuryId == -1 || (InjuryRecovering && InjuryStage < 3);
}

uint16_t CPlayer::GetInjuryHistoryValue(int row, int column) const
{
    // The value is cut to 16 bits on the way out. A row that does not exist reads as 0, just like
    // a stored 0.
    return uint16_t(InjuryHistory.value(row * kInjuryHistoryColumns + column, 0));
}

int32_t CPlayer::GetDraftHistoryValue(int row, int column) const
{
    return DraftHistory.value(row * kDraftHistoryColumns + column, 0);
}

void CPlayer::SetDraftRecordValue(int row, int column, int32_t value)
{
    const int index = row * kDraftHistoryColumns + column;
    // The column is checked by itself because one too large would still give a valid index, but in
    // a later row. Rows are not made here: AddDraftHistoryRow has to come first.
    if (row >= 0 && column >= 0 && column < kDraftHistoryColumns && index < DraftHistory.size())
        DraftHistory[index] = value;
}

void CPlayer::AddDraftHistoryRow()
{
    for (int i = 0; i < kDraftHistoryColumns; ++i)
        DraftHistory.append(0);
    ++DraftHistoryCount;
}

void CPlayer::RemoveDraftHistoryRow(int row)
{
    const int first = row * kDraftHistoryColumns;
    // The row has to be there in full, so a negative row or one past the end leaves both the list
    // and the count alone.
    if (row < 0 || first + kDraftHistoryColumns > DraftHistory.size())
        return;
    DraftHistory.remove(first, kDraftHistoryColumns);
    if (DraftHistoryCount > 0)
        --DraftHistoryCount;
}

bool CPlayer::HasDraftHistoryRow(int32_t draftId, int32_t value) const
{
    // Goes by the size of the list and not by DraftHistoryCount, and reads whole rows only. A row
    // matches on its first and last columns, whatever stands between them.
    for (int row = 0; (row + 1) * kDraftHistoryColumns <= DraftHistory.size(); ++row) {
        if (GetDraftHistoryValue(row, 0) == draftId && GetDraftHistoryValue(row, kDraftHistoryColumns - 1) == value)
            return true;
    }
    return false;
}

void CPlayer::ClearDraftHistory()
{
    DraftHistory.clear();
    DraftHistoryCount = 0;
}

uint16_t CPlayer::GetHappinessModifierValue(int row, int column) const
{
    return HappinessModifiers.value(row * 2 + column, 0);
}

int32_t CPlayer::GetRightsLeagueAt(int i) const
{
    return i >= 0 && i < LeagueRights.size() ? LeagueRights.at(i).LeagueId : -1;
}

int32_t CPlayer::GetLeagueRightsTeamAt(int i) const
{
    return i >= 0 && i < LeagueRights.size() ? LeagueRights.at(i).TeamId : RIGHTS_NOBODY;
}

void CPlayer::SetRightsLeagueAt(int i, int32_t leagueId)
{
    // Writing the league that already stands there does nothing, so the lists kept by rights are
    // not taken again for no change.
    if (i >= 0 && i < LeagueRights.size() && LeagueRights[i].LeagueId != leagueId) {
        LeagueRights[i].LeagueId = leagueId;
        // The lists by rights and league keep the entry under its league: they are taken again.
        countRecordChange(g_rightsTeamChanges);
        noteRightsTeamTouched(LeagueRights[i].TeamId);
    }
}

void CPlayer::SetLeagueRightsTeamAt(int i, int32_t teamId)
{
    // The guard has to be made before the team is written, so that its lifetime spans the change
    // up to the return.
    const RightsHoldersKept kept(*this);
    if (i >= 0 && i < LeagueRights.size())
        LeagueRights[i].TeamId = teamId;
}

int32_t CPlayer::GetLeagueRightsTeam(int32_t leagueId) const
{
    for (const LeagueRightsEntry& entry : LeagueRights)
        if (entry.LeagueId == leagueId)
            return entry.TeamId;
    // No entry for the league and an entry held by nobody give the same answer, so callers cannot
    // tell them apart.
    return RIGHTS_NOBODY;
}

// Ends, changes or adds the rights for one league. Rights given to nobody are removed and not
// stored, and an existing entry is overwritten, so this method does not add a second entry for a
// league.
void CPlayer::SetLeagueRightsTeam(int32_t leagueId, int32_t teamId)
{
    const RightsHoldersKept kept(*this);
    if (teamId == RIGHTS_NOBODY) {
        // Ended rights leave the lists by rights holder too: they are taken again for the holders named.
        bool named = false;
        // The holders are noted before the erase, because their team ids are gone after it.
        for (const LeagueRightsEntry& entry : LeagueRights)
            if (entry.LeagueId == leagueId) {
                noteRightsTeamTouched(entry.TeamId);
                named = true;
            }
        // Raised once however many entries go, and not at all when the league had none.
        if (named)
            countRecordChange(g_rightsTeamChanges);
        LeagueRights.erase(std::remove_if(LeagueRights.begin(), LeagueRights.end(),
                                          [leagueId](const LeagueRightsEntry& e) { return e.LeagueId == leagueId; }),
                           LeagueRights.end());
        return;
    }
    for (LeagueRightsEntry& entry : LeagueRights) {
        if (entry.LeagueId == leagueId) {
            entry.TeamId = teamId;
            return;
        }
    }
    LeagueRightsEntry entry;
    entry.LeagueId = leagueId;
    entry.TeamId = teamId;
    LeagueRights.append(entry);
}

void CPlayer::AddContract()
{
    const ContractClubsKept kept(*this);
    Contract contract;
    // The index is the contract's place at the moment it is added. The remove methods do not
    // renumber the others, so after a removal it may differ from the place in the list.
    contract.Index = Contracts.size();
    AppendContract(contract);
}

// The contract passed in must not be an element of this same list, since the reserve below can
// move the elements before it is copied. Pointers taken earlier with GetContractAt or GetContract
// do not survive such a move either.
void CPlayer::AppendContract(const Contract& contract)
{
    // Grown by an eighth (as growKeptList grows the other kept lists), the move naming nothing.
    if (Contracts.size() == Contracts.capacity()) {
        const ContractsMoving moving;
        // Reserves at least one more place: a full list of 4 goes to 5, one of 40 to 45. This
        // holds back the larger steps that append would take by itself.
        Contracts.reserve(Contracts.size() + std::max(1, Contracts.size() / 8));
    }
    Contracts.append(contract);
}

void CPlayer::AddTryoutContract(int32_t teamId)
{
    const ContractClubsKept kept(*this);
    const OwnTryoutChange own;
    Contract contract;
    contract.Index = Contracts.size();
    contract.TeamId = teamId;
    contract.Status = CONTRACT_STATUS_TRYOUT_AGREEMENT;
    contract.Type = CONTRACT_TYPE_TRYOUT;
    contract.SetSalary(0, 0, 0);
    contract.SetSalary(0, 1, 0);
    contract.CreatedDate = worldCurrentDate();
    AppendContract(contract);
}

Contract* CPlayer::GetContractAt(uint16_t index)
{
    // The pointer leads into the list and is good only until contracts are added or removed. An
    // index past the end gives null, which callers have to test for.
    return index < Contracts.size() ? &Contracts[index] : nullptr;
}

const Contract* CPlayer::GetContractAt(uint16_t index) const
{
    return index < Contracts.size() ? &Contracts.at(index) : nullptr;
}

// Finds the first contract with the wanted status, or null. With tryoutFirst a tryout agreement
// hides the current contract, so a caller who needs the real one must leave that flag off.
const Contract* CPlayer::GetContract(bool next, bool tryoutFirst) const
{
    // A tryout goes first only when the current contract is asked for.
    if (tryoutFirst && !next) {
        const int tryout = FirstTryoutContract();
        if (tryout >= 0)
            return &Contracts.at(tryout);
    }
    // A next or current contract is never among the ended ones that lead the list.
    const uint16_t wanted = next ? CONTRACT_STATUS_NEXT : CONTRACT_STATUS_CURRENT;
    for (int i = FirstLiveContract(); i < Contracts.size(); ++i)
        if (Contracts.at(i).Status == wanted)
            return &Contracts.at(i);
    return nullptr;
}

Contract* CPlayer::GetContract(bool next, bool tryoutFirst)
{
    // The search is written once, in the const overload. Casting the result back is allowed
    // because this player is not const here.
    return const_cast<Contract*>(static_cast<const CPlayer*>(this)->GetContract(next, tryoutFirst));
}

Contract* CPlayer::GetTryoutContract()
{
    const int tryout = FirstTryoutContract();
    return tryout >= 0 ? &Contracts[tryout] : nullptr;
}

bool CPlayer::HasTryoutContract() const
{
    return FirstTryoutContract() >= 0;
}

// The flag runs the other way from the one in GetContract: true means the current contract here
// and the next one there. Having no such contract gives 0, and tryouts are not looked at.
uint16_t CPlayer::GetContractYearsLeft(bool current) const
{
    const uint16_t wanted = current ? CONTRACT_STATUS_CURRENT : CONTRACT_STATUS_NEXT;
    for (int i = FirstLiveContract(); i < Contracts.size(); ++i)
        if (Contracts.at(i).Status == wanted)
            return Contracts.at(i).GetYearsLeft();
    return 0;
}

void CPlayer::RemoveLastContract()
{
    if (!Contracts.isEmpty())
        Contracts.removeLast();
}

void CPlayer::RemoveContract(const Contract* contract)
{
    for (int i = 0; i < Contracts.size(); ++i) {
        // Contracts are matched by address and not by content, so the pointer must come from this
        // player's list and be taken after its last change. A copy with equal fields removes
        // nothing.
        if (&Contracts.at(i) == contract) {
            Contracts.removeAt(i);
            return;
        }
    }
}

// Removes the first contract waiting as the next one. If there were a second it would stay, and
// with none the list is unchanged.
void CPlayer::RemoveNextContract()
{
    for (int i = 0; i < Contracts.size(); ++i) {
        if (Contracts.at(i).Status == CONTRACT_STATUS_NEXT) {
            Contracts.removeAt(i);
            return;
        }
    }
}

void CPlayer::AddTransaction(uint8_t kind, int32_t personId, int32_t fromTeam, int32_t toTeam, const QString& text,
                             int32_t extra)
{
    PlayerTransaction transaction;
    // The entry carries the world's current date, so a move has to be recorded on the day it
    // happens.
    transaction.Date = worldCurrentDate();
    transaction.Kind = kind;
    transaction.PersonId = personId;
    transaction.FromTeamId = fromTeam;
    transaction.ToTeamId = toTeam;
    transaction.Text = sharedTransactionText(text);
    transaction.ExtraValue = extra;
    appendToKeptList(Transactions, transaction);
}

void CPlayer::SetGoaliePotentialFromCode(int code)
{
    // A new number is drawn at each call, so setting the same code again usually gives another
    // potential within the same band.
    GoaliePotential = potentialFromCode(code);
}

void CPlayer::SetOffensivePotentialFromCode(int code)
{
    OffensivePotential = potentialFromCode(code);
}

void CPlayer::SetDefensivePotentialFromCode(int code)
{
    DefensivePotential = potentialFromCode(code);
}

bool CPlayer::HasAbsenceKind1() const
{
    for (const AbsenceEntry& absence : Absences)
        if (absence.Kind == ABSENCE_VACATION)
            return true;
    return false;
}

// Brings a return closer but does not end an absence: 5 days less 3 leaves 2, and 5 less 10 leaves
// 1. The last day is left to AdvanceAbsences, which also removes the entry.
void CPlayer::ShortenAbsences(int days)
{
    for (AbsenceEntry& absence : Absences) {
        if (absence.Kind == ABSENCE_UNFIT && absence.Count > 0)
            absence.Count = uint16_t(std::max(1, int(absence.Count) - days));
    }
}

void CPlayer::AdvanceAbsences()
{
    // Runs from the back, so that removing an entry shifts only those already dealt with and none
    // is skipped.
    for (int i = Absences.size() - 1; i >= 0; --i) {
        AbsenceEntry& absence = Absences[i];
        // Vacations are not counted down here, and an unfit entry already at 0 stays as it is,
        // neither lowered nor removed.
        if (absence.Kind != ABSENCE_UNFIT || absence.Count == 0)
            continue;
        // After the removal the reference absence names nothing valid any more, so nothing may use
        // it later in this round.
        if (--absence.Count == 0)
            Absences.removeAt(i);
    }
    letGoOfEmptiedList(Absences);
}

void CPlayer::ResetLineChemistry()
{
    LineChemistry.clear();
    LineChemistry.reserve(kLineChemistrySlots);
    // The list is filled to its full number of slots at once, so that a pairing can be written
    // into a slot without growing the list.
    for (int i = 0; i < kLineChemistrySlots; ++i)
        LineChemistry.append(ChemistryEntry());
}

uint8_t CPlayer::GetLineChemistry(const CPlayer* lineMate) const
{
    // Null is answered before the search, so that it cannot match an entry that has no line mate.
    if (!lineMate)
        return 0;
    for (const ChemistryEntry& entry : LineChemistry)
        if (entry.LineMate == lineMate)
            return entry.Value;
    return 0;
}

// Hands out a player whose id is his place in g_PlayerList: the first free slot, emptied for
// reuse, or a new record at the end. The list holds the record, so the caller must not delete it.
CPlayer* takePlayerSlot()
{
    // Every place below `taken` held a player when it was last found, and stays so until a place is set free or the
    // list is another: the walk starts there instead of at the first place, which made each new player a walk over
    // nearly every player once the list is full.
    static int taken = 0;
    static uint64_t freedThen = ~uint64_t(0);
    static const void* storageThen = nullptr;
    // The address of the first element stands for the list's storage. constFirst needs at least
    // one element, so an empty list is given null.
    const void* storage = g_PlayerList.isEmpty() ? nullptr : static_cast<const void*>(&g_PlayerList.constFirst());
    // The remembered place is dropped if a slot was freed, if the storage moved, or if the list
    // became shorter than that place. Code that frees a slot therefore has to raise
    // g_playerSlotsFreed, or the slot may be passed over.
    if (freedThen != g_playerSlotsFreed || storageThen != storage || taken > g_PlayerList.size())
        taken = 0;
    for (int i = taken; i < g_PlayerList.size(); ++i) {
        CPlayer* player = g_PlayerList.at(i);
        // A null place is passed over too: it is not a free slot and is not filled here.
        if (player && player->IsSlotFree()) {
            // The reset comes before the flags below, as it deletes the last owner's records and
            // sets the defaults, but does not itself clear the free mark or the retired flag that
            // Recycle set.
            player->ResetForReuse();
            player->id = i;
            player->SetSlotFree(false);
            player->retired = false;
            player->InUse = true;
            // The walk stopped at the first free place, so all places up to and including this one
            // can be skipped next time.
            taken = i + 1;
            freedThen = g_playerSlotsFreed;
            storageThen = storage;
            return player;
        }
    }
    auto* player = new CPlayer;
    g_PlayerList.append(player);
    // No free place is left, so until one is freed or the storage moves the next call skips the
    // walk and appends straight away.
    taken = g_PlayerList.size();
    freedThen = g_playerSlotsFreed;
    // Read after the append, which may have moved the storage. The address from before it could
    // fail to match at the next call and start the whole walk again.
    storageThen = &g_PlayerList.constFirst();
    player->id = int32_t(g_PlayerList.size() - 1);
    return player;
}
