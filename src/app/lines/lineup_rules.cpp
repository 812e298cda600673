// The lines editors' shared rules: the ice-time boxes' bounds, editability, the goalie-pull steps, the goalie-start
// ranges, the unit titles, the "Replace With..." list and the roster table's players.
#include "app/lines/lineup_rules.h"

#include "commands/line_slots.h"
#include "database/player_lists.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

// Works out what the lines editors may show and change from the team, the manager, the league
// rules and the tactics, without altering any of them. The goalie-start bounds take two steps:
// goalieStartRanges picks the ranges for the season, and goalieStartRange reads the bounds of one
// weight from them. teamTitleTactics gathers the tactics that lineupUnitTitle puts into a caption.
// The player lists are filtered anew on each call, and a missing team gives an empty list or a
// refusal.
int lineupGameLength(const LeagueRules* rules)
{
    if (!rules || rules->PeriodLength == 0)
        return 60;
    return 3 * int(rules->PeriodLength);
}

int iceTimeBoxMaximum(int box, int gameLength)
{
    return iceTimeGroupSum(box, gameLength);
}

bool lineupEditable(const CTeam* team, const CPersonal* manager)
{
    if (!team || !manager)
        return false;
    // Being on the club's staff is not enough: the job must match as well. The id must not be
    // negative, since that stands for no club.
    if (team->teamType == TEAM_TYPE_CLUB)
        return manager->job == JOB_GM_HEAD_COACH && manager->teamId >= 0 && team->id == manager->teamId;
    if (team->teamType == TEAM_TYPE_NATIONAL)
        return manager->nationalTeamId >= 0 && team->id == manager->nationalTeamId;
    return false;
}

int pullGoaliePosition(int seconds, bool twoGoalsDown)
{
    // Matches exactly and does not round to the nearest step, so a stored time between two steps
    // gives -1.
    for (int position = 0; position < 5; ++position)
        if (int(pullGoalieSeconds(position, twoGoalsDown)) == seconds)
            return position;
    return -1;
}

GoalieStartRanges goalieStartRanges(bool historicalGame, int year)
{
    GoalieStartRanges ranges;
    if (!historicalGame)
        return ranges;
    // The limits are tested in rising order, so each branch covers the years from the previous
    // limit on: 1945 fails the first test and takes the second, with frequency 0 to 1 and playoffs
    // 2 to 4. From 1965 on the defaults stay, as they do for a game that is not historical.
    if (year < 1939) {
        ranges = {0, 0, 3, 4};
    } else if (year < 1957) {
        ranges = {0, 1, 2, 4};
    } else if (year < 1965) {
        ranges = {0, 2, 1, 4};
    }
    return ranges;
}

void goalieStartRange(const GoalieStartRanges& ranges, int weight, int& minimum, int& maximum)
{
    minimum = 0;
    maximum = 4;
    // Numbers 5 and 6 are the positions of the frequency and playoff boxes in goalieStartBoxNames;
    // reordering that list means changing these tests too.
    if (weight == 5) {
        minimum = ranges.frequencyMin;
        maximum = ranges.frequencyMax;
    } else if (weight == 6) {
        minimum = ranges.playoffsMin;
        maximum = ranges.playoffsMax;
    }
}

QStringList goalieStartBoxNames()
{
    return {QStringLiteral("StartHottest"), QStringLiteral("StartBestRested"), QStringLiteral("StartAlternate"),
            QStringLiteral("StartShutout"), QStringLiteral("StartBest"),       QStringLiteral("StartFrequncy"),
            QStringLiteral("StartPlayoffs")};
}

QString lineupUnitTitle(int box, const UnitTitleTactics& t)
{
    static const char* const kCaptions[LINEUP_UNIT_BOX_COUNT] = {
        "EVEN STRENGTH",       "POWER PLAY 5 ON 4",   "POWER PLAY 5 ON 3", "POWER PLAY 4 ON 3", "PENALTY KILL 4 ON 5",
        "PENALTY KILL 3 ON 5", "PENALTY KILL 3 ON 4", "4 ON 4",            "3 ON 3"};
    if (box < 0 || box >= LINEUP_UNIT_BOX_COUNT)
        return QString();
    const QString caption = QLatin1String(kCaptions[box]);
    // A tactic without a name has nothing to show in the brackets: it counts as none.
    const auto shown = [](const CTactic* tactic) { return tactic && !tactic->name.isEmpty(); };
    // Call this only for a tactic that passed shown, because it dereferences the pointer. With
    // figures, a tactic named "Trap" with figure 3 becomes "Trap [3]".
    const auto named = [&](const CTactic* tactic, int figure) {
        return t.withFigures ? QStringLiteral("%1 [%2]").arg(tactic->name).arg(figure) : tactic->name;
    };
    switch (box) {
    case UNIT_BOX_EVEN_STRENGTH:
        if (!shown(t.offence) || !shown(t.defence))
            return caption;
        // The arg overload taking several strings replaces the places in one pass, so a percent
        // sign within a tactic's name is not taken for another place.
        return QStringLiteral("%1 (%2 / %3)").arg(caption, named(t.offence, t.offenceFigure),
                                                   named(t.defence, t.defenceFigure));
    case UNIT_BOX_4_ON_4:
    case UNIT_BOX_3_ON_3:
        if (!shown(t.offence) || !shown(t.defence))
            return caption;
        // Takes the bare names instead of calling named, which keeps the figures out even when
        // withFigures is set.
        return QStringLiteral("%1 (%2 / %3)").arg(caption, t.offence->name, t.defence->name);
    case UNIT_BOX_PP_5_ON_4:
    case UNIT_BOX_PP_5_ON_3:
    case UNIT_BOX_PP_4_ON_3:
        return shown(t.powerPlay) ? QStringLiteral("%1 (%2)").arg(caption, named(t.powerPlay, t.powerPlayFigure)) : caption;
    // Boxes out of range were turned away above, so what remains here is the three penalty-kill
    // boxes.
    default:
        return shown(t.penaltyKill) ? QStringLiteral("%1 (%2)").arg(caption, named(t.penaltyKill, t.penaltyKillFigure))
                             : caption;
    }
}

UnitTitleTactics teamTitleTactics(const CTeam* team)
{
    UnitTitleTactics tactics;
    if (!team)
        return tactics;
    tactics.offence = team->offenceTactic;
    tactics.defence = team->defenceTactic;
    tactics.powerPlay = team->powerPlayTactic;
    tactics.penaltyKill = team->penaltyKillTactic;
    return tactics;
}

QList<CPlayer*> replaceWithCandidates(const CPlayer* selected, const CTeam* team, bool pregame)
{
    QList<CPlayer*> candidates;
    if (!selected || !team || !selected->Dressed || selected->teamId != team->id)
        return candidates;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && player->InRetiredList == 0 && player->teamId == team->id && player->RosterStatus == 0 &&
            player->Dressed && !outOfRunningGame(*player, pregame))
            candidates.append(player);
    // Goalies first, then defence and forwards by position code; equal positions by last name, then by id so the
    // order is the same on every call.
    std::sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->Position != b->Position)
            return a->Position < b->Position;
        const int names = QString::compare(a->GetLastName(), b->GetLastName());
        if (names != 0)
            return names < 0;
        // std::sort does not keep equal elements in their earlier order, so players with the same
        // position and name need this last comparison.
        return a->GetId() < b->GetId();
    });
    return candidates;
}

QString replaceWithEntryText(const CPlayer& player)
{
    return QStringLiteral("%1 %2 %3").arg(player.GetJerseyNumberText(), player.GetPositionShort(false),
                                          player.GetLastName());
}

QList<CPlayer*> lineupTablePlayers(const CTeam* team, bool inGame, bool pregame)
{
    QList<CPlayer*> players;
    if (!team)
        return players;
    // Returns before any filter, so inGame and pregame have no effect for these teams.
    if (team->teamType != TEAM_TYPE_CLUB)
        return team->nationalRoster;
    collectPlayerList(inGame ? PLAYER_LIST_DRESSED : PLAYER_LIST_ROSTER, team, true);
    // g_PlayerResultList is a shared global, so the players are copied into a list of their own
    // instead of handing it out. Whether a player is still in the game matters only to the in-game
    // editor.
    for (CPlayer* player : qAsConst(g_PlayerResultList))
        if (player && !(inGame && outOfRunningGame(*player, pregame)))
            players.append(player);
    return players;
}
