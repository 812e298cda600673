// The behaviours of the styled labels: mouse links, titled box, team-coloured header, click signals, faded logo.
#include "ui/widgets/styled_labels.h"

#include "app/tables/table_header_style.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {
const char kBoxHeader[] = "BoxHeaderLabel";

// Only the mouse opens links: the labels take no keyboard focus and no text selection.
void linksByMouse(QLabel* label)
{
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
}
}  // namespace

StandartLabelClick::StandartLabelClick(QWidget* parent) : QLabel(parent)
{
    linksByMouse(this);
}

StandartLabelClickNoPadding::StandartLabelClickNoPadding(QWidget* parent) : QLabel(parent)
{
    linksByMouse(this);
}

StandartLabelClickCalendar::StandartLabelClickCalendar(QWidget* parent) : QLabel(parent)
{
    linksByMouse(this);
}

void HeaderLabel::setStyle(CTeam* team)
{
    if (!team)
        team = CTeam::get(g_CurrentTeam);
    if (!team || !g_CSettings || !g_CSettings->team_colors)
        return;
    // The skin's header template uses the table headers' markers, so both fill them one way.
    setStyleSheet(fillTeamColourStyle(g_CSettings->style_header_team_color, *team));
}

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& title) : BackgroundLabel(parent, title, 1000) {}

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& title, int titleWidth) : QLabel(parent)
{
    auto* header = new QLabel(title, this);
    header->setObjectName(QLatin1String(kBoxHeader));
    header->setGeometry(0, 5, titleWidth, 20);
}

void BackgroundLabel::SetTitle(const QString& title)
{
    if (auto* header = findChild<QLabel*>(QLatin1String(kBoxHeader)))
        header->setText(title);
}

BackgroundLabelTransparent::BackgroundLabelTransparent(QWidget* parent, const QString& title)
    : BackgroundLabel(parent, title, 350)
{
}

void BasicButtonLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit labelClicked();
    else if (event->button() == Qt::RightButton)
        emit labelRightClicked();
}

void LogoLabel::SetFadedLogo(const QPixmap& logo)
{
    QPixmap faded(logo.size());
    faded.fill(Qt::transparent);
    if (!logo.isNull()) {
        QPainter painter(&faded);
        painter.setOpacity(kFadedOpacity);
        painter.drawPixmap(0, 0, logo);
    }
    setPixmap(faded);
}
