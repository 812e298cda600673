// The central scouting bureau's league news: futures list, draft watch list, midseason and final rankings.
#include "news/central_scouting_news.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Level stamped on each message that bureauNews builds, so a change here affects all four items at
// once.
constexpr uint8_t kBureauNewsLevel = 3;
// Upper bound for the prospects named in the message text; the futures list itself keeps all its
// active players.
constexpr int kFuturesNamed = 5;
// The lists in CLeague::m_lScoutingLists: final rankings 0-3, midseason 4-7, in the order North-American
// skaters, North-American goalies, European skaters, European goalies.
constexpr int kFinalFirst = 0;
// leaders adds 0 to 3 to this base, so the midseason item reads lists 4 to 7 and the final one
// lists 0 to 3.
constexpr int kMidseasonFirst = 4;

const char* const kListLinkStyle = "style=\"color: #3EC6EF; font-family: Roboto; text-decoration:none;font-weight:bold\"";

// The screen number becomes the end of the link target: listLink(3) leads to central_scouting_3.
// The futures list passes 1, the watch list 2, the midseason rankings 3 and the final rankings 4.
QString listLink(int screen)
{
    return QStringLiteral("<a href=central_scouting_%1 %2> View complete List </a>").arg(screen).arg(QLatin1String(kListLinkStyle));
}

// Turns an id from a scouting list into a player who may be named. An unknown id, a free slot or a
// retired player gives null, so callers have to test the result.
CPlayer* activePlayer(int32_t id)
{
    CPlayer* player = CPlayer::get(id);
    return player && !player->IsSlotFree() && !player->retired ? player : nullptr;
}

QString playerLink(const CPlayer& player, bool shortName)
{
    return player.GetLinkHtml(shortName ? 0u : uint32_t(LINK_FULL_NAME));
}

// "Position Name of the Club of the League", shorter as the club or its league is unknown.
QString skaterDescription(const CPlayer& player, bool shortName, bool clubNickname = true)
{
    // The league is reached only through the club. A player without a club therefore has neither,
    // and the sentence falls to its shortest form.
    const CTeam* team = CTeam::get(player.teamId);
    const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
    const QString link = playerLink(player, shortName);
    // All four values go in with one arg call, which replaces the markers in a single pass. A
    // percent sign followed by a digit inside a name or link is therefore not mistaken for a
    // marker.
    if (team && league)
        return QStringLiteral("%1 %2 of the %3 of the %4")
            .arg(player.GetPositionName(), link, team->GetLinkText(clubNickname, false, false, false),
                 league->GetLink(false, false));
    if (team)
        return QStringLiteral("%1 %2 of the %3").arg(player.GetPositionName(), link, team->GetLinkText(clubNickname, false, false, false));
    return QStringLiteral("%1 %2").arg(player.GetPositionName(), link);
}

// Takes the same three steps as skaterDescription but leaves out the position, since the sentences
// around it already speak of goalies. Without a club just the link remains.
QString goalieDescription(const CPlayer& player, bool shortName)
{
    const CTeam* team = CTeam::get(player.teamId);
    const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
    const QString link = playerLink(player, shortName);
    if (team && league)
        return QStringLiteral("%1 of the %2 of the %3")
            .arg(link, team->GetLinkText(true, false, false, false), league->GetLink(false, false));
    if (team)
        return QStringLiteral("%1 of the %2").arg(link, team->GetLinkText(true, false, false, false));
    return link;
}

// Creates the message with the league as sender and as tag, but without title or body. Each caller
// fills in both and hands the pointer to DeliverMessage, after which this code no longer touches
// it.
Message* bureauNews(const CLeague& league)
{
    auto* m = new Message;
    m->StampNews(CategoryGeneralNews, DeliverToSubscribers, kBureauNewsLevel);
    m->senderKind = SenderLeague;
    m->senderId = league.m_iId;
    m->AddLeague(league.m_iId);
    return m;
}

// Resolves and sorts without changing the stored list. An id without an active player stays in the
// result as a null element, so the comparator must accept nulls and callers must test what they
// take out.
QList<CPlayer*> sortedPlayers(const QList<PlayerValueEntry>& list)
{
    QList<CPlayer*> players;
    for (const PlayerValueEntry& item : list)
        players.append(activePlayer(item.playerId));
    // A stable sort leaves players whom the comparator holds equal in the order of the stored
    // list.
    std::stable_sort(players.begin(), players.end(), LessByPerceivedPotentialDesc);
    return players;
}

// The four leaders of a rankings set; false when a list is empty or its first entry names nobody.
bool leaders(const CLeague& league, int first, CPlayer* (&out)[4])
{
    // P1 North-American skater, P2 European skater, P3 North-American goalie, P4 European goalie.
    static const int kOrder[4] = {0, 2, 1, 3};
    // With first = 4 the loop reads lists 4, 6, 5 and 7 in turn. The message texts rely on that
    // order: out[1] is a skater and out[2] a goalie.
    for (int i = 0; i < 4; ++i) {
        const QList<PlayerValueEntry>& list = league.m_lScoutingLists[first + kOrder[i]];
        // Just the first entry counts and nothing is sorted here. A retired leader is not replaced
        // by the second entry but makes the whole set fail.
        out[i] = list.isEmpty() ? nullptr : activePlayer(list.first().playerId);
        // The later slots are not written after a failure, so out may be used only when the result
        // is true.
        if (!out[i])
            return false;
    }
    return true;
}

bool hasClubAndLeague(const CPlayer& player)
{
    const CTeam* team = CTeam::get(player.teamId);
    return team && CLeague::get(team->leagueId);
}

int worldYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

}  // namespace

void PostCentralScoutingFuturesList(CLeague* league)
{
    if (!league) {
        traceNewsNotSent("PostCentralScoutingFuturesList", QStringLiteral("no league"));
        return;
    }
    QList<PlayerValueEntry>& pool = league->m_lScoutingLists[CLeague::kFuturesList];
    // The players must be fetched before the clear, because sortedPlayers reads the ids from this
    // same list. The result holds player pointers rather than entries, so clearing the list does
    // not affect it.
    const QList<CPlayer*> players = sortedPlayers(pool);
    pool.clear();
    // An entry that names nobody is left out of the rewritten list.
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        PlayerValueEntry item;
        item.playerId = player->id;
        // The bureau's report supplies both estimates when there is one; otherwise they are asked
        // of the player with null arguments, so an entry is never left without values.
        if (const ScoutReport* report = league->GetCentralScoutingReport(player)) {
            item.firstEstimate = report->perceivedAbility;
            item.secondEstimate = report->perceivedPotential;
        } else {
            item.firstEstimate = player->GetPerceivedAbility(nullptr, nullptr);
            item.secondEstimate = player->GetPerceivedPotential(nullptr, nullptr);
        }
        pool.append(item);
    }
    // Tested after the rewrite: a list whose ids all lacked an active player has become empty by
    // now and posts nothing.
    if (pool.isEmpty())
        return;
    Message* m = bureauNews(*league);
    m->SetTitle(QStringLiteral("Central Scouting Futures List Announced"));
    QString body = QStringLiteral("The %1's Central Scouting Bureau today announced its top prospects for next year's "
                                  "draft. Prominent on the list were:")
                       .arg(league->GetLink(true, false)) +
                   QStringLiteral("<br><br>");
    // Three entries give three lines, twenty give five. Only the first player is described with
    // clubNickname set.
    for (int i = 0; i < std::min(kFuturesNamed, int(pool.size())); ++i)
        if (const CPlayer* player = activePlayer(pool.at(i).playerId))
            body += skaterDescription(*player, false, i == 0) + QStringLiteral("<br>");
    body += QStringLiteral("<br><br>") +
            QStringLiteral("The Futures List does not rank the players, but gives teams an indication of who the "
                           "bureau will focus on in its early draft evaluations.") +
            QStringLiteral("<br><br>") + listLink(1);
    m->SetBody(body);
    DeliverMessage(m, false);
}

void PostCentralScoutingWatchList(CLeague* league)
{
    if (!league) {
        traceNewsNotSent("PostCentralScoutingWatchList", QStringLiteral("no league"));
        return;
    }
    // The draft belongs to the year after the current one: in 2024 the title and text say 2025.
    const int year = worldYear() + 1;
    // Unlike the futures list, this order serves the message alone and is not written back to the
    // league.
    const QList<CPlayer*> players = sortedPlayers(league->m_lScoutingLists[CLeague::kWatchList]);
    // Null when the list is empty or the first element after sorting is null; team and topLeague
    // then become null in turn.
    const CPlayer* top = players.isEmpty() ? nullptr : players.first();
    const CTeam* team = top ? CTeam::get(top->teamId) : nullptr;
    const CLeague* topLeague = team ? CLeague::get(team->leagueId) : nullptr;
    Message* m = bureauNews(*league);
    m->SetTitle(QStringLiteral("Central Scouting %1 Draft Watch List Published").arg(year));
    QString body = QStringLiteral("The Central Scouting Bureau has announced its watch list for the upcoming draft.  30 "
                                  "players were given \"A\" designations as potential first-round picks.");
    // The last sentence needs player, club and league together. When one is missing, the paragraph
    // on the B and C grades is dropped too, and the item goes out with its opening and the link.
    if (top && team && topLeague)
        body += QStringLiteral("<br><br>") +
                QStringLiteral("Dozens of others were graded at the B (second or third round) or  C (lower rounds) "
                               "levels. The next update from the bureau will be the Midterm Ranking, published in "
                               "mid - January, which will provide the first ranked list for the %1 draft.")
                    .arg(year) +
                QStringLiteral("<br><br>") +
                QStringLiteral("%1 %2 %3 of the %4 is speculated to be the likely number one - rated player.")
                    .arg(topLeague->GetName(), top->GetPositionShort(false), playerLink(*top, false),
                         team->GetLinkText(true, false, false, false));
    body += QStringLiteral("<br><br>") + listLink(2);
    m->SetBody(body);
    DeliverMessage(m, false);
}

void PostMidseasonCentralScoutingRankings(CLeague* league)
{
    CPlayer* p[4] = {};
    // The league is tested first because leaders takes a reference. Nothing is traced on this
    // return, unlike in the two list functions above.
    if (!league || !leaders(*league, kMidseasonFirst, p))
        return;
    Message* m = bureauNews(*league);
    m->SetTitle(QStringLiteral("%1, %2 Lead Midseason Draft Rankings").arg(p[0]->GetFullName(), p[1]->GetFullName()));
    // The short link is used when club and league are both known, or when there is no club; the
    // full name is left for a club whose league is unknown.
    const bool europeanShort = hasClubAndLeague(*p[1]) || CTeam::get(p[1]->teamId) == nullptr;
    const bool goalieShort = CTeam::get(p[2]->teamId) == nullptr;
    m->SetBody(QStringLiteral("The eagerly-anticipated Midseason Rankings for the upcoming draft have just been released "
                              "by Central Scouting. %1 is the highest-ranked North American skater while %2 leads the "
                              "European prospects.  The top goalie in North America is %3, and %4 was named the most "
                              "promising European goalie.")
                   .arg(skaterDescription(*p[0], false), skaterDescription(*p[1], europeanShort),
                        goalieDescription(*p[2], goalieShort), goalieDescription(*p[3], false)) +
               QStringLiteral("<br><br>") + listLink(3));
    DeliverMessage(m, false);
}

void PostFinalCentralScoutingRankings(CLeague* league)
{
    CPlayer* p[4] = {};
    // The same condition as at midseason with base 0, so the lists read are 0, 2, 1 and 3.
    if (!league || !leaders(*league, kFinalFirst, p))
        return;
    Message* m = bureauNews(*league);
    m->AddLeague(league->m_iId);
    m->SetTitle(QStringLiteral("%1, %2 Atop Final Central Scouting Lists").arg(p[0]->GetFullName(), p[1]->GetFullName()));
    // Depends on the club alone: a skater with club and league gets the full name here, where the
    // midseason item uses the short one.
    const bool europeanShort = CTeam::get(p[1]->teamId) == nullptr;
    m->SetBody(QStringLiteral("With the draft approaching, Central Scouting has announced its final pre-draft ranking.  "
                              "Winning the top spot for North American skaters was %1, while %2 finished atop the "
                              "European rankings. %3 and %4 claimed the top spots amongst the goaltenders.")
                   .arg(skaterDescription(*p[0], false), skaterDescription(*p[1], europeanShort),
                        goalieDescription(*p[2], false), goalieDescription(*p[3], false)) +
               QStringLiteral("<br><br>") + listLink(4));
    DeliverMessage(m, false);
}
