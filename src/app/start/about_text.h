// The about box's texts without widgets: the version line with the program's build version, and our notice.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// "Version <version>, <notice>": the version text the program was built with and the notice below.
QString aboutVersionLine();
// The short notice that closes the version line.
QString aboutNotice();
// The lines under the version line: who made the program and with what.
QStringList aboutDetailLines();
