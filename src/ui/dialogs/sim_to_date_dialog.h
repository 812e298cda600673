// SimToDateDialog: picks the date the continue driver simulates up to, from tomorrow on.
#pragma once

#include "app/dialogs/sim_to_date_choice.h"
#include "ui/dialogs/base_dialog.h"

class ComboBoxYellow;
class QLabel;

class SimToDateDialog : public BaseDialog
{
    Q_OBJECT

public:
    SimToDateDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                    QString help_button, int verticalOffset);

    QDate targetDate() const { return m_choice.target(); }
    // Takes a target date; false, leaving the choice as it was, for a date before tomorrow or too far ahead.
    bool setTargetDate(const QDate& date);

signals:
    void progressWorld(int type = -1);
    void closeSimDialog(int type = -1);

public slots:
    void EditYear(int index);
    void EditMonth(int index);
    void EditDay(int index);
    void updateDateCombos();
    // Stores the target date in the world state and asks the opener to start the run. A date the world has
    // passed since the dialog opened is refused with a line that says so: the choice starts again from tomorrow.
    void okReactionSlot() override;

private:
    SimDateChoice m_choice;
    ComboBoxYellow* m_pYearBox = nullptr;
    ComboBoxYellow* m_pMonthBox = nullptr;
    ComboBoxYellow* m_pDayBox = nullptr;
    QLabel* m_refusal = nullptr;  // why OK started nothing; hidden until then
};
