// LeagueDataScreen: a league's fact sheet with links to its conferences, divisions, teams, drafts and awards.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QUrl>
#include <QtCore/QVector>

// Shows one league as a box of facts and five lists of links. The widgets are built once by either
// constructor; updateScreen then looks up the subject league and refills them. A click in a list
// comes back through openLabelLinkSlot, which sets the global selection where needed and asks for
// the next screen.
class BackgroundLabel;
class CLeague;
class CTeam;
class QPushButton;
class TextLabel;
struct ScreenHistoryEntry;

class LeagueDataScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit LeagueDataScreen(QWidget* parent);
    LeagueDataScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueDataScreen() override;
    void saveHistoryState() override;

    CLeague* league() const { return m_league; }
    // The five link views: conferences, divisions, teams, drafts, awards.
    TextLabel* listView(int i) const { return m_listViews.value(i); }

signals:
    void openLabelLink(QString link);
    void updateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                             bool hnn, int year, int tournament_id);

public slots:
    void updateScreen() override;
    void openLabelLinkSlot(const QUrl& link);
    void openWebpage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void placeBoxes();
    int m_leagueIndex = -1;
    // Looked up from m_leagueIndex in updateScreen; null stands for no league when the history
    // entry is written.
    CLeague* m_league = nullptr;
    BackgroundLabel* m_infoBox = nullptr;
    // Same order as m_listViews, whose views are the children of these boxes.
    QVector<BackgroundLabel*> m_listBoxes;
    QVector<TextLabel*> m_listViews;
    QPushButton* m_nameButton = nullptr;
};
