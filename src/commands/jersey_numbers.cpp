// The jersey number choices' rules: the player's preference, the numbers on offer, the reactions and the answers
// to number requests.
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

constexpr uint16_t kHighestNumber = 99;
constexpr int32_t kNumberTakenDays = 60;
constexpr int32_t kNumberDeniedDays = 30;
constexpr int32_t kNumberDeniedInsistedDays = 60;
constexpr int32_t kNumberRequestDays = 30;
constexpr uint16_t kMostGreed = 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("AssignNumbersDialog", text);
}

double draw()
{
    return g_Random.rand();
}

bool wornInClub(const CPlayer* player, const CTeam& club)
{
    return player && !player->IsSlotFree() && !player->retired && player->teamId == club.GetId();
}

// Numbers the later pending players want: not offered to the first one, or both would be told to take them.
bool desiredByOthers(const QList<CPlayer*>& pending, uint16_t number)
{
    for (int i = 1; i < pending.size(); ++i)
        if (pending.at(i) && pending.at(i)->NumberProposal == number)
            return true;
    return false;
}

QString honouredNamesOf(const CTeam& club, uint16_t number)
{
    QString names;
    for (const RetiredNumber& entry : club.retiredNumbers) {
        if (entry.number != number || entry.kind != RetiredNumber::Honoured)
            continue;
        const CPlayer* person = entry.Person();
        if (!person)
            continue;
        if (!names.isEmpty())
            names += tr("and ");
        names += person->GetFullName() + QLatin1Char(' ');
    }
    return names.trimmed();  // no blank before the sentence's full stop
}

NumberPreference preferenceOf(const CPlayer& player, const AssignNumberView& view, int32_t leagueId)
{
    const double age = player.GetAge();
    const double professionalism = player.Professionalism;
    const double score = age - professionalism + 21.0 + 2.0 * player.Ability;
    const bool holderBehind = view.holder && view.holder->GetLeagueGames(leagueId) < player.GetLeagueGames(leagueId) &&
                              view.holder->GetAge() < player.GetAge();
    const bool open = !view.unofficiallyRetired && !view.holder;
    bool insists = false;
    bool clear = false;
    if (view.desired == player.PreferredNumber) {
        if (view.unofficiallyRetired)
            insists = score > 65.0;
        if (!insists && view.holder && holderBehind)
            insists = draw() * 20.0 + 1.0 > professionalism;
        if (!insists && open)
            insists = draw() * 20.0 + 1.0 < professionalism;
        if (!insists)
            clear = true;
    } else {
        if (view.unofficiallyRetired)
            clear = score > 75.0;
        if (!clear && view.holder && holderBehind)
            insists = draw() * 10.0 + 1.0 > professionalism;
        if (!insists && open)
            insists = draw() * 20.0 + 1.0 < professionalism;
        if (!clear && open)
            clear = draw() * 20.0 + 1.0 < professionalism;
    }
    if (clear)
        return NumberPreference::ClearPreference;
    return insists ? NumberPreference::Insists : NumberPreference::DoesNotCare;
}

void lowerFans(CTeam& club)
{
    if (club.fans > 0)
        --club.fans;
}

}  // namespace

QString jerseyNumberLabel(uint16_t number, bool desired)
{
    const QString text = number < 10 ? QStringLiteral("#0%1").arg(number) : QStringLiteral("#%1").arg(number);
    return desired ? tr("Desired Number (%1)").arg(text) : text;
}

QList<CPlayer*> playersWithoutNumber(const CTeam& club)
{
    QList<CPlayer*> players;
    club.CollectPlayersWithoutNumber(players);
    return players;
}

AssignNumberView assignNumberView(const CTeam& club, const QList<CPlayer*>& pending)
{
    AssignNumberView view;
    if (pending.isEmpty() || !pending.first())
        return view;
    CPlayer& player = *pending.first();
    view.player = &player;
    view.desired = uint16_t(std::clamp<int32_t>(player.NumberProposal, 0, kHighestNumber));
    view.retired = view.desired != 0 && club.IsNumberRetired(view.desired);
    view.unofficiallyRetired = view.desired != 0 && !view.retired && club.IsNumberUnofficiallyRetired(view.desired);
    view.offersDesired = view.desired != 0 && !view.retired;
    if (view.offersDesired)
        for (CPlayer* other : qAsConst(g_PlayerList))
            if (other != &player && wornInClub(other, club) && other->JerseyNumber == view.desired) {
                view.holder = other;
                break;
            }
    if (view.offersDesired)
        view.preference = preferenceOf(player, view, club.GetLeagueId());

    QString text;
    if (view.offersDesired)
        text = tr("Please choose a number for %1. He would prefer number %2.")
                   .arg(player.GetFullName())
                   .arg(view.desired) +
               QStringLiteral("<br><br>");
    else
        text = tr("Please choose a number for %1.").arg(player.GetFullName()) + QStringLiteral("<br><br>");
    if (view.offersDesired) {
        switch (view.preference) {
        case NumberPreference::ClearPreference:
            text += tr("He does have a clear preference for this number, so unless there's a good reason for not "
                       "giving it to him, he may become irritated with you.");
            break;
        case NumberPreference::Insists:
            text += tr("He absolutely insists that he get this number, and may become very upset if he doesn't.");
            break;
        case NumberPreference::DoesNotCare:
            text += tr("He has indicated that he doesn't really care about what number he gets, so choosing a "
                       "different one is unlikely to bother him.");
            break;
        }
    }
    if (view.holder)
        text += QStringLiteral("<br><br>") +
                tr("This number already belongs to %1.  If you give it to %2, %3 may get upset.")
                    .arg(view.holder->GetFullName(), player.GetFullName(), view.holder->GetFullName());
    if (view.unofficiallyRetired) {
        view.honouredNames = honouredNamesOf(club, view.desired);
        text += QStringLiteral("<br><br>") +
                tr("While this number is not retired, it isn't normally assigned to players in honour of %1. If you "
                   "give it to %2, your owner may not be happy with you when he has to deal with the fan response.")
                    .arg(view.honouredNames, player.GetFullName());
    }
    view.hint = text;
    for (uint16_t n = 1; n <= kHighestNumber; ++n)
        if (n != view.desired && club.IsJerseyNumberAvailable(n) && !desiredByOthers(pending, n))
            view.otherNumbers.append(n);
    return view;
}

bool mayAssignNumber(const CTeam& club, const AssignNumberView& view, const QList<CPlayer*>& pending,
                     uint16_t number)
{
    if (!view.player || number < 1 || number > kHighestNumber || club.IsNumberRetired(number))
        return false;
    if (number == view.desired)
        return view.offersDesired;
    return view.otherNumbers.contains(number) || (club.IsJerseyNumberAvailable(number) && !desiredByOthers(pending, number));
}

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
            if (draw() * 10.0 + 1.0 > club.fans) {
                lowerFans(club);
                lines << tr("The fans have expressed their outrage over the reassignment and implied slight of their "
                            "team's history. This may have an impact on attendance.");
            } else {
                lines << tr("Fan reaction to the decision has been muted and will likely not have any long-term "
                            "effects.");
            }
            if (manager && draw() * 20.0 + 1.0 > manager->selfPreservation) {
                lowerFans(club);
                lines << tr("Your owner is not pleased with the way the way you handled this decision, and you get "
                            "the feeling that your job is a little less safe.");
            }
            club.RemoveUnofficialRetiredNumber(view.desired);
        }
        // A teammate wearing the number gives it up: two players of a club never wear one number.
        if (CPlayer* holder = view.holder) {
            lines << tr("You have given %1's number to %2.").arg(holder->GetFullName(), player.GetFullName());
            const int tolerance = (player.GetLeagueGames(leagueId) - holder->GetLeagueGames(leagueId)) / 100 +
                                  int(holder->Professionalism) - int(holder->GetAge()) + int(player.GetAge());
            if (draw() * 20.0 + 1.0 > tolerance || view.desired == holder->PreferredNumber) {
                lines << tr("Your assistants report that %1 is very unhappy that his number was given to someone "
                            "else.")
                             .arg(holder->GetLastName());
                holder->AddHappinessModifier(kNumberTakenEvent, kNumberTakenDays);
            } else {
                lines << tr("%1 doesn't seem to be particularly concerned about his number change.")
                             .arg(holder->GetLastName());
            }
            holder->JerseyNumber = 0;
            bool tookPreferred = false;
            for (uint16_t n = 1; n <= kHighestNumber; ++n) {
                if (n == view.desired || !club.IsJerseyNumberAvailable(n) || desiredByOthers(pending, n))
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
    player.NumberProposal = 0;  // settled
    reaction.text = lines.join(QStringLiteral("<br>"));
    return reaction;
}

QList<CPlayer*> numberChangeRequests(const CTeam& club)
{
    QList<CPlayer*> players;
    club.CollectNumberChangeRequests(players);
    return players;
}

QString numberChangeQuestion(const CPlayer& player)
{
    return QCoreApplication::translate("ChangeNumbersDialog", "%1 would like to change his number to %2. Do you agree?")
        .arg(player.GetFullName())
        .arg(player.NumberProposal);
}

void agreeToNumberChange(const CTeam& club, CPlayer& player)
{
    const int32_t wanted = player.NumberProposal;
    player.NumberProposal = 0;  // answered
    // The number may have been taken or retired since he asked: then nothing is given.
    if (wanted < 1 || wanted > kHighestNumber || !club.IsJerseyNumberAvailable(uint16_t(wanted)))
        return;
    player.JerseyNumber = uint16_t(wanted);
    if (draw() * 20.0 + 1.0 > player.Greed)
        player.AddHappinessModifier(kNewNumberEvent, kNumberRequestDays);
    else if (draw() * 25.0 + 1.0 > player.GetAge())
        player.Greed = std::min<uint16_t>(kMostGreed, uint16_t(player.Greed + 1));
}

void refuseNumberChange(CPlayer& player)
{
    player.NumberProposal = 0;  // answered
    if (draw() * 20.0 + 1.0 > player.Greed)
        player.AddHappinessModifier(kNewNumberRefusedEvent, kNumberRequestDays);
}

void reopenNumbersLetter(int messageId)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (messageId < 0 || !g_DATABASE || !manager)
        return;
    if (MessageLink* link = g_DATABASE->FindMessageLink(messageId, manager->GetId()))
        link->done = false;
}

void settleNumbersLetters(const CTeam& club)
{
    if (playersWithoutNumber(club).isEmpty())
        SettleNumbersNeededLetters(&club);
}
