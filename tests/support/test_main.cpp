// Test entry: every test binary runs with a private HOME, XDG folders and program folders under a temporary folder.
#include "platform/durable_files.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#ifdef RKV_TEST_WITH_WIDGETS
#include <dlfcn.h>
#include <cstdlib>

namespace {

// Mesa's libraries are loaded and let go again as the program's OpenGL contexts come and go; the few blocks they
// keep until the process ends would then be reported from frames no one can name, and the fast unwinder cannot
// walk from them to the caller that a suppression names. Held loaded, their frames keep the names the
// suppressions below match, so the screenshot tests need no slow unwinding.
void holdMesaLoaded()
{
    if (!std::getenv("RKV_TEST_ON_X"))
        return;
    for (const char* library : {"libGLX_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

}  // namespace
#endif

int main(int argc, char** argv)
{
#ifdef RKV_TEST_WITH_WIDGETS
    holdMesaLoaded();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application object and no folders.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Saves go through every step, but no test waits for the disk to confirm a sync.
    platform::setDiskSyncsWait(false);
    ::testing::AddGlobalTestEnvironment(new rkv_test::ProgramEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}

// The sanitizers' settings are built into every test binary: CTest passes a discovered test only part of an
// environment list, so settings given there never reached the tests. Leaks fail a test, and so does undefined
// behaviour (UBSan would otherwise only print it).
#ifdef RKV_TEST_WITH_WIDGETS
// Qt's platform plugins (the offscreen one, and Mesa's GLX behind the X server) keep a few objects until the
// process ends. Allocation stacks come from the fast frame-pointer unwinder, a fraction of the slow one's cost; the
// test command's RKV_SLOW_UNWIND=1 asks for the slow one's full stacks through system libraries (ASAN_OPTIONS
// given to a run override these settings). The strict string checks stay off: the X keyboard library reads a fixed length past its
// short strings. The sanitizer does not follow the thread-local blocks of the libraries it sees loaded: a test that
// loads an OpenGL driver and lets it go again (the face system removed at start-up) otherwise leaves a block
// record behind whose memory is gone, and now and then the leak check at the process's end fails reading it.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=1:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    // Mesa's software rasteriser keeps a little draw state of a context and the mipmap buffers it makes until it is
    // unloaded, where its frames can no longer be named: the calls that made them name them.
    return "leak:libfontconfig\nleak:libdbus\nleak:libqoffscreen.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\n"
           "leak:libglapi.so\nleak:QOpenGLFunctions::glDrawArrays\nleak:QOpenGLFunctions::glGenerateMipmap\n";
}
#else
// The image reading of the picture tests loads Qt's format plugins and lets them go again: as with the OpenGL driver
// above, the thread-local block record they leave behind can point at memory that is gone by the leak check.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0";
}

// Leaks inside system libraries that the program cannot free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\n";
}
#endif

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
