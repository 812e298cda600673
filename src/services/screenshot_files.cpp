// Screenshot files: the folder made on demand and the numbering, worked out from the folder's contents each time.
#include "services/screenshot_files.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <vector>

namespace {

const QString kPrefix = QStringLiteral("screenshot_");
const QString kSuffix = QStringLiteral(".png");

QString tr(const char* text)
{
    return QCoreApplication::translate("Screenshots", text);
}

// The number a name of the pattern stands for, 0 for any other name. Compared without case, since a file system
// that ignores case would take "Screenshot_2.PNG" for the name of number 2; "screenshot_02.png" is no number's name.
int screenshotNumber(const QString& name)
{
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.startsWith(kPrefix, Qt::CaseInsensitive) ||
        !name.endsWith(kSuffix, Qt::CaseInsensitive))
        return 0;
    const QString digits = name.mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (digits.size() > 7 || digits.startsWith(QLatin1Char('0')))
        return 0;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return digits.toInt();
}

}  // namespace

QString nextScreenshotName(const QString& folder)
{
    // One listing of the folder instead of a look-up per number: a folder with thousands of pictures stays quick.
    std::vector<bool> taken;
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        const QStringList names = dir.entryList({kPrefix + QLatin1Char('*') + kSuffix},
                                                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            const int number = screenshotNumber(name);
            if (number < 1)
                continue;
            if (size_t(number) >= taken.size())
                taken.resize(size_t(number) + 1, false);
            taken[size_t(number)] = true;
        }
    }
    int number = 1;
    while (number < kLastScreenshotNumber && size_t(number) < taken.size() && taken[size_t(number)])
        ++number;
    return kPrefix + QString::number(number) + kSuffix;
}

ScreenshotTarget screenshotTarget(const QString& userFolder)
{
    ScreenshotTarget target;
    if (userFolder.isEmpty()) {
        target.error = tr("There is no user folder to keep screenshots in; the screenshot was not saved.");
        return target;
    }
    const QString folder = QDir(userFolder).filePath(QStringLiteral("screenshots"));
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        target.error = tr("The folder \"%1\" could not be made; the screenshot was not saved.")
                           .arg(QDir::toNativeSeparators(folder));
        return target;
    }
    target.path = QDir(folder).filePath(nextScreenshotName(folder));
    return target;
}

QString screenshotNotSavedText(const QString& path)
{
    return tr("The screenshot could not be written to \"%1\".").arg(QDir::toNativeSeparators(path));
}
