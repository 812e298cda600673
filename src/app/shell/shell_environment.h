// What the shell asks of the machine it runs on: the program's folder, the configuration and documents folders and
// the screen. The program takes the real values; tests give their own.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <functional>

struct ShellEnvironment
{
    QString programFolder;  // empty: the folder of the running program
    QString configRoot;     // empty: $APPDATA or the desktop's configuration folder
    QString documents;      // empty: the user's documents folder
    // The primary screen's full and available (task bars left out) geometry; empty: ask the screen.
    std::function<QRect()> screenGeometry;
    std::function<QRect()> availableGeometry;
};

ShellEnvironment& shellEnvironment();

QString programFolder();
QRect primaryScreenGeometry();
QRect primaryAvailableGeometry();
