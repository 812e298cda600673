// StartGameDialog: construction, the pages and the flow between them.
#include "ui/dialogs/start_game_dialog.h"

#include "app/navigation/dialog_request.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>

// While false, the league detail page is passed through as soon as it is built; CreateScreen then
// calls ContinueSlot itself. When true, the page stays up so that the levels can be changed by
// hand.
bool StartGameDialog::s_holdLeagueDetail = false;

namespace {

// Names, positions and shows a new child widget, and hands back the same pointer with its own type
// so calls can be chained. The name matters beyond styling: removeWidgets and the slots find the
// widgets of a page by it.
template <class W>
W* place(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    // Pages are also built while the dialog is on screen, and Qt leaves a child added to a visible
    // parent hidden until it is shown.
    widget->show();
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 25)
{
    return place(new QLabel(text, parent), name, x, y, w, h);
}

// Each entry carries an integer as item data, which the Select slots read back with itemData.
// Callers that need only plain captions pass an empty list and add the texts afterwards.
ComboBox* combo(QWidget* parent, const char* name, int x, int y, int w, const QList<QPair<QString, int>>& items)
{
    auto* box = place(new ComboBox(parent), name, x, y, w, 27);
    for (const auto& item : items)
        box->addItem(item.first, item.second);
    return box;
}

}  // namespace

// Builds the frame that outlasts the single pages, meaning the start buttons and the close button,
// and then the widgets of the current page.
StartGameDialog::StartGameDialog(QWidget* parent) : QWidget(parent)
{
    // The first style sheet rule selects by this name, so the panel loses its background and
    // border if the two differ.
    setObjectName(QStringLiteral("Popup"));
    setAttribute(Qt::WA_StyledBackground);
    // The skin has no panel of its own for this window: a dark panel with light text over the start screen.
    setStyleSheet(QStringLiteral(
        "QWidget#Popup { background-color: #16212c; border: 1px solid #3aa0d8; }"
        "QLabel { color: #e8eef3; background: transparent; }"
        "QTextEdit, QTableWidget, QTreeWidget { background-color: #0f1820; color: #e8eef3; border: 1px solid #2c4356; }"
        "QHeaderView::section { background-color: #24384a; color: #ffffff; border: none; padding: 2px; }"
        "QPushButton { background-color: #24384a; color: #ffffff; border: 1px solid #3aa0d8; }"
        "QPushButton:disabled { color: #7a8a99; border-color: #2c4356; }"
        "QCheckBox { color: #e8eef3; }"));
    // Centres the fixed 900 by 550 window: a parent of 1200 by 800 gives x = 600 - 450 = 150 and y
    // = 400 - 275 = 125. Without a parent the position comes out as 0, 0.
    const int w = parent ? parent->width() : 900;
    const int h = parent ? parent->height() : 550;
    setGeometry(w / 2 - 450, h / 2 - 275, 900, 550);

    // One row for each start button. The member pointer lets a single loop connect every button to
    // its own slot.
    struct Start
    {
        const char* name;
        int x;
        const char* caption;
        void (StartGameDialog::*slot)();
        bool shown;
    };
    // Two rows share the name "openingDay". A lookup by name returns only one widget, which is why
    // ContinueSlot lists that name twice when it clears the first page.
    const Start starts[] = {
        {"continue", 620, "Current 2016", &StartGameDialog::Current2015Start, true},
        {"openingDay", 465, "Opening Day 2016", &StartGameDialog::OpeningDayStart, true},
        {"openingDay", 310, "Final 2014/2105", &StartGameDialog::Final2014Start, false},
        {"hist", 155, "Historical", &StartGameDialog::HistoricalStart, true},
    };
    for (const Start& s : starts) {
        auto* button = new QPushButton(tr(s.caption), this);
        button->setObjectName(QLatin1String(s.name));
        // The buttons stand 155 pixels apart, so a width of 150 leaves a gap of 5. The one at 620
        // is narrower and ends at 750, ahead of the close button at 760.
        button->setGeometry(s.x, 495, s.x == 620 ? 130 : 150, 26);
        button->setVisible(s.shown);
        // Which master database the start is of (the combo box on the first page shows that one's starts).
        button->setProperty("database", s.shown ? 0 : 1);
        connect(button, &QPushButton::clicked, this, s.slot);
    }
    // The way out: closing the wizard takes back what its import put in the world.
    auto* close = new QPushButton(tr("CLOSE"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(760, 495, 120, 26);
    connect(close, &QPushButton::clicked, this, &StartGameDialog::CloseSlot);
    // Has to come after the buttons: on the database page this reaches ShowDatabase, which sets
    // the visibility of the start buttons that exist by then.
    CreateScreen();
}

StartGameDialog::~StartGameDialog()
{
    // Covers the ways of going away that do not pass through CloseSlot. After CloseSlot it is a
    // second call, so discard has to tolerate being repeated.
    m_wizard.discard();
}

// A QWidget subclass with its own paintEvent must draw the style's background primitive itself,
// otherwise the panel colour and border from the style sheet do not appear.
void StartGameDialog::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Takes down the widgets of a page by name, one widget for each entry in the list. Names that
// match nothing are skipped, so a list may include widgets that are not there.
void StartGameDialog::removeWidgets(const QStringList& names)
{
    for (const QString& name : names)
        if (QWidget* widget = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
            widget->hide();
            // The widget lives on until the event loop deletes it. Clearing its name at once keeps
            // later lookups from finding it, and lets a repeated name in the list reach the next
            // widget that carries it.
            widget->setObjectName(QString());
            // Deletion is deferred because the widget may be the sender of the signal being
            // handled: a click on "hist" runs HistoricalStart, ContinueSlot and then this removal
            // of that same button.
            widget->deleteLater();
        }
}

void StartGameDialog::CloseSlot()
{
    m_wizard.discard();
    emit CloseProgressBar();
    close();
}

// Finishes the current page and moves to the next. Each step reads what it needs from the old
// widgets, removes them, sets currentPage and only then calls CreateScreen, which builds whatever
// page currentPage names.
void StartGameDialog::ContinueSlot()
{
    // Both adapters are locals whose callbacks turn the wizard's reports into signals and message
    // boxes, so they serve only the calls made during this one step.
    CallbackProgressSink progress([this](int max) { emit OpenProgressBar(max); },
                                  [this](int step, const QString& text) {
                                      emit UpdateProgressBar(step, text);
                                      pumpProgressEvents();
                                  },
                                  [this] { emit CloseProgressBar(); });
    CallbackUserMessages messages([](const QString& title, const QString& text, const QString& ok,
                                     const QString& cancel, const QString& help) {
        showMessageDialog(title, text, ok, cancel, help);
    });
    // This button is the one start button that survives the first page, where it gets the caption
    // "Continue". The pointer is checked before each use.
    auto* next = findChild<QPushButton*>(QStringLiteral("continue"));
    switch (currentPage) {
    case QuickStartWizard::DatabasePage:
        if (!m_wizard.importDatabase(progress, messages)) {
            // Nothing was read: the database page stays, and another start can be tried.
            m_wizard.resetStart();
            return;
        }
        // "continue" is left out of this list on purpose, since the later pages go on using it.
        removeWidgets({"headerBlack", "name", "_name", "author", "_author", "description", "hist", "openingDay",
                       "openingDay", "_DatabaseCombo", "_description"});
        if (next) {
            next->setText(tr("Continue"));
            // ShowDatabase hides this button while the second database is selected, so after a
            // start from there it has to be shown again.
            next->show();
        }
        // Must be set before CreateScreen. With s_holdLeagueDetail false, that call re-enters
        // ContinueSlot for the league detail page and returns with the create user page already
        // built, so nothing after it may assume the page set here.
        currentPage = QuickStartWizard::LeagueDetailPage;
        CreateScreen();
        break;
    case QuickStartWizard::LeagueDetailPage: {
        QList<int> levels;
        // Collects one level for each table row, in the order of the imported leagues. A missing
        // table gives an empty list, and a row without a combo box counts as full detail.
        for (int i = 0; leagueDetailTable && i < leagueDetailTable->rowCount(); ++i) {
            // The search is recursive, unlike the one in removeWidgets, because these boxes sit
            // inside the table and are not direct children of the dialog.
            auto* box = findChild<ComboBox*>(QStringLiteral("_LeagueDetailCombo%1").arg(i));
            levels.append(box ? box->currentIndex() : QuickStartWizard::FullDetail);
        }
        m_wizard.setDetailLevels(levels);
        removeWidgets({"headerLeagueDetail", "leagueDetailTable"});
        // The table is only scheduled for deletion, so the pointer is dropped here before it can
        // dangle.
        leagueDetailTable = nullptr;
        // currentPage still names the league detail page while the world is created. A click
        // handled during progress updates would otherwise enter this case a second time.
        if (next)
            next->setEnabled(false);
        m_wizard.createWorld(progress);
        if (next)
            next->setEnabled(true);
        emit CloseProgressBar();
        currentPage = QuickStartWizard::CreateUserPage;
        CreateScreen();
        break;
    }
    case QuickStartWizard::CreateUserPage:
        removeWidgets({"headerCreateUser", "_FirstName", "_LastName", "_NickName", "headerFirstName",
                       "headerLastName", "headerNickName", "headerBirthday", "headerNationality", "headerJob",
                       "headerPlayingExperience", "FavTeamLabel", "managerPic", "_Year", "_Month", "_Day",
                       "_NationCombo", "_JobCombo", "_PlayingExperienceCombo", "_FavTeamLeague", "_FavTeam",
                       "nextPicButton", "prevPicButton", "_fire"});
        currentPage = QuickStartWizard::SelectTeamPage;
        CreateScreen();
        break;
    case QuickStartWizard::SelectTeamPage:
        // A finished wizard is not written again. After a successful write the button is disabled;
        // after a failed one it stays enabled, so the user can try once more.
        if (!m_wizard.finished() && next)
            next->setEnabled(!m_wizard.writeQuickStart(messages));
        break;
    default:
        break;
    }
}

// Builds the widgets of the page in currentPage and sets that page's selection state to its
// starting values. It does not remove the previous page; ContinueSlot does that first.
void StartGameDialog::CreateScreen()
{
    switch (currentPage) {
    case QuickStartWizard::DatabasePage: {
        label(this, "headerBlack", tr("Select Database"), 30, 20, 150);
        // Each master database by the name its info file gives, else by its folder.
        auto* databases = place(new ComboBox(this), "_DatabaseCombo", 200, 20, 300, 27);
        const QStringList& infos = m_wizard.databaseInfoFiles();
        for (int i = 0; i < infos.size(); ++i) {
            const QString name = QuickStartWizard::readInfo(infos.at(i)).name;
            databases->addItem(name.isEmpty() ? QFileInfo(infos.at(i)).dir().dirName() : name, i);
        }
        // Setting the index from code does not emit activated, which Qt sends only for a choice by
        // the user. The details are therefore filled by the direct ShowDatabase call at the end of
        // this case.
        databases->setCurrentIndex(qBound(0, m_wizard.databaseIndex(), databases->count() - 1));
        connect(databases, qOverload<int>(&ComboBox::activated), this, &StartGameDialog::ShowDatabase);
        label(this, "name", tr("Database Name:"), 30, 60, 150);
        label(this, "_name", QString(), 200, 60, 500);
        label(this, "author", tr("Database Author:"), 30, 100, 150);
        label(this, "_author", QString(), 200, 100, 500);
        label(this, "description", tr("Description:"), 30, 150, 150);
        auto* text = place(new QTextEdit(this), "_description", 200, 150, 500, 300);
        text->setReadOnly(true);
        // Comes last because ShowDatabase looks up the labels and the text box by name and skips
        // those that do not exist yet.
        ShowDatabase(m_wizard.databaseIndex());
        break;
    }
    case QuickStartWizard::LeagueDetailPage: {
        label(this, "headerLeagueDetail", tr("League Detail"), 30, 20, 150);
        const auto& leagues = m_wizard.import().importedLeagues;
        leagueDetailTable = place(new QTableWidget(leagues.size(), 2, this), "leagueDetailTable", 50, 75, 500, 400);
        leagueDetailTable->verticalHeader()->hide();
        leagueDetailTable->setHorizontalHeaderLabels({tr("League"), tr("Detail")});
        leagueDetailTable->setColumnWidth(0, 350);
        leagueDetailTable->setColumnWidth(1, 125);
        // A null league still gets a row, with an empty name, so that row i keeps standing for
        // imported league i when the levels are read back.
        for (int i = 0; i < leagues.size(); ++i) {
            leagueDetailTable->setItem(i, 0, new QTableWidgetItem(leagues.at(i) ? leagues.at(i)->GetName() : QString()));
            auto* box = new ComboBox(leagueDetailTable);
            box->setObjectName(QStringLiteral("_LeagueDetailCombo%1").arg(i));
            // ContinueSlot passes the chosen index on as the level itself, so the order of these
            // captions must match the wizard's level numbers.
            box->addItems({tr("Low Detail"), tr("Medium Detail"), tr("Full Detail")});
            box->setCurrentIndex(QuickStartWizard::FullDetail);
            leagueDetailTable->setCellWidget(i, 1, box);
        }
        // The page is finished at once with every league at its preset.
        if (!s_holdLeagueDetail)
            ContinueSlot();
        break;
    }
    case QuickStartWizard::CreateUserPage: {
        label(this, "headerCreateUser", tr("Create User"), 30, 20, 150);
        managerPictures.clear();
        const QDir pics(QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("manager_pics")));
        for (const QFileInfo& file : pics.entryInfoList(QDir::Files, QDir::Name))
            managerPictures.append(file.filePath());
        // Starts at the first picture by file name. With an empty folder showPicture does nothing
        // and the label stays blank.
        managerPicIndex = 0;
        label(this, "managerPic", QString(), 200, 20, 117, 143)->setScaledContents(true);
        showPicture();
        connect(place(new QPushButton(QStringLiteral("<"), this), "prevPicButton", 170, 75, 25, 25),
                &QPushButton::clicked, this, &StartGameDialog::PrevPicSlot);
        connect(place(new QPushButton(QStringLiteral(">"), this), "nextPicButton", 323, 75, 25, 25),
                &QPushButton::clicked, this, &StartGameDialog::NextPicSlot);
        // Without pictures the two buttons would step through nothing.
        for (const char* name : {"prevPicButton", "nextPicButton"})
            if (auto* step = findChild<QPushButton*>(QLatin1String(name)))
                step->setVisible(!managerPictures.isEmpty());
        label(this, "headerFirstName", tr("First Name"), 30, 200, 95);
        place(new LineEdit(this), "_FirstName", 130, 200, 147, 25)->setText(tr("Joe"));
        label(this, "headerLastName", tr("Last Name"), 320, 200, 100);
        place(new LineEdit(this), "_LastName", 425, 200, 165, 25)->setText(tr("Average"));
        label(this, "headerNickName", tr("Nick Name"), 620, 200, 95);
        place(new LineEdit(this), "_NickName", 720, 200, 150, 25);
        label(this, "headerBirthday", tr("Birthday"), 30, 240, 80);
        const struct
        {
            const char* name;
            int x, w, low, high, value;
        } spins[] = {{"_Month", 130, 48, 1, 12, 1}, {"_Day", 182, 48, 1, 31, 1}, {"_Year", 234, 78, 1970, 1980, 1980}};
        for (const auto& s : spins) {
            auto* spin = place(new SpinBox(this), s.name, s.x, 240, s.w, 25);
            // The range goes first because a spin box clamps its value: with QSpinBox's default
            // range of 0 to 99, a year of 1980 would end up as 99.
            spin->setRange(s.low, s.high);
            spin->setValue(s.value);
        }
        label(this, "headerNationality", tr("Nationality"), 320, 240, 100);
        managerNation = 0;
        connect(combo(this, "_NationCombo", 425, 240, 185, quick_start_lists::nations()),
                qOverload<int>(&ComboBox::activated), this, &StartGameDialog::SelectNation);
        label(this, "headerJob", tr("Job"), 620, 240, 80);
        combo(this, "_JobCombo", 720, 240, 150, {})->addItems({tr("Teamchef"), tr("General Manager"), tr("Coach")});
        label(this, "headerPlayingExperience", tr("Playing Experience"), 30, 280, 160);
        combo(this, "_PlayingExperienceCombo", 195, 280, 175, {})
            ->addItems({tr("Non-Professional"), tr("Semi-Professional"), tr("Professional")});
        label(this, "FavTeamLabel", tr("Favourite Team"), 30, 320, 160);
        // Stays -1 until the user picks an entry, since filling the box from code does not emit
        // activated.
        favTeam = -1;
        auto* favLeague = combo(this, "_FavTeamLeague", 195, 320, 240, quick_start_lists::activeLeagues());
        // The league box shows its first entry without sending a signal, so the matching id is
        // taken from the item data here. UpdateScreen needs it to fill the team box.
        favTeamLeague = favLeague->count() ? favLeague->itemData(0).toInt() : 0;
        connect(favLeague, qOverload<int>(&ComboBox::activated), this, &StartGameDialog::SelectFavTeamLeague);
        connect(combo(this, "_FavTeam", 445, 320, 260, {}), qOverload<int>(&ComboBox::activated), this,
                &StartGameDialog::SelectFavTeam);
        auto* fire = place(new QCheckBox(tr("Can be fired"), this), "_fire", 30, 360, 160, 20);
        fire->setChecked(true);
        // Fills the favourite team box, which must exist by now: UpdateScreen returns early when
        // it cannot find it.
        UpdateScreen();
        break;
    }
    case QuickStartWizard::SelectTeamPage: {
        label(this, "headerSelectTeam", tr("Select a team"), 30, 20, 145);
        const auto leagues = quick_start_lists::playableLeagues();
        auto* league = combo(this, "_LeagueCombo", 180, 20, 240, leagues);
        connect(league, qOverload<int>(&ComboBox::activated), this, &StartGameDialog::SelectLeague);
        managerNation = 0;
        // Mirrors the entry the league box shows at first, or 0 when there is no playable league.
        shownLeague = leagues.isEmpty() ? 0 : leagues.first().second;
        selectedTeam = -1;
        rosterSet = 0;
        label(this, "_TeamLabel", tr("No Team"), 430, 20, 260);
        // Both tables carry the same object name, so they are told apart by their member pointers
        // and cannot be looked up reliably by name.
        teamList = place(new Table(this), "DBTable", 30, 75, 235, 400);
        teamList->setHeader(new Header(teamList));
        teamList->header()->setObjectName(QStringLiteral("Header"));
        teamList->setUniformRowHeights(true);
        teamList->setIconSize(QSize(70, 15));
        teamList->setSortingEnabled(true);
        connect(teamList, &Table::itemClicked, this, &StartGameDialog::ChangeTeamSlot);
        auto* sets = combo(this, "_RosterSetCombo", 720, 40, 150, {});
        sets->addItems(quick_start_lists::rosterSetNames());
        connect(sets, qOverload<int>(&ComboBox::activated), this, &StartGameDialog::SelectRosterSet);
        rosterTable = place(new Table(this), "DBTable", 275, 75, 595, 400);
        rosterTable->setHeader(new Header(rosterTable));
        rosterTable->header()->setObjectName(QStringLiteral("Header"));
        rosterTable->setIconSize(QSize(70, 15));
        rosterTable->setSortingEnabled(true);
        UpdateScreen();
        break;
    }
    default:
        break;
    }
}

// Refills the lists of the current page from the selection members. The Select slots and
// ChangeTeamSlot change a member and then call this, so the members decide what is shown and the
// widgets follow.
void StartGameDialog::UpdateScreen()
{
    if (currentPage == QuickStartWizard::SelectTeamPage && teamList && rosterTable) {
        // The club list is made again only for another league: a click on one of its rows must not free it.
        if (listedLeague != shownLeague) {
            // Remembering the listed league keeps the club list intact when only the team or the
            // roster set changes; then just the roster below is rebuilt.
            listedLeague = shownLeague;
            teamList->clear();
            teamList->setColumns({180, 35}, {tr("Team"), tr("Id")});
            for (const auto& team : quick_start_lists::teamsOfLeague(shownLeague)) {
                auto* item = new TableItem(teamList);
                item->setText(0, team.first);
                // The id is stored as a number, not as text. ChangeTeamSlot reads it back from
                // this column.
                item->setData(1, Qt::DisplayRole, team.second);
            }
            // The club list is sorted with no special column roles in force, whatever an earlier
            // sort may have set.
            clearTableSortRoles();
            teamList->sortByColumn(0, Qt::AscendingOrder);
        }

        // The roster is rebuilt on every call, columns included, because each roster set brings
        // its own widths and labels.
        rosterTable->clear();
        QList<int> widths;
        QStringList labels;
        for (const auto& column : quick_start_lists::rosterColumns(rosterSet)) {
            widths.append(column.width);
            labels.append(column.label);
        }
        rosterTable->setColumns(widths, labels);
        for (const auto& row : quick_start_lists::rosterRows(selectedTeam, rosterSet)) {
            auto* item = new TableItem(rosterTable);
            for (int c = 0; c < row.cells.size(); ++c)
                item->setData(c, Qt::DisplayRole, row.cells.at(c));
        }
        // These roles are globals, so they are set for this one sort, with position in column 0
        // and last name in column 1, and cleared straight after it.
        g_SortRolePositionName = 0;
        g_SortRoleLastName = 1;
        rosterTable->sortByColumn(1, Qt::AscendingOrder);
        clearTableSortRoles();
        auto* team = findChild<QLabel*>(QStringLiteral("_TeamLabel"));
        // The id doubles as an index into g_TeamList. The value -1, an index past the end and an
        // empty slot all give "No Team".
        if (team)
            team->setText(selectedTeam >= 0 && selectedTeam < g_TeamList.size() && g_TeamList.at(selectedTeam)
                              ? g_TeamList.at(selectedTeam)->GetFullName()
                              : tr("No Team"));
    } else if (currentPage == QuickStartWizard::CreateUserPage) {
        auto* fav = findChild<ComboBox*>(QStringLiteral("_FavTeam"));
        if (!fav)
            return;
        fav->clear();
        auto teams = quick_start_lists::teamsOfLeague(favTeamLeague);
        // This relies on the "No Team" entry being the last one, so it must happen before the sort
        // moves it among the clubs.
        teams.removeLast();  // "No Team" is no favourite
        std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& team : teams)
            fav->addItem(team.first, team.second);
    }
}

// Shows the details of one master database and the start buttons that go with it. It only
// displays: no choice is made in the wizard here, that is left to the start slots.
void StartGameDialog::ShowDatabase(int iNumber)
{
    const int shown = qBound(0, iNumber, m_wizard.databaseInfoFiles().size() - 1);
    const MasterDatabaseInfo info = QuickStartWizard::readInfo(m_wizard.databaseInfoFiles().value(shown));
    // The starts a database offers: the smaller 2014 one only its own, the current one the other three.
    const bool smaller = shown == 1;
    // Only buttons that carry the property are touched. The close button has none; an invalid
    // value would convert to 0 and hide it along with the starts of the first database.
    if (currentPage == QuickStartWizard::DatabasePage)
        for (QPushButton* start : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (start->property("database").isValid())
                start->setVisible(start->property("database").toInt() == int(smaller));
    if (auto* w = findChild<QLabel*>(QStringLiteral("_name")))
        w->setText(info.name);
    if (auto* w = findChild<QLabel*>(QStringLiteral("_author")))
        w->setText(info.author);
    if (auto* w = findChild<QTextEdit*>(QStringLiteral("_description")))
        w->setPlainText(info.description);
}

// The slot receives a row number, while the member holds the id stored with that row.
void StartGameDialog::SelectNation(int iNumber)
{
    if (auto* box = findChild<ComboBox*>(QStringLiteral("_NationCombo")))
        managerNation = box->itemData(iNumber).toInt();
}

// Here the row number itself is the roster set, so the box must list the names in the order of the
// set numbers.
void StartGameDialog::SelectRosterSet(int iNumber)
{
    rosterSet = iNumber;
    UpdateScreen();
}

void StartGameDialog::SelectFavTeamLeague(int iNumber)
{
    if (auto* box = findChild<ComboBox*>(QStringLiteral("_FavTeamLeague")))
        favTeamLeague = box->itemData(iNumber).toInt();
    UpdateScreen();
}

void StartGameDialog::SelectFavTeam(int iNumber)
{
    if (auto* box = findChild<ComboBox*>(QStringLiteral("_FavTeam")))
        favTeam = box->itemData(iNumber).toInt();
}

// The new league makes UpdateScreen rebuild the club list. The selected team is left as it is, so
// the roster keeps showing it until another club is clicked.
void StartGameDialog::SelectLeague(int iNumber)
{
    if (auto* box = findChild<ComboBox*>(QStringLiteral("_LeagueCombo")))
        shownLeague = box->itemData(iNumber).toInt();
    UpdateScreen();
}

void StartGameDialog::ChangeTeamSlot(QTreeWidgetItem* item, int column)
{
    // Only clicks on the name column select a team; a click on the id column changes nothing.
    if (!item || column != 0)
        return;
    selectedTeam = item->text(1).toInt();
    UpdateScreen();
}

void StartGameDialog::showPicture()
{
    auto* pic = findChild<QLabel*>(QStringLiteral("managerPic"));
    // The index is never negative, because PrevPicSlot stops at 0, so the upper bound is the only
    // check needed. It also covers an empty list.
    if (pic && managerPicIndex < managerPictures.size())
        pic->setPixmap(QPixmap(managerPictures.at(managerPicIndex)));
}

void StartGameDialog::NextPicSlot()
{
    // Stops at the last picture and does not wrap around: with three pictures, index 2 stays 2.
    if (managerPicIndex + 1 < managerPictures.size())
        ++managerPicIndex;
    showPicture();
}

void StartGameDialog::PrevPicSlot()
{
    if (managerPicIndex > 0)
        --managerPicIndex;
    showPicture();
}

// Like the other start slots, it records the kind of start first, because ContinueSlot begins the
// import straight away on the database page.
void StartGameDialog::HistoricalStart()
{
    m_wizard.chooseHistorical();
    ContinueSlot();
}

void StartGameDialog::OpeningDayStart()
{
    m_wizard.chooseOpeningDay();
    ContinueSlot();
}

void StartGameDialog::Final2014Start()
{
    m_wizard.chooseFinal2014();
    ContinueSlot();
}

// Connected to the button that later reads "Continue". The connection stays, so clicks on the
// later pages also come through here, and ContinueSlot decides by currentPage what they do.
void StartGameDialog::Current2015Start()
{
    m_wizard.chooseCurrent();
    ContinueSlot();
}
