// StaffInfoScreen: the eight boxes, their rows and bars, the career table and the refresh from the core's page.
#include "ui/screens/scouting/staff_info_screen.h"

#include "world/nation.h"

#include "app/navigation/screen_request.h"
#include "app/staff/staff_profile_page.h"
#include "app/navigation/app_globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/scouting/staff_box_rows.h"
#include "ui/skin_images.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/person_services.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace {

// The values index m_boxes and the titles in buildWidgets, so the order here and there must stay
// the same. Code that loops over the boxes counts on eight of them.
enum Box { Details, Score, Contract, Scouting, Preferences, Coaching, Misc, Career };

// The bar pictures lie under the digit: the skin's label styles (paddings, borders) must not move them.
const char kBarStyle[] = "QLabel { background: transparent; border: none; padding: 0px; }";

// Adds one row for each of the ratings first to first + count - 1, which must exist in the list.
// Each row is a caption in the left half, and a background, a bar and a digit in the right half.
// The labels get the object names of the rating, by which updateScreen later finds and fills them.
void addRatingRows(QWidget* box, int first, int count, const QVector<StaffProfileRating>& ratings, int startRow)
{
    const int b = box->width();
    for (int i = 0; i < count; ++i) {
        const StaffProfileRating& r = ratings.at(first + i);
        const int y = 35 + 20 * (startRow + i);
        auto* caption = new BoxRowLabel(box);
        caption->setText(r.caption);
        caption->setGeometry(0, y, int(0.5 * b), 20);
        // Both pictures take the same rectangle. Siblings made later are drawn on top, so the
        // order background, bar, digit keeps the bar above its background and the digit above
        // both.
        for (const QString& name : {r.background, r.bar}) {
            auto* picture = new QLabel(box);
            picture->setObjectName(name);
            picture->setGeometry(int(0.5 * b) + 5, y + 2, int(0.5 * b) - 10, 16);
            picture->setScaledContents(true);
            picture->setStyleSheet(QLatin1String(kBarStyle));
        }
        auto* digit = new QLabel(box);
        digit->setObjectName(r.digit);
        digit->setGeometry(int(0.5 * b), y, 35, 20);
        digit->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace

StaffInfoScreen::StaffInfoScreen(QWidget* parent) : ScreenBase(parent, ScreenId::StaffInfo)
{
    // The member must be taken before updateScreen, which builds the page from m_staffId.
    takeStaff(subjectStaff());
    buildWidgets();
    updateScreen();
}

StaffInfoScreen::StaffInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::StaffInfo)
{
    m_staffId = historyInt(entry, 0, -1);
    // The restored member also becomes the global selection, so that the page and the selection
    // name the same person.
    g_SelectedStaffId = m_staffId;
    buildWidgets();
    updateScreen();
}

StaffInfoScreen::~StaffInfoScreen() = default;

// Sets the page's member and the global selection together. It does not redraw; the caller has to
// refresh the page afterwards.
void StaffInfoScreen::takeStaff(int staff)
{
    m_staffId = staff;
    g_SelectedStaffId = staff;
}

void StaffInfoScreen::saveHistoryState()
{
    // Only the member is kept. The career split is not stored, so a restored page starts with the
    // default one.
    pushScreenHistory({m_staffId}, screenId());
}

// Places the boxes in four columns of a quarter width with gaps of 5. The last column takes what
// the integer division leaves: for W = 1443, q is 360, and Misc starts at 1100 with width 338,
// ending 5 short of the edge. Career uses the same right edge.
void StaffInfoScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    const int q = W / 4;
    m_boxes[Details]->setGeometry(5, 5, q, 260);
    m_boxes[Score]->setGeometry(5, 270, q, 90);
    m_boxes[Contract]->setGeometry(5, 365, q, H - 370);
    m_boxes[Scouting]->setGeometry(q + 10, 5, q, 126);
    m_boxes[Preferences]->setGeometry(q + 10, 136, q, 99);
    m_boxes[Coaching]->setGeometry(2 * q + 15, 5, q, 230);
    m_boxes[Misc]->setGeometry(3 * q + 20, 5, W - 3 * q - 25, 230);
    m_boxes[Career]->setGeometry(q + 10, 240, W - q - 15, H - 245);
    // The titles are fitted after the boxes, since their width is taken from the box.
    for (BackgroundLabel* box : m_boxes)
        fitStaffBoxTitle(box);
}

void StaffInfoScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    static const char* const titles[8] = {"PERSONAL DETAILS", "PERSONAL SCORE",    "CONTRACT",      "SCOUTING RATINGS",
                                          "PREFERENCES",      "COACHING RATINGS", "MISC. RATINGS", ""};
    // An empty title in the list becomes an empty string, and fitStaffBoxTitle hides a title
    // without text. That leaves the top of the Career box to the table.
    for (int i = 0; i < 8; ++i)
        m_boxes[i] = new BackgroundLabel(this, *titles[i] ? tr(titles[i]) : QString());
    layoutBoxes();
    const int W = width();
    const int H = height();
    const int q = W / 4;
    // These rectangles are the ones the content below is built from: the rows read the box widths,
    // and the career table also reads the height of its box.
    m_boxes[Scouting]->setGeometry(q + 10, 5, q, 122);
    m_boxes[Preferences]->setGeometry(q + 10, 132, q, 108);
    m_boxes[Career]->setGeometry(q + 10, 245, W - q - 15, H - 250);
    for (BackgroundLabel* box : m_boxes)
        fitStaffBoxTitle(box);

    // `box` is a Box value, `row` counts from 1 and `value` is the object name under which
    // updateScreen fills the label. A name that differs from the one in the profile page's values
    // leaves the row empty.
    struct Row {
        int box;
        int row;
        bool alternate;
        const char* caption;
        const char* value;
    };
    // Row 6 of the details is left out for the nationality, which needs two labels. The region is
    // row 3 of its box because the two scouting ratings take the rows above it.
    static const Row rows[] = {
        {Details, 1, true, "Name", "_Name"},              {Details, 2, false, "Nickname", "_Nickname"},
        {Details, 3, true, "Age", "_Age"},                {Details, 4, false, "Date of Birth", "_DateOfBirth"},
        {Details, 5, true, "City of Birth", "_City"},     {Details, 7, true, "Job", "_Job"},
        {Details, 8, false, "Reputation", "_NatPop"},     {Details, 9, true, "Patience", "_Patience"},
        {Details, 10, false, "Financial Patience", "_FinPatience"},
        {Details, 11, true, "Confidence", "_Confidence"},     {Score, 1, false, "Score", "_GmScore"},
        {Contract, 1, true, "Team", "_Team"},                 {Contract, 2, false, "Salary", "_Salary"},
        {Contract, 3, true, "Contract Expiry", "_SignedThrough"}, {Scouting, 3, true, "Scouting Region", "_Region"},
        {Preferences, 1, false, "Off. Preference", "_TacticAdjustment"},
        {Preferences, 2, true, "Physical Preference", "_PlayerPreference"},
    };
    for (const Row& r : rows) {
        const int b = m_boxes[r.box]->width();
        // Row 1 lies at y = 35, below the title, and each further row 20 lower, so "Job" in row 7
        // is at 155.
        addStaffBoxRow(m_boxes[r.box], 35 + 20 * (r.row - 1), int(0.5 * b), b, r.alternate, tr(r.caption),
                       QLatin1String(r.value));
    }
    // The nationality row: the flag, then the abbreviation beside it.
    {
        BackgroundLabel* box = m_boxes[Details];
        const int b = box->width();
        // This is row 6, y = 135. For a box 361 wide the flag takes 180 to 208 and the
        // abbreviation the remaining 153.
        const int y = 35 + 20 * 5;
        auto* caption = new BoxRowLabel(box);
        caption->setText(tr("Nationality"));
        caption->setGeometry(0, y, int(0.5 * b), 20);
        auto* flag = new BoxRowLabel(box);
        flag->setObjectName(QStringLiteral("_Nation"));
        flag->setGeometry(int(0.5 * b), y, 28, 20);
        auto* info = new BoxRowLabel(box);
        info->setObjectName(QStringLiteral("_NationInfo"));
        info->setGeometry(int(0.5 * b) + 28, y, b - int(0.5 * b) - 28, 20);
    }
    // The ratings are dealt out by position: 0 and 1 to scouting, 2 to 8 to coaching and 9 to 16
    // to the rest. The layout must therefore hold at least 17 entries, and a change of its order
    // moves ratings between the boxes.
    const QVector<StaffProfileRating> ratings = StaffProfileRatingLayout();
    addRatingRows(m_boxes[Scouting], 0, 2, ratings, 0);
    addRatingRows(m_boxes[Coaching], 2, 7, ratings, 0);
    addRatingRows(m_boxes[Misc], 9, 8, ratings, 0);

    BackgroundLabel* box = m_boxes[Career];
    m_table = new Table(box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->setGeometry(0, 0, box->width(), box->height() - 15);
    connect(header, &Header::changeEnter, m_table, &Table::prepareTooltip);
    connect(m_table, &Table::itemClicked, this, &StaffInfoScreen::OpenLeagueSlot);
    m_splitBox = new ComboBox(box);
    m_splitBox->setObjectName(QStringLiteral("career_split"));
    // The data, not the item's position, is the split handed to BuildStaffProfilePage.
    m_splitBox->addItem(tr("Regular Season"), 1);
    m_splitBox->addItem(tr("Playoffs"), 5);
    m_splitBox->addItem(tr("Pre-Season"), 4);
    m_splitBox->view()->setMinimumHeight(35);
    m_splitBox->setGeometry(m_table->width() - 155, 5, 150, 25);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &StaffInfoScreen::TableSplitSlot);
    m_splitBox->hide();
}

void StaffInfoScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry with a new size brings another resize event. That one finds the wanted
        // rectangle already in place, so the calls end.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // The boxes are null until buildWidgets has run.
    if (m_boxes[0])
        layoutBoxes();
}

// Builds the whole page from the member, the current date and the split, then hands its values to
// the labels by object name and refills the career table. It can be called again at any time after
// buildWidgets, as nothing is added to what an earlier call left.
void StaffInfoScreen::updateScreen()
{
    const StaffProfilePage page = BuildStaffProfilePage(m_staffId, worldCurrentDate(), m_split);
    for (const StaffProfileValue& v : page.values) {
        setStaffBoxValue(this, v.objectName, v.text, v.nationFlag);
        // Without a nation the flag's place is left out: the abbreviation beside it already reads "-".
        if (v.objectName == QLatin1String("_Nation"))
            if (auto* flag = findChild<QLabel*>(QStringLiteral("_Nation")))
                flag->setVisible(v.nationFlag >= 0 && Nation::get(v.nationFlag) != nullptr);
    }
    // The background is the same for all ratings, so it is fetched once before the loop.
    const QPixmap background = skinImage(QStringLiteral("rating_bar_bg.png"));
    for (const StaffProfileRating& r : page.ratings) {
        if (auto* bg = findChild<QLabel*>(r.background)) {
            bg->setPixmap(background);
            bg->show();
        }
        if (auto* bar = findChild<QLabel*>(r.bar)) {
            // The picture is chosen by the rating's value and stretched to the label, so the bar's
            // label keeps its size whatever the value is.
            bar->setPixmap(skinImage(ratingBarName(r.value) + QStringLiteral(".png")));
            bar->show();
        }
        if (auto* digit = findChild<QLabel*>(r.digit)) {
            digit->setStyleSheet(QStringLiteral("QLabel{ color: black; }"));
            digit->setText(QString::number(r.value));
            digit->show();
        }
    }

    m_table->clear();
    // The 14 entries serve the widths, labels and alignment of header and cells alike. The loops
    // below repeat the count, so a new column means changing them, the cells of the core's rows
    // and the item columns 14 and 15.
    static const struct {
        const char* label;
        int width;
        bool right;
    } columns[14] = {{"YEAR", 85, false}, {"TEAM", -1, false}, {"LEAGUE", 70, false}, {"JOB", 120, false},
                     {"GP", 55, true},    {"W", 50, true},     {"L", 50, true},       {"T", 50, true},
                     {"OTL", 50, true},   {"PTS", 55, true},   {"CHAMP", 65, true},   {"GMOY", 65, true},
                     {"FIRED", 65, true}, {"SCORE", 75, true}};
    QList<int> widths;
    QStringList labels;
    for (const auto& c : columns) {
        widths << c.width;
        labels << tr(c.label);
    }
    m_table->setColumns(widths, labels);
    m_table->setHeaderStyle();
    // The alignment is set after setColumns, because header data can only be stored for columns
    // that exist.
    for (int i = 0; i < 14; ++i)
        m_table->model()->setHeaderData(
            i, Qt::Horizontal, int((columns[i].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
            Qt::TextAlignmentRole);
    for (const StaffCareerRow& row : page.careerRows) {
        auto* item = new QTreeWidgetItem(m_table);
        // A row with fewer cells than columns leaves the rest blank.
        for (int c = 0; c < 14 && c < row.cells.size(); ++c) {
            // A number is stored as a number, so that a comparison puts 9 before 10; as text "10"
            // would come first. Text that cannot be read as a number becomes 0.
            if (row.numbers[c])
                item->setData(c, Qt::DisplayRole, row.cells.at(c).toLongLong());
            else
                item->setText(c, row.cells.at(c));
            item->setTextAlignment(c, int((columns[c].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        }
        // The league id goes into a column past the 14 titled ones, as data for OpenLeagueSlot.
        // Without a league it stays unset, which the slot can tell apart from league 0.
        if (row.hasLeague)
            item->setData(14, Qt::DisplayRole, row.leagueId);
        if (row.year > 0)
            item->setData(15, Qt::DisplayRole, row.year);
    }
}

void StaffInfoScreen::TableSplitSlot(int number)
{
    m_split = m_splitBox->itemData(number, Qt::UserRole).toInt();
    updateScreen();
}

// A click on any cell of a career row opens the home page of that row's league, since the column
// is ignored.
void StaffInfoScreen::OpenLeagueSlot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const QVariant league = item->data(14, Qt::DisplayRole);
    // The validity test is needed beside the range test: an unset value converts to 0, and a row
    // without a league would open league 0.
    if (!league.isValid() || league.toInt() < 0)
        return;
    openScreen(ScreenRequest::leagueHome(league.toInt()));
}
