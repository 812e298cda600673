// PlayerEditScreen: the commissioner's editor of one player, its "BIO / CONTRACT" and "ATTRIBUTES" pages.
#pragma once

#include "commands/player_edit.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QDate>
#include <QtCore/QVector>

// Declares the editor of one player, with two pages in one screen and m_page naming the open one.
// Birth date and injury date are each a QDate edited through three combo boxes. inputs() gives the
// record the widgets hold, while m_loaded keeps the one from the last refresh. Menu choices for
// team and franchise arrive as actions in their own slots.
class BackgroundLabel;
class ComboBox;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
struct ScreenHistoryEntry;

class PlayerEditScreen : public ScreenBase
{
    Q_OBJECT

public:
    // The page counts only for a screen opened this way; the history constructor takes none and
    // starts on page 0.
    PlayerEditScreen(QWidget* parent, int page = 0);
    PlayerEditScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~PlayerEditScreen() override;

    void saveHistoryState() override;
    int playerId() const { return m_playerId; }
    int page() const { return m_page; }
    void setPage(int page);
    bool editable() const { return m_editable; }
    // The record the inputs hold now (the save's input).
    PlayerEditRecord inputs() const;

public slots:
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void updateBirthdayCombos();
    void EditInjuryYear(int index);
    void EditInjuryMonth(int index);
    void EditInjuryDay(int index);
    void updateInjuryCombos();
    void updateScreen() override;
    void showActiveWidget();
    void openBioWidget();
    void openAttributesWidget();
    void saveSlot();
    void SelectTeam(QAction* action);
    void SelectFranchise(QAction* action);
    // The default argument lets the slot take valueChanged(int) from the ability inputs and also
    // be called directly without a value.
    void updateAbilities(int value = 0);
    void calcCapHit();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    void buildPersonalRows();
    void buildContractRows();
    void buildStatusRows();
    void buildRightsRows();
    void buildAttributeRows();
    void placeBoxes();
    void say(const QString& text);
    int firstBirthYear() const;
    // Takes the date by reference, so one method can serve both m_birthDate and m_injuryDate.
    void changeDate(QDate& field, int year, int month, int day, const QString& what);

    int m_playerId = -1;
    int m_page = 0;
    bool m_editable = false;
    int m_selectedTeam = -1;
    int m_selectedOrganisation = -1;
    // -2 lies below the cap hit input's range, which starts at -1, so no entered figure can equal
    // it before a calculation.
    int m_calculatedCapHit = -2;  // the figure "Calc." showed; saving it lets the cap hit follow the salaries
    QDate m_birthDate;
    QDate m_injuryDate;
    PlayerEditRecord m_loaded;  // as the last refresh found him
    QPushButton* m_save = nullptr;
    QPushButton* m_attributesButton = nullptr;
    QPushButton* m_bioButton = nullptr;
    ComboBox* m_birthDay = nullptr;
    ComboBox* m_birthMonth = nullptr;
    ComboBox* m_birthYear = nullptr;
    ComboBox* m_injuryDay = nullptr;
    ComboBox* m_injuryMonth = nullptr;
    ComboBox* m_injuryYear = nullptr;
    QPushButton* m_teamButton = nullptr;
    QPushButton* m_franchiseButton = nullptr;
    QMenu* m_teamMenu = nullptr;
    QMenu* m_franchiseMenu = nullptr;
    QVector<BackgroundLabel*> m_bioBoxes;        // personal, contract, status, rights
    QVector<BackgroundLabel*> m_attributeBoxes;  // hidden, offense, mental, defense, goalie, physical, positions
    // Child of the rights box. It is null until buildRightsRows() runs, which placeBoxes() checks
    // for.
    QScrollArea* m_rightsArea = nullptr;
    QWidget* m_rightsContent = nullptr;
};
