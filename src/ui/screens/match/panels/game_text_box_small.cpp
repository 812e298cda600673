// GameTextBoxSmall: the ticker's line in neutral or team colours.
#include "ui/screens/match/panels/game_text_box_small.h"

GameTextBoxSmall::GameTextBoxSmall(QWidget* parent)
    : Module(parent)
{
}

void GameTextBoxSmall::createBox() {}
void GameTextBoxSmall::updateText(QString, bool, bool, int, bool, bool) {}
