// HomescreenLabel: the frame, the drop-down of contents kept in the settings, and the next-game, tasks and finance
// contents.
#include "ui/widgets/home_box.h"

#include "app/home_boxes.h"
#include "app/settings_file.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/drop_shadow.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/settings.h"
#include "world/teams/team.h"
#include "world/teams/team_coming_games.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {

CTeam* managersTeam()
{
    const CPersonal* manager = DATABASE::GetPersonal(g_CurrentManagerIndex);
    return manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
}

struct FinanceRow
{
    const char* caption;
    const char* text;
};
const FinanceRow kFinanceRows[] = {
    {"BudgetHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Budget")},
    {"PlayerPayrollHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Player Payroll")},
    {"MoneyFAsHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Avail. money for FAs")},
    {"MoneyExtHeader", QT_TRANSLATE_NOOP("HomescreenLabel", "Avail. money for Ext.")},
    {"PayrollActiveRosterHead", QT_TRANSLATE_NOOP("HomescreenLabel", "Cap Hit")},
    {"SalaryCapSpareHead", QT_TRANSLATE_NOOP("HomescreenLabel", "Salary Cap Space")},
};

}  // namespace

HomescreenLabel::HomescreenLabel(QWidget* parent, ushort content, int box)
    : QLabel(parent), m_box(box), m_content(content)
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("BoxHeaderLabel"));
    m_dropDown = new QPushButton(this);
    m_dropDown->setObjectName(QStringLiteral("drop_down_home"));
    buildMenu();
    m_dropDown->setMenu(m_menu);
    connect(m_menu, SIGNAL(triggered(QAction*)), this, SLOT(selectContent(QAction*)));
    m_mainButton = new QPushButton(this);
    m_mainButton->setObjectName(QStringLiteral("action_button"));
    m_mainButton->setGraphicsEffect(makeSmallDropShadow());
    m_secondButton = new QPushButton(this);
    m_secondButton->setObjectName(QStringLiteral("action_button"));
    m_secondButton->setGraphicsEffect(makeSmallDropShadow());
    m_secondButton->hide();
    createLabel();
    updateContent();
}

void HomescreenLabel::buildMenu()
{
    m_menu = new QMenu(this);
    for (int code = HOME_STANDINGS; code <= HOME_LEAGUE_LEADER_SAVE_PCT; ++code) {
        if (code == HOME_SHORTLIST)
            continue;  // the shortlists are offered by name with the roster screens' shortlists
        QAction* action = m_menu->addAction(tr(homeBoxMenuText(code)));
        action->setData(code);
    }
}

void HomescreenLabel::selectContent(QAction* action)
{
    const int code = action ? action->data().toInt() : -1;
    if (code < 0)
        return;
    m_content = code;
    if (g_CSettings && m_box >= 1 && m_box <= kHomeBoxCount) {
        g_CSettings->home_content[m_box - 1] = uint16_t(code);
        writeSettingsFile();
    }
    createLabel();
    updateContent();
}

void HomescreenLabel::createLabel()
{
    delete m_taskArea;  // the task label goes with it
    m_taskArea = nullptr;
    m_taskText = nullptr;
    qDeleteAll(m_contentLabels);
    m_contentLabels.clear();

    if (m_content == HOME_TASKS) {
        m_taskArea = new QScrollArea(this);
        m_taskArea->setObjectName(QStringLiteral("scheduleArea"));
        m_taskArea->setFrameShape(QFrame::NoFrame);
        m_taskArea->setWidgetResizable(false);
        m_taskArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_taskText = new QLabel;
        m_taskText->setObjectName(QStringLiteral("transparent"));
        m_taskText->setWordWrap(true);
        m_taskText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        m_taskText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        connect(m_taskText, SIGNAL(linkActivated(QString)), this, SIGNAL(openLabelLink(QString)));
        m_taskArea->setWidget(m_taskText);
        m_taskArea->show();
    } else if (m_content == HOME_FINANCES) {
        for (const FinanceRow& row : kFinanceRows) {
            auto* caption = new QLabel(tr(row.text), this);
            caption->setObjectName(QLatin1String(row.caption));
            m_contentLabels.append(caption);
        }
        for (const HomeFinanceValue& value : homeFinanceValues(nullptr, nullptr)) {
            auto* label = new QLabel(this);
            label->setObjectName(QLatin1String(value.objectName));
            m_contentLabels.append(label);
        }
        for (QLabel* label : qAsConst(m_contentLabels))
            label->show();
    }
}

void HomescreenLabel::placeFrame()
{
    const int w = width();
    const int h = height();
    m_title->setGeometry(0, 5, m_content == HOME_NEXT_GAME ? 550 : 350, 20);
    m_dropDown->setGeometry(w - 35, 8, 15, 15);
    // Box 1 always shows the next game: its content cannot be changed.
    m_dropDown->setVisible(m_box != 1 && m_content != HOME_NEXT_GAME);
    m_mainButton->disconnect(SIGNAL(clicked()));
    const char* text = nullptr;
    const char* target = nullptr;
    switch (m_content) {
    case HOME_STANDINGS: text = "Standings"; target = SIGNAL(openStandingsScreen()); break;
    case HOME_YESTERDAYS_SCORES: text = "Schedule"; target = SIGNAL(openScheduleScreen()); break;
    case HOME_WAIVERS: text = "Waivers"; target = SLOT(openWaiverSlot()); break;
    case HOME_NEWS: text = "News"; target = SIGNAL(openManagerNewsScreen()); break;
    case HOME_OPEN_OFFERS: text = "FA Center"; target = SIGNAL(openTransferCenterScreen()); break;
    case HOME_FINANCES: text = "Finances"; target = SIGNAL(openFinanceScreen()); break;
    case 10: case 11: case 12: case 13: text = "Roster"; target = SIGNAL(openRosterScreen()); break;
    case 14: case 15: case 16: text = "Leader"; target = SLOT(openLeagueStatsSlot()); break;
    case 17: case 18: text = "Leader"; target = SLOT(openLeagueStatsGoalieSlot()); break;
    default: break;
    }
    if (text) {
        m_mainButton->setText(tr(text));
        const bool wide = m_content == HOME_OPEN_OFFERS;
        m_mainButton->setGeometry(wide ? w - 160 : w - 130, h - 29, wide ? 150 : 120, 24);
        connect(m_mainButton, SIGNAL(clicked()), this, target);
        m_mainButton->show();
    } else {
        m_mainButton->hide();
    }
}

void HomescreenLabel::updateContent()
{
    placeFrame();
    CTeam* team = managersTeam();
    const int w = width();
    const int h = height();
    if (m_content == HOME_NEXT_GAME) {
        const CPersonal* manager = DATABASE::GetPersonal(g_CurrentManagerIndex);
        const Game* club = teamNextGame(team);
        const Game* national = manager ? teamNextGame(DATABASE::GetNationalTeam(manager->nationalTeamId)) : nullptr;
        m_title->setText(nextGameTitle(worldCurrentDate(), chooseNextGame(club, national)));
    } else if (m_content == HOME_SHORTLIST) {
        m_title->clear();
    } else {
        m_title->setText(tr(homeBoxTitle(m_content)));
    }
    if (m_content == HOME_TASKS && m_taskArea) {
        m_taskArea->setGeometry(5, 30, w - 10, h - 60);
        m_taskText->setFixedWidth(qMax(0, w - 30));
        m_taskText->setText(homeTasksText(gatherHomeTaskFacts(team, worldCurrentDate())));
        m_taskText->adjustSize();
    } else if (m_content == HOME_FINANCES) {
        const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
        const QVector<HomeFinanceValue> values =
            homeFinanceValues(team, league ? DATABASE::GetRules(league->GetRulesIndex()) : nullptr);
        const int width = w - 5;
        const int x = int(width * 0.4);
        const int valueWidth = int(width * 0.6);
        // Rows 1 and 2 carry a rank and an amount, rows 3 to 6 one value.
        int value = 0;
        for (int row = 0; row < 6; ++row) {
            const int y = 30 + 20 * row;
            m_contentLabels.at(row)->setGeometry(5, y, x, 20);
            const int count = row < 2 ? 2 : 1;
            for (int part = 0; part < count; ++part, ++value) {
                QLabel* label = m_contentLabels.at(6 + value);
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
}

void HomescreenLabel::openWaiverSlot()
{
    emit openLeagueRosterScreen(false, -4);
}

void HomescreenLabel::openLeagueStatsSlot()
{
    emit openLeagueStatsScreen(false, 0);
}

void HomescreenLabel::openLeagueStatsGoalieSlot()
{
    emit openLeagueStatsScreen(false, 2);
}
