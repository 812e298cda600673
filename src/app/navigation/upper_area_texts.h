// The top bar's texts and the view rules of its screen relays, as plain functions the widgets only display.
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

class CLeague;
class CTeam;
class CTournament;
class LeagueRules;

// The loaded-game label: the name of the open game, "Loaded Game: None." before the first refresh and
// "Loaded Game: NONE." after it when no game is open; longer than 18 characters, the first 18 and "...".
QString loadedGameText(bool gameOpen, const QString& gameName, bool refreshed);

// The unread-mail counter: "!" above 9, the count for 1 to 9, nothing (hidden) for 0.
struct NewsCounterView
{
    QString text;
    bool visible = false;
};
NewsCounterView newsCounterView(int unread);

// The finish-today caption: "   PLAY GAME" when the manager's club plays today and he coaches its games, or
// when his national team plays today (with or without a club); otherwise "   CONTINUE".
QString finishTodayText(bool hasClub, bool clubPlaysToday, bool coaching, bool nationalTeamPlaysToday);

// Luminance 0.2126 R + 0.7152 G + 0.0722 B of the channels 0 to 255, truncated.
int colourLuminance(const QColor& colour);
// The text colour on a team colour: black when its luminance is above 128, else the light "#FEFEF4".
bool darkTextOn(const QColor& colour);
// Both luminances above 128: black; else, either 128 or more: a; else "#FEFEF4".
QColor contrastTextColor(const QColor& a, const QColor& b);

// The style sheets of the five top menu buttons and of the highlighted one, in a club's two colours.
struct TabStyles
{
    QString tab;
    QString selected;
};
TabStyles tabStylesFor(const QColor& primary, const QColor& secondary);
// The drop-down menu panels under the top menu buttons. The panel's own sheet: the skin's template with
// "[BGCOLOR]" replaced by the club's secondary colour as "rgba(r,g,b,a)" and "[TEXTCOLOR]" by its text colour as
// "#rrggbb".
QString menuPanelStyle(const QString& skinTemplate, const QColor& secondary, const QColor& text);
// Whether a panel's entries get dark text on this club colour: white against it is black exactly when the
// colour's luminance is above 128.
bool menuTextDark(const QColor& primary);
// The sheets of a panel's children for dark or light text: its text entries, its event entries, its column
// headers; icon buttons take the suffix "_black" on their object name for dark text.
struct MenuTextStyles
{
    QString entry;
    QString eventEntry;
    QString header;
};
MenuTextStyles menuTextStyles(bool dark);

// The quick panel's and the sub-menu band's sheets in a club's colours.
QString quickPanelStyle(const QColor& primary);
// The open game's name on the club colour: dark text on a light colour, light text on a dark one.
QString loadedGameStyle(const QColor& primary);
QString subMenuBandStyle(const QColor& secondary);

// A national team's tournament line: the name without year words and, for a season above 0, the year, plus one
// when the tournament starts before July; upper case.
QString tournamentSubLine(const QString& nameWithoutYear, int year, int startMonth);

// Which standings view the relay asks for. A division view (0) of a league with fewer than two divisions becomes
// the conference view (1); a conference view of a league with fewer than two conferences becomes the league view
// (2). The flags say which tabs the relay repaints grey or yellow on the way. Without a league nothing changes.
struct StandingsRelayView
{
    int id = -1;
    bool greyDivision = false;
    bool yellowConference = false;
    bool greyConference = false;
    bool yellowLeague = false;
};
StandingsRelayView standingsRelayView(int id, bool leagueExists, int divisions, int conferences);
// The two sheets the standings relay paints with.
QString standingsYellowSheet();
QString standingsGreySheet();

// The salary relay's view: the cap-hit view (false) only under a salary cap above 0, else the salary view.
bool salaryRelayView(bool requested, bool capKnown, int salaryCap);

// The strip of the news relay: 45 team news for a team id of 0 or more, else 46 league news for a league id of 0
// or more, else none (-1).
int newsStripType(int teamId, int leagueId);

// The league and rules of g_CurrentLeagueId; null when the id names none.
CLeague* currentTopBarLeague();
// True with the salary cap of the current league's rules; false when the league or its rules are missing.
bool currentSalaryCap(int& cap);

// The visible text of a rich text in upper case; tags and their attributes (link targets, styles) stay as they are,
// so an upper-case headline still links to its page.
QString upperCaseVisibleText(const QString& html);

// Link texts the bar shows that the world classes do not give yet.
QString teamHeadlineLink(const CTeam& team, int year);
QString teamRecordLinkText(const CTeam& team);
QString leagueHeadlineLink(const CLeague& league, int year);
QString tournamentHeadlineLink(const CTournament& tournament, int year);
// "Thu. Oct. 5, 2017" style date line: short weekday, short month, day and year; upper case is the caller's.
QString weekdayDateText(const QDate& date);
