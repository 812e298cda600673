// FinanceScreen: the nine boxes with their rows, filled on every refresh from the core's finance figures.
#include "ui/screens/office/finance_screen.h"

#include "app/office/finance_sheet.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QLabel>

namespace {

// The values index both kTitles and m_boxes, so their order must match the titles. They run down
// the left column, then the middle one, then the right one. A further box also needs the array
// sizes, the loop in buildWidgets() and layoutBoxes() changed.
enum Box { Summary, Owner, General, Budget, Funds, Expenses, Cap, ArenaBox, Broadcasting };

const char* const kTitles[9] = {"FINANCIAL SUMMARY", "OWNER INFORMATION",  "GENERAL INFORMATION",
                                "BUDGET INFORMATION", "AVAILABLE FUNDS CALCULATION", "EXPENSES LISTING",
                                "SALARY CAP INFORMATION", "ARENA INFORMATION", "BROADCASTING DEALS"};

// One line of a box: a caption at the left and a value at the right. captionName and value are
// object names, while caption is the text shown, passed through tr(). An empty value marks a line
// that gets no labels.
struct Row
{
    int box;
    int row;  // 1-based; even rows plain, odd rows shaded
    const char* captionName;
    const char* caption;
    const char* value;
};

// The value names are the link to the figures: updateScreen() looks up labels by the object names
// that the finance sheet delivers, so renaming one here leaves its field unfilled. Value names
// must therefore be unique. Some caption names repeat, which does no harm as long as those
// captions are not looked up. The arena box has no row 5, which leaves the same gap as the empty
// entry in the expenses box.
const Row kRows[] = {
    {Summary, 1, "PayrollBudgetHead", "Budget", "PayrollBudget"},
    {Summary, 2, "CurrentPayrollHead", "Player Payroll", "CurrentPayroll"},
    {Summary, 3, "CurrentPayrollHead", "Available money for Free Agents", "AvailableMoneyFas"},
    {Summary, 4, "CurrentPayrollHead", "Available money for Extensions", "AvailableMoneyExtensions"},
    {Owner, 1, "TeamownerFirstName", "First Name", "TeamownerFirstNameVal"},
    {Owner, 2, "TeamownerLastName", "Last Name", "TeamownerLastNameVal"},
    {Owner, 3, "TeamownerAge", "Age", "TeamownerAgeVal"},
    {Owner, 4, "TeamownerDOB", "Date of Birth", "TeamownerDOBVal"},
    {Owner, 5, "TeamownerNat", "Nationality", "TeamownerNatValInfo"},
    {Owner, 6, "TeamownerPatience", "Patience", "TeamownerPatienceVal"},
    {Owner, 7, "TeamownerExp", "Expectations", "TeamownerExpVal"},
    {Owner, 8, "TeamownerCont", "Confidence", "TeamownerContValInfo"},
    {General, 1, "TeammarketHead", "Market Size", "Teammarket"},
    {General, 2, "FansHead", "Fans", "Fans"},
    {General, 3, "TicketPriceHeadOne", "Ticket Price", "TicketPriceOne"},
    {Budget, 1, "BudgetInfo", "Budget", "BudgetInfoValue"},
    {Budget, 2, "TotalExp", "Total Expenses to Date", "TotalExpensesToDate"},
    {Budget, 3, "RemainingExp", "Remaining Expenses", "RemainingExpenses"},
    {Budget, 4, "BudgetRoom", "Proj. Budget Room", "ProjBudgetRoom"},
    {Funds, 1, "BudgetRoom2", "Proj. Budget Room", "ProjBudgetRoom2"},
    {Funds, 2, "Cash", "Cash", "CashValue"},
    {Funds, 3, "PlayerComp", "Player Compensation", "PlayerCompVal"},
    {Funds, 4, "OfferedContracts", "Offered Contracts", "OfferedContractsVal"},
    {Funds, 5, "TransferFeesIn", "Transfer Fees In", "TransferFeesInValue"},
    {Funds, 6, "TransferFeesOut", "Transfer Fees Out", "TransferFeesOutValue"},
    {Funds, 7, "MoneyFas", "Money for Free Agents", "MoneyFasValue"},
    {Expenses, 1, "PlayerPayroll", "Current Player Payroll", "PlayerPayrollVal"},
    {Expenses, 2, "TotalPlayerExp", "Total Player Expenses", "TotalPlayerExpVal"},
    {Expenses, 3, "BudgetPlayer", "Budget", "BudgetPlayerValue"},
    {Expenses, 4, "BalancePlayer", "Balance", "BalancePlayerValue"},
    {Expenses, 5, "", "", ""},
    {Expenses, 6, "StaffPayroll", "Current Staff Payroll", "StaffPayrollVal"},
    {Expenses, 7, "StaffComp", "Staff Compensation", "StaffCompVal"},
    {Expenses, 8, "TotalStaffExp", "Total Staff Expenses", "TotalStaffExpVal"},
    {Expenses, 9, "BudgetStaff", "Budget", "BudgetStaffValue"},
    {Expenses, 10, "BalanceStaff", "Balance", "BalanceStaffValue"},
    {Cap, 1, "PayrollActiveRosterHead", "Cap Hit", "PayrollActiveRoster"},
    {Cap, 2, "CapHitPenaltiesHead", "Cap Hit Penalties", "CapHitPenalties"},
    {Cap, 3, "SalaryCapHead", "Team Salary Cap", "SalaryCap"},
    {Cap, 4, "SalaryCapSpareHead", "Salary Cap Space", "SalaryCapSpare"},
    {Cap, 5, "SalaryCapSpareHead", "Salary Cap Space Next Season", "SalaryCapSpareNext"},
    {ArenaBox, 1, "ArenaName", "Name", "ArenaNameValue"},
    {ArenaBox, 2, "ArenaCap1", "Capacity", "ArenaCapacityL1Value"},
    {ArenaBox, 3, "ArenaQuality", "Quality", "ArenaQualityValue"},
    {ArenaBox, 4, "ArenaLuxuryBoxes", "Luxury Boxes", "ArenaLuxuryBoxesValue"},
    {ArenaBox, 6, "Total Attendance", "Av. Attend.", "AverageAttendanceValue"},
    {ArenaBox, 7, "Total Attendance", "Total Attend.", "TotalAttendanceValue"},
    {ArenaBox, 8, "GateRevenue", "Gate Revenue", "GateRevenueValue"},
    {ArenaBox, 9, "ConcessionsRevenue", "Concessions Revenue", "ConcessionsRevenueValue"},
    {ArenaBox, 10, "MerchandisingRevenue", "Merchandising Revenue", "MerchandisingRevenueValue"},
    {ArenaBox, 11, "LuxuryBoxesRevenue", "Luxury Boxes Revenue", "LuxuryBoxesRevenueValue"},
    {ArenaBox, 12, "TotalRevenueArena", "Total Revenue", "TotalRevenueArenaValue"},
    {Broadcasting, 1, "NatTv", "National Broadcasting Revenue", "NatTvValue"},
    {Broadcasting, 2, "LocTv", "Local Broadcasting Revenue", "LocTvValue"},
    {Broadcasting, 3, "TotalRevenueTv", "Total Revenue", "TotalRevenueTvValue"},
};

// Creates one cell of a row. Caption and value are given the same row number and so get the same
// shading. The value cells are created without text, which updateScreen() fills in. The box is the
// Qt parent and deletes the label.
QLabel* rowLabel(QWidget* box, int row, const QString& name, const QRect& geometry, const QString& text = QString())
{
    QLabel* label = row % 2 == 1 ? static_cast<QLabel*>(new BoxAlternateRowLabel(box))
                                 : static_cast<QLabel*>(new BoxRowLabel(box));
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

// The sign of the tone decides, not its size. Zero gives an empty style sheet, which takes away a
// colour set by an earlier refresh.
QString toneStyle(int tone)
{
    if (tone > 0)
        return QStringLiteral("QLabel { color : green; }");
    if (tone < 0)
        return QStringLiteral("QLabel { color : red; }");
    return QString();
}

}  // namespace

// The widgets come before the refresh, which finds them by name and skips a name that has no
// label.
FinanceScreen::FinanceScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Finance)
{
    m_teamId = subjectClub();
    buildWidgets();
    updateScreen();
}

FinanceScreen::FinanceScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::Finance)
{
    // The stored club is in place while the widgets are built; the refresh below then replaces it
    // with the selected one.
    m_teamId = historyInt(entry, 0, -1);
    buildWidgets();
    updateScreen();
}

FinanceScreen::~FinanceScreen() = default;

void FinanceScreen::saveHistoryState()
{
    pushScreenHistory({m_teamId}, ScreenId::Finance);
}

void FinanceScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    for (int i = 0; i < 9; ++i)
        m_boxes[i] = new BackgroundLabel(this, tr(kTitles[i]));
    // The boxes need their sizes now, because the row geometry below is worked out from each box's
    // width.
    layoutBoxes();

    for (const Row& r : kRows) {
        BackgroundLabel* box = m_boxes[r.box];
        // A box 330 wide gives the values 145 and the captions 185.
        const int w = box->width();
        // The captions take a little more than half: the longest ones are longer than the amounts.
        const int half = w - int(w * 0.44);
        // Rows are 20 high and start at 25, below the title: row 1 lies at 25, row 7 at 145, row
        // 12 at 245.
        const int y = 25 + 20 * (r.row - 1);
        // The test reads the first character, so a blank row must carry an empty string, not a
        // null pointer.
        if (!*r.value)
            continue;  // the blank row between the players' and the staff's money
        rowLabel(box, r.row, QLatin1String(r.captionName), QRect(0, y, half, 20), tr(r.caption));
        // The summary's amounts stand in one column after the league ranks ("28th") of its first two rows, with
        // room between them; the owner's nation name keeps clear of his flag.
        constexpr int kRankWidth = 40;
        constexpr int kGap = 6;
        // In a box 330 wide the rank runs from 185 to 225 and the amount starts at 231, which
        // leaves it 99. Rows 3 and 4 have no rank but start their amounts at the same x, so the
        // column stays straight.
        const int amountAt = half + kRankWidth + kGap;
        if (r.box == Summary && r.row <= 2) {
            rowLabel(box, r.row, QLatin1String(r.row == 1 ? "PayrollBudgetRnk" : "CurrentPayrollRnk"),
                     QRect(half, y, kRankWidth, 20));
            rowLabel(box, r.row, QLatin1String(r.value), QRect(amountAt, y, w - amountAt, 20));
        } else if (r.box == Summary) {
            // The owner's nationality takes two labels, the flag and the name. At a width of 330
            // the flag covers 185 to 208, and the name runs from 214 to 328. The flag's name is
            // not in kRows; updateScreen() treats it as a special case.
            rowLabel(box, r.row, QLatin1String(r.value), QRect(amountAt, y, w - amountAt, 20));
        } else if (qstrcmp(r.value, "TeamownerNatValInfo") == 0) {
            QLabel* flag = rowLabel(box, r.row, QStringLiteral("TeamownerNatVal"), QRect(half, y, 23, 20));
            flag->setScaledContents(true);
            rowLabel(box, r.row, QLatin1String(r.value), QRect(half + 23 + kGap, y, w - half - 25 - kGap, 20));
        } else {
            rowLabel(box, r.row, QLatin1String(r.value), QRect(half, y, w - half, 20));
        }
    }
}

// Lays the nine boxes out in three columns with gaps of 5. In each column the last box takes the
// height that is left, so the rounding of the upper ones does not show at the bottom edge. At 1000
// by 800 the left column has heights of 166, 400 and 214, and its last box ends at 795.
void FinanceScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    const int K = W / 3 - 10;
    const int third = W / 3;
    // The right column takes the pixels lost in the division by three: at 1000 wide a third is 333
    // and this is 334. Starting at 661, the column ends at 995.
    const int right = W - 2 * third;
    const int h1 = int(H / 4.8);
    const int hOwner = H / 2;
    m_boxes[Summary]->setGeometry(5, 5, K, h1);
    m_boxes[Owner]->setGeometry(5, h1 + 10, K, hOwner);
    m_boxes[General]->setGeometry(5, h1 + hOwner + 15, K, H - hOwner - h1 - 20);
    const int hFunds = H / 3;
    m_boxes[Budget]->setGeometry(third, 5, K, h1);
    m_boxes[Funds]->setGeometry(third, h1 + 10, K, hFunds);
    m_boxes[Expenses]->setGeometry(third, h1 + hFunds + 15, K, H - hFunds - h1 - 20);
    const int hCap = H / 4;
    const int hArena = H / 2;
    m_boxes[Cap]->setGeometry(2 * third - 5, 5, right, hCap);
    m_boxes[ArenaBox]->setGeometry(2 * third - 5, hCap + 10, right, hArena);
    m_boxes[Broadcasting]->setGeometry(2 * third - 5, hCap + hArena + 15, right, H - hArena - hCap - 20);
    // The titles are fitted last, once the boxes have their new sizes.
    for (BackgroundLabel* box : m_boxes)
        fitPanelTitle(box);
}

void FinanceScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Without this comparison, the geometry set here could keep causing further resize events.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // The boxes are made one after another before the first layoutBoxes() call, so the first entry
    // stands for the whole array. While it is null there is nothing to lay out.
    if (m_boxes[0])
        layoutBoxes();
}

void FinanceScreen::updateScreen()
{
    // A screen rebuilt from the history shows the club selected now.
    m_teamId = subjectClub();
    m_team = CTeam::get(m_teamId);
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    const FinanceSheet sheet = financeSheet(m_team, CPersonal::get(g_CurrentManagerIndex));
    // Every field is written on every refresh, its colour too: nothing keeps another club's text or an old colour.
    for (const FinanceValue& value : sheet.values) {
        // A figure whose name has no label on this page is passed over, so the sheet may hold more
        // values than there are rows.
        auto* label = findChild<QLabel*>(QLatin1String(value.objectName));
        if (!label)
            continue;
        // The flag cell holds either a picture or a text. A QLabel drops one when the other is
        // set, so in both branches the wanted content is set last; the other way round, clearing
        // the text would also remove the flag.
        if (qstrcmp(value.objectName, "TeamownerNatVal") == 0) {
            const Nation* nation = sheet.ownerNation >= 0 ? Nation::get(sheet.ownerNation) : nullptr;
            if (nation) {
                label->setText(QString());
                label->setPixmap(nation->GetFlag());
            } else {
                label->setPixmap(QPixmap());
                label->setText(value.text);
            }
            // Without a nation the flag's place is left out: the nation's name beside it already reads "-".
            label->setVisible(nation != nullptr);
            continue;
        }
        label->setStyleSheet(toneStyle(value.tone));
        label->setText(value.text);
    }
    // These two captions depend on the sheet, so the texts from kRows serve only until the first
    // refresh. They are found by captionName, which must stay unique for both.
    if (auto* caption = findChild<QLabel*>(QStringLiteral("PayrollActiveRosterHead")))
        caption->setText(sheet.capHitCaption);
    if (auto* caption = findChild<QLabel*>(QStringLiteral("CapHitPenaltiesHead")))
        caption->setText(sheet.penaltiesCaption);
}
