// Where a dialog's panel and its standard buttons lie.
#include "app/dialogs/dialog_geometry.h"

#include <algorithm>

QRect dialogPanelRect(int windowWidth, int windowHeight, int panelWidth, int panelHeight, int verticalOffset)
{
    int x = windowWidth / 2 - panelWidth / 2;
    int y = windowHeight / 2 - panelHeight / 2 + verticalOffset;
    // A panel larger than the window keeps its top left corner in view.
    x = std::max(0, std::min(x, windowWidth - panelWidth));
    y = std::max(0, std::min(y, windowHeight - panelHeight));
    return QRect(x, y, panelWidth, panelHeight);
}

QRect dialogCancelButtonRect(int panelWidth, int panelHeight)
{
    return QRect(panelWidth - 12 - 97, panelHeight - 45, 97, 33);
}

QRect dialogOkButtonRect(int panelWidth, int panelHeight, bool withCancel)
{
    const int right = withCancel ? panelWidth - 12 - 97 - 10 : panelWidth - 12;
    return QRect(right - 75, panelHeight - 45, 75, 33);
}
