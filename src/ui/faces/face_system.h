// MYFACEGEN, the face system: the face data, the twenty face models and the OpenGL off-screen portrait renderer.
#pragma once

#include "faces/face_kit.h"
#include "faces/face_model.h"
#include "faces/face_parameters.h"
#include "faces/rgba_image.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QMatrix4x4>
#include <QtGui/QOpenGLFunctions>

#include <array>
#include <memory>
#include <vector>

class CPerson;
class CTeam;
class QFileInfo;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions_1_3;
class QOpenGLShaderProgram;
class QWidget;

// The kinds of picture the renderer makes.
enum PortraitKind { PORTRAIT_SKATER = 0, PORTRAIT_GOALIE = 1, PORTRAIT_STAFF = 2 };

// One object for the whole run while faces are on (g_MyFaceGen); every message goes to the trace log.
class MYFACEGEN : protected QOpenGLFunctions
{
public:
    // Checks the folders ("facegen" and "facegen/3d" of the custom-data folder); a missing one sets the delete flag.
    MYFACEGEN();
    ~MYFACEGEN();
    MYFACEGEN(const MYFACEGEN&) = delete;
    MYFACEGEN& operator=(const MYFACEGEN&) = delete;

    bool deleteFlag() const { return m_deleteFlag; }
    // The face controls, the default face and the skin textures; false, with the missing file in failureReason().
    bool load_base_data();
    // The twenty face models; false at the first model that does not load (its file in failureReason()).
    bool load_model_list();
    bool loadModel(int row, FaceModel* model);
    // The OpenGL objects: an off-screen context and a 512 × 512 framebuffer object. parent may be null.
    bool setup_rendering_device(QWidget* parent);
    // Releases every model, picture and OpenGL object; the caller then deletes the object.
    void cleanup();
    // The file or folder whose absence made the last load fail (for the log and the one notice to the user).
    QString failureReason() const { return m_failureReason; }

    // The person's portrait (kind 0 skater, 1 goalie, 2 staff member; expressionOverride 0 takes the expression
    // from his happiness), saved as "<photo file name>.png" (170 × 154) in the open game's player or staff
    // picture folder. Returns that file name, or the empty text when no picture was made; nothing is saved then.
    QString render_person_picture(CPerson* person, int kind, int expressionOverride);
    // Replaces the person's face by the one of a photofit file (.fg); false, the person unchanged, when it fails.
    bool load_photofit_file(CPerson* person, const QDir& folder, const QString& fileName);

    // The render parameters of the current or last picture (tests and the picture menu read them).
    const FaceRenderParameters& parameters() const { return m_params; }
    int openGlLevel() const { return m_glLevel; }
    void setOpenGlLevel(int level);  // 0 draws nothing, 1 and 2 draw; limited to what the context allows
    int highestOpenGlLevel() const { return m_glLevelLimit; }
    bool hasRenderingDevice() const { return m_context && m_fbo; }
    // Frees one texture of the renderer's context (a club's uniform textures, when the club lets them go).
    void releaseTexture(uint32_t name);

private:
    bool build_face(int16_t storedAge, bool away);
    void restore_model_flags();
    void reset_face_parameters();
    bool setup_scene();
    bool draw_models();
    bool save_picture(const QDir& folder, const QString& name, const QString& extension, int width, int height);
    void setup_fixed_function_scene();
    void draw_fixed_function_model(const FaceModel& model, int count);
    QImage readBack();
    uint32_t create_uniform_texture(int kind, uint32_t* displacementTexture);
    void get_team_helmet_image(CTeam* team, RgbaImage* out, bool away);
    void make_helmet_image(CTeam* team, RgbaImage* out, bool away);
    QOpenGLShaderProgram* shaderProgram(bool jersey);
    void saveDebugImage(const RgbaImage& image, const QString& name) const;
    uint32_t uploadTexture(const RgbaImage& image, uint32_t reuse);
    bool makeCurrent();
    void doneCurrent();

    bool m_deleteFlag = false;
    QString m_failureReason;
    QDir m_facegenDir;
    QDir m_3dDir;
    FaceControls m_controls;
    std::unique_ptr<FgFaceCoordC> m_face;
    std::array<std::unique_ptr<FaceModel>, kFaceModelCount> m_models;
    std::array<QString, kFaceModelCount> m_modelNames;
    std::vector<RgbaImage> m_skins;  // 20 young, 10 middle-aged, 2 older
    RgbaImage m_photofitDetail;
    RgbaImage m_defaultHelmet;
    FaceRenderParameters m_params;
    int m_pictureKind = PORTRAIT_SKATER;
    int m_outfit = 1;
    uint16_t m_debugIndex = 0;
    uint32_t m_renderSeed = 0;
    bool m_visor = false;

    QMatrix4x4 m_modelview;
    QMatrix4x4 m_projection;
    int m_glLevel = 0;
    int m_glLevelLimit = 0;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    QOpenGLFunctions_1_3* m_fixedFunctions = nullptr;  // the context's fixed-function calls; null without them
    std::unique_ptr<QOpenGLShaderProgram> m_faceShader;
    std::unique_ptr<QOpenGLShaderProgram> m_jerseyShader;
    uint32_t m_noTeamTextures[6] = {};  // jersey, displacement, helmet, goalie helmet, cap, jacket without a team
    // A club keeps four texture slots (jersey, relief, helmets); its cap and jacket are kept here, by its file name.
    QHash<QString, std::array<uint32_t, 2>> m_staffTextures;
    QHash<qint64, uint32_t> m_newFaces;  // faces drawn anew this run, by person (id, staff or player)
    std::vector<float> m_vertexArray;  // reused from model to model
    std::vector<float> m_tangents;
};

// The face system while it exists; null while faces are off or failed to load.
extern MYFACEGEN* g_MyFaceGen;

// Hands the face system to the person code (renders, photofit imports, its folder) and takes it back.
void installFaceSystemServices(MYFACEGEN* faceSystem);
void uninstallFaceSystemServices();

// The picture menu's photofit import: load_photofit_file with the file's folder and name.
bool import_photofit_file(CPerson* person, const QFileInfo& file);
