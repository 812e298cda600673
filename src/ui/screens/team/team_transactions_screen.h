// TeamTransactionsScreen: the club's transaction log of one season, newest first, grouped by date.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <cstdint>

// Declares a page that shows one club and one season at a time, built once and refilled by
// updateScreen. The season box leads to the same refresh through TableContentSlot. The club id,
// the row and the season are the state that goes into the history and comes back through the
// second constructor. The progress signals enclose the gathering of the rows.
class BackgroundLabel;
class CTeam;
class ComboBox;
class Table;
struct ScreenHistoryEntry;
struct TeamTransactionCell;

class TeamTransactionsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TeamTransactionsScreen(QWidget* parent);
    TeamTransactionsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamTransactionsScreen() override;

    void saveHistoryState() override;
    CTeam* team() const { return m_team; }
    // The first of the season's two years: 2023 for the season from 2023 to 2024.
    uint16_t season() const { return m_season; }
    Table* table() const { return m_table; }
    ComboBox* seasonBox() const { return m_seasonBox; }

signals:
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void openLabelLinkSlot(QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void fillSeasonBox();
    QWidget* cellWidget(const TeamTransactionCell& cell);

    int m_teamId = -1;
    // Set anew by each updateScreen and null before the first one.
    CTeam* m_team = nullptr;
    uint16_t m_season = 0;
    // Zero-based position among the table's rows, date headings counted.
    int m_rowInView = 0;
    BackgroundLabel* m_panel = nullptr;
    Table* m_table = nullptr;
    ComboBox* m_seasonBox = nullptr;
};
