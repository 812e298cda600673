// StartHistoricalDialog and StartHistChallengeDialog: a historical game started in a chosen season, or with a challenge.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>

class CheckBoxYellow;
class ComboBoxYellow;
class HistChallengeInfoLabel;
class LineEdit;
class LineEditYellow;
class HeaderLabelDialog;

// The season, its options and the game's name; OK starts the game and hands over to the manager dialog.
class StartHistoricalDialog : public BaseDialog
{
    Q_OBJECT

public:
    StartHistoricalDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                          QString cancel_button, QString help_button);

    bool careerMode = false;  // set by the opener
    int pageState = 0;
    LineEdit* nameEdit = nullptr;
    HeaderLabelDialog* nameHeader = nullptr;
    int startSeason = 0;
    bool messageShown = false;

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void closeStartDialog();

public slots:
    void createDialog();
    void okReactionSlot() override;
    void cancelReactionSlot() override;
};

// The challenges as cards, one of them selected, and the game's name.
class StartHistChallengeDialog : public BaseDialog
{
    Q_OBJECT

public:
    StartHistChallengeDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                             QString cancel_button, QString help_button);

    int cardWidth = 487;
    int areaWidth = 990;
    int16_t selectedChallenge = 0;
    QList<HistChallengeInfoLabel*> challengeCards;
    bool messageShown = false;
    LineEditYellow* nameEdit = nullptr;

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void closeStartDialog();

public slots:
    void SelectChallengeSlot();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
