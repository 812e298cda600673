// BoardConfidenceScreen: the three boxes, their rows and bars, filled from the core's owner confidence figures.
#include "ui/screens/office/board_confidence_screen.h"

#include "app/office/board_confidence.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "foundation/skin_paths.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/world_state.h"
#include "ui/screens/office/office_box_rows.h"
#include "ui/screens/team/team_panels.h"
#include "ui/skin_images.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QLabel>

namespace {

// Builds the style sheet that stretches a bar picture over its label. Both placeholders are filled
// in one arg() call, so a percent sign in the skin path is not taken for a placeholder. No
// separator is put between the path and "images/", so skinPath() has to end with its own; barName
// comes without ".png".
QString barStyle(const QString& barName)
{
    return QStringLiteral("QLabel { \tborder-image: url(%1images/%2.png) strech; }").arg(skinPath(), barName);
}

}  // namespace

// The labels must exist before updateScreen() runs, because it finds them by object name. The
// selected staff id is kept for the history entry; the figures shown come from
// g_CurrentManagerIndex.
BoardConfidenceScreen::BoardConfidenceScreen(QWidget* parent) : ScreenBase(parent, ScreenId::BoardConfidence)
{
    m_staffId = g_SelectedStaffId;
    buildWidgets();
    updateScreen();
}

BoardConfidenceScreen::BoardConfidenceScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::BoardConfidence)
{
    // Index 0 is the one value that saveHistoryState() pushes; the two have to change together.
    m_staffId = historyInt(entry, 0, -1);
    buildWidgets();
    updateScreen();
}

BoardConfidenceScreen::~BoardConfidenceScreen() = default;

void BoardConfidenceScreen::saveHistoryState()
{
    pushScreenHistory({m_staffId}, ScreenId::BoardConfidence);
}

void BoardConfidenceScreen::buildWidgets()
{
    // Size first, then boxes, then rows: layoutBoxes() divides this widget's width and height, and
    // the rows take their widths from the boxes. Without a parent the widget keeps the size it
    // has.
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_contract = new BackgroundLabel(this, tr("YOUR CONTRACT"));
    m_owner = new BackgroundLabel(this, tr("TEAM OWNER"));
    m_security = new BackgroundLabel(this, tr("JOB SECURITY"));
    layoutBoxes();

    addOfficeBoxRows(m_contract, staticMetaObject.className(),
                     {{35, "Team", "_Team"}, {55, "Salary", "_Salary"}, {75, "Contract Expiry", "_SignedThrough"}});

    const QList<OfficeBoxRow> ownerRows = {
        {35, "Name", "_Name"},          {55, "Age", "_Age"},            {75, "Date of Birth", "_DateOfBirth"},
        {95, "City of Birth", "_City"}, {115, "Nationality", nullptr}, {135, "Job", "_Job"},
        {155, "Reputation", "_NatPop"}, {175, "Patience", nullptr}};
    // The callback knows a row by its y alone: 115 is the nationality, whatever else arrives here
    // is built as the patience row. If the Nationality entry moves in ownerRows, the 115 here must
    // move with it, and another special row needs its own branch, or it would get a second bar
    // under the same object names.
    addOfficeBoxRows(m_owner, staticMetaObject.className(), ownerRows,
                     [this](const OfficeBoxRow& r, bool shaded, int left, int width) {
                         if (r.y == 115) {
                             addOfficeNationField(m_owner, shaded, r.y, left, width);
                             return;
                         }
                         // The number and its bar lie on the row's value field; the bar starts right of the number.
                         QLabel* row = officeRowLabel(m_owner, shaded, QString(), QRect(left, r.y, width, 20));
                         officePlainLabel(row, QStringLiteral("_Box2Digit2"), QRect(0, 0, 35, 20))
                             ->setAlignment(Qt::AlignCenter);
                         // The bar starts at 40, after the 35 wide number, and leaves 10 free at
                         // the right: in a field 200 wide it runs from 40 to 190. The rating label
                         // is a child of this background, so it lies over it and is hidden along
                         // with it.
                         QLabel* background =
                             officePlainLabel(row, QStringLiteral("_Box2BarBg2"), QRect(40, 2, width - 50, 16));
                         background->setScaledContents(true);
                         officePlainLabel(background, QStringLiteral("_Box2Rating2"), QRect(0, 0, width - 50, 16))
                             ->setScaledContents(true);
                     });

    // The security box's rows take the owner box's split.
    const int L = int(m_owner->width() * 0.4);
    // Both parts are cut to whole pixels, so they may fall a pixel short of the box: a width of
    // 333 gives 133 and 199, together 332. The split fits here because layoutBoxes() gives both
    // boxes the same width.
    const int V = int(m_owner->width() * 0.6);
    officeRowLabel(m_security, true, QString(), QRect(0, 35, L, 20), tr("Season Objective"));
    officeRowLabel(m_security, true, QStringLiteral("_SeasonObjective"), QRect(L, 35, V, 20));
    officeRowLabel(m_security, false, QString(), QRect(0, 55, L, 20), tr("Job Security"));
    QLabel* security = officeRowLabel(m_security, false, QString(), QRect(L, 55, V, 20));
    officePlainLabel(security, QString(), QRect(5, 0, 15, 20), tr("-"));
    // The bar fills the space between the two signs. With V at 199 it is 159 wide and runs from 20
    // to 179, where the "+" begins.
    QLabel* background = officePlainLabel(security, QStringLiteral("_Box3BarBg1"), QRect(20, 2, V - 40, 16));
    background->setScaledContents(true);
    officePlainLabel(background, QStringLiteral("_Box3Rating1"), QRect(0, 0, V - 40, 16))->setScaledContents(true);
    officePlainLabel(security, QString(), QRect(V - 20, 0, 15, 20), tr("+"));
}

// Places the boxes with gaps of 5 between them and at the outer edges they touch. The contract box
// must be set first, since the other two read its height, and the security box reads the owner's
// width. At 1000 by 800 the contract box is 333 by 200, the owner box starts at y 210 and is 585
// high, ending at 795, and the security box starts at x 343.
void BoardConfidenceScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    m_contract->setGeometry(5, 5, W / 3, H / 4);
    m_owner->setGeometry(5, m_contract->height() + 10, W / 3, H - m_contract->height() - 15);
    m_security->setGeometry(m_owner->width() + 10, 5, W / 3, m_contract->height());
    for (BackgroundLabel* box : {m_contract, m_owner, m_security})
        fitPanelTitle(box);
}

void BoardConfidenceScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Setting the geometry can bring on another resize event; the comparison ends that chain
        // once the size is right.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // The pointer is null until buildWidgets() has made the boxes. The three are created together,
    // so testing one covers them all.
    if (m_contract)
        layoutBoxes();
}

void BoardConfidenceScreen::updateScreen()
{
    // Without a loaded world the year passed on is 0.
    const int year = g_WorldState ? g_WorldState->current_year : 0;
    const BoardConfidenceSheet sheet = boardConfidenceSheet(CPersonal::get(g_CurrentManagerIndex), year);
    setOfficeLabelText(this, "_Team", sheet.team);
    setOfficeLabelText(this, "_Salary", sheet.salary);
    setOfficeLabelText(this, "_SignedThrough", sheet.signedThrough);
    setOfficeLabelText(this, "_Name", sheet.name);
    setOfficeLabelText(this, "_Age", sheet.age);
    setOfficeLabelText(this, "_DateOfBirth", sheet.dateOfBirth);
    setOfficeLabelText(this, "_City", sheet.city);
    // A negative index means no nation. A null result of the lookup is treated the same way below:
    // the flag is hidden.
    const Nation* nation = sheet.nation >= 0 ? Nation::get(sheet.nation) : nullptr;
    showOfficeNationFlag(this, nation, tr("-"));
    // Without a nation the flag's place is left out: the abbreviation beside it already reads "-".
    if (auto* flag = findChild<QLabel*>(QStringLiteral("_Nation")))
        flag->setVisible(nation != nullptr);
    setOfficeLabelText(this, "_NationInfo", sheet.nationInfo);
    setOfficeLabelText(this, "_Job", sheet.job);
    setOfficeLabelText(this, "_NatPop", sheet.reputation);
    setOfficeLabelText(this, "_SeasonObjective", sheet.seasonObjective);

    const QPixmap background = skinImage(QStringLiteral("rating_bar_bg.png"));
    // Fills one bar. The background is shown whether or not there is a rating, while the rating
    // label needs a picture name: an empty one clears its style and hides it, so that no bar from
    // an earlier refresh stays visible.
    const auto bar = [this, &background](const char* bgName, const char* barName, const QString& picture) {
        if (auto* bg = findChild<QLabel*>(QLatin1String(bgName))) {
            bg->setPixmap(background);
            bg->show();
        }
        if (auto* label = findChild<QLabel*>(QLatin1String(barName))) {
            label->setStyleSheet(picture.isEmpty() ? QString() : barStyle(picture));
            label->setVisible(!picture.isEmpty());
        }
    };
    bar("_Box3BarBg1", "_Box3Rating1", sheet.securityBar);
    bar("_Box2BarBg2", "_Box2Rating2", sheet.patienceBar);
    // The number is written apart from the bar, so it is shown even when patienceBar is empty and
    // the bar itself is hidden.
    if (auto* digit = findChild<QLabel*>(QStringLiteral("_Box2Digit2"))) {
        digit->setText(sheet.patience);
        digit->show();
    }
}
