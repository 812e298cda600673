// LeagueStructure: the shape of a fictional league (groups, team counts, games), its presets and level defaults.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <array>
#include <cstdint>

class CLeague;

// The shape of one league as the structure page of a wizard level fixes it. teamsPerGroup holds one count per
// division when the league has divisions, else one per conference, else a single count for the whole league.
struct LeagueStructure
{
    uint16_t numConferences = 0;
    uint16_t numDivisions = 0;  // over all conferences
    uint16_t numberOfGames = 10;
    uint16_t numberOfInterConfGames = 0;  // games against each team of the other conference
    uint16_t numberOfInterDivGames = 0;   // games against each team of another division
    QList<int> teamsPerGroup;

    // The number of groups the shape has: numDivisions, else numConferences, else 1.
    int groupCount() const;
    // The sum of teamsPerGroup, taken as 16-bit values the way the league builder adds them.
    uint16_t teamTotal() const;
    // True when the builder can lay the league out: at most 3 conferences, at most 4 divisions in a conference
    // (the division slots of a conference), one positive team count for each group and no other entry.
    bool isBuildable() const;

    bool operator==(const LeagueStructure& other) const;
    bool operator!=(const LeagueStructure& other) const { return !(*this == other); }
};

// One group of a laid-out league: the conference (-1 none) and division slot (-1 none) its teams get, the number
// of teams, and the default names the builder gives the conference and the division (empty where none).
struct StructureGroup
{
    int32_t conference = -1;
    int32_t divisionSlot = -1;
    int teams = 0;
    QString conferenceName;
    QString divisionName;
};

// The groups of a league in the order its teams are created. With conferences, a conference gets
// numDivisions / numConferences divisions and the first conferences one more each while divisions remain; the
// k-th division of conference c takes slot c * 4 + k and is named "Division k+1", the conference
// "Conference c+1". Without conferences, division d takes slot d and is named "Division d+1", as its tab in the
// wizard is. Groups whose count is missing from teamsPerGroup get 0 teams.
QVector<StructureGroup> groupLayout(const LeagueStructure& structure);

// The codes of the items of the structure combo box "_SelectPreDefinedStructure" (its user-role item data).
namespace StructureCode {
constexpr int Custom = -2;        // "Custom": the user sets the numbers
constexpr int LevelDefault = -1;  // the level's real-world structure
constexpr int FirstPreset = 0;
constexpr int LastPreset = 34;
}  // namespace StructureCode

struct StructurePreset
{
    int code = 0;
    QString label;  // the item text, e.g. "31 teams, 2 conferences, 4 divisions, 82 Games"
    LeagueStructure structure;
};

// The presets 0 to 34 in the order of the combo box (34 first, then 0 to 33). Every label states the team
// count, conferences, divisions and games the preset applies.
const QVector<StructurePreset>& structurePresets();
// The preset with that code; null for any other code.
const StructurePreset* findStructurePreset(int code);

// The wizard's levels: the top league, its farm league and the junior leagues.
namespace WizardLevel {
constexpr uint16_t Top = 0;
constexpr uint16_t Farm = 1;
constexpr uint16_t Junior = 2;
constexpr int Count = 3;
}  // namespace WizardLevel

// The label of a level's default item: the start year and the abbreviations of the shipped world's own league(s)
// of that level ("2017 NCHL"; the junior level names its three, "2017 PJHL / LJL / GLJL"). Without abbreviations
// the item reads "<year> opening world"; any other level has no label.
QString levelDefaultLabel(uint16_t level, int startYear = 2017, const QStringList& abbreviations = QStringList());
// The default structure of a level: one league on levels 0 and 1, three junior leagues on level 2; empty for
// any other level.
QVector<LeagueStructure> levelDefaultStructure(uint16_t level);

// One item of the structure combo box: its text and its code.
struct StructureChoice
{
    QString label;
    int code = 0;
};
// The items of "_SelectPreDefinedStructure" on a level: "Custom", the level's default, then the presets.
QVector<StructureChoice> structureChoices(uint16_t level, const QStringList& defaultAbbreviations = QStringList());
// The items of the farm level's structure list: the shipped farm league alone when the top league is the shipped
// one of 31 clubs, else "Custom" and the presets with as many clubs as the top league.
QVector<StructureChoice> farmStructureChoices(int topLeagueTeams, bool topLeagueDefault,
                                              const QStringList& defaultAbbreviations = QStringList());
// The item index the combo box starts on: the default item on levels 0 and 2, "Custom" on level 1.
int initialStructureChoice(uint16_t level);

// The custom fields of the structure page: the two combo boxes, the team-count spin boxes and the game boxes.
struct CustomStructureFields
{
    // Ranges of the spin boxes.
    static constexpr int kMinTeams = 2;
    static constexpr int kMaxTeams = 60;
    static constexpr int kMaxTeamsInConference = 30;
    static constexpr int kMaxTeamsInDivision = 15;
    static constexpr int kMinGames = 2;
    static constexpr int kMaxGames = 82;
    static constexpr int kMaxInterGames = 10;

    int conferences = 0;             // item data of "_NumConfsVal": 0 or 2
    int divisionsPerConference = 0;  // item data of "_NumDivsVal": 0, 2 or 3 (in all, without conferences)
    int teams = 2;                   // "_TeamsBox"
    std::array<int, 2> teamsInConference{{2, 2}};            // "_TeamsConf1Box", "_TeamsConf2Box"
    std::array<int, 6> teamsInDivision{{2, 2, 2, 2, 2, 2}};  // "_TeamsDiv1Box" .. "_TeamsDiv6Box"
    int games = 10;                  // "_GamesBox"
    int interConferenceGames = 0;    // "_GamesConfBox"
    int interDivisionGames = 0;      // "_GamesDivBox"
    int interConferenceMaximum = kMaxInterGames;
    int interDivisionMaximum = kMaxInterGames;
};

// Which team-count fields the custom page shows for its current conference and division choice.
struct CustomFieldVisibility
{
    bool teams = false;
    std::array<bool, 2> teamsInConference{{false, false}};
    std::array<bool, 6> teamsInDivision{{false, false, false, false, false, false}};
};
CustomFieldVisibility customFieldVisibility(const CustomStructureFields& fields);

// The custom page changed (conference or division choice, a team count): the inter-conference and
// inter-division boxes are forced to 0 with a maximum of 0 where the league has no conferences or no divisions
// (else their maximum is 10), every value is brought into its box's range, and the league's shape is read from
// the shown fields. Returns that shape.
LeagueStructure updateCustomStructure(CustomStructureFields& fields);

// The structure members of the wizard for the level being built: up to three leagues (index k = league k of the
// level; only the junior default has three), whether "Custom" is chosen, and the state of "_RealPlayers".
struct WizardStructure
{
    std::array<LeagueStructure, 3> leagues;
    bool customStructure = false;
    CustomStructureFields custom;
    bool realPlayersEnabled = true;
    bool realPlayersChecked = false;
};

// Applies the item with that code on a level (the structure combo's activation). The level default and the
// presets set every league of the level they describe; "Custom" sets the custom games to 10 (on the farm level it
// keeps the games the fields took from the top league) and reads the custom fields. The default flags of the level and of every level after it are cleared, the level's own set again for
// its default. On level 0 only the default keeps "_RealPlayers" available; any other choice unchecks and
// disables it. An unknown code is treated as "Custom". defaultStructure holds one flag per level.
void selectPreDefinedStructure(WizardStructure& wizard, std::array<bool, 3>& defaultStructure, uint16_t level,
                               int code);
// "_StartYearBox" changed: real players are offered only for a start in 2017 on the top league's default.
void changeStartYear(WizardStructure& wizard, const std::array<bool, 3>& defaultStructure, int startYear);

// The custom fields changed: with "Custom" chosen, the first league's shape is read from them.
void updateCustomStructureSlot(WizardStructure& wizard);

// The shape of an existing league that the farm page starts from: conferences, divisions, and the active teams
// of each conference and of each division slot.
struct LeagueShape
{
    int conferences = 0;
    int divisions = 0;
    // The season of its rules: games per team and against each club of another conference and division.
    int games = 0;
    int interConferenceGames = 0;
    int interDivisionGames = 0;
    QVector<int> divisionsInConference;  // by conference
    QVector<int> teamsInConference;      // by conference
    QVector<int> teamsInDivisionSlot;    // by division slot (4 per conference)
};
LeagueShape leagueShapeOf(const CLeague& league);

// Copies the top league's shape into the custom fields, so that a farm league starts with its top league's
// conferences, divisions, team counts and season (values out of a box's range are clamped by the box; a top
// league without a season of its own leaves the games as they are).
void iniMinorLeagueCustomStructure(CustomStructureFields& fields, const LeagueShape& topLeague);

// The farm level with a custom structure: "NEXT STEP" is accepted only when the team counts of the first league
// add up (16-bit) to the number of teams of the top league. Any other level or structure is always accepted.
bool farmStructureAccepted(uint16_t level, bool customStructure, const LeagueStructure& firstLeague,
                           int topLeagueTeams);
// The farm page's hint: "Please assign a total number of %1 teams.".
QString minorTeamInfoText(int topLeagueTeams);
