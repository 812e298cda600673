// TeamHistorySeasonDraftScreen, TeamHistoryGameRecordsScreen, TeamHistoryAlumniScreen and
// TeamHistoryJerseyNumbersScreen: the club's draft picks by year, single-game records, alumni and numbers.
#include "ui/screens/history/team_history_screens.h"

#include "app/history/team_history.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

// ---- Draft picks by year

TeamHistorySeasonDraftScreen::TeamHistorySeasonDraftScreen(QWidget* parent, int year)
    : TeamHistoryPage(parent, kTeamHistorySeasonDraftScreenId)
{
    m_year = historyPageYear(year);
    build();
}

TeamHistorySeasonDraftScreen::TeamHistorySeasonDraftScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistorySeasonDraftScreenId)
{
    m_team = teamHistoryTeamOf(entry, 0);
    m_year = historyInt(entry, 1, historyPageYear(-1));
    m_set = historyInt(entry, 2, 0) == 1 ? 1 : 0;
    build();
}

TeamHistorySeasonDraftScreen::~TeamHistorySeasonDraftScreen() = default;

void TeamHistorySeasonDraftScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1, m_year, m_set}, kTeamHistorySeasonDraftScreenId);
}

void TeamHistorySeasonDraftScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // a table in its own order
    m_yearBox = addSelector(0, {}, 150);
    m_setBox = addSelector(1, {tr("Skater Stats"), tr("Goalie Stats")}, 150);
    m_setBox->view()->setMinimumHeight(46);
    m_yearBox->setObjectName(QStringLiteral("season_box"));
    m_setBox->setObjectName(QStringLiteral("stats_box"));
    m_setBox->setCurrentIndex(m_set);
    connect(m_yearBox, qOverload<int>(&ComboBox::activated), this, &TeamHistorySeasonDraftScreen::SelectYearSlot);
    connect(m_setBox, qOverload<int>(&ComboBox::activated), this, &TeamHistorySeasonDraftScreen::TableSetSlot);
    // The builder ends with a refresh: the opener of this page refreshes nothing of its own.
    updateScreen();
}

void TeamHistorySeasonDraftScreen::TableSetSlot(int index)
{
    m_set = index == 1 ? 1 : 0;
    updateScreen();
}

void TeamHistorySeasonDraftScreen::updateScreen()
{
    takeSelectedTeam();
    m_yearBox->clear();
    for (int year : teamHistorySeasonChoices(m_team))
        m_yearBox->addItem(QStringLiteral("%1/%2").arg(year).arg(year + 1), year);
    const int current = m_yearBox->findData(m_year);
    m_yearBox->setCurrentIndex(current >= 0 ? current : 0);
    m_table->clear();
    const TeamHistoryDraftYear picks = teamHistoryDraftPicks(m_team, m_year, m_set == 1);
    QList<int> widths{45, 45, 45, -1, 50, 50, 50, 50, 50, 50, 50, 255};
    QStringList labels{tr("RND"), tr("OVER."), tr("POS"), picks.draftName, tr("Nat"), tr("GP")};
    labels << (m_set == 1 ? QStringList{tr("W"), tr("L"), tr("T/OL"), tr("GAA"), tr("SV%")}
                          : QStringList{tr("G"), tr("A"), tr("P"), tr("PIM"), tr("+/-")});
    labels << tr("FROM");
    setHistoryColumns(m_table, widths, labels, 12);
    for (int c = 0; c < 12; ++c)
        m_table->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    for (const TeamHistoryDraftRow& row : picks.rows) {
        auto* item = new TableItem(m_table);
        item->setData(0, Qt::DisplayRole, row.round);
        item->setData(1, Qt::DisplayRole, row.overall);
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setText(2, row.position);
        setLinkCell(item, 3, row.name);
        const Nation* nation = row.player->nation < g_NationList.size() ? g_NationList.at(row.player->nation) : nullptr;
        item->setText(4, nation ? nation->GetAbbreviation() : QString());
        item->setTextAlignment(4, Qt::AlignCenter);
        for (int i = 0; i < row.cells.size(); ++i) {
            item->setText(5 + i, row.cells.at(i));
            item->setTextAlignment(5 + i, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (row.fromTeam)
            setLinkCell(item, 11, QStringLiteral("<a href=Team#%1 style=\"color: #D9E0FF;text-decoration:none;"
                                                 "font-weight:bold\">%2</a>")
                                      .arg(row.fromTeam->id)
                                      .arg(row.fromTeam->GetFullName(-1).toHtmlEscaped()));
        markPlayerRow(item, row.player->id, row.retired);
    }
}

// ---- Game records

TeamHistoryGameRecordsScreen::TeamHistoryGameRecordsScreen(QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryGameRecordsScreenId)
{
    build();
}

TeamHistoryGameRecordsScreen::TeamHistoryGameRecordsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryGameRecordsScreenId)
{
    m_team = teamHistoryTeamOf(entry, 1);
    // The variant on view is part of the history, so that back and next bring it again.
    m_rookie = historyInt(entry, 3, 0) == 1;
    m_playoffs = historyInt(entry, 4, 0) == 1;
    build();
}

TeamHistoryGameRecordsScreen::~TeamHistoryGameRecordsScreen() = default;

void TeamHistoryGameRecordsScreen::saveHistoryState()
{
    pushScreenHistory({int(g_CurrentLeagueId == 0xFFFF ? -1 : g_CurrentLeagueId), m_team ? m_team->id : -1, -1,
                       m_rookie ? 1 : 0, m_playoffs ? 1 : 0},
                      kTeamHistoryGameRecordsScreenId);
}

void TeamHistoryGameRecordsScreen::setVariant(bool rookie, bool playoffs)
{
    m_rookie = rookie;
    m_playoffs = playoffs;
}

void TeamHistoryGameRecordsScreen::build()
{
    buildRecordGrid(kTeamHistoryGameRecordKinds, 3, false);
}

void TeamHistoryGameRecordsScreen::updateScreen()
{
    takeSelectedTeam();
    if (!m_team)
        return;
    const QVector<TeamHistoryGameRecordRow> rows =
        teamHistoryGameRecords(m_team, m_rookie, m_playoffs, teamHistoryNationalMode());
    for (int k = 0; k < rows.size() && k < m_recordBoxes.size(); ++k) {
        const TeamHistoryGameRecordRow& row = rows.at(k);
        m_recordBoxes[k]->setTitle(row.title);
        m_recordBoxes[k]->setRow(0, row.name, row.value);
        m_recordBoxes[k]->setRow(1, row.opponent.isEmpty() ? QString() : tr("vs %1").arg(row.opponent.toHtmlEscaped()),
                           QString());
        m_recordBoxes[k]->setRow(2, row.date, QString());
    }
}

// ---- Alumni

TeamHistoryAlumniScreen::TeamHistoryAlumniScreen(QWidget* parent) : TeamHistoryPage(parent, kTeamHistoryAlumniScreenId)
{
    build();
}

TeamHistoryAlumniScreen::TeamHistoryAlumniScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryAlumniScreenId)
{
    m_team = teamHistoryTeamOf(entry, 0);
    m_draft = Draft::get(historyInt(entry, 1, -1));
    build();
}

TeamHistoryAlumniScreen::~TeamHistoryAlumniScreen() = default;

void TeamHistoryAlumniScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1, m_draft ? m_draft->m_iId : -1}, kTeamHistoryAlumniScreenId);
}

void TeamHistoryAlumniScreen::build()
{
    buildFrame();
    m_contentBox = addSelector(0, {tr("Active Alumni"), tr("Drafted Alumni")});
    m_draftBox = addSelector(1, {});
    m_contentBox->setObjectName(QStringLiteral("content_box"));
    m_draftBox->setObjectName(QStringLiteral("draft_box"));
    for (Draft* draft : teamHistoryAlumniDrafts(teamHistorySelectedTeam()))
        m_draftBox->addItem(draft->GetName(), draft->m_iId);
    if (m_draftBox->count() > 0)
        m_draft = Draft::get(m_draftBox->itemData(0).toInt());
    m_draftBox->hide();
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &TeamHistoryAlumniScreen::TableContentSlot);
    connect(m_draftBox, qOverload<int>(&ComboBox::activated), this, &TeamHistoryAlumniScreen::TableDraftSlot);
    // The builder ends with a refresh: the opener of this page refreshes nothing of its own.
    updateScreen();
}

void TeamHistoryAlumniScreen::TableContentSlot(int index)
{
    m_content = index == 1 ? 1 : 0;
    m_draftBox->setVisible(m_content == 1);
    updateScreen();
}

void TeamHistoryAlumniScreen::TableDraftSlot(int index)
{
    m_draft = Draft::get(m_draftBox->itemData(index).toInt());
    updateScreen();
}

void TeamHistoryAlumniScreen::updateScreen()
{
    takeSelectedTeam();
    m_table->setSortingEnabled(false);
    m_table->clear();
    const bool drafted = m_content == 1;
    QList<int> widths{50, g_WindowWidth >= 1360 ? 175 : 135, 175};
    QStringList labels{tr("POS"), tr("NAME"), drafted ? tr("YEAR DRAFTED BY") : tr("CURRENT TEAM")};
    if (drafted) {
        widths = QList<int>{50, 200, 120, -1, 100, 100};
        labels = QStringList{tr("POS"), tr("NAME"), tr("YEAR DRAFTED BY"), tr("TEAM DRAFTED BY"), tr("ROUND"),
                  tr("OVERALL PICK")};
    } else {
        const int share = std::max(40, (m_table->width() - 20 - widths[0] - widths[1] - widths[2]) / 9);
        for (const char* h : {"GP", "G", "A", "P", "PIM", "MIN", "GAA", "SHUTOUTS", "LAST SEASON"}) {
            widths << share;
            labels << tr(h);
        }
    }
    setHistoryColumns(m_table, widths, labels, widths.size());
    const QVector<TeamHistoryAlumnusRow> rows =
        drafted ? teamHistoryDraftedAlumni(m_team, m_draft) : teamHistoryActiveAlumni(m_team);
    for (const TeamHistoryAlumnusRow& row : rows) {
        auto* item = new TableItem(m_table);
        item->setText(0, row.position);
        item->setText(1, row.name);
        int c = 2;
        if (!drafted)
            item->setText(c++, row.currentTeam);
        for (const QString& cell : row.cells) {
            bool ok = false;
            const int number = cell.toInt(&ok);
            if (ok)
                item->setData(c, Qt::DisplayRole, number);
            else
                item->setText(c, cell);
            item->setTextAlignment(c, c == 3 && drafted ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
            ++c;
        }
        markPlayerRow(item, row.player->id, row.retired);
    }
    m_table->setSortingEnabled(true);
    m_table->sortItems(drafted ? 2 : 3, drafted ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// ---- Jersey numbers

TeamHistoryJerseyNumbersScreen::TeamHistoryJerseyNumbersScreen(QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryJerseyNumbersScreenId)
{
    build();
}

TeamHistoryJerseyNumbersScreen::TeamHistoryJerseyNumbersScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : TeamHistoryPage(parent, kTeamHistoryJerseyNumbersScreenId)
{
    m_team = teamHistoryTeamOf(entry, 0);
    build();
}

TeamHistoryJerseyNumbersScreen::~TeamHistoryJerseyNumbersScreen() = default;

void TeamHistoryJerseyNumbersScreen::saveHistoryState()
{
    pushScreenHistory({m_team ? m_team->id : -1}, kTeamHistoryJerseyNumbersScreenId);
}

void TeamHistoryJerseyNumbersScreen::build()
{
    buildFrame();
    m_header->setSortIndicatorShown(false);  // a table in its own order
    disconnect(m_table, &Table::itemClicked, this, &TeamHistoryJerseyNumbersScreen::OpenPlayerSlot);
    // The builder ends with a refresh: the opener of this page refreshes nothing of its own.
    updateScreen();
}

void TeamHistoryJerseyNumbersScreen::updateScreen()
{
    takeSelectedTeam();
    m_table->clear();
    m_table->setColumns({120, -1}, {tr("JERSEY NUMBER"), tr("PLAYERS")});
    for (const TeamHistoryNumberRow& row : teamHistoryJerseyNumbers(m_team)) {
        auto* item = new TableItem(m_table);
        if (row.number > 0)
            item->setText(0, QStringLiteral("#%1").arg(row.number));
        if (!row.players.isEmpty()) {
            QLabel* label = setLinkCell(item, 1, row.players);
            // The names go on as links of the program (the player's career page).
            disconnect(label, &QLabel::linkActivated, this, &TeamHistoryJerseyNumbersScreen::openLinkSlot);
            connect(label, &QLabel::linkActivated, this, &TeamHistoryJerseyNumbersScreen::openLabelLink);
        }
    }
}
