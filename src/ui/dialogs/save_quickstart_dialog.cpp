// SaveQuickstartDialog: the name check and the save through the database's quick-start writer.
#include "ui/dialogs/save_quickstart_dialog.h"

#include "app/navigation/dialog_request.h"
#include "database/database.h"
#include "database/game_folder.h"
#include "sim/continue_driver.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

// Sets up the name and description fields with sample texts; okReactionSlot reads both only when
// OK is pressed, and the sample texts are saved if left as they are.
SaveQuickstartDialog::SaveQuickstartDialog(QWidget* parent, QString title, QString text, QString ok_button,
                                           QString cancel_button)
    : BaseDialog(parent, 600, 300, title, text, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);
    auto* caption = new BoxAlternateRowLabel(m_panel);
    caption->setObjectName(QStringLiteral("panel_profile_label"));
    caption->setText(tr("Enter Quickstart Name"));
    caption->setGeometry(25, 75, 200, 20);
    m_pNameEdit = new LineEditYellow(m_panel);
    m_pNameEdit->setObjectName(QStringLiteral("dialog_header"));
    m_pNameEdit->setGeometry(225, 75, 350, 20);
    m_pNameEdit->setText(tr("My Quickstart"));
    m_pDescriptionEdit = new TextEditFocus(m_panel);
    m_pDescriptionEdit->setObjectName(QStringLiteral("dialog_header"));
    m_pDescriptionEdit->setGeometry(25, 117, 550, 60);
    m_pDescriptionEdit->setPlainText(tr("Enter a description here!"));
    m_bCloseDirectly = false;
}

// Closes by itself once refuse has run, and through the signal until then.
void SaveQuickstartDialog::cancelReactionSlot()
{
    if (m_bCloseDirectly)
        close();
    else
        emit closeDialog();
}

// Shared by the name check and the failed save. It leaves the dialog open for another try and
// switches cancelling to a direct close.
void SaveQuickstartDialog::refuse(const QString& text)
{
    m_bCloseDirectly = true;
    showMessageDialog(tr("Error!"), text, tr("OK"));
}

void SaveQuickstartDialog::okReactionSlot()
{
    // Does nothing without a database, or while a continue run is active.
    if (!g_DATABASE || continueRunActive())
        return;
    // The name becomes a folder name: the refusal says what to change.
    const QString name = GameFolder::normaliseGameName(m_pNameEdit->text());
    // Checks the normalised name, the same one that is saved below; an empty reason means it is
    // accepted.
    const QString nameReason = GameFolder::checkQuickStartName(name);
    if (!nameReason.isEmpty()) {
        // The reason itself is the key for the translation, and tr returns it unchanged when there
        // is none.
        refuse(tr(nameReason.toUtf8().constData()));
        return;
    }
    // The database opens the progress bar and reports its steps; they reach the screen through this dialog.
    const QMetaObject::Connection open =
        connect(g_DATABASE, &DATABASE::OpenProgressBar, this, &SaveQuickstartDialog::OpenProgressBar);
    const QMetaObject::Connection update =
        connect(g_DATABASE, &DATABASE::UpdateProgressBar, this, &SaveQuickstartDialog::UpdateProgressBar);
    const bool saved = g_DATABASE->SaveQuickStart(name, m_pDescriptionEdit->toPlainText());
    // The database outlives this attempt, so the forwarding is undone after each one. Otherwise a
    // second OK after a failure would send every step on twice.
    disconnect(open);
    disconnect(update);
    if (!saved) {
        // Closes the bar before the error message is shown.
        emit CloseProgressBar();
        const QString reason = g_DATABASE->LastError();
        // An empty error text from the database gives way to a general message.
        refuse(reason.isEmpty() ? tr("The quickstart could not be saved.") : reason);
        return;
    }
    // Success has its own signal, apart from the closeDialog that cancelling uses.
    emit closeSaveQuickstartDialog();
}
