// ScrollBoxLabel: the box score's boxes laid out from the core's sections of the game.
#include "ui/screens/matchday/scroll_box_label.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/matchday/box_score_sections.h"
#include "foundation/skin_paths.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/teams/team.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <algorithm>

namespace {

// Goal, penalty and shootout tables have at most seven columns, so an id stored here under
// Qt::UserRole lies outside the cells they fill. The builders write it and OpenPlayerSlot reads
// it, all through this constant.
constexpr int kIdColumn = 23;
constexpr int kRowHeight = 23;  // the skin's, until a table has a row to measure
// Tied to the fixed positions in build: the second line of boxes starts at 105 and the period area
// at 210, each 5 below a box of this height. The rows inside use 35 to 95, three of 20 under the
// title.
constexpr int kTopBoxHeight = 100;
// Headings and figures of a period table both step by this width; the 100 that build takes off for
// them is four such cells.
constexpr int kCellWidth = 25;
constexpr int kGap = 5;

// Makes one label of the wanted class, which the parent owns. The class carries the skin's look,
// so callers choose the shading by the type they name. Only a horizontal alignment need be passed;
// the vertical centring is added here.
template <class L>
L* rowLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new L(parent);
    label->setText(text);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Picks the row class by side. Callers place the row themselves, mostly at 55 + 20 * side, which
// counts on the away side being 0 and the home side 1.
QLabel* sideRow(int side, QWidget* parent, const QString& text, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    // The away team always takes the first row of a two-row box, the home team the shaded second.
    if (side == kBoxScoreAway)
        return rowLabel<BoxRowLabel>(parent, text, geometry, alignment);
    return rowLabel<BoxAlternateRowLabel>(parent, text, geometry, alignment);
}

HeaderLabel* heading(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = rowLabel<HeaderLabel>(parent, text, geometry, Qt::AlignHCenter);
    // A heading over a column of names carries no text; the skin draws it as an empty band.
    if (text.isEmpty())
        label->setObjectName(QStringLiteral("boxscore_blank_heading"));
    return label;
}

// Gives a null pixmap both for a side without a team and for a team without a logo, so callers
// need one isNull() test before they show a picture.
QPixmap logoOf(const BoxScore& score, int side)
{
    CTeam* team = boxScoreTeam(score, side);
    if (!team)
        return QPixmap();
    const QImage& logo = team->GetLogo();
    return logo.isNull() ? QPixmap() : QPixmap::fromImage(logo);
}

// Turns a finished label into a clickable one and hands the same label back, so that the call can
// wrap the one that makes it. A clicked link goes on to the owner's openLabelLink; the text itself
// can't be selected.
QLabel* linkLabel(QLabel* label, ScrollBoxLabel* owner)
{
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QObject::connect(label, &QLabel::linkActivated, owner, &ScrollBoxLabel::openLabelLink);
    return label;
}

// The height that shows a table's header and every row, with nothing to scroll and no empty space under them.
int fittedHeight(Table* table)
{
    // Polishing applies the style sheet first; size hints taken earlier could miss the skin's
    // fonts and padding and give a wrong height.
    table->ensurePolished();
    table->header()->ensurePolished();
    const int rows = table->topLevelItemCount();
    // The first row stands for all of them, so rows must be equally high. With a header of 25 and
    // ten rows of 23 the result is 25 + 230 + 2 = 257; a table without rows gets its header and
    // the 2 pixels.
    const int row = rows > 0 ? std::max(1, table->sizeHintForRow(0)) : kRowHeight;
    return table->header()->sizeHint().height() + rows * row + 2;
}

}  // namespace

// Starts without boxes: they come with SetBoxscore, once the indexes that choose the game are set.
ScrollBoxLabel::ScrollBoxLabel(QWidget* parent) : QWidget(parent) {}

// The box belongs to this widget, while m_boxes lets the later steps find it by its place. Each
// build step reads its box from there, so the box has to be made before its step runs.
BackgroundLabel* ScrollBoxLabel::makeBox(int which, const QString& title)
{
    auto* box = new BackgroundLabel(this, title);
    m_boxes[which] = box;
    return box;
}

// The common base of the tables: look, player clicks and, if history is set, the back and next
// clicks passed on to this widget. Columns, rows and geometry are left to the caller.
Table* ScrollBoxLabel::makeTable(QWidget* parent, bool history)
{
    auto* table = new Table(parent);
    auto* header = new Header(table);
    table->setHeader(header);
    header->setObjectName(QStringLiteral("Header"));
    connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    // Rows must stay in the order in which the core lists them, since the builders add them one
    // after the other.
    table->setSortingEnabled(false);
    table->setIndentation(0);
    table->setFrameShape(QFrame::NoFrame);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // With both scroll bars off, rows beyond the table's height could not be reached by a bar.
    // That is why each table gets its height from fittedHeight after it is filled.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setIconSize(QSize(30, 20));
    connect(table, &Table::itemClicked, this, &ScrollBoxLabel::OpenPlayerSlot);
    // The goal, penalty and shootout tables ask for this; the player and goalie summaries don't.
    if (history) {
        connect(table, &Table::BackSlotClicked, this, &ScrollBoxLabel::BackSlotClicked);
        connect(table, &Table::NextSlotClicked, this, &ScrollBoxLabel::NextSlotClicked);
    }
    return table;
}

// Takes clicks from all the tables. A row opens a player only if its builder stored an id, so rows
// of nobody simply don't react.
void ScrollBoxLabel::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // A row without an id holds an invalid QVariant, for which toInt gives 0 and sets ok to false.
    // Without the check such a row would open player 0.
    bool ok = false;
    const int id = item->data(kIdColumn, Qt::UserRole).toInt(&ok);
    if (!ok || id < 0)
        return;
    openPlayer(id, column);
}

void ScrollBoxLabel::openPlayer(int32_t id, int)
{
    openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

// Reads the members that select the game, so they must be set before the call. The score is a
// temporary that lives only until build returns; the widgets must keep copies of what they show,
// not references into it.
void ScrollBoxLabel::SetBoxscore()
{
    build(boxScore(leagueIndex, gameIndex, tournamentIndex, allStar));
}

// Makes all boxes first, then fills them from top to bottom. The order matters from the periods
// on: each lower box takes its position from the finished geometry of the one above it.
void ScrollBoxLabel::build(const BoxScore& score)
{
    // A game that isn't found leaves the height at 0 and makes no boxes.
    contentHeight = 0;
    if (!score.found)
        return;
    // A negative value means that there is nothing to take over, and the index set by the caller
    // stays.
    if (score.resolvedTournament >= 0)
        tournamentIndex = score.resolvedTournament;

    // The widths share one right edge at W - 30. For W = 1000, F is 404, S is 282 and P is 965:
    // STARS runs from 414 to 696, SCORING from 701 with a width of 269 to 970, and the full-width
    // boxes from 5 to 970 as well.
    const int W = g_ContentWidth;
    const int F = int(W / 2.3 - 30);
    const int S = int(W / 3.2 - 30);
    const int P = W - 35;

    makeBox(kFinal, tr("FINAL"))->setGeometry(5, 0, F, kTopBoxHeight);
    makeBox(kStars, tr("STARS"))->setGeometry(F + 10, 0, S, kTopBoxHeight);
    makeBox(kScoring, tr("SCORING"))->setGeometry(F + S + 15, 0, W - S - F - 45, kTopBoxHeight);
    makeBox(kGameInformation, tr("GAME INFORMATION"))->setGeometry(5, 105, F, kTopBoxHeight);
    makeBox(kTeamStatistics, tr("TEAM STATISTICS"))->setGeometry(F + 10, 105, W - F - 40, kTopBoxHeight);
    // A bare container for the period boxes: its own title is hidden, and its height stays 0 until
    // buildPeriods knows how much it holds.
    BackgroundLabel* area = makeBox(kPeriodArea, QString());
    area->setObjectName(QStringLiteral("no_bg"));
    if (auto* title = area->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    area->setGeometry(5, 210, P, 0);
    makeBox(kShootoutSummary, tr("SHOOTOUT SUMMARY"));
    makeBox(kPlayerSummary, tr("PLAYER SUMMARY"));
    makeBox(kGoalieSummary, tr("GOALIE SUMMARY"));
    makeBox(kShotsOnGoal, tr("SHOTS ON GOAL"));
    makeBox(kPowerPlaySummary, tr("POWER PLAY SUMMARY"));

    buildFinal(score, F);
    buildStars(score, S);
    const int scoringWidth = W - S - F - 45;
    // A shootout counts for two more cells, even if the overtime flag is not set; overtime alone
    // counts for one. At a scoring width of 269 the names get 169 in regulation, 144 after
    // overtime and 119 after a shootout.
    const int extra = (score.overtime || score.shootout ? 1 : 0) + (score.shootout ? 1 : 0);
    buildPeriodTable(m_boxes[kScoring], score.scoring, scoringWidth - 100 - kCellWidth * extra, scoringWidth, false);
    buildGameInformation(score, F);
    buildTeamStatistics(score, W - F - 40);

    // The boxes below stack downwards, each clear of the one above it.
    const int B = buildPeriods(score, P);
    // QRect::bottom() is the last row of pixels inside the box, so + 1 gives the first free one.
    // Without a shootout, buildShootout returns 0 and the players follow the periods directly.
    const int y = buildShootout(score, P, B) > 0 ? m_boxes[kShootoutSummary]->geometry().bottom() + 1 + kGap : B;

    BackgroundLabel* players = m_boxes[kPlayerSummary];
    Table* awaySkaters = buildSummaryTable(players, score.skaters[kBoxScoreAway]);
    Table* homeSkaters = buildSummaryTable(players, score.skaters[kBoxScoreHome]);
    // Both tables are filled before they are measured, because the place of the home table and the
    // height of the box depend on the row counts. With heights of 400 and 380 the home table
    // starts at 440 and the box is 825 high.
    const int awayHeight = fittedHeight(awaySkaters);
    const int homeHeight = fittedHeight(homeSkaters);
    awaySkaters->setGeometry(0, 35, P, awayHeight);
    homeSkaters->setGeometry(0, 35 + awayHeight + kGap, P, homeHeight);
    players->setGeometry(5, y, P, 35 + awayHeight + kGap + homeHeight + kGap);

    const int goaliesY = players->geometry().bottom() + 1 + kGap;
    BackgroundLabel* goalies = m_boxes[kGoalieSummary];
    Table* awayGoalies = buildSummaryTable(goalies, score.goalies[kBoxScoreAway]);
    Table* homeGoalies = buildSummaryTable(goalies, score.goalies[kBoxScoreHome]);
    // The two tables stand side by side and share the greater height, so that they end level even
    // if one team used more goalies.
    const int goaliesHeight = std::max(fittedHeight(awayGoalies), fittedHeight(homeGoalies));
    awayGoalies->setGeometry(0, 35, P / 2, goaliesHeight);
    // For P = 965 the away table takes 0 to 482 and the home table 487 to 965; taking the rest of
    // the width here keeps an odd pixel from being lost.
    homeGoalies->setGeometry(P / 2 + 5, 35, P - P / 2 - 5, goaliesHeight);
    goalies->setGeometry(5, goaliesY, P, 35 + goaliesHeight + kGap);

    const int lastRow = goalies->geometry().bottom() + 1 + kGap;
    const int shotsWidth = P / 2 - 5;
    m_boxes[kShotsOnGoal]->setGeometry(5, lastRow, shotsWidth, 124);
    // Here only overtime adds a cell, unlike in the scoring table: a shootout alone doesn't narrow
    // the names. The last argument makes the team names links.
    buildPeriodTable(m_boxes[kShotsOnGoal], score.shotsOnGoal, shotsWidth - 100 - (score.overtime ? kCellWidth : 0),
                     shotsWidth, true);
    m_boxes[kPowerPlaySummary]->setGeometry(P / 2 + 5, lastRow, P - P / 2, 124);
    buildPowerPlay(score, P - P / 2);

    // The last boxes are 124 high, and 5 more keep space under them. The cap at 65535 stops a very
    // long page from wrapping round to a small height in the 16-bit field.
    contentHeight = uint16_t(std::min(lastRow + 129, 0xFFFF));
    // Box titles are made for wide boxes; each ends with its box.
    for (BackgroundLabel* titled : findChildren<BackgroundLabel*>())
        if (auto* title = titled->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
            title->resize(std::min(title->width(), titled->width()), title->height());
}

// Draws the two teams next to each other in one box, as two blocks of the same layout shifted by U
// + 75.
void ScrollBoxLabel::buildFinal(const BoxScore& score, int width)
{
    BackgroundLabel* box = m_boxes[kFinal];
    // For a width of 404, U is 127. The away name runs from 55 to 177 and its score from 177 to
    // 202, which is just where the home block begins.
    const int U = width / 2 - 75;
    // Each block: logo, name link, score, record; the home block U + 75 to the right. The name stops short of the
    // score beside it.
    for (int side : {kBoxScoreAway, kBoxScoreHome}) {
        const int x = side == kBoxScoreAway ? 0 : U + 75;
        const BoxScoreTeam& team = score.teams[side];
        auto* logo = new QLabel(box);
        logo->setObjectName(side == kBoxScoreAway ? QStringLiteral("logo_away") : QStringLiteral("logo_home"));
        logo->setGeometry(x, 35, 50, 50);
        logo->setScaledContents(true);
        // Without a picture the logo label is hidden but still exists under its name, and the name
        // beside it doesn't move.
        const QPixmap picture = logoOf(score, side);
        if (picture.isNull())
            logo->hide();
        else
            logo->setPixmap(picture);
        auto* name = linkLabel(rowLabel<BoxAlternateRowLabel>(box, team.nameLink, QRect(x + 55, 35, U - 5, 20)), this);
        name->setObjectName(side == kBoxScoreAway ? QStringLiteral("name_away") : QStringLiteral("name_home"));
        auto* goals = rowLabel<QLabel>(box, QString::number(team.score), QRect(x + U + 50, 35, 25, 20),
                                       Qt::AlignHCenter);
        goals->setObjectName(QStringLiteral("subject_label_bold"));
        auto* record = rowLabel<BoxRowLabel>(box, team.recordText, QRect(x + 55, 55, U, 20));
        record->setObjectName(side == kBoxScoreAway ? QStringLiteral("record_away") : QStringLiteral("record_home"));
        record->setVisible(!team.recordText.isEmpty());
    }
}

// Fills three rows, the first and third shaded and the middle one plain. Row k shows k + 1 icons,
// set from right to left: the first star has one at 40, the third has them at 40, 20 and 0, and
// the text starts at 60 in each row.
void ScrollBoxLabel::buildStars(const BoxScore& score, int width)
{
    BackgroundLabel* box = m_boxes[kStars];
    const QPixmap star(skinPath() + QStringLiteral("icons/") + QLatin1String(kBoxScoreStarPicture));
    for (int k = 0; k < 3; ++k) {
        const int y = 35 + 20 * k;
        for (int i = 0; i <= k; ++i) {
            auto* icon = new QLabel(box);
            icon->setObjectName(QStringLiteral("star_icon"));
            icon->setGeometry(40 - 20 * i, y, 20, 20);
            icon->setScaledContents(true);
            if (star.isNull())
                icon->hide();
            else
                icon->setPixmap(star);
        }
        // A star without text hides its label only; the icons of its row stay.
        const QString& text = score.stars[k].text;
        // The two branches make different classes, so one is cast to QLabel* to give the
        // conditional a common type.
        QLabel* label = k == 1 ? static_cast<QLabel*>(rowLabel<BoxRowLabel>(box, text, QRect(60, y, width - 60, 20)))
                               : rowLabel<BoxAlternateRowLabel>(box, text, QRect(60, y, width - 60, 20));
        label->setObjectName(QStringLiteral("star_%1").arg(k + 1));
        label->setVisible(!text.isEmpty());
    }
}

// Lays out the headings and two team rows for both SCORING and SHOTS ON GOAL. x0 is where the
// figures begin, so the caller must leave room for them between x0 and width. Without headings the
// box keeps its title alone.
void ScrollBoxLabel::buildPeriodTable(BackgroundLabel* box, const BoxScorePeriodTable& table, int x0, int width,
                                      bool linkNames)
{
    if (table.headings.isEmpty())
        return;
    // The first heading stands over the team names, so heading i belongs to cell i - 1. With x0 =
    // 169, heading 1 and cell 0 both lie at 169, heading 2 and cell 1 at 194; the headings must
    // therefore number one more than the cells.
    heading(box, table.headings.first(), QRect(0, 35, x0, 20));
    for (int i = 1; i < table.headings.size(); ++i)
        heading(box, table.headings.at(i), QRect(x0 + kCellWidth * (i - 1), 35, kCellWidth, 20));
    for (int side : {kBoxScoreAway, kBoxScoreHome}) {
        // The cells lie on their row, so that the row's shading runs under them.
        QLabel* row = sideRow(side, box, table.rowNames[side], QRect(0, 55 + 20 * side, width, 20));
        // Both period tables use the same names for their rows, so a search by name has to start
        // from the box, not from the whole widget.
        row->setObjectName(side == kBoxScoreAway ? QStringLiteral("row_away") : QStringLiteral("row_home"));
        if (linkNames)
            linkLabel(row, this);
        const QVector<int>& cells = table.cells[side];
        for (int i = 0; i < cells.size(); ++i)
            rowLabel<QLabel>(row, QString::number(cells.at(i)), QRect(x0 + kCellWidth * i, 0, kCellWidth, 20),
                             Qt::AlignHCenter)
                ->setObjectName(QStringLiteral("box_cell"));
    }
}

void ScrollBoxLabel::buildGameInformation(const BoxScore& score, int width)
{
    BackgroundLabel* box = m_boxes[kGameInformation];
    // The captions are only marked for translation here and translated by tr below, so the context
    // must stay the class name. The values are references into the score, good for the length of
    // this call.
    const struct
    {
        const char* caption;
        const QString& value;
        const char* name;
    } rows[] = {{QT_TRANSLATE_NOOP("ScrollBoxLabel", "Arena"), score.arena, "arena"},
                {QT_TRANSLATE_NOOP("ScrollBoxLabel", "Location"), score.location, "location"},
                {QT_TRANSLATE_NOOP("ScrollBoxLabel", "Attendance"), score.attendance, "attendance"}};
    for (int i = 0; i < 3; ++i) {
        // The side serves here only to choose the shading; these rows belong to no team.
        const int side = i == 1 ? kBoxScoreAway : kBoxScoreHome;  // shaded, plain, shaded
        sideRow(side, box, tr(rows[i].caption), QRect(0, 35 + 20 * i, 150, 20));
        sideRow(side, box, rows[i].value, QRect(150, 35 + 20 * i, width - 150, 20))
            ->setObjectName(QLatin1String(rows[i].name));
    }
}

// Six equal columns, each with a heading, the away figure and the home figure. The division drops
// the remainder: at a width of 556 each column is 92 wide and 4 pixels stay free at the right.
void ScrollBoxLabel::buildTeamStatistics(const BoxScore& score, int width)
{
    BackgroundLabel* box = m_boxes[kTeamStatistics];
    const int c = width / 6;
    // These names go by position, so they must keep the order of the core's headings; a changed
    // order there would put the figures under the wrong object names, such as "pim_home".
    static const char* const kCellNames[] = {"shots", "pim", "hits", "ga", "ta", "fow"};
    for (int i = 0; i < 6 && i < score.teamStatisticsHeadings.size(); ++i) {
        heading(box, score.teamStatisticsHeadings.at(i), QRect(c * i, 35, c, 20));
        for (int side : {kBoxScoreAway, kBoxScoreHome}) {
            // value() gives an empty text if a side has fewer figures than there are headings, so
            // the cell is drawn blank.
            const QString text = score.teamStatistics[side].value(i);
            sideRow(side, box, text, QRect(c * i, 55 + 20 * side, c, 20), Qt::AlignHCenter)
                ->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kCellNames[i]),
                                                             side == kBoxScoreAway ? QStringLiteral("away")
                                                                                   : QStringLiteral("home")));
        }
    }
}

// Stacks one box for each period inside the area and returns where the next box may start, in this
// widget's coordinates. Positions inside are counted from the area's top, hence the 210 added at
// the end.
int ScrollBoxLabel::buildPeriods(const BoxScore& score, int width)
{
    BackgroundLabel* area = m_boxes[kPeriodArea];
    const QPixmap logos[2] = {logoOf(score, kBoxScoreAway), logoOf(score, kBoxScoreHome)};
    const QString away = score.teams[kBoxScoreAway].abbreviation.toUpper();
    const QString home = score.teams[kBoxScoreHome].abbreviation.toUpper();
    const auto logoCell = [&logos](QTreeWidgetItem* item, int side) {
        if (!logos[side].isNull())
            item->setIcon(1, QIcon(logos[side]));
        item->setTextAlignment(1, int(Qt::AlignLeft | Qt::AlignVCenter));
    };
    // Left-aligns the first count headings and centres the others: in the goal table that leaves
    // just the two score columns centred.
    const auto leftHeadings = [](Table* table, int count) {
        for (int c = 0; c < table->columnCount(); ++c)
            table->headerItem()->setTextAlignment(
                c, int((c < count ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter));
    };

    int t = 0;
    int contentBottom = 0;
    for (const BoxScorePeriodSummary& summary : score.periods) {
        auto* box = new BackgroundLabel(area, summary.title);
        box->setObjectName(QStringLiteral("period_summary"));
        // A period that isn't shown still gets its box, hidden, and moves the next one down by 5.
        // It doesn't touch contentBottom.
        if (!summary.shown) {
            box->hide();
            t += 5;
            continue;
        }
        Table* goals = nullptr;
        if (!summary.goals.isEmpty()) {
            goals = makeTable(box, true);
            goals->setColumns({75, 75, 200, 200, 0, 75, 75},
                              {tr("TIME"), tr("TEAM"), tr("SCORER"), tr("ASSIST"), tr("ASSIST"), away, home});
            leftHeadings(goals, 5);
            for (const BoxScoreGoalRow& row : summary.goals) {
                auto* item = new TableItem(goals);
                item->setText(0, row.time);
                logoCell(item, row.side);
                item->setText(2, row.scorer);
                item->setText(3, row.assists[0]);
                item->setText(4, row.assists[1]);
                item->setData(5, Qt::DisplayRole, row.awayScore);
                item->setData(6, Qt::DisplayRole, row.homeScore);
                item->setTextAlignment(5, int(Qt::AlignCenter));
                item->setTextAlignment(6, int(Qt::AlignCenter));
                // A negative id means no player; nothing is stored then, and a click on the row
                // does nothing.
                if (row.playerId >= 0)
                    item->setData(kIdColumn, Qt::UserRole, row.playerId);
            }
            goals->setHeaderStyle();
        }
        Table* penalties = nullptr;
        if (!summary.penalties.isEmpty()) {
            penalties = makeTable(box, true);
            penalties->setColumns({75, 75, 0}, {tr("TIME"), tr("TEAM"), tr("PENALTY")});
            leftHeadings(penalties, 3);
            for (const BoxScorePenaltyRow& row : summary.penalties) {
                auto* item = new TableItem(penalties);
                item->setText(0, row.time);
                logoCell(item, row.side);
                item->setText(2, row.penalty);
                if (row.playerId >= 0)
                    item->setData(kIdColumn, Qt::UserRole, row.playerId);
            }
            penalties->setHeaderStyle();
        }
        // A period without goals or penalties keeps its title alone.
        const int h1 = goals ? fittedHeight(goals) + kGap : 0;
        // Both heights include the gap under their table, which is taken off again for the
        // geometry. Tables of 100 and 71 give 105 and 76: the penalties start at 140 and the box
        // is 216 high.
        const int h2 = penalties ? fittedHeight(penalties) + kGap : 0;
        if (goals)
            goals->setGeometry(0, 35, width, h1 - kGap);
        if (penalties)
            penalties->setGeometry(0, 35 + h1, width, h2 - kGap);
        // With neither table the box is 35 + 5 = 40 high; otherwise the gap is already in h1 or
        // h2.
        const int boxHeight = 35 + h1 + h2 + (h1 + h2 > 0 ? 0 : kGap);
        box->setGeometry(0, t, width, boxHeight);
        contentBottom = t + boxHeight;
        t += boxHeight + 10;
    }
    // The area ends with its last shown box, so that the box under it can follow without lying over it.
    area->setGeometry(5, 210, width, contentBottom);
    // One shown period of 216 leaves t at 226, so the result is 436. With no periods at all both
    // values are 0 and the gap alone decides: 215.
    return 210 + std::max(t, contentBottom + kGap);
}

// Returns the height of the table, or 0 if there is no shootout to show; build relies on that to
// decide whether this box has a geometry worth reading. It must run after buildPeriods, whose
// final area it measures.
int ScrollBoxLabel::buildShootout(const BoxScore& score, int width, int periodsBottom)
{
    BackgroundLabel* box = m_boxes[kShootoutSummary];
    if (!score.shootoutShown) {
        box->hide();
        return 0;
    }
    const int areaBottom = m_boxes[kPeriodArea]->geometry().bottom() + 1;
    Table* table = makeTable(box, true);
    table->setColumns({75, 0, 100, 75, 75},
                      {tr("TEAM"), tr("SCORER"), tr("RESULT"), score.teams[kBoxScoreAway].abbreviation.toUpper(),
                       score.teams[kBoxScoreHome].abbreviation.toUpper()});
    for (int c = 0; c < 5; ++c)
        table->headerItem()->setTextAlignment(c, int((c < 3 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter));
    const QPixmap logos[2] = {logoOf(score, kBoxScoreAway), logoOf(score, kBoxScoreHome)};
    for (const BoxScoreShootoutRow& row : score.shootoutRows) {
        auto* item = new TableItem(table);
        if (!logos[row.side].isNull())
            item->setIcon(0, QIcon(logos[row.side]));
        item->setText(1, row.shooter);
        item->setText(2, row.result);
        item->setData(3, Qt::DisplayRole, row.awayGoals);
        item->setData(4, Qt::DisplayRole, row.homeGoals);
        item->setTextAlignment(3, int(Qt::AlignCenter));
        item->setTextAlignment(4, int(Qt::AlignCenter));
        if (row.playerId >= 0)
            item->setData(kIdColumn, Qt::UserRole, row.playerId);
    }
    table->setHeaderStyle();
    const int height = fittedHeight(table);
    table->setGeometry(0, 35, width, height);
    // After a shown period the second value normally wins: with 436 returned and the area ending
    // at 426, it is 431 against 421. Each hidden period at the end raises the first by 5, so from
    // the third on that one decides.
    box->setGeometry(5, std::max(periodsBottom - 15, areaBottom + kGap), width, 35 + height + kGap);
    return height;
}

// Builds a skater or goalie table whose columns, widths and alignments all come from the core. It
// sets no geometry, because the caller has to compare or stack the heights of both teams.
Table* ScrollBoxLabel::buildSummaryTable(BackgroundLabel* box, const BoxScoreTable& content)
{
    Table* table = makeTable(box, false);
    QList<int> widths;
    QStringList headers;
    for (const ProfileTableColumn& column : content.columns) {
        widths.append(column.width);
        headers.append(column.header);
    }
    table->setColumns(widths, headers);
    for (int c = 0; c < content.columns.size(); ++c)
        table->headerItem()->setTextAlignment(c, int(content.columns.at(c).headerAlignment));
    for (int r = 0; r < content.rows.size(); ++r) {
        auto* item = new TableItem(table);
        const QVector<ProfileTableCell>& cells = content.rows.at(r);
        // Stops at the shorter of cells and columns, so a short row ends in blanks and surplus
        // cells are dropped. A valid value is stored with its own type, and the text is used only
        // when there is none.
        for (int c = 0; c < cells.size() && c < content.columns.size(); ++c) {
            item->setTextAlignment(c, int(content.columns.at(c).cellAlignment));
            if (cells.at(c).value.isValid())
                item->setData(c, Qt::DisplayRole, cells.at(c).value);
            else
                item->setText(c, cells.at(c).text);
        }
        // The ids run parallel to the rows; a row past the end of that list is treated like one
        // with a negative id and can't be clicked open.
        if (r < content.playerIds.size() && content.playerIds.at(r) >= 0)
            item->setData(kIdColumn, Qt::UserRole, content.playerIds.at(r));
    }
    table->setHeaderStyle();
    return table;
}

// The figures are children of their team's row, which starts at x = 0 and fills the width, so they
// use the same x as the headings above. At a width of 483, PPG lies at 383 and PPO at 433.
void ScrollBoxLabel::buildPowerPlay(const BoxScore& score, int width)
{
    BackgroundLabel* box = m_boxes[kPowerPlaySummary];
    heading(box, QString(), QRect(0, 35, width - 100, 20));
    heading(box, tr("PPG"), QRect(width - 100, 35, 50, 20));
    heading(box, tr("PPO"), QRect(width - 50, 35, 50, 20));
    for (int side : {kBoxScoreAway, kBoxScoreHome}) {
        QLabel* row = linkLabel(sideRow(side, box, score.teams[side].nameLink, QRect(0, 55 + 20 * side, width, 20)),
                                this);
        row->setObjectName(side == kBoxScoreAway ? QStringLiteral("row_away") : QStringLiteral("row_home"));
        rowLabel<QLabel>(row, QString::number(score.powerPlayGoals[side]), QRect(width - 100, 0, 50, 20),
                         Qt::AlignHCenter)
            ->setObjectName(QStringLiteral("ppg"));
        rowLabel<QLabel>(row, QString::number(score.powerPlayOpportunities[side]), QRect(width - 50, 0, 50, 20),
                         Qt::AlignHCenter)
            ->setObjectName(QStringLiteral("ppo"));
    }
}
