// EnterGameNameDialog: the name field, the fixed database choice and the hand-over of the typed name.
#include "ui/dialogs/enter_game_name_dialog.h"

#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QLabel>

EnterGameNameDialog::EnterGameNameDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                         QString cancel_button, QString help_button, QString initialName)
    : BaseDialog(parent, 450, 250, title, displayText, ok_button, cancel_button, help_button)
{
    nameEdit = new LineEditYellow(m_panel);
    nameEdit->setGeometry(135, 95, 240, 20);
    nameEdit->setText(initialName);
}

void EnterGameNameDialog::okReactionSlot()
{
    emit okReaction(nameEdit->text(), QString(), USHORT(1), false, careerMode);
}
