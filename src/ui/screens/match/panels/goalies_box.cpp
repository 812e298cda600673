// GoaliesBox: the cards' name, team and picture change with the goalie in net; the figures at every refresh.
#include "ui/screens/match/panels/goalies_box.h"

#include "app/match/live_game_panels.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

GoaliesBox::GoaliesBox(QWidget* parent)
    : Module(parent)
{
}

// The object names given here are the keys by which fillCard finds the labels again. A changed
// name raises no error; that label just stops being filled. The team line goes back through the
// pointer instead, because both cards name it "bold".
void GoaliesBox::createCard(QLabel* card, const QString& suffix, GameInfoLabel** teamLabel)
{
    auto info = [card](const QString& name, int x, int y, int w, int h, const QString& text = QString()) {
        auto* label = new GameInfoLabel(card);
        if (!name.isEmpty())
            label->setObjectName(name);
        label->setGeometry(x, y, w, h);
        label->setText(text);
        return label;
    };
    const bool home = suffix == QLatin1String("H");
    auto* picture = info(QStringLiteral("_Pic") + suffix, 0, 7, 113, 102);
    picture->setScaledContents(true);
    // The card's lines end inside its 300 pixels, so that two cards fit side by side in the 1280 layout.
    auto* name = info(QStringLiteral("_Name") + suffix, 123, 0, 175, 19);
    // A click on the goalie's name is passed on as the panel's own signal, for the owner to open.
    connect(name, &GameInfoLabel::linkActivated, this, &GoaliesBox::openLabelLink);
    *teamLabel = info(QStringLiteral("bold"), 123, 19, 175, 19);
    info(QString(), 123, 38, 90, 19, tr("Heat Level"));
    // Five slots, 16 pixels apart: the first starts at 213, the last at 277 and ends at 293,
    // inside the card's 300. They stay hidden until fillCard knows the goalie's heat.
    for (int i = 1; i <= 5; ++i) {
        auto* icon = new QLabel(card);
        icon->setObjectName(QStringLiteral("goalie_%1_status%2").arg(home ? QStringLiteral("home") : QStringLiteral("away")).arg(i));
        icon->setGeometry(213 + 16 * (i - 1), 40, 16, 16);
        icon->setScaledContents(true);
        icon->setAlignment(Qt::AlignRight);
        icon->hide();
    }
    info(QString(), 123, 57, 90, 19, tr("Goals Against"));
    info(QStringLiteral("_GA_") + suffix, 213, 57, 85, 19);
    info(QStringLiteral("_Stat2"), 123, 76, 90, 19, tr("Shots Against"));
    info(QStringLiteral("_SA_") + suffix, 213, 76, 85, 19);
    info(QStringLiteral("_Stat3"), 123, 95, 90, 19, tr("Game Rating"));
    info(QStringLiteral("_GR_") + suffix, 213, 95, 85, 19);
}

// Needs the panel's final width, as the cards are centred on its quarter points and are not moved
// later.
void GoaliesBox::createBox()
{
    const int W = width();
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("GOALIE INFO"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 232, 23);
    // The sides stand as on the scoreboard: the visitors on the left, the home club on the right.
    m_pAwayCard = new QLabel(this);
    // Centres a 300 pixel card on the left quarter. At a width of 640 the visitors' card runs from
    // 10 to 310 and the home card from 330 to 630. Below 600 the cards would overlap and this one
    // would start left of the panel.
    m_pAwayCard->setGeometry(W / 4 - 150, 30, 300, 120);
    auto* divider = new QLabel(this);
    divider->setObjectName(QStringLiteral("white_bg"));
    divider->setGeometry(W / 4 + W / 2 - 150, 30, 1, 120);
    divider->hide();
    m_pHomeCard = new QLabel(this);
    m_pHomeCard->setGeometry(W / 4 + W / 2 - 150, 30, 300, 120);
    createCard(m_pHomeCard, QStringLiteral("H"), &m_pHomeTeamLabel);
    createCard(m_pAwayCard, QStringLiteral("A"), &m_pAwayTeamLabel);
    m_pHomeGoalie = m_pAwayGoalie = nullptr;
    // Makes the updateBox below treat both goalies as new, so the fresh labels get names, pictures
    // and icons even if the same men are in net.
    m_filled = false;
    updateBox();
}

// Names, team and portrait are set only when the goalie changed; the figures are set on every
// call. The goalie comes from the member, so updateBox must store him first. Null stands for an
// empty net and clears the picture.
void GoaliesBox::fillCard(bool home, bool changed)
{
    QLabel* card = home ? m_pHomeCard : m_pAwayCard;
    if (!card)
        return;
    const QString suffix = home ? QStringLiteral("H") : QStringLiteral("A");
    CPlayer* goalie = home ? m_pHomeGoalie : m_pAwayGoalie;
    auto find = [card](const QString& name) { return card->findChild<QLabel*>(name); };
    if (changed) {
        if (QLabel* name = find(QStringLiteral("_Name") + suffix))
            name->setText(goalieNameText(goalie));
        CTeam* team = g_CSim ? (home ? g_CSim->homeTeam : g_CSim->awayTeam) : nullptr;
        if (GameInfoLabel* teamLine = home ? m_pHomeTeamLabel : m_pAwayTeamLabel)
            teamLine->setText(team ? team->GetFullName(-1) : QString());
        if (QLabel* picture = find(QStringLiteral("_Pic") + suffix)) {
            if (goalie)
                picture->setPixmap(QPixmap::fromImage(goalie->GetPortrait()));
            else
                picture->clear();
        }
    }
    const GoalieCardValues values = goalieCardValues(goalie, g_CSim ? g_CSim->game : nullptr);
    const QString side = home ? QStringLiteral("home") : QStringLiteral("away");
    // The icons are read from the skin only when the card's goalie or his heat changes.
    const int shown = !goalie ? 0 : (values.coldIcon ? 10 : values.hotIcons);
    // A reference into the array, home at 1 and away at 0, so the assignment below remembers the
    // value for the next refresh.
    int& iconsShown = m_iconsShown[home ? 1 : 0];
    const bool iconsChanged = changed || iconsShown != shown;
    iconsShown = shown;
    // Fetched once and shared by all hot slots of the card; it stays an empty image when no hot
    // icon is to be drawn.
    const QImage hot = iconsChanged && goalie && values.hotIcons > 0 ? goalie->GetHotStatusIcon() : QImage();
    // With three hot icons, slots 1 to 3 show the hot picture and 4 and 5 are hidden. A cold
    // goalie uses slot 1 alone. If nothing changed, the loop does not run and the slots stay as
    // they are.
    for (int i = 1; i <= 5 && iconsChanged; ++i) {
        QLabel* icon = find(QStringLiteral("goalie_%1_status%2").arg(side).arg(i));
        if (!icon)
            continue;
        if (i <= values.hotIcons) {
            icon->setPixmap(QPixmap::fromImage(hot));
            icon->show();
        } else if (i == 1 && values.coldIcon) {
            icon->setPixmap(QPixmap::fromImage(goalie->GetColdStatusIcon()));
            icon->show();
        } else {
            icon->hide();
        }
    }
    if (QLabel* ga = find(QStringLiteral("_GA_") + suffix))
        ga->setText(values.goalsAgainst);
    if (QLabel* sa = find(QStringLiteral("_SA_") + suffix))
        sa->setText(values.shotsAgainst);
    if (QLabel* gr = find(QStringLiteral("_GR_") + suffix))
        gr->setText(values.gameRating);
}

// Works out who belongs on each card, then notes whether that differs from the last refresh,
// stores him and fills the card, in that order.
void GoaliesBox::updateBox()
{
    CPlayer* home = g_CSim ? g_CSim->homeGoalie : nullptr;
    CPlayer* away = g_CSim ? g_CSim->awayGoalie : nullptr;
    // After the final whistle a net left empty for an extra attacker shows the goalie who left it, with his
    // figures of the game: the game is over, nobody plays in front of an empty net any more.
    if (g_CSim && g_CSim->clockSeconds < 0) {
        const auto lastInNet = [](CPlayer* shownBefore, const CTeam* team) -> CPlayer* {
            // The goalie this panel last saw in net comes first. The engine's records below serve
            // only when it saw none, as when it is built after the game has ended.
            if (shownBefore)
                return shownBefore;
            // These three may belong to either club, so the team id decides. If the home side is
            // sought and the pulled goalie is a visitor, he is passed over and the losing goalie
            // is tried next.
            for (CPlayer* candidate : {g_CSim->pulledGoalie, g_CSim->losingGoalie, g_CSim->winningGoalie})
                if (candidate && team && candidate->GetTeamId() == team->id)
                    return candidate;
            return nullptr;
        };
        if (!home)
            home = lastInNet(m_lastHomeGoalie, g_CSim->homeTeam);
        if (!away)
            away = lastInNet(m_lastAwayGoalie, g_CSim->awayTeam);
    }
    // Only a goalie actually found replaces the remembered one. When he leaves for an extra
    // attacker he is still kept here, so the card goes from him to the empty net and, after the
    // end, back to him.
    if (home)
        m_lastHomeGoalie = home;
    if (away)
        m_lastAwayGoalie = away;
    // Compared before the members are overwritten, or no change would ever be seen. The m_filled
    // test covers the first refresh, when an empty net equals the stored null.
    const bool homeChanged = !m_filled || home != m_pHomeGoalie;
    const bool awayChanged = !m_filled || away != m_pAwayGoalie;
    m_pHomeGoalie = home;
    m_pAwayGoalie = away;
    m_filled = true;
    fillCard(true, homeChanged);
    fillCard(false, awayChanged);
}
