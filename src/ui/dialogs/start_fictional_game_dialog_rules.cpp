// StartFictionalGameDialog: the playoffs and rules page, whose fields follow the consistency rules of RulesLimits.
#include "ui/dialogs/start_fictional_game_dialog.h"

#include "database/database.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/world_state.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

namespace {

// A field of the limits sections: a number or a check of RulesLimits, and the slot its change runs (none: read
// when NEXT STEP is pressed).
struct LimitRow
{
    const char* name;  // with the main league's id appended
    const char* label;
    // Set for a number and null for a check. Each row fills exactly one of value and check, and
    // the code that walks the tables tests check first and otherwise dereferences value without a
    // test, so a row with neither would go through a null member pointer.
    BoundedValue RulesLimits::*value;
    CheckValue RulesLimits::*check;
    // A row that names a slot also needs an entry of the same name in kLimitSetters. Without one
    // the slot would find no rule to run, and showLimits would put the old value back over the
    // user's change.
    void (StartFictionalGameDialog::*slot)();
    // Picks the money spin box, its wider field and its larger steps. It has no effect on a row
    // with a check.
    bool money;
};

// The order of the rows is their order on the page, from top to bottom. The Transfer Deadline
// check has no slot, so toggling it runs no rule at once; confirmRules picks up its state.
const LimitRow kLeagueRules[] = {
    {"_Trading", "Trading", nullptr, &RulesLimits::trading, &StartFictionalGameDialog::changeTrading, false},
    {"_TradingDeadline", "Trading Deadline", nullptr, &RulesLimits::tradingDeadline,
     &StartFictionalGameDialog::changeTradingDeadline, false},
    {"_TradingDeadlineMonth", "Trading Deadline Month", &RulesLimits::tradingDeadlineMonth, nullptr,
     &StartFictionalGameDialog::changeTradingDeadlineDate, false},
    {"_TradingDeadlineDay", "Trading Deadline Day", &RulesLimits::tradingDeadlineDay, nullptr,
     &StartFictionalGameDialog::changeTradingDeadlineDate, false},
    {"_TransferDeadline", "Transfer Deadline", nullptr, &RulesLimits::transferDeadline, nullptr, false},
    {"_TransferDeadlineMonth", "Transfer Deadline Month", &RulesLimits::transferDeadlineMonth, nullptr,
     &StartFictionalGameDialog::changeTransferDeadlineDate, false},
    {"_TransferDeadlineDay", "Transfer Deadline Day", &RulesLimits::transferDeadlineDay, nullptr,
     &StartFictionalGameDialog::changeTransferDeadlineDate, false},
    {"_SalaryCapActive", "Use Salary Cap", nullptr, &RulesLimits::salaryCapActive,
     &StartFictionalGameDialog::changeSalaryCapActive, false},
    {"_SalaryCap", "Salary Cap", &RulesLimits::salaryCap, nullptr, &StartFictionalGameDialog::changeSalaryCap, true},
    {"_SalaryFloorActive", "Use Salary Floor", nullptr, &RulesLimits::salaryFloorActive,
     &StartFictionalGameDialog::changeSalaryFloorActive, false},
    {"_SalaryFloor", "Salary Floor", &RulesLimits::salaryFloor, nullptr,
     &StartFictionalGameDialog::changeSalaryFloor, true},
};
// Only the active roster and the players dressed answer to a rule while the user edits. The other
// figures stay in their boxes until confirmRules reads them, so m_rules.limits lags behind the
// page for them until then.
const LimitRow kRosterRules[] = {
    {"_ActiveRoster", "Active Roster", &RulesLimits::activeRoster, nullptr,
     &StartFictionalGameDialog::ActiveRosterChanged, false},
    {"_PlayersDressed", "Players Dressed", &RulesLimits::playersDressed, nullptr,
     &StartFictionalGameDialog::PlayersDressedChanged, false},
    {"_ContractMaximum", "Contract Maximum", &RulesLimits::contractMaximum, nullptr, nullptr, false},
    {"_PlayerProtectedList", "Protected List", &RulesLimits::playerProtectedList, nullptr, nullptr, false},
    {"_EligibleSkater", "Eligible Skaters", &RulesLimits::eligibleSkater, nullptr, nullptr, false},
    {"_EligibleGoalies", "Eligible Goalies", &RulesLimits::eligibleGoalies, nullptr, nullptr, false},
    {"_InjuryCounter", "Injury Counter (days)", &RulesLimits::injuryCounter, nullptr, nullptr, false},
};
// Of these rows only the minimum age runs a rule on change. The two money rows step by 50000,
// unlike the cap and the floor of the league rules.
const LimitRow kContractRules[] = {
    {"_MinimumAge", "Minimum Age", &RulesLimits::minimumAge, nullptr, &StartFictionalGameDialog::MinAgeChanged, false},
    {"_MaximumAge", "Maximum Age", &RulesLimits::maximumAge, nullptr, nullptr, false},
    {"_EntryLevelMax", "Entry Level Maximum", &RulesLimits::entryLevelMax, nullptr, nullptr, true},
    {"_MinimumSalary", "Minimum Salary", &RulesLimits::minimumSalary, nullptr, nullptr, true},
    {"_FreeAgents", "Free Agents", nullptr, &RulesLimits::freeAgents, nullptr, false},
    {"_RestrictedFas", "Restricted Free Agents", nullptr, &RulesLimits::restrictedFas, nullptr, false},
    {"_BuyoutRegSeason", "Buyouts In Season", nullptr, &RulesLimits::buyoutRegSeason, nullptr, false},
    {"_UnconditionalWaivers", "Unconditional Waivers", nullptr, &RulesLimits::unconditionalWaivers, nullptr, false},
};

// The rule a changed field answers to: a box's state, a figure, or a month (which needs the world's year).
struct LimitSetter
{
    // The same text as LimitRow::name, without the appended id, since readLimitField compares it
    // with the literal its slots pass.
    const char* name;
    void (RulesLimits::*setChecked)(bool);
    void (RulesLimits::*setValue)(int);
    // Takes the month first and the year second.
    void (RulesLimits::*setMonth)(int, int);
};

// Each row fills exactly one of the three setter pointers. readLimitField tests the first two and
// calls setMonth when both are null, so a row with none of them set would call through a null
// pointer.
const LimitSetter kLimitSetters[] = {
    {"_Trading", &RulesLimits::setTrading, nullptr, nullptr},
    {"_TradingDeadline", &RulesLimits::setTradingDeadline, nullptr, nullptr},
    {"_TradingDeadlineMonth", nullptr, nullptr, &RulesLimits::setTradingDeadlineMonth},
    {"_TradingDeadlineDay", nullptr, &RulesLimits::setTradingDeadlineDay, nullptr},
    {"_TransferDeadlineMonth", nullptr, nullptr, &RulesLimits::setTransferDeadlineMonth},
    {"_TransferDeadlineDay", nullptr, &RulesLimits::setTransferDeadlineDay, nullptr},
    {"_SalaryCap", nullptr, &RulesLimits::setSalaryCap, nullptr},
    {"_SalaryFloor", nullptr, &RulesLimits::setSalaryFloor, nullptr},
    {"_SalaryCapActive", &RulesLimits::setSalaryCapActive, nullptr, nullptr},
    {"_SalaryFloorActive", &RulesLimits::setSalaryFloorActive, nullptr, nullptr},
    {"_ActiveRoster", nullptr, &RulesLimits::setActiveRoster, nullptr},
    {"_PlayersDressed", nullptr, &RulesLimits::setPlayersDressed, nullptr},
    {"_MinimumAge", nullptr, &RulesLimits::setMinimumAge, nullptr},
};

struct GameRow
{
    const char* name;  // with the league's id appended
    const char* label;
    // As in LimitRow, exactly one of value and check is set, and check is tested first.
    BoundedValue GameRuleValues::*value;
    CheckValue GameRuleValues::*check;
    // A row that is not shown still gets its widgets, so confirmRules reads its value back like
    // the others; it just takes no height on the page.
    bool shown;  // the playoff period length, shoot-out and sudden death are never shown
    // The single step of the spin box, unused for a check. The playoff overtime length moves by 5
    // for each click and the other figures by 1.
    int step;
};

// The order is the page order, and _PeriodLengthPO must stay the first of the playoff rows:
// buildRulesPage puts the PLAYOFF GAME RULES header in front of the row with that name. A playoff
// row placed above it would appear among the regular game rules.
const GameRow kGameRules[] = {
    {"_PointsWin", "Points Win", &GameRuleValues::pointsWin, nullptr, true, 1},
    {"_PointsWinOvertime", "Points Win Overtime", &GameRuleValues::pointsWinOvertime, nullptr, true, 1},
    {"_PointsWinPenaltys", "Points Win Shootout", &GameRuleValues::pointsWinPenaltys, nullptr, true, 1},
    {"_PointsLossOvertime", "Points Loss Overtime", &GameRuleValues::pointsLossOvertime, nullptr, true, 1},
    {"_PointsLossPenaltys", "Points Loss Shootout", &GameRuleValues::pointsLossPenaltys, nullptr, true, 1},
    {"_PointsDraw", "Points Ties", &GameRuleValues::pointsDraw, nullptr, true, 1},
    {"_SkaterOvertime", "Overtime Skaters", &GameRuleValues::skaterOvertime, nullptr, true, 1},
    {"_LengthOvertime", "Length Overtime", &GameRuleValues::lengthOvertime, nullptr, true, 1},
    {"_PenaltyShots", "Penalty Shots", &GameRuleValues::penaltyShots, nullptr, true, 1},
    {"_SuddenDeath", "Sudden Death", nullptr, &GameRuleValues::suddenDeath, true, 1},
    {"_OvertimeDraw", "Overtime Ties", nullptr, &GameRuleValues::overtimeDraw, true, 1},
    {"_PeriodLengthPO", "Period Length", &GameRuleValues::periodLengthPO, nullptr, false, 1},
    {"_SkaterOvertimePO", "Playoff Overtime Skaters", &GameRuleValues::skaterOvertimePO, nullptr, true, 1},
    {"_LengthOvertimePO", "Playoff Length Overtime", &GameRuleValues::lengthOvertimePO, nullptr, true, 5},
    {"_PenaltyShotsPO", "Playoff Penalty Shots", &GameRuleValues::penaltyShotsPO, nullptr, false, 1},
    {"_SuddenDeathPO", "Playoff Sudden Death", nullptr, &GameRuleValues::suddenDeathPO, false, 1},
};

// Parts of the widget names, so buildRulesPage and confirmRules must share them: R16 gives the
// fields PO_NameR16Val and PO_BestOf_R16Val. The index is also the index into roundNames and
// bestOf of the playoff rules, so reordering the list would store the rounds in other places.
const char* const kRoundNames[4] = {"R16", "R8", "R4", "R2"};
const char* const kRoundTexts[4] = {"Round of Sixteen", "Quarterfinals", "Semifinals", "Finals"};

// The header starts hidden if the parent is already on screen, as Qt does for every child added
// late; callers that may run on a later pass therefore call show() on the result.
HeaderLabelDialog* sectionHeader(QWidget* parent, const char* name, const QString& text, int y, int width)
{
    auto* header = new HeaderLabelDialog(parent);
    header->setObjectName(QLatin1String(name));
    header->setText(text);
    header->setGeometry(20, y, width, 23);
    return header;
}

// The label covers x from 20 to 195, which is where the value fields of the page begin. The parent
// owns it.
BoxRowLabel* rulesLabel(QWidget* parent, const QString& name, const QString& text, int y)
{
    auto* label = new BoxRowLabel(parent);
    label->setObjectName(name);
    label->setText(text);
    label->setGeometry(20, y, 175, 23);
    return label;
}

// The first league of the level names the limit fields; the main league's are "_Trading0" and so on.
QString limitName(const char* name)
{
    return QLatin1String(name) + QLatin1Char('0');
}

}  // namespace

// Runs once for each level the wizard visits. The first pass builds the tabs, the guide, the
// playoff rows and the limits; later passes reuse or hide these and add game-rule fields for the
// new level's leagues. The widgets are the link to the other methods, which look them up by object
// name, so a renamed widget must be renamed in showLimits, showRulesOf and confirmRules too.
void StartFictionalGameDialog::buildRulesPage()
{
    QWidget* page = m_pRulesPage;
    setTitle(tr("EDIT LEAGUE PLAYOFFS AND RULES"));
    makeStepButtons(page, m_next[3], m_cancel[3]);
    // m_levelRules keeps the rules as the builder gave them and serves confirmRules as its
    // starting point, while m_rules is the working copy that edits change. Both are refreshed on
    // each pass, before any field is filled from them.
    m_levelRules = m_builder->currentRules();
    m_rules.limits = m_levelRules.limits;
    const QList<CLeague*> leagues = levelLeagues();
    m_rules.gameRules.clear();
    // The level's rules are read only at game indexes 0 to 2, so a fourth or later league starts
    // from the third one's values: with five leagues, k = 3 and k = 4 both take game[2].
    for (int k = 0; k < leagues.size(); ++k)
        m_rules.gameRules.append(m_levelRules.game[qMin(k, 2)]);
    // Matches the tab styled as selected and the fields made visible below, which are those of
    // league 0 as well.
    m_rules.shownLeague = 0;

    // Has to be read before the buttons are created, because their creation is what makes the test
    // false for the later passes.
    const bool firstPass = !m_rulesButtons[0];
    if (firstPass) {
        for (int k = 0; k < 3; ++k) {
            m_rulesButtons[k] = new QPushButton(page);
            m_rulesButtons[k]->setGeometry(10 + 105 * k, 78, 100, 30);
            // k is captured by value, so each button keeps its own league index after the loop has
            // ended.
            connect(m_rulesButtons[k], &QPushButton::clicked, this, [this, k] { showRulesOf(k); });
            m_rulesButtons[k]->hide();
        }
        makeGuide(page, "wizard_assistant_step_3", 624);
        auto* bubble = new QLabel(page);
        bubble->setObjectName(QStringLiteral("speech_bubble"));
        bubble->setGeometry(550, 508, 454, 240);
        auto* text = new QTextEdit(page);
        text->setObjectName(QStringLiteral("speech_bubble_content"));
        text->setGeometry(566, 540, 412, 199);
        text->setReadOnly(true);
    }
    for (int k = 0; k < 3; ++k) {
        // QList::value gives a null pointer past the end of the list, so with two leagues the
        // third button gets an empty text and is hidden instead of the list being read out of
        // range.
        const CLeague* league = leagues.value(k);
        m_rulesButtons[k]->setText(league ? league->GetAbbreviation() : QString());
        m_rulesButtons[k]->setVisible(league != nullptr);
        m_rulesButtons[k]->setStyleSheet(tabStyle(k == 0));
    }
    // Indexed by the level: main league, minor league, junior league. The lookup below caps the
    // index at 2.
    const QString texts[3] = {
        tr("On this screen, you can specify a wide variety of rules for your league, from financial restrictions to "
           "the playoff overtime format.<br><br>The trade deadline reflects the date after which teams are no longer "
           "allowed to trade players.<br><br>The number of players dressed are those who are in the lineup for each "
           "game. <br><br>The active roster is the number of players a team may keep available for use in games; "
           "this number must be at least as high as the Players Dressed number."),
        tr("On this screen, you can specify the game rules for your minor league (financial and roster rules default "
           "to an appropriate format for a farm league.)<br><br>If both the Overtime Length and number of Penalty "
           "Shots is set to 0, tied games will end in a draw."),
        tr("On this screen, you can specify the game rules for your junior league (financial and roster rules "
           "default to an appropriate format for a junior league.)<br><br>If both the Overtime Length and number of "
           "Penalty Shots is set to 0, tied games will end in a draw.")};
    if (auto* text = page->findChild<QTextEdit*>(QStringLiteral("speech_bubble_content")))
        text->setHtml(texts[qMin<int>(m_nLeague, 2)]);

    // From here y is the running height inside the scrolled content: each row is placed at y and
    // then moves it on by 24, each section header by 30.
    QWidget* content = m_pRulesContent;
    int y = 0;
    if (firstPass) {
        sectionHeader(content, "_LeagueRulesPOHeader", tr("PLAYOFFS"), y, 425);
        y += 30;
        rulesLabel(content, QStringLiteral("PO_Name"), tr("Name"), y);
        auto* name = new LineEdit(content);
        name->setObjectName(QStringLiteral("PO_NameVal"));
        name->setGeometry(195, y + 1, 250, 21);
        name->setText(tr("Playoffs"));
        y += 24;
        rulesLabel(content, QStringLiteral("PO_type"), tr("Type"), y);
        auto* type = new ComboBox(content);
        type->setObjectName(QStringLiteral("PO_TypeVal"));
        type->setGeometry(195, y + 1, 250, 21);
        // The lists open as tall as their entries: a fixed 480 pixels ran past the window's bottom edge.
        y += 24;
        // Two rows for each round, its name and its series length. The value fields are named so
        // that confirmRules can rebuild the names from kRoundNames.
        for (int r = 0; r < 4; ++r) {
            rulesLabel(content, QStringLiteral("PO_Name_%1").arg(QLatin1String(kRoundNames[r])), tr(kRoundTexts[r]), y);
            auto* round = new LineEdit(content);
            round->setObjectName(QStringLiteral("PO_Name%1Val").arg(QLatin1String(kRoundNames[r])));
            round->setGeometry(195, y + 1, 250, 21);
            round->setText(tr(kRoundTexts[r]));
            y += 24;
            rulesLabel(content, QStringLiteral("PO_BestOf_%1").arg(QLatin1String(kRoundNames[r])), tr("Best Of"), y);
            auto* bestOf = new ComboBox(content);
            bestOf->setObjectName(QStringLiteral("PO_BestOf_%1Val").arg(QLatin1String(kRoundNames[r])));
            bestOf->setGeometry(195, y + 1, 250, 21);
            // The text shows the length of the series and the item data the wins that decide it:
            // wins = 4 reads "Best of 7" and carries 4. confirmRules stores the data, not the
            // length.
            for (int wins = 1; wins <= 4; ++wins)
                bestOf->addItem(tr("Best of %1").arg(2 * wins - 1), wins);
            // Index 1 is the entry with wins = 2, so every round starts as a best of 3.
            bestOf->setCurrentIndex(1);
            y += 24;
        }
        // The playoff block now ends at 276: the header's 30, two rows of 24 for name and type,
        // eight rows of 24 for the four rounds, and this gap of 6. playoffHeight below repeats
        // that sum as a constant, so a row added or removed here must change it as well.
        y += 6;
        // The limits of the level's first league: built once, on the main league's pass.
        auto addRows = [&](const char* header, const char* headerText, const LimitRow* rows, int count, int width) {
            // y is captured by reference, so each call continues where the section before it
            // ended.
            sectionHeader(content, header, tr(headerText), y, width);
            y += 30;
            for (int i = 0; i < count; ++i) {
                const LimitRow& row = rows[i];
                rulesLabel(content, QLatin1String(row.name) + QStringLiteral("Header"), tr(row.label), y);
                // The two kinds of widget share no type below QWidget that the code after the
                // branch needs, only the object name.
                QWidget* value = nullptr;
                if (row.check) {
                    auto* box = new QCheckBox(content);
                    box->setGeometry(195, y + 2, 20, 20);
                    if (row.slot)
                        connect(box, &QCheckBox::toggled, this, row.slot);
                    value = box;
                } else {
                    // The casts give both branches of the conditional one type; the steps and the
                    // signal are then set through the common base.
                    SpinInput* box = row.money ? static_cast<SpinInput*>(new MoneySpinBox(content))
                                               : static_cast<SpinInput*>(new SpinBox(content));
                    box->setGeometry(195, y + 1, row.money ? 250 : 100, 21);
                    if (row.money)
                        box->setSingleStep(row.value == &RulesLimits::salaryCap || row.value == &RulesLimits::salaryFloor
                                               ? 500000
                                               : 50000);
                    // No value is set between this connection and the naming of the box below. The
                    // slots find their box by name, and showLimits fills it later with its signals
                    // blocked, so building the page runs no rule.
                    if (row.slot)
                        connect(box, qOverload<int>(&SpinInput::valueChanged), this, row.slot);
                    value = box;
                }
                // The name with its suffix, such as _SalaryCap0, is how showLimits, readLimitField
                // and confirmRules find the box.
                value->setObjectName(limitName(row.name));
                y += 24;
            }
            y += 6;
        };
        addRows("_LeagueRulesHeader", "LEAGUE RULES", kLeagueRules, int(std::size(kLeagueRules)), 425);
        addRows("_RosterRulesHeader", "ROSTER RULES", kRosterRules, int(std::size(kRosterRules)), 250);
        addRows("_ContractRulesHeader", "CONTRACT RULES", kContractRules, int(std::size(kContractRules)), 250);
        // Has to follow all three addRows calls, since it fills only the boxes that exist.
        showLimits();
    } else {
        // A farm or junior level takes the limits of its kind: only its playoffs and game rules are on show.
        for (QWidget* w : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            w->hide();
    }

    // The playoffs are set here only for a league of the user's own; the shipped world's leagues bring theirs.
    const bool ownPlayoffs = m_nLeague == WizardLevel::Junior ? !m_bPreDefinedStructure[2] : !m_bPreDefinedStructure[0];
    // The formats on offer depend on the team, conference and division counts of the structure's
    // first league, so the list is cleared and filled again on each pass instead of being kept
    // from the level before.
    if (auto* type = content->findChild<ComboBox*>(QStringLiteral("PO_TypeVal"))) {
        type->clear();
        const LeagueStructure shape = m_structure.leagues[0];
        // The format code travels as item data, so confirmRules does not depend on the position or
        // the translated text of an entry.
        for (int16_t code : playoffFormatChoices(shape.teamTotal(), shape.numConferences, shape.numDivisions))
            type->addItem(playoffFormatText(code), int(code));
        // With no format on offer the index is -1, and confirmRules then leaves the level's
        // playoff type as it was.
        type->setCurrentIndex(type->count() > 0 ? 0 : -1);
    }
    // Each level's playoffs are named after its own league on every pass: the field otherwise still held what was
    // typed for the level before.
    if (auto* name = content->findChild<LineEdit*>(QStringLiteral("PO_NameVal")))
        name->setText(m_levelRules.playoffs.name.isEmpty() ? tr("Playoffs") : m_levelRules.playoffs.name);
    int playoffRows = 0;
    // Only direct children are touched: the inner parts of a spin box or combo box are widgets
    // too, and showing or hiding them one by one would upset their own state. The header is named
    // separately because its name lacks the PO_ prefix.
    for (QWidget* w : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->objectName().startsWith(QLatin1String("PO_")) || w->objectName() == QLatin1String("_LeagueRulesPOHeader")) {
            w->setVisible(ownPlayoffs);
            ++playoffRows;
        }
    // Hidden playoff rows give their place to what follows.
    const int playoffHeight = 276;
    // When the playoffs are hidden on the first pass, the limit sections built below them move up
    // by 276, so the LEAGUE RULES header goes from y = 276 to 0. Later passes move nothing, as the
    // limits are hidden there, and y simply restarts at 276 or 0 for the game rules.
    const int shift = ownPlayoffs ? 0 : -playoffHeight;
    if (firstPass && !ownPlayoffs)
        for (QWidget* w : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->objectName().startsWith(QLatin1String("PO_")) && w->objectName() != QLatin1String("_LeagueRulesPOHeader"))
                w->move(w->x(), w->y() + shift);
    if (firstPass)
        y += shift;
    else
        y = ownPlayoffs ? playoffHeight : 0;
    (void)playoffRows;

    // The game rules of each league of the level, one column of values per league on the same place.
    sectionHeader(content, "_GameRulesHeader", tr("GAME RULES"), y, 250)->show();
    // This and the next header are created on every pass. On a later pass the content is already
    // visible, which is why they are shown explicitly.
    y += 30;
    for (const GameRow& row : kGameRules) {
        // The playoff header goes in just before this row. The row itself is not shown and leaves
        // y alone, so the overtime skaters row lands directly under the header.
        if (QLatin1String(row.name) == QLatin1String("_PeriodLengthPO")) {
            sectionHeader(content, "_GameRulesPoHeader", tr("PLAYOFF GAME RULES"), y, 250)->show();
            y += 30;
        }
        auto* label = rulesLabel(content, QLatin1String(row.name) + QStringLiteral("Header"), tr(row.label), y);
        label->setVisible(row.shown);
        // One label serves all leagues, while each league gets its own field at the same
        // coordinates. Only one league's fields may be visible at a time, or they would cover each
        // other.
        for (int k = 0; k < leagues.size(); ++k) {
            // The league's id makes the names distinct: for an id of 12 the first field is
            // _PointsWin12. showRulesOf and confirmRules build the same name.
            const QString name = QLatin1String(row.name) + QString::number(leagues.at(k)->m_iId);
            const GameRuleValues& values = m_rules.gameRules.at(k);
            QWidget* value = nullptr;
            if (row.check) {
                auto* box = new QCheckBox(content);
                box->setGeometry(195, y + 2, 20, 20);
                box->setChecked((values.*row.check).checked);
                value = box;
            } else {
                auto* box = new SpinBox(content);
                box->setGeometry(195, y + 1, 100, 21);
                const BoundedValue& v = values.*row.value;
                // The range comes before the value. A QSpinBox starts with 0 to 99 and clamps what
                // it is given, so a larger value set first would be cut to 99.
                box->setRange(v.minimum, v.maximum);
                box->setSingleStep(row.step);
                box->setValue(v.value);
                value = box;
            }
            value->setObjectName(name);
            value->setVisible(row.shown && k == 0);
        }
        // Hidden rows leave no gap: the next row takes the same y.
        if (row.shown)
            y += 24;
    }
    y += 30;
    // The content leaves the vertical scroll bar its room.
    content->setGeometry(0, 0, 536 - 14, y);
    // QScrollArea takes ownership of the widget it is given, so this is needed only on the first
    // pass.
    if (m_pRulesArea->widget() != content)
        m_pRulesArea->setWidget(content);
    // A widget handed to a scroll area that is already visible stays hidden until it is shown
    // explicitly.
    content->show();
}

// Writes m_rules.limits out to the boxes and never reads them. A box with an edit not yet stored
// in the limits is overwritten, so readLimitField applies the changed field first and calls this
// last.
void StartFictionalGameDialog::showLimits()
{
    // The page shows what the rules made of the fields: values, ranges and which fields can be edited.
    const RulesLimits& l = m_rules.limits;
    for (const auto* rows : {static_cast<const LimitRow*>(kLeagueRules), static_cast<const LimitRow*>(kRosterRules),
                             static_cast<const LimitRow*>(kContractRules)}) {
        // The tables have decayed to plain pointers in the loop, so their lengths are recovered by
        // comparing addresses. A fourth table would fall into the last case and be walked with the
        // count of kContractRules.
        const int count = rows == kLeagueRules    ? int(std::size(kLeagueRules))
                          : rows == kRosterRules ? int(std::size(kRosterRules))
                                                 : int(std::size(kContractRules));
        for (int i = 0; i < count; ++i) {
            const LimitRow& row = rows[i];
            if (row.check) {
                if (auto* box = m_pRulesContent->findChild<QCheckBox*>(limitName(row.name))) {
                    // Without the blocker, setChecked would emit toggled, run the row's slot and
                    // come back here through readLimitField while the rest of the fields are still
                    // out of date.
                    const QSignalBlocker quiet(box);
                    box->setChecked((l.*row.check).checked);
                    box->setEnabled((l.*row.check).enabled);
                }
            } else if (auto* box = m_pRulesContent->findChild<QSpinBox*>(limitName(row.name))) {
                // setRange can emit valueChanged as well, when it clamps the old value, so the
                // blocker has to stand before both calls.
                const QSignalBlocker quiet(box);
                const BoundedValue& v = l.*row.value;
                // Range first, then value: if a box still allows up to 20 and the rules now say 23
                // of 30, setting the value first would leave 20.
                box->setRange(v.minimum, v.maximum);
                box->setValue(v.value);
                box->setEnabled(v.enabled);
            }
        }
    }
}

// The shared path of all the change slots. It takes the name without its id, reads that one box,
// passes the value to the matching setter of RulesLimits and redraws every limit. A name that is
// not in kLimitSetters changes no rule and only redraws, which undoes the edit on the page.
void StartFictionalGameDialog::readLimitField(const char* name)
{
    // The field's new value goes through the rule its field answers to.
    RulesLimits& l = m_rules.limits;
    const QString objectName = limitName(name);
    // A missing box reads as unchecked here and as 0 in the lambda below. Both are called only for
    // the setter that needs them, so a check box is never looked up as a number.
    auto checked = [&] {
        auto* box = m_pRulesContent->findChild<QCheckBox*>(objectName);
        return box && box->isChecked();
    };
    auto value = [&] {
        auto* box = m_pRulesContent->findChild<QSpinBox*>(objectName);
        return box ? box->value() : 0;
    };
    // The month setters need a year; with no world loaded, 2017 stands in for it.
    const int year = g_WorldState ? g_WorldState->current_year : 2017;
    // The names are unique in the table, so the loop stops at the first match.
    for (const LimitSetter& setter : kLimitSetters) {
        if (QLatin1String(name) != QLatin1String(setter.name))
            continue;
        if (setter.setChecked)
            (l.*setter.setChecked)(checked());
        else if (setter.setValue)
            (l.*setter.setValue)(value());
        else
            (l.*setter.setMonth)(value(), year);
        break;
    }
    // All fields are written back, not just the changed one, because a rule may alter the value,
    // range or enabled state of others.
    showLimits();
}

void StartFictionalGameDialog::changeTrading()
{
    readLimitField("_Trading");
}

void StartFictionalGameDialog::changeTradingDeadline()
{
    readLimitField("_TradingDeadline");
}

void StartFictionalGameDialog::changeTradingDeadlineDate()
{
    // The month and the day share the slot; only the field that changed is read.
    const bool day = sender() && sender()->objectName() == limitName("_TradingDeadlineDay");
    readLimitField(day ? "_TradingDeadlineDay" : "_TradingDeadlineMonth");
}

void StartFictionalGameDialog::changeTransferDeadlineDate()
{
    // sender() is null when the method is not run by a signal, and the month is read in that case.
    const bool day = sender() && sender()->objectName() == limitName("_TransferDeadlineDay");
    readLimitField(day ? "_TransferDeadlineDay" : "_TransferDeadlineMonth");
}

void StartFictionalGameDialog::changeSalaryCap()
{
    readLimitField("_SalaryCap");
}

void StartFictionalGameDialog::changeSalaryFloor()
{
    readLimitField("_SalaryFloor");
}

void StartFictionalGameDialog::changeSalaryCapActive()
{
    readLimitField("_SalaryCapActive");
}

void StartFictionalGameDialog::changeSalaryFloorActive()
{
    readLimitField("_SalaryFloorActive");
}

// Raising or lowering the roster goes through RulesLimits, so its relation to the players dressed
// is kept there and not in this dialog.
void StartFictionalGameDialog::ActiveRosterChanged()
{
    readLimitField("_ActiveRoster");
}

void StartFictionalGameDialog::PlayersDressedChanged()
{
    readLimitField("_PlayersDressed");
}

void StartFictionalGameDialog::MinAgeChanged()
{
    readLimitField("_MinimumAge");
}

// Switching tabs changes only visibility. What was typed for another league stays in its hidden
// fields until confirmRules reads them all.
void StartFictionalGameDialog::showRulesOf(int league)
{
    // A tab of a league the level lacks changes nothing; the tab styles and game-rule fields follow the shown one.
    m_rules.selectRules(league);
    // Read back from m_rules and not taken from the argument, since selectRules may have kept the
    // former league.
    const int shown = m_rules.shownLeague;
    const QList<CLeague*> leagues = levelLeagues();
    for (int k = 0; k < 3; ++k)
        if (m_rulesButtons[k])
            m_rulesButtons[k]->setStyleSheet(tabStyle(k == shown));
    // row.shown is tested along with the league, so the playoff rows that never appear stay hidden
    // whichever tab is chosen. The labels are shared and need no change.
    for (int k = 0; k < leagues.size(); ++k)
        for (const GameRow& row : kGameRules)
            if (auto* w = m_pRulesContent->findChild<QWidget*>(QLatin1String(row.name) +
                                                               QString::number(leagues.at(k)->m_iId)))
                w->setVisible(row.shown && m_rules.gameRulesShown(k));
}

bool StartFictionalGameDialog::confirmRules()
{
    // Starting from the level's own rules means that whatever has no field, or whose field is not
    // found, is handed back unchanged.
    FictionalRules values = m_levelRules;
    QWidget* content = m_pRulesContent;
    // The limit boxes exist once and hold the main league's figures. On the farm and junior levels
    // they are only hidden, so reading them there would replace those levels' limits with the main
    // league's.
    if (m_nLeague == WizardLevel::Top) {
        // Every field as the user left it, each through its rule.
        RulesLimits& l = m_rules.limits;
        for (const auto* rows : {static_cast<const LimitRow*>(kLeagueRules), static_cast<const LimitRow*>(kRosterRules),
                                 static_cast<const LimitRow*>(kContractRules)}) {
            const int count = rows == kLeagueRules    ? int(std::size(kLeagueRules))
                              : rows == kRosterRules ? int(std::size(kRosterRules))
                                                     : int(std::size(kContractRules));
            for (int i = 0; i < count; ++i) {
                const LimitRow& row = rows[i];
                // A check is stored directly, without the setters of RulesLimits. A number goes
                // through setValue of its BoundedValue.
                if (row.check) {
                    if (auto* box = content->findChild<QCheckBox*>(limitName(row.name)))
                        (l.*row.check).checked = box->isChecked();
                } else if (auto* box = content->findChild<QSpinBox*>(limitName(row.name))) {
                    (l.*row.value).setValue(box->value());
                }
            }
        }
        // Copied only after all rows are read, so the result includes the fields that have no
        // slot.
        values.limits = l;
    }
    const QList<CLeague*> leagues = levelLeagues();
    // Stops at three leagues, the same indexes 0 to 2 that buildRulesPage reads.
    for (int k = 0; k < leagues.size() && k < 3; ++k) {
        GameRuleValues& game = values.game[k];
        // Falls back to the value already in place if the working list has no entry k. The fields
        // read below then overwrite it, including those of leagues whose tab is not selected.
        game = m_rules.gameRules.value(k, game);
        for (const GameRow& row : kGameRules) {
            const QString name = QLatin1String(row.name) + QString::number(leagues.at(k)->m_iId);
            if (row.check) {
                if (auto* box = content->findChild<QCheckBox*>(name))
                    (game.*row.check).checked = box->isChecked();
            } else if (auto* box = content->findChild<SpinBox*>(name)) {
                (game.*row.value).setValue(box->value());
            }
        }
    }
    if (auto* name = content->findChild<LineEdit*>(QStringLiteral("PO_NameVal")))
        values.playoffs.name = name->text();
    if (auto* type = content->findChild<ComboBox*>(QStringLiteral("PO_TypeVal")))
        if (type->currentIndex() >= 0)
            values.playoffs.type = type->currentData().toInt();
    // The text is taken as it stands, so an emptied field stores an empty round name. The series
    // length is the item data, so "Best of 5" is stored as 3.
    for (int r = 0; r < 4; ++r) {
        if (auto* round = content->findChild<LineEdit*>(QStringLiteral("PO_Name%1Val").arg(QLatin1String(kRoundNames[r]))))
            values.playoffs.roundNames[r] = round->text();
        if (auto* bestOf = content->findChild<ComboBox*>(QStringLiteral("PO_BestOf_%1Val").arg(QLatin1String(kRoundNames[r]))))
            values.playoffs.bestOf[r] = uint8_t(bestOf->currentData().toInt());
    }
    // The builder receives the complete set in one call, and the caller gets the outcome as report
    // returns it.
    return report(m_builder->applyRules(values));
}
