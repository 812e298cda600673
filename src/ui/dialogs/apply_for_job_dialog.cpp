// ApplyForJobDialog: the heading, the three contract choices and OK through the core's change of job.
#include "ui/dialogs/apply_for_job_dialog.h"

#include "app/navigation/app_globals.h"
#include "app/office/job_market.h"
#include "database/database.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

ApplyForJobDialog::ApplyForJobDialog(QWidget* parent, QString title, QString text, QString ok_button,
                                     QString cancel_button)
    : BaseDialog(parent, 650, 300, title, text, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    auto* heading = new HeaderLabelDialog(m_panel);
    heading->setObjectName(QStringLiteral("apply_for_job_heading"));
    heading->setGeometry(25, 75, 550, 20);

    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = CTeam::get(g_CurrentTeam);
    if (!manager || !team) {
        // Nobody to hire or no club to join: nothing to choose, only CANCEL works.
        heading->setText(tr("There is no club to apply to."));
        if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
            ok->setEnabled(false);
        return;
    }
    m_club = team->GetId();
    heading->setText(tr("You can choose between these options:"));
    m_options = BuildJobContractOptions(*manager, *team);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        m_choices[i] = new QRadioButton(JobContractOptionText(m_options.options[i], i == 0), m_panel);
        m_choices[i]->setObjectName(QStringLiteral("_option%1").arg(i + 1));
        // Wide enough for a salary in the millions and its seasons.
        m_choices[i]->setGeometry(25, 115 + 21 * i, 400, 20);
        group->addButton(m_choices[i], i);
    }
    m_choices[0]->setChecked(true);
}

void ApplyForJobDialog::okReactionSlot()
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* team = CTeam::get(m_club);
    if (!manager || !team) {
        emit closeDialog();
        return;
    }
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (m_choices[i] && m_choices[i]->isChecked())
            chosen = i;
    JobChangeProgress progress;
    progress.open = [this](int max) {
        emit OpenProgressBar(max);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.step = [this](int step, const QString& desc) {
        emit UpdateProgressBar(step, desc);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.close = [this]() { emit CloseProgressBar(); };
    takeJobContract(*manager, *team, m_messageId, m_options.options[chosen], progress);
    emit ReloadTeamLeaueMenu();
    emit updateMainScreen();
    emit UpdateUpperArea();
    emit closeDialog();
}
