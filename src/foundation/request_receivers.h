// The tool tip of a menu entry, tab or button whose road is not open (yet) in the state the program is in.
#pragma once

#include <QtCore/QString>

// "Not available yet".
QString requestNotAvailableText();
