// The one host the dialog requests go to.
#include "app/navigation/dialog_request.h"

#include <QtCore/QStringList>

namespace {

DialogHost* g_host = nullptr;

void message(const QString& title, const QString& text, const QString& ok, const QString& cancel,
             const QString& help, bool longText)
{
    if (g_host)
        g_host->showMessage(MessageRequest{title, text, ok, cancel, help, longText});
}

DialogRequest make(DialogRequest::Kind kind, int value = -1, bool flag = false)
{
    DialogRequest r;
    r.kind = kind;
    r.value = value;
    r.flag = flag;
    return r;
}

}  // namespace

QString DialogRequest::describe() const
{
    QStringList parts{QStringLiteral("dialog %1").arg(int(kind))};
    if (value != -1)
        parts << QStringLiteral("value %1").arg(value);
    if (flag)
        parts << QStringLiteral("flag");
    return parts.join(QLatin1Char(' '));
}

bool DialogRequest::fromGameMenus() const
{
    switch (kind) {
    case SaveAs:
    case SaveQuickstart:
    case CreateTeamFile:
    case SelectGm:
    case AddRemoveGms:
    case StartScreenFromGame:
        return true;
    default:
        return false;
    }
}

DialogRequest DialogRequest::saveAs() { return make(SaveAs); }
DialogRequest DialogRequest::saveQuickstart() { return make(SaveQuickstart); }
DialogRequest DialogRequest::createTeamFile() { return make(CreateTeamFile); }
DialogRequest DialogRequest::selectGm(bool start) { return make(SelectGm, -1, start); }
DialogRequest DialogRequest::addRemoveGms() { return make(AddRemoveGms); }
DialogRequest DialogRequest::startScreenFromGame() { return make(StartScreenFromGame); }
DialogRequest DialogRequest::closeGame() { return make(CloseGame); }
DialogRequest DialogRequest::simToDate() { return make(SimToDate); }
DialogRequest DialogRequest::applyForJob(int message) { return make(ApplyForJob, message); }
DialogRequest DialogRequest::signStaff(int message) { return make(SignStaff, message); }
DialogRequest DialogRequest::addScoutJob(int scout) { return make(AddScoutJob, scout); }
DialogRequest DialogRequest::achievements(bool historicalChallenges) { return make(Achievements, -1, historicalChallenges); }
DialogRequest DialogRequest::endOfSeason(int league) { return make(EndOfSeason, league); }
DialogRequest DialogRequest::endOfCareer() { return make(EndOfCareer); }
DialogRequest DialogRequest::createManager() { return make(CreateManager); }
DialogRequest DialogRequest::popupMenu(int menu) { return make(PopupMenu, menu); }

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

void requestDialog(const DialogRequest& request)
{
    if (g_host)
        g_host->openDialog(request);
}

bool dialogWaitsForAnswer()
{
    return g_host && g_host->dialogOnView();
}
