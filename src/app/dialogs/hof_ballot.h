// The Hall of Fame ballot dialogs' rules without widgets: who is listed, how many may be checked, the texts and
// what OK and CANCEL record.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CPlayer;

struct HofBallotEntry
{
    int32_t playerId = -1;
    QString name;  // the full name the choice shows
};

// The candidates of the running ballot, in ballot order; ids naming no retired player are left out.
QList<HofBallotEntry> hofVoteEntries();
// The suggestions the manager may still nominate: those naming a retired player who is not yet on the ballot.
QList<HofBallotEntry> hofNominationEntries();

// The votes he may give: the places still open (4 less this year's elected), 0 once his ballot is in or counted.
int hofVotesAllowed();
// "Please select up to %1 players:" for more than one, else "Please select %1 player:".
QString hofVoteHeading(int allowed);
// Whether a box may be checked: a checked box always stays free to uncheck; the others only while fewer than
// the allowed number are checked.
bool hofVoteBoxEnabled(bool checked, int checkedCount, int allowed);

// The reply under the letter: "You have voted for:<br><br>" and the chosen players' links, or "None".
QString hofVoteReply(const QList<int32_t>& playerIds);
QString hofNominationReply(int32_t playerId);
// The retired link of a player ("player_retired#" or, for one who holds a staff job, "personal_retired#").
QString hofPersonLink(const CPlayer& player);

// OK: records the vote (or the nomination) and appends the reply to the letter (messageId -1: none). False, with
// nothing recorded and no reply, when the Hall of Fame refuses it (the ballot is counted, already answered, or the
// player cannot be nominated).
bool confirmHofVote(int messageId, const QList<int32_t>& playerIds);
bool confirmHofNomination(int messageId, int32_t playerId);
// Why OK recorded nothing, for the message the manager reads: the ballot is counted or already holds his vote;
// the nominations closed with the first ballot, he has named his nominee this year, or the player cannot stand.
QString hofVoteRefusal();
QString hofNominationRefusal();
// CANCEL: the letter may be answered again (its mark for the manager in control is turned off) while the ballot
// (vote) or the nomination is still open.
void reopenHofLetter(int messageId, bool vote);
