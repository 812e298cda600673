// The manager's home page without widgets: box contents and their defaults, box places, and what the next-game,
// finances and tasks boxes show, as values over the world.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CTeam;
class Game;
class LeagueRules;

// Content codes of a home box.
enum HomeBoxContent : uint16_t {
    HOME_NEXT_GAME = 1,
    HOME_STANDINGS = 2,
    HOME_YESTERDAYS_SCORES = 3,
    HOME_WAIVERS = 4,
    HOME_SHORTLIST = 5,
    HOME_NEWS = 6,
    HOME_TASKS = 7,
    HOME_OPEN_OFFERS = 8,
    HOME_FINANCES = 9,
    HOME_INJURIES = 10,
    HOME_TEAM_LEADER_POINTS = 11,
    HOME_LEAGUE_LEADER_SAVE_PCT = 18,
};
constexpr int kHomeBoxCount = 7;

// Box 1 always shows the next game; boxes 2 to 7 never chosen (0) get 3, 8, 6, 4, 2, 7. Other values stay.
void applyHomeBoxDefaults(uint16_t content[kHomeBoxCount]);

// The seven boxes' places on a home page of the given size (boxes 1 to 7 at indexes 0 to 6).
QVector<QRect> homeBoxGeometry(int width, int height);

// The drop-down's entries and the title a content shows (the shortlist's own name for code 5); the untranslated
// English words, which the widgets pass through translation.
const char* homeBoxMenuText(int content);
const char* homeBoxTitle(int content);

// --- Next game (box 1)

// "TODAY", "TOMORROW" or "IN %1 DAYS".
QString nextGameDayWord(const QDate& today, const QDate& gameDate);
// "NEXT GAME" without a game, else "NEXT GAME: <date with ordinal day, capitals> (<day word>)".
QString nextGameTitle(const QDate& today, const Game* game);
// The national team's game replaces the club's only when the club has none or it comes strictly earlier.
const Game* chooseNextGame(const Game* clubGame, const Game* nationalGame);
// The second line under a club's logo: "<record>, <n> Point" for exactly one point, else "... Points".
QString clubRecordLine(const QString& record, int points);

// --- Finances (box 9)

struct HomeFinanceValue
{
    const char* objectName;
    QString text;
    // +1 money left (green), -1 money missing (red), 0 the label keeps its colour.
    int sign = 0;
};
// The eight values of the finance rows, in row order; every text "-" without a team; the cap rows "-" without a
// salary cap.
QVector<HomeFinanceValue> homeFinanceValues(const CTeam* team, const LeagueRules* rules);

// --- Tasks (box 7)

// What the reminders are built from, read from the world by gatherHomeTaskFacts.
struct HomeTaskFacts
{
    bool hasTeam = false;
    struct DraftNote
    {
        int id = -1;
        QString name;
        bool nearingWithoutRoom = false;  // 1 to 5 days before the draft and too few open protected spots
        int spotsNeeded = 0;
    };
    QList<DraftNote> drafts;  // the league's draft and second draft that exist and are held within weeks
    bool protectionListDay = false;  // expansion-draft protection today, for a club not added by the expansion
    QString expansionDraftLeague;    // non-empty: expansion draft today, not yet run
    QString draftDayLeague;          // non-empty: draft day today
    int draftDayId = -1;             // the draft held today, which the draft-day link opens
    QString openingDayLeague;        // non-empty: the regular season starts today
    bool injuredOnReserveHealed = false;  // a player on the injury list without an injury
    bool injuredOnActiveRoster = false;
    QStringList tournamentsStarting;  // names of tournaments the team plays in that started yesterday
    bool tradesAllowed = false;
    int tradingDeadlineInDays = -1;  // -1: not within 7 days
    bool tradeOffersWaiting = false;
    bool answeredContractOffers = false;
    bool freeAgentFilingNearing = false;  // within 14 days, with a player in the last year of his contract
    bool openLineupSpots = false;
};

// The reminder text, its sentences separated by a blank line; the links name the screens the manager acts on.
QString homeTasksText(const HomeTaskFacts& facts);

// Reads the facts for the manager's team (null: no job) on today's date.
HomeTaskFacts gatherHomeTaskFacts(const CTeam* team, const QDate& today);
