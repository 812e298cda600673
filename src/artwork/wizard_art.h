// The fictional wizard's pictures: the guide for each step, the speech bubbles and the tab buttons.
#pragma once

#include <QtCore/QString>

// Draws "wizard_assistant_step_1.png" to "_4.png", "speech_bubble.png" and "speech_bubble_alt.png" into the skin
// folder and the tab buttons "filter_button_disabled.png", "_up.png" and "_over.png" into its "buttons" folder.
// False when a file cannot be written.
bool drawWizardArt(const QString& skinFolder);
