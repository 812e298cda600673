// The imported records taken into the world's lists, and every reference between them rewritten to the world's
// indexes through the maps of old position to new index.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>
#include <cstdint>

class ProgressSink;

namespace master {

class MasterImport;

// Lists of (old position, new index), in ascending old position; a new index never exceeds its old position.
using IndexMap = QList<QPair<int32_t, int32_t>>;

struct IndexMaps
{
    IndexMap leagues, rules, teams, tournaments, players, retiredPlayers;
    QVector<int32_t> arenas;  // new index by old position, -1 not taken
    bool historical = false;  // the historical start's world (its references to what was not taken are cut)
};

// Through the map: the new index of an old value, or the value itself when no pair names it.
int32_t mapped(const IndexMap& map, int32_t value);
// The new index of an old value, or `unmatched` when no pair names it.
int32_t mappedOr(const IndexMap& map, int32_t value, int32_t unmatched);

// Cleans the links between the imported records and takes them into the world's lists. Every start but the
// historical one: active players to g_PlayerList, retired ones to g_RetiredPlayerList, every club, arena,
// tournament and league of the running world with its rules, and the listed staff (the historical leagues and
// what belongs to them stay out). The historical start: selectHistoricalWorld. What is taken leaves the import's
// lists, and the world's lists are no longer the import's to clear; what is not taken stays there. The
// references still hold old positions: remapWorldIds rewrites them.
IndexMaps selectImportedWorld(MasterImport& import);

// The historical start's world (after the links are cleaned): the two leagues of the historical rules with every
// historical rules record, the clubs that played a season in either, the playoffs of the rules taken, the players
// of those clubs (without club), every arena and the listed staff; every club in the first league.
void selectHistoricalWorld(MasterImport& import, IndexMaps& maps);

// Rewrites every reference of the world's records through the maps. Returns the player loop's last progress
// value (the schedules' progress step follows it).
int remapWorldIds(const IndexMaps& maps, ProgressSink& progress);

// The league-detail page's work on the world: the selection and the remapping under one progress run of
// (players / 100 + 5) steps. Returns the player loop's last progress value.
int takeImportedWorld(MasterImport& import, ProgressSink& progress);

}  // namespace master
