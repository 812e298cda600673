// AddManagerDialog: the page, the manager table, adding and removing managers and the OK that runs the game initialisation.
#include "ui/dialogs/add_manager_dialog.h"

#include "database/database.h"
#include "newgame/human_manager_setup.h"
#include "ui/dialogs/manager_dialog_lists.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/personal.h"
#include "ui/widgets/menu_placement.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace
{
// Lets the user set up one or more human managers on a single page and then start the game.
// m_setup holds the state: updateDialog copies its entries into the widgets and storePage copies
// them back, so switching manager, choosing a team or adding a manager stores the page first. The
// birth date and the team go straight into m_setup instead. While widgets are being filled,
// m_refreshing keeps their signals from saving a half-filled page. OK passes the online rule, the
// page and the password check, in that order, before startGame runs the initialisation.
constexpr int kSectionWidth = 1000 * 2 / 3 - 10;  // 656
constexpr int kLabelX = 25;
constexpr int kLabelWidth = kSectionWidth / 3;    // 218
constexpr int kValueX = kLabelX + kLabelWidth;    // 243
// The value column ends at 243 + 436 = 679, which leaves 10 pixels before the manager table at
// 689.
constexpr int kValueWidth = 2 * kLabelWidth;      // 436
constexpr int kRowHeight = 22;

QLabel* makeLabel(QWidget* parent, const QString& text, RowLook look, int y, int width = kLabelWidth)
{
    return makeRowLabel(parent, text, look, QRect(kLabelX, y, width, kRowHeight));
}

QCheckBox* makeBox(QWidget* parent, const QString& text, const char* name, int y)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(kValueX, y, kValueWidth, kRowHeight);
    return box;
}

LineComboBox* makeCombo(QWidget* parent, const char* name, const QRect& geometry, int popupHeight)
{
    auto* combo = new LineComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(geometry);
    combo->view()->setMinimumHeight(popupHeight);
    return combo;
}

// The object name is more than a style hook: storePage and updateDialog find these fields again by
// it and use the result without a null check, so a name must be changed in all places together.
LineEdit* makeEdit(QWidget* parent, const char* name, int y)
{
    auto* edit = new LineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(kValueX, y, kValueWidth, kRowHeight);
    return edit;
}
}  // namespace

AddManagerDialog::AddManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button)
    : ManagerSetupDialog(parent, 1000, 570, title, displayText, ok_button, cancel_button, help_button)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // Must exist before buildPage, which already asks it for the team id when it fills the team
    // menu and the reputation list.
    m_setup = std::make_unique<HumanManagerSetup>();
    buildPage();
    updateTeamMenu();
    updateDialog();
    findChild<LineEdit*>(QStringLiteral("_FirstName"))->setFocus();
}

// Defined here, where HumanManagerSetup is a complete type, as destroying the unique pointer to it
// requires.
AddManagerDialog::~AddManagerDialog() = default;

// Creates each widget once; the values come later from updateDialog. Rows are 23 apart, a height
// of 22 plus a gap of 1. Controls without a connection here, such as nation, job and fog of war,
// are picked up by the next storePage, whatever triggers it.
void AddManagerDialog::buildPage()
{
    QWidget* page = m_panel;
    makeLabel(page, tr("PERSONAL INFO"), RowLook::Header, 30, kSectionWidth);
    const struct
    {
        int y;
        const char* label;
        const char* name;
    } names[] = {{53, "First Name", "_FirstName"}, {76, "Last Name", "_LastName"}, {99, "Nick Name", "_NickName"}};
    bool alternate = false;
    for (const auto& n : names) {
        makeLabel(page, tr(n.label), alternate ? RowLook::AlternateRow : RowLook::Row, n.y);
        alternate = !alternate;
        connect(makeEdit(page, n.name, n.y), &LineEdit::editingFinished, this, [this] { saveChanges(); });
    }

    makeLabel(page, tr("Nationality"), RowLook::AlternateRow, 122);
    LineComboBox* nation = makeCombo(page, "_NationCombo", QRect(kValueX, 122, kValueWidth, kRowHeight), 298);
    fillNationCombo(nation, false);

    makeLabel(page, tr("Date of Birth"), RowLook::Row, 145);
    dayCombo = makeCombo(page, "_DayCombo", QRect(kValueX, 145, kLabelWidth / 2, kRowHeight), 298);
    monthCombo = makeCombo(page, "_MonthCombo", QRect(kValueX + kLabelWidth / 2, 145, kLabelWidth, kRowHeight), 150);
    // Day, month and year share the value column as 109 + 218 + 109 = 436, so the year starts at
    // 243 + 327 = 570 and ends flush with the other fields at 679.
    yearCombo = makeCombo(page, "_YearCombo", QRect(kValueX + 3 * kLabelWidth / 2, 145, kLabelWidth / 2, kRowHeight), 298);
    connect(dayCombo, qOverload<int>(&LineComboBox::activated), this, &AddManagerDialog::EditBirthdayDay);
    connect(monthCombo, qOverload<int>(&LineComboBox::activated), this, &AddManagerDialog::EditBirthdayMonth);
    connect(yearCombo, qOverload<int>(&LineComboBox::activated), this, &AddManagerDialog::EditBirthdayYear);

    makeLabel(page, tr("TEAM & PLAY MODE"), RowLook::Header, 189, kSectionWidth);
    makeLabel(page, tr("Play Mode"), RowLook::Row, 212);
    commissionerBox = makeBox(page, tr("Play in Commissioner Mode"), "_Commissioner", 212);
    connect(commissionerBox, &QCheckBox::stateChanged, this, [this] { saveChanges(); });
    makeLabel(page, QString(), RowLook::AlternateRow, 235);
    cannotBeFiredBox = makeBox(page, tr("Cannot be fired"), "_CannotBeFired", 235);
    fogOfWarBox = makeBox(page, tr("Fog of War"), "_FogOfWar", 258);
    fogOfWarBox->setToolTip(tr("Player attributes are not displayed. You have to use scouting reports and stats to "
                               "evaluate a player"));
    makeLabel(page, tr("Job"), RowLook::AlternateRow, 281);
    jobCombo = makeCombo(page, "_JobCombo", QRect(kValueX, 281, kValueWidth, kRowHeight), 40);
    jobCombo->addItems({tr("General Manager + Head Coach"), tr("General Manager")});

    makeLabel(page, tr("Select Team"), RowLook::Row, 304);
    teamButton = new QPushButton(page);
    teamButton->setObjectName(QStringLiteral("LeagueCombo"));
    teamButton->setGeometry(kValueX, 304, kValueWidth, kRowHeight);
    teamButton->setFixedWidth(kValueWidth);
    teamMenu = new QMenu(teamButton);
    teamMenu->setFixedWidth(kValueWidth);
    teamButton->setMenu(teamMenu);
    // Connected to the menu and not to its actions, so the connection outlasts a refill; QMenu
    // also emits this signal for actions in its submenus.
    connect(teamMenu, &QMenu::triggered, this, &AddManagerDialog::SelectTeam);
    fillTeamMenu(false);

    makeLabel(page, tr("Start Reputation"), RowLook::AlternateRow, 327);
    reputationCombo = makeCombo(page, "_ReputationCombo", QRect(kValueX, 327, kValueWidth, kRowHeight), 75);
    change_rep_combo();

    makeLabel(page, tr("PASSWORD"), RowLook::Header, 371, kSectionWidth);
    makeLabel(page, tr("Use Password for Login"), RowLook::Row, 394);
    usePasswordBox = makeBox(page, tr("Use Password"), "_UsePassword", 394);
    connect(usePasswordBox, &QCheckBox::stateChanged, this, [this] { saveChanges(); });
    makeLabel(page, tr("Enter Password"), RowLook::AlternateRow, 417);
    makeEdit(page, "_Password1", 417)->setEchoMode(QLineEdit::Password);
    makeLabel(page, tr("Confirm Password"), RowLook::Row, 440);
    LineEdit* confirm = makeEdit(page, "_Password2", 440);
    confirm->setEchoMode(QLineEdit::Password);
    // Only the confirmation field saves on leaving it. Saving after the first field would compare
    // it with a confirmation not yet typed and report a mismatch.
    connect(confirm, &LineEdit::editingFinished, this, [this] { saveChanges(); });

    QLabel* header = makeRowLabel(page, tr("ACTIVE HUMAN MANAGERS"), RowLook::Header, QRect(689, 70, 284, kRowHeight));
    header->hide();
    managerTable = new Table(page);
    managerTable->setObjectName(QStringLiteral("alternate_row_color"));
    managerTable->setGeometry(689, 93, 284, 378);
    managerTable->setUniformRowHeights(false);
    managerTable->setIconSize(QSize(26, 14));
    managerTable->setSortingEnabled(false);
    connect(managerTable, &Table::itemClicked, this, &AddManagerDialog::OpenManagerSlot);
    contextMenu = new QMenu(this);

    addManagerButton = new QPushButton(tr("ADD ADDITIONAL MANAGER"), page);
    addManagerButton->setObjectName(QStringLiteral("dialog_button_cancel"));
    addManagerButton->setGeometry(25, page->height() - 45, 210, 33);
    connect(addManagerButton, &QPushButton::clicked, this, &AddManagerDialog::addManagerSlot);
}

// Copies the widgets into the entries and lets m_setup save them. Returns false after telling the
// user about a name or password problem, and callers that must not go on with such a page check
// this. With no manager shown there is nothing to store, which counts as success.
bool AddManagerDialog::storePage()
{
    if (!m_setup->manager())
        return true;
    HumanManagerSetup::Entries& e = m_setup->entries;
    e.firstName = findChild<LineEdit*>(QStringLiteral("_FirstName"))->text();
    e.lastName = findChild<LineEdit*>(QStringLiteral("_LastName"))->text();
    e.nickName = findChild<LineEdit*>(QStringLiteral("_NickName"))->text();
    // With no nation selected currentData() is an invalid variant, which toUInt() turns into 0.
    e.nation = uint16_t(findChild<LineComboBox*>(QStringLiteral("_NationCombo"))->currentData().toUInt());
    // A combo without a selection has index -1 and falls back to job 0, as the first item does.
    e.job = jobCombo->currentIndex() <= 0 ? 0 : 1;
    e.commissioner = commissionerBox->isChecked();
    e.fogOfWar = fogOfWarBox->isChecked();
    e.cannotBeFired = cannotBeFiredBox->isChecked();
    e.reputation = reputationCombo->currentData().toInt();
    e.usePassword = usePasswordBox->isChecked();
    e.password1 = findChild<LineEdit*>(QStringLiteral("_Password1"))->text();
    e.password2 = findChild<LineEdit*>(QStringLiteral("_Password2"))->text();
    // The save runs before either problem is looked at. Names are reported first, so a page with a
    // bad name and differing passwords shows only the name message.
    const HumanManagerSetup::PasswordResult password = m_setup->saveChanges();
    if (!m_setup->namesProblem().isEmpty()) {
        // The fields stay as typed; the stored names are unchanged.
        emit openMessageDialogLong(tr("Error!"), m_setup->namesProblem(), tr("OK"), QString(), QString());
        return false;
    }
    if (password != HumanManagerSetup::PasswordResult::Mismatch)
        return true;
    // The fields stay as typed so that the user can correct them; the stored password is unchanged.
    emit openMessageDialogLong(tr("Error!"),
                               tr("The two passwords do not match. Please enter the same password in both fields."),
                               tr("OK"), QString(), QString());
    return false;
}

void AddManagerDialog::saveChanges(bool updateDialog)
{
    // setChecked emits stateChanged when updateDialog changes a box; without this test that would
    // store the page while some fields still belong to the manager shown before.
    if (m_refreshing)
        return;
    if (storePage() && updateDialog)
        this->updateDialog();
}

// Reloads the entries from m_setup and overwrites the whole page, including anything typed but not
// stored. Both password fields are left empty, so a stored password is never shown.
void AddManagerDialog::updateDialog()
{
    m_refreshing = true;
    m_setup->loadEntries();
    const HumanManagerSetup::Entries& e = m_setup->entries;
    findChild<LineEdit*>(QStringLiteral("_FirstName"))->setText(e.firstName);
    findChild<LineEdit*>(QStringLiteral("_LastName"))->setText(e.lastName);
    findChild<LineEdit*>(QStringLiteral("_NickName"))->setText(e.nickName);
    auto* nation = findChild<LineComboBox*>(QStringLiteral("_NationCombo"));
    // findData gives -1 for a nation not in the list, which leaves the combo without a selection.
    nation->setCurrentIndex(nation->findData(uint(e.nation)));
    fillDateCombos();
    cannotBeFiredBox->setChecked(e.cannotBeFired);
    fogOfWarBox->setChecked(e.fogOfWar);
    jobCombo->setCurrentIndex(e.job == 0 ? 0 : 1);
    teamButton->setText(ManagerModel::teamButtonTextFor(m_setup->teamId()));
    // The list depends on the team, so it is rebuilt before the entry's reputation is selected.
    // With a team the combo is disabled and stays on its first item.
    change_rep_combo();
    if (m_setup->teamId() < 0)
        reputationCombo->setCurrentIndex(reputationCombo->findData(e.reputation));
    usePasswordBox->setChecked(e.usePassword);
    findChild<LineEdit*>(QStringLiteral("_Password1"))->clear();
    findChild<LineEdit*>(QStringLiteral("_Password2"))->clear();
    commissionerBox->setChecked(e.commissioner);

    managerTable->hide();
    managerTable->clear();
    managerTable->setColumns({0, 0}, {tr("ACTIVE HUMAN MANAGERS"), QString()});
    // The hidden second column carries the staff id, which OpenManagerSlot reads back to know
    // whose row was clicked.
    managerTable->setColumnHidden(1, true);
    for (const HumanManagerSetup::Row& row : HumanManagerSetup::managerRows()) {
        auto* item = new QTreeWidgetItem(managerTable, {row.text, QString::number(row.staffId)});
        item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    managerTable->show();
    m_refreshing = false;
}

void AddManagerDialog::fillDateCombos()
{
    fillBirthDateCombos(dayCombo, monthCombo, yearCombo, m_setup->birth);
}

// The three birthday slots edit m_setup->birth and refill all the date combos from it, so the page
// shows the date as the edit left it. They hang on activated, which Qt emits only for a user's
// choice, so the refill does not call them again.
void AddManagerDialog::EditBirthdayYear(int index)
{
    m_setup->birth.editYear(index);
    fillDateCombos();
}

void AddManagerDialog::EditBirthdayMonth(int index)
{
    m_setup->birth.editMonth(index);
    fillDateCombos();
}

void AddManagerDialog::EditBirthdayDay(int index)
{
    m_setup->birth.editDay(index);
    fillDateCombos();
}

void AddManagerDialog::fillTeamMenu(bool rebuilt)
{
    // Leagues by name, whatever the game mode; rebuilt without the clubs any human manager has chosen.
    ::fillTeamMenu(teamMenu, ManagerModel::teamMenuFor(rebuilt, false));
    // The button text is set here too, so a chosen team shows even when SelectTeam's save fails
    // and updateDialog is skipped.
    teamButton->setText(ManagerModel::teamButtonTextFor(m_setup->teamId()));
}

void AddManagerDialog::updateTeamMenu()
{
    fillTeamMenu(true);
}

// The action's data is the team id. The page is stored before the team changes, because the
// refresh that follows would otherwise overwrite unsaved typing.
void AddManagerDialog::SelectTeam(QAction* action)
{
    if (!action)
        return;
    storePage();
    m_setup->selectTeam(action->data().toInt());
    // The reputation list must match the new team before the second save, since storePage reads
    // the reputation from this combo.
    change_rep_combo();
    saveChanges(true);
    updateTeamMenu();
}

void AddManagerDialog::change_rep_combo()
{
    // The old flag is put back rather than cleared: updateDialog calls this midway and still has
    // check boxes to set under its own guard.
    const bool refreshing = m_refreshing;
    m_refreshing = true;
    reputationCombo->clear();
    for (const ManagerModel::ReputationItem& item : ManagerModel::reputationItemsFor(m_setup->teamId()))
        reputationCombo->addItem(item.text, item.data);
    // A negative team id means no team, the only case in which the user picks the start
    // reputation.
    reputationCombo->setEnabled(m_setup->teamId() < 0);
    m_refreshing = refreshing;
}

void AddManagerDialog::OpenManagerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const int32_t staffId = item->text(1).toInt();
    if (column == 0) {
        // Stored while m_setup still points at the manager on the page; after showManager the same
        // fields would be written to the newly chosen one. No refresh is asked for, as
        // updateDialog follows anyway.
        saveChanges(false);
        m_setup->showManager(staffId);
        updateDialog();
        updateTeamMenu();
        return;
    }
    m_setup->showManager(staffId);
    openContextMenu();
}

// Offers removal only while at least two human managers exist, so the last one cannot be removed
// through this menu.
void AddManagerDialog::openContextMenu()
{
    if (HumanManagerSetup::humanManagerCount() < 2)
        return;
    // clear() deletes the action the menu owned from last time, and its connection with it, so a
    // single click never runs the slot twice.
    contextMenu->clear();
    QAction* remove = contextMenu->addAction(tr("Remove Manager"));
    connect(remove, &QAction::triggered, this, &AddManagerDialog::removeManagerSlot);
    popupMenuInWindow(contextMenu, QCursor::pos());
}

void AddManagerDialog::removeManagerSlot()
{
    // The page is not stored first, since its fields belong to the manager being removed. When
    // removeManager refuses, the page stays as it is.
    if (m_setup->removeManager()) {
        updateDialog();
        updateTeamMenu();
    }
}

void AddManagerDialog::addManagerSlot()
{
    findChild<LineEdit*>(QStringLiteral("_FirstName"))->setFocus();
    // The manager shown is kept as he stands; a password the two fields disagree on waits for a correction.
    if (!storePage())
        return;
    // The new manager becomes the one the page shows, and the team menu is rebuilt because the
    // clubs already chosen by managers are left out of it.
    m_setup->addManager();
    updateDialog();
    updateTeamMenu();
}

void AddManagerDialog::okReactionSlot()
{
    // Ignores a further press while initialiseGame is still running from an earlier one.
    if (m_running)
        return;
    const HumanManagerSetup::OnlineRule rule = HumanManagerSetup::onlineLeagueRule();
    if (rule != HumanManagerSetup::OnlineRule::Allowed) {
        emit openMessageDialogLong(tr("Attention"), HumanManagerSetup::onlineLeagueMessage(rule), QString(),
                                   tr("CANCEL"), QString());
        // Remembered beyond this press: if a later press gets through, startGame takes its other
        // way out.
        m_initRefused = true;
        return;
    }
    // A game is not started with a password the user has not confirmed, nor with a ticked "Use Password"
    // that holds none.
    if (!storePage())
        return;
    const QString passwords = HumanManagerSetup::passwordProblem();
    if (!passwords.isEmpty()) {
        emit openMessageDialogLong(tr("Error!"), passwords, tr("OK"), QString(), QString());
        return;
    }
    startGame();
}

// Runs the initialisation and closes only when the game was saved. If it was prepared but not
// saved, the panel is locked and m_prepared stays true; m_running is cleared again, so a later OK
// calls initialiseGame with that flag and it can tell that preparation is already done.
void AddManagerDialog::startGame()
{
    m_running = true;
    // The dialog may be destroyed while initialiseGame runs. QPointer then turns null, so both the
    // callback and the code after the call test it before touching a member.
    QPointer<AddManagerDialog> self(this);
    GameInitRequest request;
    request.managerIndex = m_setup->managerIndex();
    request.newJobTeam = m_setup->teamId();
    request.humanSetUp = true;
    request.saveChanges = [self]() {
        if (self)
            self->storePage();
    };
    const GameInitResult result = initialiseGame(this, request, m_prepared);
    // Nothing of this object may be used once it is gone, not even to clear m_running.
    if (!self)
        return;
    m_running = false;
    m_prepared = result.prepared;
    if (m_prepared && !result.saved)
        lockAfterPreparation(m_panel);
    // A game that is not on disk stays here: the initialiser has told the user why.
    if (!result.saved)
        return;
    // Without an earlier online refusal closeAddManagerDialog is the only signal; after one, the
    // progress bar is closed, StartGame is emitted and the dialog closes itself.
    if (!m_initRefused) {
        emit closeAddManagerDialog();
        return;
    }
    emit CloseProgressBar();
    emit StartGame();
    close();
}
