// The player-list filter dialog without widgets: the boxes' ranges and shown values, what OK writes back, the
// nationality list, the league menu and the league button's text.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
struct PlayerFilter;

// The range a box offers; a filter value outside it is shown at the nearest end.
struct FilterBoxRange
{
    double low;
    double high;
};
constexpr FilterBoxRange kFilterAgeRange{13.0, 99.0};
constexpr FilterBoxRange kFilterMinStarsRange{0.0, 6.0};  // minimum ability and potential
constexpr FilterBoxRange kFilterMaxStarsRange{0.0, 8.0};  // maximum ability and potential
constexpr double kFilterStarStep = 0.5;
double clampToFilterBox(double value, FilterBoxRange range);

// What the dialog's boxes hold: taken from the filter when the dialog opens or is reset, written into it on OK.
struct FilterDialogValues
{
    int32_t minAge = 13;
    int32_t maxAge = 99;
    double minAbility = 0.0;
    double maxAbility = 8.0;
    double minPotential = 0.0;
    double maxPotential = 8.0;
    // goalie, left defence, right defence, left wing, centre, right wing
    bool positions[6] = {true, true, true, true, true, true};
    bool signable = false;
    bool rfa = true;
    bool ufa = true;
    bool rookie = false;
    int32_t nation = -1;
};
// The values the boxes show for the filter, each inside its box's range.
FilterDialogValues filterDialogValues(const PlayerFilter& filter);
// OK: every box into its field. The league is not among them: choosing it writes it at once.
void applyFilterDialogValues(PlayerFilter& filter, const FilterDialogValues& values);

// "Only Rookies" is offered only for one league; for all leagues it is cleared and closed.
inline bool filterRookieChoiceOpen(int32_t leagueId)
{
    return leagueId != -1;
}

// The nationality list: " - " (-1) first, then every nation of g_NationList by name, case-sensitive.
struct FilterNationItem
{
    QString text;
    int32_t nationId = -1;
};
QList<FilterNationItem> filterNationItems();

// The league button's text: the filter league's name when it names a league of g_LeagueList, else "All Leagues".
QString filterLeagueButtonText(int32_t leagueId);

// The league menu: the nations with a playable active league, then those whose active leagues are all not
// playable, each by name without a leading "The "; in each nation its playable leagues, then the others; and
// the generic leagues. Leagues in each part by name.
struct FilterLeagueNation
{
    int32_t nationId = -1;
    QString name;
    QList<CLeague*> playable;
    QList<CLeague*> others;
};
struct FilterLeagueMenu
{
    QList<FilterLeagueNation> playableNations;
    QList<FilterLeagueNation> otherNations;
    QList<CLeague*> generic;
};
FilterLeagueMenu filterLeagueMenu();
