// A human manager's season score, made once per manager and season at the season's end, and the rating points
// it gives him to spend.
#pragma once

#include <QtCore/QDate>
#include <cstdint>

class CPersonal;

// The twelve scored categories in the order they are revealed: seven positive, four negative, the owner's goal.
constexpr int kSeasonScoreCategories = 12;
constexpr int kSeasonScorePositiveRows = 7;
constexpr int kSeasonScoreNegativeRows = 4;
// Every season starts from this many points before the categories are added.
constexpr int kSeasonScoreBase = 10;
// Each rating point costs this many points of the season score; a rating never rises above kManagerRatingMax.
constexpr int kSeasonScorePerRatingPoint = 5;
constexpr uint16_t kManagerRatingMax = 20;
constexpr int kManagerRatingCount = 14;

struct ManagerSeasonScore
{
    int32_t personIndex = -1;
    int32_t season = -1;  // the world year of the season scored; -1 nothing scored
    bool hasRecord = false;  // he has a regular-season record of the season with his club
    int categories[kSeasonScoreCategories] = {};
    int total = 0;         // kSeasonScoreBase plus the categories; 0 without a record
    int careerBefore = 0;  // his career score before this season
    uint16_t pointsLeft = 0;  // rating points still to spend; dropped when the spending ends
    bool spendingClosed = false;  // the points were offered and the offer has ended
    uint16_t startValues[kManagerRatingCount] = {};  // the ratings when the points were first offered
    bool startValuesTaken = false;
};

// Scores the season that ends for every human manager with a club in a league; the day advance calls it when the
// world reaches the season's last day. A manager scored for this season already is left as he is, so a second call
// changes nothing.
void scoreManagerSeasonsAtSeasonEnd();
// Scores one manager's season now unless it is scored already; null for an index that names no human manager.
// The season's record keeps the total as its score; his club's record of the season is closed with it.
const ManagerSeasonScore* scoreManagerSeason(int32_t personIndex);
// The score made for the manager this season; null when none was made.
ManagerSeasonScore* managerSeasonScore(int32_t personIndex);
// Forgets every score made (a game is closed or another is loaded).
void clearManagerSeasonScores();

// The rating points of a season score: a fifth of a positive total, cut.
uint16_t ratingPointsForScore(int total);

// The fourteen ratings the points are spent on, in the order the end-of-season page lists them.
uint16_t& managerRating(CPersonal& manager, int rating);
// Takes the ratings' start values the first time the points are offered; later calls keep them.
void openRatingPoints(ManagerSeasonScore& score, CPersonal& manager);
// One point into a rating (never above kManagerRatingMax) or back out of it (never below its start value); false
// when nothing changed, also once the offer has ended.
bool raiseRating(ManagerSeasonScore& score, CPersonal& manager, int rating);
bool lowerRating(ManagerSeasonScore& score, CPersonal& manager, int rating);
// Ends the offer: unspent points are dropped and no later page offers them again.
void closeRatingPoints(ManagerSeasonScore& score);
