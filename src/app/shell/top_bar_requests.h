// TopBarRequests: the top bar's and the mouse's requests that the screen on view, or the bar itself, acts on.
#pragma once

#include <QtCore/QObject>

// The shell owns one for the whole run: screens connect to it when they are built, whether or not the top bar is
// up, and the bar's requests (and the mouse's history buttons and keys) are re-emitted here as the bar makes them.
class TopBarRequests : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The mouse's back and forward buttons and the screens' own back and next commands: the top bar walks the
    // history.
    void BackSlotClicked();
    void NextSlotClicked();
    // The bar's menus, for the screen on view.
    void updateOfficeScreen();
    void updateSimMenu();
    void saveTacticsChosen();
    void removeTacticsChosen();
    void exportTacticsChosen();
    void SelectTacticTemplate(int val);
    void setTeamControlToHuman(bool human);
    void clearLines();
    void askAssistant();
    void setupOrg();
    // The inbox's buttons and keys.
    void deleteNews();
    void nextNews();
    void prevNews();
    void firstNews();
    void lastNews();
};
