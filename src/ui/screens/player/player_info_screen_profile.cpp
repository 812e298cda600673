// PlayerInfoScreen: the profile page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_profile_ratings.h"
#include "app/player/player_profile_summary.h"
#include "database/database.h"
#include "ui/skin_images.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QLabel>

namespace {

// Builds the boxes of the profile page once and refills them from m_player at each refresh. The
// build functions give the labels they will need again an object name, and the fill functions look
// them up by that same name, so a name changed on one side alone makes the fill pass over the
// label. The box pointers are members used without a check, so buildProfilePage must have run
// before fillProfilePage. The recent seasons' table is kept as a member instead of being looked
// up, and gets new columns and rows at each fill.
QLabel* centredLabel(QWidget* parent, const QString& name, const QRect& place)
{
    auto* label = new QLabel(parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

template <class Label>
Label* rowLabel(QWidget* parent, const QString& name, const QRect& place)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

// One star picture: the name is the object name by which fillStars finds it again, potential picks
// the right half of the box instead of the left, and potential and source both go on to SetRating.
struct StarDef
{
    const char* name;
    bool potential;
    int source;  // 0 consensus, 1 central scouting, 2 the club's own report
};

// The order matters: buildStars and fillStars take the box from i / 2, so each pair must stand at
// the place of its box. Entry 3, "PotentialImageCS", goes to box 1, the central scouting box.
const StarDef kStars[] = {
    {"AbilityImageCO", false, 0}, {"PotentialImageCO", true, 0}, {"AbilityImageCS", false, 1},
    {"PotentialImageCS", true, 1}, {"AbilityImage", false, 2},    {"PotentialImage", true, 2},
};

// The height of the six rows from y 28 of a box q high: 18, or less where the box is too low for six of them
// (a small window under a tall top bar).
int compactRowHeight(int q)
{
    // Five steps plus 20 for the last row must fit under y 28, hence 48. A box 120 high gives 72 /
    // 5 = 14, so six rows end at 28 + 84 = 112; one 200 high would give 30 and is held at 18.
    return qBound(12, (q - 48) / 5, 18);
}

}  // namespace

// Columns are a quarter of the width with gaps of 5, and the last one takes what is left. For a
// width of 1000, cw is 250, the columns start at 260, 515 and 770, and the last is 225 wide,
// ending 5 before the edge. The first quarter is left free here.
void PlayerInfoScreen::buildProfilePage()
{
    const int w = m_width;
    const int h = m_height;
    const int cw = w / 4;
    const int x2 = cw + 10;
    const int x3 = 2 * cw + 15;
    const int x4 = 3 * cw + 20;
    const int q = h / 4;

    m_injuryStatusBox = makePageBox(ProfilePage, QStringLiteral("INJURY STATUS"), x2, 5, cw, q);
    m_injuryTendencyBox = makePageBox(ProfilePage, QStringLiteral("INJURY TENDENCIES"), x2,
                                      m_injuryStatusBox->height() + 10, cw, 2 * q + 5);
    buildHeatMap();
    m_consensusBox = makePageBox(ProfilePage, QString(), x3, 5, cw, q, tr("CONSENSUS OP.: ABILITY / POTENTIAL"));
    m_centralScoutingBox =
        makePageBox(ProfilePage, QString(), x3, q + 10, cw, q, tr("CENTR. SCOUT.: ABILITY / POTENTIAL"));
    centredLabel(m_centralScoutingBox, QStringLiteral("CsInfo"), QRect(5, q - 25, cw - 10, 20));
    m_ownReportBox = makePageBox(ProfilePage, QString(), x3, 2 * q + 15, cw, q, tr("REPORT: ABILITY / POTENTIAL"));
    centredLabel(m_ownReportBox, QStringLiteral("ReportInfo"), QRect(5, q - 25, cw - 10, 20));
    // The three report boxes with their gaps end at 3 * q + 15, as does the injury tendency box,
    // so this box can run under both columns and on to the right edge. For a height of 800 it
    // starts at 620 and is 175 high.
    const int recentTop = m_ownReportBox->height() + 2 * q + 20;
    m_recentSeasonsBox = makePageBox(ProfilePage, QString(), x2, recentTop, w - cw - 15, h - recentTop - 5);
    m_happinessBox = makePageBox(ProfilePage, QString(), x4, 5, w - x4 - 5, q, tr("HAPPINESS"));
    m_chemistryBox =
        makePageBox(ProfilePage, QStringLiteral("CHEMISTRY"), x4, m_happinessBox->height() + 10, w - x4 - 5, q);
    // This box and the position box below start hidden. Their fills set the labels inside and
    // leave the visibility of the boxes alone.
    m_chemistryBox->hide();
    m_profilePositionBox =
        makePageBox(ProfilePage, QStringLiteral("POSITION RATINGS"), x4,
                    m_happinessBox->height() + m_chemistryBox->height() + 15, w - x4 - 5, q);
    m_profilePositionBox->hide();

    buildHappinessRows();
    buildChemistryRows();
    // The ratings page has rows for the same keys, and fillPositionRatings searches the whole
    // screen. The suffix keeps the two sets of names apart; without it the search could return the
    // other page's labels.
    QStringList keys;
    for (const QString& key : positionRatingKeys())
        keys.append(key + QStringLiteral("_Profile"));
    addRatingRows(m_profilePositionBox, keys, 28, m_profilePositionBox->width() / 3 - 5, compactRowHeight(q));
    buildStars();
    buildInjuryStatusRows();

    m_recentSeasonsTable = makePageTable(m_recentSeasonsBox, QStringLiteral("NoHover"), true);
    m_recentSeasonsTable->setGeometry(0, 5, m_recentSeasonsBox->width(), m_recentSeasonsBox->height() - 10);
}

// Stacks the body pictures as labels of one size in one place and puts the legend of five levels
// beside them. The background must be made first, since later siblings lie on top of earlier ones.
void PlayerInfoScreen::buildHeatMap()
{
    QWidget* box = m_injuryTendencyBox;
    const int t = box->height();
    const int hb = t - 35;
    // Half as wide as high, 35 right of the middle, and ending 10 above the box's foot. A box 405
    // high gives a figure of 185 by 370.
    const QRect figure(box->width() / 2 - (hb / 2) / 2 + 35, 25, hb / 2, hb);
    for (const char* layer : {"heat_map_bg", "heat_map_head", "heat_map_torso", "heat_map_legs", "heat_map_arms"}) {
        auto* label = rowLabel<QLabel>(box, QLatin1String(layer), figure);
        label->setScaledContents(true);
    }
    // The captions are only marked for translation here; tr() below does the translating, so both
    // are needed.
    const char* const levels[] = {QT_TR_NOOP("Sturdy"), QT_TR_NOOP("Durable"), QT_TR_NOOP("Normal"),
                                  QT_TR_NOOP("Vulnerable"), QT_TR_NOOP("Fragile")};
    for (int i = 0; i < 5; ++i) {
        // Counted from the foot, so the last level starts at t - 35. In a box 405 high the levels
        // stand at 230, 265, 300, 335 and 370.
        const int y = t - 175 + 35 * i;
        rowLabel<QLabel>(box, QStringLiteral("heat_map_level%1").arg(i), QRect(10, y, 20, 20));
        auto* caption = new QLabel(tr(levels[i]), box);
        caption->setGeometry(35, y, 120, 20);
    }
}

// Makes two columns, "+" and "-", each with a sign on top and kContentmentRowsPerSide lines below.
// The lines are numbered from 1 in their names, as fillContentment expects.
void PlayerInfoScreen::buildHappinessRows()
{
    QWidget* box = m_happinessBox;
    const int e = (box->width() - 10) / 2;
    // Each row 20 below the one above (the fourth too), closer where the box is too low for that.
    const int step = qBound(14, (box->height() - 37) / 5, 20);
    const struct
    {
        int x;
        const char* sign;
        const char* prefix;
    } columns[] = {{5, QT_TR_NOOP("+"), "ContentmentPos"}, {e + 5, QT_TR_NOOP("-"), "ContentmentNeg"}};
    for (const auto& column : columns) {
        QLabel* caption =
            centredLabel(box, QStringLiteral("lines_screen_score_normal"), QRect(column.x, 35, e, step));
        caption->setText(tr(column.sign));
        // Line k stands one step lower than its index says, because the sign takes the first step.
        // With a box 120 high the step is 83 / 5 = 16, so the sign is at 35 and the first line at
        // 51.
        for (int k = 0; k < kContentmentRowsPerSide; ++k)
            centredLabel(box, QLatin1String(column.prefix) + QString::number(k + 1),
                         QRect(column.x, 35 + step * (k + 1), e, step));
    }
}

// Each row is a partner label that can hold a link, and a value label to its right. The names
// count from 1, and fillChemistry adds 1 to its index to match.
void PlayerInfoScreen::buildChemistryRows()
{
    QWidget* box = m_chemistryBox;
    const int c = box->width();
    const int rh = compactRowHeight(box->height());
    for (int i = 1; i <= kChemistryRows; ++i) {
        const int y = 28 + rh * (i - 1);
        auto* partner = rowLabel<StandartLabelClickNoPadding>(box, QStringLiteral("Chemistry_%1").arg(i),
                                                              QRect(10, y, c / 2 - 5, rh));
        connect(partner, &StandartLabelClickNoPadding::linkActivated, this, &PlayerInfoScreen::openLabelLink);
        rowLabel<QLabel>(box, QStringLiteral("ChemistryVal_%1").arg(i), QRect(c / 2 + 5, y, c - (c / 2 - 5) - 15, rh));
    }
}

void PlayerInfoScreen::buildStars()
{
    // Each star is centred in its half of the box. With a width of 250, a is (125 - 80) / 2 = 22,
    // so the stars start at 22 and 147. The width and height of the consensus box serve for all
    // three boxes, which are built to one size.
    const int b = m_consensusBox->width();
    const int a = (b / 2 - 80) / 2;
    // At y 40, or higher up (under the header) where the info line at the box's foot would cover them.
    const int y = qBound(26, m_consensusBox->height() - 25 - 82, 40);
    // In the order of the pairs in kStars; fillStars repeats this array and must keep the same
    // order. A box 140 high puts the stars at 33, ending at 113, just above an info line at 115.
    QWidget* boxes[] = {m_consensusBox, m_centralScoutingBox, m_ownReportBox};
    for (int i = 0; i < 6; ++i) {
        auto* star = new StarLabelBig(boxes[i / 2]);
        star->setObjectName(QLatin1String(kStars[i].name));
        star->setGeometry(kStars[i].potential ? b / 2 + a : a, y, 80, 80);
        star->setScaledContents(true);
    }
}

// Makes four caption and value pairs at fixed heights, the last ending at 115. A value label is
// named after its caption plus "Val", and fillInjuryStatus looks for that name.
void PlayerInfoScreen::buildInjuryStatusRows()
{
    QWidget* box = m_injuryStatusBox;
    const int t = int(box->width() * 0.4);
    const int v = int(box->width() * 0.6);
    const struct
    {
        int y;
        const char* name;
        bool alternate;
        const char* caption;
        const char* toolTip;
    } rows[] = {
        {35, "Status", true, QT_TR_NOOP("Injury Type"), "Whether or not the player is currently healthy."},
        {55, "_DateOfInjury", true, QT_TR_NOOP("Date of Injury"),
         "If the player has been injured, the date on which the injury occurred.<br>"},
        {75, "_Diagnosis", false, QT_TR_NOOP("Diagnosis"),
         "If the player has been injured, the specific type of injury he has suffered.<br>"},
        {95, "_RecoveryTime", true, QT_TR_NOOP("Status"),
         "If the player has been injured, the approximate time remaining until he will be fully recovered.<br>"},
    };
    for (const auto& row : rows) {
        const QString name = QLatin1String(row.name);
        // The two branches yield pointers to different label classes, which a conditional can't
        // combine by itself; casting one to QLabel* gives both a common type.
        QLabel* caption = row.alternate ? static_cast<QLabel*>(rowLabel<BoxAlternateRowLabel>(box, name, QRect()))
                                        : rowLabel<BoxRowLabel>(box, name, QRect());
        caption->setGeometry(0, row.y, t, 20);
        caption->setText(tr(row.caption));
        caption->setToolTip(QLatin1String(row.toolTip));
        const QString valueName = name + QStringLiteral("Val");
        QLabel* value = row.alternate ? static_cast<QLabel*>(rowLabel<BoxAlternateRowLabel>(box, valueName, QRect()))
                                      : rowLabel<BoxRowLabel>(box, valueName, QRect());
        value->setGeometry(t, row.y, v, 20);
    }
}

// Can run with no player: each fill checks m_player itself and then empties or hides its labels,
// or shows a dash.
void PlayerInfoScreen::fillProfilePage()
{
    fillStars();
    fillCentralScouting();
    fillHeatMap();
    fillContentment();
    fillInjuryStatus();
    fillChemistry();
    fillPositionRatings(QStringLiteral("_Profile"));
    fillRecentSeasons();
}

// Finds the stars by name inside their own box and hides them when there is no player. SetRating
// is called only with a player.
void PlayerInfoScreen::fillStars()
{
    QWidget* boxes[] = {m_consensusBox, m_centralScoutingBox, m_ownReportBox};
    for (int i = 0; i < 6; ++i) {
        auto* star = boxes[i / 2]->findChild<StarLabelBig*>(QLatin1String(kStars[i].name));
        if (!star)
            continue;
        star->setVisible(m_player != nullptr);
        if (m_player)
            star->SetRating(m_player, kStars[i].potential, kStars[i].source);
    }
}

// Fills the info lines of two boxes: the central one from the player, the club's own from
// m_teamReport. If either label is missing, neither is filled.
void PlayerInfoScreen::fillCentralScouting()
{
    auto* central = m_centralScoutingBox->findChild<QLabel*>(QStringLiteral("CsInfo"));
    auto* own = m_ownReportBox->findChild<QLabel*>(QStringLiteral("ReportInfo"));
    if (!central || !own)
        return;
    central->setText(m_player ? centralScoutingListText(*m_player) : QString());
    own->setText(m_player ? ownScoutingLevelText(m_teamReport) : QString());
    central->setVisible(m_player != nullptr);
    own->setVisible(m_player != nullptr);
}

void PlayerInfoScreen::fillHeatMap()
{
    if (!m_player) {
        // The background is left out on purpose of this list, so the plain figure stays when the
        // coloured parts are cleared.
        for (const char* layer : {"heat_map_head", "heat_map_torso", "heat_map_legs", "heat_map_arms"})
            if (auto* label = m_injuryTendencyBox->findChild<QLabel*>(QLatin1String(layer)))
                label->clear();
        return;
    }
    for (const HeatMapLayer& layer : heatMapLayers(*m_player)) {
        auto* label = m_injuryTendencyBox->findChild<QLabel*>(layer.objectName);
        if (!label)
            continue;
        // An empty image name means no picture for this layer. Clearing is needed because the
        // label would otherwise keep the picture from the previous fill.
        if (layer.imageName.isEmpty())
            label->clear();
        else
            label->setPixmap(skinImage(layer.imageName));
    }
}

// With no player both lists stay empty, so all lines are blanked and hidden. With two positive
// lines, ContentmentPos1 and ContentmentPos2 show and the rest of that side is hidden; lines
// beyond kContentmentRowsPerSide are dropped.
void PlayerInfoScreen::fillContentment()
{
    ContentmentRows rows;
    if (m_player)
        rows = contentmentRows(*m_player);
    const struct
    {
        const char* prefix;
        const QVector<ContentmentLine>* lines;
    } sides[] = {{"ContentmentPos", &rows.positive}, {"ContentmentNeg", &rows.negative}};
    for (const auto& side : sides) {
        for (int k = 0; k < kContentmentRowsPerSide; ++k) {
            auto* label =
                m_happinessBox->findChild<QLabel*>(QLatin1String(side.prefix) + QString::number(k + 1));
            if (!label)
                continue;
            // Guards the at(k) calls below, which must not be reached for an index past the end of
            // the list.
            const bool shown = k < side.lines->size();
            label->setText(shown ? side.lines->at(k).text : QString());
            label->setToolTip(shown ? side.lines->at(k).toolTip : QString());
            label->setVisible(shown);
        }
    }
}

void PlayerInfoScreen::fillInjuryStatus()
{
    InjuryStatusRows rows;
    if (m_player)
        rows = injuryStatusRows(*m_player);
    const struct
    {
        const char* name;
        const QString* text;
    } values[] = {{"StatusVal", &rows.status},
                  {"_DateOfInjuryVal", &rows.date},
                  {"_DiagnosisVal", &rows.diagnosis},
                  {"_RecoveryTimeVal", &rows.recovery}};
    for (const auto& value : values) {
        auto* label = m_injuryStatusBox->findChild<QLabel*>(QLatin1String(value.name));
        if (!label)
            continue;
        // The dash stands in all four values when there is no player. Only the status value is
        // coloured, red or green by rows.injured.
        label->setText(m_player ? *value.text : QStringLiteral("-"));
        if (label->objectName() == QLatin1String("StatusVal"))
            label->setStyleSheet(rows.injured ? QStringLiteral("QLabel { color : red; }")
                                              : QStringLiteral("QLabel { color : green; }"));
    }
}

void PlayerInfoScreen::fillChemistry()
{
    // Sized in advance so that rows.at(i) below is valid without a player. What chemistryRows
    // returns must hold at least kChemistryRows entries for the same reason.
    QVector<ChemistryRow> rows(kChemistryRows);
    if (m_player)
        rows = chemistryRows(*m_player);
    bool any = false;
    for (int i = 0; i < kChemistryRows; ++i) {
        auto* partner = m_chemistryBox->findChild<QLabel*>(QStringLiteral("Chemistry_%1").arg(i + 1));
        auto* value = m_chemistryBox->findChild<QLabel*>(QStringLiteral("ChemistryVal_%1").arg(i + 1));
        if (!partner || !value)
            continue;
        const ChemistryRow& row = rows.at(i);
        any = any || row.shown;
        partner->setText(row.link);
        value->setText(row.text);
        partner->setVisible(row.shown);
        value->setVisible(row.shown);
    }
    // A player without a line mate of note says so rather than leaving the box blank.
    if (!any && m_player) {
        // Shown again explicitly, since the loop has just hidden this label. Its value label stays
        // hidden.
        if (auto* first = m_chemistryBox->findChild<QLabel*>(QStringLiteral("Chemistry_1"))) {
            first->setText(tr("None"));
            first->show();
        }
    }
}

// Rebuilds the table from nothing: old rows go first because fillTable only adds, then the columns
// are set, then the rows. With no player it ends without columns.
void PlayerInfoScreen::fillRecentSeasons()
{
    Table* table = m_recentSeasonsTable;
    table->clear();
    if (!m_player) {
        table->setColumns({}, {});
        return;
    }
    const ProfileTable recent = recentSeasonsTable(*m_player, g_WorldState ? g_WorldState->current_year : 0);
    // Four lists in step, one entry per column. fillTable skips cells that have no entry in
    // cellAlignments, so all must be filled from the same columns.
    QList<int> widths;
    QStringList headers;
    QVector<Qt::Alignment> cellAlignments;
    QVector<Qt::Alignment> headerAlignments;
    for (const ProfileTableColumn& column : recent.columns) {
        widths.append(column.width);
        headers.append(column.header);
        cellAlignments.append(column.cellAlignment);
        headerAlignments.append(column.headerAlignment);
    }
    table->setColumns(widths, headers);
    // The recent seasons' team and league links sit where their column's texts do.
    fillTable(table, recent.rows, cellAlignments, headerAlignments, CTeam::get(m_player->teamId), true);
}
