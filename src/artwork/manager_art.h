// The manager pictures the quick-start builder's create-user page steps through.
#pragma once

#include <QtCore/QString>

// Draws "manager_01.png" to "manager_08.png", head-and-shoulders portraits of managers in suits, into the data
// folder's "manager_pics". False when the folder or a file cannot be written.
bool drawManagerPictures(const QString& dataFolder);
