// BaseScreen: the season's end for the manager (the season summary), his retirement, the achievement popup and the
// achievements screen.
#include "app/shell/base_screen.h"

#include "app/navigation/screen_table.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "news/achievement_popup.h"
#include "ui/dialogs/achievement_dialog.h"
#include "ui/dialogs/end_of_career_dialog.h"
#include "ui/dialogs/end_of_season_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/start/achievements_screen.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

// Shows the season's closing dialogs through showDialog, while the achievements screen is
// installed directly and not through openScreen. The summary's title needs both the league and the
// world state; lacking either, the dialog opens with an empty title. With current_year 2009 the
// title starts with 2009 and takes its second number from 2010.
void BaseScreen::openEndOfSeasonDialog(int league)
{
    const CLeague* shown = CLeague::get(league);
    QString title;
    if (shown && g_WorldState) {
        const int year = g_WorldState->current_year;
        title = tr("%1/%2 %3 Season Summary")
                    .arg(year)
                    .arg(twoDigitYear(uint16_t(year + 1)))
                    .arg(shown->GetAbbreviation());
    }
    showDialog(new EndOfSeasonDialog(this, title, QString(), tr("OK"), QString()));
}

void BaseScreen::openEndOfCareerDialog()
{
    auto* dialog = new EndOfCareerDialog(this, tr("RETIREMENT"), QString(), tr("OK"), QString());
    if (m_upperArea)
        connect(dialog, &EndOfCareerDialog::updateManagerMenu, m_upperArea, &UpperArea::updateManagerMenu);
    showDialog(dialog);
}

void BaseScreen::openEndOfCareerDialogSlot()
{
    // The retirement question gives way to the summary.
    closeDialog();
    openEndOfCareerDialog();
}

void BaseScreen::openAchievementDialog(bool hist_challenge)
{
    auto* dialog = new AchievementDialog(this, tr("New Achievement"), QString(), tr("OK"), QString());
    // The mode must be set before buildCards runs, so that the cards are built with it in place.
    dialog->challengeMode = hist_challenge;
    dialog->buildCards();
    showDialog(dialog);
}

void BaseScreen::openAchievementsScreen()
{
    // The old screen goes before the new one is built. installScreen closes the current screen
    // too, but by then finds none.
    closeCurrentScreen();
    showUpperArea(false);
    auto* screen = new AchievementsScreen(this);
    // openStartScreen closes this screen itself, and does nothing while a continue run is active.
    connect(screen, &AchievementsScreen::backAsked, this, [this] { openStartScreen(false); });
    installScreen(screen);
    // installScreen only connects and shows the screen, so its first refresh is asked for here.
    screen->updateScreen();
}
