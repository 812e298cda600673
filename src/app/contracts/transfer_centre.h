// The free-agent centre without a window: the free agents a club may sign and their pages, its open offers, the
// league's signings of the last 90 days, the money rows and the contract count.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

#include "app/league/league_roster_lists.h"

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class Contract;

// The days a move stays on the centre and on its summary.
constexpr int kTransferWindowDays = 90;
// The rows of one page of the free-agent list, and the open offers shown.
constexpr int kTransferCentrePageRows = 100;
constexpr int kTransferCentreOfferRows = 20;
// The signings shown while days are simulated.
constexpr int kTransferCentreSimSignings = 20;

// Whether a dated move is still in the window: at most 90 days before today (later dates count as well).
bool withinTransferWindow(const QDate& date, const QDate& today);

// The free agents of the list: with quick, at most 31 of the league's (the first look while days are simulated),
// else every one the club may sign; through the player-list filter, in the collector's order.
QList<CPlayer*> transferCentreFreeAgents(const CLeague& league, int32_t teamId, bool quick);

// The column sets of the free-agent list's box (the league lists' sets without "Biography"; Fog of War leaves
// out the detailed ratings), the set at a box index (-1 for a separator) and the index of a set (0 without one).
QList<LeagueRosterEntry> transferCentreEntries(bool fogOfWar);
int transferCentreColumnSetAt(int index, bool fogOfWar);
int transferCentreIndexOf(int columnSet, bool fogOfWar);
// The set shown: one the box does not offer falls back to "Info".
int transferCentreEffectiveSet(int columnSet, bool fogOfWar);

// The last page that holds rows: pages of 100, at least page 0; 100 free agents make one page, not two.
int transferCentreLastPage(int rows);
// The page shown: the asked page kept within 0 and the last page.
int transferCentrePage(int page, int rows);

// Whether the player still stands by the club's open offer, ready to sign it: the one answer to "will he sign?"
// that every list of open offers shows.
bool transferCentreOfferStanding(const Contract& offer);

struct TransferCentreOffer
{
    CPlayer* player = nullptr;
    const Contract* offer = nullptr;
    int32_t topOfferTeamId = -1;  // the club of the offer he leans to, -1 none
    bool active = false;          // submitted and standing
};
// The club's open offers to players who have not retired, in player-list order, at most `limit`.
QList<TransferCentreOffer> transferCentreOffers(const CTeam& club, int limit = kTransferCentreOfferRows);

struct TransferCentreSigning
{
    QDate date;
    CPlayer* player = nullptr;
    int32_t teamId = -1;  // his organisation, the club that signed him
};
// Free-agent signings of the last 90 days that touch the league (the club he joined or the club he left is of
// it), by listed active players who still play for the signing club under a current contract; newest first.
QList<TransferCentreSigning> transferCentreSignings(const CLeague& league, const QDate& today);

// One value of the finances box.
struct TransferCentreMoneyRow
{
    QString caption;
    QString objectName;
    QString value;
    int colour = 0;  // 0 unchanged, 1 red, 2 green
};
// The eight rows in box order (left column then right column, top to bottom); a club that is not the manager's
// shows "No Info" for its budget and offers, a league without a cap "-" for both cap figures.
QVector<TransferCentreMoneyRow> transferCentreMoney(const CTeam& club, const CPersonal* manager);
// The same rows with their captions and object names only, for building the box.
QVector<TransferCentreMoneyRow> transferCentreMoneyCaptions();
// "contracts signed / limit" (the club's contracts and its open offers against the league's contract maximum, "-"
// when the rules keep none); empty without league rules.
QString transferCentreContractsText(const CTeam& club);
