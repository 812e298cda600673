// ManagerOptionsScreen: the four boxes, their controls (each set before it is connected, so building writes
// nothing) and the slots that hand every change to the core's option setters.
#include "ui/screens/office/manager_options_screen.h"

#include "app/office/manager_options_view.h"
#include "commands/staff_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "ui/screens/office/office_box_rows.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// Each slot looks the manager up again by index instead of keeping a pointer, and tests the result
// for null before using it.
CPersonal* managerAt(int index)
{
    return CPersonal::get(index);
}

// Without loaded game settings this answers false, so the screen then behaves as in an ordinary
// game.
bool inChallenge()
{
    return g_GameSettings && g_GameSettings->challenge_mode;
}

// The callers connect activated, which Qt emits only for a user's choice. updateScreen can
// therefore set the index again without writing the setting back.
ComboBox* combo(QWidget* box, const QString& name, const QRect& geometry, const QStringList& items, int current)
{
    auto* c = new ComboBox(box);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->addItems(items);
    c->setCurrentIndex(current);
    return c;
}

// The box comes back unconnected. Most callers connect stateChanged, which also fires when code
// calls setChecked, so a later refresh has to block signals, as updateScreen does for the coach
// box.
QCheckBox* checkBox(QWidget* box, const QString& name, const QRect& geometry, const QString& text, bool checked)
{
    auto* c = new QCheckBox(text, box);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setChecked(checked);
    return c;
}

// One task's row: its top, the object names of caption and combo, the task whose state it shows
// and the slot that writes it. The slot must write the same task, or the combo would show one
// setting and change another.
struct TaskRow
{
    int y;
    const char* captionName;
    const char* caption;
    const char* boxName;
    ClubTask task;
    void (ManagerOptionsScreen::*slot)(int);
};

// The tops step by 28 pixels from 35 to 203, one more than the 27 pixel height of a row. The "Show
// Games" row follows at 231, so an added task means moving that row and the farm rows below it.
const TaskRow kTaskRows[] = {
    {35, "_SettingScouting", "Scouting", "_ScoutingBox", ClubTask::Scouting,
     &ManagerOptionsScreen::changeScoutingSetting},
    {63, "_SettingTraining", "Setting Training", "_TrainingBox", ClubTask::Training,
     &ManagerOptionsScreen::changeTrainingSetting},
    {91, "_SettingLines", "Setting Lineups", "_LineupBox", ClubTask::Lineups,
     &ManagerOptionsScreen::changeLineupSetting},
    {119, "_SettingRoster", "Roster Moves (Demotions, Promotions etc)", "_RosterMovesBox", ClubTask::RosterMoves,
     &ManagerOptionsScreen::changeRosterMovesSetting},
    {147, "_SettingTransactions", "Transactions (Signing, Releasing Players etc)", "_TransactionsBox",
     ClubTask::Transactions, &ManagerOptionsScreen::changeTransactionSetting},
    {175, "_SettingTrades", "Initiate and react to trades", "_TradesBox", ClubTask::Trades,
     &ManagerOptionsScreen::changeTradeSetting},
    {203, "_SettingDraft", "Draft Players", "_DraftBox", ClubTask::Draft, &ManagerOptionsScreen::changeDraftSetting},
};

}  // namespace

// buildWidgets comes first because it sets m_managerIndex and makes the labels that updateScreen
// looks up.
ManagerOptionsScreen::ManagerOptionsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::ManagerOptions)
{
    buildWidgets();
    updateScreen();
}

// The history entry stays unnamed because nothing is restored from it: the page is built from the
// manager's present settings, as on a first visit.
ManagerOptionsScreen::ManagerOptionsScreen(const ScreenHistoryEntry&, QWidget* parent)
    : ScreenBase(parent, ScreenId::ManagerOptions)
{
    buildWidgets();
    updateScreen();
}

// Two choices wait until the page closes. The child widgets still exist here, since the QWidget
// base destroys them only after this body, so their values can still be read.
ManagerOptionsScreen::~ManagerOptionsScreen()
{
    // The index was taken when the page was built, so these writes go to the manager shown, even
    // if another one has become current since.
    CPersonal* manager = managerAt(m_managerIndex);
    if (!manager)
        return;
    // The flag follows the last scouting choice of this visit: giving it to the assistant and
    // taking it back leaves it false, and nothing is handed over.
    if (m_scoutingHanded)
        (void)commands::handScoutingOver(*manager);  // never refused
    const auto* use = findChild<QCheckBox*>(QStringLiteral("_UsePassword"));
    const auto* first = findChild<LineEdit*>(QStringLiteral("_PasswordOne"));
    const auto* second = findChild<LineEdit*>(QStringLiteral("_PasswordTwo"));
    if (use && first && second)
        (void)commands::choosePassword(*manager, use->isChecked(), first->text(), second->text());  // never refused
}

// Only the screen id matters here; there is no selection or scroll position to pass on.
void ManagerOptionsScreen::saveHistoryState()
{
    pushScreenHistory({}, ScreenId::ManagerOptions);
}

// Places the boxes in two columns with 5 pixel gaps. For 1000 x 710, PW is 588 and PH 284, so the
// news box starts at 294 with height 411 and ends at 705. On the right X is 598 and TH 468, so the
// stops box starts at 478 with height 227 and ends at 705 too.
void ManagerOptionsScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    const int PW = int(W / 1.7);
    const int PH = int(H / 2.5);
    m_profile->setGeometry(5, 5, PW, PH);
    m_news->setGeometry(5, PH + 10, PW, H - PH - 15);
    const int X = PW + 10;
    const int TH = int(H * 0.66);
    m_control->setGeometry(X, 5, W - X - 5, TH);
    m_stops->setGeometry(X, TH + 10, W - X - 5, H - TH - 15);
    for (BackgroundLabel* box : {m_profile, m_news, m_control, m_stops})
        fitPanelTitle(box);
    // The subscription box's title ends where its three add buttons begin.
    if (auto* title = m_news->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->resize(qMax(0, m_news->width() - 410), title->height());
}

// Keeps the screen filling its parent below the upper area. Setting the geometry here can cause
// another resize event; the comparison with the wanted rectangle ends that chain once the size is
// right.
void ManagerOptionsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // The boxes are null until buildWidgets makes them. It makes all four in a row, so testing one
    // is enough.
    if (m_profile)
        layoutBoxes();
}

// Runs once, from the constructors. It returns early without a manager, leaving four empty boxes,
// and near its end without a club or farm clubs, so anything every manager needs must be built
// before the farm rows.
void ManagerOptionsScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_profile = new BackgroundLabel(this, tr("PROFILE"));
    m_news = new BackgroundLabel(this, tr("NEWS SUBSCRIPTION SETTINGS"));
    m_control = new BackgroundLabel(this, tr("TEAM CONTROL SETTINGS"));
    m_stops = new BackgroundLabel(this, tr("EXIT AUTO-PLAY..."));
    // The boxes need their sizes now, because every row below is measured from its box's width.
    layoutBoxes();
    // From here on the page keeps to this manager; the slots use the stored index and not the
    // global one.
    m_managerIndex = g_CurrentManagerIndex;
    m_scoutingHanded = false;
    CPersonal* manager = managerAt(m_managerIndex);
    if (!manager)
        return;
    const bool challenge = inChallenge();

    // PROFILE
    const int PW = m_profile->width();
    // Both parts are cut to whole pixels, so the columns may end a pixel short of the box: a PW of
    // 588 gives 235 and 352, together 587.
    const int pl = int(PW * 0.4);
    const int pv = int(PW * 0.6);
    // The value names are the keys by which updateScreen finds the labels and fills in the texts,
    // so a name changed here must change there as well.
    const struct
    {
        int y;
        bool shaded;
        const char* caption;
        const char* value;
    } profileRows[] = {{35, true, "First Name", "_FirstName"},     {55, false, "Last Name", "_LastName"},
                       {75, true, "Nick Name", "_NickName"},       {95, false, "Date of Birth", "_DOB"},
                       {115, true, "Nationality", "_Nationality"}, {135, true, "Current Team", "_Team"}};
    for (const auto& r : profileRows) {
        officeRowLabel(m_profile, r.shaded, QString(), QRect(0, r.y, pl, 20), tr(r.caption));
        officeRowLabel(m_profile, r.shaded, QLatin1String(r.value), QRect(pl, r.y, pv, 20));
    }
    officeRowLabel(m_profile, false, QString(), QRect(0, 155, pl, 20), tr("Break Mode"));
    // The row label is the parent of the check box, so the box's place is relative to the row and
    // not to the profile box.
    QLabel* breakRow = officeRowLabel(m_profile, false, QString(), QRect(pl, 155, pv, 20));
    QCheckBox* breakMode = checkBox(breakRow, QStringLiteral("_BreakMode"), QRect(5, 0, pv - 5, 20),
                                    tr("Do Not Disturb"), manager->doNotDisturb);
    connect(breakMode, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeDoNotDisturb);
    officeRowLabel(m_profile, false, QString(), QRect(0, 175, pl, 20), tr("Play Mode"));
    QLabel* playRow = officeRowLabel(m_profile, false, QString(), QRect(pl, 175, pv, 20));
    QCheckBox* commish = checkBox(playRow, QStringLiteral("_CommishMode"), QRect(5, 0, pv - 5, 20),
                                  tr("Commissioner Mode"), manager->commissionerMode);
    // In a challenge the box still shows the mode but cannot be changed.
    commish->setEnabled(!challenge);
    connect(commish, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeCommishState);
    // The password rows are built hidden: the login password is set where human managers are managed.
    const struct
    {
        const char* caption;
        bool shaded;
        QWidget* field;
    } hidden[] = {
        {"Password", false,
         checkBox(m_profile, QStringLiteral("_UsePassword"), QRect(pl, 135, pv, 20), tr("Use password for login"),
                  manager->usePassword)},
        {"Enter Password", true, new LineEdit(m_profile)},
        {"Confirm Password", false, new LineEdit(m_profile)},
    };
    // Row 0 holds the check box, and rows 1 and 2 the line edits. The static_cast relies on that
    // order, and the names set here are the ones the destructor searches for.
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = officeRowLabel(m_profile, hidden[i].shaded, QString(), QRect(0, 135, pl, 20), tr(hidden[i].caption));
        caption->hide();
        if (i > 0) {
            auto* edit = static_cast<LineEdit*>(hidden[i].field);
            edit->setObjectName(i == 1 ? QStringLiteral("_PasswordOne") : QStringLiteral("_PasswordTwo"));
            edit->setEchoMode(QLineEdit::Password);
            edit->setGeometry(pl, 135, pv, 20);
        }
        // An explicit hide keeps the field hidden when the screen itself is shown; it can still be
        // found and read by name.
        hidden[i].field->hide();
    }

    // NEWS SUBSCRIPTION SETTINGS
    const int NW = m_news->width();
    const int NH = m_news->height();
    // The buttons are 130 wide and 135 apart, counted from the right edge, so the last one ends 5
    // pixels before it. layoutBoxes cuts the title to the width less 410, 5 pixels left of the
    // first button at NW - 405.
    const struct
    {
        const char* text;
        int x;
        void (ManagerOptionsScreen::*slot)();
    } buttons[] = {{"Add Team", NW - 405, &ManagerOptionsScreen::AddTeamSubscriptionsSlot},
                   {"Add League", NW - 270, &ManagerOptionsScreen::AddLeagueSubscriptionsSlot},
                   {"Add Tournament", NW - 135, &ManagerOptionsScreen::AddTournamentSubscriptionsSlot}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.text), m_news);
        button->setObjectName(QStringLiteral("action_button"));
        button->setGeometry(b.x, 3, 130, 20);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    m_area = new QScrollArea(m_news);
    m_area->setObjectName(QStringLiteral("scheduleArea"));
    m_area->setGeometry(0, 55, NW, NH - 125);
    m_area->setFrameShape(QFrame::NoFrame);
    // updateScreen gives the content its own height, 20 pixels a row. A resizable widget would be
    // stretched to the viewport instead.
    m_area->setWidgetResizable(false);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows lie on the box's own background.
    m_area->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_area->viewport()->setAutoFillBackground(false);

    // EXIT AUTO-PLAY...
    const int EW = m_stops->width();
    auto* group = new QButtonGroup(this);
    // A button group is exclusive by default, which would let only one stop be ticked at a time.
    group->setExclusive(false);
    // The ids 11 to 15 are passed as they are to autoPlayStop and setAutoPlayStopOn.
    // changeSubsciptions finds a box by id - 11 in its own list of names, so both lists must keep
    // the same order.
    const struct
    {
        int y;
        const char* name;
        int id;
        const char* text;
    } stops[] = {{35, "_Injury_Break", 11, "When a player is injured:"},
                 {63, "_DTD_Injury_Break", 12, "When a player suffers a DTD injury:"},
                 {91, "_DL_Break", 13, "When a player is eligible to come off the DL"},
                 {119, "_PM_Break", 14, "When you receive a personal message"},
                 {147, "_Trade_Break", 15, "When you receive a trade proposal"}};
    for (const auto& s : stops) {
        // The boxes beside a threshold combo end where it begins; the others run the box's width.
        const int width = s.id <= 12 ? int(EW * 0.6) - 5 : EW - 10;
        QCheckBox* box = checkBox(m_stops, QLatin1String(s.name), QRect(5, s.y + 3, width, 20), tr(s.text),
                                  autoPlayStop(*manager, s.id));
        group->addButton(box, s.id);
    }
    // idClicked comes only from a user's click, so ticking a box from code writes nothing.
    connect(group, &QButtonGroup::idClicked, this, &ManagerOptionsScreen::changeSubsciptions);
    // The combos are as tall as the skin's padding needs: the rows with combos are 28 pixels apart.
    const QRect comboRect(int(EW * 0.6), 35, int(EW * 0.4) - 5, 27);
    // The position of an entry is the stored filter value, here and in the next combo. An entry
    // put in the middle would change the meaning of values already stored.
    m_injury = combo(m_stops, QStringLiteral("_InjuryFilter"), comboRect,
                     {tr("No Injury Limit"), tr("Out for at least 3 days"), tr("Out for at least 5 days"),
                      tr("Out for at least 1 week"), tr("Out for at least 2 weeks"), tr("Out for at least 3 weeks"),
                      tr("Out for at least 1 month"), tr("Out 2 months or more")},
                     manager->injuryFilter);
    m_dtd = combo(m_stops, QStringLiteral("_DtdFilter"), comboRect.translated(0, 28),
                  {tr("No Limit"), tr("Min. 5% performance drop"), tr("Min. 10% performance drop"),
                   tr("Min. 15% performance drop"), tr("Min. 20% performance drop"), tr("Min. 25% performance drop"),
                   tr("30% or more performance drop")},
                  manager->dayToDayFilter);
    for (ComboBox* c : {m_injury, m_dtd})
        if (auto* view = qobject_cast<QListView*>(c->view()))
            view->setMinimumHeight(75);
    connect(m_injury, qOverload<int>(&ComboBox::activated), this, &ManagerOptionsScreen::changeInjuryFilter);
    connect(m_dtd, qOverload<int>(&ComboBox::activated), this, &ManagerOptionsScreen::changeDtdFilter);

    // TEAM CONTROL SETTINGS
    const int TW = m_control->width();
    // With a TW of 397 the caption takes 246 pixels and the combo 146, leaving 5 at the right
    // edge.
    const int tl = int(TW * 0.62);
    const int tv = TW - tl - 5;
    // Entry 0 is the manager himself and entry 1 the assistant; the task slots rely on this when
    // they test index != 1.
    const QStringList handlers = {manager->GetFullName(), tr("Assistant")};
    for (const TaskRow& r : kTaskRows) {
        officeRowLabel(m_control, true, QLatin1String(r.captionName), QRect(0, r.y, tl, 27), tr(r.caption));
        ComboBox* c = combo(m_control, QLatin1String(r.boxName), QRect(tl, r.y, tv, 27), handlers,
                            runsTaskHimself(*manager, r.task) ? 0 : 1);
        // A closed setting still shows who runs the task, but the user cannot change it.
        c->setEnabled(taskSettingOpen(*manager, r.task, challenge));
        connect(c, qOverload<int>(&ComboBox::activated), this, r.slot);
    }
    officeRowLabel(m_control, true, QStringLiteral("_CoachGames"), QRect(0, 231, tl, 20), tr("Show Games"));
    QCheckBox* coach =
        checkBox(m_control, QStringLiteral("_CoachGamesBox"), QRect(tl + 5, 231, tv - 5, 20), QString(), manager->coachGames);
    connect(coach, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeCoachGames);

    const int usageX = int(TW * 0.6) + 10;
    officeRowLabel(m_control, true, QString(), QRect(0, 261, usageX - 10, 20), tr("Control Farm Teams:"));
    officeRowLabel(m_control, true, QString(), QRect(usageX, 261, TW - usageX, 20), tr("Select Player Usage:"));
    // A manager without a club gets the two farm headings and no rows below them.
    CTeam* club = CTeam::get(manager->teamId);
    if (!club)
        return;
    const QList<CTeam*> farms = club->GetFarmTeams(true);
    if (farms.isEmpty()) {
        officeRowLabel(m_control, true, QString(), QRect(0, 281, tl, 20), tr("No Farm Teams"));
        return;
    }
    // The rows start at 283 and step by 28, so the second lies at 311. The switch and the usage
    // combo of a row share one object name; their slots tell them apart by casting the sender to
    // its type.
    for (int i = 0; i < farms.size(); ++i) {
        CTeam* farm = farms.at(i);
        // A row as high as the task rows' choices, so that the player usage's choice shows its text whole.
        const int y = 283 + 28 * i;
        officeRowLabel(m_control, true, QString(), QRect(0, y + 3, usageX - 40, 20), farm->GetFullName(-1));
        // Named by the farm club's id: the switch and the choice write that club's own settings.
        QCheckBox* box = checkBox(m_control, QString::number(farm->id), QRect(usageX - 35, y + 3, 25, 20), QString(),
                                  runsFarmClub(*manager, *farm));
        connect(box, &QCheckBox::stateChanged, this, &ManagerOptionsScreen::changeControlFarmTeam);
        // The entry's position is the club's prospectWeightMode, 0 to 2, and the slot hands the
        // same index back to be stored.
        ComboBox* usage = combo(m_control, QString::number(farm->id), QRect(usageX, y, TW - usageX - 10, 27),
                                {tr("Use Best Prospects"), tr("Balanced"), tr("Use Best Players")},
                                farm->prospectWeightMode);
        connect(usage, qOverload<int>(&ComboBox::activated), this, &ManagerOptionsScreen::changeFarmPlayerUsageSetting);
    }
}

// Refreshes the profile texts, the two filters, the coach box and the subscription list. The task
// combos, farm rows, stops and mode boxes are not read again: they keep what was built or what the
// user set.
void ManagerOptionsScreen::updateScreen()
{
    CPersonal* manager = managerAt(m_managerIndex);
    if (!manager)
        return;
    // The table below holds references to these strings, so the profile must stay a named local
    // that outlives the loop.
    const ManagerProfile profile = managerProfile(*manager);
    const struct
    {
        const char* name;
        const QString& text;
    } texts[] = {{"_FirstName", profile.firstName}, {"_LastName", profile.lastName},
                 {"_NickName", profile.nickName},   {"_DOB", profile.birth},
                 {"_Nationality", profile.nationality}, {"_Team", profile.team}};
    for (const auto& t : texts)
        if (auto* label = m_profile->findChild<QLabel*>(QLatin1String(t.name)))
            label->setText(t.text);
    // m_injury stands for both combos, since buildWidgets makes them together. Each is enabled
    // only while its stop is on.
    if (m_injury) {
        m_injury->setCurrentIndex(manager->injuryFilter);
        m_injury->setEnabled(manager->breakOnInjury);
        m_dtd->setCurrentIndex(manager->dayToDayFilter);
        m_dtd->setEnabled(manager->breakOnDayToDayInjury);
    }
    if (auto* coach = findChild<QCheckBox*>(QStringLiteral("_CoachGamesBox"))) {
        // setChecked would emit stateChanged on a change and write through changeCoachGames. The
        // former blocking state is put back afterwards, not simply cleared.
        const bool blocked = coach->blockSignals(true);
        coach->setChecked(manager->coachGames);
        coach->blockSignals(blocked);
    }
    if (!m_area)
        return;
    // The name takes what the two buttons leave. With an NW of 588 it is 348 wide, EDIT runs from
    // 348 to 458 and REMOVE from 468 to 578, 10 pixels short of the edge.
    const int NW = m_news->width();
    const int RW = NW - 240;
    // It is made without a parent because setWidget below gives it to the scroll area, which then
    // owns it.
    auto* content = new QLabel;
    content->setObjectName(QStringLiteral("transparent"));
    content->setStyleSheet(QStringLiteral("QLabel#transparent { background: transparent; }"));
    int y = 0;
    for (const SubscriptionRow& row : subscriptionRows(*manager)) {
        auto* name = new BoxRowLabel(content);
        name->setGeometry(0, y, RW, 20);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setText(row.name);
        // Indexed by row.kind: 0 league, 1 team, 2 tournament. This is not the numbering of
        // addSubscriptionAsked, where 0 is the team and 1 the league.
        static void (ManagerOptionsScreen::*const editSlots[])() = {
            &ManagerOptionsScreen::editLeagueSubscriptionsSlot, &ManagerOptionsScreen::editTeamSubscriptionsSlot,
            &ManagerOptionsScreen::editTournamentSubscriptionsSlot};
        static void (ManagerOptionsScreen::*const removeSlots[])() = {
            &ManagerOptionsScreen::removeLeagueSubscriptionsSlot, &ManagerOptionsScreen::removeTeamSubscriptionsSlot,
            &ManagerOptionsScreen::removeTournamentSubscriptionsSlot};
        auto* edit = new QPushButton(tr("EDIT"), content);
        edit->setObjectName(QStringLiteral("action_button"));
        // One slot serves all rows of a kind, so the button itself carries the id that the slot
        // reads from its sender.
        edit->setProperty("subscriptionId", row.id);
        edit->setGeometry(RW, y + 1, 110, 18);
        connect(edit, &QPushButton::clicked, this, editSlots[row.kind]);
        auto* remove = new QPushButton(tr("REMOVE"), content);
        remove->setObjectName(QStringLiteral("action_button"));
        remove->setProperty("subscriptionId", row.id);
        remove->setGeometry(RW + 120, y + 1, 110, 18);
        connect(remove, &QPushButton::clicked, this, removeSlots[row.kind]);
        y += 20;
    }
    // y is now the height of all rows, for instance 60 for three, and 0 for an empty list.
    content->setGeometry(0, 0, NW, y);
    content->show();
    // The old rows go later: a row's REMOVE button may be the sender of this refresh.
    if (QWidget* old = m_area->takeWidget())
        old->deleteLater();
    m_area->setWidget(content);
    // The bar limits the value to its maximum, so y brings the end of the list into view after
    // each refresh.
    m_area->verticalScrollBar()->setValue(y);
}

// Writes the auto-play stop of the clicked box, not a news subscription. The closing refresh
// enables or disables the filter combo that belongs to the stop.
void ManagerOptionsScreen::changeSubsciptions(int id)
{
    CPersonal* manager = managerAt(m_managerIndex);
    const char* names[] = {"_Injury_Break", "_DTD_Injury_Break", "_DL_Break", "_PM_Break", "_Trade_Break"};
    if (!manager || id < 11 || id > 15)
        return;
    // The signal brings only the id, so the new state is read from the box, which has already
    // toggled. Id 13, for example, gives names[2], "_DL_Break".
    if (auto* box = findChild<QCheckBox*>(QLatin1String(names[id - 11])))
        (void)commands::setAutoPlayStopOn(*manager, id, box->isChecked());  // an id of 11 to 15 (checked above)
    updateScreen();
}

// The index is stored as it is, and no refresh is needed because the combo already shows the
// choice.
void ManagerOptionsScreen::changeInjuryFilter(int index)
{
    if (CPersonal* manager = managerAt(m_managerIndex))
        (void)commands::setInjuryFilter(*manager, index);  // never refused
}

void ManagerOptionsScreen::changeDtdFilter(int index)
{
    if (CPersonal* manager = managerAt(m_managerIndex))
        (void)commands::setDayToDayFilter(*manager, index);  // never refused
}

// The state is a Qt::CheckState, whose checked value is 2, so it is compared with 0 and not with
// 1.
void ManagerOptionsScreen::changeDoNotDisturb(int state)
{
    if (CPersonal* manager = managerAt(m_managerIndex))
        (void)commands::setDoNotDisturb(*manager, state != 0);  // never refused
}

void ManagerOptionsScreen::changeCommishState(int state)
{
    if (CPersonal* manager = managerAt(m_managerIndex))
        (void)commands::setCommissionerMode(*manager, state != 0);  // never refused
}

// Written apart from the macro's slots because it must also record the choice for the destructor,
// which hands the scouting over once on leaving rather than at each change of the combo.
void ManagerOptionsScreen::changeScoutingSetting(int index)
{
    if (CPersonal* manager = managerAt(m_managerIndex)) {
        (void)commands::setRunsTask(*manager, ClubTask::Scouting, index != 1);  // never refused
        m_scoutingHanded = index == 1;
    }
}

// Entry 0 gives true, the manager runs the task himself; entry 1 gives false, the assistant does.
#define RKV_TASK_SLOT(slotName, task)                                   \
    void ManagerOptionsScreen::slotName(int index)                      \
    {                                                                   \
        if (CPersonal* manager = managerAt(m_managerIndex))             \
            (void)commands::setRunsTask(*manager, task, index != 1);          \
    }
RKV_TASK_SLOT(changeTrainingSetting, ClubTask::Training)
RKV_TASK_SLOT(changeLineupSetting, ClubTask::Lineups)
RKV_TASK_SLOT(changeRosterMovesSetting, ClubTask::RosterMoves)
RKV_TASK_SLOT(changeTransactionSetting, ClubTask::Transactions)
RKV_TASK_SLOT(changeTradeSetting, ClubTask::Trades)
RKV_TASK_SLOT(changeDraftSetting, ClubTask::Draft)
#undef RKV_TASK_SLOT

void ManagerOptionsScreen::changeCoachGames(int state)
{
    if (CPersonal* manager = managerAt(m_managerIndex))
        (void)commands::setCoachesGames(*manager, state != 0);  // never refused
}

// The farm club comes from the sender's object name, so the slot writes only when a farm row's
// check box triggers it; a direct call has no such sender and merely refreshes.
void ManagerOptionsScreen::changeControlFarmTeam(int state)
{
    CPersonal* manager = managerAt(m_managerIndex);
    auto* box = qobject_cast<QCheckBox*>(sender());
    bool ok = false;
    CTeam* farm = box ? CTeam::get(box->objectName().toInt(&ok)) : nullptr;
    // toInt gives 0 for a name that is not a number, and a club might have that id, so ok is
    // tested as well as the pointer.
    if (manager && farm && ok)
        (void)commands::setRunsFarm(*manager, *farm, state != 0);  // never refused
    updateScreen();
}

// The usage belongs to the farm club and not to the manager, so no manager is looked up here.
void ManagerOptionsScreen::changeFarmPlayerUsageSetting(int index)
{
    auto* usage = qobject_cast<ComboBox*>(sender());
    bool ok = false;
    CTeam* farm = usage ? CTeam::get(usage->objectName().toInt(&ok)) : nullptr;
    if (farm && ok)
        (void)commands::setFarmPlayerUsage(*farm, index);  // an index of the usage box's own entries
    updateScreen();
}

// Goes from the manager to his club and on to one farm club; where a link is missing, nothing is
// written. A club is found only through a manager, so *manager is valid in the inner call.
void ManagerOptionsScreen::setTeamControl(bool human)
{
    CPersonal* manager = managerAt(m_managerIndex);
    CTeam* club = manager ? CTeam::get(manager->teamId) : nullptr;
    if (club)
        if (CTeam* farm = CTeam::get(club->GetFarmTeam(1)))
            (void)commands::setRunsFarm(*manager, *farm, human);  // never refused
    updateScreen();
}

void ManagerOptionsScreen::AddTeamSubscriptionsSlot()
{
    emit addSubscriptionAsked(0);
}

void ManagerOptionsScreen::AddLeagueSubscriptionsSlot()
{
    emit addSubscriptionAsked(1);
}

void ManagerOptionsScreen::AddTournamentSubscriptionsSlot()
{
    emit addSubscriptionAsked(2);
}

// sender() still names the clicked button here, because the slot calls this helper directly.
// Without a button, or with one that has no id, ok stays false and nothing is emitted.
void ManagerOptionsScreen::editSubscription(int kind)
{
    const QObject* button = sender();
    bool ok = false;
    const int id = button ? button->property("subscriptionId").toInt(&ok) : -1;
    if (!ok)
        return;
    // Kinds are 0 league, 1 team and otherwise tournament. A tournament's id is an index into the
    // global list, so it is checked against the list's bounds and for an empty place.
    if (kind == 0) {
        if (CLeague* league = CLeague::get(id))
            emit subscriptionEditAsked(league, nullptr, nullptr);
    } else if (kind == 1) {
        if (CTeam* team = CTeam::get(id))
            emit subscriptionEditAsked(nullptr, team, nullptr);
    } else if (id >= 0 && id < g_TournamentList.size() && g_TournamentList.at(id)) {
        emit subscriptionEditAsked(nullptr, nullptr, g_TournamentList.at(id));
    }
}

// The refresh replaces all rows, including the button that sent the click. This is why
// updateScreen deletes the old content later and not at once.
void ManagerOptionsScreen::removeSubscriptionOf(int kind)
{
    const QObject* button = sender();
    bool ok = false;
    const int id = button ? button->property("subscriptionId").toInt(&ok) : -1;
    if (CPersonal* manager = managerAt(m_managerIndex))
        if (ok)
            (void)commands::removeNewsSubscription(*manager, kind, id);  // a row of his own list: it exists
    updateScreen();
}

// These slots only add the kind. Their numbers must match the order of editSlots and removeSlots
// in updateScreen.
void ManagerOptionsScreen::editLeagueSubscriptionsSlot() { editSubscription(0); }
void ManagerOptionsScreen::editTeamSubscriptionsSlot() { editSubscription(1); }
void ManagerOptionsScreen::editTournamentSubscriptionsSlot() { editSubscription(2); }
void ManagerOptionsScreen::removeLeagueSubscriptionsSlot() { removeSubscriptionOf(0); }
void ManagerOptionsScreen::removeTeamSubscriptionsSlot() { removeSubscriptionOf(1); }
void ManagerOptionsScreen::removeTournamentSubscriptionsSlot() { removeSubscriptionOf(2); }
