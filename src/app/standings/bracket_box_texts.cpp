// The texts and teams of a bracket box: series score and format, byes, the qualifier and the relegation outcome.
#include "app/standings/bracket_box_texts.h"

#include "foundation/globals.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <initializer_list>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PlayoffStandartLabel", text);
}

// Stands in for a team that is unknown or not yet decided, both in bracketTeamName and in
// outcomePlace.
const QString kNoTeam = QStringLiteral(" - ");

// Round-robin and table formats carry no seeds.
bool showsSeeds(const CTournament* tournament)
{
    // Without a tournament there is no source for seed labels, so none are shown.
    if (!tournament)
        return false;
    for (int32_t type : {27, 31, 38, 81, 96})
        if (tournament->m_iType == type)
            return false;
    return true;
}

bool isKnockoutRound(int round)
{
    // Keeps a round inside the valid range before it is cast to uint16_t; -1 would otherwise turn
    // into 65535.
    return round >= 0 && round < CTournament::kRoundCount;
}

int roundFormat(const CTournament* tournament, int round)
{
    // 0 stands for no usable format, which bracketSeriesWinner treats as undecided.
    return tournament && isKnockoutRound(round) ? tournament->GetRoundFormat(uint16_t(round)) : 0;
}

CTeam* lookUpTeam(const CTournament* tournament, int id)
{
    // The tournament, when there is one, resolves the id itself. Only without one is the id an
    // index into g_TeamList, where -1 or an index past the end gives null.
    if (tournament)
        return tournament->FindTeam(id);
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// The places of the special forms: the winner or the loser of a series of the round, names without seeds.
BracketBoxPlace outcomePlace(const CTournament& tournament, int round, int index, bool loser, uint16_t season)
{
    BracketBoxPlace place;
    place.name = kNoTeam;
    const QList<TournamentSeries>* list = tournament.GetRoundSeries(uint16_t(round));
    // A missing list, a series not yet drawn or an undecided one leaves the place with no team and
    // the placeholder name. Only the upper bound is tested, so the index must not be negative.
    if (!list || index >= list->size())
        return place;
    const TournamentSeries& series = list->at(index);
    const int winner = bracketSeriesWinner(series.m_iWins1, series.m_iWins2, roundFormat(&tournament, round));
    if (winner == 0)
        return place;
    // The comparison flips the choice when the loser is wanted. Winner 1 with loser false picks
    // the first team; winner 1 with loser true picks the second; winner 2 with loser true picks
    // the first again.
    const bool first = (winner == 1) != loser;
    place.team = first ? series.m_pTeam1 : series.m_pTeam2;
    place.name = bracketTeamName(&tournament, place.team, season, false);
    return place;
}

bool roundHasSeries(const CTournament* tournament, int round)
{
    // A true result also proves that the tournament is not null, which bracketBoxView relies on
    // when it dereferences it.
    const QList<TournamentSeries>* list = tournament ? tournament->GetRoundSeries(uint16_t(round)) : nullptr;
    return list && !list->isEmpty();
}

BracketBoxView seriesView(const QList<int>& series, int offset, const CTournament* tournament, uint16_t season,
                          BracketBoxView view)
{
    // An offset whose four values the list does not hold is a series whose teams are not known yet.
    const bool inList = offset >= 0 && offset <= series.size() - 4;
    // Each series takes four values: first id, first wins, second id, second wins. In a list of
    // eight, offset 4 reads the second series, while offset 8 falls outside and leaves both ids at
    // -1 and both wins at 0.
    const int firstId = inList ? series.at(offset) : -1;
    const int firstWins = inList ? series.at(offset + 1) : 0;
    const int secondId = inList ? series.at(offset + 2) : -1;
    const int secondWins = inList ? series.at(offset + 3) : 0;

    // In North America the visitors are named first: the series' second team stands on the left, "AT" between.
    const bool awayFirst = tournament && tournament->IsNorthAmerican();
    // Ids and wins are swapped under the same flag; swapping only one pair would credit the wins
    // to the wrong team.
    CTeam* left = lookUpTeam(tournament, awayFirst ? secondId : firstId);
    CTeam* right = lookUpTeam(tournament, awayFirst ? firstId : secondId);
    const int leftWins = awayFirst ? secondWins : firstWins;
    const int rightWins = awayFirst ? firstWins : secondWins;
    const bool seeds = showsSeeds(tournament);

    // The home place takes whichever team stands on the left, which in North America is the
    // series' second team.
    BracketBoxPlace& home = view.places[kBracketHome];
    BracketBoxPlace& away = view.places[kBracketAway];
    // Exactly one known team makes a bye. With both unknown the code goes on to the series form,
    // where both names become the placeholder.
    if (left && !right) {
        view.form = BracketBoxForm::ByeLeft;
        home.team = left;
        home.name = bracketTeamName(tournament, left, season, seeds);
        view.score = tr("PASS");
        return view;
    }
    if (right && !left) {
        view.form = BracketBoxForm::ByeRight;
        away.team = right;
        away.name = bracketTeamName(tournament, right, season, seeds);
        view.score = tr("PASS");
        return view;
    }
    view.form = BracketBoxForm::Series;
    view.middle = awayFirst ? tr("AT") : tr("VS");
    home.team = left;
    home.name = bracketTeamName(tournament, left, season, seeds);
    away.team = right;
    away.name = bracketTeamName(tournament, right, season, seeds);
    // The leader first; level, the left team. A series of two unknown teams shows no score.
    const bool rightLeads = rightWins > leftWins;
    // With 2 wins on the left, 3 on the right and the format "(7)", the right team leads and the
    // text is its abbreviation followed by "3 - 2 (7)". Byes have returned above, so the leader is
    // null only when both teams are.
    const CTeam* leader = rightLeads ? right : left;
    if (leader) {
        view.score = QStringLiteral("%1 %2 - %3 %4")
                         .arg(leader->GetAbbreviation())
                         .arg(rightLeads ? rightWins : leftWins)
                         .arg(rightLeads ? leftWins : rightWins)
                         .arg(view.formatText);
    }
    return view;
}

}  // namespace

QString bracketFormatText(const CTournament* tournament, int round)
{
    if (!tournament || !isKnockoutRound(round))
        return QString();
    // Tested before the format, so a total goals round shows "(TG)" whatever its number of wins
    // is.
    if (tournament->IsTotalGoalsRound(uint16_t(round)))
        return QStringLiteral("(TG)");
    // The format is the number of wins needed, and the text gives the longest possible series: 4
    // wins need at most 4 + 3 = 7 games.
    switch (tournament->GetRoundFormat(uint16_t(round))) {
    case 4: return QStringLiteral("(7)");
    case 3: return QStringLiteral("(5)");
    case 2: return QStringLiteral("(3)");
    case 1: return QStringLiteral("(1)");
    default: return QString();
    }
}

int bracketSeriesWinner(int winsFirst, int winsSecond, int format)
{
    // A round without a format decides nothing: 0 wins would otherwise count as reaching it.
    if (format < 1)
        return 0;
    // The wins must equal the format exactly. With format 4, a score of 4-2 gives 1, 1-4 gives 2,
    // and 3-2 is still open and gives 0.
    if (winsFirst > winsSecond && winsFirst == format)
        return 1;
    if (winsSecond == format)
        return 2;
    return 0;
}

QString bracketTeamName(const CTournament* tournament, CTeam* team, uint16_t season, bool withSeed)
{
    if (!team)
        return kNoTeam;
    const bool national = team->teamType == TEAM_TYPE_NATIONAL;
    // The ring buffer behind the link text is reused by later calls: take a copy.
    QString name = team->GetAbbreviationLinkText(national, national ? 0 : season);
    // A team without a seed label keeps its bare name, with no leading space.
    if (withSeed && tournament) {
        const QString seed = tournament->GetSeedLabel(team->GetId());
        if (!seed.isEmpty())
            name.prepend(seed + QLatin1Char(' '));
    }
    return name;
}

BracketBoxView bracketBoxView(const QList<int>& series, int offset, const CTournament* tournament, int round,
                              uint16_t season, bool qualifier, bool relegation)
{
    BracketBoxView view;
    view.formatText = bracketFormatText(tournament, round);
    // A series list that is not empty takes precedence over both flags, so the special forms
    // appear only for boxes given an empty list.
    if (!series.isEmpty())
        return seriesView(series, offset, tournament, season, view);

    if (qualifier) {
        // Round 5 is looked at before round 6, so the two-team form wins when both have series. If
        // neither has any, the view keeps its default form and carries only the format text.
        if (roundHasSeries(tournament, 5)) {
            view.form = BracketBoxForm::Qualifier2;
            view.score = tr("ADVANCE TO PLAYOFFS");
            view.places[kBracketAway] = outcomePlace(*tournament, 5, 0, false, season);
            view.places[kBracketHome] = outcomePlace(*tournament, 5, 1, false, season);
        } else if (roundHasSeries(tournament, 6)) {
            view.form = BracketBoxForm::Qualifier4;
            view.score = tr("ADVANCE TO PLAYOFFS");
            view.outerPlacesShown = true;
            view.places[kBracketAway] = outcomePlace(*tournament, 6, 0, false, season);
            view.places[kBracketAway2] = outcomePlace(*tournament, 6, 1, false, season);
            view.places[kBracketHome] = outcomePlace(*tournament, 6, 2, false, season);
            view.places[kBracketHome2] = outcomePlace(*tournament, 6, 3, false, season);
        }
        return view;
    }
    if (relegation) {
        if (roundHasSeries(tournament, 1)) {
            view.form = BracketBoxForm::Relegation;
            view.score = tournament->m_iType == 30 ? tr("WINNER") : tr("ADVANCE TO RELEGATION");
            // Passing true for the loser puts the beaten teams of the first two series of round 1
            // into the box; an undecided series leaves its place at the placeholder.
            view.places[kBracketAway] = outcomePlace(*tournament, 1, 0, true, season);
            view.places[kBracketHome] = outcomePlace(*tournament, 1, 1, true, season);
        }
        return view;
    }
    return view;
}
