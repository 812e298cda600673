// The build step that draws the default data's pictures: the emblem templates and the nation flags.
#include "world_pictures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Qt's SVG reader comments on what it skips; a flag it cannot read is reported below, naming the file.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg*=false"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: rkv_base_pictures <default data folder> <flag SVG folder>\n");
        return 2;
    }
    const QDir defaultData(QString::fromLocal8Bit(argv[1]));
    const QString templates = defaultData.filePath(QStringLiteral("logo_templates"));
    QString error;
    // The build knows the set by its last template, which is written last: a failed run leaves it missing, so
    // the next build draws everything again.
    if (!world_pictures::writeNationFlags(QString::fromLocal8Bit(argv[2]),
                                          defaultData.filePath(QStringLiteral("database/nation_flags")), &error) ||
        !world_pictures::writeLogoTemplates(templates, &error)) {
        QFile::remove(QDir(templates).filePath(QStringLiteral("logo_0100_B.png")));
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
