// DraftLogScreen (48): the players a league drafted in one season, active and retired, with their draft details or
// their skater or goalie statistics in the league, in one player table (kinds 40 to 42).
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>

class BackgroundLabel;
class CPlayer;
class ComboBox;
class PlayerTable;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class DraftLogScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit DraftLogScreen(QWidget* parent);
    DraftLogScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~DraftLogScreen() override;
    void saveHistoryState() override;

    PlayerTable* table() const { return m_table; }
    ComboBox* seasonBox() const { return m_seasonBox; }
    int season() const { return m_season; }
    int content() const { return m_content; }

signals:
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    // The draft in g_SelectedDraftId at its default season.
    void updateScreen() override;
    void updateScreenSlot();
    void TableContentSlot(int number);
    void TableSetSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void fillSeasons();

    int m_draftId = -1;
    int m_leagueId = -1;
    int m_season = 0;
    int m_content = 0;
    int m_currentRow = 0;
    QList<CPlayer*> m_players;
    BackgroundLabel* m_box = nullptr;
    PlayerTable* m_table = nullptr;
    ComboBox* m_seasonBox = nullptr;
    ComboBox* m_contentBox = nullptr;
};
