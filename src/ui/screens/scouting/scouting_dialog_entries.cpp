// The scouting family's dialogs: a scout's assignment and the staff contract.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "ui/dialogs/add_scout_job_dialog.h"
#include "ui/dialogs/sign_staff_dialog.h"
#include "ui/navigation/upper_area.h"
#include "world/personal.h"

namespace {

// The assignment of the scout of the request's staff id; nothing for a missing scout, or while another dialog or
// the progress bar is open.
void openAddScoutJob(ScreenHost& host, const DialogRequest& r)
{
    const CPersonal* person = CPersonal::get(r.value);
    if (!person || host.currentDialog() || host.progressDialog())
        return;
    auto* dialog = new AddScoutJobDialog(host.widget(), r.value, QObject::tr("%1 Assignment").arg(person->GetFullName()),
                                         QString(), QObject::tr("Yes"), QObject::tr("No"), QString());
    wireRefresh(host, dialog, &AddScoutJobDialog::updateMainScreen);
    host.showDialog(dialog);
}

// The staff contract dialog for the request's staff member and the manager's club, answering the inbox letter of the
// request (-1 none). Not while another dialog or the progress bar is open.
void openSignStaff(ScreenHost& host, const DialogRequest& r)
{
    if (host.currentDialog() || host.progressDialog())
        return;
    auto* dialog = new SignStaffDialog(host.widget(), r.subject.staff, QObject::tr("Negotiate Contract"), QString(),
                                       QObject::tr("OK"), QObject::tr("CANCEL"));
    dialog->setCurrentMessage(r.value);
    wireRefresh(host, dialog, &SignStaffDialog::updateMainScreen);
    if (UpperArea* bar = host.upperArea())
        QObject::connect(dialog, &SignStaffDialog::updateActionMenu, bar,
                         [bar](ScreenId screenId, qint32 message) { bar->updateActionMenu(screenId, message); });
    host.showDialog(dialog);
}

const DialogEntries kDialogs{
    {DialogRequest::AddScoutJob, &openAddScoutJob},
    {DialogRequest::SignStaff, &openSignStaff},
};

}  // namespace
