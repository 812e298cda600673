// UpperArea: the sub-menu strip of a requested screen's family. A request that asks for its strip comes here from
// the navigator; the strip is built with the tabs that open screens under it, and the request goes back to the
// navigator without the strip.
#include "ui/navigation/upper_area.h"

#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
#include "app/navigation/upper_area_texts.h"
#include "database/database.h"
#include "ui/navigation/button_label.h"
#include "world/leagues/league.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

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
    subMenuStrip->setRoutes(QList<ScreenId>(keep), QList<ScreenId>(rebuild));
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
    // The strip is the screen's row's (its family's entry wrote it): no list of screens here.
    const ScreenTableRow* row = screenTableRow(request.screen);
    const StripRow strip = row ? row->strip : StripRow();
    if (strip.type < 0) {
        closeSubMenuStrip();
    } else {
        openSubMenuStrip(strip.type, strip.step == StripStep::RetiredPlayer && request.flag);
        QList<ScreenId> keep, rebuild;
        for (int i = 0; i < strip.keepCount; ++i)
            keep << strip.keep[i];
        for (int i = 0; i < strip.rebuildCount; ++i)
            rebuild << strip.rebuild[i];
        subMenuStrip->setRoutes(keep, rebuild);
        subMenuStrip->show();
    }
    switch (strip.step) {
    case StripStep::None:
    case StripStep::ReloadTeamMenu:
        break;
    case StripStep::StandingsTabs: paintStandingsTabs(request); break;
    case StripStep::FirstAwardGroup: request.page = 0; break;
    case StripStep::FeedYear: feedStripYear(request.year); break;
    case StripStep::StripYear: subMenuStrip->year = request.year; break;
    case StripStep::NewsFamily: {
        const int type = newsStripType(request.page, request.year);
        if (type >= 0)
            showStrip(type, {});
        request.item = -1;
        break;
    }
    case StripStep::SalaryView: {
        int cap = 0;
        const bool capKnown = currentSalaryCap(cap);
        request.flag = salaryRelayView(request.flag, capKnown, cap);
        break;
    }
    case StripStep::RetiredPlayer: subMenuStrip->retiredPlayer = request.flag; break;
    case StripStep::SeasonBoxscore: request.flag = false; break;
    }
    if (subMenuStrip)
        subMenuStrip->builtFor = request.screen;
    openScreen(request);
    if (strip.step == StripStep::ReloadTeamMenu)
        emit ReloadTeamLeaueMenu();
}

bool UpperArea::stripFits(ScreenId screen) const
{
    if (!subMenuStrip || subMenuStrip->builtFor == screen || subMenuStrip->routesTo(screen))
        return true;
    const ScreenTableRow* row = screenTableRow(screen);
    return row && row->strip.type >= 0 && row->strip.type == int(subMenuStrip->type);
}
