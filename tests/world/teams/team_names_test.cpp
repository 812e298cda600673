// Tests of the team's name texts, link texts and logo file name.
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// The visible text of a link: between the style's closing '>' and "</a>".
QString shown(const QString& link)
{
    // A plain style ends in `none;">`, a bold one in `font-weight:bold">` with no semicolon before
    // the quote, so the second search serves bold links only. The added 3 and 6 are the lengths of
    // the two search texts and move the start just past the '>'.
    const int start = link.indexOf(QLatin1String(";\">")) >= 0 ? link.indexOf(QLatin1String(";\">")) + 3
                                                                : link.indexOf(QLatin1String("bold\">")) + 6;
    // The 4 is the length of "</a>", so the slice stops right before the closing tag.
    return link.mid(start, link.size() - 4 - start);
}

// Sets only the id and the two names; the order and display flags keep the defaults of a new team,
// which the first expectations rely on.
CTeam* riverton(CTeam& team)
{
    team.id = 12;
    team.name = "Riverton";
    team.nickname = "Wolves";
    return &team;
}

// The first flag of GetLinkText asks for both names, the second for the nickname alone. With
// neither set, the link shows just the name.
TEST(TeamNames, FullNameAndLinksFollowTheNicknameOrder)
{
    CTeam team;
    riverton(team);
    EXPECT_EQ(team.GetFullName(), "Riverton Wolves");
    EXPECT_EQ(shown(team.GetLinkText(true, false, false, false)), "Riverton Wolves");
    EXPECT_EQ(shown(team.GetLinkText(false, false, false, false)), "Riverton");
    team.nicknameFirst = true;
    EXPECT_EQ(team.GetFullName(), "Wolves Riverton");
    EXPECT_EQ(shown(team.GetLinkText(true, false, false, false)), "Wolves Riverton");
    EXPECT_EQ(shown(team.GetLinkText(false, true, false, false)), "Wolves");
}

// With no nickname, asking for the nickname alone must fall back to the name, and joining the two
// must add no blank on either side. The loops cover the eight combinations of order and flags.
TEST(TeamNames, EmptyNicknameLeavesNoBlank)
{
    CTeam team;
    team.name = "Riverton";
    for (bool nicknameFirst : {false, true}) {
        team.nicknameFirst = nicknameFirst;
        EXPECT_EQ(team.GetFullName(), "Riverton");
        for (bool full : {false, true})
            for (bool nicknameOnly : {false, true})
                EXPECT_EQ(shown(team.GetLinkText(full, nicknameOnly, false, false)), "Riverton");
    }
}

TEST(TeamNames, ShownByNicknameChangesOnlyTheDisplayName)
{
    CTeam team;
    riverton(team);
    team.shownByNickname = true;
    EXPECT_EQ(team.GetName(false), "Wolves");
    EXPECT_EQ(team.GetName(true), "Riverton");
    EXPECT_EQ(shown(team.GetLinkText(false, false, false, false)), "Riverton");  // name first: unchanged
    // The short link switches to the nickname only when both flags are set: shownByNickname alone
    // left it at "Riverton" above, and nicknameFirst alone does so below.
    team.nicknameFirst = true;
    EXPECT_EQ(shown(team.GetLinkText(false, false, false, false)), "Wolves");
    team.shownByNickname = false;
    EXPECT_EQ(shown(team.GetLinkText(false, false, false, false)), "Riverton");
}

TEST(TeamNames, FullNameOfAPastSeasonUsesThatSeasonsNames)
{
    CTeam team;
    riverton(team);
    auto* record = new TeamSeasonRecord(12);
    record->seasonYear = 2015;
    record->name = "Old Town";
    record->nickname = "Rams";
    record->abbreviation = "OTR";
    team.seasonRecords << record;
    team.displayAbbreviation = "RIV";
    team.nicknameFirst = true;  // today's order applies
    EXPECT_EQ(team.GetFullName(2015), "Rams Old Town");
    // No record exists for 2016, so the present names are used instead of those of the nearest
    // season.
    EXPECT_EQ(team.GetFullName(2016), "Wolves Riverton");
    EXPECT_EQ(shown(team.GetAbbreviationLinkText(false, 2015)), "OTR");
    EXPECT_EQ(shown(team.GetAbbreviationLinkText(false, 0)), "RIV");
    EXPECT_EQ(shown(team.GetAbbreviationLinkText(false, 65536)), "RIV");  // season 0 in 16 bits
}

TEST(TeamNames, LinkTextsCarryTargetAndStyle)
{
    CTeam team;
    riverton(team);
    EXPECT_EQ(team.GetLinkText(true, false, false, false),
              "<a href=team#12 style=\"color: #3EC6EF;text-decoration:none;\">Riverton Wolves</a>");
    EXPECT_EQ(team.GetLinkText(false, false, true, true),
              "<a href=nationalteam#12 style=\"color: #FEFEF4;text-decoration:none;font-weight:bold\">Riverton</a>");
    team.displayAbbreviation = "RIV";
    EXPECT_EQ(team.GetAbbreviationLinkText(true, 0),
              "<a href=nationalteam#12 style=\"color: #3EC6EF;text-decoration:none;\">RIV</a>");
}

// A returned reference stays meaningful only until the third call after it; whoever needs the text
// longer must copy it.
TEST(TeamNames, LinkTextsComeFromARingOfThreeBuffers)
{
    CTeam team;
    riverton(team);
    // Addresses are kept instead of copies, because the test is about which buffer a call hands
    // out.
    const QString* first = &team.GetLinkText(true, false, false, false);
    const QString* second = &team.GetLinkText(true, false, false, false);
    const QString* third = &team.GetLinkText(true, false, false, false);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // The fourth call comes round to the first buffer and overwrites its text, while the second
    // still holds its own.
    EXPECT_EQ(&team.GetLinkText(false, false, false, false), first);
    EXPECT_EQ(shown(*first), "Riverton");
    EXPECT_EQ(shown(*second), "Riverton Wolves");
}

// Letters are lowered, and the dot and the blank become one underscore each, hence the two in
// "st__anne".
TEST(TeamNames, LogoFileName)
{
    CTeam team;
    team.name = "St. Anne";
    team.nickname = "Hawks";
    QString file;
    team.GetLogoFileName(file, false);
    EXPECT_EQ(file, "st__anne_hawks");
    team.GetLogoFileName(file, true);
    EXPECT_EQ(file, "st__anne_hawks.png");
    // Without a nickname the joining underscore must go too.
    team.nickname.clear();
    team.GetLogoFileName(file, false);
    EXPECT_EQ(file, "st__anne");
}

}  // namespace
