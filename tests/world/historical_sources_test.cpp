// The readable tables of our hockey history: the leagues' spans, the clubs of each season and their places.
#include "support/test_environment.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTextStream>

#include <gtest/gtest.h>

namespace {

using rkv_test::ProgramEnvironment;

// A plain comma table (the history tables quote nothing) as rows of named fields.
QList<QHash<QString, QString>> readTable(const QString& path)
{
    QList<QHash<QString, QString>> rows;
    QFile file(path);
    // A file that cannot be opened gives an empty list and no failure here, so the tests have to
    // notice an empty table themselves.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    // Set before the first read: a Qt 5 text stream otherwise decodes with the locale's codec, and
    // accented names could differ from machine to machine.
    in.setCodec("UTF-8");
    const QStringList header = in.readLine().split(QLatin1Char(','));
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        QHash<QString, QString> row;
        // The header decides the fields. A row that is too short gets empty strings, which toInt()
        // later reads as 0, and fields past the header are dropped.
        for (int i = 0; i < header.size(); ++i)
            row.insert(header.at(i), fields.value(i));
        rows.append(row);
    }
    return rows;
}

QString historyFolder()
{
    return ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/historical/");
}

TEST(HistoricalSources, EachLeaguePlaysItsOwnSpan)
{
    const auto leagues = readTable(historyFolder() + QStringLiteral("leagues.csv"));
    // Stops the test on a missing or short table, because leagues.at() below takes the league's id
    // as its row number.
    ASSERT_EQ(leagues.size(), 4);
    const auto seasons = readTable(historyFolder() + QStringLiteral("league_seasons.csv"));
    struct Span {
        int league, first, last;  // first 0: never played
    };
    for (const Span& s : {Span{0, 1917, 2016}, Span{1, 1972, 1978}, Span{2, 1917, 1925}, Span{3, 0, 0}}) {
        EXPECT_EQ(leagues.at(s.league).value(QStringLiteral("id")).toInt(), s.league);
        QList<int> played;
        for (const auto& row : seasons)
            if (row.value(QStringLiteral("league")).toInt() == s.league)
                played.append(row.value(QStringLiteral("season")).toInt());
        // Both ends count: 1917 to 2016 is 100 seasons and 1972 to 1978 is 7. A league that never
        // played must have no rows.
        const int count = s.first ? s.last - s.first + 1 : 0;
        ASSERT_EQ(played.size(), count) << "league " << s.league;
        // Rows were gathered in file order, so a league's seasons must also stand in ascending
        // order without a gap or a repeat.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(played.at(i), s.first + i) << "league " << s.league;
    }
}

TEST(HistoricalSources, ClubSeasonsNameKnownLeaguesPlacesAndDivisions)
{
    const auto seasons = readTable(historyFolder() + QStringLiteral("league_seasons.csv"));
    QHash<QString, QHash<QString, QString>> leagueSeason;
    for (const auto& row : seasons)
        leagueSeason.insert(row.value(QStringLiteral("league")) + QLatin1Char('/') + row.value(QStringLiteral("season")),
                            row);
    QSet<QString> cityIds;
    for (const auto& row : readTable(ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/cities.csv")))
        cityIds.insert(row.value(QStringLiteral("id")));

    const auto clubs = readTable(historyFolder() + QStringLiteral("club_seasons.csv"));
    ASSERT_FALSE(clubs.isEmpty());
    QHash<QString, int> clubsOf;
    QSet<QString> clubSeason;
    for (const auto& row : clubs) {
        const QString key = row.value(QStringLiteral("league")) + QLatin1Char('/') + row.value(QStringLiteral("season"));
        ASSERT_TRUE(leagueSeason.contains(key)) << qPrintable(row.value(QStringLiteral("club")) + QLatin1Char(' ') + key);
        ++clubsOf[key];
        clubSeason.insert(row.value(QStringLiteral("club")) + QLatin1Char('/') + row.value(QStringLiteral("season")));
        EXPECT_TRUE(cityIds.contains(row.value(QStringLiteral("city_id")))) << qPrintable(row.value(QStringLiteral("club")));
        const auto& ls = leagueSeason.value(key);
        // Splitting an empty string still gives one part, so empty text is counted as 0
        // separately. Two names joined by a semicolon give 2 and allow conferences 0 and 1; with
        // none the club must carry -1.
        const int conferences = ls.value(QStringLiteral("conferences")).isEmpty()
                                    ? 0
                                    : ls.value(QStringLiteral("conferences")).split(QLatin1Char(';')).size();
        const int conference = row.value(QStringLiteral("conference")).toInt();
        EXPECT_TRUE(conferences ? conference >= 0 && conference < conferences : conference == -1)
            << qPrintable(row.value(QStringLiteral("club")) + QLatin1Char(' ') + key);
        const int division = row.value(QStringLiteral("division")).toInt();
        // A negative division is not looked up. An empty field reads as 0 and so is looked up like
        // a real number.
        if (division >= 0) {
            EXPECT_TRUE(ls.value(QStringLiteral("divisions")).contains(QString::number(division) + QLatin1Char(':')))
                << qPrintable(row.value(QStringLiteral("club")) + QLatin1Char(' ') + key);
        }
    }
    // Walking the league seasons rather than the clubs also catches a season without any club, for
    // which value() gives 0.
    for (auto it = leagueSeason.cbegin(); it != leagueSeason.cend(); ++it)
        EXPECT_GE(clubsOf.value(it.key()), 2) << qPrintable(it.key());

    // A folded league's clubs play their last season the year before the dispersal, the receiving club that year.
    const auto dispersals = readTable(historyFolder() + QStringLiteral("dispersals.csv"));
    ASSERT_FALSE(dispersals.isEmpty());
    for (const auto& d : dispersals) {
        // For a season of 1979 the folded club needs a row for 1978 and none for 1979. The key
        // leaves the league out, so a row in any league counts.
        const int season = d.value(QStringLiteral("season")).toInt();
        const QString from = d.value(QStringLiteral("from_club")), to = d.value(QStringLiteral("to_club"));
        EXPECT_TRUE(clubSeason.contains(from + QLatin1Char('/') + QString::number(season - 1))) << qPrintable(from);
        EXPECT_FALSE(clubSeason.contains(from + QLatin1Char('/') + QString::number(season))) << qPrintable(from);
        EXPECT_TRUE(clubSeason.contains(to + QLatin1Char('/') + QString::number(season))) << qPrintable(to);
    }
}

}  // namespace
