// The world-data tool's command line: world_data [--no-pictures] [--master <database folder>]
// [--historical [--small]] <sources> <default data> <output folder> [seed].
#include "world_data.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // Without pictures the tables alone are built (the pictures take most of the run).
    const bool pictures = !args.contains(QStringLiteral("--no-pictures"));
    args.removeAll(QStringLiteral("--no-pictures"));
    // The historical database (with --small its variant of few clubs) instead of the opening world.
    const bool historical = args.removeAll(QStringLiteral("--historical")) > 0;
    const bool smallVariant = args.removeAll(QStringLiteral("--small")) > 0;
    QTextStream err(stderr);
    // The master databases go into the program's "database" folder.
    QString master;
    const int masterAt = args.indexOf(QStringLiteral("--master"));
    if (masterAt > 0) {
        if (masterAt + 1 >= args.size()) {
            err << "--master needs the folder to write the master databases into\n";
            return 2;
        }
        master = args.at(masterAt + 1);
        args.erase(args.begin() + masterAt, args.begin() + masterAt + 2);
    }
    if (args.size() < 4 || args.size() > 5) {
        err << "usage: world_data [--no-pictures] [--master <database folder>] [--historical [--small]] "
               "<world sources> <default data> <output quick-start folder> [seed]\n";
        return 2;
    }
    world_data::Options options;
    options.sourceFolder = args.at(1);
    options.defaultDataFolder = args.at(2);
    options.outputFolder = args.at(3);
    options.pictures = pictures;
    options.masterFolder = master;
    options.historical = historical || smallVariant;
    options.smallVariant = smallVariant;
    if (args.size() == 5) {
        bool ok = false;
        options.seed = args.at(4).toUInt(&ok);
        if (!ok) {
            err << "the seed must be a whole number\n";
            return 2;
        }
    }
    QElapsedTimer timer;
    timer.start();
    SourceProblem problem;
    if (!world_data::buildOpeningDay(options, problem)) {
        err << "world_data: " << problem.text() << "\n";
        return 1;
    }
    QTextStream(stdout) << "world_data: wrote " << options.outputFolder << " in " << timer.elapsed() << " ms\n";
    return 0;
}
