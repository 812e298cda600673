// The short and the long message box.
#include "ui/dialogs/message_dialog.h"

#include "ui/drop_shadow.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

namespace {
QLabel* makeText(QLabel* panel, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("dialog_text"));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}
}  // namespace

MessageDialog::MessageDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                             QString cancel_button, QString help_button)
    : BaseDialog(parent, 500, 180, title, displayText, ok_button, cancel_button, help_button, 0)
{
    setGraphicsEffect(makeDropShadow());
    makeText(m_panel, displayText, QRect(35, 80, 400, 40));
}

MessageDialogLong::MessageDialogLong(QWidget* parent, QString title, QString displayText, QString ok_button,
                                     QString cancel_button, QString help_button)
    : BaseDialog(parent, 500, 370, title, displayText, ok_button, cancel_button, help_button, 0)
{
    setGraphicsEffect(makeDropShadow());
    makeText(m_panel, displayText, QRect(35, 80, 420, 220))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MessageDialogLong::closeSlot()
{
    emit closeDialog();
}
