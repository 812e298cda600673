// PlayerInfoScreen (screen 13): one active or retired player on eight pages (profile, ratings, scouting report,
// contract, season statistics, career statistics, history, game log), with the links and actions that lead on.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/Qt>
#include <cstdint>

class BackgroundLabel;
class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class ComboBox;
class Contract;
class LeagueRules;
class PlayerContractLabel;
class PlayerPersonalDetailsLabel;
class QAction;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class ScoutReport;
class Table;
struct ProfileTableCell;
struct ScreenHistoryEntry;
typedef unsigned short USHORT;

class PlayerInfoScreen : public ScreenBase
{
    Q_OBJECT

public:
    enum Page { ProfilePage = 0, RatingsPage, ScoutingPage, ContractPage, SeasonPage, CareerPage, HistoryPage,
                GameLogPage, PageCount };

    // A fresh screen: the player is its subject (subjectPlayer); history view 0, career view 0, career game type 1.
    PlayerInfoScreen(QWidget* parent, bool retired, int page);
    // From a history entry: player id, retired flag, page, career view, career game type, history view.
    PlayerInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    // The pages of the in-game player card: always the player `playerId` (a later selection elsewhere does not
    // change him), filling the parent, with the split choice limited to regular season, playoffs and pre-season.
    static PlayerInfoScreen* cardPages(QWidget* parent, int playerId);
    ~PlayerInfoScreen() override;

    void saveHistoryState() override;

    int page() const { return m_page; }
    void setPage(int page) { m_page = page; }
    void setRetired(bool retired) { m_retired = retired; }
    int playerId() const { return m_playerId; }
    bool retired() const { return m_retired; }
    int historyView() const { return m_historyView; }
    int careerView() const { return m_careerView; }
    int careerGameType() const { return m_careerGameType; }
    CPlayer* player() const { return m_player; }
    // The report the scouting page shows: the one "Change Scout" chose.
    const ScoutReport* chosenReport() const { return m_chosenReport; }

signals:
    // A waiver claim on the player was placed (kind 18 of the done messages).
    void waiverClaimPlaced(int kind);
    void openHelpPage(int kind);
    void ReloadUpperArea();
    void openLabelLink(QString link);
    void updateUpperAreaInfo(int nation, int league, CTeam* team, int player, int personal, int gameMenu,
                             bool retired);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* team, int player, int personal);
    void updateSubBackAndForth(bool active);
    void updateActionMenu(ScreenId screenId, qint32 message);
    void updatePictureMenu(ScreenId screenId, qint32 message);

public slots:
    // Actions (player_info_screen_actions.cpp).
    void openPlayerSeasonstatsSlot();
    void openPlayerCareerstatsSlot();
    void openPlayerScoutingSlot();
    void openPlayerContractSlot();
    void openPlayerRatingsSlot();
    void openPlayerEditSlot();
    void openPlayerHistorySlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void openWaiverPickSlot();
    void openScoutingSlot();
    // The refresh prologue and the page dispatch (player_info_screen.cpp).
    void updateScreen() override;
    void openSetPositionMenu();
    void openActionMenu();
    void setPosition(QAction* action);
    void setRole();
    void setAction();
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    void OpenDraftInfoSlot(QTreeWidgetItem* item, int column);
    void load_prev_player();
    void load_next_player();
    bool get_retired() const { return m_retired; }
    void addToShortListSlot();
    void removeFromShortListSlot();
    void moveToTeam();
    void moveToActiveRoster();
    void LentPlayer();
    void setScout(QAction* action);
    void TableSetSlotHistory(int number);
    void TableSetSlotCareerStats(int number);
    void TableSplitSlot(int number);
    // The screen's own link schemes "Team", "League" and "Score" (player_info_screen_links.cpp).
    void openLabelLinkSlot(QString link);
    void openWebpage();
    void changeScoutSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CardPagesTag {};
    PlayerInfoScreen(QWidget* parent, int playerId, CardPagesTag);

    // Frame (player_info_screen.cpp): the build order, the left column, the prologue and the boxes per page.
    void buildScreen();
    void placeScreen();
    // Asks for a page of the profile of this player, keeping the profile's strip.
    void openPage(int page);
    void buildLeftColumn();
    void resolveContext();
    void showPageBoxes();
    // A box (or other widget) that belongs to one page: shown with it, hidden on every other page.
    void addPageWidget(int page, QWidget* widget);
    // A link label for a table cell ("table_click"), connected to the screen's own slot for the schemes "Team",
    // "League" and "Score" and to the link dispatcher for every other.
    QLabel* makeTableLink(const QString& link);
    // A box of a page at (x, y, width, height), registered with the page: its title row as wide as the box and
    // hidden when the title is empty; `header`, when given, is a header of its own in an untitled box.
    BackgroundLabel* makePageBox(int page, const QString& title, int x, int y, int width, int height,
                                 const QString& header = QString());
    // A table of a page in its box: the "Header" header, Qt's sorting off, the mouse's back and forward buttons
    // passed on, and with `headerTips` the header's tool tips. The "NoHover" tables only show: no focus and no
    // selection.
    Table* makePageTable(QWidget* box, const QString& objectName, bool headerTips);
    // Puts core rows into a table whose columns are set: the header takes `headerAlignments` (one per column) and
    // the colours of `headerTeam`; a cell takes its column's alignment in `cellAlignments` and shows its link as
    // a table link (aligned as the cell too when `alignLinks`), its value as display data, or else its text.
    void fillTable(Table* table, const QVector<QVector<ProfileTableCell>>& rows,
                   const QVector<Qt::Alignment>& cellAlignments, const QVector<Qt::Alignment>& headerAlignments,
                   CTeam* headerTeam, bool alignLinks = false);

    // --- Profile page (player_info_screen_profile.cpp)
    void buildProfilePage();
    void fillProfilePage();
    void buildHappinessRows();
    void buildChemistryRows();
    void buildInjuryStatusRows();
    void buildHeatMap();
    void buildStars();
    void fillStars();
    void fillCentralScouting();
    void fillHeatMap();
    void fillContentment();
    void fillInjuryStatus();
    void fillChemistry();
    void fillRecentSeasons();
    BackgroundLabel* m_injuryStatusBox = nullptr;
    BackgroundLabel* m_injuryTendencyBox = nullptr;
    BackgroundLabel* m_consensusBox = nullptr;
    BackgroundLabel* m_centralScoutingBox = nullptr;
    BackgroundLabel* m_ownReportBox = nullptr;
    BackgroundLabel* m_recentSeasonsBox = nullptr;
    BackgroundLabel* m_happinessBox = nullptr;
    BackgroundLabel* m_chemistryBox = nullptr;
    BackgroundLabel* m_profilePositionBox = nullptr;
    Table* m_recentSeasonsTable = nullptr;
    // --- end Profile page

    // --- Ratings page (player_info_screen_ratings.cpp)
    void buildRatingsPage();
    void fillRatingsPage();
    // The four labels of a rating row in `box`: caption, bar background, bar and value, named by the key.
    void addRatingRow(QWidget* box, const QString& key, int y, int captionWidth, int rowHeight);
    // Rows for every key from y on, one rowHeight apart.
    void addRatingRows(QWidget* box, const QStringList& keys, int y, int captionWidth, int rowHeight);
    // The six position rows whose object names end in `suffix` ("" on the ratings page, "_Profile").
    void fillPositionRatings(const QString& suffix);
    BackgroundLabel* m_positionBox = nullptr;
    BackgroundLabel* m_offensiveBox = nullptr;
    BackgroundLabel* m_goalieBox = nullptr;
    BackgroundLabel* m_mentalBox = nullptr;
    BackgroundLabel* m_defensiveBox = nullptr;
    BackgroundLabel* m_physicalBox = nullptr;
    // Where the mental box stands below the offensive box (skater) or below the goalie box (goalie).
    int m_mentalX = 0;
    int m_mentalSkaterY = 0;
    int m_mentalGoalieY = 0;
    int m_mentalWidth = 0;
    int m_mentalSkaterHeight = 0;
    int m_mentalGoalieHeight = 0;
    // --- end Ratings page

    // --- Scouting page (player_info_screen_scouting.cpp)
    void buildScoutingPage();
    void fillScoutingPage();
    // A titled box of the page at (x, y, w, h) with its icon (none without a name) and its text label.
    QLabel* addScoutingBox(const char* title, int x, int y, int w, int h, const char* iconName, const char* textName,
                           int textWidth);
    enum ScoutingText { ScoutPersonality, ScoutRecommendation, ScoutStrengths, ScoutWeaknesses, ScoutAbility,
                        ScoutPotential, ScoutReportInfo, ScoutingTextCount };
    QLabel* m_scoutingTexts[ScoutingTextCount] = {};
    // --- end Scouting page

    // --- Contract page (player_info_screen_contract.cpp)
    void buildContractPage();
    void fillContractPage();
    // A details box at (x, y, w, h) with its six caption/value rows; suffix "Re" names the renewal's rows.
    BackgroundLabel* addContractDetailsBox(const char* title, int x, int y, int w, int h, const QString& suffix);
    // An untitled box of the page at (x, y, w, h) holding one table.
    Table* addContractTableBox(int x, int y, int w, int h);
    void fillContractSeasonTables();
    void fillContractRightsTable();
    void fillContractDraftTable();
    BackgroundLabel* m_contractDetailsBox = nullptr;
    BackgroundLabel* m_renewedDetailsBox = nullptr;
    Table* m_contractRightsTable = nullptr;
    Table* m_contractSeasonsTable = nullptr;
    Table* m_renewedSeasonsTable = nullptr;
    Table* m_contractDraftTable = nullptr;
    // --- end Contract page

    // --- Season statistics page (player_info_screen_season.cpp)
    void buildSeasonPage();
    void fillSeasonPage();
    BackgroundLabel* m_seasonBoxes[4] = {};
    Table* m_seasonTables[4] = {};
    // --- end Season statistics page

    // --- Career statistics page (player_info_screen_career.cpp)
    void buildCareerPage();
    void fillCareerPage();
    BackgroundLabel* m_careerBox = nullptr;
    ComboBox* m_careerGameTypeCombo = nullptr;  // item data: the game type
    ComboBox* m_careerViewCombo = nullptr;      // item data: the column set
    QLabel* m_outsideDatabaseCaption = nullptr;
    QPushButton* m_outsideDatabaseButton = nullptr;
    Table* m_careerTable = nullptr;
    // --- end Career statistics page

    // --- History page (player_info_screen_history.cpp)
    void buildHistoryPage();
    void fillHistoryPage();
    void fillCompleteHistory();
    void fillTransactionsView();
    void fillAwardsView();
    void fillInjuriesView();
    BackgroundLabel* m_historyBox = nullptr;
    ComboBox* m_historyCombo = nullptr;       // item data: the history view
    Table* m_eventTable = nullptr;            // the transactions, awards and injuries views
    Table* m_completeHistoryTable = nullptr;  // the complete history, over the event table
    // --- end History page

    // --- Game log page (player_info_screen_game_log.cpp)
    void buildGameLogPage();
    void fillGameLogPage();
    BackgroundLabel* m_gameLogBox = nullptr;
    Table* m_gameLogTable = nullptr;
    // --- end Game log page

    // State.
    bool m_cardPages = false;  // the in-game card's pages: own player, the parent's whole area
    QList<int32_t> m_browseKeys;  // the browse list while on view, kept in the history slot (browseListKeys())
    bool m_retired = false;
    int m_playerId = -1;
    int m_page = 0;
    int m_historyView = 0;
    uint16_t m_careerView = 0;
    uint16_t m_careerGameType = 1;

    // Resolved by the prologue of every refresh (each null when what it depends on is missing).
    CPlayer* m_player = nullptr;
    CPersonal* m_manager = nullptr;
    CTeam* m_managerTeam = nullptr;
    CLeague* m_managerLeague = nullptr;
    ScoutReport* m_teamReport = nullptr;
    ScoutReport* m_leagueReport = nullptr;
    ScoutReport* m_chosenReport = nullptr;
    const Contract* m_contract = nullptr;      // current contract, tryout first; none for a retired player
    const Contract* m_nextContract = nullptr;  // the signed renewal
    const Contract* m_submittedRenewal = nullptr;  // without one, the submitted renewal offer he decides on
    const LeagueRules* m_rules = nullptr;      // rules of his organisation's league
    QString m_valueStyle;                      // "QLabel{ color: black; }"
    int m_width = 0;                           // W and H of the build
    int m_height = 0;

    // Left column.
    PlayerPersonalDetailsLabel* m_detailsPanel = nullptr;
    PlayerContractLabel* m_contractPanel = nullptr;
    QList<QWidget*> m_pageWidgets[PageCount];
    // The scouting page's "Change Scout" ("action_menu_button"), which every refresh enables or disables.
    QPushButton* m_changeScoutButton = nullptr;
    // The item data of the chosen entry of the combo box that sent the selection; the index itself without one.
    int chosenComboValue(int index) const;
};
