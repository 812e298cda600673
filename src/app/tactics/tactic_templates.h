// The tactic templates of the open game without widgets: lookup by id, new, save, save as, copy, remove, the
// team's values in and out, the game plan's entries and the template files of export and import.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class CTeam;
class TacticTemplate;

// The number of tactic values a team and every template keep at the head of their settings.
inline constexpr int kTacticValueCount = 31;
// A game-plan entry that names no template.
inline constexpr uint16_t kNoPlanTemplate = 9999;

// The first template of g_TacticTemplateList with the id; null when none has it.
TacticTemplate* tacticTemplateById(int id);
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

// ---- The game plan: twenty entries, four parts of the game by five score situations ----
// Entry p x 5 + s of the team's plan (the stored five-slot tables).
uint16_t gamePlanEntry(const CTeam& team, int entry);
void setGamePlanEntry(CTeam& team, int entry, uint16_t templateId);
// The part of the game: 0-1 the first two periods, 2 the third period's first half, 3 its second half and
// overtime; from the period index (0-2 regulation, 3 overtime) and the seconds left of the period's length.
int gamePlanPart(int periodIndex, int clockSeconds, int periodSeconds);
// The score situation of a side: 0 two or more goals up, 1 one up, 2 even, 3 one down, 4 two or more down.
int gamePlanScoreSituation(int ownGoals, int otherGoals);
// The template the team's plan names for the situation; null when the entry is not set or names no template.
const TacticTemplate* gamePlanTemplate(const CTeam& team, int part, int situation);
// Whether any entry of the plan names an existing template.
bool hasGamePlan(const CTeam& team);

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
