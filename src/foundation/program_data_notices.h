// The notices about damaged program data found while the program starts (the settings file, the style sheet):
// collected where the damage is found, shown to the user once the start screen is up.
#pragma once

#include <QtCore/QStringList>

// Adds a notice for the user; one text is kept once.
void addProgramDataNotice(const QString& text);
// The notices not yet shown, in the order found; the list is empty afterwards, so each is told once.
QStringList takeProgramDataNotices();
