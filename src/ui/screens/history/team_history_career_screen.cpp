// TeamHistoryCareerScreen: the club's seasons table with its totals row, the championships box and leader boxes.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "database/trophy_pictures.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

// Shows a club's history season by season, with a totals row under the table, a championships box
// and seven leader boxes. The constructors run build, which fixes the order of m_leaders and
// m_totals; updateScreen and placeTotals rely on that order when they pair boxes and labels with
// data and columns. A refresh takes the subject, fills the table from teamHistorySeasons, then the
// totals, the trophy and the leaders. National teams go through the same path with the attendance,
// playoff and champion columns left blank and narrowed.
const int kColumnWidths[] = {90, 175, -1, 85, 85, 85, 85, 85, 85, 85, 85, 85, 1, 1};

QString yearLink(const QString& target, const QString& text)
{
    // Both arguments go in with one arg call, so a %1 or %2 inside a name is not substituted
    // again. The target stands unquoted and must hold no spaces; callers escape the names they
    // pass as text.
    return QStringLiteral("<a href=%1 style=\"color: #3EC6EF;text-decoration:none\">%2</a>").arg(target, text);
}

}  // namespace

TeamHistoryCareerScreen::TeamHistoryCareerScreen(QWidget* parent) : TeamHistoryPage(parent, ScreenId::TeamHistoryCareer)
{
    build();
}

TeamHistoryCareerScreen::TeamHistoryCareerScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, ScreenId::TeamHistoryCareer)
{
    // Position 1 is the team id that saveHistoryState writes after the league.
    m_team = teamHistoryTeamOf(entry, 1);
    build();
}

TeamHistoryCareerScreen::~TeamHistoryCareerScreen() = default;

void TeamHistoryCareerScreen::saveHistoryState()
{
    // A league of 0xFFFF and a missing team are both stored as -1.
    pushScreenHistory({int(subjectLeague() == 0xFFFF ? -1 : subjectLeague()), m_team ? m_team->id : -1, -1},
                      ScreenId::TeamHistoryCareer);
}

void TeamHistoryCareerScreen::build()
{
    auto* champions = new TeamHistoryLeadersBox(this, 0);
    champions->setObjectName(QStringLiteral("championships_box"));
    champions->setTitle(tr("CHAMPIONSHIPS"));
    // The championships box has to come first: updateScreen reaches it through first() and starts
    // the leader boxes at index 1.
    m_leaders.append(champions);
    m_leaders += addLeaderBoxes(7, 3, QStringLiteral("leaders_box_%1"), false);
    buildBoxGrid(QVector<QWidget*>(m_leaders.begin(), m_leaders.end()));
    m_table->setGeometry(0, 5, m_panel->width(), m_panel->height() - 33);
    m_table->setIconSize(QSize(45, 45));
    // Created before the totals, so Qt stacks it beneath them and it serves as their background.
    auto* strip = new QLabel(m_panel);
    strip->setObjectName(QStringLiteral("NumberLabel"));
    strip->setGeometry(0, m_panel->height() - 23, m_panel->width(), 23);
    // Nine labels, paired by index with firstColumn in placeTotals and with texts in updateScreen;
    // a name added here needs an entry in both.
    const char* names[] = {"_total", "_totalGP", "_totalW", "_totalL", "_totalOT", "_totalPTS", "_totalATT",
                           "_totalPO", "_totalCHAMP"};
    for (const char* name : names) {
        auto* label = new QLabel(m_panel);
        label->setObjectName(QLatin1String(name));
        m_totals.append(label);
    }
}

void TeamHistoryCareerScreen::placeTotals()
{
    // Each total under the column it sums; the caption under the first three, the attendance under two.
    const int y = m_panel->height() - 23;
    QHeaderView* header = m_table->header();
    auto columnX = [header](int column) { return header->sectionViewportPosition(column); };
    // Label 6, the attendance, starts at column 8 and is widened by column 9 below, so the last
    // two labels skip to columns 10 and 11.
    const int firstColumn[] = {0, 3, 4, 5, 6, 7, 8, 10, 11};
    for (int i = 0; i < m_totals.size(); ++i) {
        QLabel* label = m_totals.at(i);
        const int c = firstColumn[i];
        const int x = i == 0 ? 5 : columnX(c);
        // The caption runs from 5 to the start of column 3: if that lies at 400, it is 395 wide.
        int width = i == 0 ? columnX(3) - 5 : m_table->columnWidth(c);
        if (i == 6)
            width += m_table->columnWidth(9);
        label->setGeometry(x, y - (i >= 7 ? 4 : 0), std::max(1, width), 23);
    }
}

void TeamHistoryCareerScreen::updateScreen()
{
    takeSubject();
    const bool national = nationalView();
    m_table->setSortingEnabled(false);
    m_table->clear();
    QList<int> widths;
    for (int width : kColumnWidths)
        widths << width;
    QStringList labels{tr("YEAR"), tr("Name"), tr("LEAGUE"), tr("GP"), tr("W"), tr("L"), tr("OT/L"), tr("P"),
                       tr("FINISH"), national ? QString() : tr("AV. ATTEND."), national ? QString() : tr("PLAYOFFS"),
                       national ? QString() : tr("CHAMPION"), QString(), QString()};
    // The three columns are narrowed rather than dropped, so columns 12 and 13 keep their numbers
    // in both views.
    if (national)
        widths[9] = widths[10] = widths[11] = 1;
    m_table->setColumns(widths, labels);
    m_table->setColumnHidden(12, true);
    m_table->setColumnHidden(13, true);
    for (int c = 0; c < 3; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 3; c < 10; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    m_table->headerItem()->setTextAlignment(10, Qt::AlignCenter);
    m_table->headerItem()->setTextAlignment(11, Qt::AlignCenter);

    const TeamHistorySeasons seasons = teamHistorySeasons(m_team, national);
    for (const TeamHistorySeasonRow& row : seasons.rows) {
        auto* item = new TableItem(m_table);
        // Year 2019 gives Season#2019 for a club, and with tournament 4 SeasonNT#2019##4 for a
        // national team. The visible text names both years, 2019/2020.
        const QString target = national ? QStringLiteral("SeasonNT#%1##%2").arg(row.year).arg(row.tournamentId)
                                        : QStringLiteral("Season#%1").arg(row.year);
        setLinkCell(item, 0, yearLink(target, QStringLiteral("%1/%2").arg(row.year).arg(row.year + 1)));
        setLinkCell(item, 1, yearLink(target, row.nameText.toHtmlEscaped()));
        if (!row.competitionText.isEmpty()) {
            const QString competition = national ? QStringLiteral("NatTournament#%1").arg(row.tournamentId)
                                                 : QStringLiteral("League#%1").arg(row.leagueId);
            setLinkCell(item, 2, yearLink(competition, row.competitionText.toHtmlEscaped()));
        }
        item->setData(3, Qt::DisplayRole, row.gamesPlayed);
        item->setData(4, Qt::DisplayRole, row.wins);
        item->setData(5, Qt::DisplayRole, row.losses);
        item->setData(6, Qt::DisplayRole, row.tiesAndOvertimeLosses);
        item->setData(7, Qt::DisplayRole, row.points);
        item->setText(8, row.finishText);
        if (!national) {
            item->setText(9, groupedNumberText(row.attendance));
            item->setText(10, row.playoffsText);
            item->setText(11, row.championText);
        }
        // Column 0 holds link markup, so the plain year is kept in hidden column 12 as the sort
        // key; sorting on it descending puts the newest season on top.
        item->setData(12, Qt::DisplayRole, row.year);
        for (int c = 2; c < 10; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(10, Qt::AlignCenter);
        item->setTextAlignment(11, Qt::AlignCenter);
    }
    // Without totals the sort is skipped too, and the rows stay in the order teamHistorySeasons
    // gave.
    if (seasons.totalsShown) {
        m_table->setSortingEnabled(true);
        m_table->sortItems(12, Qt::DescendingOrder);
    }
    const QStringList texts{tr("TOTALS"),
                            groupedNumberText(seasons.gamesPlayed),
                            groupedNumberText(seasons.wins),
                            groupedNumberText(seasons.losses),
                            groupedNumberText(seasons.tiesAndOvertimeLosses),
                            groupedNumberText(seasons.points),
                            seasons.attendanceText,
                            QString::number(seasons.playoffSeasons),
                            QString::number(seasons.championships)};
    for (int i = 0; i < m_totals.size(); ++i) {
        QLabel* label = m_totals.at(i);
        label->setText(texts.at(i));
        label->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                   : i >= 7 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        label->setVisible(seasons.totalsShown);
    }
    placeTotals();
    // The stretching column has its width once the table is laid out.
    QTimer::singleShot(0, this, &TeamHistoryCareerScreen::placeTotals);
    m_leaders.first()->setNote(QString::number(seasons.championships));
    // The playoff trophy of the league the club last won stands beside the count, as the brackets show it over
    // their finals; a club that has won nothing shows its count alone.
    QPixmap trophy;
    if (!national && m_team && seasons.championships > 0) {
        // Starts from the club's present league and moves to the newest season marked X with a
        // known league: titles in 2004 in league 3 and in 2011 in league 0 give 0. If no row
        // qualifies, the present league stays.
        int year = -1;
        int leagueId = m_team->GetLeagueId();
        for (const TeamHistorySeasonRow& row : seasons.rows)
            if (row.championText == QLatin1String("X") && row.year > year && row.leagueId >= 0) {
                year = row.year;
                leagueId = row.leagueId;
            }
        const QString path = playoffTrophyPicturePath(CLeague::get(leagueId));
        if (!path.isEmpty())
            trophy.load(path);
    }
    // Passed on even when empty, so that a trophy set for an earlier club does not remain.
    m_leaders.first()->setPicture(trophy);
    const QVector<TeamHistoryLeaderBox> boxes = teamHistoryCareerLeaderBoxes(m_team);
    for (int i = 0; i < boxes.size() && i + 1 < m_leaders.size(); ++i)
        m_leaders.at(i + 1)->showLeaders(boxes.at(i));
}
