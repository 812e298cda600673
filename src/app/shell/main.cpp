// The program's entry: the start, the main window and the event loop.
#include "app/shell/main_window.h"
#include "app/shell/program_start.h"
#include "app/shell/start_refusal_box.h"
#include "foundation/free_memory.h"
#include "world/world_state.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <csignal>

int main(int argc, char** argv)
{
    setUpAllocator();
    // A file-size limit makes the write that passes it fail (the save then says why and keeps the previous save)
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList arguments;
    for (int i = 0; i < argc && argv[i]; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    prepareProgramStart(arguments);

    QApplication app(argc, argv);
    configureApplication(app);
    int result = 0;
    {
        Main window;
        window.show();
        window.init();
        if (!window.startRefusal().isEmpty()) {
            makeStartRefusalBox(&window, window.startRefusal())->exec();
            return 1;
        }
        result = app.exec();
    }
    // The world state outlives the window's own objects.
    delete g_WorldState;
    g_WorldState = nullptr;
    return result;
}
