// Tests of the trace log: lines wait in memory until the file is open and then appear in order.
#include "foundation/trace_log.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

namespace {

// A file that cannot be opened gives an empty list, which the size check in the caller turns into
// a failure. Text mode turns "\r\n" into "\n", so no stray "\r" ends up in the last field.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(TraceLog, LinesWaitInMemoryUntilTheFileOpensThenAppearInOrder)
{
    // The log is shared by the whole process: with a file still open from earlier code, the lines
    // below would not wait.
    closeTraceFile();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("trace.txt"));

    // Lines from earlier code may already be waiting, so the count is compared with this start,
    // not with zero.
    const int waiting = pendingTraceLineCount();
    EXPECT_TRUE(writeTraceLine(QStringLiteral("first line"), QStringLiteral("detail \u00e9")));
    EXPECT_TRUE(writeTraceLine(QStringLiteral("second line")));
    EXPECT_EQ(pendingTraceLineCount(), waiting + 2);
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(openTraceFile(path));
    EXPECT_EQ(pendingTraceLineCount(), 0);
    EXPECT_TRUE(writeTraceLine(QStringLiteral("third line"), QStringLiteral("after open")));
    // Read before the close, so the lines must reach the file while it is still open.
    const QStringList lines = fileLines(path);
    closeTraceFile();

    ASSERT_GE(lines.size(), 3);
    // Lines that waited before this test come first: with two of them the file has five lines, and
    // mid(2) gives ours.
    const QStringList ours = lines.mid(lines.size() - 3);
    // The second tab is required even without a detail, as in "second line".
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\t([^\\t]*)\\t(.*)$"));
    const QString expected[3][2] = {{QStringLiteral("first line"), QStringLiteral("detail \u00e9")},
                                    {QStringLiteral("second line"), QString()},
                                    {QStringLiteral("third line"), QStringLiteral("after open")}};
    for (int i = 0; i < 3; ++i) {
        const QRegularExpressionMatch match = form.match(ours.at(i));
        ASSERT_TRUE(match.hasMatch()) << ours.at(i).toStdString();
        EXPECT_EQ(match.captured(1), expected[i][0]);
        EXPECT_EQ(match.captured(2), expected[i][1]);
    }
}

TEST(TraceLog, FileThatCannotBeOpenedKeepsTheLinesWaiting)
{
    closeTraceFile();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(writeTraceLine(QStringLiteral("kept")));
    const int waiting = pendingTraceLineCount();
    // The folder "missing" does not exist, so the open fails.
    EXPECT_FALSE(openTraceFile(folder.filePath(QStringLiteral("missing/trace.txt"))));
    EXPECT_EQ(pendingTraceLineCount(), waiting);
}

}  // namespace
