// Display words: the words and labels for the codes and rating values of the world model.
#include "foundation/display_words.h"

#include "foundation/chelper.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace {

// Looks the text up in the "QObject" translation context with the English text itself as the key.
// A word respelled in one of the lists below therefore no longer finds its translation and is
// shown in English.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The entry of a code in a list that starts at `first`; empty outside it.
template <int N>
QString listEntry(const char* const (&list)[N], int code, int first, bool helperContext = false)
{
    // The subtraction is done in int, so a code below first gives a negative index and is caught
    // by the check that follows. With first at -1, code -1 reads entry 0.
    const int index = code - first;
    if (index < 0 || index >= N)
        return QString();
    // The same English word can be translated separately in the two contexts, so a list must keep
    // the context its translations are stored under. The unqualified tr is the helper above.
    return helperContext ? CHelper::tr(list[index]) : tr(list[index]);
}

}  // namespace

// The code is the position in the list, 0 to 14, so a new type belongs at the end. An entry put in
// the middle would rename every later code, and playerTypeDescription and playerTypeMenuOrder
// depend on the same numbering.
QString playerTypeText(int16_t code)
{
    static const char* const words[] = {"None", "Offensive Forward", "Playmaker", "Goalscorer", "Power Forward",
                                        "Offensive Defenceman", "Two-Way Forward", "Agitator", "Enforcer",
                                        "Two-Way Defenceman", "Checking Forward", "Grinder", "Defensive Defenceman",
                                        "Starting Goalie", "Backup Goalie"};
    return listEntry(words, code, 0);
}

// Runs parallel to playerTypeText: entry n describes the type that entry n names there, so both
// lists must change together. The texts end in an HTML line break, so they are meant for rich
// text.
QString playerTypeDescription(int16_t code)
{
    static const char* const words[] = {
        "",
        "The forward is expected to help his team offensively at the expense of his defensive play, but with no "
        "particular emphasis on physical play.<br>",
        "The player's primary purpose is distributing the puck to his teammates so they can score, at the expense "
        "of creating opportunities for himself or being defensively conscientious.<br>",
        "The player's primary purpose is to get into scoring position and put the puck in the net himself, at the "
        "expense of creating opportunities for his teammates or being defensively conscientious.<br>",
        "The player is expected to use his size and strength to create offensive opportunities.<br>",
        "The defenceman is expected to help his team offensively by joining the rush and taking chances that may "
        "neglect his defensive responsibilities.<br>",
        "The forward is expected to perform well both offensively and defensively, with no special emphasis on "
        "either.<br>",
        "The player is expected to play an abrasive physical style, designed to draw penalties from his "
        "opponents.<br>",
        "The player is to play a physical game and intimidate the opposition.<br>",
        "The defenceman is expected to perform well both offensively and defensively, with no special emphasis on "
        "either.<br>",
        "The forward is expected to play conservatively, sacrificing offensive opportunities to play a conservative "
        "defensive game, but not in a particularly physical way.<br>",
        "The player is expected to play a physical, somewhat conservative game, going into corners for the puck and "
        "wearing down his opponents with fearless play.<br>",
        "The defenceman is expected to play as a stay-at-home defenceman, sacrificing offensive opportunities to "
        "play a conservative defensive game.<br>",
        "The goalie is expected to start most games, only occasionally being relieved by his backup.<br>",
        "The goalie is expected to spend most games on the bench, occasionally relieving the starter.<br>"};
    // Code 0, "None", has no description and leaves before the lookup. Its list entry only holds
    // the place, so that code 1 lands on the offensive forward.
    if (code == 0)
        return QString();
    return listEntry(words, code, 0);
}

// Holds each code from 0 to 14 once, grouped by position rather than by number: none, the forwards
// (1 to 4, 6, 10, 7, 8, 11), the defencemen (5, 9, 12) and the goalies (13, 14). A type added to
// playerTypeText does not show up here by itself.
QList<int16_t> playerTypeMenuOrder()
{
    return {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};
}

// Codes 0 to 8, numbered in step with teamRoleDescription; any other code gives an empty text.
QString teamRoleText(int16_t code)
{
    static const char* const words[] = {"None",     "Franchise Player", "Star Player",     "Leader", "Blue-Chip Prospect",
                                        "Prospect", "Fringe Prospect",  "Policeman",       "Depth"};
    return listEntry(words, code, 0);
}

QString teamRoleDescription(int16_t code)
{
    static const char* const words[] = {
        "",
        "The player is considered to be the best one on his team.<br>",
        "The player is considered to be one of the top players on his team.<br>",
        "The player is expected to provide leadership for his teammates, possibly as a captain or alternate.<br>",
        "This young player is expected to play a major role on the team at some point in the future.<br>",
        "This young player is likely to play a regular on the team at some point in the future.<br>",
        "This young player may eventually become a regular, but the odds are against it.<br>",
        "The player is expected to respond to any intimidation attempts by the opposing team, and is encouraged to "
        "fight if necessary.<br>",
        "This player is not considered to be a regular on the team, only filling in when circumstances dictate he "
        "is needed as a replacement.<br>"};
    // As with the player types, "None" is answered here and its entry only keeps the later codes
    // in line.
    if (code == 0)
        return QString();
    return listEntry(words, code, 0);
}

// A numbering of its own, in alphabetical order and without a "None" entry. It must not be mixed
// with the codes of playerTypeText, although many words are the same: "Agitator" is 0 here and 7
// there, "Grinder" 5 here and 11 there.
QString tacticalRoleText(int16_t code)
{
    static const char* const words[] = {"Agitator",         "Defensive Defenceman", "Defensive Forward",
                                        "Enforcer",         "Goalscorer",           "Grinder",
                                        "Offensive Defenceman", "Offensive Forward", "Playmaker",
                                        "Power Forward",    "Screener",             "Two-Way Defenceman",
                                        "Two-Way Forward"};
    return listEntry(words, code, 0);
}

// Codes run from -1 for "None" to 14, so real lines count from 0: code 0 is "1st. Line", 4 is "1st
// PP 5 on 4" and 14 is "2nd 4 on 4".
QString lineName(int16_t code)
{
    static const char* const words[] = {"None",          "1st. Line",     "2nd. Line",     "3rd. Line",
                                        "4th. Line",     "1st PP 5 on 4", "2nd PP 5 on 4", "1st PP 5 on 3",
                                        "2nd PP 5 on 3", "1st PK 4 on 5", "2nd PK 4 on 5", "3rd PK 4 on 5",
                                        "1st PK 3 on 5", "2nd PK 3 on 5", "1st 4 on 4",    "2nd 4 on 4"};
    return listEntry(words, code, -1, true);
}

// Codes 0 to 7. The combined job of general manager and head coach has its own code 0, apart from
// 1 and 2 for the single jobs.
QString staffJobText(int16_t code)
{
    static const char* const words[] = {"GM / Head Coach", "General Manager", "Head Coach",   "Team Owner",
                                        "Scout",           "Assistant Coach", "Commissioner", "Trainer"};
    return listEntry(words, code, 0);
}

// Starts at -1 for "None" like lineName. Codes 0 to 7 train skills and 8 to 12 a new position, so
// 8 is "New Pos. LD" and 12 "New Pos. RW".
QString trainingFocusText(int16_t code)
{
    static const char* const words[] = {"None",          "Off. Skill",   "Off. Mental",   "Def. Skill",
                                        "Def. Mental",   "Goalie Skill", "Goalie Mental", "Phy. Skating",
                                        "Phy. Non-Skating", "New Pos. LD", "New Pos. RD",  "New Pos. LW",
                                        "New Pos. C",    "New Pos. RW"};
    return listEntry(words, code, -1);
}

QString fanLoyaltyText(int16_t code)
{
    static const char* const words[] = {"Disloyal", "Normal", "Loyal", "Very Loyal", "Fanatic"};
    return listEntry(words, code, 0);
}

QString marketSizeText(int16_t code)
{
    static const char* const words[] = {"Very Small", "Small", "Average", "Big", "Very Big", "Huge"};
    return listEntry(words, code, 0);
}

// Code 3 has no text and gives an empty one, as does any code outside 0 to 7.
QString gameKindText(int16_t code)
{
    switch (code) {
    case 0: return QStringLiteral("All");
    case 1: return QStringLiteral("Regular Season");
    case 2: return QStringLiteral("All Star");
    case 4: return QStringLiteral("Exhibition");
    case 5: return QStringLiteral("Playoffs");
    case 6: return QStringLiteral("Home");
    case 7: return QStringLiteral("Away");
    default: return QString();
    }
}

// The first three rounds have whole texts of their own because their English endings differ. The
// other texts get the number only after translation, so a translation has to keep the %1: round 7
// gives "7th round pick".
QString draftPickText(int16_t round)
{
    switch (round) {
    case 1: return tr("1st round pick");
    case 2: return tr("2nd round pick");
    case 3: return tr("3rd round pick");
    default: return tr("%1th round pick").arg(round);
    }
}

QString ratingWord(uint16_t value)
{
    static const char* const words[] = {"Very Poor", "Poor",      "Low",   "Below Average", "Average",
                                        "Above Average", "Good",  "Very Good", "Great",     "Excellent"};
    // This check also guards the array: 21 would give band 10, one past the last of the ten words.
    if (value > 20)
        return QStringLiteral("-");
    // Two values share each word, and 0 joins 1 and 2 in the lowest band. For example 10 gives 9 /
    // 2 = 4, "Average", while 11 gives 10 / 2 = 5, "Above Average"; 19 and 20 both end at 9,
    // "Excellent".
    const int band = value <= 2 ? 0 : (value - 1) / 2;
    return tr(words[band]);
}

// Returns fixed lower-case names that are not translated, unlike the words of ratingWord. The
// limits are tested in rising order, so each test relies on the ones before it: 5 to 8 is "low",
// 12 to 15 "high", and everything from 16 up "very_high".
QString ratingBandName(int value)
{
    if (value < 5)
        return QStringLiteral("very_low");
    if (value <= 8)
        return QStringLiteral("low");
    // The middle band, 9 to 11, has no name, so callers must expect an empty text for ordinary
    // values.
    if (value <= 11)
        return QString();
    if (value <= 15)
        return QStringLiteral("high");
    return QStringLiteral("very_high");
}

// Each limit is the last value of its band: 68 is still "Good" and 69 "Very Good", and from 99 on
// it is "Legendary". "Great" ranks above "Excellent" here, the other way round from ratingWord, so
// the two scales cannot share a word list.
QString chemistryWord(uint16_t value)
{
    if (value < 50)
        return QStringLiteral("-");
    if (value <= 68)
        return CHelper::tr("Good");
    if (value <= 83)
        return CHelper::tr("Very Good");
    if (value <= 93)
        return CHelper::tr("Excellent");
    if (value <= 98)
        return CHelper::tr("Great");
    return CHelper::tr("Legendary");
}

// Turns an overall value into a level from 0 (lowest) to 9. The bounds are inclusive and unevenly
// spaced: 200 gives 0, 201 gives 1, 600 gives 7 because it is above 550 but not above 650, and 701
// passes them all and gives 9.
int overallRatingLevel(int16_t overall)
{
    static const int bounds[] = {200, 300, 350, 400, 450, 500, 550, 650, 700};
    // Without this test a negative value would pass as at most 200 and get level 0 instead of 9.
    if (overall < 0)
        return 9;
    for (int level = 0; level < 9; ++level)
        if (overall <= bounds[level])
            return level;
    return 9;
}

// The first band whose upper limit is not below the reputation wins, so the bands must stay in
// rising order. A reputation of 12 passes 0, 5 and 10 and stops at 15, "Known Locally". Negative
// values fall into the first band, and anything above 98 is legendary.
QString reputationText(int16_t reputation, bool phrase)
{
    struct Band
    {
        int upTo;
        const char* label;
        const char* phrase;
    };
    static const Band bands[] = {
        {0, "Totally Unknown", "as a totally unknown manager"},
        {5, "Unknown", "a unknown manager"},
        {10, "Relatively Unknown", "a relatively unknown manager"},
        {15, "Known Locally", "a locally known manager"},
        {30, "Known Regionally", "a regionally known manager"},
        {50, "Known Nationally", "a nationally known manager"},
        {65, "Well-Known Nationally", "a nationally well-known manager"},
        {80, "Known Internationally", "a internationally known manager"},
        {90, "Well-Known Internationally", "a internationally well-known manager"},
        {98, "Famous", "a famous manager"},
    };
    for (const Band& band : bands)
        if (reputation <= band.upTo)
            return tr(phrase ? band.phrase : band.label);
    return tr(phrase ? "a legendary manager" : "Legendary");
}

// The codes are scattered identifiers, not positions, hence the switch. They are the same twelve
// that playoffFormatChoices can offer, so a new format needs an entry in both, and in
// playoffRoundsBeforeFinal too.
QString playoffFormatText(int16_t code)
{
    switch (code) {
    case 2: return CHelper::tr("16 Teams, 4 per Div");
    case 7: return CHelper::tr("8 Teams, 4 per Div");
    case 9: return CHelper::tr("4 Teams");
    case 18: return CHelper::tr("16 Teams, 8 per Conf");
    case 19: return CHelper::tr("16 Teams");
    case 26: return CHelper::tr("8 Teams");
    case 72: return CHelper::tr("4 Teams, 2 per Conf");
    case 76: return CHelper::tr("2 Teams");
    case 77: return CHelper::tr("3 Teams, Top 1 bye in 1st round");
    case 89: return CHelper::tr("6 Teams, Top 2 bye in 1st round");
    case 90: return CHelper::tr("8 Teams, 4 per Div, Reseeding");
    case 91: return CHelper::tr("8 Teams, 4 per Conf");
    default: return QString();
    }
}

// Collects the formats a league can fill, from small to large; fewer than two teams give an empty
// list. With 30 teams, 2 conferences and 6 divisions the result is 76, 9, 77, 72, 89, 26, 91, 19,
// 18.
QList<int16_t> playoffFormatChoices(int teams, int conferences, int divisions)
{
    QList<int16_t> codes;
    if (teams >= 2)
        codes << 76;
    if (teams >= 4) {
        codes << 9 << 77;
        if (conferences == 2)
            codes << 72;
    }
    if (teams >= 6)
        codes << 89;
    if (teams >= 8) {
        codes << 26;
        // Formats counted per division or conference are offered only when the shares add up to
        // the field: two divisions of four teams make eight here, and four divisions of four make
        // the sixteen of code 2.
        if (divisions == 2)
            codes << 7 << 90;
        if (conferences == 2)
            codes << 91;
    }
    if (teams >= 16) {
        codes << 19;
        if (conferences == 2)
            codes << 18;
        if (divisions == 4)
            codes << 2;
    }
    return codes;
}

// Each round halves the field until two teams are left: 16 teams need three rounds, 8 need two.
// Byes count as a place in the next round, so the six teams of code 89 also need two: four play,
// and the two winners join the two teams with a bye.
int playoffRoundsBeforeFinal(int16_t code)
{
    switch (code) {
    case 2:
    case 18:
    case 19: return 3;
    case 7:
    case 26:
    case 89:
    case 90:
    case 91: return 2;
    case 9:
    case 72:
    case 77: return 1;
    default: return 9;
    }
}

QString screenObjectName()
{
    // Not passed through tr, since a translated name would no longer match the style sheet's
    // selector.
    return QStringLiteral("HomeScreen");
}

QString capitalizeWords(const QString& text)
{
    // Skipping empty parts also guarantees that each word has a first character to read below.
    // Only the blank separates words, so "two-way forward" becomes "Two-way Forward", where
    // capitalizeLetterRuns would also raise the second "w".
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}
