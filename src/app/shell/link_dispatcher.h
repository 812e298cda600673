// LinkDispatcher: turns a clicked link target of a label or screen into a selection and an opened screen.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

class BaseScreen;
struct InboxFollowUpRequest;

// The shell owns one; the top bar's, the live game's and every screen's links reach it (standard_rows.h).
class LinkDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit LinkDispatcher(BaseScreen* shell) : m_shell(shell) {}

    // Selects what the link names and opens its screen, or refreshes the screen on view when that is the screen it
    // names. A target that names nothing only hides the player card.
    void open(QString link);
    // The same for a link given as a URL (the inbox's letters).
    void openUrl(QUrl link);
    // After an answer link was carried out: the dialog or screen that completes it, or the inbox again. "Discuss
    // Trade" opens only the offer its letter made current, and only while it is open.
    void openFollowUp(const InboxFollowUpRequest& next);

private:
    BaseScreen* m_shell;
};
