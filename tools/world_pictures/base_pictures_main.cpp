// The build step that draws the default data's pictures: the emblem templates, the nation flags, the face data and
// the default portraits.
#include "world_pictures.h"

#include "faces/face_authoring.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <cstdio>

namespace {

// The face controls, styles, models, skins and uniform templates ("facegen"), and the default helmet designs
// ("uniforms").
bool writeFaceData(const QDir& defaultData, QString* error)
{
    const QDir facegen(defaultData.filePath(QStringLiteral("facegen")));
    if (writeAuthoredFaceData(facegen) &&
        writeAuthoredFaceModels(facegen, QDir(defaultData.filePath(QStringLiteral("uniforms"))), authoredFaceControls()))
        return true;
    *error = QStringLiteral("could not write the face data into %1").arg(facegen.path());
    return false;
}

}  // namespace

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
        !writeFaceData(defaultData, &error) ||
        !world_pictures::writeDefaultPortraits(defaultData.filePath(QStringLiteral("misc")), &error) ||
        !world_pictures::writeLogoTemplates(templates, &error)) {
        QFile::remove(QDir(templates).filePath(QStringLiteral("logo_0100_B.png")));
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
