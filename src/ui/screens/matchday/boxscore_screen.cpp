// BoxscoreScreen: the selection, the scroll area and the content label of one game's box score.
#include "ui/screens/matchday/boxscore_screen.h"

BoxscoreScreen::BoxscoreScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId)
{
}

void BoxscoreScreen::saveHistoryState() {}
void BoxscoreScreen::updateScreen() {}
void BoxscoreScreen::updateBoxscoreScreen(bool) {}
