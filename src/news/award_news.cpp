// The award news of the season's end: finalists' letters, tournament award winners and the league's teams.
#include "news/award_news.h"

#include "database/database.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Composes the season's award messages: nominees, tournament winners and the league's all-star and
// rookie teams. Both nominee functions go through postNominees, and both team functions through
// postTeams, which gathers players with collectTeam and prints them with teamLines; tournament
// awards are put together directly. Each path checks its input before it creates a message here,
// so an early return leaves none behind. The message then gets its title, body and links, and goes
// to DeliverMessage as the last step.
Message* awardMessage(int32_t senderKind, int32_t senderId)
{
    auto* m = new Message;
    m->StampNews(CategoryAwards, DeliverToSubscribers, 1);
    m->senderKind = senderKind;
    m->senderId = senderId;
    m->textId = -1;
    return m;
}

// A negative team id means no club and gives null, which teamLink prints as "FA".
CTeam* clubOf(const CPerson& person)
{
    return person.GetTeamId() >= 0 ? CTeam::get(person.GetTeamId()) : nullptr;
}

QString teamLink(const CTeam* team)
{
    return team ? QString(team->GetLinkText(true, false, false, false)) : QStringLiteral("FA");
}

// The list is taken by value because it is sorted here; the caller's order stays untouched.
void postNominees(CLeague* league, const Award* award, QList<CPerson*> nominees)
{
    if (!league || !award || nominees.size() != 3)
        return;
    // One missing person or one finalist without a club cancels the whole item, since the text
    // names a club for each of the three.
    for (const CPerson* person : nominees)
        if (!person || !clubOf(*person))
            return;
    // Sorted by name, so the order in which the finalists were passed does not show in the text.
    // The id decides between equal names: of two namesakes with ids 12 and 40, 12 comes first,
    // which keeps the order definite.
    std::sort(nominees.begin(), nominees.end(), [](const CPerson* a, const CPerson* b) {
        return a->GetFullName() != b->GetFullName() ? a->GetFullName() < b->GetFullName() : a->GetId() < b->GetId();
    });
    Message* m = awardMessage(SenderLeague, league->GetId());
    const QString year = QString::number(g_WorldState ? g_WorldState->current_year : 0);
    const QString abbreviation = league->GetAbbreviation();
    m->SetTitle(QStringLiteral("%1 %2 %3 Nominees Announced").arg(year, abbreviation, award->m_sName));
    // All eight values go in through one arg call, so a percent sign inside a name or link is not
    // read as a placeholder.
    m->SetBody(QStringLiteral("The %1 has announced this year's nominees for the %2. The three finalists are %3 of the "
                              "%4, %5 of the %6 and %7 of the %8. The winner will be announced during the awards "
                              "ceremony.")
                   .arg(abbreviation, award->m_sName, awardPersonLink(*nominees.at(0)), teamLink(clubOf(*nominees.at(0))),
                        awardPersonLink(*nominees.at(1)), teamLink(clubOf(*nominees.at(1))),
                        awardPersonLink(*nominees.at(2)), teamLink(clubOf(*nominees.at(2)))));
    m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

// One line of a team list: "Goal %1, %2 <br>" with "-" and "FA" for an empty place.
QString memberLine(const QString& label, const CPlayer* player)
{
    // An empty place gives "Goal -, FA <br>". A player without a club keeps his link and gets "FA"
    // as well.
    const QString link = player ? awardPersonLink(*player) : QStringLiteral("-");
    return QStringLiteral("%1 %2, %3 <br>").arg(label, link, teamLink(player ? clubOf(*player) : nullptr));
}

// The members of this season's winner rows of the award kinds, six places (goal, two defence, three forwards),
// with the leading player: the first goalie, replaced by a later member with a strictly higher score.
struct TeamList {
    // Places 3, 4 and 5 are left wing, centre and right wing. teamLines reads by the same indexes,
    // so the two must change together.
    const CPlayer* places[6] = {};
    const CPlayer* leader = nullptr;
};

// Relies on five award types with consecutive numbers, starting at the goalie's. The offset from
// goalieType is then the position, and types outside that span are skipped.
TeamList collectTeam(const CLeague& league, uint16_t goalieType)
{
    TeamList team;
    const int32_t year = g_WorldState ? g_WorldState->current_year : 0;
    for (const Award* award : league.m_lAwards) {
        if (!award || award->m_nType < goalieType || award->m_nType > goalieType + 4)
            continue;
        const int32_t slot = award->m_nType - goalieType;  // 0 goal, 1 defence, 2 left wing, 3 centre, 4 right wing
        // Defence fills two places, so the forwards move up by one: centre is slot 3 and lands in
        // place 4.
        const int32_t firstPlace = slot == 0 ? 0 : slot == 1 ? 1 : slot + 1;
        int32_t taken = 0;
        const int32_t wanted = slot == 1 ? 2 : 1;
        // Rows are searched from the first one until enough of this season's are found. The limit
        // also protects the array: defence writes places 1 and 2 and never runs into the left
        // wing's.
        for (int row = 0; row < award->m_iWinnerRows && taken < wanted; ++row) {
            if (award->GetWinnerValue(row, 1) != year)
                continue;
            const CPlayer* player = CPlayer::get(award->GetWinnerValue(row, 2));
            // A row whose player cannot be found still uses up its place, which then prints as
            // "-".
            team.places[firstPlace + taken++] = player;
            // The first player found becomes the leader, so the order of the league's awards
            // matters. After that only a skater with a strictly higher score takes over: against a
            // goalie with 80, a centre with 80 changes nothing and one with 81 leads.
            if (player && (!team.leader || (slot > 0 && player->workScore > team.leader->workScore)))
                team.leader = player;
        }
    }
    return team;
}

QString teamLines(const TeamList& team)
{
    return memberLine(QStringLiteral("Goal"), team.places[0]) + memberLine(QStringLiteral("Defence"), team.places[1]) +
           memberLine(QStringLiteral("Defence"), team.places[2]) + memberLine(QStringLiteral("Left Wing"), team.places[3]) +
           memberLine(QStringLiteral("Center"), team.places[4]) + memberLine(QStringLiteral("Right Wing"), team.places[5]);
}

// Posts even when no winner was found; the lists then show "-" in every place and the texts get no
// leader or club.
void postTeams(CLeague* league, bool rookies)
{
    if (!league)
        return;
    const TeamList first = collectTeam(*league, rookies ? AWARDS_TYPE_POSTSEASON_ROOKIE_G : AWARDS_TYPE_POSTSEASON_ALLSTAR_G_1);
    // Rookies have a single team, so the second list stays empty and is not printed. The leader
    // named in the texts comes from the first team alone.
    const TeamList second = rookies ? TeamList() : collectTeam(*league, AWARDS_TYPE_POSTSEASON_ALLSTAR_G_2);
    const CPlayer* leader = first.leader;
    const CTeam* club = leader ? clubOf(*leader) : nullptr;
    // Title and body are neighbouring text numbers, 561 and 562 for rookies, 563 and 564
    // otherwise.
    const int32_t title = rookies ? 561 : 563;
    Message* m = awardMessage(SenderLeague, league->GetId());
    // The kind is chosen along with the pointer, so a null leader or club is passed on as "none"
    // and not as a person or team.
    const int32_t leaderKind = leader ? TEXT_KIND_PERSON : TEXT_KIND_NONE;
    const int32_t clubKind = club ? TEXT_KIND_TEAM : TEXT_KIND_NONE;
    m->SetTitle(categoryText(title, league, TEXT_KIND_LEAGUE, leader, leaderKind, club, clubKind));
    QString body = categoryText(title + 1, league, TEXT_KIND_LEAGUE, leader, leaderKind, club, clubKind);
    body += QStringLiteral("<br><br>");
    if (rookies) {
        body += teamLines(first);
    } else {
        body += QStringLiteral("First Team<br>") + teamLines(first) + QStringLiteral("<br>Second Team<br>") + teamLines(second);
    }
    m->SetBody(body);
    m->AddLeague(league->GetId());
    DeliverMessage(m, false);
}

}  // namespace

// The job decides the link's target: "player#" with the id for players, "personal#" for everyone
// else.
QString awardPersonLink(const CPerson& person)
{
    const bool player = person.job == JOB_PLAYER;
    return QStringLiteral("<a href=%1#%2 style=\"color: #3EC6EF;text-decoration:none;\">%3</a>")
        .arg(player ? QStringLiteral("player") : QStringLiteral("personal"), QString::number(person.GetId()),
             person.GetFullName());
}

// A null among the three is allowed; postNominees then posts nothing.
void PostAwardNominees(CLeague* league, const Award* award, CPlayer* first, CPlayer* second, CPlayer* third)
{
    postNominees(league, award, {first, second, third});
}

void PostStaffAwardNominees(CLeague* league, const Award* award, CPersonal* first, CPersonal* second, CPersonal* third)
{
    postNominees(league, award, {first, second, third});
}

void PostTournamentAwardNews(const Award* award, CTournament* tournament, CPlayer* winner)
{
    if (!award || !tournament || !winner)
        return;
    // The name comes without its year because the text for the best defenceman puts the year in
    // front itself.
    const QString name = tournament->GetNameWithoutYear().trimmed();
    const QString link = awardPersonLink(*winner);
    QString body;
    switch (award->m_nType) {
    case AWARDS_TYPE_TOURNAMENT_MVP:
        body = QStringLiteral("The fans often chanted MVP!MVP!MVP! after one of %1's dominating games. Now it's "
                              "official.<br><br>The %2 was the best the %3 had to offer this year and has been awarded "
                              "the %4.")
                   .arg(link, winner->GetPositionNoun(), name, award->m_sName);
        break;
    case AWARDS_TYPE_TOURNAMENT_BEST_GOALIE:
        body = QStringLiteral("%1 has won the %2 award, capping his impressive %3 where he stood out from the other "
                              "netminders")
                   .arg(link, award->m_sName, name);
        break;
    case AWARDS_TYPE_TOURNAMENT_BEST_DEF:
        // Uses the calendar year of the current date, while the nominee and team news use
        // current_year.
        body = QStringLiteral("The %1 %2 %3 award has been announced, the honour going to defenceman %4 on the strength "
                              "of an outstanding tournament.")
                   .arg(QString::number(g_WorldState ? g_WorldState->current_date.year() : 0), name, award->m_sName, link);
        break;
    case AWARDS_TYPE_TOURNAMENT_BEST_FORWARD:
        body = QStringLiteral("Opposing teams would often attempt to devise game plans to try to neutralize %1's "
                              "offensive attack. Evidently, those plans didn't work all too well.(nl)(nl)The %2 "
                              "captured the %3 with a strong %4.")
                   .arg(link, winner->GetPositionShort(false), award->m_sName, name);
        break;
    default:
        // Other award types get no news.
        return;
    }
    Message* m = awardMessage(SenderTournament, tournament->m_iId);
    m->SetTitle(QStringLiteral("%1 %2 Won by %3").arg(name, award->m_sName, winner->GetFullName()));
    m->SetBody(body);
    m->AddPlayer(winner->GetId());
    m->AddTournament(tournament->m_iId);
    DeliverMessage(m, false);
}

void PostAllLeagueTeamsNews(CLeague* league)
{
    postTeams(league, false);
}

void PostRookieTeamNews(CLeague* league)
{
    postTeams(league, true);
}
