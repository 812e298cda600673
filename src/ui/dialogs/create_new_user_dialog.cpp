// The registration dialog: its form, its checks and the request through the online client.
#include "ui/dialogs/create_new_user_dialog.h"

#include "app/start/online_account.h"
#include "services/online_backend.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QLabel>

// Builds a form of five text rows and turns its entries into a registration request. The
// constructor gives each edit an object name, field() reads the text back by that name, and
// okReactionSlot gathers the entries, has them checked and then sends them. A problem found on the
// way is written into the label under the form and keeps the dialog open. A request that goes
// through, like Cancel, ends in closeDialog.
CreateNewUserDialog::CreateNewUserDialog(QWidget* parent)
    : BaseDialog(parent, 610, 320, tr("ONLINE REGISTRATION"), QString(), tr("Register"), tr("Cancel"), QString())
{
    // The dialog deletes itself once closed, so it has to be created with new and not used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    const struct
    {
        const char* caption;
        const char* name;
        bool masked;
    } rows[] = {
        {QT_TR_NOOP("Username (Only A-Z, a-z, 0-9, -, _ )"), "username", false},
        {QT_TR_NOOP("E-Mail"), "email", false},
        {QT_TR_NOOP("E-Mail Confirmation"), "email_conf", false},
        {QT_TR_NOOP("Password"), "pw", true},
        {QT_TR_NOOP("Password Confirmation"), "pw_conf", true},
    };
    // Rows lie 25 pixels apart, at 110, 135, 160, 185 and 210. The last ends at 230, just above
    // the problem label at 238; a sixth row would run into it.
    int y = 110;
    for (const auto& row : rows) {
        auto* label = new BoxRowLabel(m_panel);
        label->setGeometry(25, y, 250, 20);
        label->setText(tr(row.caption));
        auto* edit = new LineEditYellow(m_panel);
        edit->setObjectName(QLatin1String(row.name));
        edit->setGeometry(285, y, 280, 20);
        if (row.masked)
            edit->setEchoMode(QLineEdit::Password);
        y += 25;
    }
    // What keeps the form from being sent; empty until Register is pressed.
    m_problem = new QLabel(m_panel);
    m_problem->setObjectName(QStringLiteral("registration_problem"));
    m_problem->setGeometry(25, 238, 560, 36);
    m_problem->setWordWrap(true);
    m_problem->setAlignment(Qt::AlignCenter);
}

QString CreateNewUserDialog::field(const char* name) const
{
    // An unknown name gives an empty string, the same as a field left blank.
    auto* edit = m_panel->findChild<LineEditYellow*>(QLatin1String(name));
    return edit ? edit->text() : QString();
}

void CreateNewUserDialog::okReactionSlot()
{
    RegistrationEntries entries;
    entries.userName = field("username").trimmed();
    entries.mail = field("email").trimmed();
    entries.mailConfirmation = field("email_conf").trimmed();
    entries.password = field("pw");  // as typed: blanks belong to the password
    entries.passwordConfirmation = field("pw_conf");
    const bool available = ONLINE_BACKEND && ONLINE_BACKEND->isAvailable();
    QString problem = registrationProblem(entries, available);
    // The request is sent only when the checks found nothing. If sending fails, the check is
    // repeated with the service marked unavailable, so the user gets that text.
    if (problem.isEmpty() && !requestOnlineRegistration(entries.userName, entries.mail, entries.password))
        problem = registrationProblem(entries, false);
    if (!problem.isEmpty()) {
        m_problem->setText(problem);
        return;  // the dialog stays open with the entries
    }
    emit closeDialog();
}

void CreateNewUserDialog::cancelReactionSlot()
{
    emit closeDialog();
}
