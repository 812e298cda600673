// CSim: the check of a side's game lineup before the human manager's team plays: one text listing every fault.
#include "engine/ice_time_targets.h"
#include "engine/sim.h"
#include "world/players/player.h"

#include <QtCore/QObject>

namespace {

// A list shorter than count is treated as having empty places at its end, so an unfilled list is
// reported and at() is never reached out of range.
bool anyEmpty(const QVector<CPlayer*>& list, int count)
{
    for (int i = 0; i < count; ++i)
        if (i >= list.size() || !list.at(i))
            return true;
    return false;
}

// Each of the first count places needs both an offensive and a defensive role; one of the two
// alone still counts as missing.
bool anyRoleMissing(const QVector<PlayerRole*>& offensive, const QVector<PlayerRole*>& defensive, int count)
{
    for (int i = 0; i < count; ++i)
        if (i >= offensive.size() || !offensive.at(i) || i >= defensive.size() || !defensive.at(i))
            return true;
    return false;
}

// Empty slots are passed over, so a unit left blank raises no fault here; only a player who is
// listed but unavailable does.
template <typename List>
bool holdsUnavailable(const List& list)
{
    for (const CPlayer* player : list)
        if (player && !player->IsGameAvailable())
            return true;
    return false;
}

}  // namespace

// Checks run one after another without stopping at the first fault, so the text names them all in
// the order of the checks. An empty string means no fault was found, and a side other than 0 or 1
// gives the same result.
QString CSim::validateLineup(int side) const
{
    if (side < 0 || side > 1)
        return QString();
    QString faults;
    const auto add = [&](const char* message) { faults += QObject::tr(message) + QStringLiteral("<br>"); };
    const auto& players = unitPlayers[side];
    const auto& roles = unitRoles[side];
    // Six forwards are two lines of three and four defenders two pairs, so gaps in the third and
    // fourth units are accepted.
    if (anyEmpty(players[PLAYERS_FORWARDS], 6))
        add("- Not enough player in offense lines");
    if (anyEmpty(players[PLAYERS_DEFENCE], 4))
        add("- Not enough player in defense lines");
    const auto target = [&](int position) { return gameIceTimeTargets[gameTargetIndex(side, position)]; };
    // changeUnit leaves out an even-strength unit whose target is 0 unless it is forced, so each
    // of the first two lines and pairs needs some time.
    if (target(TARGET_FORWARD_LINES) == 0 || target(TARGET_FORWARD_LINES + 1) == 0 ||
        target(TARGET_DEFENCE_PAIRS) == 0 || target(TARGET_DEFENCE_PAIRS + 1) == 0)
        add("- Time for first two lines not set");
    if (anyRoleMissing(roles[ROLES_FORWARDS_OFFENSIVE], roles[ROLES_FORWARDS_DEFENSIVE], 6))
        add("- One or more of your players is missing a tactical offense role");
    if (anyRoleMissing(roles[ROLES_DEFENCE_OFFENSIVE], roles[ROLES_DEFENCE_DEFENSIVE], 4))
        add("- One or more of your players is missing a tactical defense role");
    const CPlayer* goalie = side == SIDE_HOME ? homeGoalie : awayGoalie;
    const CPlayer* backup = side == SIDE_HOME ? homeBackupGoalie : awayBackupGoalie;
    // A goalie pulled for an extra attacker is no fault.
    if (!goalie && !playersOnIce[side][5])
        add("- Goalie is not set");
    if (!backup)
        add("- 2nd Goalie is not set");
    struct Scan
    {
        int list;
        const char* message;
    };
    // Rows run in the order of the text, and each adds its own message: a player unavailable in
    // both the 5 on 4 and 5 on 3 lists yields the power play message twice.
    static const Scan kScans[10] = {
        {PLAYERS_FORWARDS, "- Injured player in offense lines"},
        {PLAYERS_DEFENCE, "- Injured player in defense lines"},
        {PLAYERS_POWER_PLAY_5_ON_4, "- Injured player in power play lines"},
        {PLAYERS_POWER_PLAY_5_ON_3, "- Injured player in power play lines"},
        {PLAYERS_POWER_PLAY_4_ON_3, "- Injured player in power play lines"},
        {PLAYERS_PENALTY_KILL_4_ON_5, "- Injured player in penalty killing lines"},
        {PLAYERS_PENALTY_KILL_3_ON_5, "- Injured player in penalty killing lines"},
        {PLAYERS_PENALTY_KILL_3_ON_4, "- Injured player in penalty killing lines"},
        {PLAYERS_4_ON_4, "- Injured player in 4 on 4 lines"},
        {PLAYERS_3_ON_3, "- Injured player in 3 on 3 lines"},
    };
    for (const Scan& scan : kScans)
        if (holdsUnavailable(players[scan.list]))
            add(scan.message);
    if (holdsUnavailable(extraAttackers[side]))
        add("- Injured player in extra attacker spots");
    if (holdsUnavailable(shootoutShooters[side]))
        add("- Injured player in shootout spots");
    // A null goalie was dealt with above and may just be pulled, so only one who is set is asked.
    if (goalie && !goalie->IsGameAvailable())
        add("- Goalie is injured");
    // The heading is added only when there is a fault, which keeps the empty result usable as the
    // all-clear.
    if (faults.isEmpty())
        return faults;
    return QObject::tr("Please check your Lines!") + QStringLiteral("<br><br>") + faults;
}
