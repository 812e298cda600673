// Lookups of world records by name: a nation by its name and a player template by a part of its name.
#pragma once

#include <QtCore/QString>

// Index of the first nation of g_NationList whose name equals the text (case counts); -1 when none.
int findNationByName(const QString& name);
// Index of the first template of g_PlayerTemplateList whose name contains the text (case counts); 0 when
// none does, so the first template stands in (also for an empty list).
int findPlayerTemplateByName(const QString& part);
