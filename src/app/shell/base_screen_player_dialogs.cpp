// BaseScreen: the typed questions, the player-list filter dialog and the shortlist dialogs.
#include "app/shell/base_screen.h"

#include "ui/dialogs/filter_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/shortlist_dialogs.h"
#include "ui/navigation/upper_area.h"

void BaseScreen::openQuestionDialog(int question, QString text)
{
    auto* dialog = new QuestionDialog(this, question, QString(), text, tr("Yes"), tr("No"));
    connect(dialog, SIGNAL(updateMainScreen()), this, SLOT(updateMainScreen()));
    // Relayed for the screens that asked: team staff, draft, protection list, load game, live game.
    connect(dialog, SIGNAL(ReloadTeamStaffScreen()), this, SIGNAL(ReloadTeamStaffScreen()));
    connect(dialog, SIGNAL(finalizeDraftPick()), this, SIGNAL(finalizeDraftPick()));
    connect(dialog, SIGNAL(finalizeDraftProtection()), this, SIGNAL(finalizeDraftProtection()));
    connect(dialog, SIGNAL(deleteSavedGame()), this, SIGNAL(deleteSavedGame()));
    connect(dialog, SIGNAL(simToEnd()), this, SIGNAL(simToEnd()));
    // The inbox, the contract offer and the draft listen to the top bar's commands.
    if (m_upperArea) {
        connect(dialog, SIGNAL(updateManagerMenu()), m_upperArea, SIGNAL(updateManagerMenu()));
        connect(dialog, SIGNAL(deleteAllMessages()), m_upperArea, SIGNAL(deleteAllMessages()));
        connect(dialog, SIGNAL(submitContractOffer()), m_upperArea, SIGNAL(submitContractOffer()));
        connect(dialog, SIGNAL(finishDraft()), m_upperArea, SIGNAL(finishDraft()));
    }
    connect(dialog, SIGNAL(openHomeScreen(bool)), this, SLOT(openHomeScreen(bool)));
    // The retirement question gives way to the career's summary. updateUpperArea(int, int, int, int, int) has no
    // receiver: the home screen that opens after a resignation refreshes the top bar.
    connect(dialog, SIGNAL(openEndOfCareerDialog()), this, SLOT(openEndOfCareerDialogSlot()));
    showDialog(dialog);
}

void BaseScreen::openFilterDialog()
{
    auto* dialog = new FilterDialog(this, tr("FILTER"), QString(), tr("SAVE"), tr("CANCEL"));
    connect(dialog, SIGNAL(OpenProgressBar(int)), this, SLOT(openProgressDialog(int)));
    connect(dialog, SIGNAL(CloseProgressBar()), this, SLOT(closeProgressDialog()));
    connect(dialog, SIGNAL(UpdateProgressBar(int, QString)), this, SLOT(updateProgressDialog(int, QString)));
    connect(dialog, SIGNAL(ReloadUpperArea()), this, SIGNAL(ReloadUpperArea()));
    connect(dialog, SIGNAL(updateMainScreen()), this, SLOT(updateMainScreen()));
    showDialog(dialog);
}

void BaseScreen::openCreateShortlistDialog()
{
    auto* dialog = new CreateShortlistDialog(this, tr("CREATE SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, SIGNAL(updateMainScreen()), this, SLOT(updateMainScreen()));
    showDialog(dialog);
}

void BaseScreen::openClearShortlistDialog(int shortlist)
{
    auto* dialog =
        new ClearShortlistDialog(this, shortlist, tr("CLEAR SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, SIGNAL(updateMainScreen()), this, SLOT(updateMainScreen()));
    showDialog(dialog);
}

void BaseScreen::openDeleteShortlistDialog(int shortlist)
{
    auto* dialog =
        new DeleteShortlistDialog(this, shortlist, tr("DELETE SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, SIGNAL(updateMainScreen()), this, SLOT(updateMainScreen()));
    showDialog(dialog);
}
