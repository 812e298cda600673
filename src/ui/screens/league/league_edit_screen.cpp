// LeagueEditScreen: construction, the boxes of both pages, the page switch and the fields' consistency rules.
#include "ui/screens/league/league_edit_screen.h"

#include "ui/screens/edit_screen_frame.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "newgame/rules_limits.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/world_state.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace {

// Caption and value of row k of a box: the caption over 0.4 of the width, the value over the rest.
QLabel* rowCaption(QWidget* box, int k, const QString& text)
{
    // Even rows get the alternate label, which gives the box its striped look.
    const bool even = k % 2 == 0;
    QLabel* caption = even ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
    caption->setText(text);
    // Rows are 20 high and 21 apart, starting at 35, so row 5 lies at 140 and row 6 at 161. The
    // widgets placed by hand in those rows use these numbers directly and must follow a change
    // here.
    caption->setGeometry(0, 35 + 21 * k, int(box->width() * 0.4), 20);
    return caption;
}

// Names and places a value widget and hands it back in its own type, so that the caller can go on
// setting it up. The object name is the key by which the consistency rules find the field later
// through field(), so it must be unique within the screen.
template <class W>
W* rowValue(QWidget* box, int k, const char* object, W* widget)
{
    widget->setObjectName(QLatin1String(object));
    widget->setGeometry(int(box->width() * 0.4), 35 + 21 * k, int(box->width() * 0.6), 20);
    return widget;
}

SpinBox* spinRow(QWidget* box, int k, const QString& caption, const char* object)
{
    rowCaption(box, k, caption);
    auto* spin = rowValue(box, k, object, new SpinBox(box));
    // The object name also picks the limits from the rules table. A name without an entry there
    // leaves the spin box with its own default range.
    if (const LeagueRulesField* f = leagueRulesField(object))
        spin->setRange(f->minimum, f->maximum);
    return spin;
}

QCheckBox* checkRow(QWidget* box, int k, const QString& caption, const char* object)
{
    rowCaption(box, k, caption);
    return rowValue(box, k, object, new QCheckBox(box));
}

QDoubleSpinBox* doubleRow(QWidget* box, int k, const QString& caption, const char* object, double maximum)
{
    rowCaption(box, k, caption);
    auto* spin = rowValue(box, k, object, new QDoubleSpinBox(box));
    spin->setRange(0.0, maximum);
    spin->setSingleStep(0.01);
    spin->setDecimals(2);
    return spin;
}

}  // namespace

LeagueEditScreen::LeagueEditScreen(QWidget* parent) : ScreenBase(parent, ScreenId::LeagueEdit)
{
    buildUi();
}

LeagueEditScreen::LeagueEditScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueEdit)
{
    m_leagueIndex = historyInt(entry, 0, subjectLeague());
    // The page must be known before buildUi, whose closing updateScreen shows the boxes by it. An
    // entry without a page opens page 0.
    m_page = uint16_t(historyInt(entry, 1, 0));
    buildUi();
}

LeagueEditScreen::~LeagueEditScreen() = default;

void LeagueEditScreen::saveHistoryState()
{
    pushScreenHistory({m_leagueIndex, int(m_page)}, ScreenId::LeagueEdit);
}

// With no manager in control the answer is false.
bool LeagueEditScreen::commissioner() const
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager && manager->commissionerMode;
}

// Builds both pages at once and switches between them by hiding boxes, so fields on the hidden
// page keep their values and can still be found by name.
void LeagueEditScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    fitEditScreen(this);
    m_saveButton = addSaveButton(this, &LeagueEditScreen::saveSlot);

    m_leagueDetailsBox = new BackgroundLabel(this, QStringLiteral("LEAGUE DETAILS"));
    m_toolsBox = new BackgroundLabel(this, QString());
    m_awardsBox = new BackgroundLabel(this, QStringLiteral("AWARDS"));
    m_infoBox = new BackgroundLabel(this, QStringLiteral("INFO"));
    m_rosterRulesBox = new BackgroundLabel(this, QStringLiteral("ROSTER RULES"));
    m_leagueRulesBox = new BackgroundLabel(this, QStringLiteral("LEAGUE RULES"));
    m_contractRulesBox = new BackgroundLabel(this, QStringLiteral("CONTRACT RULES"));
    m_gameRulesBox = new BackgroundLabel(this, QStringLiteral("GAME RULES"));
    m_playoffRulesBox = new BackgroundLabel(this, QStringLiteral("GAME RULES PLAYOFFS"));
    // The builders below take row and button widths from the boxes, so the boxes need their
    // geometry first.
    placeBoxes();
    buildLeaguePage();
    buildToolsBox();
    buildAwardsBox();
    buildRulesPage();
    // The rules page starts hidden; updateScreen then shows whichever page m_page asks for.
    for (BackgroundLabel* box : {m_rosterRulesBox, m_leagueRulesBox, m_contractRulesBox, m_gameRulesBox,
                                 m_playoffRulesBox})
        box->hide();
    updateScreen();
}

// Places the boxes of both pages, whether visible or not, so a page switch needs no new layout. In
// each column the last box takes what the rounding leaves: for a height of 800, d is 439, the
// details box covers 35 to 474, and the tools box starts at 479 with a height of 316, ending at
// 795.
void LeagueEditScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int w = W / 2 - 5;
    const int d = int(H / 1.8 - 5);
    m_leagueDetailsBox->setGeometry(5, 35, w, d);
    m_toolsBox->setGeometry(5, d + 40, w, H - d - 45);
    // The info box has a nearly fixed size and the awards box takes the rest: its height works out
    // as H - a - 45, which is 150 whatever H is.
    const int a = H - 115 - 80;
    m_awardsBox->setGeometry(w + 10, 35, W - w - 15, a);
    m_infoBox->setGeometry(w + 10, a + 40, W - w - 15, H - a - 45);
    const int t = W / 3 - 5;
    const int r = int(H / 2.75 - 5);
    m_rosterRulesBox->setGeometry(5, 35, t, r);
    m_leagueRulesBox->setGeometry(5, r + 40, t, H - r - 45);
    m_contractRulesBox->setGeometry(t + 10, 35, t, H - 40);
    // The third column starts after two columns of width t and their gaps. With W at 1200, t is
    // 395, x is 805 and 390 pixels remain for the game rules.
    const int x = 2 * t + 15;
    const int g = int(H / 1.7 - 5);
    m_gameRulesBox->setGeometry(x, 35, W - x - 5, g);
    m_playoffRulesBox->setGeometry(x, g + 40, W - x - 5, H - g - 45);
}

void LeagueEditScreen::buildLeaguePage()
{
    QWidget* box = m_leagueDetailsBox;
    rowCaption(box, 0, tr("Name"));
    rowValue(box, 0, "_Name", new LineEdit(box));
    rowCaption(box, 1, tr("Abbreviation"));
    rowValue(box, 1, "_Abbreviation", new LineEdit(box));
    rowCaption(box, 2, tr("Cup Name"));
    rowValue(box, 2, "_CupName", new LineEdit(box));

    rowCaption(box, 3, tr("Nation"));
    auto* nations = rowValue(box, 3, "_NationCombo", new ComboBox(box));
    // The item data is the index in g_NationList, not the row in the combo box. Null entries are
    // skipped but still counted: with a gap at index 3, the item added fourth carries 4.
    for (int i = 0; i < g_NationList.size(); ++i)
        if (const Nation* nation = g_NationList.at(i))
            nations->addItem(QIcon(nation->GetFlag()), nation->GetName(), i);
    rowCaption(box, 4, tr("Region"));
    auto* regions = rowValue(box, 4, "_RegionCombo", new ComboBox(box));
    // Unlike the nations, a region's item carries its id and not its list index.
    for (const Region* region : qAsConst(g_RegionList))
        if (region)
            regions->addItem(region->GetName(), int(region->GetId()));
    for (ComboBox* combo : {nations, regions}) {
        auto* proxy = new QSortFilterProxyModel(combo);
        proxy->setSourceModel(combo->model());
        // A combo box deletes a model it owns when it is given another one. Handing the old model
        // to the proxy first keeps the source alive, and both go when the combo box does.
        combo->model()->setParent(proxy);
        combo->setModel(proxy);
        // Sorting reorders the rows by name, so an entry has to be found by its item data and not
        // by its position in the world's lists.
        combo->model()->sort(0);
        combo->view()->setMinimumHeight(298);
        combo->setEnabled(false);
    }

    rowCaption(box, 5, tr("Trade Frequency"));
    auto* hint = new BoxRowLabel(box);
    hint->setText(tr("(higher = more)"));
    const int valueX = int(box->width() * 0.4);
    const int valueW = int(box->width() * 0.6);
    // The hint and the spin box share the value column of row 5. In a box 500 wide that column
    // starts at 200 and is 300 wide; a hint text of 110 pixels makes the hint 122, and the spin
    // box gets the remaining 178 from 322 on.
    const int hintWidth = std::max(100, hint->fontMetrics().horizontalAdvance(hint->text()) + 12);
    hint->setGeometry(valueX, 140, hintWidth, 20);
    auto* frequency = new SpinBox(box);
    frequency->setObjectName(QStringLiteral("_TradeFrequency"));
    frequency->setRange(0, 100);
    frequency->setGeometry(valueX + hintWidth, 140, valueW - hintWidth, 20);
    doubleRow(box, 6, tr("Goals/Game"), "value_one", 20.0);
    doubleRow(box, 7, tr("Penalties/Game"), "value_three", 20.0);
    QLabel* fightsCaption = rowCaption(box, 8, tr("Fights/Game"));
    auto* fights = rowValue(box, 8, "value_two", new QDoubleSpinBox(box));
    fights->setRange(0.0, 10.0);
    fights->setSingleStep(0.01);
    fights->setDecimals(2);
    // The row is built and then hidden: the user doesn't see it, but the field still exists under
    // its object name.
    fightsCaption->hide();
    fights->hide();
}

void LeagueEditScreen::buildToolsBox()
{
    QWidget* box = m_toolsBox;
    const int B = box->width();
    // One row of the tools box: its place, its texts, the slot its button calls and whether it
    // takes the alternate shade.
    struct Tool
    {
        int y;
        const char* caption;
        const char* button;
        void (LeagueEditScreen::*slot)();
        bool alternate;
    };
    // The order matters, since three buttons are picked by position after the loop. Two rows share
    // y 115; the schedule row is hidden as it is built, so it doesn't cover the one for creating a
    // player.
    const Tool tools[] = {
        {35, QT_TR_NOOP("Allocate Random Contracts to all Players"), "CALCULATE",
         &LeagueEditScreen::calcContractSlot, true},
        {55, QT_TR_NOOP("Reset All Injuries"), "RESET", &LeagueEditScreen::resetInjuriesSlot, false},
        {75, QT_TR_NOOP("Reset Happiness of all Players"), "RESET", &LeagueEditScreen::resetContentmentSlot, true},
        {95, QT_TR_NOOP("Run Computer Manager on all Teams"), "CPU", &LeagueEditScreen::cpuManagerSlot, false},
        {115, QT_TR_NOOP("Create a new Player"), "CREATE PLAYER", &LeagueEditScreen::createPlayerSlot, true},
        {115, QT_TR_NOOP("Generate a new Schedule"), "GENERATE", &LeagueEditScreen::generateScheduleSlot, true},
        {135, QT_TR_NOOP("League Expansion Wizard"), "EXPAND LEAGUE", &LeagueEditScreen::expandLeagueSlot, false},
    };
    for (const Tool& tool : tools) {
        QLabel* caption = tool.alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
        caption->setText(tr(tool.caption));
        caption->setGeometry(0, tool.y, int(0.7 * B), 20);
        auto* button = new QPushButton(QLatin1String(tool.button), box);
        button->setObjectName(QStringLiteral("action"));
        // The button stands one pixel inside the 20-pixel row at top and bottom.
        button->setGeometry(int(0.7 * B), tool.y + 1, int(0.3 * B), 18);
        connect(button, &QPushButton::clicked, this, tool.slot);
        m_toolButtons.append(button);
        // The row is recognised by its button text, so a new text in the table must be changed
        // here too.
        if (qstrcmp(tool.button, "GENERATE") == 0) {
            caption->hide();
            button->hide();
        }
    }
    // These positions count the hidden schedule button, which is number 5. A tool inserted further
    // up in the table shifts them.
    m_calculateButton = m_toolButtons.at(0);
    m_createPlayerButton = m_toolButtons.at(4);
    m_expandButton = m_toolButtons.at(6);
}

void LeagueEditScreen::buildAwardsBox()
{
    const int A = m_awardsBox->width();
    m_awardsArea = new QScrollArea(m_awardsBox);
    m_awardsArea->setObjectName(QStringLiteral("scheduleArea"));
    m_awardsArea->setFrameShape(QFrame::NoFrame);
    // The label keeps the size it is given below, and the area scrolls when the awards need more
    // height than it has.
    m_awardsArea->setWidgetResizable(false);
    m_awardsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_awardsArea->setGeometry(0, 25, A, m_awardsBox->height() - 35);
    m_awardsLabel = new QLabel(this);
    m_awardsLabel->setObjectName(QStringLiteral("transparent"));
    // The league is looked up here because m_league is first set by updateScreen, which buildUi
    // calls last. The number of award rows is fixed at this point.
    const CLeague* league = CLeague::get(subjectLeague());
    const int n = league ? league->m_lAwards.size() : 0;
    for (int i = 0; i < n; ++i) {
        const Award* award = league->m_lAwards.at(i);
        const int y = 15 + 21 * i;
        auto* name = new LineEdit(m_awardsLabel);
        // The number in the names is the award's index in m_lAwards, which ties a row to its
        // award. A null entry gets a row as well, so the numbering has no gaps.
        name->setObjectName(QStringLiteral("aw_le_%1").arg(i));
        name->setGeometry(0, y, int(0.6 * A), 20);
        auto* given = new QCheckBox(m_awardsLabel);
        given->setObjectName(QStringLiteral("aw_cb_%1").arg(i));
        given->setText(award && !award->m_sShortName.isEmpty() ? award->m_sShortName : tr("Awarded"));
        // The check box ends 20 pixels short of the right edge: with A at 500 it runs from 305 to
        // 480.
        given->setGeometry(int(0.6 * A) + 5, y, int(0.4 * A) - 25, 20);
    }
    m_awardsArea->setWidget(m_awardsLabel);
    // Fits the label to the rows: three awards stand at 15, 36 and 57, and the height of 78 ends
    // one pixel below the last.
    m_awardsLabel->setGeometry(0, 0, m_awardsArea->width(), 15 + 21 * n);
    if (n == 0) {
        auto* none = new BoxRowLabel(m_awardsBox);
        none->setText(tr("The league gives no awards."));
        none->setGeometry(0, 35, A, 20);
    }

    m_infoText = new BoxRowLabel(m_infoBox);
    m_infoText->setObjectName(QStringLiteral("_EditNotice"));
    m_infoText->setWordWrap(true);
    // Two rows high, so a wrapped notice has room for a second line.
    m_infoText->setGeometry(0, 35, m_infoBox->width(), 42);
}

void LeagueEditScreen::buildRulesPage()
{
    QWidget* roster = m_rosterRulesBox;
    auto* dressed = spinRow(roster, 0, tr("Players Dressed"), "_DressedList");
    auto* active = spinRow(roster, 1, tr("Active Roster"), "_ActiveRoster");
    spinRow(roster, 2, tr("Contract Maximum"), "_ContractMaximum");
    spinRow(roster, 3, tr("Player Protected List"), "_PlayerProtectedList");
    spinRow(roster, 4, tr("Injury Reserve Counter"), "_InjuryCounter");
    QLabel* waiverCaption = rowCaption(roster, 5, tr("Waiver Counter"));
    auto* waivers = rowValue(roster, 5, "_WaiverCounter", new SpinBox(roster));
    waivers->setRange(0, 99);
    // Hidden like the fights row on the other page, yet present under its name.
    waiverCaption->hide();
    waivers->hide();
    // The two handlers keep the dressed players within the active roster by moving each other's
    // limits. They are connected after the ranges are set, so that setup doesn't trigger them.
    connect(dressed, qOverload<int>(&SpinBox::valueChanged), this, &LeagueEditScreen::PlayersDressedChanged);
    connect(active, qOverload<int>(&SpinBox::valueChanged), this, &LeagueEditScreen::ActiveRosterChanged);

    QWidget* rules = m_leagueRulesBox;
    auto* capActive = checkRow(rules, 0, tr("Use Salary Cap"), "_SalaryCapActive");
    rowCaption(rules, 1, tr("Salary Cap"));
    auto* cap = rowValue(rules, 1, "_SalaryCap", new MoneySpinBox(rules));
    auto* floorActive = checkRow(rules, 2, tr("Use Salary Floor"), "_SalaryFloorActive");
    rowCaption(rules, 3, tr("Salary Floor"));
    auto* floor = rowValue(rules, 3, "_SalaryFloor", new MoneySpinBox(rules));
    for (MoneySpinBox* money : {cap, floor}) {
        const LeagueRulesField* f = leagueRulesField(money == cap ? "_SalaryCap" : "_SalaryFloor");
        // Both names need an entry in the rules table, because the limits are read from it
        // directly here.
        money->setRange(f->minimum, f->maximum);
        money->setSingleStep(500000);
        money->setPrefix(currencyPrefix());
    }
    // Connected after range, step and prefix are set: setting a range can change a value, and that
    // must not set off the rule between cap and floor while the pair is half prepared.
    connect(capActive, &QCheckBox::stateChanged, this, &LeagueEditScreen::changeSalaryCapActive);
    connect(cap, qOverload<int>(&MoneySpinBox::valueChanged), this, &LeagueEditScreen::changeSalaryCap);
    connect(floorActive, &QCheckBox::stateChanged, this, &LeagueEditScreen::changeSalaryFloorActive);
    connect(floor, qOverload<int>(&MoneySpinBox::valueChanged), this, &LeagueEditScreen::changeSalaryFloor);
    checkRow(rules, 4, tr("Trading"), "_Trading");
    checkRow(rules, 5, tr("Trading Deadline"), "_TradingDeadline");
    QLabel* deadlineCaption = rowCaption(rules, 6, tr("Tr. Deadline (Day / Month)"));
    // The long caption takes the room it needs; the two spin boxes share what is left.
    const int captionWidth = std::max(int(rules->width() * 0.4),
                                      deadlineCaption->fontMetrics().horizontalAdvance(deadlineCaption->text()) + 8);
    deadlineCaption->resize(captionWidth, 20);
    const int x = captionWidth;
    // In a box 400 wide with a caption of 190, day and month get 105 pixels each, at 190 and 295.
    const int v = (rules->width() - captionWidth) / 2;
    auto* day = new SpinBox(rules);
    day->setObjectName(QStringLiteral("_TradingDeadlineDay"));
    day->setRange(1, 31);
    day->setGeometry(x, 161, v, 20);
    auto* month = new SpinBox(rules);
    month->setObjectName(QStringLiteral("_TradingDeadlineMonth"));
    month->setRange(1, 12);
    month->setGeometry(x + v, 161, v, 20);
    // The month alone drives the rule, since the number of days allowed depends on it; a changed
    // day needs no adjustment of the month.
    connect(month, qOverload<int>(&SpinBox::valueChanged), this, &LeagueEditScreen::TradingDeadlineDateChanged);

    QWidget* contracts = m_contractRulesBox;
    checkRow(contracts, 0, tr("Free Agents"), "_FreeAgents");
    checkRow(contracts, 1, tr("Restricted FAs"), "_RestrictedFas");
    checkRow(contracts, 2, tr("Buyout Regular Season"), "_BuyoutRegSeason");

    QWidget* game = m_gameRulesBox;
    spinRow(game, 0, tr("Points Win"), "_PointsWin");
    spinRow(game, 1, tr("Points Win Overtime"), "_PointsWinOvertime");
    spinRow(game, 2, tr("Points Win Penalties"), "_PointsWinPenaltys");
    spinRow(game, 3, tr("Points Loss Overtime"), "_PointsLossOvertime");
    spinRow(game, 4, tr("Points Loss Shootout"), "_PointsLossPenaltys");
    spinRow(game, 5, tr("Points Ties"), "_PointsDraw");
    spinRow(game, 6, tr("Period Length"), "_PeriodLength");
    spinRow(game, 7, tr("Overtime Skater"), "_SkaterOvertime");
    spinRow(game, 8, tr("Length Overtime"), "_LengthOvertime");
    spinRow(game, 9, tr("Penalty Shots"), "_PenaltyShots");
    checkRow(game, 10, tr("Sudden Death"), "_SuddenDeath");
    checkRow(game, 11, tr("Overtime Draw"), "_OvertimeDraw");

    QWidget* playoffs = m_playoffRulesBox;
    // The captions repeat those of the regular game rules; the ending PO keeps the object names
    // apart, without which a lookup by name could return the wrong field.
    spinRow(playoffs, 0, tr("Overtime Skater"), "_SkaterOvertimePO");
    spinRow(playoffs, 1, tr("Length Overtime"), "_LengthOvertimePO");
}

void LeagueEditScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // The screen takes its own size first, because placeBoxes works from width() and height().
    fitEditScreen(this);
    placeBoxes();
}

// Looks up the subject league again before the fields are refreshed, so the screen follows a
// changed selection. Visibility is settled from m_page on the way.
void LeagueEditScreen::updateScreen()
{
    m_leagueIndex = subjectLeague();
    m_league = CLeague::get(m_leagueIndex);
    showActiveWidget();
    updateLeagueEditScreen();
}

void LeagueEditScreen::showActiveWidget()
{
    const QList<BackgroundLabel*> first = {m_leagueDetailsBox, m_toolsBox, m_awardsBox, m_infoBox};
    const QList<BackgroundLabel*> second = {m_rosterRulesBox, m_leagueRulesBox, m_contractRulesBox, m_gameRulesBox,
                                            m_playoffRulesBox};
    // Pages 0 and 1 show their own boxes and hide the other group. Page 3 hides both groups, and
    // any other number leaves the boxes as they are.
    if (m_page == 0 || m_page == 1) {
        for (BackgroundLabel* box : first)
            box->setVisible(m_page == 0);
        for (BackgroundLabel* box : second)
            box->setVisible(m_page == 1);
    } else if (m_page == 3) {
        for (BackgroundLabel* box : first + second)
            box->hide();
    }
}

void LeagueEditScreen::openLeagueWidget()
{
    // Set before the call, since showActiveWidget reads it; saveHistoryState stores the same
    // number. Switching doesn't reload the fields, so edits in progress stay.
    m_page = 0;
    showActiveWidget();
}

void LeagueEditScreen::openRulesWidget()
{
    m_page = 1;
    showActiveWidget();
}

void LeagueEditScreen::openNamesWidget()
{
    m_page = 2;
    showActiveWidget();
}

void LeagueEditScreen::openFinanceWidget()
{
    m_page = 3;
    showActiveWidget();
}

void LeagueEditScreen::openPlayoffWidget()
{
    m_page = 4;
    showActiveWidget();
}

// --- The fields' consistency rules while the user edits

void LeagueEditScreen::changeSalaryFloor()
{
    // Raising the floor above the cap lifts the cap to it: with a cap of 60 million, a floor of 65
    // million makes both 65. The change calls changeSalaryCap in turn, which finds the two equal
    // and stops. The check boxes aren't consulted, so the rule also holds while either limit is
    // switched off.
    auto* cap = field<MoneySpinBox>("_SalaryCap");
    auto* floor = field<MoneySpinBox>("_SalaryFloor");
    if (cap && floor && cap->value() < floor->value())
        cap->setValue(floor->value());
}

// The other direction: lowering the cap below the floor pulls the floor down to it. The strict
// comparison in both handlers is what ends their mutual calls.
void LeagueEditScreen::changeSalaryCap()
{
    auto* cap = field<MoneySpinBox>("_SalaryCap");
    auto* floor = field<MoneySpinBox>("_SalaryFloor");
    if (cap && floor && floor->value() > cap->value())
        floor->setValue(cap->value());
}

// Switching the floor off greys out the amount but keeps it, so it is there again when the box is
// ticked.
void LeagueEditScreen::changeSalaryFloorActive()
{
    auto* active = field<QCheckBox>("_SalaryFloorActive");
    if (auto* floor = field<MoneySpinBox>("_SalaryFloor"); active && floor)
        floor->setEnabled(active->isChecked());
}

void LeagueEditScreen::changeSalaryCapActive()
{
    auto* active = field<QCheckBox>("_SalaryCapActive");
    if (auto* cap = field<MoneySpinBox>("_SalaryCap"); active && cap)
        cap->setEnabled(active->isChecked());
}

// Limits the dressed players to the roster size and to 23 at most: a roster of 20 allows 20, one
// of 26 allows 23. A dressed count above the new maximum is pulled down by the spin box itself.
void LeagueEditScreen::ActiveRosterChanged()
{
    auto* active = field<SpinBox>("_ActiveRoster");
    auto* dressed = field<SpinBox>("_DressedList");
    if (active && dressed)
        dressed->setMaximum(std::min(active->value(), 23));
}

// The counterpart: the roster cannot go below the number dressed. With 20 dressed its minimum is
// 20, so the user must lower the dressed count before making the roster smaller.
void LeagueEditScreen::PlayersDressedChanged()
{
    auto* active = field<SpinBox>("_ActiveRoster");
    auto* dressed = field<SpinBox>("_DressedList");
    if (active && dressed)
        active->setMinimum(dressed->value());
}

void LeagueEditScreen::TradingDeadlineDateChanged()
{
    auto* month = field<SpinBox>("_TradingDeadlineMonth");
    auto* day = field<SpinBox>("_TradingDeadlineDay");
    if (!month || !day)
        return;
    // The year decides whether February has 28 or 29 days. Without a valid game date 2000 is used,
    // a leap year, so 29 is allowed.
    const int year = g_WorldState && g_WorldState->current_date.isValid() ? g_WorldState->current_date.year() : 2000;
    const int n = daysInMonth(year, month->value());
    if (day->value() > n)
        day->setValue(n);
    // The maximum is set on each change so that it can also grow again. Going from 31 January to
    // February in a common year gives day 28 with a maximum of 28; going on to March raises the
    // maximum to 31, while the day stays at 28.
    day->setMaximum(n);
}

// The editor builds no age fields: these rules have nothing to act on.
void LeagueEditScreen::MinAgeChanged() {}
void LeagueEditScreen::MaxAgeChanged() {}
