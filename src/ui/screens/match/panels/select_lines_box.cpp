// SelectLinesBox: the line choice's boxes and their refresh from the running game.
#include "ui/screens/match/panels/select_lines_box.h"

SelectLinesBox::SelectLinesBox(QWidget* parent)
    : Module(parent)
{
}

void SelectLinesBox::createBox() {}
void SelectLinesBox::updateLines() {}
void SelectLinesBox::disableCheckboxes(bool) {}
