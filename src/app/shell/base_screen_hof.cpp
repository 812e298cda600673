// BaseScreen: the Hall of Fame ballot dialogs that the inbox's "Nominate Player" and "Submit Vote" open.
#include "app/shell/base_screen.h"

#include "ui/dialogs/hof_ballot_dialogs.h"

void BaseScreen::openNominateForHofDialog(int messageId)
{
    auto* dialog = new NominateForHofDialog(this, messageId);
    connect(dialog, &NominateForHofDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}

void BaseScreen::openVoteForHofDialog(int messageId)
{
    auto* dialog = new VoteForHofDialog(this, messageId);
    connect(dialog, &VoteForHofDialog::updateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
    showDialog(dialog);
}
