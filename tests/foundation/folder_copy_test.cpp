// Counting and copying folder trees.
#include "foundation/folder_copy.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using rkv_test::readTestFile;

// ASSERT_TRUE returns only from this helper, so after a failed write the calling test still runs
// on. The folder of the path need not exist: SetUp writes into source before anything has made it.
void writeFolderCopy(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(rkv_test::writeTestFile(path, bytes));
}

// Each test gets a fresh tree: three files at three depths, three folders below source (text,
// text/deep and empty), and a target with nothing in it.
class FolderCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = QDir(dir.path()).filePath("source");
        target = QDir(dir.path()).filePath("target");
        writeFolderCopy(source + "/a.txt", "a");
        writeFolderCopy(source + "/text/b.txt", "b");
        writeFolderCopy(source + "/text/deep/c.txt", "c");
        QDir().mkpath(source + "/empty");
        // The target has to exist beforehand, because copyFolder returns false for a missing one.
        QDir().mkpath(target);
    }
    QTemporaryDir dir;
    QString source;
    QString target;
};
}  // namespace

TEST_F(FolderCopy, CountsFilesAndFolders)
{
    // Starting at -1 tells a count that was written from one that was never touched.
    int files = -1, folders = -1;
    EXPECT_TRUE(countFolderContents(source, files, folders));
    EXPECT_EQ(files, 3);
    EXPECT_EQ(folders, 3);
    EXPECT_FALSE(countFolderContents(source + "/missing", files, folders));
    // A failed count still resets the number: the 3 from the call before is gone.
    EXPECT_EQ(files, 0);
}

TEST_F(FolderCopy, OverwriteReplacesAndKeepsOtherFiles)
{
    writeFolderCopy(target + "/text/b.txt", "old");
    writeFolderCopy(target + "/text/mine.txt", "mine");
    FolderCopyCounts counts;
    EXPECT_TRUE(copyFolder(source, target, counts, true, true));
    // b.txt replaces an old file and counts like the two new ones.
    EXPECT_EQ(counts.filesCopied, 3);
    EXPECT_EQ(counts.foldersCopied, 3);
    EXPECT_EQ(counts.fileErrors + counts.folderErrors, 0);
    EXPECT_EQ(readTestFile(target + "/text/b.txt"), "b");
    EXPECT_EQ(readTestFile(target + "/text/deep/c.txt"), "c");
    EXPECT_EQ(readTestFile(target + "/text/mine.txt"), "mine");
}

TEST_F(FolderCopy, WithoutOverwriteExistingFilesCountAsCopiedAndStay)
{
    writeFolderCopy(target + "/a.txt", "old");
    FolderCopyCounts counts;
    EXPECT_TRUE(copyFolder(source, target, counts, false, false));
    // With both flags false only a.txt at the top level is reached, and it counts although its old
    // bytes stay.
    EXPECT_EQ(counts.filesCopied, 1);
    EXPECT_EQ(counts.foldersCopied, 0);
    EXPECT_EQ(readTestFile(target + "/a.txt"), "old");
    EXPECT_FALSE(QFile::exists(target + "/text"));
}

TEST_F(FolderCopy, AFileWhereAFolderBelongsIsAFolderError)
{
    writeFolderCopy(target + "/text", "not a folder");
    FolderCopyCounts counts;
    EXPECT_TRUE(copyFolder(source, target, counts, true, true));
    // The blocked folder gives one error for its whole subtree: b.txt and text/deep are passed
    // over without errors of their own, a.txt is still copied, and the call returns true.
    EXPECT_EQ(counts.folderErrors, 1);
    EXPECT_EQ(counts.filesCopied, 1);
    EXPECT_EQ(readTestFile(target + "/text"), "not a folder");
}

TEST_F(FolderCopy, MissingFoldersCopyNothing)
{
    FolderCopyCounts counts;
    EXPECT_FALSE(copyFolder(source + "/missing", target, counts, true, true));
    EXPECT_FALSE(copyFolder(source, target + "/missing", counts, true, true));
    // An existing but empty source succeeds with nothing copied, unlike a missing one.
    QDir().mkpath(source + "/../void");
    EXPECT_TRUE(copyFolder(source + "/../void", target, counts, true, true));
    EXPECT_EQ(counts.filesCopied + counts.foldersCopied + counts.fileErrors + counts.folderErrors, 0);
}
