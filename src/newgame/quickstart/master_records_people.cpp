// The master records of players and staff, with their two variants, contracts, season lines and name links.
#include "master_records.h"

#include "database/database.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "newgame/quickstart/world_completion.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/staff_departures.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace master {

// Moves one player or staff record through a Stream, with the same sequence of calls for reading
// and writing, so the order of the calls is the file layout. A record holds two variants of club,
// contract and job: the current one and the opening-day one. Both are read into locals, and only
// after the last field does context.openingDay decide which one reaches the person. Names go
// through a shared index, so equal texts lead to one name entry. The season lines look up leagues
// in the team list, so the teams and their season records must be filled before players are read.
const int64_t kMinPlayerBytes = 400;
const int64_t kMinStaffBytes = 100;

NameIndex::NameIndex()
{
    // When the table holds a name twice, the first entry wins and later ones stay out of the
    // index.
    for (NameEntry* e : qAsConst(g_NameTable))
        if (e && !m_entries.contains(e->name))
            m_entries.insert(e->name, e);
}

// Finds or creates the table entry of a name. The kind counts only when a new entry is made: a
// text already indexed as a last name is returned as it is when asked for as a first name.
NameEntry* NameIndex::entry(const QString& text, Kind kind)
{
    // An empty text gives null and adds nothing to the table; personNames relies on this for
    // people without a nickname.
    if (text.isEmpty())
        return nullptr;
    if (NameEntry* e = m_entries.value(text))
        return e;
    NameEntry* e = kind == FirstName ? AddFirstName(text) : kind == NickName ? AddNickName(text) : AddLastName(text);
    // Indexing the new entry at once lets the next person with the same name reuse it.
    if (e)
        m_entries.insert(text, e);
    return e;
}

namespace {

// The texts are stored as last, first, nick. Without a name index the three are still read, to
// keep the stream in step, and the person's names stay unchanged.
void personNames(Stream& s, CPerson& p, RecordContext& context)
{
    QString last = s.writing() ? p.GetLastName() : QString();
    QString first = s.writing() ? p.GetFirstName() : QString();
    QString nick = s.writing() ? p.GetNickName() : QString();
    s.text(last);
    s.text(first);
    s.text(nick);
    if (s.writing() || !context.names)
        return;
    p.SetLastName(context.names->entry(last, NameIndex::LastName));
    p.SetFirstName(context.names->entry(first, NameIndex::FirstName));
    NameEntry* nickEntry = context.names->entry(nick, NameIndex::NickName);
    p.SetNickName(nickEntry);
    // A missing nickname also has to reset the id, so that no earlier value stays beside the null
    // entry.
    if (!nickEntry)
        p.nickNameId = -1;
}

// Year, month and day of the birth date; what cannot be a birth date falls back as the two kinds of people do.
void birthDate(Stream& s, CPerson& p, bool staff)
{
    // A person without a valid birth date is written as 1 January 1960.
    uint16_t y = uint16_t(p.birthDate.isValid() ? p.birthDate.year() : 1960);
    uint16_t m = uint16_t(p.birthDate.isValid() ? p.birthDate.month() : 1);
    uint16_t d = uint16_t(p.birthDate.isValid() ? p.birthDate.day() : 1);
    s.u16(y);
    s.u16(m);
    s.u16(d);
    if (s.writing())
        return;
    // Staff years 1871 to 2011 are kept and a zero month or day becomes 1, so 1970 with month 0
    // and day 15 gives 15 January 1970.
    if (staff) {
        if (y <= 1870 || y > 2011)
            y = 1960;
        if (m == 0 || m > 12)
            m = 1;
        if (d == 0 || d > 31)
            d = 1;
    } else {
        // Players keep the years 1870 to 2012, and a zero month or day is left alone here. It
        // makes the date below invalid, so 1970 with month 0 and day 15 ends as 1 January 1970.
        if (y > 2012 || y < 1870)
            y = 1960;
        if (m > 12)
            m = 1;
        if (d > 31)
            d = 1;
    }
    const QDate date(y, m, d);
    // An impossible day keeps its year: 31 February 1985 becomes 1 January 1985. The same happens
    // to a real date after 2010, so 3 May 2011 becomes 1 January 2011.
    p.birthDate = date.isValid() && y >= 1 && y <= 2010 ? date : QDate(y, 1, 1);
}

// A negative value stands for a range to draw from: -2 gives 100 less a random part, for example
// 75 when rand() returns 0.5. Zero and positive values pass unchanged.
int32_t potential(int32_t v)
{
    return v >= 0 ? v : -50 * v - int32_t(std::floor(g_Random.rand() * 50.0));
}

// The league a club played in that season: its season record's, 9999 without one.
uint16_t seasonLeague(const QList<CTeam*>& teams, uint16_t position, uint16_t year)
{
    // The team id is used as a position in the list. A position past the end or an empty slot
    // gives 0, which differs from the 9999 of a club that has no record for that year.
    if (position >= teams.size() || !teams.at(position))
        return 0;
    for (const TeamSeasonRecord* record : qAsConst(teams.at(position)->seasonRecords))
        if (record && record->seasonYear == year)
            return uint16_t(record->leagueId);
    return 9999;
}

// Derives the two stored codes from the playoff flag and the league. Playoffs in league 2 give
// kind 5 and competition 7, playoffs elsewhere 5 and 0, and other games 1 and -1.
void lineKind(bool playoffs, uint16_t league, uint16_t& kind, int32_t& competition)
{
    kind = playoffs ? 5 : 1;
    competition = playoffs ? (league == 2 ? 7 : 0) : -1;
}

// Moves one skater season of 29 16-bit values. The caller passes that size as the minimum per
// line, so a field added here changes that number too.
void skaterLine(Stream& s, SkaterSeasonLine& l, const QList<CTeam*>& teams)
{
    s.u16(l.year);
    s.u16(l.teamId);
    for (uint16_t* v : {&l.gamesPlayed, &l.goals, &l.assists, &l.penaltyMinutes})
        s.u16(*v);
    // The value is signed but the field is not, so it is stored 1000 higher: -12 goes out as 988.
    // The subtraction below runs in both directions and, when writing, gives back the value the
    // line already had.
    uint16_t plusMinus = uint16_t(l.plusMinus + 1000);
    s.u16(plusMinus);
    l.plusMinus = int16_t(int(plusMinus) - 1000);
    for (uint16_t* v : {&l.powerPlayGoals, &l.shorthandedGoals, &l.powerPlayAssists, &l.shorthandedAssists,
                        &l.gameWinningGoals})
        s.u16(*v);
    s.skipU16();
    for (uint16_t* v : {&l.faceoffs, &l.faceoffsWon, &l.firstGoals, &l.hits, &l.giveaways, &l.takeaways,
                        &l.shotsBlocked, &l.shotsOnGoal})
        s.u16(*v);
    // Times on ice in whole minutes (a season's seconds do not fit 16 bits), kept in seconds.
    for (int32_t* v : {&l.timeOnIce, &l.powerPlayTimeOnIce, &l.shorthandedTimeOnIce}) {
        // Odd seconds are lost in a round trip: 3659 seconds are written as 60 minutes and come
        // back as 3600. The cap keeps a huge value from wrapping round in 16 bits.
        uint16_t minutes = uint16_t(std::min<int32_t>(*v / 60, 65535));
        s.u16(minutes);
        if (!s.writing())
            *v = int32_t(minutes) * 60;
    }
    s.u16(l.fights);
    s.u16(l.fightsWon);
    s.skipU16();
    // Only the playoff flag is stored; the kind and the competition are worked out again after
    // reading.
    uint16_t playoffs = l.gameKind == 5 ? 1 : 0;
    s.u16(playoffs);
    s.u16(l.extraCountersA[0]);
    if (!s.writing()) {
        // The league is not part of the record. It has to be found before lineKind runs, because
        // the competition of a playoff line depends on it.
        l.leagueId = seasonLeague(teams, l.teamId, l.year);
        lineKind(playoffs != 0, l.leagueId, l.gameKind, l.competitionId);
    }
}

// The goalie counterpart of skaterLine, with 15 16-bit values per line. Time played goes through
// whole minutes in the same way, and league, kind and competition are again derived after the
// read.
void goalieLine(Stream& s, GoalieSeasonLine& l, const QList<CTeam*>& teams)
{
    s.u16(l.year);
    s.u16(l.teamId);
    s.u16(l.gamesPlayed);
    uint16_t minutes = uint16_t(std::min<int32_t>(l.timePlayed / 60, 65535));
    s.u16(minutes);
    if (!s.writing())
        l.timePlayed = int32_t(minutes) * 60;
    for (uint16_t* v : {&l.gamesStarted, &l.wins, &l.losses, &l.tiesOvertimeLosses, &l.emptyNetGoals, &l.shutouts,
                        &l.goalsAgainst, &l.shotsAgainst})
        s.u16(*v);
    s.skipU16();
    uint16_t playoffs = l.gameKind == 5 ? 1 : 0;
    s.u16(playoffs);
    s.u16(l.extraValue);
    if (!s.writing()) {
        l.leagueId = seasonLeague(teams, l.teamId, l.year);
        lineKind(playoffs != 0, l.leagueId, l.gameKind, l.competitionId);
    }
}

// Moves a counted list of season lines, with the function for one line passed in. Reading appends
// to the list without clearing it, so the player should come in with no lines.
template <class Line>
void seasonLines(Stream& s, QList<Line*>& lines, const QList<CTeam*>& teams, int64_t minBytes,
                 void (*one)(Stream&, Line&, const QList<CTeam*>&))
{
    // minBytes lets the count be checked against the rest of the file before a line is allocated.
    const int32_t k = s.countU16(lines.size(), minBytes);
    s.skipI32();
    for (int32_t i = 0; i < k && s.ok(); ++i) {
        if (s.writing()) {
            one(s, *lines.at(i), teams);
        } else {
            auto* line = new Line;
            // The new line joins the list even if the stream fails inside it, so after a failed
            // read the last line may be only partly filled.
            one(s, *line, teams);
            lines.append(line);
        }
    }
}

// A contract's seasons as the record keeps them: the slot count and the major and minor salary of each slot.
struct ContractFields
{
    uint16_t slotCount = 0;
    QVector<int32_t> salaries;
    bool noTrade = false;
    bool noMovement = false;
    int32_t league = -1;
    // Two different keys mean that the seasons after the first belong to another deal. fieldsOf
    // leaves both at 0, so a record written from a player reads back as a single contract.
    int32_t key = 0;
    int32_t nextKey = 0;
    QVector<int32_t> rights;
    uint16_t jersey = 0;
    // -1 stands for no team, and likewise for no organisation below.
    int32_t team = -1;
    int32_t organisation = -1;
    bool active = true;
};

// Takes the snapshot that is written for both variants. A player without a contract gets slot
// count 0 and an empty salary list.
ContractFields fieldsOf(const CPlayer& p, int32_t leagueCount)
{
    ContractFields f;
    f.team = p.teamId;
    f.organisation = p.FranchiseId;
    f.active = !p.retired;
    f.jersey = p.JerseyNumber;
    const Contract* c = p.GetContract(false, false);
    if (c) {
        f.slotCount = c->SlotCount;
        f.salaries = c->Salaries;
        f.noTrade = c->NoTradeClause;
        f.noMovement = c->NoMovementClause;
    }
    // The team holding his rights in each league of the world, by league position.
    for (int i = 0; i < leagueCount; ++i)
        f.rights.append(p.GetLeagueRightsTeam(i));
    return f;
}

// The contract of the applied variant: created when the player has an organisation, split into a current and a
// next contract when the record says the later seasons belong to another deal.
void applyContract(CPlayer& p, const ContractFields& f, uint16_t type)
{
    // Without an organisation there is no contract, but the league rights at the end are still
    // applied. p.FranchiseId must already be set, since the contract takes its team from there.
    if (f.organisation >= 0) {
        p.AddContract();
        if (Contract* c = p.GetContract(false, false)) {
            c->TeamId = p.FranchiseId;
            c->Type = type;
            // The slot count from the file is capped at what a contract can hold, and the salary
            // loop stops at the shorter of the two lists.
            c->SlotCount = std::min<uint16_t>(f.slotCount, Contract::kSlotCount);
            for (int i = 0; i < f.salaries.size() && i < c->Salaries.size(); ++i)
                c->Salaries[i] = f.salaries.at(i);
            c->NoTradeClause = f.noTrade;
            c->NoMovementClause = f.noMovement;
            // A split needs at least two years left; otherwise no later season exists to move.
            if (f.key != f.nextKey && c->GetYearsLeft() >= 2) {
                // Both values are copied before AddContract, because adding to the list may move
                // its elements and leave c dangling. The current contract is fetched again below
                // for the same reason.
                const int32_t team = c->TeamId;
                const int seasons = c->SlotCount;
                p.AddContract();
                Contract& next = p.Contracts.last();
                next.Index = p.Contracts.size() - 1;
                next.Status = 1;
                next.Type = 0;
                next.TeamId = p.FranchiseId;
                next.OwnOrganisation = p.FranchiseId == team;
                Contract& current = p.Contracts[0];
                // Later seasons move one slot down into the next contract. With three seasons,
                // slots 1 and 2 become slots 0 and 1 of the next one, and the current contract
                // keeps slot 0 and has -1 in the emptied slots.
                for (int slot = 1; slot < seasons; ++slot) {
                    for (int kind = 0; kind < 2; ++kind) {
                        next.SetSalary(slot - 1, kind, current.GetSalary(slot, kind));
                        current.SetSalary(slot, kind, -1);
                    }
                }
            }
        }
    }
    for (int i = 0; i < f.rights.size(); ++i)
        p.SetLeagueRightsTeam(i, f.rights.at(i));
}

// Shared by both variants of the player record, so team and organisation keep the same order in
// each.
void clubOfVariant(Stream& s, ContractFields& f)
{
    s.i32(f.team);
    s.i32(f.organisation);
}

void salaries(Stream& s, ContractFields& f)
{
    s.u16(f.slotCount);
    s.i32List(f.salaries);
}

}  // namespace

// Reads or writes one player. Adding, removing or moving a call changes the layout for both
// directions, so existing tables would no longer match.
void transferPlayer(Stream& s, CPlayer& p, RecordContext& context, const QList<CTeam*>& teams)
{
    const bool current = !context.openingDay;
    s.i32(p.id);
    personNames(s, p, context);
    birthDate(s, p, false);
    s.u16(p.nation);
    s.u16(p.secondNation);
    s.u16(p.thirdNation);
    s.i32(p.birthCity);
    s.skipI32();
    s.i32(p.personValue1);
    s.u16(p.weight);
    s.u16(p.height);
    s.u16(p.Shoots);
    // When writing, both variants start from the same snapshot; when reading, both start empty and
    // are filled from their own places in the record.
    ContractFields now = s.writing() ? fieldsOf(p, context.leagueCount) : ContractFields();
    ContractFields opening = now;
    clubOfVariant(s, now);
    s.boolean(now.active);
    // The record has one contract type for both variants, taken here from the player's present
    // contract or 0 without one.
    const Contract* own = s.writing() ? p.GetContract(false, false) : nullptr;
    uint16_t type = own ? uint16_t(own->Type) : uint16_t(0);
    s.u16(type);
    s.i32(p.personValue2);
    s.i32(p.personValue3);
    s.i32(p.personValue4);
    s.u16(p.Reputation);
    s.skipU16();
    s.u16(p.Consistency);
    s.u16(p.BigGames);
    s.u16(p.InjuryProneness);
    if (!s.writing()) {
        if (p.InjuryProneness == 0)
            p.InjuryProneness = 10;
        // One of the four body parts is picked at random and gets at least 110, the others stay 0.
        // A draw of 3000000000 gives 2.79, so part 3, which is ProneArm.
        p.ProneLeg = p.ProneTorso = p.ProneArm = p.ProneHead = 0;
        const int part = int(double(g_Random.randInt()) / 4294967296.0 * 4.0) + 1;
        uint16_t* parts[4] = {&p.ProneLeg, &p.ProneTorso, &p.ProneArm, &p.ProneHead};
        *parts[part - 1] = std::max<uint16_t>(p.InjuryProneness, 110);
    }
    // The order of this list is the order in the file. Swapping two entries would still read
    // without an error but put the values into the wrong ratings.
    for (uint16_t* v :
         {&p.Greed,        &p.Adaptability, &p.Ambition,      &p.Leadership,  &p.Loyalty,
          &p.Coachability, &p.Aging,        &p.Sportmanship,  &p.Temperament, &p.Aggression,
          &p.Bravery,      &p.Determination, &p.Teamplayer,   &p.PassShootTendency, &p.Acceleration,
          &p.Agility,      &p.Balance,      &p.Speed,         &p.Stamina,     &p.Strength,
          &p.Fighting,     &p.Reflexes,     &p.GoalieStamina, &p.Checking,    &p.Faceoffs,
          &p.Hitting,      &p.Positioning,  &p.ShotBlocking,  &p.Stickchecking, &p.DefensiveRead,
          &p.Puckhandling, &p.Screening,    &p.Passing,       &p.GettingOpen, &p.ShootingAccuracy,
          &p.ShootingRange, &p.OffensiveRead, &p.Blocker,     &p.Glove,       &p.GPassing,
          &p.GPokecheck,   &p.GPositioning, &p.Rebound,       &p.Recovery,    &p.GPuckhandling,
          &p.LowShots,     &p.MentalToughness, &p.GSkating})
        s.u16(*v);
    // A negative potential is drawn once on reading and replaced, so the player holds a concrete
    // value and that value is what a later write stores.
    for (int32_t* v : {&p.OffensivePotential, &p.DefensivePotential, &p.GoaliePotential}) {
        s.i32(*v);
        if (!s.writing())
            *v = potential(*v);
    }
    // Draft history: round, pick in round and overall pick count from 1 in the record, from 0 in the player.
    s.u16(p.DraftHistoryCount);
    {
        // Works on a copy, so writing leaves the player's own history untouched. The entries are
        // seven values long, and columns 2, 3 and 5 are shifted: a first pick held as 0 is written
        // as 1. An incomplete group at the end is not shifted.
        QVector<int32_t> history = p.DraftHistory;
        if (s.writing())
            for (int i = 0; i + 6 < history.size(); i += 7)
                for (int column : {2, 3, 5})
                    history[i + column] += 1;
        s.i32List(history);
        if (!s.writing()) {
            for (int i = 0; i + 6 < history.size(); i += 7)
                for (int column : {2, 3, 5})
                    history[i + column] -= 1;
            p.DraftHistory = history;
        }
    }
    s.u16(p.PositionCount);
    {
        // The player's list keeps its length. Surplus values in the file are read and dropped to
        // stay in step, and positions the file lacks keep what they had.
        const int32_t n = s.countI32(p.PositionRatings.size(), 2);
        for (int32_t i = 0; i < n && s.ok(); ++i) {
            uint16_t v = i < p.PositionRatings.size() ? p.PositionRatings.at(i) : 0;
            s.u16(v);
            if (!s.writing() && i < p.PositionRatings.size())
                p.PositionRatings[i] = v;
        }
    }
    salaries(s, now);
    s.skipU16();
    {
        // Written as an empty list; on reading its values are consumed and thrown away.
        QVector<int32_t> dropped;
        s.i32List(dropped);
    }
    s.i32(now.league);
    s.i32List(now.rights);
    // The minimum sizes are the 16-bit values moved per line, 29 for skaters and 15 for goalies,
    // at two bytes each.
    seasonLines<SkaterSeasonLine>(s, p.SkaterSeasonLines, teams, 29 * 2, skaterLine);
    seasonLines<GoalieSeasonLine>(s, p.GoalieSeasonLines, teams, 15 * 2, goalieLine);
    s.u16(now.jersey);
    s.skipText();
    s.i32(p.JuniorValue);
    s.text(p.HistoricalId);
    s.text(p.HistoricalName);
    s.text(p.HistoricalTeam);
    s.skipText();
    s.skipText();
    s.skipText();
    for (uint16_t* v : {&p.HistDebutYear, &p.HistBreakthroughYear, &p.HistPrimeYear, &p.HistDeclineYear,
                        &p.HistLateYear, &p.HistOffence, &p.HistDefence, &p.HistGoalie})
        s.u16(*v);
    s.i32(p.TemplateIndex);
    for (uint16_t* v : {&p.MentalLevel, &p.PhysicalLevel, &p.OffenceLevel, &p.DefenceLevel, &p.GoalieLevel})
        s.u16(*v);
    s.i32(p.HistPhysical);
    s.i32(p.HistMental);
    // Fourteen lists of value pairs that are not kept. They are written with count 0; on reading,
    // a count of 3 skips six 32-bit values.
    for (int list = 0; list < 14; ++list) {
        const int32_t n = s.countI32(0, 8);
        for (int32_t i = 0; i < 2 * n && s.ok(); ++i)
            s.skipI32();
    }
    // This flag goes to the context, not the player, so the caller must pick it up before the next
    // record overwrites it.
    s.boolean(context.excluded);
    s.boolean(now.noTrade);
    s.boolean(now.noMovement);
    s.i32(now.key);
    s.i32(now.nextKey);
    s.u16(p.JuniorStatus);
    s.boolean(p.UnrestrictedAtEnd);
    {
        // The development bias (0-5; 99 and 0 not set) lives in the player's spare stored value.
        int32_t bias = p.StoredValueD;
        s.i32(bias);
        // Clamping comes before the narrowing to 16 bits: -1 becomes 0 instead of 65535.
        if (!s.writing())
            p.StoredValueD = uint16_t(std::clamp(bias, 0, int32_t(kDevelopmentBiasNotSet)));
    }
    // The opening-day variant has its own field order, with number, state and rights ahead of the
    // salaries, so the two variants cannot share one transfer function.
    clubOfVariant(s, opening);
    s.u16(opening.jersey);
    s.boolean(opening.active);
    s.i32List(opening.rights);
    salaries(s, opening);
    s.i32(opening.league);
    s.i32(opening.key);
    s.i32(opening.nextKey);
    s.boolean(opening.noTrade);
    s.boolean(opening.noMovement);
    s.skipBool();
    s.u16(p.Professionalism);
    bool entryLevel = false;
    uint16_t ethnicity = uint16_t(p.faceEthnicity);
    // Present by the world year the database was written for: the historical start reads the same file as the
    // others, so the start cannot decide the layout.
    if (context.worldYear == 2015) {
        // Both fields exist only for world year 2015, so the context must carry the same year for
        // reading as it did for writing.
        s.u16(ethnicity);
        s.boolean(entryLevel);
    }
    s.boolean(context.hallOfFame);
    // After a failed read the chosen variant is not applied, but the fields moved directly into
    // the player have already changed.
    if (s.writing() || !s.ok())
        return;

    // The applied variant: club, organisation, career, number, contract and rights.
    const ContractFields& applied = current ? now : opening;
    p.teamId = applied.team;
    p.FranchiseId = applied.organisation;
    // When only one of team and organisation is given, it fills the other: team -1 with
    // organisation 12 puts him in team 12, and team 12 with organisation -1 makes 12 his
    // organisation.
    if (applied.team == -1 && applied.organisation >= 0)
        p.teamId = applied.organisation;
    else if (applied.team >= 0 && applied.organisation == -1)
        p.FranchiseId = applied.team;
    p.retired = !applied.active;
    p.JerseyNumber = applied.jersey;
    p.DefaultNumber = applied.jersey;
    ContractFields created = applied;
    // The contract follows the record's own organisation. One that was only filled in from the
    // team above does not lead to a contract.
    created.organisation = applied.organisation >= 0 ? applied.organisation : -1;
    // The entry-level flag overrides the stored type with 1. It stays false for world years other
    // than 2015.
    applyContract(p, created, entryLevel ? uint16_t(1) : type);
    // Values above 5 are ignored and the face the player already had is kept.
    if (ethnicity <= 5 && context.worldYear == 2015)
        p.faceEthnicity = ethnicity;
}

// Reads or writes one staff member. Team, job and listing are held in locals until the whole
// record is in, because the opening-day values come after the current ones.
void transferStaff(Stream& s, CPersonal& m, RecordContext& context, const QList<CTeam*>& teams)
{
    const bool current = !context.openingDay;
    s.i32(m.id);
    personNames(s, m, context);
    birthDate(s, m, true);
    s.u16(m.nation);
    s.u16(m.secondNation);
    s.i32(m.birthCity);
    s.skipI32();
    s.i32(m.personValue1);
    int32_t team = m.teamId;
    s.i32(team);
    bool listed = true;
    s.boolean(listed);
    s.i32(m.personValue2);
    s.i32(m.personValue4);
    s.u16(m.reputation);
    s.skipU16();
    for (uint16_t* v : {&m.patience, &m.negotiating, &m.offensivePreference, &m.playerManagement,
                        &m.physicalPreference, &m.evaluateAbilities, &m.evaluatePotential, &m.coachingForwards,
                        &m.coachingDefense, &m.coachingGoalies, &m.coachingProspects})
        s.u16(*v);
    int32_t job = m.job;
    // Jobs 0 and 1 use the first list. This looks at the job the person has now, which matters
    // only for writing.
    s.i32(job);
    // Season records: one list for general managers, one for every other job; each record nine values.
    const bool managerJob = m.job == 0 || m.job == 1;
    // Null entries are left out first, so the count written matches the records that follow.
    QList<StaffSeasonRecord*> own;
    if (s.writing())
        for (StaffSeasonRecord* r : qAsConst(m.seasonRecords))
            if (r)
                own.append(r);
    QVector<uint16_t> lists[2];
    for (int list = 0; list < 2; ++list) {
        // One list carries the person's records and the other is written with count 0. Reading
        // takes both, since the job that decides between them is not settled yet.
        const bool mine = s.writing() && (list == 0) == managerJob;
        const int32_t k = s.countU16(mine ? own.size() : 0, 18);
        s.skipI32();
        for (int32_t i = 0; i < k && s.ok(); ++i) {
            uint16_t v[9] = {};
            if (s.writing()) {
                const StaffSeasonRecord& r = *own.at(i);
                const uint16_t values[9] = {r.year,   r.teamId, r.gamesPlayed,         r.wins,
                                            r.losses, r.ties,   r.overtimeLosses,      uint16_t(r.fired ? 1 : 0),
                                            uint16_t(r.champion ? 1 : 0)};
                std::copy(values, values + 9, v);
            }
            for (uint16_t& value : v)
                s.u16(value);
            // The records are laid end to end, nine values each, so record i starts at position 9
            // * i.
            lists[list] += QVector<uint16_t>(v, v + 9);
        }
    }
    s.i32(m.scoutingRegionId);
    s.i32(m.scoutingStateId);
    s.u16(m.financialPatience);
    // When writing, the opening-day listing, job and team repeat the current ones.
    bool openingListed = listed;
    s.boolean(openingListed);
    int32_t openingJob = job;
    s.i32(openingJob);
    int32_t openingTeam = team;
    s.i32(openingTeam);
    s.u16(m.jobHistoryCount);
    {
        QVector<int32_t> history = m.jobHistory.toVector();
        s.i32List(history);
        if (!s.writing()) {
            m.jobHistory = history.toList();
            noteJobHistoriesChanged();
        }
    }
    s.u16(m.offensiveSkills);
    s.u16(m.defensiveSkills);
    s.u16(m.physicalTraining);
    uint16_t ethnicity = uint16_t(m.faceEthnicity);
    s.u16(ethnicity);
    s.u16(m.storedWord7);
    if (s.writing() || !s.ok())
        return;

    if (current) {
        m.teamId = team;
        m.job = job;
        context.listed = listed;
    } else {
        m.teamId = openingTeam;
        // An opening job outside 0 to 7 falls back to the current job, so -1 beside a current job
        // of 3 gives 3.
        m.job = openingJob >= 0 && openingJob <= 7 ? openingJob : job;
        context.listed = openingListed;
    }
    // Must come after the job is set: someone who is in job 0 on opening day but in job 3 now gets
    // the first list for the opening variant and the second for the current one.
    const QVector<uint16_t>& records = lists[(m.job == 0 || m.job == 1) ? 0 : 1];
    for (int i = 0; i + 8 < records.size(); i += 9) {
        auto* r = new StaffSeasonRecord;
        r->year = records.at(i);
        r->teamId = records.at(i + 1);
        // The league is the one the team has now, not that of the season, and it keeps its default
        // when the team id has no team.
        if (r->teamId < teams.size() && teams.at(r->teamId))
            r->leagueId = uint16_t(teams.at(r->teamId)->leagueId);
        r->gamesPlayed = records.at(i + 2);
        r->wins = records.at(i + 3);
        r->losses = records.at(i + 4);
        r->ties = records.at(i + 5);
        r->overtimeLosses = records.at(i + 6);
        // Points, manager of the year, game kind and job are not in the record. They get fixed
        // values, and the job is the applied one for all seasons.
        r->points = 0;
        r->fired = records.at(i + 7) == 1;
        r->champion = records.at(i + 8) == 1;
        r->managerOfYear = false;
        r->gameKind = 1;
        r->job = uint16_t(m.job);
        m.seasonRecords.append(r);
    }
    if (context.worldYear == 2015 && ethnicity <= 5)
        m.faceEthnicity = ethnicity;
    // Runs last, when the stored ratings and the final job are in place.
    m.GenerateMissingRatings(true);
}

}  // namespace master
