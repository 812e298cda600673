// LeagueSubjectScreen: the league a screen is shown for, taken from the window or from its history entry.
#include "ui/screens/league/league_subject_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"

#include <QtCore/QVariant>

LeagueSubjectScreen::LeagueSubjectScreen(QWidget* parent, int screenId) : ScreenBase(parent, screenId)
{
    m_league = g_CurrentLeagueId;
}

LeagueSubjectScreen::LeagueSubjectScreen(const ScreenHistoryEntry& entry, QWidget* parent, int screenId)
    : ScreenBase(parent, screenId)
{
    m_league = uint16_t(historyInt(entry, 0, g_CurrentLeagueId));
}

void LeagueSubjectScreen::saveHistoryState()
{
    pushScreenHistory({int(m_league)}, screenId());
}
