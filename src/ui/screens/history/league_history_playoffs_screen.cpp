// LeagueHistorySeasonPlayoffsScreen: a season's post-season competition: its tables, its bracket or its series.
#include "ui/screens/history/league_history_screens.h"

#include "app/history/league_history.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/standings/standings_rows.h"
#include "foundation/column_tooltips.h"
#include "foundation/globals.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cstdint>
#include <limits>

namespace {

// Shows a season's post-season as a message, as group tables with a bracket below, as a bracket
// alone or as a list of series by round. updateScreen first returns the shared widgets to their
// plain state, then tries these forms in that order; showGroupPage and showBrackets return false
// to pass the season on. The table and its panel serve both the groups and the list, so
// putPanelOnCanvas moves them between the page and the scrolled canvas. build must create the
// message and the brackets before its closing refill, and resizeEvent refills when the size has
// changed.
QString roundTitle(int round)
{
    // Rounds are counted back from the final, so 0 is the last one played; a number other than 0,
    // 1 or 2 reads as the round of 16.
    switch (round) {
    case 0: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "FINAL");
    case 1: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "SEMI-FINALS");
    case 2: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "QUARTER-FINALS");
    default: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "ROUND OF 16");
    }
}

// What the page says for a season that has no such competition: not yet for the running season and later, none
// on record for a past one.
QString noCompetitionText(int kind, int year)
{
    // A free function has no tr() of its own, so the page's translation context is named by hand.
    const auto text = [](const char* source) {
        return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", source);
    };
    // Kinds other than 1, 2 and 3, including the default 0, are called playoffs.
    const QString name = kind == 1   ? text("pre-playoffs")
                         : kind == 2 ? text("interleague round")
                         : kind == 3 ? text("relegation round")
                                     : text("playoffs");
    // The second year is cut to two digits and padded with a zero: 2023 gives "2023/24" and 1999
    // gives "1999/00".
    const QString season = QStringLiteral("%1/%2").arg(year).arg((year + 1) % 100, 2, 10, QLatin1Char('0'));
    // Without a world there is no running season to compare with, and the text for a past season
    // is used.
    if (g_WorldState && year >= int(g_WorldState->current_year))
        return text("The %1 of the %2 season have not been drawn yet.").arg(name, season);
    return text("No %1 on record for the %2 season.").arg(name, season);
}

}  // namespace

LeagueHistorySeasonPlayoffsScreen::LeagueHistorySeasonPlayoffsScreen(QWidget* parent, int year, int kind)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistorySeasonPlayoffs, year), m_kind(kind)
{
    build();
}

LeagueHistorySeasonPlayoffsScreen::LeagueHistorySeasonPlayoffsScreen(const ScreenHistoryEntry& entry,
                                                                     QWidget* parent)
    : LeagueHistoryPage(parent, ScreenId::LeagueHistorySeasonPlayoffs, entry), m_kind(historyInt(entry, 3, 0))
{
    build();
}

void LeagueHistorySeasonPlayoffsScreen::saveHistoryState()
{
    // The order is fixed: after the league and the tournament the year lands at place 2 and the
    // kind at 3, where the history constructor reads it.
    pushPageHistory({m_year, m_kind});
}

void LeagueHistorySeasonPlayoffsScreen::build()
{
    buildFrame(5);
    m_table->setGeometry(0, 5, m_panel->width(), m_panel->height() - 15);
    // The rows hold clubs and series, so a click on one must not reach the frame's player slot.
    disconnect(m_table, &Table::itemClicked, this, &LeagueHistorySeasonPlayoffsScreen::OpenPlayerSlot);
    m_header->hide();
    m_message = new BackgroundLabel(this, QString());
    m_message->setObjectName(QStringLiteral("playoffs_message"));
    // The text label covers the whole box, so the box's own header is hidden if it has one.
    if (auto* title = m_message->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_messageText = new QLabel(m_message);
    m_messageText->setObjectName(QStringLiteral("playoffs_message_text"));
    m_messageText->setAlignment(Qt::AlignCenter);
    m_message->hide();
    // Has to precede updateScreen, which hides the bracket area and the board without checking
    // that they exist.
    buildBrackets();
    layoutTop();
    updateScreen();
}

void LeagueHistorySeasonPlayoffsScreen::buildBrackets()
{
    const int W = width();
    const int H = height();
    m_bracketArea = new QScrollArea(this);
    m_bracketArea->setObjectName(QStringLiteral("scheduleArea"));
    m_bracketArea->setFrameShape(QFrame::NoFrame);
    m_bracketArea->setWidgetResizable(false);
    m_bracketArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* plainStyle = new QCommonStyle;
    // setStyle does not take ownership of a style; as a child of the area it is deleted together
    // with it.
    plainStyle->setParent(m_bracketArea);
    m_bracketArea->setStyle(plainStyle);
    m_bracketArea->setGeometry(5, 5, W - 5, H - 10);
    m_bracketCanvas = new QLabel(this);
    m_bracketCanvas->setObjectName(QStringLiteral("transparent"));
    m_bracketCanvas->setGeometry(0, 0, W - 10, H - 10);
    // The scroll area takes the canvas over from the page. As the area does not resize its widget,
    // each bracket or group page sets the canvas size itself.
    m_bracketArea->setWidget(m_bracketCanvas);
    m_bracketArea->hide();
    m_brackets.build(m_bracketCanvas, QRect(5, 5, W - 5, H - 10), this,
                     [this](const QString& link) { openLinkSlot(link); });
    m_brackets.hide();
}

int LeagueHistorySeasonPlayoffsScreen::pageWidth(int contentHeight) const
{
    // Content that fits needs no scroll bar and gets the full width. Otherwise the bar's width
    // comes off: a page of 1000 with a bar of 12 leaves 988.
    if (contentHeight <= m_bracketArea->height())
        return width();
    // The style has to be applied first, or the size hint could be that of an unstyled bar.
    m_bracketArea->verticalScrollBar()->ensurePolished();
    return width() - m_bracketArea->verticalScrollBar()->sizeHint().width();
}

int LeagueHistorySeasonPlayoffsScreen::rowsHeight() const
{
    // Summed in 64 bits and capped at 65535, so a very long table cannot overflow the result.
    int64_t height = 0;
    for (int i = 0; i < m_table->topLevelItemCount(); ++i)
        height += m_table->visualItemRect(m_table->topLevelItem(i)).height();
    return int(qMin<int64_t>(height, std::numeric_limits<uint16_t>::max()));
}

void LeagueHistorySeasonPlayoffsScreen::putPanelOnCanvas(bool onCanvas)
{
    QWidget* parent = onCanvas ? static_cast<QWidget*>(m_bracketCanvas) : static_cast<QWidget*>(this);
    if (m_panel->parentWidget() != parent) {
        // setParent hides a widget, so its state is read before the move and set again after it.
        // isVisibleTo gives the panel's own state even while the page is not on screen.
        const bool shown = m_panel->isVisibleTo(m_panel->parentWidget());
        m_panel->setParent(parent);
        m_panel->setVisible(shown);
    }
    // On the canvas the caller places the panel, from the layout of the group page.
    if (!onCanvas)
        m_panel->setGeometry(5, 5, width() - 10, height() - 10);
}

bool LeagueHistorySeasonPlayoffsScreen::showBrackets(const LeagueHistoryPlayoffs& playoffs, bool tournamentView)
{
    // Worked out before a widget is touched, so a refusal leaves the page ready for the
    // round-by-round list. The closing 0 is the height of the tables above the bracket, of which
    // there are none here.
    BracketPage page = leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, width(), height(), 0);
    // A knockout without a played round stays on the round-by-round list.
    if (page.showBackground || page.showGroup || page.fills.isEmpty() ||
        (!page.showStandard && !page.showTwoConference))
        return false;
    // The two conferences' bracket is laid on a container as high as the page; its boxes end well above that, so
    // it is kept inside the scrolled area rather than bringing a scroll bar it does not need.
    if (page.showTwoConference) {
        page.twoConference.setHeight(qMin(page.twoConference.height(), m_bracketArea->height()));
        page.contentHeight = qMin(page.contentHeight, m_bracketArea->height());
    }
    // The layout depends on the width and the width on whether the content has to scroll, hence a
    // second pass when a bar takes space. A two-conference page never gets there: its height was
    // just limited to the area's, so the full width comes back.
    const int W = pageWidth(page.contentHeight);
    if (W != width()) {
        page = leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, W, height(), 0);
    }
    // The tournament is not null here, since updateScreen returns earlier for a season without
    // one.
    m_brackets.apply(page, *playoffs.tournament, m_league);
    m_bracketCanvas->setGeometry(0, 0, m_bracketArea->width() - 5, qMax(page.contentHeight, 10));
    m_bracketArea->show();
    return true;
}

bool LeagueHistorySeasonPlayoffsScreen::showGroupPage(const LeagueHistoryPlayoffs& playoffs, bool tournamentView)
{
    if (!playoffs.tournament)
        return false;
    // A trial layout without table height, only to learn whether this is a group page. The real
    // one needs the height of the filled rows and follows below.
    const BracketPage first =
        leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, width(), height(), 0);
    if (!first.showBackground)
        return false;
    // In the tournament view the tables are asked for without a league.
    const QVector<StandingsBlock> groups =
        leagueHistoryGroupTables(playoffs.tournament, m_year, tournamentView ? nullptr : m_league);
    if (groups.isEmpty() && first.fills.isEmpty())
        return false;  // nothing drawn yet: the series round by round
    const QString target = tournamentView ? QStringLiteral("nationalteam") : QStringLiteral("Team");
    // Past this point the method no longer refuses: a return of false after the move would leave
    // the panel on the canvas for the list.
    putPanelOnCanvas(true);
    m_panel->show();
    if (!groups.isEmpty())
        fillGroups(groups, target);
    // Measured after the fill. Without groups the table is still empty from updateScreen's clear
    // and the height is 0.
    const int rows = rowsHeight();
    // The group bracket's container reaches a little below the page's content height: the canvas takes it all.
    const auto contentHeight = [](const BracketPage& p) {
        // bottom() is the last pixel row inside the rectangle, so one is added: a group at 300
        // with a height of 200 has its bottom at 499 and needs 500.
        return p.showGroup ? qMax(p.contentHeight, p.group.bottom() + 1) : p.contentHeight;
    };
    BracketPage page = leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, width(), height(), rows);
    const int W = pageWidth(contentHeight(page));
    if (W != width())
        page = leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, W, height(), rows);
    // The tables' panel and the bracket under it scroll together on the canvas.
    m_canvasPanel = page.background;
    // The same rectangle stays in m_canvasPanel, from which resizeEvent puts the panel back.
    m_panel->setGeometry(m_canvasPanel);
    m_table->setGeometry(page.table);
    m_table->setVisible(!groups.isEmpty());
    m_brackets.apply(page, *playoffs.tournament, m_league);
    // Read after apply, so that the canvas also covers the container as it was really placed.
    const QRect group = m_brackets.container(BracketContainer::Group)->geometry();
    const int bottom = page.showGroup ? qMax(contentHeight(page), group.bottom() + 1) : page.contentHeight;
    m_bracketCanvas->setGeometry(0, 0, W - 10, qMax(bottom, 10));
    m_bracketArea->show();
    return true;
}

void LeagueHistorySeasonPlayoffsScreen::layoutTop()
{
    // The frame may lay itself out before build has made the message.
    if (!m_message)
        return;
    m_message->setGeometry(5, 5, width() - 10, height() - 10);
    m_messageText->setGeometry(0, 0, m_message->width(), m_message->height());
}

void LeagueHistorySeasonPlayoffsScreen::resizeEvent(QResizeEvent* event)
{
    LeagueHistoryPage::resizeEvent(event);
    // A resize can arrive before buildBrackets has run.
    if (!m_bracketArea)
        return;
    m_bracketArea->setGeometry(5, 5, width() - 5, height() - 10);
    // The pages are laid out for the page's size: a new size lays them out again; the same size keeps the tables'
    // place on the canvas, which the frame's resize would have given the whole page.
    if (m_filledSize.isValid() && m_filledSize != size())
        updateScreen();
    else if (m_panel->parentWidget() == m_bracketCanvas)
        m_panel->setGeometry(m_canvasPanel);
}

void LeagueHistorySeasonPlayoffsScreen::updateScreen()
{
    takeSubject(m_year);
    LeagueHistorySubject subject;
    subject.tournamentView = nationalView();
    subject.league = m_league;
    subject.tournament = m_tournament;
    const LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(subject, m_year, m_kind);
    m_competition = playoffs.tournament;
    // Noted for resizeEvent, which compares it with the new size. Before the first fill it is an
    // invalid size, and a resize then starts no refill.
    m_filledSize = size();
    m_table->clear();
    m_table->show();
    m_bracketArea->hide();
    m_brackets.hide();
    // A group page shown before may have left the panel on the canvas, which is hidden by now.
    putPanelOnCanvas(false);
    // A season without the competition (one before the world began, or a league that holds none) says so; an
    // empty page would read as a page that failed to load.
    const bool none = !playoffs.tournament;
    // Message and panel exclude each other: one of the two conditions is enough to show the
    // message and hide the panel.
    m_message->setVisible(playoffs.notStarted || none);
    m_panel->setVisible(!playoffs.notStarted && !none);
    m_messageText->setText(none ? noCompetitionText(m_kind, m_year) : playoffs.message);
    if (playoffs.notStarted || none)
        return;
    // Tried before the plain bracket, because showBrackets refuses a page that has a background or
    // a group part.
    if (showGroupPage(playoffs, subject.tournamentView))
        return;
    const bool bracket = showBrackets(playoffs, subject.tournamentView);
    m_panel->setVisible(!bracket);
    if (!bracket) {
        // A group page moves the table inside the panel, so the place set in build is restored for
        // the list.
        m_table->setGeometry(0, 5, m_panel->width(), m_panel->height() - 15);
        fillRounds(playoffs, subject.tournamentView);
    }
}

void LeagueHistorySeasonPlayoffsScreen::fillRounds(const LeagueHistoryPlayoffs& playoffs, bool tournamentView)
{
    const QString target = tournamentView ? QStringLiteral("nationalteam") : QStringLiteral("Team");
    m_table->setColumns({-200, -250, 60, 60, -250, 1}, {});
    // The table is shared with the group tables, which show all their columns again in fillGroups.
    m_table->setColumnHidden(5, true);
    m_table->header()->hide();
    // Starts at a value that is no round, so even a list beginning with the final, round 0, gets
    // its title. The series must come grouped by round, or a title would be repeated.
    int round = -1;
    for (const LeagueHistorySeries& s : playoffs.series) {
        if (s.round != round) {
            round = s.round;
            auto* head = new TableItem(m_table);
            auto* label = new QLabel(roundTitle(round));
            label->setObjectName(QStringLiteral("standings_table_header"));
            m_table->setItemWidget(head, 0, label);
        }
        auto* item = new TableItem(m_table);
        for (int side = 0; side < 2; ++side) {
            // The clubs stand in columns 1 and 4 with their wins in 2 and 3 between them, so a
            // series won 4 to 2 reads club, 4, 2, club.
            const int column = side == 0 ? 1 : 4;
            if (s.teams[side])
                setLinkCell(item, column, leagueHistoryLink(target, s.teams[side]->id, s.teams[side]->GetFullName(-1)),
                            "table_click");
            else
                item->setText(column, tr("-"));
            item->setData(side == 0 ? 2 : 3, Qt::DisplayRole, s.wins[side]);
            item->setTextAlignment(side == 0 ? 2 : 3, Qt::AlignCenter);
        }
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void LeagueHistorySeasonPlayoffsScreen::fillGroups(const QVector<StandingsBlock>& groups, const QString& target)
{
    // The widths of the group tables' columns by the length of their header list.
    const int count = groups.first().headers.size();
    // Sixteen widths for the longest header list. The first block decides for all groups, so the
    // list must not be empty; showGroupPage checks that before the call.
    QList<int> widths = {35, 35, -1, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
    if (count == 13 || count == 14)
        widths.removeAt(7);  // no "Loss PS"
    // Index 7 went first, so index 6 still means the same column; in the reverse order the wrong
    // width would be dropped.
    if (count == 13)
        widths.removeAt(6);  // no "OT" either
    // Cuts the rest from the end but keeps at least five: with 14 headers one removal leaves 15
    // widths and one more goes here; with 13, two removals leave 14.
    while (widths.size() > qMax(count, 5))
        widths.removeLast();
    m_table->setColumns(widths, {});
    // The series list hides column 5 of this same table.
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_table->setColumnHidden(c, false);
    m_table->header()->hide();
    const auto headerRow = [&](const QStringList& texts) {
        auto* head = new TableItem(m_table);
        // A block with more headers than the first one is cut at the table's column count, as are
        // its rows below.
        for (int i = 0; i < texts.size() && i < m_table->columnCount(); ++i) {
            auto* label = new QLabel(texts.at(i));
            label->setObjectName(QStringLiteral("standings_table_header"));
            label->setToolTip(columnHeaderToolTip(texts.at(i)));
            label->setAlignment(i == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            m_table->setItemWidget(head, i, label);
        }
    };
    for (const StandingsBlock& block : groups) {
        headerRow(block.headers);
        for (const StandingsRow& row : block.rows) {
            auto* item = new TableItem(m_table);
            for (int i = 0; i < row.cells.size() && i < m_table->columnCount(); ++i) {
                const StandingsCell& cell = row.cells.at(i);
                // Column 2 holds the name, which becomes a link only when the row has a team;
                // other rows keep plain text.
                if (i == 2 && row.team) {
                    setLinkCell(item, i, leagueHistoryLink(target, row.teamId, cell.text), "table_click");
                    continue;
                }
                // A typed value is preferred, so numbers stay numbers in the cell; the text stands
                // in when there is none.
                if (cell.value.isValid())
                    item->setData(i, Qt::DisplayRole, cell.value);
                else
                    item->setText(i, cell.text);
                if (cell.bold) {
                    QFont font = item->font(i);
                    font.setBold(true);
                    item->setFont(i, font);
                }
                if (i != 2)
                    item->setTextAlignment(i, Qt::AlignCenter);
            }
            // The skin draws the rules' separator line under a selected row.
            item->setSelected(row.separator);
            if (row.team && !row.team->GetLogo().isNull())
                item->setIcon(1, QIcon(QPixmap::fromImage(row.team->GetLogo())));
        }
    }
}

void LeagueHistorySeasonPlayoffsScreen::openTeam(CTeam*)
{
    // The page's own season goes along, so the club opens at the year shown here.
    openScreen(teamSeasonRequest(m_year));
}
