// GameLabel: layout, filling from the schedule values of the core, and the buttons that open the game screens.
#include "ui/widgets/schedule_game_box.h"

#include "app/navigation/app_globals.h"
#include "app/matchday/match_day_game.h"
#include "app/navigation/screen_request.h"
#include "app/schedule/schedule_game_texts.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>

namespace {

// Shows one scheduled game as a box and leads from it to the game's screens. CreateBox makes the
// child widgets once, and UpdateBox looks up the game named by the public members, fills the rows
// and shows at most one button. The button slots read the same members again, store the game and
// tournament in globals, and then request a screen. The members must therefore be set before
// UpdateBox and stay unchanged while the box is on view.
const int kHeaderX[] = {186, 216, 246, 276, 306, 368};
const int kHeaderWidth[] = {30, 30, 30, 30, 62, 33};
// Value columns adjoin: 184 + 30 = 214, and so on to 366 + 31 = 397. The name label ends at 38 +
// 146 = 184, where the first one starts. Each of these arrays needs one entry per column.
const int kValueX[] = {184, 214, 244, 274, 304, 366};
const int kValueWidth[] = {30, 30, 30, 30, 62, 31};
// Away row, then home row. Each is 25 high, so they cover 23 to 48 and 48 to 73, clear of the
// footer at 75.
const int kRowY[] = {23, 48};

QLabel* headerLabel(QWidget* parent, const QRect& place, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("scheduleHeader"));
    label->setGeometry(place);
    // An empty alignment keeps QLabel's default, left and vertically centred.
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

}  // namespace

GameLabel::GameLabel(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    // Made here rather than in CreateBox, so SetBackgroundPic works on a box not yet built. As the
    // first child it also lies beneath the labels added later.
    m_boxScore = new QLabel(this);
    m_boxScore->setObjectName(QStringLiteral("boxScore"));
    m_boxScore->setGeometry(28, 0, 93, 77);
    m_boxScore->setScaledContents(true);
}

void GameLabel::paintEvent(QPaintEvent*)
{
    // Draws the plain-widget primitive so that the style sheet's background and border apply to the box.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void GameLabel::CreateBox()
{
    // The title is the first widget made below, so its pointer serves as the mark that the box is
    // built.
    if (m_title)
        return;  // built once; UpdateBox refills it
    // The title and the team names end where the first score column begins.
    m_title = headerLabel(this, QRect(4, 3, 182, 20), {});
    for (int c = 0; c < kColumns; ++c)
        m_headers[c] = headerLabel(this, QRect(kHeaderX[c], 3, kHeaderWidth[c], 20), Qt::AlignCenter);
    for (int r = 0; r < 2; ++r) {
        TeamRow& row = m_rows[r];
        row.logo = new QLabel(this);
        row.logo->setGeometry(3, kRowY[r], 25, 25);
        row.logo->setScaledContents(true);
        row.logo->setAlignment(Qt::AlignCenter);
        row.name = new BoxRowLabel(this);
        row.name->setGeometry(38, kRowY[r], 146, 25);
        row.name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 0; c < kColumns; ++c) {
            row.values[c] = new BoxRowLabel(this);
            row.values[c]->setGeometry(kValueX[c], kRowY[r], kValueWidth[c], 25);
            row.values[c]->setAlignment(Qt::AlignCenter);
        }
    }
    // The footer takes its width from the box at this moment, so the box must be sized before it
    // is built.
    m_footer = headerLabel(this, QRect(5, 75, width() - 10, 23), {});

    // The three buttons share one place, which works because UpdateBox shows no more than one of
    // them. The captions are only marked for translation at the calls; the lookup happens in here.
    auto button = [this](const char* text, void (GameLabel::*slot)()) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(QStringLiteral("action_button"));
        b->setGeometry(316, 75, 80, 18);
        b->hide();
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_play = button(QT_TR_NOOP("PLAY"), &GameLabel::playGameSlot);
    m_view = button(QT_TR_NOOP("VIEW"), &GameLabel::openGameSlot);
    m_report = button(QT_TR_NOOP("REPORT"), &GameLabel::openReportScreenSlot);
}

void GameLabel::UpdateBox(bool summary)
{
    if (!m_title)
        CreateBox();
    const QStringList headers = scheduleColumnHeaders();
    for (int c = 0; c < kColumns; ++c)
        m_headers[c]->setText(tr(headers.at(c).toUtf8().constData()));
    // Each refill starts with no button and an empty footer, so nothing from the previous game's
    // action remains, even when the lookup below finds no game.
    m_play->hide();
    m_view->hide();
    m_report->hide();
    m_footer->clear();

    const ScheduleGameKey key{m_iGameType, m_bNationalTeams, m_iTournament, m_iGameIndex};
    const ScheduleGameSource source = findScheduleGame(key, summary);
    if (!source.game)
        return;
    const Game& game = *source.game;

    m_title->setText(scheduleGameTitle(game));
    const ScheduleGameScore score = scheduleGameScore(game);
    // Index 0 is away and 1 is home in teams, lines and m_rows alike; the three must keep the same
    // order.
    CTeam* teams[2] = {scheduleGameTeam(source, game.m_nAwayTeamId), scheduleGameTeam(source, game.m_nHomeTeamId)};
    const ScheduleGameLine* lines[2] = {&score.away, &score.home};
    for (int r = 0; r < 2; ++r) {
        TeamRow& row = m_rows[r];
        // A team that cannot be found leaves its logo and name empty.
        row.logo->setPixmap(teams[r] ? QPixmap::fromImage(teams[r]->GetLogo()) : QPixmap());
        // The full name where it fits the row, else the club's nickname (then its abbreviation): a name cut in the
        // middle ("Chicago Timberwolv") reads as a mistake. The full name stays in the tool tip.
        const QString full = teams[r] ? teams[r]->GetFullName() : QString();
        // The style sheet's font is applied only when a widget is polished. Without this, a label
        // not shown yet would be measured in the wrong font.
        row.name->ensurePolished();
        const QFontMetrics metrics = row.name->fontMetrics();
        // 146 wide less 2 leaves 144. A full name of 160 gives way to the nickname; a nickname of
        // 150 gives way to the abbreviation, which is used whatever its width.
        const int room = row.name->width() - 2;
        QString shown = full;
        if (teams[r] && metrics.horizontalAdvance(shown) > room)
            shown = teams[r]->nickname.isEmpty() ? teams[r]->GetAbbreviation() : teams[r]->nickname;
        if (teams[r] && metrics.horizontalAdvance(shown) > room)
            shown = teams[r]->GetAbbreviation();
        row.name->setText(shown);
        row.name->setToolTip(shown == full ? QString() : full);
        // A column without a value (no overtime, no shoot-out) stays empty and is not shown.
        for (int c = 0; c < kColumns; ++c) {
            row.values[c]->setText(lines[r]->values[c]);
            // A value made only of spaces counts as empty.
            row.values[c]->setVisible(!lines[r]->values[c].trimmed().isEmpty());
        }
    }

    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // The rules for which button applies live in scheduleGameAction; this switch only shows its
    // answer.
    switch (scheduleGameAction(source, summary, manager, worldCurrentDate())) {
    case ScheduleGameAction::Play:
        m_play->show();
        break;
    case ScheduleGameAction::View:
        m_view->show();
        break;
    case ScheduleGameAction::Report:
        m_report->show();
        break;
    case ScheduleGameAction::None:
        break;
    }
    // A played game has a footer only in the summary form, for a club tournament, and only when
    // there is series text. The home team is passed first here, hence teams[1] before teams[0].
    if (game.m_bPlayed) {
        m_footer->hide();
        if (summary && source.tournament && !source.national) {
            m_footer->setText(scheduleSeriesText(*source.tournament, game, teams[1], teams[0]));
            m_footer->setVisible(!m_footer->text().isEmpty());
        }
    }
}

void GameLabel::SetBackgroundPic(const QPixmap& picture)
{
    m_boxScore->setPixmap(picture);
}

bool GameLabel::selectGameForScreens()
{
    // The globals are written before the check, so they name this game even when the function
    // returns false and no screen opens.
    g_CurrentGameIndex = m_iGameIndex;
    g_CurrentTournamentIndex = m_iTournament;
    const ScheduleGameToOpen target = scheduleGameToOpen({m_iGameType, m_bNationalTeams, m_iTournament, m_iGameIndex});
    // Without a simulation object or a game nothing can be checked, so nothing opens.
    return g_CSim && prepareMatchDayGame(*g_CSim, {target.game, target.league, target.tournament});
}

void GameLabel::openGameSlot()
{
    // The screen is requested only after the check has passed, since that call also stores which
    // game is meant.
    if (selectGameForScreens())
        openScreen(ScreenRequest::gamePreview());
}

void GameLabel::playGameSlot()
{
    if (selectGameForScreens())
        openScreen(ScreenRequest::gameLineup(true));
}

void GameLabel::openReportScreenSlot()
{
    // The report skips the match day preparation and stores the two indexes itself. They must be
    // set before the screen is requested.
    g_CurrentGameIndex = m_iGameIndex;
    g_CurrentTournamentIndex = m_iTournament;
    openScreen(ScreenRequest::boxscore(m_iGameType == GAME_ALL_STAR));
}
