// The tactics family's dialogs: the pickers of a tactic of a type and of a line slot's role, for the team on view
// and for one side of the running game.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "ui/dialogs/role_picker_dialogs.h"
#include "ui/dialogs/tactic_picker_dialogs.h"

namespace {

// A picker is built for its request's values, then shown; its choice refreshes the screen on view.
template <class Picker>
void showPicker(ScreenHost& host, Picker* picker)
{
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->createDialog();
    wireRefresh(host, picker, &Picker::UpdateMainScreen);
    host.showDialog(picker);
}

void openTacticPicker(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new SelectTacticDialog(host.widget());
    dialog->type = USHORT(r.value);
    showPicker(host, dialog);
}

void openGameTacticPicker(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new SelectTacticDialogGame(host.widget());
    dialog->type = USHORT(r.value);
    dialog->home = r.side;
    showPicker(host, dialog);
}

void openRolePicker(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new SelectRoleDialog(host.widget());
    dialog->kind = USHORT(r.value);
    dialog->slot = USHORT(r.second);
    dialog->offensive = r.flag;
    showPicker(host, dialog);
}

void openGameRolePicker(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new SelectRoleDialogGame(host.widget());
    dialog->kind = USHORT(r.value);
    dialog->slot = USHORT(r.second);
    dialog->offensive = r.flag;
    dialog->home = r.side;
    showPicker(host, dialog);
}

const DialogEntries kDialogs{
    {DialogRequest::TacticPicker, &openTacticPicker},
    {DialogRequest::GameTacticPicker, &openGameTacticPicker},
    {DialogRequest::RolePicker, &openRolePicker},
    {DialogRequest::GameRolePicker, &openGameRolePicker},
};

}  // namespace
