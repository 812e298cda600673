// StandingsScreen: a league's standings and its post-season or national tournaments as group tables and brackets.
#pragma once

#include "app/shell/screen_base.h"
#include "ui/widgets/bracket_board.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class BackgroundLabel;
class BackgroundLabelTransparent;
class CLeague;
class CTournament;
class PlayoffStandartLabel;
class QLabel;
class QScrollArea;
class QTreeWidgetItem;
class Table;
struct BracketPage;
struct ScreenHistoryEntry;
struct StandingsBlock;
struct StandingsRow;

class StandingsScreen : public ScreenBase
{
    Q_OBJECT

public:
    // Fresh: the division page of the selected league.
    explicit StandingsScreen(QWidget* parent);
    // From a history entry: its league index (value 0) and page (value 1).
    StandingsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~StandingsScreen() override;

    void saveHistoryState() override;

    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = uint16_t(mode); }
    int leagueIndex() const { return m_leagueIndex; }

signals:
    void openLabelLink(QString link);
    void openHelpPage(int page);
    void updateSubButtons(int id = -1);

public slots:
    void showStandings();
    void updateScreen() override;
    void setDivision();
    void setConference();
    void setLeague();
    void setPlayoffs();
    void setPrePlayoffs();
    void setRelegation();
    void setPreRelegation();
    void setRelegationUp();
    void setTournament();
    void openLeagueDraftSlot();
    // A row's click (the table reports the mouse button: 0 the left one): a team row selects its team and asks
    // for its roster; header rows, other buttons and ids that name no team do nothing.
    void OpenTeamSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // standings_screen.cpp
    void buildWidgets();
    void placeScreen();
    // standings_screen_tables.cpp
    void startPage();
    void setTableColumns(int headerCount);
    void appendBlocks(const QVector<StandingsBlock>& blocks);
    void appendHeaderRow(const StandingsBlock& block);
    void appendTeamRow(const StandingsBlock& block, const StandingsRow& row);
    // The height of every row of the table, plus the table's margin.
    int rowsHeight() const;
    // The width a page of content that tall is laid out in: the screen's, less the scroll area's vertical bar
    // when the content is taller than the area, so that no column or box lies under the bar.
    int pageWidth(int contentHeight) const;
    void showLeagueTables();
    // standings_screen_brackets.cpp
    void buildBrackets();
    void showTournamentPage();
    void showNotStartedMessage(const CTournament& tournament);
    void applyBracketPage(const BracketPage& page, CTournament& tournament);
    CTournament* tournamentOfMode() const;

    uint16_t m_mode = 0;
    uint16_t m_leagueIndex = 0;
    CLeague* m_league = nullptr;

    QScrollArea* m_scrollArea = nullptr;
    QLabel* m_content = nullptr;
    BackgroundLabel* m_tableBackground = nullptr;
    BackgroundLabel* m_message = nullptr;
    Table* m_table = nullptr;
    // The three bracket containers with every box and champion icon.
    BracketBoard m_brackets;
};
