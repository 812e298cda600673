// The jersey number dialogs' rules: the number labels, the players who wait for a number or ask for another one,
// and the view of the first pending player with his preference and the numbers on offer.
#include "app/dialogs/jersey_number_choices.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

constexpr uint16_t kHighestNumber = kHighestJerseyNumber;

QString tr(const char* text)
{
    return QCoreApplication::translate("AssignNumbersDialog", text);
}

// Draws from the shared g_Random, so adding, dropping or reordering calls changes what later draws
// return.
double draw()
{
    return g_Random.rand();
}

bool wornInClub(const CPlayer* player, const CTeam& club)
{
    return player && !player->IsSlotFree() && !player->retired && player->teamId == club.GetId();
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
        // Each name already ends in a blank, so "and " follows it directly: two people give "Name
        // One and Name Two".
        if (!names.isEmpty())
            names += tr("and ");
        names += person->GetFullName() + QLatin1Char(' ');
    }
    return names.trimmed();  // no blank before the sentence's full stop
}

// Reads desired, holder and unofficiallyRetired from the view, so these must be filled in first.
// Conditions stand before the draws, so a random number is taken just where a rule needs one.
NumberPreference preferenceOf(const CPlayer& player, const AssignNumberView& view, int32_t leagueId)
{
    const double age = player.GetAge();
    const double professionalism = player.Professionalism;
    // Age and ability raise the score, professionalism lowers it: age 34, professionalism 5 and
    // ability 10 give 34 - 5 + 21 + 20 = 70, enough for the limit of 65 below but not for 75.
    const double score = age - professionalism + 21.0 + 2.0 * player.Ability;
    // The holder must have fewer games in this league and also be younger; a tie in either is not
    // enough.
    const bool holderBehind = view.holder && view.holder->GetLeagueGames(leagueId) < player.GetLeagueGames(leagueId) &&
                              view.holder->GetAge() < player.GetAge();
    const bool open = !view.unofficiallyRetired && !view.holder;
    bool insists = false;
    bool clear = false;
    // When the number is his lasting preference, the result is Insists or ClearPreference, never
    // DoesNotCare.
    if (view.desired == player.PreferredNumber) {
        if (view.unofficiallyRetired)
            insists = score > 65.0;
        // Low professionalism makes him more likely to claim a number from its holder; for an open
        // number, below, high professionalism does.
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
    // Both flags can be set only for an open number that is not his lasting preference;
    // ClearPreference then wins.
    if (clear)
        return NumberPreference::ClearPreference;
    return insists ? NumberPreference::Insists : NumberPreference::DoesNotCare;
}

}  // namespace

QString jerseyNumberLabel(uint16_t number, bool desired)
{
    // One digit is padded: 7 gives "#07", 23 gives "#23".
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
    // With nobody pending the view stays at its defaults.
    if (pending.isEmpty() || !pending.first())
        return view;
    CPlayer& player = *pending.first();
    view.player = &player;
    // Clamped before narrowing, because a cast alone would turn -1 into 65535. From here on 0
    // means no desired number, and a proposal above the highest number becomes the highest.
    view.desired = uint16_t(std::clamp<int32_t>(player.NumberProposal, 0, kHighestNumber));
    view.retired = view.desired != 0 && club.IsNumberRetired(view.desired);
    // Tested only when the number is not officially retired, so the two flags are never both set.
    view.unofficiallyRetired = view.desired != 0 && !view.retired && club.IsNumberUnofficiallyRetired(view.desired);
    view.offersDesired = view.desired != 0 && !view.retired;
    // The player himself is passed over, and the first other wearer in list order becomes the
    // holder. This has to run before preferenceOf, which reads the holder.
    if (view.offersDesired)
        for (CPlayer* other : qAsConst(g_PlayerList))
            if (other != &player && wornInClub(other, club) && other->JerseyNumber == view.desired) {
                view.holder = other;
                break;
            }
    // The preference can depend on random draws, so a second view of the same player may answer
    // differently. The text below uses the value stored here.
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
    // The three names go into one arg call, which fills all places in a single pass, so a percent
    // sign in a name is not taken for a placeholder.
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
    // Starts at 1, so 0 is never offered. The desired number is left out because offersDesired
    // stands for it, and numbers that numberDesiredByOthers reports among the pending players are
    // held back.
    for (uint16_t n = 1; n <= kHighestNumber; ++n)
        if (n != view.desired && club.IsJerseyNumberAvailable(n) && !numberDesiredByOthers(pending, n))
            view.otherNumbers.append(n);
    return view;
}

QList<CPlayer*> numberChangeRequests(const CTeam& club)
{
    QList<CPlayer*> players;
    club.CollectNumberChangeRequests(players);
    return players;
}

QString numberChangeQuestion(const CPlayer& player)
{
    // Names its translation context directly, since the tr helper above looks texts up under
    // "AssignNumbersDialog".
    return QCoreApplication::translate("ChangeNumbersDialog", "%1 would like to change his number to %2. Do you agree?")
        .arg(player.GetFullName())
        .arg(player.NumberProposal);
}
