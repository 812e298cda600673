// The optional live game panels' views: lines and cards of the players on the ice, the puck's zone, the unit on ice.
#include "app/match/on_ice_panels.h"

#include "engine/sim.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Reads the running simulation and turns it into texts, picture names and player pointers for the
// live game panels, without changing it. The side and card checks stand in front of the array
// accesses, so a bad index gives an empty text, null or -1 instead of a read outside the array.
// One card table ties names, abbreviations and on-ice slots together, and the three card lookups
// by position share it.
bool validSide(int side)
{
    return side == SIDE_AWAY || side == SIDE_HOME;
}

QString skaterText(const CPlayer& player, OnIceLineForm form)
{
    return form == OnIceLineForm::Compact ? player.GetGameLink(false) : player.GetMatchLabelText(true, true, false);
}

QString goalieText(const CPlayer& player, OnIceLineForm form)
{
    return player.GetGameLink(form != OnIceLineForm::Compact);
}

struct CardPosition {
    const char* name;
    const char* abbreviation;
    int slot;  // on-ice slot; -1 the goalie in net
};

// The card position is the index into this table, so the rows must stay in the order of
// OnIceCardPosition. That order is not the slot order: the centre is card 1 in slot 1, but the
// left wing is card 2 in slot 0.
const CardPosition kCards[CARD_POSITION_COUNT] = {
    {"Goalie", "G", -1},         {"Center", "C", 1},        {"LeftWing", "LW", 0},
    {"RightWing", "RW", 2},      {"LeftDefender", "LD", 3}, {"RightDefender", "RD", 4},
    {"ExtraAttacker", "EA", 5},
};

bool validCard(int position)
{
    return position >= 0 && position < CARD_POSITION_COUNT;
}

}  // namespace

std::array<QString, kOnIceLineRows> onIceLineTexts(const CSim& sim, int side, OnIceLineForm form)
{
    std::array<QString, kOnIceLineRows> texts;
    if (!validSide(side))
        return texts;
    // Slots 0 to 4 match rows 0 to 4, so the slot doubles as the row; an empty slot leaves its
    // text empty.
    for (int slot = 0; slot < 5; ++slot)
        if (const CPlayer* player = sim.playersOnIce[side][slot])
            texts[size_t(slot)] = skaterText(*player, form);
    // The goalie is asked for first, so slot 5 reaches the last row only while the net is empty.
    if (const CPlayer* goalie = sim.goalieOf(side))
        texts[5] = goalieText(*goalie, form);
    else if (const CPlayer* extra = sim.playersOnIce[side][5])
        texts[5] = skaterText(*extra, form);
    return texts;
}

QString onIceCardName(int position)
{
    return validCard(position) ? QLatin1String(kCards[position].name) : QString();
}

QString onIceCardAbbreviation(int position)
{
    return validCard(position) ? QLatin1String(kCards[position].abbreviation) : QString();
}

CPlayer* onIceCardPlayer(const CSim& sim, int side, int position)
{
    if (!validSide(side) || !validCard(position))
        return nullptr;
    const int slot = kCards[position].slot;
    // The goalie's -1 must be caught here, before it could be used as an array index.
    return slot < 0 ? sim.goalieOf(side) : sim.playersOnIce[side][slot];
}

OnIceCardText onIceCardText(const CPlayer* player)
{
    if (!player)
        return {QStringLiteral("-"), QStringLiteral("-")};
    return {player->GetLastName(), QString::number(player->GetJerseyNumber())};
}

int puckLocationZone(int zone, bool end, bool breakaway, bool homeHasPuck, bool homeHadPuckAtStart)
{
    const int z = breakaway ? 20 : zone;
    const bool mirror = end && !breakaway ? homeHasPuck : homeHadPuckAtStart;
    // Mirroring turns zone 7 into 18 and 18 back into 7; a breakaway by the side that counts as
    // home gives 25 - 20 = 5.
    return mirror ? 25 - z : z;
}

QString puckLocationPicture(int zone)
{
    if (zone < 1 || zone > CSim::kZoneCount)
        return QString();
    // The number is padded with zeros to two digits to match the picture names.
    return QStringLiteral("zone_%1_active.png").arg(zone, 2, 10, QLatin1Char('0'));
}

QString puckCarrierText(const CPlayer* carrier)
{
    return carrier ? QStringLiteral("Puck Player: %1").arg(carrier->GetShortName()) : QStringLiteral("Puck Player : ");
}

int unitOnIce(const CSim& sim, int side)
{
    if (!validSide(side))
        return -1;
    const int32_t* codes = side == SIDE_HOME ? sim.homeUnitCodes : sim.awayUnitCodes;
    // The engine places the even-strength codes at five on five only; every other situation plays special units.
    return sim.strengthSituation == STRENGTH_5_ON_5 ? codes[UNIT_CODE_EVEN_FORWARDS]
                                                    : codes[UNIT_CODE_SPECIAL_FORWARDS];
}

bool tacticSettingsShowHome(const CSim& sim, const CTeam* userTeam)
{
    // The null test matters when the game has no home team either: two null pointers would compare
    // equal.
    return userTeam && userTeam == sim.homeTeam;
}
