// The player hover card's rules: the player an id names, the title, ratings, stars and seasons it shows, and its place.
#include "app/widgets/player_popup_card.h"
#include "app/player/seen_ratings.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtMath>
#include <algorithm>
#include <cstddef>

namespace {

// The context name is half of the lookup key, so it has to match the context the translations were
// stored under. A text without a translation comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerPopupLabel", text);
}

// The league with id 3 of a historical game names its divisions season by season.
constexpr int kSeasonNamedLeague = 3;
// Season lines of another game kind are skipped before they are counted, so they use up none of
// the rows.
constexpr uint16_t kRegularSeason = 1;
constexpr int kSeasonRows = 3;

// The rounded average of one attribute group.
template <std::size_t N>
int averageOf(const CPlayer& player, const player_ratings::AttributeSlot (&group)[N])
{
    int sum = 0;
    for (const player_ratings::AttributeSlot& slot : group)
        sum += player.*(slot.field);
    // Dividing by a double keeps the fraction for qRound: a sum of 103 over 7 attributes is 14.71
    // and gives 15, where integer division would give 14.
    return qRound(sum / double(N));
}

// A category value as the human manager's club sees it.
int seenValue(const CPlayer& player, int value)
{
    // Both pointers may end up null, the club also when there is a manager without a team. They
    // are passed on as they are, and seenRatingValue decides what such a viewer gets.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    return seenRatingValue(player, manager, club, value);
}

// Takes the true average but stores what the user's club perceives. The rating class is taken from
// that perceived value too, so the band agrees with the number on the card and does not give away
// the real one.
void setCategory(PopupCardCategory& category, const CPlayer& player, const char* name, int average)
{
    category.name = tr(name);
    category.value = seenValue(player, average);
    category.ratingClass = ratingBandName(category.value);
    category.shown = true;
}

// The abbreviation the club had that season; a club read without one shows its current abbreviation.
QString seasonAbbreviation(const CTeam& team, int season)
{
    const QString shown = team.GetSeasonAbbreviation(season);
    return shown.isEmpty() ? team.GetAbbreviation() : shown;
}

// A season is named by the year it starts in, so the second half is worked out from season + 1.
QString seasonText(int season)
{
    return QStringLiteral("%1-%2").arg(season).arg(twoDigitYear(uint16_t(season + 1)));
}

// The league column: the line's league, else the league the team played in that season.
QString leagueText(int lineLeague, int season, const CTeam& team)
{
    // The line's own league wins; the club's league of that season is asked for only when the
    // line's id finds nothing. If both fail the cell stays empty.
    const CLeague* league = CLeague::get(lineLeague);
    if (!league)
        league = CLeague::get(team.GetLeagueInSeason(season));
    if (!league)
        return QString();
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    // This league needs the season and the club to choose the abbreviation, because the name
    // depends on the division the club played in.
    if (historical && league->GetId() == kSeasonNamedLeague)
        return league->GetAbbreviation(uint16_t(season), &team);
    return league->GetAbbreviation();
}

// Newest season first, within a season the later stint first.
template <typename Line>
QList<const Line*> latestFirst(const QList<Line*>& lines)
{
    QList<const Line*> sorted;
    for (const Line* line : lines)
        if (line)
            sorted.append(line);
    // Null lines were dropped above, so the comparison can dereference both sides. The stable sort
    // leaves lines with equal year and sequence in their stored order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Line* a, const Line* b) {
        if (a->year != b->year)
            return a->year > b->year;
        return a->sequence > b->sequence;
    });
    return sorted;
}

// The latest regular-season lines with games, newest first, one row per club; `figures` gives a line's numbers.
template <class Totals, class Line, class Figures>
QVector<PopupCardSeasonRow> seasonRows(const QList<Line*>& lines, Figures figures)
{
    QVector<PopupCardSeasonRow> rows;
    int counted = 0;
    for (const Line* line : latestFirst(lines)) {
        if (line->gameKind != kRegularSeason)
            continue;
        // A fresh total for each line keeps the figures of one stint apart from the next; two
        // stints in one season give two rows.
        Totals totals;
        totals.AddSeasonLine(*line);
        if (totals.GamesPlayed == 0)
            continue;
        // Counting comes after the filters for game kind and games but before the club lookup.
        // With four qualifying lines of which the second names no club, the fourth still ends the
        // loop and two rows are shown.
        if (++counted > kSeasonRows)
            break;
        const CTeam* team = CTeam::get(line->teamId);
        if (!team)
            continue;
        PopupCardSeasonRow row;
        row.season = line->year;
        row.teamId = team->GetId();
        // Three shared cells come first, then the figures: nine cells for a skater and ten for a
        // goalie. That is one fewer than the headers, whose last column is empty.
        row.cells = QStringList{seasonText(line->year), seasonAbbreviation(*team, line->year),
                                leagueText(line->leagueId, line->year, *team)}
                    + figures(totals);
        rows.append(row);
    }
    return rows;
}

QVector<PopupCardSeasonRow> skaterRows(const CPlayer& player)
{
    // The order of these six figures must follow the skater headers from GP to +/- in
    // popupCardContent; nothing else ties a number to its column.
    return seasonRows<SkaterTotals>(player.SkaterSeasonLines, [](const SkaterTotals& totals) {
        return QStringList{QString::number(totals.GamesPlayed),    QString::number(totals.Goals),
                           QString::number(totals.Assists),        QString::number(totals.Points),
                           QString::number(totals.PenaltyMinutes), QString::number(totals.PlusMinus)};
    });
}

QVector<PopupCardSeasonRow> goalieRows(const CPlayer& player)
{
    // The seven figures follow the goalie headers from GP to T, and a change to one list has to be
    // made in the other. The last figure holds ties or overtime losses under the single heading T.
    return seasonRows<GoalieTotals>(player.GoalieSeasonLines, [](const GoalieTotals& totals) {
        return QStringList{QString::number(totals.GamesPlayed),
                           QString::number(totals.GoalsAgainstAverage, 'f', 2),
                           fractionText(totals.SavePercentage),
                           QString::number(totals.Shutouts),
                           QString::number(totals.Wins),
                           QString::number(totals.Losses),
                           QString::number(totals.TiesOrOvertimeLosses)};
    });
}

}  // namespace

// The flag chooses the list the id is looked up in, so the same number can name different players
// and must be passed together with its flag.
CPlayer* popupCardPlayer(int playerId, bool retired)
{
    CPlayer* player = retired ? CPlayer::getRetired(playerId) : CPlayer::get(playerId);
    if (!player || player->IsSlotFree())
        return nullptr;
    return player;
}

void popupCardCategories(const CPlayer& p, PopupCardCategory (&categories)[4])
{
    using namespace player_ratings;
    // Clears whatever an earlier player left in the caller's array. This is what leaves a goalie's
    // last two pairs with `shown` false, since the goalie branch returns without touching them.
    for (PopupCardCategory& category : categories)
        category = PopupCardCategory();
    if (!p.IsSkater()) {
        // The total covers eleven skills, and the 11.0 keeps the fraction for rounding: a total of
        // 170 is 15.45 and gives 15.
        setCategory(categories[0], p, "GOA", qRound(p.GetGoalieSkillTotal() / 11.0));
        setCategory(categories[1], p, "MEN", averageOf(p, kGoalieMental));
        return;
    }
    setCategory(categories[0], p, "OFF", averageOf(p, kOffensive));
    setCategory(categories[1], p, "DEF", averageOf(p, kDefensive));
    setCategory(categories[2], p, "PHY", averageOf(p, kPhysical));
    setCategory(categories[3], p, "MEN", averageOf(p, kSkaterMental));
}

QVector<PopupCardSeasonRow> popupCardSeasonRows(const CPlayer& player)
{
    return player.IsSkater() ? skaterRows(player) : goalieRows(player);
}

PopupCardContent popupCardContent(CPlayer& player)
{
    PopupCardContent content;
    content.playerId = player.id;
    content.goalie = !player.IsSkater();
    content.title = player.GetHoverCardTitle();
    content.info = player.GetHoverCardLine();
    // Indexes that find no nation are left out and the later ones move up, so a position in the
    // list does not tell which of the three fields it came from.
    for (uint16_t nation : {player.nation, player.secondNation, player.thirdNation})
        if (Nation::get(nation))
            content.nations.append(nation);
    content.ability = userPerceivedRating(player, false);
    content.potential = userPerceivedRating(player, true);
    // The stars come from the perceived ratings just stored, not from the player's real ones, so
    // they cannot contradict the numbers beside them.
    content.abilityStars = starCount(content.ability);
    content.potentialStars = starCount(content.potential);
    popupCardCategories(player, content.categories);
    if (content.goalie) {
        content.headers = QStringList{tr("YEAR"), tr("TM"), tr("LG"), tr("GP"), tr("GAA"), tr("SV%"),
                                      tr("SO"), tr("W"), tr("L"), tr("T"), QString()};
        // Widths pair with headers by position, eleven of each here and ten for a skater. Adding
        // or removing a column means changing the headers, the widths and the row figures
        // together.
        content.widths = {60, 48, 50, 27, 40, 34, 25, 24, 23, 23, 0};
    } else {
        content.headers = QStringList{tr("YEAR"), tr("TEAM"), tr("LG"), tr("GP"), tr("G"),
                                      tr("A"), tr("PTS"), tr("PIM"), tr("+/-"), QString()};
        content.widths = {60, 55, 50, 30, 30, 40, 30, 30, 30, 0};
    }
    content.rows = popupCardSeasonRows(player);
    return content;
}

QPoint popupCardPosition(QPoint anchor, QSize card, QSize window, int topBarHeight, bool besidePointer)
{
    int x = anchor.x();
    int y = anchor.y();
    if (besidePointer) {
        // Example with a window 768 high, a card of 165, a bar of 60 and an anchor at y 700: y
        // becomes 800, the card would end at 965, so it flips up to 635. The clamp below then
        // brings it to 603, as the flip alone does not guarantee a fit.
        y += topBarHeight + 40;
        if (card.height() + y > window.height())
            y -= card.height();
        x += 45;
        if (card.width() + x > window.width())
            x -= card.width();
    }
    // Zero is applied last so that it wins when the card is wider than the window: a 300 wide
    // window and a 375 card give -75, which becomes 0 and keeps the card's left edge visible.
    x = std::max(0, std::min(x, window.width() - card.width()));
    y = std::max(0, std::min(y, window.height() - card.height()));
    return {x, y};
}
