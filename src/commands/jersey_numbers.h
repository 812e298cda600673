// The jersey number choices of the human club without a window: for each player without a number how much he
// wants his number, the numbers the manager may give, and how the player, a teammate who loses his number, the
// fans and the owner react; and the answers to the players' requests for another number. Every draw comes from
// the program-wide generator in a fixed order.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CPlayer;
class CTeam;

// Happiness events of the number choices and how long each is felt.
constexpr uint16_t kNumberTakenEvent = 36;
constexpr uint16_t kNumberDeniedEvent = 37;
constexpr uint16_t kNumberDeniedInsistedEvent = 38;
constexpr uint16_t kNewNumberEvent = 39;
constexpr uint16_t kNewNumberRefusedEvent = 40;

enum class NumberPreference { DoesNotCare, Insists, ClearPreference };

// "#07", "#23"; with `desired` "Desired Number (#07)".
QString jerseyNumberLabel(uint16_t number, bool desired = false);

// The view of the first pending player.
struct AssignNumberView {
    CPlayer* player = nullptr;
    CPlayer* holder = nullptr;       // the teammate wearing the desired number
    uint16_t desired = 0;
    bool unofficiallyRetired = false;  // the club honours the number for a former player
    bool retired = false;              // the club has retired the number: it is never given
    NumberPreference preference = NumberPreference::DoesNotCare;
    QString honouredNames;
    QString hint;                   // the question with the preference and the warnings
    bool offersDesired = false;     // the desired number is one the manager may give
    QList<uint16_t> otherNumbers;   // every other number he may get, ascending
};

// The players without a number, each with his desired number (the club's collector).
QList<CPlayer*> playersWithoutNumber(const CTeam& club);
// The view of the first of the pending players; draws for the preference. Empty (no player) when none is pending.
AssignNumberView assignNumberView(const CTeam& club, const QList<CPlayer*>& pending);
// Whether the manager may give the player that number now: 1 to 99, not retired by the club, and either free or
// the desired number (a holder then loses it).
bool mayAssignNumber(const CTeam& club, const AssignNumberView& view, const QList<CPlayer*>& pending,
                     uint16_t number);

// What follows the number given to the view's player.
struct AssignReaction {
    QString text;
    bool holderChooses = false;        // the holder lost his number and waits for one from the list
    QList<uint16_t> holderNumbers;     // the numbers he may choose from
};
// Runs the reactions to the number the view's player now wears: his mood, and with the desired number the fans
// and owner (an honoured number, whose honours then end) or the holder (who loses his number and takes his
// preferred one when free).
AssignReaction reactToNumber(CTeam& club, AssignNumberView& view, const QList<CPlayer*>& pending,
                             const CPersonal* manager);

// The players' standing requests for another number (the club's collector).
QList<CPlayer*> numberChangeRequests(const CTeam& club);
QString numberChangeQuestion(const CPlayer& player);
// Yes: he takes the requested number when it is still free and not retired; his mood or his greed reacts. No: he
// may be upset. Either way the request is answered.
void agreeToNumberChange(const CTeam& club, CPlayer& player);
void refuseNumberChange(CPlayer& player);

// CANCEL while players still wait for a number: the letter `messageId` may be answered again (-1 none).
void reopenNumbersLetter(int messageId);
// The dialog is done: once every player of the club wears a number, none of its letters about players without
// one waits for an answer any more (an older letter would stop the next runs for nothing to answer).
void settleNumbersLetters(const CTeam& club);
