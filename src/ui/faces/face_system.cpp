// MYFACEGEN: construction, the face data and model loading, the rendering device, photofit files and the hand-over
// to the person code.
#include "ui/faces/face_system.h"

#include "database/database.h"
#include "faces/face_styles.h"
#include "faces/face_uniforms.h"
#include "faces/person_pictures.h"
#include "foundation/globals.h"
#include "foundation/trace_message.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/person.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QFileInfo>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions_1_3>
#include <QtGui/QOpenGLFramebufferObject>
#include <QtGui/QOpenGLShaderProgram>

// Sets up the face system and ties it to the rest of the program. Construction only checks
// folders; load_base_data, load_model_list and setup_rendering_device then each report failure
// through their result. installFaceSystemServices fills g_FaceSystemServices with free functions,
// of which those that need the object reach it through g_MyFaceGen. GL calls need the context made
// current first through makeCurrent. cleanup undoes the loading and the device and is also run by
// the destructor; it does not clear g_MyFaceGen, so uninstallFaceSystemServices has to run before
// the object is deleted.
MYFACEGEN* g_MyFaceGen = nullptr;

namespace {

// Stored in CTeam::s_textureRelease as a plain function pointer, so it finds the object through
// g_MyFaceGen and does nothing once that is null.
void releaseTexture(uint32_t name)
{
    if (g_MyFaceGen && name != 0)
        g_MyFaceGen->releaseTexture(name);
}

}  // namespace

MYFACEGEN::MYFACEGEN()
{
    traceMessage(QStringLiteral("Creating MYFACEGEN instance"));
    const QString custom = baseFolder(DUDA_CUST_DATA);
    m_facegenDir = QDir(custom);
    // An empty path would make QDir mean the current directory, where a facegen folder could be
    // found by chance, so it is refused outright.
    if (custom.isEmpty() || !m_facegenDir.cd(QStringLiteral("facegen"))) {
        traceMessage(QStringLiteral("Could not find /facegen folder! Facegen will be disabled!"));
        traceMessage(QStringLiteral("path is: ") + QDir(custom).absolutePath());
        m_failureReason = QDir(custom).absoluteFilePath(QStringLiteral("facegen"));
        m_deleteFlag = true;
        return;
    }
    m_3dDir = m_facegenDir;
    if (!m_3dDir.cd(QStringLiteral("3d"))) {
        traceMessage(QStringLiteral("Could not find folder /facegen/3d! Facegen will be disabled"));
        m_failureReason = m_facegenDir.absoluteFilePath(QStringLiteral("3d"));
        m_deleteFlag = true;
        return;
    }
    reset_face_parameters();
}

MYFACEGEN::~MYFACEGEN()
{
    cleanup();
}

bool MYFACEGEN::load_base_data()
{
    auto missing = [this](const QString& path) {
        m_failureReason = path;
        traceMessage(QStringLiteral("load_base_data - Could not load %1").arg(path));
        return false;
    };
    if (!m_facegenDir.exists(QStringLiteral("facehi.bmp")))
        return missing(m_facegenDir.absoluteFilePath(QStringLiteral("facehi.bmp")));
    const QString controls = m_facegenDir.absoluteFilePath(QStringLiteral("si.ctl"));
    if (!m_controls.load(controls))
        return missing(controls);
    // The face is given the address of m_controls, so the controls are loaded before it is made.
    m_face = std::make_unique<FgFaceCoordC>(&m_controls);
    const QString defaultFace = m_facegenDir.absoluteFilePath(QStringLiteral("fg0.fg"));
    if (!m_face->loadFgFile(defaultFace))
        return missing(defaultFace);
    QDir skin = m_facegenDir;
    if (!skin.cd(QStringLiteral("skin")))
        return missing(m_facegenDir.absoluteFilePath(QStringLiteral("skin")));
    // Emptied first, so that loading again does not append a second set behind the first.
    m_skins.clear();
    // The order fixes each texture's index in m_skins: with 20 young ones first, malemiddle3.jpg
    // lands at 20 + 3 = 23.
    const struct { const char* name; int count; } sets[3] = {{"maleyoung", kSkinTexturesYoung},
                                                             {"malemiddle", kSkinTexturesMiddle},
                                                             {"maleolder", kSkinTexturesOlder}};
    for (const auto& set : sets)
        for (int i = 0; i < set.count; ++i) {
            const QString path = skin.absoluteFilePath(QStringLiteral("%1%2.jpg").arg(QLatin1String(set.name)).arg(i));
            const QImage picture(path, "JPG");
            if (picture.isNull())
                return missing(path);
            m_skins.push_back(toRgbaImage(picture));
        }
    return true;
}

bool MYFACEGEN::load_model_list()
{
    for (int i = 0; i < kFaceModelCount; ++i) {
        const FaceModelRow& row = kFaceModelTable[size_t(i)];
        m_modelNames[size_t(i)] = QString::fromLatin1(row.name);
        auto model = std::make_unique<FaceModel>();
        model->id = i;
        model->textured = model->savedTextured = row.textured;
        model->shapeMorphed = model->savedShapeMorphed = row.shapeMorphed;
        model->outfit = row.outfit;
        model->eyeColour = row.eyeColour;
        model->savedDebugIndex = m_debugIndex;
        if (!loadModel(i, model.get()))
            return false;
        // A model is stored only after it has loaded, so a failed row leaves its slot as it was,
        // while the rows before it stay loaded.
        m_models[size_t(i)] = std::move(model);
    }
    return true;
}

// Fills a model that the caller owns. On failure m_failureReason names a file, except for a bad
// row or a null model, where it is left alone.
bool MYFACEGEN::loadModel(int row, FaceModel* model)
{
    if (row < 0 || row >= kFaceModelCount || !model)
        return false;
    const QString name = QString::fromLatin1(kFaceModelTable[size_t(row)].name);
    // Rows whose name contains eyelhi_ or eyerhi_ share one mesh per eye: the mesh files come from
    // eyelhi or eyerhi, the texture picture from the full name.
    QString geometry = name;
    if (name.contains(QLatin1String("eyelhi_")))
        geometry = QStringLiteral("eyelhi");
    else if (name.contains(QLatin1String("eyerhi_")))
        geometry = QStringLiteral("eyerhi");
    const bool textured = kFaceModelTable[size_t(row)].textured;
    const QString tri = m_3dDir.absoluteFilePath(geometry + QStringLiteral(".tri"));
    const QString egm = m_3dDir.absoluteFilePath(geometry + QStringLiteral(".egm"));
    const QString egt = textured ? m_3dDir.absoluteFilePath(geometry + QStringLiteral(".egt")) : QString();
    const QString fim = textured ? m_3dDir.absoluteFilePath(geometry + QStringLiteral(".fim")) : QString();
    QString texturePath;
    // The first extension that exists wins, so a .bmp hides a .png of the same name; with none of
    // them, the .bmp path is the one reported.
    for (const char* extension : {".bmp", ".png", ".jpg"})
        if (m_3dDir.exists(name + QLatin1String(extension))) {
            texturePath = m_3dDir.absoluteFilePath(name + QLatin1String(extension));
            break;
        }
    if (texturePath.isEmpty()) {
        m_failureReason = m_3dDir.absoluteFilePath(name + QStringLiteral(".bmp"));
        traceMessage(QStringLiteral("loadModel - No texture for model %1: %2").arg(name, m_failureReason));
        return false;
    }
    const QImage texture(texturePath);
    if (texture.isNull()) {
        m_failureReason = texturePath;
        traceMessage(QStringLiteral("loadModel - Could not read the texture of model %1: %2").arg(name, texturePath));
        return false;
    }
    // loadMesh gives one result for all its files, so the .tri path is reported whichever of them
    // failed.
    if (!model->loadMesh(toRgbaImage(texture), fim, egt, egm, tri)) {
        m_failureReason = tri;
        traceMessage(QStringLiteral("loadModel - Could not load the mesh of model %1: %2").arg(name, tri));
        return false;
    }
    return true;
}

bool MYFACEGEN::setup_rendering_device(QWidget* parent)
{
    Q_UNUSED(parent);  // the renderer draws off screen; the window only gives the context its screen
    m_faceShader.reset();
    m_jerseyShader.reset();
    m_fbo.reset();
    m_fixedFunctions = nullptr;
    m_context.reset();
    m_surface = std::make_unique<QOffscreenSurface>();
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setVersion(2, 0);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    m_surface->setFormat(format);
    m_surface->create();
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(format);
    if (!m_context->create() || !m_surface->isValid() || !m_context->makeCurrent(m_surface.get())) {
        traceMessage(QStringLiteral("setup_rendering_device - Could not create the OpenGL context"));
        m_context.reset();
        m_surface.reset();
        return false;
    }
    initializeOpenGLFunctions();
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        traceMessage(QStringLiteral("setup_rendering_device - No framebuffer objects"));
        doneCurrent();
        m_context.reset();
        return false;
    }
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(512, 512, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!m_fbo->isValid()) {
        traceMessage(QStringLiteral("setup_rendering_device - The framebuffer object is not valid"));
        m_fbo.reset();
        doneCurrent();
        m_context.reset();
        return false;
    }
    // Shader programs draw on level 2; a context with the fixed-function calls (a compatibility profile) also
    // draws on level 1 with lights and materials.
    m_fixedFunctions = m_context->isOpenGLES() ? nullptr : m_context->versionFunctions<QOpenGLFunctions_1_3>();
    if (m_fixedFunctions && !m_fixedFunctions->initializeOpenGLFunctions())
        m_fixedFunctions = nullptr;
    m_glLevelLimit = QOpenGLShaderProgram::hasOpenGLShaderPrograms(m_context.get()) ? 2 : m_fixedFunctions ? 1 : 0;
    m_glLevel = m_glLevelLimit;
    // The :: reaches the free function, since the plain name would find the member here. The hook
    // is set only once the device works.
    CTeam::s_textureRelease = &::releaseTexture;
    doneCurrent();
    return true;
}

// With a limit of 1 a request for 2 gives 1; before the device is set up the limit is 0, and so is
// every result.
void MYFACEGEN::setOpenGlLevel(int level)
{
    m_glLevel = std::clamp(level, 0, m_glLevelLimit);
}

bool MYFACEGEN::makeCurrent()
{
    return m_context && m_surface && m_context->makeCurrent(m_surface.get());
}

void MYFACEGEN::doneCurrent()
{
    if (m_context)
        m_context->doneCurrent();
}

void MYFACEGEN::releaseTexture(uint32_t name)
{
    if (name == 0 || !makeCurrent())
        return;
    GLuint n = name;
    glDeleteTextures(1, &n);
}

// Can run twice, by hand and then from the destructor: the second time there is no context and the
// rest is already empty.
void MYFACEGEN::cleanup()
{
    // GL objects have to be deleted while their context is current, so this block comes before
    // m_context is reset.
    if (m_context && makeCurrent()) {
        // Every club's uniform textures belong to this context: they go with it.
        for (CTeam* team : g_TeamList)
            if (team)
                for (uint32_t& texture : team->uniformTextures)
                    if (texture) {
                        GLuint n = texture;
                        glDeleteTextures(1, &n);
                        // Zeroed so that no club keeps a name that is dead and could later stand
                        // for another texture.
                        texture = 0;
                    }
        for (auto& pair : m_staffTextures)
            for (uint32_t& texture : pair)
                if (texture) {
                    GLuint n = texture;
                    glDeleteTextures(1, &n);
                }
        m_staffTextures.clear();
        for (uint32_t& texture : m_noTeamTextures)
            if (texture) {
                GLuint n = texture;
                glDeleteTextures(1, &n);
                texture = 0;
            }
        for (auto& model : m_models)
            if (model && model->textureName) {
                GLuint n = model->textureName;
                glDeleteTextures(1, &n);
                model->textureName = 0;
            }
        // The shader programs and the framebuffer free GL objects in their destructors, so they go
        // before doneCurrent.
        m_faceShader.reset();
        m_jerseyShader.reset();
        m_fbo.reset();
        doneCurrent();
    }
    if (CTeam::s_textureRelease == &::releaseTexture)
        CTeam::s_textureRelease = nullptr;
    m_context.reset();
    m_surface.reset();
    for (auto& model : m_models)
        model.reset();
    for (QString& name : m_modelNames)
        name.clear();
    m_skins.clear();
    m_photofitDetail = RgbaImage();
    m_defaultHelmet = RgbaImage();
    m_face.reset();
    m_newFaces.clear();
    m_glLevel = m_glLevelLimit = 0;
    m_fixedFunctions = nullptr;
}

bool MYFACEGEN::load_photofit_file(CPerson* person, const QDir& folder, const QString& fileName)
{
    if (!person || fileName.isEmpty() || !folder.exists(fileName))
        return false;
    FaceData& data = personFace(*person);
    // Loaded into a face of its own, so a file that does not load leaves the person's face data
    // unchanged.
    FgFaceCoordC face(&m_controls);
    if (!face.loadFgFile(folder.absoluteFilePath(fileName))) {
        traceMessage(QStringLiteral("load_photofit_file - Could not load fg file"));
        return false;
    }
    // store_face_data runs on m_params, which may still hold the values of an earlier picture, so
    // these two are set first.
    m_params.bmiFactor = 1.0f;
    m_params.beardStyle = 0;
    m_params.store_face_data(face, data);
    notePhotofitPicture(*person);
    return true;
}

namespace {

// The order matters: g_GameSettings is tested before it is read, and one failed test is enough to
// turn faces off.
bool facesAvailable()
{
    return g_MyFaceGen && isGameOpen() && simulationExists() && g_GameSettings && g_GameSettings->use_facegen;
}

// player may be true only for a real CPlayer, as the cast is not checked. The empty text means
// that no picture was made.
QString renderForPersonCode(CPerson* person, bool player)
{
    if (!g_MyFaceGen || !person)
        return QString();
    int kind = PORTRAIT_STAFF;
    if (player)
        kind = static_cast<CPlayer*>(person)->IsSkater() ? PORTRAIT_SKATER : PORTRAIT_GOALIE;
    return g_MyFaceGen->render_person_picture(person, kind, 0);
}

bool photofitForPersonCode(CPerson* person, const QDir& folder, const QString& fileName)
{
    return g_MyFaceGen && g_MyFaceGen->load_photofit_file(person, folder, fileName);
}

QString faceFilesFolder()
{
    // The folder named by the database comes first; the facegen folder of the custom data serves
    // when there is none.
    if (g_DATABASE && g_DATABASE->m_pFaceGenFilesDir)
        return g_DATABASE->m_pFaceGenFilesDir->absolutePath();
    return QDir(baseFolder(DUDA_CUST_DATA)).absoluteFilePath(QStringLiteral("facegen"));
}

}  // namespace

// Takes no ownership. The pointer is set before the table, so a service that can be reached finds
// the object.
void installFaceSystemServices(MYFACEGEN* faceSystem)
{
    g_MyFaceGen = faceSystem;
    g_FaceSystemServices.isAvailable = &facesAvailable;
    g_FaceSystemServices.renderPersonPicture = &renderForPersonCode;
    g_FaceSystemServices.loadPhotofitFile = &photofitForPersonCode;
    g_FaceSystemServices.faceFolder = &faceFilesFolder;
}

// The table goes back to its defaults before the pointer is cleared, so its entries no longer lead
// to a face system that is gone.
void uninstallFaceSystemServices()
{
    g_FaceSystemServices = FaceSystemServices();
    g_MyFaceGen = nullptr;
}

bool import_photofit_file(CPerson* person, const QFileInfo& file)
{
    return g_MyFaceGen && g_MyFaceGen->load_photofit_file(person, file.absoluteDir(), file.fileName());
}
