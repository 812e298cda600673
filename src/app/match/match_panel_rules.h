// The scoreboard's numbers and penalty clocks, the ticker's band colours, the line panel's fatigue bars and the
// game screen's background name.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <cstdint>

class CPlayer;
class CTeam;

// The scoreboard's number: at least two digits ("00" to "09", then "10" and up).
QString scoreboardNumberText(uint16_t number);
// A goal or shot count: with twoDigits as the scoreboard writes it, else the plain number ("3").
QString scoreboardNumber(int value, bool twoDigits);

// The live game screen's background name when no arena picture is found: "GameScreen1280" for a window below
// 1920 pixels wide, else "GameScreen1920"; the style sheet picks the background by it.
QString gameScreenObjectName(int windowWidth);

// What one side's two penalty clocks show after a clock tick.
struct PenaltyClockTexts {
    bool change = false;  // false: both clocks keep their texts
    QString first;        // the longer penalty
    QString second;
};
// secondsLeft holds, for every player of the side, his penalty seconds left (-1 for none); the clocks show them as
// the displayed clock sees them (seconds left + displayClock - engineClock). Without a penalty counted in the box
// both clocks are emptied; with one or two penalised players they show them, longest first; with none or more than
// two they keep their texts.
PenaltyClockTexts penaltyClockTexts(bool penaltiesInBox, const QVector<int>& secondsLeft, int displayClock,
                                    int engineClock);

// The ticker band's colours.
struct TickerColours {
    QColor background;
    QColor text;
};
// Neutral: grey with black text. Otherwise the club the line is about: on the step's last line or after a faceoff
// (gameEvent 6) the club with the puck now, else the one that had it when the step began; its primary colour with
// its text colour made readable against it; black on black when that club is missing.
TickerColours tickerColours(bool neutral, bool end, int gameEvent, bool puckPossessionHome,
                            bool startPossessionHome, const CTeam* homeTeam, const CTeam* awayTeam);
// The skin's template with every "[BGCOLOR]" and "[TEXTCOLOR]" replaced by the colours as #rrggbb (case-sensitive)
// and its font placeholder filled.
QString tickerStyleSheet(const QString& skinTemplate, const TickerColours& colours);

// Fatigue bar widths in pixels: game energy (seconds of ice time left) 80 per 1500 seconds, shift energy 60 per
// 100 seconds; the fraction cut off, never below 0, no upper limit; 0 for no player.
uint16_t gameFatigueBarWidth(const CPlayer* player);
uint16_t shiftFatigueBarWidth(const CPlayer* player);
