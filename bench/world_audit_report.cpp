// Loads saved game folders and checks the records a sound world keeps, printing each kind of fault with its count
// and the first players, clubs or staff it names.
//
//   world_audit_report [FOLDER...] [--names N] [--days N] [--no-cap]
//
// Each FOLDER is copied into a private saved-games folder first, as kept_save_report does, so it is never written.
// --days N plays the loaded game on for N days with the continue driver (the manager's club left to the computer)
// and names after each day the faults that were not there the day before, to find the day and the road that make
// them. --no-cap leaves out the salary cap check, whose faults name each day's overage anew.
// What is checked, by what the day advance and the change of season keep:
// - an active player holds at most one current and at most one next contract; the current one is with his
//   organisation, or a tryout with the club he plays for;
// - his organisation and playing club exist, and he stands once on the franchise roster that holds him (his
//   organisation's, his playing club's while on loan; the clubs of the leagues nobody plays keep none) and on no
//   other; a club's position lists hold only its own players, once;
// - a retired player (one who retired in the season, still in the active list until the change of season, too)
//   holds no open contract, no club, and stands on no roster, line, waiver list, trading block, expiring
//   list or draft list;
// - a club's waiver claims name players on the waivers of its league; a player on a waiver list is of a club of
//   that league and marked on waivers, and one marked on waivers stands on his league's list;
// - a club's parent teams are other clubs; a player on an injury list plays for a club, and his injury is one the
//   world knows; an open contract offer comes from a club;
// - a club's expiring list holds only its own players in their contract's last season with no next contract, once;
// - a club's lines and captains name its own players, and its players' jersey numbers are each worn once;
// - a club of a league with a salary cap keeps its payroll under the cap through the regular season (the report
//   counts the club-days over it);
// - league rights and draft picks name clubs that exist;
// - open trade offers name players who can be traded: active, of the side that gives them;
// - a club's staff posts name staff members who work for it, and no staff member holds posts of two clubs.
// Without a folder the small saved world of the tests is checked (the smoke run).
#include "bench_application.h"
#include "scratch_copy.h"
#include "shipped_data.h"
#include "../tests/support/new_game_workplace.h"
#include "../tests/support/opening_season.h"
#include "../tests/support/saved_game_folder.h"
#include "ai/trade_offer.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/free_memory.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"
#include "sim/continue_driver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const QString kGameFolder = QStringLiteral("Audit.lg");
int g_names = 5;
int g_days = 0;
bool g_cap = true;
// The club-days over the cap the played days met, all clubs and the manager's: the cap check names a club anew
// each day its overage moves, so the day lines alone do not count them.
int g_capClubDays = 0;
int g_capManagerDays = 0;

// The faults by kind, in the order first met, each with its count and the first names.
class Faults
{
public:
    // `detail` (his latest moves) is shown with the name but is no part of it: a fault that stays is not new the
    // day he moves.
    void add(const QString& kind, const QString& name, const QString& detail = QString())
    {
        if (!m_kinds.contains(kind)) {
            m_order.append(kind);
            m_kinds.insert(kind, {});
        }
        Kind& k = m_kinds[kind];
        ++k.count;
        if (k.names.size() < g_names)
            k.names.append(name + detail);
        k.all.insert(name);
        if (!detail.isEmpty())
            k.details.insert(name, detail);
    }
    // The faults of this audit that `before` did not name, by kind, with the first few names.
    void printNew(const Faults& before, const QDate& day) const
    {
        for (const QString& kind : m_order) {
            const Kind& k = m_kinds[kind];
            const Kind was = before.m_kinds.value(kind);
            QStringList fresh;
            for (const QString& name : k.all)
                if (!was.all.contains(name))
                    fresh.append(name);
            fresh.sort();
            for (QString& name : fresh)
                name += k.details.value(name);
            if (fresh.isEmpty())
                continue;
            std::printf("  %s  %d new (%d in all) %s: %s\n", qPrintable(day.toString(Qt::ISODate)), int(fresh.size()),
                        k.count, qPrintable(kind), qPrintable(QStringList(fresh.mid(0, g_names)).join(QStringLiteral("; "))));
        }
    }
    int total() const
    {
        int sum = 0;
        for (const Kind& k : m_kinds)
            sum += k.count;
        return sum;
    }
    void print() const
    {
        if (m_order.isEmpty())
            std::printf("  no faults\n");
        for (const QString& kind : m_order) {
            const Kind& k = m_kinds[kind];
            std::printf("  %6d  %s: %s\n", k.count, qPrintable(kind), qPrintable(k.names.join(QStringLiteral("; "))));
        }
    }

private:
    struct Kind {
        int count = 0;
        QStringList names;
        QSet<QString> all;
        QHash<QString, QString> details;
    };
    QStringList m_order;
    QHash<QString, Kind> m_kinds;
};

QString playerName(const CPlayer* player)
{
    if (!player)
        return QStringLiteral("(none)");
    return QStringLiteral("%1 #%2 (club %3, org %4)")
        .arg(player->GetFullName())
        .arg(player->id)
        .arg(player->teamId)
        .arg(int(player->FranchiseId));
}

QString teamName(const CTeam* team)
{
    return team ? QStringLiteral("%1 #%2").arg(team->GetName(true)).arg(team->id) : QStringLiteral("(none)");
}

// His latest transactions, newest last: how he came to where he stands.
QString lastMoves(const CPlayer* player, int count = 2)
{
    QStringList moves;
    if (!player)
        return QString();
    for (int i = std::max(0, int(player->Transactions.size()) - count); i < player->Transactions.size(); ++i) {
        const PlayerTransaction& t = player->Transactions.at(i);
        moves.append(QStringLiteral("%1 kind %2 %3->%4 %5")
                         .arg(t.Date.toString(Qt::ISODate))
                         .arg(int(t.Kind))
                         .arg(t.FromTeamId)
                         .arg(t.ToTeamId)
                         .arg(t.Text.left(30)));
    }
    if (player->WaiverDate.isValid())
        moves.append(QStringLiteral("waivers cleared %1").arg(player->WaiverDate.toString(Qt::ISODate)));
    return QStringLiteral(" [") + moves.join(QStringLiteral(", ")) + QStringLiteral("]");
}

bool inPlay(const CPlayer* player)
{
    return player && !player->IsSlotFree() && !player->retired && !player->InRetiredList;
}

// The clubs of g_TeamList (national and all-star teams keep their own lists).
bool clubExists(int32_t id)
{
    const CTeam* team = CTeam::get(id);
    return team && team->teamType == TEAM_TYPE_CLUB;
}

// A tryout agreement keeps its status for good: a released tryout only changes its type (and takes the tryout type
// again when the slot is reused), so the type tells an open one.
bool openContract(const Contract& contract)
{
    return contract.Status == CONTRACT_STATUS_CURRENT || contract.Status == CONTRACT_STATUS_NEXT ||
           contract.Status == CONTRACT_STATUS_OFFER ||
           (contract.Status == CONTRACT_STATUS_TRYOUT_AGREEMENT && contract.Type == CONTRACT_TYPE_TRYOUT);
}

void checkContracts(Faults& faults)
{
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!inPlay(player))
            continue;
        int current = 0, next = 0;
        const Contract* currentContract = nullptr;
        for (const Contract& contract : player->Contracts) {
            if (contract.Status == CONTRACT_STATUS_CURRENT) {
                ++current;
                currentContract = &contract;
            } else if (contract.Status == CONTRACT_STATUS_NEXT) {
                ++next;
            }
        }
        if (current > 1)
            faults.add(QStringLiteral("active player with more than one current contract"), playerName(player));
        if (next > 1)
            faults.add(QStringLiteral("active player with more than one next contract"), playerName(player));
        if (const Contract* tryout = const_cast<CPlayer*>(player)->GetTryoutContract())
            if (tryout->TeamId != player->teamId || tryout->TeamId != player->FranchiseId)
                faults.add(QStringLiteral("tryout contract with a club he does not play for"),
                           playerName(player) + QStringLiteral(" tryout club %1").arg(int(tryout->TeamId)));
        if (next > 0 && current == 0)
            faults.add(QStringLiteral("active player with a next contract but no current one"), playerName(player));
        if (currentContract) {
            const bool tryout = currentContract->Type == CONTRACT_TYPE_TRYOUT;
            if (currentContract->TeamId != player->FranchiseId && !(tryout && currentContract->TeamId == player->teamId))
                faults.add(QStringLiteral("current contract with a club that is not his organisation (type %1)")
                               .arg(int(currentContract->Type)),
                           playerName(player) + QStringLiteral(" contract club %1").arg(int(currentContract->TeamId)));
        } else if (player->FranchiseId >= 0 && !player->HasTryoutContract()) {
            faults.add(QStringLiteral("player with an organisation but no current contract"), playerName(player));
        }
        if (player->FranchiseId >= 0 && !clubExists(player->FranchiseId))
            faults.add(QStringLiteral("organisation that is no club"), playerName(player));
        if (player->teamId >= 0 && !clubExists(player->teamId))
            faults.add(QStringLiteral("playing club that is no club"), playerName(player));
        for (const LeagueRightsEntry& rights : player->LeagueRights)
            if (rights.TeamId >= 0 && !clubExists(rights.TeamId))
                faults.add(QStringLiteral("league rights held by a club that does not exist"),
                           playerName(player) + QStringLiteral(" rights club %1").arg(int(rights.TeamId)));
    }
}

// The franchise roster a player stands on: his playing club's while on loan, else his organisation's.
int32_t rosterHolder(const CPlayer* player)
{
    if (player->FranchiseId < 0 || player->teamId < 0)
        return -1;
    return player->IsLoaned() ? player->teamId : player->FranchiseId;
}

void checkRosters(Faults& faults)
{
    QHash<const CPlayer*, QList<int32_t>> standsOn;  // franchise rosters by player
    QHash<const CPlayer*, QList<int32_t>> positionLists;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        for (const CPlayer* player : team->franchiseRoster)
            standsOn[player].append(team->id);
        for (const QList<CPlayer*>* list : {&team->rosterGoalies, &team->rosterDefencemen, &team->rosterForwards})
            for (const CPlayer* player : *list)
                positionLists[player].append(team->id);
    }
    for (auto it = standsOn.cbegin(); it != standsOn.cend(); ++it) {
        const CPlayer* player = it.key();
        if (!player) {
            faults.add(QStringLiteral("franchise roster entry naming no player"), teamName(CTeam::get(it.value().first())));
            continue;
        }
        if (player->retired || player->InRetiredList) {
            faults.add(QStringLiteral("retired player on a franchise roster"),
                       playerName(player) + QStringLiteral(" on ") + teamName(CTeam::get(it.value().first())));
            continue;
        }
        if (player->IsSlotFree()) {
            faults.add(QStringLiteral("free place of the player list on a franchise roster"),
                       playerName(player) + QStringLiteral(" on ") + teamName(CTeam::get(it.value().first())));
            continue;
        }
        const int32_t holder = rosterHolder(player);
        for (const int32_t teamId : it.value())
            if (teamId != holder)
                faults.add(QStringLiteral("player on the franchise roster of a club that does not hold him"),
                           playerName(player) + QStringLiteral(" on ") + teamName(CTeam::get(teamId)));
        if (it.value().count(holder) > 1)
            faults.add(QStringLiteral("player twice on his franchise roster"), playerName(player));
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!inPlay(player))
            continue;
        const int32_t holder = rosterHolder(player);
        // The new game empties the franchise rosters of the clubs of the leagues nobody plays, and nothing keeps
        // them since: only the playable leagues' clubs must list every player they hold.
        const CTeam* holderClub = clubExists(holder) ? CTeam::get(holder) : nullptr;
        const CLeague* holderLeague = holderClub ? CLeague::get(holderClub->leagueId) : nullptr;
        if (holderLeague && holderLeague->m_bPlayable && !standsOn.value(player).contains(holder))
            faults.add(QStringLiteral("player missing from the franchise roster that holds him"),
                       playerName(player) + QStringLiteral(" (holder %1)").arg(holder) + lastMoves(player, 2));
    }
    for (auto it = positionLists.cbegin(); it != positionLists.cend(); ++it) {
        const CPlayer* player = it.key();
        if (!inPlay(player)) {
            faults.add(QStringLiteral("retired player or free place on a club's position lists"),
                       playerName(player) + QStringLiteral(" on ") + teamName(CTeam::get(it.value().first())));
            continue;
        }
        for (const int32_t teamId : it.value())
            if (teamId != player->teamId)
                faults.add(QStringLiteral("player on the position lists of a club he does not play for"),
                           playerName(player) + QStringLiteral(" on ") + teamName(CTeam::get(teamId)));
        if (it.value().size() > 1 && it.value().count(player->teamId) > 1)
            faults.add(QStringLiteral("player twice on his club's position lists"), playerName(player));
    }
}

void checkClubLists(Faults& faults)
{
    QHash<int32_t, int32_t> postHolders;  // staff id -> club whose post he holds
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || team->teamType != TEAM_TYPE_CLUB)
            continue;
        // The expiring list.
        QSet<int32_t> seen;
        for (const int32_t id : team->expiringContracts) {
            const CPlayer* player = CPlayer::get(id);
            const QString name = teamName(team) + QStringLiteral(": ") + playerName(player);
            if (seen.contains(id))
                faults.add(QStringLiteral("player twice on a club's expiring list"), name);
            seen.insert(id);
            if (!inPlay(player)) {
                faults.add(QStringLiteral("retired player or free place on a club's expiring list"), name);
                continue;
            }
            if (player->FranchiseId != team->id) {
                faults.add(QStringLiteral("another organisation's player on a club's expiring list"), name);
                continue;
            }
            const Contract* current = player->GetContract(false, false);
            if (!current || current->TeamId != team->id)
                faults.add(QStringLiteral("player without a current contract with the club on its expiring list"), name);
            else if (current->GetYearsLeft() != 1)
                faults.add(QStringLiteral("player not in his contract's last season on a club's expiring list"),
                           name + QStringLiteral(" (%1 years left)").arg(current->GetYearsLeft()));
            if (player->GetContract(true, false))
                faults.add(QStringLiteral("player with a next contract on a club's expiring list"), name);
        }
        // Lines and captains.
        for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
            for (const int32_t id : team->lines.lists[list]) {
                if (id < 0)
                    continue;
                const CPlayer* player = CPlayer::get(id);
                const QString name = teamName(team) + QStringLiteral(" list %1: ").arg(list) + playerName(player);
                if (!inPlay(player))
                    faults.add(QStringLiteral("retired player or free place in a club's lines"), name);
                else if (player->teamId != team->id)
                    faults.add(QStringLiteral("player of another club in a club's lines"), name);
                else if (!player->IsDressed())
                    faults.add(QStringLiteral("undressed player in a club's lines"), name);
            }
        for (const int32_t id : {team->captain, team->firstAlternateCaptain, team->secondAlternateCaptain}) {
            if (id < 0)
                continue;
            const CPlayer* player = CPlayer::get(id);
            const QString name = teamName(team) + QStringLiteral(": ") + playerName(player);
            if (!inPlay(player))
                faults.add(QStringLiteral("retired player or free place as a club's captain"), name);
            else if (player->teamId != team->id)
                faults.add(QStringLiteral("player of another club as a club's captain"), name + lastMoves(player, 5));
        }
        if (team->captain >= 0 &&
            (team->captain == team->firstAlternateCaptain || team->captain == team->secondAlternateCaptain))
            faults.add(QStringLiteral("captain also an alternate"), teamName(team));
        // The draft list and waiver claims.
        for (const CPlayer* player : team->draftList)
            if (!player || player->retired || player->InRetiredList)
                faults.add(QStringLiteral("retired player on a club's draft list"),
                           teamName(team) + QStringLiteral(": ") + playerName(player));
        // A claim waits for the player's waiver days to run out on the claiming club's league's list; once he has
        // left that list (claimed, cleared, released, traded, retired) the claim must have gone with him.
        const CLeague* claimLeague = CLeague::get(team->leagueId);
        for (const int32_t id : team->waiverClaims) {
            if (id < 0)
                continue;
            const CPlayer* player = CPlayer::get(id);
            const QString name = teamName(team) + QStringLiteral(": #%1 ").arg(id) +
                                 (player ? player->GetFullName() : QStringLiteral("(none)"));
            const QString detail = player ? QStringLiteral(" (club %1, org %2)").arg(player->teamId).arg(int(player->FranchiseId)) +
                                                lastMoves(player, 2)
                                          : QString();
            if (!inPlay(player))
                faults.add(QStringLiteral("retired player or free place in a club's waiver claims"), name, detail);
            else if (!claimLeague || !claimLeague->HasWaiverEntry(id))
                faults.add(QStringLiteral("waiver claim on a player not on the waivers of the club's league"), name,
                           detail);
        }
        // Draft picks.
        for (const QVector<int16_t>* table : {&team->draftPicks, &team->draftTwoPicks})
            for (int i = 0; i + DraftPick::kValuesPerPick <= table->size(); i += DraftPick::kValuesPerPick) {
                const int16_t owner = table->at(i + DraftPick::Owner);
                if (owner >= 0 && !clubExists(owner))
                    faults.add(QStringLiteral("draft pick owned by a club that does not exist"),
                               teamName(team) + QStringLiteral(" pick %1 owner %2").arg(i / 3).arg(owner));
            }
        // Staff posts.
        QList<int32_t> posts{team->headCoachId, team->generalManagerId};
        for (const int32_t slot : team->coachingStaffSlots)
            posts.append(slot);
        QSet<int32_t> own;
        for (const int32_t staffId : qAsConst(posts)) {
            if (staffId < 0 || own.contains(staffId))
                continue;
            own.insert(staffId);
            const CPersonal* person = CPersonal::get(staffId);
            const QString name = teamName(team) + QStringLiteral(": staff #%1").arg(staffId);
            if (!person)
                faults.add(QStringLiteral("staff post naming nobody"), name);
            else if (person->retired)
                faults.add(QStringLiteral("staff post held by a retired staff member"), name);
            else if (person->teamId != team->id)
                faults.add(QStringLiteral("staff post held by a staff member of another club"),
                           name + QStringLiteral(" (works for %1, job %2)").arg(person->teamId).arg(person->job));
            if (postHolders.contains(staffId) && postHolders.value(staffId) != team->id)
                faults.add(QStringLiteral("staff member holding posts of two clubs"),
                           name + QStringLiteral(" and club %1").arg(postHolders.value(staffId)));
            postHolders.insert(staffId, team->id);
        }
    }
    for (const CPersonal* person : qAsConst(g_PersonalList))
        if (person && !person->retired && person->teamId >= 0 && !clubExists(person->teamId))
            faults.add(QStringLiteral("staff member working for a club that does not exist"),
                       QStringLiteral("staff #%1 club %2").arg(person->id).arg(person->teamId));
}

void checkJerseyNumbers(Faults& faults)
{
    QHash<int32_t, QHash<uint16_t, const CPlayer*>> worn;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!inPlay(player) || player->teamId < 0 || player->JerseyNumber == 0)
            continue;
        auto& numbers = worn[player->teamId];
        if (const CPlayer* other = numbers.value(player->JerseyNumber, nullptr))
            faults.add(QStringLiteral("jersey number worn twice in a club"),
                       teamName(CTeam::get(player->teamId)) + QStringLiteral(" #%1: ").arg(player->JerseyNumber) +
                           playerName(other) + lastMoves(other, 1) + QStringLiteral(" and ") + playerName(player) +
                           lastMoves(player, 1));
        else
            numbers.insert(player->JerseyNumber, player);
    }
}

// A club of a league with a salary cap keeps its payroll under it through the regular season: the manager's club is
// stopped when it is not, and the computer's clubs are expected never to go over it.
void checkSalaryCaps(Faults& faults)
{
    for (const CTeam* club : qAsConst(g_TeamList)) {
        if (!club || !club->active || club->leagueId < 0)
            continue;
        const CLeague* league = CLeague::get(club->leagueId);
        const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
        if (!rules || rules->SalaryCap < 1 || league->m_nSeasonPhase != SEASON_REGULAR)
            continue;
        const int32_t spare = club->GetSalaryCapSpare(true);
        if (spare >= 0)
            continue;
        ++g_capClubDays;
        if (club->humanTeam)
            ++g_capManagerDays;
        faults.add(QStringLiteral("payroll over the salary cap in the regular season, injured players' overage allowed"),
                   teamName(club) + QStringLiteral(" by %1").arg(-spare) +
                       (club->humanTeam ? QStringLiteral(" (the manager's)") : QString()));
    }
}

void checkRetired(Faults& faults)
{
    // A player who retires in the season stays in the active list, marked, until the change of season archives him:
    // he is held to the same as the archived ones.
    const auto holdsNoContract = [&faults](const CPlayer* player) {
        for (const Contract& contract : player->Contracts)
            if (openContract(contract)) {
                faults.add(QStringLiteral("retired player holding an open contract (status %1)").arg(int(contract.Status)),
                           playerName(player));
                break;
            }
    };
    for (const CPlayer* player : qAsConst(g_RetiredPlayerList))
        if (player)
            holdsNoContract(player);
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && player->retired) {
            holdsNoContract(player);
            if (player->FranchiseId >= 0 || player->teamId >= 0)
                faults.add(QStringLiteral("player retired in the season still with a club"), playerName(player));
        }
}

void checkLeagueLists(Faults& faults)
{
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league)
            continue;
        QSet<const CPlayer*> seen;
        for (const CPlayer* player : league->m_lTradingBlock) {
            const QString name = league->GetName() + QStringLiteral(": ") + playerName(player);
            if (seen.contains(player))
                faults.add(QStringLiteral("player twice on a trading block"), name);
            seen.insert(player);
            if (!inPlay(player))
                faults.add(QStringLiteral("retired player or free place on a trading block"), name);
            else if (!clubExists(player->FranchiseId) || CTeam::get(player->FranchiseId)->leagueId != league->m_iId)
                faults.add(QStringLiteral("player of another league's club on a trading block"), name);
        }
        for (int i = 0; i + 1 < league->m_vWaivers.size(); i += 2) {
            const int32_t id = league->m_vWaivers.at(i);
            if (id >= 0 && !inPlay(CPlayer::get(id)))
                faults.add(QStringLiteral("retired player or free place on a waiver list"),
                           league->GetName() + QStringLiteral(": #%1").arg(id));
        }
    }
}

// The waiver list and the roster status say the same: 2 while he stands on his organisation's league's list.
void checkWaiverStates(Faults& faults)
{
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league)
            continue;
        for (int i = 0; i + 1 < league->m_vWaivers.size(); i += 2) {
            const CPlayer* player = CPlayer::get(league->m_vWaivers.at(i));
            if (league->m_vWaivers.at(i) < 0 || !inPlay(player))
                continue;
            const QString name = league->GetName() + QStringLiteral(": ") + playerName(player);
            const CTeam* organisation = clubExists(player->FranchiseId) ? CTeam::get(player->FranchiseId) : nullptr;
            if (!organisation || organisation->leagueId != league->m_iId)
                faults.add(QStringLiteral("player on the waiver list of a league his organisation does not play in"), name,
                           lastMoves(player, 2));
            if (player->RosterStatus != 2)
                faults.add(QStringLiteral("player on a waiver list not marked on waivers (roster status %1)")
                               .arg(player->RosterStatus),
                           name, lastMoves(player, 2));
        }
    }
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (inPlay(player) && player->RosterStatus == 2 && !player->IsOnWaivers())
            faults.add(QStringLiteral("player marked on waivers on no waiver list of his league"), playerName(player),
                       lastMoves(player, 2));
}

void checkAffiliationsAndInjuries(Faults& faults)
{
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || team->teamType != TEAM_TYPE_CLUB)
            continue;
        for (const int32_t parent : team->parentTeams)
            if (parent >= 0 && (parent == team->id || !clubExists(parent)))
                faults.add(QStringLiteral("parent team that is no other club"),
                           teamName(team) + QStringLiteral(" parent %1").arg(parent));
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!inPlay(player))
            continue;
        if (player->RosterStatus == 1 && player->teamId < 0)
            faults.add(QStringLiteral("player on an injury list without a club"), playerName(player), lastMoves(player, 2));
        if (player->InjuryId >= 0 && player->InjuryId >= g_InjuryTypeList.size())
            faults.add(QStringLiteral("injury of a kind the world does not know"),
                       playerName(player) + QStringLiteral(" injury %1").arg(player->InjuryId));
        for (const Contract& contract : player->Contracts)
            if (contract.Status == CONTRACT_STATUS_OFFER && !clubExists(contract.TeamId))
                faults.add(QStringLiteral("open contract offer from a club that does not exist"),
                           playerName(player) + QStringLiteral(" offer club %1").arg(int(contract.TeamId)));
    }
}

void checkTradeOffers(Faults& faults)
{
    for (const TradeOffer* offer : qAsConst(g_TradeOfferList)) {
        if (!offer || !offer->IsOpen())
            continue;
        const QString name = QStringLiteral("offer #%1 %2 -> %3").arg(offer->id).arg(offer->proposerTeamId).arg(offer->partnerTeamId);
        if (!clubExists(offer->proposerTeamId) || !clubExists(offer->partnerTeamId))
            faults.add(QStringLiteral("open trade offer naming a club that does not exist"), name);
        const auto checkSide = [&](const QVector<int32_t>& players, int32_t side) {
            for (const int32_t id : players) {
                const CPlayer* player = CPlayer::get(id);
                if (!inPlay(player))
                    faults.add(QStringLiteral("open trade offer naming a retired player or a free place"),
                               name + QStringLiteral(" player #%1").arg(id));
                else if (player->FranchiseId != side)
                    faults.add(QStringLiteral("open trade offer naming a player of another organisation"),
                               name + QStringLiteral(": ") + playerName(player));
            }
        };
        checkSide(offer->proposerPlayers, offer->proposerTeamId);
        checkSide(offer->partnerPlayers, offer->partnerTeamId);
    }
}

Faults auditWorld()
{
    Faults faults;
    checkContracts(faults);
    checkRosters(faults);
    checkClubLists(faults);
    checkJerseyNumbers(faults);
    if (g_cap)
        checkSalaryCaps(faults);
    checkRetired(faults);
    checkLeagueLists(faults);
    checkTradeOffers(faults);
    checkWaiverStates(faults);
    checkAffiliationsAndInjuries(faults);
    return faults;
}

// The driver's hooks: after each day the world is audited and the new faults are named with the day.
class AuditHooks : public rkv_test::StopsTold
{
public:
    void dayDone(const QDate& day) override
    {
        Faults now = auditWorld();
        now.printNew(last, day);
        last = std::move(now);
        ++days;
    }
    Faults last;
    int days = 0;
};

// Plays on for `days` days as the kept-save days report does, the stops answered for the manager's club.
void playDays(rkv_test::NewGameWorkplace& workplace, const Faults& loaded)
{
    workplace.gameSettings.day_by_day = true;
    workplace.gameSettings.autosave_frequency = 4;  // never
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    if (!club)
        club = CTeam::get(g_CurrentTeam);
    AuditHooks hooks;
    hooks.last = loaded;
    g_capClubDays = g_capManagerDays = 0;
    int stuck = 0;
    while (hooks.days < g_days) {
        hooks.told.clear();
        const ContinueRun run = progressWorld(PROGRESS_CONTINUE, hooks);
        if (run.daysSimulated > 0) {
            stuck = 0;
            continue;
        }
        if (++stuck >= 6 || !club) {
            std::fprintf(stderr, "the driver does not move on from %s: %s\n",
                         qPrintable(workplace.state.current_date.toString(Qt::ISODate)),
                         qPrintable(hooks.told.join(QStringLiteral("; "))));
            return;
        }
        for (const QString& told : qAsConst(hooks.told))
            rkv_test::answerClubStop(club, told);
        QString refusal;
        if (club->HasGameToday() && !rkv_test::playOwnGameOfToday(workplace.sim, club, &refusal)) {
            std::fprintf(stderr, "the manager's game cannot be played: %s\n", qPrintable(refusal));
            return;
        }
    }
    std::printf("  after %d days, on %s: %d faults\n", hooks.days,
                qPrintable(workplace.state.current_date.toString(Qt::ISODate)), hooks.last.total());
    std::printf("  club-days over the salary cap in the regular season: %d (the manager's club %d)\n",
                g_capClubDays, g_capManagerDays);
    hooks.last.print();
}

bool copyFolder(const QString& source, const QString& target)
{
    if (!rkv_bench::copyFolderBytes(source, target))
        return false;
    const QString lock = QDir(target).filePath(DATABASE::GameLockFileName());
    return !QFile::exists(lock) || QFile::remove(lock);
}

// One folder loaded and checked; false when it cannot be loaded.
bool audit(const QString& source, rkv_test::NewGameWorkplace& workplace)
{
    const QString target = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(kGameFolder);
    QDir(target).removeRecursively();
    if (!QFileInfo(source).isDir() || !copyFolder(source, target)) {
        std::fprintf(stderr, "%s cannot be copied\n", qPrintable(source));
        return false;
    }
    delete g_TextEngine;
    g_TextEngine = new TextEngine;
    g_TextEngine->Load();
    g_DATABASE = new DATABASE(kGameFolder);
    g_DATABASE->CreateGameFolders();
    const bool loaded = g_DATABASE->LoadGame(false);
    std::printf("%s\n", qPrintable(source));
    if (!loaded) {
        std::fprintf(stderr, "the load failed: %s\n", qPrintable(g_DATABASE->LastError()));
    } else {
        std::printf("  %d active players, %d retired, %d clubs, %d staff, %d trade offers\n", int(g_PlayerList.size()),
                    int(g_RetiredPlayerList.size()), int(g_TeamList.size()), int(g_PersonalList.size()),
                    int(g_TradeOfferList.size()));
        const Faults faults = auditWorld();
        faults.print();
        std::printf("  %d faults in all\n", faults.total());
        if (g_days > 0)
            playDays(workplace, faults);
    }
    g_DATABASE->CloseGame(false);
    delete g_DATABASE;
    g_DATABASE = nullptr;
    QDir(target).removeRecursively();
    return loaded;
}

int usage(const char* why)
{
    std::fprintf(stderr, "%s\nusage: world_audit_report [FOLDER...] [--names N] [--days N] [--no-cap]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    setUpAllocator();
    QStringList folders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--names") == 0 && i + 1 < argc)
            g_names = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            g_days = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--no-cap") == 0)
            g_cap = false;
        else if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc)
            ++i;  // the smoke run's argument of the reports
        else if (argv[i][0] != '-')
            folders.append(QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath());
        else
            return usage(qPrintable(QStringLiteral("unknown option or missing value: %1").arg(argv[i])));
    }
    rkv_bench::application();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::optional<QTemporaryDir> smoke;
    if (folders.isEmpty()) {
        smoke.emplace();
        rkv_test::SavedGameFolder game;
        if (!game.db->SaveGame() || !copyFolder(game.gameDir().absolutePath(), smoke->filePath("Small.lg"))) {
            std::fprintf(stderr, "the small world could not be saved\n");
            return 1;
        }
        folders.append(smoke->filePath("Small.lg"));
    }
    rkv_test::NewGameWorkplace workplace;
    if (!rkv_bench::installShippedStorylinesAndTexts())
        return 1;
    int failures = 0;
    for (const QString& folder : qAsConst(folders))
        failures += audit(folder, workplace) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
