// The game tables a master database carries beside its world tables: tactic templates, tactics, player roles and
// injury types, in the layout of a quick start's files, so that the world built from it plays as a shipped one.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace master {

// The table words of the game tables ("tactic_templates", "tactics", "roles", "injuries"), in reading order.
const QStringList& gameTableWords();

// Writes the world's tactic templates, tactics, player roles and injury types beside the info file, each under
// its table word ("master_tactics.dat" beside "master_info.dat"). False with the file named in `error`.
bool writeGameTables(const QString& infoPath, QString& error);

// Empties the four lists, then reads each file whole into them. A missing, short or damaged file, or one that
// holds no tactics or no roles (the line builder fills nothing without them), stops the read: false, the file
// named in `error` and the four lists left empty.
bool readGameTables(const QString& infoPath, QString& error);

// Deletes what the four lists hold.
void clearGameTables();

}  // namespace master
