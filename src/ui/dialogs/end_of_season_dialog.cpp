// EndOfSeasonDialog: its three pages and the rating rows of the points page.
#include "ui/dialogs/end_of_season_dialog.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "sim/manager_season_score.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/season_score_label.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"

#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QPushButton>

namespace {

// Leads the manager from his season score through the league awards to the spending of rating
// points. CONTINUE drives it: okReactionSlot moves m_stage forward from score to awards to points,
// never back, and finish() ends it. The points page is skipped when there is nothing to spend. Its
// "-" and "+" buttons go through lower() and raise(), which change the shared score and manager
// records and then redraw the numbers with updateDialog. Spending is opened on entering the points
// page and closed on leaving it.
struct RatingRow
{
    // Captions and tooltips are stored untranslated and pass through tr() when the page is built.
    // The context in QT_TRANSLATE_NOOP has to be the class name, or tr() would not find the
    // translation.
    const char* caption;
    // Object name of the value label. updateDialog takes the first match, so two rows must not
    // share one.
    const char* valueName;
    const char* toolTip;
};

// In the order of managerRating's ratings: four general-manager ratings, then ten head-coach ratings.
const RatingRow kRows[kManagerRatingCount] = {
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Negotiating Skill"), "_negotiating",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to convince players to sign for less money, and to get other general managers to agree to give you more for less in a trade.")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Discipline"), "_discipline",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to maintain order and discipline on your team.")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Self-Preservation"), "_selfpreservation",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to convince your owner to be patient with you in circumsances that might jeopardize your job security.  A higher score will keep you working a little longer when you get into trouble.")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Player Management"), "_player_management",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to keep your players happy and co-operating with each other, particularly in difficult circumstances.  Affects changes to player morale.  <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Coaching Goalies"), "_coach_g",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help goaltenders on your team improve their ratings via training and practice. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Coaching Defense"), "_coach_def",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help defencemen on your team improve their ratings via training and practice. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Coaching Forwards"), "_coach_for",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help forwards on your team improve their ratings via training and practice. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Coaching Prospects"), "_coach_pro",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help young players (under age 24) on your team improve their ratings.  This is an additional effect beyond the positional coaching ratings - if you have a 22-year-old goalie, your Coaching Goalies and Coaching Prospects ratings will both affect his development. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Physical Training"), "_coach_phy_skills",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help players improve their physical skills.  It's important to note that this not only affects the type of skills, like fighting, that are related to \"physical\" play, or things like stamina, but also (and even especially) skating-related skills like speed and acceleration. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Defensive Training"), "_coach_def_skills",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help players improve their defensive skills, like their checking ability, defensive awareness, and positional play. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Offensive Training"), "_coach_for_skills",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to help players improve their offensive skills, like their shooting range and accuracy and their passing. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Tactics"), "_tactics_skills",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to successfully get the most out of the tactics your team employs, and out-coach your opposition.  This will influence your effectiveness with the tactics you choose. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "In-Game Tactics"), "_ingame_tactics_skills",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to adjust your gameplan while a game is underway.  Determines how many changes you can make to player roles during a game. <br>")},
    {QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Player Motivation"), "_motivation_skills",
     QT_TRANSLATE_NOOP("EndOfSeasonDialog", "Your ability to get players to perform to their maximum potential despite pressure or situations that may cause unhappiness. <br>")},
};

// Gives null when the panel has no such button, which the callers check.
QPushButton* okButton(QWidget* panel)
{
    return panel->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
}

}  // namespace

// The three pages share one rectangle and just one is shown at a time, beginning with the score.
// The points page is an empty label here; its rows are made when it is first needed.
EndOfSeasonDialog::EndOfSeasonDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                     QString cancel_button)
    : BaseDialog(parent, 1000, 600, title, displayText, ok_button, cancel_button, QString())
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // Stays null for an index outside the list. The points page is then never reached, and the
    // awards lead straight to the end.
    m_manager = g_CurrentManagerIndex >= 0 && g_CurrentManagerIndex < g_PersonalList.size()
                    ? g_PersonalList.at(g_CurrentManagerIndex)
                    : nullptr;
    if (QPushButton* ok = okButton(m_panel)) {
        ok->setGeometry(900, 555, 90, 33);
        ok->setText(tr("CONTINUE"));
    }
    m_scoreDisplay = new SeasonScoreLabel(m_panel);
    m_scoreDisplay->setGeometry(5, 60, 990, 485);
    // Connected before createLabel, so a signal sent from there on is not missed.
    connect(m_scoreDisplay, &SeasonScoreLabel::enable_continue_button, this, &EndOfSeasonDialog::enable_continue);
    m_scoreDisplay->createLabel();
    // May be null, so each use tests it first. It points to the record that holds the points left,
    // which the raise and lower calls change directly.
    m_score = managerSeasonScore(g_CurrentManagerIndex);
    m_awardsPage = new LeagueAwardsLabel(m_panel);
    m_awardsPage->setGeometry(5, 60, 990, 485);
    m_awardsPage->hide();
    m_pointsPage = new QLabel(m_panel);
    m_pointsPage->setObjectName(QStringLiteral("transparent"));
    m_pointsPage->setGeometry(5, 60, 990, 485);
    m_pointsPage->hide();
}

// Covers a dialog destroyed without CONTINUE on the points page. After finish() the stage is still
// PointsStage, so closeRatingPoints is called a second time here and has to tolerate that.
EndOfSeasonDialog::~EndOfSeasonDialog()
{
    // However the dialog goes, points not spent are not offered again.
    if (m_score && m_stage == PointsStage)
        closeRatingPoints(*m_score);
}

void EndOfSeasonDialog::enable_continue()
{
    if (QPushButton* ok = okButton(m_panel))
        ok->setEnabled(true);
}

// One press does one step: finish the reveal, go to the awards, go to the points, or end. A press
// on the points page matches neither stage test and falls through to finish().
void EndOfSeasonDialog::okReactionSlot()
{
    if (m_finished)
        return;
    if (m_stage == ScoreStage) {
        // Hurrying only finishes the reveal; the next CONTINUE goes on.
        if (!m_scoreDisplay->isFinished()) {
            m_scoreDisplay->hurry();
            return;
        }
        m_stage = AwardsStage;
        m_scoreDisplay->hide();
        m_awardsPage->show();
        m_awardsPage->ShowDialog();
        return;
    }
    // The points page needs a score, a manager, at least one point and spending not yet closed.
    // With pointsLeft at 0, for example, CONTINUE on the awards page ends the dialog.
    if (m_stage == AwardsStage && m_score && m_manager && m_score->pointsLeft > 0 && !m_score->spendingClosed) {
        m_stage = PointsStage;
        m_awardsPage->hide();
        // Spending is opened before the page is built and filled, so the first numbers shown
        // already reflect it.
        openRatingPoints(*m_score, *m_manager);
        // Runs once, as the stage has just left AwardsStage for good; a second run would add
        // another set of rows with the same names. It comes before show() because child widgets
        // added to a visible parent stay hidden until shown themselves.
        buildPointsPage();
        m_pointsPage->show();
        updateDialog();
        return;
    }
    finish();
}

void EndOfSeasonDialog::finish()
{
    // Set before closeDialog goes out, so further presses of CONTINUE do nothing.
    m_finished = true;
    if (m_score && m_stage == PointsStage)
        closeRatingPoints(*m_score);
    emit closeDialog();
}

void EndOfSeasonDialog::buildPointsPage()
{
    auto* caption = new QLabel(tr("Available Points"), m_pointsPage);
    caption->setObjectName(QStringLiteral("news_content_header_bold"));
    caption->setGeometry(55, 20, 150, 20);
    m_availablePoints = new QLabel(m_pointsPage);
    m_availablePoints->setObjectName(QStringLiteral("news_content_header_bold"));
    m_availablePoints->setGeometry(215, 20, 60, 20);
    m_availablePoints->setAlignment(Qt::AlignCenter);
    auto* left = new QLabel(tr("GM / GENERAL RATINGS"), m_pointsPage);
    left->setObjectName(QStringLiteral("subject_label"));
    left->setGeometry(55, 60, 300, 20);
    auto* right = new QLabel(tr("HEAD COACH RATINGS"), m_pointsPage);
    right->setObjectName(QStringLiteral("subject_label"));
    right->setGeometry(385, 60, 300, 20);
    for (int r = 0; r < kManagerRatingCount; ++r) {
        // Ratings 0 to 3 fill the left column and the rest start again at the top of the right
        // one: rating 4 is at y 100, rating 13 at 100 + 21 * 9 = 289. The 4 has to match the
        // number of general-manager rows at the head of kRows.
        const bool leftColumn = r < 4;
        const int y = 100 + 21 * (leftColumn ? r : r - 4);
        auto* rowCaption = new BoxRowLabel(m_pointsPage);
        rowCaption->setText(tr(kRows[r].caption));
        rowCaption->setToolTip(tr(kRows[r].toolTip));
        // Caption, "-", value and "+" side by side, none covering another.
        rowCaption->setGeometry(leftColumn ? QRect(55, y, 140, 20) : QRect(385, y, 165, 20));
        auto* value = new BoxRowLabel(m_pointsPage);
        value->setObjectName(QLatin1String(kRows[r].valueName));
        value->setAlignment(Qt::AlignCenter);
        value->setGeometry(leftColumn ? QRect(215, y, 50, 20) : QRect(570, y, 50, 20));
        auto* sub = new QPushButton(QStringLiteral("-"), m_pointsPage);
        sub->setObjectName(QStringLiteral("sub_%1").arg(r));
        // In the left column "-" spans 195 to 215, the value 215 to 265 and "+" 265 to 285; in the
        // right one they span 550 to 570, 570 to 620 and 620 to 640. Changing one width means
        // moving its neighbours.
        sub->setGeometry(leftColumn ? QRect(195, y, 20, 20) : QRect(550, y, 20, 20));
        // The index is captured by value, so each button keeps its own rating after the loop; the
        // same index selects the row in kRows and the rating in managerRating.
        connect(sub, &QPushButton::clicked, this, [this, r] { lower(r); });
        auto* add = new QPushButton(QStringLiteral("+"), m_pointsPage);
        add->setObjectName(QStringLiteral("add_%1").arg(r));
        add->setGeometry(leftColumn ? QRect(265, y, 20, 20) : QRect(620, y, 20, 20));
        connect(add, &QPushButton::clicked, this, [this, r] { raise(r); });
    }
}

void EndOfSeasonDialog::updateDialog()
{
    // The label is null until the points page is built, so an earlier call skips it; the value
    // labels below are likewise not found yet.
    if (m_availablePoints && m_score)
        m_availablePoints->setText(QString::number(m_score->pointsLeft));
    if (m_manager) {
        for (int r = 0; r < kManagerRatingCount; ++r)
            if (auto* value = m_pointsPage->findChild<QLabel*>(QLatin1String(kRows[r].valueName)))
                value->setText(QString::number(managerRating(*m_manager, r)));
    }
    // CONTINUE is enabled whatever number of points is left, so the manager may go on without
    // spending them.
    enable_continue();
}

void EndOfSeasonDialog::lower(int rating)
{
    // lowerRating applies the rules and changes score and manager together; when it returns false
    // nothing has to be redrawn. On success the whole page is refreshed, as the pool may change
    // along with the rating.
    if (m_score && m_manager && lowerRating(*m_score, *m_manager, rating))
        updateDialog();
}

void EndOfSeasonDialog::raise(int rating)
{
    // The counterpart of lower(): the null tests come first because both records are passed by
    // reference.
    if (m_score && m_manager && raiseRating(*m_score, *m_manager, rating))
        updateDialog();
}

