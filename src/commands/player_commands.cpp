// The user's commands on one player: his position, jersey number and roles.
#include "commands/player_commands.h"

#include "commands/jersey_numbers.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace commands {

namespace {

QString tr(const char* text)
{
    // Texts are looked up under the "PlayerCommands" context; under another name Qt would show the
    // untranslated source text.
    return QCoreApplication::translate("PlayerCommands", text);
}

}  // namespace

CommandResult setPlayerPosition(CPlayer& player, int position)
{
    if (position < 0 || position > 5)
        return CommandResult::refused(tr("There is no such position."));
    player.Position = position;
    return CommandResult::done();
}

CommandResult setJerseyNumber(CPlayer& player, int number)
{
    // Only the range is checked here. Whether the club can spare the number is settled before the
    // call, as assignLetterNumber does.
    if (number < 1 || number > 99)
        return CommandResult::refused(tr("A jersey number is from 1 to 99."));
    player.JerseyNumber = uint16_t(number);
    return CommandResult::done();
}

CommandResult clearJerseyNumber(CPlayer& player)
{
    // 0 lies outside the 1 to 99 that setJerseyNumber takes, so taking a number back needs its own
    // command.
    player.JerseyNumber = 0;
    return CommandResult::done();
}

CommandResult assignLetterNumber(const CTeam& club, const AssignNumberView& view, const QList<CPlayer*>& pending,
                                 int number)
{
    if (!view.player)
        return CommandResult::refused(tr("No player waits for a number."));
    // The range is tested before the cast to 16 bits: 65546 would otherwise wrap to 10 and be
    // judged as that number.
    if (number < 1 || number > 99 || !mayAssignNumber(club, view, pending, uint16_t(number)))
        return CommandResult::refused(tr("The club cannot give him that number."));
    return setJerseyNumber(*view.player, number);
}

CommandResult setPlayerRole(CPlayer& player, int role)
{
    if (role < 0 || role > 14)
        return CommandResult::refused(tr("There is no such role."));
    player.SetRole(role);
    return CommandResult::done();
}

CommandResult setPlayerSecondRole(CPlayer& player, int role)
{
    if (role < 0 || role > 8)
        return CommandResult::refused(tr("There is no such supplementary role."));
    player.SetSecondRole(role);
    return CommandResult::done();
}

CommandResult createPlayer(const CreatePlayerChoice& choice, CPlayer** created)
{
    // One blank name is enough to drop both: "John" with a last name of spaces gives a wholly
    // random name.
    const bool typed = !choice.randomName && !choice.firstName.trimmed().isEmpty() &&
                       !choice.lastName.trimmed().isEmpty();
    // An index outside the list gives a null nation, which is handed on to the generator as it is.
    const Nation* nation = g_NationList.value(choice.nationIndex, nullptr);
    auto* player = new CPlayer;
    // The id is his index in g_PlayerList, so it is taken before the append: with 500 players
    // listed he gets 500.
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    // Choices out of range are pulled to the nearest limit, not refused: quality 9 becomes 5, age
    // 12 becomes 14.
    player->GenerateFictionalPlayer(nullptr, nation, std::clamp(choice.position, 0, 5),
                                    uint16_t(std::clamp(choice.quality, 1, 5)),
                                    typed ? choice.firstName.trimmed() : QString(),
                                    typed ? choice.lastName.trimmed() : QString(), std::clamp(choice.age, 14, 40));
    if (const Nation* own = g_NationList.value(player->GetNationIndex(), nullptr))
        player->NationalTeamIndex = own->GetNationalTeamIndex();
    const int age = player->GetAge();
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || !league->IsActive() || league->m_iDraftIndex == -1)
            continue;
        player->SetLeagueRightsTeam(league->GetId(), -2);
        // A league whose entry draft takes only older players holds no entry for a younger one.
        const Draft* draft = g_DraftList.value(league->m_iDraftIndex, nullptr);
        // A minimum of 0 or less sets no limit. With a minimum of 18, a player of 17 has his -2
        // replaced by -1, while one of 18 keeps it.
        const bool tooYoung = draft && draft->m_iMinimumAgeOne > 0 && age < draft->m_iMinimumAgeOne;
        if (tooYoung)
            player->SetLeagueRightsTeam(league->GetId(), -1);
    }
    if (created)
        *created = player;
    return CommandResult::done();
}

}  // namespace commands
