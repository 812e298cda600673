// Every text-category news generator, one table row each: the categories asked for title and body, the header,
// the sender, the letter's recipient and answer, who gets it in his inbox and the tags.
#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "news/game_performance_news.h"
#include "news/injury_news.h"
#include "news/league_news.h"
#include "news/message.h"
#include "news/position_news.h"
#include "news/text_category_news.h"
#include "sim/league_day.h"
#include "support/test_environment.h"
#include "news/tournament_news.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league_test_helpers.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <functional>
#include <vector>

namespace {

// Ids in the world below.
constexpr int kLeague = 0;
constexpr int kClub = 0;   // run by the human manager
constexpr int kOther = 1;  // run by the computer manager
constexpr int kFarm = 2;   // the club the player plays for; his organisation is kClub
// Staff ids follow the order of the addStaff calls in the constructor, since each new person takes
// the list's size as id: the first gets 0, the second 1, the third 2. Reordering those calls
// breaks these constants.
constexpr int kHuman = 0;
constexpr int kComputer = 1;
constexpr int kCoach = 2;  // the head coach of kClub
// The second player gets the next id, which the PlayersOfTheMonth row writes as a plain 1.
constexpr int kPlayer = 0;
// A retired player is tagged with minus two minus his index, so index 3 gives -5 and index 4 gives
// -6. That keeps the tags apart from active ids, which start at 0, and from -1, which marks an
// empty slot.
constexpr int kRetiredTag = -5;  // the retired skater, index 3 of the retired list
constexpr int kRetiredGoalieTag = -6;

// One league with three clubs, a human manager, a computer manager and a head coach, an active player of note
// who plays for the farm club of the human's organisation (the rights in the league held by the computer's
// club), two retired players, a national team and a contract offer of the human's club. The text engine
// answers "c<id>" for every category the generators ask for, or holds the shipped texts.
struct GeneratorWorld
{
    // Builds everything a row may need, in an order that fixes the ids: the league first, then the
    // three clubs, the staff, the players and the retired list. With shippedTexts the engine reads
    // the real English texts, otherwise the short ones that loadTexts writes.
    explicit GeneratorWorld(bool shippedTexts = false) : db(QStringLiteral("News.lg"))
    {
        // Kept so that the destructor can put it back; db dies with this struct and the global
        // must not go on pointing at it.
        previousDatabase = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        club = world.addTeam(kLeague);
        other = world.addTeam(kLeague);
        farm = world.addTeam(kLeague);
        // He is the one human manager here, so the expected links of letters and of news for
        // everyone all point to him.
        human = addStaff(club, JOB_GM_HEAD_COACH, true);
        computer = addStaff(other, JOB_GENERAL_MANAGER, false);
        coach = addStaff(club, JOB_HEAD_COACH, false);
        // Letters to a club go to its general manager. The farm club is given none, which the test
        // of inputs that send nothing relies on.
        club->generalManagerId = kHuman;
        other->generalManagerId = kComputer;
        player = world.addPlayer(kFarm);
        // Playing for one club while belonging to another is why many rows expect two team tags,
        // the farm club first and then kClub.
        player->FranchiseId = kClub;
        // High enough for his news to carry the league tag; the test of a player of no note lowers
        // it to 2.0 and expects the tag to be gone.
        player->Ability = 8.0;
        player->Position = 4;
        // A third club in play besides his team and his organisation: the rows for matched and
        // unmatched offer sheets expect kOther, the holder of the rights, ahead of kClub, which
        // made the offer.
        player->SetLeagueRightsTeam(kLeague, kOther);
        secondPlayer = world.addPlayer(kOther);
        // His club and his organisation are the same, so it is tagged once: the PlayersOfTheMonth
        // row expects the farm club, kClub and kOther, not kOther twice.
        secondPlayer->FranchiseId = kOther;
        // Three blank entries take the indexes 0 to 2, so the retired skater lands on 3 and the
        // goalie on 4. His tag then differs from what index 0 would give, and a generator that
        // ignores the index is caught.
        for (int i = 0; i < 3; ++i)
            g_RetiredPlayerList.append(new CPlayer);
        retired = addRetired(4);
        retiredGoalie = addRetired(0);
        nationalTeam = new CTeam;
        // The same number as kClub, but in a list of its own. The id alone cannot tell the two
        // apart, so the national-team rows also check teamListKind.
        nationalTeam->id = 0;
        nationalTeam->teamType = TEAM_TYPE_NATIONAL;
        g_NationalTeamList.append(nationalTeam);
        offer.TeamId = kClub;
        offer.Status = CONTRACT_STATUS_OFFER;
        tournament.m_sName = QStringLiteral("Nations Cup");
        // The loading sits in a void function of its own because the ASSERT macros return from
        // where they stand, which a constructor does not allow.
        loadTexts(shippedTexts);
    }
    // Frees what this struct allocated itself: the engine, the staff, the retired players and the
    // national team. The lists are cleared after qDeleteAll, which deletes the objects but leaves
    // their pointers in place; the next row builds a new world on the same global lists and counts
    // its ids from their size.
    ~GeneratorWorld()
    {
        delete g_TextEngine;
        g_TextEngine = previousEngine;
        g_DATABASE = previousDatabase;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
    }
    // A copy would free the same engine and list entries a second time in its destructor.
    GeneratorWorld(const GeneratorWorld&) = delete;
    GeneratorWorld& operator=(const GeneratorWorld&) = delete;

    // Puts a new person on the global list, which the destructor empties. His id is the list's
    // size before the append and so equals his index.
    CPersonal* addStaff(CTeam* team, int32_t job, bool isHuman)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->teamId = team->id;
        person->job = job;
        person->humanManager = isHuman;
        g_PersonalList.append(person);
        return person;
    }
    // Gives a retired player the same farm club, organisation and ability as the active one, so
    // his rows differ in the form of the player tag and not in the setup. The position tells the
    // skater, 4, from the goalie, 0, and with it which Hall of Fame text is expected.
    CPlayer* addRetired(int32_t position)
    {
        auto* p = new CPlayer;
        p->id = g_RetiredPlayerList.size();
        p->retired = true;
        p->teamId = kFarm;
        p->FranchiseId = kClub;
        p->Ability = 8.0;
        p->Position = position;
        g_RetiredPlayerList.append(p);
        return p;
    }
    // An engine whose every news category answers "c<id>", or the shipped one.
    void loadTexts(bool shipped)
    {
        const QString folder = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
        ASSERT_TRUE(QDir().mkpath(folder));
        if (shipped) {
            // QFile::copy does not overwrite and returns false if the target exists, so this needs
            // a folder without an english.xml in it.
            ASSERT_TRUE(QFile::copy(rkv_test::ProgramEnvironment::checkoutDataFolder() +
                                        QStringLiteral("/default_data/text/english.xml"),
                                    folder + QStringLiteral("/english.xml")));
            startEngine();
            return;
        }
        QByteArray xml = "<TEXT_FILE fileversion=\"1\">";
        // Each category holds exactly one text with its own number in it: category 230 can only
        // answer c230. A title or body therefore shows which category the generator asked for,
        // with no choice between variants.
        for (int id : newsTextCategories()) {
            const QByteArray number = QByteArray::number(id);
            xml += "<CAT id=\"" + number + "\"><OBJ id=\"" + number + "\" text=\"c" + number + "\"/></CAT>";
        }
        xml += "</TEXT_FILE>";
        QFile file(folder + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(xml), xml.size());
        // Closing writes out what is still buffered; the engine started next has to find the
        // complete file.
        file.close();
        startEngine();
    }
    // Replaces the global engine and keeps the old one for the destructor. It has to run after the
    // text file is in place, since Load is called right here.
    void startEngine()
    {
        previousEngine = g_TextEngine;
        g_TextEngine = new TextEngine;
        // Titles are compared whole and bodies from their first character, so nothing may stand in
        // front of the text.
        TextEngine::SetTracePrefixEnabled(false);
        ASSERT_TRUE(g_TextEngine->Load());
    }
    // The managers whose inbox got a link to the message, with the link's important flag.
    std::vector<std::pair<int, bool>> linksTo(const Message* m) const
    {
        // The links come back in list order and the tests compare the whole vector, so an extra
        // link, a second one to the same person or a wrong flag fails the row.
        std::vector<std::pair<int, bool>> links;
        for (const MessageLink* link : db.m_lMessageLinks)
            if (link && link->messageId == m->id)
                links.emplace_back(link->personId, link->popUp);
        return links;
    }

    // Declared first and therefore built first and destroyed last: the world, the database and the
    // text file are used while these folders stand.
    rkv_test::ScopedProgramFolders folders;
    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previousDatabase = nullptr;
    TextEngine* previousEngine = nullptr;
    // The pointers from here on only give quick access. League, clubs and active players come from
    // world; staff, retired players and the national team sit in the global lists that the
    // destructor empties.
    CLeague* league;
    CTeam* club;
    CTeam* other;
    CTeam* farm;
    CPersonal* human;
    CPersonal* computer;
    CPersonal* coach;
    CPlayer* player;
    CPlayer* secondPlayer;
    CPlayer* retired;
    CPlayer* retiredGoalie;
    CTeam* nationalTeam;
    // Held by value and handed to the generators by address. A row may change it freely, because
    // each row gets a world of its own.
    Contract offer;
    CTournament tournament;
};

using Ids = std::vector<int>;

// One call and the message it must produce. The fields after the name and the call follow the
// checks of the first table test; the last two have defaults, so only rows about tournaments or
// national teams spell them out.
struct Row
{
    const char* name;
    std::function<void(GeneratorWorld&)> post;
    QString title;  // the whole title
    // Only the start is compared, as some generators add contract terms or a stats line after the
    // category text. Where the row includes the line breaks, it also proves that the addition
    // follows.
    QString body;   // the start of the body
    // Either the number of the body's category or -1; a -1 row still checks the category through
    // the body text.
    int textId;
    int category;
    int delivery;
    int level;
    int senderKind;
    int senderId;
    int recipient;  // -1 for news
    // Stays -1 in all news rows and in letters that ask for no answer; the other letters expect
    // the negative code of their kind.
    int action;
    // Compared with the popUp flag of the inbox link, so it counts only for letters and news to
    // everyone. Subscriber news has no link here to carry it.
    bool important;
    // Tags in the order of the message's slots with the empty ones left out; an empty list demands
    // that no slot is filled.
    Ids players;
    Ids teams;
    Ids leagues;
    Ids tournaments = {};
    // Tells which list the team ids refer to: 0 in the ordinary rows, 2 in the three rows whose
    // team is in the national-team list.
    int teamListKind = 0;
};

// The text that loadTexts stored for a category, so c(230) is the string c230. It holds only for a
// world with the short texts, which is why the test on the shipped texts leaves title and body of
// the rows alone.
QString c(int category)
{
    return QStringLiteral("c%1").arg(category);
}

// Skips nothing but -1: 0 is a real id, and retired tags such as -5 must come through. Order is
// kept and gaps close, so the slots 0, -1, 2 give 0, 2.
Ids filledSlots(const int32_t* values, int count)
{
    Ids ids;
    for (int i = 0; i < count; ++i)
        if (values[i] != -1)
            ids.push_back(values[i]);
    return ids;
}

// A game of the league between the farm club, the player's side at home, and the computer's club, with the
// player's lines of it (a tournament's game for the national-team type).
const Game* milestoneGame(GeneratorWorld& w, uint16_t type = GAME_REGULAR_SEASON)
{
    // Static because the player keeps pointers to the two lines and the caller gets one to the
    // game, all used after this function returns. The objects carry over from row to row, so the
    // type, the tournament and the other fields used are set again on each call.
    static Game game;
    static SkaterGameLine skater;
    static GoalieGameLine goalie;
    game.m_iLeagueId = kLeague;
    game.m_nType = type;
    // An arbitrary id that the national milestone row expects back twice, as sender and as
    // tournament tag. All other games carry -1, for no tournament.
    game.m_iTournamentId = type == GAME_NATIONAL_TOURNAMENT ? 7 : -1;
    game.m_nHomeTeamId = kFarm;
    game.m_nAwayTeamId = kOther;
    // One goal and two assists make the 3 points in the expected line, and 1200 seconds are
    // printed as 20:00.
    skater.goals = 1;
    skater.assists = 2;
    skater.timeOnIce = 1200;
    // 25 shots with one goal against leave 24 saves, and 24 / 25 is the .960 in the expected line;
    // 3600 seconds are printed as 60:00.
    goalie.shotsAgainst = 25;
    goalie.goalsAgainst = 1;
    goalie.timePlayed = 3600;
    // Must agree with the teams above: the farm club, his team, is the home side.
    w.player->GameIsHome = 1;
    w.player->GameSkaterLine = &skater;
    w.player->GameGoalieLine = &goalie;
    return &game;
}

// Shorthands of the header columns: category, delivery, news level.
constexpr int kNews = DeliverToSubscribers;
constexpr int kAll = DeliverToAll;
constexpr int kLetter = DeliverToRecipient;

// Built on the first call and shared by both table tests. The calls capture nothing and get their
// world as an argument, so one table serves any number of worlds.
const std::vector<Row>& rows()
{
    using W = GeneratorWorld;
    static const std::vector<Row> table = {
        // League news and announcements.
        {"TvDeal", [](W& w) { PostTvDealNews(w.league); }, c(230), c(231), 231, 0, kNews, 2, SenderLeague, kLeague,
         -1, -1, false, {}, {}, {kLeague}},
        {"AwardWinner",
         [](W& w) {
             static Award award;
             award.m_nType = AWARDS_TYPE_POINTS;
             PostAwardWinnerNews(&award, w.player, w.farm, w.league, nullptr);
         },
         c(209), c(199), 199, 5, kNews, 1, SenderLeague, kLeague, -1, -1, false, {}, {}, {kLeague}},
        {"LeagueFolded", [](W& w) { PostLeagueFoldedNews(w.league); }, c(236), c(237), 237, 0, kAll, 3, SenderWorld,
         -1, -1, -1, false, {}, {}, {}},
        {"ReleaseDayEve", [](W& w) { PostReleaseDayEveNews(w.league); }, c(519), c(520), 520, 0, kNews, 3,
         SenderLeague, kLeague, -1, -1, false, {}, {}, {kLeague}},
        {"HistoricalMode", [](W& w) { PostHistoricalModeNews(nullptr, w.human); }, c(322), c(321), 321, 0, kLetter, 99,
         SenderWorld, -1, kHuman, -1, false, {}, {}, {}},
        {"AllStarSkills",
         [](W& w) { PostAllStarSkillsNews(w.league, QStringLiteral("Skills night"), QStringLiteral("The report")); },
         "Skills night", "The report", -1, 0, kNews, 3, SenderLeague, kLeague, -1, -1, false, {}, {}, {kLeague}},
        {"PlayersOfTheMonth",
         [](W& w) { PostPlayersOfTheMonthNews(w.player, w.secondPlayer, w.farm, w.other, w.league); }, c(445),
         c(446), 446, 6, kNews, 1, SenderLeague, kLeague, -1, -1, false, {kPlayer, 1}, {kFarm, kClub, kOther},
         {kLeague}},
        {"OffIceIncident", [](W& w) { PostOffIceIncidentMessage(w.human, w.player, w.club); }, c(521), c(522), 522,
         0, kLetter, 99, SenderTeam, kClub, kHuman, -1, true, {kPlayer}, {}, {}},
        {"Champion",
         [](W& w) {
             static Game final;
             final.m_nHomeTeamId = kOther;
             final.m_nAwayTeamId = kClub;
             w.tournament.m_iLeagueId = kLeague;
             static const QString result = QStringLiteral("4 - 2");
             PostChampionNews(&w.tournament, result, w.club, &final);
         },
         c(211), c(210), 210, 0, kNews, 3, SenderLeague, kLeague, -1, -1, false, {}, {kClub, kOther}, {kLeague}},
        // Club news.
        {"PlayerReleased", [](W& w) { PostPlayerReleasedNews(w.farm, w.player); }, c(517), c(518), 518, 0, kNews, 3,
         SenderLeague, kLeague, -1, -1, false, {}, {kFarm}, {kLeague}},
        {"NumberRetired", [](W& w) { PostNumberRetiredNews(w.farm, w.player, 19); }, c(573), c(574), -1, 0, kNews, 2,
         SenderTeam, kFarm, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"NumberHonoured", [](W& w) { PostNumberHonouredNews(w.farm, w.player, 19); }, c(575), c(576), -1, 0, kNews,
         2, SenderTeam, kFarm, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"ClubFinance", [](W& w) { PostClubFinanceNews(w.club); }, c(232), c(233), 233, 0, kNews, 2, SenderLeague,
         kLeague, -1, -1, false, {}, {kClub}, {kLeague}},
        {"KeyContract", [](W& w) { PostKeyContractNews(w.player, w.farm); }, c(228), c(229), 229, 2, kNews, 2,
         SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"PublicCriticism", [](W& w) { PostPublicCriticismNews(w.player, w.farm); }, c(524), c(523), 523, 0, kNews,
         2, SenderTeam, kFarm, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"ComplianceBuyout", [](W& w) { PostComplianceBuyoutNews(w.player, w.farm); }, c(640), c(641), 641, 0,
         kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"DraftRightsReleased", [](W& w) { PostDraftRightsReleasedNews(w.player, w.farm); }, c(222), c(223), 223, 2,
         kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"WaiverClaim", [](W& w) { PostWaiverClaimNews(w.player, w.farm, w.other, w.league); }, c(311), c(312), 312,
         1, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub, kOther}, {kLeague}},
        {"PlacedOnWaivers", [](W& w) { PostPlacedOnWaiversNews(w.player, w.farm, w.league); }, c(313), c(314), 314,
         1, kNews, 1, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        // Retirements and the Hall of Fame: the player in the retired form.
        {"RetiredToStaff", [](W& w) { PostRetiredToStaffNews(w.retired, w.farm, w.league); }, c(319), c(320), 320,
         0, kNews, 2, SenderTeam, kFarm, -1, -1, false, {kRetiredTag}, {kFarm}, {kLeague}},
        {"PlayerRetired", [](W& w) { PostPlayerRetiredNews(w.retired, w.farm, nullptr); }, c(58), c(59), 59, 0,
         kNews, 2, SenderTeam, kFarm, -1, -1, false, {kRetiredTag}, {kFarm, kClub}, {kLeague}},
        {"HallOfFame skater", [](W& w) { PostHallOfFameInductionNews(w.retired); }, c(219), c(220), 220, 4, kAll, 2,
         SenderWorld, -1, -1, -1, false, {kRetiredTag}, {}, {}},
        {"HallOfFame goalie", [](W& w) { PostHallOfFameInductionNews(w.retiredGoalie); }, c(219), c(221), 221, 4,
         kAll, 2, SenderWorld, -1, -1, -1, false, {kRetiredGoalieTag}, {}, {}},
        // Contracts and offer sheets.
        {"OfferSheetSigned", [](W& w) { PostOfferSheetSignedNews(w.player, &w.offer); }, c(50), c(49) + "<br><br>",
         49, 2, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kClub}, {kLeague}},
        {"OfferSheetMatched", [](W& w) { PostOfferSheetMatchedNews(w.player, &w.offer); }, c(56),
         c(55) + "<br><br>", 55, 2, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kOther, kClub},
         {kLeague}},
        {"OfferSheetNotMatched", [](W& w) { PostOfferSheetNotMatchedNews(w.player, &w.offer); }, c(54),
         c(53) + "<br><br>", 53, 2, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kOther, kClub},
         {kLeague}},
        {"ContractSigned", [](W& w) { PostContractSignedNews(w.player, w.farm, w.league, &w.offer); }, c(5),
         c(4) + "<br><br>", 4, 2, kNews, 2, SenderTeam, kFarm, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"ContractSigned extension",
         [](W& w) {
             // The flag moves the signing from categories 5 and 4 to 7 and 6. The league is passed
             // as null in this row, yet the league tag is still expected, so it cannot come from
             // that argument.
             w.offer.OwnOrganisation = true;
             PostContractSignedNews(w.player, w.farm, nullptr, &w.offer);
         },
         c(7),
         c(6) + "<br><br>", 6, 2, kNews, 2, SenderTeam, kFarm, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"QualifyingOffer", [](W& w) { PostQualifyingOfferNews(w.player, w.farm); }, c(51), c(52) + "<br><br>", 52,
         2, kNews, 2, SenderTeam, kFarm, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"JuniorPlayerLeft", [](W& w) { PostJuniorPlayerLeftMessage(w.player, w.other, w.club); }, c(577), c(578),
         -1, 1, kLetter, 99, SenderTeam, kOther, kHuman, -1, false, {}, {}, {}},
        {"TerminationClause", [](W& w) { PostTerminationClauseMessage(w.player, w.other, w.club); }, c(579), c(580),
         -1, 1, kLetter, 99, SenderTeam, kOther, kHuman, -1, false, {}, {}, {}},
        {"AutoContract", [](W& w) { PostAutoContractMessage(w.player, w.club); }, c(246), c(247), 247, 2, kLetter,
         99, -1, -1, kHuman, -1, false, {kPlayer}, {kClub}, {}},
        {"FormerPlayerSigned", [](W& w) { PostFormerPlayerSignedMessage(w.player, w.club, w.other); }, c(581),
         c(582), -1, 2, kLetter, 99, SenderTeam, kClub, kHuman, -1, false, {}, {}, {}},
        {"OfferAccepted", [](W& w) { PostOfferAcceptedMessage(w.player, &w.offer); }, c(12), c(11), 11, 2, kLetter,
         99, SenderPlayer, kPlayer, kHuman, -1, false, {}, {}, {}},
        {"OfferDeclined", [](W& w) { PostOfferDeclinedMessage(w.player, &w.offer); }, c(16), c(15), 15, 2, kLetter,
         99, SenderPlayer, kPlayer, kHuman, -6, false, {}, {}, {}},
        {"OfferAnswer", [](W& w) { PostOfferAnswerMessage(w.player, &w.offer); }, c(22), c(21), 21, 2, kLetter, 99,
         SenderPlayer, kPlayer, kHuman, -1, false, {}, {}, {}},
        // Staff news.
        {"ManagerHired", [](W& w) { PostManagerHiredNews(w.club, w.human, w.league); }, c(3), c(2), 2, 0, kNews, 3,
         SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"ManagementHired manager",
         [](W& w) { PostManagementHiredNews(w.other, w.computer, true); }, c(157), c(158), 158, 0,
         kNews, 3, SenderTeam, kOther, -1, -1, false, {}, {kOther}, {kLeague}},
        {"ManagementHired coach", [](W& w) { PostManagementHiredNews(w.club, w.coach, false); }, c(307),
         c(308), 308, 0, kNews, 3, SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"JobApplication", [](W& w) { PostJobApplicationNews(w.club, w.human); }, c(161), c(162), 162, 0, kNews, 2,
         SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"HeadCoachRetiredNews", [](W& w) { PostHeadCoachRetiredNews(w.club, w.coach); }, c(224), c(225), 225, 0,
         kNews, 2, SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"GeneralManagerRetired", [](W& w) { PostGeneralManagerRetiredNews(w.other, w.computer); }, c(226), c(227),
         227, 0, kNews, 2, SenderTeam, kOther, -1, -1, false, {}, {kOther}, {kLeague}},
        {"StaffFired manager", [](W& w) { PostStaffFiredNews(w.other, w.computer, true); }, c(153),
         c(156), 156, 0, kNews, 3, SenderTeam, kOther, -1, -1, false, {}, {kOther}, {kLeague}},
        {"StaffFired coach", [](W& w) { PostStaffFiredNews(w.club, w.coach, false); }, c(299), c(300), 300,
         0, kNews, 3, SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"ManagerResigned", [](W& w) { PostManagerResignedNews(w.club, w.human); }, c(309), c(310), 310, 0, kNews, 3,
         SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"OnNotice manager", [](W& w) { PostManagerOnNoticeNews(w.other, w.computer, true); },
         c(301), c(302), 302, 0, kNews, 2, SenderTeam, kOther, -1, -1, false, {}, {kOther}, {kLeague}},
        {"OnNotice coach", [](W& w) { PostManagerOnNoticeNews(w.club, w.coach, false); }, c(303), c(304),
         304, 0, kNews, 2, SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"LosingStreak", [](W& w) { PostLosingStreakNews(w.club, w.coach, w.human); }, c(316), c(315), 315, 0, kNews,
         2, SenderTeam, kClub, -1, -1, false, {}, {kClub}, {kLeague}},
        {"GeneralManagerFired", [](W& w) { PostGeneralManagerFiredNews(w.club, w.human); }, c(154), c(155), 155, 0,
         kLetter, 99, SenderTeam, kClub, kHuman, -1, false, {}, {}, {kLeague}},
        {"StaffExtensionRequest", [](W& w) { PostStaffExtensionRequestMessage(w.club, w.coach); }, c(317), c(318),
         318, 0, kLetter, 99, SenderStaff, kCoach, kHuman, -9, true, {}, {kClub}, {kLeague}},
        {"HeadCoachRetiredMessage", [](W& w) { PostHeadCoachRetiredMessage(w.club); }, c(583), c(584), -1, 0,
         kLetter, 99, SenderTeam, kClub, kHuman, -1, false, {}, {kClub}, {kLeague}},
        {"ManagerExtensionOffer", [](W& w) { PostManagerExtensionOfferMessage(w.club, w.human); }, c(159), c(160),
         160, 0, kLetter, 99, SenderTeam, kClub, kHuman, -10, true, {}, {}, {kLeague}},
        {"JobOffer", [](W& w) { PostJobOfferMessage(w.other, w.human); }, c(305), c(306), 306, 0, kLetter, 99,
         SenderTeam, kOther, kHuman, -5, true, {}, {}, {kLeague}},
        // National teams: the team is looked up in the national-team list.
        {"NationalTeamOffer", [](W& w) { PostNationalTeamOfferMessage(w.human, w.nationalTeam); }, c(567), c(568),
         -1, 0, kLetter, 99, SenderWorld, 0, kHuman, -11, false, {}, {0}, {}, {}, 2},
        {"NationalCoachOffer", [](W& w) { PostNationalCoachOfferMessage(w.human, w.nationalTeam); }, c(569),
         c(570) + "<br><br>You will remain in charge", -1, 0, kLetter, 99, SenderWorld, 0, kHuman, -11, true, {},
         {0}, {}, {}, 2},
        {"TournamentCoachOffer",
         [](W& w) { PostTournamentCoachOfferMessage(w.human, w.nationalTeam, &w.tournament); }, c(571),
         c(572) + "<br><br>The job will only last", -1, 0, kLetter, 99, SenderWorld, 0, kHuman, -11, true, {}, {0},
         {}, {}, 2},
        // Injury and position letters.
        {"Injury", [](W& w) { PostInjuryNews(w.player, w.farm, nullptr, nullptr, false, QString()); }, c(213),
         c(212), 212, 7, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"InjurySetback", [](W& w) { PostInjurySetbackMessage(w.player, w.human); }, c(546), c(547), -1, 7, kLetter,
         99, SenderTeam, kFarm, kHuman, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"InjuryHealed", [](W& w) { PostInjuryHealedMessage(w.player, w.human); }, c(548), c(553), -1, 7, kLetter,
         99, SenderTeam, kFarm, kHuman, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"RecoveryStage1", [](W& w) { PostRecoveryStage1Message(w.player, w.human); }, c(549), c(554), -1, 7,
         kLetter, 99, SenderTeam, kFarm, kHuman, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"RecoveryStage2", [](W& w) { PostRecoveryStage2Message(w.player, w.human); }, c(550), c(555), -1, 7,
         kLetter, 99, SenderTeam, kFarm, kHuman, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"RecoveryStage3", [](W& w) { PostRecoveryStage3Message(w.player, w.human); }, c(551), c(556), -1, 7,
         kLetter, 99, SenderTeam, kFarm, kHuman, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"RecoveryStage4", [](W& w) { PostRecoveryStage4Message(w.player, w.human); }, c(552), c(557), -1, 7,
         kLetter, 99, SenderTeam, kFarm, kHuman, -1, false, {kPlayer}, {kFarm}, {kLeague}},
        {"PositionProgress", [](W& w) { PostPositionProgressMessage(w.player, w.human, 1); }, c(585), c(586), -1, 0,
         kLetter, 99, SenderStaff, -1, kHuman, -1, false, {}, {}, {}},
        // Career milestones reached in a game: the night's line follows the category text.
        {"GamesPlayedMilestone", [](W& w) { PostGamesPlayedMilestoneNews(milestoneGame(w), w.player, 1000); },
         c(532), c(533) + "<br><br>His stats line for the night was 2 assists and 1 goal for 3 points in 20:00", 533,
         4, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"GoalMilestone", [](W& w) { PostGoalMilestoneNews(milestoneGame(w), w.player, 300); }, c(534),
         c(535) + "<br><br>His stats line for the night was 1 goal and 2 assists for 3 points in 20:00", 535, 4,
         kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"GoalMilestone national",
         [](W& w) { PostGoalMilestoneNews(milestoneGame(w, GAME_NATIONAL_TOURNAMENT), w.player, 300); }, c(534),
         c(535) + "<br><br>", 535, 4, kNews, 2, SenderTournament, 7, -1, -1, false, {kPlayer}, {kFarm, kClub},
         {kLeague}, {7}},
        {"AssistMilestone", [](W& w) { PostAssistMilestoneNews(milestoneGame(w), w.player, 500); }, c(536),
         c(537) + "<br><br>His stats line for the night was 2 assists and 1 goal", 537, 4, kNews, 2, SenderLeague,
         kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"PointMilestone", [](W& w) { PostPointMilestoneNews(milestoneGame(w), w.player, 600); }, c(538),
         c(539) + "<br><br>His stats line for the night was 1 goal and 2 assists", 539, 4, kNews, 2, SenderLeague,
         kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"GoalieGamesMilestone", [](W& w) { PostGoalieGamesMilestoneNews(milestoneGame(w), w.player, 800); },
         c(540),
         c(541) + "<br><br>His stats line for the night was 25 shots against and a save percentage of .960 in 60:00",
         541, 4, kNews, 2, SenderLeague, kLeague, -1, -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"GoalieWinMilestone", [](W& w) { PostGoalieWinMilestoneNews(milestoneGame(w), w.player, 300); }, c(542),
         c(543) + "<br><br>His stats line for the night was 25 shots", 543, 4, kNews, 2, SenderLeague, kLeague, -1,
         -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"ShutoutMilestone", [](W& w) { PostShutoutMilestoneNews(milestoneGame(w), w.player, 50); }, c(544),
         c(545) + "<br><br>His stats line for the night was 25 shots", 545, 4, kNews, 2, SenderLeague, kLeague, -1,
         -1, false, {kPlayer}, {kFarm, kClub}, {kLeague}},
        {"PositionMastered", [](W& w) { PostPositionMasteredMessage(w.player, w.human, 5); }, c(587), c(588), -1, 0,
         kLetter, 99, SenderStaff, -1, kHuman, -1, false, {}, {}, {}},
    };
    return table;
}

// Runs each row in a fresh world, so ids start again at 0 and exactly one message can be demanded.
// The row's name is put on the trace, as all rows fail on the same lines.
TEST(NewsGeneratorTable, EachGeneratorBuildsAndDeliversItsMessage)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        GeneratorWorld w;
        row.post(w);
        // ASSERT, because first() below needs a message to be there. A row that posts nothing, or
        // posts twice, therefore ends the whole test and the rows after it do not run.
        ASSERT_EQ(w.db.m_lMessages.size(), 1);
        const Message* m = w.db.m_lMessages.first();
        EXPECT_EQ(m->GetTitle(), row.title);
        EXPECT_TRUE(m->GetBody().startsWith(row.body)) << m->GetBody().toStdString();
        EXPECT_EQ(m->textId, row.textId);
        EXPECT_EQ(m->category, row.category);
        EXPECT_EQ(m->delivery, row.delivery);
        EXPECT_EQ(int(m->newsLevel), row.level);
        EXPECT_EQ(m->senderKind, row.senderKind);
        EXPECT_EQ(m->senderId, row.senderId);
        EXPECT_EQ(m->recipientId, row.recipient);
        EXPECT_EQ(m->action, row.action);
        EXPECT_EQ(int(m->teamListKind), row.teamListKind);
        EXPECT_EQ(m->date, w.world.state.current_date);
        // Comparing the filled slots as a list checks the order of the tags too: the team he plays
        // for before his organisation, for example.
        EXPECT_EQ(filledSlots(m->playerIds, Message::kPlayerSlots), row.players);
        EXPECT_EQ(filledSlots(m->teamIds, Message::kTeamSlots), row.teams);
        EXPECT_EQ(filledSlots(m->leagueIds, Message::kLeagueSlots), row.leagues);
        EXPECT_EQ(filledSlots(m->tournamentIds, Message::kTournamentSlots), row.tournaments);
        // Letters reach their recipient, news for everyone every human manager, other news only subscribers
        // (nobody here).
        std::vector<std::pair<int, bool>> expected;
        // The computer's manager and the coach are never expected here, so a generator that also
        // writes to them fails.
        if (row.delivery == kLetter || row.delivery == kAll)
            expected.emplace_back(kHuman, row.important);
        // For subscriber news the expected list is empty, so this also proves that no inbox got a
        // link.
        EXPECT_EQ(w.linksTo(m), expected);
    }
}

TEST(NewsGeneratorTable, WithTheShippedTextsTheGeneratorsWriteFullTextsAndDrawNothing)
{
    // Callers post news in the middle of the day's draws: the shipped texts must not draw (no token that picks
    // a name form at random), and every category they ask for is there.
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        // True selects the shipped English texts, so a category missing from that file shows up
        // here and not in the test above.
        GeneratorWorld w(true);
        w.world.state.game_mode = 0;
        g_Random.seed(99);
        g_Random.reload();
        // The first number the generator gives after this seed. The seed is then set again, the
        // news is posted and one more number is drawn: if posting drew even once, that later draw
        // is the second of the sequence and no longer matches.
        const uint32_t expected = g_Random.randInt();
        // Seeding must be repeated in full after the sample draw, which has already moved the
        // generator on by one.
        g_Random.seed(99);
        g_Random.reload();
        row.post(w);
        EXPECT_EQ(g_Random.randInt(), expected);
        ASSERT_EQ(w.db.m_lMessages.size(), 1);
        const Message* m = w.db.m_lMessages.first();
        EXPECT_FALSE(m->GetTitle().trimmed().isEmpty());
        EXPECT_FALSE(m->GetBody().trimmed().isEmpty());
        // Both signs together mark a failed text; a # alone may stand in a title, for instance
        // before a shirt number.
        EXPECT_FALSE(m->GetTitle().contains(QLatin1Char('#')) && m->GetTitle().contains(QStringLiteral("Error")))
            << m->GetTitle().toStdString();
        EXPECT_FALSE(m->GetBody().contains(QStringLiteral("#Error")) || m->GetBody().contains(QStringLiteral("#ERROR")))
            << m->GetBody().toStdString();
    }
}

// Each call lacks something a message needs: a known club, an offer, a recipient or a subject. The
// generators must return without posting and leave one trace line each, so the count shows that
// none of them gives up silently.
TEST(NewsGeneratorTable, InputsOutsideTheTablesSendNothingAndLeaveATraceLine)
{
    GeneratorWorld w;
    const bool tracing = g_trace_mode;
    // Tracing is switched on for the calls because the lines are counted. The old setting is put
    // back before the expectations, and the count is taken as a difference, so lines from earlier
    // do not matter.
    g_trace_mode = true;
    const int linesBefore = pendingTraceLineCount();
    // An offer of a club that does not exist.
    Contract stray;
    // The clubs here have the ids 0 to 2, so 99 finds none.
    stray.TeamId = 99;
    PostOfferSheetSignedNews(w.player, &stray);
    PostOfferSheetMatchedNews(w.player, &stray);
    PostOfferAcceptedMessage(w.player, &stray);
    PostOfferDeclinedMessage(w.player, nullptr);
    // Letters whose club has no general manager to receive them.
    PostAutoContractMessage(w.player, w.farm);
    // The farm club has neither a general manager nor a head coach assigned in the constructor, so
    // the letter has nobody to go to.
    PostHeadCoachRetiredMessage(w.farm);
    PostStaffExtensionRequestMessage(w.farm, w.coach);
    PostJuniorPlayerLeftMessage(w.player, w.other, w.farm);
    PostFormerPlayerSignedMessage(w.player, w.farm, w.other);
    // Missing subjects.
    PostLeagueFoldedNews(nullptr);
    // Club and league are valid here; the missing player alone has to stop the news.
    PostPlayerRetiredNews(nullptr, w.club, w.league);
    PostHallOfFameInductionNews(nullptr);
    PostNationalCoachOfferMessage(w.human, nullptr);
    PostJobOfferMessage(nullptr, w.human);
    // The 14 is made up of four calls with a bad offer, five letters without a recipient and five
    // missing subjects. A new call above needs the sum raised.
    const int lines = pendingTraceLineCount() - linesBefore;
    g_trace_mode = tracing;
    EXPECT_TRUE(w.db.m_lMessages.isEmpty());
    EXPECT_EQ(lines, 14);  // one per call
}

TEST(NewsGeneratorTable, APlayerOfNoNoteLeavesTheLeagueOut)
{
    GeneratorWorld w;
    // The same three generators tag the league in the table, where the ability is 8.0. Only this
    // value is changed, so the missing tag is down to it.
    w.player->Ability = 2.0;
    PostContractSignedNews(w.player, w.farm, nullptr, &w.offer);
    PostPlacedOnWaiversNews(w.player, w.farm, w.league);
    // The retired player is a separate object with an ability of his own, so lowering the active
    // player's does not reach him.
    w.retired->Ability = 2.0;
    PostPlayerRetiredNews(w.retired, w.farm, nullptr);
    // All three posts share one world, so the messages pile up in a single list and are checked
    // together.
    ASSERT_EQ(w.db.m_lMessages.size(), 3);
    for (const Message* m : w.db.m_lMessages)
        EXPECT_EQ(m->leagueIds[0], -1) << m->textId;
}

TEST(NewsGeneratorTable, ARetiredPlayerIsTaggedInTheRetiredFormWhereverHeAppears)
{
    GeneratorWorld w;
    // The table calls this generator with the active player and expects his id 0. With the skater
    // at index 3 of the retired list the tag must be -5, so it depends on the player and not on
    // the kind of news.
    PostNumberRetiredNews(w.farm, w.retired, 9);   // an honoured former player
    // The opposite case: the news is about retiring, but he is still among the active players, so
    // his plain id is expected.
    PostPlayerRetiredNews(w.player, w.farm, w.league);  // retiring, not yet in the retired list
    ASSERT_EQ(w.db.m_lMessages.size(), 2);
    EXPECT_EQ(w.db.m_lMessages.at(0)->playerIds[0], kRetiredTag);
    EXPECT_EQ(w.db.m_lMessages.at(1)->playerIds[0], kPlayer);
}

TEST(NewsGeneratorTable, AFoldingLeagueOfAHistoricalGameIsAnnouncedToEveryone)
{
    GeneratorWorld w;
    // Takes id 1, so that the next league gets id 2, the one this test expects to fold; kLeague
    // already holds 0.
    w.world.addLeague();
    CLeague* folding = w.world.addLeague();  // id 2 folds in 1925
    w.world.state.game_mode = 2;
    w.world.state.current_year = 1925;
    // Takes no arguments: mode and year are read from the world state, so both have to be set
    // before the call.
    dissolveFoldingLeagues();
    EXPECT_FALSE(folding->m_bActive);
    // Three leagues exist and a single message is allowed, so the other two must not be announced
    // as folded.
    ASSERT_EQ(w.db.m_lMessages.size(), 1);
    const Message* m = w.db.m_lMessages.first();
    EXPECT_EQ(m->textId, 237);
    EXPECT_EQ(m->GetBody(), c(237));
    // The folded league is not the sender of this news, and the table row expects no league tag on
    // it either, so it goes to everyone instead of to a league's subscribers.
    EXPECT_EQ(m->delivery, DeliverToAll);
}

}  // namespace
