// TeamDataScreen: the data sheet of the club on view: names, league, owner, home town, colours, arena,
// affiliations, retired and honoured numbers and owned draft picks.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QUrl>

// Shows the data sheet of the team on view in seven boxes. buildWidgets makes the rows once and
// gives the value labels object names; updateScreen fetches a fresh sheet and writes it into them
// by name, or through the pointers kept here for the button and the text views. Clicked links come
// back through the QUrl slot, which turns them into a request for a staff, player or team page.
class BackgroundLabel;
class CTeam;
class QLabel;
class QPushButton;
class TextLabel;
struct ScreenHistoryEntry;

class TeamDataScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TeamDataScreen(QWidget* parent);
    TeamDataScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamDataScreen() override;

    void saveHistoryState() override;
    CTeam* team() const { return m_team; }

signals:
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    void openLabelLink(QUrl link);
    void openWebpage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutBoxes();
    TextLabel* makeView(QWidget* parent, const QString& name);

    // Kept for the history entry; what is drawn comes from m_team.
    int m_teamId = -1;
    CTeam* m_team = nullptr;
    BackgroundLabel* m_info = nullptr;
    BackgroundLabel* m_parentBox = nullptr;
    BackgroundLabel* m_farmBox = nullptr;
    BackgroundLabel* m_arena = nullptr;
    BackgroundLabel* m_retiredBox = nullptr;
    BackgroundLabel* m_honouredBox = nullptr;
    BackgroundLabel* m_draftBox = nullptr;
    QPushButton* m_nameButton = nullptr;
    TextLabel* m_owner = nullptr;
    TextLabel* m_parents = nullptr;
    TextLabel* m_farms = nullptr;
    TextLabel* m_retired = nullptr;
    TextLabel* m_honoured = nullptr;
    TextLabel* m_draft = nullptr;
};
