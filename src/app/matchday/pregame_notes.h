// The game preview's pregame notes: the tactics and strategy of both sides, their coaches, captains and scratched
// players, the hot and cold players and the milestone, former-team and hometown paragraphs.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class CLeague;
class CSim;
class CTeam;

// The side's tactics, risk-taking and tempo ("<b>%1 Offensive:</b> ..."), one paragraph each; a tactic not set
// is left out. Levels outside 0 to 4 read "Normal".
QStringList tacticNotes(const CTeam& team, int riskLevel, int tempoLevel);

// The side's coach with his season record in the league, captain, assistant captains and scratched players.
QStringList staffNotes(const CTeam& team, const CLeague* league);

// "<b> Hot Players:</b> " (cold: "<b> Cold Players:</b> ") with the away team's list, then the home team's,
// "; " between them when both have players, "None" when neither has.
QString formNote(const CTeam* awayTeam, const CTeam* homeTeam, bool cold);

// Every paragraph of the notes of the simulation's prepared game, in order; empty without a game or a team.
QStringList preGameNotes(const CSim& sim, const CLeague* league);
