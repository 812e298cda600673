// SelectLeaguesDialog: the choice of the new world's playable leagues, by nation.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>

class CLeague;
class QLabel;
class QPushButton;

class SelectLeaguesDialog : public BaseDialog
{
    Q_OBJECT

public:
    SelectLeaguesDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                        QString help_button);

signals:
    void openAddManagerDialog();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void closeSelectLeaguesDialog();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void changePlayable(int val);
    void selectAllSlot();
    void deselectAllSlot();
    void okReactionSlot() override;

private:
    QList<CLeague*> shownLeagues;
    QLabel* contentLabel = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* deselectAllButton = nullptr;
};
