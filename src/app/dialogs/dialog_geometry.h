// Where a dialog's panel and its standard buttons lie.
#pragma once

#include <QtCore/QRect>

// The panel of a w x h dialog in a W x H window: centred by its width and height (moved down by the offset), and
// kept inside the window so that a wide dialog never sticks out of a small one.
QRect dialogPanelRect(int windowWidth, int windowHeight, int panelWidth, int panelHeight, int verticalOffset);

// The standard buttons inside a w x h panel: CANCEL at the right, OK left of it (or at the right without CANCEL).
QRect dialogCancelButtonRect(int panelWidth, int panelHeight);
QRect dialogOkButtonRect(int panelWidth, int panelHeight, bool withCancel);
