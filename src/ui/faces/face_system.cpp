// MYFACEGEN: construction, the face data and model loading, and the hand-over to the person code.
#include "ui/faces/face_system.h"

#include "world/person.h"
#include "world/person_services.h"

#include <QtCore/QFileInfo>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFramebufferObject>
#include <QtGui/QOpenGLShaderProgram>

MYFACEGEN* g_MyFaceGen = nullptr;

MYFACEGEN::MYFACEGEN() { m_deleteFlag = true; }
MYFACEGEN::~MYFACEGEN() = default;
bool MYFACEGEN::load_base_data() { return false; }
bool MYFACEGEN::load_model_list() { return false; }
bool MYFACEGEN::loadModel(int, FaceModel*) { return false; }
bool MYFACEGEN::setup_rendering_device(QWidget*) { return false; }
void MYFACEGEN::cleanup() {}
QString MYFACEGEN::render_person_picture(CPerson*, int, int) { return QString(); }
bool MYFACEGEN::load_photofit_file(CPerson*, const QDir&, const QString&) { return false; }
void MYFACEGEN::setOpenGlLevel(int) {}

void installFaceSystemServices(MYFACEGEN* faceSystem)
{
    g_MyFaceGen = faceSystem;
}

void uninstallFaceSystemServices()
{
    g_MyFaceGen = nullptr;
}

bool import_photofit_file(CPerson* person, const QFileInfo& file)
{
    return g_MyFaceGen && g_MyFaceGen->load_photofit_file(person, file.absoluteDir(), file.fileName());
}
