// FinanceScreen: the money of the selected club on one page of nine titled boxes in three columns.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class CTeam;
struct ScreenHistoryEntry;

class FinanceScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit FinanceScreen(QWidget* parent);
    FinanceScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~FinanceScreen() override;

    void saveHistoryState() override;
    int teamId() const { return m_teamId; }

signals:
    void openHelpPage(int id);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

public slots:
    void updateScreen() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutBoxes();

    int m_teamId = -1;
    CTeam* m_team = nullptr;
    BackgroundLabel* m_boxes[9] = {};
};
