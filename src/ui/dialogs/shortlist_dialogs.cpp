// The shortlist dialogs: a name field or the list's name and the question, over the manager's lists, and the line
// that tells why OK was refused.
#include "ui/dialogs/shortlist_dialogs.h"

#include "app/dialogs/shortlist_choices.h"
#include "commands/staff_commands.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/text_inputs.h"
#include "world/shortlist.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {

// The size all three dialogs pass to BaseDialog; the fixed positions of the lines below are laid
// out for it.
constexpr int kWidth = 400;
constexpr int kHeight = 200;

// The panel becomes the label's parent and deletes it, so no pointer is kept. This suits text that
// does not change after construction; the refusal line does change and is therefore made
// separately.
void addLabel(QLabel* panel, const QString& text, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
}

// The list's name and the question, only for a list the manager has.
void addListLines(QLabel* panel, int shortlist, const QString& question)
{
    // Looked up by number on each use. When there is no such list both lines are left out, and
    // pressing OK is answered by the command.
    const Shortlist* list = managerShortlist(shortlist);
    if (!list)
        return;
    // A free function has no tr() of its own, so the translation context is named by hand.
    addLabel(panel, QCoreApplication::translate("ShortlistDialog", "Active Shorlist: ") + list->name,
             "shortlist_name", QRect(20, 85, 250, 20));
    addLabel(panel, question, "shortlist_question", QRect(20, 105, 350, 20));
}

// The line under the question that tells why OK did nothing; hidden until then.
QLabel* addRefusalLine(QLabel* panel)
{
    // The three lines are stacked without overlap: name from 85 to 105, question from 105 to 125,
    // refusal from 128 to 148.
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("shortlist_refusal"));
    label->setGeometry(20, 128, 360, 20);
    // A child label would otherwise appear together with the dialog, as an empty line.
    label->hide();
    return label;
}

// A refused OK leaves the dialog open and says why.
void tellRefusal(QLabel* line, const CommandResult& answer)
{
    // A further refusal simply replaces the text. The line is not hidden again while the dialog is
    // open.
    line->setText(answer.reason);
    line->show();
}

}  // namespace

// The name field stands where the other two dialogs show the list's name, and the refusal line is
// at the same place in all three.
CreateShortlistDialog::CreateShortlistDialog(QWidget* parent, QString title, QString text, QString ok_button,
                                             QString cancel_button)
    : BaseDialog(parent, kWidth, kHeight, title, text, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    addLabel(m_panel, tr("Enter Name:"), "shortlist_name_label", QRect(20, 85, 100, 20));
    m_name = new LineEditYellow(m_panel);
    m_name->setObjectName(QStringLiteral("dialog_header"));
    m_name->setGeometry(120, 85, 200, 20);
    // Stops the typing at the command's own limit, so that a name too long cannot be entered by
    // hand.
    m_name->setMaxLength(commands::kShortlistNameMaxLength);
    m_refusal = addRefusalLine(m_panel);
}

// Hands the typed text over as it is; whether the name will do is decided by the command and not
// here. The main screen is refreshed only after a list was really added, and closeDialog comes
// last so that nothing here runs after it.
void CreateShortlistDialog::okReactionSlot()
{
    const CommandResult answer = createManagerShortlist(m_name->text());
    if (!answer) {
        tellRefusal(m_refusal, answer);
        return;
    }
    emit updateMainScreen();
    emit closeDialog();
}

ClearShortlistDialog::ClearShortlistDialog(QWidget* parent, int shortlist, QString title, QString text,
                                           QString ok_button, QString cancel_button)
    : BaseDialog(parent, kWidth, kHeight, title, text, ok_button, cancel_button, QString(), 0), m_shortlist(shortlist)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    const Shortlist* list = managerShortlist(shortlist);
    // A missing list counts as 0 players, but that question is never seen: addListLines() looks up
    // the same number and adds nothing.
    addListLines(m_panel, shortlist, clearShortlistQuestion(list ? list->players.size() : 0));
    m_refusal = addRefusalLine(m_panel);
}

// Works with the stored number and not with a list pointer from the constructor, so a list that
// has gone while the dialog was open ends in the command's answer and not in a stale pointer.
void ClearShortlistDialog::okReactionSlot()
{
    const CommandResult answer = clearManagerShortlist(m_shortlist);
    if (!answer) {
        tellRefusal(m_refusal, answer);
        return;
    }
    emit updateMainScreen();
    emit closeDialog();
}

// Differs from the clearing dialog only in its question, which needs no player count, and in the
// command behind OK.
DeleteShortlistDialog::DeleteShortlistDialog(QWidget* parent, int shortlist, QString title, QString text,
                                             QString ok_button, QString cancel_button)
    : BaseDialog(parent, kWidth, kHeight, title, text, ok_button, cancel_button, QString(), 0), m_shortlist(shortlist)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    addListLines(m_panel, shortlist, tr("Do you want to delete this shortlist?"));
    m_refusal = addRefusalLine(m_panel);
}

// The list exists until this command succeeds. After that m_shortlist no longer stands for the
// list the dialog showed, so the only steps left are the refresh and the close.
void DeleteShortlistDialog::okReactionSlot()
{
    const CommandResult answer = deleteManagerShortlist(m_shortlist);
    if (!answer) {
        tellRefusal(m_refusal, answer);
        return;
    }
    emit updateMainScreen();
    emit closeDialog();
}
