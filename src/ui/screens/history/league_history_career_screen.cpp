// LeagueHistoryCareerScreen: the seasons of a league or editions of a tournament, its champions and leaders.
#include "ui/screens/history/league_history_screens.h"

#include "app/history/league_history.h"
#include "app/history/team_history.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {

// Object names that tie build to fillChampions: build gives them to the labels, and fillChampions
// finds the labels by them. Entry i of both arrays belongs to champion slot i.
const char* const kChampionNames[] = {"_Champ1", "_Champ2", "_Champ3"};
const char* const kChampionValues[] = {"_Champ1Val", "_Champ2Val", "_Champ3Val"};

// Names a season by its starting year: 2023 gives "2023/2024".
QString yearText(int year)
{
    return QStringLiteral("%1/%2").arg(year).arg(year + 1);
}

}  // namespace

LeagueHistoryCareerScreen::LeagueHistoryCareerScreen(QWidget* parent)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistoryCareer)
{
    build();
}

// The subject is all that this page restores, and it is in place before the widgets are built.
LeagueHistoryCareerScreen::LeagueHistoryCareerScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistoryCareer)
{
    restoreSubject(entry);
    build();
}

LeagueHistoryCareerScreen::~LeagueHistoryCareerScreen() = default;

void LeagueHistoryCareerScreen::saveHistoryState()
{
    pushPageHistory();
}

// Creates the champions box, its labels and the seven leader boxes without any content;
// updateScreen fills them later. The champion labels get their positions in fillChampions.
void LeagueHistoryCareerScreen::build()
{
    m_champions = new BackgroundLabel(this, tr("CHAMPIONS"));
    m_champions->setObjectName(QStringLiteral("champions_box"));
    auto* picture = new QLabel(m_champions);
    picture->setObjectName(QStringLiteral("_TeamPic"));
    picture->setScaledContents(true);
    picture->hide();
    for (int i = 0; i < 3; ++i) {
        auto* name = new QLabel(m_champions);
        name->setObjectName(QLatin1String(kChampionNames[i]));
        name->setTextFormat(Qt::RichText);
        connect(name, &QLabel::linkActivated, this, &LeagueHistoryCareerScreen::openLinkSlot);
        auto* value = new QLabel(m_champions);
        value->setObjectName(QLatin1String(kChampionValues[i]));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The champions box goes in first and so leads the grid, followed by the leader boxes in the
    // order of m_leaders. updateScreen fills those by position, so the order here and there must
    // agree.
    QVector<QWidget*> boxes{m_champions};
    m_leaders = addLeaderBoxes(7, 3, QStringLiteral("leaders_box_%1"), false);
    boxes += QVector<QWidget*>(m_leaders.begin(), m_leaders.end());
    // Row one: champions, points, goals, assists; row two: goals-against average, wins, save percentage, shutouts.
    buildBoxGrid(boxes);
    m_table->setGeometry(0, 5, m_panel->width(), m_panel->height() - 15);
    m_table->setIconSize(QSize(45, 45));
    // Only the links inside the cells navigate.
    disconnect(m_table, &Table::itemClicked, this, &LeagueHistoryCareerScreen::OpenPlayerSlot);
}

// Places and fills the three champion lines from the box's width at the time of the call. It needs
// the labels that build created, since the results of findChild are used unchecked.
void LeagueHistoryCareerScreen::fillChampions(const LeagueHistoryCareer& career)
{
    auto* picture = m_champions->findChild<QLabel*>(QStringLiteral("_TeamPic"));
    const int cw = m_champions->width();
    // The 135 is the 70 left of the name for the logo, 60 for the title count and 5 at the right
    // edge. A box 335 wide gives a name of 200 and a count from 270 to 330. Below 155 the floor of
    // 20 keeps the width from shrinking to nothing or going negative.
    const int nameWidth = std::max(20, cw - 135);
    for (int i = 0; i < 3; ++i) {
        auto* name = m_champions->findChild<QLabel*>(QLatin1String(kChampionNames[i]));
        auto* value = m_champions->findChild<QLabel*>(QLatin1String(kChampionValues[i]));
        const LeagueHistoryChampionSlot& slot = career.champions[i];
        name->setGeometry(70, 35 + 20 * i, nameWidth, 20);
        value->setGeometry(70 + nameWidth, 35 + 20 * i, 60, 20);
        if (slot.team) {
            name->setText(leagueHistoryLink(career.tournamentView ? QStringLiteral("nationalteam")
                                                                   : QStringLiteral("team"),
                                            slot.team->id, slot.team->GetFullName(-1)));
            value->setText(QString::number(slot.titles));
        } else {
            name->setText(tr("-"));
            value->setText(tr("-"));
        }
    }
    // Only the first slot's team lends its logo. With no team or no image the picture is hidden,
    // so that the logo of an earlier subject does not stay on view.
    CTeam* first = career.champions[0].team;
    if (first && !first->GetLogo().isNull()) {
        picture->setGeometry(5, 35, 60, 60);
        picture->setPixmap(QPixmap::fromImage(first->GetLogo()));
        picture->show();
    } else {
        picture->hide();
    }
}

// Refills the page for the current subject: the season table first, then the champions box from
// the same LeagueHistoryCareer, then the leader boxes.
void LeagueHistoryCareerScreen::updateScreen()
{
    takeSubject();
    m_table->clear();
    m_table->setSortingEnabled(false);
    // The national view counts as a tournament view even when no tournament is set. From here on
    // career.tournamentView, not the members, decides the table's layout.
    const LeagueHistorySubject subject{m_tournament != nullptr || nationalView(), m_league,
                                       m_tournament};
    const LeagueHistoryCareer career = leagueHistoryCareer(subject);
    const bool nt = career.tournamentView;
    // Both layouts have ten columns, so the year can sit in column 9 in either. They differ in
    // where the figures start: column 3 after one champion, column 5 after three medal teams.
    if (!nt) {
        m_table->setColumns({100, -200, 200, 130, 130, 130, 130, 130, 1, 1},
                            {tr("YEAR"), tr("NAME"), tr("CHAMPION"), tr("GOALS / GAME"), tr("PP GOALS / GAME"),
                             tr("SH GOALS / GAME"), tr("PIM / GAME"), tr("AV. ATTEND."), QString(), QString()});
    } else {
        m_table->setColumns({75, -200, 150, 150, 150, 120, 120, 120, 120, 1},
                            {tr("YEAR"), tr("NAME"), tr("GOLD"), tr("SILVER"), tr("BRONZE"), tr("GOALS / GAME"),
                             tr("PP GOALS / GAME"), tr("SH GOALS / GAME"), tr("PIM / GAME"), QString()});
    }
    const int firstFigure = nt ? 5 : 3;
    const int yearColumn = 9;
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_table->headerItem()->setTextAlignment(c, (c < firstFigure ? Qt::AlignLeft : Qt::AlignRight) |
                                                       Qt::AlignVCenter);
    // Set on each refill, as the same table serves both layouts: column 8 is an empty filler for a
    // league but holds the penalty minutes for a tournament, and must come back into view there.
    m_table->setColumnHidden(8, !nt);
    m_table->setColumnHidden(yearColumn, true);
    for (const LeagueHistoryCareerRow& row : career.rows) {
        auto* item = new TableItem(m_table);
        setLinkCell(item, 0, leagueHistoryLink(nt ? QStringLiteral("NTSeason") : QStringLiteral("Season"), row.year,
                                               yearText(row.year)),
                    "table_click");
        item->setText(1, row.name);
        // A league row has one team cell, a tournament row three. An absent medal team shows a
        // dash, as does the champion of a season still running; a league season that is over
        // without a champion leaves the cell empty.
        const int medals = nt ? 3 : 1;
        for (int i = 0; i < medals; ++i) {
            if (row.teams[i])
                setLinkCell(item, 2 + i,
                            leagueHistoryLink(nt ? QStringLiteral("nationalteam") : QStringLiteral("Team"),
                                              row.teams[i]->id, row.teamTexts[i]),
                            "table_click");
            else if (nt || row.running)
                item->setText(2 + i, tr("-"));
        }
        // The order must follow the headers: the four figures fill columns 3 to 6 for a league,
        // with attendance in 7, and columns 5 to 8 for a tournament.
        const double figures[] = {row.goalsPerGame, row.powerPlayGoalsPerGame, row.shorthandedGoalsPerGame,
                                  row.penaltyMinutesPerGame};
        for (int i = 0; i < 4; ++i)
            item->setText(firstFigure + i, numberText(2, figures[i]));
        if (!nt)
            item->setText(7, groupedNumberText(row.attendance));
        for (int c = firstFigure; c < firstFigure + (nt ? 4 : 5); ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The plain year, kept in the hidden column as a number, is what the rows are sorted by.
        item->setData(yearColumn, Qt::DisplayRole, row.year);
    }
    // Newest year on top. sortItems also moves the header's sort indicator to the year column, and
    // setSortingEnabled sorts by that indicator, so the order holds once sorting is on.
    m_table->sortItems(yearColumn, Qt::DescendingOrder);
    m_table->setSortingEnabled(true);
    m_table->sortItems(yearColumn, Qt::DescendingOrder);
    fillChampions(career);

    // The all-time leaders: the league's career books, or the tournament's career leaders.
    QVector<TeamHistoryLeaderBox> boxes;
    if (m_league) {
        boxes = leagueHistoryCareerLeaderBoxes(m_league);
    } else if (m_tournament) {
        // One list feeds the first three boxes and a second list the other four, seven in all. The
        // order of the appends decides which box shows what.
        QList<CPlayer*> list;
        m_tournament->GetCareerLeaders(list, 520);
        for (int code : {521, 518, 519})
            boxes.append(teamHistorySeasonLeaders(list, code, 0));
        // The list is used again, so it is emptied first to keep the players of the first call out
        // of the last four boxes.
        list.clear();
        m_tournament->GetCareerLeaders(list, 611);
        boxes.append(teamHistorySeasonLeaders(list, 613, 0));
        boxes.append(teamHistorySeasonLeaders(list, 601, 0));
        boxes.append(teamHistorySeasonLeaders(list, 606, 250));
        boxes.append(teamHistorySeasonLeaders(list, 607, 0));
    }
    // Stops at the shorter of the two lists, so a differing number of results cannot index past
    // the boxes that build made.
    for (int i = 0; i < boxes.size() && i < m_leaders.size(); ++i)
        m_leaders.at(i)->showLeaders(boxes.at(i));
}
