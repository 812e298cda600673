// The highlight cards' texts, players and zone dots, and the stoppage texts.
#include "app/match/highlight_cards.h"

#include "app/navigation/upper_area_texts.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "engine/sim.h"
#include "world/penalty_type.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// The periods the engine records after the three of regulation.
constexpr int kOvertimePeriod = 4;
constexpr int kShootoutPeriod = 5;

QString cardText(const char* text)
{
    return QCoreApplication::translate("GamePbPLabel", text);
}

// Stoppage texts have a translation context of their own, so a word such as "Goal" can be
// translated differently here and on an event card.
QString stoppageTr(const char* text)
{
    return QCoreApplication::translate("GamePbPLabelSmall", text);
}

// The side comes from the player's GameIsHome flag and the two teams of the running game, not from
// a club stored with him. Null without a player or a sim.
CTeam* sideTeam(const CPlayer* player, const CSim* sim)
{
    if (!player || !sim)
        return nullptr;
    return player->GameIsHome ? sim->homeTeam : sim->awayTeam;
}

QString playerInfo(const CPlayer* player)
{
    return QStringLiteral("#%1 - %2").arg(player->JerseyNumber).arg(player->GetPositionShort(false));
}

// The index comes from a recorded event, so it is checked against the list; null makes the penalty
// card fall back to its plain description.
const PenaltyType* penaltyTypeAt(const CSim* sim, int index)
{
    if (!sim || index < 0 || index >= sim->penaltyTypes.size())
        return nullptr;
    return sim->penaltyTypes.at(index);
}

}  // namespace

// Looks up the four players first, then fills the period, the colours and the texts by event kind.
// An id may name nobody, so each name is used only after its player was tested. An unknown kind
// leaves title and description empty but still gets its period, zone and players.
HighlightCard highlightCard(const GameEvent& event, const CSim* sim)
{
    HighlightCard card;
    const CPlayer* acting = CPlayer::get(event.m_iPlayer1);
    const CPlayer* second = CPlayer::get(event.m_iPlayer2);
    const CPlayer* third = CPlayer::get(event.m_iPlayer3);
    const CPlayer* goalie = CPlayer::get(event.m_iGoalieId);

    // The clock starts again in every period, so the card names the period beside the time: without it the times
    // of a column that runs over a period's end read out of order. The shoot-out has no clock.
    card.period = highlightPeriodText(event.m_nPeriod, event.m_nSituation);
    if (event.m_nPeriod != kShootoutPeriod)
        card.time = clockText(event.m_nTime, false);
    // Copied as recorded, without a range check: highlightZoneDot() is what turns a number outside
    // 1-24 into (0, 0).
    card.zone = event.m_nDetail3;
    card.actingTeam = sideTeam(acting, sim);
    // Without an acting team the card keeps the default colours of HighlightCard, a light text on
    // black.
    if (card.actingTeam) {
        card.primary = card.actingTeam->GetPrimaryColor();
        // A club whose two colours are both dark (or both light) still gets a caption that can be read.
        card.text = contrastTextColor(card.actingTeam->GetTextColor(), card.primary);
    }
    // Does not test its pointer, so each call has to stand behind a check of the same player.
    const auto last = [](const CPlayer* p) { return p->GetLastName(); };
    switch (event.m_nKind) {
    case 1:
        card.title = cardText("SHOT");
        card.description = acting && goalie ? cardText("%1 shot saved by %2").arg(last(acting), last(goalie))
                                             : cardText("Shot");
        break;
    case 2:
        card.title = cardText("GOAL");
        // Besides the title this flag opens the assists text at the end, which no other kind gets.
        card.goal = true;
        card.description = acting ? cardText("Goal by %1").arg(last(acting)) : cardText("Goal");
        break;
    case 3: {
        card.title = cardText("PENALTY");
        const PenaltyType* type = penaltyTypeAt(sim, event.m_nSubKind);
        const QString minutes = type ? QString::number(type->CreditedMinutes()) : QString();
        // All four values go into one arg() call, which replaces the places in a single pass; with
        // chained calls a "%2" inside a name would be taken for a place.
        card.description = acting && type ? cardText("%1 %2, %3 Min %4")
                                                .arg(last(acting), type->name, minutes, type->GetKindText())
                                          : cardText("Penalty");
        break;
    }
    case 4:
        card.title = QStringLiteral("SHOT MISSED");
        card.description = acting ? cardText("Shot missed by %1").arg(last(acting)) : cardText("Shot Missed");
        break;
    case 5:
        card.title = QStringLiteral("SHOT BLOCKED");
        card.description = acting && second ? cardText("%1 blocked shot from %2").arg(last(acting), last(second))
                                            : cardText("Shot Blocked");
        break;
    case 6:
        card.title = QStringLiteral("HIT");
        card.description = acting && second ? cardText("%1 hit %2").arg(last(acting), last(second)) : cardText("Hit");
        break;
    case 7:
        card.title = QStringLiteral("TAKEAWAY");
        card.description = acting ? cardText("Takeaway by %1").arg(last(acting)) : cardText("Takeaway");
        break;
    case 8:
        // The engine records takeaways and giveaways alike as turnovers (kind 8) in the gaining team's name, the
        // taker or the carrier first: a first player of the gaining team took the puck away.
        if (acting && card.actingTeam && card.actingTeam->GetId() == int(event.m_nTeamId)) {
            card.title = QStringLiteral("TAKEAWAY");
            card.description = cardText("Takeaway by %1").arg(last(acting));
        } else {
            // A first player from another team than the gaining one is the carrier who lost the
            // puck: with gaining team 7 and an acting team of id 12 the card reads as his
            // giveaway.
            card.title = QStringLiteral("GIVEAWAY");
            card.description = acting ? cardText("Giveaway by %1").arg(last(acting)) : cardText("Giveaway");
        }
        break;
    case 9:
        card.title = QStringLiteral("FACEOFF");
        card.description = acting && second ? cardText("%1 faceoff won against %2").arg(last(acting), last(second))
                                            : cardText("Faceoff");
        break;
    default:
        break;
    }
    if (acting) {
        card.actingName = acting->GetShortName();
        card.actingInfo = playerInfo(acting);
    }
    // The goalie comes before the second player, so a goal's card sets the scorer against the
    // goalie and leaves the passer to the assists text. When no goalie is found, the second player
    // takes this place too.
    const CPlayer* other = goalie ? goalie : second;
    if (other) {
        card.otherTeam = sideTeam(other, sim);
        card.otherName = other->GetShortName();
        card.otherInfo = playerInfo(other);
    }
    // On a goal the second and third players are the assists. A second player alone gives only the
    // A1 part; a third without a second gives no text.
    if (card.goal && second) {
        // The jersey numbers are turned into strings because the arg() form that fills several
        // places at once takes strings.
        card.assists = third ? cardText("A1: %1 #%2, A2: %3 #%4")
                                   .arg(last(second), QString::number(second->JerseyNumber), last(third),
                                        QString::number(third->JerseyNumber))
                             : cardText("A1: %1 #%2").arg(last(second), QString::number(second->JerseyNumber));
    }
    return card;
}

// The overtime number counts for period 4 only: (4, 1) gives "OT", (4, 3) gives "OT 3", and (2, 3)
// is still "2nd".
QString highlightPeriodText(int period, int overtime)
{
    switch (period) {
    case 1:
        return cardText("1st");
    case 2:
        return cardText("2nd");
    case 3:
        return cardText("3rd");
    case kOvertimePeriod:
        // The engine numbers its overtimes from 1; a record that counts from 0 holds the first overtime too.
        return overtime > 1 ? cardText("OT %1").arg(overtime) : cardText("OT");
    case kShootoutPeriod:
        return cardText("Shootout");
    default:
        return QString();
    }
}

QPoint highlightZoneDot(int zone)
{
    // The zones run down each column and then on to the next column to the right, so zones 1-3 are
    // the leftmost three. The furthest corners are x = 117 and y = 48, which keeps a 20 pixel dot
    // within 137 x 68 of the 140 x 70 picture.
    static const QPoint dots[24] = {{7, 15},   {7, 25},   {7, 47},   {15, 3},   {15, 25},  {15, 48},
                                    {33, 3},   {33, 25},  {33, 48},  {51, 3},   {51, 25},  {51, 48},
                                    {70, 3},   {70, 25},  {70, 48},  {89, 3},   {89, 25},  {89, 48},
                                    {106, 3},  {106, 25}, {106, 48}, {117, 15}, {117, 25}, {117, 47}};
    if (zone < 1 || zone > 24)
        return {0, 0};
    // Zones count from 1 and the table from 0: zone 5 reads dots[4], the point (15, 25).
    return dots[zone - 1];
}

// The code picks the group of texts; outcome and detail refine it only in the cases that look at
// them. Codes 7, 8, 9 and 14, for example, give the same text whatever the other two hold.
QString stoppageText(int code, int outcome, int detail)
{
    const auto in = [](int value, std::initializer_list<int> list) {
        for (int v : list)
            if (v == value)
                return true;
        return false;
    };
    switch (code) {
    case -1:
        return stoppageTr("Start of Period");
    case 0:
    case 10:
        // The tests run in order and the first match wins, so the order matters where outcome and
        // detail disagree: outcome 3 with detail 14 reads "Goal", not the blocked shot.
        if (outcome == 5 || in(detail, {13, 14, 25}))
            return stoppageTr("Goal");
        if (outcome == 20 || in(detail, {21, 22, 28}))
            return stoppageTr("Goalie held on Puck");
        if (outcome == 17 || in(detail, {18, 19, 27}))
            return stoppageTr("Goalie deflected Puck over Glass");
        if (outcome == 3)
            return stoppageTr("Shot blocked, deflected Puck over Glass");
        return QString();
    case 1:
    case 2:
        return stoppageTr("Penalty");
    // Codes 5, 12 and 13 do not settle the text by themselves: without the outcome they ask for,
    // the result is empty.
    case 5:
        return outcome == 7 || outcome == 8 ? stoppageTr("Penalty") : QString();
    case 6:
        if (outcome == 29)
            return stoppageTr("Faceoff - New Faceoff player home side");
        if (outcome == 30)
            return stoppageTr("Faceoff - New Faceoff player away side");
        if (outcome == 31)
            return stoppageTr("Faceoff - New Faceoff players both sides");
        // The plain text serves every outcome other than 29, 30 and 31, which return above.
        return stoppageTr("Faceoff");
    case 7:
        return stoppageTr("Offside");
    case 8:
        return stoppageTr("Frozen Puck");
    case 9:
        return stoppageTr("Puck In Crowd");
    case 12:
        return outcome == 9 ? stoppageTr("Puck dumped-in, deflected out of play") : QString();
    case 13:
        return outcome == 10 ? stoppageTr("Puck cleared, deflected out of play") : QString();
    case 14:
        return stoppageTr("Icing");
    default:
        return QString();
    }
}
