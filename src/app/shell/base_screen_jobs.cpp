// BaseScreen: the job offer dialog that the inbox's "Negotiate Offer" opens.
#include "app/shell/base_screen.h"

#include "ui/dialogs/apply_for_job_dialog.h"
#include "ui/navigation/upper_area.h"

void BaseScreen::openApplyForJobDialog(int messageId)
{
    auto* dialog = new ApplyForJobDialog(this, tr("Apply For Job"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, SIGNAL(updateMainScreen()), this, SLOT(updateMainScreen()));
    connect(dialog, SIGNAL(OpenProgressBar(int)), this, SLOT(openProgressDialog(int)));
    connect(dialog, SIGNAL(UpdateProgressBar(int, QString)), this, SLOT(updateProgressDialog(int, QString)));
    connect(dialog, SIGNAL(CloseProgressBar()), this, SLOT(closeProgressDialog()));
    connect(dialog, SIGNAL(UpdateUpperArea()), this, SIGNAL(ReloadUpperArea()));
    if (m_upperArea) {
        connect(dialog, SIGNAL(ReloadTeamLeaueMenu()), m_upperArea, SIGNAL(ReloadTeamLeaueMenu()));
        connect(dialog, SIGNAL(ReloadTeamLeaueMenu()), m_upperArea, SLOT(OpenLeagueMenu()));
    }
    showDialog(dialog);
    dialog->setCurrentMessage(messageId);
}
