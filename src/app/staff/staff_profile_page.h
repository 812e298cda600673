// What the staff profile shows of one staff member: the value rows by object name, the ratings for the bars and
// the career table (season rows, totals per league and the career totals, with wide sums).
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

class CPersonal;

struct StaffProfileValue {
    QString objectName;
    QString text;
    int nationFlag = -1;  // the nation whose flag the label shows; -1 none
};

// One rating bar: its caption, its three labels' object names and the value.
struct StaffProfileRating {
    QString caption;
    QString background;
    QString bar;
    QString digit;
    int value = 0;
};

// One row of the career table: the 14 visible cells, which of them hold integers, the league id (-1: the career
// row; no league: hasLeague false) and the season year of a season row (0 otherwise).
struct StaffCareerRow {
    QStringList cells;
    bool numbers[14] = {};
    bool hasLeague = false;
    int32_t leagueId = -1;
    int32_t year = 0;
};

struct StaffProfilePage {
    bool found = false;  // false: nobody at the id; every value "-", no ratings, no rows
    QVector<StaffProfileValue> values;
    QVector<StaffProfileRating> ratings;  // scouting 2, coaching 7, misc 8, in the page's order
    QVector<StaffCareerRow> careerRows;
    QString valueOf(const QString& objectName) const;
};

// The object names of the page's plain values, in page order.
const QStringList& StaffProfileValueNames();

// The seventeen rating rows in page order, their values 0: the captions and the labels' object names.
QVector<StaffProfileRating> StaffProfileRatingLayout();

// The page for the staff member at the id (an index of g_PersonalList); today gives the contract's last year by
// the one expiry rule of the staff contracts. `split` is the game kind of the totals rows (1 regular season).
StaffProfilePage BuildStaffProfilePage(int32_t staffId, const QDate& today, int split = 1);
