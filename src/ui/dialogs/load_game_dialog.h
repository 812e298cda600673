// LoadGameDialog: the list of saved games, from which one is loaded or deleted.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QDir>
#include <cstdint>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class SaveSlotIndex;
class Table;

class LoadGameDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The width argument is not used. The index and the saved-games folder are the program's unless given.
    LoadGameDialog(QWidget* parent, int width, int height, QString title, QString displayText, QString ok_button,
                   QString cancel_button, QString help_button, SaveSlotIndex* index = nullptr,
                   QString savedGamesFolder = QString());

    int rowCount() const { return m_usRowCount; }

signals:
    void closeLoadGameDialog(QString dest);

public slots:
    void SelectSave(QTreeWidgetItem* item, int column);
    // Deletes the game folder the index names; false, with the user's message sent, when it is refused or fails.
    bool deleteSaveSlot(QString saveDir);
    void deleteButtonClickedSlot();
    void deleteButtonSlot();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    void fillTable();
    void markRow(QTreeWidgetItem* item);
    void setButtonsEnabled(bool enabled);
    QString folderOfCurrentRow() const;

    Table* m_pSaveTable = nullptr;
    QDir m_SavedGamesDir;
    int32_t m_iSelection = -1;
    uint16_t m_usRowCount = 0;
    bool m_bCloseDirectly = false;
    SaveSlotIndex* m_index = nullptr;
    QLabel* m_league = nullptr;
    QPushButton* m_delete = nullptr;
};
