// EnterGameNameDialog: the name field, the fixed database choice and the hand-over of the typed name.
#include "ui/dialogs/enter_game_name_dialog.h"

#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {

QLabel* messageLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("dialog_msg"));
    label->setGeometry(geometry);
    return label;
}
}  // namespace

EnterGameNameDialog::EnterGameNameDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                         QString cancel_button, QString help_button, QString initialName)
    : BaseDialog(parent, 450, 250, title, displayText, ok_button, cancel_button, help_button)
{
    m_panel->setGraphicsEffect(makeDropShadow());

    messageLabel(displayText, m_panel, QRect(30, 95, 75, 20));
    nameEdit = new LineEditYellow(m_panel);
    nameEdit->setGeometry(135, 95, 240, 20);
    // The field cuts nothing: a name too long for a folder is refused with its reason when it is checked.
    if (!initialName.isEmpty())
        nameEdit->setText(initialName);
    connect(nameEdit, &LineEditYellow::returnPressed, this, &EnterGameNameDialog::okReactionSlot);
    // The user types the name at once.
    nameEdit->setFocus();

    // Only the opening-night database can start a modern game: the choice is shown but fixed.
    QLabel* dbCaption = messageLabel(tr("Database:"), m_panel, QRect(30, 125, 100, 20));
    dbCombo = new ComboBoxYellow(m_panel);
    dbCombo->setObjectName(QStringLiteral("dbCombo"));
    dbCombo->addItem(tr("Current 2017"), 0);
    dbCombo->addItem(tr("Opening Night 2017"), 1);
    dbCombo->setCurrentIndex(1);
    dbCombo->setEnabled(false);
    // The box is as tall as a line of the skin's font needs inside its frame and padding, its caption beside it
    // as tall and as wide as the room before the box.
    dbCombo->ensurePolished();
    const int dbHeight = qMax(20, dbCombo->sizeHint().height());
    dbCombo->setGeometry(135, 125, 240, dbHeight);
    dbCaption->setFixedHeight(dbHeight);

    // Random names are not offered for a modern game: the box stays hidden and unchecked.
    messageLabel(tr("Random player names:"), m_panel, QRect(30, 150, 150, 20))->hide();
    randomNames = new CheckBoxYellow(m_panel);
    randomNames->setObjectName(QStringLiteral("_random_names"));
    randomNames->setGeometry(165, 150, 200, 20);
    randomNames->setChecked(false);
    randomNames->hide();
}

void EnterGameNameDialog::okReactionSlot()
{
    // The name goes out as typed: the start screen trims and checks it and closes this dialog.
    const auto dbId = static_cast<USHORT>(dbCombo->currentData().toUInt());
    emit okReaction(nameEdit->text(), QString(), dbId, randomNames->isChecked(), careerMode);
}
