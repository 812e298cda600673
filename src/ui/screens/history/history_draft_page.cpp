// HistoryDraftPage: a season's draft of a league with every pick's later figures, or the picks a club made.
#include "ui/screens/history/history_page_kinds.h"

#include "app/history/league_history_records.h"
#include "app/history/team_history.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// A club's cell of the picks: the league's in plain light text, the club's in bold.
QString draftClubLink(const CTeam* team, bool bold)
{
    return QStringLiteral("<a href=Team#%1 style=\"color: #D9E0FF;text-decoration:none%2\">%3</a>")
        .arg(team->id)
        .arg(bold ? QStringLiteral(";font-weight:bold") : QString())
        .arg(team->GetFullName(-1).toHtmlEscaped());
}

// The room a club's cell keeps at its left, clear of the figures before it.
constexpr int kClubMargin = 10;

}  // namespace

HistoryDraftPage::HistoryDraftPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope,
                                   ScreenId screenId, int year, int draftId)
    : HistoryPage(parent, screenId, scope)
{
    if (entry) {
        const int own = restoreSubject(*entry);
        year = historyInt(*entry, own, year);
        m_tableSet = historyInt(*entry, own + 1, 0) == 1 ? 1 : 0;
        draftId = historyInt(*entry, own + 2, -1);
    }
    // The club's page opens on the running season, the league's on its last recorded one.
    m_year = clubScope() ? historyPageYear(year) : year;
    m_draft = clubScope() ? nullptr : leagueHistoryDraftAt(draftId);
    build();
}

void HistoryDraftPage::turnTo(int year, int draftId)
{
    if (year < 0)
        return;
    m_year = clubScope() ? historyPageYear(year) : year;
    if (clubScope())
        return;
    m_draft = leagueHistoryDraftAt(draftId);
    m_keepDraft = m_draft != nullptr;
}

void HistoryDraftPage::saveHistoryState()
{
    pushPageHistory({m_year, m_tableSet, (m_draft ? m_draft->m_iId : -1)});
}

void HistoryDraftPage::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // the picks in their own order
    if (!clubScope())
        m_table->setIconSize(QSize(24, 14));
    m_yearBox = addSelector(0, {}, 150);
    m_yearBox->setObjectName(clubScope() ? QStringLiteral("season_box") : QStringLiteral("year_box"));
    m_setBox = addSelector(1, {tr("Skater Stats"), tr("Goalie Stats")}, 150);
    m_setBox->setObjectName(clubScope() ? QStringLiteral("stats_box") : QStringLiteral("set_box"));
    m_setBox->view()->setMinimumHeight(46);
    // The box names the set the table shows, also after a return through the history.
    m_setBox->setCurrentIndex(m_tableSet);
    connect(m_yearBox, qOverload<int>(&ComboBox::activated), this, &HistoryDraftPage::SelectYearSlot);
    connect(m_setBox, qOverload<int>(&ComboBox::activated), this, &HistoryDraftPage::TableSetSlot);
    // The first refill shows the draft the opener named.
    m_keepDraft = m_draft != nullptr;
    // The builder ends with a refill: the opener of this page refills nothing of its own.
    updateScreen();
}

void HistoryDraftPage::updateScreen()
{
    takeSubject(m_year);
    if (clubScope()) {
        m_yearBox->clear();
        for (int year : teamHistorySeasonChoices(m_team))
            m_yearBox->addItem(QStringLiteral("%1/%2").arg(year).arg(year + 1), year);
        const int current = m_yearBox->findData(m_year);
        m_yearBox->setCurrentIndex(current >= 0 ? current : 0);
        m_table->clear();
        showClubPicks();
        return;
    }
    offerLeagueSeasons();
    m_setBox->setCurrentIndex(m_tableSet);
    m_table->clear();
    showLeaguePicks();
}

void HistoryDraftPage::offerLeagueSeasons()
{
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
}

void HistoryDraftPage::showLeaguePicks()
{
    const LeagueHistoryDraftTable draft = leagueHistoryDraftPicks(m_league, m_draft, m_year, m_tableSet);
    if (draft.headers.isEmpty())
        return;
    // The two club columns are as wide as their longest name (a junior club's may be long), at least 175 px.
    QVector<QStringList> clubsOf;
    QStringList columnTexts[2];
    for (const LeagueHistoryDraftRow& row : draft.rows) {
        QStringList clubs;
        for (const CTeam* club : {row.draftingTeam, row.fromTeam})
            clubs << (club ? draftClubLink(club, false) : QString());
        for (int k = 0; k < 2; ++k)
            if (!clubs.at(k).isEmpty() && !columnTexts[k].contains(clubs.at(k)))
                columnTexts[k] << clubs.at(k);
        clubsOf.append(clubs);
    }
    setPickColumns({45, 45, 45, -120, 50, 50, 50, 50, 50, 50, 50,
                    linkColumnWidth(columnTexts[0], 175, kClubMargin, "table_click"),
                    linkColumnWidth(columnTexts[1], 175, kClubMargin, "table_click")},
                   draft.headers);
    // A season's draft is some two hundred picks of four links each: their cells are built as they come into view,
    // from the texts of the refill (the records they name may change while the page stays open).
    for (int r = 0; r < draft.rows.size(); ++r) {
        const LeagueHistoryDraftRow& row = draft.rows.at(r);
        TableItem* item = addPick(row.round, row.overall, row.position, row.cells);
        markPlayerRow(item, row.player->id, row.retired);
        const QStringList clubs = clubsOf.at(r);
        buildWhenInView(item, [this, item, player = leagueHistoryPlayerLink(*row.player), nation = row.nation, clubs] {
            setPlayerCell(item, 3, player);
            setFlagCell(item, 4, nation);
            // The club names keep clear of the figures before them.
            for (int k = 0; k < clubs.size(); ++k) {
                if (!clubs.at(k).isEmpty())
                    setLinkCell(item, 11 + k, clubs.at(k), "table_click")->setContentsMargins(kClubMargin, 0, 0, 0);
            }
        });
    }
    buildRowsInView();
}

void HistoryDraftPage::setPickColumns(const QList<int>& widths, const QStringList& labels)
{
    setHistoryColumns(m_table, widths, labels, widths.size());
    for (int c = 0; c < widths.size(); ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

TableItem* HistoryDraftPage::addPick(int round, int overall, const QString& position, const QVector<QString>& figures)
{
    auto* item = new TableItem(m_table);
    item->setData(0, Qt::DisplayRole, round);
    item->setData(1, Qt::DisplayRole, overall);
    item->setText(2, position);
    item->setTextAlignment(0, Qt::AlignCenter);
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < figures.size(); ++i) {
        item->setText(5 + i, figures.at(i));
        item->setTextAlignment(5 + i, Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

void HistoryDraftPage::showClubPicks()
{
    const TeamHistoryDraftYear picks = teamHistoryDraftPicks(m_team, m_year, m_tableSet == 1);
    QStringList froms;
    for (const TeamHistoryDraftRow& row : picks.rows)
        if (row.fromTeam)
            froms << draftClubLink(row.fromTeam, true);
    QList<int> widths{45, 45, 45, -1, 50, 50, 50, 50, 50, 50, 50, linkColumnWidth(froms, 255, kClubMargin)};
    QStringList labels{tr("RND"), tr("OVER."), tr("POS"), picks.draftName, tr("Nat"), tr("GP")};
    labels << (m_tableSet == 1 ? QStringList{tr("W"), tr("L"), tr("T/OL"), tr("GAA"), tr("SV%")}
                               : QStringList{tr("G"), tr("A"), tr("P"), tr("PIM"), tr("+/-")});
    labels << tr("FROM");
    setPickColumns(widths, labels);
    for (const TeamHistoryDraftRow& row : picks.rows) {
        TableItem* item = addPick(row.round, row.overall, row.position, row.cells);
        const Nation* nation = row.player->nation < g_NationList.size() ? g_NationList.at(row.player->nation) : nullptr;
        item->setText(4, nation ? nation->GetAbbreviation() : QString());
        item->setTextAlignment(4, Qt::AlignCenter);
        markPlayerRow(item, row.player->id, row.retired);
        buildWhenInView(item, [this, item, name = row.name,
                               from = row.fromTeam ? draftClubLink(row.fromTeam, true) : QString()] {
            setLinkCell(item, 3, name);
            // The club's name keeps clear of the figures before it, as on the league's page.
            if (!from.isEmpty())
                setLinkCell(item, 11, from)->setContentsMargins(kClubMargin, 0, 0, 0);
        });
    }
    buildRowsInView();
}

void HistoryDraftPage::TableSetSlot(int number)
{
    m_tableSet = number == 1 ? 1 : 0;
    updateScreen();
}

void HistoryDraftPage::openLinkSlot(const QString& text)
{
    if (clubScope() || !text.contains(QLatin1String("Team"))) {
        HistoryPage::openLinkSlot(text);
        return;
    }
    // A club of the league's draft: its picks of this year.
    const int id = historyLinkNumber(text);
    if (id < 0)
        return;
    selectClub(CTeam::get(id) ? id : -1);
    g_NationalTeamsView = false;
    openScreen(ScreenRequest::teamHistorySeasonDraft(m_year).withStrip());
}
