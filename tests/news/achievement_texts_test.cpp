// The achievements' texts against the opening world: a championship they ask for is one the world plays.
#include "foundation/globals.h"
#include "news/achievements.h"
#include "support/test_environment.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

#include <gtest/gtest.h>

namespace {

// The "name" column of a world source table by its "id" column, with the rows whose "kind" or "type" column
// (when asked for) has that value.
QHash<int, QString> namesById(const QString& table, const char* filterColumn = nullptr, int filterValue = 0)
{
    QHash<int, QString> names;
    QFile file(rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/") + table);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QList<QByteArray> header = lines.value(0).trimmed().split(',');
    const int id = header.indexOf("id"), name = header.indexOf("name");
    const int filter = filterColumn ? header.indexOf(filterColumn) : -1;
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).trimmed().split(',');
        if (fields.size() < header.size() || (filterColumn && fields.at(filter).toInt() != filterValue))
            continue;
        names.insert(fields.at(id).toInt(), QString::fromUtf8(fields.at(name)));
    }
    return names;
}

TEST(AchievementTexts, TheJuniorTitlesNameTheJuniorLeaguesAndCupOfTheOpeningWorld)
{
    const QHash<int, QString> leagues = namesById(QStringLiteral("leagues.csv"));
    const QHash<int, QString> juniorCups = namesById(QStringLiteral("tournaments.csv"), "type", 38);
    ASSERT_EQ(juniorCups.size(), 1);
    defineAchievements();
    const struct {
        int slot;
        QString championship;  // the league or cup whose title grants the slot
    } cases[] = {
        {6, leagues.value(11)},   // "Best in the West": the league of western Canada
        {7, leagues.value(13)},   // "Best in Ontario"
        {8, leagues.value(12)},   // "Beast in the East": the league of Quebec
        {9, juniorCups.begin().value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_FALSE(c.championship.isEmpty());
        const CAchievements* achievement = AchievementAt(c.slot);
        ASSERT_NE(achievement, nullptr);
        EXPECT_TRUE(achievement->description.contains(c.championship)) << achievement->description.toStdString();
    }
    EXPECT_TRUE(leagues.value(11).contains(QStringLiteral("Prairie")));
    EXPECT_TRUE(leagues.value(12).contains(QStringLiteral("Laurentian")));
    EXPECT_TRUE(leagues.value(13).contains(QStringLiteral("Great Lakes")));
    qDeleteAll(g_AchievementList);
    g_AchievementList.clear();
}

}  // namespace
