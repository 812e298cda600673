// UpperArea: the screen-open relays. Each closes the sub-menu strip, builds the strip of the requested screen's
// family with its connections, and passes the request on as the bar's signal of the same arguments.
#include "ui/navigation/upper_area.h"

#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "ui/navigation/button_label.h"
#include "world/leagues/league.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The strips of the league-history and team-history families relay all their family's tabs.
const char* const kLeagueHistoryRelays[] = {
    "openLeagueHistoryCareerScreen(bool)",      "openLeagueHistoryPlayerindexScreen(bool)",
    "openLeagueHistoryStaffindexScreen(bool)",  "openLeagueHistoryAwardsScreen(bool,int)",
    "openLeagueHistoryLeaderboardsScreen(bool)", "openLeagueHistoryAllstarScreen(bool)",
    "openLeagueHistoryGameRecordsScreen(bool)", "openLeagueHistoryGameRecordsRookieScreen(bool)",
};
// Each entry is a full signature, parameter types included, because the text is matched against
// the class's declared signals when the strip is built. The game-records entry therefore spells
// out its three bools, and a changed signal declaration has to be followed here by hand.
const char* const kTeamHistoryRelays[] = {
    "openTeamHistoryCareerScreen(bool)",        "openTeamHistoryLeaderboardsScreen(bool)",
    "openTeamHistoryPlayerindexScreen(bool)",   "openTeamHistoryStaffindexScreen(bool)",
    "openTeamHistoryAlumniScreen(bool)",        "openTeamHistoryJerseyNumbersScreen(bool)",
    "openTeamHistoryGameRecordsScreen(bool,bool,bool)",
};

// Builds the string that Qt's SIGNAL macro would give: the signature with the code "2" in front,
// so "openHofScreen(bool,int)" becomes "2openHofScreen(bool,int)". The macro itself only takes
// literal source text, while the relay helpers get their signatures as run-time strings.
QByteArray signalText(const char* signature)
{
    return QByteArray("2") + signature;
}

// The same for Qt's SLOT macro, whose code is "1". With the wrong digit connect() looks among the
// wrong kind of method, and the connection is not made.
QByteArray slotText(const char* signature)
{
    return QByteArray("1") + signature;
}

}  // namespace

// Leaves the bar without a strip and without its band. Calling it with no strip open does nothing,
// so a slot may close first and then call openSubMenuStrip(), which closes again.
void UpperArea::closeSubMenuStrip()
{
    if (!subMenuStrip)
        return;
    // The strip deletes itself on close, later, from the event loop.
    subMenuStrip->close();
    // Cleared at once, although the object lives on until the event loop deletes it: code that
    // tests subMenuStrip must see no strip, and the pointer would dangle after the deletion.
    subMenuStrip = nullptr;
    m_subMenuBand->hide();
}

// Replaces whatever strip is open with a new one of the given type and returns it still hidden and
// unconnected. The caller then makes the connections and calls show(). Whatever was stored in the
// old strip, such as its year or its connections, is gone and has to be set again on the new one.
ButtonLabel* UpperArea::openSubMenuStrip(int type, bool retired)
{
    closeSubMenuStrip();
    subMenuStrip = new ButtonLabel(this, type, retired);
    // This attribute is what makes close() in closeSubMenuStrip() free the strip. Without it each
    // screen change would leave one more hidden child on the bar until the bar itself is
    // destroyed.
    subMenuStrip->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the previous strip hid the band, so it has to be shown again for the new one.
    m_subMenuBand->show();
    return subMenuStrip;
}

// Joins a signal of the strip to the bar's signal of the same signature. A click on such a tab
// goes straight out as the bar's signal without running the bar's slot, so this connection neither
// closes nor rebuilds the strip. It acts on the current strip, so openSubMenuStrip() must have
// run. The signatures are compared at run time: a misspelt one compiles, and Qt only prints a
// warning and makes no connection.
void UpperArea::relayStripSignal(const char* signature)
{
    connect(subMenuStrip, signalText(signature).constData(), this, signalText(signature).constData());
}

// Joins a signal of the strip to one of the bar's own slots instead, for tabs whose page needs
// another strip. The slot closes the very strip that is still emitting, which works because the
// strip's deletion waits for the event loop. As with the relays, a misspelt signature shows only
// at run time.
void UpperArea::reenterStripSignal(const char* stripSignature, const char* slotSignature)
{
    connect(subMenuStrip, signalText(stripSignature).constData(), this, slotText(slotSignature).constData());
}

// Lets the open strip follow later changes of the year; the slots that use it also set the
// starting year themselves. The connection belongs to this one strip and Qt drops it when the
// strip is destroyed, so each new strip needs the call again.
void UpperArea::feedStripYear()
{
    connect(this, &UpperArea::updateYear, subMenuStrip, &ButtonLabel::updateYear);
}

// --- Roster, lines and tactics

void UpperArea::openRosterScreenSlot(bool hist, int roster, int shortlist)
{
    // The order here is the pattern for the slots below: open the strip, connect it, show it, and
    // emit last. Directly connected receivers run inside the emit, so they find the new strip in
    // place, for example when they refresh the bar and fillUpperAreaInfo() reads the strip's type.
    openSubMenuStrip(0);
    relayStripSignal("openRosterScreen(bool,int,int)");
    subMenuStrip->show();
    emit openRosterScreen(hist, roster, shortlist);
    // Sent after the screen request, so directly connected receivers have handled the roster
    // request before the menu is asked to reload.
    emit ReloadTeamLeaueMenu();
}

void UpperArea::openLinupScreenSlot(bool hist, USHORT type)
{
    openSubMenuStrip(1);
    // Qt compares parameter types by their written names and does not resolve typedefs, so the
    // text has to say USHORT as the signal declarations do, not unsigned short.
    relayStripSignal("openLineupScreen(bool,USHORT)");
    subMenuStrip->show();
    emit openLineupScreen(hist, type);
}

namespace {
// One strip type serves the three tactics slots, which differ only in the signal they emit.
const int kTacticsStrip = 35;
}

void UpperArea::openTacticsScreenSlot(bool hist)
{
    openTacticsStrip();
    emit openTacticScreen(hist);
}

void UpperArea::openTacticTemplatesScreenSlot(bool hist)
{
    openTacticsStrip();
    emit openTacticTemplatesScreen(hist);
}

void UpperArea::openTacticDepthChartsScreenSlot(bool hist)
{
    openTacticsStrip();
    emit openTacticDepthChartsScreen(hist);
}

// All three tactics tabs are relayed whichever page is being opened, so the user can move between
// them while the same strip stays up.
void UpperArea::openTacticsStrip()
{
    openSubMenuStrip(kTacticsStrip);
    relayStripSignal("openTacticScreen(bool)");
    relayStripSignal("openTacticTemplatesScreen(bool)");
    relayStripSignal("openTacticDepthChartsScreen(bool)");
    subMenuStrip->show();
}

// --- League pages

void UpperArea::openStandingsStrip()
{
    openSubMenuStrip(2);
    relayStripSignal("openStandingsScreen(bool,int)");
    // The lambda keeps its own copy of the pointer because the member may be null or point to a
    // newer strip by the time updateSubButtons fires. Passing the strip as context object makes Qt
    // remove the connection when the strip is destroyed, so the copy is not used after that.
    connect(this, &UpperArea::updateSubButtons, subMenuStrip,
            [receiver = subMenuStrip](int id) { receiver->updateDialog(id); });
    subMenuStrip->show();
}

// Opens the standings with -1 as the id and leaves the tab buttons as the strip made them; only
// the overload with an id colours them.
void UpperArea::openStandingsScreenSlot(bool hist)
{
    openStandingsStrip();
    emit openStandingsScreen(hist, -1);
}

// Opens the standings on the view asked for. standingsRelayView() takes the id and the league's
// division and conference counts and decides which tabs are coloured and which id is really sent.
// The strip is built first because the colouring searches for buttons that already exist.
void UpperArea::openStandingsScreenSlot(bool hist, int id)
{
    openStandingsStrip();
    const CLeague* league = currentTopBarLeague();
    // Without a league both counts are passed as 0, and the separate flag lets the helper tell
    // that case from a league that has no divisions or conferences.
    const StandingsRelayView view = standingsRelayView(id, league != nullptr, league ? league->GetNumberOfDivisions() : 0,
                                                       league ? league->GetNumberOfConferences() : 0);
    // Finds the buttons by object name among all descendants of the bar, which includes the strip
    // because the bar is its parent. Several buttons may share a name and all of them are painted;
    // a name that matches nothing is simply skipped.
    const auto paint = [this](const char* name, const QString& sheet) {
        for (QPushButton* button : findChildren<QPushButton*>(QLatin1String(name)))
            button->setStyleSheet(sheet);
    };
    if (view.greyDivision)
        paint("_div", standingsGreySheet());
    if (view.yellowConference)
        paint("_conf", standingsYellowSheet());
    // Comes after the yellow sheet for the same buttons, so grey wins if both flags are set.
    if (view.greyConference)
        paint("_conf", standingsGreySheet());
    if (view.yellowLeague)
        paint("_league", standingsYellowSheet());
    // Sends the id from the view, not the one passed in, so that the page opened agrees with the
    // tabs coloured above.
    emit openStandingsScreen(hist, view.id);
}

// Shorthand for callers that have no id to give: it opens the page with id 0.
void UpperArea::openLeagueStatsScreenSlot(bool hist)
{
    openLeagueStatsScreenSlot(hist, 0);
}

void UpperArea::openLeagueStatsScreenSlot(bool hist, int id)
{
    openSubMenuStrip(3);
    relayStripSignal("openLeagueStatsScreen(bool,int)");
    subMenuStrip->show();
    emit openLeagueStatsScreen(hist, id);
}

void UpperArea::openLeagueRosterScreenSlot(bool hist, int roster)
{
    openSubMenuStrip(8);
    relayStripSignal("openLeagueRosterScreen(bool,int)");
    subMenuStrip->show();
    emit openLeagueRosterScreen(hist, roster);
}

void UpperArea::openMilestoneWatchScreenSlot(bool hist, int id)
{
    openSubMenuStrip(9);
    relayStripSignal("openMilestoneWatchScreen(bool,int)");
    subMenuStrip->show();
    emit openMilestoneWatchScreen(hist, id);
}

void UpperArea::openLeagueEditScreenSlot(bool hist, int id)
{
    openSubMenuStrip(10);
    relayStripSignal("openLeagueEditScreen(bool,int)");
    subMenuStrip->show();
    emit openLeagueEditScreen(hist, id);
}

void UpperArea::openHofScreenSlot(bool hist, int id)
{
    openSubMenuStrip(11);
    relayStripSignal("openHofScreen(bool,int)");
    subMenuStrip->show();
    emit openHofScreen(hist, id);
}

void UpperArea::openCentralScoutingScreenSlot(bool hist, int id)
{
    openSubMenuStrip(37);
    relayStripSignal("openCentralScoutingScreen(bool,int)");
    subMenuStrip->show();
    emit openCentralScoutingScreen(hist, id);
}

// Only shows the strip: this slot connects none of its signals to the bar.
void UpperArea::openLeagueHomeScreenSlot(bool hist)
{
    openSubMenuStrip(44);
    subMenuStrip->show();
    emit openLeagueHomeScreen(hist);
}

void UpperArea::openLeagueDataScreenSlot(bool hist)
{
    openSubMenuStrip(47);
    subMenuStrip->show();
    emit openLeagueDataScreen(hist);
}

// --- League history

void UpperArea::openLeagueHistoryStrip(int type)
{
    openSubMenuStrip(type);
    // The whole family is connected for every strip type, so each history page can reach the
    // others. These are relays: choosing another tab emits the bar's signal directly and does not
    // pass through the slots below, which would build a strip of another type.
    for (const char* signature : kLeagueHistoryRelays)
        relayStripSignal(signature);
    subMenuStrip->show();
}

void UpperArea::openLeagueHistoryCareerScreenSlot(bool hist)
{
    openLeagueHistoryStrip(15);
    emit openLeagueHistoryCareerScreen(hist);
}

void UpperArea::openLeagueHistoryPlayerindexScreenSlot(bool hist)
{
    openLeagueHistoryStrip(16);
    emit openLeagueHistoryPlayerindexScreen(hist);
}

void UpperArea::openLeagueHistoryStaffindexScreenSlot(bool hist)
{
    openLeagueHistoryStrip(16);
    emit openLeagueHistoryStaffindexScreen(hist);
}

void UpperArea::openLeagueHistoryLeaderboardsScreenSlot(bool hist)
{
    openLeagueHistoryStrip(18);
    emit openLeagueHistoryLeaderboardsScreen(hist);
}

// The career and season leaderboards use the strip type of the plain leaderboards page. The chosen
// stat travels only in the signal; the strip is not told of it.
void UpperArea::openLeagueHistoryLeaderboardsCareerScreenSlot(bool hist, int stat)
{
    openLeagueHistoryStrip(18);
    emit openLeagueHistoryLeaderboardsCareerScreen(hist, stat);
}

void UpperArea::openLeagueHistoryLeaderboardsSeasonScreenSlot(bool hist, int stat)
{
    openLeagueHistoryStrip(18);
    emit openLeagueHistoryLeaderboardsSeasonScreen(hist, stat);
}

void UpperArea::openLeagueHistoryAwardsScreenSlot(bool hist)
{
    openLeagueHistoryStrip(19);
    // The awards signal carries an extra int that this slot has no parameter for, so it sends 0.
    emit openLeagueHistoryAwardsScreen(hist, 0);
}

void UpperArea::openLeagueHistoryAllstarScreenSlot(bool hist)
{
    openLeagueHistoryStrip(36);
    emit openLeagueHistoryAllstarScreen(hist);
}

void UpperArea::openLeagueHistoryGameRecordsScreenSlot(bool hist)
{
    openLeagueHistoryStrip(40);
    emit openLeagueHistoryGameRecordsScreen(hist);
}

void UpperArea::openLeagueHistoryGameRecordsRookieScreenSlot(bool hist)
{
    openLeagueHistoryStrip(41);
    emit openLeagueHistoryGameRecordsRookieScreen(hist);
}

// The season pages each have a strip type of their own: 20 for the season, 21 for the draft, 22
// for the standings and 23 for the playoffs. Their tabs therefore re-enter the bar's slots instead
// of being relayed. A click on standings in strip 20, say with 2025, runs
// openLeagueHistorySeasonStandingsScreenSlot(hist, 2025), which closes strip 20, builds strip 22
// and stores 2025 in it before the screen signal goes out.
void UpperArea::openLeagueHistorySeasonScreenSlot(bool hist, int year)
{
    openSubMenuStrip(20);
    reenterStripSignal("openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistorySeasonStandingsScreen(bool,int)", "openLeagueHistorySeasonStandingsScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    // The career page belongs to the family above, so its slot has to run to swap the season strip
    // for strip 15. A plain relay would open the page with the season tabs still showing.
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    feedStripYear();
    subMenuStrip->show();
    // A new strip knows nothing of the year its predecessor had, so it is stored on every open. It
    // is set before the emit, so that receivers of the signal already find it, but after show(),
    // so code that runs during show() does not.
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonScreen(hist, year);
}

void UpperArea::openLeagueHistorySeasonDraftScreenSlot(bool hist, int year, int draft_id)
{
    openSubMenuStrip(21);
    reenterStripSignal("openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonStandingsScreen(bool,int)", "openLeagueHistorySeasonStandingsScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonDraftScreen(hist, year, draft_id);
}

void UpperArea::openLeagueHistorySeasonStandingsScreenSlot(bool hist, int year)
{
    openSubMenuStrip(22);
    reenterStripSignal("openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonStandingsScreen(hist, year);
}

void UpperArea::openLeagueHistorySeasonPlayoffsScreenSlot(bool hist, int year, int type)
{
    openSubMenuStrip(23);
    reenterStripSignal("openLeagueHistorySeasonScreen(bool,int)", "openLeagueHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openLeagueHistorySeasonDraftScreen(bool,int,int)", "openLeagueHistorySeasonDraftScreenSlot(bool,int,int)");
    reenterStripSignal("openLeagueHistoryCareerScreen(bool)", "openLeagueHistoryCareerScreenSlot(bool)");
    reenterStripSignal("openLeagueHistorySeasonStandingsScreen(bool,int)", "openLeagueHistorySeasonStandingsScreenSlot(bool,int)");
    // The playoffs strip also re-enters its own slot, so a request for another playoff type closes
    // strip 23 and builds a fresh strip 23 with the same year handling.
    reenterStripSignal("openLeagueHistorySeasonPlayoffsScreen(bool,int,int)", "openLeagueHistorySeasonPlayoffsScreenSlot(bool,int,int)");
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openLeagueHistorySeasonPlayoffsScreen(hist, year, type);
}

// --- Team history

void UpperArea::openTeamHistoryStrip(int type)
{
    // The counterpart of openLeagueHistoryStrip() for a team, with the same effect: the tabs are
    // relayed and the strip stays while the user moves within the family.
    openSubMenuStrip(type);
    for (const char* signature : kTeamHistoryRelays)
        relayStripSignal(signature);
    subMenuStrip->show();
}

void UpperArea::openTeamHistoryCareerScreenSlot(bool hist)
{
    openTeamHistoryStrip(26);
    emit openTeamHistoryCareerScreen(hist);
}

void UpperArea::openTeamHistoryLeaderboardsScreenSlot(bool hist)
{
    openTeamHistoryStrip(27);
    emit openTeamHistoryLeaderboardsScreen(hist);
}

void UpperArea::openTeamHistoryLeaderboardsCareerScreenSlot(bool hist, int stat)
{
    openTeamHistoryStrip(27);
    emit openTeamHistoryLeaderboardsCareerScreen(hist, stat);
}

void UpperArea::openTeamHistoryLeaderboardsSeasonScreenSlot(bool hist, int stat)
{
    openTeamHistoryStrip(27);
    emit openTeamHistoryLeaderboardsSeasonScreen(hist, stat);
}

void UpperArea::openTeamHistoryPlayerindexScreenSlot(bool hist)
{
    openTeamHistoryStrip(28);
    emit openTeamHistoryPlayerindexScreen(hist);
}

void UpperArea::openTeamHistoryStaffindexScreenSlot(bool hist)
{
    openTeamHistoryStrip(29);
    emit openTeamHistoryStaffindexScreen(hist);
}

void UpperArea::openTeamHistoryAlumniScreenSlot(bool hist)
{
    openTeamHistoryStrip(38);
    emit openTeamHistoryAlumniScreen(hist);
}

void UpperArea::openTeamHistoryJerseyNumbersScreenSlot(bool hist)
{
    openTeamHistoryStrip(39);
    emit openTeamHistoryJerseyNumbersScreen(hist);
}

// One strip type covers every mix of rookie and playoffs, which travel only in the signal; the
// league pages use types 40 and 41 for their two record screens.
void UpperArea::openTeamHistoryGameRecordsScreenSlot(bool hist, bool rookie, bool playoffs)
{
    openTeamHistoryStrip(42);
    emit openTeamHistoryGameRecordsScreen(hist, rookie, playoffs);
}

// As with the league's season pages, the tabs re-enter the bar's slots so that the strip changes
// with the page. The season signal is joined to this same slot, so choosing a season from here
// rebuilds strip 24 for the year sent.
void UpperArea::openTeamHistorySeasonScreenSlot(bool hist, int year)
{
    openSubMenuStrip(24);
    reenterStripSignal("openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openTeamHistorySeasonDraftScreen(bool,int)", "openTeamHistorySeasonDraftScreenSlot(bool,int)");
    reenterStripSignal("openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openTeamHistorySeasonScreen(hist, year);
}

void UpperArea::openTeamHistorySeasonDraftScreenSlot(bool hist, int year)
{
    openSubMenuStrip(25);
    reenterStripSignal("openTeamHistorySeasonScreen(bool,int)", "openTeamHistorySeasonScreenSlot(bool,int)");
    reenterStripSignal("openTeamHistoryCareerScreen(bool)", "openTeamHistoryCareerScreenSlot(bool)");
    feedStripYear();
    subMenuStrip->show();
    subMenuStrip->year = year;
    emit openTeamHistorySeasonDraftScreen(hist, year);
}

// --- Team, office and transfers

void UpperArea::openTeamHomeScreenSlot(bool hist)
{
    openSubMenuStrip(43);
    subMenuStrip->show();
    emit openTeamHomeScreen(hist);
}

void UpperArea::openTeamDataScreenSlot(bool hist)
{
    openSubMenuStrip(48);
    subMenuStrip->show();
    emit openTeamDataScreen(hist);
}

void UpperArea::openManagerNewsScreenSlot(bool hist, int teamId, int leagueId)
{
    // Closed here explicitly because the news page may have no strip at all: newsStripType() gives
    // a negative type for that case, openSubMenuStrip() is then not called, and the previous
    // screen's strip would otherwise stay up. When a type is given, the second close inside
    // openSubMenuStrip() finds nothing to do.
    closeSubMenuStrip();
    const int type = newsStripType(teamId, leagueId);
    if (type >= 0) {
        openSubMenuStrip(type);
        subMenuStrip->show();
    }
    emit openManagerNewsScreen(hist, -1, teamId, leagueId);
}

// Despite its name, id is a bool. It is not sent as it came: salaryRelayView() combines it with
// the salary cap to choose the view that goes out.
void UpperArea::openSalaryObligationsScreenSlot(bool hist, bool id)
{
    openSubMenuStrip(6);
    relayStripSignal("openSalaryObligationsScreen(bool,bool)");
    subMenuStrip->show();
    // Starts at 0 so that a defined value is passed on even when currentSalaryCap() reports that
    // the cap is not known; capKnown tells that 0 from a real one.
    int cap = 0;
    const bool capKnown = currentSalaryCap(cap);
    emit openSalaryObligationsScreen(hist, salaryRelayView(id, capKnown, cap));
}

// Both transfer pages share these connections and differ only in the strip type, 4 for the center
// and 5 for the summary. The same arrangement serves the staff pair (30 and 31) and the scouting
// pair (33 and 34) below.
void UpperArea::openTransferStrip(int type)
{
    openSubMenuStrip(type);
    relayStripSignal("openTransferCenterScreen(bool,bool)");
    relayStripSignal("openTransferSummaryScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openTransferCenterScreenSlot(bool hist, bool startSim)
{
    openTransferStrip(4);
    emit openTransferCenterScreen(hist, startSim);
}

void UpperArea::openTransferSummaryScreenSlot(bool hist)
{
    openTransferStrip(5);
    emit openTransferSummaryScreen(hist);
}

void UpperArea::openTeamStaffStrip(int type)
{
    openSubMenuStrip(type);
    relayStripSignal("openTeamStaffScreen(bool)");
    relayStripSignal("openStaffFreeAgentsScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openTeamStaffScreenSlot(bool hist)
{
    openTeamStaffStrip(30);
    emit openTeamStaffScreen(hist);
}

void UpperArea::openStaffFreeAgentsScreenSlot(bool hist)
{
    openTeamStaffStrip(31);
    emit openStaffFreeAgentsScreen(hist);
}

void UpperArea::openScoutingStrip(int type)
{
    openSubMenuStrip(type);
    relayStripSignal("openScoutingScreen(bool)");
    relayStripSignal("openActiveScoutingScreen(bool)");
    subMenuStrip->show();
}

void UpperArea::openScoutingScreenSlot(bool hist)
{
    openScoutingStrip(33);
    emit openScoutingScreen(hist);
}

void UpperArea::openActiveScoutingScreenSlot(bool hist)
{
    openScoutingStrip(34);
    emit openActiveScoutingScreen(hist);
}

void UpperArea::openStaffInfoScreenSlot(bool hist)
{
    openSubMenuStrip(14);
    relayStripSignal("openStaffInfoScreen(bool)");
    relayStripSignal("openPersonalEditScreen(bool)");
    subMenuStrip->show();
    emit openStaffInfoScreen(hist);
}

void UpperArea::openPlayerInfoScreenSlot(bool hist, bool retired, int screenState)
{
    // Type 12 has to stay equal to kStripTypePlayer in the refresh code, which recognises the
    // player strip by it.
    openSubMenuStrip(12, retired);
    relayStripSignal("openPlayerInfoScreen(bool,bool,int)");
    relayStripSignal("openPlayerEditScreen(bool,bool,int)");
    subMenuStrip->show();
    // Stored before the emit so that receivers can read it from the strip. A later refresh of the
    // bar writes this field again from its own retired argument while a strip of this type is
    // open.
    subMenuStrip->retiredPlayer = retired;
    emit openPlayerInfoScreen(hist, retired, screenState);
}

void UpperArea::openGameSettingsScreenSlot(bool hist, int id)
{
    openSubMenuStrip(32);
    relayStripSignal("openGameSettingsScreen(bool,int)");
    subMenuStrip->show();
    emit openGameSettingsScreen(hist, id);
}

void UpperArea::openSearchScreenSlot(bool hist, USHORT id)
{
    openSubMenuStrip(7);
    relayStripSignal("openSearchScreen(bool,USHORT)");
    subMenuStrip->show();
    emit openSearchScreen(hist, id);
}

// --- The plain relays

// The relays that only close the sub-menu strip and pass the request on, one row each: the bar's slot, the bar's
// signal it emits, the slot's parameters and the signal's arguments. A misspelt slot or signal fails to compile.
#define RKV_PLAIN_RELAYS(ROW) \
    ROW(openDepthChartsScreenSlot, openDepthChartsScreen, (bool hist), (hist)) \
    ROW(openLeagueScheduleScreenSlot, openScheduleScreen, (bool hist, bool nat_tournament), (hist, nat_tournament)) \
    ROW(openLeagueInfoScreenSlot, openLeagueInfoScreen, (bool hist), (hist)) \
    ROW(openLeagueEventsScreenSlot, openLeagueEventsScreen, (bool hist), (hist)) \
    ROW(openLeagueSettingsScreenSlot, openLeagueSettingsScreen, (bool hist), (hist)) \
    ROW(openDraftScreenSlot, openDraftScreen, (bool hist), (hist)) \
    ROW(openDraftLogScreenSlot, openDraftLogScreen, (bool hist), (hist)) \
    ROW(openNextSeasonScreenSlot, openNextSeasonScreen, (bool hist), (hist)) \
    ROW(openGmLeaderboardsScreenSlot, openGmLeaderboardsScreen, (bool hist), (hist)) \
    ROW(openWorldScreenSlot, openWorldScreen, (bool hist), (hist)) \
    ROW(openWorldRankingScreenSlot, openWorldRankingScreen, (bool hist), (hist)) \
    ROW(openBoxscoreScreenSlot, openBoxscoreScreen, (bool hist), (hist, false)) \
    ROW(openHomeScreenSlot, openHomeScreen, (bool hist), (hist)) \
    ROW(openTeamScheduleScreenSlot, openTeamScheduleScreen, (bool hist), (hist)) \
    ROW(openTeamTransactionsScreenSlot, openTeamTransactionsScreen, (bool hist), (hist)) \
    ROW(openTeamEditScreenSlot, openTeamEditScreen, (bool hist), (hist)) \
    ROW(openFinanceScreenSlot, openFinanceScreen, (bool hist), (hist)) \
    ROW(openTradeOfferScreenSlot, openTradeOfferScreen, (bool hist), (hist)) \
    ROW(openPossibleFreeAgentsScreenSlot, openPossibleFreeAgentsScreen, (bool hist), (hist)) \
    ROW(openUnsignedDrafteesScreenSlot, openUnsignedDrafteesScreen, (bool hist), (hist)) \
    ROW(openProtectPlayersScreenSlot, openProtectPlayersScreen, (bool hist), (hist)) \
    ROW(openRemovePlayersScreenSlot, openRemovePlayersScreen, (bool hist), (hist)) \
    ROW(openContractOfferScreenSlot, openContractOfferScreen, (bool hist), (hist)) \
    ROW(openManagerOptionsScreenSlot, openManagerOptionsScreen, (bool hist), (hist)) \
    ROW(openBoardConfidenceScreenSlot, openBoardConfidenceScreen, (bool hist), (hist)) \
    ROW(openJobOffersScreenSlot, openJobOffersScreen, (bool hist), (hist)) \
    ROW(openSimScreenSlot, openSimScreen, (), ()) \
    ROW(openStartScreenFromGameSlot, openStartScreenFromGame, (), ()) \
    ROW(openSaveAsDialogSlot, openSaveAsDialog, (), ()) \
    ROW(openSelectGmDialogSlot, openSelectGmDialog, (bool start), (start)) \
    ROW(openSaveQuickstartDialogSlot, openSaveQuickstartDialog, (), ()) \
    ROW(openCreateTeamFileDialogSlot, openCreateTeamFileDialog, (), ()) \
    ROW(openAddRemoveGmsDialogSlot, openAddRemoveGmsDialog, (), ())

// Turns one row into one slot definition. The parameter and argument lists carry their own
// parentheses, so a list with commas counts as a single macro argument and lands directly behind
// the name. The schedule row, for instance, becomes openLeagueScheduleScreenSlot(bool hist, bool
// nat_tournament), which closes the strip and emits openScheduleScreen(hist, nat_tournament). Rows
// with () give a slot and a signal without arguments, and the box score row adds a fixed false
// that its slot does not take.
#define RKV_PLAIN_RELAY(slot, signal, params, args) \
    void UpperArea::slot params \
    { \
        closeSubMenuStrip(); \
        emit signal args; \
    }
// Defines all the slots of the table here. A new row also needs its slot and its signal declared
// in the class, and it suits only screens without a strip, since these slots close the open one
// and build none.
RKV_PLAIN_RELAYS(RKV_PLAIN_RELAY)
#undef RKV_PLAIN_RELAY
#undef RKV_PLAIN_RELAYS
