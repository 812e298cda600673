// BaseScreen: the connection rows of the screens. The rows every screen has are made here for each screen; each
// screen's own rows arrive with the screen, as the `connect` part of its opener, written with the helpers below.
#include "app/shell/base_screen.h"

#include "app/shell/screen_base.h"
#include "app/shell/top_bar_wiring.h"
#include "ui/navigation/upper_area.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>

namespace {

QByteArray signalText(const char* signature)
{
    return QByteArray("2") + QMetaObject::normalizedSignature(signature);
}

QByteArray slotText(const char* signature)
{
    return QByteArray("1") + QMetaObject::normalizedSignature(signature);
}

bool declaresSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// One standard row: the screen's signal and the slot it reaches.
struct RowConnection
{
    uint32_t row;
    bool toTopBar;
    const char* signal;
    const char* slot;
};

// The members are written in the receiver's own form: the top bar's action menu takes an int where the screens
// send a qint32 (the same type), and its UpdateUpperAreaInfo has one slot with defaults for the shorter forms.
const RowConnection kStandardRows[] = {
    {BaseScreen::kRowL, false, "openLabelLink(QString)", "openLabelLink(QString)"},
    {BaseScreen::kRowK, false, "OpenPlayerPopup(int,bool)", "OpenPlayerPopup(int,bool)"},
    {BaseScreen::kRowK, false, "ClosePlayerPopup()", "ClosePlayerPopup()"},
    {BaseScreen::kRowK3, false, "OpenPlayerPopup(int,bool,bool)", "OpenPlayerPopup(int,bool,bool)"},
    {BaseScreen::kRowM, false, "openMessageDialog(QString,QString,QString,QString,QString)",
     "openMessageDialog(QString,QString,QString,QString,QString)"},
    {BaseScreen::kRowH, false, "openHelpPage(int)", "openHelpDialog(int)"},
    {BaseScreen::kRowG, false, "OpenProgressBar(int)", "openProgressDialog(int)"},
    {BaseScreen::kRowG, false, "UpdateProgressBar(int,QString)", "updateProgressDialog(int,QString)"},
    {BaseScreen::kRowG, false, "CloseProgressBar()", "closeProgressDialog()"},
    {BaseScreen::kRowQ, false, "openQuestionDialog(int)", "openQuestionDialog(int)"},
    {BaseScreen::kRowF, false, "openFilterDialog()", "openFilterDialog()"},
    {BaseScreen::kRowR, false, "openRosterLimitDialog(int,int)", "openRosterLimitDialog(int,int)"},
    {BaseScreen::kRowA, true, "updateActionMenu(ScreenId,qint32)", "updateActionMenu(ScreenId,int)"},
    {BaseScreen::kRowU5, true, "UpdateUpperAreaInfo(int,int,CTeam*,int,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int)"},
    {BaseScreen::kRowU7, true, "updateUpperAreaInfo(int,int,CTeam*,int,int,int,bool)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool)"},
    {BaseScreen::kRowU9, true, "updateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int)"},
    {BaseScreen::kRowU10, true, "updateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int,int)",
     "UpdateUpperAreaInfo(int,int,CTeam*,int,int,int,bool,bool,int,int)"},
};

// Screen requests whose BaseScreen member has another name; a member with `toSignal` is a BaseScreen signal.
struct Alias
{
    const char* signal;
    const char* member;
    bool toSignal = false;
};

const Alias kBaseAliases[] = {
    {"openOfferContractScreen(bool)", "openContractOfferScreen(bool)"},
    {"openStaffScreen(bool)", "openTeamStaffScreen(bool)"},
    {"openReportScreen(bool,bool)", "openBoxscoreScreen(bool,bool)"},
    {"openColorPicker(QColor)", "openColorPickerDialog(QColor)"},
    {"ReloadUpperArea()", "ReloadUpperArea()", true},
    {"UpdateUpperArea()", "ReloadUpperArea()", true},
};

// The member of an alias table for a signal, or null.
const Alias* findAlias(const Alias* begin, const Alias* end, const QByteArray& signal)
{
    for (const Alias* a = begin; a != end; ++a) {
        if (QMetaObject::normalizedSignature(a->signal) == signal)
            return a;
    }
    return nullptr;
}

}  // namespace

bool screenRequestAnswered(const QByteArray& signature)
{
    const Alias* alias = findAlias(std::begin(kBaseAliases), std::end(kBaseAliases), signature);
    const QByteArray member = alias ? QMetaObject::normalizedSignature(alias->member) : signature;
    const QMetaObject& base = BaseScreen::staticMetaObject;
    return alias && alias->toSignal ? base.indexOfSignal(member.constData()) >= 0
                                    : base.indexOfSlot(member.constData()) >= 0;
}

QStringList screenWiringFaults()
{
    QStringList faults;
    const QMetaObject& base = BaseScreen::staticMetaObject;
    const QMetaObject& bar = UpperArea::staticMetaObject;
    const auto missing = [](const QMetaObject& receiver, const char* member, bool toSignal) {
        const QByteArray signature = QMetaObject::normalizedSignature(member);
        const bool exists = toSignal ? receiver.indexOfSignal(signature.constData()) >= 0
                                     : receiver.indexOfSlot(signature.constData()) >= 0;
        return !exists && !isNotBuiltYet(signature);
    };
    const QString noMember = QStringLiteral(": the receiver has no such member and it is not on the not-built-yet list");
    for (const RowConnection& c : kStandardRows) {
        if (missing(c.toTopBar ? bar : base, c.slot, false))
            faults << QStringLiteral("standard row %1 -> %2").arg(QLatin1String(c.signal), QLatin1String(c.slot)) + noMember;
    }
    for (const Alias& a : kBaseAliases) {
        if (missing(base, a.member, a.toSignal))
            faults << QStringLiteral("renamed request %1 -> %2").arg(QLatin1String(a.signal), QLatin1String(a.member)) + noMember;
    }
    return faults;
}

void BaseScreen::connectScreenCommon(ScreenBase* screen)
{
    // The screen's back and next commands go the way of the mouse's back and forward buttons: BaseScreen's
    // signals of the same names, which the start-up hands to the top bar.
    connect(screen, &ScreenBase::BackSlotClicked, this, &BaseScreen::BackSlotClicked);
    connect(screen, &ScreenBase::NextSlotClicked, this, &BaseScreen::NextSlotClicked);
}

void BaseScreen::connectStandardRows(ScreenBase* screen, uint32_t rows)
{
    for (const RowConnection& c : kStandardRows) {
        if (!(rows & c.row) || !declaresSignal(screen, c.signal))
            continue;
        QObject* receiver = c.toTopBar ? static_cast<QObject*>(m_upperArea) : this;
        if (!receiver)
            continue;  // no top bar (the live game): the top bar rows have nothing to reach
        connect(screen, signalText(c.signal).constData(), receiver, slotText(c.slot).constData());
    }
}

void BaseScreen::connectRequests(ScreenBase* screen, const std::vector<const char*>& screenSignals)
{
    for (const char* signature : screenSignals) {
        const QByteArray signal = QMetaObject::normalizedSignature(signature);
        const Alias* alias = findAlias(std::begin(kBaseAliases), std::end(kBaseAliases), signal);
        const QByteArray member = alias ? QMetaObject::normalizedSignature(alias->member) : signal;
        const bool toSignal = alias && alias->toSignal;
        connect(screen, ("2" + signal).constData(), this, ((toSignal ? "2" : "1") + member).constData());
    }
}

void BaseScreen::connectTopBarRelays(ScreenBase* screen, const std::vector<const char*>& screenSignals)
{
    if (!m_upperArea)
        return;
    for (const char* signature : screenSignals)
        connect(screen, signalText(signature).constData(), m_upperArea, signalText(signature).constData());
}

void BaseScreen::connectCommand(bool fromTopBar, const char* signal, ScreenBase* screen, const char* slot)
{
    QObject* sender = fromTopBar ? static_cast<QObject*>(m_upperArea) : this;
    if (!sender)
        return;
    connect(sender, signalText(signal).constData(), screen, slotText(slot).constData());
}
