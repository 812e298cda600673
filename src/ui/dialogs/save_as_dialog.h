// SaveAsDialog: saving the open game under a new name, in a new game folder beside the old one.
#pragma once

#include "ui/dialogs/base_dialog.h"

class LineEditYellow;

class SaveAsDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The saved-games folder is the program's unless given.
    SaveAsDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button,
                 QString savedGamesFolder = QString());

signals:
    void ReloadUpperArea();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    LineEditYellow* m_pNameEdit = nullptr;
    bool m_bCloseDirectly = false;
    QString m_savedGames;
};
