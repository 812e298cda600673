// The complex popup: its container, the world panel's two league pages and the manager panel's entries.
#include "ui/navigation/popup/complex_menu_dialog.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/world_menu_layout.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyleOption>
#include <type_traits>

namespace {

// Draws the widget's style sheet background and border. A plain QWidget subclass does not paint
// these itself, so both the container and the panels call this from their paintEvent.
void paintStyled(QWidget* widget)
{
    QStyleOption option;
    // Copies the widget's rectangle, palette and state into the option, which is all the style has
    // to go by when it draws.
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

// The panel's signals reach the shell as the container's own signals of the same names; their screens and
// dialogs go to the navigator and the dialog host.
template <class Panel>
QWidget* relayed(Panel* panel, ComplexMenuDialog* container)
{
    using C = ComplexMenuDialog;
    // The panel's constructor has already run by now, so a signal it emitted while building its
    // entries would not be relayed.
    QObject::connect(panel, &ComplexMenuPanel::closeComplexMenu, container, &C::closeComplexMenu);
    // Must stay a compile-time test: the manager and play panels do not derive from
    // ComplexMenuChoicePanel, so these connects would not compile for them under a plain if.
    if constexpr (std::is_base_of<ComplexMenuChoicePanel, Panel>::value) {
        QObject::connect(panel, &ComplexMenuChoicePanel::ReloadTeamLeaueMenu, container, &C::ReloadTeamLeaueMenu);
        QObject::connect(panel, &ComplexMenuChoicePanel::updateMainScreen, container, &C::updateMainScreen);
        QObject::connect(panel, &ComplexMenuChoicePanel::updateUpperArea, container, &C::updateUpperArea);
    }
    if constexpr (std::is_same<Panel, GameMenuDialog>::value)
        QObject::connect(panel, &GameMenuDialog::ReloadUpperArea, container, &C::ReloadUpperArea);
    if constexpr (std::is_same<Panel, SimMenuDialog>::value)
        QObject::connect(panel, &SimMenuDialog::progressWorld, container, &C::progressWorld);
    return panel;
}

// Null when there is no current manager or his team id gives no club. Callers must handle both
// cases as "no club".
CTeam* managersClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->GetTeamId()) : nullptr;
}

}  // namespace

// --- ComplexMenuDialog

ComplexMenuDialog::ComplexMenuDialog(QWidget* parent, int menu) : QWidget(parent)
{
    setObjectName(QStringLiteral("ComplexMenuDialog"));
    // Takes the parent's size once; a later resize of the parent is not followed here. rect()
    // starts at 0,0, so the popup covers the parent exactly.
    if (parent)
        setGeometry(parent->rect());
    // Each panel is a child of the popup and is deleted with it. An unknown kind leaves m_panel
    // null, which mousePressEvent relies on.
    switch (menu) {
    case 0: m_panel = relayed(new LeagueMenuDialog(this), this); break;
    case 1: m_panel = relayed(new TeamMenuDialog(this), this); break;
    case 2: m_panel = relayed(new GameMenuDialog(this), this); break;
    case 3: m_panel = relayed(new ManagerMenuDialog(this), this); break;
    case 4: m_panel = relayed(new SimMenuDialog(this), this); break;
    default: break;
    }
}

// Presses that the panel's widgets ignore travel up to here too, hence the geometry test; position
// and panel geometry are both in the popup's coordinates. With a window 1920 wide the manager
// panel spans x 1324 to 1783, so a press at (1300, 100) asks to close and one at (1400, 100) does
// not. The popup does not close itself: the receiver of the signal has to.
void ComplexMenuDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_panel || !m_panel->geometry().contains(event->pos()))
        emit closeComplexMenu();
}

void ComplexMenuDialog::paintEvent(QPaintEvent*)
{
    paintStyled(this);
}

// --- ComplexMenuPanel

ComplexMenuPanel::ComplexMenuPanel(QWidget* container, const char* styleName, const QRect& place) : QWidget(container)
{
    // The object name is the key by which style sheet rules find the panel, so it has to match the
    // name used there.
    setObjectName(QLatin1String(styleName));
    setAutoFillBackground(true);
    setGeometry(place);
}

void ComplexMenuPanel::paintEvent(QPaintEvent*)
{
    paintStyled(this);
}

// --- GameMenuDialog

GameMenuDialog::GameMenuDialog(QWidget* container)
    : ComplexMenuChoicePanel(container, "popup_bg_white", QRect(int(g_WindowWidth) - 1275, 60, 1270, 680))
{
    // The base constructor has already set the geometry, so createDialog can lay out from width()
    // 1270 and height() 680. Run it once per panel: it adds widgets and removes none.
    createDialog();
}

void GameMenuDialog::createDialog()
{
    // Builds one complete page and returns its holder. The flag "first" picks the page's object
    // name and which of its two arrows is enabled.
    auto page = [this](const QString& title, int titleWidth, const QVector<WorldMenuButton>& buttons, bool first) {
        // Columns past the panel's edge scroll: the page is as wide as its buttons in a scroll area of the panel.
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(first ? QStringLiteral("world_page_1") : QStringLiteral("world_page_2"));
        // The bottom 26 pixels stay free for the arrows: the scroll area ends at 654 and the
        // arrows start at 658.
        scroll->setGeometry(0, 0, width(), height() - 26);
        scroll->setFrameShape(QFrame::NoFrame);
        // The content is as tall as the scroll area, so a horizontal bar, which takes height from
        // the viewport, would otherwise bring up a vertical one as well.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keeps the width given to the content below; a resizable area would fit the content to
        // the viewport instead.
        scroll->setWidgetResizable(false);
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("world_page_content"));
        content->resize(worldMenuPageWidth(buttons, width()), height() - 26);
        auto* icon = new QLabel(content);
        icon->setObjectName(QStringLiteral("world_icon"));
        icon->setGeometry(20, 14, 20, 20);
        auto* caption = new QLabel(title, content);
        caption->setObjectName(QStringLiteral("complex_menu_title"));
        caption->setGeometry(45, 10, titleWidth, 25);
        for (const WorldMenuButton& b : buttons) {
            auto* button = new QPushButton(b.text, content);
            button->setGeometry(b.x, b.y, b.width, 17);
            button->setCursor(Qt::PointingHandCursor);
            // A nation's entry is a heading: bold, with the arrow cursor and no click handler,
            // since the loop continues before the connect.
            if (b.nation) {
                button->setObjectName(QStringLiteral("complex_menu_button_small"));
                button->setStyleSheet(QStringLiteral("font-weight: bold;"));
                button->setCursor(Qt::ArrowCursor);
                const QPixmap flag = b.nation->GetFlag();
                // A nation without a flag image keeps its heading. The label is created after the
                // button and so lies on top of its left end.
                if (!flag.isNull()) {
                    auto* flagLabel = new QLabel(content);
                    flagLabel->setGeometry(b.x, b.y + 1, 20, 15);
                    flagLabel->setPixmap(flag);
                }
                continue;
            }
            button->setObjectName(b.playable ? QStringLiteral("complex_menu_button_small")
                                             : QStringLiteral("complex_menu_button_small_2"));
            // Captured by value because b refers into a temporary list that is gone by the time of
            // a click.
            const QString id = QString::number(b.leagueId);
            connect(button, &QPushButton::clicked, this, [this, id] { LeagueChangedSlot(id); });
        }
        scroll->setWidget(content);
        auto* prev = new QPushButton(this);
        prev->setObjectName(QStringLiteral("world_menu_button_prev"));
        prev->setGeometry(width() - 48, height() - 22, 13, 12);
        prev->setEnabled(!first);
        connect(prev, &QPushButton::clicked, this, &GameMenuDialog::prevSlot);
        auto* next = new QPushButton(this);
        next->setObjectName(QStringLiteral("world_menu_button_next"));
        next->setGeometry(width() - 23, height() - 22, 13, 12);
        next->setEnabled(first);
        connect(next, &QPushButton::clicked, this, &GameMenuDialog::nextSlot);
        // The arrows belong to their page: they show and hide with it.
        auto* holder = new QWidget(this);
        holder->setGeometry(rect());
        holder->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // Moved under the holder so that hiding or showing that one widget switches the whole
        // page.
        scroll->setParent(holder);
        prev->setParent(holder);
        next->setParent(holder);
        return holder;
    };
    m_firstPage = page(tr("LEAGUES OF THE WORLD"), 265, worldMenuFirstPage(), true);
    m_secondPage = page(tr("NON-PLAYABLE JUNIOR LEAGUES / GENERIC LEAGUES"), 1000, worldMenuSecondPage(), false);
    m_firstPage->show();
    // Both holders cover the full panel and the second lies on top, so it has to be hidden for the
    // first page to be seen and clicked.
    m_secondPage->hide();
}

// Takes the league id as decimal text. Text that is no number or exceeds 65535, such as "70000",
// selects id 0. The globals are set before the signals go out, because directly connected
// receivers run inside each emit and may read the new selection.
void GameMenuDialog::LeagueChangedSlot(const QString& text)
{
    bool ok = false;
    const uint id = text.toUShort(&ok);
    g_CurrentLeagueId = uint16_t(ok ? id : 0);
    // An id without a league leaves the selected nation as it was.
    if (const CLeague* league = CLeague::get(g_CurrentLeagueId))
        g_SelectedNationIndex = league->GetNationIndex();
    emit ReloadTeamLeaueMenu();
    emit updateMainScreen();
    emit ReloadUpperArea();
    emit updateUpperArea(-1, int(g_CurrentLeagueId), nullptr, -1, -1);
    // Emitted last, after the refresh signals have been sent through the popup.
    emit closeComplexMenu();
}

// Switches pages by visibility alone; both pages stay built, so each keeps its scroll position.
void GameMenuDialog::nextSlot()
{
    m_firstPage->hide();
    m_secondPage->show();
}

void GameMenuDialog::prevSlot()
{
    m_firstPage->show();
    m_secondPage->hide();
}

// --- ManagerMenuDialog

ManagerMenuDialog::ManagerMenuDialog(QWidget* container)
    : ComplexMenuPanel(container, "menu_popup_bg", QRect(int(g_WindowWidth) - 596, 80, 460, 292))
{
    createDialog();
}

void ManagerMenuDialog::createDialog()
{
    // The names are style keys and several labels share one, so a lookup by name does not identify
    // a single label. Icons and divider lines pass no text and depend on the style for their look.
    auto label = [this](const char* name, int x, int y, int w, int h, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, h);
        return l;
    };
    // Entries are 20 high and the rows of a group are 21 apart, which leaves a one pixel gap.
    auto entry = [this](int x, int y, int w, const QString& text, void (ManagerMenuDialog::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("complex_menu_button"));
        b->setGeometry(x, y, w, 20);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    label("complex_menu_title", 20, 10, 265, 25, tr("MANAGER MENU"));
    label("line", 20, 45, 420, 1);
    label("line", 230, 55, 1, 202);
    label("complex_menu_icon_basic", 20, 55, 20, 20);
    label("complex_menu_header", 45, 55, 184, 20, tr("BASICS"));
    entry(20, 76, 209, tr("Manager Home Screen"), &ManagerMenuDialog::openManagerHomeSlot);
    entry(20, 97, 209, tr("Manager Options"), &ManagerMenuDialog::openManagerOptionsSlot);
    entry(20, 118, 209, tr("News / Mail"), &ManagerMenuDialog::openManagerNewsSlot);
    label("complex_menu_icon_job", 20, 142, 20, 20);
    label("complex_menu_header", 45, 142, 184, 20, tr("YOUR JOB"));
    entry(20, 163, 209, tr("Owner Confidence"), &ManagerMenuDialog::openBoardConfidenceSlot);
    // Read once while building: the entries do not follow a change of club while the panel is
    // open.
    const CTeam* club = managersClub();
    if (club)
        entry(20, 184, 209, tr("%1 Home Screen").arg(club->GetName()), &ManagerMenuDialog::openHomeScreenSlot);
    // Without a club the home screen entry is missing, so this one moves up from 205 to 184 to
    // close the gap, and the resign entry below is left out.
    entry(20, club ? 205 : 184, 209, tr("Available Jobs"), &ManagerMenuDialog::openJobOffersSlot);
    if (club)
        entry(20, 226, 209, tr("Resign from Team"), &ManagerMenuDialog::resignSlot);
    label("complex_menu_icon_info", 241, 55, 20, 20);
    label("complex_menu_header", 266, 55, 189, 20, tr("INFO & TOOLS"));
    entry(241, 76, 214, tr("Hall Of Fame"), &ManagerMenuDialog::openHofScreenSlot);
    entry(241, 97, 214, tr("Explore Game World"), &ManagerMenuDialog::openWorldScreenSlot);
    entry(241, 118, 214, tr("Achievements"), &ManagerMenuDialog::openAchievementsSlot);
}

// Like the other entry slots, this asks for the popup to close before it requests the screen, and
// uses no member of the panel after that emit.
void ManagerMenuDialog::openManagerNewsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::news(-1, -1, -1));
}
// The manager's own home screen; the club's is opened by openHomeScreenSlot.
void ManagerMenuDialog::openManagerHomeSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::home());
}
void ManagerMenuDialog::openBoardConfidenceSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::boardConfidence());
}
void ManagerMenuDialog::openManagerOptionsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::managerOptions());
}
// Looks the club up again at the click instead of relying on the one found when the entry was
// built. If there is none by then, the request names no team.
void ManagerMenuDialog::openHomeScreenSlot()
{
    emit closeComplexMenu();
    // The manager's club, named by the request: the navigator selects it and leaves the national teams' view.
    if (const CTeam* club = managersClub())
        openScreen(ScreenRequest::teamHome(club->id).inNationalView(false));
    else
        openScreen(ScreenRequest::teamHome());
}
// Opens a full screen, not the world panel that the popup shows as kind 2.
void ManagerMenuDialog::openWorldScreenSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::world());
}
void ManagerMenuDialog::openAchievementsSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::achievements());
}
void ManagerMenuDialog::openHofScreenSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::hallOfFame(0));
}
void ManagerMenuDialog::openJobOffersSlot()
{
    emit closeComplexMenu();
    openScreen(ScreenRequest::jobOffers());
}
// Only puts the question; nothing about the manager or his club changes in this slot.
void ManagerMenuDialog::resignSlot()
{
    emit closeComplexMenu();
    askQuestion(7);  // "Resign?"
}
