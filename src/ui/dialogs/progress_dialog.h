// The progress dialog of long work: "PLEASE WAIT", the step's text, a bar (or an animation when the number of
// steps is not known) and a tip for the player.
#pragma once

#include "ui/dialogs/base_dialog.h"

class QProgressBar;

class ProgressDialog : public BaseDialog
{
    Q_OBJECT

public:
    // max 0: the animation "progress.gif" of the data folder instead of the bar.
    ProgressDialog(QWidget* parent, int max);

    // Shows the step's text and the current hint, and moves the bar to the step once it is a fiftieth of the range
    // or more from where it stands (or at either end).
    void UpdateProgress(int step, QString desc);

    int maximum() const { return m_max; }
    int frameCount() const { return m_frameCount; }

private:
    int m_max = 0;
    int m_frameCount = 0;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_animationLabel = nullptr;
    QLabel* m_stepLabel = nullptr;
    QLabel* m_hintLabel = nullptr;
};
