// PlayerContextMenu: the right-click menu of a player, rebuilt at every opening from his situation.
#pragma once

#include "app/navigation/dialog_request.h"
#include "app/widgets/player_actions.h"

#include <QtWidgets/QMenu>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class Contract;

class PlayerContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PlayerContextMenu(QWidget* parent);
    // The menu of a screen: its refresh goes to the screen's updateScreen() slot; the screens and dialogs its
    // items ask for go to the window's navigator and dialog host.
    static PlayerContextMenu* forScreen(QWidget* screen);
    // The roads of the screen's own requests, which the menu's follow: a contract offer that builds its strip
    // (the squad's screens close theirs), the messages as long texts (the roster's).
    void setContractOfferWithStrip(bool strip) { m_contractOfferWithStrip = strip; }
    void setLongMessages(bool longText) { m_longMessages = longText; }

    // Rebuilds the items for g_SelectedPlayerId and the human manager (the national-team menu with a tournament
    // of a human-run national team on view); false when no menu is shown for him.
    bool rebuild(CTournament* tournament = nullptr);

    int targetTeamId() const { return m_iTargetTeamId; }

signals:
    void updateActiveSceen();  // the world changed: the screen refreshes (the name is the one screens connect)

public slots:
    // Rebuilds the menu and shows it at the mouse cursor; nothing for a player without a menu.
    void openContextMenu(CTournament* to);
    void openContextMenu();

    // The items' actions; each works on the player and teams of the last opening.
    void PlaceOnTradeList();
    void RemoveFromTradeList();
    void MoveToInjuryReserveList();
    void MakeTradeEligible();
    void LapsePlayerRightsSlot();
    void ReleasePlayerSlot();
    void ComplianceBuyoutSlot();
    void ShopPlayerSlot();
    void MoveToActiveRoster();
    void MoveToReserveList();
    void MoveToMajor();
    void MoveToMinor(int farm);  // the organisation's farm team 1 to 8
    void LentPlayer();
    void DressPlayerSlot();
    void ScratchPlayerSlot();
    void RemoveFromLinesSlot();
    void ReplaceWithSlot(QAction* action);
    void ChangePos(QAction* action);
    void ChangeNumber(QAction* action);
    void AssignRole(QAction* action);
    void AssignSupRole(QAction* action);
    void AppointCaptainSlot();
    void AppointAssistantOneSlot();
    void AppointAssistantTwoSlot();
    void AddToShortlist(QAction* action);
    void RemoveFromShortlist(QAction* action);
    void AssignScout(QAction* action);
    void OpenWaiverPickSlot();
    void RemoveWaiverPickSlot();
    void RemoveOfferSlot();
    void offerContractSlot();
    // The contract offer for the player (the renewal's item; the offer's after its checks).
    void RenewContractSlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void AddToNationalTeamSlot();
    void RemoveFromNationalTeamSlot();

private:
    // Runs the action's command for this menu's player and carries out its answer: the refresh, the screen, the
    // roster question or the message of a refusal.
    void act(PlayerMenuItem kind, int value = -1, int farm = 0);
    // What the roster-move dialog is about: this menu's player.
    DialogSubject rosterSubject() const;
    void say(const QString& title, const QString& text, const QString& ok, const QString& cancel,
             const QString& help);
    void fillSubmenu(QMenu* menu, int item);

    // Looked up again at every use by id, so that a slot never acts on a record that has gone.
    CPlayer* player() const;
    CTeam* team() const;
    CTeam* franchise() const;
    CTeam* userTeam() const;
    CLeague* league() const;
    CPersonal* manager() const;
    Contract* contract() const;

    int32_t m_playerId = -1;
    int32_t m_teamId = -1;
    int32_t m_franchiseId = -1;
    int32_t m_userTeamId = -1;
    int32_t m_nationalTeamIndex = -1;
    int m_managerIndex = -1;
    int32_t m_iTargetTeamId = -1;
    bool m_contractOfferWithStrip = false;
    bool m_longMessages = false;
};
