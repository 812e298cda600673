// Tests of the files of one open folder: the sizes of its numbered files read in one pass over its entries.
#include "platform/folder_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

void writeFile(const QDir& dir, const char* name, const QByteArray& bytes)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::vector<std::pair<qint64, qint64>> pairsOf(const std::vector<platform::FolderFiles::NumberedSize>& sizes)
{
    std::vector<std::pair<qint64, qint64>> pairs;
    for (const platform::FolderFiles::NumberedSize& entry : sizes)
        pairs.emplace_back(entry.number, entry.size);
    return pairs;
}

}  // namespace

// Each name of the form is told by its number with the size the look-up by name gives; names of another form, with
// a leading zero or another end, are none of them, and a folder or a broken link is no regular file.
TEST(FolderFiles, NumberedFileSizesAreReadInOnePassAsTheLookUpByNameTellsThem)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir dir(temp.path());
    writeFile(dir, "message1.txt", "Title");
    writeFile(dir, "message2.txt", "");
    writeFile(dir, "message10.txt", "abc");
    writeFile(dir, "message0.txt", "zero");
    writeFile(dir, "message03.txt", "leading zero");
    writeFile(dir, "messagex.txt", "no number");
    writeFile(dir, "message4.txt.bak", "another end");
    writeFile(dir, "tmp_message5.txt", "staged");
    writeFile(dir, "message.txt", "no digits");
    ASSERT_TRUE(dir.mkdir(QStringLiteral("message6.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("message1.txt")), dir.filePath(QStringLiteral("message7.txt"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone.txt")), dir.filePath(QStringLiteral("message8.txt"))));

    const platform::FolderFiles files(dir.absolutePath());
    const std::vector<platform::FolderFiles::NumberedSize> sizes = files.numberedRegularFileSizes("message", ".txt");
    const std::vector<std::pair<qint64, qint64>> expected = {{0, 4}, {1, 5}, {2, 0}, {6, -1},
                                                             {7, 5}, {8, -1}, {10, 3}};
    EXPECT_EQ(pairsOf(sizes), expected);
    for (const auto& entry : expected)
        EXPECT_EQ(files.regularFileSize(QStringLiteral("message%1.txt").arg(entry.first)), entry.second)
            << entry.first;

    // A rising walk over the numbers, and a look-up out of order.
    size_t from = 0;
    const std::vector<qint64> walked = {4, 5, 0, -1, -1, -1, -1, 5, -1, -1, 3, -1};
    for (qint64 number = 0; number < qint64(walked.size()); ++number)
        EXPECT_EQ(platform::FolderFiles::sizeOfNumber(sizes, number, from), walked.at(size_t(number))) << number;
    EXPECT_EQ(platform::FolderFiles::sizeOfNumber(sizes, 2, from), 0);
    EXPECT_EQ(platform::FolderFiles::sizeOfNumber(sizes, 1, from), 5);
    EXPECT_EQ(platform::FolderFiles::sizeOfNumber(sizes, 10, from), 3);
    EXPECT_EQ(platform::FolderFiles::sizeOfNumber({}, 1, from), -1);

    // A folder that is not there has no files.
    EXPECT_TRUE(platform::FolderFiles(dir.filePath(QStringLiteral("missing")))
                    .numberedRegularFileSizes("message", ".txt")
                    .empty());
}

// A folder of a long save's many letters has its look-ups shared among threads: every number still has its own size,
// in order, wherever the shares meet, with the gaps, the folders and the empty files among them told as one pass
// tells them.
TEST(FolderFiles, TheSizesOfManyNumberedFilesAreEachTheirOwn)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir dir(temp.path());
    constexpr int kFiles = 13000;
    std::vector<std::pair<qint64, qint64>> expected;
    for (int number = 1; number <= kFiles; ++number) {
        const QByteArray name = QByteArrayLiteral("message") + QByteArray::number(number) + QByteArrayLiteral(".txt");
        if (number % 97 == 0)
            continue;  // a gap
        if (number % 1009 == 0) {
            ASSERT_TRUE(dir.mkdir(QString::fromLatin1(name)));
            expected.emplace_back(number, -1);
            continue;
        }
        const int bytes = number % 11;
        writeFile(dir, name.constData(), QByteArray(bytes, 'x'));
        expected.emplace_back(number, bytes);
    }
    const platform::FolderFiles files(dir.absolutePath());
    EXPECT_EQ(pairsOf(files.numberedRegularFileSizes("message", ".txt")), expected);
}
