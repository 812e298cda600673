// The staff table's profile views: columns, cells, birthplace and region texts, and paging.
#include "app/tables/personnel_columns.h"

#include "database/database.h"
#include "foundation/colour_rules.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PersonnelTable", text);
}

using A = PersonnelAlign;

PersonnelCell text(const QString& t)
{
    PersonnelCell c;
    c.text = t;
    return c;
}

PersonnelCell rating(uint16_t value, bool coloured)
{
    PersonnelCell c = text(ratingWord(value));
    if (coloured)
        c.colour = ratingColor(value);
    return c;
}

PersonnelCell flagCell()
{
    PersonnelCell c;
    c.flag = true;
    return c;
}

PersonnelCell ageCell(const CPersonal& staff)
{
    PersonnelCell c = text(QString::number(staff.GetAge()));
    c.number = true;
    return c;
}

}  // namespace

bool isPersonnelProfileKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 8;
}

QVector<PersonnelColumn> personnelColumns(int kind, const QString& title)
{
    switch (kind) {
    case 0:
        return {{title, -150, A::Left, A::Left},          {tr("JOB"), 120, A::Left, A::Left},
                {tr("BIRTHPLACE"), 165, A::Left, A::Left}, {QStringLiteral("NAT"), 35, A::Left, A::Left},
                {tr("AGE"), 35, A::Right, A::Right},       {tr("SALARY"), 110, A::Right, A::Right},
                {tr("LENGTH"), 100, A::Left, A::Left},     {tr("REPUTATION"), 190, A::Left, A::Left},
                {tr("TACTICS"), 125, A::Left, A::Left},    {tr("PLAYER MNG."), 125, A::Left, A::Left}};
    case 1:
        return {{title, -150, A::Left, A::Left},            {tr("JOB"), 135, A::Left, A::Left},
                {QStringLiteral("NAT"), 35, A::Left, A::Left}, {tr("AGE"), 35, A::Right, A::Right},
                {tr("SALARY"), 110, A::Right, A::Right},     {tr("EV. ABILITY"), 130, A::Left, A::Left},
                {tr("EV. POTENTIAL"), 130, A::Left, A::Left}, {tr("REGION"), 220, A::Left, A::Left}};
    case 2:
        return {{title, -150, A::Left, A::Left},              {tr("JOB"), 135, A::Left, A::Left},
                {QStringLiteral("NAT"), 35, A::Left, A::Left}, {tr("AGE"), 35, A::Right, A::Right},
                {tr("SALARY"), 110, A::Right, A::Right},       {tr("COACHING G"), 110, A::Left, A::Left},
                {tr("COACHING DEF"), 110, A::Left, A::Left},   {tr("COACHING OFF"), 110, A::Left, A::Left},
                {tr("COACHING PRO"), 110, A::Left, A::Left},   {tr("DEF SKILLS"), 110, A::Left, A::Left},
                {tr("OFF SKILLS"), 110, A::Default, A::Default}, {tr("PHY TRAINING"), 110, A::Default, A::Default}};
    case 8:
        return {{title, -150, A::Left, A::Left},             {tr("JOB"), 135, A::Left, A::Left},
                {QStringLiteral("NAT"), 35, A::Left, A::Left}, {tr("AGE"), 35, A::Right, A::Right},
                {tr("PHYSIO"), 110, A::Right, A::Right},       {tr("PLAYER MAN."), 110, A::Left, A::Left},
                {tr("MOTIVATION"), 110, A::Left, A::Left},     {tr("DISCIPLINE"), 110, A::Left, A::Left},
                {tr("NEGOTIATING"), 110, A::Left, A::Left},    {tr("SELF-PRES"), 110, A::Left, A::Left},
                {tr("TACTICS"), 110, A::Default, A::Default},  {tr("INGAME TAC"), 110, A::Default, A::Default}};
    default:
        return {};
    }
}

QVector<PersonnelCell> personnelCells(int kind, const CPersonal& s)
{
    const PersonnelCell name = text(s.GetFullName());
    const PersonnelCell job = text(s.GetJobText());
    const PersonnelCell salary = text(moneyToString(s.salary));
    switch (kind) {
    case 0: {
        PersonnelCell reputation = text(reputationText(int16_t(s.reputation), false));
        reputation.colour = reputationColor(s.reputation);
        return {name,
                job,
                text(personnelBirthplaceText(s.birthCity)),
                flagCell(),
                ageCell(s),
                salary,
                text(yearsText(s.contractYears)),
                reputation,
                text(s.GetOffensivePreferenceText()),
                rating(s.playerManagement, true)};
    }
    case 1:
        return {name,     job, flagCell(), ageCell(s), salary, rating(s.evaluateAbilities, true),
                rating(s.evaluatePotential, true), text(personnelRegionText(s))};
    case 2:
        return {name,
                job,
                flagCell(),
                ageCell(s),
                salary,
                rating(s.coachingGoalies, false),
                rating(s.coachingDefense, false),
                rating(s.coachingForwards, false),
                rating(s.coachingProspects, false),
                rating(s.defensiveSkills, false),
                rating(s.offensiveSkills, false),
                rating(s.physicalTraining, false)};
    case 8:
        return {name,
                job,
                flagCell(),
                ageCell(s),
                rating(s.trainerSkill, false),
                rating(s.playerManagement, false),
                rating(s.motivation, false),
                rating(s.discipline, false),
                rating(s.negotiating, false),
                rating(s.selfPreservation, false),
                rating(s.tactics, false),
                rating(s.ingameTactics, false)};
    default:
        return {};
    }
}

QString personnelBirthplaceText(int32_t birthCity)
{
    const City* city = birthCity >= 0 && birthCity < g_CityList.size() ? g_CityList.at(birthCity) : nullptr;
    if (!city)
        return QStringLiteral(" ");
    const Nation* nation = DATABASE::GetNation(city->GetNationIndex());
    const QString nationName = nation ? nation->GetName() : QString();
    if (nationName == QLatin1String("The United States") || nationName == QLatin1String("Canada"))
        return city->GetNameWithState();
    return city->GetName();
}

QString personnelRegionText(const CPersonal& staff)
{
    if (staff.scoutingRegionId > -1) {
        const Region* region = DATABASE::FindRegion(staff.scoutingRegionId);
        return region ? region->GetName() : QStringLiteral("-");
    }
    if (staff.scoutingStateId > -1) {
        const State* state = DATABASE::FindState(staff.scoutingStateId);
        return state ? state->GetName() : QStringLiteral("-");
    }
    return QStringLiteral("-");
}

QVector<int> personnelPageRows(int count, int page)
{
    QVector<int> rows;
    const int first = page < 0 ? 0 : 100 * page;
    const int last = page < 0 ? count : qMin(count, first + 100);
    for (int i = first; i < last; ++i)
        rows.append(i);
    return rows;
}
