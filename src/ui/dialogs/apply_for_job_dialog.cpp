// ApplyForJobDialog: the heading, the three contract choices and OK through the core's change of job.
#include "ui/dialogs/apply_for_job_dialog.h"

#include "app/navigation/app_globals.h"
#include "app/office/job_market.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/job_change_progress.h"


// Offers the current manager three contracts with a club and carries out the change of job on OK.
// The constructor builds the options once and keeps them, so OK applies the same terms that were
// displayed. Choices, heading and the disabling of OK come from ContractChoiceDialog.
ApplyForJobDialog::ApplyForJobDialog(QWidget* parent, int32_t club, QString title, QString text,
                                     QString ok_button, QString cancel_button)
    : ContractChoiceDialog(parent, title, text, ok_button, cancel_button, QStringLiteral("apply_for_job_heading"))
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = CTeam::get(club);
    if (!manager || !team) {
        // Nobody to hire or no club to join: nothing to choose, only CANCEL works.
        m_heading->setText(tr("There is no club to apply to."));
        // m_club keeps its initial -1 on this path, and no choices are added.
        refuse();
        return;
    }
    m_club = team->GetId();
    m_heading->setText(tr("You can choose between these options:"));
    m_options = BuildJobContractOptions(*manager, *team);
    QStringList texts;
    for (int i = 0; i < 3; ++i)
        texts << JobContractOptionText(m_options.options[i], i == 0);
    addChoices(texts);
}

void ApplyForJobDialog::okReactionSlot()
{
    // Manager and club are looked up afresh, and if either is gone the dialog closes without
    // changing anything.
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* team = CTeam::get(m_club);
    if (!manager || !team) {
        emit closeDialog();
        return;
    }
    const int chosen = chosenOption();
    const JobChangeProgress progress = relayedJobChangeProgress(this);
    // The job change has to finish before the signals below, so that whoever refreshes on them
    // reads the new state.
    takeJobContract(*manager, *team, m_messageId, m_options.options[chosen], progress);
    emit ReloadTeamLeaueMenu();
    emit updateMainScreen();
    emit UpdateUpperArea();
    emit closeDialog();
}
