// The team family's dialogs: the club editor's colour picker and the human club's jersey number dialogs.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "app/navigation/app_globals.h"
#include "ui/dialogs/jersey_number_dialogs.h"
#include "app/shell/dialog_answers.h"

#include <QtWidgets/QColorDialog>

namespace {

// The colour dialog of the club editor, preset to the colour; the accepted colour goes to the editor as a dialog's
// answer. It
// is not the tracked dialog: the editor stays usable beneath it.
void openColourPicker(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new QColorDialog(host.widget());
    dialog->setObjectName(QStringLiteral("TeamColourDialog"));
    dialog->setAutoFillBackground(true);
    dialog->setGeometry(g_WindowWidth / 2 - 300, g_WindowHeight / 2 - 300, 600, 600);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    QObject::connect(dialog, &QColorDialog::colorSelected, host.dialogAnswers(), &DialogAnswers::colorSelected);
    dialog->setCurrentColor(QColor::fromRgba(r.rgba));
    dialog->show();
}

// The human club's players without a number, and its players' requests for another number, answering the inbox
// letter of the request (-1 none).
void openAssignNumbers(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new AssignNumbersDialog(host.widget(), r.value);
    wireRefresh(host, dialog, &AssignNumbersDialog::updateMainScreen);
    host.showDialog(dialog);
}

void openChangeNumbers(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new ChangeNumbersDialog(host.widget(), r.value);
    wireRefresh(host, dialog, &ChangeNumbersDialog::updateMainScreen);
    host.showDialog(dialog);
}

const DialogEntries kDialogs{
    {DialogRequest::ColourPicker, &openColourPicker},
    {DialogRequest::AssignNumbers, &openAssignNumbers},
    {DialogRequest::ChangeNumbers, &openChangeNumbers},
};

}  // namespace
