// BackupOfferDialog: the damaged game's question and the choice passed on.
#include "ui/dialogs/backup_offer_dialog.h"

#include "ui/drop_shadow.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>

// Asks whether to open a backup and passes the folder and slot it was given on to the listener
// when OK is pressed.
BackupOfferDialog::BackupOfferDialog(QWidget* parent, const QString& question, const QString& folderName,
                                     const QString& slot)
    : BaseDialog(parent, 500, 230, tr("Damaged Game"), question, tr("OK"), tr("CANCEL"), QString(), 0),
      m_folderName(folderName), m_slot(slot)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // BaseDialog ignores its display text, so the question needs a label of its own.
    auto* text = new QLabel(question, m_panel);
    text->setObjectName(QStringLiteral("dialog_text"));
    text->setGeometry(35, 60, 430, 100);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void BackupOfferDialog::okReactionSlot()
{
    // Only the request is emitted. Unlike the base version, this slot does not emit closeDialog,
    // so closing is left to the receiver.
    emit openBackup(m_folderName, m_slot);
}
