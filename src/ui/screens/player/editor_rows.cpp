// The editors' shared rows: header labels, inputs, the nation and date lists, the city completer and the club menu.
#include "ui/screens/player/editor_rows.h"

#include "database/database.h"
#include "database/world_queries.h"
#include "foundation/globals.h"
#include "newgame/manager_model.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace editor_rows {

namespace {

// Free functions have no class of their own to give a translation context, so it is fixed here.
// The texts of all editors using these rows are looked up under this one context; a different name
// would miss the existing translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerEditScreen", text);
}

// Adds a submenu with the league's clubs, in the order of the list given, so the caller has to
// sort it. A league with no matching club still gets its submenu, left empty.
void addLeagueMenu(QMenu* parent, const CLeague* league, const QList<const CTeam*>& teams)
{
    QMenu* menu = parent->addMenu(league->GetName());
    for (const CTeam* team : teams)
        if (team->GetLeagueId() == league->GetId()) {
            QAction* action = menu->addAction(team->GetFullName(-1));
            // The club id is what the menu's user reads back from the triggered action; the text
            // is for display only.
            action->setData(team->id);
        }
}

}  // namespace

QLabel* header(QWidget* box, const QString& name, const QString& text, const QRect& geometry, bool alternate)
{
    // The two label classes are different types, and the conditional operator needs a common one,
    // hence the cast of one branch to QLabel*.
    QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
    label->setObjectName(name);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

SpinBox* spin(QWidget* box, const QString& key, int minimum, int maximum, const QRect& geometry)
{
    auto* input = new SpinBox(box);
    input->setObjectName(key);
    // The range also clamps values set later by code, which is why spinValue() is needed when
    // reading a stored value back.
    input->setRange(minimum, maximum);
    input->setGeometry(geometry);
    return input;
}

LineEdit* line(QWidget* box, const QString& key, const QRect& geometry)
{
    auto* input = new LineEdit(box);
    input->setObjectName(key);
    // The rows lie 20 apart: a text edit takes the whole row, so that its descenders are not cut.
    input->setGeometry(QRect(geometry.topLeft(), QSize(geometry.width(), qMax(geometry.height(), 20))));
    return input;
}

ComboBox* combo(QWidget* box, const QString& key, const QRect& geometry)
{
    auto* input = new ComboBox(box);
    input->setObjectName(key);
    input->setGeometry(geometry);
    // Keeps the dropped list at least 150 pixels high, even with few entries.
    input->view()->setMinimumHeight(150);
    return input;
}

QCheckBox* check(QWidget* box, const QString& key, const QString& text, const QRect& geometry)
{
    auto* input = new QCheckBox(text, box);
    input->setObjectName(key);
    input->setGeometry(geometry);
    return input;
}

void fillNations(ComboBox* box, bool withNone)
{
    // Clearing first allows the list to be filled again without doubling its entries.
    box->clear();
    if (withNone)
        box->addItem(tr("None"), 9999);
    // Item data is the position in g_NationList and not the row in the box: the "None" entry, the
    // grouping and the separator all shift the rows. Read the choice with currentData() and set it
    // with selectData(), never by row number.
    const QList<Nation*> main = ManagerModel::nationList(true);
    const QList<Nation*> others = ManagerModel::nationList(false);
    for (const Nation* nation : main)
        box->addItem(QIcon(nation->GetFlag()), nation->GetName(), int(g_NationList.indexOf(const_cast<Nation*>(nation))));
    // A separator takes up a row of its own, so it is added only when there are nations on both
    // sides of it.
    if (!main.isEmpty() && !others.isEmpty())
        box->insertSeparator(box->count());
    for (const Nation* nation : others)
        box->addItem(QIcon(nation->GetFlag()), nation->GetName(), int(g_NationList.indexOf(const_cast<Nation*>(nation))));
}

void completeCities(LineEdit* edit)
{
    QStringList names;
    // qAsConst keeps the loop from detaching the shared Qt container. Null entries in the city
    // list are skipped.
    for (const City* city : qAsConst(g_CityList))
        if (city)
            names << city->GetFullName();
    // Owned by the edit, so it goes when the edit goes. It only suggests: a name that is not in
    // the list can still be typed.
    auto* completer = new QCompleter(names, edit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    edit->setCompleter(completer);
}

void fillDateLists(ComboBox* day, ComboBox* month, ComboBox* year, const QDate& date, int firstYear)
{
    // An invalid date is shown as 1 January of firstYear; the caller's own date is not changed by
    // that.
    const QDate shown = date.isValid() ? date : QDate(firstYear, 1, 1);
    year->clear();
    for (int y = firstYear; y > firstYear - 70; --y)
        year->addItem(QString::number(y));
    // Row 0 is firstYear and each row below is one year earlier. With firstYear 2010 the list runs
    // to 1941: 1990 gives row 20, 1941 gives row 69, and 1940 or 2011 fall outside and leave no
    // year selected.
    year->setCurrentIndex(firstYear - shown.year() >= 0 && firstYear - shown.year() < 70 ? firstYear - shown.year() : -1);
    month->clear();
    for (int m = 1; m <= 12; ++m)
        month->addItem(QLocale::system().monthName(m, QLocale::ShortFormat));
    month->setCurrentIndex(shown.month() - 1);
    day->clear();
    // The number of days depends on the month and year shown, 29 for February 2004 but 28 for
    // February 2005, so the lists must be filled again after either changes.
    for (int d = 1; d <= shown.daysInMonth(); ++d)
        day->addItem(QString::number(d));
    day->setCurrentIndex(shown.day() - 1);
}

void fillClubMenu(QMenu* menu, bool playableOnly)
{
    menu->clear();
    QAction* free = menu->addAction(tr("Free Agent"));
    free->setData(-1);
    menu->addSeparator();
    // Gathered and sorted once, so that each league submenu built from this list comes out in name
    // order.
    QList<const CTeam*> teams;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->IsActive())
            teams << team;
    // Stable, so clubs of equal name keep their order in g_TeamList.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName(-1) < b->GetFullName(-1); });
    QList<const CLeague*> leagues;
    // Inactive leagues are dropped here for the whole menu, the generic part included, and so are
    // unplayable ones when playableOnly is set.
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() && (!playableOnly || league->m_bPlayable))
            leagues << league;
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CLeague* a, const CLeague* b) { return a->GetName() < b->GetName(); });
    // Two passes over the nations, the main group first, and inside each nation two passes over
    // the leagues, the playable ones first. The separators go in before each second pass whether
    // or not it adds anything; by default QMenu hides those left at the end or doubled.
    for (bool mainGroup : {true, false}) {
        if (!mainGroup)
            menu->addSeparator();
        for (const Nation* nation : ManagerModel::nationList(mainGroup)) {
            if (!nationHasLeague(g_NationList.indexOf(const_cast<Nation*>(nation)), false))
                continue;
            QMenu* nationMenu = menu->addMenu(QIcon(nation->GetFlag()), nation->GetName());
            for (bool playable : {true, false}) {
                if (!playable)
                    nationMenu->addSeparator();
                for (const CLeague* league : leagues)
                    if (league->m_bPlayable == playable && league->GetNationIndex() == g_NationList.indexOf(const_cast<Nation*>(nation)))
                        addLeagueMenu(nationMenu, league, teams);
            }
        }
    }
    menu->addSeparator();
    // Looks only at m_bGeneric, so a generic league that also matches a nation above is listed in
    // both places.
    QMenu* generic = menu->addMenu(tr("Generic Leagues"));
    for (const CLeague* league : leagues)
        if (league->m_bGeneric)
            addLeagueMenu(generic, league, teams);
}

QString clubText(int teamId)
{
    // An id for which CTeam::get finds no club reads as "Free Agent", the same text as the menu's
    // first entry.
    const CTeam* team = CTeam::get(teamId);
    return team ? team->GetFullName(-1) : tr("Free Agent");
}

int currentData(const ComboBox* box, int fallback)
{
    if (!box || box->currentIndex() < 0)
        return fallback;
    bool ok = false;
    // Item data that is missing or not a number clears ok, and the fallback is returned instead of
    // a misleading 0.
    const int value = box->currentData().toInt(&ok);
    return ok ? value : fallback;
}

int spinValue(const QSpinBox* input, int stored)
{
    if (!input)
        return stored;
    // With a range of 0 to 100, a stored 120 is shown as 100. If the box still says 100 the result
    // is 120, so saving an untouched page does not cut the value; if the user sets 90 the result
    // is 90.
    return input->value() == qBound(input->minimum(), stored, input->maximum()) ? stored : input->value();
}

void selectData(ComboBox* box, int value)
{
    // findData gives -1 for an unknown value, which clears the selection; currentData() then
    // returns its fallback. When several entries carry the value, the first one is chosen.
    if (box)
        box->setCurrentIndex(box->findData(value));
}

}  // namespace editor_rows
