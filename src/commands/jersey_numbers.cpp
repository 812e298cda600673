// The jersey number choices' world changes: the check of a number given, the reactions to it, the answers to
// number requests, the numbers letters, and the commands over them.
#include "commands/jersey_numbers.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "news/roster_letters.h"
#include "foundation/random_generator.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>

namespace {

constexpr uint16_t kHighestNumber = kHighestJerseyNumber;
constexpr int32_t kNumberTakenDays = 60;
constexpr int32_t kNumberDeniedDays = 30;
constexpr int32_t kNumberDeniedInsistedDays = 60;
constexpr int32_t kNumberRequestDays = 30;
// Ceiling for the greed that agreeToNumberChange may add to a player.
constexpr uint16_t kMostGreed = 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("AssignNumbersDialog", text);
}

// Each call moves the program-wide generator on by one, so an added, dropped or reordered call
// changes the outcome of every draw after it.
double draw()
{
    return g_Random.rand();
}

// Stops at 0, so two losses in one reaction cannot take the figure below it.
void lowerFans(CTeam& club)
{
    if (club.fans > 0)
        --club.fans;
}

}  // namespace

bool numberDesiredByOthers(const QList<CPlayer*>& pending, uint16_t number)
{
    // Entry 0 is the player being served, so his own proposal must not block him; the search
    // starts at 1 and skips null entries.
    for (int i = 1; i < pending.size(); ++i)
        if (pending.at(i) && pending.at(i)->NumberProposal == number)
            return true;
    return false;
}

bool mayAssignNumber(const CTeam& club, const AssignNumberView& view, const QList<CPlayer*>& pending,
                     uint16_t number)
{
    if (!view.player || number < 1 || number > kHighestNumber || club.IsNumberRetired(number))
        return false;
    // The desired number is decided by the view alone. It may still be on a teammate's back, so
    // the availability test below would wrongly turn it down.
    if (number == view.desired)
        return view.offersDesired;
    return view.otherNumbers.contains(number) || (club.IsJerseyNumberAvailable(number) && !numberDesiredByOthers(pending, number));
}

// Expects the new number to be in player.JerseyNumber already, since the comparison with
// view.desired picks the branch. The draws run in the order fans, owner, holder; a step that does
// not apply takes no draw.
AssignReaction reactToNumber(CTeam& club, AssignNumberView& view, const QList<CPlayer*>& pending,
                             const CPersonal* manager)
{
    AssignReaction reaction;
    if (!view.player)
        return reaction;
    CPlayer& player = *view.player;
    const int32_t leagueId = club.GetLeagueId();
    QStringList lines;
    if (view.offersDesired && player.JerseyNumber == view.desired) {
        lines << tr("He is happy to receive his chosen number.");
        if (view.unofficiallyRetired) {
            lines << tr("You have given number %1, which had been unofficially retired to honour %2.")
                         .arg(view.desired)
                         .arg(view.honouredNames);
            // The lower club.fans is, the likelier the outrage: a draw of 0.5 gives 6, which
            // angers the fans at 5 but not at 6.
            if (draw() * 10.0 + 1.0 > club.fans) {
                lowerFans(club);
                lines << tr("The fans have expressed their outrage over the reassignment and implied slight of their "
                            "team's history. This may have an impact on attendance.");
            } else {
                lines << tr("Fan reaction to the decision has been muted and will likely not have any long-term "
                            "effects.");
            }
            // Tested left to right, so no draw is used without a manager. A draw of 0.5 gives 11
            // and displeases the owner when selfPreservation is 10 or less. This can cost a second
            // point of fans on top of the one above.
            if (manager && draw() * 20.0 + 1.0 > manager->selfPreservation) {
                lowerFans(club);
                lines << tr("Your owner is not pleased with the way you handled this decision, and you get "
                            "the feeling that your job is a little less safe.");
            }
            club.RemoveUnofficialRetiredNumber(view.desired);
        }
        // A teammate wearing the number gives it up: two players of a club never wear one number.
        if (CPlayer* holder = view.holder) {
            lines << tr("You have given %1's number to %2.").arg(holder->GetFullName(), player.GetFullName());
            // Seniority counts in whole hundreds of league games. With 450 games against 120,
            // holder professionalism 12 and ages 24 for the holder and 31 for the player, the
            // tolerance is 3 + 12 - 24 + 31 = 22.
            const int tolerance = (player.GetLeagueGames(leagueId) - holder->GetLeagueGames(leagueId)) / 100 +
                                  int(holder->Professionalism) - int(holder->GetAge()) + int(player.GetAge());
            // A draw of 0.5 gives 11, so a tolerance of 22 leaves him calm and one of 8 does not.
            // Losing his preferred number upsets him whatever the draw, but the draw is still made
            // first.
            if (draw() * 20.0 + 1.0 > tolerance || view.desired == holder->PreferredNumber) {
                lines << tr("Your assistants report that %1 is very unhappy that his number was given to someone "
                            "else.")
                             .arg(holder->GetLastName());
                holder->AddHappinessModifier(kNumberTakenEvent, kNumberTakenDays);
            } else {
                lines << tr("%1 doesn't seem to be particularly concerned about his number change.")
                             .arg(holder->GetLastName());
            }
            // 0 means no number. It stays that way unless the search below finds his preferred
            // number free.
            holder->JerseyNumber = 0;
            bool tookPreferred = false;
            // Collects the free numbers in ascending order until his preferred one turns up. If
            // that is 9 and free, the numbers gathered from 1 to 8 are dropped after the loop,
            // because he no longer has a choice to make.
            for (uint16_t n = 1; n <= kHighestNumber; ++n) {
                if (n == view.desired || !club.IsJerseyNumberAvailable(n) || numberDesiredByOthers(pending, n))
                    continue;
                if (n == holder->PreferredNumber) {
                    holder->JerseyNumber = n;
                    lines << tr("Since you've taken his old number away, %1 has insisted that he be given number %2.")
                                 .arg(holder->GetLastName())
                                 .arg(n);
                    tookPreferred = true;
                    break;
                }
                reaction.holderNumbers.append(n);
            }
            reaction.holderChooses = !tookPreferred;
            if (tookPreferred)
                reaction.holderNumbers.clear();
        }
    } else {
        // Insisting uses the wider range, so it upsets more players: at professionalism 10 a draw
        // of 0.5 gives 8.5 for a clear preference (no effect) and 13.5 for an insisting player
        // (upset). A player who does not care uses no draw.
        const double professionalism = player.Professionalism;
        QString line = tr("He seems fine with the number assigned to him.");
        if (view.preference == NumberPreference::ClearPreference && draw() * 15.0 + 1.0 > professionalism) {
            line = tr("He's a bit upset that he didn't get he number he wanted.");
            player.AddHappinessModifier(kNumberDeniedEvent, kNumberDeniedDays);
        } else if (view.preference == NumberPreference::Insists && draw() * 25.0 + 1.0 > professionalism) {
            line = tr("He's incensed that you didn't give him the number he wanted.");
            player.AddHappinessModifier(kNumberDeniedInsistedEvent, kNumberDeniedInsistedDays);
        }
        lines << line;
    }
    // Cleared after either branch, so numberDesiredByOthers no longer counts his wish against
    // anybody else.
    player.NumberProposal = 0;  // settled
    reaction.text = lines.join(QStringLiteral("<br>"));
    return reaction;
}

void agreeToNumberChange(const CTeam& club, CPlayer& player)
{
    // Copied out first, because the request is cleared before the checks that may return early.
    const int32_t wanted = player.NumberProposal;
    player.NumberProposal = 0;  // answered
    // The number may have been taken or retired since he asked: then nothing is given.
    if (wanted < 1 || wanted > kHighestNumber || !club.IsJerseyNumberAvailable(uint16_t(wanted)))
        return;
    player.JerseyNumber = uint16_t(wanted);
    // A modest player is pleased, a greedy one may grow greedier, and the second draw happens only
    // when the first fails. At greed 15, a first draw of 0.5 gives 11 and fails; a second of 0.8
    // gives 21, so a player of 19 goes to greed 16 while one of 30 stays at 15.
    if (draw() * 20.0 + 1.0 > player.Greed)
        player.AddHappinessModifier(kNewNumberEvent, kNumberRequestDays);
    else if (draw() * 25.0 + 1.0 > player.GetAge())
        player.Greed = std::min<uint16_t>(kMostGreed, uint16_t(player.Greed + 1));
}

void refuseNumberChange(CPlayer& player)
{
    player.NumberProposal = 0;  // answered
    // Here low greed means more hurt: a draw of 0.5 gives 11, which upsets a player with greed 5
    // and leaves one with greed 12 unmoved.
    if (draw() * 20.0 + 1.0 > player.Greed)
        player.AddHappinessModifier(kNewNumberRefusedEvent, kNumberRequestDays);
}

// The link is looked up for this letter and the current manager together; when there is none,
// nothing changes.
void reopenNumbersLetter(int messageId)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (messageId < 0 || !g_DATABASE || !manager)
        return;
    if (MessageLink* link = g_DATABASE->FindMessageLink(messageId, manager->GetId()))
        link->done = false;
}

// A single player without a number is enough to leave the letters open.
void settleNumbersLetters(const CTeam& club)
{
    QList<CPlayer*> withoutNumber;
    club.CollectPlayersWithoutNumber(withoutNumber);
    if (withoutNumber.isEmpty())
        SettleNumbersNeededLetters(&club);
}

namespace commands {

CommandResult reactToGivenNumber(CTeam& club, AssignNumberView& view, const QList<CPlayer*>& pending,
                                 const CPersonal* manager, AssignReaction* reaction)
{
    // Checked here because reactToNumber answers a missing player with an empty reaction, which
    // the caller could not tell from a real one.
    if (!view.player)
        return CommandResult::refused(QCoreApplication::translate("PlayerCommands", "No player waits for a number."));
    // Runs even when the caller passes no `reaction`, as the changes to the players and the club
    // are the point of the call.
    const AssignReaction done = reactToNumber(club, view, pending, manager);
    if (reaction)
        *reaction = done;
    return CommandResult::done();
}

CommandResult answerNumberRequest(const CTeam& club, CPlayer& player, bool agreed)
{
    if (agreed)
        agreeToNumberChange(club, player);
    else
        refuseNumberChange(player);
    return CommandResult::done();
}

CommandResult reopenNumbersLetterOf(int messageId)
{
    reopenNumbersLetter(messageId);
    return CommandResult::done();
}

CommandResult settleNumbersLettersOf(const CTeam& club)
{
    settleNumbersLetters(club);
    return CommandResult::done();
}

}  // namespace commands
