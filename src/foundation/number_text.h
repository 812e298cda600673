// Texts for money, counts, decimal numbers, proportions and star ratings, shown the same way everywhere.
#pragma once

#include <QtCore/QString>
#include <cstdint>

// All of these read the currency from g_CSettings; without a settings object they behave as for
// the default currency 0 (US dollars), so texts can be made before the settings are read.

// Money is held as whole US dollars; the text converts it by the currency setting ("$1,234,567",
// "851.851€"). An unknown currency gives the empty text.
QString moneyToString(int32_t amount);
// The amount in whole US dollars that a money text of the currency setting stands for: its digits (and a leading
// minus) taken back through the currency's rate, rounded, held within 32 bits; 0 for a text without digits.
int32_t moneyFromText(const QString& text);
// The sign that money input fields carry: "US$ ", "C$ " or "€ "; empty for an unknown currency.
QString currencyPrefix();
// Counts with "," between groups of three ("12,345"); texts of ten characters or more stay plain.
QString groupedNumberText(int32_t n);
// A count with its noun, singular for exactly one and plural otherwise: "1 goal", "0 goals", "-1 goals".
QString countText(int32_t n, const QString& one, const QString& many);
// Fixed-point text with that many decimals. Negative counts give none, and counts above
// kMaxNumberTextDecimals give that many, so a wrong count cannot ask for a huge text.
constexpr int32_t kMaxNumberTextDecimals = 20;
QString numberText(int32_t decimals, double value);
// A proportion (a save percentage) as thousandths without the leading zero: ".915", ".050", "1.000".
// The value is rounded to thousandths before the form is chosen, so 0.9996 shows "1.000" and
// 0.0996 shows ".100" (always three digits). A negative value gets a leading "-" (".050" -> "-.050").
QString fractionText(double value);

// Scouting-report levels that stand for the absence of a report when a star rating is written.
constexpr int32_t kStarRatingNoTeam = -2;    // no team asked: no letter
constexpr int32_t kStarRatingNoReport = -1;  // the team holds no report on the player: "e"
// The star scale of a 0-10 rating: the rating less 4.5, held within 0.5 .. 5.0; a rating that is not a number
// gets the least. A value with a fraction of a half or more shows a half star after its whole stars.
double starScale(double rating);
// The stars of a rating from "0.5" to "5.0" in halves, followed by the letter of the viewing team's
// scouting report: "d" up to level 1, "c" 2, "b" 3, "a" 4, nothing above or for kStarRatingNoTeam,
// "e" for kStarRatingNoReport. The player/team form looks the report up and calls this one.
QString starRatingText(double rating, int32_t scoutReportLevel);

// The star value of an ability or potential on the 0 to 10 scale: half of it, down to a multiple of 0.5
// (7.0 gives 3.5, 6.9 gives 3.0).
double halfStars(double value);

// Rounds an amount to a step that grows with its size (100, 500, 5,000, 10,000), upwards or downwards.
// Where the multiple in that direction lies outside 32 bits, the nearest one inside comes back.
int32_t roundMoney(int32_t amount, bool up);

// The picture name of a rating bar without its ".png": "rating_bar_" and the rating in two digits, held within
// 0 to 20 ("rating_bar_07"; 25 gives "rating_bar_20").
QString ratingBarName(int32_t rating);
