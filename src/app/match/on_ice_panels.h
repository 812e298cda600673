// What the optional live game panels show of the players on the ice, worked out without widgets: the lines of both
// sides, the on-ice cards of the play-by-play text, the puck's zone picture and the unit each side has on the ice.
#pragma once

#include <QtCore/QString>

#include <array>

class CPlayer;
class CSim;
class CTeam;

// ---- On-ice lines

// The six rows of one side: left wing, centre, right wing, left and right defender, and the goalie row.
constexpr int kOnIceLineRows = 6;
// The two panels' forms: the compact one shows every player as his short-name link; the wide one shows a skater as
// his full-name link with his game and shift energy, and a goalie as his full-name link.
enum class OnIceLineForm { Compact, WithEnergies };
// The texts of one side (0 away, 1 home). The goalie row is the goalie in net; while the net is empty it shows the
// extra attacker (slot 5) as a skater. An empty place gives the empty text, which the panel shows as "-"; a side
// outside 0-1 gives six empty texts.
std::array<QString, kOnIceLineRows> onIceLineTexts(const CSim& sim, int side, OnIceLineForm form);

// ---- On-ice cards of the play-by-play text

// The card positions in building order, after the goalie: centre, left wing, right wing, left and right defender,
// extra attacker.
enum OnIceCardPosition { CARD_GOALIE = 0, CARD_CENTRE, CARD_LEFT_WING, CARD_RIGHT_WING, CARD_LEFT_DEFENDER,
                         CARD_RIGHT_DEFENDER, CARD_EXTRA_ATTACKER, CARD_POSITION_COUNT };
// The card's object name without its side ("Goalie", "Center", ...) and the position's abbreviation ("G", "C", ...).
QString onIceCardName(int position);
QString onIceCardAbbreviation(int position);
// The player a card shows: the side's goalie in net for the goalie card, else the side's on-ice slot of the
// position; null for an empty place, a side outside 0-1 or a position outside the list.
CPlayer* onIceCardPlayer(const CSim& sim, int side, int position);
// A card's name and number lines: the last name (empty when he has none) and the jersey number; "-" for both
// without a player.
struct OnIceCardText {
    QString name;
    QString number;
};
OnIceCardText onIceCardText(const CPlayer* player);

// ---- Puck location

// The zone of the puck-location picture for a play-by-play line: zone 20 on a breakaway, else the zone given,
// mirrored (25 - zone) when the side the line is seen from is the home team: the puck's holder now for the last
// line of a step that is no breakaway, else the holder at the step's start.
int puckLocationZone(int zone, bool end, bool breakaway, bool homeHasPuck, bool homeHadPuckAtStart);
// The picture of an active zone, "zone_07_active.png" style; empty for a zone outside 1-24.
QString puckLocationPicture(int zone);
// "Puck Player: " with the carrier's short name, or "Puck Player : " without a carrier.
QString puckCarrierText(const CPlayer* carrier);

// ---- Tactic settings

// The unit a side (0 away, 1 home) has on the ice, numbered as the unit names are (0-3 the lines, 4-14 the special
// units): the even-strength forward code at even strength, the special-teams forward code otherwise; -1 for none
// or a side outside 0-1.
int unitOnIce(const CSim& sim, int side);
// Whether the tactic settings panel shows the home side: the user's team in the running game is its home team.
bool tacticSettingsShowHome(const CSim& sim, const CTeam* userTeam);
