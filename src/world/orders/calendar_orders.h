// The orders of dated and named world lists: drafts, league events, games and news messages.
#pragma once

class Draft;
class Game;
class LeagueEvent;
class Message;

// Less-than predicates: true when a goes before b; strict weak orders. A null element goes after every record
// and ties with other null elements. Dates compare by their day numbers; an invalid date counts as earlier than
// every valid one.

// The draft's name A to Z by UTF-16 code units.
bool LessByDraftName(const Draft* a, const Draft* b);
// The earlier event first.
bool LessByEventDate(const LeagueEvent* a, const LeagueEvent* b);
// The earlier game first.
bool LessByGameDate(const Game* a, const Game* b);
// Newest first: the later date, then the greater id.
bool LessByMessageDate(const Message* a, const Message* b);
