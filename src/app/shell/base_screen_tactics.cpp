// BaseScreen: the tactic and role pickers the lines editors ask for, and the tactics screens.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "ui/dialogs/role_picker_dialogs.h"
#include "ui/dialogs/tactic_picker_dialogs.h"
#include "ui/screens/tactics/tactic_depth_charts_screen.h"
#include "ui/screens/tactics/tactics_screen.h"
#include "ui/screens/tactics/tactic_templates_screen.h"
#include "ui/navigation/upper_area.h"

namespace {

// Opens the four tactic and role pickers by one pattern: create the dialog under the shell, hand
// it the request, build it, wire its refresh and show it. The request fields are set before
// createDialog(), so that the build can use them. The wiring is a template because the signal is
// named through the concrete dialog type, and qOverload<>() picks the updateMainScreen() that
// takes no arguments.
template <typename Dialog>
void wireRefresh(BaseScreen* base, Dialog* dialog)
{
    QObject::connect(dialog, &Dialog::UpdateMainScreen, base, qOverload<>(&BaseScreen::updateMainScreen));
}

}  // namespace

void BaseScreen::openTacticDialog(USHORT type)
{
    auto* dialog = new SelectTacticDialog(this);
    // Closing deletes the dialog, so a pointer to it must not be kept beyond that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->type = type;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openTacticDialogGame(USHORT type, bool home)
{
    auto* dialog = new SelectTacticDialogGame(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->type = type;
    // The in-game pickers need the side as well, and like type it has to be set before
    // createDialog().
    dialog->home = home;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openRoleDialog(USHORT kind, USHORT slot, bool offensive)
{
    auto* dialog = new SelectRoleDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->kind = kind;
    dialog->slot = slot;
    dialog->offensive = offensive;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}

void BaseScreen::openRoleDialogGame(USHORT kind, USHORT slot, bool offensive, bool home)
{
    auto* dialog = new SelectRoleDialogGame(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->kind = kind;
    dialog->slot = slot;
    dialog->offensive = offensive;
    dialog->home = home;
    dialog->createDialog();
    wireRefresh(this, dialog);
    showDialog(dialog);
}



