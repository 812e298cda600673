// Installing the shipped default data ("default_data" beside the program) into the user-data folder.
#pragma once

#include "foundation/folder_copy.h"
#include "foundation/globals.h"

#include <QtCore/QStringList>


// Decides whether the default data must be copied: a missing user-data folder or "database"/"text" inside it, an
// "app.cfg" without the current version text, other version numbers in the settings, or a changed modification
// time of the folders file ("default_folders.ini", else "custom_folders.ini"). Sets g_bInstallDefaultData. When
// nothing needs installing, records the current version numbers and folders-file time in the settings and writes
// the settings file.
void decideDefaultDataInstall();

struct DefaultDataInstallResult
{
    bool attempted = false;  // an install was requested and "default_data" and the user-data folder exist
    bool complete = false;   // every file and folder was copied and the version was recorded
    int filesFound = 0;
    int foldersFound = 0;
    FolderCopyCounts counts;
    QStringList keptFiles;   // files the user changed, left as they were (paths inside the data folder)
    QStringList keptBeside;  // files of unknown origin moved beside for the shipped copy: "path (new name)"
};

// Copies "default_data" into the user-data folder when requested: a missing file is copied, the program's own
// unchanged copy of an earlier install replaced (the folder's "installed_default_data.sha1" records what each
// install wrote), a file the user changed kept as it is, and one of unknown origin that differs kept beside as
// "<name>.changed"; each kept file is told in a program-data notice. Only a complete copy records the installed
// version ("app.cfg", the settings' version numbers and folders-file time) and the folders in the platform
// settings store, so an interrupted or failed install is tried again at the next start.
DefaultDataInstallResult installDefaultData();
