// What one box of a knockout bracket shows, without widgets: a series, a bye, the qualifier box or the relegation box.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CTeam;
class CTournament;

// The form of a box; the widget places its labels by it.
enum class BracketBoxForm : uint8_t
{
    Series,       // two sides with the series score (also a series whose teams are not known yet)
    ByeLeft,      // only the left team: it passes to the next round
    ByeRight,     // only the right team
    Qualifier2,   // "ADVANCE TO PLAYOFFS" with the winners of the two round-5 series
    Qualifier4,   // "ADVANCE TO PLAYOFFS" with the winners of the four round-6 series
    Relegation,   // the losers of the two semi-finals
    Empty,        // nothing to show
};

// The four logo and name pairs of a box: "LogoHome"/"TeamHome", "LogoAway"/"TeamAway" and the qualifier box's
// outer places "LogoHome2"/"TeamHome2", "LogoAway2"/"TeamAway2".
enum BracketSlot : uint8_t
{
    kBracketHome = 0,
    kBracketAway = 1,
    kBracketHome2 = 2,
    kBracketAway2 = 3,
    kBracketSlotCount = 4,
};

struct BracketBoxPlace
{
    CTeam* team = nullptr;  // whose logo the place shows; null: the logo is cleared
    QString name;           // the name label's text: the empty text, " - " or a link
};

struct BracketBoxView
{
    BracketBoxForm form = BracketBoxForm::Empty;
    QString formatText;  // "(1)", "(3)", "(5)", "(7)", "(TG)" or empty
    QString middle;      // the "vs" label: "VS", "AT" (translated) or empty
    QString score;       // "Score": the series score, "PASS" or the heading of a special form
    BracketBoxPlace places[kBracketSlotCount];
    bool outerPlacesShown = false;  // the four labels with the suffix 2 are visible (Qualifier4 only)
};

// The box for the series at `offset` of a round's list (four integers a series: first team id, its wins, second
// team id, its wins) of the tournament's round (0 the final, 1 the semi-finals, ... 7); `season` 0 links the
// current abbreviations. An empty list makes the qualifier box, the relegation box or an empty box by the flags.
// Bad input never fails: an offset outside the list is a series whose teams are not known, an id that names no
// team is no team, a missing tournament or a round outside 0 to 7 has no format, and a series whose round has no
// format is never decided.
BracketBoxView bracketBoxView(const QList<int>& series, int offset, const CTournament* tournament, int round,
                              uint16_t season, bool qualifier, bool relegation);

// The format text of a round: "(TG)" for a round decided on total goals, else by the wins the round needs.
QString bracketFormatText(const CTournament* tournament, int round);
// The side that won a series needing `format` wins: 1 the first team, 2 the second, 0 undecided (also for a
// round without a format).
int bracketSeriesWinner(int winsFirst, int winsSecond, int format);
// A team's name in a box: its seed and a blank (unless the tournament's type shows no seeds), then its
// abbreviation link of the season (national teams: the current one); " - " for no team.
QString bracketTeamName(const CTournament* tournament, CTeam* team, uint16_t season, bool withSeed);
