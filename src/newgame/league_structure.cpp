// LeagueStructure: the presets, the level defaults, the group layout and the wizard's structure choice.
#include "newgame/league_structure.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// The context name is part of the lookup key: a text without a translation under it comes back
// unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("StartFictionalGameDialog", text);
}

// The three game numbers follow the group counts in a fixed order: the season, then games against
// each team of another conference, then of another division. All are plain integers, so swapped
// arguments would still compile.
LeagueStructure shape(std::initializer_list<int> groups, uint16_t conferences, uint16_t divisions, uint16_t games,
                      uint16_t interConference, uint16_t interDivision)
{
    LeagueStructure s;
    s.teamsPerGroup = QList<int>(groups);
    s.numConferences = conferences;
    s.numDivisions = divisions;
    s.numberOfGames = games;
    s.numberOfInterConfGames = interConference;
    s.numberOfInterDivGames = interDivision;
    return s;
}

// The label is stored as it stands, without translation. Nothing compares it with the structure,
// so a change to one has to be made in the other by hand.
StructurePreset preset(int code, const char* label, LeagueStructure structure)
{
    return StructurePreset{code, QString::fromLatin1(label), std::move(structure)};
}

// Conferences get their divisions in order, the first ones one more while a remainder is left.
int divisionsOfConference(const LeagueStructure& s, int conference)
{
    // Avoids the division by zero below.
    if (s.numConferences == 0)
        return 0;
    // Five divisions in two conferences give a base of 2 and a remainder of 1, so the conferences
    // get 3 and 2.
    const int base = s.numDivisions / s.numConferences;
    const int extra = s.numDivisions % s.numConferences;
    return base + (conference < extra ? 1 : 0);
}

}  // namespace

int LeagueStructure::groupCount() const
{
    if (numDivisions > 0)
        return numDivisions;
    if (numConferences > 0)
        return numConferences;
    return 1;
}

uint16_t LeagueStructure::teamTotal() const
{
    uint16_t total = 0;
    // Cutting back to 16 bits at each step makes large sums wrap: 40000 and 30000 add up to 4464.
    for (int count : teamsPerGroup)
        total = static_cast<uint16_t>(total + static_cast<uint16_t>(count));
    return total;
}

bool LeagueStructure::isBuildable() const
{
    if (numConferences > 3 || teamsPerGroup.size() != groupCount())
        return false;
    if (numConferences > 0) {
        for (int c = 0; c < numConferences; ++c) {
            // groupLayout numbers the division slots as conference * 4 + k. A fifth division in
            // conference 0 would take slot 4, which belongs to the first division of conference 1.
            if (divisionsOfConference(*this, c) > 4)
                return false;
        }
    }
    // The size check above guarantees at least one entry here, so an empty list cannot pass as all
    // positive.
    return std::all_of(teamsPerGroup.cbegin(), teamsPerGroup.cend(), [](int count) { return count > 0; });
}

// The order of the team counts matters: {8, 8, 7, 7} and {8, 7, 8, 7} are different shapes
// although both hold 30 teams.
bool LeagueStructure::operator==(const LeagueStructure& other) const
{
    return numConferences == other.numConferences && numDivisions == other.numDivisions &&
           numberOfGames == other.numberOfGames && numberOfInterConfGames == other.numberOfInterConfGames &&
           numberOfInterDivGames == other.numberOfInterDivGames && teamsPerGroup == other.teamsPerGroup;
}

QVector<StructureGroup> groupLayout(const LeagueStructure& structure)
{
    QVector<StructureGroup> groups;
    // A missing count reads as 0, so a half-filled structure can be laid out too. Callers that
    // need a playable league check isBuildable.
    const auto teamsOfGroup = [&structure](int group) {
        return group < structure.teamsPerGroup.size() ? structure.teamsPerGroup.at(group) : 0;
    };
    const int conferences = structure.numConferences;
    const int divisions = structure.numDivisions;
    if (conferences > 0) {
        // This index runs on across the conferences because teamsPerGroup is one flat list, while
        // k starts again in each. With five divisions in two conferences, groups 0 to 4 take slots
        // 0, 1, 2, 4 and 5.
        int group = 0;
        for (int c = 0; c < conferences; ++c) {
            const QString conferenceName = QStringLiteral("Conference %1").arg(c + 1);
            if (divisions == 0) {
                // Without divisions the conference itself is the group, so its own number picks
                // the team count.
                groups.append(StructureGroup{c, -1, teamsOfGroup(c), conferenceName, QString()});
                continue;
            }
            const int inConference = divisionsOfConference(structure, c);
            for (int k = 0; k < inConference; ++k, ++group) {
                groups.append(StructureGroup{c, c * 4 + k, teamsOfGroup(group), conferenceName,
                                             QStringLiteral("Division %1").arg(k + 1)});
            }
        }
    } else if (divisions > 0) {
        for (int d = 0; d < divisions; ++d)
            groups.append(StructureGroup{-1, d, teamsOfGroup(d), QString(), QStringLiteral("Division %1").arg(d + 1)});
    } else {
        groups.append(StructureGroup{-1, -1, teamsOfGroup(0), QString(), QString()});
    }
    return groups;
}

// The list is built on the first call and kept until the program ends, so references and pointers
// to its entries stay valid.
const QVector<StructurePreset>& structurePresets()
{
    // Code 34 stands first, so a preset's position is not its code: code 0 is at index 1. Look
    // presets up with findStructurePreset rather than by index.
    static const QVector<StructurePreset> presets = {
        preset(34, "31 teams, 2 conferences, 4 divisions, 82 Games", shape({8, 8, 8, 7}, 2, 4, 82, 2, 3)),
        preset(0, "30 teams, 2 conferences, 6 divisions, 82 Games", shape({5, 5, 5, 5, 5, 5}, 2, 6, 82, 2, 3)),
        preset(1, "30 teams, 2 conferences, 4 divisions, 82 Games", shape({8, 8, 7, 7}, 2, 4, 82, 2, 3)),
        // Labelled by what it builds: six divisions of five.
        preset(2, "30 teams, 2 conferences, 6 divisions, 76 Games", shape({5, 5, 5, 5, 5, 5}, 2, 6, 76, 2, 3)),
        preset(3, "28 teams, 2 conferences, 4 divisions, 52 Games", shape({7, 7, 7, 7}, 2, 4, 52, 2, 3)),
        preset(4, "28 teams, 2 conferences, 6 divisions, 82 Games", shape({5, 5, 5, 4, 4, 5}, 2, 6, 82, 2, 3)),
        preset(5, "27 teams, 2 conferences, 6 divisions, 82 Games", shape({5, 5, 4, 4, 4, 5}, 2, 6, 82, 2, 3)),
        preset(6, "26 teams, 2 conferences, 4 divisions, 84 Games", shape({7, 7, 6, 6}, 2, 4, 84, 2, 3)),
        preset(7, "24 teams, 2 conferences, 4 divisions, 84 Games", shape({6, 6, 6, 6}, 2, 4, 84, 2, 3)),
        preset(8, "22 teams, 2 conferences, 4 divisions, 80 Games", shape({5, 6, 5, 6}, 2, 4, 80, 2, 3)),
        preset(9, "22 teams, 2 conferences, 4 divisions, 72 Games", shape({6, 6, 5, 5}, 2, 4, 72, 2, 3)),
        preset(10, "22 teams, 2 conferences, 5 divisions, 72 Games", shape({4, 4, 5, 4, 5}, 2, 5, 72, 2, 3)),
        preset(11, "21 teams, 2 conferences, 4 divisions, 80 Games", shape({5, 5, 5, 6}, 2, 4, 80, 2, 3)),
        preset(12, "20 teams, 2 conferences, 4 divisions, 68 Games", shape({5, 5, 5, 5}, 2, 4, 68, 2, 3)),
        preset(13, "18 teams, 2 conferences, 4 divisions, 80 Games", shape({4, 5, 4, 5}, 2, 4, 80, 2, 3)),
        preset(14, "18 teams, 0 conferences, 3 divisions, 68 Games", shape({6, 6, 6}, 0, 3, 68, 0, 3)),
        // Labelled by what it builds: two divisions of eight.
        preset(15, "16 teams, 0 conferences, 2 divisions, 78 Games", shape({8, 8}, 0, 2, 78, 0, 3)),
        preset(16, "14 teams, 0 conferences, 3 divisions, 80 Games", shape({5, 4, 5}, 0, 3, 80, 0, 3)),
        preset(17, "14 teams, 0 conferences, 3 divisions, 78 Games", shape({5, 4, 5}, 0, 3, 78, 0, 3)),
        preset(18, "14 teams, 0 conferences, 0 divisions, 78 Games", shape({14}, 0, 0, 78, 0, 0)),
        preset(19, "14 teams, 0 conferences, 0 divisions, 60 Games", shape({14}, 0, 0, 60, 0, 0)),
        preset(20, "14 teams, 0 conferences, 0 divisions, 52 Games", shape({14}, 0, 0, 52, 0, 0)),
        preset(21, "14 teams, 0 conferences, 0 divisions, 26 Games", shape({14}, 0, 0, 26, 0, 0)),
        preset(22, "12 teams, 0 conferences, 2 divisions, 80 Games", shape({6, 6}, 0, 2, 80, 0, 3)),
        preset(23, "12 teams, 0 conferences, 2 divisions, 78 Games", shape({6, 6}, 0, 2, 78, 0, 2)),
        preset(24, "12 teams, 0 conferences, 0 divisions, 74 Games", shape({12}, 0, 0, 74, 0, 0)),
        preset(25, "12 teams, 0 conferences, 0 divisions, 55 Games", shape({12}, 0, 0, 55, 0, 0)),
        preset(26, "10 teams, 0 conferences, 0 divisions, 54 Games", shape({10}, 0, 0, 54, 0, 0)),
        preset(27, "10 teams, 0 conferences, 2 divisions, 52 Games", shape({5, 5}, 0, 2, 52, 0, 2)),
        preset(28, "10 teams, 0 conferences, 0 divisions, 45 Games", shape({10}, 0, 0, 45, 0, 0)),
        preset(29, "9 teams, 0 conferences, 0 divisions, 32 Games", shape({9}, 0, 0, 32, 0, 0)),
        preset(30, "8 teams, 0 conferences, 0 divisions, 78 Games", shape({8}, 0, 0, 78, 0, 0)),
        preset(31, "7 teams, 0 conferences, 0 divisions, 78 Games", shape({7}, 0, 0, 78, 0, 0)),
        preset(32, "6 teams, 0 conferences, 0 divisions, 70 Games", shape({6}, 0, 0, 70, 0, 0)),
        preset(33, "6 teams, 0 conferences, 0 divisions, 60 Games", shape({6}, 0, 0, 60, 0, 0)),
    };
    return presets;
}

// The codes for "Custom" and the level default are negative and match no preset, so they give
// null. selectPreDefinedStructure relies on this to reach its custom branch.
const StructurePreset* findStructurePreset(int code)
{
    for (const StructurePreset& p : structurePresets()) {
        if (p.code == code)
            return &p;
    }
    return nullptr;
}

QString levelDefaultLabel(uint16_t level, int startYear, const QStringList& abbreviations)
{
    if (level >= WizardLevel::Count)
        return QString();
    // The item names the shipped world's own league, never one of another world.
    if (abbreviations.isEmpty())
        return tr("%1 opening world").arg(startYear);
    // The year is filled in first and the names last, so a percent sign in an abbreviation is not
    // taken for a placeholder.
    return QStringLiteral("%1 %2").arg(startYear).arg(abbreviations.join(QStringLiteral(" / ")));
}

// The farm default has 30 teams against 31 at the top, so it does not satisfy a rule of equal team
// totals; farmStructureChoices offers it as a case of its own.
QVector<LeagueStructure> levelDefaultStructure(uint16_t level)
{
    switch (level) {
    case WizardLevel::Top:
        return {shape({8, 8, 8, 7}, 2, 4, 82, 2, 3)};
    case WizardLevel::Farm:
        return {shape({8, 7, 8, 7}, 2, 4, 76, 2, 3)};
    case WizardLevel::Junior:
        return {shape({5, 5, 5, 5}, 2, 4, 68, 2, 3), shape({6, 6, 5, 5}, 2, 4, 72, 2, 3),
                shape({6, 6, 6}, 0, 3, 68, 2, 3)};
    default:
        return {};
    }
}

// The order is tied to initialStructureChoice, whose index 1 has to be the default item.
QVector<StructureChoice> structureChoices(uint16_t level, const QStringList& defaultAbbreviations)
{
    QVector<StructureChoice> choices;
    choices.append(StructureChoice{tr("Custom"), StructureCode::Custom});
    choices.append(StructureChoice{levelDefaultLabel(level, 2017, defaultAbbreviations), StructureCode::LevelDefault});
    for (const StructurePreset& p : structurePresets())
        choices.append(StructureChoice{p.label, p.code});
    return choices;
}

QVector<StructureChoice> farmStructureChoices(int topLeagueTeams, bool topLeagueDefault,
                                              const QStringList& defaultAbbreviations)
{
    QVector<StructureChoice> choices;
    // Taken from the default shape itself, 8 + 8 + 8 + 7 = 31, so the test follows if that shape
    // changes.
    const int defaultTop = levelDefaultStructure(WizardLevel::Top).value(0).teamTotal();
    // Both conditions must hold. With the default chosen but a different number of clubs, the list
    // falls through to "Custom" and the matching presets.
    if (topLeagueDefault && topLeagueTeams == defaultTop) {
        choices.append(StructureChoice{levelDefaultLabel(WizardLevel::Farm, 2017, defaultAbbreviations),
                                       StructureCode::LevelDefault});
        return choices;
    }
    choices.append(StructureChoice{tr("Custom"), StructureCode::Custom});
    // A top league of 22 teams brings in codes 8, 9 and 10. If no preset has the right total,
    // "Custom" is the only item.
    for (const StructurePreset& p : structurePresets())
        if (p.structure.teamTotal() == topLeagueTeams)
            choices.append(StructureChoice{p.label, p.code});
    return choices;
}

int initialStructureChoice(uint16_t level)
{
    // On the farm level index 0 is valid for either form of its list, whereas index 1 may not
    // exist: the list can hold a single item.
    return level == WizardLevel::Farm ? 0 : 1;
}

void selectPreDefinedStructure(WizardStructure& wizard, std::array<bool, 3>& defaultStructure, uint16_t level,
                               int code)
{
    wizard.customStructure = false;
    // Leagues that the new choice does not fill must not keep counts from an earlier one. An empty
    // list marks them as unused, and isBuildable rejects it. Their other numbers stay as they
    // were.
    for (LeagueStructure& league : wizard.leagues)
        league.teamsPerGroup.clear();
    // Later levels build on this one, so their default flags fall too. A level of 3 or more clears
    // nothing.
    for (int l = level; l < WizardLevel::Count; ++l)
        defaultStructure[l] = false;
    if (level == WizardLevel::Top) {
        // Only the top level touches the real-players state. Returning to the default enables the
        // box again but does not restore a tick that another choice removed.
        wizard.realPlayersEnabled = code == StructureCode::LevelDefault;
        if (!wizard.realPlayersEnabled)
            wizard.realPlayersChecked = false;
    }

    if (code == StructureCode::LevelDefault && level < WizardLevel::Count) {
        defaultStructure[level] = true;
        const QVector<LeagueStructure> defaults = levelDefaultStructure(level);
        // The default of one level fills at most three leagues, which is exactly the size of
        // wizard.leagues. A longer default list would write past the array.
        for (int k = 0; k < defaults.size(); ++k)
            wizard.leagues[k] = defaults.at(k);
        return;
    }
    if (const StructurePreset* p = findStructurePreset(code)) {
        wizard.leagues[0] = p->structure;
        return;
    }
    // "Custom", and any code the combo box does not offer: the custom fields decide. On the farm level they hold
    // the top league's shape and season (iniMinorLeagueCustomStructure), which the farm league plays as its top
    // league does rather than a season of 10 games; elsewhere the season starts at 10 games.
    wizard.customStructure = true;
    if (level != WizardLevel::Farm)
        wizard.custom.games = 10;
    // Comes last because it acts only while customStructure is set, and it has to read the games
    // value assigned just above.
    updateCustomStructureSlot(wizard);
}

// The tick is only ever removed here. Changing the year from 2017 to 2018 and back leaves the box
// enabled but unticked.
void changeStartYear(WizardStructure& wizard, const std::array<bool, 3>& defaultStructure, int startYear)
{
    wizard.realPlayersEnabled = startYear == 2017 && defaultStructure[WizardLevel::Top];
    if (!wizard.realPlayersEnabled)
        wizard.realPlayersChecked = false;
}

bool farmStructureAccepted(uint16_t level, bool customStructure, const LeagueStructure& firstLeague,
                           int topLeagueTeams)
{
    // Presets on the farm level need no test, since farmStructureChoices lists only those with the
    // right total.
    if (level != WizardLevel::Farm || !customStructure)
        return true;
    // The top league's count is cut to 16 bits as well, so both sides wrap in the same way.
    return firstLeague.teamTotal() == static_cast<uint16_t>(topLeagueTeams);
}

QString minorTeamInfoText(int topLeagueTeams)
{
    return tr("Please assign a total number of %1 teams.").arg(topLeagueTeams);
}
