// LeagueSheetScreen: the league on view, its history slot and the screen's place below the top bar.
#include "ui/screens/league/league_sheet_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/edit_screen_frame.h"

LeagueSheetScreen::LeagueSheetScreen(QWidget* parent, ScreenId screenId)
    : ScreenBase(parent, screenId), m_league(subjectLeague())
{
}

LeagueSheetScreen::LeagueSheetScreen(const ScreenHistoryEntry& entry, QWidget* parent, ScreenId screenId)
    : ScreenBase(parent, screenId), m_league(uint16_t(historyInt(entry, 0, subjectLeague())))
{
}

void LeagueSheetScreen::saveHistoryState()
{
    pushScreenHistory({int(m_league)}, screenId());
}

void LeagueSheetScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    fitEditScreen(this);
    placeBoxes();
}
