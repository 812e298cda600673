// The player hover card without widgets: which player an id names, every text and figure the card shows, and where it opens.
#pragma once

#include "app/player/star_values.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class CPlayer;

constexpr int kPopupCardWidth = 375;
constexpr int kPopupCardHeight = 165;

// The player an id names in the active list, or with `retired` in the retired list; null for a negative or too
// large id, an empty entry or a free slot.
CPlayer* popupCardPlayer(int playerId, bool retired);

// One of the four category pairs: translated name, value and its rating class ("very_low", "low", empty for the
// middle band, "high", "very_high"). A goalie's third and fourth pairs are empty (`shown` false).
struct PopupCardCategory
{
    QString name;
    int value = 0;
    QString ratingClass;
    bool shown = false;
};

// One row of the seasons table: the texts of the visible columns, the season (the hidden sort column) and the
// team of the line.
struct PopupCardSeasonRow
{
    QStringList cells;
    int season = 0;
    int teamId = -1;
};

struct PopupCardContent
{
    int playerId = -1;
    bool goalie = false;
    QString title;
    QString info;
    // The list indexes of his first, second and third nations that exist, in that order (at most three).
    QList<int> nations;
    // Ability and potential as the user's club sees them, with their stars.
    double ability = 0.0;
    double potential = 0.0;
    StarCount abilityStars;
    StarCount potentialStars;
    PopupCardCategory categories[4];
    // The seasons table: translated headers and widths (the last, empty header stretches and holds the season).
    QStringList headers;
    QList<int> widths;
    QVector<PopupCardSeasonRow> rows;
};

// The rounded category averages of his own attributes, as the club of the human manager sees them through its
// scouting (exact for a manager who sees every rating and for a retired player): a skater's offence, defence,
// physique and mind (the first seven mental attributes), a goalie's goaltending (the eleven goalie skills) and
// mind (the first five mental attributes and the two after the seventh).
void popupCardCategories(const CPlayer& player, PopupCardCategory (&categories)[4]);

// His latest regular seasons with games, newest first and within a season the later stint first, at most three
// lines; lines whose team no longer exists are counted but not shown.
QVector<PopupCardSeasonRow> popupCardSeasonRows(const CPlayer& player);

// Everything the card shows of a player.
PopupCardContent popupCardContent(CPlayer& player);

// Where the card opens for the anchor: moved below the top bar and beside the pointer when `besidePointer`, opened
// to the upper or left side of the point where it would leave the window, and in any case kept inside the window
// (at its top left corner when the window is smaller than the card).
QPoint popupCardPosition(QPoint anchor, QSize card, QSize window, int topBarHeight, bool besidePointer);
