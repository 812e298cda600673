// The one host the dialog requests go to.
#include "app/navigation/dialog_request.h"

namespace {

DialogHost* g_host = nullptr;

void message(const QString& title, const QString& text, const QString& ok, const QString& cancel,
             const QString& help, bool longText)
{
    if (g_host)
        g_host->showMessage(MessageRequest{title, text, ok, cancel, help, longText});
}

}  // namespace

DialogHost* installDialogHost(DialogHost* host)
{
    DialogHost* before = g_host;
    g_host = host;
    return before;
}

DialogHost* dialogHost()
{
    return g_host;
}

void showMessageDialog(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                       const QString& help)
{
    message(title, text, ok, cancel, help, false);
}

void showLongMessageDialog(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                           const QString& help)
{
    message(title, text, ok, cancel, help, true);
}

void askQuestion(int question, const QString& text)
{
    if (g_host)
        g_host->askQuestion(question, text);
}

void askRosterLimit(int answer, int club)
{
    if (g_host)
        g_host->askRosterLimit(answer, club);
}

void showFilterDialog()
{
    if (g_host)
        g_host->showFilter();
}
