// ButtonLabel: the sub-menu strip, the row of tab buttons under the top bar for the screen family on show.
#pragma once

#include "app/navigation/sub_menu_buttons.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QLabel;
class QPaintEvent;
class QPushButton;

// The 16-bit page numbers that some navigation signals carry; the connections name the type as written here.
typedef unsigned short USHORT;

// One strip is built per screen family by the top bar (which is its parent): the constructor builds the tabs of
// the strip type (0 to 48, see app/navigation/sub_menu_buttons.h), updateDialog marks the tab of the view on show,
// and a click on a tab asks the navigator for the tab's screen request.
class ButtonLabel : public QWidget
{
    Q_OBJECT

public:
    // parent: the top bar; type: the strip type; retired: the player strips belong to a retired player.
    ButtonLabel(QWidget* parent, int type, bool retired);
    ~ButtonLabel() override;

    int year = -1;               // season the season tabs pass on (strip types 20 to 25)
    bool retiredPlayer = false;  // player strips (12, 13): the player is retired
    uint16_t type = 0;           // the strip type createDialog was given
    QString styleNormal;         // sheet of a tab that is neither active nor disabled
    QString styleActive;         // sheet of the tab of the view on show
    QString styleDisabled;       // sheet of a disabled tab
    QLabel* possiblePlayersSeparator = nullptr;  // roster strip: the separator after "Possible Players"
    QLabel* contractsSeparator = nullptr;        // roster strip: the separator after "Contracts"

    // A tab's request: to the navigator when the strip was built for its screen (setRoutes), else nothing.
    void request(const ScreenRequest& request);
    // Does what a click on the tab of that name does, also while the tab is disabled; false for no such tab.
    bool askTab(const QString& objectName);
    // The screens the strip's tabs open under it (`keep`) and those that have the top bar build their strip
    // again (`rebuild`); the top bar sets them when it builds the strip.
    void setRoutes(const QList<ScreenId>& keep, const QList<ScreenId>& rebuild);
    // Whether one of the strip's tabs leads to the screen (every screen for a strip without routes).
    bool routesTo(ScreenId screen) const { return !m_routed || m_keep.contains(screen) || m_rebuild.contains(screen); }
    ScreenId builtFor = ScreenId::None;  // the screen the top bar built the strip for

public slots:
    // Builds the tabs of the strip type; called once, by the constructor.
    void createDialog(int type);
    // Marks the tab of page id and brings every tab's sheet, state, visibility and caption up to date.
    void updateDialog(int id = -1, bool retired_player = false);
    void updateYear(int year);

protected:
    // Draws the strip's background through the style, so the skin's rules for "ButtonLabel" apply.
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* tab(const char* objectName) const;
    // A click on the tab: the strip restyled as the tab says, then its request asked for.
    void clickTab(const SubMenuTab& tab);
    // Restyles the highlighting tabs: `own` active, the others normal.
    void highlightTabs(const char* own);
    // Restyles the standings tabs for the mode whose tab is `own`.
    void styleStandingsTabs(const char* own);

    std::vector<SubMenuTab> m_tabs;  // the tabs as built, separators included
    bool m_routed = false;
    QList<ScreenId> m_keep;
    QList<ScreenId> m_rebuild;
};
