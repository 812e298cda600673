// LeagueStructure: the custom fields of the structure page and the farm league's start from its top league.
#include "newgame/league_structure.h"

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"

#include <algorithm>

namespace {

// Translates in both directions between a league's structure and the custom fields of the page.
// Going out, updateCustomStructure normalises the fields in place, asks customFieldVisibility
// which team counts apply and copies just those into a LeagueStructure. Coming in, leagueShapeOf
// reduces a CLeague to plain numbers, and iniMinorLeagueCustomStructure fills the fields from
// them. Both directions share the choice and range helpers below, so a value the page does not
// offer is reduced in the same way.
int bounded(int value, int low, int high)
{
    return std::max(low, std::min(high, value));
}

// The combo boxes offer 0 or 2 conferences and 0, 2 or 3 divisions; anything else reads as none.
int conferenceChoice(int value)
{
    return value == 2 ? 2 : 0;
}

int divisionChoice(int value)
{
    return value == 2 || value == 3 ? value : 0;
}

// Without conferences the choice is itself the total. With 2 conferences and 3 divisions each it
// gives 6, which fills all six division boxes.
int totalDivisions(const CustomStructureFields& fields)
{
    const int c = conferenceChoice(fields.conferences);
    const int d = divisionChoice(fields.divisionsPerConference);
    return c > 0 ? d * c : d;
}

}  // namespace

// Exactly one kind of team count shows: the league total without groups, both conference counts
// without divisions, or the first t division boxes. Two conferences of two divisions show boxes 0
// to 3.
CustomFieldVisibility customFieldVisibility(const CustomStructureFields& fields)
{
    const int c = conferenceChoice(fields.conferences);
    const int t = totalDivisions(fields);
    CustomFieldVisibility shown;
    shown.teams = c == 0 && t == 0;
    shown.teamsInConference = {{c > 0 && t == 0, c > 0 && t == 0}};
    for (int i = 0; i < 6; ++i)
        shown.teamsInDivision[i] = t >= i + 1;
    return shown;
}

// The caller's fields change too: hidden counts are also brought into range, although they stay
// out of the result.
LeagueStructure updateCustomStructure(CustomStructureFields& fields)
{
    using F = CustomStructureFields;
    fields.conferences = conferenceChoice(fields.conferences);
    fields.divisionsPerConference = divisionChoice(fields.divisionsPerConference);
    fields.teams = bounded(fields.teams, F::kMinTeams, F::kMaxTeams);
    for (int& count : fields.teamsInConference)
        count = bounded(count, F::kMinTeams, F::kMaxTeamsInConference);
    for (int& count : fields.teamsInDivision)
        count = bounded(count, F::kMinTeams, F::kMaxTeamsInDivision);
    fields.games = bounded(fields.games, F::kMinGames, F::kMaxGames);

    const int c = fields.conferences;
    const int t = totalDivisions(fields);
    const CustomFieldVisibility shown = customFieldVisibility(fields);

    LeagueStructure structure;
    // The fields in page order: whole league, conference 1, division 1, conference 2, divisions 2 to 6.
    const auto take = [&structure](bool isShown, int value) {
        // Hidden counts are left out rather than added as zero, so teamsPerGroup holds entries for
        // real groups alone.
        if (isShown && value > 0)
            structure.teamsPerGroup.append(value);
    };
    take(shown.teams, fields.teams);
    take(shown.teamsInConference[0], fields.teamsInConference[0]);
    take(shown.teamsInDivision[0], fields.teamsInDivision[0]);
    take(shown.teamsInConference[1], fields.teamsInConference[1]);
    for (int i = 1; i < 6; ++i)
        take(shown.teamsInDivision[i], fields.teamsInDivision[i]);

    structure.numConferences = static_cast<uint16_t>(c);
    structure.numDivisions = static_cast<uint16_t>(t);

    // The maximum must be set before the games are bounded by it. Without conferences it is 0,
    // which also wipes any inter-conference games entered earlier.
    fields.interConferenceMaximum = c == 0 ? 0 : F::kMaxInterGames;
    fields.interDivisionMaximum = t == 0 ? 0 : F::kMaxInterGames;
    fields.interConferenceGames = bounded(fields.interConferenceGames, 0, fields.interConferenceMaximum);
    fields.interDivisionGames = bounded(fields.interDivisionGames, 0, fields.interDivisionMaximum);

    structure.numberOfGames = static_cast<uint16_t>(fields.games);
    structure.numberOfInterConfGames = static_cast<uint16_t>(fields.interConferenceGames);
    structure.numberOfInterDivGames = static_cast<uint16_t>(fields.interDivisionGames);
    return structure;
}

void updateCustomStructureSlot(WizardStructure& wizard)
{
    if (wizard.customStructure)
        wizard.leagues[0] = updateCustomStructure(wizard.custom);
}

LeagueShape leagueShapeOf(const CLeague& league)
{
    LeagueShape shape;
    shape.conferences = league.GetNumberOfConferences();
    shape.divisions = league.GetNumberOfDivisions();
    // A league whose rules are not found leaves the three game numbers at the defaults of
    // LeagueShape.
    if (const LeagueRules* rules = LeagueRules::get(league.GetRulesIndex())) {
        shape.games = rules->RegSeasonGames;
        shape.interConferenceGames = rules->InterConferenceGames;
        shape.interDivisionGames = rules->InterDivisionGames;
    }
    // Every slot is appended, even one with no teams, so a list index equals the slot number that
    // iniMinorLeagueCustomStructure looks up.
    for (int c = 0; c < CLeague::kConferenceSlots; ++c) {
        shape.divisionsInConference.append(league.GetNumberOfDivisionsInConference(c));
        shape.teamsInConference.append(league.GetNumberOfTeams(c, -1));
    }
    for (int slot = 0; slot < CLeague::kDivisionSlots; ++slot)
        shape.teamsInDivisionSlot.append(league.GetNumberOfTeams(-1, slot));
    return shape;
}

void iniMinorLeagueCustomStructure(CustomStructureFields& fields, const LeagueShape& topLeague)
{
    using F = CustomStructureFields;
    // An index outside the list reads as 0, which the later bounding lifts to the minimum.
    const auto at = [](const QVector<int>& list, int index) {
        return index >= 0 && index < list.size() ? list.at(index) : 0;
    };
    const int conferences = topLeague.conferences;
    const int divisions = topLeague.divisions;

    // A number the combo boxes do not offer selects no item, which reads as none.
    fields.conferences = conferenceChoice(conferences);
    // The division is whole-number: 5 divisions in 2 conferences give 2, while 8 give 4, which
    // reads as none. The test for conferences also prevents dividing by zero.
    fields.divisionsPerConference = divisionChoice(conferences > 0 ? divisions / conferences : divisions);

    for (int c = 0; c < 2; ++c) {
        // Once the league has divisions, the conference counts fall to the minimum, since the
        // division boxes carry the teams.
        const int teams = divisions == 0 ? at(topLeague.teamsInConference, c) : 0;
        fields.teamsInConference[c] = bounded(teams, F::kMinTeams, F::kMaxTeamsInConference);
    }

    // Which division slots fill the six division boxes; a shorter list leaves the later boxes as they are.
    QVector<int> takenSlots;
    const int inFirstConference = at(topLeague.divisionsInConference, 0);
    if (conferences <= 1 || conferences > 3) {
        takenSlots = {0, 1, 2, 3, 4, 5};
    } else if (conferences == 2) {
        // The second conference's slots start at 4 however many divisions the first has. With
        // three each, slots 4, 5 and 6 go to boxes 3, 4 and 5.
        if (inFirstConference == 2)
            takenSlots = {0, 1, 4, 5};
        else if (inFirstConference == 3)
            takenSlots = {0, 1, 2, 4, 5, 6};
    } else if (inFirstConference == 2) {
        takenSlots = {0, 1, 4, 5, 8, 9};
    }
    for (int box = 0; box < takenSlots.size(); ++box) {
        fields.teamsInDivision[box] =
            bounded(at(topLeague.teamsInDivisionSlot, takenSlots.at(box)), F::kMinTeams, F::kMaxTeamsInDivision);
    }

    // The farm league's season: its top league's (a 10-game season beside a full one is not what he expects).
    if (topLeague.games > 0) {
        // The inter-group games get just the fixed upper limit here; updateCustomStructure cuts
        // them to 0 when the matching groups do not exist.
        fields.games = bounded(topLeague.games, F::kMinGames, F::kMaxGames);
        fields.interConferenceGames = bounded(topLeague.interConferenceGames, 0, F::kMaxInterGames);
        fields.interDivisionGames = bounded(topLeague.interDivisionGames, 0, F::kMaxInterGames);
    }
}
