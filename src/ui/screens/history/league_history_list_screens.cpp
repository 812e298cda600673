// The season draft, the player index, the staff index with the managers' rankings and the milestone watch of a
// league (the player index also of a tournament).
#include "ui/screens/history/league_history_record_screens.h"

#include "app/history/league_history_records.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/tables/personnel_columns.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/orders/staff_table_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

QString clubLink(const CTeam* team, const char* colour = "#3EC6EF")
{
    return QStringLiteral("<a href=Team#%1 style=\"color: %2;text-decoration:none\">%3</a>")
        .arg(team->id)
        .arg(QLatin1String(colour))
        .arg(team->GetFullName(-1).toHtmlEscaped());
}

}  // namespace

// ---- Season draft

LeagueHistorySeasonDraftScreen::LeagueHistorySeasonDraftScreen(QWidget* parent, int year, int draftId)
    : LeagueRecordPage(parent, kLeagueHistorySeasonDraftScreenId)
{
    m_year = year;
    m_draft = leagueHistoryDraftAt(draftId);
    build();
}

LeagueHistorySeasonDraftScreen::LeagueHistorySeasonDraftScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueRecordPage(parent, kLeagueHistorySeasonDraftScreenId)
{
    restoreSubject(entry);
    m_year = historyInt(entry, 2, -1);
    m_tableSet = historyInt(entry, 3, 0) == 1 ? 1 : 0;
    m_draft = leagueHistoryDraftAt(historyInt(entry, 4, -1));
    build();
}

LeagueHistorySeasonDraftScreen::~LeagueHistorySeasonDraftScreen() = default;

void LeagueHistorySeasonDraftScreen::saveHistoryState()
{
    QList<QVariant> state = subjectHistory();
    state << m_year << m_tableSet << (m_draft ? m_draft->m_iId : -1);
    pushScreenHistory(state, kLeagueHistorySeasonDraftScreenId);
}

void LeagueHistorySeasonDraftScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);
    m_table->setIconSize(QSize(24, 14));
    m_yearBox = addSelector(0, {}, 150);
    m_yearBox->setObjectName(QStringLiteral("year_box"));
    m_setBox = addSelector(1, {tr("Skater Stats"), tr("Goalie Stats")}, 150);
    m_setBox->setObjectName(QStringLiteral("set_box"));
    m_setBox->view()->setMinimumHeight(46);
    // The box names the set the table shows, also after a return through the history.
    m_setBox->setCurrentIndex(m_tableSet);
    connect(m_yearBox, qOverload<int>(&ComboBox::activated), this, &LeagueHistorySeasonDraftScreen::SelectYearSlot);
    connect(m_setBox, qOverload<int>(&ComboBox::activated), this, &LeagueHistorySeasonDraftScreen::TableSetSlot);
    // The first refill shows the draft the opener named.
    m_keepDraft = m_draft != nullptr;
    // The builder ends with a refill: the opener of this page refills nothing of its own.
    updateScreen();
}

void LeagueHistorySeasonDraftScreen::updateScreen()
{
    takeSubject(m_year);
    if (m_keepDraft)
        m_keepDraft = false;
    else
        m_draft = m_league ? leagueHistoryDraftAt(m_league->GetDraftIndex()) : nullptr;
    if (!m_draft && m_league)
        m_draft = leagueHistoryDraftAt(m_league->GetDraftIndex());

    QVector<int> years = leagueHistoryDraftSeasons(m_league);
    // A season the league's table does not list (a player's draft link) is offered too, so the box always names
    // the year whose draft the table shows.
    if (m_year >= 0 && !years.contains(m_year)) {
        years.append(m_year);
        std::sort(years.begin(), years.end());
    }
    if (m_year < 0 && !years.isEmpty())
        m_year = years.last();
    m_yearBox->clear();
    for (int y : qAsConst(years))
        m_yearBox->addItem(QStringLiteral("%1/%2").arg(y).arg(y + 1), y);
    m_yearBox->setCurrentIndex(std::max(0, int(years.indexOf(m_year))));
    m_setBox->setCurrentIndex(m_tableSet);

    m_table->clear();
    const LeagueHistoryDraftTable draft = leagueHistoryDraftPicks(m_league, m_draft, m_year, m_tableSet);
    if (draft.headers.isEmpty())
        return;
    setHistoryColumns(m_table, {45, 45, 45, -120, 50, 50, 50, 50, 50, 50, 50, 175, 175}, draft.headers, 13,
                    kRetiredColumn + 1);
    for (int c = 0; c < 13; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (const LeagueHistoryDraftRow& row : draft.rows) {
        auto* item = new TableItem(m_table);
        item->setData(0, Qt::DisplayRole, row.round);
        item->setData(1, Qt::DisplayRole, row.overall);
        item->setText(2, row.position);
        setPlayerCell(item, 3, row.player);
        setFlagCell(item, 4, row.nation);
        for (int i = 0; i < row.cells.size(); ++i)
            item->setText(5 + i, row.cells.at(i));
        // The club names keep clear of the figures before them.
        if (row.draftingTeam)
            setLinkCell(item, 11, clubLink(row.draftingTeam, "#D9E0FF"), "table_click")->setContentsMargins(10, 0, 0, 0);
        if (row.fromTeam)
            setLinkCell(item, 12, clubLink(row.fromTeam, "#D9E0FF"), "table_click")->setContentsMargins(10, 0, 0, 0);
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 5; c <= 10; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        markPlayerRow(item, row.player->id, row.retired);
    }
}

void LeagueHistorySeasonDraftScreen::TableSetSlot(int number)
{
    m_tableSet = number == 1 ? 1 : 0;
    updateScreen();
}

void LeagueHistorySeasonDraftScreen::openLinkSlot(const QString& text)
{
    if (!text.contains(QLatin1String("Team"))) {
        LeagueRecordPage::openLinkSlot(text);
        return;
    }
    // A club of the draft: its picks of this year.
    const int id = historyLinkNumber(text);
    if (id < 0)
        return;
    g_CurrentTeam = CTeam::get(id) ? id : -1;
    g_NationalTeamsView = false;
    openScreen(ScreenRequest::teamHistorySeasonDraft(m_year).withStrip());
}

// ---- Player index

LeagueHistoryPlayerindexScreen::LeagueHistoryPlayerindexScreen(QWidget* parent)
    : LeagueRecordPage(parent, kLeagueHistoryPlayerindexScreenId)
{
    build();
}

LeagueHistoryPlayerindexScreen::LeagueHistoryPlayerindexScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueRecordPage(parent, kLeagueHistoryPlayerindexScreenId)
{
    restoreSubject(entry);
    m_content = historyInt(entry, 2, 0) == 1 ? 1 : 0;
    m_gameKind = historyInt(entry, 3, 1) == 5 ? 5 : 1;
    m_page = std::max(0, historyInt(entry, 4, 0));
    build();
}

LeagueHistoryPlayerindexScreen::~LeagueHistoryPlayerindexScreen() = default;

void LeagueHistoryPlayerindexScreen::saveHistoryState()
{
    QList<QVariant> state = subjectHistory();
    state << m_content << m_gameKind << m_page;
    pushScreenHistory(state, kLeagueHistoryPlayerindexScreenId);
}

void LeagueHistoryPlayerindexScreen::build()
{
    buildFrame();
    m_contentBox = addSelector(0, {tr("Skater"), tr("Goalies")});
    m_splitBox = addSelector(1, {tr("Regular Season"), tr("Playoffs")});
    m_contentBox->setObjectName(QStringLiteral("content_box"));
    m_splitBox->setObjectName(QStringLiteral("split_box"));
    m_contentBox->setCurrentIndex(m_content);
    m_splitBox->setCurrentIndex(m_gameKind == 5 ? 1 : 0);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this,
            &LeagueHistoryPlayerindexScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &LeagueHistoryPlayerindexScreen::TableSplitSlot);
    m_pager = new PagerLabel(m_panel);
    m_pager->setObjectName(QStringLiteral("index_pager"));
    m_pager->setGeometry(5, 7, 225, 20);
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &LeagueHistoryPlayerindexScreen::prevTab);
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &LeagueHistoryPlayerindexScreen::nextTab);
}

void LeagueHistoryPlayerindexScreen::updateScreen()
{
    takeSubject();
    m_splitBox->setVisible(!leagueHistoryTournamentView());
    m_table->setSortingEnabled(false);
    m_table->clear();
    const bool goalies = m_content == 1;
    const LeagueHistoryIndex index = leagueHistoryPlayerIndex(m_league, m_tournament, goalies, m_gameKind);
    m_rows = index.players.size();
    m_page = leagueHistoryIndexPage(m_page, m_rows);
    m_pager->SetPageOfRows(m_page, m_rows);

    const int nameWidth = g_WindowWidth >= 1360 ? (goalies ? 175 : 150) : (goalies ? 155 : 120);
    QList<int> widths{55, 50, nameWidth, 90};
    QStringList labels{QString(), tr("POS"), tr("PLAYER"), tr("FROM-TO")};
    const QStringList figures =
        goalies ? QStringList{tr("GP"), tr("MIN"), tr("W"), tr("L"), tr("T/OL"), tr("ENG"), tr("SO"), tr("GA"),
                              tr("SA"), tr("GAA"), tr("SV%"), tr("PIM")}
                : QStringList{tr("GP"), tr("G"), tr("A"), tr("PTS"), tr("PIM"), tr("+/-"), tr("PP G"), tr("PP A"),
                              tr("SH G"), tr("SH A"), tr("GWG"), tr("SOG"), tr("FO %"), tr("HIT"), tr("GvA"),
                              tr("TkA"), tr("SB")};
    const int share = std::max(40, (m_table->width() - 20 - 55 - 50 - nameWidth - 90) / int(figures.size()));
    for (const QString& f : figures) {
        widths << share;
        labels << f;
    }
    const int visible = widths.size();
    setHistoryColumns(m_table, widths, labels, visible, kRetiredColumn + 1);
    for (int c = 3; c < visible; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);

    const int first = m_page * 100;
    for (int i = first; i < index.players.size() && i < first + 100; ++i) {
        const CPlayer* p = index.players.at(i);
        auto* item = new TableItem(m_table);
        item->setData(0, Qt::DisplayRole, i + 1);
        item->setText(1, p->GetPositionShort(false));
        item->setText(2, p->GetShortName());
        if (p->retired)
            item->setForeground(1, QColor(120, 120, 120));
        item->setText(3, QStringLiteral("%1-%2").arg(p->listRank).arg(p->listRank2));
        QVector<QPair<QString, double>> cells;
        if (goalies) {
            const GoalieTotals& g = p->GoalieTotals;
            cells = {{QString::number(g.GamesPlayed), g.GamesPlayed},
                     {clockText(g.TimePlayed, true), double(g.TimePlayed)},
                     {QString::number(g.Wins), g.Wins},
                     {QString::number(g.Losses), g.Losses},
                     {QString::number(g.TiesOrOvertimeLosses), g.TiesOrOvertimeLosses},
                     {QString::number(g.EmptyNetGoalsAgainst), g.EmptyNetGoalsAgainst},
                     {QString::number(g.Shutouts), g.Shutouts},
                     {QString::number(g.GoalsAgainst), g.GoalsAgainst},
                     {QString::number(g.ShotsAgainst), g.ShotsAgainst},
                     {numberText(2, g.GoalsAgainstAverage), g.GoalsAgainstAverage},
                     {fractionText(g.SavePercentage), g.SavePercentage},
                     {QString::number(g.PenaltyMinutes), g.PenaltyMinutes}};
        } else {
            const SkaterTotals& s = p->SkaterTotals;
            const double faceoffs = s.Faceoffs > 0 ? 100.0 * s.FaceoffsWon / s.Faceoffs : 0.0;
            cells = {{QString::number(s.GamesPlayed), s.GamesPlayed},
                     {QString::number(s.Goals), s.Goals},
                     {QString::number(s.Assists), s.Assists},
                     {QString::number(s.Points), s.Points},
                     {QString::number(s.PenaltyMinutes), s.PenaltyMinutes},
                     {QString::number(s.PlusMinus), s.PlusMinus},
                     {QString::number(s.PowerPlayGoals), s.PowerPlayGoals},
                     {QString::number(s.PowerPlayAssists), s.PowerPlayAssists},
                     {QString::number(s.ShorthandedGoals), s.ShorthandedGoals},
                     {QString::number(s.ShorthandedAssists), s.ShorthandedAssists},
                     {QString::number(s.GameWinningGoals), s.GameWinningGoals},
                     {QString::number(s.Shots), s.Shots},
                     {s.Faceoffs > 0 ? numberText(1, faceoffs) : QStringLiteral("-"), faceoffs},
                     {QString::number(s.Hits), s.Hits},
                     {QString::number(s.Giveaways), s.Giveaways},
                     {QString::number(s.Takeaways), s.Takeaways},
                     {QString::number(s.ShotsBlocked), s.ShotsBlocked}};
        }
        for (int c = 0; c < cells.size(); ++c)
            setFigureCell(item, 4 + c, cells.at(c).first, cells.at(c).second);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        markPlayerRow(item, p->id, p->retired);
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(0, Qt::AscendingOrder);
}

void LeagueHistoryPlayerindexScreen::TableContentSlot(int index)
{
    m_content = index == 1 ? 1 : 0;
    updateScreen();
}

void LeagueHistoryPlayerindexScreen::TableSplitSlot(int index)
{
    if (index == 0)
        m_gameKind = 1;
    else if (index == 1)
        m_gameKind = 5;
    updateScreen();
}

void LeagueHistoryPlayerindexScreen::nextTab()
{
    if (m_page + 1 >= (m_rows + 99) / 100)
        return;
    ++m_page;
    updateScreen();
}

void LeagueHistoryPlayerindexScreen::prevTab()
{
    if (m_page <= 0)
        return;
    --m_page;
    updateScreen();
}

void LeagueHistoryPlayerindexScreen::changeTab(int value)
{
    m_page = std::max(0, value);
    updateScreen();
}

// ---- Staff index and the managers' rankings

LeagueStaffRankingScreen::LeagueStaffRankingScreen(QWidget* parent, int screenId) : LeagueRecordPage(parent, screenId)
{
    // A fresh page sorts by its score.
    g_SortColumn = world() ? 13 : 12;
    if (world())
        g_SortAscending = 1;
    buildStaffList();
}

LeagueStaffRankingScreen::LeagueStaffRankingScreen(const ScreenHistoryEntry& entry, QWidget* parent, int screenId)
    : LeagueRecordPage(parent, screenId)
{
    restoreSubject(entry);
    m_staffKind = historyInt(entry, 2, 0) == 1 ? 1 : 0;
    buildStaffList();
}

LeagueStaffRankingScreen::~LeagueStaffRankingScreen() = default;

void LeagueStaffRankingScreen::saveHistoryState()
{
    QList<QVariant> state = subjectHistory();
    state << m_staffKind;
    pushScreenHistory(state, screenId());
}

void LeagueStaffRankingScreen::updateScreen()
{
    takeSubject();
    m_staffTable->title = tr("RANKINGS");
    if (world())
        showStaff(gmLeaderboardCandidates(m_staffKind, CPersonal::get(g_CurrentManagerIndex)), PersonnelGmRankings);
    else
        showStaff(leagueHistoryStaffList(m_league, m_staffKind), PersonnelLeagueHistory);
}

// ---- Milestone watch

MilestoneWatchScreen::MilestoneWatchScreen(QWidget* parent, int goalies)
    : LeagueRecordPage(parent, kMilestoneWatchScreenId), m_goalies(goalies == 1 ? 1 : 0)
{
    build();
}

MilestoneWatchScreen::MilestoneWatchScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueRecordPage(parent, kMilestoneWatchScreenId)
{
    restoreSubject(entry);
    m_goalies = historyInt(entry, 2, 0) == 1 ? 1 : 0;
    build();
}

MilestoneWatchScreen::~MilestoneWatchScreen() = default;

void MilestoneWatchScreen::saveHistoryState()
{
    QList<QVariant> state = subjectHistory();
    state << m_goalies;
    pushScreenHistory(state, kMilestoneWatchScreenId);
}

void MilestoneWatchScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);
    m_table->setIconSize(QSize(24, 14));
}

void MilestoneWatchScreen::setGoalies()
{
    m_goalies = 1;
    updateScreen();
}

void MilestoneWatchScreen::setSkater()
{
    m_goalies = 0;
    updateScreen();
}

void MilestoneWatchScreen::openTeam(CTeam*)
{
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
}

void MilestoneWatchScreen::updateScreen()
{
    takeSubject();
    m_table->clear();
    setHistoryColumns(m_table, {-100, 55, 55, 185, 110, 110, 110},
                    {tr("PLAYER"), tr("NAT"), tr("AGE"), tr("TEAM"), tr("MILESTONE"), tr("CURRENT"), tr("NEEDS")}, 7,
                    kRetiredColumn + 1);
    for (int c = 0; c < 7; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    emit OpenProgressBar(5);
    const QVector<LeagueMilestoneSection> sections = leagueMilestones(m_league, m_goalies == 1);
    int step = 1;
    for (const LeagueMilestoneSection& section : sections) {
        emit UpdateProgressBar(step++, tr("Processing"));
        auto* title = new TableItem(m_table);
        auto* label = new HeaderLabel(this);
        label->setText(section.title);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The title row spans the table.
        title->setFirstColumnSpanned(true);
        m_table->setItemWidget(title, 0, label);
        for (const LeagueMilestoneRow& row : section.rows) {
            auto* item = new TableItem(m_table);
            setPlayerCell(item, 0, row.player);
            setFlagCell(item, 1, row.player->GetNationIndex());
            item->setData(2, Qt::DisplayRole, int(row.player->GetAge()));
            item->setTextAlignment(2, Qt::AlignCenter);
            if (row.team)
                setLinkCell(item, 3, clubLink(row.team), "table_click");
            else
                item->setText(3, QStringLiteral("-"));
            item->setText(4, row.milestone);
            item->setText(5, row.current);
            item->setText(6, row.needs);
            markPlayerRow(item, row.player->id, row.player->retired);
        }
    }
    emit UpdateProgressBar(step, tr("Processing"));
    emit CloseProgressBar();
}
