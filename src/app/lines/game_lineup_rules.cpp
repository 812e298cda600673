// The in-game lines editor's rules: what the slots hold, the user's team, the buttons, the lineup check and the
// board geometry.
#include "app/lines/game_lineup_rules.h"

#include "engine/sim.h"
#include "foundation/globals.h"
#include "world/personal.h"
#include "world/teams/team.h"

namespace {

// The game's unit list of each skater family; -1 for the families the game keeps in places of their own.
constexpr int kUnitList[LINE_UNIT_FAMILY_COUNT] = {
    PLAYERS_FORWARDS,           PLAYERS_DEFENCE,           PLAYERS_POWER_PLAY_5_ON_4, PLAYERS_POWER_PLAY_5_ON_3,
    PLAYERS_POWER_PLAY_4_ON_3,  PLAYERS_PENALTY_KILL_4_ON_5, PLAYERS_PENALTY_KILL_3_ON_5,
    PLAYERS_PENALTY_KILL_3_ON_4, PLAYERS_4_ON_4,           PLAYERS_3_ON_3,            -1,
    -1,                         -1,
};

// Guards the tables indexed by family. Callers test it first in their conditions, so that
// lineUnitShape is asked only about a known family.
bool validFamily(int family)
{
    return family >= 0 && family < LINE_UNIT_FAMILY_COUNT;
}

}  // namespace

CPlayer* gameSlotPlayer(const CSim& sim, int family, bool home, int slot)
{
    if (!validFamily(family) || slot < 0 || slot >= lineUnitShape(family).slotCount())
        return nullptr;
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    switch (family) {
    case FAMILY_GOALIE:
        if (slot == 0)
            return home ? sim.homeGoalie : sim.awayGoalie;
        return home ? sim.homeBackupGoalie : sim.awayBackupGoalie;
    case FAMILY_EXTRA_ATTACKER:
        return sim.extraAttackers[side][slot];
    case FAMILY_SHOOTOUT:
        return sim.shootoutShooters[side][slot];
    default: {
        // The goalie, extra attacker and shootout families have -1 in kUnitList and are handled by
        // the cases above, so that -1 never becomes an index here. A further family with -1 needs
        // its own case. The list may be shorter than the board's slot count, which is why its size
        // is checked again.
        const QVector<CPlayer*>& list = sim.unitPlayers[side][kUnitList[family]];
        return slot < list.size() ? list.at(slot) : nullptr;
    }
    }
}

QString emptySlotText(int family, int slot)
{
    if (!validFamily(family) || slot < 0 || slot >= lineUnitShape(family).slotCount())
        return QString();
    // The labels repeat for every unit: with three slots per forward line, slot 7 is 7 % 3 = 1 and
    // shows "C". Each label table must therefore have at least slotsPerUnit entries for the
    // families that use it.
    const int position = slot % lineUnitShape(family).slotsPerUnit;
    static const char* const kForwardLine[] = {"LW", "C", "RW"};
    static const char* const kPair[] = {"LD", "RD"};
    // The point man (P) under the board's POINT caption, the defender (D) under DEFENDER.
    static const char* const kPowerPlay[] = {"LW", "C", "RW", "P", "D"};
    static const char* const kFourMen[] = {"F", "F", "LD", "RD"};
    static const char* const kThreeMen[] = {"F", "LD", "RD"};
    // A 3-on-3 unit is two forwards and one defender.
    static const char* const kThreeOnThree[] = {"F", "F", "D"};
    static const char* const kAttackers[] = {"EA1", "EA2"};
    static const char* const kGoalies[] = {"G1", "G2"};
    static const char* const kShooters[] = {"SO1", "SO2", "SO3", "SO4", "SO5"};
    switch (family) {
    case FAMILY_OFFENSE_LINE: return QLatin1String(kForwardLine[position]);
    case FAMILY_DEFENSE_LINE: return QLatin1String(kPair[position]);
    case FAMILY_POWERPLAY_ONE:
    case FAMILY_POWERPLAY_TWO: return QLatin1String(kPowerPlay[position]);
    case FAMILY_PENALTY_KILLING_ONE:
    case FAMILY_EVEN_STRENGTH:
    case FAMILY_FOUR_ON_THREE: return QLatin1String(kFourMen[position]);
    case FAMILY_PENALTY_KILLING_TWO:
    case FAMILY_THREE_ON_FOUR: return QLatin1String(kThreeMen[position]);
    case FAMILY_THREE_ON_THREE: return QLatin1String(kThreeOnThree[position]);
    case FAMILY_EXTRA_ATTACKER: return QLatin1String(kAttackers[position]);
    case FAMILY_GOALIE: return QLatin1String(kGoalies[position]);
    // Shooters are labelled by the slot itself, not by the position in a unit, so the fifth slot
    // shows "SO5" however the family is divided into units.
    default: return QLatin1String(kShooters[slot]);
    }
}

CPersonal* gameLineupManager()
{
    const int32_t index = g_CurrentManagerIndex;
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

CTeam* userGameTeam(const CSim& sim, const CPersonal* manager)
{
    if (!manager || !sim.homeTeam || !sim.awayTeam)
        return nullptr;
    int32_t managerTeam = -1;
    if (sim.homeTeam->teamType == TEAM_TYPE_CLUB)
        managerTeam = manager->teamId;
    else if (sim.homeTeam->teamType == TEAM_TYPE_NATIONAL)
        managerTeam = manager->nationalTeamId;
    else
        return nullptr;
    // A negative id means the manager has no team of this kind; stopping here keeps it from being
    // compared with the teams' ids.
    if (managerTeam < 0)
        return nullptr;
    if (sim.homeTeam->id == managerTeam)
        return sim.homeTeam;
    if (sim.awayTeam->id == managerTeam)
        return sim.awayTeam;
    return nullptr;
}

bool isOwnTeam(const CTeam* team, const CPersonal* manager)
{
    if (!team || !manager)
        return false;
    // Here the team's own kind selects the id to compare, whereas userGameTeam goes by the home
    // team's kind for both sides.
    if (team->teamType == TEAM_TYPE_CLUB)
        return manager->teamId >= 0 && team->id == manager->teamId;
    if (team->teamType == TEAM_TYPE_NATIONAL)
        return manager->nationalTeamId >= 0 && team->id == manager->nationalTeamId;
    return false;
}

bool isCoachedOwnTeam(const CTeam* team, const CPersonal* manager, bool coachingFlag)
{
    if (!isOwnTeam(team, manager))
        return false;
    // isOwnTeam has already limited the kind to club or national, so the flag decides for clubs
    // alone.
    return team->teamType == TEAM_TYPE_NATIONAL || coachingFlag;
}

GameLineupButtons gameLineupButtons(bool pregame)
{
    GameLineupButtons buttons;
    buttons.continueShown = pregame;
    buttons.leaveGameShown = pregame;
    buttons.returnToGameShown = !pregame;
    buttons.scoresShown = !pregame;
    return buttons;
}

QString gameLineupFaults(const CSim& sim, const CTeam* userTeam)
{
    // A negative side means the team is not playing in this game, and validateLineup must not be
    // asked with it.
    const int side = gameSideOf(sim, userTeam);
    return side < 0 ? QString() : sim.validateLineup(side);
}

GameLineupGeometry gameLineupGeometry(int screenWidth)
{
    GameLineupGeometry g;
    // The division is done in floating point and then truncated. A width of 1366 gives 426.875, so
    // the pane is 426, the page 1366 - 426 - 10 = 930, half the header 523 and a small panel 930 /
    // 3 - 5 = 305.
    g.paneWidth = int(screenWidth / 3.2);
    g.pageWidth = screenWidth - g.paneWidth - 10;
    g.halfHeader = (screenWidth - 320) / 2;
    g.smallPanel = g.pageWidth / 3 - 5;
    return g;
}

SlotPanelLayout slotPanelLayout(int panel, int w)
{
    SlotPanelLayout l;
    l.firstY = 55;
    // Row step and role rows belong together: each panel below uses 22 pixels for the slot plus 22
    // for each role row, giving 66 with two, 44 with one and 22 with none. Change both when
    // changing either.
    l.rowStep = 44;
    l.roleRows = 1;
    // Lays out the forward columns, their ice-time column, the defence columns and the defence
    // ice-time column from left to right. It reads l.columnWidth when called, so each case must
    // set the width first; otherwise the columns all use a width of 0.
    const auto columns = [&l](int forwards, int defenders, int gap) {
        const int k = l.columnWidth;
        for (int i = 0; i < forwards; ++i)
            l.slotX.append(23 + i * k);
        l.forwardColumns = forwards;
        l.forwardIceX = 23 + forwards * k;
        for (int i = 0; i < defenders; ++i)
            l.slotX.append(l.forwardIceX + gap + i * k);
        l.defenceIceX = l.forwardIceX + gap + defenders * k;
    };
    switch (panel) {
    case PANEL_EVEN_STRENGTH:
        // For w = 533 the column width is 500 / 5 - 20 = 80. The forwards stand at 23, 103 and
        // 183, their ice time at 263, the defenders at 263 + 60 = 323 and at 403, and the defence
        // ice time at 483.
        l.columnWidth = (w - 33) / 5 - 20;
        l.rowStep = 66;
        l.roleRows = 2;
        columns(3, 2, 60);
        break;
    case PANEL_POWER_PLAY_5_ON_4:
    case PANEL_POWER_PLAY_5_ON_3:
        l.columnWidth = (w - 25) / 5 - 21;
        columns(3, 2, 55);
        break;
    case PANEL_POWER_PLAY_4_ON_3:
    case PANEL_PENALTY_KILL_4_ON_5:
        l.columnWidth = (w - 33) / 4 - 25;
        columns(2, 2, 55);
        break;
    case PANEL_PENALTY_KILL_3_ON_5:
    case PANEL_PENALTY_KILL_3_ON_4:
        l.columnWidth = (w - 33) / 3 - 33;
        columns(1, 2, 55);
        break;
    case PANEL_4_ON_4:
        // The power-play panels' (W - 25) would put the last ice-time box past the panel's right edge.
        l.columnWidth = (w - 33) / 4 - 25;
        l.rowStep = 22;
        l.roleRows = 0;
        columns(2, 2, 55);
        break;
    case PANEL_3_ON_3:
        l.columnWidth = (w - 33) / 3 - 33;
        l.rowStep = 22;
        l.roleRows = 0;
        // With three slot columns and the same gap as the three-man penalty kill, the last
        // ice-time column falls at the same x; only the gap moves, to after the second column
        // instead of the first.
        columns(2, 1, 55);
        break;
    case PANEL_SHOOTOUT:
    case PANEL_GOALIES:
    case PANEL_EXTRA_ATTACKERS:
        // These panels do not use the columns helper, so both ice-time positions keep their
        // default of -1, meaning none.
        l.columnWidth = w - 28;
        l.slotX = {23};
        l.forwardColumns = 1;
        l.firstY = 35;
        l.rowStep = 22;
        l.roleRows = 0;
        break;
    // An unknown panel returns the row values set at the top but no slot columns and a column
    // width of 0, so an empty slotX marks it.
    default:
        break;
    }
    return l;
}

int slotBoardPanelOf(int family)
{
    static constexpr int kPanels[LINE_UNIT_FAMILY_COUNT] = {
        PANEL_EVEN_STRENGTH,       PANEL_EVEN_STRENGTH,       PANEL_POWER_PLAY_5_ON_4, PANEL_POWER_PLAY_5_ON_3,
        PANEL_POWER_PLAY_4_ON_3,   PANEL_PENALTY_KILL_4_ON_5, PANEL_PENALTY_KILL_3_ON_5, PANEL_PENALTY_KILL_3_ON_4,
        PANEL_4_ON_4,              PANEL_3_ON_3,              PANEL_GOALIES,           PANEL_EXTRA_ATTACKERS,
        PANEL_SHOOTOUT,
    };
    // The table follows the family order, entry for entry like kUnitList; a new family must be
    // added at the same place in both.
    return validFamily(family) ? kPanels[family] : -1;
}

int slotBoardColumnOf(int family, int slot)
{
    if (!validFamily(family) || slot < 0 || slot >= lineUnitShape(family).slotCount())
        return -1;
    // Relies on the goalie, extra attacker and shootout families coming last in the family order.
    // slotBoardRowOf makes the same assumption.
    if (family >= FAMILY_GOALIE)
        return 0;
    const int position = slot % lineUnitShape(family).slotsPerUnit;
    // The defence pairs take the two columns after the forward lines' three.
    return family == FAMILY_DEFENSE_LINE ? 3 + position : position;
}

int slotBoardRowOf(int family, int slot)
{
    if (!validFamily(family) || slot < 0 || slot >= lineUnitShape(family).slotCount())
        return -1;
    // Integer division picks the unit: defence slot 3 with two slots per pair is row 1, while
    // slotBoardColumnOf puts it in column 3 + 1 = 4. In the single-column families every slot has
    // a row of its own.
    return family >= FAMILY_GOALIE ? slot : slot / lineUnitShape(family).slotsPerUnit;
}

IceTimeBoxPlace iceTimeBoxPlace(int index)
{
    IceTimeBoxPlace place;
    // An index outside the board returns the defaults, with family and unit -1 and a maximum of 0.
    if (index < 0 || index >= kIceTimeBoxCount)
        return place;
    place.maximum = 100;
    if (index < 8) {
        place.family = index < 4 ? FAMILY_OFFENSE_LINE : FAMILY_DEFENSE_LINE;
        // The first eight boxes are two runs of four, so box 6 is the defence pair with unit 2,
        // counted from 0.
        place.unit = index % 4;
        place.defence = index >= 4;
        place.maximum = 60;
        return place;
    }
    // The 4 on 4 and 3 on 3 boxes run forwards of both units, then defence; the others alternate per unit.
    struct Block {
        int first;
        int family;
        int units;
        bool grouped;
    };
    // Each block covers two boxes per unit, and together they fill 8 to 41 without gap or overlap.
    // Changing a block's unit count shifts the start of each later block.
    static constexpr Block kBlocks[] = {
        {8, FAMILY_EVEN_STRENGTH, 2, true},          {12, FAMILY_THREE_ON_THREE, 2, true},
        {16, FAMILY_PENALTY_KILLING_ONE, 3, false},  {22, FAMILY_PENALTY_KILLING_TWO, 2, false},
        {26, FAMILY_FOUR_ON_THREE, 2, false},        {30, FAMILY_THREE_ON_FOUR, 2, false},
        {34, FAMILY_POWERPLAY_ONE, 2, false},        {38, FAMILY_POWERPLAY_TWO, 2, false},
    };
    for (const Block& block : kBlocks) {
        const int offset = index - block.first;
        if (offset < 0 || offset >= 2 * block.units)
            continue;
        place.family = block.family;
        // Box 10 is offset 2 in the grouped 4 on 4 block, which gives unit 0, defence. Box 19 is
        // offset 3 in the alternating 4 on 5 block, which gives unit 1, defence.
        place.unit = block.grouped ? offset % block.units : offset / 2;
        place.defence = block.grouped ? offset >= block.units : offset % 2 == 1;
        return place;
    }
    return place;
}
