// UpperArea: construction of the widget tree, painting, and the menu slots still to be filled.
#include "ui/navigation/upper_area.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "engine/tactic_template.h"
#include "ui/drop_shadow.h"
#include "ui/navigation/button_label.h"
#include "ui/widgets/request_entries.h"
#include "ui/widgets/awards_label.h"
#include "world/players/player.h"
#include "ui/widgets/menu_placement.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* label = new QLabel(parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, w, h);
    return label;
}

// A skin picture as an icon; a missing file gives no icon rather than an empty one.
QIcon skinIcon(const QString& file)
{
    const QPixmap picture(file);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QPushButton* makeButton(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text = QString())
{
    auto* button = new QPushButton(text, parent);
    if (name)
        button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, w, h);
    return button;
}

}  // namespace

UpperArea::UpperArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpperAreaBackground"));
    setAutoFillBackground(true);
    setGeometry(0, 0, g_WindowWidth, g_UpperAreaHeight);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    buildWidgets();
}

UpperArea::~UpperArea() = default;

// A link label: a plain label whose links the mouse can follow; a followed link goes to the bar's link signal.
QLabel* UpperArea::makeLinkLabel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    QLabel* label = makeLabel(parent, name, x, y, w, h);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, this, &UpperArea::openLabelLink);
    return label;
}

void UpperArea::buildWidgets()
{
    const int W = g_WindowWidth;
    const int H = g_UpperAreaHeight;
    const QString art = baseFolder(DUDA_APP_DATA) + QStringLiteral("/skins/default/upper_area/");

    makeLabel(this, "dark_overlay_60", 0, 0, W, H);
    makeLabel(this, "upper_area_logo_background", 5, 5, 170, 170);
    m_quickPanel = makeLabel(this, "upper_area_background_quick", 180, 5, W - 185, 170);

    m_bigLogo = makeLabel(this, nullptr, 15, 15, 155, 150);
    m_bigLogo->setScaledContents(false);
    m_bigLogo->hide();
    m_personPicture = makeLabel(this, nullptr, 5, 21, 170, 154);
    m_personPicture->setAlignment(Qt::AlignHCenter);
    m_personPicture->setScaledContents(false);
    m_personPicture->hide();
    // The club's badge beside a person's portrait: small, in the box's upper left corner, which a portrait leaves
    // empty (the head starts below the picture's top, centred, and the shoulders widen only further down); above the
    // portrait, so it reads whole whatever the face.
    m_smallLogo = makeLabel(this, nullptr, 7, 7, 46, 46);
    m_smallLogo->setScaledContents(true);
    m_smallLogo->hide();

    m_playerBack = makeButton(this, "upper_area_back_button", 5, 215, 15, 15);
    connect(m_playerBack, &QPushButton::clicked, this, &UpperArea::playerBackSlot);
    m_playerBack->hide();
    m_playerNext = makeButton(this, "upper_area_next_button", 27, 215, 15, 15);
    connect(m_playerNext, &QPushButton::clicked, this, &UpperArea::playerNextSlot);
    m_playerNext->hide();

    m_headline = makeLinkLabel(this, nullptr, 5, 174, 100, 30);
    // Placed beside the player's name and filled whenever the bar shows a player.
    m_awards = new AwardsLabel(this);
    m_awards->setGeometry(0, 185, 0, 27);
    m_subLine = makeLinkLabel(this, nullptr, 5, 210, 1000, 20);
    // The open game's name is a name, not a phrase: it is set untranslated.
    m_loadedGame = makeLabel(this, "upper_area_game_name", 185, 5, 155, 30);
    m_loadedGame->setText(loadedGameText(false, QString(), false));

    // The two panels darken the club colour enough for the light texts over them, whatever the colour.
    QLabel* nav = makeLabel(this, "upper_area_panel", 180, 35, 160, 145);
    m_back = makeButton(nav, "upper_area_back_button", 10, 14, 20, 20);
    m_back->setToolTip(tr("Previous Screen"));
    connect(m_back, &QPushButton::clicked, this, &UpperArea::BackSlot);
    m_back->setEnabled(false);
    m_next = makeButton(nav, "upper_area_next_button", 40, 14, 20, 20);
    m_next->setToolTip(tr("Next Screen"));
    connect(m_next, &QPushButton::clicked, this, &UpperArea::NextSlot);
    m_next->setEnabled(false);
    QPushButton* home = makeButton(nav, "upper_area_home_button", 70, 14, 20, 20);
    home->setToolTip(tr("Manager Home"));
    connect(home, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::home().withStrip()); });
    QPushButton* news = makeButton(nav, "upper_area_news_button", 100, 14, 20, 20);
    news->setToolTip(tr("News"));
    connect(news, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::news().withStrip()); });
    m_newsCounter = makeLabel(nav, "num_news_label", 115, 30, 13, 13);
    m_newsCounter->setAlignment(Qt::AlignCenter);  // the digit in the middle of its badge, not cut at its foot
    QPushButton* search = makeButton(nav, "upper_area_search_button", 130, 14, 20, 20);
    search->setToolTip(tr("Player Search"));
    connect(search, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::search(0).withStrip()); });
    QPushButton* bookmarks = makeButton(nav, "upper_area_bookmarks_button", 160, 14, 20, 20);
    bookmarks->setToolTip(tr("Bookmarks"));
    connect(bookmarks, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::news().withStrip()); });
    bookmarks->setEnabled(false);
    bookmarks->hide();
    m_leagueLine = makeLinkLabel(nav, "upper_area_calendar_headline", 10, 51, 145, 18);
    m_dateLine = makeLabel(nav, "upper_area_calendar_display_sub", 10, 69, 145, 18);
    m_clubLine = makeLinkLabel(nav, "upper_area_calendar_headline", 10, 91, 145, 18);
    m_clubRecord = makeLinkLabel(nav, "upper_area_calendar_display_sub", 10, 109, 145, 18);

    QLabel* calendar = makeLabel(this, "upper_area_panel", W - 170, 30, 165, 117);
    QPushButton* calBack = makeButton(calendar, "cal_back_button", 10, 15, 20, 20);
    calBack->setToolTip(tr("Previous Day"));
    connect(calBack, &QPushButton::clicked, this, &UpperArea::calendarBackSlot);
    // The row starts on tomorrow, before which nothing is browsed.
    calBack->setEnabled(false);
    QPushButton* calNext = makeButton(calendar, "cal_next_button", 35, 15, 20, 20);
    calNext->setToolTip(tr("Next Day"));
    connect(calNext, &QPushButton::clicked, this, &UpperArea::calendarNextSlot);
    makeLabel(calendar, "upper_area_calendar_display_sub", 10, 45, 62, 18)->setText(tr("Yesterday"));
    m_yesterdayGame = makeLinkLabel(calendar, "upper_area_calendar_display_sub", 75, 45, 85, 18);
    makeLabel(calendar, "upper_area_calendar_display_sub", 10, 65, 62, 18)->setText(tr("Today"));
    m_todayGame = makeLinkLabel(calendar, "upper_area_calendar_display_sub", 75, 65, 85, 18);
    m_browsedCaption = makeLabel(calendar, "upper_area_calendar_display_sub", 10, 85, 62, 18);
    m_browsedCaption->setText(tr("Tomorrow"));
    m_browsedGame = makeLinkLabel(calendar, "upper_area_calendar_display_sub", 75, 85, 85, 18);

    // Index order of m_menuButtons: 0 GAME, 1 TEAM + LEAGUE CONTROLS, 2 MANAGER, 3 PLAY, 4 INTERNATIONAL.
    m_menuButtons[0] = makeButton(this, nullptr, 340, 5, 95, 30, tr("GAME"));
    connect(m_menuButtons[0], &QPushButton::clicked, this, &UpperArea::OpenGameMenu);
    m_menuButtons[1] = makeButton(this, nullptr, 435, 5, 195, 30, tr("TEAM + LEAGUE CONTROLS"));
    connect(m_menuButtons[1], &QPushButton::clicked, this, &UpperArea::OpenLeagueMenu);
    m_menuButtons[4] = makeButton(this, nullptr, 630, 5, 195, 30, tr("INTERNATIONAL"));
    connect(m_menuButtons[4], &QPushButton::clicked, this, &UpperArea::OpenNatTeamsMenu);
    m_menuButtons[2] = makeButton(this, nullptr, 825, 5, 130, 30, tr("MANAGER"));
    connect(m_menuButtons[2], &QPushButton::clicked, this, &UpperArea::OpenManagerMenu);
    m_menuButtons[3] = makeButton(this, nullptr, 955, 5, 100, 30, tr("PLAY"));
    connect(m_menuButtons[3], &QPushButton::clicked, this, &UpperArea::OpenSimMenu);

    m_finishToday = makeButton(this, "finishToday", W - 170, 5, 165, 30);
    m_finishToday->setIcon(skinIcon(art + QStringLiteral("finish_today_icon.png")));
    connect(m_finishToday, &QPushButton::clicked, this, &UpperArea::FinishTodaySlot);

    m_actionButton = makeButton(this, "action_menu_button", W - 135, H - 25, 135, 24, tr("  Action Menu"));
    m_actionButton->setIcon(skinIcon(art + QStringLiteral("icon_action_menu_button_up.png")));
    m_actionButton->setIconSize(QSize(24, 22));
    m_actionButton->setLayoutDirection(Qt::RightToLeft);
    m_actionButton->setGraphicsEffect(makeSmallDropShadow());
    connect(m_actionButton, &QPushButton::clicked, this, &UpperArea::openActionMenu);
    m_actionButton->hide();
    m_actionMenu = new QMenu(this);
    connect(m_actionMenu, &QMenu::triggered, this, &UpperArea::setAction);

    const int actionWidth = m_actionButton->width();
    m_pictureButton = makeButton(this, "action_menu_button", W - actionWidth - 115, H - 25, 105, 24, tr("PICTURE"));
    connect(m_pictureButton, &QPushButton::clicked, this, &UpperArea::openPictureMenu);
    m_pictureButton->hide();
    m_pictureMenu = new QMenu(this);

    m_templateButton =
        makeButton(this, "action_menu_button", W - actionWidth - 150, H - 25, 155, 24, QStringLiteral("LOAD TEMPLATE"));
    m_templateButton->setToolTip(templateButtonTip(true));
    connect(m_templateButton, &QPushButton::clicked, this, &UpperArea::openTacticTemplateMenu);
    m_templateButton->hide();
    m_templateMenu = new QMenu(this);
    connect(m_templateMenu, &QMenu::triggered, this, &UpperArea::SetTacticTemplateSlot);

    m_readAllButton = makeButton(this, "action_menu_button", W - 145, H - 25, 150, 24, tr("Read All Messages"));
    connect(m_readAllButton, &QPushButton::clicked, this, &UpperArea::readAllMessages);
    m_readAllButton->hide();
    m_deleteAllButton = makeButton(this, "action_menu_button", W - 295, H - 25, 150, 24, tr("Delete All Messages"));
    connect(m_deleteAllButton, &QPushButton::clicked, this, &UpperArea::openAllMessagesSlot);
    m_deleteAllButton->hide();
    m_deleteButton = makeButton(this, "action_menu_button", W - 445, H - 25, 150, 24, tr("Delete Message"));
    connect(m_deleteButton, &QPushButton::clicked, this, &UpperArea::deleteMessage);
    m_deleteButton->hide();
    m_subscriptionsButton =
        makeButton(this, "action_menu_button", W - 595, H - 25, 150, 24, tr("News Subscriptions"));
    const ScreenRequest subscriptions = ScreenRequest::managerOptions().withStrip();
    connect(m_subscriptionsButton, &QPushButton::clicked, this, [subscriptions] { openScreen(subscriptions); });
    bindScreenRequest(m_subscriptionsButton, subscriptions);
    m_subscriptionsButton->hide();

    // The club-coloured band under the menu row is seen only while a sub-menu strip lies over it; a page without a
    // strip shows no empty bar there.
    m_subMenuBand = makeLabel(this, "sub_menu_band", 340, 145, W - 345, 30);
    m_subMenuBand->hide();
}

QLabel* UpperArea::calendarGameLabel(int day) const
{
    switch (day) {
    case 0:
        return m_todayGame;
    case 1:
        return m_yesterdayGame;
    case 2:
        return m_browsedGame;
    default:
        return nullptr;
    }
}

QPushButton* UpperArea::menuButton(int index) const
{
    return index >= 0 && index < 5 ? m_menuButtons[index] : nullptr;
}

void UpperArea::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// The button follows its menu, so that a club the manager may not edit offers no popup of dead entries.
// A closed button says why in its tooltip, which shows on a disabled button too.
void UpperArea::enableTacticTemplateMenuSlot()
{
    m_templateMenu->setEnabled(true);
    m_templateButton->setEnabled(true);
    m_templateButton->setToolTip(templateButtonTip(true));
}

void UpperArea::disableTacticTemplateMenuSlot()
{
    m_templateMenu->setEnabled(false);
    m_templateButton->setEnabled(false);
    m_templateButton->setToolTip(templateButtonTip(false));
}

QString UpperArea::templateButtonTip(bool open)
{
    return open ? tr("This button will allow you to load a template with settings for each of your lines.<br>")
                : tr("A template loads only into the tactics of a club whose lines you set.");
}


// The previous and next player of the browse list: the profile on view steps to him itself, as its own keys do,
// so that a player of the retired list is read from that list (a refresh of the selection knows only his id).
void UpperArea::playerNextSlot()
{
    emit stepBrowsedPlayer(true);
}

void UpperArea::playerBackSlot()
{
    emit stepBrowsedPlayer(false);
}

// The tactic template menu: the game's templates of the current version, each entry carrying its template's id.
void UpperArea::openTacticTemplateMenu()
{
    // An empty menu would open as nothing: the press says where templates come from instead.
    if (m_templateMenu->isEmpty()) {
        showMessageDialog(tr("Attention!"),
                          tr("There is no tactic template to load yet. Make one on the Templates page: its Action "
                             "Menu creates a new template or copies the club's tactics into one, and saves it."),
                          tr("OK"));
        return;
    }
    execMenuInWindow(m_templateMenu, m_templateButton->mapToGlobal(QPoint(m_pictureMenuOffset, 27)));
}

void UpperArea::SetTacticTemplateSlot(QAction* action)
{
    emit SelectTacticTemplate(action ? action->data().toInt() : -1);
}

void UpperArea::updateTacticTemplateMenu(ScreenId screen_id, int /*current_message*/)
{
    m_menuScreenId = screen_id;
    m_templateMenu->clear();
    m_templateButton->show();
    if (screen_id == ScreenId::TacticDepthCharts) {
        // The depth charts keep no lines a template could fill.
        m_templateButton->hide();
        return;
    }
    if (screen_id != ScreenId::Tactics && screen_id != ScreenId::TacticTemplates)
        return;
    m_templateMenu->setFixedWidth(220);
    m_pictureMenuOffset = m_templateMenu->width() - 220;
    for (const TacticTemplate* each : qAsConst(g_TacticTemplateList)) {
        if (!each || !each->IsCurrentVersion())
            continue;
        QAction* entry = new QAction(each->name, m_templateMenu);
        entry->setData(each->id);
        m_templateMenu->addAction(entry);
    }
}
