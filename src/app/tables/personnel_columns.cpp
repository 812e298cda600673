// The staff table's profile views: columns, cells, birthplace and region texts, and paging.
#include "app/tables/personnel_columns.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/colour_rules.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/staff_career_totals.h"
#include "world/state.h"

#include <QtCore/QCoreApplication>

namespace {

// A free function stands in for the QObject member, so the context "PersonnelTable" must match the
// one in the translation files. Where no translation is found, Qt returns the source text, so a
// mismatch shows as untranslated labels and not as an error.
QString tr(const char* text)
{
    return QCoreApplication::translate("PersonnelTable", text);
}

using A = PersonnelAlign;

// The base for the other cell makers. The colour stays invalid and the three flags stay false, so
// a plain cell takes the table's own text colour.
PersonnelCell text(const QString& t)
{
    PersonnelCell c;
    c.text = t;
    return c;
}

// The word and the colour come from the same value and so cannot disagree. Without colouring, the
// colour stays invalid.
PersonnelCell rating(uint16_t value, bool coloured)
{
    PersonnelCell c = text(ratingWord(value));
    if (coloured)
        c.colour = ratingColor(value);
    return c;
}

// The cell carries no nation and no text. Whoever places it has to take the nation from the staff
// member of the row.
PersonnelCell flagCell()
{
    PersonnelCell c;
    c.flag = true;
    return c;
}

// QString::number writes plain digits without group separators, so the text can be read back as
// the integer that the number flag announces.
PersonnelCell ageCell(const CPersonal& staff)
{
    PersonnelCell c = text(QString::number(staff.GetAge()));
    c.number = true;
    return c;
}

PersonnelCell numberCell(uint32_t value)
{
    PersonnelCell c = text(QString::number(value));
    c.number = true;
    return c;
}

// personnelIdColumn and personnelRowShown rely on this test, but the switches in personnelColumns
// and personnelCells list 4, 7 and 9 themselves. A further career kind has to be added in all of
// these places.
bool isCareerView(int kind)
{
    return kind == 4 || kind == 7 || kind == 9;
}

// Gives 13 columns, or 14 for kind 7. careerCells fills them by position, so a column added or
// moved here needs the same change there.
QVector<PersonnelColumn> careerColumns(int kind)
{
    const bool world = kind == 7;
    QVector<PersonnelColumn> columns = {
        {tr("NAME"), -120, A::Left, A::Left},         {tr("FROM-TO"), 120, A::Centre, A::Centre},
        // Room for the longest reputation word ("Well-Known Internationally") in the rows' bold font; the name
        // column takes what is left.
        {tr("REPUTATION"), 220, A::Left, A::Left},    {tr("GP"), 50, A::Right, A::Right},
        {tr("W"), 50, A::Right, A::Right},            {tr("L"), 50, A::Right, A::Right},
        {tr("T"), 50, A::Right, A::Right},            {tr("OTL"), 50, A::Right, A::Right},
        {tr("PTS"), 50, A::Right, A::Right},          {tr("CHAMP"), 65, A::Right, A::Right},
        {tr("GMOY"), 50, A::Right, A::Right},         {tr("FIRED"), 50, A::Right, A::Right},
        {world ? tr("WORLD SCORE") : tr("SCORE"), world ? 100 : 75, A::Right, A::Right}};
    // In kind 7 the thirteenth column is the wider WORLD SCORE, and the ordinary score moves to a
    // fourteenth.
    if (world)
        columns.append({tr("SCORE"), 75, A::Right, A::Right});
    return columns;
}

// The totals are asked for with the same kind, league and club that personnelRowShown uses to
// admit the row, so the figures shown belong to the record set that let the member in.
QVector<PersonnelCell> careerCells(int kind, const CPersonal& s)
{
    const StaffCareerTotals t = StaffCareerTotalsFor(s, kind, {g_CurrentLeagueId, g_CurrentTeam});
    PersonnelCell name = text(s.GetFullName());
    if (s.humanManager)
        name.colour = QColor(0, 150, 0);
    int reputation = s.reputation;
    // Kind 7 keeps the member's general reputation. Kinds 4 and 9 show his score in the current
    // league instead, and 0 when the index lies past the end of the league list. g_CurrentLeagueId
    // is a list position here, while GetGmScore is given the league's own id.
    if (kind != 7) {
        const CLeague* league = g_CurrentLeagueId < g_LeagueList.size() ? g_LeagueList.at(g_CurrentLeagueId) : nullptr;
        reputation = league ? s.GetGmScore(league->GetId()) : 0;
    }
    // The unsigned score is capped before the cast to a signed number. A score of 3,000,000,000
    // becomes 2,147,483,647, where a bare cast would turn it negative.
    const QString score = groupedNumberText(int32_t(qMin<uint32_t>(t.score, 0x7fffffffu)));
    QVector<PersonnelCell> cells = {name,
                                    text(QStringLiteral("%1-%2").arg(t.firstYear).arg(t.lastYear)),
                                    text(reputationText(int16_t(reputation), false)),
                                    numberCell(t.games),
                                    numberCell(t.wins),
                                    numberCell(t.losses),
                                    numberCell(t.ties),
                                    numberCell(t.overtimeLosses),
                                    numberCell(t.points),
                                    numberCell(t.championships),
                                    numberCell(t.managerOfYearAwards),
                                    numberCell(t.dismissals)};
    // The world score has to go in before the ordinary score to land under its header. Both are
    // grouped texts, not number cells like the counters before them.
    if (kind == 7)
        cells.append(text(groupedNumberText(s.GetWorldScore())));
    cells.append(text(score));
    return cells;
}

}  // namespace

bool isPersonnelProfileKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 8;
}

// Kinds outside this test, such as 3, get empty lists from personnelColumns and personnelCells, so
// the three have to agree.
bool isPersonnelKindWithColumns(int kind)
{
    return isPersonnelProfileKind(kind) || kind == 5 || isCareerView(kind);
}

// The id must sit past the last visible column. The widest profile views fill positions 0 to 11,
// which leaves 13 free, but kind 7 fills 0 to 13, so 13 would overwrite its score there. A kind
// without columns also gets 13.
int personnelIdColumn(int kind)
{
    if (kind == 5)
        return 9;
    return isCareerView(kind) ? 26 : kPersonnelIdColumn;
}

bool personnelRowShown(int kind, const CPersonal& staff)
{
    if (kind == 5)
        return staff.job == 4;
    if (isCareerView(kind)) {
        const StaffTableView view{g_CurrentLeagueId, g_CurrentTeam};
        // The availability test comes first, so no totals are gathered when the view has no record
        // set.
        return StaffCareerSetAvailable(kind, view) && StaffCareerTotalsFor(staff, kind, view).games > 0;
    }
    return isPersonnelProfileKind(kind);
}

// Each list must match the cells of the same kind in personnelCells, position for position. The
// title heads only the profile views; the assignments and career views name their first column
// themselves. Labels written as QStringLiteral stay the same in every language, those in tr are
// translated.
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
    // This view has no salary column, so its ratings begin at position 4, where kinds 1 and 2 hold
    // the salary.
    case 8:
        return {{title, -150, A::Left, A::Left},             {tr("JOB"), 135, A::Left, A::Left},
                {QStringLiteral("NAT"), 35, A::Left, A::Left}, {tr("AGE"), 35, A::Right, A::Right},
                {tr("PHYSIO"), 110, A::Right, A::Right},       {tr("PLAYER MAN."), 110, A::Left, A::Left},
                {tr("MOTIVATION"), 110, A::Left, A::Left},     {tr("DISCIPLINE"), 110, A::Left, A::Left},
                {tr("NEGOTIATING"), 110, A::Left, A::Left},    {tr("SELF-PRES"), 110, A::Left, A::Left},
                {tr("TACTICS"), 110, A::Default, A::Default},  {tr("INGAME TAC"), 110, A::Default, A::Default}};
    case 5:
        return {{tr("NAME"), -175, A::Left, A::Left},
                {tr("AGE"), 55, A::Centre, A::Centre},
                {tr("NAT"), 50, A::Centre, A::Centre},
                {QStringLiteral("REGION"), 225, A::Left, A::Left},
                {tr("CURRENT JOB"), 250, A::Left, A::Left},
                {tr("DURATION"), 100, A::Left, A::Left},
                {tr("EVALUATE ABILITY"), 150, A::Left, A::Left},
                {tr("EVALUATE POTENTIAL"), 150, A::Centre, A::Left}};
    case 4:
    case 7:
    case 9:
        return careerColumns(kind);
    default:
        return {};
    }
}

// Name, job and salary are prepared once for the views that place them. The career views use none
// of the three, since careerCells builds its own name cell in order to colour it.
QVector<PersonnelCell> personnelCells(int kind, const CPersonal& s)
{
    const PersonnelCell name = text(s.GetFullName());
    const PersonnelCell job = text(s.GetJobText());
    const PersonnelCell salary = text(moneyToString(s.salary));
    switch (kind) {
    case 0: {
        // The reputation is coloured in this view only; the career views show the same wording in
        // the table's own colour.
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
    // Here the nation goes in as the item's icon, not as the flag that replaces a text, so this
    // cell does not use flagCell. The two evaluation ratings are uncoloured, unlike in kind 1.
    case 5: {
        PersonnelCell flag;
        flag.icon = true;
        return {name,
                ageCell(s),
                flag,
                text(personnelRegionText(s)),
                text(s.GetScoutingAssignmentText()),
                text(s.GetScoutingLengthText()),
                rating(s.evaluateAbilities, false),
                rating(s.evaluatePotential, false)};
    }
    case 4:
    case 7:
    case 9:
        return careerCells(kind, s);
    default:
        return {};
    }
}

// The id is a position in g_CityList and is checked at both ends before use, so -1 or an id past
// the end counts as no city.
QString personnelBirthplaceText(int32_t birthCity)
{
    const City* city = birthCity >= 0 && birthCity < g_CityList.size() ? g_CityList.at(birthCity) : nullptr;
    if (!city)
        return QStringLiteral(" ");
    const Nation* nation = Nation::get(city->GetNationIndex());
    const QString nationName = nation ? nation->GetName() : QString();
    // The state is added by comparing the nation's name, so the names in the database must read
    // exactly like these two. A nation that is not found leaves an empty name, matches neither and
    // gives the plain city name.
    if (nationName == QLatin1String("The United States") || nationName == QLatin1String("Canada"))
        return city->GetNameWithState();
    return city->GetName();
}

QString personnelRegionText(const CPersonal& staff)
{
    // A region id of 0 or more settles the answer. With an unknown region and a valid state the
    // text is still "-", because the state is read only when no region is set.
    if (staff.scoutingRegionId > -1) {
        const Region* region = Region::find(staff.scoutingRegionId);
        return region ? region->GetName() : QStringLiteral("-");
    }
    if (staff.scoutingStateId > -1) {
        const State* state = State::find(staff.scoutingStateId);
        return state ? state->GetName() : QStringLiteral("-");
    }
    return QStringLiteral("-");
}

// With 250 members, page 2 gives the positions 200 to 249. Page 3 would start at 300, past the
// end, so the loop does not run and the list is empty. playerTablePage differs here: it falls back
// to the whole list.
QVector<int> personnelPageRows(int count, int page)
{
    QVector<int> rows;
    const int first = page < 0 ? 0 : 100 * page;
    const int last = page < 0 ? count : qMin(count, first + 100);
    for (int i = first; i < last; ++i)
        rows.append(i);
    return rows;
}
