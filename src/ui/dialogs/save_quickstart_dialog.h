// SaveQuickstartDialog: saves the open world as a new quick start under a typed name with a description.
#pragma once

#include "ui/dialogs/base_dialog.h"

class LineEditYellow;
class TextEditFocus;

class SaveQuickstartDialog : public BaseDialog
{
    Q_OBJECT

public:
    SaveQuickstartDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button);

signals:
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    void closeSaveQuickstartDialog();

public slots:
    // Checks the name and has the database write the quick start, its steps shown in the progress dialog.
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    // Tells the user; the dialog stays open so that another name can be tried, and CANCEL then closes it itself.
    void refuse(const QString& text);

    LineEditYellow* m_pNameEdit = nullptr;
    TextEditFocus* m_pDescriptionEdit = nullptr;
    bool m_bCloseDirectly = false;
};
