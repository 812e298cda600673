// The protection list's rules: the draft, the quota mode and counts, the summary line and the protect requests.
#include "app/contracts/protection_list.h"

#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Looks the text up in the "ProtectPlayersScreen" context, so the literals passed here double as
// lookup keys: rewording one detaches it from its translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("ProtectPlayersScreen", text);
}

// Fills %1 after the translation, so a translated text has to keep that placeholder for the limit
// to appear.
ProtectionAnswer refuse(const char* text, int limit)
{
    return {ProtectionAnswer::Refuse, tr(text).arg(limit)};
}

}  // namespace

ProtectionClass protectionClassOf(const CPlayer& player)
{
    const int32_t position = player.GetBestPosition();
    if (position == POSITION_GOALIE)
        return ProtectionClass::Goalie;
    // The goalie test comes first and this one takes 3 and above, so 1, 2 and any negative
    // position fall through to defenceman instead of being rejected.
    if (position >= 3)
        return ProtectionClass::Forward;
    return ProtectionClass::Defenceman;
}

Draft* protectionDraftFor(int32_t leagueId, const QDate& today)
{
    // Takes the first match in list order, which need not be the earliest date. A draft held today
    // still matches, so the list stays available on the draft day itself.
    for (Draft* draft : qAsConst(g_DraftList))
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == leagueId && draft->GetDate() >= today)
            return draft;
    return nullptr;
}

bool protectionDraftUnderWay(const Draft& draft)
{
    // Nonzero as soon as the round or the pick has moved off zero: with 30 picks a round, round 0
    // pick 1 gives 1 and round 1 pick 0 gives 30, while round 0 pick 0 gives 0, not yet under way.
    return uint16_t(draft.m_nRound * draft.m_nPicksPerRound + draft.m_nPick) != 0;
}

ProtectionMode protectionModeOf(const Draft& draft)
{
    // A goalie quota of zero decides the mode before the others are looked at, so forward or
    // defenceman quotas are then ignored. With 3 goalies, 7 forwards and 3 defencemen the mode is
    // Positions; with 3 goalies, 8 skaters and zero for both others it is GoaliesAndSkaters.
    if (draft.m_nProtectGoalies == 0)
        return ProtectionMode::Players;
    if (draft.m_nProtectForwards > 0 || draft.m_nProtectDefencemen > 0)
        return ProtectionMode::Positions;
    return ProtectionMode::GoaliesAndSkaters;
}

ProtectionQuotas protectionQuotas(const Draft& draft, bool underWay)
{
    // The values are matched to ProtectionQuotas by position: goalies, skaters, forwards,
    // defencemen. All four are plain integers, so a swapped pair would still compile.
    if (underWay)
        return {draft.m_nRefillGoalies, draft.m_nRefillSkaters, draft.m_nRefillForwards, draft.m_nRefillDefencemen};
    return {draft.m_nProtectGoalies, draft.m_nProtectSkaters, draft.m_nProtectForwards, draft.m_nProtectDefencemen};
}

ProtectionCounts countProtected(const QList<CPlayer*>& protectedList)
{
    ProtectionCounts counts;
    for (const CPlayer* player : protectedList) {
        // Null entries count toward no class, so the totals can be smaller than the list's size.
        if (!player)
            continue;
        switch (protectionClassOf(*player)) {
        case ProtectionClass::Goalie: ++counts.goalies; break;
        case ProtectionClass::Defenceman: ++counts.defencemen; break;
        case ProtectionClass::Forward: ++counts.forwards; break;
        }
    }
    return counts;
}

ProtectionState protectionStateOf(const CTeam& club, const Draft& draft, bool underWay)
{
    ProtectionState state;
    state.mode = protectionModeOf(draft);
    // Both quota sets are kept whatever the phase, because a request made during the draft is
    // tested against the first and then the second. The mode comes from the draft alone and does
    // not change when the draft starts.
    state.first = protectionQuotas(draft, false);
    state.second = protectionQuotas(draft, true);
    state.counts = countProtected(club.protectedList);
    state.underWay = underWay;
    state.extraProtection = club.workingFlag2;
    return state;
}

QString protectionSummary(const ProtectionState& state)
{
    // Only the printed quotas follow the phase. The test for the reminder below compares with the
    // second set in every mode, which has no effect before the draft because the reminder also
    // needs the draft to be under way.
    const ProtectionQuotas& q = state.underWay ? state.second : state.first;
    const ProtectionCounts& c = state.counts;
    QString line;
    bool below = false;
    switch (state.mode) {
    case ProtectionMode::Positions:
        line = QStringLiteral("PROTECTED GOALIES: %1 / %2  -  PROTECTED DEFENDER: %3 / %4  -  PROTECTED FORWARDS: %5 / %6")
                   .arg(c.goalies)
                   .arg(q.goalies)
                   .arg(c.defencemen)
                   .arg(q.defencemen)
                   .arg(c.forwards)
                   .arg(q.forwards);
        // One class short of its second quota is enough, even when the other two are full.
        below = c.goalies < state.second.goalies || c.defencemen < state.second.defencemen ||
                c.forwards < state.second.forwards;
        break;
    case ProtectionMode::GoaliesAndSkaters:
        line = QStringLiteral("PROTECTED GOALIES: %1 / %2  -  PROTECTED SKATER: %3 / %4 ")
                   .arg(c.goalies)
                   .arg(q.goalies)
                   .arg(c.skaters())
                   .arg(q.skaters);
        below = c.goalies < state.second.goalies || c.skaters() < state.second.skaters;
        break;
    case ProtectionMode::Players:
        // This mode has no total quota of its own: goalies, defencemen and forwards together are
        // held against the skaters quota, as in answerProtectionRequest.
        line = QStringLiteral("PROTECTED PLAYER: %1 / %2").arg(c.players()).arg(q.skaters);
        below = c.players() < state.second.skaters;
        break;
    }
    if (state.extraProtection && state.underWay && below)
        line += tr("  -  Please protect one additional player!");
    return line;
}

// The mode and the player's class select one count, its two limits and the refusal text; the
// comparison after the switch is then shared by all modes. Example for a forward in Positions mode
// with quotas 7 and 10: with 7 protected before the draft he is refused with "Already 7 Forward(s)
// protected!"; with 7 protected during the draft and the extra protection granted the answer is
// Confirm; with 10 protected he is refused with the limit 10.
ProtectionAnswer answerProtectionRequest(const ProtectionState& state, const CPlayer& player)
{
    const ProtectionClass kind = protectionClassOf(player);
    int count = 0;
    int first = 0;
    int second = 0;
    // Holds the untranslated source text, since refuse() does the translating; passing it through
    // tr here as well would look up an already translated string.
    const char* text = "";
    switch (state.mode) {
    case ProtectionMode::Positions:
        if (kind == ProtectionClass::Goalie) {
            count = state.counts.goalies, first = state.first.goalies, second = state.second.goalies;
            text = "Already %1 Goalie(s) protected!";
        } else if (kind == ProtectionClass::Defenceman) {
            count = state.counts.defencemen, first = state.first.defencemen, second = state.second.defencemen;
            text = "Already %1 Defender protected!";
        } else {
            count = state.counts.forwards, first = state.first.forwards, second = state.second.forwards;
            text = "Already %1 Forward(s) protected!";
        }
        break;
    case ProtectionMode::GoaliesAndSkaters:
        if (kind == ProtectionClass::Goalie) {
            count = state.counts.goalies, first = state.first.goalies, second = state.second.goalies;
            text = "Already %1 Goalie(s) protected!";
        } else {
            count = state.counts.skaters(), first = state.first.skaters, second = state.second.skaters;
            text = "Already %1 Skater protected!";
        }
        break;
    case ProtectionMode::Players:
        count = state.counts.players(), first = state.first.skaters, second = state.second.skaters;
        text = "Already %1 Player(s) protected!";
        break;
    }
    const ProtectionAnswer::Kind protect = state.underWay ? ProtectionAnswer::Confirm : ProtectionAnswer::Protect;
    if (count < first)
        return {protect, QString()};
    // The second quota opens up only during the draft and only for a club with the extra
    // protection. Both comparisons are strict, so a count equal to the limit is already full.
    if (state.underWay && state.extraProtection && count < second)
        return {protect, QString()};
    return refuse(text, state.underWay ? second : first);
}

// The order of the checks matters: the player and the draft are tested for null before anything
// uses them, and the more specific reasons come before the quota answer, so the first obstacle is
// the one shown.
ProtectionAnswer answerProtectionRequest(const CTeam& club, const Draft* draft, bool underWay, const CPlayer* player)
{
    if (!player)
        return {ProtectionAnswer::Refuse, tr("This player cannot be found.")};
    if (!draft)
        return {ProtectionAnswer::Refuse, tr("Your league holds no expansion draft to protect players for.")};
    if (club.IsProtected(player))
        return {ProtectionAnswer::Refuse, tr("%1 is protected already.").arg(player->GetFullName())};
    if (!player->IsProtectionEligible(&club, draft))
        return {ProtectionAnswer::Refuse, tr("%1 cannot be protected in this draft.").arg(player->GetFullName())};
    // Past this point a draft under way implies the extra protection, so for requests coming
    // through this overload the quota rules test the second limit whenever the first is reached.
    if (underWay && !club.workingFlag2)
        return {ProtectionAnswer::Refuse, tr("The draft is under way: you may protect a player only after losing one.")};
    return answerProtectionRequest(protectionStateOf(club, *draft, underWay), *player);
}

bool protectByAssistant(CTeam& club, Draft* draft)
{
    if (!draft)
        return false;
    // The result says only that there was a draft to build for, not whether the list changed or
    // how many players it holds.
    club.KiBuildProtectedList(draft, false);
    return true;
}

