// The team editor's record: loading it from a club, its arena rows and pick tables, checking it and saving it.
#include "commands/team_edit.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtGui/QImage>

namespace {

// Copies a club into an editor record and writes the record back, together with its arena, draft
// pick owners, colours and the picture files that depend on name and colour. Saving loads a fresh
// record and checks the differences before it writes anything. Pick rows are matched with stored
// ones by position, so both must be built in the same order. File names come from the club's
// current data, so the old names are collected before the new name is set.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamEditScreen", text);
}

const CLeague* leagueOf(const CTeam& team)
{
    return CLeague::get(team.GetLeagueId());
}

// Table 0 is the league's first draft; any other value reads the second set of pick owners.
int pickOwner(const CTeam& team, int table, int year, int round)
{
    return table == 0 ? team.GetPickOwner(year, round) : team.GetPickTwoOwner(year, round);
}

}  // namespace

// Returns a reference, so the same mapping serves for reading and for writing. Targets 3 to 7 are
// the uniform colours 0 to 4, and any number not listed also ends at the last uniform colour.
QColor& teamEditColour(CTeam& team, int target)
{
    switch (target) {
    case 0: return team.primaryColour;
    case 1: return team.secondaryColour;
    case 2: return team.textColour;
    case 3: return team.defaultUniformColours[0];
    case 4: return team.defaultUniformColours[1];
    case 5: return team.defaultUniformColours[2];
    case 6: return team.defaultUniformColours[3];
    default: return team.defaultUniformColours[4];
    }
}

// An index without an arena returns the rows as they are by default, with the arena flag not set
// here.
TeamArenaRows teamArenaRows(int arenaIndex)
{
    TeamArenaRows rows;
    if (const Arena* arena = Arena::get(arenaIndex)) {
        rows.arena = true;
        rows.name = arena->GetName();
        rows.capacity = arena->capacity;
        rows.quality = arena->quality;
        rows.luxuryBoxes = arena->extraCapacity;
    }
    return rows;
}

// Gives the first year whose picks can still be edited. A draft dated in 2030 gives 2030 until its
// day; on the day itself it gives 2031 once a round or pick has been made or the draft is
// finished, and after that day 2031 in any case.
int teamPickFirstYear(const Draft& draft)
{
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    const bool underWay = draft.m_bFinished || draft.m_nRound > 0 || draft.m_nPick > 0;
    int year = draft.GetDate().year();
    if (draft.GetDate() < today || (draft.GetDate() == today && underWay))
        ++year;
    return year;
}

// Null when the club has no league, which leaves that pick table empty in the record.
const Draft* teamEditDraft(const CTeam& team, int table)
{
    const CLeague* league = leagueOf(team);
    if (!league)
        return nullptr;
    return Draft::get(table == 0 ? league->GetDraftIndex() : league->GetSecondDraftIndex());
}

// Lists the active clubs of the same league by their index in the team list, the club itself
// included if active. A club without a league gets an empty list, so no pick of it can be given
// away.
QVector<int> teamPickOwnerChoices(const CTeam& team)
{
    QVector<int> clubs;
    for (int i = 0; i < g_TeamList.size(); ++i) {
        const CTeam* other = g_TeamList.at(i);
        if (other && other->IsActive() && other->GetLeagueId() == team.GetLeagueId() && team.GetLeagueId() >= 0)
            clubs.append(i);
    }
    return clubs;
}

// An unknown club gives a record with valid still false, which saveTeamEdit refuses.
TeamEditRecord loadTeamEdit(int teamId)
{
    TeamEditRecord r;
    CTeam* team = CTeam::get(teamId);
    if (!team)
        return r;
    r.valid = true;
    r.teamId = teamId;
    r.name = team->name;
    r.nickname = team->nickname;
    r.abbreviation = team->displayAbbreviation;
    r.nickFirst = team->nicknameFirst;
    r.alwaysNick = team->shownByNickname;
    if (const City* city = City::get(team->cityId))
        r.city = city->GetFullName();
    r.market = team->market;
    r.fanLoyalty = team->fans;
    r.arenaIndex = team->arenaId;
    r.averageAttendance = team->averageHomeAttendance;
    r.arena = teamArenaRows(team->arenaId);
    for (int c = 0; c < kTeamEditColours; ++c)
        r.colours[c] = teamEditColour(*team, c);
    const CLeague* league = leagueOf(*team);
    // A club without a league, or in a generic one, has its economy part hidden.
    r.economyShown = league && !league->m_bGeneric;
    for (int table = 0; table < 2; ++table) {
        const Draft* draft = teamEditDraft(*team, table);
        if (!draft)
            continue;
        const int first = teamPickFirstYear(*draft);
        // Rows run year by year and round by round over three years. With seven rounds, round 2 of
        // the second year is at index 8. saveTeamEdit depends on this order.
        for (int k = 0; k < 3; ++k)
            for (int round = 1; round <= draft->m_nRounds; ++round)
                r.picks[table].append({first + k, round, pickOwner(*team, table, first + k, round)});
    }
    return r;
}

namespace {

struct UniformFiles
{
    QStringList jersey;  // in the game's jersey picture folder
    QStringList helmet;  // in its helmet picture folder
};

// Collects the names of the picture files as the club's data gives them now, so a call before and
// one after a rename return different lists.
UniformFiles uniformFiles(const CTeam& team)
{
    return {{team.GetJerseyFileName(true), team.GetJacketFileName()},
            {team.GetHelmetFileName(true, false, false, false), team.GetHelmetFileName(true, false, false, true),
             team.GetCapFileName()}};
}

// Does nothing without a folder and skips empty names, which would otherwise point at the folder
// itself. The result of each removal is ignored, so a file that was never drawn is no problem.
void removeFiles(const QDir* folder, const QStringList& names)
{
    if (!folder)
        return;
    for (const QString& name : names)
        if (!name.isEmpty())
            QFile::remove(folder->filePath(name));
}

}  // namespace

// Everything up to the pick check can refuse and leaves the club unchanged. After that the save
// always completes, and problems with the city or logo file become notes.
EditSaveResult saveTeamEdit(const TeamEditRecord& r)
{
    EditSaveResult result;
    CTeam* team = CTeam::get(r.teamId);
    if (!team || !r.valid) {
        result.error = tr("There is no club %1 to save.").arg(r.teamId);
        return result;
    }
    // Taken before any write; both the checks and the pick writing further down compare with it.
    const TeamEditRecord stored = loadTeamEdit(r.teamId);
    struct Range
    {
        const char* field;
        int value;
        int stored;
        int minimum;
        int maximum;
    };
    // For another arena the stored value is set to -1, so its numbers count as newly typed. A
    // capacity of 120000 already stored passes while the arena stays the same, but is refused
    // together with a change of arena.
    const Range ranges[] = {
        {"Market Size", r.market, stored.market, 0, 5},
        {"Fan Loyalty", r.fanLoyalty, stored.fanLoyalty, 0, 4},
        {"Average Attendance", r.averageAttendance, stored.averageAttendance, 0, 30000},
        {"Capacity", r.arena.capacity, r.arenaIndex == stored.arenaIndex ? stored.arena.capacity : -1, 0, 100000},
        {"Quality", r.arena.quality, r.arenaIndex == stored.arenaIndex ? stored.arena.quality : -1, 0, 5},
        {"Luxury Boxes", r.arena.luxuryBoxes, r.arenaIndex == stored.arenaIndex ? stored.arena.luxuryBoxes : -1, 0,
         500},
    };
    for (const Range& range : ranges)
        if (range.value != range.stored && (range.value < range.minimum || range.value > range.maximum)) {
            result.error = tr("%1 must lie between %2 and %3; %4 was not saved.")
                               .arg(tr(range.field))
                               .arg(range.minimum)
                               .arg(range.maximum)
                               .arg(range.value);
            return result;
        }
    // An index of -1 means no arena and is allowed.
    if (r.arenaIndex != stored.arenaIndex && r.arenaIndex != -1 && !Arena::get(r.arenaIndex)) {
        result.error = tr("Arena names no arena.");
        return result;
    }
    // Its logo and uniform files are named after it: a club without a name would share them with every other.
    if (r.name != stored.name && r.name.trimmed().isEmpty()) {
        result.error = tr("A club needs a name; nothing was saved.");
        return result;
    }
    const QVector<int> owners = teamPickOwnerChoices(*team);
    for (int table = 0; table < 2; ++table)
        for (int n = 0; n < r.picks[table].size(); ++n) {
            const TeamPickRow& row = r.picks[table].at(n);
            // An owner that was there before is accepted even if he is no longer among the
            // choices, for example a club that is not active now.
            const bool unchanged = n < stored.picks[table].size() && stored.picks[table].at(n).owner == row.owner;
            if (!unchanged && !owners.contains(row.owner)) {
                const CTeam* other = CTeam::get(row.owner);
                result.error = tr("The %1 pick of round %2 can go to a club of the same league only; %3 is not one.")
                                   .arg(row.year)
                                   .arg(row.round)
                                   .arg(other ? other->GetFullName(-1) : QString::number(row.owner));
                return result;
            }
        }

    // The uniform picture files carry the club's name: those of the name before this save are the ones on disk.
    const UniformFiles before = uniformFiles(*team);
    QString logoBefore;
    // Must be read before the name is set, as the logo's file name follows from it.
    team->GetLogoFileName(logoBefore, true);
    // A text left as shown keeps what is stored (an unset text stays unset, not empty).
    auto setText = [](QString& field, const QString& text) {
        if (field != text)
            field = text;
    };
    setText(team->name, r.name);
    setText(team->nickname, r.nickname);
    setText(team->displayAbbreviation, r.abbreviation);
    team->nicknameFirst = r.nickFirst;
    team->shownByNickname = r.alwaysNick;
    // The logo is found by the club's name: a renamed club takes its logo file along, rather than have a random one
    // drawn at the next load while its own lies under the old name.
    QString logoAfter;
    // The same call as before, now with the new name; a difference shows that the logo file has to
    // move.
    team->GetLogoFileName(logoAfter, true);
    if (logoAfter != logoBefore) {
        // Two clubs of one name share their logo and uniform files: the user hears it, as the name is his to keep.
        for (const CTeam* other : qAsConst(g_TeamList)) {
            // Declared inside the loop so that it is empty again for each club; the club itself
            // and empty list places are then skipped by the test below.
            QString otherLogo;
            if (other && other != team)
                other->GetLogoFileName(otherLogo, true);
            if (!otherLogo.isEmpty() && otherLogo == logoAfter) {
                result.notes << tr("%1 is the name of another club too: the two show the same logo and uniforms.")
                                    .arg(team->GetFullName(-1));
                // One note is enough, however many clubs share the name.
                break;
            }
        }
    }
    if (logoAfter != logoBefore && g_DATABASE && g_DATABASE->m_pTeamLogoDir) {
        const QDir& logos = *g_DATABASE->m_pTeamLogoDir;
        // Renames only when the old file exists and the new name is free, so another club's logo
        // is never overwritten. Finding nothing to rename gives no note; only a failed rename
        // does.
        if (logos.exists(logoBefore) && !logos.exists(logoAfter) &&
            !QFile::rename(logos.filePath(logoBefore), logos.filePath(logoAfter)))
            result.notes << tr("The logo file %1 could not be renamed to %2.").arg(logoBefore, logoAfter);
    }
    if (r.city != stored.city) {
        bool found = false;
        // The full name must match exactly, and the first city that fits wins. Without a match the
        // stored city stays.
        for (int c = 0; c < g_CityList.size() && !found; ++c)
            if (g_CityList.at(c)->GetFullName() == r.city) {
                team->cityId = c;
                found = true;
            }
        if (!found)
            result.notes << tr("No city is called \"%1\": the club's city stays %2.")
                                .arg(r.city, stored.city.isEmpty() ? tr("unset") : stored.city);
    }
    team->market = uint16_t(r.market);
    team->fans = uint16_t(r.fanLoyalty);
    team->arenaId = r.arenaIndex;
    team->averageHomeAttendance = r.averageAttendance;
    // These values belong to the arena object, not to the club, so every club with the same arena
    // index sees them. The arena is looked up by the new index: the numbers go to the newly chosen
    // arena and the old one stays as it was.
    if (Arena* arena = Arena::get(r.arenaIndex)) {
        setText(arena->name, r.arena.name);
        arena->capacity = r.arena.capacity;
        arena->quality = uint16_t(r.arena.quality);
        arena->extraCapacity = uint16_t(r.arena.luxuryBoxes);
    }
    for (int table = 0; table < 2; ++table)
        for (int n = 0; n < r.picks[table].size(); ++n) {
            const TeamPickRow& row = r.picks[table].at(n);
            // Skips rows that already have this owner, so only picks that changed hands are
            // written.
            if (n < stored.picks[table].size() && stored.picks[table].at(n).owner == row.owner)
                continue;
            if (table == 0)
                team->SetPickOwner(row.year, row.round, int16_t(row.owner));
            else
                team->SetPickTwoOwner(row.year, row.round, int16_t(row.owner));
        }
    bool recoloured = false;
    bool helmetRecoloured = false;
    bool jerseyRecoloured = false;
    for (int c = 0; c < kTeamEditColours; ++c)
        if (r.colours[c].isValid() && r.colours[c] != teamEditColour(*team, c)) {
            teamEditColour(*team, c) = r.colours[c];
            recoloured = true;
            // The flags add up over the loop, so that below only the kinds of picture whose
            // colours changed are deleted.
            helmetRecoloured = helmetRecoloured || c == kHelmetMainColour || c == kHelmetSecondColour;
            jerseyRecoloured = jerseyRecoloured || c >= kJerseyMainColour;
        }
    if (recoloured && g_DATABASE) {
        // The faces of its players and staff wear the uniform: they are drawn again, and the game's cached
        // uniform pictures in the old colours go, so that the face system draws them anew.
        g_DATABASE->MarkTeamFacesChanged(team);
        // The name may have changed in this same save, so files under both the old and the new
        // name are removed.
        const UniformFiles after = uniformFiles(*team);
        if (jerseyRecoloured)
            removeFiles(g_DATABASE->m_pJerseyPicsDir, before.jersey + after.jersey);
        if (helmetRecoloured)
            removeFiles(g_DATABASE->m_pHelmetPicsDir, before.helmet + after.helmet);
    }
    // Kept apart from the block above because the pictures held in memory must go even when no
    // database is loaded.
    if (recoloured) {
        // The uniform pictures drawn in the old colours are drawn again when next shown.
        for (auto& picture : team->uniformPixmaps)
            picture.reset();
        for (uint32_t& texture : team->uniformTextures)
            texture = 0;
    }
    result.saved = true;
    return result;
}
