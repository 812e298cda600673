// HistoryPage: the shared panel, table and selectors of the history pages, their link cells and row clicks.
#include "ui/screens/history/history_page.h"

#include "app/history/league_history.h"
#include "app/history/league_history_records.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/tables/personnel_columns.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/screens/history/history_style.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/screens/history/team_history_screens.h"
#include "ui/tables/personnel_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/row_widgets_in_view.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

#include <algorithm>

// Splits a page into two rows of four boxes with a panel below, 5 pixels apart. At 1000 by 800 the
// boxes are 245 by 180, the rows start at 5 and 190, and the panel starts at 375 with a height of
// 420.
HistoryBoxGrid historyBoxGrid(int width, int height)
{
    HistoryBoxGrid grid;
    const int bw = width / 4 - 5;
    const int bh = height / 4 - 20;
    for (int row = 0; row < 2; ++row) {
        const int y = row == 0 ? 5 : bh + 10;
        int x = 5;
        for (int column = 0; column < 4; ++column) {
            // The last column takes what is left, so pixels lost in the division by four do not
            // widen the right margin. At a width of 1003 it starts at 755 and is 243 wide.
            const int w = column < 3 ? bw : width - x - 5;
            grid.boxes.append(QRect(x, y, w, bh));
            x += w + 5;
        }
    }
    const int top = 2 * bh + 15;
    grid.panel = QRect(5, top, width - 10, height - top - 5);
    return grid;
}

// Stretches a box's title line over the box's present width, so it has to run again after each
// change of size. A null box or one without a title is left alone.
void fitBoxTitle(QWidget* box)
{
    // The search stops at direct children, so the title of a box nested inside this one is not
    // taken by mistake.
    if (auto* title = box ? box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly)
                          : nullptr)
        title->setGeometry(0, 5, box->width(), 20);
}

HistoryPage::HistoryPage(QWidget* parent, ScreenId screenId, HistoryScope scope)
    : ScreenBase(parent, screenId), m_scope(scope)
{
    setObjectName(QStringLiteral("HomeScreen"));
    setStyleSheet(QLatin1String(historyScreenStyle()));
    // The builders compute their layouts from width() and height(), so the page gets its place
    // before a derived constructor starts to build.
    placeInContentArea(this);
}

HistoryPage::~HistoryPage()
{
    // The table goes after this page's members: no waiting row is built on its way.
    if (m_rowsInView)
        m_rowsInView->forget();
}

// Fetches the subject afresh at the start of a refresh and prepares the shared table settings. A
// league page also announces its league or tournament with the year to the upper area, where -1
// marks the one that does not apply; a club page sends nothing from here.
void HistoryPage::takeSubject(int year)
{
    // The page's own subject, not the selection: a refresh of the page's own (its selectors) or a dialog's answer may
    // come after another club, league or view was selected.
    if (clubScope()) {
        m_team = subjectTeam();
    } else {
        const LeagueHistorySubject subject = leagueSubject();
        m_league = subject.league;
        m_tournament = subject.tournament;
        if (subject.tournamentView)
            emit updateUpperAreaInfo(-1, -1, nullptr, -1, -1, -1, false, false, year,
                                     m_tournament ? m_tournament->m_iId : -1);
        else
            emit updateUpperAreaInfo(-1, int(subjectLeague()), nullptr, -1, -1, -1, false, false, year, -1);
    }
    resetTableOrders();
}

// The subject as history values: a club is one value, a league page two. The tournament is stored
// by its place in g_TournamentList, not by its id, and -1 stands for none. restoreSubject reads
// the same layout, so the two must change together.
QList<QVariant> HistoryPage::subjectHistory() const
{
    if (clubScope())
        return {m_team ? m_team->id : -1};
    return {m_league ? int(m_league->m_iId) : -1, m_tournament ? int(g_TournamentList.indexOf(m_tournament)) : -1};
}

// The subject goes in front of the page's own values, which lets restoreSubject run without
// knowing which page it serves.
void HistoryPage::pushPageHistory(const QList<QVariant>& own)
{
    pushScreenHistory(subjectHistory() + own, screenId());
}

// Returns the index of the first value after the subject, 1 for a club and 2 for a league page.
// Derived constructors start reading their own values there.
int HistoryPage::restoreSubject(const ScreenHistoryEntry& entry)
{
    // Only a first look until the refill: the present selection decides what is shown.
    if (clubScope()) {
        m_team = teamHistoryTeamOf(entry, 0);
        return 1;
    }
    m_league = leagueHistoryLeagueAt(historyInt(entry, 0, -1));
    m_tournament = leagueHistoryTournamentAt(historyInt(entry, 1, -1));
    return 2;
}

// This asks the page's own subject and not g_NationalTeamsView, which may have changed since the
// page was opened.
bool HistoryPage::nationalView() const
{
    return clubScope() ? subject().national : leagueSubject().tournamentView;
}

LeagueHistorySubject HistoryPage::leagueSubject() const
{
    return leagueHistorySubjectOf(subject());
}

// The parameter is unused: openSubjectLink has selected the club before it calls this, and the
// request itself names none.
void HistoryPage::openTeam(CTeam*)
{
    openScreen(ScreenRequest::teamHistoryCareer().withStrip());
}

void HistoryPage::openLinkSlot(const QString& text)
{
    // Links to players and staff mean the same on every history page and are handed out by signal.
    // The rest depend on whether the page shows a league or a club.
    if (text.startsWith(QLatin1String("player")) || text.startsWith(QLatin1String("personal"))) {
        emit openLabelLink(text);
        return;
    }
    openSubjectLink(text);
}

void HistoryPage::openSubjectLink(const QString& text)
{
    if (clubScope()) {
        openClubLink(text);
        return;
    }
    const int id = historyLinkNumber(text);
    if (text.contains(QLatin1String("Season"))) {  // "Season#" and "NTSeason#" alike
        if (id >= 0)
            openScreen(ScreenRequest::leagueHistorySeason(id).withStrip());
        return;
    }
    // The word also contains "team", so the national links are told apart first, and the number is
    // then looked up among national teams instead of clubs.
    const bool national = text.contains(QLatin1String("nationalteam"));
    if (!national && !text.contains(QLatin1String("Team")) && !text.contains(QLatin1String("team")))
        return;
    if (id < 0)
        return;
    CTeam* team = clubOrNationalTeam(id, national);
    // The view is switched before the page opens, because teamHistorySelectedTeam reads this
    // global to choose between clubs and national teams. An id that matches no team selects -1.
    g_NationalTeamsView = national;
    selectClub(team ? id : -1);
    openTeam(team);
}

void HistoryPage::openClubLink(const QString& text)
{
    // This link carries two numbers: "SeasonNT#2014##7" is the year 2014 and tournament 7. A
    // missing separator, nothing behind it or a number that cannot be read ends the click without
    // effect.
    if (text.startsWith(QLatin1String("SeasonNT#"))) {
        QString rest = text;
        const int twin = rest.indexOf(QLatin1String("##"));
        if (twin < 0 || twin + 2 >= rest.size())
            return;
        bool ok = false;
        const int tournament = rest.mid(twin + 2).toInt(&ok);
        if (!ok || tournament < 0)
            return;
        // The tail has to go first, since historyLinkNumber reads everything after the first "#"
        // as one number and would reject "2014##7".
        rest.truncate(twin);
        const int year = historyLinkNumber(rest);
        // The season page keeps the tournament it is opened for, whatever is selected later.
        if (year >= 0)
            openScreen(ScreenRequest::teamHistorySeason(year).withStrip().ofTournament(tournament));
        return;
    }
    if (text.startsWith(QLatin1String("Season#"))) {
        const int year = historyLinkNumber(text);
        if (year >= 0)
            openScreen(ScreenRequest::teamHistorySeason(year).withStrip());
        return;
    }
    if (text.startsWith(QLatin1String("NatTournament#"))) {
        const int id = historyLinkNumber(text);
        if (id >= 0) {
            // The tournament reaches the career page through the global selection, while the
            // league link below carries its league in the request.
            g_CurrentTournamentIndex = id;
            openScreen(ScreenRequest::leagueHistoryCareer().withStrip());
        }
        return;
    }
    if (text.startsWith(QLatin1String("League#"))) {
        const int id = historyLinkNumber(text);
        if (id >= 0)
            openScreen(ScreenRequest::leagueHistoryCareer().withStrip().ofLeague(int(uint16_t(id))));
        return;
    }
    emit openLabelLink(text);
}

// A null player leaves the cell empty.
void HistoryPage::setPlayerCell(TableItem* item, int column, const CPlayer* player)
{
    if (player)
        setPlayerCell(item, column, leagueHistoryPlayerLink(*player));
}

void HistoryPage::setPlayerCell(TableItem* item, int column, const QString& link)
{
    setLinkCell(item, column, link)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Shows the flag, or the nation's abbreviation when it has no picture, with the name as tooltip. A
// number past the end of g_NationList gives an empty label. The item view owns the label once it
// is set as the item's widget.
void HistoryPage::setFlagCell(TableItem* item, int column, uint16_t nation)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("hof_flag"));
    label->setAlignment(Qt::AlignCenter);
    const Nation* n = nation < g_NationList.size() ? g_NationList.at(nation) : nullptr;
    if (n) {
        // The picture is fitted into 24 by 14 with its proportions kept: one of 60 by 40 becomes
        // 21 by 14.
        if (!n->GetFlag().isNull())
            label->setPixmap(n->GetFlag().scaled(24, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            label->setText(n->GetAbbreviation());
        label->setToolTip(n->GetName());
    }
    m_table->setItemWidget(item, column, label);
}

// A negative step opens the bar with the total number of steps, and later calls move it. The open
// state is remembered so that closeProgress can match it.
void HistoryPage::progress(int step, int steps)
{
    if (step < 0) {
        m_progressOpen = true;
        emit OpenProgressBar(steps);
        return;
    }
    emit UpdateProgressBar(step, tr("Processing"));
}

void HistoryPage::closeProgress()
{
    // The bar is closed just when progress opened it, so a caller may end with this even if the
    // work reported no step.
    if (!m_progressOpen)
        return;
    m_progressOpen = false;
    emit CloseProgressBar();
}

// Builds the panel and, unless plainTable is false, the header and table in it. The top is
// remembered because resizeEvent places the panel again from it. Without the plain table
// m_rowsInView is not created here.
void HistoryPage::buildFrame(int top, bool plainTable)
{
    m_panelTop = top;
    m_panel = new BackgroundLabel(this, QString());
    m_panel->setObjectName(QStringLiteral("history_box"));
    // The panel has no title: its title line stays out of the way.
    if (auto* title = m_panel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    m_panel->setGeometry(5, top, width() - 10, height() - top - 5);
    if (!plainTable)
        return;
    m_header = new Header(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_table = new Table(m_panel);
    m_table->setObjectName(QStringLiteral("NoHover"));
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setHeader(m_header);
    // While there are no selectors yet the table starts at the plain height. addSelector moves its
    // top down when the first one is added.
    m_table->setGeometry(0, tableTop(), m_panel->width(), m_panel->height() - tableTop() - 10);
    m_table->setIconSize(QSize(70, 15));
    // A header view made on its own does not react to clicks until told to, and sorting by a
    // column title needs them.
    m_header->setSectionsClickable(true);
    m_header->setSortIndicatorShown(true);
    connect(m_header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::BackSlotClicked, this, &HistoryPage::BackSlotClicked);
    connect(m_table, &Table::NextSlotClicked, this, &HistoryPage::NextSlotClicked);
    connect(m_table, &Table::ClosePlayerPopup, this, &HistoryPage::ClosePlayerPopup);
    connect(m_table, &Table::itemClicked, this, &HistoryPage::OpenPlayerSlot);
    m_rowsInView = new RowWidgetsInView(*m_table);
}

// Puts off the costly widgets of a row until it comes into view. Without the helper they are built
// at once, so a caller need not know which case holds, and an empty function is then skipped.
void HistoryPage::buildWhenInView(TableItem* item, std::function<void()> build)
{
    if (m_rowsInView)
        m_rowsInView->defer(item, std::move(build));
    else if (build)
        build();
}

void HistoryPage::buildRowsInView()
{
    if (m_rowsInView)
        m_rowsInView->buildInView();
}

// Slot 0 sits at the right edge and higher slots follow to its left, so selectors have to be added
// in slot order. In a panel 1000 wide, a box of 85 in slot 0 starts at 910, and one of 120 in slot
// 1 at 785.
ComboBox* HistoryPage::addSelector(int slot, const QStringList& items, int width)
{
    auto* box = new ComboBox(m_panel);
    // The table spans the panel's width.
    int right = m_panel->width() - 5;
    for (int i = 0; i < slot && i < m_selectors.size(); ++i)
        right -= m_selectors.at(i)->width() + 5;
    box->setGeometry(right - width, 5, width, 25);
    box->view()->setMinimumHeight(34);
    for (const QString& item : items)
        box->addItem(item);
    // The box is listed before the table is fitted, because tableTop looks at whether the list is
    // empty.
    m_selectors.append(box);
    fitTableUnderSelectors();
    return box;
}

int HistoryPage::tableTop() const
{
    return m_selectors.isEmpty() ? kPlainTableTop : kSelectorRowHeight;
}

void HistoryPage::fitTableUnderSelectors()
{
    // A page may have either table or none yet. A table that stands outside the panel is not under
    // the selector row and keeps its place.
    for (QWidget* table : {static_cast<QWidget*>(m_table), static_cast<QWidget*>(m_staffTable)}) {
        if (!table || table->parentWidget() != m_panel)
            continue;
        QRect place = table->geometry();
        // Setting the top of the rectangle keeps its bottom edge, so the table gets shorter
        // instead of sliding out of the panel.
        place.setTop(tableTop());
        table->setGeometry(place);
    }
}

// Needs m_table, which takes ownership of the label. The label is returned so that a caller can
// adjust it, as setPlayerCell does with the alignment. Its links end in openLinkSlot.
QLabel* HistoryPage::setLinkCell(TableItem* item, int column, const QString& html, const char* name)
{
    auto* label = new QLabel(html);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(label, &QLabel::linkActivated, this, &HistoryPage::openLinkSlot);
    m_table->setItemWidget(item, column, label);
    return label;
}

// Finds the width the widest link needs, never below least. With a least width of 120 and texts
// needing 90 and 145, the result is 145. The left margin counts as part of each text's width.
int HistoryPage::linkColumnWidth(const QStringList& htmls, int least, int margin, const char* name) const
{
    if (!m_table)
        return least;
    // A hidden label of the cells' name inside the table takes the look the page's style gives them.
    QLabel probe(m_table->viewport());
    probe.hide();
    probe.setObjectName(QLatin1String(name));
    probe.setTextFormat(Qt::RichText);
    probe.setContentsMargins(margin, 0, 0, 0);
    // A widget that was never shown has not taken its style yet, so without this the size hints
    // could be measured in the wrong font.
    probe.ensurePolished();
    int width = least;
    for (const QString& html : htmls) {
        probe.setText(html);
        width = std::max(width, probe.sizeHint().width());
    }
    return width;
}

// The sort roles and g_IdColumn are shared with tables of other screens, so each refresh sets them
// anew before rows are filled.
void HistoryPage::resetTableOrders()
{
    clearTableSortRoles();
    g_IdColumn = kIdColumn;
}

// A text that is just the whole number of its key is stored as a number, so that 9 sorts below 10.
// "12" with key 12 is such a case; "2.45" or a dash does not match the whole part of its key and
// stays text.
void HistoryPage::setFigureCell(TableItem* item, int column, const QString& text, double key)
{
    if (text == QString::number(qint64(key)))
        item->setData(column, Qt::DisplayRole, qint64(key));
    else
        item->setText(column, text);
    item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

// Writes what OpenPlayerSlot reads back on a click. A row that is never marked has no id and does
// not open anything.
void HistoryPage::markPlayerRow(TableItem* item, int playerId, bool retired)
{
    item->setData(kIdColumn, Qt::DisplayRole, playerId);
    item->setData(kRetiredColumn, Qt::DisplayRole, retired ? 1 : 0);
    item->isRetired = retired ? 1 : 0;
}

// Fills both lists up to count, with columns one pixel wide and empty titles, then hides those
// from hiddenFrom on. A skater index has 21 visible columns, so hiding starts at 21. The lists are
// taken by value because they grow here.
void HistoryPage::setHistoryColumns(Table* table, QList<int> widths, QStringList labels, int hiddenFrom, int count)
{
    while (widths.size() < count)
        widths << 1;
    while (labels.size() < widths.size())
        labels << QString();
    table->setColumns(widths, labels);
    for (int c = hiddenFrom; c < count; ++c)
        table->setColumnHidden(c, true);
}

void HistoryPage::setTopListHeader(const QString& nationTitle, const QString& countTitle, const QString& statTitle)
{
    // The odd columns are gaps of 20 pixels, so the data belongs in columns 0, 2, 4, 6 and 8, and
    // hiding starts at 9.
    setHistoryColumns(m_table, {70, 20, 250, 20, 60, 20, 110, 20, -100},
                      {tr("RANK"), QString(), tr("PLAYER"), QString(), nationTitle, QString(), countTitle, QString(),
                       statTitle},
                      9);
    m_table->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    // The count's and the statistic's titles stand over their figures, which start at the column's left: the
    // statistic's column takes the rest of the width, and a centred title stood far to the right of them.
    for (const int column : {6, 8})
        m_table->headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
}

// Builds the staff table in place of the plain one, so m_table stays unset. Call it from the
// derived page's constructor or later, after its members are ready: the closing updateScreen has
// to reach that page's own version.
void HistoryPage::buildStaffList()
{
    buildFrame(5, false);
    m_header = new Header(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_staffTable = new PersonnelTable(m_panel);
    m_staffTable->setObjectName(QStringLiteral("NoHover"));
    m_staffTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_staffTable->setHeader(m_header);
    m_staffTable->initSorting();
    // The history pages keep their own header look, whatever the club's colours.
    m_staffTable->useTeamColors = 0;
    // The top given here is provisional: adding the selector below fits the table under the
    // selector row and keeps its bottom edge.
    m_staffTable->setGeometry(0, 35, m_panel->width(), m_panel->height() - 42);
    m_staffTable->setIconSize(QSize(70, 15));
    connect(m_header, &Header::changeEnter, m_staffTable, &PersonnelTable::prepareTooltip);
    connect(m_staffTable, &PersonnelTable::BackSlotClicked, this, &HistoryPage::BackSlotClicked);
    connect(m_staffTable, &PersonnelTable::NextSlotClicked, this, &HistoryPage::NextSlotClicked);
    connect(m_staffTable, &QTreeWidget::itemClicked, this, &HistoryPage::OpenStaffSlot);
    m_staffKindBox = addSelector(0, {tr("General Managers"), tr("Coaches")});
    m_staffKindBox->setObjectName(QStringLiteral("staff_kind_box"));
    // The box names the list shown, also after a return through the history.
    m_staffKindBox->setCurrentIndex(m_staffKind);
    connect(m_staffKindBox, qOverload<int>(&ComboBox::activated), this, &HistoryPage::StaffKindSlot);
    // The opener of a staff page refreshes nothing of its own.
    updateScreen();
}

// Hands the list and the kind of table over first, since the sort that follows works on them, then
// shows the rows in the order kept by the shared sort globals.
void HistoryPage::showStaff(const QList<CPersonal*>& staff, int tableKind)
{
    m_staffTable->staff = staff;
    m_staffTable->tableKind = tableKind;
    // The id stands in a different column from one kind of staff table to another. This overrides
    // the players' column that takeSubject has just set.
    g_IdColumn = personnelIdColumn(tableKind);
    QHeaderView* header = m_staffTable->header();
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_staffTable->customSortByColumn(header->sortIndicatorSection());
    // The first build inserts the columns, which moves an indicator set on the empty header: set it again, so the
    // first header click turns the order the rows show.
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_staffKindBox->setCurrentIndex(m_staffKind);
    m_staffTable->show();
}

void HistoryPage::SelectYearSlot(int index)
{
    if (!m_yearBox)
        return;
    const QVariant data = m_yearBox->itemData(index);
    // An entry without a year attached is not a choice: the page keeps its year and is not
    // refreshed.
    if (!data.isValid())
        return;
    m_year = data.toInt();
    // The year is stored and announced before the refresh, so that the page is refilled for the
    // new one.
    emit updateYear(m_year);
    updateScreen();
}

void HistoryPage::StaffKindSlot(int index)
{
    m_staffKind = index == 1 ? 1 : 0;
    updateScreen();
}

void HistoryPage::OpenStaffSlot(QTreeWidgetItem* item, int)
{
    if (!item || !m_staffTable)
        return;
    // The column is looked up by the kind now shown, the same way showStaff set g_IdColumn, but
    // without relying on a global another table may have changed.
    const QVariant id = item->data(personnelIdColumn(m_staffTable->tableKind), Qt::DisplayRole);
    if (id.isNull())
        return;
    openScreen(ScreenRequest::staffInfo(id.toInt()).withStrip());
}

// Takes boxes the page has made and puts the panel under them. The boxes must be stored first,
// because layoutTop does nothing for an empty grid, and laid out next, because that sets the
// m_panelTop the frame is built from.
void HistoryPage::buildBoxGrid(const QVector<QWidget*>& boxes, bool plainTable)
{
    m_gridBoxes = boxes;
    HistoryPage::layoutTop();
    buildFrame(m_panelTop, plainTable);
}

// Makes the boxes without placing them; the layout follows in layoutTop. The name needs a place
// marker for the number, as in "game_record_%1". With toPage the links go through openLinkSlot,
// otherwise they leave the page unchanged as its own signal.
QVector<TeamHistoryLeadersBox*> HistoryPage::addLeaderBoxes(int count, int rows, const QString& name, bool toPage)
{
    QVector<TeamHistoryLeadersBox*> boxes;
    for (int k = 0; k < count; ++k) {
        auto* box = new TeamHistoryLeadersBox(this, rows);
        box->setObjectName(name.arg(k));
        if (toPage)
            connect(box, &TeamHistoryLeadersBox::openLabelLink, this, &HistoryPage::openLinkSlot);
        else
            connect(box, &TeamHistoryLeadersBox::openLabelLink, this, &HistoryPage::openLabelLink);
        boxes.append(box);
    }
    return boxes;
}

// Fills the whole page with record boxes and creates no panel, so m_panel may be null wherever the
// layout is redone.
void HistoryPage::buildRecordGrid(int count, int rows, bool toPage)
{
    m_recordBoxes = addLeaderBoxes(count, rows, QStringLiteral("game_record_%1"), toPage);
    layoutTop();
}

// Places record boxes five to a row. On a page of 1000 by 800 a box is 195 by 155; box 7 is row 1,
// column 2 and stands at 405, 165. The fifth column takes the rest of the width, here 190.
void HistoryPage::layoutTop()
{
    const int w = width() / 5 - 5;
    const int h = height() / 5 - 5;
    for (int k = 0; k < m_recordBoxes.size(); ++k) {
        const int row = k / 5, col = k % 5;
        const int x = 5 + col * (w + 5);
        m_recordBoxes[k]->setGeometry(x, 5 + row * (h + 5), col == 4 ? width() - x - 5 : w, h);
    }
    // Without a box grid m_panelTop keeps the value buildFrame was given.
    if (m_gridBoxes.isEmpty())
        return;
    const HistoryBoxGrid grid = historyBoxGrid(width(), height());
    for (int i = 0; i < m_gridBoxes.size() && i < grid.boxes.size(); ++i) {
        m_gridBoxes.at(i)->setGeometry(grid.boxes.at(i));
        fitBoxTitle(m_gridBoxes.at(i));
    }
    m_panelTop = grid.panel.top();
}

void HistoryPage::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    placeInContentArea(this);
    // The layout comes before the panel, because on a page with a box grid it works out the new
    // m_panelTop.
    layoutTop();
    if (m_panel)
        m_panel->setGeometry(5, m_panelTop, width() - 10, height() - m_panelTop - 5);
}

CTeam* teamHistorySelectedTeam(int club)
{
    return clubOrNationalTeam(club, teamHistoryNationalMode());
}

bool teamHistoryNationalMode()
{
    return g_NationalTeamsView;
}

CTeam* teamHistoryTeamOf(const ScreenHistoryEntry& entry, int index)
{
    const int id = historyInt(entry, index, -1);
    // -1 marks an entry without a club and is not looked up. An id that the list does not hold
    // gives null as well, so callers have to expect that.
    return id >= 0 ? g_TeamList.value(id) : nullptr;
}

// No subject is passed here, unlike in nationalView, which goes by the one the page was opened
// for.
bool leagueHistoryTournamentView()
{
    return leagueHistorySubject().tournamentView;
}

LeagueHistorySubject leagueHistorySubjectOf(const ScreenSubject& subject)
{
    return leagueHistorySubject(subject.league, subject.national, subject.tournament);
}

// A negative year means the world's current one. While no world is loaded it is returned as it
// came, so the result can still be negative.
int historyPageYear(int year)
{
    return year < 0 && g_WorldState ? int(g_WorldState->current_year) : year;
}

// Reads the number after the first "#": "Season#2014" gives 2014. A missing "#", nothing after it,
// other characters among the digits or a negative number all give -1, which the link handlers take
// as no target.
int historyLinkNumber(const QString& text)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0 || hash + 1 >= text.size())
        return -1;
    bool ok = false;
    const int value = text.mid(hash + 1).toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

void HistoryPage::OpenPlayerSlot(QTreeWidgetItem* item, int)
{
    // An empty id cell marks a row that stands for no player. The check is for null and not for 0,
    // because 0 passes as an id below.
    if (!item || item->data(kIdColumn, Qt::DisplayRole).isNull())
        return;
    const int id = item->data(kIdColumn, Qt::DisplayRole).toInt();
    const bool retired = item->data(kRetiredColumn, Qt::DisplayRole).toInt() == 1;
    if (id < 0)
        return;
    openScreen(ScreenRequest::playerInfo(id, retired, 0).withStrip());
}
