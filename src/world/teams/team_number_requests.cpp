// CTeam: the players' requests for other jersey numbers at the season's start, and the reminder of players
// without a number.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/roster_letters.h"
#include "world/club_members.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace {

// Happiness events of a granted and a refused number request, and how long each is felt.
constexpr uint16_t kNumberGranted = 39;
constexpr uint16_t kNumberRefused = 40;
constexpr int32_t kNumberReactionDays = 30;

}  // namespace

void CTeam::KiHandleNumberRequests()
{
    // Last season's unanswered requests lapse: the requests stand until answered and are kept with the world.
    for (const int32_t place : playerPlacesOfClub(id)) {
        CPlayer* player = g_PlayerList.value(place);
        if (player && player->teamId == id && player->JerseyNumber != 0)
            player->NumberProposal = 0;
    }
    // ... and so do the letters that asked about them, or a letter of a season gone would wait for an answer
    // no dialog can give.
    if (humanTeam)
        LapseNumberRequestsLetters(this);
    QList<CPlayer*> requests;
    BuildNumberChangeProposals(requests);
    const bool computerDecides = !humanTeam || IsAiControlled(TASK_ROSTER_MOVES);
    const CPersonal* manager = CPersonal::get(GetGeneralManager());
    QList<CPlayer*> asking;
    for (CPlayer* player : qAsConst(requests)) {
        const uint16_t wanted = player ? player->NumberProposal : 0;
        if (wanted == 0 || (player->IsSkater() && wanted <= 1)) {
            if (player)
                player->NumberProposal = 0;
            continue;
        }
        asking.append(player);
        if (!computerDecides || !manager)
            continue;
        const double draw = 1.0 + 20.0 * (double(g_Random.randInt()) / 4294967295.0);
        if (draw < double(manager->playerManagement)) {
            player->JerseyNumber = wanted;
            player->AddHappinessModifier(kNumberGranted, kNumberReactionDays);
        } else {
            player->AddHappinessModifier(kNumberRefused, kNumberReactionDays);
        }
        player->NumberProposal = 0;  // answered
    }
    // Only a manager who handles his roster moves himself is asked: the computer has answered every request.
    if (humanTeam && !computerDecides && !asking.isEmpty())
        PostNumberRequestsMessage(this, asking);
}

void CTeam::CheckMissingNumbers()
{
    QList<CPlayer*> players;
    QString text;
    BuildNumberAssignmentText(players, text);
    // One letter waits at a time: its dialog takes every player still without a number, so a letter a day would
    // only leave more letters for the manager to answer once the numbers are given. A player who came without a
    // number after the letter was written (signed, called up, drafted onto the club) is not named in it, and the
    // manager, who may have read it long ago, is not asked about him: the old letter gives way to a new one that
    // names them all.
    if (players.isEmpty())
        return;
    if (NumbersNeededLetterWaits(this)) {
        if (NumbersNeededLetterNamesAll(this, players))
            return;
        SettleNumbersNeededLetters(this);
    }
    // One line per player with a proposal, in the collector's order; each ends with its break.
    QStringList lines = text.split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
    QList<QPair<CPlayer*, QString>> entries;
    int line = 0;
    for (CPlayer* player : qAsConst(players)) {
        if (player->NumberProposal != 0 && line < lines.size())
            entries.append({player, lines.at(line++) + QStringLiteral("<br>")});
        else  // nothing to propose: he is named all the same, for the manager to choose
            entries.append({player, player->GetLinkHtml(0) + QStringLiteral(" <br>")});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first->GetFullName() < b.first->GetFullName();
    });
    QString list;
    for (const auto& entry : qAsConst(entries))
        list += entry.second;
    PostNumbersNeededMessage(this, list);
}
