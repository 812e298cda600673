// SelectLeaguesDialog: the nation list with a check box per switchable league, and the world's preparation on OK.
#include "ui/dialogs/select_leagues_dialog.h"

SelectLeaguesDialog::SelectLeaguesDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                         QString cancel_button, QString help_button)
    : BaseDialog(parent, 700, 760, title, displayText, ok_button, cancel_button, help_button)
{
}

void SelectLeaguesDialog::changePlayable(int) {}

void SelectLeaguesDialog::selectAllSlot() {}

void SelectLeaguesDialog::deselectAllSlot() {}

void SelectLeaguesDialog::okReactionSlot()
{
    emit closeSelectLeaguesDialog();
}
