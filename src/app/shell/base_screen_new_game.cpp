// BaseScreen: the end of a new game's wizard, which stays the open dialog under its messages until it has made its
// game (the new game's dialogs themselves open from the start family's entries).
#include "app/shell/base_screen.h"

#include "ui/dialogs/base_dialog.h"

void BaseScreen::closeStartDialog()
{
    BaseDialog* start = m_startDialog;
    m_startDialog = nullptr;
    closeProgressDialog();
    if (m_currentDialog && m_currentDialog != start)
        closeDialog();
    if (start) {
        if (m_currentDialog == start)
            m_currentDialog = nullptr;
        start->close();
    }
    openDialog(DialogRequest::createManager());
}
