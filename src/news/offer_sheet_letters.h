// The personal letters of an offer sheet: the rights holder is asked to match, the signing club owes
// compensation, and both clubs learn what changed hands. Built in code, without text categories.
#pragma once

#include "news/inbox_answer_kinds.h"

#include <QtCore/QString>
#include <cstdint>

class Contract;
class CPersonal;
class CPlayer;
class CTeam;

// From the player to the manager of the club that holds his rights in the offering club's league: he accepted
// the offer sheet of that club, with its terms season by season.
void PostOfferSheetAcceptedMessage(CTeam* offeringClub, CPlayer* player, const Contract* offer);
// To the manager of the club that lost the player: the compensation it receives from the signing club.
void PostSigningCompensationNews(CTeam* signingClub, CPlayer* player, CPersonal* recipient,
                                 const QString& compensation);
// To the manager of the signing club: the compensation it handed to the player's former club.
void PostCompensationPaidMessage(CPlayer* player, CTeam* formerClub, CPersonal* recipient,
                                 const QString& compensation);
// To the signing club's manager: the compensation his accepted offer sheet costs, to pay or withdraw.
void PostCompensationDueMessage(CPlayer* player, CPersonal* recipient, CTeam* formerClub);

// The manager's answer to an offer-sheet letter (match or do not match: from the rights holder; pay the
// compensation or withdraw: from the signing club) for the player the letter names. False, with nothing changed,
// for any other answer and when the player, the club or an accepted offer sheet to answer is missing.
bool AnswerOfferSheetLetter(InboxAnswerCode code, int32_t playerId, CTeam* managerTeam);

// The holder of the player's rights matches the accepted offer sheet, as the computer's holders and the user's
// answers do: the matched news, the take-over and signing, and the player's lasting reaction to being kept.
void MatchOfferSheetAndTell(CTeam* holder, CPlayer* player, Contract* offer);
