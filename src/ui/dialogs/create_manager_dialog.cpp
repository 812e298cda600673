// CreateManagerDialog: construction of the page and the OK that runs the game initialisation.
#include "ui/dialogs/create_manager_dialog.h"

CreateManagerDialog::CreateManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button)
    : BaseDialog(parent, 750, 745, title, displayText, ok_button, cancel_button, help_button)
{
}

void CreateManagerDialog::okReactionSlot()
{
    emit closeAddManagerDialog();
}
