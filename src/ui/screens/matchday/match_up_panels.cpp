// MatchUpPanels: the widgets of the match-up layout, their places and object names, and the fillers of its boxes.
#include "ui/screens/matchday/match_up_panels.h"

#include "app/matchday/match_up_figures.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTextCursor>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTextEdit>

#include <algorithm>

namespace {

// Lays out the match-up boxes on a screen and fills them afterwards by object name. The builder
// gives its labels names put together from a prefix, a side and a value, and the fillers compose
// the same names again and look them up through label(), so a name changed on one side must change
// on the other. Most labels that depend on data are hidden while they have none. The build has to
// run first: before it there is no screen to search, and the fillers then find nothing to fill.
QString tr(const char* text)
{
    return QCoreApplication::translate("MatchUpPanels", text);
}

// These values index the boxes array, so their order and the array's size belong together.
enum Box { MEETINGS, RANKINGS, GOALIE_BOX, STAR_BOX, INJURIES, NOTES };

// The suffixes of the value labels, in display order. Position r here is also position r in the
// captions and values of a MatchUpPlayerSide, and the row counts 4 and 5 are written out in both
// buildPlayerBox and fillPlayerSide, so a new entry needs all of these changed.
const char* const kGoalieValues[] = {"gp", "wins", "shutouts", "svpct"};
const char* const kStarValues[] = {"gp", "goals", "assists", "points", "plusminus"};

// The nine value rows of the RANKINGS box, top to bottom, and whether each is an alternate row.
struct RankingRow {
    const char* name;
    bool alternate;
};
// Each name serves twice: as the object name of the caption cell, with _away and _home added for
// the value cells, and as the key that fillRankings compares with the names of the incoming rows.
const RankingRow kRankingRows[] = {{"points_rnk", true},        {"goals_rnk", true},
                                   {"goals_pp_rnk", false},     {"goals_sh_rnk", true},
                                   {"goals_against_rnk", false}, {"goals_against_pp_rnk", true},
                                   {"goals_against_sh_rnk", false}, {"pp_perc_rnk", true},
                                   {"sh_perc_rnk", false}};

// The label type is a parameter so that plain and row-styled labels share one path. The parent
// owns the result, and the object name is what the fillers later search for.
template <class Label>
Label* makeLabel(QWidget* parent, const QString& name, int x, int y, int w, int h,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    label->setAlignment(align);
    return label;
}

BackgroundLabel* titledBox(QWidget* screen, const QString& title, int x, int y, int w, int h)
{
    auto* box = new BackgroundLabel(screen, title);
    box->setObjectName(QStringLiteral("match_up_box"));
    box->setGeometry(x, y, w, h);
    // The title line is made wide for any box; it keeps inside this one.
    if (auto* header = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        header->setGeometry(0, 5, w, 20);
    return box;
}

// A label filled with a text, shown only when it has one, so that an empty side leaves no empty boxes behind.
void setShownText(QLabel* label, const QString& text)
{
    // A null label is accepted, so callers can pass the result of a lookup by name straight in.
    if (!label)
        return;
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A club's or player's name over his side's 150-pixel column of a player box: a name wider than the column takes
// the room beside it, towards the box's middle, up to half the box, and stays centred over the column where the
// box's edge lets it; one wider still is shortened with an ellipsis and told whole in its tooltip.
void fitOverColumn(QLabel* label, int columnX, bool home)
{
    if (!label || !label->parentWidget())
        return;
    constexpr int kColumn = 150;
    const int boxWidth = label->parentWidget()->width();
    // A tooltip is left here when an earlier fit shortened the name, so it holds the whole text
    // and a second fit does not start from the ellipsis. A caller with a new name must clear the
    // tooltip first, or the old name would return.
    const QString text = label->toolTip().isEmpty() ? label->text() : label->toolTip();
    // The style sheet's font must be applied before the text is measured.
    label->ensurePolished();
    const int needed = label->fontMetrics().horizontalAdvance(text) + 8;
    // In a box 426 wide the limit is 213 - 8 = 205 pixels; a very narrow box still grants the 150
    // of the column.
    const int room = std::max(kColumn, boxWidth / 2 - 8);
    const int width = std::min(std::max(kColumn, needed), room);
    int x = columnX + kColumn / 2 - width / 2;
    // The outer edge keeps 2 pixels and the middle 4. In a box 426 wide, a home name needing 180
    // pixels over the column at 271 would be centred at x = 256; the right edge allows 426 - 2 -
    // 180 = 244, so it starts there.
    x = home ? std::max(boxWidth - boxWidth / 2 + 4, std::min(x, boxWidth - 2 - width))
             : std::min(boxWidth / 2 - 4 - width, std::max(2, x));
    // A name that fits gets the exact column back, which also undoes the widening for a longer
    // earlier name.
    label->setGeometry(needed <= kColumn ? columnX : x, label->y(), needed <= kColumn ? kColumn : width,
                       label->height());
    if (needed > width) {
        // The 8 pixels taken off are the same margin that was added when the needed width was
        // measured.
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width - 8));
        label->setToolTip(text);
    } else {
        label->setText(text);
        label->setToolTip(QString());
    }
}

void setShownPicture(QLabel* label, const QImage& image)
{
    if (!label)
        return;
    // A missing image clears the old pixmap as well as hiding the label, so no former logo or
    // portrait stays behind.
    label->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    label->setVisible(!image.isNull());
}

}  // namespace

void MatchUpPanels::build(QWidget* screen, const QString& goalieTitle, const QString& notesTitle, int secondButtonX)
{
    // Kept for label() and setTitle(), which search from this widget.
    m_screen = screen;
    const int w = screen->width();
    const int h = screen->height();
    // On a 1280 x 768 screen the columns are 426 wide and the upper boxes 274 high: the second row
    // starts at 329, the injuries at 608 with a height of 155, and the notes at x = 867 with a
    // width of 408.
    const int t = w / 3;
    const int b = int(h / 2.8);

    auto* titleBar = new BackgroundLabel(screen, QString());
    titleBar->setObjectName(QStringLiteral("match_up_title"));
    titleBar->setGeometry(5, 5, w - 10, 40);
    // The bar's own header would lie in the title's place; the title is a separate label, made
    // below as a direct child of the screen so that setTitle can find it.
    if (auto* empty = titleBar->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        empty->hide();
    auto* title = new QLabel(screen);
    title->setObjectName(QStringLiteral("BoxHeaderLabel"));
    // Starting at x = 5, the title ends at least 5 pixels before the second button.
    title->setGeometry(5, 5, qMin(900, secondButtonX - 10), 40);

    firstButton = new QPushButton(screen);
    firstButton->setObjectName(QStringLiteral("action_button"));
    firstButton->setGeometry(w - 165, 13, 150, 25);
    secondButton = new QPushButton(screen);
    secondButton->setObjectName(QStringLiteral("action_button"));
    secondButton->setGeometry(secondButtonX, 13, 150, 25);

    boxes[MEETINGS] = titledBox(screen, tr("HEAD-TO-HEAD"), 5, 50, t, b);
    boxes[RANKINGS] = titledBox(screen, tr("RANKINGS"), 5, b + 55, t, b);
    boxes[GOALIE_BOX] = titledBox(screen, goalieTitle, t + 10, 50, t, b);
    boxes[STAR_BOX] = titledBox(screen, tr("STAR PLAYERS"), t + 10, b + 55, t, b);
    boxes[INJURIES] = titledBox(screen, tr("INJURIES"), 5, 2 * b + 60, 2 * t + 5, h - 2 * b - 65);
    boxes[NOTES] = titledBox(screen, notesTitle, 2 * t + 15, 50, w - 2 * t - 20, h - 58);

    // Meetings: the two logos over the table.
    BackgroundLabel* box = boxes[MEETINGS];
    const int wm = box->width();
    const double half = wm / 2.0;
    for (int side = 0; side < 2; ++side) {
        // Centres a 90-pixel logo in its half of the box, the right one shifted 5 pixels left. For
        // a box 426 wide the positions are 61 and 269.
        const int x = side == 0 ? int(half / 2 - 45) : int(wm - half - 5 + half / 2 - 45);
        QLabel* logo = makeLabel<QLabel>(box, side == 0 ? QStringLiteral("logo_away") : QStringLiteral("logo_home"),
                                         x, 30, 90, 90, Qt::AlignCenter);
        logo->setScaledContents(true);
        logo->hide();
    }
    meetings = new Table(box);
    meetings->setObjectName(QStringLiteral("NoHover"));
    auto* header = new Header(meetings);
    header->setObjectName(QStringLiteral("Header"));
    meetings->setHeader(header);
    meetings->setGeometry(0, 130, int(2 * half), box->height() - 145);
    // The rows stay in the order in which fillMeetings receives them.
    meetings->setSortingEnabled(false);
    meetings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meetings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meetings->setSelectionMode(QAbstractItemView::NoSelection);
    QObject::connect(header, &Header::changeEnter, meetings, &Table::prepareTooltip);

    // Rankings: a header row and nine value rows of three columns.
    box = boxes[RANKINGS];
    const int wc = box->width() / 3;
    makeLabel<BoxRowLabel>(box, QStringLiteral("stats"), 0, 40, wc, 20)->setText(tr("Team"));
    makeLabel<BoxRowLabel>(box, QStringLiteral("away_abb"), wc, 40, wc, 20, Qt::AlignCenter);
    makeLabel<BoxRowLabel>(box, QStringLiteral("home_abb"), 2 * wc, 40, wc, 20, Qt::AlignCenter);
    int y = 60;
    for (const RankingRow& row : kRankingRows) {
        const QString name = QLatin1String(row.name);
        const QString names[3] = {name, name + QStringLiteral("_away"), name + QStringLiteral("_home")};
        for (int c = 0; c < 3; ++c) {
            const Qt::Alignment align = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            // The two label types differ, so both branches are cast to QLabel* to give the
            // conditional one type.
            QLabel* cell = row.alternate ? static_cast<QLabel*>(makeLabel<BoxAlternateRowLabel>(box, names[c], c * wc, y, wc, 20, align))
                                         : static_cast<QLabel*>(makeLabel<BoxRowLabel>(box, names[c], c * wc, y, wc, 20, align));
            // Hidden until fillRankings has a text for the cell.
            cell->hide();
        }
        y += 20;
    }

    buildPlayerBox(boxes[GOALIE_BOX], GOALIES);
    buildPlayerBox(boxes[STAR_BOX], STARS);

    box = boxes[INJURIES];
    const int wi = box->width();
    const char* const injuryNames[] = {"out_away", "dtd_away", "out_home", "dtd_home"};
    // The two away rows and the two home rows stand 10 pixels apart as pairs. The 220-pixel
    // caption width used below is a starting value that fillInjuries may widen.
    const int injuryRows[] = {40, 60, 90, 110};
    for (int i = 0; i < 4; ++i) {
        const QString name = QLatin1String(injuryNames[i]);
        makeLabel<BoxRowLabel>(box, name, 0, injuryRows[i], 220, 20);
        makeLabel<BoxRowLabel>(box, name + QStringLiteral("_val"), 220, injuryRows[i], wi - 225, 20);
    }

    box = boxes[NOTES];
    notes = new QTextEdit(box);
    notes->setObjectName(QStringLiteral("trade"));
    notes->setGeometry(0, 30, box->width(), box->height() - 40);
    notes->setReadOnly(true);
    notes->setAcceptRichText(true);
    // A style of its own, kept by the box: made after the panel, it is deleted after it.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // QWidget::setStyle does not take ownership, so the style needs this parent to be deleted.
        // When the style cannot be created, the editor keeps the one it has.
        style->setParent(box);
        notes->setStyle(style);
    }
}

// Makes the away column at the left edge and the home column at the right, with the same parts in
// both. It stores no pointers: fillPlayerSide reaches the labels by the names composed here.
void MatchUpPanels::buildPlayerBox(BackgroundLabel* box, PlayerBox kind) const
{
    const QString prefix = kind == GOALIES ? QStringLiteral("goalie_") : QStringLiteral("captain_");
    // The 150-pixel column plus a 5-pixel margin; fillPlayerSide repeats this sum and the away
    // side's 5, so the places must change together.
    const int xh = box->width() - 155;
    for (int side = 0; side < 2; ++side) {
        const QString base = prefix + (side == 0 ? QStringLiteral("away") : QStringLiteral("home"));
        const int x0 = side == 0 ? 5 : xh;
        makeLabel<QLabel>(box, base + QStringLiteral("_header"), x0, 26, 150, 23, Qt::AlignCenter);
        QLabel* picture = makeLabel<QLabel>(box, base + QStringLiteral("_pic"), x0 + 28, 49, 94, 85, Qt::AlignCenter);
        picture->setScaledContents(true);
        picture->hide();
        makeLabel<QLabel>(box, base, x0, 139, 150, 20, Qt::AlignCenter)->hide();
        const int iconX = side == 0 ? 28 : xh + 28;
        if (kind == GOALIES) {
            for (int i = 0; i < 5; ++i) {
                // Five 16-pixel icons in steps of 17: on the away side they start at 28, 45, 62,
                // 79 and 96.
                QLabel* icon = makeLabel<QLabel>(box, base + QStringLiteral("_status%1").arg(i + 1), iconX + 17 * i,
                                                 159, 16, 16, Qt::AlignRight | Qt::AlignVCenter);
                icon->setScaledContents(true);
                icon->hide();
            }
        }
        const int rows = kind == GOALIES ? 4 : 5;
        // The goalie rows start 20 pixels lower to leave room for the status icons at 159. Both
        // kinds end at the same height: 179 + 4 * 20 and 159 + 5 * 20 are both 259.
        int y = kind == GOALIES ? 179 : 159;
        // The away caption stops where its value begins.
        const int captionX = side == 0 ? 9 : xh;
        const int captionWidth = side == 0 ? 91 : 100;
        const int valueX = side == 0 ? 100 : xh + 100;
        for (int r = 0; r < rows; ++r) {
            const QString name = base + QLatin1Char('_') +
                                 QLatin1String(kind == GOALIES ? kGoalieValues[r] : kStarValues[r]);
            makeLabel<QLabel>(box, name, captionX, y, captionWidth, 20);
            makeLabel<QLabel>(box, name + QStringLiteral("_val"), valueX, y, 50, 20,
                              Qt::AlignRight | Qt::AlignVCenter)
                ->hide();
            y += 20;
        }
    }
}

// The search goes through all descendants of the screen, so a name used here must be unique on it.
// The result is null before the build or for an unknown name, and callers have to allow for that.
QLabel* MatchUpPanels::label(const QString& name) const
{
    return m_screen ? m_screen->findChild<QLabel*>(name) : nullptr;
}

// The boxes carry header labels of the same object name one level deeper; restricting the search
// to direct children keeps it from renaming one of them.
void MatchUpPanels::setTitle(const QString& title) const
{
    if (QLabel* header = m_screen ? m_screen->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"),
                                                                 Qt::FindDirectChildrenOnly)
                                  : nullptr)
        header->setText(title);
}

void MatchUpPanels::fillLogos(CTeam* awayTeam, CTeam* homeTeam) const
{
    setShownPicture(label(QStringLiteral("logo_away")), awayTeam ? awayTeam->GetLogo() : QImage());
    setShownPicture(label(QStringLiteral("logo_home")), homeTeam ? homeTeam->GetLogo() : QImage());
}

void MatchUpPanels::fillMeetings(const QString& caption, int firstColumnWidth,
                                 const QList<MatchUpMeetingRow>& rows) const
{
    if (!meetings)
        return;
    meetings->setColumns({firstColumnWidth, 90, -90}, {caption, QString(), QString()});
    // Old rows go first, so a repeated call replaces the list; an empty list leaves just the
    // column captions.
    meetings->clear();
    for (const MatchUpMeetingRow& row : rows) {
        auto* item = new TableItem(meetings);
        item->setText(0, row.date);
        item->setText(1, row.teams);
        item->setText(2, row.score);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    meetings->show();
}

// The caption is shown even when the rankings are not available; the abbreviations and all value
// rows are then blanked and so hidden.
void MatchUpPanels::fillRankings(const MatchUpRankings& rankings) const
{
    setShownText(label(QStringLiteral("stats")), rankings.caption);
    setShownText(label(QStringLiteral("away_abb")), rankings.available ? rankings.awayAbbreviation : QString());
    setShownText(label(QStringLiteral("home_abb")), rankings.available ? rankings.homeAbbreviation : QString());
    for (const RankingRow& row : kRankingRows) {
        const QString name = QLatin1String(row.name);
        const MatchUpRankingRow* filled = nullptr;
        // Rows are matched by name, so their incoming order does not matter. With duplicates the
        // last one counts, and a row without a match has its three cells hidden.
        for (const MatchUpRankingRow& r : rankings.rows)
            if (r.name == name)
                filled = &r;
        setShownText(label(name), rankings.available && filled ? filled->caption : QString());
        setShownText(label(name + QStringLiteral("_away")), rankings.available && filled ? filled->away : QString());
        setShownText(label(name + QStringLiteral("_home")), rankings.available && filled ? filled->home : QString());
    }
}

void MatchUpPanels::fillPlayerSide(PlayerBox box, bool home, const MatchUpPlayerSide& side) const
{
    const QString base = (box == GOALIES ? QStringLiteral("goalie_") : QStringLiteral("captain_")) +
                         (home ? QStringLiteral("home") : QStringLiteral("away"));
    QLabel* header = label(base + QStringLiteral("_header"));
    QLabel* name = label(base);
    // The tooltips of the former names must go before the new texts are fitted, since
    // fitOverColumn prefers a tooltip to the label's text.
    for (QLabel* l : {header, name})
        if (l)
            l->setToolTip(QString());
    setShownText(header, side.header);
    setShownPicture(label(base + QStringLiteral("_pic")), side.player ? side.player->GetPortrait() : QImage());
    setShownText(name, side.player ? side.name : QString());
    // The club's and the player's names whole over the side's column (the column's x as the box was built).
    if (header && header->parentWidget()) {
        // The same columns as in buildPlayerBox: in a box 426 wide, 271 for home and 5 for away.
        const int columnX = home ? header->parentWidget()->width() - 155 : 5;
        fitOverColumn(header, columnX, home);
        fitOverColumn(name, columnX, home);
    }
    const int rows = box == GOALIES ? 4 : 5;
    for (int r = 0; r < rows; ++r) {
        const QString name = base + QLatin1Char('_') + QLatin1String(box == GOALIES ? kGoalieValues[r] : kStarValues[r]);
        // The captions do not depend on a player, while the values are blanked without one.
        // QList::value gives an empty string past the end, so a shorter list hides the remaining
        // rows.
        setShownText(label(name), side.captions.value(r));
        setShownText(label(name + QStringLiteral("_val")), side.player ? side.values.value(r) : QString());
    }
    if (box != GOALIES)
        return;
    for (int i = 1; i <= 5; ++i) {
        QLabel* icon = label(base + QStringLiteral("_status%1").arg(i));
        if (!icon)
            continue;
        // Hiding first removes the icons of the player shown before, also when there is no player
        // now.
        icon->hide();
        if (!side.player)
            continue;
        // With hotIcons at 3, icons 1 to 3 show the hot picture and 4 and 5 stay hidden. The cold
        // picture can appear just in the first place, and there only when hotIcons is below 1; a
        // count above 5 still fills five.
        if (i <= side.hotIcons)
            setShownPicture(icon, side.player->GetHotStatusIcon());
        else if (i == 1 && side.coldIcon)
            setShownPicture(icon, side.player->GetColdStatusIcon());
    }
}

// Fills the four rows first and measures afterwards, because the common caption width depends on
// the new texts.
void MatchUpPanels::fillInjuries(const MatchUpInjuries& injuries) const
{
    setShownText(label(QStringLiteral("out_away")), injuries.outAwayCaption);
    setShownText(label(QStringLiteral("out_away_val")), injuries.outAway);
    setShownText(label(QStringLiteral("dtd_away")), injuries.dayToDayAwayCaption);
    setShownText(label(QStringLiteral("dtd_away_val")), injuries.dayToDayAway);
    setShownText(label(QStringLiteral("out_home")), injuries.outHomeCaption);
    setShownText(label(QStringLiteral("out_home_val")), injuries.outHome);
    setShownText(label(QStringLiteral("dtd_home")), injuries.dayToDayHomeCaption);
    setShownText(label(QStringLiteral("dtd_home_val")), injuries.dayToDayHome);
    // The captions name the clubs: the values begin after the widest of them, so that no club name is cut.
    const char* const captions[] = {"out_away", "dtd_away", "out_home", "dtd_home"};
    QLabel* first = label(QLatin1String(captions[0]));
    if (!first || !first->parentWidget())
        return;
    const int boxWidth = first->parentWidget()->width();
    // Starts from the width used at build time, so short captions leave the column where it was.
    int captionWidth = 220;
    for (const char* caption : captions)
        if (QLabel* l = label(QLatin1String(caption))) {
            // Without the polish the size hint could still miss the style sheet's font and
            // padding.
            l->ensurePolished();
            captionWidth = std::max(captionWidth, l->sizeHint().width() + 8);  // the style's padding included
        }
    // Half the box is the limit, so that long club names leave room for the injured players. In a
    // box 857 wide the captions get at most 428 pixels and the values the remaining 424, with 5
    // left at the edge.
    captionWidth = std::min(captionWidth, boxWidth / 2);
    // All four rows take the same width, so the values stay aligned in one column.
    for (const char* caption : captions) {
        QLabel* l = label(QLatin1String(caption));
        QLabel* value = label(QLatin1String(caption) + QStringLiteral("_val"));
        if (l)
            l->resize(captionWidth, l->height());
        if (value)
            value->setGeometry(captionWidth, value->y(), std::max(0, boxWidth - captionWidth - 5), value->height());
    }
}

// Replaces the text rather than adding to it: the paragraphs of an earlier call are cleared first.
// Does nothing before the build has made the editor.
void MatchUpPanels::appendNotes(const QStringList& paragraphs) const
{
    if (!notes)
        return;
    notes->clear();
    for (const QString& paragraph : paragraphs)
        notes->append(paragraph);
    // Puts the cursor back at the start and scrolls to it, so that long notes open at their first
    // paragraph and not at the last one appended.
    QTextCursor cursor = notes->textCursor();
    cursor.movePosition(QTextCursor::Start);
    notes->setTextCursor(cursor);
    notes->ensureCursorVisible();
}
