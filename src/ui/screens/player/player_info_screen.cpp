// PlayerInfoScreen: its two constructors, the build order, the left column, the refresh prologue, the page
// dispatch and the history entry.
#include "ui/screens/player/player_info_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/browse_list.h"
#include "app/player/player_profile_context.h"
#include "app/player/player_profile_history.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_detail_panels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

PlayerInfoScreen::PlayerInfoScreen(QWidget* parent, bool retired, int page)
    : ScreenBase(parent, ScreenId::PlayerInfo), m_retired(retired), m_playerId(subjectPlayer()), m_page(page)
{
    buildScreen();
}

PlayerInfoScreen::PlayerInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::PlayerInfo)
{
    const PlayerProfileState state = unpackPlayerProfileState(entry);
    m_playerId = state.playerId;
    m_retired = state.retired;
    m_page = state.page;
    m_careerView = state.careerView;
    m_careerGameType = state.careerGameType;
    m_historyView = state.historyView;
    // The arrows step through the list they stepped through when the page was left, not one another page made
    // since (another club's roster).
    if (!state.browse.isEmpty())
        restoreBrowseList(state.browse);
    buildScreen();
}

PlayerInfoScreen::PlayerInfoScreen(QWidget* parent, int playerId, CardPagesTag)
    : ScreenBase(parent, ScreenId::PlayerInfo), m_cardPages(true), m_playerId(playerId)
{
    buildScreen();
}

PlayerInfoScreen* PlayerInfoScreen::cardPages(QWidget* parent, int playerId)
{
    auto* pages = new PlayerInfoScreen(parent, playerId, CardPagesTag{});
    // The card's own parts of the game: no all-star or international split.
    while (pages->m_careerGameTypeCombo->count() > 3)
        pages->m_careerGameTypeCombo->removeItem(3);
    return pages;
}

PlayerInfoScreen::~PlayerInfoScreen()
{
    emit updateSubBackAndForth(false);
}

void PlayerInfoScreen::saveHistoryState()
{
    if (m_cardPages)
        return;
    PlayerProfileState state;
    state.playerId = m_playerId;
    state.retired = m_retired;
    state.page = m_page;
    state.careerView = m_careerView;
    state.careerGameType = m_careerGameType;
    state.historyView = m_historyView;
    state.browse = m_browseKeys;
    pushScreenHistory(packPlayerProfileState(state), ScreenId::PlayerInfo);
}

void PlayerInfoScreen::placeScreen()
{
    if (!parentWidget())
        return;
    if (m_cardPages) {
        if (geometry() != parentWidget()->rect())
            setGeometry(parentWidget()->rect());
        return;
    }
    const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    if (geometry() != wanted)
        setGeometry(wanted);
}

void PlayerInfoScreen::resizeEvent(QResizeEvent*)
{
    placeScreen();
}

void PlayerInfoScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    m_width = width();
    m_height = height();
    g_SortRolePositionName = -1;
    g_SortRoleLastName = -1;
    const PlayerProfileContext context = resolvePlayerProfileContext(m_playerId, m_retired);
    m_player = context.player;
    m_chosenReport = firstChosenReport(context);

    buildLeftColumn();
    buildProfilePage();
    buildRatingsPage();
    buildScoutingPage();
    buildContractPage();
    buildSeasonPage();
    buildGameLogPage();
    buildCareerPage();
    buildHistoryPage();
    updateScreen();
}

void PlayerInfoScreen::buildLeftColumn()
{
    const int cw = m_width / 4;
    const int dh = int(m_height / 1.65);
    m_detailsPanel = new PlayerPersonalDetailsLabel(this);
    m_detailsPanel->setGeometry(5, 5, cw, dh);
    connect(m_detailsPanel, &PlayerPersonalDetailsLabel::openLabelLink, this, &PlayerInfoScreen::openLabelLink);
    m_contractPanel = new PlayerContractLabel(this);
    m_contractPanel->setGeometry(5, dh + 10, cw, m_height - dh - 15);
    connect(m_contractPanel, &PlayerContractLabel::openLabelLink, this, &PlayerInfoScreen::openLabelLink);
}

BackgroundLabel* PlayerInfoScreen::makePageBox(int page, const QString& title, int x, int y, int width, int height,
                                               const QString& header)
{
    auto* box = new BackgroundLabel(this, title);
    box->setGeometry(x, y, width, height);
    // The box's own title row reaches as far as the box does.
    if (auto* own = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))) {
        own->setGeometry(0, 5, width, 20);
        own->setVisible(!title.isEmpty());
    }
    if (!header.isEmpty()) {
        auto* second = new QLabel(header, box);
        second->setObjectName(QStringLiteral("BoxHeaderLabel"));
        second->setGeometry(5, 5, width - 10, 20);
    }
    addPageWidget(page, box);
    return box;
}

Table* PlayerInfoScreen::makePageTable(QWidget* box, const QString& objectName, bool headerTips)
{
    auto* table = new Table(box);
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    table->setObjectName(objectName);
    table->setSortingEnabled(false);
    if (objectName == QLatin1String("NoHover")) {
        table->setFocusPolicy(Qt::NoFocus);
        table->setSelectionMode(QAbstractItemView::NoSelection);
    }
    if (headerTips)
        connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
    connect(table, &Table::BackSlotClicked, this, &PlayerInfoScreen::BackSlotClicked);
    connect(table, &Table::NextSlotClicked, this, &PlayerInfoScreen::NextSlotClicked);
    return table;
}

void PlayerInfoScreen::addPageWidget(int page, QWidget* widget)
{
    if (page >= 0 && page < PageCount && widget)
        m_pageWidgets[page].append(widget);
}

void PlayerInfoScreen::showPageBoxes()
{
    for (int page = 0; page < PageCount; ++page)
        if (page != m_page)
            for (QWidget* widget : m_pageWidgets[page])
                widget->hide();
    if (m_page >= 0 && m_page < PageCount)
        for (QWidget* widget : m_pageWidgets[m_page])
            widget->show();
    m_contractPanel->setVisible(m_page != RatingsPage);
}

void PlayerInfoScreen::resolveContext()
{
    // The in-game card keeps the player it was opened for, whatever is selected elsewhere meanwhile.
    if (!m_cardPages)
        m_playerId = subjectPlayer();
    const PlayerProfileContext context = resolvePlayerProfileContext(m_playerId, m_retired);
    m_player = context.player;
    syncBrowseIndexToPlayer(m_player);
    // The list the arrows step through while the page is on view; the page that replaces it may make another
    // before this one's history slot is written.
    if (!m_cardPages)
        m_browseKeys = browseListKeys();

    if (!m_cardPages) {
        emit updateSubBackAndForth(true);
        emit updateUpperAreaInfo(-1, -1, nullptr, subjectPlayer(), -1, -1, m_retired);
        // The signal carries no retired flag: a retired player's id would name an active player in the menu's
        // fill, so his profile keeps the fill the opener made with the flag.
        if (!m_retired)
            emit updateActionMenu(ScreenId::PlayerInfo, -1);
        emit updatePictureMenu(ScreenId::PlayerInfo, -1);
    }

    m_manager = context.manager;
    m_managerTeam = context.managerTeam;
    m_managerLeague = context.managerLeague;
    m_teamReport = context.teamReport;
    m_leagueReport = context.leagueReport;
    // Another player, or a report that was replaced: the shown report is chosen again as for a first look.
    m_chosenReport = keptChosenReport(m_chosenReport, context);
    m_changeScoutButton->setEnabled(context.canChangeScout());

    m_detailsPanel->SetPlayer(m_player);
    m_contractPanel->SetPlayer(m_player, m_retired);

    m_contract = context.contract;
    m_nextContract = context.nextContract;
    m_submittedRenewal = context.submittedRenewal;
    m_rules = context.rules;
    m_valueStyle = QStringLiteral("QLabel{ color: black; }");
}

void PlayerInfoScreen::updateScreen()
{
    resolveContext();
    showPageBoxes();
    switch (m_page) {
    case ProfilePage: fillProfilePage(); break;
    case RatingsPage: fillRatingsPage(); break;
    case ScoutingPage: fillScoutingPage(); break;
    case ContractPage: fillContractPage(); break;
    case SeasonPage: fillSeasonPage(); break;
    case GameLogPage: fillGameLogPage(); break;
    case CareerPage: fillCareerPage(); break;
    case HistoryPage: fillHistoryPage(); break;
    default: break;
    }
}
