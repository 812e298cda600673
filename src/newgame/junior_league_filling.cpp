// Junior league filling: every junior club is filled to its league's roster maximum with young generated players.
#include "newgame/game_initialiser.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "world/leagues/league.h"
#include "world/leagues/league_junior_structure.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_slots.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Only these three limits count as youth; a limit of 13 or 17 does not.
bool isYouthLimit(int32_t ageLimit)
{
    return ageLimit == 14 || ageLimit == 15 || ageLimit == 16;
}

// A youth age limit is enough for a candidate league. Otherwise it needs a junior structure and a
// limit of 17 to 20, a range the "Elite League" is excused from. Null rules give false, so the
// caller may dereference them after a true result.
bool qualifies(const CLeague& league, const LeagueRules* rules)
{
    const bool candidate = league.m_iLeagueType >= 0 || league.m_sName == QLatin1String("Elite League");
    if (!candidate || !rules)
        return false;
    if (isYouthLimit(rules->MaximumAge))
        return true;
    return HasJuniorStructure(league) && ((rules->MaximumAge >= 17 && rules->MaximumAge <= 20) ||
                                league.m_sName == QLatin1String("Elite League"));
}

}  // namespace

int GameInitialiser::fillJuniorLeagues()
{
    int size = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = team && team->active ? CLeague::get(team->GetLeagueId()) : nullptr;
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (league && league->m_iLeagueType >= 0 && rules && isYouthLimit(rules->MaximumAge))
            ++size;
    }
    m_progress.open(size);

    const QString text = QCoreApplication::translate("GameInitialiser", "Prepare Junior Leagues");
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    int step = 0;
    int added = 0;
    int clubsInNeed = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        const CLeague* league = CLeague::get(team->GetLeagueId());
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (!league || !qualifies(*league, rules))
            continue;
        m_progress.update(++step, text);
        // Counted afresh from the whole player list for each club, so the work grows with clubs
        // times players.
        int count = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->teamId == team->id)
                ++count;
        if (count >= rules->ActiveRoster)
            continue;
        ++clubsInNeed;
        // A roster maximum of 99 is replaced by a target of 50. A club with 60 players then passes
        // the roster test above but gets a need of -10, which the check below stops.
        const int target = rules->ActiveRoster == 99 ? 50 : rules->ActiveRoster;
        const int need = std::min(target - count, 50);
        if (need <= 0)
            continue;
        added += need;

        const bool elite = league->m_sName == QLatin1String("Elite League");
        // The age starts at the league's minimum and moves to one below the maximum when the two
        // are at least two years apart: 16 to 20 gives 19, while 15 to 16 stays at 15. A maximum
        // of 99 or more leaves the minimum in place.
        int age = uint16_t(rules->MinimumAge);
        if (rules->MaximumAge < 99 && rules->MaximumAge > rules->MinimumAge + 1)
            age = rules->MaximumAge - 1;
        if (elite)
            age = 17;
        for (int n = 0; n < need; ++n) {
            CPlayer* player = takePlayerSlot();
            player->GenerateJuniorPlayer(team->id, age, true);
            if (league->m_sName != QLatin1String("Midget")) {
                const int playerAge = player->GetAge();
                // Makes the player a year older where the limit leaves room. With a limit of 20
                // and a start in September, a 19-year-old born in March becomes 20, but one born
                // in November stays 19. An 18-year-old is moved whatever his month. The result
                // never exceeds the limit.
                if (playerAge < rules->MaximumAge &&
                    (player->birthDate.month() < today.month() || playerAge < rules->MaximumAge - 1))
                    player->birthDate = player->birthDate.addYears(-1);
            }
            if (rules->MaximumAge == 14)
                player->AssignToJuniorTeam();
        }
    }
    // The club count includes clubs that were below their roster maximum but already had the
    // replacement target of 50, so it can exceed the clubs that received players.
    if (g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("Prepare Junior Leagues: added %1 players to %2 teams.")
                                      .arg(added)
                                      .arg(clubsInNeed));
    m_progress.close();
    return added;
}
