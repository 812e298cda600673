// AddRemoveGmDialog and SelectGmDialog: the human managers of a hot-seat game listed, added, handed back to the
// computer or moved to another club (commissioner only), and the manager in control chosen, behind his password.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>

class CPersonal;
class CTeam;
class LineEditYellow;
class QAction;
class QMenu;
class QTreeWidgetItem;
class Table;

class AddRemoveGmDialog : public BaseDialog
{
    Q_OBJECT

public:
    AddRemoveGmDialog(QWidget* parent, const QString& title, const QString& displayText, const QString& ok_button,
                      const QString& cancel_button, const QString& help_button);
    ~AddRemoveGmDialog() override;

    Table* table() const { return m_table; }
    QMenu* contextMenu() const { return m_contextMenu; }
    // Why the last removal or move was refused; empty after one that was done.
    QLabel* refusalLabel() const { return m_refusal; }
    CPersonal* selectedManager() const { return m_selected; }
    const QList<CPersonal*>& addedManagers() const { return m_added; }

signals:
    void updateMainScreen();
    void UpdateUpperAreaInfo(int nation, int league, CTeam* team, int player, int personal);
    void updateUpperAreaButtons();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void OpenManagerSlot(QTreeWidgetItem* item, int column);
    void updateDialog();
    // The list's menu for a commissioner: remove the manager, or give him a club; it pops up at the cursor.
    void openContextMenu();
    void SetGmToAISlot();
    void ChangeTeam(QAction* action);
    void AddManagerSlot();
    void CloseDialogSlot();
    void okReactionSlot() override;

private:
    void refuse(const QString& reason);

    Table* m_table = nullptr;
    CPersonal* m_selected = nullptr;
    QMenu* m_contextMenu = nullptr;
    QLabel* m_refusal = nullptr;
    QList<CPersonal*> m_added;
    bool m_closing = false;
};

class SelectGmDialog : public BaseDialog
{
    Q_OBJECT

public:
    SelectGmDialog(QWidget* parent, const QString& title, const QString& displayText, const QString& ok_button,
                   const QString& cancel_button, const QString& help_button);

    Table* table() const { return m_table; }
    LineEditYellow* passwordField() const { return m_password; }
    CPersonal* selectedManager() const { return m_selected; }

signals:
    void updateMainScreen();
    void UpdateUpperAreaInfo(int nation, int league, CTeam* team, int player, int personal);
    void updateUpperAreaButtons();
    void OpenLeagueMenu();

public slots:
    void OpenManagerSlot(QTreeWidgetItem* item, int column);
    void updateDialog();
    void okReactionSlot() override;

private:
    Table* m_table = nullptr;
    CPersonal* m_selected = nullptr;
    bool m_okAllowed = false;
    QLabel* m_entryLabel = nullptr;
    LineEditYellow* m_password = nullptr;
};
