// BaseScreen: the typed questions, the player-list filter dialog and the shortlist dialogs.
#include "app/shell/base_screen.h"

#include "ui/dialogs/filter_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/shortlist_dialogs.h"
#include "ui/navigation/upper_area.h"

void BaseScreen::openQuestionDialog(int question, QString text)
{
    auto* dialog = new QuestionDialog(this, question, QString(), text, tr("Yes"), tr("No"));
    connect(dialog, &QuestionDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    // Relayed for the screens that asked: draft, protection list, load game, live game.
    connect(dialog, &QuestionDialog::finalizeDraftPick, dialogAnswers(), &DialogAnswers::finalizeDraftPick);
    connect(dialog, &QuestionDialog::finalizeDraftProtection, dialogAnswers(), &DialogAnswers::finalizeDraftProtection);
    connect(dialog, &QuestionDialog::deleteSavedGame, dialogAnswers(), &DialogAnswers::deleteSavedGame);
    connect(dialog, &QuestionDialog::simToEnd, liveGameRelay(), &LiveGameRelay::simToEnd);
    // The inbox, the contract offer and the draft listen to the top bar's commands.
    if (m_upperArea) {
        connect(dialog, &QuestionDialog::updateManagerMenu, m_upperArea, &UpperArea::updateManagerMenu);
        connect(dialog, &QuestionDialog::deleteAllMessages, m_upperArea, &UpperArea::deleteAllMessages);
        connect(dialog, &QuestionDialog::submitContractOffer, m_upperArea, &UpperArea::submitContractOffer);
        connect(dialog, &QuestionDialog::finishDraft, m_upperArea, &UpperArea::finishDraft);
    }
    // The retirement question gives way to the career's summary. updateUpperArea(int, int, int, int, int) has no
    // receiver: the home screen that opens after a resignation refreshes the top bar.
    connect(dialog, &QuestionDialog::careerEnded, this, &BaseScreen::openEndOfCareerDialogSlot);
    showDialog(dialog);
}

void BaseScreen::openFilterDialog()
{
    auto* dialog = new FilterDialog(this, tr("FILTER"), QString(), tr("SAVE"), tr("CANCEL"));
    connect(dialog, &FilterDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &FilterDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(dialog, &FilterDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(dialog, &FilterDialog::ReloadUpperArea, this, &BaseScreen::ReloadUpperArea);
    connect(dialog, &FilterDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}

void BaseScreen::openCreateShortlistDialog()
{
    auto* dialog = new CreateShortlistDialog(this, tr("CREATE SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, &CreateShortlistDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}

void BaseScreen::openClearShortlistDialog(int shortlist)
{
    auto* dialog =
        new ClearShortlistDialog(this, shortlist, tr("CLEAR SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, &ClearShortlistDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}

void BaseScreen::openDeleteShortlistDialog(int shortlist)
{
    auto* dialog =
        new DeleteShortlistDialog(this, shortlist, tr("DELETE SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    connect(dialog, &DeleteShortlistDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}
