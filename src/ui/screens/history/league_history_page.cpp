// LeagueHistoryPage: subject, box grid, history values and link dispatch of the league history pages.
#include "ui/screens/history/league_history_page.h"

#include "app/history/league_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

bool leagueHistoryTournamentView()
{
    return leagueHistorySubject().tournamentView;
}

QString leagueHistoryLink(const QString& target, int id, const QString& text, bool retired)
{
    const char* style = retired ? " style=\"color: #6FD0FC;text-decoration:none\">"
                                : " style=\"color: #3EC6EF;text-decoration:none\">";
    return QStringLiteral("<a href=") + target + QLatin1Char('#') + QString::number(id) + QLatin1String(style) +
           text.toHtmlEscaped() + QStringLiteral("</a>");
}

LeagueHistoryPage::LeagueHistoryPage(QWidget* parent, int screenId) : HistoryPage(parent, screenId) {}

LeagueHistoryPage::~LeagueHistoryPage() = default;

void LeagueHistoryPage::takeSubject(int year)
{
    const LeagueHistorySubject subject = leagueHistorySubject();
    m_league = subject.league;
    m_tournament = subject.tournament;
    if (subject.tournamentView)
        emit updateUpperAreaInfo(-1, -1, nullptr, -1, -1, -1, false, false, year,
                                 m_tournament ? m_tournament->m_iId : -1);
    else
        emit updateUpperAreaInfo(-1, int(g_CurrentLeagueId), nullptr, -1, -1, -1, false, false, year, -1);
    resetTableOrders();
}

QList<QVariant> LeagueHistoryPage::subjectHistory() const
{
    return {m_league ? int(m_league->m_iId) : -1, m_tournament ? int(g_TournamentList.indexOf(m_tournament)) : -1};
}

void LeagueHistoryPage::restoreSubject(const ScreenHistoryEntry& entry)
{
    // Only a first look until the refill: the present selection decides what is shown.
    m_league = leagueHistoryLeagueAt(historyInt(entry, 0, -1));
    m_tournament = leagueHistoryTournamentAt(historyInt(entry, 1, -1));
}

void LeagueHistoryPage::openTeam(CTeam*)
{
    openScreen(ScreenRequest::teamHistoryCareer().withStrip());
}

void LeagueHistoryPage::openLinkSlot(const QString& text)
{
    const int id = historyLinkNumber(text);
    if (text.contains(QLatin1String("Season"))) {  // "Season#" and "NTSeason#" alike
        if (id >= 0)
            openScreen(ScreenRequest::leagueHistorySeason(id).withStrip());
        return;
    }
    const bool national = text.contains(QLatin1String("nationalteam"));
    if (!national && !text.contains(QLatin1String("Team")) && !text.contains(QLatin1String("team")))
        return;
    if (id < 0)
        return;
    CTeam* team = national ? CTeam::getNational(id) : CTeam::get(id);
    g_NationalTeamsView = national;
    g_CurrentTeam = team ? id : -1;
    openTeam(team);
}
