// The styled label family: QLabel classes the style sheet selects by class name, a few with one small behaviour.
#pragma once

#include <QtWidgets/QLabel>

class CTeam;
class GameEvent;
class QPixmap;

// Most of these classes add nothing: each exists so that the skin can give it a look of its own.

// The plain text label of the league screens.
class StandartLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Text on the player popup card.
class StandartLabelBlack : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabelBlack(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Text with the profile pages' padding.
class StandartLabelPadding : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabelPadding(QWidget* parent = nullptr) : QLabel(parent) {}
};

// A heading of the credits screen and the profile pages.
class StandartLabelHead : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabelHead(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Text whose links open by mouse (the owner connects linkActivated). labelClicked() is a relay for
// its owners; the label never emits it itself.
class StandartLabelClick : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabelClick(QWidget* parent = nullptr);

signals:
    void labelClicked();
};

// Text whose links open by mouse, without padding: the contract and personal-details panels.
class StandartLabelClickNoPadding : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabelClickNoPadding(QWidget* parent = nullptr);
};

// Text whose links open by mouse: the calendar popup and its day cells.
class StandartLabelClickCalendar : public QLabel
{
    Q_OBJECT

public:
    explicit StandartLabelClickCalendar(QWidget* parent = nullptr);
};

// A header in the colours of a team when the user wants team colours; otherwise the skin's look.
class HeaderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HeaderLabel(QWidget* parent = nullptr) : QLabel(parent) {}

public slots:
    // The team given, or the team on view when none is given. Without a team or with team colours switched off
    // the label keeps whatever style it has.
    void setStyle(CTeam* team = nullptr);
};

// The header of the new-game, scouting, filter and job dialogs.
class HeaderLabelDialog : public QLabel
{
    Q_OBJECT

public:
    explicit HeaderLabelDialog(QWidget* parent = nullptr) : QLabel(parent) {}
};

// The dark header of the quick-start dialog and the league and team screens.
class HeaderLabelDialogBlack : public QLabel
{
    Q_OBJECT

public:
    explicit HeaderLabelDialogBlack(QWidget* parent = nullptr) : QLabel(parent) {}
};

// The header of the navigation bar's league menu.
class ComplexMenuHeaderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ComplexMenuHeaderLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// The header without background of the fictional-game start dialog.
class TransparentHeaderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TransparentHeaderLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// A black panel: the load-game dialog, the home-screen boxes.
class BlackBackgroundLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BlackBackgroundLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// The standard titled panel: a child "BoxHeaderLabel" carries the title.
class BackgroundLabel : public QLabel
{
    Q_OBJECT

public:
    BackgroundLabel(QWidget* parent, const QString& title);
    // Shows a new title; a box without its title child stays as it is.
    void SetTitle(const QString& title);

protected:
    BackgroundLabel(QWidget* parent, const QString& title, int titleWidth);
};

// The titled panel of the playoff bracket pages, with a narrow title.
class BackgroundLabelTransparent : public BackgroundLabel
{
    Q_OBJECT

public:
    BackgroundLabelTransparent(QWidget* parent, const QString& title);
};

// One row of a box.
class BoxRowLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BoxRowLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// The alternate (shaded) row of a box.
class BoxAlternateRowLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BoxAlternateRowLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Text of the settings dialog and the leaderboard screens.
class PanelProfileLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PanelProfileLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Text of the tactics screens.
class PlayoffLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayoffLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// A label that works as a button: a left release emits labelClicked(), a right release labelRightClicked().
class BasicButtonLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BasicButtonLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void labelClicked();
    void labelRightClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A team logo shown faintly behind the rink.
class LogoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LogoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    // Shows the logo at the faded opacity, on a transparent ground of its size.
    void SetFadedLogo(const QPixmap& logo);

    static constexpr double kFadedOpacity = 0.15;
};

// Live game: the player-info panel.
class GameInfoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GameInfoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Live game: the lines panel.
class GameLineupLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GameLineupLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Live game: a shot flag on the rink.
class GameFlagLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GameFlagLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Live game: a goalie or player box.
class PlayerInfoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerInfoLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Live game: the text of a goalie or player box.
class PlayerInfoTextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerInfoTextLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Box-score panel: a scoreboard text.
class ScoreboardLabelText : public QLabel
{
    Q_OBJECT

public:
    explicit ScoreboardLabelText(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Box-score panel: a score.
class ScoreboardLabelScore : public QLabel
{
    Q_OBJECT

public:
    explicit ScoreboardLabelScore(QWidget* parent = nullptr) : QLabel(parent) {}
};

// Box-score panel: a penalty text.
class ScoreboardLabelTextPenalty : public QLabel
{
    Q_OBJECT

public:
    explicit ScoreboardLabelTextPenalty(QWidget* parent = nullptr) : QLabel(parent) {}
};

// A play-by-play entry: the card of one event of the running game (game_pbp_labels.cpp).
class GamePbPLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GamePbPLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    // Builds the card's children for the event at the label's current size; null builds nothing.
    void setEvent(const GameEvent* event, int unused = 0);
};

// A short play-by-play entry: the card of a stoppage (game_pbp_labels.cpp).
class GamePbPLabelSmall : public QLabel
{
    Q_OBJECT

public:
    explicit GamePbPLabelSmall(QWidget* parent = nullptr) : QLabel(parent) {}
    // Builds the card for a stoppage code (the engine's last action kind), its text from the engine's last codes.
    void setStoppage(int actionKind);
};
