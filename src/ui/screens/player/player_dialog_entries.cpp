// The player family's dialogs: the typed yes/no questions, the player-list filter and the manager's shortlists.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "ui/dialogs/filter_dialog.h"
#include "app/shell/dialog_answers.h"
#include "app/shell/live_game_relay.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/dialogs/shortlist_dialogs.h"
#include "ui/navigation/upper_area.h"

namespace {

QString tr(const char* text)
{
    return QObject::tr(text);
}

// The question of a type with the asker's own text.
void openQuestion(ScreenHost& host, const DialogRequest& r)
{
    QWidget* shell = host.widget();
    auto* dialog = new QuestionDialog(shell, r.value, r.subject, QString(), r.texts.text, tr("Yes"), tr("No"));
    wireRefresh(host, dialog, &QuestionDialog::updateMainScreen);
    // Relayed for the screens that asked: draft, protection list, load game, live game.
    DialogAnswers* answers = host.dialogAnswers();
    QObject::connect(dialog, &QuestionDialog::finalizeDraftPick, answers, &DialogAnswers::finalizeDraftPick);
    QObject::connect(dialog, &QuestionDialog::finalizeDraftProtection, answers,
                     &DialogAnswers::finalizeDraftProtection);
    QObject::connect(dialog, &QuestionDialog::deleteSavedGame, answers, &DialogAnswers::deleteSavedGame);
    QObject::connect(dialog, &QuestionDialog::simToEnd, host.liveGameRelay(), &LiveGameRelay::simToEnd);
    // The inbox, the contract offer and the draft listen to the top bar's commands.
    if (UpperArea* bar = host.upperArea()) {
        QObject::connect(dialog, &QuestionDialog::updateManagerMenu, bar, &UpperArea::updateManagerMenu);
        QObject::connect(dialog, &QuestionDialog::deleteAllMessages, bar, &UpperArea::deleteAllMessages);
        QObject::connect(dialog, &QuestionDialog::submitContractOffer, bar, &UpperArea::submitContractOffer);
        QObject::connect(dialog, &QuestionDialog::finishDraft, bar, &UpperArea::finishDraft);
    }
    // The retirement question gives way to the career's summary. updateUpperArea(int, int, int, int, int) has no
    // receiver: the home screen that opens after a resignation refreshes the top bar.
    ScreenHost* h = &host;
    QObject::connect(dialog, &QuestionDialog::careerEnded, shell, [h] {
        h->closeDialog();
        h->openDialog(DialogRequest::endOfCareer());
    });
    host.showDialog(dialog);
}

void openFilter(ScreenHost& host, const DialogRequest&)
{
    auto* dialog = new FilterDialog(host.widget(), tr("FILTER"), QString(), tr("SAVE"), tr("CANCEL"));
    wireProgress(host, dialog);
    if (UpperArea* bar = host.upperArea())
        QObject::connect(dialog, &FilterDialog::ReloadUpperArea, bar, &UpperArea::UpdateUpperArea);
    wireRefresh(host, dialog, &FilterDialog::updateMainScreen);
    host.showDialog(dialog);
}

void openCreateShortlist(ScreenHost& host, const DialogRequest&)
{
    auto* dialog =
        new CreateShortlistDialog(host.widget(), tr("CREATE SHORTLIST"), QString(), tr("OK"), tr("CANCEL"));
    wireRefresh(host, dialog, &CreateShortlistDialog::updateMainScreen);
    host.showDialog(dialog);
}

void openClearShortlist(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new ClearShortlistDialog(host.widget(), r.value, tr("CLEAR SHORTLIST"), QString(), tr("OK"),
                                            tr("CANCEL"));
    wireRefresh(host, dialog, &ClearShortlistDialog::updateMainScreen);
    host.showDialog(dialog);
}

void openDeleteShortlist(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new DeleteShortlistDialog(host.widget(), r.value, tr("DELETE SHORTLIST"), QString(), tr("OK"),
                                             tr("CANCEL"));
    wireRefresh(host, dialog, &DeleteShortlistDialog::updateMainScreen);
    host.showDialog(dialog);
}

const DialogEntries kDialogs{
    {DialogRequest::Question, &openQuestion},
    {DialogRequest::Filter, &openFilter},
    {DialogRequest::CreateShortlist, &openCreateShortlist},
    {DialogRequest::ClearShortlist, &openClearShortlist},
    {DialogRequest::DeleteShortlist, &openDeleteShortlist},
};

}  // namespace
