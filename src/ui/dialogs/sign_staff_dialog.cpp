// SignStaffDialog: the heading, the refusal or the three contract choices, and OK through the core's signing.
#include "ui/dialogs/sign_staff_dialog.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

CTeam* signingClub()
{
    if (CTeam* team = CTeam::get(g_CurrentTeam))
        return team;
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->teamId) : nullptr;
}

}  // namespace

SignStaffDialog::SignStaffDialog(QWidget* parent, QString title, QString text, QString ok_button,
                                 QString cancel_button)
    : BaseDialog(parent, 650, 300, title, text, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    auto* heading = new HeaderLabelDialog(m_panel);
    heading->setObjectName(QStringLiteral("sign_staff_heading"));
    heading->setGeometry(25, 75, 550, 20);
    QPushButton* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));

    const CPersonal* member = CPersonal::get(g_SelectedStaffId);
    const CTeam* team = signingClub();
    if (member && team)
        m_terms = StaffContractTermsFor(*member, *team);
    if (!m_terms.offered()) {
        // Nobody to sign, no club, or a refusal: only CANCEL does anything.
        auto* message = new QLabel(m_panel);
        message->setObjectName(QStringLiteral("sign_staff_message"));
        message->setGeometry(25, 115, 550, 20);
        heading->setText(m_terms.heading.isEmpty() ? tr("Signing not Possible!") : m_terms.heading);
        message->setText(m_terms.message);
        if (ok)
            ok->setEnabled(false);
        return;
    }
    m_staffId = g_SelectedStaffId;
    m_club = team->GetId();
    heading->setText(m_terms.heading);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        m_choices[i] = new QRadioButton(m_terms.optionTexts.value(i), m_panel);
        m_choices[i]->setObjectName(QStringLiteral("_option%1").arg(i + 1));
        // Wide enough for a salary in the millions and its seasons.
        m_choices[i]->setGeometry(25, 115 + 21 * i, 400, 20);
        group->addButton(m_choices[i], i);
    }
    m_choices[0]->setChecked(true);
}

void SignStaffDialog::okReactionSlot()
{
    CPersonal* member = CPersonal::get(m_staffId);
    CTeam* team = CTeam::get(m_club);
    if (!m_terms.offered() || !member || !team) {
        emit closeDialog();
        return;
    }
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (m_choices[i] && m_choices[i]->isChecked())
            chosen = i;
    SignStaffContract(member, team, m_terms.salaries[chosen], m_terms.seasons[chosen], m_messageId);
    emit updateMainScreen();
    emit updateActionMenu(USHORT(29), -1);
    emit closeDialog();
}
