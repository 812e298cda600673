// MYFACEGEN: putting the current person's face, skin, expression, hair, beard and uniform on the face models.
#include "ui/faces/face_system.h"

#include "faces/face_styles.h"
#include "faces/face_uniforms.h"
#include "foundation/program_switches.h"
#include "foundation/random_generator.h"
#include "foundation/trace_message.h"
#include "world/face_data.h"
#include "world/person.h"
#include "world/teams/team.h"

#include <QtGui/QImage>

#include <cmath>

namespace {

constexpr int kFaceModel = 0;
constexpr int kHelmetModel = 15;
constexpr int kJerseyModel = 17;

// The number goes in first, then both names in one arg call, so a percent sign in a name is not
// taken for a placeholder. The person must not be null.
QString personLabel(const CPerson* person)
{
    return QStringLiteral("%1 (%2 %3)").arg(person->id).arg(person->GetFirstName(), person->GetLastName());
}

}  // namespace

void MYFACEGEN::restore_model_flags()
{
    for (auto& model : m_models)
        if (model) {
            // build_face reads textured and shapeMorphed to decide which morphs to run, so
            // render_person_picture puts the saved values back before each build.
            model->textured = model->savedTextured;
            model->shapeMorphed = model->savedShapeMorphed;
            m_debugIndex = model->savedDebugIndex;
        }
}

void MYFACEGEN::reset_face_parameters()
{
    m_params.reset_face_parameters();
}

void MYFACEGEN::saveDebugImage(const RgbaImage& image, const QString& name) const
{
    if (g_bDebugFacegen && !image.isEmpty())
        toQImage(image).save(m_facegenDir.absoluteFilePath(name), "PNG");
}

bool MYFACEGEN::build_face(int16_t storedAge, bool away)
{
    CPerson* person = m_params.person;
    if (!person || !person->face || !m_face)
        return false;
    FaceData& data = *person->face;
    prepare_person_face(m_params, *m_face, storedAge, g_HairList.size());
    FgFace working;
    m_face->copyInto(working);

    // The detail texture: a photofit face's own picture, else the skin for the age.
    const RgbaImage* detail = nullptr;
    // A photofit face without a picture, or a picture that cannot be decoded, leaves detail null,
    // and the texture morph further down is then skipped.
    if (data.fromPhotofit || !working.jpeg.isEmpty()) {
        if (!working.jpeg.isEmpty()) {
            const QImage picture = QImage::fromData(working.jpeg, "JPG");
            if (!picture.isNull()) {
                if (g_bDebugFacegen)
                    picture.save(m_facegenDir.absoluteFilePath(QStringLiteral("debug_JPEG_fg_data.png")), "png");
                // The scaled picture is kept in a member because detail points at it until the
                // model loop has used it.
                m_photofitDetail = toRgbaImage(picture.scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                detail = &m_photofitDetail;
            }
        }
    } else {
        choose_skin_set(m_params, data, person->beardless);
        // m_skins holds the age groups back to back, so group 1 starts after the young skins and
        // group 2 after the young and middle ones. A negative sum turns into a huge size_t, so the
        // one bound test rejects it as well as an index past the end.
        const int first = m_params.skinGroup == 2 ? kSkinTexturesYoung + kSkinTexturesMiddle
                          : m_params.skinGroup == 1 ? kSkinTexturesYoung : 0;
        const size_t index = size_t(first + m_params.skinIndex);
        if (index < m_skins.size())
            detail = &m_skins[index];
    }
    if (m_params.eyeColour < 0 || m_params.eyeColour > 3)
        m_params.eyeColour = 0;
    // The look of this picture (eyes, expression, a club's first helmet design) is drawn from the person's own
    // sequence, the same whether his face was just made or read back.
    g_Random.seed(m_renderSeed);
    g_Random.reload();  // from the start of the new sequence, wherever the last one stood
    // The first draw passes in about half the cases, and only then is a second number taken. A
    // draw added or removed here would shift what later draws from this seed return.
    m_params.eyeLook = int(g_Random.randIntUpTo(32767) / 32767.0 * 100.0) >= 50 ? float(randomInRange(-1, 1)) / 20.0f : 0.0f;

    // Once a model has failed, success stays false, so the models after it are hidden and get no
    // normals, while those already handled keep their state.
    bool success = true;
    auto fail = [&](int i, const char* what) {
        success = false;
        traceMessage(QStringLiteral("build_face - %1 failed on model %2 for person %3")
                         .arg(QLatin1String(what), m_modelNames[size_t(i)], personLabel(person)));
    };
    const std::array<float, 6> expression = expressionMorphWeights(m_params.expressionClass);
    for (int i = 0; i < kFaceModelCount; ++i) {
        FaceModel* m = m_models[size_t(i)].get();
        if (!m) {
            fail(i, "loading");
            continue;
        }
        // An eyeColour of 4 marks a model that goes with any eye colour; a model numbered 0 to 3
        // is shown only for a person with that same number.
        if (m->eyeColour != 4 && m->eyeColour != m_params.eyeColour) {
            m->visible = false;
            continue;
        }
        m->visible = true;
        saveDebugImage(m->texture, QStringLiteral("debug_%1_%2_a.png").arg(m_debugIndex).arg(i));
        m->resetToBase();
        if (m->shapeMorphed && !m->applyShapeMorph(working, m_controls))
            fail(i, "the shape morph");
        if (i == kFaceModel && m->textured && detail) {
            m->setDetailTexture(*detail);
            saveDebugImage(*detail, QStringLiteral("debug_%1_detail.png").arg(m_debugIndex));
            if (!m->applyTextureMorph(working, m_controls, 1.0f))
                fail(i, "the texture morph");
        }
        // Expression and fixed morphs.
        if (i == kFaceModel) {
            // The vectors take their size from the model and each slot is checked before it is
            // written, so a model with fewer morphs is not overrun. The expression fills slots 0
            // to 5; an earsOut of 40 gives 0.4 in slot 13.
            std::vector<float> diff(size_t(m->diffMorphCount()), 0.0f), stat(size_t(m->statMorphCount()), 0.0f);
            for (size_t k = 0; k < expression.size() && k < diff.size(); ++k)
                diff[k] = expression[k];
            if (diff.size() > 13)
                diff[13] = data.fromPhotofit ? 0.0f : float(m_params.earsOut) / 100.0f;
            if (stat.size() > 3)
                stat[2] = stat[3] = float(m_params.squint) / 100.0f;
            if (stat.size() > 5)
                stat[5] = 1.2f;
            m->morph(diff, stat);
        } else if (m->eyeColour != 4 && m_params.eyeLook != 0.0f) {
            std::vector<float> stat(size_t(m->statMorphCount()), 0.0f);
            // The sign picks the slot and the size picks the weight, in steps of 0.0325: a look of
            // 0.05 gives floor(5) + 1 = 6 steps, or 0.195. The cap of 0.78 is reached at 24 steps.
            const size_t slot = m_params.eyeLook > 0 ? 2 : 1;
            if (slot < stat.size())
                stat[slot] = std::min(0.78f, 0.0325f * (std::floor(100.0f * std::fabs(m_params.eyeLook)) + 1.0f));
            m->morph({}, stat);
        }
        // Hair and beard are painted into the texture itself, so they come after the texture
        // morph; the beard goes on last, over the hair.
        if (i == kFaceModel && success) {
            // A style that names nothing or a colour outside the five leaves the face without it.
            if (!apply_hair(m->texture, m_params.hairStyle, m_params.hairColour, g_HairList))
                traceMessage(QStringLiteral("apply_hair - No hair style %1 in colour %2 for person %3")
                                 .arg(m_params.hairStyle).arg(m_params.hairColour).arg(personLabel(person)));
            if (!apply_beard(m->texture, m_params.beardStyle, m_params.beardColour, g_BeardPictureList))
                traceMessage(QStringLiteral("apply_beard - No beard style %1 in colour %2 for person %3")
                                 .arg(m_params.beardStyle).arg(m_params.beardColour).arg(personLabel(person)));
            saveDebugImage(m->texture, QStringLiteral("debug_%1_%2_e.png").arg(m_debugIndex).arg(i));
        }
        if (i == kHelmetModel) {
            if (m_params.team) {
                RgbaImage helmet;
                get_team_helmet_image(m_params.team, &helmet, away);
                if (!helmet.isEmpty())
                    m->set_texture(&helmet);
            } else {
                if (m_defaultHelmet.isEmpty())
                    get_team_helmet_image(nullptr, &m_defaultHelmet, false);
                if (!m_defaultHelmet.isEmpty())
                    m->set_texture(&m_defaultHelmet);
            }
        }
        if (i == kJerseyModel && m_outfit == 1 && m_params.team) {
            QImage jersey;
            if (m_params.team->GetJerseyImage(jersey) && !jersey.isNull()) {
                const RgbaImage image = toRgbaImage(jersey);
                m->set_texture(&image);
            }
        }
        // A model with vertices but no texture coordinates has no place for its texture, so it is
        // hidden, as is one whose texture is empty.
        m->visible = success && !m->texture.isEmpty() && (m->baseVertexCount() == 0 || m->hasTextureCoordinates());
        if (success)
            m->compute_normals();
    }
    return true;
}
