// AddManagerDialog: construction of the page and the OK that runs the game initialisation.
#include "ui/dialogs/add_manager_dialog.h"

AddManagerDialog::AddManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button)
    : BaseDialog(parent, 1000, 570, title, displayText, ok_button, cancel_button, help_button)
{
}

void AddManagerDialog::okReactionSlot()
{
    emit closeAddManagerDialog();
}
