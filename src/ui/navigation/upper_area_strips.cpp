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
const std::initializer_list<int> kLeagueHistoryPages = {73, 80, 81, 82, 75, 74, 76, 77};
const std::initializer_list<int> kTeamHistoryPages = {66, 68, 71, 72, 95, 98, 88};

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

void UpperArea::showStrip(int type, std::initializer_list<int> keep, std::initializer_list<int> rebuild, bool retired)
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
    case 0:
        showStrip(0, {0});
        reloadTeamMenu = true;
        break;
    case 7: showStrip(1, {7}); break;
    case 2:
    case 3:
    case 4: showStrip(35, {2, 3, 4}); break;
    // League pages.
    case 9:
        showStrip(2, {9});
        paintStandingsTabs(request);
        break;
    case 45: showStrip(3, {45}); break;
    case 36: showStrip(8, {36}); break;
    case 61: showStrip(9, {61}); break;
    case 17: showStrip(10, {17}); break;
    case 62: showStrip(11, {62}); break;
    case 93: showStrip(37, {93}); break;
    case 39: showStrip(44, {}); break;
    case 97: showStrip(47, {}); break;
    // League history.
    case 73: showStrip(15, kLeagueHistoryPages); break;
    case 80:
    case 81: showStrip(16, kLeagueHistoryPages); break;
    case 75:
    case 78:
    case 79: showStrip(18, kLeagueHistoryPages); break;
    case 82:
        // The strip's awards tab opens the first award group.
        showStrip(19, kLeagueHistoryPages);
        request.page = 0;
        break;
    case 74: showStrip(36, kLeagueHistoryPages); break;
    case 76: showStrip(40, kLeagueHistoryPages); break;
    case 77: showStrip(41, kLeagueHistoryPages); break;
    case 83:
        showStrip(20, {}, {84, 85, 86, 73});
        feedStripYear(request.year);
        break;
    case 84:
        showStrip(21, {}, {83, 85, 73, 86});
        feedStripYear(request.year);
        break;
    case 85:
        showStrip(22, {}, {83, 84, 73, 86});
        subMenuStrip->year = request.year;
        break;
    case 86:
        showStrip(23, {}, {83, 84, 73, 85, 86});
        subMenuStrip->year = request.year;
        break;
    // Team history.
    case 66: showStrip(26, kTeamHistoryPages); break;
    case 68:
    case 69:
    case 70: showStrip(27, kTeamHistoryPages); break;
    case 71: showStrip(28, kTeamHistoryPages); break;
    case 72: showStrip(29, kTeamHistoryPages); break;
    case 95: showStrip(38, kTeamHistoryPages); break;
    case 98: showStrip(39, kTeamHistoryPages); break;
    case 88: showStrip(42, kTeamHistoryPages); break;
    case 67:
        showStrip(24, {}, {67, 87, 66});
        feedStripYear(request.year);
        break;
    case 87:
        showStrip(25, {}, {67, 66});
        feedStripYear(request.year);
        break;
    // Team, office and transfers.
    case 40: showStrip(43, {}); break;
    case 96: showStrip(48, {}); break;
    case 12: {
        // The inbox of a club or a league has the strip of its family; the manager's own inbox has none.
        closeSubMenuStrip();
        const int type = newsStripType(request.page, request.year);
        if (type >= 0)
            showStrip(type, {});
        request.item = -1;
        break;
    }
    case 41: {
        showStrip(6, {41});
        int cap = 0;
        const bool capKnown = currentSalaryCap(cap);
        request.flag = salaryRelayView(request.flag, capKnown, cap);
        break;
    }
    case 54: showStrip(4, {54, 55}); break;
    case 55: showStrip(5, {54, 55}); break;
    case 23: showStrip(30, {23, 24}); break;
    case 24: showStrip(31, {23, 24}); break;
    case 26: showStrip(33, {26, 47}); break;
    case 47: showStrip(34, {26, 47}); break;
    case 29: showStrip(14, {29, 16}); break;
    case 13:
        showStrip(12, {13, 15}, {}, request.flag);
        subMenuStrip->retiredPlayer = request.flag;
        break;
    case 59: showStrip(32, {59}); break;
    case 20: showStrip(7, {20}); break;
    case 49:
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
