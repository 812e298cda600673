// TeamHistoryPage: the frame every page of a club's history shares (panel, table, selectors, links, history state).
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QStringList>

class BackgroundLabel;
class CTeam;
class ComboBox;
class Header;
class QLabel;
class QTreeWidgetItem;
class Table;
class TableItem;
struct ScreenHistoryEntry;

// The club the history pages show: the selected club (null when none).
CTeam* teamHistorySelectedTeam();
// The history pages treat the selected club as a national team (entered from the national teams menu).
bool teamHistoryNationalMode();

class TeamHistoryPage : public ScreenBase
{
    Q_OBJECT

public:
    TeamHistoryPage(QWidget* parent, int screenId);
    ~TeamHistoryPage() override;

    CTeam* team() const { return m_team; }
    Table* table() const { return m_table; }
    BackgroundLabel* panel() const { return m_panel; }

signals:
    void openLabelLink(QString link);
    void openPlayerInfoScreen(bool hist, bool retired, int screenState);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();
    void openTeamHistorySeasonScreen(bool hist, int year);
    void openTeamHistorySeasonDraftScreen(bool hist, int year);
    void openLeagueHistoryCareerScreen(bool hist);
    void openTeamHistoryLeaderboardsCareerScreen(bool hist, int stat);
    void openTeamHistoryLeaderboardsSeasonScreen(bool hist, int stat);
    void updateYear(int year);

public slots:
    // A link of the page's cells: a season ("Season#year", a national team's "SeasonNT#year##tournament"), a
    // league or tournament ("League#id", "NatTournament#id"); anything else goes on as a link of the program.
    void openLinkSlot(const QString& text);
    // A click on a row whose hidden columns name a player.
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The frame: panel at (5, 5, w - 10, h - 10) from the top `top` down, the table 35 px inside it; a page with a
    // table of its own builds the panel alone.
    void buildFrame(int top = 5, bool plainTable = true);
    // A selector at the panel's top right, `slot` places from the right (0 the rightmost).
    ComboBox* addSelector(int slot, const QStringList& items, int width = 180);
    // A link label as a cell's widget.
    QLabel* setLinkCell(TableItem* item, int column, const QString& html);
    // A figure cell: whole numbers sort as numbers, formatted figures (averages, times) as their text.
    static void setFigureCell(TableItem* item, int column, const QString& text, double key);
    // Re-lays out what lies above the panel when the screen changes size.
    virtual void layoutTop() {}
    // Takes the selected club; every refresh begins with it.
    void takeSelectedTeam();

    // Hidden columns of the rows that name a player.
    static constexpr int kIdColumn = 26;
    static constexpr int kRetiredColumn = 27;
    void markPlayerRow(TableItem* item, int playerId, bool retired);

    CTeam* m_team = nullptr;
    BackgroundLabel* m_panel = nullptr;
    Header* m_header = nullptr;
    Table* m_table = nullptr;
    int m_panelTop = 5;
    QList<ComboBox*> m_selectors;
};

// Reads a club id of a history slot: the club at that place of the club list, null when none.
CTeam* teamHistoryTeamOf(const ScreenHistoryEntry& entry, int index);
