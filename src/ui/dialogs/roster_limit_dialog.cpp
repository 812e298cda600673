// RosterLimitDialog: the panel, the message and buttons of a code, and OK through the core's roster moves.
#include "ui/dialogs/roster_limit_dialog.h"

#include "app/navigation/app_globals.h"
#include "app/dialogs/roster_move_dialog_plan.h"
#include "commands/roster_move.h"
#include "commands/roster_commands.h"
#include "database/database.h"
#include "ui/drop_shadow.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

RosterLimitDialog::RosterLimitDialog(QWidget* parent, int answer, int team, const DialogSubject& subject,
                                     QString title, QString text, QString ok_button, QString cancel_button)
    : BaseDialog(parent, 500, 200, title, text, ok_button, cancel_button, QString(), 0), m_answer(answer),
      m_team(team), m_subject(subject)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    const RosterMoveQuestion question = rosterMoveQuestion(answer, team, m_subject.player, g_CurrentManagerIndex);
    m_message = new QLabel(question.text, m_panel);
    m_message->setObjectName(QStringLiteral("roster_limit_text"));
    m_message->setGeometry(15, 95, 470, 60);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setWordWrap(true);

    if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setVisible(question.okShown);
    if (auto* cancel = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button"))) {
        cancel->setVisible(question.cancelShown);
        cancel->setEnabled(question.cancelEnabled);
    }
}

void RosterLimitDialog::okReactionSlot()
{
    RosterMoveOutcome outcome;
    // A refusal only says that the move changed nothing, which the outcome tells as well.
    // The player asked about, whatever another page or a link has selected since.
    (void)commands::makeRosterMove(m_answer, m_team, m_subject.player, g_CurrentManagerIndex, &outcome);
    if (outcome.waiversChanged)
        emit UpdateWaiverWidget();
    // The shell closes this dialog (later, on deletion) while it reports who took the player.
    if (outcome.tradeEligibleAnswer)
        emit openTradeEligibleAnswer(outcome.answerTeam, m_subject.player);
    emit UpdateUpperAreaInfo(-1, m_subject.league, CTeam::get(m_subject.club), m_subject.player, -1);
    emit UpdateMainScreen();
    if (!outcome.tradeEligibleAnswer)
        emit closeDialog();
}
