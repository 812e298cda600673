// BoxScoreBox: the scoreboard's widgets and their refresh from the running game.
#include "ui/screens/match/panels/box_score_box.h"

BoxScoreBox::BoxScoreBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

void BoxScoreBox::SetBoxScore() {}
void BoxScoreBox::UpdateBoxScore() {}
void BoxScoreBox::createBox() {}
void BoxScoreBox::UpdateBoxScoreTime(int, int) {}
