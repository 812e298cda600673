// QuestionDialog: the yes/no confirmation, named by a question type; the dialog builds its own texts.
#pragma once

#include "app/navigation/dialog_request.h"
#include "ui/dialogs/base_dialog.h"

#include <cstdint>

class QLabel;

class QuestionDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The types other widgets name (the rest are in app/dialogs/question_texts.h).
    enum Question { kDeleteSave = 11, kDeleteAllMessages = 13 };

    // The opener passes an empty title and the texts "Yes" and "No"; `text` is the caller's own question text,
    // used by the types that take one; `subject` the objects asked about (staff member, draft player, tournament),
    // which the texts and the answer both read.
    QuestionDialog(QWidget* parent, int question, const DialogSubject& subject, QString title, QString text,
                   QString ok_button, QString cancel_button);

    int question() const { return m_question; }
    const DialogSubject& subject() const { return m_subject; }

signals:
    void updateMainScreen();
    void finalizeDraftPick();
    void finalizeDraftProtection();
    void deleteSavedGame();
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void updateManagerMenu();
    void deleteAllMessages();
    void simToEnd();
    void submitContractOffer();
    void finishDraft();
    // The manager's retirement is confirmed: the shell shows the summary of his career.
    void careerEnded();

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    int m_question;
    DialogSubject m_subject;
    // The salary the hire question quoted: OK pays it.
    int32_t m_quotedSalary = 0;
};
