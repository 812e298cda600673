// The player pages' personal-details box without widgets: the texts of its fifteen rows.
#pragma once

#include <QtCore/QString>

class CPlayer;

// One nationality: the nation's list index (-1 when he has none there, shown as "-") with its abbreviation and
// name (the flag's tool tip).
struct PersonalDetailsNation
{
    int nationIndex = -1;
    QString code;
    QString name;
};

// The values of the box; every text is translated. A null player gives empty texts, the "Shoots" caption and
// neither the third nationality nor the junior preference.
struct PersonalDetailsRows
{
    QString name;
    QString nickname;
    QString age;
    QString birthDate;
    QString birthCity;
    PersonalDetailsNation nations[3];  // first, second, third
    bool thirdNationShown = false;     // a third nation counts only beside a second one
    QString height;                    // in the units of the metric setting
    QString weight;
    QString shootsCaption;  // "Shoots", "Catches" for a goalie
    QString shoots;
    QString team;  // the link of the club he plays for, else of his organisation; "Retired" or "Free Agent"
    QString happiness;
    QString happinessToolTip;  // the mood word with a line for each concern of his
    QString majorRole;
    QString majorRoleToolTip;
    QString supplementaryRole;
    QString supplementaryRoleToolTip;
    bool juniorPreferenceShown = false;  // for players younger than 21
    QString juniorPreference;
};

PersonalDetailsRows personalDetailsRows(const CPlayer* player);
