// Revealing a season's score category by category and laying out the season's award cards.
#include "ui/widgets/season_score_label.h"

#include "app/dialogs/season_awards_cards.h"
#include "app/dialogs/season_score_marks.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "sim/manager_season_score.h"
#include "ui/skin_images.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QFrame>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QScrollArea>

namespace {

// Builds two pages for the end of a season: a score list revealed by a timer, and a scrolling set
// of award cards. On the score page createLabel makes the rows, fetches the score and starts the
// timer, whose ticks call ShowNextCategory until the last category shows the totals and emits the
// signal. hurry runs the same steps in a loop, so both ways end in the same state. On the awards
// page ShowDialog goes from manager to team to league and lays out that league's cards.
QLabel* textLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

// The order is fixed: a row's place here is its category number in the score, and the negative
// rows continue the count after the positive ones. The texts are marked with the class's context
// because tr() in SeasonScoreLabel looks them up there.
const char* const kPositiveRows[kSeasonScorePositiveRows] = {
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Manager of the Year"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Reached the Playoffs"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Winning Season"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "W% of .600 or better"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Finished First"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Reached the Finals"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Won Championship"),
};
const char* const kNegativeRows[kSeasonScoreNegativeRows] = {
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Losing Season"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Failed to reach the Playoffs"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "W% lower than .400"),
    QT_TRANSLATE_NOOP("SeasonScoreLabel", "Finished Last"),
};

}  // namespace

SeasonScoreLabel::SeasonScoreLabel(QWidget* parent) : QLabel(parent) {}

// Call this once per label, as it adds widgets and appends to m_icons without looking for earlier
// ones. Connect enable_continue_button beforehand, because without a score record the signal is
// emitted before this returns.
void SeasonScoreLabel::createLabel()
{
    textLabel(this, "BoxHeaderBigLabelBold", QRect(20, 18, 350, 20), tr("SEASON SCORE"));
    textLabel(this, "BoxHeaderLabel", QRect(25, 75, 450, 25), tr("POSITIVE CATEGORIES"));
    // Captions step by 30 from 110. The icons sit 2 lower, except the third and fifth, which are
    // level with their captions at 170 and 230.
    static const int positiveIconY[kSeasonScorePositiveRows] = {112, 142, 170, 202, 230, 262, 292};
    for (int i = 0; i < kSeasonScorePositiveRows; ++i) {
        textLabel(this, "BoxHeaderLabel", QRect(25, 110 + 30 * i, 250, 25), tr(kPositiveRows[i]));
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("score_icon_%1").arg(i));
        icon->setGeometry(275, positiveIconY[i], 20, 20);
        icon->setScaledContents(true);
        // Appending in row order makes the list index equal the category number, which
        // ShowNextCategory relies on.
        m_icons.append(icon);
    }
    textLabel(this, "BoxHeaderLabel", QRect(475, 75, 450, 25), tr("NEGATIVE CATEGORIES"));
    for (int i = 0; i < kSeasonScoreNegativeRows; ++i) {
        textLabel(this, "BoxHeaderLabel", QRect(475, 110 + 30 * i, 275, 25), tr(kNegativeRows[i]));
        auto* icon = new QLabel(this);
        // Numbering goes on from the positive rows: with seven of them the first negative icon is
        // score_icon_7.
        icon->setObjectName(QStringLiteral("score_icon_%1").arg(kSeasonScorePositiveRows + i));
        icon->setGeometry(750, 112 + 30 * i, 20, 20);
        icon->setScaledContents(true);
        m_icons.append(icon);
    }
    // The separator is a plain frame: it carries no text.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("white_line"));
    line->setGeometry(30, 333, 870, 1);
    // The captions end where their values begin.
    textLabel(this, "BoxHeaderLabel", QRect(25, 360, 250, 25), tr("TOTAL SEASON SCORE"));
    m_seasonTotal = textLabel(this, "BoxHeaderLabel", QRect(275, 362, 275, 25), QString());
    // Replaces the object name given by textLabel, so the value can be found and styled apart from
    // its caption.
    m_seasonTotal->setObjectName(QStringLiteral("_season_total"));
    textLabel(this, "BoxHeaderLabel", QRect(25, 390, 250, 25), tr("TOTAL CAREER SCORE"));
    m_careerTotal = textLabel(this, "BoxHeaderLabel", QRect(275, 392, 275, 25), QString());
    m_careerTotal->setObjectName(QStringLiteral("_career_total"));
    // The images are loaded before the timer starts, since each reveal takes one of them.
    m_check = skinIcon(QStringLiteral("check.png"));
    m_miss = skinIcon(QStringLiteral("miss.png"));
    m_checkBad = skinIcon(QStringLiteral("check_bad.png"));
    m_counter = 0;
    m_runningTotal = kSeasonScoreBase;

    // The score was made when the season ended; this page only shows it.
    m_score = scoreManagerSeason(g_CurrentManagerIndex);
    // The finished flag is set before the signal, so a receiver that asks isFinished() gets true.
    // No timer exists in this case.
    if (!m_score || !m_score->hasRecord) {
        m_bFinished = true;
        showTotals();
        emit enable_continue_button();
        return;
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SeasonScoreLabel::ShowNextCategory);
    // The first category appears one second after the page is built, not at once.
    m_timer->start(1000);
}

void SeasonScoreLabel::ShowNextCategory()
{
    // After the last category this does nothing, so the counter stays within the categories and
    // the signal is not sent again.
    if (m_bFinished || !m_score)
        return;
    const int c = m_counter;
    const int score = m_score->categories[c];
    // A category without an icon row is still counted; only its mark is left out.
    if (c < m_icons.size()) {
        const SeasonScoreMark mark = seasonScoreMark(c, score, m_score->hasRecord);
        QLabel* icon = m_icons.at(c);
        icon->setPixmap(mark == SeasonScoreMark::Earned ? m_check : mark == SeasonScoreMark::Suffered ? m_checkBad : m_miss);
        icon->setProperty("mark", int(mark));
    }
    m_runningTotal += score;
    ++m_counter;
    // The timer stops first, then the flag and totals are set, and the signal comes last, when the
    // page is complete.
    if (m_counter >= kSeasonScoreCategories) {
        if (m_timer)
            m_timer->stop();
        m_bFinished = true;
        showTotals();
        emit enable_continue_button();
    }
}

void SeasonScoreLabel::finishCategories()
{
    // Ends because every call advances the counter, and the last category sets m_bFinished.
    // Without a score the loop does not start.
    while (!m_bFinished && m_score)
        ShowNextCategory();
}

void SeasonScoreLabel::hurry()
{
    // The timer is null when there was nothing to reveal. On a finished page this call changes
    // nothing.
    if (m_timer)
        m_timer->stop();
    finishCategories();
}

void SeasonScoreLabel::showTotals()
{
    const int total = m_score ? m_score->total : 0;
    // The career figure is the sum before this season plus the season itself: 1200 before and 150
    // now give 1350. Without a score both show 0.
    const int career = m_score ? m_score->careerBefore + total : 0;
    m_seasonTotal->setText(groupedNumberText(total));
    m_careerTotal->setText(groupedNumberText(career));
}

namespace {

// The title's pixel size stepped down (to 9 pixels at least) until the whole name fits the card's width.
void fitCardTitle(QLabel* title)
{
    // Polishing first makes font() return the style sheet's font, which the measuring below
    // depends on.
    title->ensurePolished();
    QFont font = title->font();
    const int room = title->width() - 4;
    // A font set in points has no pixel size (-1), so it is converted at 96 dots per inch: 12
    // points become 16 pixels.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    while (QFontMetrics(font).horizontalAdvance(title->text()) > room && pixels > 9) {
        --pixels;
        font.setPixelSize(pixels);
        // The skin's sheet sets the font of its labels: the size is set the same way, over it.
        title->setStyleSheet(QStringLiteral("font-size: %1px;").arg(pixels));
    }
    // The tool tip is set only if the name is still too wide at the smallest size.
    title->setToolTip(QFontMetrics(font).horizontalAdvance(title->text()) > room ? title->text() : QString());
}

}  // namespace

LeagueAwardsLabel::LeagueAwardsLabel(QWidget* parent) : QLabel(parent)
{
    textLabel(this, "BoxHeaderBigLabelBold", QRect(20, 18, 350, 20), tr("AWARDS"));
}

void LeagueAwardsLabel::ShowDialog()
{
    // The area is built once; later calls keep the cards from the first.
    if (m_area)
        return;
    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("scheduleArea"));
    m_area->setGeometry(0, 45, width(), 420);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(false);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* style = new QCommonStyle;
    // setStyle does not take ownership, so the area is made the parent and deletes the style with
    // itself.
    style->setParent(m_area);
    m_area->setStyle(style);
    // Has no parent yet; setWidget below hands it to the scroll area.
    auto* content = new QLabel;
    content->setObjectName(QStringLiteral("transparent"));

    // The index may lie outside the list. Each step of the chain passes a null on, so a missing
    // manager, team or league ends as a null league.
    const CPersonal* manager = g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()
                                   ? g_PersonalList.at(g_CurrentManagerIndex)
                                   : nullptr;
    const CTeam* team = manager ? CTeam::get(manager->teamId) : nullptr;
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    const QList<AwardCard> cards =
        seasonAwardCards(league, g_WorldState ? g_WorldState->current_year : -1);
    for (int i = 0; i < cards.size(); ++i) {
        const AwardCard& card = cards.at(i);
        const QRect f = card.frame;
        auto* frame = textLabel(content, "WhiteBorder", f, QString());
        frame->setObjectName(QStringLiteral("WhiteBorder"));
        auto* name = textLabel(content, "BoxHeaderLabel", QRect(f.x(), f.y(), 220, 25), card.awardName);
        name->setAlignment(Qt::AlignCenter);
        name->setObjectName(QStringLiteral("BoxHeaderLabel"));
        // A long award name takes a smaller size of the card's font rather than losing its ends.
        fitCardTitle(name);
        auto* portrait = new QLabel(content);
        // Picture, name and figures one under another inside the frame.
        portrait->setGeometry(f.x() + 85, f.y() + 27, 50, 55);
        portrait->setScaledContents(true);
        // A card without a winner keeps an empty picture but still gets its two text lines.
        if (card.winner)
            portrait->setPixmap(QPixmap::fromImage(card.winner->GetPortrait()));
        auto* winner = textLabel(content, "NewsInfoBoxHeaderLabel", QRect(f.x(), f.y() + 84, 220, 22), card.winnerName);
        winner->setAlignment(Qt::AlignCenter);
        auto* figures = textLabel(content, "NewsInfoBoxHeaderLabel", QRect(f.x(), f.y() + 107, 220, 22), card.statLine);
        figures->setAlignment(Qt::AlignCenter);
    }
    m_cards = cards.size();
    // The area does not resize its content, so the full height must be set here for scrolling to
    // reach the last card.
    content->setGeometry(0, 0, width(), awardCardsContentHeight(cards.size()));
    m_area->setWidget(content);
    // Built while the page is on view: the new area shows itself.
    m_area->show();
}
