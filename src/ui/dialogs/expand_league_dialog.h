// ExpandLeagueDialog: the league expansion wizard: one row per new club, the expansion draft's facts, and OK
// building both clubs with everything the league needs.
#pragma once

#include "ui/dialogs/base_dialog.h"

class QCheckBox;
class QLabel;

class ExpandLeagueDialog : public BaseDialog
{
    Q_OBJECT

public:
    ExpandLeagueDialog(QWidget* parent, int league, QString title, QString displayText, QString ok_button,
                       QString cancel_button, QString help_button);

    int league() const { return m_league; }

signals:
    void updateMainScreen();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void ReloadUpperArea();
    void updateLeagueEditScreen();

public slots:
    void SelectNumberOfTeams(int iNumber);
    void SelectTeamOne();
    void SelectTeamTwo();
    void okReactionSlot() override;

private:
    int m_league = -1;
    uint16_t m_newClubs = 2;
    QCheckBox* m_takeOver[2] = {nullptr, nullptr};
    QLabel* m_rowsRefusal = nullptr;  // why OK built nothing from the rows; hidden until then
};
