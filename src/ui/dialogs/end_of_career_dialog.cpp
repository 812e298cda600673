// EndOfCareerDialog: the career's sums as sentences, and the retirement on OK.
#include "ui/dialogs/end_of_career_dialog.h"

#include "app/navigation/dialog_request.h"
#include "database/database.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "sim/manager_retirement.h"
#include "ui/drop_shadow.h"
#include "world/personal.h"
#include "world/user_career.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Shows a career as a column of sentences and carries out the retirement when OK is pressed. The
// constructor sums the current manager's season records and places each sentence with line(); the
// texts are fixed from then on. okReactionSlot does the retirement itself, tells the menu, closes
// the dialog and last of all shows a message if the retirement returned one.
QLabel* line(QWidget* panel, const char* name, int y, int height, const QString& text)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(10, y, 990, height);
    return label;
}

}  // namespace

EndOfCareerDialog::EndOfCareerDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                     QString cancel_button)
    : BaseDialog(parent, 1000, 600, title, displayText, ok_button, cancel_button, QString())
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // An index outside the list, such as -1, gives no manager; the sentences then appear with
    // default sums, age 0 and the text for reputation 0.
    const CPersonal* manager = g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()
                                   ? g_PersonalList.at(g_CurrentManagerIndex)
                                   : nullptr;
    const CareerSums sums = manager ? sumCareer(manager->seasonRecords) : CareerSums();
    line(m_panel, "lines_screen_score_normal", 100, 35, tr("RETIREMENT"));
    line(m_panel, "subject_label", 190, 30, QStringLiteral("Your final score is %1.").arg(sums.score));
    line(m_panel, "subject_label", 220, 30,
         QStringLiteral("You have achieved %1 wins and %2 loses in %3 regular season games.")
             .arg(sums.wins)
             .arg(sums.losses)
             .arg(sums.games));
    line(m_panel, "subject_label", 250, 30,
         QStringLiteral("During your career you have won %1 Championships and %2 Manager of the Year titles.")
             .arg(sums.championships)
             .arg(sums.managerOfYear));
    line(m_panel, "subject_label", 280, 30,
         QStringLiteral("You have finished your career at the age of %1 and %2.")
             .arg(manager ? manager->GetAge() : 0)
             .arg(reputationText(int16_t(manager ? manager->reputation : 0), true)));
    line(m_panel, "subject_label", 340, 30,
         tr("Use the \"Finish Today\" or \"Continue\" button to create a new GM and continue the current game."));
    // The OK button comes from BaseDialog and is found by name. It is moved to the bottom right,
    // ending at 990 by 588 inside the 1000 by 600 panel.
    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"))) {
        ok->setGeometry(900, 555, 90, 33);
        ok->setText(QStringLiteral("OK"));
    }
}

void EndOfCareerDialog::okReactionSlot()
{
    // One retirement per dialog, however often OK is pressed.
    if (m_done)
        return;
    // Set before the retirement starts, so a second press arriving during it or during the signals
    // below already returns early.
    m_done = true;
    const RetirementResult result = retireHumanManager(g_CurrentManagerIndex);
    // Sent after the retirement, so whoever rebuilds the menu sees its result.
    emit updateManagerMenu();
    // The dialog is told to close before the message opens; the result is a local copy, so its
    // text is still there to be shown.
    emit closeDialog();
    // The careers' file could not be written: the text says so (the career is kept and written again later).
    if (!result.message.isEmpty())
        showMessageDialog(tr("RETIREMENT"), result.message, tr("OK"));
}
