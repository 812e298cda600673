// BaseScreen: opening the human club's jersey number dialogs from the inbox's answers.
#include "app/shell/base_screen.h"

#include "ui/dialogs/jersey_number_dialogs.h"

// Opens the dialogs for assigning and changing jersey numbers, each given the id of an inbox
// message, and lets them ask the shell for a refresh.
void BaseScreen::openAssignNumbersDialog(int messageId)
{
    auto* dialog = new AssignNumbersDialog(this, messageId);
    // The shell's updateMainScreen is overloaded; qOverload<>() picks the version without
    // arguments.
    connect(dialog, &AssignNumbersDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}

void BaseScreen::openChangeNumbersDialog(int messageId)
{
    auto* dialog = new ChangeNumbersDialog(this, messageId);
    connect(dialog, &ChangeNumbersDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}
