// The world-data tool's tables of kinds: player templates, roles, tactics, tactic templates and injury types.
#include "world_data.h"

#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "source_rows.h"
#include "world/injury_type.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace world_data {

namespace {

// Requirement slots 0-20 of a role's attribute tables, by the names the roles table uses.
const char* const kRequirementNames[PlayerRole::kStoredSlots] = {
    "screening", "getting_open", "passing", "puckhandling", "shooting_accuracy", "shooting_range",
    "offensive_read", "checking", "faceoffs", "hitting", "positioning", "shot_blocking", "stickchecking",
    "defensive_read", "acceleration", "agility", "balance", "speed", "stamina", "strength", "fighting"};

// The key attributes 0-40 a role rating can name, in the rating's order.
const char* const kKeyNames[41] = {
    "acceleration", "agility", "balance", "speed", "stamina", "strength", "fighting", "reflexes",
    "goalie_stamina", "screening", "getting_open", "passing", "puckhandling", "shooting_accuracy",
    "shooting_range", "offensive_read", "checking", "faceoffs", "hitting", "positioning", "shot_blocking",
    "stickchecking", "defensive_read", "g_positioning", "g_passing", "g_pokecheck", "blocker", "glove",
    "rebound", "recovery", "g_puckhandling", "low_shots", "g_skating", "bravery", "aggression",
    "determination", "teamplayer", "leadership", "professionalism", "temperament", "mental_toughness"};

// Linear search by exact, case-sensitive match. The position found is itself the stored number, so
// the order of a name table is part of the data: moving an entry changes what existing rows mean.
// Gives -1 for an unknown name, which callers must test before using the result.
int indexOf(const char* const* names, int count, const QString& name)
{
    for (int i = 0; i < count; ++i)
        if (name == QLatin1String(names[i]))
            return i;
    return -1;
}

}  // namespace

// Each record joins g_PlayerTemplateList before its fields are read and checked, and the readers
// below follow the same pattern. When a reader returns false, its list still holds the rows read
// so far, with the last one possibly half filled, so callers must not treat the list as complete.
bool readPlayerTemplates(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("templates.csv"), {"name", "number", "text"}))
        return false;
    // Names already seen in this table. The comparison is exact, so two names that differ only in
    // case count as different templates.
    QSet<QString> names;
    for (int r = 0; r < rows.count(); ++r) {
        auto* tmpl = new PlayerTemplate;
        g_PlayerTemplateList.append(tmpl);
        if (!rows.nonEmpty(r, "name"))
            return false;
        tmpl->name = rows.text(r, "name");
        if (names.contains(tmpl->name))
            return rows.fail(r, QStringLiteral("the template \"%1\" is there twice").arg(tmpl->name));
        names.insert(tmpl->name);
        tmpl->text = rows.text(r, "text");
        if (!rows.field(r, "number", 0, 65535, tmpl->number))
            return false;
        // Values are numbered from 1 up to and including kValueCount, and SetValue takes the same
        // number. The underscore in the suffix matters: "_3" matches a column ending in "_3" but
        // not one ending in "_13".
        for (int n = 1; n <= PlayerTemplate::kValueCount; ++n) {
            // Value columns are named "<attribute>_<number>", so the table reads without the record's layout at hand.
            const QByteArray column = rows.columnEndingWith(QStringLiteral("_%1").arg(n));
            if (column.isEmpty())
                return rows.fail(r, QStringLiteral("no column for value %1").arg(n));
            uint16_t value = 0;
            if (!rows.field(r, column.constData(), 0, 20, value))
                return false;
            tmpl->SetValue(n, value);
        }
    }
    return true;
}

// Must run before readTactics, which takes its valid categories and role numbers from the list
// filled here.
bool readPlayerRoles(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    // The "effects" column is not among the names asked for here, because the last loop over a row
    // treats it as optional.
    if (!rows.open(folder, QStringLiteral("roles.csv"),
                   {"id", "name", "positions", "category_a", "category_b", "key_attribute", "key_threshold",
                    "requirements", "description", "effect"}))
        return false;
    // The id is read with r as both its lowest and highest value, so row 0 must carry id 0, row 1
    // id 1 and so on; a gap, a duplicate or a reordered row is refused. The id equals the position
    // in the list only if the list was empty at the start.
    for (int r = 0; r < rows.count(); ++r) {
        auto* role = new PlayerRole;
        g_PlayerRoleList.append(role);
        // Lines and players name roles by their position in the list.
        if (!rows.field(r, "id", r, r, role->id) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "category_a", 1, 99, role->category_a) ||
            !rows.field(r, "category_b", 0, 99, role->category_b) ||
            !rows.field(r, "key_threshold", 0, 20, role->key_threshold))
            return false;
        role->name = rows.text(r, "name");
        role->description = rows.text(r, "description");
        role->effect = rows.text(r, "effect");
        // Key attributes and requirement slots are numbered differently: "speed" is 3 in kKeyNames
        // but 17 in kRequirementNames. The two results must not be swapped.
        const int key = indexOf(kKeyNames, 41, rows.text(r, "key_attribute"));
        if (key < 0)
            return rows.fail(r, QStringLiteral("\"%1\" is no key attribute").arg(rows.text(r, "key_attribute")));
        // The negative result has already returned above; cast to uint16_t, -1 would have become
        // 65535.
        role->key_attribute = uint16_t(key);
        // Skipping empty parts makes repeated spaces harmless, and a cell of nothing but spaces
        // ends up as an empty list, which is refused.
        const QStringList positions = rows.text(r, "positions").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (positions.isEmpty())
            return rows.fail(r, QStringLiteral("the role has no position"));
        // Flags are only ever switched on, so "LW RW" sets forward flags 0 and 2, and naming a
        // position twice changes nothing. Codes must be in capitals.
        for (const QString& position : positions) {
            if (position == QLatin1String("LW"))
                role->forward_position_flags[0] = true;
            else if (position == QLatin1String("C"))
                role->forward_position_flags[1] = true;
            else if (position == QLatin1String("RW"))
                role->forward_position_flags[2] = true;
            else if (position == QLatin1String("D"))
                role->defence_flag = true;
            else
                return rows.fail(r, QStringLiteral("\"%1\" is no position (LW, C, RW, D)").arg(position));
        }
        // "speed:14" stores 14 in attribute_table_b[17]. An empty cell runs the loop zero times
        // and is accepted. If an attribute is named twice, the later value replaces the earlier
        // one.
        for (const QString& item : rows.text(r, "requirements").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = item.split(QLatin1Char(':'));
            bool ok = false;
            // Without exactly one colon the number is never parsed, so ok stays false and the item
            // is refused below, as are "speed" and "speed:1:2".
            const int value = parts.size() == 2 ? parts.at(1).toInt(&ok) : 0;
            const int slot = parts.size() == 2 ? indexOf(kRequirementNames, PlayerRole::kStoredSlots, parts.at(0)) : -1;
            if (slot < 0 || !ok || value < 1 || value > 20)
                return rows.fail(r, QStringLiteral("\"%1\" is not attribute:value with a value from 1 to 20").arg(item));
            role->attribute_table_b[slot] = value;
        }
        // What the role does on the ice, apart from what it asks of a player: small changes to the game values of
        // the player who fills it, added every play step. A table without the column gives roles no effects.
        for (const QString& item : rows.text(r, "effects").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Same form as a requirement, but the number is a signed change: "speed:-2" calls
            // setEffect(17, -2). A change of 0 is refused, so an attribute the role leaves alone
            // is simply not listed.
            const QStringList parts = item.split(QLatin1Char(':'));
            bool ok = false;
            const int value = parts.size() == 2 ? parts.at(1).toInt(&ok) : 0;
            const int slot = parts.size() == 2 ? indexOf(kRequirementNames, PlayerRole::kStoredSlots, parts.at(0)) : -1;
            if (slot < 0 || !ok || value < -5 || value > 5 || value == 0)
                return rows.fail(r, QStringLiteral("\"%1\" is not attribute:change with a change from -5 to 5").arg(item));
            role->setEffect(slot, value);
        }
    }
    return true;
}

// Needs g_PlayerRoleList to be filled first. With no roles the category set is empty, and any unit
// category would be refused.
bool readTactics(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("tactics.csv"),
                   {"id", "name", "type", "style1", "style2", "unit_categories", "ideal_roles", "suitable_roles",
                    "zone_entry", "shot_or_pass", "physical", "forechecking", "description"}))
        return false;
    // Collects the categories carried by at least one role, so that a tactic cannot ask for a
    // place no role fits. A category_b of 0 means the role has no second category and is left out.
    QSet<int32_t> categories;
    for (const PlayerRole* role : qAsConst(g_PlayerRoleList)) {
        categories.insert(role->category_a);
        if (role->category_b > 0)
            categories.insert(role->category_b);
    }
    // Role numbers are list positions starting at 0, so 30 roles allow 0 to 29.
    const int64_t lastRole = int64_t(g_PlayerRoleList.size()) - 1;
    for (int r = 0; r < rows.count(); ++r) {
        auto* tactic = new CTactic;
        g_TacticList.append(tactic);
        if (!rows.field(r, "id", r, r, tactic->id) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "type", TACTIC_OFFENCE, TACTIC_PENALTY_KILL, tactic->tacticType) ||
            !rows.field(r, "style1", 0, 9, tactic->style1) || !rows.field(r, "style2", 0, 9, tactic->style2) ||
            !rows.field(r, "zone_entry", 0, 2, tactic->zoneEntry) ||
            !rows.field(r, "shot_or_pass", 0, 2, tactic->shotOrPass) ||
            !rows.field(r, "physical", 0, 2, tactic->physical) ||
            !rows.field(r, "forechecking", 0, 4, tactic->forechecking) ||
            !rows.numbers(r, "ideal_roles", 0, lastRole, 32, tactic->idealRoles) ||
            !rows.numbers(r, "suitable_roles", 0, lastRole, 32, tactic->suitableRoles))
            return false;
        tactic->name = rows.text(r, "name");
        tactic->description = rows.text(r, "description");
        // Empty parts are kept here, unlike in the split on spaces below. A blank unit therefore
        // keeps its place and fails the size check, instead of shifting the later units forward.
        const QStringList units = rows.text(r, "unit_categories").split(QLatin1Char('|'));
        if (units.size() != CTactic::kUnitCount)
            return rows.fail(r, QStringLiteral("\"unit_categories\" needs %1 units separated by |").arg(CTactic::kUnitCount));
        const int unitSize = tactic->tacticType == TACTIC_PENALTY_KILL ? 4 : 5;
        for (int u = 0; u < CTactic::kUnitCount; ++u) {
            // Order and repeats are kept: a category listed twice fills two places of the unit.
            for (const QString& item : units.at(u).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int category = item.toInt(&ok);
                if (!ok || !categories.contains(category))
                    return rows.fail(r, QStringLiteral("unit category \"%1\" is carried by no role").arg(item));
                tactic->unitCategories[u].append(category);
            }
            // Checked after the whole unit is read, so too few and too many are both caught. A
            // penalty-kill tactic with five categories in its second unit reports that unit 2 has
            // 5 places where the kind has 4.
            if (tactic->unitCategories[u].size() != unitSize)
                return rows.fail(r, QStringLiteral("unit %1 has %2 places where the tactic's kind has %3")
                                        .arg(u + 1).arg(tactic->unitCategories[u].size()).arg(unitSize));
        }
    }
    return true;
}

bool readTacticTemplates(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    // Ties each column to the first index of its block in settings and to its highest allowed
    // value; the lowest is 0 for all. A new setting needs an entry here and its column name in the
    // open call below.
    static const struct { const char* column; int first; int most; } kGroups[] = {
        {"zone_entry", TacticTemplate::LINE_ZONE_ENTRY, 2},   {"checking", TacticTemplate::LINE_CHECKING_EFFORT, 4},
        {"shot_or_pass", TacticTemplate::LINE_SHOT_OR_PASS, 2}, {"physical", TacticTemplate::LINE_PHYSICAL, 2},
        {"risk", TacticTemplate::LINE_RISK_TAKING, 4},          {"tempo", TacticTemplate::LINE_TEMPO, 4}};
    if (!rows.open(folder, QStringLiteral("tactic_templates.csv"),
                   {"id", "name", "zone_entry", "checking", "shot_or_pass", "physical", "risk", "tempo"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        auto* tmpl = new TacticTemplate;
        g_TacticTemplateList.append(tmpl);
        if (!rows.field(r, "id", r, r, tmpl->id) || !rows.nonEmpty(r, "name"))
            return false;
        tmpl->name = rows.text(r, "name");
        for (const auto& group : kGroups) {
            // A fresh list for each column, since its size decides below whether one value is
            // shared or each line has its own.
            QList<int32_t> values;
            if (!rows.numbers(r, group.column, 0, group.most, TacticTemplate::kLineCount, values))
                return false;
            // One value sets every line; otherwise each line has its own.
            if (values.size() != 1 && values.size() != TacticTemplate::kLineCount)
                return rows.fail(r, QStringLiteral("\"%1\" needs one value or %2")
                                        .arg(QLatin1String(group.column)).arg(TacticTemplate::kLineCount));
            for (int line = 0; line < TacticTemplate::kLineCount; ++line)
                tmpl->settings[group.first + line] = uint16_t(values.value(values.size() == 1 ? 0 : line));
        }
    }
    return true;
}

// Works in two passes: each row is checked on its own, then the finished list is checked as a
// whole, because whether an occasion is covered depends on all rows together.
bool readInjuryTypes(const QString& folder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(folder, QStringLiteral("injury_types.csv"),
                   {"id", "name", "body_part", "min_days", "max_days", "class", "occasion_weights"}))
        return false;
    for (int r = 0; r < rows.count(); ++r) {
        auto* type = new InjuryType;
        g_InjuryTypeList.append(type);
        QList<int32_t> weights;
        if (!rows.field(r, "id", r, r, type->id) || !rows.nonEmpty(r, "name") ||
            !rows.field(r, "body_part", 0, 4, type->body_part) ||
            !rows.field(r, "min_days", 1, 999, type->min_days) ||
            !rows.field(r, "max_days", 1, 999, type->max_days) ||
            !rows.field(r, "class", 0, 5, type->injury_class) ||
            !rows.numbers(r, "occasion_weights", 0, 1000, 6, weights))
            return false;
        // Equal bounds are allowed and give an injury of fixed length; 10 and 7 would be refused.
        if (type->min_days > type->max_days)
            return rows.fail(r, QStringLiteral("\"min_days\" %1 is above \"max_days\" %2").arg(type->min_days).arg(type->max_days));
        // Must come before the copy below, which reads positions 0 to 5 with at() and so relies on
        // all six being there.
        if (weights.size() != 6)
            return rows.fail(r, QStringLiteral("\"occasion_weights\" needs six weights, one per occasion"));
        type->name = rows.text(r, "name");
        for (int k = 0; k < 6; ++k)
            type->occasion_weights[k] = uint16_t(weights.at(k));
    }
    // Every occasion must be able to draw an injury in a game (classes 0-4) and one away from games (class 5).
    for (int occasion = 0; occasion < 6; ++occasion) {
        bool inGame = false;
        bool away = false;
        // A type with weight 0 for this occasion does not count towards it. For the rest, the
        // conditional picks which flag to set: class 5 sets away, any other class sets inGame.
        for (const InjuryType* type : qAsConst(g_InjuryTypeList)) {
            if (type->occasion_weights[occasion] == 0)
                continue;
            (type->injury_class == 5 ? away : inGame) = true;
        }
        // The problem is filled in directly because no single row is to blame. Occasions are
        // reported from 1. If both kinds are lacking, only classes 0 to 4 are named, and the class
        // 5 gap shows up on the next run.
        if (!inGame || !away) {
            problem = {QStringLiteral("injury_types.csv"), 0,
                       QStringLiteral("occasion %1 has no weighted injury %2").arg(occasion + 1)
                           .arg(inGame ? QStringLiteral("of class 5") : QStringLiteral("of classes 0 to 4"))};
            return false;
        }
    }
    return true;
}

}  // namespace world_data
