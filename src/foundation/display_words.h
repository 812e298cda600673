// Display words: the words and labels for the codes and rating values of the world model.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

QString playerTypeText(int16_t code);
QString playerTypeDescription(int16_t code);
// The major roles in the order of the player context menu.
QList<int16_t> playerTypeMenuOrder();
QString teamRoleText(int16_t code);
QString teamRoleDescription(int16_t code);
QString tacticalRoleText(int16_t code);
QString lineName(int16_t code);  // translated with the CHelper context
QString staffJobText(int16_t code);
QString trainingFocusText(int16_t code);
QString fanLoyaltyText(int16_t code);
QString marketSizeText(int16_t code);
QString gameKindText(int16_t code);  // not translated
QString draftPickText(int16_t round);
QString ratingWord(uint16_t value);
QString ratingBandName(int value);
QString chemistryWord(uint16_t value);  // translated with the CHelper context
int overallRatingLevel(int16_t overall);
QString reputationText(int16_t reputation, bool phrase);
QString playoffFormatText(int16_t code);  // translated with the CHelper context
QList<int16_t> playoffFormatChoices(int teams, int conferences, int divisions);
int playoffRoundsBeforeFinal(int16_t code);

// The object name every screen gives its top widget, so the skin's style sheet reaches all screens through one
// selector: "HomeScreen".
QString screenObjectName();
// Each blank-separated word with a capital first letter (the rest kept as written), joined by single blanks;
// leading, trailing and repeated blanks are dropped ("left  wing" -> "Left Wing").
QString capitalizeWords(const QString& text);
