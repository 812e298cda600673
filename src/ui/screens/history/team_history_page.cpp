// TeamHistoryPage: the club a club's history pages show and the links of their cells.
#include "ui/screens/history/team_history_page.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/teams/team.h"

CTeam* teamHistorySelectedTeam()
{
    if (teamHistoryNationalMode())
        return CTeam::getNational(g_CurrentTeam);
    return CTeam::get(g_CurrentTeam);
}

bool teamHistoryNationalMode()
{
    return g_NationalTeamsView;
}

CTeam* teamHistoryTeamOf(const ScreenHistoryEntry& entry, int index)
{
    const int id = historyInt(entry, index, -1);
    return id >= 0 ? g_TeamList.value(id) : nullptr;
}

TeamHistoryPage::TeamHistoryPage(QWidget* parent, int screenId) : HistoryPage(parent, screenId) {}

TeamHistoryPage::~TeamHistoryPage() = default;

void TeamHistoryPage::takeSelectedTeam()
{
    // The history pages keep their own header look (history_style.h), whatever the club's colours.
    m_team = teamHistorySelectedTeam();
    resetTableOrders();
}

void TeamHistoryPage::openLinkSlot(const QString& text)
{
    if (text.startsWith(QLatin1String("SeasonNT#"))) {
        QString rest = text;
        const int twin = rest.indexOf(QLatin1String("##"));
        if (twin < 0 || twin + 2 >= rest.size())
            return;
        bool ok = false;
        const int tournament = rest.mid(twin + 2).toInt(&ok);
        if (!ok || tournament < 0)
            return;
        g_CurrentTournamentIndex = tournament;
        rest.truncate(twin);
        const int year = historyLinkNumber(rest);
        if (year >= 0)
            openScreen(ScreenRequest::teamHistorySeason(year).withStrip());
        return;
    }
    if (text.startsWith(QLatin1String("Season#"))) {
        const int year = historyLinkNumber(text);
        if (year >= 0)
            openScreen(ScreenRequest::teamHistorySeason(year).withStrip());
        return;
    }
    if (text.startsWith(QLatin1String("NatTournament#"))) {
        const int id = historyLinkNumber(text);
        if (id >= 0) {
            g_CurrentTournamentIndex = id;
            openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
        }
        return;
    }
    if (text.startsWith(QLatin1String("League#"))) {
        const int id = historyLinkNumber(text);
        if (id >= 0) {
            openScreen(ScreenRequest::leagueHistoryCareer().withStrip().ofLeague(int(uint16_t(id))));
        }
        return;
    }
    emit openLabelLink(text);
}
