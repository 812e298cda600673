// The rules of a club's expansion-draft protection list without a window: the draft it is drawn up for, the quota
// mode, the counts, the summary line and the answer to a request to protect one more player.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CPlayer;
class CTeam;
class Draft;

// How the protected players are counted against the draft's quotas.
enum class ProtectionMode {
    Positions,          // goalies, defencemen and forwards each against their own quota
    GoaliesAndSkaters,  // goalies against theirs, defencemen and forwards together as skaters
    Players,            // every player against the skaters quota
};

enum class ProtectionClass { Goalie, Defenceman, Forward };

// The class a player is counted in and tested by, one rule for both: his best-rated position (0 goalie, 3 to 5
// forward; 1, 2 and a player without position ratings defenceman).
ProtectionClass protectionClassOf(const CPlayer& player);

struct ProtectionQuotas {
    int goalies = 0;
    int skaters = 0;
    int forwards = 0;
    int defencemen = 0;
};

struct ProtectionCounts {
    int goalies = 0;
    int defencemen = 0;
    int forwards = 0;
    int skaters() const { return defencemen + forwards; }
    int players() const { return goalies + defencemen + forwards; }
};

// The first expansion draft of the league in the draft list whose day is today or later; null when none.
Draft* protectionDraftFor(int32_t leagueId, const QDate& today);
// The draft has made its first pick.
bool protectionDraftUnderWay(const Draft& draft);
// The mode is decided by the draft's first quota set alone.
ProtectionMode protectionModeOf(const Draft& draft);
// The quotas before the draft (first set) and once it is under way (second set).
ProtectionQuotas protectionQuotas(const Draft& draft, bool underWay);
ProtectionCounts countProtected(const QList<CPlayer*>& protectedList);

// Everything a protection request and the summary line depend on.
struct ProtectionState {
    ProtectionMode mode = ProtectionMode::GoaliesAndSkaters;
    ProtectionQuotas first;
    ProtectionQuotas second;
    ProtectionCounts counts;
    bool underWay = false;
    bool extraProtection = false;  // the club has just lost a player to the draft and may protect one more
};
ProtectionState protectionStateOf(const CTeam& club, const Draft& draft, bool underWay);

// The line under the protected players: counts against the applicable quotas, and the reminder of the one
// additional player a club that just lost one may protect.
QString protectionSummary(const ProtectionState& state);

// The answer to a request to protect a player: at once, after the confirmation question (while the draft is under
// way), or refused with the message to show.
struct ProtectionAnswer {
    enum Kind { Protect, Confirm, Refuse } kind = Refuse;
    QString message;
};
ProtectionAnswer answerProtectionRequest(const ProtectionState& state, const CPlayer& player);
// The same for the club and the screen's draft (null: refused with the reason); a player already protected is
// refused too.
ProtectionAnswer answerProtectionRequest(const CTeam& club, const Draft* draft, bool underWay, const CPlayer* player);

// The club's protected list drawn up by the computer by the draft's first quotas (the assistant); false when the
// club has no draft to protect players for.
bool protectByAssistant(CTeam& club, Draft* draft);
