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
    // Copies the files directly in `source` into `target`, with `parts` progress steps; a missing source adds
    // nothing. False when a file cannot be copied.
    bool copyFiles(const QString& source, const QString& target, int parts, const char* text, bool ownBar);
    // Reports the failure, removes the partly filled new folder and leaves the open game as it was.
    void fail(const QString& text, const QString& newFolder);

    LineEditYellow* m_pNameEdit = nullptr;
    bool m_bCloseDirectly = false;
    QString m_savedGames;
};
