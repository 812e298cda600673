// TeamHomeScreen: the nine panels, their label rows and tables, filled from the core's team home page.
#include "ui/screens/team/team_home_screen.h"

#include "app/team/team_home_panels.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/trace_log.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {

// The values index m_panels and, in the same order, the titles in buildWidgets and the rectangles
// in layoutPanels. A panel added or moved here must be moved in both of those as well.
enum Panel { kStandingsPanel, kNextGamesPanel, kLeadersPanel, kRankingsPanel, kInjuriesPanel, kHotPanel, kNotPanel,
             kAffiliationsPanel, kParentsPanel };

// Endings for the object names of numbered labels. Six are enough because the injuries, with six
// rows, are the longest list. Rows counted from 1 use index k - 1, so the third is "Three".
const char* const kNumberWords[] = {"One", "Two", "Three", "Four", "Five", "Six"};
// Object names of the leader rows are put together from a group, a number word and, for the
// figure, "Number": the second assists row is _AssistsTwo with _AssistsTwoNumber beside it.
const char* const kGroupNames[] = {"_Goals", "_Assists", "_Points"};
// Each row holds the name of the value label, the caption and the name of the rank label.
// buildLabelRows and fillPanels both read the names from here, so they can't drift apart. The
// order must match page.rankings, which is read by the same index.
const char* const kRankingNames[9][3] = {
    {"_TeamGoals", "Goals", "_TeamGoalsRank"},
    {"_TeamGoalsGame", "Goals / Game", "_TeamGoalsGameRank"},
    {"_TeamGoalsAgainst", "Goals Against", "_TeamGoalsAgainstRank"},
    {"_TeamGoalsAgainstGame", "Goals Against / Game", "_TeamGoalsAgainstGameRank"},
    {"_TeamShotsGame", "Shots / Game", "_TeamShotsGameRank"},
    {"_TeamShotsAgainstGame", "Shots Against / Game", "_TeamShotsAgainstGameRank"},
    {"_TeamPimGame", "PIM / Game", "_TeamPimGameRank"},
    {"_TeamPowerPlay", "Power Play %", "_TeamPowerplayRank"},
    {"_TeamPenaltyKilling", "Penalty Killing %", "_TeamPenaltyKillingRank"},
};

QLabel* rowLabel(QWidget* parent, bool alternate, const QString& name, const QRect& geometry)
{
    QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(parent))
                              : static_cast<QLabel*>(new BoxRowLabel(parent));
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// A null club gives a null pixmap, which leaves the picture or icon empty.
QPixmap logoPixmap(CTeam* team)
{
    return team ? QPixmap::fromImage(team->GetLogo()) : QPixmap();
}

}  // namespace

TeamHomeScreen::TeamHomeScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TeamHome)
{
    // The widgets are built before updateScreen, which asks the next games table for its height
    // and fills labels that must already exist.
    m_teamId = subjectClub();
    buildWidgets();
    updateScreen();
}

TeamHomeScreen::TeamHomeScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::TeamHome)
{
    m_teamId = historyInt(entry, 0, -1);
    buildWidgets();
    updateScreen();
}

TeamHomeScreen::~TeamHomeScreen() = default;

void TeamHomeScreen::saveHistoryState()
{
    pushScreenHistory({m_teamId}, ScreenId::TeamHome);
}

// Goes from the outside in: the screen gets its size, layoutPanels sizes the panels, and then the
// tables and label rows take their widths and heights from the panels. Building the rows any
// earlier would measure panels that have no proper size yet.
void TeamHomeScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // The first two titles are empty because those panels hold tables whose header rows carry the
    // captions.
    const char* titles[9] = {"", "", "SCORING LEADERS", "RANKINGS", "CURRENT INJURIES", "WHO'S HOT?", "WHO'S NOT?",
                             "AFFILIATIONS", "PARENT TEAMS"};
    for (size_t i = 0; i < m_panels.size(); ++i)
        m_panels[i] = new BackgroundLabel(this, QLatin1String(titles[i]));
    layoutPanels();

    // The table starts 5 pixels down, so bottom covers that offset as well as the gap below. In a
    // panel 400 high, 10 gives a height of 390 and leaves 5 pixels free; 15 leaves 10.
    const auto makeTable = [this](BackgroundLabel* panel, int bottom) {
        auto* table = new Table(panel);
        auto* header = new Header(table);
        header->setObjectName(QStringLiteral("Header"));
        table->setHeader(header);
        table->setObjectName(QStringLiteral("alternate_row_color"));
        table->setGeometry(0, 5, panel->width(), panel->height() - bottom);
        table->setSortingEnabled(false);
        connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
        connect(table, &Table::BackSlotClicked, this, &TeamHomeScreen::BackSlotClicked);
        connect(table, &Table::NextSlotClicked, this, &TeamHomeScreen::NextSlotClicked);
        return table;
    };
    m_standings = makeTable(m_panels[kStandingsPanel], 10);
    m_standings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_standings, &Table::itemClicked, this, &TeamHomeScreen::OpenTeamSlot);
    m_nextGames = makeTable(m_panels[kNextGamesPanel], 15);
    m_nextGames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    buildLabelRows();
}

// Four columns, each split into an upper and a lower panel, with the lower part of the third split
// once more. With W = 1220 and H = 700, w is 305, t is 378 and b is 153. The columns start at 5,
// 315, 625 and 935, and the last gets the remaining 280, as the gaps come out of its width. The
// lower panels start at 388 and end at 695.
void TeamHomeScreen::layoutPanels()
{
    const int W = width();
    const int H = height();
    const int w = W / 4;
    const int t = int(H / 1.85);
    const int b = (H - t - 15) / 2;
    const int x2 = w + 10;
    const int x3 = x2 + w + 5;
    const int x4 = x3 + w + 5;
    const QRect geometry[9] = {{5, 5, w, t},           {5, t + 10, w, H - t - 15},
                               {x2, 5, w, t},          {x2, t + 10, w, H - t - 15},
                               {x3, 5, w, t},          {x3, t + 10, w, b},
                               {x3, t + b + 15, w, H - t - b - 20},
                               {x4, 5, W - x4 - 5, t}, {x4, t + 10, W - x4 - 5, H - t - 15}};
    for (size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setGeometry(geometry[i]);
        // Comes after setGeometry so that the title is fitted to the panel's new size.
        fitPanelTitle(m_panels[i]);
    }
}

// Creates the labels empty, apart from the fixed headings and captions. Their object names are the
// link to fillPanels, which builds the same names to find them. The labels are children of their
// panels, so the panels delete them.
void TeamHomeScreen::buildLabelRows()
{
    // Scoring leaders: three groups of a picture, a heading and three ranks.
    BackgroundLabel* leaders = m_panels[kLeadersPanel];
    int pw = leaders->width();
    const char* headings[] = {"Goals", "Assists", "Points"};
    for (int g = 0; g < 3; ++g) {
        // A group is 80 high: a heading of 20 and three rows of 20, so the groups start at 35, 115
        // and 195 and follow on without a gap.
        const int y0 = 35 + 80 * g;
        auto* pic = new QLabel(leaders);
        pic->setObjectName(QStringLiteral("_PlayerPic") + QLatin1String(kNumberWords[g]));
        pic->setGeometry(10, y0 + 20, 50, 50);
        pic->setScaledContents(true);
        auto* heading = new HeaderLabelDialogBlack(leaders);
        heading->setText(tr(headings[g]));
        heading->setGeometry(70, y0, pw - 70, 20);
        for (int r = 1; r <= 3; ++r) {
            const QString name = QLatin1String(kGroupNames[g]) + QLatin1String(kNumberWords[r - 1]);
            // The name runs from 70 to pw - 35, exactly where the number label begins. Changing
            // one width means changing the other.
            QLabel* link = rowLabel(leaders, r == 2, name, QRect(70, y0 + 20 * r, pw - 105, 20));
            connect(link, &QLabel::linkActivated, this, &TeamHomeScreen::openLabelLink);
            rowLabel(leaders, r == 2, name + QStringLiteral("Number"), QRect(pw - 35, y0 + 20 * r, 35, 20));
        }
    }
    // Rankings: nine rows of value, caption and rank.
    BackgroundLabel* rankings = m_panels[kRankingsPanel];
    pw = rankings->width();
    for (int i = 0; i < 9; ++i) {
        const int y = 35 + 20 * i;
        const bool alternate = i % 2 == 0;
        // The three labels meet edge to edge: 3 to 45, 45 to pw - 45, and pw - 45 to pw - 3. The
        // caption is set once here and has no object name, since fillPanels never changes it.
        QLabel* value = rowLabel(rankings, alternate, QLatin1String(kRankingNames[i][0]), QRect(3, y, 42, 20));
        QLabel* caption = rowLabel(rankings, alternate, QString(), QRect(45, y, pw - 90, 20));
        caption->setText(tr(kRankingNames[i][1]));
        QLabel* rank = rowLabel(rankings, alternate, QLatin1String(kRankingNames[i][2]), QRect(pw - 45, y, 42, 20));
        for (QLabel* label : {value, caption, rank})
            label->setAlignment(Qt::AlignCenter);
    }
    // Injuries: six names, each with its status below.
    BackgroundLabel* injuries = m_panels[kInjuriesPanel];
    pw = injuries->width();
    for (int k = 1; k <= 6; ++k) {
        const QString name = QStringLiteral("_Injury") + QLatin1String(kNumberWords[k - 1]);
        // Each injury takes 40 pixels, the name on top and the status 20 below. The sixth name is
        // at 235 and its status at 255.
        QLabel* link = rowLabel(injuries, true, name, QRect(3, 35 + 40 * (k - 1), pw - 3, 20));
        // linkActivated fires when the label's text holds a link that is clicked, so a row filled
        // with plain text does nothing.
        connect(link, &QLabel::linkActivated, this, &TeamHomeScreen::openLabelLink);
        QLabel* info = rowLabel(injuries, false, name + QStringLiteral("Info"), QRect(0, 55 + 40 * (k - 1), pw - 3, 20));
        info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Hot and not: five link rows each.
    for (int p : {int(kHotPanel), int(kNotPanel)}) {
        BackgroundLabel* panel = m_panels[size_t(p)];
        for (int k = 1; k <= 5; ++k) {
            const QString name = QLatin1String(p == kHotPanel ? "_Hot" : "_Not") + QLatin1String(kNumberWords[k - 1]);
            QLabel* link = rowLabel(panel, k % 2 == 1, name, QRect(3, 35 + 20 * (k - 1), panel->width() - 3, 20));
            connect(link, &QLabel::linkActivated, this, &TeamHomeScreen::openLabelLink);
            // Only three players are shown: rows 4 and 5 keep no text.
            link->setVisible(k <= 3);
        }
    }
    // Affiliations and parent teams: four clubs each, logo, name, record and league.
    for (int p : {int(kAffiliationsPanel), int(kParentsPanel)}) {
        BackgroundLabel* panel = m_panels[size_t(p)];
        pw = panel->width();
        const QString prefix = QLatin1String(p == kAffiliationsPanel ? "_Affiliation" : "_Parent");
        for (int k = 1; k <= 4; ++k) {
            // A club takes 60 pixels, three text rows of 20 beside a picture of 50. The shading
            // flips with odd from club to club, so the stripes run on: shaded, plain, shaded for
            // the first, then plain, shaded, plain for the second.
            const int y = 35 + 60 * (k - 1);
            const QString base = prefix + QLatin1String(kNumberWords[k - 1]);
            const bool odd = k % 2 == 1;
            auto* pic = new QLabel(panel);
            pic->setObjectName(base + QStringLiteral("Pic"));
            pic->setGeometry(5, y, 50, 50);
            pic->setScaledContents(true);
            QLabel* name = rowLabel(panel, odd, base + QStringLiteral("Name"), QRect(60, y, pw - 60, 20));
            connect(name, &QLabel::linkActivated, this, &TeamHomeScreen::openLabelLink);
            rowLabel(panel, !odd, base + QStringLiteral("Stats"), QRect(60, y + 20, pw - 60, 20));
            rowLabel(panel, odd, base + QStringLiteral("League"), QRect(60, y + 40, pw - 60, 20));
        }
    }
}

// Brings the screen back to the content area under the upper bar whenever its size changes, then
// lays out the panels again.
void TeamHomeScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry can cause another resize event from inside this one. The comparison ends
        // that chain, since the nested call finds the wanted geometry already in place.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // Guards against a resize that comes before buildWidgets has created the panels.
    if (m_panels[0])
        layoutPanels();
}

// Builds one page for the current club and hands it to both fill methods, so the panels and tables
// show the same state. It goes on without a club: the page is then made from a null team, and the
// fill methods show what it holds.
void TeamHomeScreen::updateScreen()
{
    m_teamId = subjectClub();
    m_team = CTeam::get(m_teamId);
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    if (!m_team && g_trace_mode)
        writeTraceLine(QStringLiteral("Team Home Screen - Team -> NULL "), QString());
    // The number of next games depends on the height of their table, so the table must have its
    // geometry before this call.
    const TeamHomePage page = teamHomePage(m_team, teamHomeNextGameRows(m_nextGames->height()), g_WindowHeight,
                                           worldCurrentDate());
    // Another club, or none with a league: every panel shows this club's values or its empty state, never the
    // last club's.
    m_standings->setHeaderStyle(page.shown ? m_team : nullptr);
    m_nextGames->setHeaderStyle(page.shown ? m_team : nullptr);
    fillPanels(page);
    fillTables(page);
}

// Finds each label by the name buildLabelRows gave it and sets its new text. The slots are fixed
// in number, so one with nothing to show is overwritten with empty text rather than removed.
void TeamHomeScreen::fillPanels(const TeamHomePage& page)
{
    const auto label = [this](const QString& name) { return findChild<QLabel*>(name); };
    for (int g = 0; g < 3; ++g) {
        const TeamHomeLeaderGroup& group = page.leaders[size_t(g)];
        if (QLabel* pic = label(QStringLiteral("_PlayerPic") + QLatin1String(kNumberWords[g]))) {
            if (group.leader)
                pic->setPixmap(QPixmap::fromImage(group.leader->GetPortrait()));
            else
                pic->clear();
            // Checks the pixmap and not the leader, so the picture is also hidden when a leader's
            // portrait turns out to be empty.
            pic->setVisible(!pic->pixmap(Qt::ReturnByValue).isNull());
        }
        for (int r = 0; r < 3; ++r) {
            const QString name = QLatin1String(kGroupNames[g]) + QLatin1String(kNumberWords[r]);
            setShownText(label(name), group.rows[size_t(r)].name);
            setShownText(label(name + QStringLiteral("Number")), group.rows[size_t(r)].number);
        }
    }
    for (int i = 0; i < 9; ++i) {
        // Without a shown page both figures are blanked here, while the captions beside them keep
        // their text.
        setShownText(label(QLatin1String(kRankingNames[i][0])), page.shown ? page.rankings[size_t(i)].value : QString());
        setShownText(label(QLatin1String(kRankingNames[i][2])), page.shown ? page.rankings[size_t(i)].rank : QString());
    }
    for (int k = 0; k < 6; ++k) {
        const QString name = QStringLiteral("_Injury") + QLatin1String(kNumberWords[k]);
        setShownText(label(name), page.injuries[size_t(k)].name);
        setShownText(label(name + QStringLiteral("Info")), page.injuries[size_t(k)].status);
    }
    for (bool hot : {true, false}) {
        const QVector<QString>& lines = hot ? page.hot : page.cold;
        for (int k = 0; k < 3; ++k) {
            QLabel* l = label(QLatin1String(hot ? "_Hot" : "_Not") + QLatin1String(kNumberWords[k]));
            if (!l)
                continue;
            // The first row says "Nobody" when the list is empty; the other two get empty text
            // once the list runs out. With two players, rows one and two hold them and row three
            // is empty. Entries beyond the third are not shown.
            if (k == 0) {
                l->setText(lines.isEmpty() ? tr("Nobody") : lines.first());
                continue;
            }
            setShownText(l, k < lines.size() ? lines.at(k) : QString());
        }
    }
    // Affiliations and parents share one layout, so the same loop fills both and only the entries,
    // the flag for the fourth slot and the name prefix differ.
    for (bool farms : {true, false}) {
        const auto& entries = farms ? page.farms : page.parents;
        const bool fourth = farms ? page.fourthFarmShown : page.fourthParentShown;
        const QString prefix = QLatin1String(farms ? "_Affiliation" : "_Parent");
        for (int k = 0; k < 4; ++k) {
            if (k == 3 && !fourth)
                continue;
            const TeamHomeAffiliation& entry = entries[size_t(k)];
            const QString base = prefix + QLatin1String(kNumberWords[k]);
            if (QLabel* pic = label(base + QStringLiteral("Pic"))) {
                pic->setPixmap(logoPixmap(entry.team));
                pic->setVisible(entry.team != nullptr);
            }
            setShownText(label(base + QStringLiteral("Name")), entry.name);
            setShownText(label(base + QStringLiteral("Stats")), entry.record);
            setShownText(label(base + QStringLiteral("League")), entry.league);
        }
    }
}

// Both tables are emptied and filled again on each update. They are hidden meanwhile, so the
// half-filled rows are never drawn.
void TeamHomeScreen::fillTables(const TeamHomePage& page)
{
    m_standings->hide();
    m_standings->clear();
    m_standings->setColumnCount(5);
    m_standings->setColumns({35, 35, -90, 35, 35},
                            {tr("POS"), tr(" "), page.standingsHeader, tr("GP"), tr("P")});
    // Set after setColumns, which supplies the header texts these alignments belong to.
    for (int c = 0; c < 5; ++c)
        m_standings->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (const TeamHomeStandingsRow& row : page.standings) {
        auto* item = new TableItem(m_standings);
        // Stored as a number through the display role, as are the games and points below, and
        // turned into text by the view.
        item->setData(0, Qt::DisplayRole, row.position);
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setIcon(1, QIcon(logoPixmap(row.team)));
        item->setText(2, row.name);
        item->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
        item->setData(3, Qt::DisplayRole, row.gamesPlayed);
        item->setTextAlignment(3, Qt::AlignCenter);
        item->setData(4, Qt::DisplayRole, row.points);
        item->setTextAlignment(4, Qt::AlignCenter);
        // The table has five columns, 0 to 4, so column 5 keeps the club id with the row without
        // showing it. OpenTeamSlot reads it from there, and adding a sixth column would bring the
        // id into view.
        item->setData(5, Qt::DisplayRole, row.team->id);
        // Colours the name of the club this page is about, so it stands out among the others in
        // the standings.
        if (row.shownClub)
            item->setForeground(2, QColor(1, 113, 165));
    }
    m_standings->show();

    m_nextGames->setColumnCount(3);
    m_nextGames->setColumns({120, 35, -90}, {tr("DATE"), tr(" "), tr("NEXT GAMES")});
    m_nextGames->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_nextGames->hide();
    m_nextGames->clear();
    for (const TeamHomeNextGame& game : page.nextGames) {
        auto* item = new TableItem(m_nextGames);
        item->setText(0, game.dateText);
        item->setText(2, game.opponentText);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
        // Column 4 lies beyond the three shown columns, so the opponent's id stays with the row
        // but is not displayed.
        item->setData(4, Qt::DisplayRole, game.opponentId);
    }
    m_nextGames->show();
}

// Opens the roster of the club in the clicked standings row, when the click falls on column 0, the
// position.
void TeamHomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !item)
        return;
    // The id was stored as a number, and text() returns it as a string, so it is converted back. A
    // negative id stands for no club and is dropped.
    const int id = item->text(5).toInt();
    if (id < 0)
        return;
    // Looks the id up afresh, because the row holds a number from the last fill and not a pointer
    // to the club.
    if (!CTeam::get(id))
        return;  // no roster screen without a team
    openScreen(ScreenRequest::roster(-1, -1).ofClub(id));
}
