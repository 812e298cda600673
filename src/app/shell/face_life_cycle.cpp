// The face system's start with the program, and its end when the main window closes.
#include "app/shell/face_life_cycle.h"

#include "app/shell/gl_offscreen_context.h"
#include "faces/face_styles.h"
#include "faces/face_uniforms.h"
#include "foundation/program_switches.h"
#include "foundation/program_data_notices.h"
#include "foundation/trace_log.h"
#include "foundation/trace_message.h"
#include "ui/faces/face_system.h"
#include "ui/screens/start/off_screen_rendering_widget.h"

#include <QtCore/QCoreApplication>

// Decides whether faces can run, starts the face system once and takes it down again. Starting
// builds a MYFACEGEN and loads its data in stages; a failed required stage is reported, the object
// removed and g_bFacegenEnabled lowered, so the rest of the program sees faces as off. Closing
// undoes the start and can be called when nothing was started.
bool (*g_FaceOpenGlCheck)() = nullptr;
bool g_bFacesOffBySetting = false;

bool faceOpenGlAvailable()
{
    // A check put in place replaces the probe entirely, so no OpenGL context is made then.
    if (g_FaceOpenGlCheck)
        return g_FaceOpenGlCheck();
    GLOffscreenContext probe;
    return probe.is_opengl_available();
}

namespace {

// Why the faces are off, for the log whatever its mode, and for the user once after the start.
void reportFacesOff(const QString& step, const QString& reason)
{
    writeTraceLine(QStringLiteral("init_facegen - %1; faces are off").arg(step), reason);
    addProgramDataNotice(
        QCoreApplication::translate("BaseScreen",
                                    "Faces are off in this run: the face data \"%1\" could not be read. Players and "
                                    "staff show their stored or default pictures.")
            .arg(reason.isEmpty() ? QCoreApplication::translate("BaseScreen", "(unknown)") : reason));
}

// The one way to dispose of a face system, used by failed starts and by the close: cleanup() has
// to run while the object still exists.
void removeFaceSystem(MYFACEGEN* faces)
{
    faces->cleanup();
    delete faces;
}

}  // namespace

bool startFaceSystem()
{
    if (g_MyFaceGen)
        return true;  // one face system per run
    if (!g_bFacegenEnabled) {
        traceMessage(QStringLiteral("Facegen is DISABLED."));
        traceMessage(QStringLiteral("Startup - Error! myfacegen object creation failed"));
        return false;
    }
    auto* faces = new MYFACEGEN;
    // A constructor cannot return a failure, so the flag it leaves is tested before any loading.
    if (faces->deleteFlag()) {
        traceMessage(QStringLiteral("Startup - Error! myfacegen delete flag was set"));
        // The reason is read from the object, so the report must come before removeFaceSystem()
        // deletes it; the same order holds in the two stages below.
        reportFacesOff(QStringLiteral("a face folder is missing"), faces->failureReason());
        removeFaceSystem(faces);
        g_bFacegenEnabled = false;
        return false;
    }
    if (!faces->load_base_data()) {
        traceMessage(QStringLiteral("Startup - Error! myfacegen init failed"));
        reportFacesOff(QStringLiteral("the face data did not load"), faces->failureReason());
        removeFaceSystem(faces);
        g_bFacegenEnabled = false;
        return false;
    }
    if (!faces->load_model_list()) {
        traceMessage(QStringLiteral("Startup - Error! Could not load model list"));
        reportFacesOff(QStringLiteral("a face model did not load"), faces->failureReason());
        removeFaceSystem(faces);
        g_bFacegenEnabled = false;
        return false;
    }
    traceMessage(QStringLiteral("Startup - Successfully loaded model lists"));
    // Beards and hairs are optional: a failure is logged, but the start still counts as
    // successful.
    traceMessage(load_beards() ? QStringLiteral("Startup - Successfully loaded beards")
                               : QStringLiteral("Startup - ERROR! Could not load beards"));
    traceMessage(load_hairs() ? QStringLiteral("Startup - Successfully loaded hairs")
                              : QStringLiteral("Startup - ERROR! Could not load hairs"));
    // Reached only with the base data and models loaded, so the services are never installed for a
    // face system that is about to be removed.
    installFaceSystemServices(faces);
    return true;
}

void closeFaceSystem()
{
    clear_helmets();
    if (g_MyFaceGen) {
        // A copy of the pointer is kept, so the object can still be removed whatever uninstalling
        // the services does to the global.
        MYFACEGEN* faces = g_MyFaceGen;
        uninstallFaceSystemServices();
        clear_hairs();
        clear_beards();
        removeFaceSystem(faces);
        g_MyFaceGen = nullptr;
    }
    if (g_OffScreenRenderingWidget) {
        g_OffScreenRenderingWidget->close();
        delete g_OffScreenRenderingWidget;
        // Cleared so that a second call finds nothing to close.
        g_OffScreenRenderingWidget = nullptr;
    }
}
