// The nation list, the birth-date combos and the team menu of the manager set-up dialogs.
#include "ui/dialogs/manager_dialog_lists.h"

#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

// Fills the shared controls of the manager set-up forms: row labels, nation and birth-date combos,
// and the team menu. Nations and clubs carry their ids as item data, so a choice is read from the
// data and not from its text or position. The date combos work by position instead, each index
// being worked out from the given date.
QLabel* makeRowLabel(QWidget* parent, const QString& text, RowLook look, const QRect& geometry)
{
    QLabel* label = nullptr;
    switch (look) {
    case RowLook::Row: label = new BoxRowLabel(parent); break;
    case RowLook::AlternateRow: label = new BoxAlternateRowLabel(parent); break;
    case RowLook::Header: label = new HeaderLabelDialog(parent); break;
    }
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

void lockAfterPreparation(QWidget* panel)
{
    // Direct children are enough, because Qt disables a widget's descendants along with it. The OK
    // button is passed over, not switched on, so it keeps the state it had.
    for (QWidget* widget : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget->objectName() != QLatin1String("dialog_button_ok"))
            widget->setEnabled(false);
}

void fillNationCombo(QComboBox* combo, bool withNone)
{
    // The combo is not cleared first, so a second call on the same combo would append all entries
    // again.
    if (withNone)
        combo->addItem(QCoreApplication::translate("CreateManagerDialog", "None"), 9999u);
    const QList<Nation*> main = ManagerModel::nationList(true);
    const QList<Nation*> others = ManagerModel::nationList(false);
    for (const Nation* nation : main)
        combo->addItem(QIcon(nation->GetFlag()), nation->name, uint(nation->id));
    // The separator takes up an index of its own, and it is added only when there are entries on
    // both sides to divide.
    if (!main.isEmpty() && !others.isEmpty())
        combo->insertSeparator(combo->count());
    for (const Nation* nation : others)
        combo->addItem(QIcon(nation->GetFlag()), nation->name, uint(nation->id));
}

void fillBirthDateCombos(QComboBox* day, QComboBox* month, QComboBox* year, const BirthDateChoice& birth)
{
    year->clear();
    for (int y : birth.years())
        year->addItem(QString::number(y));
    // Counts on years() running down one by one from latestYear: with 1990 as the latest, 1980
    // sits at index 10.
    year->setCurrentIndex(birth.latestYear - birth.date.year());
    month->clear();
    const QLocale english(QLocale::English);
    for (int m = 1; m <= 12; ++m)
        month->addItem(english.monthName(m, QLocale::LongFormat));
    month->setCurrentIndex(birth.date.month() - 1);
    // The number of days follows the month and year of `birth`, so the list is rebuilt with each
    // call. Day 15 is at index 14.
    day->clear();
    for (int d = 1; d <= birth.daysInMonth(); ++d)
        day->addItem(QString::number(d));
    day->setCurrentIndex(birth.date.day() - 1);
}

void fillTeamMenu(QMenu* menu, const QList<ManagerModel::TeamMenuLeague>& leagues)
{
    menu->clear();
    QAction* unemployed = menu->addAction(QCoreApplication::translate("CreateManagerDialog", "Start Unemployed"));
    unemployed->setData(-1);
    menu->addSeparator();
    for (const ManagerModel::TeamMenuLeague& entry : leagues) {
        // Each entry's league must be non-null. A league without teams still gets its sub-menu,
        // which is then empty.
        QMenu* sub = menu->addMenu(entry.league->m_sName);
        for (const CTeam* team : entry.teams)
            sub->addAction(team->GetFullName())->setData(int(team->id));
    }
}
