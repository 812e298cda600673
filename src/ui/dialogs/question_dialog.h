// QuestionDialog: the yes/no confirmation, named by a question type; the dialog builds its own texts.
#pragma once

#include "ui/dialogs/base_dialog.h"

class QLabel;

class QuestionDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum Question { kDeleteSave = 11, kDeleteAllMessages = 13 };

    // The opener passes an empty title and the texts "Yes" and "No"; `text` is the caller's own question text,
    // used by the types that take one.
    QuestionDialog(QWidget* parent, int question, QString title, QString text, QString ok_button,
                   QString cancel_button);

    int question() const { return m_question; }

signals:
    void updateMainScreen();
    void deleteSavedGame();
    void deleteAllMessages();

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    int m_question;
};
