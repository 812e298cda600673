// The one rule for game and quick start names: each refusal says what is wrong, every name taken makes a folder
// name the folder check takes, and the length limit counts the bytes of the folder name but speaks in characters.
#include "database/game_folder.h"
#include "foundation/file_utils.h"
#include "support/scoped_globals.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests compare refusals as whole strings, so a changed word in the checks fails here. The
// constants hold the texts that several rows share; the texts with a computed limit are spelled
// out in their rows.
const QString kLeadsOut = QStringLiteral("Invalid Game Name! A game name may not contain / \\ .. or control characters.");
const QString kEndsBadly = QStringLiteral("Invalid Game Name! A game name may not end in a dot or a blank.");
const QString kColon = QStringLiteral("Invalid Game Name! A game name may not contain a colon (:).");
const QString kLeadingDot = QStringLiteral("Invalid Game Name! A game name may not begin with a dot.");
// The cap of 131 says "A game name" because it holds for all names. A limit that comes from the
// bytes of one particular name says "This game name" instead.
const QString kNewTooLong = QStringLiteral("Invalid Game Name! A game name may have at most 131 characters.");
// Follows the computed limit when the name holds letters of more than one byte. The quick start of
// 250 plain letters below gets its limit without this sentence.
const QString kWider = QStringLiteral(" Letters outside A to Z take more room in a folder name.");

// QString's own repeating constructor takes a single UTF-16 unit, but the four-byte sign is a pair
// of them, so whole strings are joined here. Zero times gives an empty string.
QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(GameNameRule, EachRefusalSaysWhatIsWrongAndEveryNameTakenMakesAUsableFolder)
{
    const QString umlaut = QString(QChar(0x00e4));          // two bytes in UTF-8
    const QString stick = QString::fromUtf8("\xF0\x9F\x8F\x92");  // four bytes, two UTF-16 units
    // An expected text of QString() means that the name is taken: the checks return an empty
    // reason for it, and a null QString compares equal to an empty one.
    struct Row {
        const char* what;
        QString name;
        QString game;     // checkGameName
        QString newGame;  // checkNewGameName
    };
    // Some names break two rules and fix which one speaks first: ".." ends in a dot but is told
    // that it leads out, and "." begins with a dot but is told that it ends badly. The byte limit
    // is 255 less the 3 of ".lg", so 252: 126 letters of two bytes fit, "ab" leaves room for 125
    // more (127 characters), and 63 signs of four bytes fit, counted as 63 though they are 126
    // UTF-16 units.
    const Row rows[] = {
        {"a plain name", QStringLiteral("Season 1"), QString(), QString()},
        {"letters outside A to Z", QStringLiteral("M\u00e4lar\u00f6 IF"), QString(), QString()},
        {"an inner dot", QStringLiteral("Season 2.0"), QString(), QString()},
        {"empty", QString(), QStringLiteral("Invalid Game Name!"), QStringLiteral("Invalid Game Name!")},
        {"a separator", QStringLiteral("a/b"), kLeadsOut, kLeadsOut},
        {"a backslash", QStringLiteral("a\\b"), kLeadsOut, kLeadsOut},
        {"two dots", QStringLiteral(".."), kLeadsOut, kLeadsOut},
        {"a control character", QStringLiteral("a\u0001b"), kLeadsOut, kLeadsOut},
        {"a dot alone", QStringLiteral("."), kEndsBadly, kEndsBadly},
        {"a trailing dot", QStringLiteral("Season."), kEndsBadly, kEndsBadly},
        {"a trailing blank", QStringLiteral("Season "), kEndsBadly, kEndsBadly},
        {"a drive colon", QStringLiteral("C:Season"), kColon, kColon},
        {"a colon inside", QStringLiteral("Half:Time"), kColon, kColon},
        {"a hidden folder", QStringLiteral(".Season"), kLeadingDot, kLeadingDot},
        {"131 letters", QString(131, QLatin1Char('n')), QString(), QString()},
        // One length for every road that names a game.
        {"132 letters", QString(132, QLatin1Char('n')), kNewTooLong, kNewTooLong},
        {"252 letters: the folder name has 255 bytes", QString(252, QLatin1Char('n')), kNewTooLong, kNewTooLong},
        {"253 letters", QString(253, QLatin1Char('n')), kNewTooLong, kNewTooLong},
        {"126 two-byte letters", repeated(umlaut, 126), QString(), QString()},
        {"131 two-byte letters: 265 bytes", repeated(umlaut, 131),
         QStringLiteral("Invalid Game Name! This game name may have at most 126 characters.") + kWider,
         QStringLiteral("Invalid Game Name! This game name may have at most 126 characters.") + kWider},
        {"a plain start and two-byte letters", QStringLiteral("ab") + repeated(umlaut, 128),
         QStringLiteral("Invalid Game Name! This game name may have at most 127 characters.") + kWider,
         QStringLiteral("Invalid Game Name! This game name may have at most 127 characters.") + kWider},
        {"64 four-byte signs", repeated(stick, 64),
         QStringLiteral("Invalid Game Name! This game name may have at most 63 characters.") + kWider,
         QStringLiteral("Invalid Game Name! This game name may have at most 63 characters.") + kWider},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(GameFolder::checkGameName(row.name), row.game);
        EXPECT_EQ(GameFolder::checkNewGameName(row.name), row.newGame);
        // The two checks agree: a folder name the folder check refuses is a name refused, so a name taken always
        // makes a folder that saves and loads.
        if (!isSafeFolderName(row.name + QStringLiteral(".lg"))) {
            // Asserted in one direction only, as the name rule may be stricter: 132 plain letters
            // are refused although their folder name has just 135 bytes.
            EXPECT_FALSE(GameFolder::checkGameName(row.name).isEmpty());
        }
        if (GameFolder::checkQuickStartName(row.name).isEmpty()) {
            EXPECT_TRUE(isSafeFolderName(row.name + QStringLiteral(".quick")));
        }
    }
    // The quick start's words, and its longer extension.
    EXPECT_EQ(GameFolder::checkQuickStartName(QStringLiteral("Season.")),
              QStringLiteral("Invalid Quickstart Name! A quickstart name may not end in a dot or a blank."));
    // The extension ".quick" takes 6 of the 255 bytes, which leaves 249. The cap of 131 characters
    // does not apply to quick starts, as the accepted name of 249 letters shows.
    EXPECT_EQ(GameFolder::checkQuickStartName(QString(250, QLatin1Char('n'))),
              QStringLiteral("Invalid Quickstart Name! This quickstart name may have at most 249 characters."));
    EXPECT_TRUE(GameFolder::checkQuickStartName(QString(249, QLatin1Char('n'))).isEmpty());
}

TEST(GameNameRule, ARefusedNameMakesNoFolderAndTheReasonReachesTheCaller)
{
    QTemporaryDir saved;
    ASSERT_TRUE(saved.isValid());
    // The names are as a user types them. " .Hidden " carries blanks at both ends, so the expected
    // reason is taken from the normalised name and not from the typed one.
    for (const QString& typed : {QStringLiteral("Season."), QStringLiteral("Half:Time"), QStringLiteral(" .Hidden "),
                                 repeated(QString(QChar(0x00e4)), 131)}) {
        SCOPED_TRACE(typed.toStdString());
        const GameFolder::CreateResult r = GameFolder::createGameFolder(typed, saved.path());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, GameFolder::checkNewGameName(GameFolder::normaliseGameName(typed)));
        // This general text would mean that the name got past the check and failed at the file
        // system.
        EXPECT_NE(r.error, QStringLiteral("Could not create game folder!"));
    }
    // Hidden entries are listed too, or a folder made for ".Hidden" would go unnoticed.
    EXPECT_TRUE(QDir(saved.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The longest case for the real file system: 126 letters of two bytes and ".lg" make exactly
    // 255 bytes.
    const GameFolder::CreateResult made = GameFolder::createGameFolder(repeated(QString(QChar(0x00e4)), 126), saved.path());
    EXPECT_TRUE(made.ok) << made.error.toStdString();
    EXPECT_TRUE(QFileInfo(made.folder).isDir());
}

}  // namespace
