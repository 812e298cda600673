// BaseScreen: the questions that carry their own text, the player-list filter dialog and the shortlist dialogs.
#include "app/shell/base_screen.h"

void BaseScreen::openQuestionDialog(int question, QString text)
{
    Q_UNUSED(text);
    openQuestionDialog(question);
}

void BaseScreen::openFilterDialog() {}

void BaseScreen::openCreateShortlistDialog() {}

void BaseScreen::openClearShortlistDialog(int shortlist)
{
    Q_UNUSED(shortlist);
}

void BaseScreen::openDeleteShortlistDialog(int shortlist)
{
    Q_UNUSED(shortlist);
}
