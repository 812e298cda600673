// LeagueHistorySeasonPlayoffsScreen: a season's post-season competition, its bracket or its series round by round.
#include "ui/screens/history/league_history_screens.h"

#include "app/history/league_history.h"
#include "app/standings/standings_rows.h"
#include "database/trophy_pictures.h"
#include "foundation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/screen_history.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

QString roundTitle(int round)
{
    switch (round) {
    case 0: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "FINAL");
    case 1: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "SEMI-FINALS");
    case 2: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "QUARTER-FINALS");
    default: return QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "ROUND OF 16");
    }
}

BackgroundLabelTransparent* bracketContainer(QWidget* parent, const char* name, const QRect& place)
{
    auto* container = new BackgroundLabelTransparent(parent, QString());
    container->setObjectName(QLatin1String(name));
    if (auto* title = container->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    container->setGeometry(place);
    container->hide();
    return container;
}

}  // namespace

LeagueHistorySeasonPlayoffsScreen::LeagueHistorySeasonPlayoffsScreen(QWidget* parent, int year, int kind)
    : LeagueHistoryPage(parent, kLeagueHistorySeasonPlayoffsScreenId), m_year(year), m_kind(kind)
{
    if (m_year < 0 && g_WorldState)
        m_year = g_WorldState->current_year;
    build();
}

LeagueHistorySeasonPlayoffsScreen::LeagueHistorySeasonPlayoffsScreen(const ScreenHistoryEntry& entry,
                                                                     QWidget* parent)
    : LeagueHistoryPage(parent, kLeagueHistorySeasonPlayoffsScreenId)
{
    restoreSubject(entry);
    m_year = historyInt(entry, 2, g_WorldState ? g_WorldState->current_year : 0);
    m_kind = historyInt(entry, 3, 0);
    build();
}

LeagueHistorySeasonPlayoffsScreen::~LeagueHistorySeasonPlayoffsScreen() = default;

void LeagueHistorySeasonPlayoffsScreen::saveHistoryState()
{
    QList<QVariant> values = subjectHistory();
    values << m_year << m_kind;
    pushScreenHistory(values, kLeagueHistorySeasonPlayoffsScreenId);
}

void LeagueHistorySeasonPlayoffsScreen::build()
{
    buildFrame(5);
    m_table->setGeometry(0, 5, m_panel->width(), m_panel->height() - 15);
    disconnect(m_table, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this, SLOT(OpenPlayerSlot(QTreeWidgetItem*, int)));
    m_header->hide();
    m_message = new BackgroundLabel(this, QString());
    m_message->setObjectName(QStringLiteral("playoffs_message"));
    if (auto* title = m_message->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_messageText = new QLabel(m_message);
    m_messageText->setObjectName(QStringLiteral("playoffs_message_text"));
    m_messageText->setAlignment(Qt::AlignCenter);
    m_message->hide();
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
    plainStyle->setParent(m_bracketArea);
    m_bracketArea->setStyle(plainStyle);
    m_bracketArea->setGeometry(5, 5, W - 5, H - 10);
    m_bracketCanvas = new QLabel(this);
    m_bracketCanvas->setObjectName(QStringLiteral("transparent"));
    m_bracketCanvas->setGeometry(0, 0, W - 10, H - 10);
    m_bracketArea->setWidget(m_bracketCanvas);
    m_bracketArea->hide();

    const QRect place(5, 5, W - 5, H - 10);
    m_standardBracket = bracketContainer(m_bracketCanvas, "standard_bracket", place);
    m_conferenceBracket = bracketContainer(m_bracketCanvas, "two_conference_bracket", place);
    const struct {
        BackgroundLabelTransparent* container;
        BracketContainer kind;
    } containers[] = {{m_standardBracket, BracketContainer::Standard},
                      {m_conferenceBracket, BracketContainer::TwoConference}};
    for (const auto& c : containers) {
        const QVector<BracketGridPlace> grid = bracketGrid(c.kind, c.container->width());
        // The trophies first, so that the boxes lie over them.
        for (const BracketGridPlace& p : grid) {
            if (!p.icon)
                continue;
            auto* icon = new QLabel(c.container);
            icon->setObjectName(p.name);
            icon->setGeometry(p.rect);
            icon->hide();
            m_icons.insert(p.name, icon);
        }
        for (const BracketGridPlace& p : grid) {
            if (p.icon)
                continue;
            auto* box = new PlayoffStandartLabel(c.container);
            box->setObjectName(p.name);
            box->setGeometry(p.rect);
            box->hide();
            connect(box, SIGNAL(openLabelLink(QString)), this, SLOT(openLinkSlot(QString)));
            m_boxes.insert(p.name, box);
        }
    }
    // The final of the two conferences lies over its trophy.
    if (QLabel* trophy = m_icons.value(QStringLiteral("ChampIcon1")))
        trophy->raise();
}

bool LeagueHistorySeasonPlayoffsScreen::showBrackets(const LeagueHistoryPlayoffs& playoffs, bool tournamentView)
{
    m_bracketArea->hide();
    m_standardBracket->hide();
    m_conferenceBracket->hide();
    for (QLabel* icon : qAsConst(m_icons))
        icon->hide();
    for (PlayoffStandartLabel* box : qAsConst(m_boxes))
        box->hide();
    BracketPage page = leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, width(), height(), 0);
    // Group tables and table formats stay on the round-by-round list; a knockout without a played round too.
    if (page.showBackground || page.showGroup || page.fills.isEmpty() ||
        (!page.showStandard && !page.showTwoConference))
        return false;
    if (page.contentHeight > m_bracketArea->height()) {
        m_bracketArea->verticalScrollBar()->ensurePolished();
        const int W = width() - m_bracketArea->verticalScrollBar()->sizeHint().width();
        page = leagueHistoryBracketPage(playoffs, tournamentView, m_kind, m_year, W, height(), 0);
    }
    CTournament& tournament = *playoffs.tournament;
    m_standardBracket->setVisible(page.showStandard);
    m_standardBracket->setGeometry(page.standard);
    m_conferenceBracket->setVisible(page.showTwoConference);
    m_conferenceBracket->setGeometry(page.twoConference);
    m_bracketCanvas->setGeometry(0, 0, m_bracketArea->width() - 5, qMax(page.contentHeight, 10));
    QHash<int, QList<int>> rounds;
    for (const BracketFill& fill : page.fills) {
        PlayoffStandartLabel* box = m_boxes.value(fill.label);
        if (!box)
            continue;
        QList<int> series;
        if (!fill.emptyList) {
            if (!rounds.contains(fill.round)) {
                const QVector<int32_t> numbers = tournament.GetBracketRound(uint16_t(fill.round));
                rounds.insert(fill.round, QList<int>(numbers.begin(), numbers.end()));
            }
            series = rounds.value(fill.round);
        }
        box->SetSeries(series, fill.offset, &tournament, fill.round, fill.flags.season, fill.flags.unused,
                       fill.flags.shiftScore, fill.flags.qualifier, fill.flags.relegation);
        box->show();
    }
    if (QLabel* icon = m_icons.value(page.champIcon)) {
        const QString path = playoffTrophyPicturePath(page.leagueTrophy ? m_league : nullptr);
        // Without a picture the trophy's place stays empty rather than showing an empty frame.
        if (!path.isEmpty()) {
            icon->setStyleSheet(QStringLiteral("QWidget#%1{ border-image : url(%2); }").arg(page.champIcon, path));
            icon->show();
        }
    }
    m_bracketArea->show();
    return true;
}

void LeagueHistorySeasonPlayoffsScreen::layoutTop()
{
    if (!m_message)
        return;
    m_message->setGeometry(5, 5, width() - 10, height() - 10);
    m_messageText->setGeometry(0, 0, m_message->width(), m_message->height());
}

void LeagueHistorySeasonPlayoffsScreen::updateScreen()
{
    takeSubject(m_year);
    LeagueHistorySubject subject;
    subject.tournamentView = leagueHistoryTournamentView();
    subject.league = m_league;
    subject.tournament = m_tournament;
    const LeagueHistoryPlayoffs playoffs = leagueHistoryPlayoffs(subject, m_year, m_kind);
    m_competition = playoffs.tournament;
    m_table->clear();
    m_message->setVisible(playoffs.notStarted);
    m_panel->setVisible(!playoffs.notStarted);
    m_messageText->setText(playoffs.message);
    if (playoffs.notStarted) {
        showBrackets(LeagueHistoryPlayoffs(), subject.tournamentView);
        return;
    }
    const bool bracket = showBrackets(playoffs, subject.tournamentView);
    m_panel->setVisible(!bracket);
    if (!bracket)
        fillRounds(playoffs, subject.tournamentView);
}

void LeagueHistorySeasonPlayoffsScreen::fillRounds(const LeagueHistoryPlayoffs& playoffs, bool tournamentView)
{
    const QString target = tournamentView ? QStringLiteral("nationalteam") : QStringLiteral("Team");
    const QVector<StandingsBlock> groups =
        tournamentView ? leagueHistoryGroupTables(playoffs.tournament, m_year) : QVector<StandingsBlock>();
    if (!groups.isEmpty()) {
        fillGroups(groups, playoffs, target);
        return;
    }
    m_table->setColumns({-200, -250, 60, 60, -250, 1}, {});
    m_table->setColumnHidden(5, true);
    m_table->header()->hide();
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

void LeagueHistorySeasonPlayoffsScreen::fillGroups(const QVector<StandingsBlock>& groups,
                                                   const LeagueHistoryPlayoffs& playoffs, const QString& target)
{
    // The widths of the group tables' columns by the length of their header list.
    const int count = groups.first().headers.size();
    QList<int> widths = {35, 35, -1, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
    if (count == 13 || count == 14)
        widths.removeAt(7);  // no "Loss PS"
    if (count == 13)
        widths.removeAt(6);  // no "OT" either
    while (widths.size() > qMax(count, 5))
        widths.removeLast();
    m_table->setColumns(widths, {});
    m_table->header()->hide();
    const auto headerRow = [&](const QStringList& texts) {
        auto* head = new TableItem(m_table);
        for (int i = 0; i < texts.size() && i < m_table->columnCount(); ++i) {
            auto* label = new QLabel(texts.at(i));
            label->setObjectName(QStringLiteral("standings_table_header"));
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
                if (i == 2 && row.team) {
                    setLinkCell(item, i, leagueHistoryLink(target, row.teamId, cell.text), "table_click");
                    continue;
                }
                if (cell.value.isValid())
                    item->setData(i, Qt::DisplayRole, cell.value);
                else
                    item->setText(i, cell.text);
                if (i != 2)
                    item->setTextAlignment(i, Qt::AlignCenter);
            }
            if (row.team && !row.team->GetLogo().isNull())
                item->setIcon(1, QIcon(QPixmap::fromImage(row.team->GetLogo())));
        }
    }
    // The knockout after the groups, round by round: both teams in the name column, their wins beside.
    int round = -1;
    for (const LeagueHistorySeries& s : playoffs.series) {
        if (s.round != round) {
            round = s.round;
            headerRow({QString(), QString(), roundTitle(round)});
        }
        auto* item = new TableItem(m_table);
        QStringList names;
        for (CTeam* team : s.teams)
            names << (team ? leagueHistoryLink(target, team->id, team->GetFullName(-1)) : tr("-"));
        setLinkCell(item, 2, names.join(QStringLiteral(" &ndash; ")), "table_click");
        item->setData(3, Qt::DisplayRole, s.wins[0]);
        item->setData(4, Qt::DisplayRole, s.wins[1]);
        item->setTextAlignment(3, Qt::AlignCenter);
        item->setTextAlignment(4, Qt::AlignCenter);
    }
}

void LeagueHistorySeasonPlayoffsScreen::openTeam(CTeam*)
{
    emit openTeamHistorySeasonScreen(false, m_year);
}
