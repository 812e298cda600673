// The jersey number choices' world changes: the check of a number the manager gives a player waiting for one, how
// the player, a teammate who loses his number, the fans and the owner react, the answers to the players' requests
// for another number, the numbers letters, and the user's commands over them. What the dialogs show (the labels,
// the pending players, the first one's preference and the numbers on offer) is their rules'
// (app/dialogs/jersey_number_choices.h). Every draw comes from the program-wide generator in a fixed order.
#pragma once

#include "commands/command_result.h"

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

constexpr uint16_t kHighestJerseyNumber = 99;

enum class NumberPreference { DoesNotCare, Insists, ClearPreference };

// The first pending player's choice as the dialog offers it (app/dialogs/jersey_number_choices.h builds it): what
// the check of a number and the reactions to it work on.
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

// Whether a later pending player wants the number: it is not offered to the first one, or both would be told to
// take it.
bool numberDesiredByOthers(const QList<CPlayer*>& pending, uint16_t number);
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

// Yes: he takes the requested number when it is still free and not retired; his mood or his greed reacts. No: he
// may be upset. Either way the request is answered.
void agreeToNumberChange(const CTeam& club, CPlayer& player);
void refuseNumberChange(CPlayer& player);

// CANCEL while players still wait for a number: the letter `messageId` may be answered again (-1 none).
void reopenNumbersLetter(int messageId);
// The dialog is done: once every player of the club wears a number, none of its letters about players without
// one waits for an answer any more (an older letter would stop the next runs for nothing to answer).
void settleNumbersLetters(const CTeam& club);

namespace commands {

// The assign dialog's OK after a number was given: the reactions run (reactToNumber; what follows goes to
// `reaction`); refused when no player waits.
CommandResult reactToGivenNumber(CTeam& club, AssignNumberView& view, const QList<CPlayer*>& pending,
                                 const CPersonal* manager, AssignReaction* reaction = nullptr);
// Yes (agreed) or No to a player's request for another number. Always done: the request is answered either way,
// an unavailable number is simply not given.
CommandResult answerNumberRequest(const CTeam& club, CPlayer& player, bool agreed);
// The numbers letter left open again, or the club's numbers letters settled once nobody waits. Always done:
// without a letter, a manager or a settled club there is nothing to change and nothing to refuse.
CommandResult reopenNumbersLetterOf(int messageId);
CommandResult settleNumbersLettersOf(const CTeam& club);

}  // namespace commands
