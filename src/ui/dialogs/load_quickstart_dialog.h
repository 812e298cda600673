// LoadQuickstartDialog: choosing a quick start and naming the new game that starts from it.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QStringList>
#include <cstdint>

class LineEditYellow;
class QTextEdit;
class QTreeWidgetItem;
class Table;

typedef unsigned short USHORT;

class LoadQuickstartDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The quick starts are the sub-folders of "quickstart_games" in the custom-data folder unless a folder is given.
    LoadQuickstartDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button,
                         QString quickstartFolder = QString());

    int rowCount() const { return m_usRowCount; }

signals:
    void okReaction(QString dest, QString game, USHORT dbId, bool random_names, bool career_mode);

public slots:
    void OpenGameSlot(QTreeWidgetItem* item, int column);
    void updateDialog();
    void okReactionSlot() override;

private:
    QString chosenFolder() const;

    QTextEdit* m_pDescriptionView = nullptr;
    Table* m_pQuickstartTable = nullptr;
    LineEditYellow* m_pGameNameEdit = nullptr;
    QStringList m_lFolderNames;
    int32_t m_iSelectedFolder = -1;  // -1 until a listed quick start is chosen
    QString m_sDescription;
    QString m_sQuickstartName;
    uint16_t m_usRowCount = 0;
    QString m_folder;
};
