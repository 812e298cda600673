// The one application object of a benchmark program, made on first use.
#pragma once

#include <QtCore/QCoreApplication>

namespace rkv_bench {

inline QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "rinkvale_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

}  // namespace rkv_bench
