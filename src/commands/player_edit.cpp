// The player editor's record: its fields, loading it from a player, checking it and saving it with the consequences.
#include "commands/player_edit.h"

#include "database/database.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/text_checks.h"
#include "world/city.h"
#include "world/club_members.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace {

QString tr(const char* text)
{
    // The column headers of the field table go through this context too, when refusal names a
    // field in its message.
    return QCoreApplication::translate("PlayerEditScreen", text);
}

using G = PlayerEditGroup;

// Where a numeric field lives in the player: a 16-bit or 32-bit member, or a position rating.
struct FieldPlace
{
    // One of the three is set per place, by u, i or pos. readValue and writeValue test the two
    // member pointers first and take the position when both are null.
    uint16_t CPlayer::*u16 = nullptr;
    int32_t CPlayer::*i32 = nullptr;
    int position = -1;
};

// Joins what the editor is told about a field to where its value is stored. Only the first half
// leaves this file, through playerEditFields.
struct FieldRow
{
    PlayerEditField field;
    FieldPlace place;
};

// The member pointer's type picks the helper: a 32-bit member passed here does not compile, so a
// value cannot be read or written at the wrong width.
FieldPlace u(uint16_t CPlayer::*m)
{
    FieldPlace p;
    p.u16 = m;
    return p;
}
FieldPlace i(int32_t CPlayer::*m)
{
    FieldPlace p;
    p.i32 = m;
    return p;
}
// The number is the position's index in the ratings, from 0 for goalie to 5 for right wing.
FieldPlace pos(int n)
{
    FieldPlace p;
    p.position = n;
    return p;
}

// Each row gives key, header, lowest and highest value, group and whether a change calls for new
// ratings. The order matters: savePlayerEdit reaches the six positions as rows 4 to 9, so a row
// added or removed above "_PosGoalie" would send ratings to the wrong fields. Keys are matched
// letter for letter, spaces included, as in "_Goalie Stamina".
const QVector<FieldRow>& rows()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // good.
    static const QVector<FieldRow> table = {
        {{"_Height", "Height", 0, 300, G::Personal, false}, u(&CPlayer::height)},
        {{"_Weight", "Weight", 0, 300, G::Personal, false}, u(&CPlayer::weight)},
        {{"_PrefNumber", "Prefered Number", 0, 99, G::Personal, false}, u(&CPlayer::PreferredNumber)},
        {{"_Reputation", "Reputation", 0, 100, G::Personal, false}, u(&CPlayer::Reputation)},
        {{"_PosGoalie", "Goalie", 0, 20, G::Positions, false}, pos(0)},
        {{"_PosLeftDefender", "Left Defender", 0, 20, G::Positions, false}, pos(1)},
        {{"_PosRightDefender", "Right Defender", 0, 20, G::Positions, false}, pos(2)},
        {{"_PosLeftWing", "Left Wing", 0, 20, G::Positions, false}, pos(3)},
        {{"_PosCenter", "Center", 0, 20, G::Positions, false}, pos(4)},
        {{"_PosRightWing", "Right Wing", 0, 20, G::Positions, false}, pos(5)},
        {{"_InjuryProneness", "Injury Proneness", 0, 40, G::Hidden, false}, u(&CPlayer::InjuryProneness)},
        {{"_ProneHead", "Prone Head", 0, 40, G::Hidden, false}, u(&CPlayer::ProneHead)},
        {{"_ProneTorso", "Prone Torso", 0, 40, G::Hidden, false}, u(&CPlayer::ProneTorso)},
        {{"_ProneArm", "Prone Arms", 0, 40, G::Hidden, false}, u(&CPlayer::ProneArm)},
        {{"_ProneLeg", "Prone Legs", 0, 40, G::Hidden, false}, u(&CPlayer::ProneLeg)},
        {{"_BigGames", "Big Games", 0, 40, G::Hidden, false}, u(&CPlayer::BigGames)},
        {{"_Consistency", "Consistency", 0, 40, G::Hidden, true}, u(&CPlayer::Consistency)},
        {{"_Adaptability", "Adaptability", 0, 40, G::Hidden, true}, u(&CPlayer::Adaptability)},
        {{"_Greed", "Greed", 0, 40, G::Hidden, true}, u(&CPlayer::Greed)},
        {{"_Loyalty", "Loyalty", 0, 40, G::Hidden, true}, u(&CPlayer::Loyalty)},
        {{"_Ambition", "Ambition", 0, 40, G::Hidden, true}, u(&CPlayer::Ambition)},
        {{"_Sportmanship", "Sportmanship", 0, 40, G::Hidden, true}, u(&CPlayer::Sportmanship)},
        {{"_Aging", "Aging", 0, 40, G::Hidden, true}, u(&CPlayer::Aging)},
        {{"_PassShootTendency", "Pass/Shoot Tendency", 0, 20, G::Hidden, true}, u(&CPlayer::PassShootTendency)},
        {{"_Coachability", "Coachability", 0, 40, G::Hidden, true}, u(&CPlayer::Coachability)},
        {{"_Aggression", "Aggression", 0, 40, G::Mental, true}, u(&CPlayer::Aggression)},
        {{"_Bravery", "Bravery", 0, 40, G::Mental, true}, u(&CPlayer::Bravery)},
        {{"_Determination", "Determination", 0, 40, G::Mental, true}, u(&CPlayer::Determination)},
        {{"_Teamplayer", "Teamplayer", 0, 40, G::Mental, true}, u(&CPlayer::Teamplayer)},
        {{"_Leadership", "Leadership", 0, 40, G::Mental, true}, u(&CPlayer::Leadership)},
        {{"_Professionalism", "Professionalism", 0, 40, G::Mental, true}, u(&CPlayer::Professionalism)},
        {{"_Temperament", "Temperament", 0, 40, G::Mental, true}, u(&CPlayer::Temperament)},
        {{"_MentalToughness", "Mental Toughness", 0, 40, G::Mental, true}, u(&CPlayer::MentalToughness)},
        {{"_Goalie Stamina", "Goalie Stamina", 0, 40, G::Mental, true}, u(&CPlayer::GoalieStamina)},
        {{"_Acceleration", "Acceleration", 0, 40, G::Physical, true}, u(&CPlayer::Acceleration)},
        {{"_Agility", "Agility", 0, 40, G::Physical, true}, u(&CPlayer::Agility)},
        {{"_Balance", "Balance", 0, 40, G::Physical, true}, u(&CPlayer::Balance)},
        {{"_Speed", "Speed", 0, 40, G::Physical, true}, u(&CPlayer::Speed)},
        {{"_Stamina", "Stamina", 0, 40, G::Physical, true}, u(&CPlayer::Stamina)},
        {{"_Strength", "Strength", 0, 40, G::Physical, true}, u(&CPlayer::Strength)},
        {{"_Fighting", "Fighting", 0, 40, G::Physical, true}, u(&CPlayer::Fighting)},
        {{"_OffensivePotential", "Offensive Potential", 0, 1000, G::Offense, true}, i(&CPlayer::OffensivePotential)},
        {{"_Screening", "Screening", 0, 40, G::Offense, true}, u(&CPlayer::Screening)},
        {{"_GettingOpen", "Getting Open", 0, 40, G::Offense, true}, u(&CPlayer::GettingOpen)},
        {{"_Passing", "Passing", 0, 40, G::Offense, true}, u(&CPlayer::Passing)},
        {{"_Puckhandling", "Puckhandling", 0, 40, G::Offense, true}, u(&CPlayer::Puckhandling)},
        {{"_ShootingAccuracy", "Shooting Accuracy", 0, 40, G::Offense, true}, u(&CPlayer::ShootingAccuracy)},
        {{"_ShootingRange", "Shooting Range", 0, 40, G::Offense, true}, u(&CPlayer::ShootingRange)},
        {{"_Offensive Read", "Offensive Read", 0, 40, G::Offense, true}, u(&CPlayer::OffensiveRead)},
        {{"_DefensivePotential", "Defensive Potential", 0, 1000, G::Defense, true}, i(&CPlayer::DefensivePotential)},
        {{"_Checking", "Checking", 0, 40, G::Defense, true}, u(&CPlayer::Checking)},
        {{"_Hitting", "Hitting", 0, 40, G::Defense, true}, u(&CPlayer::Hitting)},
        {{"_Positioning", "Positioning", 0, 40, G::Defense, true}, u(&CPlayer::Positioning)},
        {{"_Pokechecking", "Stickchecking", 0, 40, G::Defense, true}, u(&CPlayer::Stickchecking)},
        {{"_ShotBlocking", "Shot Blocking", 0, 40, G::Defense, true}, u(&CPlayer::ShotBlocking)},
        {{"_Faceoffs", "Faceoffs", 0, 40, G::Defense, true}, u(&CPlayer::Faceoffs)},
        {{"_DefensiveRead", "Defensive Read", 0, 40, G::Defense, true}, u(&CPlayer::DefensiveRead)},
        {{"_GoaliePotential", "Goalie Potential", 0, 1000, G::Goalie, true}, i(&CPlayer::GoaliePotential)},
        {{"_Blocker", "Blocker", 0, 40, G::Goalie, true}, u(&CPlayer::Blocker)},
        {{"_Glove", "Glove", 0, 40, G::Goalie, true}, u(&CPlayer::Glove)},
        {{"_GPassing", "Passing", 0, 40, G::Goalie, true}, u(&CPlayer::GPassing)},
        {{"_PokeCheck", "Poke Check", 0, 40, G::Goalie, true}, u(&CPlayer::GPokecheck)},
        {{"_GPositioning", "Positioning", 0, 40, G::Goalie, true}, u(&CPlayer::GPositioning)},
        {{"_Rebound", "Rebound", 0, 40, G::Goalie, true}, u(&CPlayer::Rebound)},
        {{"_Recovery", "Recovery", 0, 40, G::Goalie, true}, u(&CPlayer::Recovery)},
        {{"_GPuckhandling", "Puckhandling", 0, 40, G::Goalie, true}, u(&CPlayer::GPuckhandling)},
        {{"_LowShots", "Low Shots", 0, 40, G::Goalie, true}, u(&CPlayer::LowShots)},
        {{"_Reflexes", "Reflexes", 0, 40, G::Goalie, true}, u(&CPlayer::Reflexes)},
        {{"_Skating", "Skating", 0, 40, G::Goalie, true}, u(&CPlayer::GSkating)},
        {{"_InjuryLength", "Injury Length (days)", 0, 1000, G::Status, false}, u(&CPlayer::InjuryDaysLeft)},
    };
    return table;
}

int readValue(const CPlayer& player, const FieldPlace& place)
{
    if (place.u16)
        return player.*place.u16;
    if (place.i32)
        return player.*place.i32;
    // Neither member pointer is set, so the place is a position rating.
    return player.GetPositionRating(uint16_t(place.position), 0);
}

void writeValue(CPlayer& player, const FieldPlace& place, int value)
{
    if (place.u16)
        player.*place.u16 = uint16_t(value);
    else if (place.i32)
        player.*place.i32 = value;
    else {
        // A player may hold fewer ratings than the full set. The list is lengthened before the
        // write, and resizing keeps the ratings already there.
        if (player.PositionRatings.size() < 2 * POSITION_COUNT)
            player.PositionRatings.resize(2 * POSITION_COUNT);
        player.SetPositionRating(uint16_t(place.position), 0, uint16_t(value));
    }
}

QString nameText(const QString& text) { return text.trimmed(); }

// Name-table entry for a typed name, added with `add` when the table lacks it.
NameEntry* nameEntryFor(const QString& text, NameEntry* (*add)(const QString&))
{
    // A name already in the table is shared; `add` runs only when the search finds nothing, so
    // saving a known name makes no second entry.
    if (NameEntry* entry = FindNameEntry(text, false, -1))
        return entry;
    return add(text);
}

const LeagueRules* rulesOfTeam(const CTeam* team)
{
    // Any missing link, be it the club, its league or the league's rules, ends in null, which
    // callers must test.
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

int shownCapHit(const CPlayer& player, const Contract& contract)
{
    const CTeam* org = CTeam::get(player.GetFranchiseId());
    const LeagueRules* rules = rulesOfTeam(org);
    // -1 stands for no cap hit to show: the player has no organisation, its league has no rules,
    // or the rules have no salary cap.
    if (!rules || !rules->HasSalaryCap())
        return -1;
    return int(contract.GetCapHit(&player, true, false, false, false, false));
}

// The leagues whose rights the editor shows: in use, simulated and keeping player rights.
bool rightsLeague(const CLeague* league)
{
    // The null test comes first because g_LeagueList is passed in entry by entry and may hold
    // gaps.
    if (!league || !league->IsActive() || !league->m_bPlayable)
        return false;
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    return rules && rules->UsesPlayerRights();
}

// The C locale keeps the English month name whatever the user's system is set to, as in "5 March
// 2020".
QString dateText(const QDate& date) { return QLocale::c().toString(date, QStringLiteral("d MMMM yyyy")); }

}  // namespace

// Copies the field half of each row, in table order, once. Since the list is never rebuilt, the
// pointers findPlayerEditField returns into it stay valid.
const QVector<PlayerEditField>& playerEditFields()
{
    static const QVector<PlayerEditField> fields = [] {
        QVector<PlayerEditField> out;
        for (const FieldRow& row : rows())
            out.append(row.field);
        return out;
    }();
    return fields;
}

// The key is compared exactly, case included; an unknown one gives null.
const PlayerEditField* findPlayerEditField(const QString& key)
{
    for (const PlayerEditField& field : playerEditFields())
        if (key == QLatin1String(field.key))
            return &field;
    return nullptr;
}

void loadPersonEditBasics(PersonEditBasics& basics, const CPerson& person)
{
    basics.firstName = person.GetFirstName();
    basics.lastName = person.GetLastName();
    basics.nickName = person.GetNickName();
    basics.birthYear = person.birthDate.year();
    basics.birthMonth = person.birthDate.month();
    basics.birthDay = person.birthDate.day();
    // When the stored birth city names no city, the text stays as the caller passed it, which for
    // a new record is empty.
    if (const City* city = City::get(person.birthCity))
        basics.city = city->GetFullName();
}

// Serves two ends: it fills the editor, and savePlayerEdit calls it again for the stored state
// that the edited record is compared with. A value shown here in altered form, such as an unset
// salary as 0, must therefore come out the same both times.
PlayerEditRecord loadPlayerEdit(int playerId)
{
    PlayerEditRecord r;
    const CPlayer* player = CPlayer::get(playerId);
    // An unknown id returns the record without its valid mark, and savePlayerEdit refuses such a
    // record.
    if (!player)
        return r;
    r.valid = true;
    r.playerId = playerId;
    loadPersonEditBasics(r, *player);
    r.nationOne = player->nation;
    r.nationTwo = player->secondNation;
    r.nationThree = player->thirdNation;
    r.rightHanded = player->Shoots == SHOOTS_RIGHT;
    r.retired = player->retired;
    r.templateIndex = player->TemplateIndex;
    r.juniorStatus = player->JuniorStatus;
    r.teamId = player->GetTeamId();
    r.organisationId = player->GetFranchiseId();
    if (const Contract* contract = player->GetContract(false, false)) {
        r.hasContract = true;
        r.noTrade = contract->NoTradeClause;
        r.noMovement = contract->NoMovementClause;
        // A fixed cap hit above 0 is shown as stored; otherwise the computed one is shown.
        // saveContract keeps the two apart by writing only a changed figure.
        r.capHit = contract->FixedCapHit > 0 ? contract->FixedCapHit : shownCapHit(*player, *contract);
        for (int k = 0; k < Contract::kSlotCount; ++k) {
            // A salary stored as -1 is unset and appears as 0.
            r.majorSalaries[k] = qMax(0, contract->GetSalary(k, 0));
            r.minorSalaries[k] = qMax(0, contract->GetSalary(k, 1));
        }
    }
    r.injuryType = player->GetInjuryId();
    // Without an injury the date starts at today, ready for a new one to be chosen. With an
    // injury, or when no world is loaded, the stored date is shown.
    r.injuryDate = player->GetInjuryId() >= 0 || !g_WorldState ? player->InjuryDate : g_WorldState->current_date;
    // The key is the league's place in g_LeagueList; refusal and savePlayerEdit hand it to
    // CLeague::get to find the league again.
    for (int l = 0; l < g_LeagueList.size(); ++l)
        if (rightsLeague(g_LeagueList.at(l)))
            r.rights.insert(l, player->GetLeagueRightsTeam(g_LeagueList.at(l)->GetId()));
    for (const FieldRow& row : rows())
        r.values.insert(QLatin1String(row.field.key), readValue(*player, row.place));
    return r;
}

QString EditSaveResult::message() const
{
    // A refused save shows only its error. A successful one shows "Saved!" with each note on a
    // line of its own, for parts that kept their old value.
    if (!saved)
        return error;
    QStringList lines{tr("Saved!")};
    lines += notes;
    return lines.join(QLatin1Char('\n'));
}

QDate resolveDateChoice(const QDate& old, int year, int month, int day, const QString& field, QString* note)
{
    // QDate accepts any three numbers and reports a day that does not exist as invalid: 30
    // February 2001 leaves the old date standing and fills the note.
    const QDate chosen(year, month, day);
    if (chosen.isValid())
        return chosen;
    // The caller may pass no note. The month is held within 1 to 12 for its name, since the choice
    // may be invalid because of the month itself.
    if (note)
        *note = tr("There is no %1 %2 %3: the %4 stays %5.")
                    .arg(day)
                    .arg(QLocale::c().monthName(qBound(1, month, 12)))
                    .arg(year)
                    .arg(field, old.isValid() ? dateText(old) : tr("unset"));
    return old;
}

void saveBirthCityAndDate(CPerson& person, const QString& city, const QString& storedCity, bool dateChanged, int year,
                          int month, int day, QStringList* notes)
{
    // An untouched city is not looked up, so a player without a known birth city can be saved
    // without a note about it.
    if (city != storedCity) {
        bool found = false;
        // The search stops at the first city of that full name, so among cities with equal names
        // the earliest in the list is taken.
        for (int c = 0; c < g_CityList.size() && !found; ++c)
            if (g_CityList.at(c)->GetFullName() == city) {
                person.birthCity = c;
                found = true;
            }
        // An unknown city does not stop the save, it only adds a note. Both texts go into one arg
        // call, so a "%2" typed in the city name is not taken for a placeholder.
        if (!found)
            *notes << tr("No city is called \"%1\": the city of birth stays %2.")
                          .arg(city, storedCity.isEmpty() ? tr("unset") : storedCity);
    }
    // With the date unchanged the stored one is left alone, even if it is not a valid date.
    if (dateChanged) {
        QString note;
        person.birthDate = resolveDateChoice(person.birthDate, year, month, day, tr("date of birth"), &note);
        if (!note.isEmpty())
            *notes << note;
    }
}

// Leaves exactly one position at 20, the player's main one, by changing the array in place. The
// caller then writes all six back and has the player's position chosen from them.
void applyTopPositionRule(int ratings[6])
{
    // A goalie at 20 wins over any skater position, and the other five drop to 0.
    if (ratings[0] == 20) {
        for (int p = 1; p < 6; ++p)
            ratings[p] = 0;
        return;
    }
    // The first skater position at 20 keeps it and later ones fall to 19: left wing 20 and centre
    // 20 become 20 and 19.
    bool seen = false;
    for (int p = 1; p < 6; ++p)
        if (ratings[p] == 20) {
            if (seen)
                ratings[p] = 19;
            seen = true;
        }
    if (seen)
        return;
    // With no 20 anywhere the highest rating is raised to it, the earlier position winning a tie:
    // 3, 15, 18, 18, 0, 0 makes right defence 20. Six zeros make him a goalie.
    int best = 0;
    for (int p = 1; p < 6; ++p)
        if (ratings[p] > ratings[best])
            best = p;
    ratings[best] = 20;
}

namespace {

// The refusals of a record, checked against the player as stored: a changed value outside its range, an id
// that names nothing.
QString refusal(const PlayerEditRecord& r, const PlayerEditRecord& stored)
{
    // A typed name that would show as another.
    const QString names = personNamesProblem(r.firstName != stored.firstName ? r.firstName : QString(),
                                             r.lastName != stored.lastName ? r.lastName : QString(),
                                             r.nickName != stored.nickName ? r.nickName : QString());
    // Unchanged names were passed as empty, so a stored name that would fail the check does not
    // block other edits.
    if (!names.isEmpty())
        return names + QLatin1Char(' ') + tr("Nothing was saved.");
    for (const PlayerEditField& field : playerEditFields()) {
        const QString key = QLatin1String(field.key);
        // A key the record lacks takes the stored value and so counts as unchanged.
        const int value = r.values.value(key, stored.values.value(key));
        // Only changed values are measured, so a player whose stored value lies outside the
        // editor's range can still be saved.
        if (value == stored.values.value(key))
            continue;
        if (value < field.minimum || value > field.maximum)
            return tr("%1 must lie between %2 and %3; %4 was not saved.")
                .arg(tr(field.header))
                .arg(field.minimum)
                .arg(field.maximum)
                .arg(value);
    }
    // Salaries are tested whether changed or not, for both levels of each season. The message
    // counts seasons from 1 while the slots count from 0.
    for (int k = 0; k < Contract::kSlotCount; ++k)
        for (int v : {r.majorSalaries[k], r.minorSalaries[k]})
            if (v < 0 || v > 15000000)
                return tr("Salary of season %1 must lie between 0 and 15000000; %2 was not saved.").arg(k + 1).arg(v);
    // -1 is let through because shownCapHit uses it for no cap hit.
    if (r.capHit != stored.capHit && (r.capHit < -1 || r.capHit > 90000000))
        return tr("Cap Hit must lie between -1 and 90000000; %1 was not saved.").arg(r.capHit);
    // 9999 stands for no nation and is accepted for the second and third nationality, not for the
    // first.
    auto nationOk = [](int n, bool noneAllowed) {
        return (noneAllowed && n == 9999) || (n >= 0 && n < g_NationList.size());
    };
    if (r.nationOne != stored.nationOne && !nationOk(r.nationOne, false))
        return tr("Nationality One names no nation.");
    if (r.nationTwo != stored.nationTwo && !nationOk(r.nationTwo, true))
        return tr("Nationality Two names no nation.");
    if (r.nationThree != stored.nationThree && !nationOk(r.nationThree, true))
        return tr("Nationality Three names no nation.");
    if (r.templateIndex != stored.templateIndex &&
        (r.templateIndex < -1 || r.templateIndex >= g_PlayerTemplateList.size()))
        return tr("Template names no template.");
    if (r.juniorStatus != stored.juniorStatus && (r.juniorStatus < 0 || r.juniorStatus > 3))
        return tr("Junior Preference names no junior preference.");
    // -1 means no club and needs no lookup; any other changed id must find one. The same holds for
    // the organisation below.
    if (r.teamId != stored.teamId && r.teamId != -1 && !CTeam::get(r.teamId))
        return tr("Current Team names no club.");
    if (r.organisationId != stored.organisationId && r.organisationId != -1 && !CTeam::get(r.organisationId))
        return tr("Contracted To names no club.");
    if (r.injuryType != stored.injuryType && (r.injuryType < -1 || r.injuryType >= g_InjuryTypeList.size()))
        return tr("Injury names no injury.");
    {
        // A length of 0 heals the injury he has; an injury chosen anew needs days, days need an injury, and an
        // injury dates from today or before.
        const QString key = QStringLiteral("_InjuryLength");
        const int days = r.values.value(key, stored.values.value(key));
        // The injury rules apply only when the length, the type or the date was changed, so an odd
        // stored combination does not block edits elsewhere.
        const bool edited = days != stored.values.value(key) || r.injuryType != stored.injuryType ||
                            r.injuryDate != stored.injuryDate;
        // The type must differ from the stored one: keeping the injury and setting 0 days is how
        // it is healed.
        if (edited && r.injuryType >= 0 && r.injuryType != stored.injuryType && days == 0)
            return tr("An injury needs a length of at least one day; nothing was saved.");
        // Removing the injury while its days remain is refused as well: type -1 with 5 days left
        // does not pass.
        if (edited && r.injuryType < 0 && days > 0)
            return tr("Injury Length needs an injury; nothing was saved.");
        if (edited && r.injuryType >= 0 && days > 0 && g_WorldState && r.injuryDate.isValid() &&
            r.injuryDate > g_WorldState->current_date)
            return tr("An injury cannot date from after today; nothing was saved.");
    }
    for (auto it = r.rights.begin(); it != r.rights.end(); ++it) {
        // Unchanged holders are passed over, and so are -1 and -2, which are marks rather than
        // club ids.
        if (stored.rights.value(it.key(), -1) == it.value() || it.value() == -1 || it.value() == -2)
            continue;
        const CTeam* holder = CTeam::get(it.value());
        const CLeague* league = CLeague::get(it.key());
        if (!holder || !league || holder->GetLeagueId() != league->GetId())
            return tr("The rights in %1 can go to a club of that league only.")
                .arg(league ? league->GetName() : QString::number(it.key()));
    }
    // An empty text means nothing is refused, and savePlayerEdit goes on only then.
    return QString();
}

void saveNames(CPlayer& player, const PlayerEditRecord& r, const PlayerEditRecord& stored)
{
    if (r.firstName != stored.firstName) {
        // A cleared first name is stored as "Joe", and a cleared last name below as "Average", so
        // the player is not left without a name.
        const QString text = nameText(r.firstName).isEmpty() ? QStringLiteral("Joe") : nameText(r.firstName);
        player.SetFirstName(nameEntryFor(text, &AddFirstName));
    }
    if (r.lastName != stored.lastName) {
        const QString text = nameText(r.lastName).isEmpty() ? QStringLiteral("Average") : nameText(r.lastName);
        player.SetLastName(nameEntryFor(text, &AddLastName));
    }
    if (r.nickName != stored.nickName) {
        const QString text = nameText(r.nickName);
        // A nickname may be absent, so clearing it stores null and no placeholder.
        player.SetNickName(text.isEmpty() ? nullptr : nameEntryFor(text, &AddNickName));
    }
}

// Off his old club's roster, lines and captaincy, onto the new one's (an affiliate's player stands on his
// organisation's franchise roster).
void moveRosters(CPlayer& player, int teamId, int organisationId)
{
    // This part relies on the player's old franchise id, so it must run before the ids are
    // replaced below. It also runs when only his team within the organisation changes; he is then
    // put back on a roster further down.
    if (player.GetFranchiseId() >= 0) {
        player.RemoveFromFranchiseRoster();
        // A move within the same organisation keeps his place in its list of expiring contracts.
        if (CTeam* former = CTeam::get(player.GetFranchiseId()); former && former->id != organisationId)
            former->expiringContracts.removeAll(player.id);
        player.CancelTradeOffers(
            QCoreApplication::translate("TradeOffer", "%1 has moved to another club.").arg(player.GetFullName()));
    }
    // Lines and captaincy belong to the team he plays for, so they are cleared only when that team
    // changes, not when just the organisation does.
    if (player.GetTeamId() != teamId) {
        player.Dressed = false;
        if (CTeam* old = CTeam::get(player.GetTeamId())) {
            old->RemoveFromLines(player.id);
            old->RemoveCaptain(player.id);
        }
    }
    // The new ids are set after the old club is cleared and before any roster takes him in.
    player.teamId = teamId;
    player.FranchiseId = organisationId;
    CTeam* org = CTeam::get(organisationId);
    // Without an organisation he joins no roster. The contract fetched here is ended now; the one
    // he is under is ended by saveContract.
    if (!org) {
        if (Contract* next = player.GetContract(true, false))
            next->Status = CONTRACT_STATUS_ENDED;
        return;
    }
    CTeam* team = CTeam::get(teamId);
    // With organisation 4, a player on team 4 or on no team goes on 4's roster, and so does one on
    // team 31 if 4 is its parent. If 4 is not its parent, he goes on 31's.
    if (organisationId == teamId || !team)
        org->AddToFranchiseRoster(&player);
    else if (team->IsParentTeam(org->id))
        org->AddToFranchiseRoster(&player);
    else
        team->AddToFranchiseRoster(&player);
    // A waiver claim still open on him is dropped with the move.
    player.WaiverClaimTeam = -1;
}

bool salariesTyped(const PlayerEditRecord& r, const PlayerEditRecord& stored)
{
    // Compared as shown: a salary stored as unset and left at 0 does not count as typed.
    for (int k = 0; k < Contract::kSlotCount; ++k)
        if (r.majorSalaries[k] != stored.majorSalaries[k] || r.minorSalaries[k] != stored.minorSalaries[k])
            return true;
    return false;
}

// Must run after moveRosters, since it reads the organisation from the player and expects the new
// one. Depending on the case it opens a contract, moves the present one to the new club or ends
// it, then writes the clauses, salaries and cap hit.
void saveContract(CPlayer& player, const PlayerEditRecord& r, const PlayerEditRecord& stored, bool orgChanged)
{
    Contract* contract = player.GetContract(false, false);
    const int orgId = player.GetFranchiseId();
    const bool typed = salariesTyped(r, stored);
    bool fresh = false;
    // A player with no contract gets one only when he has an organisation and either just joined
    // it or had salaries typed. Other edits leave him without one.
    if (!contract && orgId >= 0 && (orgChanged || typed)) {
        player.SetNewContractOfferIni(orgId);
        // The offer prepared above is expected in the player's list; without one there is nothing
        // to turn into a contract.
        if (player.Contracts.isEmpty())
            return;
        // The pointer leads into the player's own list, so nothing below may add or remove
        // contracts while it is in use.
        contract = &player.Contracts.last();
        contract->Status = CONTRACT_STATUS_CURRENT;
        contract->CreatedDate = g_WorldState ? g_WorldState->current_date : QDate();
        contract->TeamId = orgId;
        fresh = true;
    } else if (contract && orgChanged) {
        // The contract goes along to the new club with its seasons and salaries; only its club
        // changes, unless the record edits more.
        if (orgId >= 0)
            contract->TeamId = orgId;
        else {
            // Leaving for no club ends the contract, and its clauses and salaries stay as they
            // were.
            contract->Status = CONTRACT_STATUS_ENDED;
            return;
        }
    }
    if (!contract)
        return;
    contract->NoMovementClause = r.noMovement;
    // A kept no-trade clause is handled again when the organisation changes, because its list of
    // clubs was built for the former one.
    if (r.noTrade != contract->NoTradeClause || (r.noTrade && orgChanged)) {
        contract->NoTradeClause = r.noTrade;
        if (r.noTrade) {
            // The old list is emptied first so that the rebuilt one does not mix with it. Without
            // an organisation it stays empty.
            contract->NoTradeTeams.clear();
            if (orgId >= 0)
                contract->BuildNoTradeList(player);
        }
    }
    // A value left as shown keeps what is stored: an unset salary stays unset, a computed cap hit stays computed.
    for (int k = 0; k < Contract::kSlotCount; ++k) {
        // A fresh contract takes every slot from the record, replacing what the offer was prepared
        // with. A typed 0 is stored as -1, unset: 750000 changed to 0 leaves that season without
        // pay.
        if (r.majorSalaries[k] != stored.majorSalaries[k] || fresh)
            contract->SetSalary(k, 0, r.majorSalaries[k] > 0 ? r.majorSalaries[k] : -1);
        if (r.minorSalaries[k] != stored.minorSalaries[k] || fresh)
            contract->SetSalary(k, 1, r.minorSalaries[k] > 0 ? r.minorSalaries[k] : -1);
    }
    // If nothing is fixed and 3200000 is shown as computed, leaving the figure alone stores
    // nothing, and it goes on following the contract.
    if (r.capHit != stored.capHit)
        contract->FixedCapHit = r.capHit;
    // A contract left without a season to pay gets the league's minimum salary for the season it is in.
    if ((fresh || typed) && contract->GetYearsLeft() == 0) {
        const LeagueRules* rules = rulesOfTeam(CTeam::get(contract->TeamId));
        // 1000 is used when the club's league has no rules or its rules set no minimum of at least
        // 1.
        const int minimum = rules && rules->MinimumSalary >= 1 ? rules->MinimumSalary : 1000;
        // The season is held within the slots, so the minimum lands in an existing one whatever
        // the contract's counter says.
        const int slot = qBound(0, int(contract->CurrentSeason), Contract::kSlotCount - 1);
        contract->SetSalary(slot, 0, minimum);
        contract->SetSalary(slot, 1, minimum);
    }
}

void saveRatingsAndReports(CPlayer& player)
{
    // The derived ratings are renewed before the reports below, so that the rewritten texts can
    // draw on the new values.
    player.CalculateOverallRating(true);
    player.UpdateAbilityRating(true);
    player.UpdateAbilityRating(false);
    player.SetDevelopmentRates();
    for (CTeam* team : qAsConst(g_TeamList)) {
        // Reports are rewritten for clubs run by a human manager, and only where one on this
        // player already exists; none is created here.
        if (!team || !team->humanTeam)
            continue;
        ScoutReport* report = team->GetScoutReport(&player);
        if (!report)
            continue;
        CPersonal* scout = CPersonal::get(team->GetBestScout(true));
        // The level is not taken below 0: a report at 2 goes to 1 before the pass.
        if (report->level > 0)
            --report->level;  // the pass below raises it again: the rewrite is no new viewing
        report->GenerateText(&player, team, scout, false, true);
    }
}

}  // namespace

// Checks the whole record first and writes afterwards, so a refusal leaves the player untouched.
// The order of the writes matters: ids and rosters come before the contract, and the contract and
// injury before the rights. Ratings and retirement close the work.
EditSaveResult savePlayerEdit(const PlayerEditRecord& r)
{
    EditSaveResult result;
    CPlayer* player = CPlayer::get(r.playerId);
    if (!player || !r.valid) {
        result.error = tr("There is no player %1 to save.").arg(r.playerId);
        return result;
    }
    // Taken before any write, as the measure of what was edited. It shows the player as he is now,
    // so a value that has moved since the editor was filled counts as changed too.
    const PlayerEditRecord stored = loadPlayerEdit(r.playerId);
    result.error = refusal(r, stored);
    if (!result.error.isEmpty())
        return result;

    saveNames(*player, r, stored);
    // Unlike the checks in refusal, a bad city or date costs only that one value; the rest is
    // saved and a note tells the user.
    saveBirthCityAndDate(*player, r.city, stored.city,
                         r.birthYear != stored.birthYear || r.birthMonth != stored.birthMonth ||
                             r.birthDay != stored.birthDay,
                         r.birthYear, r.birthMonth, r.birthDay, &result.notes);
    bool rates = false;
    bool positions = false;
    for (const FieldRow& row : rows()) {
        const QString key = QLatin1String(row.field.key);
        const int value = r.values.value(key, stored.values.value(key));
        if (value == stored.values.value(key))
            continue;
        // One changed field with the rates flag is enough to renew ratings and reports later.
        rates = rates || row.field.rates;
        positions = positions || row.field.group == G::Positions;
        // Positions wait until all six can be settled together, and the injury length is written
        // further down with the type and date it depends on.
        if (row.field.group != G::Positions && key != QLatin1String("_InjuryLength"))
            writeValue(*player, row.place, value);
    }
    if (positions) {
        int ratings[6];
        // All six are read, changed or not, because the rule weighs them against each other. The
        // record must hold every position key, since a missing one reads as 0.
        for (int p = 0; p < 6; ++p)
            ratings[p] = r.values.value(QLatin1String(rows().at(4 + p).field.key));
        applyTopPositionRule(ratings);
        for (int p = 0; p < 6; ++p)
            writeValue(*player, rows().at(4 + p).place, ratings[p]);
        // The position he plays follows the new ratings, so it cannot stay on one that was just
        // lowered.
        player->Position = player->GetBestPosition();
    }
    // Written only on a change, since the record knows just right or not right.
    if (r.rightHanded != stored.rightHanded)
        player->Shoots = r.rightHanded ? SHOOTS_RIGHT : SHOOTS_LEFT;
    // The national team is reset only with a new first nationality; saving other edits leaves it
    // as it is.
    if (r.nationOne != stored.nationOne) {
        player->nation = uint16_t(r.nationOne);
        if (const Nation* nation = Nation::get(r.nationOne))
            player->NationalTeamIndex = nation->GetNationalTeamIndex();
    }
    player->secondNation = uint16_t(r.nationTwo);
    player->thirdNation = uint16_t(r.nationThree);
    player->TemplateIndex = r.templateIndex;
    player->JuniorStatus = uint16_t(r.juniorStatus);

    // Retirement, then the free-agent rule: a team without organisation (or the reverse) is no club at all.
    const bool newlyRetiring = r.retired && !stored.retired;
    // Retirement overrides the clubs in the record: both ids become -1 and he leaves team and
    // organisation by the usual path below.
    int teamId = r.retired ? -1 : r.teamId;
    int orgId = r.retired ? -1 : r.organisationId;
    if (!r.retired)
        player->retired = false;
    // Applied to a choice the user made: a player kept by his organisation without a team stays as he is.
    if (teamId != stored.teamId || orgId != stored.organisationId) {
        // Taking a player of organisation 4 off his team frees him from 4 too. Choosing only an
        // organisation for a free agent falls back to -1 for both, so nothing changes.
        if (teamId == -1)
            orgId = -1;
        else if (orgId == -1)
            teamId = -1;
    }
    // Worked out after the rule above, which may have undone the user's choice.
    const bool orgChanged = orgId != stored.organisationId;
    // The rosters move first because saveContract takes the organisation from the player.
    if (teamId != stored.teamId || orgChanged)
        moveRosters(*player, teamId, orgId);
    saveContract(*player, r, stored, orgChanged);

    // The injury: a length of 0 days heals it.
    const int days = r.values.value(QStringLiteral("_InjuryLength"), stored.values.value(QStringLiteral("_InjuryLength")));
    // Any one of the three edits rewrites the injury as a whole. The days fit in 16 bits, as a
    // changed length above 1000 was refused.
    if (days != stored.values.value(QStringLiteral("_InjuryLength")) || r.injuryType != stored.injuryType ||
        r.injuryDate != stored.injuryDate) {
        player->InjuryDaysLeft = uint16_t(days);
        if (days != 0) {
            player->InjuryId = r.injuryType;
            player->InjuryDate = r.injuryDate;
        } else
            player->InjuryId = -1;
    }
    // Null for a free agent, in which case the rights keep the holders given in the record.
    const CTeam* org = CTeam::get(orgId);
    for (auto it = r.rights.begin(); it != r.rights.end(); ++it) {
        const CLeague* league = CLeague::get(it.key());
        if (!rightsLeague(league))
            continue;
        int holder = it.value();
        // A change of organisation counts as an edit of the rights in every league, but the line
        // below acts on it only in the new organisation's own.
        const bool edited = holder != stored.rights.value(it.key(), holder) || orgChanged;
        // This outranks the record: a player signed by a club of the league gets that club as
        // holder even if another was chosen.
        if (edited && org && org->GetLeagueId() == league->GetId())
            holder = org->id;  // the organisation holds the rights in its own league
        if (holder != player->GetLeagueRightsTeam(league->GetId()))
            player->SetLeagueRightsTeam(league->GetId(), holder);
    }
    // Training focus is cleared when he becomes a free agent, not when he changes clubs.
    if (orgId == -1 && orgChanged)
        player->SetTrainingFocus(-1);
    // Position ratings carry no rates flag, so editing them alone does not rewrite the scout
    // reports.
    if (rates)
        saveRatingsAndReports(*player);
    // What the day's memos keep of him (his junior status among it) is read afresh.
    notePlayerRecordEdited(*player);
    // Comes last, when he is already off any club and his contract is dealt with. A player who was
    // retired before is not retired a second time.
    if (newlyRetiring)
        player->Retire();
    result.saved = true;
    return result;
}
