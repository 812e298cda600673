// PersonalEditScreen: the commissioner's editor of one staff member: personal details, club and contract, attributes.
#pragma once

#include "commands/staff_edit.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QDate>

// Declares the screen that edits one staff member through a StaffEditRecord: inputs() returns one
// and m_loaded keeps another. The birth date is held in one QDate beside three combo boxes, with
// an edit slot each for year, month and day. The screen can be built for the current request or
// from a history entry.
class BackgroundLabel;
class ComboBox;
class QAction;
class QMenu;
class QPushButton;
struct ScreenHistoryEntry;

class PersonalEditScreen : public ScreenBase
{
    Q_OBJECT

public:
    // The editor of the staff member its request names (the subject it is built for).
    explicit PersonalEditScreen(QWidget* parent);
    PersonalEditScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~PersonalEditScreen() override;

    void saveHistoryState() override;
    int staffId() const { return m_staffId; }
    bool editable() const { return m_editable; }
    StaffEditRecord inputs() const;

public slots:
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void updateBirthdayCombos();
    void updateScreen() override;
    void saveSlot();
    void SelectTeam(QAction* action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    void placeBoxes();
    void changeDate(int year, int month, int day);
    int firstBirthYear() const;

    // Starts at -1, and staffId() passes that on unchanged if nothing else has been set.
    int m_staffId = -1;
    bool m_editable = false;
    int m_selectedClub = -1;
    QDate m_birthDate;
    StaffEditRecord m_loaded;
    // These widget types are only forward-declared here, so code that calls through the pointers
    // must include their headers.
    QPushButton* m_save = nullptr;
    BackgroundLabel* m_boxes[3] = {};
    ComboBox* m_day = nullptr;
    ComboBox* m_month = nullptr;
    ComboBox* m_year = nullptr;
    QPushButton* m_clubButton = nullptr;
    QMenu* m_clubMenu = nullptr;
};
