// LeagueRecordPage and LeagueHistoryAllstarScreen: the league's All-Star games with their career leaders.
#include "ui/screens/history/league_history_record_screens.h"

#include "app/history/league_history_records.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

// Fills the All-Star page: four boxes with the top three career leaders stand above a table of the
// league's All-Star games. Both constructors run build, which creates the boxes, places the table
// under them and ends by calling updateScreen, so a history entry has to be restored before build.
// updateScreen reads the league that takeSubject works out and rewrites the rows and the boxes. A
// clicked score comes back through openLinkSlot, which sets the program-wide selection before it
// opens the box score; other links go on to the base class.
LeagueRecordPage::LeagueRecordPage(QWidget* parent, ScreenId screenId) : HistoryPage(parent, screenId, HistoryScope::League)
{
}

// ---- All-Star games

LeagueHistoryAllstarScreen::LeagueHistoryAllstarScreen(QWidget* parent)
    : LeagueRecordPage(parent, ScreenId::LeagueHistoryAllstar)
{
    build();
}

LeagueHistoryAllstarScreen::LeagueHistoryAllstarScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueRecordPage(parent, ScreenId::LeagueHistoryAllstar)
{
    // Comes before build, whose closing refill already needs the subject.
    restoreSubject(entry);
    build();
}

LeagueHistoryAllstarScreen::~LeagueHistoryAllstarScreen() = default;

void LeagueHistoryAllstarScreen::saveHistoryState()
{
    pushPageHistory();
}

void LeagueHistoryAllstarScreen::build()
{
    // updateScreen indexes boxes 0 to 3 and rows 0 to 2, so these two counts must change together
    // with kBoxes and its loops.
    m_leaders = addLeaderBoxes(4, 3, QStringLiteral("allstar_leaders_%1"), true);
    buildBoxGrid(QVector<QWidget*>(m_leaders.begin(), m_leaders.end()));
    // Sets m_panelTop from the bottom of the boxes; the two geometries below depend on it.
    layoutTop();
    m_panel->setGeometry(5, m_panelTop, width() - 10, height() - m_panelTop - 5);
    m_table->setGeometry(0, tableTop(), m_panel->width(), m_panel->height() - tableTop() - 10);
    m_header->setSortIndicatorShown(false);
    m_table->setIconSize(QSize(50, 25));
    // The builder ends with a refill: the opener of this page refills nothing of its own.
    updateScreen();
}

void LeagueHistoryAllstarScreen::layoutTop()
{
    // One row of four leader boxes: the games table starts under it.
    HistoryPage::layoutTop();
    // The checks let this run before the boxes, the table or the panel exist. QRect::bottom() is
    // the last pixel row inside the box, so with a bottom of 104 the panel starts at 110 and five
    // rows stay free.
    if (!m_leaders.isEmpty())
        m_panelTop = m_leaders.first()->geometry().bottom() + 6;
    // Works from the page's size because the panel may still have its old one; the result equals
    // the geometry set in build.
    if (m_table && m_panel)
        m_table->setGeometry(0, tableTop(), width() - 10, height() - m_panelTop - 5 - tableTop() - 10);
}

void LeagueHistoryAllstarScreen::updateScreen()
{
    // Has to come before m_league is used for the rows and the leaders.
    takeSubject();
    m_table->clear();
    QList<int> widths{150, 125, 50, -200, 50, -200, 75};
    QStringList labels{tr("DATE"), tr("TYPE"), QStringLiteral(" "), tr("AWAY TEAM"), QStringLiteral(" "),
                       tr("HOME TEAM"), tr("SCORE")};
    m_table->setColumns(widths, labels);
    for (int c = 0; c < 6; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    m_table->headerItem()->setTextAlignment(6, Qt::AlignCenter);
    for (const LeagueAllStarRow& row : leagueAllStarRows(m_league)) {
        auto* item = new TableItem(m_table);
        item->setText(0, row.date);
        item->setText(1, row.type);
        // Both teams are used without a null check here and at humanTeam below, so each row must
        // carry both.
        item->setIcon(2, QIcon(QPixmap::fromImage(row.away->GetLogo())));
        item->setText(3, row.awayTeam);
        item->setIcon(4, QIcon(QPixmap::fromImage(row.home->GetLogo())));
        item->setText(5, row.homeTeam);
        if (row.linked) {
            QLabel* score = setLinkCell(item, 6,
                                        QStringLiteral("<a href=%1 style=\"color: #3EC6EF;text-decoration:none;"
                                                       "font-weight:bold\">%2</a>").arg(row.link, row.score),
                                        "table_click");
            // The score is a label inside the cell, so the label itself is centred; the item's
            // alignment does not reach it.
            score->setAlignment(Qt::AlignCenter);
        } else {
            item->setText(6, row.score);
        }
        for (int c : {0, 1, 3, 5})
            item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        for (int c : {2, 4, 6})
            item->setTextAlignment(c, Qt::AlignCenter);
        if (row.away->humanTeam)
            item->setForeground(3, QColor(1, 113, 165));
        if (row.home->humanTeam)
            item->setForeground(5, QColor(1, 113, 165));
    }
    struct Box {
        int code;
        const char* title;
    };
    // The order here is the order of the boxes, and the code selects both the ranking and the
    // figure shown.
    static const Box kBoxes[] = {{520, "GAMES PLAYED LEADERS"}, {521, "POINT LEADERS"}, {518, "GOAL LEADERS"},
                                 {519, "ASSIST LEADERS"}};
    for (int b = 0; b < 4; ++b) {
        m_leaders[b]->setTitle(tr(kBoxes[b].title));
        const QList<CPlayer*> list = leagueAllStarLeaders(m_league, kBoxes[b].code);
        for (int r = 0; r < 3; ++r) {
            // Past the end of the list value() gives null: with two leaders the third row shows a
            // dash.
            const CPlayer* p = list.value(r, nullptr);
            if (!p) {
                m_leaders[b]->setRow(r, tr("-"), QString());
                continue;
            }
            const SkaterTotals& s = p->SkaterTotals();
            // 520 has no test of its own and takes the last branch, so a new code without a branch
            // would show games played.
            const int figure = kBoxes[b].code == 521   ? s.Points
                               : kBoxes[b].code == 518 ? s.Goals
                               : kBoxes[b].code == 519 ? s.Assists
                                                       : s.GamesPlayed;
            m_leaders[b]->setRow(r, leagueHistoryPlayerLink(*p), QString::number(figure));
        }
    }
}

void LeagueHistoryAllstarScreen::openLinkSlot(const QString& text)
{
    if (!text.startsWith(QLatin1String("Score#"))) {
        LeagueRecordPage::openLinkSlot(text);
        return;
    }
    // "Score#game_league": the coming All-Star game's box score once it is played.
    const QStringList parts = text.mid(6).split(QLatin1Char('_'));
    // "Score#3_1" gives game 3 of league 1. A missing part reads as an empty string, fails toInt
    // and ends the method before the selection changes.
    bool gameOk = false, leagueOk = false;
    const int game = parts.value(0).toInt(&gameOk);
    const int league = parts.value(1).toInt(&leagueOk);
    const CLeague* l = leagueOk ? leagueHistoryLeagueAt(league) : nullptr;
    if (!gameOk || !l)
        return;
    // The request below is given neither game nor league, so the selection is set before it is
    // opened.
    selectLeague(uint16_t(league));
    g_CurrentGameIndex = game;
    g_CurrentTournamentIndex = -1;
    if (game >= 0 && game < l->m_lAllStarGames.size() && l->m_lAllStarGames.at(game) &&
        l->m_lAllStarGames.at(game)->m_bPlayed)
        openScreen(ScreenRequest::boxscore(true));
}
