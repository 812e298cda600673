// SaveAsDialog: asks for the new name of the open game and shows how its save under that name went.
#include "ui/dialogs/save_as_dialog.h"

#include "app/navigation/dialog_request.h"
#include "commands/game_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "sim/continue_driver.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {

// The copy's and the save's steps shown on the dialog's progress bar.
class SaveAsProgress final : public ProgressSink
{
public:
    // Holds only a reference, so the dialog must outlive it; okReactionSlot keeps the object on
    // its stack for one save.
    explicit SaveAsProgress(SaveAsDialog& dialog) : m_dialog(dialog) {}
    void open(int maximum) override { emit m_dialog.OpenProgressBar(maximum); }
    void update(int step, const QString& text) override
    {
        emit m_dialog.UpdateProgressBar(step, text);
        // The save runs inside the OK slot and holds up the event loop, so pending events are run
        // here to let the bar repaint between steps.
        pumpProgressEvents();
    }
    void close() override { emit m_dialog.CloseProgressBar(); }

private:
    SaveAsDialog& m_dialog;
};

}  // namespace

SaveAsDialog::SaveAsDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button,
                           QString savedGamesFolder)
    : BaseDialog(parent, 600, 200, title, text, ok_button, cancel_button, QString(), 0),
      m_savedGames(savedGamesFolder.isEmpty() ? baseFolder(DUDA_SAVEDGAMES) : savedGamesFolder)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    auto* spacer = new QLabel(m_panel);
    spacer->setObjectName(QStringLiteral("dialog_header"));
    spacer->setGeometry(20, 17, 120, 33);
    auto* caption = new QLabel(tr("New Save Name"), m_panel);
    caption->setObjectName(QStringLiteral("panel_profile_label"));
    caption->setGeometry(25, 75, 275, 20);
    m_pNameEdit = new LineEditYellow(m_panel);
    m_pNameEdit->setObjectName(QStringLiteral("dialog_header"));
    m_pNameEdit->setGeometry(300, 75, 275, 20);
    // Without a loaded game there is no name to offer, and the field starts with "New Game".
    m_pNameEdit->setText(g_DATABASE && g_DATABASE->m_bGameLoaded ? g_DATABASE->m_sGameName
                                                                  : QStringLiteral("New Game"));
    // Enter in the name field does the same as the OK button.
    connect(m_pNameEdit, &LineEditYellow::returnPressed, this, &SaveAsDialog::okReactionSlot);
    m_pNameEdit->setFocus();
}

// After a failed save the dialog closes itself; before one, it asks for its closing through the
// signal.
void SaveAsDialog::cancelReactionSlot()
{
    if (m_bCloseDirectly)
        close();
    else
        emit closeDialog();
}

void SaveAsDialog::okReactionSlot()
{
    // A run of the continue driver has the world half way through a day: no save then, under any name.
    if (continueRunActive())
        return;
    SaveAsProgress progress(*this);
    const CommandResult saved = commands::saveGameAs(m_pNameEdit->text(), m_savedGames, progress);
    // Sent on success and failure alike, so the bar is gone before an error message or the
    // dialog's closing, whether or not the save closed it through the sink.
    emit CloseProgressBar();
    if (!saved) {
        // Stays set for the rest of the dialog's life. The dialog is not closed here, so another
        // name can be tried, and a later success or cancel then goes through close().
        m_bCloseDirectly = true;
        showMessageDialog(tr("Error!"), saved.reason, tr("OK"));
        return;
    }
    // Reached only after a successful save.
    emit ReloadUpperArea();
    if (m_bCloseDirectly)
        close();
    else
        emit closeDialog();
}
