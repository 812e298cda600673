// The quit confirmation. With a game open, OK saves it first; when that save fails the window stays and the
// central widget asks a second time, whether to quit without saving.
#pragma once

#include "ui/dialogs/base_dialog.h"

class CloseGameDialog : public BaseDialog
{
    Q_OBJECT

public:
    // saveFirst: OK saves the open game before quitting (the first question); off for the question that follows
    // a failed save, whose OK quits without saving.
    CloseGameDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                    bool saveFirst = true);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    // The save before quitting failed; the text says why. Nothing was closed.
    void saveFailed(QString reason);

public slots:
    void okReactionSlot() override;

private:
    QLabel* m_textLabel = nullptr;
    bool m_saveFirst = true;
};
