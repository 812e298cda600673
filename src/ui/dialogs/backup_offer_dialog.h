// BackupOfferDialog: the question whether to open the rolling backup of a saved game that cannot be loaded.
#pragma once

#include "ui/dialogs/base_dialog.h"

class BackupOfferDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The question comes from the core's offer; OK opens the backup `slot` of the game folder, CANCEL closes.
    BackupOfferDialog(QWidget* parent, const QString& question, const QString& folderName, const QString& slot);

signals:
    void openBackup(QString folderName, QString slot);

public slots:
    void okReactionSlot() override;

private:
    QString m_folderName;
    QString m_slot;
};
