// OffScreenRenderingWidget: the hidden window that the face system's rendering device belongs to.
#pragma once

#include <QtWidgets/QWidget>

// A plain top-level window that is shown without reaching the screen; it keeps no state of its own.
class OffScreenRenderingWidget : public QWidget
{
    Q_OBJECT
public:
    OffScreenRenderingWidget();
};

// The current off-screen window, null when there is none (no face system); the main window deletes it last.
extern OffScreenRenderingWidget* g_OffScreenRenderingWidget;
