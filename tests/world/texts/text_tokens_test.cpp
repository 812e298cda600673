// Tests of the text tokens: the context lookups, the scanner and the token groups on a small world.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/texts/text_engine.h"
#include "world/arena.h"
#include "world/players/contract.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Two teams in one league, two players (a centre with a season of totals, a goalie), a contract, a game and
// three free texts, on January 15th of the 2016 season.
class TextTokens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousWorld = g_WorldState;
        m_world.current_date = QDate(2017, 1, 15);
        m_world.current_year = 2016;
        g_WorldState = &m_world;
        m_traceWas = g_trace_mode;
        g_trace_mode = false;

        m_league.m_iId = 0;
        m_league.m_sName = QStringLiteral("Northern League");
        m_league.m_sAbbreviation = QStringLiteral("NL");
        m_league.SetDivisionName(0, QStringLiteral("East"));
        g_LeagueList.append(&m_league);

        m_home.id = 0;
        m_home.name = QStringLiteral("Montreal");
        m_home.nickname = QStringLiteral("Voyageurs");
        m_home.leagueId = 0;
        m_home.divisionIndex = -1;
        m_away.id = 1;
        m_away.name = QStringLiteral("Toronto");
        m_away.leagueId = 0;
        m_away.divisionIndex = 0;
        g_TeamList << &m_home << &m_away;

        name(m_centre, "Pierre", "Lambert");
        m_centre.id = 0;
        m_centre.Position = POSITION_CENTRE;
        m_centre.birthDate = QDate(1990, 9, 1);
        m_centre.EditSkaterTotals().GamesPlayed = 40;
        m_centre.EditSkaterTotals().Goals = 21;
        m_centre.EditSkaterTotals().PlusMinus = -3;
        name(m_goalie, "Sven", "Berg");
        m_goalie.id = 1;
        m_goalie.Position = POSITION_GOALIE;
        m_goalie.EditGoalieTotals().GamesPlayed = 12;
        m_goalie.EditGoalieTotals().GoalsAgainstAverage = 2.456;
        g_PlayerList << &m_centre << &m_goalie;

        m_contract.Salaries = {1000000, -1, 1200000, -1, 1400000, -1};
        m_contract.SlotCount = 3;
        m_contract.CurrentSeason = 0;

        m_game.m_nHomeTeamId = 0;
        m_game.m_nAwayTeamId = 1;
        m_game.m_nHomeGoals = 2;
        m_game.m_nAwayGoals = 4;
        m_game.m_iAttendance = 17250;

        m_homeArena.name = QStringLiteral("Forum");
        m_neutralArena.name = QStringLiteral("Colisee");
        g_ArenaList << &m_homeArena << &m_neutralArena;
        m_home.arenaId = 0;
        m_away.arenaId = 1;

        m_injury.name = QStringLiteral("Broken Wrist");
        m_injury.text = QStringLiteral("Wrist Fracture");
        g_InjuryTypeList.append(&m_injury);
    }

    void TearDown() override
    {
        g_LeagueList.clear();
        g_TeamList.clear();
        g_PlayerList.clear();
        g_InjuryTypeList.clear();
        g_ArenaList.clear();
        m_centre.firstName = m_centre.lastName = nullptr;
        m_goalie.firstName = m_goalie.lastName = nullptr;
        g_WorldState = m_previousWorld;
        g_trace_mode = m_traceWas;
    }

    void name(CPlayer& player, const char* first, const char* last)
    {
        m_names.emplace_back(new NameEntry);
        m_names.back()->name = QString::fromUtf8(first);
        player.firstName = m_names.back().get();
        m_names.emplace_back(new NameEntry);
        m_names.back()->name = QString::fromUtf8(last);
        player.lastName = m_names.back().get();
    }

    std::string fill(const TextReplacementContext& context, const char* text)
    {
        QString value = QString::fromUtf8(text);
        fillReplacementTokens(&context, value);
        return value.toStdString();
    }

    WorldState m_world;
    WorldState* m_previousWorld = nullptr;
    bool m_traceWas = false;
    CLeague m_league;
    CTeam m_home;
    CTeam m_away;
    CPlayer m_centre;
    CPlayer m_goalie;
    Contract m_contract;
    Game m_game;
    InjuryType m_injury;
    Arena m_homeArena;
    Arena m_neutralArena;
    std::vector<std::unique_ptr<NameEntry>> m_names;
    const QString m_first = QStringLiteral("alpha");
    const QString m_second = QStringLiteral("beta");
};

struct TokenCase {
    const char* text;
    const char* expected;
};

TEST_F(TextTokens, FillsEachTokenFromTheRequestObjects)
{
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_home, TEXT_KIND_TEAM);
    context.Set(1, &m_away, TEXT_KIND_TEAM);
    context.Set(2, &m_centre, TEXT_KIND_PERSON);
    context.Set(3, &m_first, TEXT_KIND_STRING);
    context.Set(4, &m_second, TEXT_KIND_STRING);
    context.Set(5, &m_contract, TEXT_KIND_CONTRACT);
    context.Set(6, &m_game, TEXT_KIND_GAME);

    const TokenCase cases[] = {
        {"[%teamname] and [%TeamName]", "Montreal and Montreal"},
        {"[%teamname#2]", "Toronto"},
        {"[%teamname#3]", "Montreal"},  // no third team: the first
        {"[%teamnickname] / [%teamnickname#2]", "Voyageurs / Toronto"},
        {"[%teamname nick]", "Montreal Voyageurs"},
        {"[%team division]", "Northern League"},  // division -1: the league
        {"[%team division#2]", "East"},
        {"[%leaguename] ([%leagueabbr])", "Northern League (NL)"},  // the league of the first team
        {"[%leagueyear]", "2016"},
        {"[%leaguesomething]", " "},  // the league group knows no such token
        {"[%personname f] [%personname l]", "Pierre Lambert"},
        {"[%personname l, f]", "Lambert, Pierre"},
        {"[%personname f#2]", "Pierre"},  // one person: the first
        {"[%personage]", "26"},
        {"[%personfoo]", "personfoo"},
        {"[%playerposition] / [%playerposition capital]", "centre / Centre"},
        {"[%string] [%string2] [%string#2] [%string1] [%string3]", "alpha beta beta alpha  "},
        {"[%contract years] / [%contract years word]", "3 / 3 years"},
        {"[%season]", "2016-2017"},
        {"[%month] [%month previous] [%worldyear]", "January December 2017"},
        {"[%game score]", "4 - 2"},
        {"[%game attendance]", "17,250"},
        {"[%skater_goals] in [%skater_gamesplayed], [%skater_plusminus]", "21 in 40, -3"},
        {"[%somethingelse]", "somethingelse"},
        {"no tokens", "no tokens"},
        {"open [%teamname", "open [%teamname"},
        {"[%teamname] [%open", "Montreal [%open"},
        {"[%]", " "},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(fill(context, c.text), c.expected) << c.text;
}

TEST_F(TextTokens, PlayerGoalieAndInjuryTokens)
{
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_goalie, TEXT_KIND_PLAYER);
    EXPECT_EQ(fill(context, "[%goaliegamesplayed] [%GOALIEGAA]"), "12 2.46");
    EXPECT_EQ(fill(context, "[%playerlink]"),
              "<a href=player#1 style=\"color: #3EC6EF;text-decoration:none\">Sven Berg</a>");
    // No injury: a blank.
    EXPECT_EQ(fill(context, "[%injury]"), " ");
    m_goalie.InjuryId = 0;
    m_goalie.InjuryDaysLeft = 5;
    EXPECT_EQ(fill(context, "[%injury] / [%injury capital] / [%injurydescription]"),
              "broken wrist / Broken Wrist / wrist fracture");
    EXPECT_EQ(fill(context, "[%injuryevent]"), " ");  // no game in the context
}

TEST_F(TextTokens, ScoringCountsOfSkatersAndGoalies)
{
    m_centre.EditSkaterTotals().FirstGoals = 4;
    m_centre.EditSkaterTotals().GameWinningGoals = 3;
    m_goalie.EditGoalieTotals().AddScoring(1, 2, 14);
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_centre, TEXT_KIND_PLAYER);
    context.Set(1, &m_goalie, TEXT_KIND_PLAYER);
    const TokenCase cases[] = {
        {"[%skater_gfg] / [%skater_gwg]", "4 / 3"},
        // The statistics read the first person only: the centre has no goalie scoring.
        {"[%goalie goals] [%goalie assists] [%goalie points] [%goalie pim]", "0 0 0 0"},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(fill(context, c.text), c.expected) << c.text;

    context.Clear();
    context.Set(0, &m_goalie, TEXT_KIND_PLAYER);
    const TokenCase goalieCases[] = {
        {"[%goalie goals] [%goalie assists] [%goalie points] [%goalie pim]", "1 2 3 14"},
        {"[%GOALIE PIM] in [%goaliegamesplayed]", "14 in 12"},
        {"[%skater_gfg]", "0"},
    };
    for (const TokenCase& c : goalieCases)
        EXPECT_EQ(fill(context, c.text), c.expected) << c.text;
}

TEST_F(TextTokens, GameArenaIsTheGamesOwnOrTheHomeTeams)
{
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_game, TEXT_KIND_GAME);
    struct ArenaCase {
        int32_t gameArena;
        int32_t homeArena;
        const char* expected;
    };
    const ArenaCase cases[] = {
        {1, 0, "Colisee"},   // the game's own arena
        {-1, 0, "Forum"},    // none of its own: the home team's
        {-1, 5, " "},        // the home team's arena is not in the list
        {-1, -1, " "},       // the home team has no arena
        {7, 0, " "},         // an arena index outside the list
        {-2, 0, " "},
    };
    for (const ArenaCase& c : cases) {
        m_game.m_iArenaId = c.gameArena;
        m_home.arenaId = c.homeArena;
        EXPECT_EQ(fill(context, "[%game arena]"), c.expected) << c.gameArena << " " << c.homeArena;
    }
    // A home team missing from the club list gives a blank too.
    m_game.m_iArenaId = -1;
    m_home.arenaId = 0;
    m_game.m_nHomeTeamId = 9;
    EXPECT_EQ(fill(context, "[%game arena]"), " ");
    // With a game in the context "arena" stays blank; without one it names the first team's arena.
    m_game.m_nHomeTeamId = 0;
    context.Set(1, &m_away, TEXT_KIND_TEAM);
    EXPECT_EQ(fill(context, "[%arena]"), " ");
    context.Set(0, nullptr, TEXT_KIND_NONE);
    EXPECT_EQ(fill(context, "[%arena]"), "Colisee");
}

TEST_F(TextTokens, MissingObjectsGiveABlank)
{
    TextReplacementContext context;
    context.Clear();
    const TokenCase cases[] = {
        {"[%teamname]", " "},          {"[%personname]", " "},     {"[%personlink]", " "},
        {"[%leaguename]", " "},        {"[%playerlink]", " "},     {"[%skater_goals]", " "},
        {"[%game score]", " "},        {"[%injury]", " "},         {"[%string]", " "},
        {"[%contract salary average]", " "}, {"[%arena]", " "},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(fill(context, c.text), c.expected) << c.text;
    // A contract without years left has no average.
    Contract ended;
    context.Set(0, &ended, TEXT_KIND_CONTRACT);
    EXPECT_EQ(fill(context, "[%contract salary average]"), " ");
    EXPECT_EQ(fill(context, "[%contract years word]"), "0 years");
}

TEST_F(TextTokens, EveryOccurrenceGetsTheSameValue)
{
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_centre, TEXT_KIND_PERSON);
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        g_Random.seed(seed);
        g_Random.reload();
        QString text = QStringLiteral("[%personname]|[%teamname]|[%personname]");
        fillReplacementTokens(&context, text);
        const QStringList parts = text.split(QLatin1Char('|'));
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0], parts[2]);
        EXPECT_EQ(parts[1].toStdString(), " ");
    }
}

TEST_F(TextTokens, AValueHoldingItsOwnTokenIsInsertedOnce)
{
    const QString looping = QStringLiteral("[%string] again");
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &looping, TEXT_KIND_STRING);
    EXPECT_EQ(fill(context, "<[%string]> <[%string]>"), "<[%string] again> <[%string] again>");
}

// A template taken apart once and filled gives what the scanner gives on the same text, the drawn values
// included (the same draws in the same order), whatever shape the tokens have.
TEST_F(TextTokens, AParsedTemplateFillsAsTheScannerDoes)
{
    const QString string = QStringLiteral("[%teamname] inside");
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_home, TEXT_KIND_TEAM);
    context.Set(1, &m_centre, TEXT_KIND_PERSON);
    context.Set(2, &string, TEXT_KIND_STRING);
    context.Set(3, &m_game, TEXT_KIND_GAME);
    context.Set(4, &m_goalie, TEXT_KIND_PLAYER);
    const char* const templates[] = {
        "",
        "no token at all",
        "[%teamname]",
        "[%teamname] beat [%TEAMNAME] and [%teamname]",
        "[%personname], [%personname] and [%teamname]: [%personname]",
        "open [%teamname without a close",
        "[%teamname] then [% unclosed",
        "nested [%team [%name] rest]",
        "[%string] is not filled again",
        "[%unknown token] gives a blank",
        "a ] before [%teamname] and [ after",
        "[%][%teamname][%]",
        // Person tokens with selectors: the number taken off the name, wherever it stands; one beyond the
        // person slots falls back on the first, one beyond #5 stays in the name.
        "[%personname l#2] shoots, [%PersonName F#1] saves",
        "[%person#2name l] and [%personname#2] and [%personname l#2]",
        "[%personname#3] [%personname#6] [%personname#1#2] [%personname f l#4]",
        // Every plain name form, each with and without a selector, and the forms beside the other person tokens.
        "[%personname l] [%personnamegame l#2] [%personname f] [%personname f#2] [%personname f l]",
        "[%person descriptor leading] [%person descriptor trailing#2] [%personname l, f] [%personnickname]",
        // A name form met again, and the same person through two selectors.
        "[%personname l] passes, [%personname l#1] takes it, [%personname l] again",
        // Team tokens with selectors: one beyond the team slots falls back on the first, one beyond #3 stays in
        // the name; the commonest names beside the rarer ones.
        "[%teamnickname#2] [%teamlink nick#2] [%teamname nick#3] [%teamname#4] [%teamlink nick] [%team budget]",
        // The nickname token met again, through its own selector, in other cases and beside the team name.
        "[%teamnickname] [%TeamNickname#1] [%teamnickname#3] [%teamname] [%teamnickname]",
    };
    for (const char* source : templates) {
        for (uint32_t seed : {3u, 11u}) {
            const QString text = QString::fromUtf8(source);
            g_Random.seed(seed);
            g_Random.reload();
            QString scanned = text;
            fillReplacementTokens(&context, scanned);
            const double scannedNext = g_Random.rand();

            g_Random.seed(seed);
            g_Random.reload();
            ParsedTemplate parsed;
            parsed.parse(text);
            EXPECT_TRUE(parsed.parses(text));
            QString filled = QStringLiteral("kept ");
            parsed.fill(&context, filled);
            EXPECT_EQ(filled.toStdString(), "kept " + scanned.toStdString()) << source;
            EXPECT_EQ(g_Random.rand(), scannedNext) << source;
        }
    }
    // Without a person every name form gives a blank, as the scan gives it.
    TextReplacementContext nobody;
    nobody.Clear();
    const QString forms = QStringLiteral("[%personname l]|[%personname f#2]|[%personname f l]|[%personname]");
    QString scanned = forms;
    fillReplacementTokens(&nobody, scanned);
    ParsedTemplate formsParsed;
    formsParsed.parse(forms);
    QString filled;
    formsParsed.fill(&nobody, filled);
    EXPECT_EQ(filled.toStdString(), scanned.toStdString());
    EXPECT_EQ(filled.toStdString(), " | | | ");
    // Nor without a team does the nickname token give more.
    const QString nickname = QStringLiteral("[%teamnickname]|[%teamnickname#2]");
    QString nicknameScanned = nickname;
    fillReplacementTokens(&nobody, nicknameScanned);
    ParsedTemplate nicknameParsed;
    nicknameParsed.parse(nickname);
    QString nicknameFilled;
    nicknameParsed.fill(&nobody, nicknameFilled);
    EXPECT_EQ(nicknameFilled.toStdString(), nicknameScanned.toStdString());
    EXPECT_EQ(nicknameFilled.toStdString(), " | ");
    // A changed text is no longer the one parsed.
    ParsedTemplate parsed;
    QString text = QStringLiteral("[%teamname]");
    parsed.parse(text);
    text += QStringLiteral(" more");
    EXPECT_FALSE(parsed.parses(text));
}

// A text nobody reads works out only the tokens that may draw or reach beyond the request, and draws what the
// fill of the same template draws: every token the skipping leaves out is here, beside the ones that draw.
TEST_F(TextTokens, ATemplateDrawnWithoutItsTextDrawsWhatItsFillDraws)
{
    const int32_t injuryWas = m_centre.InjuryId;
    const uint16_t daysWas = m_centre.InjuryDaysLeft;
    m_centre.InjuryId = 0;
    m_centre.InjuryDaysLeft = 12;
    const QString string = QStringLiteral("free text");
    TextReplacementContext context;
    context.Clear();
    context.Set(0, &m_game, TEXT_KIND_GAME);
    context.Set(1, &m_centre, TEXT_KIND_PLAYER);
    context.Set(2, &m_goalie, TEXT_KIND_PLAYER);
    context.Set(3, &m_home, TEXT_KIND_TEAM);
    context.Set(4, &m_away, TEXT_KIND_TEAM);
    context.Set(5, &string, TEXT_KIND_STRING);
    const struct {
        const char* text;
        int drawingTokens;  // what the fill draws for, at least
    } cases[] = {
        {"no token at all", 0},
        {"[%personname l] to [%personname l#2], [%personname f] [%personname f l#2] [%personnamegame l]", 0},
        {"[%person descriptor leading] [%person descriptor trailing#2] [%personlink] [%personlink f l#2]", 0},
        {"[%personlink descriptor] [%playerlink] [%playerposition] [%playerposition abbr#2]", 0},
        {"[%playerposition capital] [%game goalie wins] [%game goalie losses] [%game goalie ties]", 0},
        {"[%game goalie gaa] [%game competition] [%game attendance] [%game score] [%game arena]", 0},
        {"[%game faceoff won] [%teamnickname] [%teamlink nick#2] [%teamlink nickname] [%teamname#2]", 0},
        {"[%teamlink] [%teamname nick#2] [%teamname nickname] [%teamlink nickonly] [%leaguename]", 0},
        {"[%league name] [%leagueabbr] [%league abbr] [%string] [%string#2] [%string1] [%string5]", 0},
        {"[%personname] scores, [%personname l#2] assists", 1},
        {"[%personname l] and [%personname#2]: [%personname descriptor] [%personname]", 3},
        {"[%injuryevent] hurts [%personname l], [%injury] for [%injurytime]", 1},
        {"[%team budget] [%team record num] [%personname descriptor#2] [%skater_goals] [%teamname]", 1},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        ParsedTemplate parsed;
        parsed.parse(text);
        for (uint32_t seed : {5u, 23u, 101u}) {
            g_Random.seed(seed);
            g_Random.reload();
            const double first = g_Random.rand();
            g_Random.seed(seed);
            g_Random.reload();
            QString filled;
            parsed.fill(&context, filled);
            const double afterFill = g_Random.rand();

            g_Random.seed(seed);
            g_Random.reload();
            parsed.drawOnly(&context);
            EXPECT_EQ(g_Random.rand(), afterFill) << c.text;
            if (c.drawingTokens == 0) {
                EXPECT_EQ(afterFill, first) << c.text << ": a plain read drew a number";
            }
        }
        EXPECT_GE(parsed.effectTokens.size(), c.drawingTokens) << c.text;
    }
    m_centre.InjuryId = injuryWas;
    m_centre.InjuryDaysLeft = daysWas;
}

// A request that carries its persons, worked out with its pairs, has its name forms filled from them without a
// look at its slots; a slot set afterwards drops them, and the slots are read again.
TEST_F(TextTokens, AFillReadsThePersonsTheRequestCarries)
{
    const QString forms = QStringLiteral("[%personname l] to [%personname f l#2]; [%personname l#3]");
    ParsedTemplate parsed;
    parsed.parse(forms);
    TextReplacementContext context;
    context.Clear();
    context.Set(1, &m_centre, TEXT_KIND_PLAYER);
    context.Set(2, &m_goalie, TEXT_KIND_PLAYER);
    QString fromSlots;
    parsed.fill(&context, fromSlots);
    EXPECT_EQ(fromSlots.toStdString(), "Lambert to Sven Berg; Lambert");
    // Carried: the persons given win over the slots (the third selector, past them, still reads the slots).
    context.knownPersons[0] = &m_goalie;
    context.knownPersons[1] = nullptr;
    context.personsKnown = true;
    QString carried;
    parsed.fill(&context, carried);
    EXPECT_EQ(carried.toStdString(), "Berg to Sven Berg; Lambert");
    context.Set(3, &m_home, TEXT_KIND_TEAM);
    EXPECT_FALSE(context.personsKnown);
    QString again;
    parsed.fill(&context, again);
    EXPECT_EQ(again.toStdString(), fromSlots.toStdString());
    context.personsKnown = true;
    context.Clear();
    EXPECT_FALSE(context.personsKnown);
}

TEST_F(TextTokens, LookupsCountSlotsOfTheirKind)
{
    TextReplacementContext context;
    context.Clear();
    context.Set(1, &m_goalie, TEXT_KIND_PLAYER);
    context.Set(3, &m_centre, TEXT_KIND_PLAYER);
    EXPECT_EQ(context.GetPerson(1), &m_goalie);
    EXPECT_EQ(context.GetPerson(2), &m_centre);
    EXPECT_EQ(context.GetPerson(3), nullptr);
    // A person slot goes first, whatever its place.
    context.Set(5, &m_centre, TEXT_KIND_PERSON);
    EXPECT_EQ(context.GetPerson(1), &m_centre);
    EXPECT_EQ(context.GetPerson(2), &m_centre);  // no second person slot: the second player slot
    // The league falls back on the league of the first team slot.
    EXPECT_EQ(context.GetLeague(1), nullptr);
    context.Set(7, &m_away, TEXT_KIND_TEAM);
    EXPECT_EQ(context.GetLeague(1), &m_league);
    EXPECT_EQ(context.GetObject(TEXT_KIND_TEAM, 2), nullptr);
}

TEST(TextTokenNames, PersonNameDrawsItsForm)
{
    NameEntry first;
    first.name = QStringLiteral("Ann");
    NameEntry last;
    last.name = QStringLiteral("Lee");
    CPerson person;
    person.firstName = &first;
    person.lastName = &last;
    EXPECT_EQ(get_replacement_person_name(nullptr).toStdString(), " ");
    std::set<std::string> forms;
    g_Random.seed(7);
    g_Random.reload();
    for (int i = 0; i < 50; ++i)
        forms.insert(get_replacement_person_name(&person).toStdString());
    EXPECT_EQ(forms, (std::set<std::string>{"Ann Lee", "Ann", "Lee"}));
    person.firstName = person.lastName = nullptr;
}

}  // namespace
