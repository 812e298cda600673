// Names in capitals for headings, keeping the "Mac" and "Mc" prefixes as they are written.
#pragma once

#include <QtCore/QString>

// "MacDonald" becomes "MacDONALD", "McBrody" "McBRODY", anything else all capitals ("Mackenzie" "MACKENZIE").
void upperCaseName(QString& text);
