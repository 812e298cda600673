// The sub-menu strip's refresh: the sheets in team colours and, per strip type and page, the tab marked active,
// the tabs disabled, hidden or renamed by the state of the league and team.
#include "app/navigation/sub_menu_buttons.h"

#include "app/navigation/screen_request.h"
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "database/player_lists.h"
#include "foundation/colour_rules.h"
#include "foundation/globals.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "foundation/settings.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>

namespace {

// Uses the same context as the tab labels, so a caption set by a refresh is looked up beside the
// one it replaces.
QString translate(const char* text)
{
    return QCoreApplication::translate("ButtonLabel", text);
}

// The marked tab and the hovered one take the shade as their fill: lifted where it is as dark as the strip, and
// written in the team's text colour only where that reads on it.
SubMenuSheets colourSheets(QString normal, QString active, const QString& disabled, const QColor& primary,
                           const QColor& shade, const QColor& teamText)
{
    // The lifted shade is worked out first because the text colour is judged against the fill it
    // will really sit on, not against the raw shade.
    const QColor hover = tabFillOnDarkStrip(shade);
    const QColor text = readableTextOn(hover, teamText);
    // Replacement is exact and includes the closing bracket, so "[PRIMARY_COLOR]" does not eat
    // into "[PRIMARY_COLOR_HOVER]" and the order of these lines is free. The templates come in by
    // value because replace edits in place; the settings' own strings must keep their placeholders
    // for the next team.
    normal.replace(QLatin1String("[PRIMARY_COLOR]"), primary.name(), Qt::CaseSensitive);
    normal.replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover.name(), Qt::CaseSensitive);
    normal.replace(QLatin1String("[TEXTCOLOR]"), text.name(), Qt::CaseSensitive);
    // In the active sheet both placeholders get the same fill, so hovering over the marked tab
    // does not change its colour.
    active.replace(QLatin1String("[PRIMARY_COLOR]"), hover.name(), Qt::CaseSensitive);
    active.replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover.name(), Qt::CaseSensitive);
    active.replace(QLatin1String("[TEXTCOLOR]"), text.name(), Qt::CaseSensitive);
    return {normal, active, disabled};
}

// Collects at most one change per tab; later settings of a field win.
class Changes
{
public:
    explicit Changes(SubMenuUpdate& u) : m_update(u) {}

    // Finds the tab's change or appends one that keeps everything. The reference points into the
    // vector and an append may move the elements, so use it at once and do not hold it across a
    // call with another name.
    SubMenuTabChange& operator[](const char* name)
    {
        const QString key = QLatin1String(name);
        for (SubMenuTabChange& c : m_update.changes)
            if (c.objectName == key)
                return c;
        m_update.changes.push_back(SubMenuTabChange{});
        m_update.changes.back().objectName = key;
        return m_update.changes.back();
    }

    // The tab takes the active sheet for its page, else the normal one.
    void mark(const char* name, int page, int id, bool disabledSheetWhenDisabled = false)
    {
        // Sets only the sheet and its disabled variant. `enable` stays at "keep", so a tab that an
        // earlier refresh may have disabled needs its own `enable = 1`. The flag is overwritten
        // too: marking a tab again without the last argument sets it back to false.
        SubMenuTabChange& c = (*this)[name];
        c.sheet = page == id ? TabSheet::Active : TabSheet::Normal;
        c.disabledSheetWhenDisabled = disabledSheetWhenDisabled;
    }

    void disable(const char* name)
    {
        // Also replaces a sheet given by an earlier mark, so for one tab the later of mark and
        // disable decides how it looks.
        SubMenuTabChange& c = (*this)[name];
        c.enable = 0;
        c.sheet = TabSheet::Disabled;
    }

    // Touches visibility alone; a sheet, caption or enable value already collected for the tab
    // stays in its change.
    void hide(const char* name) { (*this)[name].show = 0; }

private:
    SubMenuUpdate& m_update;
};

// A tab and the page id on which it is the active one. Ids are only compared for equality, so they
// may be negative or out of tab order.
struct Mark {
    const char* name;
    int page;
};

// Every listed tab gets a sheet, not just the matching one, which is how the previously active tab
// loses its mark. If `id` matches none of them, all become normal.
void markAll(Changes& c, std::initializer_list<Mark> marks, int id)
{
    for (const Mark& m : marks)
        c.mark(m.name, m.page, id);
}

// Returns the team itself, not its farm team, when the first farm slot holds an id of 0 or more;
// null for no team or a lower id.
const CTeam* farmTeamOwner(const CTeam* team)
{
    return team && team->GetFarmTeam(1) >= 0 ? team : nullptr;
}

// Page ids here are the roster screen's negative view numbers. The steps rely on later settings
// winning: general marks first, then the club default, then what national and all-star teams
// change.
void roster(Changes& c, int id, const SubMenuWorld& w, SubMenuUpdate& u)
{
    // "Possible Players" lists view -19, the view its tab asks the roster screen for.
    markAll(c, {{"_activeRoster", -1}, {"_contractMax", -2}, {"_posPlayers", -19}, {"_protectedList", -11},
                {"_injuryList", -3}, {"_waiver", -4}, {"_tradeBlock", -8}, {"_shortList", -15}}, id);
    // A null team also lands in the else branch, so the tab is enabled without a team;
    // reserveListRequest is what turns such a click into a request for nothing.
    if (farmTeamOwner(w.team)) {
        c.disable("_reserveList");
    } else {
        c["_reserveList"].enable = 1;
        c.mark("_reserveList", -9, id);
    }
    // The default for clubs, set before the early return so that it also holds without a team.
    // Only the national and all-star branch below can set it back to shown.
    c.hide("_posPlayers");
    if (!w.team)
        return;  // no team: the lists stay as built
    if (w.team->teamType == TEAM_TYPE_ALL_STAR || w.team->teamType == TEAM_TYPE_NATIONAL) {
        for (const char* name :
             {"_contractMax", "_protectedList", "_injuryList", "_waiver", "_tradeBlock", "_shortList", "_reserveList"})
            c.hide(name);
        u.showPossiblePlayersSeparator = 1;
        u.showContractsSeparator = 0;
        // The possible players are shown just to the manager of this very national team. For an
        // all-star team the type test fails, so the tab stays hidden whatever the manager's
        // nationalTeamId is.
        const bool managersTeam = w.team->teamType == TEAM_TYPE_NATIONAL && w.manager &&
                                  w.manager->nationalTeamId == w.team->GetId();
        c["_posPlayers"].show = managersTeam ? 1 : 0;
    } else {
        u.showContractsSeparator = 1;
        u.showPossiblePlayersSeparator = 0;
    }
}

// A standings tab of a tournament can be shown once the tournament has started and while it is not archived.
bool tournamentAvailable(const CTournament* t, const QDate& today)
{
    // The comparison is strict: with a start on 10 April the tab is unavailable on the 10th and
    // available from the 11th. A true result also proves `t` non-null, which standings relies on
    // when it builds captions.
    return t && !t->m_bArchived && t->m_dateStart.isValid() && today.isValid() && t->m_dateStart < today;
}

// Dereferences `t` unchecked, so call it only after tournamentAvailable has returned true for the
// same tournament.
bool hasPrePlayoffRound(const CTournament* t)
{
    switch (t->m_iType) {
    case 21: case 22: case 24: case 28: case 29: case 82: case 87: case 93: return true;
    default: return false;
    }
}

// The abbreviation is put in after translation, so the lookup key stays the constant "Rel. (%1)";
// a league abbreviated ABC gives "Rel. (ABC)". When the id yields no league, the fallback avoids
// empty brackets.
QString abbreviationCaption(const char* format, int32_t leagueId, const char* fallback)
{
    const CLeague* league = CLeague::get(leagueId);
    return league ? translate(format).arg(league->GetAbbreviation()) : translate(fallback);
}

void standings(Changes& c, int id, const SubMenuWorld& w)
{
    const CLeague* league = w.league;
    // One division is the whole league, so the tab needs at least two. standingsTabRequest uses
    // the same two tests to move a request from page 0 to 1 to 2, so keep both places in step.
    if (leagueHasDivisions(league)) {
        c["_div"].enable = 1;
        c.mark("_div", 0, id);
        c.mark("_league", 2, id);
    } else {
        c.disable("_div");
    }
    if (leagueHasConferences(league)) {
        c["_conf"].enable = 1;
        c.mark("_conf", 1, id);
        // Repeated from the division branch because a league can have conferences without
        // divisions; with both, the second mark just sets the same sheet again. With neither, the
        // whole-league tab gets no change here.
        c.mark("_league", 2, id);
    } else {
        c.disable("_conf");
    }

    const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
    const CTournament* relegation = league ? league->GetRelegationTournament() : nullptr;
    const CTournament* promotion = league ? league->GetPromotionTournament() : nullptr;
    const CTournament* preRelegation = league ? league->GetPreRelegationTournament() : nullptr;
    const CTournament* club = league ? league->GetClubTournament() : nullptr;
    struct Tab {
        const char* name;
        int page;
        bool available;
        QString caption;
    };
    // Shared by the pre-playoffs and playoffs tabs, which are two views of one tournament. The &&
    // in the table keeps hasPrePlayoffRound from being reached with a null pointer.
    const bool playoffsOn = tournamentAvailable(playoffs, w.today);
    // The captions below address rows 2 to 5 by index, so a row inserted or moved here means
    // changing those indexes too.
    Tab tabs[] = {
        {"_prePlayoffs", 4, playoffsOn && hasPrePlayoffRound(playoffs), QString()},
        {"_playoffs", 3, playoffsOn, QString()},
        {"_relegation", 5, tournamentAvailable(relegation, w.today), QString()},
        {"_relegationUp", 7, tournamentAvailable(promotion, w.today), QString()},
        {"_preRelegation", 8, tournamentAvailable(preRelegation, w.today), QString()},
        {"_tournament", 6, tournamentAvailable(club, w.today), QString()},
    };
    // Each caption is built only for an available row, since that is what guarantees the
    // tournament pointer. The relegation tab names the second league of its tournament, the
    // promotion tab the first, so each shows the league on the other side.
    if (tabs[2].available)
        tabs[2].caption = abbreviationCaption("Rel. (%1)", relegation->m_iSecondLeagueId, "Relegation");
    if (tabs[3].available)
        tabs[3].caption = abbreviationCaption("Rel. (%1)", promotion->m_iLeagueId, "Promotion");
    if (tabs[4].available) {
        // The league above the pre-relegation: the upper league of the relegation that this one feeds.
        int32_t upper = -1;
        // The link is found by matching ids: a tournament whose second league is the
        // pre-relegation's league. The first match in list order wins, and `upper` stays -1 when
        // there is none.
        for (const CTournament* t : g_TournamentList)
            if (t && t->m_iSecondLeagueId == preRelegation->m_iLeagueId) {
                upper = t->m_iLeagueId;
                break;
            }
        tabs[4].caption = abbreviationCaption("Pre-Rel. (%1)", upper, "Pre-Rel.");
    }
    if (tabs[5].available)
        tabs[5].caption = club->GetNameWithoutYear().trimmed();
    for (const Tab& t : tabs) {
        if (t.available) {
            // Enabled explicitly because a tournament may start between two refreshes, and "keep"
            // would leave the tab disabled from before.
            c[t.name].enable = 1;
            c.mark(t.name, t.page, id);
            // Empty for the first two rows, which by the rule of SubMenuTabChange leaves their
            // captions as they are.
            c[t.name].caption = t.caption;
        } else {
            c.disable(t.name);
        }
    }
    // Comes last and sets visibility only, so the enable and sheet values collected above remain
    // in the changes. No tab has page 9, so none is marked active either.
    if (id == 9)  // a national-team tournament's standings: no league views
        for (const char* name : {"_div", "_conf", "_league", "_prePlayoffs", "_playoffs", "_relegation",
                                 "_relegationUp", "_preRelegation", "_tournament"})
            c.hide(name);
}

// Serves both the refresh, with the league passed in, and currentLeagueHasSalaryCap, with the
// current one, so the look of the cap-hit tab and its click follow one rule. No league, no rules
// or a cap of 0 all count as no cap.
bool leagueHasSalaryCap(const CLeague* league)
{
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    return rules && rules->GetSalaryCap() > 0;
}

void player(Changes& c, int id)
{
    // Has to run before the loop below: mark resets disabledSheetWhenDisabled to false, so in the
    // other order the flags would be lost.
    markAll(c, {{"_playerProfile", 0}, {"_playerRatings", 1}, {"_playerScouting", 2}, {"_playerContract", 3},
                {"_playerSeasonStats", 4}, {"_playerCareerStats", 5}, {"_playerHistoryTransactions", 6},
                {"_playerGameByGame", 7}, {"_playerEditBio", 8}},
            id);
    // "Game by Game" is disabled for retired players like the others, so it takes the same sheet.
    for (const char* name :
         {"_playerRatings", "_playerContract", "_playerSeasonStats", "_playerGameByGame", "_playerEditBio"})
        c[name].disabledSheetWhenDisabled = true;
}

void leagueHistory(Changes& c, int id)
{
    markAll(c, {{"_leagueCareerStats", 0}, {"_leagueCareerPlayerIndex", 1}, {"_leagueCareerStaffIndex", 2},
                {"_leagueCareerAwards", 3}, {"_leagueCareerLeaderboards", 4}, {"_leagueCareerAllstars", 5},
                {"_leagueCareerGameRecords", 6}, {"_leagueCareerGameRecordsRookie", 7}},
            id);
    // Set after markAll for the same reason as in the player strip. The career statistics tab is
    // the one marked above that is left without the flag.
    for (const char* name : {"_leagueCareerPlayerIndex", "_leagueCareerStaffIndex", "_leagueCareerAwards",
                             "_leagueCareerLeaderboards", "_leagueCareerAllstars", "_leagueCareerGameRecords",
                             "_leagueCareerGameRecordsRookie"})
        c[name].disabledSheetWhenDisabled = true;
}

void leagueSeason(Changes& c, int id, bool national)
{
    // For a national-team tournament only the statistics and playoffs tabs are marked; the
    // standings, relegation, pre-playoffs, interleague and draft tabs get no change at all.
    if (national) {
        c.mark("_leagueSeasonStats", 0, id);
        c.mark("_leagueSeasonPlayoffs", 3, id, true);
    } else {
        c.mark("_leagueSeasonStats", 0, id);
        for (const Mark& m : {Mark{"_leagueSeasonStandings", 1}, Mark{"_leagueSeasonPlayoffs", 3},
                              Mark{"_leagueSeasonRelegation", 6}, Mark{"_leagueSeasonPrePlayoffs", 4},
                              Mark{"_leagueSeasonInterleaguePlayoffs", 5}, Mark{"_leagueSeasonDraft", 2}})
            c.mark(m.name, m.page, id, true);
    }
    // Has no page id in this strip, so it takes the normal sheet on every page and is never
    // marked.
    c["_leagueSeasonCareer"].sheet = TabSheet::Normal;
}

void teamSeason(Changes& c, int id, bool national)
{
    c.mark("_teamSeasonStats", 0, id);
    // With a national team the draft tab is left out of the update, so find returns null for it.
    if (!national)
        c.mark("_teamSeasonDraft", 1, id, true);
    c["_teamSeasonCareerStats"].sheet = TabSheet::Normal;
}

void teamHistory(Changes& c, int id, bool national)
{
    c.mark("_teamCareerStats", 0, id);
    for (const Mark& m : {Mark{"_teamCareerPlayerIndex", 1}, Mark{"_teamCareerStaffIndex", 2},
                          Mark{"_teamCareerLeaderboards", 3}, Mark{"_teamCareerGameRecords", 6},
                          Mark{"_teamCareerGameRecordsRookie", 7}, Mark{"_teamCareerGameRecordsPlayoffs", 8},
                          Mark{"_teamCareerGameRecordsPlayoffsRookie", 9}})
        c.mark(m.name, m.page, id, true);
    // Pages 4 and 5 belong to clubs only, which is why the list above jumps from 3 to 6.
    if (!national) {
        c.mark("_teamCareerAlumni", 4, id, true);
        c.mark("_teamCareerJerseyNumbers", 5, id, true);
    }
}

}  // namespace

// The pointer refers to an element of `changes`: it lasts as long as this update does and no
// longer than the next append.
const SubMenuTabChange* SubMenuUpdate::find(const QString& objectName) const
{
    for (const SubMenuTabChange& c : changes)
        if (c.objectName == objectName)
            return &c;
    return nullptr;
}

bool leagueHasDivisions(const CLeague* league)
{
    return league && league->GetNumberOfDivisions() > 1;
}

bool leagueHasConferences(const CLeague* league)
{
    return league && league->GetNumberOfConferences() > 1;
}

SubMenuSheets subMenuSheets(const CSettings* settings, const CTeam* team)
{
    // Settings are tested before the team because even the uncoloured sheets come from them.
    if (!settings)
        return {};
    if (!team || !settings->team_colors)
        return {settings->style_normal, settings->style_active, settings->style_disabled};
    // Despite the variable's name this is the secondary colour. darker(120) divides its brightness
    // by 1.2, so an HSV value of 240 becomes 200 before colourSheets may lift it.
    const QColor primary = team->GetSecondaryColor();
    return colourSheets(settings->style_normal, settings->style_active, settings->style_disabled, primary,
                        primary.darker(120), team->GetTextColor());
}

SubMenuSheets playerSubMenuSheets(const CSettings* settings, const CTeam* playerTeam)
{
    if (!settings)
        return {};
    // Normal and active have variants for tabs without a team, while the disabled sheet is the
    // same in both cases.
    if (!playerTeam || !settings->team_colors)
        return {settings->style_normal_no_team, settings->style_active_no_team, settings->style_disabled};
    // Here the team's primary colour is the base and the shade is stronger: darker(150) takes an
    // HSV value of 240 to 160.
    const QColor primary = playerTeam->GetPrimaryColor();
    return colourSheets(settings->style_normal, settings->style_active, settings->style_disabled, primary,
                        primary.darker(150), playerTeam->GetTextColor());
}

SubMenuUpdate subMenuUpdate(int type, int id, const SubMenuWorld& w)
{
    // The sheets are filled in before the switch, so a type with no case still gets them.
    // `Changes` writes straight into `u` through a reference, and roster also takes `u` itself to
    // set the separators, which are not tabs.
    SubMenuUpdate u;
    const bool playerStrip = type == SUB_MENU_PLAYER || type == SUB_MENU_PLAYER_CAREER;
    u.sheets = playerStrip ? playerSubMenuSheets(w.settings, w.playerTeam) : subMenuSheets(w.settings, w.team);
    Changes c(u);
    switch (type) {
    case 0: roster(c, id, w, u); break;
    case 1:
        markAll(c, {{"_even_strength_lines", 0}, {"_pp_lines", 1}, {"_pk_lines", 2}, {"_special_lines", 3},
                    {"_goalie_starts", 4}}, id);
        break;
    case 2: standings(c, id, w); break;
    case 3:
        markAll(c, {{"_skatingLeader", 0}, {"_teamStats", 1}, {"_playerStats", 2}, {"_goalieLeader", 3}}, id);
        // In the national view the attendance tab is left alone rather than disabled or hidden.
        if (!w.nationalView)
            c.mark("_teamAttendance", 4, id);
        break;
    case 4: case 5: markAll(c, {{"_transferCenter", 0}, {"_transferSummary", 1}}, id); break;
    case 6:
        markAll(c, {{"_salaryObligations", 0}, {"_salaryObligationsCapHit", 1}}, id);
        // Overrides the marks just made: for id 1 without a cap, markAll has set the cap-hit tab
        // active and the salary tab normal, and these lines reverse that. `enable` is not touched,
        // so the tab only looks disabled; capHitRequest sends a click on it to the salary view.
        if (!leagueHasSalaryCap(w.league)) {
            // Without a cap only the salary view exists: its tab stays marked, the cap-hit tab looks disabled.
            c["_salaryObligationsCapHit"].sheet = TabSheet::Disabled;
            c["_salaryObligations"].sheet = TabSheet::Active;
        }
        break;
    case 7: markAll(c, {{"_searchPlayer", 0}, {"_searchStaff", 1}}, id); break;
    case 8:
        markAll(c, {{"_leagueRoster", -5}, {"_leagueRosterPossibleFAs", -13}, {"_leagueTradingBlock", -8},
                    {"_leagueWaiver", -4}, {"_leagueRfa", -12}, {"_leagueInjuryList", -3}}, id);
        break;
    case 9: markAll(c, {{"_milestonesSkater", 0}, {"_milestonesGoalie", 1}}, id); break;
    case 10: markAll(c, {{"_leagueEditInfo", 0}, {"_leagueEditRules", 1}}, id); break;
    case 11: markAll(c, {{"_hofSkater", 0}, {"_hofGoalie", 1}}, id); break;
    case 12: case 13: player(c, id); break;
    case 14:
        c.mark("_staffProfile", 0, id);
        c.mark("_staffEdit", 1, id, true);
        break;
    case 15: case 16: case 17: case 18: case 19: case 36: case 40: case 41: leagueHistory(c, id); break;
    case 20: case 21: case 22: case 23: leagueSeason(c, id, w.nationalView); break;
    case 24: case 25: teamSeason(c, id, w.nationalView); break;
    case 26: case 27: case 28: case 29: case 38: case 39: case 42: teamHistory(c, id, w.nationalView); break;
    case 30: markAll(c, {{"_teamStaff", 0}, {"_staffFreeAgents", 1}}, id); break;
    case 32: markAll(c, {{"_gameSettings", 0}, {"_gameSettingsFacegen", 1}}, id); break;
    case 33: markAll(c, {{"_teamScouting", 0}, {"_activeScouting", 1}}, id); break;
    case 35:
        markAll(c, {{"_tactics", 0}, {"_tacticDepthCharts", 1}, {"_tacticTemplates", 2}}, id);
        // Enabled on every refresh whatever the page, because mark alone would keep a disabled
        // state.
        c["_tacticTemplates"].enable = 1;
        break;
    case 37: markAll(c, {{"_csOne", 0}, {"_csTwo", 1}, {"_csThree", 2}, {"_csFour", 3}}, id); break;
    case 43: case 45: case 48:
        markAll(c, {{"_teamHomeOverview", 0}, {"_teamHomeNews", 1}, {"_teamData", 2}}, id);
        break;
    case 44: case 46: case 47:
        markAll(c, {{"_leagueHomeOverview", 0}, {"_leagueHomeNews", 1}, {"_leagueData", 2}}, id);
        break;
    default: break;  // 31, 34 and types without tabs: only the sheets are reloaded
    }
    return u;
}

CTeam* currentSubMenuTeam()
{
    // The same index means a different team in each view, so index and flag must be read together;
    // resolving g_CurrentTeam without the flag could give the wrong team.
    return clubOrNationalTeam(g_CurrentTeam, g_NationalTeamsView);
}

void installMenuSelectionServices()
{
    // Captures nothing and looks the team up at each call, so one installation is enough and later
    // changes of team or view are picked up.
    g_PlayerListServices.menuSelectedTeam = []() -> const CTeam* { return currentSubMenuTeam(); };
}

CLeague* currentSubMenuLeague()
{
    return CLeague::get(g_CurrentLeagueId);
}

bool currentLeagueHasSalaryCap()
{
    return leagueHasSalaryCap(currentSubMenuLeague());
}

bool currentTeamMayUseReserveList()
{
    const CTeam* team = currentSubMenuTeam();
    return team && team->GetFarmTeam(1) == -1;
}

SubMenuBuildState currentSubMenuBuildState(bool retiredPlayer)
{
    SubMenuBuildState s;
    s.nationalView = g_NationalTeamsView;
    s.retiredPlayer = retiredPlayer;
    // Without game settings the ratings count as visible.
    s.blindMode = g_GameSettings && g_GameSettings->blind_mode;
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const QDate today = GetCurrentDate();
    // A snapshot for the strip being built: when the date moves from 30 June to 1 July, the state
    // must be read again before the rules become editable.
    s.leagueRulesEditable = manager && manager->commissionerMode && today.isValid() && today.month() == 7 &&
                            today.day() == 1;
    return s;
}

SubMenuWorld currentSubMenuWorld(int type, bool retiredPlayer)
{
    // Holds borrowed pointers into the program's state, so take a new one for each refresh instead
    // of storing it.
    SubMenuWorld w;
    w.settings = g_CSettings;
    w.team = currentSubMenuTeam();
    w.league = currentSubMenuLeague();
    w.manager = CPersonal::get(g_CurrentManagerIndex);
    w.nationalView = g_NationalTeamsView;
    w.today = GetCurrentDate();
    // The same two types for which subMenuUpdate picks the player sheets; for the others
    // playerTeam stays null and is not read.
    if (type == SUB_MENU_PLAYER || type == SUB_MENU_PLAYER_CAREER) {
        // The flag decides which lookup the selected id goes through, so it must match the player
        // on show. If no player is found, the team is null and the strip falls back to the sheets
        // without a team.
        const CPlayer* p =
            retiredPlayer ? CPlayer::getRetired(g_SelectedPlayerId) : CPlayer::get(g_SelectedPlayerId);
        w.playerTeam = p ? CTeam::get(p->GetTeamId()) : nullptr;
    }
    return w;
}
