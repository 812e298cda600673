// The pregame notes, paragraph by paragraph, from the prepared game, its teams and their players.
#include "app/matchday/pregame_notes.h"

#include "app/matchday/game_preview_figures.h"
#include "database/database.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Builds the notes as a list of rich-text paragraphs, each a translated template filled with names
// and figures. The full list takes the game and both teams from the simulation and puts the away
// side before the home side in the tactics, staff and form parts; the milestone, former-team and
// hometown paragraphs close it. Tactics and staff are written per side, form for both sides
// together. The simulation must hold its prepared game first, because risk-taking and tempo come
// from its strategy values and not from the teams.
QString tr(const char* text)
{
    return QCoreApplication::translate("GamePreviewScreen", text);
}

// The strategy values the preparation copies from a side's settings: risk-taking, then tempo.
constexpr int kRiskValue = 4;
constexpr int kTempoValue = 5;

// Reads through the tactic pointer without a check, so the caller must test it first. The four
// texts are filled in by one arg() call, so a percent sign inside a name is not taken for a place
// marker.
QString tacticNote(const char* text, const QString& teamName, const CTactic* tactic)
{
    return tr(text).arg(teamName, tactic->name, tactic->GetMajorCountersText(), tactic->GetMinorCountersText());
}

QString playerNote(const char* text, const QString& teamName, int32_t playerId)
{
    // A negative id stands for an unfilled post and is not looked up; it reads "None", as does an
    // id that yields no player.
    const CPlayer* player = playerId >= 0 ? CPlayer::get(playerId) : nullptr;
    return tr(text).arg(teamName, player ? player->GetFullName() : tr("None"));
}

// His first record of the season in the league for regular-season games, with whichever club.
const StaffSeasonRecord* coachRecord(const CPersonal& coach, const CLeague* league)
{
    if (!league || !g_WorldState)
        return nullptr;
    for (const StaffSeasonRecord* record : coach.seasonRecords) {
        // All three must match: the current year, game kind 1 and this league. The first match in
        // list order wins, and later ones are not added to it.
        if (record && record->year == g_WorldState->current_year && record->gameKind == 1 &&
            int32_t(record->leagueId) == league->m_iId)
            return record;
    }
    return nullptr;
}

QStringList formEntries(const CTeam* team, bool cold)
{
    QStringList entries;
    if (!team)
        return entries;
    QList<CPlayer*> players;
    team->GetHotColdPlayers(players, cold);
    for (const CPlayer* player : qAsConst(players)) {
        // The abbreviation comes from the player's own club, not from the team passed in, so
        // players of a national team are each shown with their club. Without a club the brackets
        // stay empty.
        const CTeam* own = g_TeamList.value(player->GetTeamId(), nullptr);
        entries.append(tr("%1 (%2)").arg(player->GetShortName(), own ? own->GetAbbreviation() : QString()));
    }
    return entries;
}

}  // namespace

QStringList tacticNotes(const CTeam& team, int riskLevel, int tempoLevel)
{
    const QString name = team.GetName();
    QStringList notes;
    // Each tactic is tested on its own, so a side with only an offensive one gets three
    // paragraphs: that tactic, risk-taking and tempo.
    if (team.offenceTactic)
        notes << tacticNote("<b>%1 Offensive:</b> %2 (Major Counters: %3 / Minor Counters: %4)<br>", name,
                            team.offenceTactic);
    if (team.defenceTactic)
        notes << tacticNote("<b>%1 Defensive:</b> %2 (Major Counters: %3 / Minor Counters: %4)<br>", name,
                            team.defenceTactic);
    if (team.powerPlayTactic)
        notes << tacticNote("<b>%1 Power Play Tactic:</b> %2 (Major Counters: %3 / Minor Counters: %4)<br>", name,
                            team.powerPlayTactic);
    if (team.penaltyKillTactic)
        notes << tacticNote("<b>%1 Penalty Killing Tactic:</b> %2 (Major Counters: %3 / Minor Counters: %4)<br>",
                            name, team.penaltyKillTactic);
    notes << tr("<b>%1 Risk-Taking:</b> %2 <br>").arg(name, riskTakingWord(riskLevel));
    notes << tr("<b>%1 Tempo:</b> %2 <br>").arg(name, tempoWord(tempoLevel));
    return notes;
}

QStringList staffNotes(const CTeam& team, const CLeague* league)
{
    const QString name = team.GetName();
    QStringList notes;
    const int32_t coachId = team.GetHeadCoachId();
    const CPersonal* coach = coachId >= 0 ? CPersonal::get(coachId) : nullptr;
    // Three cases follow: no coach reads "None", a coach with a matching record shows it, and a
    // coach without one shows 0-0-0.
    if (!coach) {
        notes << tr("<b>%1 Coach:</b> None<br>").arg(name);
    } else if (const StaffSeasonRecord* record = coachRecord(*coach, league)) {
        // The first arg() call fills %1 and %2, and each later one the lowest marker left, so the
        // order of the calls matters: 30 wins, 12 losses and 4 overtime losses give (30-12-4).
        notes << tr("<b>%1 Coach:</b> %2 (%3-%4-%5)<br>")
                     .arg(name, coach->GetFullName())
                     .arg(record->wins)
                     .arg(record->losses)
                     .arg(record->overtimeLosses);
    } else {
        notes << tr("<b>%1 Coach:</b> %2 (0-0-0)<br>").arg(name, coach->GetFullName());
    }
    notes << playerNote("<b>%1 Captain:</b> %2<br>", name, team.captain);
    notes << playerNote("<b>%1 Assistant Captain:</b> %2<br>", name, team.firstAlternateCaptain);
    notes << playerNote("<b>%1 Assistant Captain:</b> %2<br>", name, team.secondAlternateCaptain);
    QList<CPlayer*> scratched;
    team.GetScratchedPlayers(scratched);
    QStringList names;
    for (const CPlayer* player : qAsConst(scratched))
        names.append(player->GetShortName());
    // The names are joined outside the translated template, so they are never searched for place
    // markers.
    notes << tr("<b>%1 Scratched:</b> ").arg(name) + (names.isEmpty() ? tr("None") : names.join(QStringLiteral(", "))) +
                 QStringLiteral("<br>");
    return notes;
}

QString formNote(const CTeam* awayTeam, const CTeam* homeTeam, bool cold)
{
    const QStringList away = formEntries(awayTeam, cold);
    const QStringList home = formEntries(homeTeam, cold);
    QString text = cold ? tr("<b> Cold Players:</b> ") : tr("<b> Hot Players:</b> ");
    // Away players A and B with home player C give "A, B; C"; when only one side has players, the
    // semicolon is left out.
    if (away.isEmpty() && home.isEmpty())
        text += tr("None");
    else
        text += away.join(QStringLiteral(", ")) + (!away.isEmpty() && !home.isEmpty() ? QStringLiteral("; ") : QString()) +
                home.join(QStringLiteral(", "));
    return text + QStringLiteral("<br>");
}

QStringList preGameNotes(const CSim& sim, const CLeague* league)
{
    QStringList notes;
    // Both teams are dereferenced below, so a missing one must end the function here, before even
    // a heading is added.
    if (!sim.game || !sim.homeTeam || !sim.awayTeam)
        return notes;
    const Game& game = *sim.game;
    notes << tr("<b><big> TACTICS </big></b>");
    notes << tacticNotes(*sim.awayTeam, sim.awayStrategyValues[kRiskValue], sim.awayStrategyValues[kTempoValue]);
    notes << tacticNotes(*sim.homeTeam, sim.homeStrategyValues[kRiskValue], sim.homeStrategyValues[kTempoValue]);
    notes << tr("<b><big> PLAYERS AND STAFF </big></b>");
    notes << staffNotes(*sim.awayTeam, league) << staffNotes(*sim.homeTeam, league);
    // The last argument picks the list: false for the hot players, which come first, and true for
    // the cold ones.
    notes << formNote(sim.awayTeam, sim.homeTeam, false) << formNote(sim.awayTeam, sim.homeTeam, true);
    // Chosen once and handed to all three closing paragraphs, so that they speak of the same set
    // of players.
    const QList<CPlayer*> players = preGameNotePlayers(game, sim.homeTeam, sim.awayTeam);
    notes << approachingMilestonesParagraph(approachingMilestoneEntries(game, league, players));
    notes << formerTeamParagraph(formerTeamEntries(game, sim.homeTeam, sim.awayTeam, players));
    notes << hometownParagraph(hometownEntries(game, sim.homeTeam, sim.awayTeam, players));
    return notes;
}
