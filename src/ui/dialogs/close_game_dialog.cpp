// The quit confirmation.
#include "ui/dialogs/close_game_dialog.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "ui/drop_shadow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

// Asks for confirmation and then closes the application, saving the open game first if told to. A
// failed save cancels the quit and is reported through saveFailed.
CloseGameDialog::CloseGameDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                 QString cancel_button, bool saveFirst)
    : BaseDialog(parent, 500, 200, title, displayText, ok_button, cancel_button, QString(), 0), m_saveFirst(saveFirst)
{
    m_textLabel = new QLabel(displayText, m_panel);
    m_textLabel->setObjectName(QStringLiteral("dialog_text"));
    m_textLabel->setGeometry(20, 85, 460, 50);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setWordWrap(true);
    m_panel->setGraphicsEffect(makeDropShadow());
}

void CloseGameDialog::okReactionSlot()
{
    // Without an open database there is nothing to save, so OK goes straight to quitting.
    if (m_saveFirst && g_DATABASE) {
        emit OpenProgressBar(15);
        if (!g_DATABASE->SaveGame()) {
            // Quitting now would lose the play since the last save without a word: stay open and ask again.
            emit CloseProgressBar();
            emit saveFailed(g_DATABASE->LastError());
            return;
        }
    }
    // Must be set before the next call, because closeAllWindows delivers the close events before
    // it returns and a handler checking the flag would otherwise see the old value.
    g_bCloseConfirmed = true;
    QApplication::closeAllWindows();
}
