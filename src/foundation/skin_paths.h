// Where the skin's files lie, and the frames of the simulation animation.
#pragma once

#include <QtCore/QString>

// The data folder, "/skins/", the skin named in the settings ("default" without settings) and "/".
QString skinPath();
// The same for the files that always come from the default skin.
QString defaultSkinPath();

// The first "data" folder met going up from the start folder (the start folder's own child first); empty when
// there is none up to the top of the tree.
QString findDataFolderUpwards(const QString& startFolder);

// Loads "001.png" to "072.png" of "sim_animation" in the current skin (found from the program's folder upwards)
// into g_CHelper's frames 1 to 72. False when the folder is missing; a frame that fails stays empty.
bool loadSimAnimationIcons(const QString& programFolder);
