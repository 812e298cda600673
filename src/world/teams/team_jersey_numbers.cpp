// CTeam: giving a player a free jersey number, the availability test of a number, and the number proposals of
// the number dialogs with their explanation text.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/players/player.h"
#include "world/players/preferred_number.h"
#include "world/stat_lines.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include <algorithm>

namespace {

constexpr uint16_t kHighestNumber = 99;

// Walking the lines from the newest to the oldest, each number met replaces the candidate, so the oldest line
// that shows a number decides; start when no line does.
template <class Line>
uint16_t historyNumber(const QList<Line*>& lines, uint16_t start)
{
    uint16_t candidate = start;
    for (int i = lines.size() - 1; i >= 0; --i)
        if (const Line* line = lines.at(i))
            if (numberWorn(*line) != 0)
                candidate = numberWorn(*line);
    return candidate;
}

uint16_t historyNumber(const CPlayer& player, uint16_t start)
{
    return player.IsSkater() ? historyNumber(player.SkaterSeasonLines, start)
                             : historyNumber(player.GoalieSeasonLines, start);
}

// 19 gives 91, 10 gives 1.
uint16_t reversedDigits(uint16_t number)
{
    uint16_t reversed = 0;
    for (; number > 0; number /= 10)
        reversed = uint16_t(reversed * 10 + number % 10);
    return reversed;
}

template <class Line>
bool playedRegularSeasonFor(const QList<Line*>& lines, int32_t teamId)
{
    for (const Line* line : lines)
        if (line && line->teamId == uint16_t(teamId) && line->gameKind == 1 && line->gamesPlayed > 0)
            return true;
    return false;
}

const QList<uint16_t>* typicalNumbers(const CPlayer& player)
{
    if (!g_WorldState)
        return nullptr;
    if (!player.IsSkater())
        return &g_WorldState->jersey_pool_goalies;
    return player.IsDefenceman() ? &g_WorldState->jersey_pool_defence : &g_WorldState->jersey_pool_forwards;
}

bool inPlay(const CPlayer* player)
{
    return player && !player->retired && !player->IsSlotFree();
}

bool isTypical(const CPlayer& player, uint16_t number)
{
    const QList<uint16_t>* typical = typicalNumbers(player);
    return typical && typical->contains(number);
}

int32_t leagueGames(const CPlayer& player, int32_t leagueId)
{
    return player.GetLeagueGames(leagueId);
}

// The nicer numbers a player may be offered, in order of preference: his preferred number (never 1 for a
// skater), its digits reversed for a skater, and the typical numbers of his position group.
QVector<uint16_t> proposalCandidates(const CPlayer& player)
{
    QVector<uint16_t> candidates;
    const uint16_t preferred = player.PreferredNumber;
    if (preferred != 0 && !(player.IsSkater() && preferred == 1))
        candidates.append(preferred);
    if (player.IsSkater() && preferred >= 10) {
        const uint16_t reversed = reversedDigits(preferred);
        if (reversed > 1)
            candidates.append(reversed);
    }
    if (const QList<uint16_t>* typical = typicalNumbers(player))
        for (uint16_t number : *typical)
            candidates.append(number);
    return candidates;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

}  // namespace

// Numbers worn by teammates (his own does not keep him from wearing it again; nor do the numbers of `skipped`,
// who are being numbered afresh) and numbers the team keeps: its retired and honoured numbers and those of former
// players whose rights it still holds.
QSet<uint16_t> CTeam::TakenJerseyNumbers(const CPlayer* player, const QSet<const CPlayer*>& skipped) const
{
    // Only the team's players and those whose rights it holds can keep a number from him: the two lists by team
    // hold all of them, in list order.
    const QVector<int32_t> places = unitedPlaces(playerPlacesOfClub(id), playerPlacesWithRightsOf(id));
    QSet<uint16_t> taken;
    for (const int32_t place : qAsConst(places)) {
        const CPlayer* other = g_PlayerList.at(place);
        if (!inPlay(other) || other == player || skipped.contains(other))
            continue;
        if (other->teamId == id) {
            taken.insert(other->JerseyNumber);
        } else if (leagueId >= 0 && other->FranchiseId != id && other->GetLeagueRightsTeam(leagueId) == id &&
                   (other->IsSkater() ? playedRegularSeasonFor(other->SkaterSeasonLines, id)
                                      : playedRegularSeasonFor(other->GoalieSeasonLines, id))) {
            taken.insert(other->JerseyNumber);
        }
    }
    for (const RetiredNumber& entry : qAsConst(retiredNumbers))
        taken.insert(entry.number);
    return taken;
}

void CTeam::PickJerseyNumber(CPlayer* player, const QSet<uint16_t>& taken) const
{
    const auto isFree = [&](uint16_t number) {
        return number != 0 && number <= kHighestNumber && !taken.contains(number) &&
               !(number == 1 && player->IsSkater());
    };

    if (humanTeam && !IsAiControlled(TASK_ROSTER_MOVES)) {
        const uint16_t number = historyNumber(*player, 0);
        player->JerseyNumber = isFree(number) ? number : 0;
        return;
    }

    QVector<uint16_t> candidates;
    candidates.append(player->PreferredNumber);
    const uint16_t history = historyNumber(*player, player->PreferredNumber);
    candidates.append(history);
    if (player->IsSkater() && history >= 10)
        candidates.append(reversedDigits(history));
    if (player->IsSkater() && player->JerseyNumber >= 10) {
        const uint16_t reversed = reversedDigits(player->JerseyNumber);
        candidates.append(reversed >= 2 ? reversed : 0);
    }
    if (const QList<uint16_t>* typical = typicalNumbers(*player))
        for (uint16_t number : *typical)
            candidates.append(number);
    for (uint16_t number = 2; number <= 98; ++number)
        candidates.append(number);

    for (uint16_t number : qAsConst(candidates))
        if (isFree(number)) {
            player->JerseyNumber = number;
            return;
        }
}

void CTeam::AssignJerseyNumber(CPlayer* player)
{
    if (!player)
        return;
    PickJerseyNumber(player, TakenJerseyNumbers(player, {}));
}

void CTeam::AssignJerseyNumbers(const QList<CPlayer*>& players)
{
    // As AssignJerseyNumber for each in turn, with the team's numbers read once instead of once per player:
    // those still to be numbered hold no number, so only the numbers handed out so far join the taken ones.
    QSet<const CPlayer*> batch;
    for (const CPlayer* player : players)
        if (player)
            batch.insert(player);
    QSet<uint16_t> taken = TakenJerseyNumbers(nullptr, batch);
    for (CPlayer* player : players) {
        if (!player)
            continue;
        player->JerseyNumber = 0;
        PickJerseyNumber(player, taken);
        if (inPlay(player) && player->teamId == id)
            taken.insert(player->JerseyNumber);
    }
}

bool CTeam::IsJerseyNumberAvailable(uint16_t number) const
{
    if (number < 1 || number > kHighestNumber)
        return false;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (inPlay(player) && player->teamId == id && player->JerseyNumber == number)
            return false;
    for (const RetiredNumber& entry : retiredNumbers)
        if (entry.number == number)
            return false;
    return true;
}

void CTeam::BuildNumberChangeProposals(QList<CPlayer*>& players) const
{
    QList<CPlayer*> candidates;
    for (const int32_t place : playerPlacesOfClub(id)) {
        CPlayer* player = g_PlayerList.value(place);
        if (!inPlay(player) || player->teamId != id)
            continue;
        const uint16_t number = player->JerseyNumber;
        if (number == player->PreferredNumber || number <= 35 || isTypical(*player, number))
            continue;
        player->sortValue = leagueGames(*player, leagueId);
        player->secondSortValue = player->GetAge();
        candidates.append(player);
    }
    // Most games first, the older player first on equal games.
    std::stable_sort(candidates.begin(), candidates.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue > b->sortValue;
        return a->secondSortValue > b->secondSortValue;
    });

    // IsJerseyNumberAvailable for every number tried, with the numbers worn at the club read in one pass: the
    // proposals change no one's number.
    QSet<uint16_t> worn;
    for (const int32_t place : playerPlacesOfClub(id)) {
        const CPlayer* player = g_PlayerList.value(place);
        if (inPlay(player) && player->teamId == id)
            worn.insert(player->JerseyNumber);
    }
    const auto available = [&](uint16_t number) {
        if (number < 1 || number > kHighestNumber || worn.contains(number))
            return false;
        for (const RetiredNumber& entry : retiredNumbers)
            if (entry.number == number)
                return false;
        return true;
    };
    QSet<uint16_t> proposed;
    for (CPlayer* player : qAsConst(candidates)) {
        QVector<uint16_t> numbers = proposalCandidates(*player);
        for (uint16_t number = 2; number <= 98; ++number)
            numbers.append(number);
        player->NumberProposal = 0;
        for (uint16_t number : qAsConst(numbers))
            if (!proposed.contains(number) && available(number)) {
                player->NumberProposal = number;
                proposed.insert(number);
                break;
            }
        players.append(player);
    }
}

void CTeam::CollectPlayersWithoutNumber(QList<CPlayer*>& players) const
{
    const int first = players.size();
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (inPlay(player) && player->teamId == id && player->JerseyNumber == 0)
            players.append(player);

    // A number proposed to one newcomer is not proposed to the next, or both would be told to take it; a retired
    // number is never proposed (an honoured one may be, the manager decides).
    QSet<uint16_t> proposed;
    for (int i = first; i < players.size(); ++i) {
        CPlayer* player = players.at(i);
        player->NumberProposal = 0;
        for (uint16_t number : proposalCandidates(*player)) {
            if (proposed.contains(number) || IsNumberRetired(number))
                continue;
            player->NumberProposal = number;
            proposed.insert(number);
            break;
        }
    }
}

void CTeam::CollectNumberChangeRequests(QList<CPlayer*>& players) const
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!inPlay(player) || player->teamId != id || player->JerseyNumber == 0)
            continue;
        const int32_t wanted = player->NumberProposal;
        if (wanted <= 0 || wanted > kHighestNumber || wanted == player->JerseyNumber)
            continue;
        if (IsJerseyNumberAvailable(uint16_t(wanted)))
            players.append(player);
    }
}

bool CTeam::IsNumberRetired(uint16_t number) const
{
    return std::any_of(retiredNumbers.cbegin(), retiredNumbers.cend(), [number](const RetiredNumber& entry) {
        return entry.number == number && entry.kind == RetiredNumber::Retired;
    });
}

bool CTeam::IsNumberUnofficiallyRetired(uint16_t number) const
{
    return std::any_of(retiredNumbers.cbegin(), retiredNumbers.cend(), [number](const RetiredNumber& entry) {
        return entry.number == number && entry.kind == RetiredNumber::Honoured;
    });
}

void CTeam::RemoveUnofficialRetiredNumber(uint16_t number)
{
    for (int i = retiredNumbers.size() - 1; i >= 0; --i)
        if (retiredNumbers.at(i).number == number && retiredNumbers.at(i).kind == RetiredNumber::Honoured)
            retiredNumbers.removeAt(i);
}

void CTeam::BuildNumberAssignmentText(QList<CPlayer*>& players, QString& text) const
{
    const int first = players.size();
    CollectPlayersWithoutNumber(players);
    for (int i = first; i < players.size(); ++i) {
        const CPlayer* player = players.at(i);
        const uint16_t number = uint16_t(player->NumberProposal);
        if (number == 0)
            continue;
        QList<const CPlayer*> honoured;
        for (const RetiredNumber& entry : retiredNumbers)
            if (entry.number == number && entry.kind == RetiredNumber::Honoured)
                if (const CPlayer* person = entry.Person())
                    honoured.append(person);
        const QString link = player->GetLinkHtml(0);
        if (honoured.isEmpty()) {
            const CPlayer* wearer = nullptr;
            for (const CPlayer* teammate : qAsConst(g_PlayerList))
                if (inPlay(teammate) && teammate->teamId == id && teammate->JerseyNumber == number) {
                    wearer = teammate;
                    break;
                }
            if (wearer)
                text += QStringLiteral("%1 %2 (currently worn by %3) <br>")
                            .arg(link, QString::number(number), wearer->GetLinkHtml(0));
            else
                text += QStringLiteral("%1 %2 <br>").arg(link, QString::number(number));
        } else {
            text += QStringLiteral("%1 %2, honoured for ").arg(link, QString::number(number));
            for (int h = 0; h < honoured.size(); ++h) {
                if (h > 0)
                    text += tr("and ");
                text += QStringLiteral("%1 ").arg(honoured.at(h)->GetLinkHtml(0));
            }
            text += QStringLiteral("<br>");
        }
    }
}

namespace {

// The games of the newest season line of his kind (goalie lines for a goalie); 0 without lines.
template <class Line>
int32_t lastLineGames(const QList<Line*>& lines)
{
    for (int i = lines.size() - 1; i >= 0; --i)
        if (const Line* line = lines.at(i))
            return line->gamesPlayed;
    return 0;
}

}  // namespace

void CTeam::AssignTeamJerseyNumbers()
{
    QSet<uint16_t> worn;
    QSet<uint16_t> reserved;
    QList<CPlayer*> players;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!inPlay(player))
            continue;
        if (player->teamId == id) {
            worn.insert(player->JerseyNumber);
            players.append(player);
        } else if (leagueId >= 0 && player->FranchiseId != id && player->GetLeagueRightsTeam(leagueId) == id &&
                   (player->IsSkater() ? playedRegularSeasonFor(player->SkaterSeasonLines, id)
                                       : playedRegularSeasonFor(player->GoalieSeasonLines, id))) {
            reserved.insert(player->JerseyNumber);
        }
    }
    for (const RetiredNumber& entry : qAsConst(retiredNumbers))
        reserved.insert(entry.number);

    for (CPlayer* player : qAsConst(players)) {
        player->sortValue = player->IsSkater() ? lastLineGames(player->SkaterSeasonLines)
                                               : lastLineGames(player->GoalieSeasonLines);
        player->secondSortValue = player->Ability;
    }
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue > b->sortValue;
        return a->secondSortValue > b->secondSortValue;
    });

    QSet<uint16_t> given;
    for (CPlayer* player : qAsConst(players)) {
        const bool skater = player->IsSkater();
        // No number is 0, and only goalies wear 1; the current number meets these rules too, it is only spared
        // the test against the numbers worn, which always hold it.
        const auto fitsRules = [&](uint16_t number) {
            return number != 0 && number <= kHighestNumber && !(skater && number == 1);
        };
        const auto usable = [&](uint16_t number) {
            return fitsRules(number) && !given.contains(number) && !reserved.contains(number) &&
                   !worn.contains(number);
        };
        const uint16_t current = player->JerseyNumber;
        uint16_t chosen = 0;
        if (fitsRules(current) && !given.contains(current) && !reserved.contains(current)) {
            chosen = current;
        } else {
            QVector<uint16_t> candidates;
            candidates.append(player->PreferredNumber);
            if (skater && player->PreferredNumber >= 10) {
                const uint16_t reversed = reversedDigits(player->PreferredNumber);
                candidates.append(reversed >= 2 ? reversed : 0);
            }
            if (skater && current >= 10) {
                const uint16_t reversed = reversedDigits(current);
                candidates.append(reversed >= 2 ? reversed : 0);
            }
            if (const QList<uint16_t>* typical = typicalNumbers(*player))
                for (uint16_t number : *typical)
                    candidates.append(number);
            for (uint16_t number = 2; number <= 98; ++number)
                candidates.append(number);
            for (uint16_t number : qAsConst(candidates))
                if (usable(number)) {
                    chosen = number;
                    break;
                }
        }
        if (chosen == 0)
            continue;  // nothing usable: he keeps his number, which stays free for the others
        player->JerseyNumber = chosen;
        given.insert(chosen);
    }
}
