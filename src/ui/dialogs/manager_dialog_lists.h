// The lists both manager set-up dialogs fill alike: nationalities, the three birth-date combos and the team menu.
#pragma once

#include "newgame/manager_model.h"

class QComboBox;
class QMenu;

// The nations with their flags and numbers as item data, the main group, a separator and the rest; with
// withNone "None" (9999) comes first.
void fillNationCombo(QComboBox* combo, bool withNone);
// Day, month and year combos showing the date of `birth`.
void fillBirthDateCombos(QComboBox* day, QComboBox* month, QComboBox* year, const BirthDateChoice& birth);
// "Start Unemployed" (data -1), a separator and one sub-menu per league with its clubs (data: the club id).
void fillTeamMenu(QMenu* menu, const QList<ManagerModel::TeamMenuLeague>& leagues);
