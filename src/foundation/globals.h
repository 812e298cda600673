// Program-wide globals: the base folders, the world lists of the open game and the program-wide lists.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtCore/QVector>
#include <cstdint>

class Continent;
class Nation;
class State;
class City;
class Region;
class Arena;
class CLeague;
class LeagueRules;
class CTeam;
class CPlayer;
class CPersonal;
class CTournament;
class Draft;
class TradeOffer;
class TradeHistoryEntry;
class InjuryType;
class CTactic;
class TacticTemplate;
class PlayerRole;
class PlayerTemplate;
class NameEntry;
class Concern;
class CAchievements;
class CHistChallenges;
class BeardStyle;
class HairStyle;
class HelmetImage;
class RecordLists;
class UserCareer;

// Indexes of g_FolderList.
enum BaseFolder {
    DUDA_APP = 0,        // the program folder
    DUDA_APP_DATA = 1,   // the data folder
    DUDA_PREF_DATA = 2,  // the preferences folder
    DUDA_USER_DATA = 3,
    DUDA_CUST_DATA = 4,
    DUDA_SAVEDGAMES = 5,
    DUDA_FOLDER_COUNT = 6
};

// Folders, files and fixed texts.
extern QStringList g_FolderList;
extern QDir g_UniformsDir;
extern const QString g_EmptyString;
extern const QString g_DataVersion;  // "2.9.121"
extern QFile g_TraceFile;
extern QTextStream g_TraceStream;

// World lists of the open game: an object's position is its id.
extern QList<Continent*> g_ContinentList;
extern QList<Nation*> g_NationList;
extern QList<State*> g_StateList;
extern QList<City*> g_CityList;
extern QList<Region*> g_RegionList;
extern QList<Arena*> g_ArenaList;
extern QList<CLeague*> g_LeagueList;
extern QList<LeagueRules*> g_RulesList;
extern QList<CTeam*> g_TeamList;
extern QList<CTeam*> g_AllStarTeamList;
extern QList<CTeam*> g_NationalTeamList;
extern QList<CPlayer*> g_PlayerList;
extern QList<CPlayer*> g_RetiredPlayerList;
extern QList<CPersonal*> g_PersonalList;
extern QList<CPersonal*> g_HumanManagerList;  // not owning: the objects belong to g_PersonalList
extern QList<CTournament*> g_TournamentList;
extern QList<Draft*> g_DraftList;
extern QList<TradeOffer*> g_TradeOfferList;
extern QList<TradeHistoryEntry*> g_TradeHistoryList;
extern QList<InjuryType*> g_InjuryTypeList;
extern QList<CTactic*> g_TacticList;
extern QList<TacticTemplate*> g_TacticTemplateList;
extern QList<PlayerRole*> g_PlayerRoleList;
extern QList<PlayerTemplate*> g_PlayerTemplateList;
extern QList<NameEntry*> g_NameTable;
// Per name kind (0-69, one element per kind once the table is built or read): the kind's first-name and
// last-name entries of g_NameTable (not owning) and the sums of their weights.
extern QList<QList<NameEntry*>> g_FirstNamesByKind;
extern QList<QList<NameEntry*>> g_LastNamesByKind;
extern QList<int32_t> g_FirstNameWeightSums;
extern QList<int32_t> g_LastNameWeightSums;
extern QList<QVector<uint16_t>> g_EthnicityList;  // five face-group weights per row
extern QList<int32_t> g_TournamentPickList;
extern QList<Concern*> g_ConcernList;
extern RecordLists g_RecordLists;  // the eighteen record-book lists (world/record_book.h)

// Program-wide lists, kept across games.
extern QList<CAchievements*> g_AchievementList;
extern QList<CHistChallenges*> g_HistChallengeList;
extern QList<BeardStyle*> g_BeardStyleList;
extern QList<HairStyle*> g_HairStyleList;
extern QList<HelmetImage*> g_HelmetImageList;
extern QList<UserCareer*> g_UserCareerList;  // the user's finished careers, read at start-up
extern QStringList g_HintList;
extern QString g_CurrentHint;  // null until the hint ticker sets it

// Transient state of the running game.
extern QStringList g_PlayByPlayLog;
extern QList<CPlayer*> g_PlayerResultList;      // not owning
extern QList<CPlayer*> g_UnfilteredPlayerList;  // not owning
extern QList<CPersonal*> g_StaffResultList;     // not owning
extern QList<CPlayer*> g_PlayerSearchList;      // not owning
extern QList<CPersonal*> g_StaffSearchList;     // not owning
extern QList<CTeam*> g_LeagueStatsList;         // not owning
extern QDate g_ScheduleDate;                    // invalid until set
extern QDate g_StorylineDate;                   // invalid until set

// The folder of a base folder index, or an empty text before the start-up has filled the list.
// How many worlds the program has closed (DATABASE::CloseGame counts them): what is kept beside a world by its
// records' places or addresses, which the next world reuses, holds only for the world of the count it was made in.
uint32_t closedWorlds();
void noteWorldClosed();

QString baseFolder(BaseFolder which);
// The shipped default data, "default_data" beside the program; empty when there is none. Program data found
// damaged in the user-data folder is read from here instead.
QString defaultDataFolder();
