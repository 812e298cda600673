// The dialogs a screen, menu or widget asks the window for, and the one host that shows them.
#pragma once

#include <QtCore/QString>

// A message box: its title, text and up to three buttons (an empty text leaves the button out); `longText` asks
// for the tall box with a scrolling text.
struct MessageRequest
{
    QString title;
    QString text;
    QString ok;
    QString cancel;
    QString help;
    bool longText = false;

    bool operator==(const MessageRequest& o) const
    {
        return title == o.title && text == o.text && ok == o.ok && cancel == o.cancel && help == o.help
               && longText == o.longText;
    }
};

// Whoever shows the asked dialogs: the window's shell, or a test's recorder.
class DialogHost
{
public:
    virtual ~DialogHost() = default;
    virtual void showMessage(const MessageRequest& message) = 0;
    // One of the typed yes/no questions (question_types.h), with the asker's own text where it has one.
    virtual void askQuestion(int question, const QString& text) = 0;
    // The roster-limit dialog for an answer code of a roster move and the club it concerns.
    virtual void askRosterLimit(int answer, int club) = 0;
    // The player filter of the list on view.
    virtual void showFilter() = 0;
};

// The host the requests go to; null (the start value) drops them, as a screen built without the window does.
// Installing returns the host it replaces.
DialogHost* installDialogHost(DialogHost* host);
DialogHost* dialogHost();

// The askers' side: each hands its request to the host, if there is one.
void showMessageDialog(const QString& title, const QString& text, const QString& ok, const QString& cancel = QString(),
                       const QString& help = QString());
void showLongMessageDialog(const QString& title, const QString& text, const QString& ok,
                           const QString& cancel = QString(), const QString& help = QString());
void askQuestion(int question, const QString& text = QString());
void askRosterLimit(int answer, int club);
void showFilterDialog();
