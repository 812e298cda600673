// PlayoffStandartLabel: one box of a knockout bracket.
#include "ui/widgets/playoff_bracket_box.h"

PlayoffStandartLabel::PlayoffStandartLabel(QWidget* parent) : QLabel(parent) {}

void PlayoffStandartLabel::SetSeries(QList<int>, int, CTournament*, int, uint16_t, bool, bool, bool, bool) {}
