// The history family's dialogs: the Hall of Fame ballots that the inbox's "Nominate Player" and "Submit Vote" open.
#include "app/shell/screen_entries.h"
#include "app/shell/screen_host.h"

#include "ui/dialogs/hof_ballot_dialogs.h"

namespace {

// The nomination and the vote answering the Hall of Fame's letter of the request (-1 none).
void openNominateForHof(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new NominateForHofDialog(host.widget(), r.value);
    wireRefresh(host, dialog, &NominateForHofDialog::updateMainScreen);
    host.showDialog(dialog);
}

void openVoteForHof(ScreenHost& host, const DialogRequest& r)
{
    auto* dialog = new VoteForHofDialog(host.widget(), r.value);
    wireRefresh(host, dialog, &VoteForHofDialog::updateMainScreen);
    host.showDialog(dialog);
}

const DialogEntries kDialogs{
    {DialogRequest::NominateForHof, &openNominateForHof},
    {DialogRequest::VoteForHof, &openVoteForHof},
};

}  // namespace
