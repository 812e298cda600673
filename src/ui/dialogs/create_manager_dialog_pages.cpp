// CreateManagerDialog: the challenge, personal, expansion and news-subscription pages and their slots.
#include "ui/dialogs/create_manager_dialog.h"

#include "commands/staff_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "newgame/manager_model.h"
#include "ui/dialogs/manager_dialog_lists.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/news_subscription.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <algorithm>

namespace
{
// Builds the challenge, personal, expansion and news pages as children of their page labels and
// turns what the user does there into calls on the ManagerModel. The constructor creates each page
// label before calling its build method, and the build methods create the widgets that later slots
// use unchecked. Typed entries reach the model through saveChanges and come back through
// updateDialog, both of which find fields by object name. The date, team and reputation widgets
// are refilled from the model after a change, so the model decides what they show. The buttons on
// the challenge and expansion pages end in okReactionSlot, which moves the page flow on.
constexpr int kLabelX = 25;
constexpr int kLabelWidth = 750 / 3 - 10;  // 240: one third of the dialog less 10
// The label column ends at 25 + 240 = 265, so values start after a gap of 6; 271 + 454 = 725
// leaves the same margin of 25 on the right of a page 750 wide.
constexpr int kValueX = 271;
constexpr int kValueWidth = 454;
constexpr int kRowHeight = 22;

QLabel* makeText(QWidget* parent, const QString& text, const QRect& geometry)
{
    QLabel* label = makeRowLabel(parent, text, RowLook::AlternateRow, geometry);
    // A paragraph wraps and fills its box from the top. The box does not grow with its text, so a
    // longer wording needs a taller geometry from the caller.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void setPopupHeight(QComboBox* combo, int height)
{
    // The height goes to the list that drops down, not to the closed box, and it is a minimum: the
    // list may still open taller.
    combo->view()->setMinimumHeight(height);
}

// The eight news categories in the order of the table's check-box columns.
struct NewsColumn
{
    const char* header;
    // "%1" takes the table row, so the first column's box in row 3 is named "General_3".
    const char* objectName;
    int width;
};
// Entry c belongs to table column c + 1 and to categories[c] of a NewsRow, both when the boxes are
// filled and when they are read back. Reordering entries here alone would put a title over another
// category's boxes.
const NewsColumn kNewsColumns[8] = {{"General", "General_%1", 75},       {"Trans.", "Trans_%1", 75},
                                    {"Contracts", "Contracts_%1", 75},   {"Game Perf.", "GamePerf_%1", 75},
                                    {"Accomp.", "Accomplishments_%1", 75}, {"Awards", "Awards_%1", 75},
                                    {"Awards Minor", "AwardsMinor_%1", 95}, {"Injuries", "Injuries_%1", 75}};
}  // namespace

void CreateManagerDialog::buildChallengePage()
{
    // Without game settings no historical challenge counts as selected, and both answers are
    // offered.
    const bool challengeSelected = g_GameSettings && g_GameSettings->hist_challenge;
    auto* picture = new QLabel(challengePage);
    picture->setObjectName(QStringLiteral("challenge_mode_pic"));
    picture->setGeometry(165, 95, 420, 113);
    picture->setScaledContents(true);
    makeText(challengePage, tr("Rinkvale 4 introduces the new Challenge Mode!"), QRect(25, 228, 715, 30));
    makeText(challengePage,
             tr("If you enable Challenge Mode for the game you are about to create, you'll experience a whole new way "
                "to play RKV. You'll enjoy streamlined gameplay, collect achievements and awards, and face extra "
                "challenges when building your hockey dynasty."),
             QRect(25, 258, 715, 75));
    makeText(challengePage,
             tr("Challenge Mode differs from the classic RKV experience in the following ways: <br> - Commissioner "
                "mode and the player editor are disabled. <br> - Certain league rules and setting adjustments are "
                "also disabled <br> - Certain AI team control settings are disabled <br> - Long-term simulation "
                "(\"Auto-play until...\") is only available during the offseason <br> - Your achievements and season "
                "scores are kept with your career, and with your RKV profile while you are logged in to an online "
                "service."),
             QRect(25, 318, 715, 140));
    QLabel* question = makeText(challengePage, tr("Are you up to the challenge?"), QRect(25, 453, 715, 30));
    question->setVisible(!challengeSelected);

    // On a page 745 high this is 700, so the 33 pixel buttons end 12 above the foot. "No" spans
    // 638 to 738 across and "Yes" 523 to 623, which leaves 15 between them.
    const int y = challengePage->height() - 45;
    noButton = new QPushButton(tr("No"), challengePage);
    noButton->setObjectName(QStringLiteral("dialog_button_ok"));
    noButton->setGeometry(challengePage->width() - 112, y, 100, 33);
    // "No" is a plain OK: the flow moves on with challengeMode as it stands, while "Yes" sets it
    // first and then takes the same path.
    connect(noButton, &QPushButton::clicked, this, &CreateManagerDialog::okReactionSlot);
    yesButton = new QPushButton(tr("Yes"), challengePage);
    yesButton->setObjectName(QStringLiteral("dialog_button_ok"));
    yesButton->setGeometry(challengePage->width() - 227, y, 100, 33);
    connect(yesButton, &QPushButton::clicked, this, &CreateManagerDialog::UseChallengeMode);
    if (challengeSelected) {
        // A historical challenge is played in challenge mode: it cannot be declined.
        noButton->hide();
        yesButton->setText(tr("OK"));
        // The button takes the place of the hidden "No" but keeps its connection, so this "OK"
        // still switches challenge mode on.
        yesButton->move(challengePage->width() - 112, y);
    }
}

void CreateManagerDialog::buildPersonalPage()
{
    QWidget* page = personalPage;
    // Rows stand 27 pixels apart, 22 of height and 5 of gap, and alternate in look. The label is
    // returned so that a caller can name it, as the city row does.
    auto row = [page](int y, const QString& text, bool alternate) {
        return makeRowLabel(page, text, alternate ? RowLook::AlternateRow : RowLook::Row,
                            QRect(kLabelX, y, kLabelWidth, kRowHeight));
    };
    // A pattern at height 0: translated(0, 144) gives the value box of the row at 144.
    const QRect value(kValueX, 0, kValueWidth, kRowHeight);
    makeRowLabel(page, tr("PERSONAL INFO"), RowLook::Header, QRect(kLabelX, 90, kLabelWidth + kValueWidth, kRowHeight));

    // The object names are the keys by which saveChanges and updateDialog look these fields up.
    // Both use the result without a null test, so a name changed here must change there as well.
    // The last column is the text a new manager starts with.
    const struct
    {
        int y;
        const char* label;
        const char* name;
        const char* text;
    } names[] = {{117, "First Name", "_FirstName", "Joe"}, {144, "Last Name", "_LastName", "Average"},
                 {171, "Nick Name", "_NickName", ""}};
    bool alternate = false;
    for (const auto& n : names) {
        row(n.y, tr(n.label), alternate);
        alternate = !alternate;
        auto* edit = new LineEditYellow(page);
        edit->setObjectName(QLatin1String(n.name));
        edit->setGeometry(value.translated(0, n.y));
        edit->setText(QLatin1String(n.text));
        // editingFinished comes on Return or when the field loses focus, not at each keystroke.
        // The lambda is needed because a default argument is not applied when a slot is connected
        // by pointer; the default true also refreshes the page once the names are accepted.
        connect(edit, &LineEditYellow::editingFinished, this, [this] { saveChanges(); });
    }

    row(198, tr("Nationality"), true);
    auto* nation = new ComboBoxYellow(page);
    nation->setObjectName(QStringLiteral("_NationCombo"));
    nation->setGeometry(value.translated(0, 198));
    fillNationCombo(nation, false);
    // Selects the entry by its data, not by its position. If no entry carried 174, findData would
    // give -1 and the box would show no selection.
    nation->setCurrentIndex(nation->findData(174u));
    setPopupHeight(nation, 298);

    row(225, tr("2nd Nationality"), false);
    auto* nation2 = new ComboBoxYellow(page);
    nation2->setObjectName(QStringLiteral("_NationCombo2"));
    nation2->setGeometry(value.translated(0, 225));
    fillNationCombo(nation2, true);
    nation2->setCurrentIndex(0);
    setPopupHeight(nation2, 298);

    QLabel* cityHeader = row(252, tr("City of Birth"), true);
    cityHeader->setObjectName(QStringLiteral("CityOfBirthHeader"));
    auto* city = new LineEditYellow(page);
    city->setObjectName(QStringLiteral("_City"));
    city->setGeometry(value.translated(0, 252));
    QStringList cities;
    // A null city adds an empty string instead of being dereferenced.
    for (const City* c : qAsConst(g_CityList))
        cities.append(c ? c->GetFullName() : QString());
    // The completer only suggests: a city that is not in the list can still be typed, and
    // saveChanges takes the text as it stands.
    cityCompleter = new QCompleter(cities, this);
    cityCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    city->setCompleter(cityCompleter);

    row(279, tr("Date of Birth"), false);
    dayCombo = new ComboBoxYellow(page);
    dayCombo->setObjectName(QStringLiteral("_DayCombo"));
    // The three boxes share the value column as a quarter, a half and a quarter: day 271 to 384,
    // month 384 to 611, year 611 to 724. The year's offset multiplies before it divides (3 * 454 /
    // 4 = 340); 3 * (454 / 4) would give 339 and overlap the month by a pixel.
    dayCombo->setGeometry(kValueX, 279, kValueWidth / 4, kRowHeight);
    monthCombo = new ComboBoxYellow(page);
    monthCombo->setObjectName(QStringLiteral("_MonthCombo"));
    monthCombo->setGeometry(kValueX + kValueWidth / 4, 279, kValueWidth / 2, kRowHeight);
    yearCombo = new ComboBoxYellow(page);
    yearCombo->setObjectName(QStringLiteral("_YearCombo"));
    yearCombo->setGeometry(kValueX + 3 * kValueWidth / 4, 279, kValueWidth / 4, kRowHeight);
    setPopupHeight(dayCombo, 500);
    setPopupHeight(monthCombo, 200);
    setPopupHeight(yearCombo, 600);
    // activated is emitted for a choice by the user, not for changes made in code. The slots can
    // therefore refill all three boxes without setting each other off.
    connect(dayCombo, qOverload<int>(&ComboBoxYellow::activated), this, &CreateManagerDialog::EditBirthdayDay);
    connect(monthCombo, qOverload<int>(&ComboBoxYellow::activated), this, &CreateManagerDialog::EditBirthdayMonth);
    connect(yearCombo, qOverload<int>(&ComboBoxYellow::activated), this, &CreateManagerDialog::EditBirthdayYear);
    // Needs all three boxes, so it comes after the last of them is created.
    fillDateCombos();

    makeRowLabel(page, tr("TEAM & PLAY MODE"), RowLook::Header, QRect(kLabelX, 323, kLabelWidth + kValueWidth, kRowHeight));
    makeText(page,
             tr("General Manager/Head Coach: You are responsible for everything, including roster moves, trades, free "
                "agent signings, contract extensions, drafts, dressing players, setting tactics and lines, and all the "
                "other day-to-day jobs required by the GM and coach positions."),
             QRect(kLabelX, 350, kLabelWidth + kValueWidth, 55));
    makeText(page,
             tr("General Manager Only: You are responsible for everything the GM does, including roster moves, "
                "trades, FA signings, contract extensions, drafts and making sure that your coach has enough players "
                "on the roster to choose a lineup and create lines. You don't, however, have any influence on how he "
                "sets lines or coaches during games."),
             QRect(kLabelX, 405, kLabelWidth + kValueWidth, 55));
    makeText(page,
             tr("You can choose to start unemployed and get offers from teams (since you always start with low "
                "reputation, you will usually get job offers from lower-level leagues early in your career) or you "
                "can pick your favorite team and try to direct them to glory while building your reputation and "
                "winning the respect of your team's owner and fans."),
             QRect(kLabelX, 460, kLabelWidth + kValueWidth, 55));

    row(525, tr("Job"), false);
    jobCombo = new ComboBoxYellow(page);
    jobCombo->setObjectName(QStringLiteral("_JobCombo"));
    jobCombo->setGeometry(value.translated(0, 525));
    // The position is the stored value: saveChanges writes job 0 for the first entry, or for none,
    // and 1 for the second. A new entry or another order has to be matched there and in
    // updateDialog.
    jobCombo->addItems({tr("General Manager + Head Coach"), tr("General Manager")});
    setPopupHeight(jobCombo, 40);

    row(552, tr("Select Team"), true);
    teamButton = new QPushButton(page);
    teamButton->setObjectName(QStringLiteral("LeagueComboYellow"));
    teamButton->setGeometry(value.translated(0, 552));
    teamMenu = new QMenu(teamButton);
    teamMenu->setFixedWidth(kValueWidth);
    teamButton->setMenu(teamMenu);
    // One connection on the menu serves every team: QMenu passes on the triggered action, also
    // from submenus, and SelectTeam reads the team from its data. Refilling the menu needs no new
    // connections.
    connect(teamMenu, &QMenu::triggered, this, &CreateManagerDialog::SelectTeam);
    // Also sets the button's text, so the button and its menu must exist by now.
    fillTeamMenu(false);

    row(579, QString(), false);
    cannotBeFiredBox = new CheckBoxYellow(page);
    cannotBeFiredBox->setObjectName(QStringLiteral("_CannotBeFired"));
    cannotBeFiredBox->setText(tr("Cannot be fired"));
    cannotBeFiredBox->setGeometry(value.translated(0, 579));
    // Nothing is written while the page is built; the manager's flag changes when the box is
    // toggled.
    connect(cannotBeFiredBox, &CheckBoxYellow::stateChanged, this, &CreateManagerDialog::selectFiredSlot);

    row(606, tr("Start Reputation"), true);
    reputationCombo = new ComboBoxYellow(page);
    reputationCombo->setObjectName(QStringLiteral("_ReputationCombo"));
    reputationCombo->setGeometry(value.translated(0, 606));
    // The box stays empty here. The constructor fills it through change_rep_combo once the pages
    // are built.
    setPopupHeight(reputationCombo, 130);
}

void CreateManagerDialog::buildExpansionPage()
{
    auto* picture = new QLabel(expansionPage);
    picture->setObjectName(QStringLiteral("expansion_pic"));
    picture->setScaledContents(true);
    // Centred: (750 - 155) / 2 gives 297 on the left.
    picture->setGeometry((expansionPage->width() - 155) / 2, 120, 155, 150);
    auto* text = new QLabel(expansionPage);
    text->setObjectName(QStringLiteral("NewsInfoBoxHeaderLabel"));
    text->setWordWrap(true);
    text->setGeometry(45, 295, 650, 150);
    text->setText(
        tr("Since you've chosen the expansion team, you can start with their actual opening night roster, or opt to "
           "re-do the expansion draft and select your own players from those that were available in the draft. "
           "<br><br> If you choose to re-draft, you'll also still get the other players the team acquired in the "
           "offseason as well, including entry draft picks and free agent signings. <br><br>Would you like to use "
           "the actual roster or re-draft?"));
    const int y = expansionPage->height() - 45;
    actualRosterButton = new QPushButton(tr("Actual Roster"), expansionPage);
    actualRosterButton->setObjectName(QStringLiteral("dialog_button_ok"));
    actualRosterButton->setGeometry(expansionPage->width() - 112, y, 100, 33);
    // Keeping the actual roster is a plain OK that leaves reDraft untouched. The other button sets
    // reDraft before it goes the same way, and startGame hands the flag to the game
    // initialisation.
    connect(actualRosterButton, &QPushButton::clicked, this, &CreateManagerDialog::okReactionSlot);
    reDraftButton = new QPushButton(tr("Re-draft"), expansionPage);
    reDraftButton->setObjectName(QStringLiteral("dialog_button_ok"));
    reDraftButton->setGeometry(expansionPage->width() - 227, y, 100, 33);
    connect(reDraftButton, &QPushButton::clicked, this, &CreateManagerDialog::ReDraftSlot);
}

void CreateManagerDialog::buildNewsPage()
{
    QLabel* intro = makeText(newsPage,
                             tr("Select the types of news stories, and from which leagues, that you want to have sent "
                                "to your in-game inbox. You can change the subscriptions at any time during your game."),
                             QRect(25, 75, 700, 50));
    intro->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    makeRowLabel(newsPage, tr("NEWS SUBSCRIPTIONS"), RowLook::Header, QRect(25, 125, 700, 22));

    // Fetched once and kept, because row i of the table stands for newsLeagues[i] from here on,
    // when the page is shown and when its boxes are read.
    newsLeagues = ManagerModel::newsLeagues();

    newsTable = new QTableWidget(newsLeagues.size(), 9, newsPage);
    newsTable->setObjectName(QStringLiteral("alternate_row_color"));
    newsTable->setIconSize(QSize(26, 14));
    // Its foot stays 5 pixels inside the page (the page's height less 143 would run 5 pixels past it).
    newsTable->setGeometry(25, 148, newsPage->width() - 35, newsPage->height() - 153);
    newsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sorting would move rows away from their place in newsLeagues, and a tick would then be
    // stored for another league.
    newsTable->setSortingEnabled(false);
    newsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    newsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    newsTable->verticalHeader()->hide();
    QStringList headers{QStringLiteral(" ")};
    // The table is 750 - 35 = 715 wide, which leaves 75 for the league. The categories take 7 * 75
    // + 95 = 620, so 20 remain for the scroll bar that is always shown. A wider category column
    // has to be taken off here.
    newsTable->setColumnWidth(0, newsTable->width() - 640);
    for (int c = 0; c < 8; ++c) {
        headers.append(tr(kNewsColumns[c].header));
        newsTable->setColumnWidth(c + 1, kNewsColumns[c].width);
    }
    newsTable->setHorizontalHeaderLabels(headers);
    // The category columns are narrow: their titles take a smaller face and less padding to read whole.
    newsTable->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { font-size: 11px; font-weight: bold; padding: 2px 1px; }"));
    // The header items exist only once the labels are set, so this loop has to follow
    // setHorizontalHeaderLabels.
    for (int c = 0; c < 9; ++c)
        if (QTableWidgetItem* item = newsTable->horizontalHeaderItem(c))
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Runs each time the flow reaches this page, also by BACK from the ratings. The cells are then
// built anew from the model, and setCellWidget deletes the widget it replaces, so earlier boxes do
// not pile up.
void CreateManagerDialog::showNewsPage()
{
    personalPage->hide();
    expansionPage->hide();
    ratingsPage->hide();
    newsPage->show();
    newsPage->raise();
    // Without a manager the page is still shown, but its rows get no boxes.
    if (!m_model->manager())
        return;
    const QVector<ManagerModel::NewsRow> rows = m_model->newsRows(newsLeagues);
    for (int i = 0; i < rows.size(); ++i) {
        const CLeague* league = rows.at(i).league;
        newsTable->setRowHeight(i, 22);
        newsTable->setCellWidget(i, 0, new QLabel(league->m_sAbbreviation, newsPage));
        for (int c = 0; c < 8; ++c) {
            auto* box = new CheckBoxYellow(newsPage);
            box->setObjectName(QString::fromLatin1(kNewsColumns[c].objectName).arg(i));
            box->setChecked(rows.at(i).categories[c]);
            // Connected only now, so that filling the table writes nothing.
            connect(box, &CheckBoxYellow::stateChanged, this, &CreateManagerDialog::changeNewsSubsription);
            // The table takes ownership of the box and reparents it, so newsPage is just its first
            // parent.
            newsTable->setCellWidget(i, c + 1, box);
        }
    }
}

// Any tick rewrites the subscriptions of all leagues from the boxes, so the slot needs neither the
// new state nor the box that sent it.
void CreateManagerDialog::changeNewsSubsription(int)
{
    QVector<ManagerModel::NewsRow> rows;
    // Bounded by both the table and the league list, so neither is read past its end.
    for (int i = 0; i < newsTable->rowCount() && i < newsLeagues.size(); ++i) {
        ManagerModel::NewsRow row;
        row.league = newsLeagues.at(i);
        for (int c = 0; c < 8; ++c) {
            // A cell that holds no check box gives null here and counts as not subscribed.
            const auto* box = qobject_cast<const QCheckBox*>(newsTable->cellWidget(i, c + 1));
            row.categories[c] = box && box->isChecked();
        }
        rows.append(row);
    }
    m_model->writeNewsRows(rows);
}

void CreateManagerDialog::fillDateCombos()
{
    fillBirthDateCombos(dayCombo, monthCombo, yearCombo, m_model->birth());
}

void CreateManagerDialog::EditBirthdayYear(int index)
{
    // The model gets the position in the list, not the year itself. The refill afterwards makes
    // all three boxes show the date the model now holds; the month and day slots work alike.
    m_model->editBirthdayYear(index);
    fillDateCombos();
}

void CreateManagerDialog::EditBirthdayMonth(int index)
{
    m_model->editBirthdayMonth(index);
    fillDateCombos();
}

void CreateManagerDialog::EditBirthdayDay(int index)
{
    m_model->editBirthdayDay(index);
    fillDateCombos();
}

// The global function of the same name does the filling. Its "::" is required, since a plain call
// would find this member instead. The button's text is renewed with the menu so that both show the
// model's current state.
void CreateManagerDialog::fillTeamMenu(bool rebuilt)
{
    ::fillTeamMenu(teamMenu, m_model->teamMenu(rebuilt));
    teamButton->setText(m_model->teamButtonText());
}

void CreateManagerDialog::updateTeamMenu()
{
    // For use after the model has changed; construction passes false instead.
    fillTeamMenu(true);
}

void CreateManagerDialog::SelectTeam(QAction* action)
{
    if (!action)
        return;
    // The page's other entries are stored with the choice.
    saveChanges(false);
    // Comes after the save, because updateDialog reloads the entries from the model and would
    // otherwise put old text over what was just typed. The menu is rebuilt last, when the choice
    // is already in the model.
    m_model->selectTeam(action->data().toInt());
    change_rep_combo();
    updateDialog();
    updateTeamMenu();
}

void CreateManagerDialog::change_rep_combo()
{
    // This runs many times in the dialog's life, so the old items must go or they would be listed
    // twice. Qt selects the first item added to an empty box, so a refill returns the choice to
    // the first entry.
    reputationCombo->clear();
    for (const ManagerModel::ReputationItem& item : m_model->reputationItems())
        reputationCombo->addItem(item.text, item.data);
    reputationCombo->setEnabled(m_model->reputationEnabled());
}

void CreateManagerDialog::selectFiredSlot(int)
{
    // The box says "cannot" while the command takes "may", hence the negation: a ticked box stores
    // false. Without a manager there is nothing to store.
    if (CPersonal* manager = m_model->manager())
        (void)commands::setMayBeDismissed(*manager, !cannotBeFiredBox->isChecked());  // never refused
}
