// ScreenBase: construction, the history push at deletion, and the style-sheet background.
#include "app/shell/screen_base.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

namespace {

// The innermost scope of a screen being built; null outside every build.
const ScreenBuild* g_building = nullptr;

}  // namespace

ScreenSubject ScreenSubject::of(const ScreenRequest& request)
{
    // The selection is read here once, for the values the request leaves open: what the screen then shows is
    // its own subject, not whatever is selected later.
    ScreenSubject subject;
    subject.league = request.league >= 0 ? uint16_t(request.league) : g_CurrentLeagueId;
    subject.club = request.club >= 0 ? int32_t(request.club) : g_CurrentTeam;
    subject.national = request.club >= 0 && request.nationalView >= 0 ? request.nationalView == 1 : g_NationalTeamsView;
    subject.player = request.player >= 0 ? int32_t(request.player) : g_SelectedPlayerId;
    subject.staff = request.staff >= 0 ? int32_t(request.staff) : g_SelectedStaffId;
    subject.tournament = request.tournament >= 0 ? int32_t(request.tournament) : g_CurrentTournamentIndex;
    return subject;
}

ScreenBuild::ScreenBuild(const ScreenSubject& subject) : m_outer(g_building), m_subject(subject)
{
    g_building = this;
}

ScreenBuild::~ScreenBuild()
{
    g_building = m_outer;
}

ScreenBase::ScreenBase(QWidget* parent, ScreenId screenId)
    : QWidget(parent), m_screenId(screenId),
      m_subject(g_building ? g_building->m_subject : ScreenSubject::of(ScreenRequest()))
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto* base = qobject_cast<BaseScreen*>(parent))
        base->playerCard()->hide();
}

ScreenBase::~ScreenBase() = default;

void ScreenBase::selectLeague(uint16_t league)
{
    m_subject.league = league;
    g_CurrentLeagueId = league;
}

void ScreenBase::selectClub(int32_t club)
{
    // Of the list the window's view names: a page that turns to a national team sets the view first.
    m_subject.club = club;
    m_subject.national = g_NationalTeamsView;
    g_CurrentTeam = club;
}

void ScreenBase::selectPlayer(int32_t player)
{
    m_subject.player = player;
    g_SelectedPlayerId = player;
}

bool ScreenBase::event(QEvent* event)
{
    // The closed screen's state enters the history when the event loop deletes it, that is after the next screen
    // has been built and shown. Stored here, while the screen is still whole, so no screen can forget it.
    if (event->type() == QEvent::DeferredDelete && !m_historySaved) {
        m_historySaved = true;
        const HistoryRequestScope scope(m_request);
        saveHistoryState();
    }
    return QWidget::event(event);
}

void ScreenBase::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
