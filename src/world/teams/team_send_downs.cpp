// Send-downs of a computer-run club: players leave the active roster for a farm team, waivers, the reserve
// list or the injury list when the roster is over the league's limit or the payroll over the cap.
#include "world/teams/team_roster_support.h"

#include "foundation/trace_log.h"
#include "world/club_members.h"
#include "world/leagues/league_day_calls.h"

namespace {

using namespace roster;

// Working state shared by the steps of one KiSendDownPlayers run. That method fills it by position
// in a braced list, so a field added or moved here must be added or moved there too. The deficit,
// the prospect surplus and the injured tallies change as players go; the other fields stay as set.
struct SendDownContext
{
    CTeam* club;
    CLeague* league;
    const LeagueRules* rules;
    // The farm whose league has the highest level; farmB is the next one. Either is null when the
    // club has fewer farms, and a third farm is not used.
    CTeam* farmA;
    CTeam* farmB;
    bool hasFarm;
    // When set, a group that is not over its target gives up no tryouts and no defencemen or
    // forwards in the normal passes. When clear, those passes may reach into groups that are
    // within their target.
    bool positionAware;
    bool protectRecent;
    int32_t deficit;  // positive: over the cap
    // Prospects that can still go in this run. It starts at zero or below when the club holds no
    // more than its minimum, and then prospectMayGo refuses every prospect while the rule applies.
    int32_t prospectSurplus;
    // Injured players still standing in the roster lists, by group: goalies, defence, forwards.
    // Each one raises his group's target by one, so that he does not push out a fit player.
    int injured[3];
};

bool countsAgainstLimit(const SendDownContext& ctx, const CPlayer* player)
{
    return player->CountsAgainstRosterLimit(ctx.club);
}

// Recently acquired good players are protected in the first run; a no-movement clause always protects.
bool passedOver(const SendDownContext& ctx, const CPlayer* player)
{
    if (hasNoMovementClause(player))
        return true;
    if (!ctx.protectRecent)
        return false;
    // Without a contract, or with an invalid date on either side, the player does not count as
    // recent. A contract 119 days old still protects him and one of 120 days no longer does, and
    // then only if the club rates him 6.5 or better.
    const Contract* contract = player->GetContract(false, false);
    const bool recent = contract && contract->CreatedDate.isValid() && today().isValid() &&
                        contract->CreatedDate.daysTo(today()) < 120;
    return recent && player->GetPerceivedAbility(ctx.club, ctx.league) >= 6.5;
}

// Each farm the club has must count the player's franchise among its parents. With two farms a
// mismatch at either one keeps him up. Without farms the question does not arise and everybody
// passes.
bool belongsBelow(const SendDownContext& ctx, const CPlayer* player)
{
    if (!ctx.hasFarm)
        return true;
    if (ctx.farmA && !ctx.farmA->IsParentTeam(player->FranchiseId))
        return false;
    return !ctx.farmB || ctx.farmB->IsParentTeam(player->FranchiseId);
}

// The prospect rule: a prospect may go only while the club holds more than its minimum.
bool prospectMayGo(SendDownContext& ctx, const CPlayer* player, bool ruleApplies)
{
    if (!ruleApplies || !ctx.club->IsProspect(player))
        return true;
    if (ctx.prospectSurplus <= 0)
        return false;
    // A yes uses up one place of the surplus, so callers ask this last, after every other test has
    // passed. With 6 prospects and a minimum of 4 the surplus is 2: two prospects get a yes and
    // the third is refused.
    --ctx.prospectSurplus;
    return true;
}

// Ranks a list weakest first as the send-downs see it.
void rankWeakestFirst(const SendDownContext& ctx, QList<CPlayer*>& players, bool waiverBonus)
{
    const bool farmClub = ctx.club->HasParentTeam();
    // sortValue is a scratch field on the player himself, and each ranking overwrites the one
    // before. It has to be filled and sorted in one go and cannot be relied on after another
    // ranking has run.
    for (CPlayer* player : players) {
        if (farmClub) {
            player->sortValue = player->GetPerceivedAbility(ctx.club, ctx.league);
            // On a club that has a parent, a player of another franchise ranks a quarter higher
            // than he is rated. Such a player at 6.0 counts as 7.5 and so stays ahead of the
            // club's own man at 7.0.
            if (player->FranchiseId != ctx.club->id)
                player->sortValue *= 1.25;
        } else {
            player->sortValue = player->GetPerceivedAbility(nullptr, ctx.league);
            // Half a point in favour of a player who would have to pass waivers: rated 6.0 he
            // ranks at 6.5, so a man at 6.3 who is exempt goes before him.
            if (waiverBonus && player->IsWaiverEligible(true, false))
                player->sortValue += 0.5;
        }
    }
    sortAscending(players);
}

// Turns the sign round: a cap change of -800 on leaving is a relief of 800, which takes a deficit
// of 500 to -300. A tryout relieves nothing.
int32_t reliefOf(const CPlayer* player)
{
    return player->HasTryoutContract() ? 0 : -capChangeOnAssignment(player, false);
}

// He stays with the same club, which is why the transaction names it on both sides; only his
// status changes to 3, the reserve list. Taking him out of the position lists and adjusting the
// payroll is left to the caller.
void toReserveList(CTeam& club, CPlayer* player)
{
    club.RemoveCaptain(player->id);
    player->RosterStatus = 3;
    player->Dressed = false;
    club.RemoveFromLines(player->id);
    player->AddTransaction(11, player->id, club.id, club.id, QObject::tr("Sent To Reserve"), 0);
}

// One normal pass over a position group: up to `wanted` players not chosen yet.
void normalPass(SendDownContext& ctx, const QList<CPlayer*>& group, int wanted, QList<CPlayer*>& chosen,
                bool prospectRule)
{
    // Ranking works on a copy, so the club's own position list keeps its order.
    QList<CPlayer*> ranked = group;
    rankWeakestFirst(ctx, ranked, true);
    int added = 0;
    for (CPlayer* player : qAsConst(ranked)) {
        if (added >= wanted)
            break;
        // While the club is within the cap, sending down a man who does not count against the
        // roster limit would gain nothing, so he is skipped. Over the cap he may go as well, for
        // the sake of his cap hit. A skipped player does not use up a wanted place; the search
        // goes on to the next weakest.
        if (player->HasTryoutContract() || passedOver(ctx, player) || !belongsBelow(ctx, player) ||
            !player->CanBeAssignedToAffiliate() || (ctx.deficit <= 0 && !countsAgainstLimit(ctx, player)) ||
            chosen.contains(player))
            continue;
        if (!prospectMayGo(ctx, player, prospectRule))
            continue;
        chosen.append(player);
        ++added;
    }
}

}  // namespace

// Takes the number of players to lose and the cap room, which is negative when the club is over
// the cap. Tryouts and injured players are dealt with first and lower the count; then candidates
// are chosen by group, ordered by relief where the cap matters, and moved one by one. Without a
// league or its rules nothing happens. The second run at the end passes protectRecent as false, so
// the method calls itself at most once.
void CTeam::KiSendDownPlayers(uint16_t countIn, int32_t capRoom, bool positionAware, bool protectRecent)
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules)
        return;
    int count = countIn;

    // 1. Farm teams by the level of their league, the injured players and the prospect surplus.
    QList<CTeam*> farms = GetFarmTeams(false);
    // The stable sort keeps farms of equal level in the order GetFarmTeams returned them.
    std::stable_sort(farms.begin(), farms.end(),
                     [](const CTeam* a, const CTeam* b) { return leagueOf(a)->m_dLevel > leagueOf(b)->m_dLevel; });
    SendDownContext ctx{this, league, rules, farms.value(0, nullptr), farms.value(1, nullptr), !farms.isEmpty(),
                        positionAware, protectRecent, -capRoom,
                        int32_t(prospectCount) - int32_t(rules->MinProspects), {0, 0, 0}};
    QList<CPlayer*> injuredList;
    // A call that is only about the cap, with no count and no cap room, gathers nobody here. The
    // injured tallies then stay at zero and groups are measured against their bare targets.
    if (count > 0 || capRoom > 0) {
        for (int group = 0; group < 3; ++group)
            for (CPlayer* player : qAsConst(listOfGroup(*this, group)))
                if (!player->IsGameAvailable() && !player->HasTryoutContract() && !player->retired &&
                    countsAgainstLimit(ctx, player)) {
                    injuredList.append(player);
                    ++ctx.injured[group];
                }
    }
    // Reads the list's present size, so the answer changes as players leave. With a target of 2
    // goalies, 3 listed and 1 of them injured, 3 > 2 + 1 is false and the group is not over.
    const auto groupOverTarget = [&](int group) {
        return listOfGroup(*this, group).size() > int(targetOfGroup(league, group)) + ctx.injured[group];
    };

    // 2. Over the cap the recall of the organisation's other players counts too; else tryouts go first.
    if (ctx.deficit > 0 && !positionAware) {
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->FranchiseId == id && !player->HasTryoutContract() && !player->retired &&
                player->IsGameAvailable() &&
                ((player->teamId >= 0 && player->teamId != id) || (player->teamId == id && player->RosterStatus == 1)))
                ctx.deficit += capChangeOnAssignment(player, true);
    } else if (ctx.deficit <= 0 && count > 0) {
        // The tryouts are gathered in a list of their own before the first is removed, so that no
        // removal happens inside a loop over the roster lists.
        QList<CPlayer*> tryouts;
        for (int group = 0; group < 3; ++group)
            for (CPlayer* player : qAsConst(listOfGroup(*this, group)))
                if (player->HasTryoutContract()) {
                    player->sortValue = player->GetPerceivedAbility(nullptr, league);
                    tryouts.append(player);
                }
        sortAscending(tryouts);
        for (CPlayer* player : qAsConst(tryouts)) {
            if (count <= 0)
                break;
            const int group = groupOf(player->Position);
            if (positionAware && !groupOverTarget(group))
                continue;
            if (!prospectMayGo(ctx, player, true))
                continue;
            const bool injured = injuredList.removeOne(player);
            RemoveTryoutPlayer(player);
            --count;
            if (injured)
                --ctx.injured[group];
        }
    }

    // 3. Injured players go to the injury list first.
    if (count > 0 && rules->ActiveRoster != 0 && rules->ActiveRoster < 99 && !injuredList.isEmpty()) {
        for (CPlayer* player : qAsConst(injuredList)) {
            if (count <= 0)
                break;
            if (player->retired || player->HasTryoutContract() || !countsAgainstLimit(ctx, player))
                continue;
            const int group = groupOf(player->Position);
            if (IsProspect(player)) {
                if (ctx.prospectSurplus <= 0) {
                    // A prospect the club cannot spare stays in the list but no longer raises the
                    // target. With 3 listed, a target of 2 and him as the one injured, the group
                    // now counts as over: 3 > 2.
                    --ctx.injured[group];
                    continue;
                }
                --ctx.prospectSurplus;
            }
            MoveToInjuryList(player);
            RemoveFromLines(player->id);
            player->Dressed = false;
            --count;
            // The tally falls here and the loop below shortens the list, so the group's standing
            // against its target stays the same. Doing only one of the two would make the group
            // look too full or too thin.
            --ctx.injured[group];
        }
        for (int group = 0; group < 3; ++group) {
            QList<CPlayer*>& list = listOfGroup(*this, group);
            // Runs from the end because removeAt shifts the entries behind the removed one. The
            // club's prospect and foreigner counters are lowered along with the list and kept from
            // going below zero.
            for (int i = list.size() - 1; i >= 0; --i) {
                CPlayer* player = list.at(i);
                if (player->RosterStatus != 1 || !countsAgainstLimit(ctx, player) || player->HasTryoutContract())
                    continue;
                list.removeAt(i);
                if (IsProspect(player) && prospectCount > 0)
                    --prospectCount;
                if (league->IsPlayerForeigner(player, this) && foreignerCount > 0)
                    --foreignerCount;
            }
        }
    }

    // 4. Candidates per position group.
    QList<CPlayer*> chosen;
    if (count > 0 || ctx.deficit >= 1) {
        const int goalieTarget = targetOfGroup(league, 0);
        if (groupOverTarget(0)) {
            QList<CPlayer*> ranked = rosterGoalies;
            rankWeakestFirst(ctx, ranked, false);
            // Only the goalies inside this window are looked at, and one who is passed over is not
            // replaced by the next. With 4 goalies and a target of 2, the two weakest are
            // examined; if one has a no-movement clause, at most one is chosen.
            const int window = rosterGoalies.size() - goalieTarget;
            for (int i = 0; i < window && i < ranked.size(); ++i) {
                CPlayer* player = ranked.at(i);
                if (player->HasTryoutContract() || (ctx.deficit <= 0 && !countsAgainstLimit(ctx, player)) ||
                    passedOver(ctx, player) || !belongsBelow(ctx, player) || !prospectMayGo(ctx, player, true))
                    continue;
                chosen.append(player);
            }
        }
        int foreignAdded[3] = {0, 0, 0};
        const uint16_t limit = foreignerLimitOf(*this, league, rules);
        if (limit < 99) {
            // The foreigner excess is shared by defence and forwards, while each group has its own
            // surplus over target. This first round only notes names; the second ranks both groups
            // together and applies the franchise and prospect rules, so prospect places are spent
            // only on those really chosen.
            int excess = int(foreignerCount) - int(limit);
            QList<CPlayer*> noted;
            for (int group = 1; group <= 2; ++group) {
                if (!groupOverTarget(group))
                    continue;
                QList<CPlayer*> ranked = listOfGroup(*this, group);
                rankWeakestFirst(ctx, ranked, group == 2);
                int surplus = ranked.size() - int(targetOfGroup(league, group));
                for (CPlayer* player : qAsConst(ranked)) {
                    if (excess <= 0 || surplus <= 0 || player->HasTryoutContract())
                        break;
                    if (league->IsPlayerForeigner(player, this) && !passedOver(ctx, player) &&
                        belongsBelow(ctx, player) && player->CanBeAssignedToAffiliate()) {
                        noted.append(player);
                        --excess;
                        --surplus;
                    }
                }
            }
            rankWeakestFirst(ctx, noted, true);
            int foreignExcess = int(foreignerCount) - int(limit);
            for (CPlayer* player : qAsConst(noted)) {
                if (foreignExcess <= 0)
                    break;
                if (player->FranchiseId != id || player->HasTryoutContract() || passedOver(ctx, player) ||
                    !prospectMayGo(ctx, player, true))
                    continue;
                chosen.append(player);
                --foreignExcess;
                // Foreigners chosen here already count towards the group's surplus, so the normal
                // pass below asks for that many fewer.
                ++foreignAdded[groupOf(player->Position)];
            }
        }
        const auto runNormalPasses = [&](bool prospectRule) {
            for (int group = 1; group <= 2; ++group) {
                if (!groupOverTarget(group) && positionAware)
                    continue;
                const QList<CPlayer*>& list = listOfGroup(*this, group);
                int wanted = list.size() - int(targetOfGroup(league, group)) - foreignAdded[group];
                // Without regard to position, a group with no surplus may still give up all but
                // one of its players: 7 listed against a target of 7 gives 0, which becomes 6.
                // With positionAware set, a value of zero or less makes the pass choose nobody.
                if (wanted < 1 && !positionAware)
                    wanted = list.size() - 1;
                normalPass(ctx, list, wanted, chosen, prospectRule);
            }
        };
        runNormalPasses(true);
        // The minimum of prospects gives way only when goalies, foreigners and the first passes
        // together produced no candidate at all.
        if (chosen.isEmpty())
            runNormalPasses(false);
    }

    // 5. Over the cap the largest relief goes first.
    if (ctx.deficit > 0 || !positionAware) {
        for (CPlayer* player : chosen)
            player->sortValue = reliefOf(player);
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const CPlayer* a, const CPlayer* b) { return a->sortValue > b->sortValue; });
        // If one player alone relieves more than the whole deficit, he goes and the others stay.
        // The list is sorted by relief, so the first match is the largest. The break has to follow
        // at once, because the assignment replaces the list being walked.
        if (!positionAware && count == 0) {
            for (CPlayer* player : qAsConst(chosen))
                if (!player->HasTryoutContract() && reliefOf(player) > ctx.deficit) {
                    chosen = {player};
                    break;
                }
        }
        // A pure cap call arrives with a count of zero, which would keep the moving loop from
        // starting.
        if (count == 0 && ctx.deficit > 0)
            count = 1;
    }

    // 6. Moving.
    const bool overCapAtStart = ctx.deficit > 0;
    const bool offseason = league->m_nSeasonPhase == SEASON_OFFSEASON;
    const uint16_t limit = foreignerLimitOf(*this, league, rules);
    int handled = 0;
    for (int i = 0; i < chosen.size() && handled < count; ++i) {
        CPlayer* player = chosen.at(i);
        if (player->HasTryoutContract())
            break;
        // While the club is over its foreigner limit only foreigners may leave. With a limit of 4
        // and 6 on the roster, others are passed over until two foreigners have gone; a player
        // passed over is not returned to in this run.
        if (limit < 99 && foreignerCount > limit && !league->IsPlayerForeigner(player, this))
            continue;
        bool released = false;
        bool retiredNow = false;
        // The player who actually leaves. The release branch may put another in his place, and the
        // bookkeeping after the move follows this pointer.
        CPlayer* moved = player;
        // What the move relieves is read while he still counts where he is: once he plays on the farm, has
        // retired or sits on the reserve list his cap hit here is gone, and a deficit read afterwards would
        // never fall, sending the whole roster down for the smallest overage.
        int32_t relief = reliefOf(player);
        bool prospect = IsProspect(player);
        bool foreigner = league->IsPlayerForeigner(player, this);
        if (player->CanBeAssignedToAffiliate()) {
            CTeam* target = nullptr;
            if (ctx.farmA && ctx.farmA->IsEligiblePlayer(player, true, false))
                target = ctx.farmA;
            else if (ctx.farmB && ctx.farmB->IsEligiblePlayer(player, true, false))
                target = ctx.farmB;
            if (!ctx.hasFarm) {
                toReserveList(*this, player);
            } else if (target) {
                // A veteran may retire instead; a retirement on 30 June gives him a new id in the retired list.
                const int32_t playerId = player->id;
                const bool parentOfTarget = target->IsParentTeam(player->FranchiseId);
                bool sendDown = false;
                if (player->IsWaiverEligible(true, false)) {
                    if (player->DecidesToRetire()) {
                        player->Retire();
                        retiredNow = true;
                    } else {
                        // Going on waivers counts as a completed move: the bookkeeping below takes
                        // him off the roster lists and the payroll just as it does for a direct
                        // send-down.
                        league->MoveOnWaiver(player, rules->WaiverCounter, target->id);
                    }
                } else {
                    if (!parentOfTarget)
                        player->RemoveFromFranchiseRoster();
                    RemoveCaptain(player->id);
                    if (player->DecidesToRetire()) {
                        player->Retire();
                        retiredNow = true;
                    } else {
                        sendDown = true;
                    }
                }
                if (sendDown) {
                    setPlayerClub(*player, target->id);
                    target->AssignJerseyNumber(player);
                    player->RosterStatus = 0;
                    player->Dressed = false;
                    player->AddTransaction(11, player->id, id, target->id, QObject::tr("Sent Down"), 0);
                    if (target->IsHumanControlled()) {
                        target->sentDownPlayer = player->id;
                        player->AddHappinessModifier(0, 0);
                    }
                    const CLeague* targetLeague = leagueOf(target);
                    if (!parentOfTarget && targetLeague && targetLeague->m_bPlayable)
                        target->AddToFranchiseRoster(player);
                }
                RemoveFromLines(playerId);
                RemoveCaptain(playerId);
            } else if (player->FranchiseId != id || !(offseason || rules->BuyoutRegSeason)) {
                // No farm takes him, and he either belongs to another franchise or cannot be
                // bought out at this point of the season, so he stays where he is.
                ++count;
                continue;
            } else if (rules->UnconditionalWaivers && rules->UsesWaivers && rules->WaiverCounter != 0) {
                league->MoveOnWaiver(player, rules->WaiverCounter, -2);
                RemoveFromLines(player->id);
                RemoveCaptain(player->id);
            } else {
                // A clearly weaker later candidate of the organisation goes instead of him.
                const double potential = player->GetPerceivedPotential(this, league);
                int weakest = -1;
                for (int j = i + 1; j < chosen.size(); ++j) {
                    const CPlayer* later = chosen.at(j);
                    if (later->FranchiseId != id || later->teamId != player->teamId || later->RosterStatus == 3)
                        continue;
                    if (weakest < 0 || later->GetPerceivedPotential(this, league) <
                                           chosen.at(weakest)->GetPerceivedPotential(this, league))
                        weakest = j;
                }
                // The gap must be more than one point. Against a potential of 6.0, a later
                // candidate at 4.5 goes instead, while one at 5.2 does not and the first man is
                // released himself.
                if (weakest >= 0 && chosen.at(weakest)->GetPerceivedPotential(this, league) < potential - 1.0) {
                    // The substitute always stands behind the current index, so taking him out
                    // leaves the loop's position intact and keeps him from being handled twice.
                    // Relief, prospect and foreigner flags are read again because they now have to
                    // describe him.
                    moved = chosen.takeAt(weakest);
                    relief = reliefOf(moved);
                    prospect = IsProspect(moved);
                    foreigner = league->IsPlayerForeigner(moved, this);
                }
                moved->Dressed = false;
                RemoveFromLines(moved->id);
                RemoveCaptain(moved->id);
                released = true;
            }
        } else if (ctx.hasFarm) {
            // With farms present, a player who cannot be assigned to them is skipped without
            // counting as handled; the reserve list is used only by a club without farms.
            continue;
        } else {
            toReserveList(*this, player);
        }
        if (released)
            ReleasePlayer(moved, true);
        ++handled;
        if (prospect && prospectCount > 0)
            --prospectCount;
        if (foreigner && foreignerCount > 0)
            --foreignerCount;
        // The loop walks the separate list of chosen players, so removing him from the roster
        // lists does not disturb it.
        RemoveFromRosterLists(moved);
        payroll -= relief;
        ctx.deficit -= relief;
        if (g_trace_mode && !retiredNow && league->m_iId == 0 && moved->IsWaiverEligible(true, false) &&
            moved->GetPerceivedAbility(this, league) > 8.0)
            writeTraceLine(QStringLiteral("TRANSACTION TOP PLAYER TO MINORS -> %1  (%2)")
                               .arg(moved->GetFullName(), today().toString(Qt::TextDate)));
        // A run that began over the cap goes on until the deficit is gone or the candidates run
        // out. With a deficit of 500, a count of 1 and reliefs of 300, 250 and 100, the first move
        // leaves 200 and raises the count to 2; the second leaves -50 and the loop ends.
        if (overCapAtStart && ctx.deficit > 0)
            ++count;
    }
    // 7. A second run without the protection of recent acquisitions looks afresh at the reduced roster; moves
    // do not lower count, so it asks for as many again and its position test decides.
    if (protectRecent && (ctx.deficit > 0 || count != 0))
        KiSendDownPlayers(uint16_t(std::min(count, 65535)), -ctx.deficit, positionAware, false);
}
