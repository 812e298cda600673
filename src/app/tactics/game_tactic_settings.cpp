// The global tactic settings on the running game's copy of a side.
#include "app/tactics/game_tactic_settings.h"

#include "app/lines/lineup_rules.h"
#include "commands/line_settings.h"
#include "engine/sim.h"
#include "engine/tactic_template.h"

#include <QtCore/QCoreApplication>

namespace {

enum Setting { ShotTargeting, OffRisk, Tempo, PullOne, PullTwo, GoalieSwitch, OffZone, DefZone, Matching, None };

Setting settingOf(const QString& combo, int* line)
{
    *line = -1;
    const struct {
        const char* name;
        Setting setting;
    } plain[] = {{"ShotTargeting", ShotTargeting}, {"OffRisk", OffRisk},       {"Tempo", Tempo},
                 {"PullGoalie", PullOne},          {"PullGoalie2", PullTwo},    {"GoalieSwitch", GoalieSwitch}};
    // The whole name is compared, so "PullGoalie" cannot catch "PullGoalie2".
    for (const auto& each : plain)
        if (combo == QLatin1String(each.name))
            return each.setting;
    const struct {
        const char* prefix;
        Setting setting;
    } groups[] = {{"off_zone_fo_", OffZone}, {"def_zone_fo_", DefZone}, {"line_matching_", Matching}};
    for (const auto& group : groups) {
        if (!combo.startsWith(QLatin1String(group.prefix)))
            continue;
        bool ok = false;
        // An empty or non-numeric rest fails the conversion, and "line_matching_5" fails the
        // range, so both end as None.
        const int n = combo.mid(int(qstrlen(group.prefix))).toInt(&ok);
        if (!ok || n < 1 || n > 4)
            return None;
        *line = n - 1;
        return group.setting;
    }
    return None;
}

// Gives the first element of the side's four ranks, which the callers index by line. The other
// settings have no group and get null, so callers come here only from the three group cases.
uint16_t* groupOf(CSim& sim, int side, Setting setting)
{
    switch (setting) {
    case OffZone: return sim.offZoneFaceoffRank[side];
    case DefZone: return sim.defZoneFaceoffRank[side];
    case Matching: return sim.lineMatching[side];
    default: return nullptr;
    }
}

// The number of positions of a combo; valid positions run from 0 to one less. The default of 5
// covers risk, tempo, both pull times and the goalie switch, while None has 0 so that no position
// fits it.
int entryCount(Setting setting)
{
    switch (setting) {
    case ShotTargeting: return 4;
    case OffZone:
    case DefZone:
    case Matching: return 4;
    case None: return 0;
    default: return 5;
    }
}

}  // namespace

int gameGlobalTacticPosition(const CSim& sim, bool home, const QString& combo)
{
    int line = -1;
    const Setting setting = settingOf(combo, &line);
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    int position = -1;
    switch (setting) {
    case ShotTargeting: position = home ? sim.homeShotTargeting : sim.awayShotTargeting; break;
    case OffRisk: position = sim.offRisk[side]; break;
    case Tempo: position = (home ? sim.homeStrategyValues : sim.awayStrategyValues)[5]; break;
    // The four pull times lie as home first, home second, away first, away second.
    // pullGoaliePosition already answers with a position, so these two cases return without the
    // range check below.
    case PullOne: return pullGoaliePosition(sim.pullGoalieTime[home ? 0 : 2], false);
    case PullTwo: return pullGoaliePosition(sim.pullGoalieTime[home ? 1 : 3], true);
    // Stored values 3 to 7 become positions 0 to 4. A smaller value goes negative here and is
    // turned into -1 by the check at the end.
    case GoalieSwitch: position = int(home ? sim.homeGoalieHookGoals : sim.awayGoalieHookGoals) - 3; break;
    case OffZone:
    case DefZone:
    // Ranks are stored from 1, so rank 1 is position 0 and an unset 0 becomes -1. The const_cast
    // serves only to share groupOf with the storing method; nothing is written through it.
    case Matching: position = int(groupOf(const_cast<CSim&>(sim), side, setting)[line]) - 1; break;
    case None: return -1;
    }
    return position >= 0 && position < entryCount(setting) ? position : -1;
}

bool storeGameGlobalTactic(CSim& sim, bool home, const QString& combo, int position)
{
    int line = -1;
    const Setting setting = settingOf(combo, &line);
    // All checks come before the first write, so a refused position leaves the game's copy as it
    // was. They also keep the casts to uint16_t below free of negative values.
    if (setting == None || position < 0 || position >= entryCount(setting))
        return false;
    const int side = home ? SIDE_HOME : SIDE_AWAY;
    uint16_t* strategy = home ? sim.homeStrategyValues : sim.awayStrategyValues;
    switch (setting) {
    case ShotTargeting: (home ? sim.homeShotTargeting : sim.awayShotTargeting) = uint16_t(position); break;
    case OffRisk:
        // The risk lives twice in the game: for the line deployment and for the strategy of the side.
        sim.offRisk[side] = uint16_t(position);
        strategy[4] = uint16_t(position);
        break;
    case Tempo: strategy[5] = uint16_t(position); break;
    case PullOne: sim.pullGoalieTime[home ? 0 : 2] = pullGoalieSeconds(position, false); break;
    case PullTwo: sim.pullGoalieTime[home ? 1 : 3] = pullGoalieSeconds(position, true); break;
    // The reverse of the reading above: position 0 is stored as 3, position 4 as 7. Both offsets
    // must change together.
    case GoalieSwitch: (home ? sim.homeGoalieHookGoals : sim.awayGoalieHookGoals) = uint16_t(position + 3); break;
    case OffZone:
    case DefZone:
    // The whole group is handed over, not just one rank, because a new rank for one line can
    // affect the others. The result is passed on as the answer.
    case Matching: return choosePriority(groupOf(sim, side, setting), line, position);
    case None: return false;
    }
    return true;
}

QString tacticStyleText(int kind, int value)
{
    // Rows follow the kind and columns the value. The first three kinds have three texts, and the
    // null entries mark the values they lack.
    static const char* const kTexts[4][5] = {
        {"Dump", "Skate", "Pass", nullptr, nullptr},
        {"Shoot", "Neutral", "Pass", nullptr, nullptr},
        {"Avoid Penalties", "Normal Play", "Physical Play", nullptr, nullptr},
        {"Very Passive", "Passive", "Normal", "Active", "Very Active"}};
    // The null test must come last, after both indexes are known to be in range. Kind 0 with value
    // 3 passes the ranges but hits a null entry and gives an empty text.
    if (kind < 0 || kind > 3 || value < 0 || value > 4 || !kTexts[kind][value])
        return QString();
    return QCoreApplication::translate("GameLineupScreen", kTexts[kind][value]);
}
