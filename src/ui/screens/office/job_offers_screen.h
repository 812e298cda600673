// JobOffersScreen: the clubs whose general manager's post the manager in control may take; a club's row leads to
// its home page (logo) or, by the row's menu, to the application or to the owner's offer on the club's job page.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class QMenu;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class JobOffersScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit JobOffersScreen(QWidget* parent);
    JobOffersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~JobOffersScreen() override;

    void saveHistoryState() override;
    Table* table() const { return m_table; }
    QMenu* menu() const { return m_menu; }
    // The menu runs at the mouse; tests ask for it without running it.
    void setMenuShown(bool shown) { m_runMenu = shown; }

signals:
    // Apply For Job or Take Over Team on the row of the club the menu was opened on: the shell opens the offer
    // dialog for it.
    void jobAsked(int club);

public slots:
    void updateScreen() override;
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void apply_slot();
    void take_over_slot();
    // The club's job page with its owner's offer.
    void owner_offer_slot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();

    BackgroundLabel* m_box = nullptr;
    Table* m_table = nullptr;
    QMenu* m_menu = nullptr;
    // The club the menu was opened on: its entries act on it, whatever is selected when one is chosen.
    int32_t m_menuClub = -1;
    bool m_runMenu = true;
};
