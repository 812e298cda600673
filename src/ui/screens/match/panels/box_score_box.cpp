// BoxScoreBox: the scoreboard's widgets and their refresh from the running game.
#include "ui/screens/match/panels/box_score_box.h"

#include "app/match/match_panel_rules.h"
#include "foundation/date_text.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsColorizeEffect>

namespace {

template <class Label>
Label* makeLabel(QWidget* parent, const char* name, const QRect& rect, Qt::Alignment alignment,
                 const QString& text = QString())
{
    auto* label = new Label(parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

// The running game's engine, or null when no game is being played.
const CSim* runningSim()
{
    return g_CSim && g_CSim->game ? g_CSim : nullptr;
}

}  // namespace

BoxScoreBox::BoxScoreBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

QLabel* BoxScoreBox::label(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name));
}

void BoxScoreBox::createBox()
{
    setObjectName(QStringLiteral("Scoreboard_background_1024"));
    const Qt::Alignment centre = Qt::AlignCenter;

    // Each side: a logo on a box in the club's colour, the name under it, and beside the clock the caption, goals,
    // two penalty clocks side by side under their caption, and the shots. The away side is on the left.
    struct Side {
        const char* logoBox;
        const char* logo;
        const char* team;
        const char* caption;
        const char* score;
        const char* penaltyOne;
        const char* penaltyTwo;
        const char* shots;
        int box;  // x of the logo box
        int column;  // x of the score column
    };
    const Side away = {"Scoreboard_logobox_away", "logo_away", "Scoreboard_team_away", QT_TR_NOOP("VISITOR"),
                       "Sccoreboard_score_away", "Sccoreboard_penalty_one_away", "Sccoreboard_penalty_two_away",
                       "Sccoreboard_shots_away", 2, 153};
    const Side home = {"Scoreboard_logobox_home", "logo_home", "Scoreboard_team_home", QT_TR_NOOP("HOME"),
                       "Sccoreboard_score_home", "Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home",
                       "Sccoreboard_shots_home", 632, 511};

    const auto buildSide = [&](const Side& side) {
        auto* box = makeLabel<QLabel>(this, side.logoBox, QRect(side.box, 2, 146, 146), centre);
        box->setScaledContents(false);
        auto* logo = makeLabel<QLabel>(this, side.logo, QRect(side.box + 21, 4, 104, 104), centre);
        logo->setScaledContents(true);
        makeLabel<QLabel>(this, side.team, QRect(side.box, 110, 146, 36), centre)->setWordWrap(true);

        const int x = side.column;
        makeLabel<ScoreboardLabelText>(this, nullptr, QRect(x, 4, 116, 30), centre, tr(side.caption));
        makeLabel<ScoreboardLabelScore>(this, side.score, QRect(x, 34, 116, 40), centre);
        makeLabel<QLabel>(this, "Scoreboard_text_small", QRect(x, 76, 116, 14), centre, tr("PENALTY"));
        // The two clocks lie apart, each in its own half of the column.
        makeLabel<ScoreboardLabelTextPenalty>(this, side.penaltyOne, QRect(x + 2, 90, 55, 20), centre)->hide();
        makeLabel<ScoreboardLabelTextPenalty>(this, side.penaltyTwo, QRect(x + 59, 90, 55, 20), centre)->hide();
        makeLabel<QLabel>(this, "Scoreboard_text_small", QRect(x, 112, 55, 14), centre, tr("SHOTS"));
        makeLabel<QLabel>(this, "Scoreboard_text_small", QRect(x, 126, 55, 14), centre, tr("ON GOAL"));
        makeLabel<ScoreboardLabelScore>(this, side.shots, QRect(x + 57, 110, 59, 32), centre);
    };

    buildSide(away);
    makeLabel<QLabel>(this, "Scoreboard_time", QRect(273, 2, 238, 70), centre);
    makeLabel<QLabel>(this, "white_border", QRect(293, 7, 198, 65), centre);
    makeLabel<QLabel>(this, "Scoreboard_text_small", QRect(273, 74, 238, 18), centre, tr("PERIOD"));
    makeLabel<ScoreboardLabelScore>(this, "Sccoreboard_period", QRect(273, 92, 238, 50), centre);
    buildSide(home);
    makeLabel<QLabel>(this, "white_border", QRect(151, 2, 478, 146), centre);
    SetBoxScore();
}

void BoxScoreBox::setScores(bool twoDigits)
{
    const CSim* sim = runningSim();
    const Game* game = sim ? sim->game : nullptr;
    const auto number = [&](int value) { return game ? scoreboardNumber(value, twoDigits) : QString(); };
    label("Sccoreboard_score_away")->setText(number(game ? game->m_nAwayGoals : 0));
    label("Sccoreboard_score_home")->setText(number(game ? game->m_nHomeGoals : 0));
    label("Sccoreboard_shots_away")->setText(number(game ? game->CountShots(false, true, 0) : 0));
    label("Sccoreboard_shots_home")->setText(number(game ? game->CountShots(true, true, 0) : 0));
    label("Sccoreboard_period")->setText(sim ? sim->periodLabel() : QString());
}

void BoxScoreBox::SetBoxScore()
{
    const CSim* sim = runningSim();
    const auto fillTeam = [this](CTeam* team, const char* logoName, const char* boxName, const char* nameName) {
        QLabel* logo = label(logoName);
        QLabel* box = label(boxName);
        QLabel* name = label(nameName);
        const QImage image = team ? team->GetLogo() : QImage();
        if (image.isNull())
            logo->clear();
        else
            logo->setPixmap(QPixmap::fromImage(image));
        // A club without a logo leaves its coloured box bare rather than an empty picture over it.
        logo->setVisible(!image.isNull());
        auto* effect = new QGraphicsColorizeEffect(box);
        effect->setColor(team ? team->GetPrimaryColor() : QColor(Qt::gray));
        box->setGraphicsEffect(effect);  // replaces and deletes the previous effect
        const QColor text = team ? team->GetTextColor() : QColor(Qt::white);
        name->setStyleSheet(
            QStringLiteral("QLabel { color: %1; font-family: Roboto; font-size: 10px; font-weight: bold; }")
                .arg(text.name(QColor::HexRgb)));
        name->setText(team ? team->GetFullName(-1).toUpper() : QString());
    };
    fillTeam(sim ? sim->awayTeam : nullptr, "logo_away", "Scoreboard_logobox_away", "Scoreboard_team_away");
    fillTeam(sim ? sim->homeTeam : nullptr, "logo_home", "Scoreboard_logobox_home", "Scoreboard_team_home");
    label("Scoreboard_time")->setText(sim ? sim->clockText() : QString());
    setScores(true);
    for (const char* name : {"Sccoreboard_penalty_one_away", "Sccoreboard_penalty_two_away",
                             "Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home"})
        setPenaltyText(name, QString());
}

void BoxScoreBox::UpdateBoxScore()
{
    setScores(false);
    clearPenaltiesAfterTheGame();
}

void BoxScoreBox::clearPenaltiesAfterTheGame()
{
    // After the final whistle no penalty runs on: the clocks of players still in the box go.
    const CSim* sim = runningSim();
    if (!sim || sim->clockSeconds != -1)
        return;
    for (const char* name : {"Sccoreboard_penalty_one_away", "Sccoreboard_penalty_two_away",
                             "Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home"})
        setPenaltyText(name, QString());
}

void BoxScoreBox::setPenaltyText(const char* name, const QString& text)
{
    QLabel* clock = label(name);
    clock->setText(text);
    // An empty clock is hidden rather than left as an empty box.
    clock->setVisible(!text.isEmpty());
}

void BoxScoreBox::UpdateBoxScoreTime(int time, int period)
{
    const CSim* sim = runningSim();
    label("Scoreboard_time")->setText(clockText(time, false));
    if (!sim)
        return;
    const auto updateSide = [&](bool homeSide, bool inBox, const char* one, const char* two) {
        QVector<int> seconds;
        for (const CPlayer* player : sim->game->m_lPlayers)
            if (player && bool(player->GameIsHome) == homeSide)
                seconds.append(player->penaltySecondsLeft());
        // The time argument is the clock as the screen shows it, which lags behind the engine's.
        const PenaltyClockTexts texts = penaltyClockTexts(inBox, seconds, time, sim->clockSeconds);
        if (!texts.change)
            return;
        setPenaltyText(one, texts.first);
        setPenaltyText(two, texts.second);
    };
    updateSide(true, sim->homeMinorsInBox > 0 || sim->homeMajorsInBox > 0, "Sccoreboard_penalty_one_home",
               "Sccoreboard_penalty_two_home");
    updateSide(false, sim->awayMinorsInBox > 0 || sim->awayMajorsInBox > 0, "Sccoreboard_penalty_one_away",
               "Sccoreboard_penalty_two_away");
    if (period != -1)
        label("Sccoreboard_period")->setText(sim->periodLabel());
    clearPenaltiesAfterTheGame();
}
