// The sim-to-date dialog's date choice: the lists it offers and the moves of the target date.
#include "app/dialogs/sim_to_date_choice.h"

#include <QtCore/QtGlobal>

namespace {

// Keeps a target date within its limits by checking each choice against the lists offered for the
// current target. The month list depends on the target's year and the day list on its year and
// month, so both have to be read again after a change of either.
QDate clamped(int year, int month, int day)
{
    return QDate(year, month, qMin(day, QDate(year, month, 1).daysInMonth()));
}

}  // namespace

// m_target is built from m_today, which therefore has to stay declared first. An invalid date
// becomes 1 January 2000, with 2 January as target.
SimDateChoice::SimDateChoice(const QDate& today)
    : m_today(today.isValid() ? today : QDate(2000, 1, 1)),
      m_target(m_today.addDays(1))
{
}

QList<int> SimDateChoice::years() const
{
    QList<int> years;
    for (int year = tomorrow().year(); year <= m_today.year() + 100; ++year)
        years.append(year);
    return years;
}

QList<int> SimDateChoice::months() const
{
    QList<int> months;
    const int first = m_target.year() == tomorrow().year() ? tomorrow().month() : 1;
    for (int month = first; month <= 12; ++month)
        months.append(month);
    return months;
}

QList<int> SimDateChoice::days() const
{
    QList<int> days;
    const bool tomorrowsMonth = m_target.year() == tomorrow().year() && m_target.month() == tomorrow().month();
    for (int day = tomorrowsMonth ? tomorrow().day() : 1; day <= m_target.daysInMonth(); ++day)
        days.append(day);
    return days;
}

void SimDateChoice::chooseDay(int day)
{
    if (days().contains(day))
        m_target = QDate(m_target.year(), m_target.month(), day);
}

void SimDateChoice::chooseMonth(int month)
{
    if (!months().contains(month))
        return;
    // Keeping the day could land before tomorrow: with tomorrow 20 May, a move from 5 June to May
    // would give 5 May. Elsewhere 31 July moved to September becomes 30 September.
    if (m_target.year() == tomorrow().year() && month == tomorrow().month())
        m_target = tomorrow();
    else
        m_target = clamped(m_target.year(), month, m_target.day());
}

void SimDateChoice::chooseYear(int year)
{
    if (!years().contains(year))
        return;
    if (year == tomorrow().year())
        m_target = tomorrow();
    else
        m_target = clamped(year, m_target.month(), m_target.day());
}

bool SimDateChoice::accepts(const QDate& date) const
{
    return date.isValid() && date >= tomorrow() && date <= latest();
}

bool SimDateChoice::setTarget(const QDate& date)
{
    if (!accepts(date))
        return false;
    m_target = date;
    return true;
}
