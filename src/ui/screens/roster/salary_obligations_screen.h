// SalaryObligationsScreen (screen 41): what the club on view owes its players season by season, in salaries or cap
// hits, by position group with totals, buyouts, the organisation's other players and the cap space.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <cstdint>

class BackgroundLabel;
class CTeam;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class SalaryObligationsScreen : public ScreenBase
{
    Q_OBJECT

public:
    // Cap-hit mode when the club's league has a salary cap, else salary mode.
    explicit SalaryObligationsScreen(QWidget* parent);
    SalaryObligationsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~SalaryObligationsScreen() override;

    void saveHistoryState() override;
    // 0 salaries, 1 cap hits.
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = uint16_t(mode == 1 ? 1 : 0); }
    Table* table() const { return m_table; }

signals:
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    void placeScreen();

    static constexpr int kIdColumn = 14;
    int m_teamId = -1;
    uint16_t m_mode = 0;
    int m_row = 0;
    CTeam* m_team = nullptr;
    BackgroundLabel* m_background = nullptr;
    Table* m_table = nullptr;
};
