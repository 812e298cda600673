// News built from text categories: who receives it, what it is tagged with, and that the shipped text
// templates hold every category the generators ask for.
#include "database/database.h"
#include "world/texts/text_engine.h"
#include "news/injury_news.h"
#include "news/message.h"
#include "news/position_news.h"
#include "news/text_category_news.h"
#include "support/test_environment.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league_test_helpers.h"
#include "world/news_subscription.h"
#include "world/personal.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace {

// An open game's message store with one league, two clubs, a human general manager of the first club and a
// computer-run manager of the second.
struct TextCategoryNewsNewsWorld
{
    TextCategoryNewsNewsWorld() : db(QStringLiteral("News.lg"))
    {
        previous = g_DATABASE;
        g_DATABASE = &db;
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
        human = addManager(club, true);
        computer = addManager(other, false);
        player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
    }
    ~TextCategoryNewsNewsWorld()
    {
        g_DATABASE = previous;
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    CPersonal* addManager(CTeam* team, bool isHuman)
    {
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = team->id;
        manager->humanManager = isHuman;
        g_PersonalList.append(manager);
        team->generalManagerId = manager->id;
        return manager;
    }
    // The messages linked into a manager's inbox.
    QList<const Message*> inboxOf(const CPersonal* manager) const
    {
        QList<const Message*> messages;
        for (const MessageLink* link : db.m_lMessageLinks)
            if (link->personId == manager->GetId())
                messages << db.GetMessage(link->messageId);
        return messages;
    }

    rkv_test::LeagueWorld world;
    DATABASE db;
    DATABASE* previous = nullptr;
    CLeague* league;
    CTeam* club;
    CTeam* other;
    CPersonal* human;
    CPersonal* computer;
    CPlayer* player;
};

using Letter = void (*)(CPlayer*, CPersonal*);

TEST(TextCategoryNews, RecoveryLettersGoToTheClubsManagerOnly)
{
    const struct {
        const char* name;
        Letter post;
    } letters[] = {
        {"setback", PostInjurySetbackMessage},     {"healed", PostInjuryHealedMessage},
        {"stage 1", PostRecoveryStage1Message},    {"stage 2", PostRecoveryStage2Message},
        {"stage 3", PostRecoveryStage3Message},    {"stage 4", PostRecoveryStage4Message},
    };
    for (const auto& letter : letters) {
        SCOPED_TRACE(letter.name);
        TextCategoryNewsNewsWorld w;
        letter.post(w.player, w.human);
        letter.post(w.player, nullptr);  // no manager: no letter
        ASSERT_EQ(w.db.m_lMessages.size(), 1);
        const Message* m = w.db.m_lMessages.first();
        EXPECT_EQ(w.inboxOf(w.human), (QList<const Message*>{m}));
        EXPECT_TRUE(w.inboxOf(w.computer).isEmpty());
        EXPECT_EQ(m->category, CategoryInjuryNews);
        EXPECT_EQ(m->delivery, DeliverToRecipient);
        EXPECT_EQ(m->senderKind, SenderTeam);
        EXPECT_EQ(m->senderId, w.club->id);
        EXPECT_EQ(m->textId, -1);
        EXPECT_EQ(m->playerIds[0], w.player->id);
        EXPECT_EQ(m->teamIds[0], w.club->id);
        EXPECT_EQ(m->leagueIds[0], w.league->m_iId);
    }
}

TEST(TextCategoryNews, InjuryNewsReachesSubscribersOfTheClub)
{
    TextCategoryNewsNewsWorld w;
    bool flags[NewsSubscription::kCategoryCount] = {};
    flags[CategoryInjuryNews] = true;
    w.human->teamSubscriptions.append(new NewsSubscription(w.club->id, flags));
    w.computer->humanManager = true;  // a second human manager who follows nobody
    PostInjuryNews(w.player, w.club, nullptr, nullptr, false, QString());
    ASSERT_EQ(w.db.m_lMessages.size(), 1);
    const Message* m = w.db.m_lMessages.first();
    EXPECT_EQ(w.inboxOf(w.human).size(), 1);
    EXPECT_TRUE(w.inboxOf(w.computer).isEmpty());
    EXPECT_EQ(m->category, CategoryInjuryNews);
    EXPECT_EQ(m->senderKind, SenderLeague);
    EXPECT_EQ(m->textId, 212);
    EXPECT_EQ(m->playerIds[0], w.player->id);
    EXPECT_EQ(m->teamIds[0], w.club->id);
    EXPECT_EQ(m->leagueIds[0], -1);  // an unknown player is no league news
}

// An injury that lasts past the season's end is told as season-ending only while his club has a game to come: a
// club whose season is over (out of the playoffs in June) has no rest of the season for him to miss.
TEST(TextCategoryNews, ASeasonEndingInjuryIsToldOnlyWhileTheClubHasAGameToCome)
{
    TextCategoryNewsNewsWorld w;
    auto* game = new Game;
    game->m_Date = g_WorldState->current_date.addDays(10);
    game->m_nHomeTeamId = uint16_t(w.club->id);
    game->m_nAwayTeamId = uint16_t(w.other->id);
    game->m_bPlayed = false;
    w.league->m_lGames.append(game);
    w.player->InjuryDaysLeft = 400;
    PostInjuryNews(w.player, w.club, nullptr, nullptr, false, QString());
    ASSERT_EQ(w.db.m_lMessages.size(), 1);
    EXPECT_EQ(w.db.m_lMessages.last()->textId, 217);
    game->m_bPlayed = true;  // his club's last game is behind it
    PostInjuryNews(w.player, w.club, nullptr, nullptr, false, QString());
    ASSERT_EQ(w.db.m_lMessages.size(), 2);
    EXPECT_EQ(w.db.m_lMessages.last()->textId, 212);
    w.league->m_lGames.clear();
    delete game;
}

TEST(TextCategoryNews, AwardNewsOnlyForAwardsWithTexts)
{
    TextCategoryNewsNewsWorld w;
    Award award;
    award.m_sName = QStringLiteral("Top Scorer Trophy");
    award.m_nType = AWARDS_TYPE_POINTS;
    PostAwardWinnerNews(&award, w.player, w.club, w.league, nullptr);
    ASSERT_EQ(w.db.m_lMessages.size(), 1);
    EXPECT_EQ(w.db.m_lMessages.first()->textId, 199);
    EXPECT_EQ(w.db.m_lMessages.first()->category, CategoryAwards);
    EXPECT_EQ(w.db.m_lMessages.first()->leagueIds[0], w.league->m_iId);
    award.m_nType = AWARDS_TYPE_TOURNAMENT_MVP;  // no news text: nothing, not an empty message
    PostAwardWinnerNews(&award, w.player, w.club, w.league, nullptr);
    PostAwardWinnerNews(nullptr, w.player, w.club, w.league, nullptr);
    EXPECT_EQ(w.db.m_lMessages.size(), 1);
}

TEST(TextCategoryNews, TheShippedTemplatesHoldEveryCategoryTheGeneratorsAskFor)
{
    const QString file =
        rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/text/english.xml");
    ASSERT_TRUE(QFileInfo::exists(file));
    QList<TEXT_CATEGORY*> categories;
    QString version;
    {
        TextFileReader reader(categories, version);
        ASSERT_TRUE(reader.Read(QFileInfo(file).absolutePath(), QStringLiteral("english.xml")));
    }
    QSet<int32_t> shipped;
    for (const TEXT_CATEGORY* category : categories)
        if (!category->objects.isEmpty())
            shipped.insert(category->id);
    qDeleteAll(categories);
    for (int32_t id : newsTextCategories())
        EXPECT_TRUE(shipped.contains(id)) << "text category " << id << " is missing";
    // The scouting reports' sentences.
    for (int32_t id : scoutReportTextCategories())
        EXPECT_TRUE(shipped.contains(id)) << "scouting text category " << id << " is missing";
}

}  // namespace

namespace {

// Every shipped template that names a club after "the" fills it with the club's nickname: "the owner of the
// Montréal Crows", not "the owner of the Montréal". Filled on a club with a city name and a nickname.
TEST(TextCategoryNews, TheShippedTemplatesNameAClubWithItsNicknameAfterThe)
{
    const QString file =
        rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/text/english.xml");
    QList<TEXT_CATEGORY*> categories;
    QString version;
    {
        TextFileReader reader(categories, version);
        ASSERT_TRUE(reader.Read(QFileInfo(file).absolutePath(), QStringLiteral("english.xml")));
    }
    rkv_test::LeagueWorld world;
    CLeague* league = world.addLeague();
    CTeam* montreal = world.addTeam(league->m_iId);
    montreal->name = QStringLiteral("Montréal");
    montreal->nickname = QStringLiteral("Crows");
    CTeam* mountPearl = world.addTeam(league->m_iId);
    mountPearl->name = QStringLiteral("Mount Pearl");
    mountPearl->nickname = QStringLiteral("Leopards");
    TextReplacementContext context;
    context.Clear();
    context.Set(0, montreal, TEXT_KIND_TEAM);
    context.Set(1, mountPearl, TEXT_KIND_TEAM);

    // "the" followed by a club token, its own text filled alone.
    const QRegularExpression clubAfterThe(QStringLiteral("\\b[Tt]he (\\[%team[^\\]]*\\])"));
    QHash<int32_t, QString> texts;
    int checked = 0;
    for (const TEXT_CATEGORY* category : categories)
        for (const TEXT_OBJECT* object : category->objects) {
            texts.insert(object->id, object->text);
            QRegularExpressionMatchIterator it = clubAfterThe.globalMatch(object->text);
            while (it.hasNext()) {
                QString token = it.next().captured(1);
                fillReplacementTokens(&context, token);
                EXPECT_TRUE(token.contains(QStringLiteral("Crows")) || token.contains(QStringLiteral("Leopards")))
                    << "text " << object->id << ": \"the " << token.toStdString() << "\" in \""
                    << object->text.toStdString() << "\"";
                ++checked;
            }
        }
    qDeleteAll(categories);
    EXPECT_GT(checked, 100);

    // The two messages a new manager meets first, whole.
    const struct {
        int32_t id;
        const char* part;
    } firstMessages[] = {{24901, "Montréal Crows</a>, welcomes you"}, {30501, "Job offer from the Montréal Crows"}};
    for (const auto& c : firstMessages) {
        QString text = texts.value(c.id);
        fillReplacementTokens(&context, text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.part))) << text.toStdString();
    }
}

}  // namespace
