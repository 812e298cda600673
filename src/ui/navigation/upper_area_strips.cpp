// UpperArea: the sub-menu strip of a requested screen's family. A request that asks for its strip comes here from
// the navigator; the strip is built with the tabs that open screens under it, and the request goes back to the
// navigator without the strip.
#include "ui/navigation/upper_area.h"

#include "app/navigation/screen_request.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "ui/navigation/button_label.h"
#include "world/leagues/league.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// The tabs of the league-history and team-history strips open their family's pages under the same strip.
const std::initializer_list<ScreenId> kLeagueHistoryPages = {ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistoryPlayerindex, ScreenId::LeagueHistoryStaffindex, ScreenId::LeagueHistoryAwards, ScreenId::LeagueHistoryLeaderboards, ScreenId::LeagueHistoryAllstar, ScreenId::LeagueHistoryGameRecords, ScreenId::LeagueHistoryGameRecordsRookie};
const std::initializer_list<ScreenId> kTeamHistoryPages = {ScreenId::TeamHistoryCareer, ScreenId::TeamHistoryLeaderboards, ScreenId::TeamHistoryPlayerindex, ScreenId::TeamHistoryStaffindex, ScreenId::TeamHistoryAlumni, ScreenId::TeamHistoryJerseyNumbers, ScreenId::TeamHistoryGameRecords};

}  // namespace

void UpperArea::closeSubMenuStrip()
{
    if (!subMenuStrip)
        return;
    // The strip deletes itself on close, later, from the event loop.
    subMenuStrip->close();
    subMenuStrip = nullptr;
    m_subMenuBand->hide();
}

ButtonLabel* UpperArea::openSubMenuStrip(int type, bool retired)
{
    closeSubMenuStrip();
    subMenuStrip = new ButtonLabel(this, type, retired);
    subMenuStrip->setAttribute(Qt::WA_DeleteOnClose);
    m_subMenuBand->show();
    return subMenuStrip;
}

void UpperArea::showStrip(int type, std::initializer_list<ScreenId> keep, std::initializer_list<ScreenId> rebuild, bool retired)
{
    openSubMenuStrip(type, retired);
    subMenuStrip->setRoutes(keep, rebuild);
    subMenuStrip->show();
}

void UpperArea::feedStripYear(int year)
{
    connect(this, &UpperArea::updateYear, subMenuStrip, &ButtonLabel::updateYear);
    subMenuStrip->year = year;
}

void UpperArea::paintStandingsTabs(ScreenRequest& request)
{
    connect(this, &UpperArea::updateSubButtons, subMenuStrip, [strip = subMenuStrip](int id) { strip->updateDialog(id); });
    const CLeague* league = currentTopBarLeague();
    const StandingsRelayView view =
        standingsRelayView(request.page, league != nullptr, league ? league->GetNumberOfDivisions() : 0,
                           league ? league->GetNumberOfConferences() : 0);
    const auto paint = [this](const char* name, const QString& sheet) {
        for (QPushButton* button : findChildren<QPushButton*>(QLatin1String(name)))
            button->setStyleSheet(sheet);
    };
    if (view.greyDivision)
        paint("_div", standingsGreySheet());
    if (view.yellowConference)
        paint("_conf", standingsYellowSheet());
    if (view.greyConference)
        paint("_conf", standingsGreySheet());
    if (view.yellowLeague)
        paint("_league", standingsYellowSheet());
    request.page = view.id;
}

void UpperArea::openWithStrip(ScreenRequest request)
{
    request.strip = false;
    bool reloadTeamMenu = false;
    switch (request.screen) {
    // Roster, lines and tactics.
    case ScreenId::Roster:
        showStrip(0, {ScreenId::Roster});
        reloadTeamMenu = true;
        break;
    case ScreenId::Lineup: showStrip(1, {ScreenId::Lineup}); break;
    case ScreenId::Tactics:
    case ScreenId::TacticDepthCharts:
    case ScreenId::TacticTemplates: showStrip(35, {ScreenId::Tactics, ScreenId::TacticDepthCharts, ScreenId::TacticTemplates}); break;
    // League pages.
    case ScreenId::Standings:
        showStrip(2, {ScreenId::Standings});
        paintStandingsTabs(request);
        break;
    case ScreenId::LeagueStats: showStrip(3, {ScreenId::LeagueStats}); break;
    case ScreenId::LeagueRoster: showStrip(8, {ScreenId::LeagueRoster}); break;
    case ScreenId::MilestoneWatch: showStrip(9, {ScreenId::MilestoneWatch}); break;
    case ScreenId::LeagueEdit: showStrip(10, {ScreenId::LeagueEdit}); break;
    case ScreenId::Hof: showStrip(11, {ScreenId::Hof}); break;
    case ScreenId::CentralScouting: showStrip(37, {ScreenId::CentralScouting}); break;
    case ScreenId::LeagueHome: showStrip(44, {}); break;
    case ScreenId::LeagueData: showStrip(47, {}); break;
    // League history.
    case ScreenId::LeagueHistoryCareer: showStrip(15, kLeagueHistoryPages); break;
    case ScreenId::LeagueHistoryPlayerindex:
    case ScreenId::LeagueHistoryStaffindex: showStrip(16, kLeagueHistoryPages); break;
    case ScreenId::LeagueHistoryLeaderboards:
    case ScreenId::LeagueHistoryLeaderboardsCareer:
    case ScreenId::LeagueHistoryLeaderboardsSeason: showStrip(18, kLeagueHistoryPages); break;
    case ScreenId::LeagueHistoryAwards:
        // The strip's awards tab opens the first award group.
        showStrip(19, kLeagueHistoryPages);
        request.page = 0;
        break;
    case ScreenId::LeagueHistoryAllstar: showStrip(36, kLeagueHistoryPages); break;
    case ScreenId::LeagueHistoryGameRecords: showStrip(40, kLeagueHistoryPages); break;
    case ScreenId::LeagueHistoryGameRecordsRookie: showStrip(41, kLeagueHistoryPages); break;
    case ScreenId::LeagueHistorySeason:
        showStrip(20, {}, {ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistorySeasonPlayoffs, ScreenId::LeagueHistoryCareer});
        feedStripYear(request.year);
        break;
    case ScreenId::LeagueHistorySeasonDraft:
        showStrip(21, {}, {ScreenId::LeagueHistorySeason, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistorySeasonPlayoffs});
        feedStripYear(request.year);
        break;
    case ScreenId::LeagueHistorySeasonStandings:
        showStrip(22, {}, {ScreenId::LeagueHistorySeason, ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistorySeasonPlayoffs});
        subMenuStrip->year = request.year;
        break;
    case ScreenId::LeagueHistorySeasonPlayoffs:
        showStrip(23, {}, {ScreenId::LeagueHistorySeason, ScreenId::LeagueHistorySeasonDraft, ScreenId::LeagueHistoryCareer, ScreenId::LeagueHistorySeasonStandings, ScreenId::LeagueHistorySeasonPlayoffs});
        subMenuStrip->year = request.year;
        break;
    // Team history.
    case ScreenId::TeamHistoryCareer: showStrip(26, kTeamHistoryPages); break;
    case ScreenId::TeamHistoryLeaderboards:
    case ScreenId::TeamHistoryLeaderboardsCareer:
    case ScreenId::TeamHistoryLeaderboardsSeason: showStrip(27, kTeamHistoryPages); break;
    case ScreenId::TeamHistoryPlayerindex: showStrip(28, kTeamHistoryPages); break;
    case ScreenId::TeamHistoryStaffindex: showStrip(29, kTeamHistoryPages); break;
    case ScreenId::TeamHistoryAlumni: showStrip(38, kTeamHistoryPages); break;
    case ScreenId::TeamHistoryJerseyNumbers: showStrip(39, kTeamHistoryPages); break;
    case ScreenId::TeamHistoryGameRecords: showStrip(42, kTeamHistoryPages); break;
    case ScreenId::TeamHistorySeason:
        showStrip(24, {}, {ScreenId::TeamHistorySeason, ScreenId::TeamHistorySeasonDraft, ScreenId::TeamHistoryCareer});
        feedStripYear(request.year);
        break;
    case ScreenId::TeamHistorySeasonDraft:
        showStrip(25, {}, {ScreenId::TeamHistorySeason, ScreenId::TeamHistoryCareer});
        feedStripYear(request.year);
        break;
    // Team, office and transfers.
    case ScreenId::TeamHome: showStrip(43, {}); break;
    case ScreenId::TeamData: showStrip(48, {}); break;
    case ScreenId::ManagerNews: {
        // The inbox of a club or a league has the strip of its family; the manager's own inbox has none.
        closeSubMenuStrip();
        const int type = newsStripType(request.page, request.year);
        if (type >= 0)
            showStrip(type, {});
        request.item = -1;
        break;
    }
    case ScreenId::SalaryObligations: {
        showStrip(6, {ScreenId::SalaryObligations});
        int cap = 0;
        const bool capKnown = currentSalaryCap(cap);
        request.flag = salaryRelayView(request.flag, capKnown, cap);
        break;
    }
    case ScreenId::TransferCenter: showStrip(4, {ScreenId::TransferCenter, ScreenId::TransferSummary}); break;
    case ScreenId::TransferSummary: showStrip(5, {ScreenId::TransferCenter, ScreenId::TransferSummary}); break;
    case ScreenId::TeamStaff: showStrip(30, {ScreenId::TeamStaff, ScreenId::StaffFreeAgents}); break;
    case ScreenId::StaffFreeAgents: showStrip(31, {ScreenId::TeamStaff, ScreenId::StaffFreeAgents}); break;
    case ScreenId::Scouting: showStrip(33, {ScreenId::Scouting, ScreenId::ActiveScouting}); break;
    case ScreenId::ActiveScouting: showStrip(34, {ScreenId::Scouting, ScreenId::ActiveScouting}); break;
    case ScreenId::StaffInfo: showStrip(14, {ScreenId::StaffInfo, ScreenId::PersonalEdit}); break;
    case ScreenId::PlayerInfo:
        showStrip(12, {ScreenId::PlayerInfo, ScreenId::PlayerEdit}, {}, request.flag);
        subMenuStrip->retiredPlayer = request.flag;
        break;
    case ScreenId::Settings: showStrip(32, {ScreenId::Settings}); break;
    case ScreenId::Search: showStrip(7, {ScreenId::Search}); break;
    case ScreenId::Boxscore:
        // The top bar asks for the season's box score, never the All-Star game's.
        closeSubMenuStrip();
        request.flag = false;
        break;
    default:
        // The screens without a strip of their own.
        closeSubMenuStrip();
        break;
    }
    openScreen(request);
    if (reloadTeamMenu)
        emit ReloadTeamLeaueMenu();
}
