// The world's record files of a game folder: each file's reader and writer, and its places in the save and the load.
#include "database/world_files.h"

#include "database/database.h"
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_file_parts.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/players/retired_players_file.h"
#include "world/record_book.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/texts/text_engine.h"
#include "world/tournaments/tournament.h"
#include "world/world_file_frame.h"
#include "database/storyline_file.h"
#include "news/storyline.h"

#include <QtCore/QDataStream>

#include <algorithm>

// Describes the world's record files as a table that pairs each name with its writer, its reader,
// its progress texts and its place in the load. The save takes the table in its written order plus
// up to two files that depend on the game's state; the load takes the entries that have a place in
// its walk, sorted by that place. The readers and writers work mostly on the global world lists,
// and some readers leave a file version in a global that a later reader is given, so the load
// order carries dependencies. Smaller helpers tell which files qualify for encoding aside and hand
// over trade history that was read separately.
const QString kTmp = QStringLiteral("tmp_");
const QString kStorylinesFileName = QStringLiteral("storylines.dat");
const QString kTextStateFileName = QStringLiteral("text_state.dat");
const QString kOngoingStoriesFileName = QStringLiteral("storyline_stories.dat");

FolderKnownWhole g_folderKnownWhole;

// The result refers either to the global settings or into the caller's optional, so the optional
// has to live as long as the reference is used. It is filled with default settings only when there
// are no global ones.
const GameSettings& settingsToSave(std::optional<GameSettings>& defaults)
{
    if (g_GameSettings)
        return *g_GameSettings;
    return defaults.emplace();
}

namespace {

// The writer stores this number in the file's frame and the reader hands it to the frame check, so
// both sides change together when the record layout does.
constexpr int32_t kCentralScoutingVersion = 7;

// Central scouting: per league the number of its central scouts, then their staff records.
bool writeCentralScouting(QDataStream& out)
{
    writeWorldFileFrame(out, kCentralScoutingVersion, int32_t(g_LeagueList.size()));
    // Stands in for a null scout, so that the number of records always equals the count written
    // before them. A null league likewise writes a count of 0, which keeps block number and league
    // index the same.
    const CPersonal blank;
    for (const CLeague* league : g_LeagueList) {
        const QList<CPersonal*> scouts = league ? league->m_lCentralScouts : QList<CPersonal*>();
        out << int32_t(scouts.size());
        for (const CPersonal* scout : scouts)
            (scout ? *scout : blank).Save(out);
    }
    return streamOk(out);
}

bool readCentralScouting(QDataStream& in)
{
    const QString name = QStringLiteral("central_scouting.dat");
    WorldFileFrame frame;
    if (!readWorldFileFrame(in, name, 0, kCentralScoutingVersion, 4, frame))
        return false;
    // The read of leagues.dat fills the same global. Central scouting comes later in the walk (26
    // against 15), so from here on the value is the one of this file.
    g_iLeagueFileVersion = frame.version;
    // A file of more leagues than the world's reads the blocks of the leagues there are; the rest is read past
    // and traced.
    if (frame.count > g_LeagueList.size() && g_trace_mode)
        writeTraceLine(QStringLiteral("Load Central Scouting - %1 blocks for %2 leagues ")
                           .arg(frame.count)
                           .arg(g_LeagueList.size()));
    // The loop follows the file's count, not the world's. With 12 blocks and 10 leagues, blocks 10
    // and 11 find no league and are read past; with fewer blocks than leagues, the remaining
    // leagues are not touched.
    for (int32_t i = 0; i < frame.count; ++i) {
        const int32_t n = readCount(in, 4);
        // The stream is tested before the count is used, so a file that ends early is reported
        // with the number of the block where it broke off.
        if (!streamOk(in))
            return worldFileFailure(name, QStringLiteral("damaged block %1").arg(i));
        // value() gives nullptr for an index past the end, where at() would not allow one. Empty
        // league slots and surplus blocks therefore take the same path.
        CLeague* league = g_LeagueList.value(i, nullptr);
        // The block of an empty league slot is read past and its scouts dropped.
        QList<CPersonal*> dropped;
        // The records must be read even when nobody takes them, because the next block starts
        // right behind them in the stream.
        if (!readWorldRecords(in, name, n, league ? league->m_lCentralScouts : dropped,
                              [&in](CPersonal& scout) { scout.Load(in); }))
            return false;
        if (!league && !dropped.isEmpty() && g_trace_mode)
            writeTraceLine(QStringLiteral("Load Central Scouting - league %1 -> NULL ").arg(i));
        // The scouts of a real league belong to its own list and this one is then empty, so only
        // records without a league are deleted.
        qDeleteAll(dropped);
    }
    return true;
}


using Stream = QDataStream;

// The save's side of a file: its progress report and writer.
struct Saved {
    // Files that report no progress of their own carry step 0 and an empty text.
    int step;
    const char* text;
};
// The load's side: its place in the walk (-1: not walked), its progress report, and whether only a saved game holds
// it.
struct Loaded {
    int order;
    int step;
    const char* text;
    bool savedOnly;
};
// The order of -1 makes the load list leave the entry out, which is why entries using this can go
// without a reader.
constexpr Loaded kNotWalked{-1, 0, "", false};

// Joins the save's half and the load's half into one entry. The texts are kept as plain pointers,
// so they must outlive the entry, as string literals do. Without encodeParts the entry holds an
// empty function, which has to be tested before it is called.
WorldFile worldFile(const QString& name, Saved saved, Loaded loaded, std::function<bool(Stream&)> write,
                    std::function<bool(Stream&)> read,
                    std::function<bool(std::vector<QByteArray>&, qint64)> encodeParts = nullptr)
{
    WorldFile f;
    f.name = name;
    f.saveStep = saved.step;
    f.saveText = saved.text;
    f.write = std::move(write);
    f.encodeParts = std::move(encodeParts);
    f.loadOrder = loaded.order;
    f.loadStep = loaded.step;
    f.loadText = loaded.text;
    f.savedOnly = loaded.savedOnly;
    f.read = std::move(read);
    return f;
}

// The record files every game folder holds, in the order of saving; the numbers of the load's walk give its order.
QList<WorldFile> recordFiles(const WorldFileUse& use)
{
    // The lambdas below capture these local copies and not the use object, so they still work
    // after it is gone. The database and whatever the pointers refer to must live until the last
    // lambda has run.
    DATABASE* const game = &use.db;
    const GameSettings* settings = use.settings;
    const bool saved = use.saved;
    const int32_t* leaguesFileVersionRead = use.leaguesFileVersionRead;
    // In each entry the first braces hold the save's step and text, the second the load's order,
    // step, text and saved-only mark. The two orders differ: nations.dat is saved second but
    // loaded at place 5, after continents, cities, states, tactics and player roles. Each load
    // place from 0 to 35 is used once, and a new file needs a place of its own.
    return {
        worldFile(QStringLiteral("continents.dat"), {1, "Save Continents ..."}, {0, 0, "", false},
                  [](Stream& o) { return writeContinentsFile(o, g_ContinentList); },
                  [](Stream& i) { return readContinentsFile(i, g_ContinentList); }),
        worldFile(QStringLiteral("nations.dat"), {2, "Save Nations ..."}, {5, 20, "Load Nations ...", false},
                  [](Stream& o) { return writeNationsFile(o, g_NationList); },
                  [](Stream& i) {
                      // The flags are loaded only after the whole file was read; a failed read
                      // ends here.
                      if (!readNationsFile(i, g_NationList))
                          return false;
                      // The flags live beside the data, not in the world: without them every NAT column stays empty.
                      for (Nation* nation : qAsConst(g_NationList))
                          if (nation)
                              nation->LoadFlag();  // a missing flag leaves the nation without one
                      return true;
                  }),
        worldFile(QStringLiteral("states.dat"), {3, "Save States ..."}, {2, 17, "Load States ...", false},
                  [](Stream& o) { return writeStatesFile(o, g_StateList); },
                  [](Stream& i) { return readStatesFile(i, g_StateList); }),
        worldFile(QStringLiteral("cities.dat"), {4, "Save Cities ..."}, {1, 16, "Load Cities ...", false},
                  [](Stream& o) { return writeCitiesFile(o, g_CityList); },
                  [](Stream& i) { return readCitiesFile(i, g_CityList); }),
        worldFile(QStringLiteral("regions.dat"), {4, "Save Regions ..."}, {6, 21, "Load Regions ...", false},
                  [](Stream& o) { return writeRegionsFile(o, g_RegionList); },
                  [](Stream& i) { return readRegionsFile(i, g_RegionList, &g_iRegionFileVersion); }),
        worldFile(QStringLiteral("leagues.dat"), {5, "Save Leagues ..."}, {15, 24, "Load Leagues ...", false},
                  [](Stream& o) { return writeLeaguesFile(o, g_LeagueList); },
                  [](Stream& i) { return readLeaguesFile(i, g_LeagueList, g_iPlayerFileVersion, &g_iLeagueFileVersion); }),
        worldFile(kTeamsFile, {6, "Save Teams ..."}, {11, 34, "Load Teams ...", false},
                  [](Stream& o) { return writeTeamFile(o, g_TeamList); },
                  [](Stream& i) { return readTeamFile(i, g_TeamList, kTeamsFile, &g_iTeamFileVersion); }),
        worldFile(QStringLiteral("tactic_templates.dat"), {0, ""}, {12, 0, "", false},
                  [](Stream& o) { return writeTacticTemplatesFile(o, g_TacticTemplateList); },
                  [](Stream& i) { return readTacticTemplatesFile(i, g_TacticTemplateList); }),
        worldFile(kAllStarTeamsFile, {6, "Save All-Star Teams ..."}, {13, 0, "", false},
                  [](Stream& o) { return writeTeamFile(o, g_AllStarTeamList); },
                  [](Stream& i) { return readTeamFile(i, g_AllStarTeamList, kAllStarTeamsFile, &g_iAllStarTeamFileVersion); }),
        worldFile(kNationalTeamsFile, {6, "Save National Teams ..."}, {14, 0, "", false},
                  [](Stream& o) { return writeTeamFile(o, g_NationalTeamList); },
                  [](Stream& i) { return readTeamFile(i, g_NationalTeamList, kNationalTeamsFile, &g_iTeamFileVersion); }),
        worldFile(QStringLiteral("players.dat"), {7, "Save Players ..."}, {7, 22, "Load Players ...", false},
                  [](Stream& o) { return writePlayersFile(o, g_PlayerList); },
                  [](Stream& i) { return readPlayersFile(i, g_PlayerList, false, &g_iPlayerFileVersion); },
                  [](std::vector<QByteArray>& parts, qint64 previousBytes) {
                      // Only the players' entry offers this second way of encoding, which fills a
                      // list of byte arrays instead of writing to a stream. It works on the same
                      // player list as the writer above it.
                      return encodePlayersFileParts(g_PlayerList, parts, previousBytes);
                  }),
        worldFile(QStringLiteral("template.dat"), {7, "Save Templates ..."}, {8, 23, "Load Templates ...", false},
                  [](Stream& o) { return writePlayerTemplatesFile(o, g_PlayerTemplateList); },
                  [](Stream& i) { return readPlayerTemplatesFile(i, g_PlayerTemplateList, &g_iTemplateFileVersion); }),
        worldFile(QStringLiteral("personal.dat"), {8, "Save Personnel ..."}, {16, 25, "Load Personal ...", false},
                  [](Stream& o) { return writePersonalFile(o); }, [](Stream& i) { return readPersonalFile(i); }),
        // Read for both sources: active players' line chemistry can name retired players.
        worldFile(QStringLiteral("retired.dat"), {9, "Save Retired Players ..."}, {17, 44, "Load Retired Players ...", false},
                  [](Stream& o) {
                      // The retired list is saved as three consecutive stretches. With 100 records
                      // in the main file and 20 in the recent one, this file takes records 0 to
                      // 99, the recent file 100 to 119 and the latest file those from 120 on. The
                      // load reads them at places 17, 18 and 19, so that the list comes back in
                      // the same order.
                      return writeRetiredPlayersFile(o, g_RetiredPlayerList.mid(0, retiredRecordsInMainFile(g_RetiredPlayerList)));
                  },
                  [](Stream& i) { return readPlayersFile(i, g_RetiredPlayerList, true, &g_iPlayerFileVersion); }),
        // Those retired since the first file was written follow its records, and those retired since the recent
        // file was written follow them (the players' file version is the first file's).
        worldFile(kRecentRetiredFileName, {0, ""}, {18, 0, "", false},
                  [](Stream& o) {
                      // The second argument of mid() is a length and not an end: with 100 and 20
                      // it cuts out records 100 to 119.
                      return writeRetiredPlayersFile(o, g_RetiredPlayerList.mid(retiredRecordsInMainFile(g_RetiredPlayerList),
                                                                                retiredRecordsInRecentFile(g_RetiredPlayerList)),
                                                     KeptRetiredFile::Recent);
                  },
                  [](Stream& i) { return readRecentRetiredPlayersFile(i, g_RetiredPlayerList, KeptRetiredFile::Recent); }),
        worldFile(kLatestRetiredFileName, {0, ""}, {19, 0, "", false},
                  [](Stream& o) {
                      // Unlike the two writers before it, this one is given the whole list and the
                      // index of its first record, the sum of the two earlier stretches.
                      return writeRecentRetiredPlayersFile(o, g_RetiredPlayerList,
                                                           retiredRecordsInMainFile(g_RetiredPlayerList) +
                                                               retiredRecordsInRecentFile(g_RetiredPlayerList));
                  },
                  [](Stream& i) { return readRecentRetiredPlayersFile(i, g_RetiredPlayerList); }),
        // The load reads the line chemistry, the tournaments and the record books last, on threads of their own from
        // the retired players' step on: none of the files it reads meanwhile touches a player's line chemistry or
        // resolves a tournament, and what the books name is all read by then.
        worldFile(QStringLiteral("line_chemistry.dat"), {9, "Save Line Chemistry ..."}, {33, 62, "Load Line Chemistry ...", false},
                  [](Stream& o) { return writeLineChemistryFile(o, g_PlayerList, g_RetiredPlayerList); },
                  [](Stream& i) { return readLineChemistryFile(i, g_PlayerList, g_RetiredPlayerList); }),
        worldFile(QStringLiteral("rules.dat"), {10, "Save Rules ..."}, {20, 27, "Load Rules ...", false},
                  [](Stream& o) { return writeLeagueRulesFile(o, g_RulesList); },
                  [](Stream& i) { return readLeagueRulesFile(i, g_RulesList, GetCurrentYear(), &g_iRulesFileVersion); }),
        worldFile(QStringLiteral("tournaments.dat"), {11, "Save Tournaments ..."}, {34, 62, "Load Tournaments ...", false},
                  [](Stream& o) { return writeTournamentsFile(o, g_TournamentList); },
                  [leaguesFileVersionRead](Stream& i) {
                      // The pointer is followed when the reader runs and not when the table is
                      // built, so it delivers the value stored by then. Without a pointer -1 is
                      // passed on. The players' file version is likewise taken at the time of the
                      // read, long after players.dat at place 7.
                      return readTournamentsFile(i, g_TournamentList, leaguesFileVersionRead ? *leaguesFileVersionRead : -1,
                                                 g_iPlayerFileVersion, &g_iTournamentFileVersion);
                  }),
        worldFile(QStringLiteral("arenas.dat"), {12, "Save Arenas ..."}, {21, 29, "Load Arenas ...", false},
                  [](Stream& o) { return writeArenasFile(o, g_ArenaList); },
                  [](Stream& i) { return readArenasFile(i, g_ArenaList); }),
        worldFile(QStringLiteral("injuries.dat"), {12, "Save Injuries ..."}, {24, 32, "Load Injuries ...", false},
                  [](Stream& o) { return writeInjuryTypes(o, g_InjuryTypeList); },
                  [](Stream& i) { return readInjuryTypes(i, g_InjuryTypeList, &g_iInjuryFileVersion); }),
        // Read after players.dat: a draft's picks name players.
        worldFile(QStringLiteral("draft.dat"), {12, "Save Drafts ..."}, {22, 30, "Load Drafts ...", false},
                  [](Stream& o) { return writeDraftFile(o, g_DraftList); },
                  [](Stream& i) { return readDraftFile(i, g_DraftList); }),
        worldFile(QStringLiteral("trade.dat"), {12, "Save Trades ..."}, {23, 31, "Load Trades ...", false},
                  [](Stream& o) { return writeTradeOffersFile(o, g_TradeOfferList); },
                  [](Stream& i) { return readTradeOffersFile(i, g_TradeOfferList); }),
        worldFile(QStringLiteral("trade_history.dat"), {0, ""}, {25, 0, "", false},
                  [](Stream& o) { return writeTradeHistoryFile(o, g_TradeHistoryList); },
                  [](Stream& i) { return readTradeHistoryFile(i, g_TradeHistoryList); }),
        worldFile(QStringLiteral("world.dat"), {13, "Save World ..."}, {9, 0, "", false},
                  [game](Stream& o) { return game->WriteWorld(o); },
                  [game, saved](Stream& i) { return game->ReadWorld(i, !saved); }),
        worldFile(QStringLiteral("game_settings.dat"), {13, "Save Game Settings ..."}, {10, 0, "", true},
                  [settings](Stream& o) { return settings && settings->Save(o) && streamOk(o); },
                  [](Stream& i) { return !g_GameSettings || (g_GameSettings->Load(i) && streamOk(i)); }),
        worldFile(QStringLiteral("scouting.dat"), {13, "Save Scouting Reports ..."}, {27, 34, "Load Scouting Reports ...", false},
                  [](Stream& o) { return writeScoutingFile(o, g_PlayerList); },
                  [](Stream& i) { return readScoutingFile(i, g_PlayerList); }),
        worldFile(QStringLiteral("central_scouting.dat"), {13, "Save Central Scouting ..."}, {26, 33, "Load Central Scouting ...", false},
                  [](Stream& o) { return writeCentralScouting(o); }, [](Stream& i) { return readCentralScouting(i); }),
        worldFile(QStringLiteral("league_event.dat"), {14, "Save Events ..."}, {28, 36, "Load Events ...", false},
                  [game](Stream& o) { return writeLeagueEvents(o, game->m_lLeagueEvents); },
                  [game](Stream& i) { return readLeagueEvents(i, game->m_lLeagueEvents, &g_iLeagueEventFileVersion); }),
        worldFile(QStringLiteral("tactics.dat"), {14, "Save Tactics ..."}, {3, 18, "Load Tactics ...", false},
                  [](Stream& o) { return writeTacticsFile(o, g_TacticList); },
                  [](Stream& i) { return readTacticsFile(i, g_TacticList); }),
        worldFile(QStringLiteral("player_roles.dat"), {14, "Save Roles ..."}, {4, 19, "Load Player Roles ...", false},
                  [](Stream& o) { return writePlayerRolesFile(o, g_PlayerRoleList); },
                  [](Stream& i) { return readPlayerRolesFile(i, g_PlayerRoleList, &g_iPlayerRoleFileVersion); }),
        worldFile(QStringLiteral("messages.dat"), {15, "Save News ..."}, {29, 37, "Load News ...", true},
                  [game](Stream& o) { return writeMessageFile(*game, o); },
                  [game](Stream& i) {
                      // The global is pointed at this database's message folder before the reader
                      // starts; the writer leaves it alone.
                      g_pMessageTextDir = game->m_pMessagesDir;
                      return readMessageFile(*game, i);
                  }),
        worldFile(QStringLiteral("names.dat"), {0, ""}, {30, 61, "Import Names ...", false},
                  [](Stream& o) { return saveNameTable(o); }, [](Stream& i) { return loadNameTable(i); }),
        worldFile(QStringLiteral("faces_players.dat"), {16, "Save Face Data ..."}, {31, 62, "Load Face Data ...", true},
                  [](Stream& o) { return saveFaces(o, g_PlayerList); },
                  [](Stream& i) { return loadFaces(i, g_PlayerList, QStringLiteral("faces_players.dat")); }),
        worldFile(QStringLiteral("faces_personnel.dat"), {0, ""}, {32, 0, "", true},
                  [](Stream& o) { return saveFaces(o, g_PersonalList); },
                  [](Stream& i) { return loadFaces(i, g_PersonalList, QStringLiteral("faces_personnel.dat")); }),
        worldFile(QStringLiteral("records.dat"), {16, "Save Records ..."}, {35, 62, "Load Records ...", false},
                  [](Stream& o) { return saveRecordLists(o, g_RecordLists); },
                  [](Stream& i) { return loadRecordLists(i, g_RecordLists); }),
        worldFile(kOngoingStoriesFileName, {0, ""}, kNotWalked, [game](Stream& o) { return game->WriteOngoingStories(o); },
                  nullptr),
    };
}

}  // namespace

// Builds a new list on each call. The two entries added at the end depend on the state at that
// moment, so the list should be made when a save starts and not be kept for a later one.
QList<WorldFile> worldFiles(const WorldFileUse& use)
{
    DATABASE& db = use.db;
    QList<WorldFile> files = recordFiles(use);
    // The storylines with their usage counters and last-used dates, once the game's load filled the engine (a
    // game that never loaded them, or has them off, keeps the file it has).
    if (db.m_pStorylineEngine && !db.m_pStorylineEngine->storylines.isEmpty())
        files.append(worldFile(kStorylinesFileName, {0, ""}, kNotWalked, [game = &db](Stream& o) {
            // The engine is looked up again when the file is written, so it must still exist then,
            // although its presence was tested when the entry was made.
            return writeStorylines(*game->m_pStorylineEngine, o, kSavedStorylinesVersion);
        }, nullptr));
    // The text engine's selection state, so that a loaded game picks the texts the game played on picks.
    if (g_TextEngine && !g_TextEngine->Categories().isEmpty())
        files.append(worldFile(kTextStateFileName, {0, ""}, kNotWalked,
                               [](Stream& o) { return g_TextEngine->WriteSelectionState(o); }, nullptr));
    // The files added here never reach the load's walk, because that list is made from the record
    // files alone.
    return files;
}

// Starts from the record files, keeps those with a place in the walk and sorts them by it, so
// moving an entry within the table changes the order of saving but not that of loading.
QList<WorldFile> worldFilesToLoad(const WorldFileUse& use)
{
    QList<WorldFile> files;
    // The list is a temporary that lives as long as the loop, so its entries can be moved out
    // instead of being copied with their functions.
    for (WorldFile& f : recordFiles(use))
        if (f.loadOrder >= 0)
            files.append(std::move(f));
    // std::sort gives no fixed order to equal keys; the result is definite because no two entries
    // share a load place.
    std::sort(files.begin(), files.end(),
              [](const WorldFile& a, const WorldFile& b) { return a.loadOrder < b.loadOrder; });
    return files;
}

namespace {

// An empty list counts as having no empty place, so a world without any such records passes.
template <class T>
bool noPlaceEmpty(const QList<T*>& list)
{
    return std::all_of(list.cbegin(), list.cend(), [](const T* record) { return record != nullptr; });
}

}  // namespace

// Answers by file name whether the lists behind the file are free of null entries. A single null
// place is enough for false, and the answer can change whenever a list does, so it holds only for
// the moment of the call.
bool encodesAside(const QString& name)
{
    // The scouting reports are written from the player list too, so both files share one test.
    if (name == QStringLiteral("players.dat") || name == QStringLiteral("scouting.dat"))
        return noPlaceEmpty(g_PlayerList);
    // The three files are stretches of one list. The test covers the whole list, so an empty place
    // in any stretch turns all three down.
    if (name == QStringLiteral("retired.dat") || name == kRecentRetiredFileName || name == kLatestRetiredFileName)
        return noPlaceEmpty(g_RetiredPlayerList);
    // Line chemistry is written from the active and the retired players, so both lists have to be
    // full.
    if (name == QStringLiteral("line_chemistry.dat"))
        return noPlaceEmpty(g_PlayerList) && noPlaceEmpty(g_RetiredPlayerList);
    if (name == QStringLiteral("personal.dat"))
        return noPlaceEmpty(g_PersonalList);
    // As with the files below, the list tested is the one the file's writer is given in the table.
    if (name == QStringLiteral("tournaments.dat"))
        return noPlaceEmpty(g_TournamentList);
    // The clubs' and the other teams' files grow with every season's history they keep, as the trade history does.
    if (name == QStringLiteral("teams.dat"))
        return noPlaceEmpty(g_TeamList);
    if (name == QStringLiteral("allstarteams.dat"))
        return noPlaceEmpty(g_AllStarTeamList);
    if (name == QStringLiteral("nationalteams.dat"))
        return noPlaceEmpty(g_NationalTeamList);
    if (name == QStringLiteral("trade_history.dat"))
        return noPlaceEmpty(g_TradeHistoryList);
    // The record books need no list test. A name that was not matched above gives false.
    return name == QStringLiteral("records.dat");
}

// Deletes the entries nobody took over, so a read that is given up or fails leaves none of them
// behind.
TradeHistoryRead::~TradeHistoryRead()
{
    qDeleteAll(entries);
}

// The records go into the caller's object and not into the world, so the global trade history
// stays as it is until the entries are taken over.
bool readTradeHistoryRecords(QDataStream& in, TradeHistoryRead& read)
{
    return readTradeHistoryFile(in, read.entries);
}

// Hands the entries to the world's list, behind those already there; a second call with the same
// object adds nothing.
void takeTradeHistoryRecords(TradeHistoryRead& read)
{
    g_TradeHistoryList.append(read.entries);
    // Clearing drops only the pointers. Without it the destructor would delete trades that the
    // global list now holds.
    read.entries.clear();
}

QStringList storylineImportErrors(const DATABASE& db)
{
    // The caller gets its own list, which later changes to the engine's errors don't reach. An
    // empty result means either no errors or no engine.
    return db.m_pStorylineEngine ? db.m_pStorylineEngine->import_errors : QStringList();
}
