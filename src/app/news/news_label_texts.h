// The inbox rows and fact boxes without widgets: the row's icon, and the texts of the player, staff, team and
// league boxes.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPerson;
class CTeam;
class Message;

// The icon of an inbox row, from the human manager's inbox link for the message.
enum class NewsIcon { None, Important, Read, Unread };
// No link (or no open game): no icon. A flagged link not yet done is important; otherwise read or unread.
NewsIcon newsItemIcon(const Message& message, int32_t managerIndex);
// The icon's file below the program-data folder ("/skins/default/icons/icon_news_read.png"); empty for none.
QString newsIconPath(NewsIcon icon);

// The team a person plays or works for, by full name; the translated "Retired" for one retired without a team, else
// "Free Agent".
QString newsTeamText(const CPerson& person);

// The team box: a club with a valid league shows league and record, any other team its world rank.
struct TeamNewsFacts
{
    bool showsLeague = false;
    QString league;     // the league's name
    QString record;     // "<record>, <n> Pts", or "... Point" with exactly one point
    QString worldRank;  // the nation's world ranking; " - " outside the championship divisions
};
TeamNewsFacts teamNewsFacts(const CTeam& team);

// The league's reigning champion by full name; empty when it has none.
QString leagueChampionText(const CLeague& league);
