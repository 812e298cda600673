// The manager's roster letters: jersey numbers, newly arrived players, development, cleared waivers and captains.
#pragma once

#include "news/inbox_answer_kinds.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// To the club's manager (in a game of several human managers, not whoever is in control): players of the club have
// no jersey number (the list text is the club's own).
void PostNumbersNeededMessage(CTeam* club, const QString& playerList);
// To the club's manager: players of the club ask for another number, each with the number he asks for.
void PostNumberRequestsMessage(CTeam* club, const QList<CPlayer*>& players);
// The club's earlier letters of number requests are answered: the requests they asked about have lapsed.
void LapseNumberRequestsLetters(const CTeam* club);
// Whether a letter of the club about players without a number still waits for the manager's answer.
bool NumbersNeededLetterWaits(const CTeam* club);
// Whether a waiting letter of the club about players without a number names every one of `players`.
bool NumbersNeededLetterNamesAll(const CTeam* club, const QList<CPlayer*>& players);
// The club's letters about players without a number are answered: nobody they asked about is left without one.
void SettleNumbersNeededLetters(const CTeam* club);
// To the club's manager: how the newly arrived players adjust, in three lists (serious issues, still getting
// used to the team, adjusting rapidly); empty lists are left out.
void PostNewPlayersReportMessage(CTeam* club, const QList<CPlayer*>& serious, const QList<CPlayer*>& adjusting,
                                 const QList<CPlayer*>& rapid);
// To the club's manager: the staff's lines on the players' development, in two lists; the training-camp form
// at the end of the training camp, else the month's report.
void PostDevelopmentReportMessage(CTeam* club, const QStringList& first, const QStringList& second,
                                  bool trainingCamp);
// To the club's manager: players of the club who cleared unconditional waivers and can now be released.
void PostClearedWaiversMessage(CTeam* club, const QList<CPlayer*>& players);
// To the club's manager when the league's regular season ends: the players whose contracts run out on the
// free-agency date, each with his salary, and who renews them: the manager himself (from the players' profiles
// or the expiring-contracts list) or, when he has handed the club's transactions over, his assistant.
void PostExpiringContractsMessage(CTeam* club, const QList<CPlayer*>& players, bool assistantRenews);
// To the club's manager on the league's pre-season start: set the captains.
void PostSetCaptainsMessage(CTeam* club, CLeague* league);
