// The All-Star Game's news: the two all-star teams' rosters, dated by the game itself.
#include "news/all_star_news.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "news/award_news.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// The city of the first active club whose home is the arena; empty when no club plays there.
QString cityOfArena(int32_t arenaId)
{
    // The first match in list order wins. A club whose city cannot be found is passed over, so a
    // later club in the same arena can still supply the name.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->arenaId == arenaId)
            if (const City* city = City::get(team->cityId))
                return city->GetName();
    return QString();
}

// Gives one player's entry without the line break, which the caller adds. "Free Agent" covers a
// player without a club and also one whose club belongs to no known league.
QString rosterLine(const CPlayer& player)
{
    const CTeam* club = player.GetTeamId() >= 0 ? CTeam::get(player.GetTeamId()) : nullptr;
    const bool inLeague = club && CLeague::get(club->GetLeagueId());
    const QString start = QStringLiteral("%1 (%2), Age: %3, ")
                              .arg(awardPersonLink(player), player.GetPositionShort(false), QString::number(player.GetAge()));
    // inLeague can be true only when club is set, so the pointer is used on that branch alone.
    return start + (inLeague ? QStringLiteral("Team: %1").arg(QString(club->GetLinkText(true, false, false, false)))
                             : QStringLiteral("Free Agent"));
}

}  // namespace

// Reads the teams' nationalRoster lists without changing them, so they must be filled before the
// call.
void PostAllStarRosters(const CLeague* league, const Game* game)
{
    if (!league || !game)
        return;
    const LeagueRules* rules = league_calendar::rulesOf(*league);
    // A league without rules falls back to the plain heading with the team's name.
    const bool captainsDraft = rules && rules->AllStarTeamFormat == 2;
    // The game's own date: the rosters are made the day before it.
    const QDate date = game->GetDate();
    const QString year = QString::number(date.year());
    const QString abbreviation = league->GetAbbreviation();
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 3, SenderLeague, league->GetId());
    m->SetTitle(QStringLiteral("Rosters announced for %1 %2 All-Star Game").arg(year, abbreviation));
    QString body = QStringLiteral("The %1 announced today its rosters for the %2 %3 All-Star Game, scheduled for %4")
                       .arg(league->GetName(), year, abbreviation, dateText(date, false));
    // Without an arena the sentence ends with the date.
    if (const Arena* arena = game->m_iArenaId >= 0 ? Arena::get(game->m_iArenaId) : nullptr) {
        const QString city = cityOfArena(game->m_iArenaId);
        body += city.isEmpty() ? QStringLiteral(" at %1").arg(arena->GetName())
                               : QStringLiteral(" at %1 in %2").arg(arena->GetName(), city);
    }
    body += QStringLiteral("<br><br>");
    for (const CTeam* team : league->GetAllStarTeams()) {
        if (!team)
            continue;
        body += QStringLiteral("<br>");
        // The captain is whoever stands first in the roster, so its order matters. value(0) gives
        // null for an empty roster, which leads to the plain heading. He is listed again below
        // among the players of his position.
        const CPlayer* captain = team->nationalRoster.value(0);
        body += captainsDraft && captain
                    ? QStringLiteral("%1, Captain of %2, has drafted the following players:")
                          .arg(captain->GetFullName(), team->GetFullName(-1))
                    : QStringLiteral("%1:").arg(team->GetFullName(-1));
        body += QStringLiteral("<br><br>");
        // Both bounds are inclusive: position 2 falls under defence and position 4 under forwards.
        // A negative position, or one above 99, fits no group and that player is left out.
        const struct { const char* heading; int low, high; } groups[] = {
            {"Goalies:", 0, 0}, {"Defender:", 1, 2}, {"Forwards:", 3, 99}};
        // Walks the whole roster once per group, which keeps the roster's order inside each group.
        // A heading appears even when no player follows it.
        for (const auto& group : groups) {
            body += QString::fromLatin1(group.heading) + QStringLiteral("<br>");
            for (const CPlayer* player : team->nationalRoster)
                if (player && player->Position >= group.low && player->Position <= group.high)
                    body += rosterLine(*player) + QStringLiteral("<br>");
        }
    }
    // Body and league are set before DeliverMessage gets the message, and the pointer is not used
    // afterwards.
    m->SetBody(body);
    m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}
