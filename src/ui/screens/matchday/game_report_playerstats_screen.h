// GameReportPlayerstatsScreen: the in-game player card, one player of the game on eight pages over the paused game;
// "RETURN TO GAME" brings the live game back.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QString>

class CPlayer;
class PlayerInfoScreen;
class QPushButton;

class GameReportPlayerstatsScreen : public ScreenBase
{
    Q_OBJECT

public:
    // Pages in the profile's numbering; the tabs stand in the order Profile ... Season Stats, Game By Game,
    // Career Stats, History.
    enum Page { ProfilePage = 0, RatingsPage, ScoutingPage, ContractPage, SeasonStatsPage, CareerStatsPage,
                HistoryPage, GameByGamePage, PageCount };
    // The card is no screen of the back/next history.

    // The player is the subject the card is built for, for the card's whole life.
    GameReportPlayerstatsScreen(QWidget* parent, int32_t player);

    void saveHistoryState() override {}

    int playerId() const { return m_playerId; }
    CPlayer* player() const;
    bool get_retired() const { return false; }
    int page() const { return m_page; }
    // The tab of a page, and the return button.
    QPushButton* tab(int page) const { return page >= 0 && page < PageCount ? m_tabs[page] : nullptr; }
    QPushButton* returnButton() const { return m_returnButton; }
    PlayerInfoScreen* pages() const { return m_pages; }

public slots:
    void updateScreen() override;
    void openProfileSlot();
    void openRatingsSlot();
    void openScoutingSlot();
    void openContractSlot();
    void openSeasonStatsSlot();
    void openGameByGameStatsSlot();
    void openCareerStatsSlot();
    void openHistorySlot();

private:
    void openPage(int page);

    int m_playerId = -1;
    int m_page = ProfilePage;
    QString m_tabStyle;
    QString m_tabStyleSelected;
    QPushButton* m_returnButton = nullptr;
    QPushButton* m_tabs[PageCount] = {};
    PlayerInfoScreen* m_pages = nullptr;
};
