// The personal-details box's rows: names, age and birth, nationalities, body, hand, team, mood, roles, junior path.
#include "app/widgets/player_details_rows.h"

#include "app/tables/player_table_profile_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "world/nation.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    // The context string is part of the lookup key: under another context Qt finds no translation
    // and hands back the source text.
    return QCoreApplication::translate("PlayerPersonalDetailsLabel", text);
}

// Below this age the junior path he prefers still matters.
constexpr int kJuniorPreferenceAge = 21;

// An index that names no nation leaves nationIndex at -1 and the name empty, with "-" as the code.
// Callers test nationIndex for a nation, not the code.
PersonalDetailsNation nationOf(uint16_t index)
{
    PersonalDetailsNation entry;
    if (const Nation* nation = Nation::get(index)) {
        entry.nationIndex = index;
        entry.code = nation->GetAbbreviation();
        entry.name = nation->GetName();
    } else {
        entry.code = tr("-");
    }
    return entry;
}

}  // namespace

PersonalDetailsRows personalDetailsRows(const CPlayer* player)
{
    PersonalDetailsRows rows;
    // Set ahead of the null check so that an empty box still has its caption; a goalie's replaces
    // it further down.
    rows.shootsCaption = tr("Shoots");
    if (!player)
        return rows;
    rows.name = player->GetFullName();
    rows.nickname = player->GetNickName();
    rows.age = QString::number(player->GetAge());
    rows.birthDate = player->GetBirthDateText();
    // The biography view's birthplace: a single blank without a city that exists.
    const QString birthplace = birthplaceText(*player);
    rows.birthCity = birthplace.trimmed().isEmpty() ? tr("-") : birthplace;

    rows.nations[0] = nationOf(player->nation);
    rows.nations[1] = nationOf(player->secondNation);
    // The third nation is looked up only beside a valid second one. With a second but no third,
    // nationOf has put "-" into the last entry, and the reset below blanks it again.
    if (rows.nations[1].nationIndex >= 0) {
        rows.nations[2] = nationOf(player->thirdNation);
        rows.thirdNationShown = rows.nations[2].nationIndex >= 0;
    }
    if (!rows.thirdNationShown)
        rows.nations[2] = PersonalDetailsNation();

    rows.height = player->GetHeightText();
    rows.weight = player->GetWeightText();
    if (!player->IsSkater())
        rows.shootsCaption = tr("Catches");
    rows.shoots = player->GetShootsText();

    // The club he plays for wins over his organisation, and "Retired" or "Free Agent" appears only
    // when neither id names a team.
    const CTeam* team = CTeam::get(player->teamId);
    if (!team)
        team = CTeam::get(player->FranchiseId);
    if (team)
        rows.team = team->GetLinkText(false, false, false, false);
    else
        rows.team = player->retired || player->InRetiredList ? tr("Retired") : tr("Free Agent");

    // The CPerson:: qualifier picks the base class's text for the cell; the tool tip takes
    // CPlayer's own. Without it both would show the same text.
    rows.happiness = player->CPerson::GetHappinessText();
    rows.happinessToolTip = player->GetHappinessText();
    rows.majorRole = playerTypeText(int16_t(player->Role));
    rows.majorRoleToolTip = playerTypeDescription(int16_t(player->Role));
    rows.supplementaryRole = teamRoleText(int16_t(player->SecondRole));
    rows.supplementaryRoleToolTip = teamRoleDescription(int16_t(player->SecondRole));

    // The comparison is strict: a player of 20 gets the row, one of 21 does not and his text stays
    // empty.
    rows.juniorPreferenceShown = player->GetAge() < kJuniorPreferenceAge;
    if (rows.juniorPreferenceShown)
        rows.juniorPreference = player->GetJuniorStatusShortText();
    return rows;
}
