// ScreenBase: construction, the history push at deletion, and the style-sheet background.
#include "app/shell/screen_base.h"

#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

ScreenBase::ScreenBase(QWidget* parent, ScreenId screenId) : QWidget(parent), m_screenId(screenId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto* base = qobject_cast<BaseScreen*>(parent))
        base->hidePlayerPopup();
}

ScreenBase::~ScreenBase() = default;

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
