// NextSeasonScreen: the tab strip, the SEASON INFO box and the EDIT LEAGUE tab shown in commissioner mode.
#include "ui/screens/league/next_season_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Builds a fixed page once, in the constructor, from labels and buttons placed by hand within the
// content area. Both constructors run the same buildUi, so the page looks alike whether opened
// afresh or from history. The only choice made is whether the tab to the league editor is visible,
// which depends on the current manager's commissioner mode.
NextSeasonScreen::NextSeasonScreen(QWidget* parent) : ScreenBase(parent, ScreenId::NextSeason)
{
    buildUi();
}

// The entry is left unnamed because nothing is read from it.
NextSeasonScreen::NextSeasonScreen(const ScreenHistoryEntry&, QWidget* parent)
    : ScreenBase(parent, ScreenId::NextSeason)
{
    buildUi();
}

NextSeasonScreen::~NextSeasonScreen() = default;

void NextSeasonScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setGeometry(g_ContentX, g_ContentY, g_ContentWidth, g_ContentHeight);
    const int W = g_ContentWidth;
    const int H = g_ContentHeight;
    // Each label becomes a child of the screen, which deletes it. Later children are stacked above
    // earlier ones, so backgrounds have to be created before the texts lying on them.
    auto label = [this](const char* object, const QRect& rect, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(object));
        l->setGeometry(rect);
        return l;
    };
    label("background_top", {0, 0, W, 28});
    auto* info = new QPushButton(tr("INFO"), this);
    info->setObjectName(QStringLiteral("tab_first_selected"));
    info->setGeometry(0, 0, 110, 28);
    // The page is already the INFO tab, so its button takes no clicks.
    info->setEnabled(false);
    m_editTab = new QPushButton(tr("EDIT LEAGUE"), this);
    m_editTab->setObjectName(QStringLiteral("tab_first"));
    m_editTab->setGeometry(info->width(), 0, 120, 28);
    connect(m_editTab, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::leagueEdit(0)); });
    // A missing manager counts as no commissioner, which hides the tab. The test is made only
    // here, so a mode changed while the page is open doesn't show until it is built again.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    m_editTab->setVisible(manager && manager->commissionerMode);
    label("background_sub", {0, 28, W, 24});
    label("bottom_bar_bg", {0, H - 26, W, 26});
    label("info", {2, 55, W / 3 - 4, 220});
    label("title", {2, 55, W / 3 - 4, 20}, tr("SEASON INFO"));
    label("infoBlue", {2, 75, 170, 20}, tr("-"));
    auto* value = new StandartLabel(this);
    value->setObjectName(QStringLiteral("_Abbreviation"));
    // The value starts where the 170 wide caption ends and fills the rest of the box. With W =
    // 1280 the box is 422 wide and the value 252, so both end at x = 424.
    value->setGeometry(172, 75, W / 3 - 4 - 170, 20);
    updateScreen();
}
