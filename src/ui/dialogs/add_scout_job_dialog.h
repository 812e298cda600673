// AddScoutJobDialog: sets the scouting assignment of one scout of the user's club.
#pragma once

#include "app/dialogs/scout_job_choices.h"
#include "ui/dialogs/base_dialog.h"

class ComboBoxYellow;
class CPersonal;
class QButtonGroup;
class QLabel;

class AddScoutJobDialog : public BaseDialog
{
    Q_OBJECT

public:
    AddScoutJobDialog(QWidget* parent, int scoutId, QString title, QString displayText, QString ok_button,
                      QString cancel_button, QString help_button);

    // The choice as the widgets show it now.
    ScoutJobChoice currentChoice() const;

signals:
    void updateMainScreen();

public slots:
    void updateJobDialog();
    void SelectRegion(int index);
    void SelectLeague(int index);
    void SelectTeam(int index);
    void SelectShortlist();
    void SelectFreeAgents();
    void UseBirthYear();
    void UsePosition();
    void UseDraft();
    void changeLengthSetting(int index);
    // Stores the assignment in the scout's record and closes; a scout who has gone meanwhile gets nothing. A
    // refused assignment (a range whose minimum is above its maximum) keeps the dialog open with the reason.
    void okReactionSlot() override;

private:
    template <class T>
    T* find(const char* name) const;
    void fillReportBox(int selected);

    int32_t m_scoutId = -1;
    ScoutJobChoice m_choice;  // the area choices and the stored position; the widgets hold the rest
    ComboBoxYellow* m_leagueBox = nullptr;
    QLabel* m_refusal = nullptr;
};
