// LeagueHistoryPage: the league scope of the history frame and the family's links.
#include "ui/screens/history/league_history_page.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "world/world_state.h"

// Gives the league history pages their common base: a league-scoped frame, a season in m_year for
// the pages that need one, and links in one style. A link holds its target and id around escaped
// text, and a click on it returns through openLinkSlot to openSubjectLink.
QString leagueHistoryLink(const QString& target, int id, const QString& text, bool retired)
{
    const char* style = retired ? " style=\"color: #6FD0FC;text-decoration:none\">"
                                : " style=\"color: #3EC6EF;text-decoration:none\">";
    return QStringLiteral("<a href=") + target + QLatin1Char('#') + QString::number(id) + QLatin1String(style) +
           text.toHtmlEscaped() + QStringLiteral("</a>");
}

LeagueHistoryPage::LeagueHistoryPage(QWidget* parent, ScreenId screenId)
    : HistoryPage(parent, screenId, HistoryScope::League)
{
}

LeagueHistoryPage::LeagueHistoryPage(QWidget* parent, ScreenId screenId, int year)
    : HistoryPage(parent, screenId, HistoryScope::League)
{
    m_year = historyPageYear(year);
}

LeagueHistoryPage::LeagueHistoryPage(QWidget* parent, ScreenId screenId, const ScreenHistoryEntry& entry)
    : HistoryPage(parent, screenId, HistoryScope::League)
{
    // restoreSubject does two jobs here: it restores the subject and returns the place where the
    // page's own values begin. The season is read there, with the running season as fallback, or 0
    // without a world.
    m_year = historyInt(entry, restoreSubject(entry), g_WorldState ? int(g_WorldState->current_year) : 0);
}

LeagueHistoryPage::~LeagueHistoryPage() = default;

ScreenRequest LeagueHistoryPage::teamSeasonRequest(int year) const
{
    ScreenRequest request = ScreenRequest::teamHistorySeason(year).withStrip();
    if (g_NationalTeamsView && subject().tournament >= 0)
        request.ofTournament(subject().tournament);
    return request;
}

void LeagueHistoryPage::openLinkSlot(const QString& text)
{
    openSubjectLink(text);
}
