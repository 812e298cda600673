// PlayByPlayBox: the highlights column's rows, appended as the game goes on.
#include "ui/screens/match/panels/play_by_play_box.h"

PlayByPlayBox::PlayByPlayBox(QWidget* parent)
    : Module(parent)
{
}

void PlayByPlayBox::createBox() {}
void PlayByPlayBox::updateHighlights() {}
void PlayByPlayBox::addHighlights() {}
void PlayByPlayBox::addStoppage(int) {}
