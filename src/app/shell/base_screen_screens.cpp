// BaseScreen: the common road by which screens are opened, replaced and reopened from the history.
#include "app/shell/base_screen.h"
#include "app/shell/shell_parts.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_opening.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"

void connectScreenCommon(BaseScreen& shell, ScreenBase* screen)
{
    // The screen's back and next commands go the way of the mouse's back and forward buttons.
    TopBarRequests* requests = shell.topBarRequests();
    QObject::connect(screen, &ScreenBase::BackSlotClicked, requests, &TopBarRequests::BackSlotClicked);
    QObject::connect(screen, &ScreenBase::NextSlotClicked, requests, &TopBarRequests::NextSlotClicked);
}

namespace {

void showHistoryError(BaseScreen& shell, ScreenId screenId)
{
    shell.openMessageDialog(BaseScreen::tr("Error!"), historyErrorText(screenId), BaseScreen::tr("OK"), QString(),
                            QString());
}

// The row's action for the screen on view when it is asked for again.
void runSameScreenAction(const ScreenTableRow& row, const BaseScreen::ScreenOpening& opening,
                         ScreenBase* screen)
{
    switch (row.same) {
    case SameScreenAction::Refresh:
        if (screen) {
            if (opening.store)
                opening.store(screen, BaseScreen::ScreenRoad::Same);
            screen->updateScreen();
        }
        break;
    case SameScreenAction::Main:
        // The main-screen refresh comes down to refreshing the screen on view.
        if (screen)
            screen->updateScreen();
        break;
    case SameScreenAction::Custom:
        if (!screen)
            break;
        if (opening.same) {
            opening.same(screen);
        } else {
            if (opening.store)
                opening.store(screen, BaseScreen::ScreenRoad::Same);
            screen->updateScreen();
        }
        break;
    case SameScreenAction::Keep:
    case SameScreenAction::Nothing:
        break;
    }
}

}  // namespace

void noteOpeningRequest(ScreenBase* screen, const ScreenTableRow& row, const ScreenHistoryEntry* entry,
                        const ScreenRequest& asked)
{
    if (!screen)
        return;
    ScreenRequest request = ScreenRequest::byId(row.id);
    if (entry && entry->request.screen == row.id)
        request = entry->request;
    else if (asked.screen == row.id)
        request = asked;
    screen->setOpeningRequest(requestAsShown(request, row));
}

void BaseScreen::showCard(QWidget* card)
{
    closeCard();
    if (!card)
        return;
    m_card = card;
    card->show();
    card->raise();
    card->setFocus();
}

void BaseScreen::closeCard()
{
    if (QWidget* card = m_card.data()) {
        m_card = nullptr;
        card->close();
    }
}

void BaseScreen::closeCurrentScreen()
{
    // A card stands over the screen it was opened on, never over the next one.
    closeCard();
    if (!m_currentScreen)
        return;
    ScreenBase* old = m_currentScreen;
    m_currentScreen = nullptr;
    old->close();
}

void BaseScreen::installScreen(ScreenBase* screen)
{
    closeCurrentScreen();
    if (!screen)
        return;
    connectScreenCommon(*this, screen);
    m_currentScreen = screen;
    screen->show();
}

void BaseScreen::markStripTab(int tab, bool retired)
{
    if (tab < 0 || !m_upperArea || !m_upperArea->subMenuStrip)
        return;
    m_upperArea->subMenuStrip->updateDialog(tab, retired);
}

void BaseScreen::fillTopBar(const ScreenTableRow& row, int year, bool retired)
{
    if (!m_upperArea)
        return;
    const ScreenId id = row.id;
    auto furtherCalls = [&] {
        if (row.calls & kCallActionMenu)
            m_upperArea->updateActionMenu(id, -1, retired);
        if (row.calls & kCallPictureMenu)
            m_upperArea->updatePictureMenu(id);
        if (row.calls & kCallTacticTemplateMenu)
            m_upperArea->updateTacticTemplateMenu(id);
    };
    if (row.calls & kCallsAlsoBeforeFill)
        furtherCalls();
    TopBarInfo info;
    if (topBarInfoFor(row.topBar, row.topBarYear ? year : -1, retired, info)) {
        m_upperArea->UpdateUpperAreaInfo(info.nation, info.league, topBarTeam(info), info.player,
                                         info.personal, info.gameMenu, info.retired, info.hnn, info.year,
                                         info.tournament);
    }
    furtherCalls();
    if (row.calls & kTemplateMenuRule) {
        if (tacticTemplateMenuEnabled())
            m_upperArea->enableTacticTemplateMenuSlot();
        else
            m_upperArea->disableTacticTemplateMenuSlot();
    }
}

ScreenBase* BaseScreen::openScreen(const ScreenOpening& opening)
{
    // Whatever is asked for, the card over the screen on view has been answered.
    closeCard();
    const ScreenTableRow* row = screenTableRow(opening.id);
    if (!row || !opening.build)
        return m_currentScreen;
    ScreenBase* cur = m_currentScreen;
    const auto tabOf = [&](ScreenBase* screen) {
        return screenTableTab(*row, opening.tab && screen ? opening.tab(screen) : -1);
    };
    // The season the top bar names: the season the page shows (a league's draft page asked for none shows its last
    // recorded draft, not the running season; a league's season page asked for a season the league has no record of
    // shows the running one), else the request's.
    const auto shownYear = [&](ScreenBase* screen) {
        return row->yearRule && opening.screenYear && screen ? opening.screenYear(screen) : opening.year;
    };
    const auto tail = [&](ScreenBase* screen, int year) {
        if (row->topBar == TopBarKind::Special) {
            if (opening.topBar)
                opening.topBar(screen);
        } else {
            fillTopBar(*row, year, opening.retired);
        }
    };

    if (!cur) {
        // Nothing on view (the start menu): nothing is built.
        switch (row->same) {
        case SameScreenAction::Nothing:
            return nullptr;
        case SameScreenAction::Keep:
        case SameScreenAction::Main:
        case SameScreenAction::Refresh:
        case SameScreenAction::Custom:
            break;
        }
        if (row->tabRoads == TabRoads::Every && row->tab == TabKind::Fixed)
            markStripTab(row->tabNumber);
        tail(nullptr, opening.year);
        return nullptr;
    }

    if (cur->screenId() == opening.id) {
        if (row->same == SameScreenAction::Nothing)
            return cur;
        // Asked for again, perhaps for another subject: the screen is shown for the request's from now on.
        cur->retarget(ScreenSubject::of(m_navigating));
        if (!row->sameAfterTopBar)
            runSameScreenAction(*row, opening, cur);
        if (row->tabRoads != TabRoads::BuiltOnly)
            markStripTab(tabOf(cur), opening.retired);
        // A screen that acts on the request after the top bar is named for the season asked; any other has acted
        // already and is named for the season it shows.
        tail(cur, row->sameAfterTopBar && opening.year != -1 ? opening.year : shownYear(cur));
        if (row->sameAfterTopBar)
            runSameScreenAction(*row, opening, cur);
        // Asked for again, perhaps for another subject: the slot it fills when it closes keeps the newer request.
        if (m_currentScreen == cur)
            noteOpeningRequest(cur, *row, nullptr, m_navigating);
        return m_currentScreen;
    }

    // Another screen. A history slot is checked before anything is closed, so that a slot which no longer fits
    // leaves the screen on view in place.
    const ScreenHistoryEntry* entry = nullptr;
    const bool fromHistory = opening.hist && opening.restore && !row->stateless;
    if (fromHistory) {
        entry = historyEntryUnderCursor();
        if (!entry || entry->screenId != opening.id || (opening.fits && !opening.fits(*entry))) {
            showHistoryError(*this, entry ? entry->screenId : ScreenId::None);
            return cur;
        }
    }
    closeCurrentScreen();
    computeContentArea();
    ScreenBase* screen = nullptr;
    {
        // The screen takes its subject from the request it is built for (the slot's on the history road).
        const ScreenBuild build(ScreenSubject::of(fromHistory ? entry->request : m_navigating));
        screen = fromHistory ? opening.restore(*entry) : opening.build();
    }
    if (!screen) {
        // A restoring constructor that finds its saved things gone gives no screen.
        if (fromHistory)
            showHistoryError(*this, opening.id);
        return nullptr;
    }
    connectScreenCommon(*this, screen);
    if (opening.connect)
        opening.connect(screen);
    m_currentScreen = screen;
    noteOpeningRequest(screen, *row, fromHistory ? entry : nullptr, m_navigating);
    if (opening.store)
        opening.store(screen, fromHistory ? ScreenRoad::History : ScreenRoad::Fresh);
    if (row->refresh == BuildRefresh::BeforeShow)
        screen->updateScreen();
    screen->show();
    if (row->refresh == BuildRefresh::AfterShow)
        screen->updateScreen();
    markStripTab(tabOf(screen), opening.retired);
    // The open dialog stays above every new screen: one hidden behind it would still hold the dialog slot.
    if (m_currentDialog)
        m_currentDialog->raise();

    const int year = shownYear(screen);
    if (row->yearRule && opening.screenYear && m_upperArea && m_upperArea->subMenuStrip &&
        ((opening.hist && opening.year == -1) || year != opening.year))
        m_upperArea->subMenuStrip->year = year;
    tail(screen, year);
    if (row->refresh == BuildRefresh::AfterTopBar && m_currentScreen == screen) {
        screen->updateScreen();
        if (m_currentDialog)
            m_currentDialog->raise();
    }
    return m_currentScreen;
}
