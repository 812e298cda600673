// The tactic templates of the open game without widgets: new, save, save as, copy, remove, the team's values in
// and out, and the template files of export and import (lookup by id and the game plan: engine/game_plan.h).
#pragma once

#include "engine/game_plan.h"

#include <QtCore/QString>

#include <cstdint>

class CTeam;
class TacticTemplate;

// The number of tactic values a team and every template keep at the head of their settings.
inline constexpr int kTacticValueCount = 31;
// The first template of the current version (the menus' and the editor's fallback); null when there is none.
TacticTemplate* firstCurrentTacticTemplate();
// An id no template of the list has: one above the highest, 0 for an empty list.
int unusedTacticTemplateId();

// A new template with the defaults, an unused id and the name "Template %1" with that id, appended to the list.
TacticTemplate* appendNewTacticTemplate();
// A new template with the defaults and an unused id, holding the team's 31 tactic values.
TacticTemplate* appendTeamValuesAsTemplate(const CTeam& team);
// The template's 31 tactic values replace the team's; false, nothing changed, when no template has the id.
bool loadTemplateIntoTeam(int id, CTeam& team);
// The template's first 31 settings become the team's tactic values (the rest of the template stays).
void copyTeamValuesIntoTemplate(const CTeam& team, TacticTemplate& target);
// Copies name, settings and zone charts of one template into another.
void copyTemplateContent(const TacticTemplate& source, TacticTemplate& target);

// Takes the template of the current version out of the list and deletes it, and clears its id from every team's
// game plan. False, nothing changed, when it is not in the list or of another version.
bool removeTacticTemplate(TacticTemplate* removed);

// ---- Template files ----
// The template folder of the open game ("tactic_templates" in its saved-game folder), made when missing; empty
// when there is no open game or the folder cannot be made.
QString tacticTemplateFolder();
// The file name of a template: "%1_tactic_template.dat" with the name, cut to a single safe name (separators,
// "..", drive colons and control characters replaced).
QString tacticTemplateFileName(const QString& templateName);

enum class TemplateExport { Exported, NameExists, NotWritten };
// Writes the template (data version, record version 0, the record) as a file of its own in the folder.
TemplateExport exportTacticTemplate(const TacticTemplate& exported, const QString& folder);

// Reads a template file. Null, nothing added, for a wrong tag, a string longer than the file, a file that ends
// early or is longer than one template; otherwise the template is appended to the list, with an unused id when
// its own is taken.
TacticTemplate* importTacticTemplate(const QString& path);
