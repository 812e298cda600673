// CLeague: the season preview, the free-agency preview and the newspaper poll of the league's players.
#include "world/leagues/league.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Looks the text up under the translation context "QObject". The English sentence itself is the
// key, so a changed wording no longer finds its translation and is shown as written here.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// A player the league's news count: active, neither retired nor on a tryout.
bool countsForNews(CPlayer* player)
{
    // The null test has to stay first, because the checks after it call into the player.
    return player && !player->IsSlotFree() && !player->retired && !player->InRetiredList &&
           !player->GetTryoutContract();
}

// The players of the league: those who count and play for a club of the league.
QList<CPlayer*> leaguePlayers(const CLeague& league, bool activeClubsOnly)
{
    // Membership follows the club the player is with now, so a player whose teamId yields no club
    // belongs to no league here. The season preview passes false for activeClubsOnly and the poll
    // passes true.
    QList<CPlayer*> players;
    for (CPlayer* player : g_PlayerList) {
        if (!countsForNews(player))
            continue;
        const CTeam* club = CTeam::get(player->teamId);
        if (club && club->GetLeagueId() == league.m_iId && (!activeClubsOnly || club->active))
            players.append(player);
    }
    return players;
}

// Positions 1 and 2 are both defence. Whatever is neither goalie, defence nor centre falls through
// to "winger", so left and right wings need no test of their own.
QString positionWord(const CPlayer& player)
{
    if (player.Position == POSITION_GOALIE)
        return tr("goalie");
    if (player.Position == 1 || player.Position == 2)
        return tr("defenceman");
    return player.Position == POSITION_CENTRE ? tr("center") : tr("winger");
}

QString link(const CPlayer* player)
{
    return player->GetLinkHtml(LINK_FULL_NAME);
}

// Differs from nameLink only in the first flag. The articles mix the two forms to suit the
// sentence, as in "%1 blueliner" against "%1's".
QString fullLink(const CTeam* team)
{
    return team->GetLinkText(true, false, false, false);
}

QString nameLink(const CTeam* team)
{
    return team->GetLinkText(false, false, false, false);
}

// Keeps the best `size` entries by a score in order: an entry enters only with a score above the one it
// displaces, and only with a score above 0, so among equals the earlier one stays.
template <class T>
void keepBest(QList<QPair<T*, double>>& best, int size, T* entry, double score)
{
    if (score <= 0.0)
        return;
    // Walks up from the end past lower scores only. With size 3 and scores 90, 80, 70, a new 80
    // passes the 70, stops at the equal 80 and goes in at index 2; the list is then 90, 80, 80, 70
    // and the 70 is dropped. A new 70 stops at index 3 and is turned away.
    int at = best.size();
    while (at > 0 && score > best.at(at - 1).second)
        --at;
    if (at >= size)
        return;
    best.insert(at, qMakePair(entry, score));
    if (best.size() > size)
        best.removeLast();
}

// Starts a news item sent in the league's name; the caller still has to set title and body. The
// caller owns the message until DeliverMessage takes it, which deletes it when no database is open
// and otherwise hands it to the database.
Message* newLeagueItem(const CLeague& league)
{
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToSubscribers, 3, SenderLeague, league.m_iId);
    m->textId = -1;
    return m;
}

// The world's season year, and the calendar year of today.
int worldYear()
{
    return g_WorldState ? int(g_WorldState->current_year) : 0;
}

// Used for the free-agency title, while the season preview and the poll are titled with the season
// year. Both helpers give 0 when no world is loaded.
int calendarYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 0;
}

}  // namespace

// Ranks the league's clubs by strength and its players by perceived ability, then builds the
// article from sentences that each stand only if everyone they name was found. A small league
// therefore gets a shorter article, and the message is delivered in either case.
void CLeague::PostSeasonPreviewNews()
{
    QList<QPair<CTeam*, double>> strongest;
    int activeClubs = 0;
    for (CTeam* team : g_TeamList) {
        if (!team || team->GetLeagueId() != m_iId)
            continue;
        // This count serves only the darkhorse sentence, which needs at least five active clubs.
        if (team->active)
            ++activeClubs;
        keepBest(strongest, 4, team, team->GetTeamStrength());
    }
    // Gives null past the end of the ranking. With two ranked clubs, t3 and t4 are null: the
    // favourites sentence can still appear, but the challengers and darkhorse sentences drop out.
    auto team = [&strongest](int i) { return i < strongest.size() ? strongest.at(i).first : nullptr; };
    CTeam* t1 = team(0);
    CTeam* t2 = team(1);
    CTeam* t3 = team(2);
    CTeam* t4 = team(3);
    // No best player is fetched for the second club, because the text presents that club through
    // its general manager.
    CPlayer* b1 = t1 ? t1->GetBestPlayer(-1) : nullptr;
    CPlayer* b3 = t3 ? t3->GetBestPlayer(-1) : nullptr;
    CPlayer* b4 = t4 ? t4->GetBestPlayer(-1) : nullptr;
    const CPersonal* m1 = t1 ? CPersonal::get(t1->GetGeneralManager()) : nullptr;
    const CPersonal* m2 = t2 ? CPersonal::get(t2->GetGeneralManager()) : nullptr;

    QList<QPair<CPlayer*, double>> forwards, defence, goalies;
    for (CPlayer* player : leaguePlayers(*this, false)) {
        // Each player is judged with his own club as the first argument. leaguePlayers has already
        // dropped players without a club, so the lookup finds one.
        const double ability = player->GetPerceivedAbility(CTeam::get(player->teamId), nullptr);
        if (player->Position == POSITION_GOALIE)
            keepBest(goalies, 3, player, ability);
        else if (player->Position == 1 || player->Position == 2)
            keepBest(defence, 3, player, ability);
        else
            keepBest(forwards, 3, player, ability);
    }
    auto clubOf = [](const CPlayer* p) { return CTeam::get(p->teamId); };

    QString body;
    // All values go into one arg call, which fills the markers in a single pass. In chained calls,
    // a name holding a percent sign and a digit would be taken for a marker by the next call.
    if (t1 && b1)
        body += tr("With the %1 season about to get underway, the early %2 favorites appear to be %3, led by %4 %5. ")
                    .arg(GetName(), GetChampionshipName(), nameLink(t1), positionWord(*b1), link(b1));
    if (m1 && m2 && t2 && t3 && b3)
        body += tr("General Manager %1 has built a squad that will be the team to beat this year, but they can expect "
                   "challenges from %2's %3 and %4, featuring %5 %6. ")
                    .arg(m1->GetLinkHtml(LINK_FULL_NAME), m2->GetLinkHtml(LINK_FULL_NAME), fullLink(t2), nameLink(t3),
                         positionWord(*b3), link(b3)) +
                QStringLiteral("<br>");
    body += QStringLiteral("<br>");
    if (activeClubs >= 5 && t4 && b4)
        body += tr("Among the darkhorses, %1 stands out as a possible challenger, with a big season by %4 capable of "
                   "pushing them into contender status.  ")
                    .arg(nameLink(t4), link(b4)) +
                QStringLiteral("<br>");
    body += QStringLiteral("<br>");
    // Guards the three sentences below, which index entries 0 to 2 and use each player's club
    // unchecked. Fewer than three players, or one without a club, drops the whole sentence.
    auto withClubs = [&clubOf](const QList<QPair<CPlayer*, double>>& list) {
        if (list.size() < 3)
            return false;
        for (const auto& entry : list)
            if (!clubOf(entry.first))
                return false;
        return true;
    };
    if (withClubs(forwards)) {
        CPlayer* f1 = forwards[0].first;
        CPlayer* f2 = forwards[1].first;
        CPlayer* f3 = forwards[2].first;
        // The second player is named before his club and the other two after theirs, so the
        // argument order changes within the sentence and must follow the markers.
        body += tr("The scoring race will likely see %1's %2 challenged by %3 of %4 and %5's %6.")
                    .arg(nameLink(clubOf(f1)), link(f1), link(f2), nameLink(clubOf(f2)), nameLink(clubOf(f3)), link(f3)) +
                QStringLiteral("<br><br>");
    }
    if (withClubs(defence)) {
        CPlayer* d1 = defence[0].first;
        CPlayer* d2 = defence[1].first;
        CPlayer* d3 = defence[2].first;
        body += tr("The top defenceman in the league is generally considered to be %1 blueliner %2, with %3's %4 and %5 "
                   "of %6 also in the running.")
                    .arg(fullLink(clubOf(d1)), link(d1), nameLink(clubOf(d2)), link(d2), link(d3), nameLink(clubOf(d3))) +
                QStringLiteral("<br><br>");
    }
    if (withClubs(goalies)) {
        CPlayer* g1 = goalies[0].first;
        CPlayer* g2 = goalies[1].first;
        CPlayer* g3 = goalies[2].first;
        body += tr("Finally, among goaltenders, %1's %2 stands out as the league's best, while %3 netminder %4 and %5 "
                   "of %6 can also steal games for their teams.")
                    .arg(nameLink(clubOf(g1)), link(g1), fullLink(clubOf(g2)), link(g2), link(g3), nameLink(clubOf(g3)));
    }
    Message* m = newLeagueItem(*this);
    m->SetTitle(tr("%1 %2 Season Preview").arg(worldYear()).arg(GetAbbreviation()));
    m->SetBody(body);
    m->AddLeague(m_iId);
    DeliverMessage(m, false);
}

// Collects the players in the last year of their contract, names the leading ones in prose and
// then lists them club by club. It goes by the franchise a player belongs to, not the club he is
// playing for, which is why it does not use leaguePlayers.
void CLeague::PostFreeAgencyPreviewNews()
{
    QList<CPlayer*> candidates;
    for (CPlayer* player : g_PlayerList) {
        if (!countsForNews(player))
            continue;
        const CTeam* organisation = CTeam::get(player->GetFranchiseId());
        const Contract* contract = player->GetContract(false, false);
        // The contract is tested for null before its years are read. A player for whom the second
        // lookup, with its first flag set, also finds a contract is left out.
        if (organisation && organisation->GetLeagueId() == m_iId && contract && contract->GetYearsLeft() == 1 &&
            !player->GetContract(true, false))
            candidates.append(player);
    }
    // The best come first, and this one order serves both the sentences and the club lists.
    // Equally rated players keep their order from g_PlayerList.
    std::stable_sort(candidates.begin(), candidates.end(), LessByPerceivedAbilityDesc);
    // Its result is used unchecked below, which holds because a player became a candidate only if
    // his franchise was found.
    auto organisationOf = [](const CPlayer* p) { return CTeam::get(p->GetFranchiseId()); };

    // "A week away" and "next month" are fixed wording that fits the 23 June call in
    // PostCalendarPreviews. Moving that date means changing this text too.
    QString body = tr("With free agency just a week away, it's time to preview some of the most likely candidates to "
                      "change teams next month.");
    if (!candidates.isEmpty()) {
        // The sentence that names the first candidate only stands when there is one to name.
        const CPlayer* c1 = candidates.first();
        body += QStringLiteral(" ") + tr("At the top of the list is ") +
                tr("%1 %2 %3, ").arg(fullLink(organisationOf(c1)), positionWord(*c1), link(c1)) +
                tr("who'll likely attract a lot of attention once he comes on the market. ");
    }
    // Names the second to fourth candidates but asks for at least six, so at(3) is within range.
    // With four or five candidates this sentence is left out, and those players can still appear
    // in the club lists.
    if (candidates.size() > 5) {
        const CPlayer* c2 = candidates.at(1);
        const CPlayer* c3 = candidates.at(2);
        const CPlayer* c4 = candidates.at(3);
        body += tr("Also figuring prominently in the free agent frenzy will be ") +
                tr("%1 of the %2, %3 %4 %5, and %6 of the %7.")
                    .arg(link(c2), fullLink(organisationOf(c2)), fullLink(organisationOf(c3)), positionWord(*c3), link(c3),
                         link(c4), fullLink(organisationOf(c4)));
    }
    body += QStringLiteral("<br><br>") +
            tr("Looking at the available players on each team, the full list of significant unrestricted free agents "
               "includes: ") +
            QStringLiteral("<br>");
    QList<CTeam*> clubs;
    for (CTeam* team : g_TeamList)
        if (team && team->active && team->GetLeagueId() == m_iId)
            clubs.append(team);
    // Compares names by character code, not by the rules of the user's language.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName() < b->GetFullName(); });
    for (const CTeam* club : qAsConst(clubs)) {
        body += QStringLiteral("<br>") + club->GetFullName() + QStringLiteral(": ") + QStringLiteral("<br>");
        // Running through the sorted candidates again for each club keeps every club's list in
        // order of ability. A club without candidates still gets its heading.
        for (const CPlayer* player : qAsConst(candidates)) {
            if (player->GetFranchiseId() != club->id)
                continue;
            // Unlike the season preview, the ratings are asked for without a club and with this
            // league, so that all players in the list are rated from the same viewpoint.
            body += player->GetPositionShort(false) + QStringLiteral(" ") + link(player) +
                    tr(", Ability: %1, Potential: %2")
                        .arg(starRatingText(halfStars(player->GetPerceivedAbility(nullptr, this)), kStarRatingNoTeam),
                             starRatingText(halfStars(player->GetPerceivedPotential(nullptr, this)), kStarRatingNoTeam)) +
                    QStringLiteral("<br>");
        }
    }
    Message* m = newLeagueItem(*this);
    m->SetTitle(tr("%1 %2 Free Agency Preview").arg(calendarYear()).arg(GetAbbreviation()));
    m->SetBody(body);
    m->AddLeague(m_iId);
    DeliverMessage(m, false);
}

// Scores every counted player of the league's active clubs in each category in one pass, picks a
// head coach separately, and prints a line for each winner found. One player may win several
// categories.
void CLeague::PostPlayerPollNews()
{
    struct Category {
        const char* line;
        double (*score)(const CPlayer&);
    };
    // Each entry pairs a text, with %1 for the player and %2 for his club, with its scoring
    // function; a new entry needs no other change, as kCount follows the table. The hardest shot
    // drops fractions, which can make ties: range 15 with accuracy 14 gives 36.5, cut to 36, the
    // same as range 14 with accuracy 15.
    static const Category kCategories[] = {
        {"Best Skater: %1, %2",
         [](const CPlayer& p) { return double(p.Acceleration + p.Agility + p.Balance + p.Speed); }},
        {"Hardest Shot: %1, %2",
         [](const CPlayer& p) { return std::trunc(p.ShootingRange * 1.5 + p.ShootingAccuracy); }},
        {"Smartest: %1, %2", [](const CPlayer& p) { return double(p.DefensiveRead + p.OffensiveRead); }},
        {"Toughest: %1, %2", [](const CPlayer& p) { return double(p.Aggression + p.Hitting + 2 * p.Fighting); }},
        {"Fastest: %1, %2", [](const CPlayer& p) { return double(p.Acceleration + 2 * p.Speed); }},
        {"Best role model: %1, %2",
         [](const CPlayer& p) {
             // Leadership counts double and greed counts against the player. Temperament 10,
             // professionalism 12, leadership 8, determination 11 and greed 9 give 10 + 12 + 16 +
             // 11 - 9 = 40.
             return double(int(p.Temperament) + p.Professionalism + 2 * p.Leadership + p.Determination - p.Greed);
         }},
        {"Cleanest: %1, %2",
         [](const CPlayer& p) { return double(int(p.Sportmanship) + p.Temperament - p.Aggression + 20); }},
        {"Toughest goalie to beat: %1, %2",
         [](const CPlayer& p) { return double(p.LowShots + p.Reflexes + p.Glove + p.Blocker); }},
    };
    constexpr int kCount = sizeof(kCategories) / sizeof(kCategories[0]);
    CPlayer* winners[kCount] = {};
    double best[kCount] = {};
    for (CPlayer* player : leaguePlayers(*this, true))
        for (int i = 0; i < kCount; ++i) {
            const double score = kCategories[i].score(*player);
            // A tie leaves the earlier player in place, and a score of 0 or less cannot win. The
            // 20 added for "Cleanest" matters here: sportsmanship 5, temperament 5 and aggression
            // 20 score 10 instead of -10 and stay in the running.
            if (score > 0.0 && score > best[i]) {
                winners[i] = player;
                best[i] = score;
            }
        }
    const CPersonal* coach = nullptr;
    int coachBest = 0;
    for (const CTeam* team : g_TeamList) {
        if (!team || !team->active || team->GetLeagueId() != m_iId)
            continue;
        const CPersonal* headCoach = CPersonal::get(team->GetHeadCoach());
        if (!headCoach)
            continue;
        // The coach is chosen by the sum of these two ratings, under the same rules as the
        // players: above 0, and the first of equals stays.
        const int score = int(headCoach->playerManagement) + int(headCoach->coachingProspects);
        if (score > 0 && score > coachBest) {
            coach = headCoach;
            coachBest = score;
        }
    }

    QString body = tr("The annual newspaper poll of %1 players was published today, with some surprising results.  "
                      "Here are the winners in each category:")
                       .arg(GetName()) +
                   QStringLiteral("<br><br><br>");
    // A category that nobody won, or whose winner's club is not found, is left out without a gap.
    for (int i = 0; i < kCount; ++i) {
        const CTeam* club = winners[i] ? CTeam::get(winners[i]->teamId) : nullptr;
        if (club)
            body += tr(kCategories[i].line).arg(link(winners[i]), fullLink(club)) + QStringLiteral("<br><br>");
    }
    const CTeam* coachClub = coach ? CTeam::get(coach->teamId) : nullptr;
    if (coachClub)
        body += tr("Coach you'd most like to play for: %1, %2")
                    .arg(coach->GetLinkHtml(LINK_FULL_NAME), fullLink(coachClub));
    Message* m = newLeagueItem(*this);
    // A season year of 2024 gives a title beginning "2024-2025".
    m->SetTitle(
        tr("%1-%2 %3 Player Poll Results Released").arg(worldYear()).arg(worldYear() + 1).arg(GetAbbreviation()));
    m->SetBody(body);
    m->AddLeague(m_iId);
    DeliverMessage(m, false);
}

// Compares exact dates and keeps no record of what was posted. A day that is skipped loses its
// article, and a second call for the same day posts it again, so the caller should pass each day
// once.
void CLeague::PostCalendarPreviews(const QDate& today)
{
    if (!IsActive())
        return;
    // A season starting on 10 October gets its preview on 8 October.
    if (today.addDays(2) == GetRegularSeasonStart())
        PostSeasonPreviewNews();
    const LeagueRules* rules = LeagueRules::get(GetRulesIndex());
    // The league must have a rules record and that record must allow free agents; otherwise the
    // June preview is not posted.
    if (rules && rules->FreeAgents && today.month() == 6 && today.day() == 23)
        PostFreeAgencyPreviewNews();
    if (today.month() == 12 && today.day() == 30)
        PostPlayerPollNews();
}
