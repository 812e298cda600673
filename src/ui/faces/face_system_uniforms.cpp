// MYFACEGEN: the uniform textures of the current club (jersey, helmets, cap, jacket) and its helmet pictures.
#include "ui/faces/face_system.h"

#include "database/database.h"
#include "faces/face_uniforms.h"
#include "faces/person_pictures.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/trace_message.h"
#include "world/teams/team.h"

#include <QtGui/QImage>

namespace {

// Finds or makes the pictures a club's uniform is drawn from, for the face model and for the
// helmet display. create_uniform_texture takes a ready picture if there is one, otherwise colours
// a template, saves it in the club's folder and uploads the result. get_team_helmet_image tries
// the ready-made helmet files in order of preference and falls back on make_helmet_image, which
// colours a design from g_HelmetList and saves it under the file name the first method looks for.
// The folders come from g_DATABASE and may be null, so the code checks them before using them.
QDir* gameFolder(int kind)
{
    if (!g_DATABASE)
        return nullptr;
    return uniformInJerseyFolder(kind) ? g_DATABASE->m_pJerseyPicsDir : g_DATABASE->m_pHelmetPicsDir;
}

// Indexed directly by kind in create_uniform_texture, so each text must stay at the position of
// its kind.
const char* const kWriteFailures[kUniformKinds] = {"could not write jersey", "could not write helmet",
                                                  "could not write goalie helmet", "could not write cap",
                                                  "could not write jacket"};

}  // namespace

// displacementTexture is both input and output: it holds the jersey's previous relief texture on
// entry and the new one, or 0, on return. Other kinds leave it untouched, and null skips the
// relief. The OpenGL calls need a current context.
uint32_t MYFACEGEN::create_uniform_texture(int kind, uint32_t* displacementTexture)
{
    QDir* folder = gameFolder(kind);
    CTeam* team = m_params.team;
    QImage picture;
    const QString pictureName = uniformPictureName(kind, team);
    bool found = false;
    // Jersey and helmets are asked of the team itself; the other kinds, and every kind when there
    // is no team, are read from the folder by file name.
    if (team && kind == UNIFORM_JERSEY)
        found = team->GetJerseyImage(picture) && !picture.isNull();
    else if (team && kind == UNIFORM_HELMET)
        found = team->GetHelmetImage(picture) && !picture.isNull();
    else if (team && kind == UNIFORM_GOALIE_HELMET)
        found = team->GetGoalieHelmetImage(picture) && !picture.isNull();
    else if (folder)
        found = picture.load(folder->absoluteFilePath(pictureName)) && !picture.isNull();
    RgbaImage image;
    if (found) {
        image = toRgbaImage(picture);
    } else {
        const QString templatePath = m_3dDir.absoluteFilePath(uniformTemplateName(kind));
        // Only the jersey template is read strictly as BMP; with a null format Qt works out the
        // file type itself.
        const QImage loaded(templatePath, kind == UNIFORM_JERSEY ? "BMP" : nullptr);
        if (loaded.isNull()) {
            // No template: the piece stays without texture, and no empty picture takes the club's file name.
            traceMessage(QStringLiteral("create_uniform_texture - Could not load the template %1").arg(templatePath));
        } else {
            image = toRgbaImage(loaded);
            // Colours go on before the logo. In the other order the recolouring would also run
            // over the pixels of the stamped logo.
            colourTemplate(image, uniformMarkerColours(kind, team));
            if (kind == UNIFORM_JERSEY)
                saveDebugImage(image, QStringLiteral("debug_upper_colors.png"));
            if (team && (kind == UNIFORM_JERSEY || kind == UNIFORM_CAP))
                stampLogo(image, team->GetLogo(), kind);
            if (kind == UNIFORM_JERSEY)
                saveDebugImage(image, QStringLiteral("debug_upper_logo.png"));
            // Saved only after colours and logo are on, so the file holds the finished picture. A
            // failed save is merely traced: the image in memory is still uploaded.
            if (!folder || !toQImage(image).save(folder->absoluteFilePath(pictureName), "PNG"))
                traceMessage(QLatin1String(kWriteFailures[kind]));
        }
    }
    if (kind == UNIFORM_JERSEY && displacementTexture) {
        const QString reliefName = jerseyDisplacementName(team);
        QImage relief;
        // The club's own relief comes first. Failing that, the general one is loaded and stored
        // under the club's name, where the next call finds it.
        if (!folder || !relief.load(folder->absoluteFilePath(reliefName))) {
            relief.load(m_3dDir.absoluteFilePath(QStringLiteral("cloth_displacement.png")), "PNG");
            if (!relief.isNull() && (!folder || !relief.save(folder->absoluteFilePath(reliefName), "PNG")))
                traceMessage(QStringLiteral("could not write jacket displacement map"));
        }
        // A relief that does not upload leaves the jersey without one, not with a stale texture name.
        const uint32_t uploaded = relief.isNull() ? 0 : uploadTexture(toRgbaImage(relief), 0);
        if (uploaded) {
            // glTexParameteri acts on the bound texture, so the bind must come first. Repeat lets
            // the relief tile beyond the 0 to 1 range.
            glBindTexture(GL_TEXTURE_2D, uploaded);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        // With 7 held and 9 uploaded, 7 is released and 9 stored; with 0 uploaded, 7 is released
        // and 0 stored. An unchanged name must not be released, as it is still in use.
        if (*displacementTexture && *displacementTexture != uploaded)
            releaseTexture(*displacementTexture);
        *displacementTexture = uploaded;
    }
    // A name is generated even when no image could be made, so the caller then gets a texture name
    // without a picture behind it.
    GLuint name = 0;
    glGenTextures(1, &name);
    return image.isEmpty() ? name : uploadTexture(image, name);
}

void MYFACEGEN::get_team_helmet_image(CTeam* team, RgbaImage* out, bool away)
{
    QDir* folder = g_DATABASE ? g_DATABASE->m_pHelmetPicsDir : nullptr;
    bool found = false;
    if (folder && folder->exists() && team) {
        const QString name = team->GetHelmetFileName(true, false, away, false);
        // Must run before the source path is read below, since a picture that has gone no longer
        // has a source.
        if (!folder->exists(name))
            keepHelmetSource(*team, away, QString());
        const QString storedPath = team->furtherTexts[away ? 1 : 0];
        // A season picture of the club's helmet in the uniforms folder ("helmet_<club>_1998.png",
        // "helmet_<club>_2001-2005.png", ...) is worn in its seasons; it is copied once, when it becomes the one.
        bool copied = false;
        // findSeasonImage puts the file it finds into its first argument, hence the copy: name
        // must stay the target of the file copy.
        QString season = name;
        if (findSeasonImage(season, g_UniformsDir, int16_t(GetCurrentYear()), away)) {
            const QString seasonPath = g_UniformsDir.absoluteFilePath(season);
            if (storedPath != seasonPath && replaceFileCopy(g_UniformsDir, season, *folder, name)) {
                keepHelmetSource(*team, away, seasonPath);
                // -1 stands for a picture taken from a file. make_helmet_image treats any number
                // of 0 or less as no design.
                setHelmetDesign(*team, -1, away);
                team->ReleaseUniformImage2();
                copied = true;
            }
        }
        bool ready = copied || folder->exists(name);
        if (!ready) {
            // The club's own helmet picture under its nickname, or, away, the ready-made home helmet.
            const QString nickname = team->GetHelmetFileName(true, true, false, false);
            // The home picture stands in for the away one only while storedInteger5 is -1, the
            // mark of a ready-made home helmet. Otherwise the away helmet is left to
            // make_helmet_image.
            const QString home = team->GetHelmetFileName(true, false, false, false);
            if (!team->nickname.isEmpty() && (folder->exists(nickname) || g_UniformsDir.exists(nickname)) &&
                replaceFileCopy(g_UniformsDir, nickname, *folder, name)) {
                setHelmetDesign(*team, -1, away);
                ready = true;
            } else if (away && team->storedInteger5 == -1 && folder->exists(home) &&
                       replaceFileCopy(*folder, home, *folder, name)) {
                setHelmetDesign(*team, -1, true);
                awayHelmetAsHome(*team);
                ready = true;
            }
        }
        QImage picture;
        // A file that exists but cannot be read leaves found false, so a helmet is drawn after
        // all.
        if (ready && picture.load(folder->absoluteFilePath(name))) {
            if (out)
                *out = toRgbaImage(picture);
            found = true;
        }
    }
    if (out)
        saveDebugImage(*out, QStringLiteral("debug_%1_cap_a.png").arg(m_debugIndex));
    if (!found)
        make_helmet_image(team, out, away);
    if (out)
        saveDebugImage(*out, QStringLiteral("debug_%1_cap_b.png").arg(m_debugIndex));
}

// Without a team the plain template is recoloured in fixed colours and nothing is saved. With a
// team, both a folder and out are required, and the design used is recorded on the team.
void MYFACEGEN::make_helmet_image(CTeam* team, RgbaImage* out, bool away)
{
    QDir* folder = g_DATABASE ? g_DATABASE->m_pHelmetPicsDir : nullptr;
    if (!team) {
        const QImage loaded(m_3dDir.absoluteFilePath(QStringLiteral("helmet.bmp")));
        if (!loaded.isNull() && out) {
            *out = toRgbaImage(loaded);
            recolour_image(*out, QColor(255, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0));
        }
        return;
    }
    if (!folder || !out)
        return;
    const QString name = team->GetHelmetFileName(true, false, away, false);
    int id = away ? team->storedInteger6 : team->storedInteger5;
    int start = 0;
    // An unset or unknown design becomes 0, meaning any design, and the search starts at a random
    // place. The empty list is caught first because its range would end at -1.
    if (id <= 0 || !helmet_exists(id)) {
        id = 0;
        start = g_HelmetList.isEmpty() ? 0 : randomInRange(0, g_HelmetList.size() - 1);
    }
    for (int i = 0; i < g_HelmetList.size(); ++i) {
        // With a set id only that design passes. With id 0 and start 7, entries 0 to 6 are skipped
        // and 7 is taken, or the next one that has an image.
        const DefaultHelmet* design = g_HelmetList.at(i);
        if (!design || (id != 0 && design->id != id) || (id == 0 && i < start) || design->image.isEmpty())
            continue;
        *out = design->image;
        // The uniform colours win over the club's general colours, and white replaces a colour
        // that is invalid in both places.
        const QColor main = team->defaultUniformColours[0].isValid() ? team->defaultUniformColours[0] : team->primaryColour;
        const QColor second = team->defaultUniformColours[1].isValid() ? team->defaultUniformColours[1] : team->secondaryColour;
        recolour_image(*out, main.isValid() ? main : QColor(255, 255, 255), QColor(0, 0, 0),
                       second.isValid() ? second : QColor(255, 255, 255));
        saveDebugImage(*out, QStringLiteral("debug_%1_helmet_a.png").arg(m_debugIndex));
        // Recording the number makes a random pick last: a later call reads it back as the id.
        setHelmetDesign(*team, design->id, away);
        if (!toQImage(*out).save(folder->absoluteFilePath(name), "PNG"))
            traceMessage(QStringLiteral("could not write helmet"));
        team->ReleaseUniformImage2();
        break;
    }
    saveDebugImage(*out, QStringLiteral("debug_%1_helmet_x.png").arg(m_debugIndex));
}
