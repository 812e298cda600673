// HomescreenLabel: the frame, the drop-down of contents kept in the settings, the list tables and their clicks,
// and the next-game, tasks and finance contents.
#include "ui/widgets/home_box.h"

#include "app/navigation/app_globals.h"
#include "app/home/home_box_lists.h"
#include "app/home/home_boxes.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "commands/news_commands.h"
#include "commands/staff_commands.h"
#include "foundation/settings_file.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "foundation/settings.h"
#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/teams/team.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {

// Player rows carry the player id in this column, standings rows the team id in theirs, news rows the message id.
constexpr int kPlayerIdColumn = 9;
// fillTable writes this id after the row's cells are set, so a visible cell in the same column
// would be overwritten by the number. The same holds for the player id column.
constexpr int kTeamIdColumn = 5;
// The message id sits here under Qt::UserRole, not as display data, so it never shows as text.
// changeNewsItem must read it back with the same role, which is why it does not go through
// numberIn.
constexpr int kMessageColumn = 23;

// caption is the object name by which fillFinances and createLabel find the label again, and text
// is the untranslated source string that goes through tr() when the label is made.
struct FinanceRow
{
    const char* caption;
    const char* text;
};
// The order here is the order on screen. The loops over this table count to six, and the first two
// rows are treated as having two values, so adding or moving a row means changing createLabel and
// fillFinances as well.
const FinanceRow kFinanceRows[] = {
    {"BudgetHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Budget")},
    {"PlayerPayrollHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Player Payroll")},
    {"MoneyFAsHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Avail. money for FAs")},
    {"MoneyExtHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Avail. money for Ext.")},
    {"PayrollActiveRosterHead", QT_TRANSLATE_NOOP("HomescreenLabel", "Cap Hit")},
    {"SalaryCapSpareHead", QT_TRANSLATE_NOOP("HomescreenLabel", "Salary Cap Space")},
};

// The next game's rows below the divider: caption and value object names.
struct NextGameRow
{
    const char* caption;
    const char* value;
    const char* text;
};
// The order must match the values array in fillNextGame, which pairs the two by index. The loops
// there and in createNextGame count to four.
const NextGameRow kNextGameRows[] = {
    {"Arena", "ArenaValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Arena")},
    {"LastGame", "LastGameValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Last Home Game")},
    {"LastAwayGame", "LastAwayGameValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Last Away Game")},
    {"SeasonRecord", "SeasonRecordValue", QT_TRANSLATE_NOOP("HomescreenLabel", "Season Record")},
};

// A code accepted here gets a table from createTable and its rows from homeListContent. The tests
// are ranges, so they depend on the order of the content codes. The next game is not among them
// although it too uses m_table, because its schedule is built and filled by its own methods.
bool isListContent(int code)
{
    return (code >= HOME_STANDINGS && code <= HOME_NEWS) || code == HOME_OPEN_OFFERS ||
           (code >= HOME_INJURIES && code <= HOME_LEAGUE_LEADER_SAVE_PCT);
}

// These lists have rows that carry a player id. For them createTable connects the hover card, and
// fillTable lets the header re-sort the rows.
bool isPlayerList(int code)
{
    return code == HOME_WAIVERS || code == HOME_SHORTLIST || code == HOME_OPEN_OFFERS ||
           (code >= HOME_INJURIES && code <= HOME_LEAGUE_LEADER_SAVE_PCT);
}

// Yields an empty pixmap when the team is not found or has no logo, so callers can set the result
// without a check. The size is a bound, not the final size: a 200 by 100 logo asked for at 90 by
// 90 comes out as 90 by 45.
QPixmap teamLogo(int teamId, bool national, const QSize& size)
{
    CTeam* team = clubOrNationalTeam(teamId, national);
    if (!team)
        return QPixmap();
    const QImage& logo = team->GetLogo();
    if (logo.isNull())
        return QPixmap();
    return QPixmap::fromImage(logo.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A plain style for a table, owned by the table (a widget does not own the style it is given).
QStyle* plainStyle(QWidget* owner)
{
    auto* style = new QCommonStyle;
    style->setParent(owner);
    return style;
}

// Gives -1 when the cell is empty or not a number. The flag from toInt is needed because a failed
// conversion yields 0, which the callers would take for a real id.
int numberIn(const QTreeWidgetItem* item, int column)
{
    bool ok = false;
    const int value = item->data(column, Qt::DisplayRole).toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

// The order matters: the title, the menu and both buttons must exist before updateContent runs,
// because placeFrame uses them without a null check, and createLabel must have built the content's
// widgets before they are filled.
HomescreenLabel::HomescreenLabel(QWidget* parent, ushort content, int box)
    : QLabel(parent), m_box(box), m_content(content)
{
    if (g_CSettings)
        m_shortlistIndex = g_CSettings->home_shortlist;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("BoxHeaderLabel"));
    m_dropDown = new QPushButton(this);
    m_dropDown->setObjectName(QStringLiteral("drop_down_home"));
    buildMenu();
    m_dropDown->setMenu(m_menu);
    connect(m_menu, &QMenu::triggered, this, &HomescreenLabel::selectContent);
    m_mainButton = new QPushButton(this);
    m_mainButton->setObjectName(QStringLiteral("action_button"));
    m_mainButton->setGraphicsEffect(makeSmallDropShadow());
    m_secondButton = new QPushButton(this);
    m_secondButton->setObjectName(QStringLiteral("action_button"));
    m_secondButton->setGraphicsEffect(makeSmallDropShadow());
    m_secondButton->setText(tr("Clear Shortlist"));
    connect(m_secondButton, &QPushButton::clicked, this, &HomescreenLabel::clearShortlistSlot);
    m_secondButton->hide();
    createLabel();
    updateContent();
}

// Entries carry a content code of zero or more in their data, and the entries of the shortlist
// submenu carry a negative value instead. The submenu reflects the manager's shortlists at the
// moment this runs, and is left out when there is no current manager.
void HomescreenLabel::buildMenu()
{
    m_menu = new QMenu(this);
    auto add = [this](int code) { m_menu->addAction(tr(homeBoxMenuText(code)))->setData(code); };
    add(HOME_STANDINGS);
    add(HOME_YESTERDAYS_SCORES);
    add(HOME_WAIVERS);
    if (const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex)) {
        QMenu* shortlists = m_menu->addMenu(tr("Shortlists"));
        // The index is stored as its complement, so list 0 becomes -1 and list 1 becomes -2. That
        // keeps it negative, apart from any content code, and selectShortlist turns it back with
        // the same operator. A null entry is skipped without renumbering the rest, so the index
        // still fits the manager's own list.
        for (int i = 0; i < manager->shortlists.size(); ++i)
            if (const Shortlist* list = manager->shortlists.at(i))
                shortlists->addAction(list->name)->setData(~i);
        connect(shortlists, &QMenu::triggered, this, &HomescreenLabel::selectShortlist);
    }
    // Walks the codes as consecutive numbers, so a code inserted between these two ends appears in
    // the menu and needs a text from homeBoxMenuText.
    for (int code = HOME_NEWS; code <= HOME_LEAGUE_LEADER_SAVE_PCT; ++code)
        add(code);
}

// Switches the box to another content: remember it, save it, rebuild the widgets, then fill them.
// createLabel has to come before updateContent, which would otherwise fill the widgets of the
// previous content.
void HomescreenLabel::storeContent(int code)
{
    m_content = code;
    // Boxes are numbered from 1 and the settings array from 0, so box 3 is saved in
    // home_content[2]. A box number outside the range still changes what is shown, but nothing is
    // saved.
    if (g_CSettings && m_box >= 1 && m_box <= kHomeBoxCount) {
        g_CSettings->home_content[m_box - 1] = uint16_t(code);
        if (code == HOME_SHORTLIST)
            g_CSettings->home_shortlist = m_shortlistIndex;
        writeSettingsFile();
    }
    createLabel();
    updateContent();
}

void HomescreenLabel::selectShortlist(QAction* action)
{
    if (!action)
        return;
    // Set before storeContent, which both saves this index and refills the box from it.
    m_shortlistIndex = ~action->data().toInt();
    storeContent(HOME_SHORTLIST);
}

void HomescreenLabel::selectContent(QAction* action)
{
    // A missing action is given -1 so that it leaves by the same test as a shortlist entry.
    const int code = action ? action->data().toInt() : -1;
    // A shortlist's action reaches the parent menu too, after selectShortlist has taken it.
    if (code < 0)
        return;
    storeContent(code);
}

// Removes the widgets of the old content and creates those of the new one, without placing or
// filling most of them; updateContent does that. A code that matches no branch leaves just the
// title and the buttons.
void HomescreenLabel::createLabel()
{
    delete m_table;
    // The pointers are cleared because updateContent, fillNextGame and fillTasks test them to
    // learn whether the current content has a table or a task area.
    m_table = nullptr;
    delete m_taskArea;  // the task label goes with it
    m_taskArea = nullptr;
    m_taskText = nullptr;
    qDeleteAll(m_contentWidgets);
    // The list still holds the deleted addresses after qDeleteAll, and the next call would delete
    // them a second time if it were not emptied.
    m_contentWidgets.clear();
    // The finance rows share their names with the finance screen: whatever holds them goes.
    for (const HomeFinanceValue& value : homeFinanceValues(nullptr, nullptr))
        delete findChild<QLabel*>(QLatin1String(value.objectName), Qt::FindDirectChildrenOnly);
    // Labels already deleted through m_contentWidgets have left the child list by now, so the
    // search returns null for them and the delete does nothing. The search stays with direct
    // children so that it cannot reach into nested widgets.
    for (const FinanceRow& row : kFinanceRows)
        delete findChild<QLabel*>(QLatin1String(row.caption), Qt::FindDirectChildrenOnly);

    if (m_content == HOME_NEXT_GAME) {
        createNextGame();
    } else if (isListContent(m_content)) {
        createTable();
    } else if (m_content == HOME_TASKS) {
        m_taskArea = new QScrollArea(this);
        m_taskArea->setObjectName(QStringLiteral("scheduleArea"));
        m_taskArea->setFrameShape(QFrame::NoFrame);
        // The area must not resize its widget, because fillTasks sets the label's width and height
        // itself.
        m_taskArea->setWidgetResizable(false);
        m_taskArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Created without a parent because setWidget below hands it to the scroll area, which then
        // owns it.
        m_taskText = new QLabel;
        m_taskText->setObjectName(QStringLiteral("transparent"));
        m_taskText->setWordWrap(true);
        m_taskText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        m_taskText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        connect(m_taskText, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLink);
        m_taskArea->setWidget(m_taskText);
        m_taskArea->show();
    } else if (m_content == HOME_FINANCES) {
        // Rows 1, 3 and 5 take the alternate look; rows 1 and 2 hold a rank and an amount.
        auto rowLabel = [this](int row) -> QLabel* {
            // Rows count from 0 here, so an even index is an odd row on screen. The cast gives
            // both arms of the conditional a common type.
            return row % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(this)) : new BoxRowLabel(this);
        };
        for (int row = 0; row < 6; ++row) {
            QLabel* caption = rowLabel(row);
            caption->setText(tr(kFinanceRows[row].text));
            caption->setObjectName(QLatin1String(kFinanceRows[row].caption));
            m_contentWidgets.append(caption);
        }
        // Called with neither team nor rules, just to learn the object names. fillFinances later
        // asks again with the real team and relies on the same order.
        const QVector<HomeFinanceValue> names = homeFinanceValues(nullptr, nullptr);
        for (int i = 0; i < names.size(); ++i) {
            // Maps a value's position to its row so that it gets the same look as its caption.
            // Values 0 and 1 go to row 0, values 2 and 3 to row 1, then value 4 to row 2 and so on
            // up to value 7 on row 5.
            QLabel* label = rowLabel(i < 4 ? i / 2 : i - 2);
            label->setObjectName(QLatin1String(names.at(i).objectName));
            m_contentWidgets.append(label);
        }
        // A child added to a parent that is already visible stays hidden until it is shown, which
        // is the case when the content is changed from the menu.
        for (QWidget* label : qAsConst(m_contentWidgets))
            label->show();
    }
}

// Creates the labels and the schedule table and gives them names, but no positions. fillNextGame
// finds them again by these names, so a name changed here must be changed there too.
void HomescreenLabel::createNextGame()
{
    // Names the label, records it for deletion in createLabel and shows it, then returns it so
    // that further settings can be chained on the call.
    auto add = [this](QLabel* child, const char* name) {
        child->setObjectName(QLatin1String(name));
        m_contentWidgets.append(child);
        child->show();
        return child;
    };
    auto label = [this, add](const char* name) { return add(new QLabel(this), name); };
    // The dividers are drawn by their own background.
    add(new BlackBackgroundLabel(this), "line_h")->setStyleSheet(QStringLiteral("QLabel { background-color: black; }"));
    add(new BlackBackgroundLabel(this), "line_v")->setStyleSheet(QStringLiteral("QLabel { background-color: black; }"));
    add(new HeaderLabelDialogBlack(this), "NextGameType");
    add(new HeaderLabelDialogBlack(this), "NextGameScheduleTitle")->setText(tr("Schedule"));
    // The comparisons go through QLatin1String because side is a plain character pointer, and
    // comparing two of those would compare addresses instead of letters.
    for (const char* side : {"away", "home"}) {
        label(side == QLatin1String("away") ? "_logo_away" : "_logo_home")->setScaledContents(true);
        QLabel* link = label(side == QLatin1String("away") ? "_link_away" : "_link_home");
        link->setAlignment(Qt::AlignCenter);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(link, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLink);
        label(side == QLatin1String("away") ? "_line_away" : "_line_home")->setAlignment(Qt::AlignCenter);
    }
    label("_homescreen_bold")->setAlignment(Qt::AlignCenter);
    // Stands where the two sides would, when no game is coming.
    QLabel* none = label("NextGameNone");
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);
    // add has just shown it; it stays hidden until fillNextGame knows whether there is a game.
    none->hide();
    auto* schedule = new Table(this);
    schedule->setObjectName(QStringLiteral("NoHover"));
    schedule->setStyle(plainStyle(schedule));
    schedule->setSortingEnabled(false);
    schedule->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    schedule->setSelectionMode(QAbstractItemView::NoSelection);
    schedule->setFocusPolicy(Qt::NoFocus);
    // Kept in the same member as the list tables, so createLabel deletes it and updateContent
    // clears it like any other.
    m_table = schedule;
    schedule->show();
    for (int i = 0; i < 4; ++i) {
        // The rows alternate in look, the first a plain row.
        const bool alternate = i % 2 == 1;
        QLabel* caption = add(alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(this)) : new BoxRowLabel(this),
                              kNextGameRows[i].caption);
        caption->setText(tr(kNextGameRows[i].text));
        // The value takes the same look as its caption, so the two labels read as one row.
        add(alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(this)) : new BoxRowLabel(this),
            kNextGameRows[i].value);
    }
}

// Sets up an empty table whose look and click handler depend on the content. It stays hidden until
// fillTable has put rows in it and decided whether it is to be seen.
void HomescreenLabel::createTable()
{
    m_table = new Table(this);
    m_table->setStyle(plainStyle(m_table));
    const int code = m_content;
    m_table->setObjectName(code == HOME_YESTERDAYS_SCORES ? QStringLiteral("NoHover")
                                                         : QStringLiteral("alternate_row_color"));
    // Without mouse tracking Qt sends itemEntered just while a button is held, and the player card
    // would not follow the pointer.
    m_table->setMouseTracking(true);
    m_table->setAlternatingRowColors(code != HOME_YESTERDAYS_SCORES);
    if (code == HOME_STANDINGS) {
        m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(m_table, &Table::itemClicked, this, &HomescreenLabel::OpenTeamSlot);
    } else if (code == HOME_YESTERDAYS_SCORES) {
        m_table->setUniformRowHeights(false);
    } else if (code == HOME_NEWS) {
        // fillTable also reads the icon size as the bound for the logos it scales, so this governs
        // the picture itself and not just the space kept for it.
        m_table->setIconSize(QSize(26, 14));
        connect(m_table, &Table::itemClicked, this, &HomescreenLabel::changeNewsItem);
    } else if (code == HOME_OPEN_OFFERS) {
        m_table->setIconSize(QSize(26, 14));
        connect(m_table, &Table::itemClicked, this, &HomescreenLabel::OpenPlayerOfferSlot);
    } else {
        // A wide, low bound: since logos keep their proportions, a square one becomes 15 by 15
        // here, and one much wider than high can use up to 70 pixels.
        m_table->setIconSize(QSize(70, 15));
        connect(m_table, &Table::itemClicked, this,
                code == HOME_WAIVERS ? &HomescreenLabel::OpenPlayerWaiverSlot : &HomescreenLabel::OpenPlayerSlot);
    }
    // OpenPlayerPopup is overloaded, as a slot taking the item and column and as a signal taking
    // the player, so qOverload has to name the version wanted.
    if (isPlayerList(code)) {
        connect(m_table, &Table::itemEntered, this,
                qOverload<QTreeWidgetItem*, int>(&HomescreenLabel::OpenPlayerPopup));
        // The pointer leaving the list takes the card with it, as on the other screens' lists.
        connect(m_table, &Table::ClosePlayerPopup, this, &HomescreenLabel::ClosePlayerPopup);
    }
    m_table->hide();
}

// Places the title and buttons from the box's present size and ties the main button to the page
// that belongs to the content. It runs on each updateContent, so it must be able to repeat without
// leaving anything behind.
void HomescreenLabel::placeFrame()
{
    const int w = width();
    const int h = height();
    // The title keeps clear of the drop-down button on narrow boxes.
    m_title->setGeometry(0, 5, m_content == HOME_NEXT_GAME ? qMin(550, w) : qMax(0, qMin(350, w - 40)), 20);
    m_dropDown->setGeometry(w - 35, 8, 15, 15);
    // Box 1 always shows the next game: its content cannot be changed.
    m_dropDown->setVisible(m_box != 1 && m_content != HOME_NEXT_GAME);
    // Drops the handlers from earlier runs. Connections add up, so without this a click after
    // three updates would open the page three times, and after a change of content the old page as
    // well.
    disconnect(m_mainButton, &QPushButton::clicked, nullptr, nullptr);
    const char* text = nullptr;
    void (HomescreenLabel::*target)() = nullptr;
    switch (m_content) {
    case HOME_STANDINGS: text = "Standings"; target = &HomescreenLabel::openStandingsSlot; break;
    case HOME_YESTERDAYS_SCORES: text = "Schedule"; target = &HomescreenLabel::openScheduleSlot; break;
    case HOME_WAIVERS: text = "Waivers"; target = &HomescreenLabel::openWaiverSlot; break;
    case HOME_SHORTLIST: text = "Shortlist"; target = &HomescreenLabel::openShortlistSlot; break;
    case HOME_NEWS: text = "News"; target = &HomescreenLabel::openNewsSlot; break;
    case HOME_OPEN_OFFERS: text = "FA Center"; target = &HomescreenLabel::openTransferCenterSlot; break;
    case HOME_FINANCES: text = "Finances"; target = &HomescreenLabel::openFinanceSlot; break;
    // These contents are written as plain numbers, so they must be kept in step if the content
    // codes are renumbered. Codes 10 to 13 lead to the roster and 14 to 18 to the leaders, where
    // 17 and 18 ask for a different statistics page.
    case 10: case 11: case 12: case 13: text = "Roster"; target = &HomescreenLabel::openRosterSlot; break;
    case 14: case 15: case 16: text = "Leader"; target = &HomescreenLabel::openLeagueStatsSlot; break;
    case 17: case 18: text = "Leader"; target = &HomescreenLabel::openLeagueStatsGoalieSlot; break;
    default: break;
    }
    if (text) {
        m_mainButton->setText(tr(text));
        const bool wide = m_content == HOME_OPEN_OFFERS;
        // Both sizes end 10 pixels from the right edge: w - 160 + 150 and w - 130 + 120 each give
        // w - 10. The bottom edge is at h - 5.
        m_mainButton->setGeometry(wide ? w - 160 : w - 130, h - 29, wide ? 150 : 120, 24);
        connect(m_mainButton, &QPushButton::clicked, this, target);
        m_mainButton->show();
    } else {
        m_mainButton->hide();
    }
    m_secondButton->setGeometry(5, h - 29, 150, 24);
    m_secondButton->setVisible(m_content == HOME_SHORTLIST);
}

// Refreshes the box without rebuilding it, so the widgets made by createLabel must match
// m_content. Clearing the table first keeps a repeated call from adding the same rows again.
void HomescreenLabel::updateContent()
{
    placeFrame();
    if (m_table) {
        m_table->hide();
        m_table->clear();
    }
    // Leaves early because this content sets its own title and does not come from homeListContent.
    if (m_content == HOME_NEXT_GAME) {
        fillNextGame();
        return;
    }
    m_title->setText(tr(homeBoxTitle(m_content)));
    if (isListContent(m_content)) {
        const HomeBoxWorld world = currentHomeBoxWorld();
        QList<Message*> inbox;
        // The inbox is read for the news content alone. With no manager or no database it stays
        // empty and homeListContent still runs.
        if (m_content == HOME_NEWS && world.manager && g_DATABASE) {
            m_messageFolder = 2010;
            g_DATABASE->GetInboxMessages(inbox, m_messageFolder);
            if (world.team)
                (void)commands::answerUnreadMail(*world.team);  // never refused
        }
        const HomeListTable content =
            homeListContent(m_content, world, m_shortlistIndex, m_selectedMessage, inbox);
        // Replaces the general title set above with the one that came with the rows.
        if (m_content == HOME_SHORTLIST) {
            m_title->setText(content.title);
            // The shortlist's players are the list the player pages step through.
            g_BrowseList.clear();
            // Players that can no longer be found are left out, so the browse list may be shorter
            // than the table. It follows the order of the delivered rows, not a sorting the user
            // applies later.
            for (const HomeListRow& row : content.rows)
                if (CPlayer* player = CPlayer::get(row.playerId))
                    g_BrowseList.append(player);
        } else if (m_content == HOME_INJURIES) {
            // The injuries replace the browse list in the same way. The remaining contents leave
            // it as it was.
            g_BrowseList.clear();
            for (const HomeListRow& row : content.rows)
                if (CPlayer* player = CPlayer::get(row.playerId))
                    g_BrowseList.append(player);
        }
        fillTable(content);
        // The boxes' columns are narrow: the header keeps the team's colours in a smaller type.
        m_table->setStyleSheet(homeTableHeaderStyle(world.team) +
                               QStringLiteral(" QHeaderView::section { font-size: 10px; padding: 2px 2px; }"));
    } else if (m_content == HOME_TASKS) {
        fillTasks();
    } else if (m_content == HOME_FINANCES) {
        fillFinances();
    }
}

// Turns prepared rows into table items, for the list contents and for the next game's schedule
// alike. Cells are written first, then the ids the click handlers need, then the link labels, and
// sorting comes last.
void HomescreenLabel::fillTable(const HomeListTable& content)
{
    Table* table = m_table;
    const int w = width();
    const int h = height();
    // With sorting on, the view could move an item as soon as its data is set, while the row is
    // still being filled.
    table->setSortingEnabled(false);
    QList<int> widths;
    QStringList titles;
    for (const HomeListColumn& column : content.columns) {
        widths.append(column.width);
        titles.append(column.title);
    }
    // Logo and side columns are narrower than the header's own minimum for its font.
    table->header()->setMinimumSectionSize(10);
    table->setColumns(widths, m_content == HOME_NEXT_GAME ? QStringList() : titles);
    // The alignment is set after setColumns, once the header has its columns.
    for (int i = 0; i < content.columns.size(); ++i)
        table->headerItem()->setTextAlignment(i, int(content.columns.at(i).alignment));
    // Contents for which no icon size was set, such as the standings, fall back to 20 by 14.
    const QSize logoSize = table->iconSize().isValid() && table->iconSize().width() > 0 ? table->iconSize()
                                                                                      : QSize(20, 14);
    for (const HomeListRow& row : content.rows) {
        // Passing the table to the constructor appends the item and makes the table its owner, so
        // clear() deletes it.
        auto* item = new QTreeWidgetItem(table);
        for (int c = 0; c < row.cells.size(); ++c) {
            const HomeListCell& cell = row.cells.at(c);
            // A number is stored as a number so that sorting compares values: 9 comes before 10,
            // whereas as text "10" would come first. A cell with a link or a logo gets no text,
            // which would otherwise lie beneath the link label or beside the picture.
            if (cell.number.isValid())
                item->setData(c, Qt::DisplayRole, cell.number);
            else if (cell.link.isEmpty() && cell.logoTeamId < 0)
                item->setText(c, cell.text);
            // Zero counts as a team id here; a negative value means the cell has no logo.
            if (cell.logoTeamId >= 0)
                item->setIcon(c, QIcon(teamLogo(cell.logoTeamId, cell.nationalLogo, logoSize)));
            item->setTextAlignment(c, int(cell.alignment));
            if (cell.colour.isValid())
                item->setForeground(c, QBrush(cell.colour));
        }
        if (row.playerId >= 0)
            item->setData(kPlayerIdColumn, Qt::DisplayRole, row.playerId);
        if (row.teamId >= 0)
            item->setData(kTeamIdColumn, Qt::DisplayRole, row.teamId);
        if (row.message)
            item->setData(kMessageColumn, Qt::UserRole, row.message->id);
        // Link cells are labels set into the table after the item is in place.
        for (int c = 0; c < row.cells.size(); ++c) {
            const HomeListCell& cell = row.cells.at(c);
            if (cell.link.isEmpty())
                continue;
            // Has no parent because setItemWidget gives it to the table, which deletes it together
            // with the item.
            auto* link = new QLabel(cell.link);
            link->setObjectName(QStringLiteral("table_click"));
            link->setAlignment(cell.alignment);
            link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            connect(link, &QLabel::linkActivated, this, &HomescreenLabel::openLabelLinkSlot);
            table->setItemWidget(item, c, link);
        }
    }
    if (content.sortColumn >= 0) {
        // This comes before sortItems because enabling sorting sorts at once by whatever column
        // the header last held; sortItems then puts the intended column in force. Tables that are
        // not player lists are sorted this once, and header clicks do not re-sort them. A negative
        // sort column keeps the delivered order.
        table->setSortingEnabled(isPlayerList(m_content));
        table->sortItems(content.sortColumn, content.sortOrder);
        // The narrow columns have no room for the sort arrow beside their titles.
        table->header()->setSortIndicatorShown(false);
    }
    // The next game's table is placed by fillNextGame. For the lists, a box 300 high has the table
    // from 30 to 260, which leaves the strip from 271 to 295 for the buttons.
    if (m_content != HOME_NEXT_GAME)
        table->setGeometry(5, 30, w - 5 - 5, h - 70);
    table->setVisible(content.shown);
}

// Lays out and fills what createNextGame made: the two sides on the left, the four detail rows
// below them and the schedule on the right. Positions are worked out anew from the box's size on
// each call.
void HomescreenLabel::fillNextGame()
{
    const int w = width();
    const int h = height();
    const int l = int(w * 0.6);
    const int r = w - l;
    // Centres a 90 pixel logo in the space on one side of the 60 pixel "AT" label. With w = 500, l
    // is 300 and c is 15: the away logo covers 15 to 105, "AT" covers 120 to 180, and the home
    // logo starts at 150 + 15 + 30 = 195 and ends at 285.
    const int c = (l / 2 - 30) / 2 - 45;
    const int divider = int(h * 0.65);
    // Must outlive the sides array below, whose entries hold references into it.
    const HomeNextGame next = homeNextGame(currentHomeBoxWorld());
    m_title->setText(next.title);
    // Returns null when no such label exists, so each use is checked before the label is touched.
    auto child = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    if (QLabel* type = child("NextGameType")) {
        type->setGeometry(5, 25, l - 5, 25);
        type->setText(next.typeName);
    }
    if (QLabel* title = child("NextGameScheduleTitle"))
        title->setGeometry(l + 1, 25, r - 1, 20);
    // One pixel wide and nearly the full height: this is the upright line between the game and the
    // schedule. The label handled next is the level one above the detail rows.
    if (QLabel* line = child("line_h"))
        line->setGeometry(l, 25, 1, h - 45);
    if (QLabel* line = child("line_v"))
        line->setGeometry(5, divider, l - 10, 1);
    const bool shown = next.game != nullptr;
    struct Side
    {
        const HomeNextGameSide& side;
        const char* logo;
        const char* link;
        const char* line;
        int x;
    };
    const Side sides[] = {{next.away, "_logo_away", "_link_away", "_line_away", c},
                          {next.home, "_logo_home", "_link_home", "_line_home", l / 2 + c + 30}};
    for (const Side& side : sides) {
        QLabel* logo = child(side.logo);
        QLabel* link = child(side.link);
        QLabel* line = child(side.line);
        if (!logo || !link || !line)
            continue;
        logo->setGeometry(side.x, 55, 90, 90);
        // The text labels are 130 wide against the logo's 90, so starting 20 to the left centres
        // them under it.
        link->setGeometry(side.x - 20, 150, 130, 20);
        line->setGeometry(side.x - 20, 170, 130, 20);
        // Without a game the pixmap is emptied too, so an earlier opponent's logo does not linger
        // in the hidden label.
        logo->setPixmap(shown ? teamLogo(side.side.teamId, side.side.national, QSize(90, 90)) : QPixmap());
        link->setText(side.side.link);
        line->setText(side.side.line);
        logo->setVisible(shown);
        link->setVisible(shown);
        line->setVisible(shown);
    }
    if (QLabel* at = child("_homescreen_bold")) {
        at->setGeometry(l / 2 - 30, 55, 60, 90);
        at->setText(tr("AT"));
        at->setVisible(shown);
    }
    if (QLabel* none = child("NextGameNone")) {
        // Ends 10 pixels above the divider: with the divider at 195 the height is 130, from 55 to
        // 185. The lower limit of zero covers boxes too low to hold it.
        none->setGeometry(15, 55, l - 30, qMax(0, divider - 65));
        none->setText(next.noGameText);
        none->setVisible(!shown);
    }
    // Must stay in the order of kNextGameRows, since the loop below uses one index for both.
    const QString values[] = {next.arena, next.lastHomeGame, next.lastAwayGame, next.seasonRecord};
    for (int i = 0; i < 4; ++i) {
        // Rows are 20 pixels apart starting just under the divider: for a box 300 high the divider
        // is at 195 and the rows begin at 200, 220, 240 and 260.
        const int y = divider + 5 + 20 * i;
        if (QLabel* caption = child(kNextGameRows[i].caption))
            caption->setGeometry(10, y, l / 2 - 10, 20);
        if (QLabel* value = child(kNextGameRows[i].value)) {
            value->setGeometry(l / 2, y, l / 2 - 10, 20);
            value->setText(values[i]);
        }
    }
    // fillTable sets the visibility from the content and leaves this table's position alone, so
    // the geometry and show() come after it. The table starts below the 20 pixel high schedule
    // title.
    if (m_table) {
        fillTable(next.schedule);
        m_table->setGeometry(l + 5, 45, r - 10, h - 75);
        m_table->show();
    }
}

// Puts the current tasks into the scrolling label. When the text is taller than the area, the
// label grows and the area scrolls.
void HomescreenLabel::fillTasks()
{
    if (!m_taskArea)
        return;
    const int w = width();
    const int h = height();
    m_taskArea->setGeometry(5, 30, w - 10, h - 60);
    const HomeBoxWorld world = currentHomeBoxWorld();
    const QString text = homeTasksText(gatherHomeTaskFacts(world.team, world.today));
    m_taskText->setText(text);
    // The width must be fixed before adjustSize, because the height of wrapped text depends on it.
    // The minimum height then keeps a short text from shrinking the label: in a box 300 high the
    // area is 240 and the label at least 200.
    m_taskText->setFixedWidth(qMax(0, m_taskArea->width() - 20));
    m_taskText->setMinimumHeight(qMax(0, m_taskArea->height() - 40));
    m_taskText->adjustSize();
    m_taskText->move(5, 0);
}

// Places the six captions and their values and colours the values by sign. It finds the labels by
// object name, so createLabel must have built the finance content first.
void HomescreenLabel::fillFinances()
{
    const int w = width();
    const HomeBoxWorld world = currentHomeBoxWorld();
    const QVector<HomeFinanceValue> values = homeFinanceValues(world.team, world.team ? world.rules : nullptr);
    const int width = w - 5;
    // The captions take two fifths of the width and the values the rest. For a box 505 wide, x is
    // 200 and valueWidth 300, so a rank covers 200 to 250 and its amount 250 to 500.
    const int x = int(width * 0.4);
    const int valueWidth = int(width * 0.6);
    // Rows 1 and 2 carry a rank and an amount, rows 3 to 6 one value.
    int value = 0;
    // value runs on across the rows while row restarts nothing: the first two rows use up values 0
    // to 3 and the other four use 4 to 7. homeFinanceValues must therefore return at least eight
    // entries, in the order createLabel used.
    for (int row = 0; row < 6; ++row) {
        const int y = 30 + 20 * row;
        if (QLabel* caption = findChild<QLabel*>(QLatin1String(kFinanceRows[row].caption)))
            caption->setGeometry(5, y, x - 5, 20);  // ends where the value begins
        const int count = row < 2 ? 2 : 1;
        for (int part = 0; part < count; ++part, ++value) {
            QLabel* label = findChild<QLabel*>(QLatin1String(values.at(value).objectName));
            // A missing label is skipped, but the counter still moves on, so the later values stay
            // with their own rows.
            if (!label)
                continue;
            if (count == 2)
                label->setGeometry(part == 0 ? x : x + 50, y, part == 0 ? 50 : valueWidth - 50, 20);
            else
                label->setGeometry(x, y, valueWidth, 20);
            label->setText(values.at(value).text);
            if (values.at(value).sign > 0)
                label->setStyleSheet(QStringLiteral("QLabel { color : green; }"));
            else if (values.at(value).sign < 0)
                label->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
        }
    }
}

// --- Row clicks

void HomescreenLabel::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const int player = numberIn(item, kPlayerIdColumn);
    // The first column opens the player's page and the others open the context menu.
    if (column == 0) {
        openScreen(ScreenRequest::playerInfo(player, false, 0).withStrip());
    } else {
        // The menu acts on the selected player.
        g_SelectedPlayerId = player;
        // The signal carries no player, so the global has to be set before it is emitted.
        emit openPlayerContextMenu();
    }
}

void HomescreenLabel::OpenPlayerWaiverSlot(QTreeWidgetItem* item, int column)
{
    OpenPlayerSlot(item, column);
}

void HomescreenLabel::OpenPlayerOfferSlot(QTreeWidgetItem* item, int column)
{
    // Without a managed team the click on an open offer does nothing.
    if (!currentHomeBoxWorld().team)
        return;
    OpenPlayerSlot(item, column);
}

void HomescreenLabel::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    if (!item)
        return;
    // A row without a team id is ignored. This differs from an id whose club no longer exists,
    // which still opens a roster page.
    const int teamId = numberIn(item, kTeamIdColumn);
    if (teamId < 0)
        return;
    // A row whose club is gone asks for the roster of no club.
    if (!CTeam::get(teamId))
        g_CurrentTeam = -1;
    // The row names a club: left to the window's view, a national team's list would read its id as an index.
    openScreen(ScreenRequest::roster(-1, -1).withStrip().ofClub(CTeam::get(teamId) ? teamId : -1).inNationalView(false));
}

// Asks for the player card when the pointer enters the name column and has it closed over any
// other column. The overload emitted at the end is the signal, not this slot again.
void HomescreenLabel::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 1) {
        emit ClosePlayerPopup();
        return;
    }
    const int player = numberIn(item, kPlayerIdColumn);
    if (player < 0)
        return;
    // The card's point in this box's terms (the home screen moves it into the page): the pointer where the list
    // last saw it on the row, else the name's cell of a row entered otherwise; at the row's top.
    const QPoint viewport = m_table->viewport()->mapTo(this, QPoint());
    // visualItemRect counts from the table's viewport, so it is moved into the box's coordinates
    // before being compared with the pointer. With the viewport at y = 50, a row at 20 becomes 70.
    const QRect row = m_table->visualItemRect(item).translated(viewport);
    QPoint at = g_LastMousePos;
    if (!row.contains(at))
        at = QPoint(viewport.x() + m_table->columnViewportPosition(column) + 40, row.center().y());
    // Set before the signal, which passes the player but no position.
    g_PopupAnchor = QPoint(at.x(), row.top());
    emit OpenPlayerPopup(player, false);
}

void HomescreenLabel::changeNewsItem(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    if (!item)
        return;
    // The value is invalid for a row that was filled without a message, and such a row is not
    // clickable.
    const QVariant id = item->data(kMessageColumn, Qt::UserRole);
    if (!id.isValid())
        return;
    // Kept as well as passed on, because updateContent hands the selected message to
    // homeListContent at the next refresh.
    m_selectedMessage = id.toInt();
    openScreen(ScreenRequest::news(m_selectedMessage, -1, -1));
}

// Points the shared club, league and nation at the manager's own team before a page is opened.
// Without a team all three stay as they are, and if the league is not found the nation does.
void HomescreenLabel::selectManagersClub()
{
    const HomeBoxWorld world = currentHomeBoxWorld();
    if (world.team) {
        g_CurrentTeam = world.team->id;
        g_CurrentLeagueId = uint16_t(world.team->GetLeagueId());
        if (const CLeague* league = CLeague::get(world.team->GetLeagueId()))
            g_SelectedNationIndex = league->m_nNationIndex;
    }
}

void HomescreenLabel::openLabelLinkSlot(QString link)
{
    // Has to come first: the game look-up below uses g_CurrentLeagueId, which this call sets.
    selectManagersClub();
    const HomeBoxLink target = parseHomeBoxLink(link);
    if (target.kind == HomeBoxLink::Team) {
        openScreen(ScreenRequest::roster(-1, -1).withStrip().ofClub(target.id).inNationalView(false));
    } else if (target.kind == HomeBoxLink::Score) {
        // For a score link the id is the game's index within the tournament, whereas for a team
        // link it is the team's id.
        g_CurrentTournamentIndex = target.tournament;
        g_CurrentGameIndex = target.id;
        // The look-up takes the All-Star kind (4) or any other game (-1): a regular-season type would find none.
        const bool allStar = target.gameType == GAME_ALL_STAR;
        const Game* game = Game::get(g_CurrentLeagueId, target.tournament, target.id, allStar ? 4 : -1);
        // A game that is not found or not yet played opens nothing, though the current tournament
        // and game have already been changed.
        if (game && game->m_bPlayed)
            openScreen(ScreenRequest::boxscore(allStar));
    }
}

// --- Buttons

void HomescreenLabel::openWaiverSlot()
{
    openScreen(ScreenRequest::leagueRoster(-4).withStrip());
}

void HomescreenLabel::openShortlistSlot()
{
    // Passes the index of the list shown in this box, so the page opens on the same shortlist.
    openScreen(ScreenRequest::roster(-15, m_shortlistIndex).withStrip());
}

// Clears the list shown in this box. The content is refreshed whether or not the command
// succeeded, so the rows match the manager's data either way.
void HomescreenLabel::clearShortlistSlot()
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (manager) {
        // A refused command converts to false and carries its reason, which is shown to the user.
        const CommandResult cleared = commands::clearShortlist(*manager, m_shortlistIndex);
        if (!cleared)
            showMessageDialog(tr("Attention!"), cleared.reason, QString(), tr("CANCEL"));
    }
    updateContent();
}

void HomescreenLabel::openLeagueStatsSlot()
{
    openScreen(ScreenRequest::leagueStats(0).withStrip());
}

void HomescreenLabel::openLeagueStatsGoalieSlot()
{
    openScreen(ScreenRequest::leagueStats(2).withStrip());
}

void HomescreenLabel::openStandingsSlot()
{
    // The globals are set before the request, so the standings open with the manager's league
    // current and not one looked at earlier.
    selectManagersClub();
    openScreen(ScreenRequest::standings(0).withStrip());
}

void HomescreenLabel::openScheduleSlot()
{
    selectManagersClub();
    openScreen(ScreenRequest::schedule(false));
}

void HomescreenLabel::openNewsSlot()
{
    // Names no message, unlike changeNewsItem, which passes the id of the clicked one.
    openScreen(ScreenRequest::news(-1, -1, -1));
}

void HomescreenLabel::openTransferCenterSlot()
{
    openScreen(ScreenRequest::transferCenter(false).withStrip());
}

void HomescreenLabel::openFinanceSlot()
{
    openScreen(ScreenRequest::finance());
}

void HomescreenLabel::openRosterSlot()
{
    // Unlike OpenTeamSlot this names no club and leaves the current team as it is.
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
}
