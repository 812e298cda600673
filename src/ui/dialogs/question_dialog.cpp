// QuestionDialog: the frame, the texts of each question type, and what OK does.
#include "ui/dialogs/question_dialog.h"

#include "ui/drop_shadow.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

QuestionDialog::QuestionDialog(QWidget* parent, int question, QString title, QString text, QString ok_button,
                               QString cancel_button)
    : BaseDialog(parent, 500, 200, title, text, ok_button, cancel_button, QString(), 0), m_question(question)
{
    setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);

    QString header;
    QString questionText;
    switch (question) {
    case kDeleteSave:
        header = tr("Delete Save?");
        questionText = tr("Do you want to delete this Saved Game?");
        break;
    case kDeleteAllMessages:
        header = tr("Delete all Messages?");
        questionText = tr("Do you want to delete all messages?");
        break;
    default:
        // Types not built yet show an empty question; OK then only refreshes and closes.
        break;
    }
    auto* headerLabel = new QLabel(header, m_panel);
    headerLabel->setObjectName(QStringLiteral("dialog_header"));
    headerLabel->setGeometry(65, 10, 400, 40);
    auto* questionLabel = new QLabel(questionText, m_panel);
    questionLabel->setObjectName(QStringLiteral("question_text"));
    questionLabel->setGeometry(15, 80, 450, 60);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    questionLabel->setWordWrap(true);
}

void QuestionDialog::okReactionSlot()
{
    if (m_question == kDeleteSave)
        emit deleteSavedGame();
    if (m_question == kDeleteAllMessages)
        emit deleteAllMessages();
    // Answers whose receivers refresh on their own leave the current screen alone.
    if (m_question != 9 && m_question != kDeleteSave && m_question != 12 && m_question != 17)
        emit updateMainScreen();
    if (m_question != 17)
        emit closeDialog();
}

void QuestionDialog::cancelReactionSlot()
{
    emit closeDialog();
}
