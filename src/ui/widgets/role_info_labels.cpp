// RoleInfoLabel and TacticInfoLabel: the cards of the role and tactic pickers.
#include "ui/widgets/role_info_labels.h"

#include "app/tactics/role_picker_rules.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/players/player_role.h"

#include <QtGui/QMouseEvent>

namespace {

// Fills a role card from the role list and turns left clicks on role and tactic cards into a
// signal. SetRole places the child labels made in the constructor, so they follow the card's width
// at that call. Fields such as taken, showCounter and position are read there, so they must be set
// before it. The sheets name RoleInfoLabel as selector, which keeps the frame off the child
// labels.
const char kPlainCard[] = "RoleInfoLabel{background-color: #313131; font-family: Roboto; font-size: 12px}";
const char kActiveCard[] =
    "RoleInfoLabel{background-color: #313131; font-family: Roboto; font-size: 13px; border: 2px solid white;}";
const char kTakenCard[] =
    "RoleInfoLabel{background-color: #313131; font-family: Roboto; font-size: 13px; border: 1px solid red;}";
const char kFreeCard[] =
    "RoleInfoLabel{background-color: #313131; font-family: Roboto; font-size: 13px; border: 1px solid green;}";

}  // namespace

RoleInfoLabel::RoleInfoLabel(QWidget* parent) : QLabel(parent)
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("bold"));
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rating = new QLabel(this);
    m_rating->setObjectName(QStringLiteral("role_rating"));
    m_major = new QLabel(this);
    m_major->setObjectName(QStringLiteral("major"));
    m_major->hide();
    m_minor = new QLabel(this);
    m_minor->setObjectName(QStringLiteral("minor"));
    m_minor->hide();
}

void RoleInfoLabel::SetRole(CPlayer* p, USHORT role, bool active, CTactic* ta, CTactic* ta_opp, USHORT max)
{
    // The card needs its final size by now. At width 200 the title ends at 148, the rating runs
    // from 151 to 191, and the strips end at 191 too.
    const int w = width();
    // Room for a rating out of the most, "5/5", right-aligned over the counter bars.
    m_rating->setGeometry(w - 49, 0, 40, 20);
    m_rating->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_major->setGeometry(w - 41, 17, 32, 5);
    m_minor->setGeometry(w - 41, 17, 32, 5);
    // The role is unsigned, so one upper bound is enough: -1 arrives as 65535 and falls outside a
    // shorter list. A null entry is treated the same way.
    const PlayerRole* shown = role < g_PlayerRoleList.size() ? g_PlayerRoleList.at(role) : nullptr;
    if (!shown) {
        m_rating->setText(QStringLiteral("-"));
        m_rating->show();
        setStyleSheet(QLatin1String(kPlainCard));
        return;
    }
    m_title->setGeometry(5, 0, w - 57, 20);
    m_title->setText(shown->name);
    m_text->setGeometry(5, 25, w - 22, height() - 30);
    m_text->setText(shown->description + QStringLiteral("\n\n") + tr("ROLE EFFECT:") + QStringLiteral("\n") +
                    shown->effect);
    // A card both selected and taken shows the selection.
    setStyleSheet(QLatin1String(active ? kActiveCard : taken ? kTakenCard : kFreeCard));
    m_rating->setText(roleRatingText(p, role, position, ta, roleRatingLeague(), max));
    m_rating->show();
    if (showCounter && ta_opp) {
        // Both strips occupy the same rectangle, so ideal rules out suitable and at most one is
        // shown.
        const bool ideal = ta_opp->IsIdealRole(role);
        const bool suitable = !ideal && ta_opp->IsSuitableRole(role);
        m_major->setVisible(ideal);
        m_minor->setVisible(suitable);
    }
}

void RoleInfoLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit labelClicked();
}

void TacticInfoLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit labelClicked();
}
