// The world's nationality news: the players who gained a citizenship and those who switched national teams.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <cstdint>

class CPlayer;

// The players who switched the nation they play for, sorted by their (new) first nationality's name; one line
// per run of players of one nation. An empty list posts nothing.
void PostAllegianceSwitchNews(const QList<CPlayer*>& players);
// The players who gained a citizenship, each with the index of the nation gained; one line per nation, nations
// by name with a leading "The " ignored. An empty list posts nothing.
void PostNewCitizensNews(const QList<QPair<CPlayer*, int32_t>>& players);
