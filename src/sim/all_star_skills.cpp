// The league's All-Star skills competition: the two all-star teams meet in five events decided by the players'
// attributes and draws, reported as one news item.
#include "world/leagues/league_day_calls.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <functional>

namespace {

// A fresh uniform number in [0, 1]: the generator's 32-bit output over 2^32 - 1.
double draw()
{
    return double(g_Random.randInt()) / 4294967295.0;
}

// Takes a competitor out of the list; a draw of exactly 1 stays on the last player. Null from an empty list.
CPlayer* takeCompetitor(QList<CPlayer*>& list)
{
    if (list.isEmpty())
        return nullptr;
    // With four left, a draw of 0.5 gives index 2, and a draw of 1 gives 4, which is cut to 3.
    // Taking the player out of the list keeps anyone from competing twice in an event.
    const int n = list.size();
    const int index = std::min(int(n * draw()), n - 1);
    return list.takeAt(index);
}

// A place nobody fills, as in a short relay group, prints as a dash.
QString playerLink(const CPlayer* player)
{
    return player ? player->GetLinkHtml(0) : QStringLiteral("-");
}

QString clubText(const CPlayer* player)
{
    // The team id serves as an index into g_TeamList, so it is checked against both ends first. A
    // missing player or an id outside the list gives "FA".
    const int32_t id = player ? player->GetTeamId() : -1;
    const CTeam* club = id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
    const int season = g_WorldState ? g_WorldState->current_year : 0;
    return club ? QString(club->GetAbbreviationLinkText(false, season)) : QStringLiteral("FA");
}

QString teamLink(const CTeam* team, bool nickname = false)
{
    return team ? QString(team->GetLinkText(false, nickname, false, false)) : QStringLiteral("FA");
}

// Sorted by the integer selection value (higher first; ties by id, so the order never depends on the roster's).
void sortBySelection(QList<CPlayer*>& list)
{
    std::sort(list.begin(), list.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->sortValue != b->sortValue ? a->sortValue > b->sortValue : a->GetId() < b->GetId();
    });
}

// Sorted by the real score (higher first; ties by last name, then id).
void sortByScore(QList<CPlayer*>& list)
{
    std::sort(list.begin(), list.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->workScore != b->workScore)
            return a->workScore > b->workScore;
        if (a->GetLastName() != b->GetLastName())
            return a->GetLastName() < b->GetLastName();
        return a->GetId() < b->GetId();
    });
}

// A heat event described as data, so that one routine can run all three. The selection formula
// picks a team's competitors, while the base formula plus factor times a draw gives the score in a
// heat.
struct HeatEvent {
    bool skatersOnly;
    // Chooses where the selection value is kept and how ties break: true keeps its fraction in
    // workScore, false cuts it to a whole number in sortValue.
    bool realSelection;
    std::function<double(const CPlayer&)> selection;
    std::function<double(const CPlayer&)> base;
    double factor;
    // %1 takes the link of the player with the best score.
    const char* extraText;
    // %1 takes the winning team, %2 its points and %3 the other team's points.
    const char* summaryText;
    bool summaryByLink;
};

// The finished news text of an event and the points each side takes from it into the overall
// total.
struct EventResult {
    QString block;
    int points[2] = {0, 0};
};

// Ranks a team's roster by the event's selection formula and keeps the best four, or fewer when
// the roster is short. The values are written into the players' own work fields, so they hold only
// until the next event or ranking overwrites them.
QList<CPlayer*> competitorsOf(const CTeam& team, const HeatEvent& event)
{
    QList<CPlayer*> list;
    for (CPlayer* p : team.nationalRoster) {
        if (!p || (event.skatersOnly && p->Position == POSITION_GOALIE))
            continue;
        if (event.realSelection)
            p->workScore = event.selection(*p);
        else
            p->sortValue = int32_t(event.selection(*p));
        list.append(p);
    }
    event.realSelection ? sortByScore(list) : sortBySelection(list);
    return list.mid(0, 4);
}

// Runs up to four heats between randomly drawn competitors, one point each, then gives an extra
// point to the side with the best single score. The order of the draws matters: another order
// would give other results from the same generator state.
EventResult runHeatEvent(CTeam* const teams[2], const HeatEvent& event)
{
    EventResult result;
    QList<CPlayer*> lists[2] = {competitorsOf(*teams[0], event), competitorsOf(*teams[1], event)};
    const CPlayer* best[2] = {nullptr, nullptr};
    uint16_t bestScore[2] = {0, 0};
    QStringList lines;
    for (int heat = 1; heat <= 4; ++heat) {
        CPlayer* a = takeCompetitor(lists[0]);
        // Cutting to a whole number makes level scores possible. In the Fastest Skater, Agility
        // 15, Speed 16 and Acceleration 14 give a base of 15 + 48 + 28 + 1 = 92; a draw of 0.5
        // adds 2.5, and 94.5 becomes 94.
        const uint16_t scoreA = a ? uint16_t(event.base(*a) + event.factor * draw()) : 0;
        CPlayer* b = takeCompetitor(lists[1]);
        const uint16_t scoreB = b ? uint16_t(event.base(*b) + event.factor * draw()) : 0;
        // A team short of competitors leaves the heat out.
        if (!a || !b)
            continue;
        // Level scores go to the first team in heats 1 and 3 and to the second in heats 2 and 4,
        // so neither side gains from ties overall.
        const bool aWins = heat % 2 == 1 ? scoreA >= scoreB : scoreA > scoreB;
        ++result.points[aWins ? 0 : 1];
        lines << QStringLiteral("%1, %2 defeated %3, %4")
                     .arg(playerLink(aWins ? a : b), clubText(aWins ? a : b), playerLink(aWins ? b : a), clubText(aWins ? b : a));
        const CPlayer* heatPlayers[2] = {a, b};
        const uint16_t heatScores[2] = {scoreA, scoreB};
        // A later score equal to the side's best replaces it, so the last of several equal players
        // is the one named for the extra point.
        for (int side = 0; side < 2; ++side)
            if (!best[side] || heatScores[side] >= bestScore[side])
                best[side] = heatPlayers[side], bestScore[side] = heatScores[side];
    }
    int extraSide = -1;
    if (best[0] && best[1]) {
        const double r = draw();
        // The draw matters only when the two best scores are level, where it decides between the
        // sides; with unequal scores both comparisons pick the same side.
        extraSide = (r <= 0.5 ? bestScore[0] >= bestScore[1] : bestScore[0] > bestScore[1]) ? 0 : 1;
        ++result.points[extraSide];
    }
    // Four heats and the extra point make five points, which cannot be level. Level points need a
    // heat left out, and then the second team is named.
    const int winner = result.points[0] > result.points[1] ? 0 : 1;
    const QString winnerName = event.summaryByLink ? teamLink(teams[winner]) : teams[winner]->GetFullName(-1);
    // The three texts go in with one arg call, so a percent sign inside a name is not taken for a
    // later placeholder.
    result.block = QString::fromLatin1(event.summaryText)
                       .arg(winnerName, QString::number(result.points[winner]), QString::number(result.points[1 - winner]));
    for (const QString& line : qAsConst(lines))
        result.block += QStringLiteral("<br>") + line;
    if (extraSide >= 0)
        result.block += QStringLiteral("<br>") + QString::fromLatin1(event.extraText).arg(playerLink(best[extraSide]));
    return result;
}

// The Breakaway Challenge: three skaters and a goalie a team, decided by the fans' votes. Returns the winning side.
int runBreakaway(CTeam* const teams[2], QString& block)
{
    QList<CPlayer*> lists[2];
    const CPlayer* goalies[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        QList<CPlayer*> skaters;
        QList<CPlayer*> keepers;
        for (CPlayer* p : teams[side]->nationalRoster) {
            if (!p)
                continue;
            if (p->Position == POSITION_GOALIE) {
                // This value only chooses the goalie; his votes come from the same formula as the
                // skaters'.
                p->sortValue = p->Reflexes + p->GPokecheck;
                keepers.append(p);
            } else {
                p->sortValue = p->ShootingAccuracy + p->Agility + p->Puckhandling;
                skaters.append(p);
            }
        }
        sortBySelection(skaters);
        sortBySelection(keepers);
        lists[side] = skaters.mid(0, 3);
        // A team without a goalie still takes part with its skaters, and its goalies entry stays
        // null.
        if (!keepers.isEmpty()) {
            lists[side].append(keepers.first());
            goalies[side] = keepers.first();
        }
    }
    double total = 0.0;
    for (QList<CPlayer*>& list : lists)
        for (CPlayer* p : qAsConst(list)) {
            // Accuracy 15, Agility 14 and Puckhandling 16 give 15 + 60 + 1 = 76, to which the draw
            // adds up to 50, so a weaker player can still win the vote.
            p->workScore = p->ShootingAccuracy + 2.0 * (p->Agility + p->Puckhandling) + 1 + 50.0 * draw();
            total += p->workScore;
        }
    QList<CPlayer*> combined = lists[0] + lists[1];
    // The shares need the total over both teams, so they wait until every vote is drawn. Goalies
    // count in that total, though their shares are not listed.
    for (CPlayer* p : qAsConst(combined))
        p->listValue = total > 0.0 ? p->workScore / total : 0.0;
    sortByScore(lists[0]);
    sortByScore(lists[1]);
    sortByScore(combined);
    // With no competitor on either side the block stays empty, and -1 tells the caller to award no
    // point.
    if (lists[0].isEmpty() && lists[1].isEmpty())
        return -1;
    // A side without competitors loses to the other; equal top shares go to the second team.
    const int winner = lists[0].isEmpty() || (!lists[1].isEmpty() && lists[1].first()->listValue >= lists[0].first()->listValue) ? 1 : 0;
    block = QStringLiteral("The Breakaway Challenge was won by %1's %2:")
                .arg(teams[winner]->GetFullName(-1), playerLink(lists[winner].first()));
    for (const CPlayer* p : qAsConst(combined))
        if (p != goalies[0] && p != goalies[1])
            block += QStringLiteral("<br>") + QStringLiteral("%1, %2 received %3 % of the fan vote")
                                                 .arg(playerLink(p), clubText(p), QString::number(p->listValue * 100.0, 'f', 1));
    block += QStringLiteral("<br>");
    if (goalies[0] && goalies[1]) {
        const auto club = [](const CPlayer* g) {
            const int32_t id = g->GetTeamId();
            const CTeam* t = id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
            return t ? teamLink(t, true) : QStringLiteral("FA");
        };
        block += QStringLiteral("The goaltenders were %1 of the %2 and %3 of the %4.")
                     .arg(playerLink(goalies[0]), club(goalies[0]), playerLink(goalies[1]), club(goalies[1]));
    }
    return winner;
}

// One relay group: three one-timer shooters, then the passer, mini-net passer, puck control, stickhandling, goalie.
struct RelayGroup {
    const CPlayer* places[8] = {};
};

// The Skills Relay; fills the two relay heats' winners.
QString runRelay(CTeam* const teams[2], int heatWinner[2])
{
    // Each team forms two groups from one pool of players. A player leaves the pool when placed,
    // so nobody fills two places.
    RelayGroup groups[2][2];  // [team][0 right, 1 left]
    int strength[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        QList<CPlayer*> skaters;
        QList<CPlayer*> keepers;
        for (CPlayer* p : teams[side]->nationalRoster) {
            if (!p)
                continue;
            if (p->Position == POSITION_GOALIE) {
                p->sortValue = p->GPuckhandling + p->GPassing;
                keepers.append(p);
            } else {
                p->sortValue = p->ShootingRange + p->ShootingAccuracy;
                skaters.append(p);
            }
        }
        sortBySelection(skaters);
        sortBySelection(keepers);
        for (int hand = 0; hand < 2; ++hand) {
            // The Shoots value 1 fills the right-handed group and 2 the left-handed one.
            const uint16_t wanted = hand == 0 ? 1 : 2;
            int filled = 0;
            // The index moves on only when nobody is taken, because takeAt shifts the next player
            // into the same position.
            for (int i = 0; i < skaters.size() && filled < 3;)
                if (skaters.at(i)->Shoots == wanted) {
                    strength[side] += int(skaters.at(i)->sortValue);
                    groups[side][hand].places[filled++] = skaters.takeAt(i);
                } else {
                    ++i;
                }
            // With too few shooters of the wanted hand, the best remaining skaters fill up the
            // group. The right-handed group does this first, so it may take left-handed shooters
            // before the other group chooses.
            while (filled < 3 && !skaters.isEmpty()) {
                strength[side] += int(skaters.first()->sortValue);
                groups[side][hand].places[filled++] = skaters.takeFirst();
            }
        }
        const std::function<int(const CPlayer&)> roles[4] = {
            [](const CPlayer& p) { return p.Passing + p.PassShootTendency; },
            [](const CPlayer& p) { return p.OffensiveRead + p.Passing; },
            [](const CPlayer& p) { return p.Agility + p.Balance + p.Puckhandling; },
            [](const CPlayer& p) { return int(p.Puckhandling); }};
        // Each role ranks the remaining skaters afresh; the best goes to the first group and the
        // next to the second. This overwrites sortValue, which is why a player's value is added to
        // the strength as soon as he is placed.
        for (int role = 0; role < 4; ++role) {
            for (CPlayer* p : qAsConst(skaters))
                p->sortValue = roles[role](*p);
            sortBySelection(skaters);
            for (int hand = 0; hand < 2 && !skaters.isEmpty(); ++hand) {
                strength[side] += int(skaters.first()->sortValue);
                // Places 0 to 2 hold the shooters, so the four roles fill places 3 to 6 and the
                // goalie takes place 7.
                groups[side][hand].places[3 + role] = skaters.takeFirst();
            }
        }
        for (int hand = 0; hand < 2 && !keepers.isEmpty(); ++hand) {
            strength[side] += int(keepers.first()->sortValue);
            groups[side][hand].places[7] = keepers.takeFirst();
        }
    }
    int values[4];
    // Entries 0 and 1 are the two teams in heat 1, entries 2 and 3 in heat 2. Both heats use the
    // strength of the whole team, not of one group: 300 with a draw of 0.5 gives 300 + 1 + 50 =
    // 351.
    for (int i = 0; i < 4; ++i)
        values[i] = int(strength[i % 2] + 1 + 100.0 * draw());
    // A level first heat goes to the second team, a level second heat to the first.
    heatWinner[0] = values[0] > values[1] ? 0 : 1;
    heatWinner[1] = values[2] >= values[3] ? 0 : 1;
    QString block = QStringLiteral("Heat 1 of the Skills Relay was won by the %1.").arg(teamLink(teams[heatWinner[0]])) +
                    QStringLiteral("<br>") +
                    QStringLiteral("Heat 2 of the Skills Relay was won by the %1.").arg(teamLink(teams[heatWinner[1]])) +
                    QStringLiteral("<br>") + QStringLiteral("<br>The skills relay teams were :<br><br>");
    // The order must match places 3 to 7 of a group, since the loop below pairs them by index.
    static const char* const kRoles[5] = {"One - timer passer: %1, %2", "Mini - net passer: %1, %2",
                                          "Puck control relay: %1, %2", "Stickhandling: %1, %2", "Goalie Goals: %1, %2"};
    for (int g = 0; g < 4; ++g) {
        // The groups print as first team right and left, then second team right and left: g = 2
        // gives side 1, hand 0.
        const int side = g / 2;
        const int hand = g % 2;
        const RelayGroup& group = groups[side][hand];
        if (g > 0)
            block += QStringLiteral("<br><br>");
        block += (hand == 0 ? QStringLiteral("%1 righthanded shooters :<br>") : QStringLiteral("%1 leftthanded shooters :<br>"))
                     .arg(teamLink(teams[side]));
        const QString shooters = g == 0 ? QStringLiteral("One - timer shooters: %1, %2; %3, %4; %5, %6")
                                        : QStringLiteral("One - timer shooters: %1 (%2), %3 (%4), %5 (%6)");
        block += shooters.arg(playerLink(group.places[0]), clubText(group.places[0]), playerLink(group.places[1]),
                              clubText(group.places[1]), playerLink(group.places[2]), clubText(group.places[2]));
        for (int role = 0; role < 5; ++role)
            block += QStringLiteral("<br>") +
                     QString::fromLatin1(kRoles[role]).arg(playerLink(group.places[3 + role]), clubText(group.places[3 + role]));
    }
    return block;
}

}  // namespace

// Plays the five events in a fixed order, adds up their points and posts a single news item.
// Nothing is drawn or posted unless the league has exactly two all-star teams. Each event reuses
// the players' work fields, so an event must be finished, with its text built, before the next one
// starts.
void simulateAllStarSkills(CLeague& league)
{
    const QList<CTeam*> allStars = league.GetAllStarTeams();
    if (allStars.size() != 2 || !allStars.at(0) || !allStars.at(1))
        return;
    CTeam* const teams[2] = {allStars.at(0), allStars.at(1)};
    // Goalies may be picked here, unlike in the other two heat events. The selection is a sum of
    // whole attributes, so storing it as an integer loses nothing.
    const HeatEvent fastest{false, false, [](const CPlayer& p) { return double(p.Speed + p.Acceleration); },
                            [](const CPlayer& p) { return double(p.Agility + 3 * p.Speed + 2 * p.Acceleration + 1); }, 5.0,
                            "%1 had the best overall time, winning an extra point for his team.",
                            "The Fastest Skater competition was won by the %1, %2 points to %3:", false};
    // A third of the range leaves a fraction, so the real selection is needed: accuracy 15 and
    // range 14 give about 19.67, which an integer would cut to 19.
    const HeatEvent accuracy{true, true, [](const CPlayer& p) { return p.ShootingAccuracy + p.ShootingRange / 3.0; },
                             [](const CPlayer& p) { return 3.0 * p.ShootingAccuracy + p.ShootingRange / 3.0 + 1; }, 10.0,
                             "%1 had the best overall accuracy, winning an extra point for his team.",
                             "The Shooting Accuracy competition was won by the %1, %2 points to %3:", false};
    const HeatEvent hardest{true, true, [](const CPlayer& p) { return p.ShootingAccuracy + 1.5 * p.ShootingRange; },
                            [](const CPlayer& p) { return double(3 * p.ShootingAccuracy + 2 * p.ShootingRange + 1); }, 5.0,
                            "%1 had the hardest shot overall, winning an extra point for his team.",
                            "The Hardest Shot competition was won by the %1, %2 points to %3:", true};

    QString blocks[6];
    int points[2] = {0, 0};
    const EventResult first = runHeatEvent(teams, fastest);
    blocks[0] = first.block;
    const int breakaway = runBreakaway(teams, blocks[1]);
    const EventResult second = runHeatEvent(teams, accuracy);
    blocks[2] = second.block;
    int relay[2] = {0, 1};
    blocks[3] = runRelay(teams, relay);
    const EventResult third = runHeatEvent(teams, hardest);
    blocks[4] = third.block;

    // The overall result: every heat and extra point of the three heat events, one point for the Breakaway
    // Challenge's winner and one for each relay heat; level totals go to the Hardest Shot's winner.
    for (const EventResult* event : {&first, &second, &third})
        for (int side = 0; side < 2; ++side)
            points[side] += event->points[side];
    // The -1 of an event without competitors must not be used as an index.
    if (breakaway >= 0)
        ++points[breakaway];
    ++points[relay[0]];
    ++points[relay[1]];
    // With full heats 3 x 5 + 1 + 2 = 18 points are shared out, so 9 to 9 can happen. The
    // comparison for level totals is the one runHeatEvent uses, so it names the same side as the
    // Hardest Shot text.
    const int winner = points[0] != points[1] ? (points[0] > points[1] ? 0 : 1)
                                              : (third.points[0] > third.points[1] ? 0 : 1);
    const QString title = QStringLiteral("%1 Wins All-Star Skills Competition").arg(teams[winner]->GetFullName(-1));
    QString body = QStringLiteral("The %1 has defeated the %2 in the %3 All-Star Skills Competition with %4 total points "
                                  "in the six individual competitions. The individual competition results were as "
                                  "follows :")
                       .arg(teams[winner]->GetFullName(-1), teams[1 - winner]->GetFullName(-1), league.GetName(),
                            QString::number(points[winner]));
    for (const QString& block : blocks)
        body += QStringLiteral("<br><br>") + block;
    PostAllStarSkillsNews(&league, title, body);
}
