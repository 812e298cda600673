// The Hall of Fame's yearly election: the May selection, the ballots of June, the counts and the July induction.
#pragma once

#include <QtCore/QDate>

class CPlayer;

// The election's scale for careers of shorter or longer seasons: the first league's regular-season games per team
// over 84, never below 0.5; 1.0 in a world on its own or without a first league or its rules.
double hallOfFameScaleFactor();

// Scores one retired player against the minimums (f the scale factor): the top-league score goes into his
// sortValue, the European score into his secondSortValue. Eligibility is not looked at.
void scoreHallOfFameCandidate(CPlayer& player, double f, bool european);

// 1 May: up to seventeen candidates (three of them by the European score) and up to ten suggestions for the manager.
void electHallOfFame();
// One ballot of the seventeen computer voters (1 June the first, later June days the runoffs) and the letter
// asking for the manager's vote.
void runHallOfFameBallot(bool firstRound);
// Elects those with 14 votes or more (at most four a year) and drops the candidates without votes and the
// lowest-placed one with votes.
void countHallOfFameVotes();
// 31 July: the elected become inductees of the current year.
void inductHallOfFame();

// The calendar: at most one step a day, by today's date (the date before the day advance moves it on).
// An induction type of 0 ("Disabled") runs none.
void runHallOfFameDay(const QDate& today);
