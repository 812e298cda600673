// Dialog requests in tests: a host that records what is asked for and shows nothing.
#pragma once

#include "app/navigation/dialog_request.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <ostream>

inline void PrintTo(const MessageRequest& m, std::ostream* os)
{
    *os << "message \"" << m.title.toStdString() << "\": \"" << m.text.toStdString() << "\"";
}

inline void PrintTo(const DialogRequest& d, std::ostream* os)
{
    *os << d.describe().toStdString();
}

// Installed while it lives, the host before it back afterwards.
class RecordingDialogHost : public DialogHost
{
public:
    RecordingDialogHost() : m_before(installDialogHost(this)) {}
    ~RecordingDialogHost() override
    {
        if (dialogHost() == this)
            installDialogHost(m_before);
    }
    void showMessage(const MessageRequest& message) override { messages.append(message); }
    void askQuestion(int question, const QString& text, const DialogSubject& subject) override
    {
        questions.append({question, text});
        questionSubjects.append(subject);
    }
    void askRosterLimit(int answer, int club, const DialogSubject& subject) override
    {
        rosterLimits.append({answer, club});
        rosterLimitSubjects.append(subject);
    }
    void showFilter() override { ++filters; }
    void openDialog(const DialogRequest& request) override { dialogs.append(request); }

    QList<MessageRequest> messages;
    QList<QPair<int, QString>> questions;
    QList<QPair<int, int>> rosterLimits;
    // The subject each question and roster-limit dialog was asked with, in the same order.
    QList<DialogSubject> questionSubjects;
    QList<DialogSubject> rosterLimitSubjects;
    int filters = 0;
    QList<DialogRequest> dialogs;

private:
    DialogHost* m_before = nullptr;
};
