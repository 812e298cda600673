// Definitions of the program-wide globals with their initial values.
#include "foundation/globals.h"

#include <QtCore/QFileInfo>

#include <atomic>


// Gives the program's shared lists, texts and dates their storage, and adds a few lookups over
// them. The lists start empty, and baseFolder answers from g_FolderList by index, so its result
// depends on that list having been filled. defaultDataFolder builds on baseFolder and passes its
// empty answer on. The count of closed worlds stands apart, reached only through its two
// functions.
QStringList g_FolderList;
QDir g_UniformsDir;
const QString g_EmptyString = QStringLiteral("");
const QString g_DataVersion = QStringLiteral("2.9.121");
QFile g_TraceFile;
QTextStream g_TraceStream;

// These lists hold plain pointers: clearing one does not delete its objects.
QList<Continent*> g_ContinentList;
QList<Nation*> g_NationList;
QList<State*> g_StateList;
QList<City*> g_CityList;
QList<Region*> g_RegionList;
QList<Arena*> g_ArenaList;
QList<CLeague*> g_LeagueList;
QList<LeagueRules*> g_RulesList;
QList<CTeam*> g_TeamList;
QList<CTeam*> g_AllStarTeamList;
QList<CTeam*> g_NationalTeamList;
QList<CPlayer*> g_PlayerList;
QList<CPlayer*> g_RetiredPlayerList;
QList<CPersonal*> g_PersonalList;
QList<CPersonal*> g_HumanManagerList;
QList<CTournament*> g_TournamentList;
QList<Draft*> g_DraftList;
QList<TradeOffer*> g_TradeOfferList;
QList<TradeHistoryEntry*> g_TradeHistoryList;
QList<InjuryType*> g_InjuryTypeList;
QList<CTactic*> g_TacticList;
QList<TacticTemplate*> g_TacticTemplateList;
QList<PlayerRole*> g_PlayerRoleList;
QList<PlayerTemplate*> g_PlayerTemplateList;
QList<NameEntry*> g_NameTable;
QList<QList<NameEntry*>> g_FirstNamesByKind;
QList<QList<NameEntry*>> g_LastNamesByKind;
QList<int32_t> g_FirstNameWeightSums;
QList<int32_t> g_LastNameWeightSums;
QList<QVector<uint16_t>> g_EthnicityList;
QList<int32_t> g_TournamentPickList;
QList<Concern*> g_ConcernList;

QList<CAchievements*> g_AchievementList;
QList<CHistChallenges*> g_HistChallengeList;
QList<BeardStyle*> g_BeardStyleList;
QList<HairStyle*> g_HairStyleList;
QList<HelmetImage*> g_HelmetImageList;
QList<UserCareer*> g_UserCareerList;
QStringList g_HintList;
QString g_CurrentHint;

QStringList g_PlayByPlayLog;
QList<CPlayer*> g_PlayerResultList;
QList<CPlayer*> g_UnfilteredPlayerList;
QList<CPersonal*> g_StaffResultList;
QList<CPlayer*> g_PlayerSearchList;
QList<CPersonal*> g_StaffSearchList;
QList<CTeam*> g_LeagueStatsList;
QDate g_ScheduleDate;
QDate g_StorylineDate;

namespace {
// Compare two counts for equality, not order, since the unsigned count wraps to zero.
std::atomic<uint32_t> g_closedWorlds{0};
}

uint32_t closedWorlds()
{
    return g_closedWorlds.load(std::memory_order_relaxed);
}

void noteWorldClosed()
{
    g_closedWorlds.fetch_add(1, std::memory_order_relaxed);
}

QString baseFolder(BaseFolder which)
{
    // With two folders in the list, index 2 gives an empty text instead of reading past the end.
    return which >= 0 && which < g_FolderList.size() ? g_FolderList.at(which) : QString();
}

QString defaultDataFolder()
{
    const QString app = baseFolder(DUDA_APP);
    // Without this return, an empty program folder would make the path relative to the current
    // directory.
    if (app.isEmpty())
        return QString();
    const QString path = QDir(app).filePath(QStringLiteral("default_data"));
    // A plain file of that name is refused as well.
    return QFileInfo(path).isDir() ? path : QString();
}
