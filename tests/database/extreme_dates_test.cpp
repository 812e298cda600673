// Dates of a saved game with years at the ends of what a file's 32-bit field holds: the load clamps them before
// any age or span is taken, so nothing overflows (the sanitizers stop the test on an overflow) and the re-save
// loads again to the same world.
#include "database/database.h"
#include "support/saved_game_folder.h"
#include "support/stream_form_players.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"

#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// A date no save of the fixture holds, so its bytes (year, month and day as 32-bit numbers) are found in the
// file and its year replaced there.
const QDate kMarker(1901, 2, 3);

QByteArray markerBytes()
{
    QByteArray bytes(12, '\0');
    qToBigEndian<int32_t>(kMarker.year(), bytes.data());
    qToBigEndian<int32_t>(kMarker.month(), bytes.data() + 4);
    qToBigEndian<int32_t>(kMarker.day(), bytes.data() + 8);
    return bytes;
}

TEST(ExtremeDatesTest, YearsAtTheEndsOfTheFieldAreClampedBeforeAgesAndSpansAreTaken)
{
    struct Case {
        const char* what;
        const char* file;
        std::function<void()> mark;  // puts the marker date where the case damages it
        int32_t year;
        // The players' file of the stream form that every earlier build wrote; else the file as this build writes
        // it, in the compact form, whose birth dates are a year, a month and a day too.
        bool streamForm = true;
    };
    const int32_t lowest = std::numeric_limits<int32_t>::min();
    const int32_t highest = std::numeric_limits<int32_t>::max();
    auto markBirth = [] { g_PlayerList.first()->birthDate = kMarker; };
    auto markContract = [] {
        CPlayer* player = g_PlayerList.first();
        if (player->Contracts.isEmpty())
            player->AddContract();
        player->Contracts.first().CreatedDate = kMarker;
    };
    auto markStaffBirth = [] { g_PersonalList.first()->birthDate = kMarker; };
    const Case cases[] = {
        {"a birth year of -2,147,481,658", "players.dat", markBirth, -2147481658},
        {"the lowest birth year", "players.dat", markBirth, lowest},
        {"the highest birth year", "players.dat", markBirth, highest},
        {"a birth year of 0", "players.dat", markBirth, 0},
        {"the lowest year of a contract", "players.dat", markContract, lowest},
        {"the highest year of a contract", "players.dat", markContract, highest},
        {"the lowest birth year in the compact form", "players.dat", markBirth, lowest, false},
        {"the highest birth year in the compact form", "players.dat", markBirth, highest, false},
        {"the lowest birth year of a staff member", "personal.dat", markStaffBirth, lowest},
        {"the highest birth year of a staff member", "personal.dat", markStaffBirth, highest},
    };
    rkv_test::SavedGameFolder g;
    ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
    const rkv_test::FolderFiles saved = rkv_test::folderFiles(g.gameDir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rkv_test::restoreFolderFiles(g.gameDir(), saved);
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        c.mark();
        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        QFile file(g.gameDir().filePath(QLatin1String(c.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const bool players = QLatin1String(c.file) == QLatin1String("players.dat");
        if (players && c.streamForm) {
            bytes.clear();
            QDataStream out(&bytes, QIODevice::WriteOnly);
            ASSERT_TRUE(rkv_test::writeStreamFormPlayersFile(out, g_PlayerList));
        }
        const int at = bytes.indexOf(markerBytes());
        ASSERT_GE(at, 0);
        qToBigEndian<int32_t>(c.year, bytes.data() + at);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        const QDate today = g_WorldState->current_date;
        for (const CPerson* person : {static_cast<const CPerson*>(g_PlayerList.first()),
                                      static_cast<const CPerson*>(g_PersonalList.first())}) {
            const QDate birth = person->birthDate;
            if (birth.isValid()) {
                EXPECT_GE(birth.year(), 1);
                EXPECT_LE(birth.year(), 9999);
            }
            // Ages and spans of the clamped date: whole years and days, none of them wrapped.
            EXPECT_LE(person->GetAge(), 65535);
            EXPECT_LE(person->GetAgeByYear(today.year()), 65535);
            EXPECT_LE(person->GetAgeAtSeptember15(today.year()), 65535);
            EXPECT_LE(person->GetAgeInMonths(), 65535);
            person->GetAgeForSeason(today.year(), 9);
        }
        for (const Contract& contract : g_PlayerList.first()->Contracts)
            if (contract.CreatedDate.isValid()) {
                EXPECT_GE(contract.CreatedDate.year(), 1);
                EXPECT_LE(contract.CreatedDate.year(), 9999);
                EXPECT_NE(contract.CreatedDate.daysTo(today), std::numeric_limits<qint64>::min());
            }
        // The clamped world saves and loads again to itself.
        const rkv_test::WorldSummary loaded = rkv_test::summarizeWorld();
        ASSERT_TRUE(g.db->SaveGame()) << g.db->LastError().toStdString();
        ASSERT_TRUE(g.reload()) << g.db->LastError().toStdString();
        EXPECT_TRUE(rkv_test::summarizeWorld() == loaded);
    }
}

}  // namespace
