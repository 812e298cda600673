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
    // The log of that draft of the league on view at its default season; -1: the league's first draft log.
    DraftLogScreen(QWidget* parent, int draft);
    // The draft, league, row, season and view the slot kept.
    DraftLogScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~DraftLogScreen() override;
    void saveHistoryState() override;

    PlayerTable* table() const { return m_table; }
    ComboBox* seasonBox() const { return m_seasonBox; }
    int draftId() const { return m_draftId; }
    int leagueId() const { return m_leagueId; }
    int season() const { return m_season; }
    int content() const { return m_content; }
    // Asked for again with another draft: the log turns to it, in the league on view, at its default season; the
    // refresh that follows shows it.
    void takeDraft(int draft);

signals:
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    // The log's own draft, league and season again (the window's selected draft may be another by now).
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
