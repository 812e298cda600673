// Tournament news: the host club, the next edition's host nation, a national coach let go, the start, the national
// roster call, the end of a group stage or of a qualification, the winner of a national-team tournament and the
// champion of a knockout competition.
#include "news/tournament_news.h"

#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace {

// Gives 0 when no world state is loaded, so callers never dereference a null pointer. News about
// next season's edition adds 1 to the result (in 2025 the text says 2026), while the winner's news
// uses it unchanged because that tournament has just been played.
int currentCalendarYear()
{
    return g_WorldState ? g_WorldState->current_date.year() : 0;
}

// A null team becomes an empty string, so a pairing with one side unknown still yields a readable
// line instead of a crash. The last argument is true wherever this file links a national team,
// here and in PostNationalRosterNews.
QString nationalLink(const CTeam* team)
{
    return team ? team->GetLinkText(true, false, false, true) : QString();
}

// The id is the index in the national-team list. An id outside the list, such as a negative one
// for an undecided champion, gives null, and PostWinnerNews relies on that to tell whether there
// is a winner.
CTeam* nationalTeamAt(int32_t id)
{
    return id >= 0 && id < g_NationalTeamList.size() ? g_NationalTeamList.at(id) : nullptr;
}

// Same index lookup for leagues. The callers treat null as "no league" and leave out the
// abbreviation, the name or the tag rather than dropping the whole news item.
CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// A news item of the tournament for the managers who follow it.
Message* tournamentNews(const CTournament& tournament, uint8_t level)
{
    // The caller must still set the title and body and then pass the message to DeliverMessage.
    // The functions here make all their early returns before a message is created, so no
    // half-built message is left behind; keep new checks above this call.
    auto* m = new Message;
    m->StampNews(CategoryGeneralNews, DeliverToSubscribers, level);
    m->senderKind = SenderTournament;
    m->senderId = tournament.m_iId;
    m->AddTournament(tournament.m_iId);
    return m;
}

// Adds to the body rather than replacing it, one link per line, and every team ends with its own
// line break. Null entries are skipped so that they leave no blank line.
void appendTeams(QString& body, const QList<CTeam*>& teams)
{
    for (const CTeam* team : teams)
        if (team)
            body += nationalLink(team) + QStringLiteral("<br>");
}

}  // namespace

void PostHostTeamNews(CTeam* host, CTournament* tournament)
{
    if (!host || !tournament)
        return;
    // Both pointers are checked above because the tournament is passed on by reference and the
    // host is read without further tests.
    Message* m = tournamentNews(*tournament, 3);
    const QString name = tournament->GetNameWithoutYear().trimmed();
    // The placeholders are %1 and %3, with no %2. The two-argument arg() fills them in ascending
    // order of their numbers, so the nickname goes to %1 and the tournament name to %3. The gap is
    // harmless, but a %2 added to the text would take the name.
    m->SetTitle(QStringLiteral("%1 to host %3").arg(host->GetNickname(), name));
    const CLeague* league = leagueAt(host->GetLeagueId());
    // The news is about the next edition, hence the year plus one: posted in 2025, it reads "will
    // host the 2026 ...". When the host's league id is not in the league list, the abbreviation is
    // empty.
    m->SetBody(QStringLiteral("The %1 (%2) will host the %3 %4.")
                   .arg(host->GetFullName(), league ? league->GetAbbreviation() : QString(),
                        QString::number(currentCalendarYear() + 1), name));
    DeliverMessage(m, false);
}

void PostTournamentHostNews(CTournament* tournament)
{
    if (!tournament)
        return;
    // value() returns null for an index outside the list, including a negative one, so an undrawn
    // host city needs no separate range check. The nation is looked up only once the city is known
    // to exist, and the news needs both names.
    const City* city = g_CityList.value(tournament->m_iHostCityId, nullptr);
    const Nation* nation = city ? NationOfCity(tournament->m_iHostCityId) : nullptr;
    if (!city || !nation)
        return;
    // The games' committee chooses the hosts of the games and their qualification rounds, the international
    // federation those of every other national-team tournament.
    const bool games = tournament->m_iType >= 41 && tournament->m_iType <= 44;
    // The year is that of the coming edition, one after the current calendar year. Title and body
    // share it, so they cannot disagree.
    const QString year = QString::number(currentCalendarYear() + 1);
    const QString name = tournament->GetNameWithoutYear().trimmed();
    Message* m = tournamentNews(*tournament, 3);
    // The games flag selects the whole sentence, not just the name of the body that decides. Both
    // variants therefore have to keep the same placeholder numbers, because a single arg() call
    // serves them both; the same holds for the body below.
    m->SetTitle((games ? QStringLiteral("Games Committee Announces %1 as %2 %3 host")
                       : QStringLiteral("Federation Announces %1 as %2 %3 host"))
                    .arg(nation->GetName(), year, name));
    m->SetBody((games ? QStringLiteral("The games committee has announced that %1, %2 has been chosen as the host "
                                       "of the %3 %4")
                      : QStringLiteral("The international federation has announced that %1, %2 has been chosen as "
                                       "the host of the %3 %4"))
                   .arg(city->GetName(), nation->GetName(), year, name));
    DeliverMessage(m, false);
}

void PostNationalTeamDismissalNews(CPersonal* manager, CTeam* nationalTeam)
{
    if (!manager || !nationalTeam) {
        traceNewsNotSent("PostNationalTeamDismissalNews", QStringLiteral("no manager or national team"));
        return;
    }
    // This is a personal letter to the dismissed manager, not news for subscribers. The national
    // team's id is used for the sender here and again as the team tag below.
    Message* m = newLetter(*manager, CategoryGeneralNews, SenderWorld, nationalTeam->GetId(), 0);
    // Set wherever this file tags national teams by hand for a letter or for the winner's news.
    // National teams and clubs live in separate lists with their own ids, so the same number can
    // mean a club in one and a country in the other.
    m->teamListKind = 2;
    m->SetTitle(QStringLiteral("Relieved of your duties with %1").arg(nationalTeam->GetFullName()));
    m->SetBody(QStringLiteral("After the relegation of %1 the national federation has decided to make a change "
                              "behind the bench. You have been relieved of your duties as the national team's "
                              "coach. Thank you for your work.")
                   .arg(nationalTeam->GetFullName()));
    m->AddTeam(nationalTeam->GetId());
    DeliverMessage(m, false);
}

void PostNationalRosterNews(CTournament* tournament, CTeam* team)
{
    if (!tournament || !team)
        return;
    auto* m = new Message;
    m->StampNews(CategoryGeneralNews, DeliverToRecipient, 99);
    m->senderKind = SenderTeam;
    m->senderId = team->GetId();
    // The letter goes to whoever the team records as its general manager, and delivery is by
    // recipient, so this id decides who sees it. The function itself does not test whether that
    // person is human; the caller has to pick the team.
    m->recipientId = team->GetGeneralManager();
    m->teamListKind = 2;
    const QString name = tournament->GetNameWithoutYear().trimmed();
    m->SetTitle(QStringLiteral("%1 Rosters to be Announced").arg(name));
    // The link target carries the national team's id after the hash sign, so team 12 gives
    // "nationalteam#12". The three values are filled in one arg() call, which means that percent
    // signs inside the team's link text are not taken for placeholders.
    m->SetBody(QStringLiteral("It's time to select a national team of %1 for the upcoming %2. Please fill your national "
                              "team's roster by inviting players via the right-click menu<br><br> <a "
                              "href=nationalteam#%3 style=\"color: #3EC6EF;text-decoration:none;\"> Roster </a>")
                   .arg(team->GetLinkText(false, true, false, true), name, QString::number(team->GetId())));
    DeliverMessage(m, false);
}

void PostChampionNews(CTournament* tournament, const QString& result, CTeam* champion, Game* game)
{
    if (!tournament || !champion || !game)
        return;
    const bool national = tournament->IsNationalTeamTournament();
    // Clubs and national teams have separate id ranges starting at 0, so the opponent must be
    // looked up in the list that fits the tournament. Using the wrong list would name an unrelated
    // team with the same number.
    const QList<CTeam*>& teams = national ? g_NationalTeamList : g_TeamList;
    // The beaten finalist is simply the other side of the deciding game. If the champion, id 7,
    // played away at team 3, the home id differs from 7 and so 3 is taken. The game passed in must
    // therefore be one the champion played.
    const int32_t opponentId = game->m_nHomeTeamId == champion->GetId() ? game->m_nAwayTeamId : game->m_nHomeTeamId;
    CTeam* opponent = teamAt(teams, opponentId);
    CLeague* league = leagueAt(champion->GetLeagueId());
    const CLeague* opponentLeague = opponent ? leagueAt(opponent->GetLeagueId()) : nullptr;
    // A club competition carries its own name; a league's playoffs are named after the league.
    const QString competition = tournament->IsClubTournament() ? tournament->GetNameWithoutYear().trimmed()
                                : leagueAt(tournament->m_iLeagueId) ? leagueAt(tournament->m_iLeagueId)->GetName()
                                                                    : tournament->GetNameWithoutYear().trimmed();

    auto* m = new Message;
    m->StampNews(CategoryGeneralNews, DeliverToSubscribers, 3);
    m->senderKind = SenderLeague;
    // With no league for the champion the sender id becomes -1, and the news still goes out with
    // the league tag left out below.
    m->senderId = league ? league->m_iId : -1;
    m->textId = 210;
    // Title and body receive the same objects in the same order, so a change to one argument list
    // belongs in the other as well. Category 211 is the title and 210 the body; the message
    // records the body's number as its text id.
    m->SetTitle(categoryText(211, champion, TEXT_KIND_TEAM, opponent, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE, &result,
                             TEXT_KIND_STRING, &competition, TEXT_KIND_STRING, game, TEXT_KIND_GAME));
    m->SetBody(categoryText(210, champion, TEXT_KIND_TEAM, opponent, TEXT_KIND_TEAM, league, TEXT_KIND_LEAGUE, &result,
                            TEXT_KIND_STRING, &competition, TEXT_KIND_STRING, game, TEXT_KIND_GAME));
    m->AddTeam(champion->GetId());
    if (opponent)
        m->AddTeam(opponent->GetId());
    if (league)
        m->AddLeague(league->m_iId);
    // The second league is tagged only when it differs from the champion's, so a final between two
    // clubs of one league does not list that league twice.
    if (opponentLeague && opponentLeague != league)
        m->AddLeague(opponentLeague->m_iId);
    DeliverMessage(m, false);
}

void CTournament::PostTournamentStartNews()
{
    Message* m = tournamentNews(*this, 3);
    const QString name = GetNameWithoutYear().trimmed();
    m->SetTitle(QStringLiteral("The %1 starts today").arg(name));
    // The bounds are tested by hand because at() must not be called with an index outside the
    // list. Without a host city the sentence just drops its "in ..." part.
    const City* city = m_iHostCityId >= 0 && m_iHostCityId < g_CityList.size() ? g_CityList.at(m_iHostCityId) : nullptr;
    QString body = city ? QStringLiteral("The %1 starts today in %2 and the following teams will contend for the cup:")
                              .arg(name, city->GetName())
                        : QStringLiteral("The %1 starts today and the following teams will contend for the cup:").arg(name);
    body += QStringLiteral("<br><br><br>");
    const QString breaks = QStringLiteral("<br><br>");
    // Group headings appear only when there are at least two groups. Group C is considered only
    // inside this branch, so its teams are listed only if A and B are filled too. A tournament
    // with just the first group gets a plain list without headings.
    if (!m_lGroup1.isEmpty() && !m_lGroup2.isEmpty()) {
        body += QStringLiteral("Group A") + breaks;
        appendTeams(body, m_lGroup1);
        body += breaks + QStringLiteral("Group B") + breaks;
        appendTeams(body, m_lGroup2);
        if (!m_lGroup3.isEmpty()) {
            body += breaks + QStringLiteral("Group C") + breaks;
            appendTeams(body, m_lGroup3);
        }
    } else if (!m_lGroup1.isEmpty()) {
        appendTeams(body, m_lGroup1);
    }
    m->SetBody(body);
    DeliverMessage(m, false);
}

void CTournament::PostTournamentOverNews()
{
    Message* m = tournamentNews(*this, 3);
    m->SetTitle(QStringLiteral("The %1 is over today").arg(GetNameWithoutYear().trimmed()));
    // These flags guard the first() calls below, which are not allowed on an empty list.
    const bool groupA = !m_lGroup1.isEmpty();
    const bool groupB = !m_lGroup2.isEmpty();
    const bool groupC = !m_lGroup3.isEmpty();
    const QString target = m_iType == 44 ? QStringLiteral("the Olympic Games") : QStringLiteral("the next round");
    // The first team of each group is announced as its winner, so the group lists must already be
    // in final standing order when this runs. The case of three groups has to be tested before
    // that of two, because three filled groups satisfy both conditions.
    if (groupA && groupB && groupC)
        m->SetBody(QStringLiteral("%1, %2 and %3 have won their groups and are qualified for %4.")
                       .arg(nationalLink(m_lGroup1.first()), nationalLink(m_lGroup2.first()),
                            nationalLink(m_lGroup3.first()), target));
    else if (groupA && groupB)
        m->SetBody(QStringLiteral("%1 and %2 have won their groups and are qualified for %3.")
                       .arg(nationalLink(m_lGroup1.first()), nationalLink(m_lGroup2.first()), target));
    DeliverMessage(m, false);
}

void CTournament::PostGroupStageNews()
{
    Message* m = tournamentNews(*this, 1);
    const QString name = GetNameWithoutYear().trimmed();
    m->SetTitle(QStringLiteral("%1 Group Stage Finished").arg(name));
    // The verb is part of the phrase because "the round of sixteen" is singular and the other
    // stages are plural. With the quarterfinals as current round the body reads "... is over and
    // the quarterfinals are about to start".
    QString stage;
    switch (m_iCurrentRound) {
    case ROUND_EIGHTH_FINALS: stage = QStringLiteral("the round of sixteen is"); break;
    case ROUND_QUARTER_FINALS: stage = QStringLiteral("the quarterfinals are"); break;
    case ROUND_SEMI_FINALS: stage = QStringLiteral("the semifinals are"); break;
    default: stage = QStringLiteral("the finals are"); break;
    }
    QString body = QStringLiteral("The group stage of the %1 is over and %2 about to start. The following teams are "
                                  "participating:")
                       .arg(name, stage);
    body += QStringLiteral("<br><br><br>");
    // The pairings come from the round that has just become current, so this must run after the
    // round has advanced and its series are drawn. A round number above that of the eighth-finals
    // falls back to the final's series, in line with the default wording above. Without series the
    // body ends after its opening sentence.
    if (const QList<TournamentSeries>* round = GetRoundSeries(m_iCurrentRound <= ROUND_EIGHTH_FINALS ? m_iCurrentRound
                                                                                                     : uint16_t(ROUND_FINAL)))
        for (const TournamentSeries& series : *round)
            body += QStringLiteral("%1 - %2").arg(nationalLink(series.m_pTeam1), nationalLink(series.m_pTeam2)) +
                    QStringLiteral("<br><br>");
    m->SetBody(body);
    DeliverMessage(m, false);
}

void CTournament::PostWinnerNews()
{
    // The flag asks for the winner when false and the beaten finalist when true. Only the winner
    // is required; a missing runner-up just loses his tag and is passed to the texts as null.
    CTeam* champion = nationalTeamAt(GetChampion(false));
    CTeam* runnerUp = nationalTeamAt(GetChampion(true));
    if (!champion)
        return;  // nothing to announce while the winner is undecided
    Message* m = tournamentNews(*this, 3);
    m->teamListKind = 2;
    m->AddTeam(champion->GetId());
    if (runnerUp)
        m->AddTeam(runnerUp->GetId());
    const QString name = GetNameWithoutYear().trimmed();
    // The loop overwrites its result on every match, so it ends with the champion's last game in
    // list order. That is the deciding game only as long as the games are kept in playing order. A
    // tournament without a final round leaves this null and gets the text written in code instead.
    const Game* last = nullptr;
    if (GetRoundFormat(ROUND_FINAL) > 0)
        for (const Game* game : qAsConst(m_lGames))
            if (game && (game->m_nHomeTeamId == champion->GetId() || game->m_nAwayTeamId == champion->GetId()))
                last = game;
    if (last) {
        const bool home = last->m_nHomeTeamId == champion->GetId();
        // The score is turned to the champion's point of view. If the champion won 4 to 2 as the
        // away team, the game holds 2 home and 4 away goals and the text says "4 - 2".
        const QString score = QStringLiteral("%1 - %2").arg(QString::number(home ? last->m_nHomeGoals : last->m_nAwayGoals),
                                                             QString::number(home ? last->m_nAwayGoals : last->m_nHomeGoals));
        m->SetTitle(categoryText(565, champion, TEXT_KIND_TEAM, runnerUp, TEXT_KIND_TEAM, &score, TEXT_KIND_STRING,
                                 &name, TEXT_KIND_STRING, last, TEXT_KIND_GAME));
        m->SetBody(categoryText(566, champion, TEXT_KIND_TEAM, runnerUp, TEXT_KIND_TEAM, &score, TEXT_KIND_STRING,
                                &name, TEXT_KIND_STRING, last, TEXT_KIND_GAME));
    } else {
        const QString link = nationalLink(champion);
        m->SetTitle(QStringLiteral("%1 Wins %2").arg(champion->GetFullName(), name));
        // The placeholder %1 occurs twice, and arg() fills both places with the same link. The
        // year is the current one, because the tournament ends in the year it is reported.
        m->SetBody(QStringLiteral("%1 is the winner of the %2 %3.(nl)(nl) When the victory was in the books, the "
                                  "coaching staff shared long hugs, while the players celebrated with jubilation on "
                                  "the ice.(nl)(nl) It's easy to use a variety of superlatives to describe a "
                                  "championship squad, but perhaps %1 is worthy of such adulation. Talented, tough, "
                                  "gritty, determined, committed - they are all terms that can describe the new "
                                  "champions.(nl)(nl)")
                       .arg(link, QString::number(currentCalendarYear()), name));
    }
    DeliverMessage(m, false);
}
