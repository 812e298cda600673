// The game preview's own figures: the stat kind of its sums, the starting goalies, the star players and the
// pregame notes on milestones, former teams and hometowns.
#pragma once

#include "app/matchday/match_up_figures.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class Game;

// The stat kind the preview sums a player's games with: playoffs 5, pre-season 4, relegation 8, any other
// game type 1 (regular season).
int previewStatKind(uint16_t gameType);

// One side of the STARTING GOALIES box: the header, "%1 #%2", the form icons and "GP", "Wins", "Shutouts",
// "SV%" with his figures in the game's league and tournament over the games of the preview's stat kind ("SV%"
// as thousandths, ".000" without shots). Without a goalie only the header and the captions.
MatchUpPlayerSide previewGoalieSide(const Game& game, const CTeam* team, CPlayer* goalie);

struct PreviewStarPlayers {
    CPlayer* away = nullptr;
    CPlayer* home = nullptr;
};

// Each side's best skater by perceived ability (as the other side sees him in club games, as the home team
// sees him in all-star and national-team games). Club games take the side's dressed players with roster
// status 0, the other games the side's roster list; only a rating above 0 wins and the first of equal ratings
// stays.
PreviewStarPlayers previewStarPlayers(const Game& game, const CLeague* league, const CTeam* homeTeam,
                                      const CTeam* awayTeam);

// One side of the STAR PLAYERS box: "GP", "Goals", "Assists", "Points", "+/-" with the same sums as the goalies.
MatchUpPlayerSide previewStarSide(const Game& game, const CTeam* team, CPlayer* star);

// The players the pregame notes cover: the game's participants once it is initialised, before that the
// players its initialisation will take.
QList<CPlayer*> preGameNotePlayers(const Game& game, const CTeam* homeTeam, const CTeam* awayTeam);

// "%1 (%2): %3 from %4 games" and the other milestone entries of the players in their seven passes; only
// regular-season games with a league collect any.
QStringList approachingMilestoneEntries(const Game& game, const CLeague* league, const QList<CPlayer*>& players);

// The players facing a team they have played for, and the away players born in the home team's city, as
// "%1 (%2)" (short name, abbreviation of the player's team); nobody in all-star and national-team games.
QStringList formerTeamEntries(const Game& game, const CTeam* homeTeam, const CTeam* awayTeam,
                              const QList<CPlayer*>& players);
QStringList hometownEntries(const Game& game, const CTeam* homeTeam, const CTeam* awayTeam,
                            const QList<CPlayer*>& players);

// The three paragraphs of the pregame notes, each ending in "<br>", "None" for an empty list.
QString approachingMilestonesParagraph(const QStringList& entries);
QString formerTeamParagraph(const QStringList& entries);
QString hometownParagraph(const QStringList& entries);

// The words of a side's risk-taking and tempo levels 0 to 4 ("Normal" outside them).
QString riskTakingWord(int level);
QString tempoWord(int level);
