// Reading storyline definitions from the XML files of the "storylines" folder into the storyline engine.
#pragma once

#include <QtCore/QString>

class STORYLINE_ENGINE;

// Reads one storyline XML file. Its storylines are appended to the engine, or extend an already loaded
// storyline of the same id; its STORYLINE_EVENT elements set event chances. A file that is not well-formed
// XML changes nothing: false, with a message naming the file, the line and the problem in *error (also
// kept in the engine's import errors and traced). A file that cannot be opened reads as empty (true).
bool readStorylineXmlFile(STORYLINE_ENGINE& engine, const QString& path, QString* error = nullptr);

// Reads every "*.xml" file of the folder, in name order, then checks the storylines. This is the engine's
// XML importer.
void importStorylineXmlFolder(STORYLINE_ENGINE* engine, const QString& folder);

// The condition code of a name for a role type (0 = the STORYLINE element, -1 = an ARTICLE element, else
// an object type code); 0 when the name is unknown or not allowed there.
int32_t storylineConditionCode(const QString& name, int32_t context);
// The event id of a trigger event name; 0 when unknown.
int32_t storylineEventId(const QString& name);
