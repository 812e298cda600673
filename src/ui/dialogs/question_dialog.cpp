// QuestionDialog: the frame over the question's texts and check, and the signals of its answer.
#include "ui/dialogs/question_dialog.h"

#include "app/dialogs/question_texts.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "commands/question_answers.h"
#include "commands/question_commands.h"
#include "database/database.h"
#include "ui/drop_shadow.h"
#include "world/personal.h"

#include <QtCore/QMetaMethod>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

QLabel* makeLine(QLabel* panel, const QString& text, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lines that a question does not use stay out of view.
    label->setVisible(!text.isEmpty());
    return label;
}

}  // namespace

QuestionDialog::QuestionDialog(QWidget* parent, int question, const DialogSubject& subject, QString title,
                               QString text, QString ok_button, QString cancel_button)
    : BaseDialog(parent, 500, 200, title, text, ok_button, cancel_button, QString(), 0), m_question(question),
      m_subject(subject)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    const QuestionTexts texts = questionTexts(question, text, m_subject);
    m_quotedSalary = texts.quotedSalary;
    makeLine(m_panel, texts.header, "dialog_header", QRect(65, 10, 400, 40));
    makeLine(m_panel, texts.line1, "question_line1", QRect(15, 50, 470, 30));
    makeLine(m_panel, texts.question, "question_text", QRect(15, 80, 470, 50))->setWordWrap(true);

    // A hire the club cannot pay, or a question about nothing, leaves only the way out.
    const bool refused = texts.missing || !texts.hirePasses;
    if (texts.hasHireCheck && !texts.hirePasses) {
        QLabel* warning = makeLine(m_panel, tr("Not enough money!"), "question_warning", QRect(15, 130, 470, 22));
        warning->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    }
    if (refused) {
        if (auto* ok = m_panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
            ok->hide();
    }
}

void QuestionDialog::okReactionSlot()
{
    QuestionReply reply;
    // A refusal only says that the answer changed nothing, which the reply tells as well. The answer acts on the
    // objects the question named, whatever another page or a link has selected since.
    (void)commands::answerYes(m_question, m_quotedSalary,
                              {g_CurrentManagerIndex, m_subject.staff, m_subject.tournament}, &reply);
    if (reply.managerLeft) {
        openScreen(ScreenRequest::home());
        emit updateManagerMenu();
        emit updateUpperArea(-1, -1, -1, -1, g_CurrentManagerIndex);
    }
    switch (reply.relay) {
    case QuestionRelay::FinalizeDraftPick:
        emit finalizeDraftPick();
        break;
    case QuestionRelay::FinalizeDraftProtection:
        emit finalizeDraftProtection();
        break;
    case QuestionRelay::DeleteSavedGame:
        emit deleteSavedGame();
        break;
    case QuestionRelay::DeleteAllMessages:
        emit deleteAllMessages();
        break;
    case QuestionRelay::SimToEnd:
        emit simToEnd();
        break;
    case QuestionRelay::SubmitContractOffer:
        emit submitContractOffer();
        break;
    case QuestionRelay::FinishDraft:
        emit finishDraft();
        break;
    case QuestionRelay::EndOfCareer:
        emit careerEnded();
        break;
    case QuestionRelay::None:
        break;
    }
    if (reply.refresh)
        emit updateMainScreen();
    // The end-of-career dialog takes this one's place; while nothing listens for it, the question closes itself
    // instead of staying on view for good.
    const bool replaced = reply.relay == QuestionRelay::EndOfCareer
                          && isSignalConnected(QMetaMethod::fromSignal(&QuestionDialog::careerEnded));
    if (reply.close || !replaced)
        emit closeDialog();
}

void QuestionDialog::cancelReactionSlot()
{
    emit closeDialog();
}
