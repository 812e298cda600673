// OffScreenRenderingWidget: the hidden window of the face system's rendering device.
#include "ui/screens/start/off_screen_rendering_widget.h"

#include "foundation/trace_message.h"
#include "ui/faces/face_system.h"

OffScreenRenderingWidget* g_OffScreenRenderingWidget = nullptr;

OffScreenRenderingWidget::OffScreenRenderingWidget() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("OffScreenRenderingWidget"));
    // The window becomes the parent of the rendering device while it is built.
    if (g_MyFaceGen && !g_MyFaceGen->setup_rendering_device(window()))
        traceMessage(QStringLiteral("OffScreenRenderingWidget - the face renderer could not be set up"));
}
