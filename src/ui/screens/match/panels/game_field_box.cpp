// GameFieldBox: the markers of the shown highlights, filtered like the highlights list, and the active zone square.
#include "ui/screens/match/panels/game_field_box.h"

#include "app/match/live_game_panels.h"
#include "database/database.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/settings.h"
#include "ui/skin_images.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {

// Null without an engine, and the engine may hold no game either, so callers test the result. It
// is fetched anew on every call, so no pointer is kept across games.
Game* runningGame()
{
    return g_CSim ? g_CSim->game : nullptr;
}

// Serves while no settings are loaded: with all eight flags true, none of them filters a highlight
// out.
const bool kAllPass[8] = {true, true, true, true, true, true, true, true};

// Points into the settings rather than at a copy. The checkboxes of HighlightsBox write the same
// array, so the next check_flag sees their change without being told.
const bool* highlightFilter()
{
    return g_CSettings ? g_CSettings->highlight_filter : kAllPass;
}

}  // namespace

// The order of creation is the stacking order, since a later sibling lies over an earlier one:
// rink, zone squares, logos, and later the markers. The clubs are read once here, so logos and
// zone colours stay those of the game that was set when the panel was built.
GameFieldBox::GameFieldBox(QWidget* parent)
    : Module(parent)
{
    setObjectName(QStringLiteral("GameBoxBg"));
    auto* rink = new QLabel(this);
    rink->setObjectName(QStringLiteral("game_rink"));
    rink->setGeometry(0, 0, 640, 320);
    CTeam* home = g_CSim ? g_CSim->homeTeam : nullptr;
    CTeam* away = g_CSim ? g_CSim->awayTeam : nullptr;
    // The label gets no geometry here and stays hidden; show_active_zone places it each time it is
    // needed.
    auto zone = [this](const CTeam* team, const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setScaledContents(true);
        label->setPixmap(QPixmap::fromImage(activeZoneImage(team)));
        label->setProperty("overlay", true);  // drawn on the rink, over the logos
        label->hide();
        return label;
    };
    m_homeZone = zone(home, "zone_home");
    m_awayZone = zone(away, "zone_away");
    m_neutralZone = zone(nullptr, "zone_neutral");
    // Without a team the label is still created but stays empty. The visitors' logo goes on the
    // left half, the home club's on the right.
    auto logo = [this](CTeam* team, int x) {
        auto* label = new LogoLabel(this);
        label->setObjectName(QStringLiteral("rink_logo"));
        label->setGeometry(x, 83, 150, 150);
        if (team)
            label->SetFadedLogo(QPixmap::fromImage(team->GetLogo()));
    };
    logo(away, 79);
    logo(home, 413);
}

// The index is a place in the list of shown highlights, not in m_markers. An index outside that
// list, a missing game or an empty entry gives false, so a marker whose highlight is gone gets
// hidden.
bool GameFieldBox::check_flag(int play_index)
{
    const Game* game = runningGame();
    if (!game || play_index < 0 || play_index >= game->m_lShownHighlights.size())
        return false;
    const GameEvent* event = game->m_lShownHighlights.at(play_index);
    return event && highlightPasses(*event, highlightFilter());
}

void GameFieldBox::addMarker(int index)
{
    const Game* game = runningGame();
    // value() yields null for an index outside the list, where at() would assert, so a bad index
    // ends at the next test.
    const GameEvent* event = game ? game->m_lShownHighlights.value(index) : nullptr;
    // Only kinds 1 and 2 get a marker, and kind 2 is the goal. Other highlights are skipped, so
    // m_markers can be shorter than the highlights list.
    if (!event || (event->m_nKind != 1 && event->m_nKind != 2))
        return;
    const bool goal = event->m_nKind == 2;
    const CTeam* team = teamOfGame(*game, event->m_nTeamId);
    const QString markerTemplate = g_CSettings ? (goal ? g_CSettings->style_goal_marker : g_CSettings->style_shot_marker)
                                               : QString();
    const QString numberTemplate = g_CSettings && goal ? g_CSettings->style_goal_marker_text : QString();
    auto* marker = new GameFlagLabel(this);
    marker->setObjectName(QStringLiteral("GameFlag"));
    // For these kinds the two details serve directly as the marker's top left corner in panel
    // pixels. The rink label starts at 0, 0, so no offset is added.
    marker->setGeometry(event->m_nDetail1, event->m_nDetail2, 20, 20);
    marker->setAlignment(Qt::AlignCenter);
    // Ties the marker to its highlight, because its place in m_markers may differ. If the second
    // of three highlights is no shot or goal, the two markers carry 0 and 2.
    marker->setProperty("playIndex", index);
    marker->setProperty("overlay", true);  // markers lie on the rink and its logos
    marker->setStyleSheet(markerStyle(markerTemplate, team, goal));
    // Counts from one, as the rows of the highlights list do: the highlight at index 2 is number 3
    // in both. Filtering hides markers but never renumbers them.
    auto* number = new QLabel(QString::number(index + 1), marker);
    number->setGeometry(0, 0, 20, 20);
    number->setAlignment(Qt::AlignCenter);
    if (goal)
        number->setStyleSheet(markerStyle(numberTemplate, team, goal));
    else
        number->setObjectName(QStringLiteral("GameFlagText"));
    m_markers.append(marker);
    // A marker the filter rejects is built all the same and only hidden, so show_flags can reveal
    // it later without a rebuild.
    marker->setVisible(check_flag(index));
}

// Marks just the newest highlight, so it must run after that highlight has joined the list. A
// second call without a new one would lay another marker on the same spot.
void GameFieldBox::show_shot()
{
    const Game* game = runningGame();
    if (game && !game->m_lShownHighlights.isEmpty())
        addMarker(game->m_lShownHighlights.size() - 1);
}

void GameFieldBox::show_shots()
{
    // Without a game the method leaves before the deletion, so the markers already drawn stay.
    const Game* game = runningGame();
    if (!game)
        return;
    // A refresh replaces the markers of the one before, so repeated refreshes do not stack copies.
    qDeleteAll(m_markers);
    // qDeleteAll frees the labels but leaves their pointers in the list. They must go before
    // addMarker appends or show_flags walks the list.
    m_markers.clear();
    for (int i = 0; i < game->m_lShownHighlights.size(); ++i)
        addMarker(i);
}

// Hides all three squares first, so at most one is visible afterwards. When zoneMarker picks none
// of them, the rink is left without a square.
void GameFieldBox::show_active_zone(uint16_t zone, bool neutral, bool end, bool breakaway, int game_state,
                                    int game_event, bool puck_possession, bool start_possession)
{
    m_homeZone->hide();
    m_awayZone->hide();
    m_neutralZone->hide();
    // Possession now and at the step are read from the engine, beside the flags the caller passes.
    // Without an engine both count as not home.
    const bool engineHomeHasPuck = g_CSim && g_CSim->possessionSide == SIDE_HOME;
    const bool engineHomeHadPuck = g_CSim && g_CSim->stepPossession == SIDE_HOME;
    const ZoneMarker marker = zoneMarker(zone, neutral, end, breakaway, game_state, game_event, puck_possession,
                                         start_possession, engineHomeHasPuck, engineHomeHadPuck);
    QLabel* label = marker.which == ZoneMarker::Neutral ? m_neutralZone
                    : marker.which == ZoneMarker::Home  ? m_homeZone
                    : marker.which == ZoneMarker::Away  ? m_awayZone
                                                        : nullptr;
    if (!label)
        return;
    label->setGeometry(marker.position.x(), marker.position.y(), 70, 70);
    // The squares were created before the logos and markers and would lie beneath them without
    // this.
    label->raise();
    label->show();
}

void GameFieldBox::hide_active_zone()
{
    for (QLabel* label : {m_homeZone, m_awayZone, m_neutralZone})
        if (label->isVisible())
            label->hide();
}

// Applies a changed filter to the existing markers, creating and deleting none. Each finds its
// highlight through the playIndex that addMarker stored.
void GameFieldBox::show_flags()
{
    for (GameFlagLabel* marker : m_markers)
        marker->setVisible(check_flag(marker->property("playIndex").toInt()));
}
