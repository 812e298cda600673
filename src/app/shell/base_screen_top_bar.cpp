// BaseScreen: creating the top bar and wiring its requests to the openers, dialogs and progress slots.
#include "app/shell/base_screen.h"
#include "app/shell/screen_entries.h"
#include "app/shell/top_bar_wiring.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/object_slots.h"
#include "foundation/request_receivers.h"
#include "foundation/trace_message.h"
#include "ui/navigation/upper_area.h"

#include <QtCore/QMetaObject>

namespace {

using C = TopBarConnection;

// Same-name requests go to BaseScreen's slot of the same signature; a few carry different names on the two sides.
// The bar's screen and dialog requests go to the navigator and the dialog host (app/navigation/screen_request.h,
// dialog_request.h), not through this table.
const TopBarConnection kConnections[] = {
    {C::BarToScreenSlot, "openLabelLink(QString)", "openLabelLink(QString)"},
    {C::BarToScreenSlot, "updateMainScreen(bool,bool)", "updateMainScreen(bool,bool)"},
    {C::BarToScreenSlot, "updateBackground(CTeam*,CLeague*)", "updateBackground(CTeam*,CLeague*)"},
    {C::BarToScreenSlot, "newLeagueSelected()", "updateAfterNewLeagueSelected()"},
    // BaseScreen's requests to the bar.
    {C::ScreenToBarSlot, "ReloadUpperArea()", "UpdateUpperArea()"},
    {C::ScreenToBarSlot, "BackSlotClicked()", "BackSlot()"},
    {C::ScreenToBarSlot, "NextSlotClicked()", "NextSlot()"},
    // Progress.
    {C::BarToScreenSlot, "OpenProgressBar(int)", "openProgressDialog(int)"},
    {C::BarToScreenSlot, "UpdateProgressBar(int,QString)", "updateProgressDialog(int,QString)"},
    {C::BarToScreenSlot, "CloseProgressBar()", "closeProgressDialog()"},
    {C::BarToBarSlot, "progressWorld(int)", "ProgressWorld(int)"},
    // Requests re-emitted for the screen on view.
    {C::BarToScreenSignal, "updateOfficeScreen()", "updateOfficeScreen()"},
    {C::BarToScreenSignal, "updateSimMenu()", "updateSimMenu()"},
    {C::BarToScreenSignal, "saveTacticsChosen()", "saveTacticsChosen()"},
    {C::BarToScreenSignal, "removeTacticsChosen()", "removeTacticsChosen()"},
    {C::BarToScreenSignal, "exportTacticsChosen()", "exportTacticsChosen()"},
    {C::BarToScreenSignal, "SelectTacticTemplate(int)", "SelectTacticTemplate(int)"},
    {C::BarToScreenSignal, "setTeamControlToHuman(bool)", "setTeamControlToHuman(bool)"},
    {C::BarToScreenSignal, "clearLines()", "clearLines()"},
    {C::BarToScreenSignal, "askAssistant()", "askAssistant()"},
    {C::BarToScreenSignal, "setupOrg()", "setupOrg()"},
    {C::BarToScreenSignal, "deleteNews()", "deleteNews()"},
    {C::BarToScreenSignal, "nextNews()", "nextNews()"},
    {C::BarToScreenSignal, "prevNews()", "prevNews()"},
};

bool hasSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

}  // namespace

bool topBarRequestAnswered(const QByteArray& signature)
{
    const QMetaObject& base = BaseScreen::staticMetaObject;
    for (const TopBarConnection& row : kConnections) {
        if (row.kind == C::ScreenToBarSlot || QMetaObject::normalizedSignature(row.signal) != signature)
            continue;
        const QByteArray target = QMetaObject::normalizedSignature(row.target);
        switch (row.kind) {
        case C::BarToScreenSlot: return base.indexOfSlot(target.constData()) >= 0;
        case C::BarToScreenSignal: return base.indexOfSignal(target.constData()) >= 0;
        default: return true;  // the bar's own slot
        }
    }
    // A screen request goes to the navigator (an entry bound to a screen carries its row's opening signature as its
    // name), which opens it by its family's entry or by BaseScreen's own opener of that signature.
    int count = 0;
    const ScreenTableRow* rows = screenTableRows(count);
    for (int i = 0; i < count; ++i) {
        if (screenEntry(rows[i].id) && QMetaObject::normalizedSignature(rows[i].slot) == signature)
            return true;
    }
    return base.indexOfSlot(signature.constData()) >= 0;
}

void installRequestReceiverRule()
{
    setRequestReceiverRule([](RequestSender sender, const QByteArray& signature) {
        switch (sender) {
        case RequestSender::TopBar: return topBarRequestAnswered(signature);
        case RequestSender::Screen: return screenRequestAnswered(signature);
        case RequestSender::LiveGame: return liveGameRequestAnswered(signature);
        }
        return false;
    });
}

void clearRequestReceiverRule()
{
    setRequestReceiverRule(RequestReceiverRule());
}

const TopBarConnection* topBarConnections(int& count)
{
    count = int(sizeof(kConnections) / sizeof(kConnections[0]));
    return kConnections;
}

QStringList wireTopBar(QObject* upperArea, QObject* baseScreen)
{
    QStringList leftOut;
    if (!upperArea || !baseScreen)
        return leftOut;
    for (const TopBarConnection& row : kConnections) {
        QObject* sender = row.kind == C::ScreenToBarSlot ? baseScreen : upperArea;
        QObject* receiver = row.kind == C::BarToScreenSlot || row.kind == C::BarToScreenSignal ? baseScreen : upperArea;
        const bool toSignal = row.kind == C::BarToScreenSignal;
        const bool present =
            hasSignal(sender, row.signal) && (toSignal ? hasSignal(receiver, row.target) : hasSlot(receiver, row.target));
        if (!present) {
            const QString text = QStringLiteral("%1 -> %2").arg(QLatin1String(row.signal), QLatin1String(row.target));
            leftOut.append(text);
            // A row whose end is missing and not on the not-built-yet list is a fault of the table, not a screen
            // to come: the wiring test fails on it, and the trace says so.
            if (!isNotBuiltYet(QMetaObject::normalizedSignature(row.target)))
                traceMessage(QStringLiteral("Top bar - wiring fault, no such member: %1").arg(text));
            continue;
        }
        const QByteArray signal = QByteArray("2") + row.signal;
        const QByteArray target = QByteArray(toSignal ? "2" : "1") + row.target;
        QObject::connect(sender, signal.constData(), receiver, target.constData());
    }
    for (const QString& row : leftOut)
        traceMessage(QStringLiteral("Top bar - request without a receiver yet: %1").arg(row));
    return leftOut;
}

QStringList topBarWiringFaults(const TopBarConnection* rows, int count)
{
    QStringList faults;
    const QMetaObject& bar = UpperArea::staticMetaObject;
    const QMetaObject& base = BaseScreen::staticMetaObject;
    for (int i = 0; i < count; ++i) {
        const TopBarConnection& row = rows[i];
        const QMetaObject& sender = row.kind == C::ScreenToBarSlot ? base : bar;
        const QMetaObject& receiver = row.kind == C::BarToScreenSlot || row.kind == C::BarToScreenSignal ? base : bar;
        const QByteArray signal = QMetaObject::normalizedSignature(row.signal);
        const QByteArray target = QMetaObject::normalizedSignature(row.target);
        const QString text = QStringLiteral("top bar row %1 -> %2").arg(QLatin1String(row.signal), QLatin1String(row.target));
        if (sender.indexOfSignal(signal.constData()) < 0)
            faults << text + QStringLiteral(": the sender has no such signal");
        const bool exists = row.kind == C::BarToScreenSignal ? receiver.indexOfSignal(target.constData()) >= 0
                                                             : receiver.indexOfSlot(target.constData()) >= 0;
        if (!exists && !isNotBuiltYet(target))
            faults << text + QStringLiteral(": the receiver has no such member and it is not on the not-built-yet list");
    }
    return faults;
}

QStringList notBuiltYetFaults(const QList<QByteArray>& list)
{
    QStringList faults;
    const QMetaObject& bar = UpperArea::staticMetaObject;
    const QMetaObject& base = BaseScreen::staticMetaObject;
    for (const QByteArray& member : list) {
        if (base.indexOfSlot(member.constData()) >= 0 || base.indexOfSignal(member.constData()) >= 0
            || bar.indexOfSlot(member.constData()) >= 0)
            faults << QStringLiteral("%1 is built: take it off the not-built-yet list").arg(QLatin1String(member));
    }
    return faults;
}

QStringList wiringFaults()
{
    int count = 0;
    const TopBarConnection* rows = topBarConnections(count);
    return topBarWiringFaults(rows, count) + screenWiringFaults() + notBuiltYetFaults(notBuiltYet());
}

void BaseScreen::createUpperArea()
{
    if (g_UpperAreaHeight == 0)
        return;
    m_upperArea = new UpperArea(this);
    m_upperArea->setAttribute(Qt::WA_DeleteOnClose);
    connectUpperArea();
}

void BaseScreen::connectUpperArea()
{
    wireTopBar(m_upperArea, this);
    attachContinueHooks();
}
