// MYFACEGEN: drawing a person's portrait off screen, reading it back and saving it in the game's picture folder.
#include "ui/faces/face_system.h"

#include "database/database.h"
#include "faces/face_uniforms.h"
#include "faces/person_pictures.h"
#include "foundation/program_switches.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/settings.h"
#include "foundation/trace_message.h"
#include "world/face_data.h"
#include "world/game_settings.h"
#include "world/person.h"
#include "world/person_services.h"
#include "world/teams/team.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFramebufferObject>
#include <QtGui/QOpenGLFunctions_1_3>
#include <QtGui/QOpenGLShaderProgram>

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// Three rows of four numbers, which draw_models hands to the shader programs as the first three
// rows of its light matrix. The fixed-function path sets up its own lights and does not read them.
constexpr float kLightTable[12] = {117.5f, -4.5f,  197.55f, 0.671f, -195.5f, 61.5f,
                                   186.0f, 0.405f, -126.5f, 12.0f,  30.0f,   0.214f};

// The team's texture slots: jersey, jersey relief, helmet, goalie helmet, cap, jacket.
enum TextureSlot { SLOT_JERSEY = 0, SLOT_RELIEF = 1, SLOT_HELMET = 2, SLOT_GOALIE = 3, SLOT_CAP = 4, SLOT_JACKET = 5 };

// Turns a team's id into its place in g_TeamList, or -1 when no entry has that id.
int teamIndexOf(int32_t teamId)
{
    // The usual case needs no search: id 5 standing at place 5 is returned at once. If the list
    // has been reordered and id 5 stands at place 2, the scan below finds 2. Null entries are
    // passed over in both.
    if (teamId >= 0 && teamId < g_TeamList.size() && g_TeamList.at(teamId) && g_TeamList.at(teamId)->id == teamId)
        return teamId;
    for (int i = 0; i < g_TeamList.size(); ++i)
        if (g_TeamList.at(i) && g_TeamList.at(i)->id == teamId)
            return i;
    return -1;
}

// The seed of one person's picture: the same person with the same stored face draws the same picture again.
uint32_t portraitSeed(const CPerson& person)
{
    // The digest depends on the id and the photo file name alone, so a change of either gives
    // another seed. Its first four bytes are joined lowest first, whatever the machine's byte
    // order: 01 02 03 04 becomes 0x04030201. The casts to uchar keep bytes above 127 from
    // spreading their sign over the upper bits.
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArray::number(person.id));
    hash.addData(person.GetPhotoFileName(false).toUtf8());
    const QByteArray d = hash.result();
    return uint32_t(uchar(d[0])) | uint32_t(uchar(d[1])) << 8 | uint32_t(uchar(d[2])) << 16 | uint32_t(uchar(d[3])) << 24;
}

// The program-wide generator's state, put back when the picture's own draws are done: portraits never move the
// game's draws, so a game plays the same with faces on or off.
class IsolatedDraws
{
public:
    explicit IsolatedDraws(uint32_t seed)
    {
        // The state has to be saved before seeding, which overwrites it. The destructor puts it
        // back however the block is left.
        g_Random.getState(m_words, m_remaining);
        g_Random.seed(seed);
        g_Random.reload();
    }
    ~IsolatedDraws() { g_Random.setState(m_words, m_remaining); }

private:
    uint32_t m_words[RandomGenerator::N];
    int32_t m_remaining = 0;
};

struct Camera
{
    float distance, height;
};

// Any zoom other than 0 and 2 counts as the normal one. A skater at zoom 1 gets distance -400 and
// height 40, which draw_models turns into a shift of 40 - 50 = -10 upwards and -400 - 250 = -650
// in depth.
Camera cameraFor(int zoom, int kind)
{
    // Head and shoulders fill the picture at the normal zoom; the near one shows the face, the far one more jersey.
    const float distance = zoom == 0 ? -250.0f : zoom == 2 ? -600.0f : -400.0f;
    float height = zoom == 2 ? 90.0f : 36.0f;
    if (kind == PORTRAIT_SKATER)
        height = zoom == 2 ? 100.0f : 40.0f;
    else if (kind == PORTRAIT_GOALIE)
        height = zoom == 2 ? 90.0f : 30.0f;
    return {distance, height};
}

}  // namespace

QString MYFACEGEN::render_person_picture(CPerson* person, int kind, int expressionOverride)
{
    if (!person || !hasRenderingDevice() || !m_face)
        return QString();
    if (!g_GameSettings || !g_GameSettings->use_facegen)
        return QString();
    // draw_models reads this kind later, both for the camera and for choosing the headgear and
    // clothes to draw.
    m_pictureKind = kind;
    QDir* folder = nullptr;
    if (g_DATABASE)
        folder = kind == PORTRAIT_STAFF ? g_DATABASE->m_pPersonnelPicsDir : g_DATABASE->m_pPlayerPicsDir;
    if (!folder || !is_facegen_available())
        return QString();
    // Without a drawing context (never made, or lost) the person keeps his stored or default picture and his record.
    if (!hasRenderingDevice()) {
        traceMessage(QStringLiteral("render_person_picture - No drawing context for person %1 %2 (%3)")
                         .arg(person->GetFirstName(), person->GetLastName())
                         .arg(person->id));
        return QString();
    }
    // Both resets come before the build, which reads the model flags and fills m_params; otherwise
    // settings from the last person could carry over.
    restore_model_flags();
    reset_face_parameters();
    // Models whose own outfit is 0 go with either value; the others are uploaded and drawn only
    // when their number matches this one.
    m_outfit = kind == PORTRAIT_STAFF ? 2 : 1;
    // A person whose face is drawn anew (none kept, or forgotten by the picture menu's new picture) gets another
    // face each time in a run; his first one is always the same, so a new game's portraits come out alike.
    uint32_t faceSeed = portraitSeed(*person);
    // This test has to come before personFace, which hands back a face even for a person who had
    // none.
    if (!person->face || person->face->faceCoordinates.isEmpty()) {
        // Doubling the id leaves room for the staff bit, so a player and a staff member with the
        // same id are counted apart: id 7 gives keys 14 and 15.
        const qint64 key = qint64(person->id) * 2 + (kind == PORTRAIT_STAFF ? 1 : 0);
        const uint32_t drawn = m_newFaces.value(key, 0);
        m_newFaces.insert(key, drawn + 1);
        // The first new face has drawn = 0, which leaves the seed as it was. The second mixes in
        // the constant once, the third twice, so repeated requests start from different seeds.
        faceSeed ^= drawn * 0x9E3779B9u;
    }
    FaceData& data = personFace(*person);

    bool built = false;
    {
        // The inner block ends right after the build, so the game's generator is back in place
        // before anything is stored or drawn.
        IsolatedDraws draws(faceSeed);
        m_params.person = person;
        m_params.set_facial_type(person->faceEthnicity);
        m_params.weight = int16_t(person->weight);
        // The age is capped at 200 before it is narrowed to 16 bits.
        m_params.set_age(int16_t(std::min<int>(person->GetAge(), 200)));
        m_params.set_team(teamIndexOf(person->teamId));
        // An override of 0 means that none was asked for, and the person's happiness decides.
        m_params.expressionClass = expressionOverride != 0 ? expressionOverride : expressionClassForHappiness(person->happiness);
        // build_face reseeds with this value after the skin has been chosen, so faceSeed governs
        // only the draws before that point. It comes from the person and not from faceSeed, so a
        // newly drawn face keeps the same eye look. The XOR keeps the two sequences apart, as
        // faceSeed may equal the plain portrait seed.
        m_renderSeed = portraitSeed(*person) ^ 0x5bd1e995u;
        built = build_face(data.modelAge, false);
    }
    const QString name = person->GetPhotoFileName(false);
    m_params.store_face_data(*m_face, data);
    // These fields record the age, team, weight, beard and happiness that the picture was made
    // with. The beard style is read from data, so it is copied after store_face_data has run.
    data.pictureAge = int16_t(person->GetAge());
    data.pictureTeamId = person->teamId;
    data.pictureWeight = int16_t(person->weight);
    data.pictureBeardStyle = data.beardStyle;
    data.pictureHappiness = int16_t(person->happiness);

    // The OpenGL calls below need the context to be current, and so does reading the picture back,
    // which is why doneCurrent waits until save_picture has finished.
    if (!makeCurrent()) {
        traceMessage(QStringLiteral("render_person_picture - No drawing context for person %1 %2 (%3)")
                         .arg(person->GetFirstName(), person->GetLastName())
                         .arg(person->id));
        return QString();
    }
    // With the framebuffer object bound, the drawing lands in the image that save_picture reads,
    // not on a visible surface.
    m_fbo->bind();
    setup_scene();
    draw_models();
    m_fbo->release();
    // Nothing is saved for a face that could not be built or a picture with nothing drawn on it.
    bool saved = false;
    // At level 0 draw_models only clears the buffers, so there would be nothing but an empty
    // picture to write.
    if (built && m_glLevel > 0 && !name.isEmpty() && folder->exists())
        saved = save_picture(*folder, name, QStringLiteral("png"), 170, 154);
    doneCurrent();
    data.homePictureOutdated = false;
    if (!saved)
        return QString();
    noteDrawnPicture(*person);
    return name + QStringLiteral(".png");
}

bool MYFACEGEN::setup_scene()
{
    // An alpha of 0 leaves the background around the head transparent.
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1.0f);
    glViewport(0, 0, 512, 512);
    glEnable(GL_DEPTH_TEST);
    // With GL_LEQUAL a surface at exactly the depth of an earlier one still shows, so of two
    // models that touch, the later one wins.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (m_glLevel == 1) {
        setup_fixed_function_scene();
    } else if (m_fixedFunctions) {
        // Nothing the fixed-function pictures switched on reaches the shader programs' pictures.
        m_fixedFunctions->glDisable(GL_ALPHA_TEST);
        m_fixedFunctions->glDisable(GL_LIGHTING);
        m_fixedFunctions->glDisable(GL_TEXTURE_2D);
    }
    CTeam* team = m_params.team;
    // This points into the team's own array, so textures made here stay with the team and are
    // found again for its next person.
    uint32_t* clubSlots = team ? team->uniformTextures : m_noTeamTextures;
    for (int i = 0; i < kFaceModelCount; ++i) {
        FaceModel* m = m_models[size_t(i)].get();
        if (!m || !m->visible || (m->outfit != 0 && m->outfit != m_outfit))
            continue;
        const QString& name = m_modelNames[size_t(i)];
        // Made once per club and piece, then kept; a person without a club uses the plain set.
        auto uniform = [&](int slot, int kind) {
            // Slots 0 to 3 lie in the club array. Cap and jacket, slots 4 and 5, are kept per
            // jersey file name in places 0 and 1 of m_staffTextures. Without a team, all six slots
            // index m_noTeamTextures directly.
            uint32_t* texture = slot < 4 ? &clubSlots[slot]
                                : team ? &m_staffTextures[team->GetJerseyFileName(false)][size_t(slot - SLOT_CAP)]
                                       : &m_noTeamTextures[slot];
            // A name of 0 means not made yet, so a texture whose creation gave 0 is tried again
            // for the next picture. The jersey call may also fill in the relief, which is written
            // back to its own slot.
            if (*texture == 0) {
                uint32_t relief = clubSlots[SLOT_RELIEF];
                *texture = create_uniform_texture(kind, kind == UNIFORM_JERSEY ? &relief : nullptr);
                if (kind == UNIFORM_JERSEY)
                    clubSlots[SLOT_RELIEF] = relief;
            }
            m->textureName = *texture;
            // The others get 0 here, so no relief left from an earlier picture stays attached to
            // them.
            m->secondTextureName = kind == UNIFORM_JERSEY ? clubSlots[SLOT_RELIEF] : 0;
        };
        // Club pieces come from the kept textures. The remaining models, the face among them, are
        // uploaded again for each picture because their pixels change with the person, but they
        // reuse their texture name.
        if (name == QLatin1String("upper"))
            uniform(SLOT_JERSEY, UNIFORM_JERSEY);
        else if (name == QLatin1String("helmet"))
            uniform(SLOT_HELMET, UNIFORM_HELMET);
        else if (name == QLatin1String("helmet_g"))
            uniform(SLOT_GOALIE, UNIFORM_GOALIE_HELMET);
        else if (name == QLatin1String("cap"))
            uniform(SLOT_CAP, UNIFORM_CAP);
        else if (name == QLatin1String("jacket"))
            uniform(SLOT_JACKET, UNIFORM_JACKET);
        else
            m->textureName = uploadTexture(m->texture, m->textureName);
    }
    return true;
}

// Copies an image to a texture and returns its name, which the caller has to keep: with reuse at 0
// a new one is generated. An empty image uploads nothing and returns reuse unchanged.
uint32_t MYFACEGEN::uploadTexture(const RgbaImage& image, uint32_t reuse)
{
    if (image.isEmpty())
        return reuse;
    GLuint name = reuse;
    if (name == 0)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without this
    // line the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

QOpenGLShaderProgram* MYFACEGEN::shaderProgram(bool jersey)
{
    std::unique_ptr<QOpenGLShaderProgram>& program = jersey ? m_jerseyShader : m_faceShader;
    // A program that failed to load or link stays in its pointer, so later models and pictures get
    // null at once, without reading the files or logging again.
    if (program)
        return program->isLinked() ? program.get() : nullptr;
    program = std::make_unique<QOpenGLShaderProgram>();
    QDir folder(baseFolder(DUDA_APP_DATA));
    if (baseFolder(DUDA_APP_DATA).isEmpty() || !folder.cd(QStringLiteral("shader"))) {
        traceMessage(QStringLiteral("Could not open shader folder!"));
        return nullptr;
    }
    const QString base = jersey ? QStringLiteral("point_light_paralax") : QStringLiteral("facegen");
    // A compile error is only logged here; the link step decides whether the program can be used.
    if (!program->addShaderFromSourceFile(QOpenGLShader::Vertex, folder.absoluteFilePath(base + QStringLiteral(".vert"))))
        traceMessage(QStringLiteral("Unable to compile vertex shader. Log:") + program->log());
    if (!program->addShaderFromSourceFile(QOpenGLShader::Fragment, folder.absoluteFilePath(base + QStringLiteral(".frag"))))
        traceMessage(QStringLiteral("Unable to compile fragment shader. Log:") + program->log());
    if (!program->link()) {
        traceMessage(QStringLiteral("Unable to link shader program. Log:") + program->log());
        return nullptr;
    }
    traceMessage(QStringLiteral("shaderlink successfull!"));
    return program.get();
}

bool MYFACEGEN::draw_models()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const int zoom = g_CSettings ? int(g_CSettings->zoom_mode) : 1;
    const bool caps = g_CSettings && g_CSettings->always_caps;
    const Camera camera = cameraFor(zoom, m_pictureKind);
    m_projection.setToIdentity();
    // The aspect ratio of 1 matches the square 512 by 512 viewport set in setup_scene.
    m_projection.perspective(47.0f, 1.0f, 1.0f, 500000.0f);
    m_modelview.setToIdentity();
    // Qt multiplies each new transform on the right, so a vertex is tilted by 18 degrees first and
    // moved away from the camera afterwards. Swapping the two calls would swing the model around
    // the eye.
    m_modelview.translate(0.0f, camera.height - 50.0f, camera.distance - 250.0f);
    m_modelview.rotate(18.0f, 1.0f, 0.0f, 0.0f);
    if (m_glLevel <= 0)
        return true;
    QMatrix4x4 lights;
    for (int r = 0; r < 3; ++r)
        lights.setRow(r, QVector4D(kLightTable[r * 4], kLightTable[r * 4 + 1], kLightTable[r * 4 + 2], kLightTable[r * 4 + 3]));
    lights.setRow(3, QVector4D(0.025343977f, 500000.0f, 0.0f, 0.0f));
    for (int i = 0; i < kFaceModelCount; ++i) {
        FaceModel* m = m_models[size_t(i)].get();
        if (!m)
            continue;
        const QString& name = m_modelNames[size_t(i)];
        const bool helmet = name == QLatin1String("helmet"), goalie = name == QLatin1String("helmet_g");
        // Headgear follows the kind of picture unless always_caps is set: then both helmets are
        // skipped and the cap passes for players too. Jersey and jacket exclude each other, the
        // jacket being for staff. A model hidden by build_face stays out whatever its name.
        if ((helmet && m_pictureKind != PORTRAIT_SKATER) || (goalie && m_pictureKind != PORTRAIT_GOALIE) ||
            (name == QLatin1String("cap") && m_pictureKind != PORTRAIT_STAFF && !caps) ||
            (name == QLatin1String("upper") && m_pictureKind == PORTRAIT_STAFF) ||
            (name == QLatin1String("jacket") && m_pictureKind != PORTRAIT_STAFF) ||
            (name == QLatin1String("visor") && !m_visor) || ((helmet || goalie) && caps) || !m->visible ||
            (m->outfit != 0 && m->outfit != m_outfit))
            continue;
        const bool jersey = name == QLatin1String("upper");
        // Every quad as two triangles, then the mesh's own triangles: position, normal, texture place.
        const bool uv = m->hasTextureCoordinates();
        m_vertexArray.clear();
        // Each corner takes eight floats: position at 0, normal at 3, texture place at 6. That
        // makes the 32-byte stride used by both drawing paths. Missing normals become (0, 0, 1)
        // and missing texture places (0, 0), so the layout stays the same.
        auto corner = [&](int32_t v) {
            const size_t k = size_t(v);
            m_vertexArray.insert(m_vertexArray.end(), {m->vertices[k * 3], m->vertices[k * 3 + 1], m->vertices[k * 3 + 2],
                                                       m->normals.size() > k * 3 + 2 ? m->normals[k * 3] : 0.0f,
                                                       m->normals.size() > k * 3 + 2 ? m->normals[k * 3 + 1] : 0.0f,
                                                       m->normals.size() > k * 3 + 2 ? m->normals[k * 3 + 2] : 1.0f,
                                                       uv ? m->texCoords[k * 2] : 0.0f, uv ? m->texCoords[k * 2 + 1] : 0.0f});
        };
        // A quad a b c d is split along b-d into a b d and b c d. It gives six corners, or 48
        // floats; an incomplete quad at the end of the list is left out.
        for (size_t q = 0; q + 3 < m->quads.size(); q += 4) {
            const int32_t a = m->quads[q], b = m->quads[q + 1], c = m->quads[q + 2], d = m->quads[q + 3];
            for (int32_t v : {a, b, d, b, c, d})
                corner(v);
        }
        for (int32_t v : m->triangles)
            corner(v);
        const int count = int(m_vertexArray.size() / 8);
        if (count == 0)
            continue;
        if (m_glLevel == 1) {
            draw_fixed_function_model(*m, count);
            continue;
        }
        if (jersey) {
            // One tangent per corner from its triangle, then averaged over the corners that share a place.
            m_tangents.assign(size_t(count) * 3, 0.0f);
            const float* a = m_vertexArray.data();
            for (int t = 0; t + 2 < count; t += 3) {
                const float* p0 = a + t * 8;
                const float* p1 = p0 + 8;
                const float* p2 = p1 + 8;
                const float e1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
                const float e2[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
                const float du1 = p1[6] - p0[6], dv1 = p1[7] - p0[7], du2 = p2[6] - p0[6], dv2 = p2[7] - p0[7];
                // The tangent is the direction in which u grows across the triangle. With e1 = (2,
                // 0, 0) for a u step of 1 and e2 = (0, 2, 0) for a v step of 1, det is 1 and the
                // result (2, 0, 0), scaled to (1, 0, 0). A triangle without area in the texture
                // has det 0 and keeps the default (1, 0, 0).
                const float det = du1 * dv2 - du2 * dv1;
                float tx = 1, ty = 0, tz = 0;
                if (det != 0.0f) {
                    tx = (e1[0] * dv2 - e2[0] * dv1) / det;
                    ty = (e1[1] * dv2 - e2[1] * dv1) / det;
                    tz = (e1[2] * dv2 - e2[2] * dv1) / det;
                    const float l = std::sqrt(tx * tx + ty * ty + tz * tz);
                    if (l > 0) {
                        tx /= l;
                        ty /= l;
                        tz /= l;
                    }
                }
                for (int k = 0; k < 3; ++k) {
                    m_tangents[size_t(t + k) * 3] = tx;
                    m_tangents[size_t(t + k) * 3 + 1] = ty;
                    m_tangents[size_t(t + k) * 3 + 2] = tz;
                }
            }
            struct Sum { float x = 0, y = 0, z = 0; int n = 0; };
            std::unordered_map<uint64_t, Sum> sums;
            // The key is built from the raw bits of the position, so corners are meant to share a
            // sum only when their coordinates are exactly equal, not just close.
            auto key = [&](int v) {
                uint32_t x, y;
                std::memcpy(&x, a + v * 8, 4);
                std::memcpy(&y, a + v * 8 + 1, 4);
                uint32_t z;
                std::memcpy(&z, a + v * 8 + 2, 4);
                return (uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(y) << 21) ^ uint64_t(z);
            };
            for (int v = 0; v < count; ++v) {
                Sum& s = sums[key(v)];
                s.x += m_tangents[size_t(v) * 3];
                s.y += m_tangents[size_t(v) * 3 + 1];
                s.z += m_tangents[size_t(v) * 3 + 2];
                ++s.n;
            }
            // The averages need a second pass, because the first still reads the unaveraged
            // tangents. Each key was counted at least once there, so n is not 0. The result is not
            // scaled back to length 1.
            for (int v = 0; v < count; ++v) {
                const Sum& s = sums[key(v)];
                m_tangents[size_t(v) * 3] = s.x / float(s.n);
                m_tangents[size_t(v) * 3 + 1] = s.y / float(s.n);
                m_tangents[size_t(v) * 3 + 2] = s.z / float(s.n);
            }
        }
        QOpenGLShaderProgram* program = shaderProgram(jersey);
        if (!program)
            continue;
        // Unit 3 and unit 1 below must match the values given to texUnit2 and texUnit0. The relief
        // repeats beyond its edges, where uploadTexture clamps.
        if (jersey && m->secondTextureName) {
            glActiveTexture(GL_TEXTURE3);
            glBindTexture(GL_TEXTURE_2D, m->secondTextureName);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, m->textureName);
        program->bind();
        // p_matrix already contains the model-view transform; mv_matrix passes that part on its
        // own as well.
        program->setUniformValue("p_matrix", m_projection * m_modelview);
        program->setUniformValue("mv_matrix", m_modelview);
        program->setUniformValue("texUnit0", 1);
        if (jersey)
            program->setUniformValue("texUnit2", 3);
        // The transpose turns each row of four light numbers into one column of the shader's
        // matrix.
        program->setUniformValue("mat4_slot_1", lights.transposed());
        const int position = program->attributeLocation("vPosition");
        const int normal = program->attributeLocation("vNormal");
        const int tex = program->attributeLocation("vTexCoord");
        // Location -1 means that the program has no such input, and the setup and clean-up below
        // pass over it.
        const int tangent = jersey ? program->attributeLocation("vTangent") : -1;
        const float* data = m_vertexArray.data();
        // These are pointers into memory, not buffer objects, so m_vertexArray and m_tangents must
        // not change before glDrawArrays. The tangents lie packed in their own array, hence the
        // stride of 0.
        program->setAttributeArray(position, GL_FLOAT, data, 3, 32);
        program->enableAttributeArray(position);
        if (normal >= 0) {
            program->setAttributeArray(normal, GL_FLOAT, data + 3, 3, 32);
            program->enableAttributeArray(normal);
        }
        if (tex >= 0) {
            program->setAttributeArray(tex, GL_FLOAT, data + 6, 2, 32);
            program->enableAttributeArray(tex);
        }
        if (tangent >= 0) {
            program->setAttributeArray(tangent, GL_FLOAT, m_tangents.data(), 3, 0);
            program->enableAttributeArray(tangent);
        }
        glDrawArrays(GL_TRIANGLES, 0, count);
        // An array left enabled would still point at m_vertexArray when the next model refills it.
        for (int location : {position, normal, tex, tangent})
            if (location >= 0)
                program->disableAttributeArray(location);
        program->release();
        // uploadTexture binds on whichever unit is active, so unit 0 is made active again.
        glActiveTexture(GL_TEXTURE0);
    }
    return true;
}

void MYFACEGEN::setup_fixed_function_scene()
{
    QOpenGLFunctions_1_3* f = m_fixedFunctions;
    if (!f)
        return;
    f->glEnable(GL_NORMALIZE);
    f->glEnable(GL_ALPHA_TEST);
    // Pixels with an alpha below 0.1 are dropped before they write depth, so clear parts of a
    // texture do not hide what lies behind them.
    f->glAlphaFunc(GL_GEQUAL, 0.1f);
    f->glEnable(GL_BLEND);
    f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The authored meshes do not all wind their faces the same way, so both sides are drawn, as on level 2.
    f->glDisable(GL_CULL_FACE);
    f->glShadeModel(GL_SMOOTH);
    f->glDisable(GL_COLOR_MATERIAL);
    f->glEnable(GL_LIGHTING);
    f->glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // Back sides are drawn too, and this lights them with the normal reversed.
    f->glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    // Each light adds at most 0.2 x 0.5 ambient plus 0.4 diffuse, so 0.5 in red and 0.46 in green
    // and blue. The black specular colour cancels the lights' white highlights.
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f}, diffuse[4] = {0.4f, 0.36f, 0.36f, 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    f->glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    f->glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    f->glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    f->glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
    // The lights are placed in eye space, so each picture lights the same whatever the last one left.
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadIdentity();
    const GLfloat lightAmbient[4] = {0.5f, 0.5f, 0.5f, 1.0f}, white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The fourth number decides the kind of light: 1 makes a lamp at that point, 0 a light from
    // that direction at no distance.
    const GLfloat point[4] = {0.0f, 0.0f, 800.0f, 1.0f}, direction[4] = {0.0f, 420.0f, 1000.0f, 0.0f};
    for (GLenum light : {GLenum(GL_LIGHT0), GLenum(GL_LIGHT1)}) {
        f->glLightfv(light, GL_AMBIENT, lightAmbient);
        f->glLightfv(light, GL_DIFFUSE, white);
        f->glLightfv(light, GL_SPECULAR, white);
        f->glLightfv(light, GL_POSITION, light == GL_LIGHT0 ? point : direction);
        f->glEnable(light);
    }
    f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Draws what draw_models has just put into m_vertexArray, with the matrices it set; count is in
// corners, not floats.
void MYFACEGEN::draw_fixed_function_model(const FaceModel& model, int count)
{
    QOpenGLFunctions_1_3* f = m_fixedFunctions;
    if (!f)
        return;
    f->glMatrixMode(GL_PROJECTION);
    f->glLoadMatrixf(m_projection.constData());
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadMatrixf(m_modelview.constData());
    f->glActiveTexture(GL_TEXTURE0);
    if (model.textureName != 0) {
        f->glEnable(GL_TEXTURE_2D);
        f->glBindTexture(GL_TEXTURE_2D, model.textureName);
    } else {
        // Without a texture, the material and the lights alone give the colour.
        f->glDisable(GL_TEXTURE_2D);
    }
    f->glEnable(GL_BLEND);
    const float* data = m_vertexArray.data();
    const bool uv = model.hasTextureCoordinates();
    f->glEnableClientState(GL_VERTEX_ARRAY);
    f->glEnableClientState(GL_NORMAL_ARRAY);
    f->glVertexPointer(3, GL_FLOAT, 32, data);
    f->glNormalPointer(GL_FLOAT, 32, data + 3);
    if (uv) {
        f->glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        f->glTexCoordPointer(2, GL_FLOAT, 32, data + 6);
    }
    f->glDrawArrays(GL_TRIANGLES, 0, count);
    // The client arrays and the blending are switched off again, so the next model starts from the
    // same state.
    f->glDisableClientState(GL_VERTEX_ARRAY);
    f->glDisableClientState(GL_NORMAL_ARRAY);
    f->glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    f->glDisable(GL_BLEND);
    f->glDisable(GL_TEXTURE_2D);
}

// The context must still be current here. Without a framebuffer object the result is a null image,
// which save_picture treats as a failure.
QImage MYFACEGEN::readBack()
{
    return m_fbo ? m_fbo->toImage() : QImage();
}

bool MYFACEGEN::save_picture(const QDir& folder, const QString& name, const QString& extension, int width, int height)
{
    if (name.isEmpty() || extension.isEmpty())
        return false;
    const QImage full = readBack();
    if (full.isNull())
        return false;
    if (g_bDebugFacegen)
        full.save(m_facegenDir.absoluteFilePath(QStringLiteral("debug_%1_rendering_device1.png").arg(m_debugIndex)), "PNG");
    const QImage picture = cropPortrait(full, width, height);
    // The extension is compared without regard to case, and anything other than png is written as
    // JPG.
    const bool png = extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    const QString path = folder.absoluteFilePath(name + QLatin1Char('.') + extension);
    if (!picture.save(path, png ? "PNG" : "JPG")) {
        traceMessage(QStringLiteral("save_picture - Could not write %1").arg(path));
        // A failed write may leave part of a file behind, which could later be taken for a
        // finished portrait.
        QFile::remove(path);
        return false;
    }
    return true;
}
