// SignStaffDialog: the heading, the refusal or the three contract choices, and OK through the signing command.
#include "ui/dialogs/sign_staff_dialog.h"

#include "commands/staff_contract.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "app/navigation/app_globals.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

namespace {

// The manager's own club: every road to this dialog (the staff pages' and the staff page's menus, his staff's
// contract letters) offers it only for his club, whatever club another page has selected meanwhile.
CTeam* signingClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->teamId) : nullptr;
}

}  // namespace

SignStaffDialog::SignStaffDialog(QWidget* parent, int32_t staff, QString title, QString text, QString ok_button,
                                 QString cancel_button)
    : ContractChoiceDialog(parent, title, text, ok_button, cancel_button, QStringLiteral("sign_staff_heading"))
{
    const CPersonal* member = CPersonal::get(staff);
    const CTeam* team = signingClub();
    if (member && team)
        m_terms = StaffContractTermsFor(*member, *team);
    if (!m_terms.offered()) {
        // Nobody to sign, no club, or a refusal: only CANCEL does anything.
        auto* message = new QLabel(m_panel);
        message->setObjectName(QStringLiteral("sign_staff_message"));
        message->setGeometry(25, 115, 550, 20);
        m_heading->setText(m_terms.heading.isEmpty() ? tr("Signing not Possible!") : m_terms.heading);
        message->setText(m_terms.message);
        refuse();
        return;
    }
    m_staffId = staff;
    m_club = team->GetId();
    m_heading->setText(m_terms.heading);
    addChoices(m_terms.optionTexts);
}

void SignStaffDialog::okReactionSlot()
{
    CPersonal* member = CPersonal::get(m_staffId);
    CTeam* team = CTeam::get(m_club);
    if (!m_terms.offered() || !member || !team) {
        emit closeDialog();
        return;
    }
    const int chosen = chosenOption();
    // The member and the club were found just above: the signing is not refused.
    (void)commands::signStaff(member, team, m_terms.salaries[chosen], m_terms.seasons[chosen], m_messageId);
    emit updateMainScreen();
    emit updateActionMenu(ScreenId::StaffInfo, -1);
    emit closeDialog();
}
