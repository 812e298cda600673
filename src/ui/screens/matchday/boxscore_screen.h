// BoxscoreScreen: the box score of one played game, a scrolling column of boxes.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QString>

class QScrollArea;
class QStyle;
class ScrollBoxLabel;
struct BoxScoreSelection;
struct ScreenHistoryEntry;
typedef unsigned short USHORT;

class BoxscoreScreen : public ScreenBase
{
    Q_OBJECT

public:

    // Fresh: the selection is read by the first build (buildWidgets); scrolled to the top.
    explicit BoxscoreScreen(QWidget* parent);
    // From a history entry: its league, tournament, game, scroll position and all-star flag.
    BoxscoreScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~BoxscoreScreen() override;

    void saveHistoryState() override;

    // The opener sets the flag of a fresh screen, then builds it.
    void setAllStar(bool allStar) { m_allStar = allStar; }
    bool allStar() const { return m_allStar; }
    void buildWidgets();

    // A result link followed while the screen is on view: it shows that game from the top; the refresh that follows
    // builds it.
    void takeGame(const BoxScoreSelection& game);

    int leagueIndex() const { return m_leagueIndex; }
    int gameIndex() const { return m_gameIndex; }
    int tournamentIndex() const { return m_tournamentIndex; }
    int scrollPosition() const { return m_scrollPosition; }
    ScrollBoxLabel* label() const { return m_label; }
    QScrollArea* scrollArea() const { return m_scrollArea; }

signals:
    void openHelpPage(int id);
    void openLabelLink(QString link);

public slots:
    // Builds the screen's own game again: the window's selected game and league may be others by now.
    void updateScreen() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Replaces the content with the game of the screen's selection, scrolled to the scroll position.
    void rebuild();

    bool m_allStar = false;
    int m_leagueIndex = -1;
    ScrollBoxLabel* m_label = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    int m_gameIndex = -1;
    int m_tournamentIndex = -1;
    int m_areaHeight = 0;
    int m_scrollPosition = 0;
    bool m_fromHistory = false;
    bool m_scrollPending = false;
    QStyle* m_plainStyle = nullptr;  // owned by the screen
};
