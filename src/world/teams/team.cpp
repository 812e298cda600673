// CTeam construction, destruction, season record lookups and the small accessors; the nested records' defaults.
#include "world/teams/team.h"
#include "world/teams/rights_walk_memo.h"

#include "foundation/globals.h"

#include <QtGui/QImage>

// Builds a club with its defaults, frees what it owns and answers small lookups on its records and
// tables. The constant tables come first because the constructors of the line set and the club
// copy sizes and settings from them. Lookups given a year, row or colour number that does not
// exist return a neutral value such as null, -1, 0 or an invalid colour.
CTeam::TextureRelease CTeam::s_textureRelease = nullptr;

const char* const CTeam::kTacticSettingNames[kTacticSettingCount] = {
    "ShotTargeting", "Marking", "GoalieSwitch", "PullGoalie", "PullGoalie2",
    "", "", "", "", "", "", "",  // ice-time targets of forward lines 1-4 and defence pairs 1-3
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",  // 35 further line settings
    "OffRisk", "Tempo",
    "off_zone_fo_1", "off_zone_fo_2", "off_zone_fo_3", "off_zone_fo_4",
    "def_zone_fo_1", "def_zone_fo_2", "def_zone_fo_3", "def_zone_fo_4",
    "line_matching_1", "line_matching_2", "line_matching_3", "line_matching_4"};

namespace {

// Runs parallel to kTacticSettingNames, so an entry added or moved in one table must be added or
// moved in the other.
const uint16_t kDefaultTacticSettings[CTeam::kTacticSettingCount] = {
    0, 0, 2, 60, 90,
    22, 18, 13, 7,
    25, 19, 16,
    0, 75, 25, 60, 40, 75, 25, 60, 40, 45, 35, 20, 70, 25, 5, 75, 25, 75, 25,
    75, 75, 25, 25, 75, 75, 25, 25, 75, 75, 25, 25, 75, 75, 25, 25,
    2, 2,
    1, 2, 3, 4,
    3, 2, 1, 4,
    3, 2, 1, 4};

// Indexed by TeamLineSet::List, so the order must follow that enum; a role list is as long as the
// player list it describes.
const int kLineListLengths[TeamLineSet::ListCount] = {
    12, 8, 10, 10, 12, 6, 8, 6, 8, 6, 2, 5, 2,  // player slot lists
    12, 12, 8, 8, 8, 8, 6, 6,                   // forward, defence, 4-on-4 and 3-on-3 roles
    10, 10, 12, 6, 8, 6};                       // special-team roles

}  // namespace

// Not the enum order: the special-team roles come before the 4-on-4 and 3-on-3 roles. Reordering
// it changes the layout of the team file.
const int TeamLineSet::kStreamOrder[TeamLineSet::ListCount] = {
    Forwards, Defence, PowerPlay5on4, PowerPlay5on3, PenaltyKill4on5, PenaltyKill3on5, FourOnFour, ThreeOnThree,
    PowerPlay4on3, PenaltyKill3on4, ExtraAttackers, Shootout, Goalies,
    ForwardOffensiveRoles, ForwardDefensiveRoles, DefenceOffensiveRoles, DefenceDefensiveRoles,
    PowerPlay5on4Roles, PowerPlay5on3Roles, PenaltyKill4on5Roles, PenaltyKill3on5Roles, PowerPlay4on3Roles,
    PenaltyKill3on4Roles, FourOnFourOffensiveRoles, FourOnFourDefensiveRoles, ThreeOnThreeOffensiveRoles,
    ThreeOnThreeDefensiveRoles};

TeamLineSet::TeamLineSet()
{
    for (int i = 0; i < ListCount; ++i)
        lists[i] = QVector<int32_t>(kLineListLengths[i], -1);
}

int TeamLineSet::Length(int list)
{
    return list >= 0 && list < ListCount ? kLineListLengths[list] : 0;
}

void TeamLineSet::Clear()
{
    // fill without a size overwrites the entries and keeps each list's length.
    for (QVector<int32_t>& list : lists)
        list.fill(-1);
}

TeamSeasonRecord::TeamSeasonRecord(int32_t ownerId) : teamId(ownerId) {}

CTeam::CTeam()
    : primaryColour(QStringLiteral("#000000")),
      secondaryColour(QStringLiteral("#FFFFFF")),
      textColour(QStringLiteral("#000000")),
      capPenalties(kCapPenaltySeasons, 0),
      tenEntryList(kTenEntryListLength, -1),
      waiverClaims(kWaiverClaimSlots, -1)
{
    // With fewer than four tactics loaded, all four pointers stay null. They point into the global
    // list, so the destructor leaves them alone.
    if (g_TacticList.size() >= 4) {
        offenceTactic = g_TacticList.at(0);
        defenceTactic = g_TacticList.at(1);
        powerPlayTactic = g_TacticList.at(2);
        penaltyKillTactic = g_TacticList.at(3);
    }
    static const char* const kDefaultUniform[5] = {"#FF0000", "#FFFFFF", "#FF0000", "#00FF00", "#000000"};
    for (int i = 0; i < 5; ++i)
        defaultUniformColours[i] = QColor(QLatin1String(kDefaultUniform[i]));
    for (int i = 0; i < kTacticSettingCount; ++i)
        tacticSettings[i] = kDefaultTacticSettings[i];
    // These tables have no initialiser in the class, so this call gives them their first values.
    ResetFiveSlotTables();
    for (QVector<int32_t>& list : weightedLeagueLists) {
        list.reserve(kWeightedLeagueRows * 2);
        // Each row is a pair, no league with weight 0, so ten rows make 20 entries.
        for (int row = 0; row < kWeightedLeagueRows; ++row)
            list << -1 << 0;
    }
}

CTeam::~CTeam()
{
    qDeleteAll(seasonRecords);
    qDeleteAll(competitionRecords);
    for (uint32_t& handle : uniformTextures) {
        // A handle is released only while a release function is installed; 0 means no texture.
        if (handle != 0 && s_textureRelease)
            s_textureRelease(handle);
        handle = 0;
    }
}

TeamSeasonRecord* CTeam::GetSeasonRecord(int year) const
{
    // The year is cut to 16 bits, so -1 becomes 65535 and cannot match a record whose year is
    // still unset.
    const int32_t wanted = uint16_t(year);
    // Searching from the end makes the newest of two records for one year win.
    for (int i = seasonRecords.size() - 1; i >= 0; --i) {
        TeamSeasonRecord* record = seasonRecords.at(i);
        if (record && record->seasonYear == wanted)
            return record;
    }
    return nullptr;
}

int32_t CTeam::GetLeagueInSeason(int year) const
{
    // Unlike GetSeasonRecord, this searches from the oldest record and compares the year uncut.
    for (const TeamSeasonRecord* record : seasonRecords)
        if (record && record->seasonYear == year)
            return record->leagueId;
    return -1;
}

uint16_t CTeam::GetGamesPlayed() const
{
    return currentStatLine.GetGamesPlayed();
}

QColor CTeam::GetDefaultUniformColor(int n) const
{
    return n >= 1 && n <= 5 ? defaultUniformColours[n - 1] : QColor();
}

bool CTeam::HasLogo() const
{
    return logo && !logo->isNull();
}

int32_t CTeam::weightedLeagueValue(int table, uint16_t row, uint16_t column) const
{
    // Rows lie flat in pairs: row 3, column 1 reads entry 7. Only the entry is range-checked; the
    // table must be 0 to 3.
    return weightedLeagueLists[table].value(row * 2 + column, -1);
}

int32_t CTeam::GetPlacementLeagueValue(uint16_t row, uint16_t column) const
{
    return weightedLeagueValue(3, row, column);
}

uint16_t CTeam::GetCurrentLineCounter(int n) const
{
    return currentStatLine.GetResultBlockCounter(n);
}

int32_t CTeam::GetFreeAgentNeed(uint16_t row, uint16_t column) const
{
    return freeAgentNeeds.value(row * 2 + column, 0);
}

void CTeam::ResetFiveSlotTables()
{
    for (auto& table : fiveSlotTables)
        for (uint16_t& slot : table)
            slot = kEmptySlot;
}

uint16_t CTeam::UpdateGoalTier()
{
    // Goals 0 and 1 give tier 2, goals 2 and 3 give tier 1, and goal 4 gives tier 0.
    competitiveTier = ownersGoal < 2 ? 2 : (ownersGoal > 3 ? 0 : 1);
    return competitiveTier;
}

CTeam* teamAt(const QList<CTeam*>& list, int32_t id)
{
    return id >= 0 && id < list.size() ? list.at(id) : nullptr;
}
