// The program's start before the main window: switches, OpenGL and high-DPI attributes, the application's names
// and the skin's style sheet.
#pragma once

#include <QtCore/QStringList>

class QApplication;

// Writes the banner and argument lines, reads the switches into the program-wide flags and sets the OpenGL and
// high-DPI attributes. Runs before the application object exists.
void prepareProgramStart(const QStringList& arguments);

// Names the application and installs the skin's style sheet found from the program's folder.
void configureApplication(QApplication& app);
