// The top bar's texts and the view rules of its screen relays.
#include "app/navigation/upper_area_texts.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/finish_today.h"
#include "database/database.h"
#include "foundation/colour_rules.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/teams/team.h"
#include "world/texts/game_texts.h"
#include "world/tournaments/tournament.h"
#include "foundation/settings.h"
#include "world/stat_lines.h"
#include "world/texts/game_texts.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>

namespace {

// Looks texts up in the "UpperArea" translation context. The text is part of the key, so changing
// a caption, even its leading spaces, detaches it from its translation.
QString tr(const char* text)
{
    return QCoreApplication::translate("UpperArea", text);
}

const char* const kLightText = "#FEFEF4";
// Counts the characters kept before the dots, so a shortened text is 21 characters long in all.
constexpr int kGameNameLength = 18;

// The headline style: light text, 30 px, no underline.
QString headlineLink(const char* kind, int id, const QString& text)
{
    // The last arg call fills the colour and the text in one pass, so a percent sign followed by a
    // digit inside a name is not taken for a placeholder. The target has the form kind#id.
    return QStringLiteral("<a href=%1#%2 style=\"color: %3; font-family: Roboto; font-size: 30px;"
                          "text-decoration:none;\">%4</a>")
        .arg(QLatin1String(kind))
        .arg(id)
        .arg(QLatin1String(kLightText), text);
}

// The season a page of no season of its own names: the world's current season, which runs from the change of
// season on 1 July to 30 June, so that April and June still belong to the season that started the autumn before.
int seasonYear(int year)
{
    // Zero counts as a given year; only a negative year asks for the current season.
    if (year >= 0)
        return year;
    // The world's own season year takes precedence; the date is used only when that is missing or
    // not positive.
    if (g_WorldState && g_WorldState->current_year > 0)
        return g_WorldState->current_year;
    const QDate date = g_WorldState ? g_WorldState->current_date : QDate::currentDate();
    // 15 April 2024 gives 2023, while 1 July 2024 gives 2024.
    return date.month() >= 7 ? date.year() : date.year() - 1;
}

}  // namespace

QString loadedGameText(bool gameOpen, const QString& gameName, bool refreshed)
{
    QString text = gameOpen ? gameName : (refreshed ? tr("Loaded Game: NONE.") : tr("Loaded Game: None."));
    // The limit also applies to the captions for no game. Both are exactly 18 characters in
    // English and stay whole, but a longer translation is cut like a long game name.
    if (text.size() > kGameNameLength)
        text = text.left(kGameNameLength) + QStringLiteral("...");
    return text;
}

NewsCounterView newsCounterView(int unread)
{
    NewsCounterView view;
    // The counter holds at most one character: 7 shows as 7, while 10 and above show the
    // exclamation mark. With nothing unread the text is empty and the view hidden.
    if (unread > 9)
        view.text = QStringLiteral("!");
    else if (unread > 0)
        view.text = QString::number(unread);
    view.visible = unread != 0;
    return view;
}

QString finishTodayText(bool hasClub, bool clubPlaysToday, bool coaching, bool nationalTeamPlaysToday)
{
    // The caption names what the button does, by the button's own rule (unread mail aside: it only puts the inbox
    // first), so a national team's coach without a club sees PLAY GAME on his game day as well.
    FinishTodayFacts facts;
    // The caption assumes that a manager exists. Facts that are not filled in here keep the
    // defaults of FinishTodayFacts.
    facts.hasManager = true;
    facts.hasClub = hasClub;
    facts.coaching = coaching;
    facts.clubPlaysToday = clubPlaysToday;
    facts.nationalTeamPlaysToday = nationalTeamPlaysToday;
    const FinishTodayStep step = finishTodayStep(facts);
    // Just these two steps start a game; every other step of finishTodayStep reads as CONTINUE.
    if (step == FinishTodayStep::PlayClubGame || step == FinishTodayStep::PlayNationalGame)
        return tr("   PLAY GAME");
    return tr("   CONTINUE");
}

int colourLuminance(const QColor& colour)
{
    // The weights add up to 1, so the result stays on the 0 to 255 scale of the channels, and the
    // fraction is cut off. Green counts most: pure green gives 182, pure red 54 and pure blue 18.
    return int(0.2126 * colour.red() + 0.7152 * colour.green() + 0.0722 * colour.blue());
}

bool darkTextOn(const QColor& colour)
{
    // Exactly 128 still counts as dark and gets light text. The yellow #fab400 comes to 181 and
    // gets dark text.
    return colourLuminance(colour) > 128;
}

QColor contrastTextColor(const QColor& a, const QColor& b)
{
    const int la = colourLuminance(a);
    const int lb = colourLuminance(b);
    // Two bright colours give black and two dark ones the light text. If just one is bright, the
    // first colour is returned, whichever of the two that is: with luminances 20 and 200 the dark
    // first colour is the text, with 200 and 20 the bright one. A value of exactly 128 fails the
    // first test but passes the second.
    if (la > 128 && lb > 128)
        return QColor(QStringLiteral("#000000"));
    if (la >= 128 || lb >= 128)
        return a;
    return QColor(QLatin1String(kLightText));
}

QString menuPanelStyle(const QString& skinTemplate, const QColor& secondary, const QColor& text)
{
    QString sheet = skinTemplate;
    // Each placeholder is replaced wherever it occurs, and a template without placeholders comes
    // back unchanged. The background goes through rgbaText, while the text colour is written as
    // plain #rrggbb without alpha.
    sheet.replace(QLatin1String("[BGCOLOR]"), rgbaText(secondary));
    sheet.replace(QLatin1String("[TEXTCOLOR]"), text.name(QColor::HexRgb));
    return sheet;
}

bool menuTextDark(const QColor& primary)
{
    // White as the first colour is bright, so black comes back exactly when the primary is above
    // 128; otherwise white itself is returned. The answer therefore agrees with darkTextOn for the
    // same colour.
    return contrastTextColor(QColor(255, 255, 255), primary) == QColor(QStringLiteral("#000000"));
}

MenuTextStyles menuTextStyles(bool dark)
{
    const QString colour = dark ? QStringLiteral("black") : QLatin1String(kLightText);
    const QString hover = dark ? QStringLiteral("grey") : QStringLiteral("#bfbfbf");
    MenuTextStyles styles;
    // A disabled entry (one that does not apply, or whose screen is not built yet) fades on either panel colour.
    const QString faded = dark ? QStringLiteral("rgba(0, 0, 0, 45%)") : QStringLiteral("rgba(255, 255, 255, 45%)");
    styles.entry = QStringLiteral("QPushButton#upperAreaButton { font-family: Roboto; font-size: 13px; color: %1; "
                                  "text-align: left; background: transparent;} "
                                  "QPushButton#upperAreaButton::hover {color: %2} "
                                  "QPushButton#upperAreaButton:disabled {color: %3} "
                                  "QToolButton {color: %1} QToolButton:disabled {color: %3}")
                       .arg(colour, hover, faded);
    // This sheet selects by widget class instead of object name and has no disabled rule, so the
    // faded colour does not come from here.
    styles.eventEntry = QStringLiteral("UpperAreaButton { font-family: Roboto; font-size: 13px; color: %1; "
                                       "text-align: left; background: transparent;} UpperAreaButton::hover {color: %2}")
                            .arg(colour, hover);
    styles.header = QStringLiteral("QLabel { font-family: Roboto; font-size: 13px; color: %1; text-align: left; "
                                   "background: transparent;}")
                        .arg(dark ? QStringLiteral("#000000") : QStringLiteral("#ffffff"));
    return styles;
}

TabStyles tabStylesFor(const QColor& primary, const QColor& secondary)
{
    // The two colours are judged separately because the hover state swaps the background. With a
    // navy primary and a yellow secondary, a tab has light text at rest and black text while
    // hovered.
    const bool darkOnPrimary = darkTextOn(primary);
    const bool darkOnSecondary = darkTextOn(secondary);
    const QString tab = QStringLiteral(
        "QPushButton { color: %3; font-family: Roboto; font-size: 13px; background-color: %1; border: none; } "
        "QPushButton:hover {background-color: %2; color: %4}");
    const QString selected = QStringLiteral(
        "QPushButton { color: %2; font-family: Roboto; font-size: 13px;  background-color: %1; border: none; }");
    TabStyles styles;
    styles.tab = tab.arg(primary.name(), secondary.name(),
                         darkOnPrimary ? QStringLiteral("black") : QLatin1String(kLightText),
                         darkOnSecondary ? QStringLiteral("black") : QStringLiteral("white"));
    // The highlighted button wears the secondary colour, so its text follows that colour alone.
    styles.selected =
        selected.arg(secondary.name(), darkOnSecondary ? QStringLiteral("black") : QLatin1String(kLightText));
    return styles;
}

QString quickPanelStyle(const QColor& primary)
{
    return QStringLiteral("QLabel { background-color: %1; border-radius: 3px;}").arg(primary.name());
}

QString loadedGameStyle(const QColor& primary)
{
    // The sheet sets no background of its own, so the text shade is chosen for the primary colour
    // the caller passes.
    return QStringLiteral("QLabel { color: %1; }").arg(darkTextOn(primary) ? QStringLiteral("#10151b")
                                                                            : QStringLiteral("#e6edf3"));
}

QString subMenuBandStyle(const QColor& secondary)
{
    return QStringLiteral("QLabel { background-color: %1; border-bottom-right-radius: 3px;}").arg(secondary.name());
}

QString tournamentSubLine(const QString& nameWithoutYear, int year, int startMonth)
{
    QString text = nameWithoutYear;
    // The year is that of the season's start, so a tournament beginning before July falls in the
    // next calendar year: for season 2024, a start in May gives 2025 and one in September 2024.
    // Without a positive year the name stands alone.
    if (year > 0)
        text += QLatin1Char(' ') + QString::number(startMonth < 7 ? year + 1 : year);
    return text.toUpper();
}

StandingsRelayView standingsRelayView(int id, bool leagueExists, int divisions, int conferences)
{
    StandingsRelayView view;
    // The division test has to come first, because it moves id to 1 and so lets the conference
    // test run in the same call. With one division and one conference, id 0 ends as 2. The flags
    // of the first step stay set, so all four are then true. Without a league the id passes
    // through unchanged.
    if (id == 0 && leagueExists && divisions < 2) {
        view.greyDivision = true;
        view.yellowConference = true;
        id = 1;
    }
    if (id == 1 && leagueExists && conferences < 2) {
        view.greyConference = true;
        view.yellowLeague = true;
        id = 2;
    }
    view.id = id;
    return view;
}

QString standingsYellowSheet()
{
    return QStringLiteral("QPushButton { font-family: Roboto; font-size: 13px; color: black; text-align: center; "
                          "background-color: #fab400; border: 3px solid #fab400; border-radius: 5px; } "
                          "QPushButton:flat { border: none; }");
}

QString standingsGreySheet()
{
    return QStringLiteral("QPushButton { font-family: Roboto; font-size: 13px; color: black; text-align: center; "
                          "background-color: grey; border: 3px solid grey; border-radius: 5px; } "
                          "QPushButton:flat { border: none; }");
}

bool salaryRelayView(bool requested, bool capKnown, int salaryCap)
{
    // The request counts only under a known cap above zero; in every other case the result is
    // true, whatever was requested.
    return capKnown && salaryCap > 0 ? requested : true;
}

int newsStripType(int teamId, int leagueId)
{
    // A team takes precedence, so the league id matters only when the team id is negative. If both
    // are negative, the result is -1.
    if (teamId >= 0)
        return 45;
    if (leagueId >= 0)
        return 46;
    return -1;
}

CLeague* currentTopBarLeague()
{
    const int index = g_CurrentLeagueId;
    // Null can mean an index past the end of the list or an empty slot, so the result must be
    // checked before use.
    return index < g_LeagueList.size() ? g_LeagueList.at(index) : nullptr;
}

bool currentSalaryCap(int& cap)
{
    const CLeague* league = currentTopBarLeague();
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // On false, cap is left untouched and still holds the caller's value; read it only after a
    // true result.
    if (!rules)
        return false;
    cap = rules->GetSalaryCap();
    return true;
}

QString upperCaseVisibleText(const QString& html)
{
    QString text = html;
    bool inTag = false;
    // Tags are copied as they are, because capitals would change the link targets and styles
    // inside them. Characters are converted one by one in place, so the length of the text does
    // not change.
    for (QChar& c : text) {
        if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        else if (!inTag)
            c = c.toUpper();
    }
    return text;
}

QString teamHeadlineLink(const CTeam& team, int year)
{
    // The name lookup gets the year as passed, even when negative, while the season text needs a
    // real year and so goes through seasonYear first.
    return headlineLink("team_info", team.GetId(),
                        team.GetFullName(year) + QLatin1Char(' ') + seasonText(uint16_t(seasonYear(year))));
}

QString teamRecordLinkText(const CTeam& team)
{
    const TeamStatLine& line = team.currentStatLine;
    // Wins of all three kinds are added together. In the plain form used without a league,
    // overtime losses, shootout losses and ties share the last number: 30, 4 and 2 wins, 20
    // regulation losses, 5 and 3 later losses and 2 ties read 36-20-10.
    const int wins = line.regulationWins + line.overtimeWins + line.shootoutWins;
    // Both ends of the range are checked because a team may have no league. The record then takes
    // the plain form and the abbreviation is empty.
    const CLeague* league = team.GetLeagueId() >= 0 && team.GetLeagueId() < g_LeagueList.size()
                                ? g_LeagueList.at(team.GetLeagueId())
                                : nullptr;
    // The record as the standings and the home page count it under the league's rules: where an overtime loss earns
    // no point (a league with ties) it is a loss, not one of the ties.
    const uint16_t otherLosses = uint16_t(line.overtimeLosses + line.shootoutLosses);
    const QString record = league ? ConvertHomeAwayRecordToString(league, uint16_t(wins), line.regulationLosses,
                                                                  otherLosses, line.ties)
                                  : QStringLiteral("%1-%2-%3").arg(wins).arg(line.regulationLosses).arg(otherLosses + line.ties);
    // Singular for exactly one point; zero takes the plural. Both forms are separate translation
    // keys.
    const QString points = line.points == 1 ? tr("%1 Point").arg(line.points) : tr("%1 Points").arg(line.points);
    const QString text = QStringLiteral("%1, %2, %3").arg(record, points, league ? league->GetAbbreviation() : QString());
    return QStringLiteral("<a href=league_standings#%1 style=\"color: %2; text-decoration:none;\">%3</a>")
        .arg(team.GetLeagueId())
        .arg(QLatin1String(kLightText), text);
}

QString leagueHeadlineLink(const CLeague& league, int year)
{
    // Uses the same link kind as tournamentHeadlineLink, so whatever handles a league link
    // receives ids of leagues and of tournaments.
    return headlineLink("league", league.GetId(),
                        league.GetName() + QLatin1Char(' ') + seasonText(uint16_t(seasonYear(year))));
}

QString tournamentHeadlineLink(const CTournament& tournament, int year)
{
    // A page of one season (the history's) names the season as a league's headline does; others the name alone.
    if (year > 0)
        return headlineLink("league", tournament.m_iId,
                            tournament.GetNameWithoutYear().trimmed() + QLatin1Char(' ') + seasonText(uint16_t(year)));
    return headlineLink("league", tournament.m_iId, tournament.m_sName);
}

QString weekdayDateText(const QDate& date)
{
    // Missing settings count as format 0. Formats 0 and 1 give the same text; any other value,
    // like an invalid date, gives an empty string.
    const int order = g_CSettings ? g_CSettings->date_format : 0;
    if (!date.isValid() || (order != 0 && order != 1))
        return QString();
    // The weekday follows the system's locale, while the month comes from shortMonthName, so the
    // two can be in different languages. In English, 5 January 2021 starts with "Tue." and ends
    // with "5, 2021".
    return QStringLiteral("%1. %2 %3, %4")
        .arg(QLocale::system().dayName(date.dayOfWeek(), QLocale::ShortFormat), shortMonthName(date.month()))
        .arg(date.day())
        .arg(date.year());
}
