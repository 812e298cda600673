// The picture menu's entries for the person on view and their effects on his face description and picture.
#include "app/navigation/picture_menu.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "commands/picture_commands.h"
#include "foundation/globals.h"
#include "world/beard_style.h"
#include "world/face_data.h"
#include "world/person.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

QString tr(const char* text)
{
    // The translations are looked up under the context "UpperArea". With another context name the
    // lookup would miss them and return the source text.
    return QCoreApplication::translate("UpperArea", text);
}

QString marked(const QString& text, bool mark)
{
    // The mark is part of the shown text itself, so a choice must be identified by its value and
    // not by comparing texts.
    return mark ? QStringLiteral("* ") + text : text;
}

PictureMenuEntry command(const char* text, PictureCommand which, bool enabled)
{
    PictureMenuEntry e;
    e.text = tr(text);
    e.command = which;
    e.enabled = enabled;
    return e;
}

PictureMenuEntry submenu(const char* text, FaceValue value, bool enabled)
{
    PictureMenuEntry e;
    e.text = tr(text);
    e.submenu = true;
    e.value = value;
    e.enabled = enabled;
    return e;
}

// The choices of a value list named by one of the face system's list texts; -1 as current marks nothing.
QVector<PictureMenuChoice> listChoices(int count, QString (*name)(int), int current)
{
    QVector<PictureMenuChoice> out;
    // The values run from 0 to count - 1 and double as the argument of name. With count 6 and
    // current 2 the third text gets the mark.
    for (int v = 0; v < count; ++v)
        out.append({v, marked(name(v), v == current)});
    return out;
}

// The person's picture folder in the open game, when there is one and it exists.
QString existingPictureFolder(bool player)
{
    // pictureFolder is a replaceable function that may be unset, so it is tested before the call.
    if (!g_DATABASE || !g_PersonWorldServices.pictureFolder)
        return QString();
    const QString folder = g_PersonWorldServices.pictureFolder(player);
    // The empty test has to come first: a QDir made from an empty path means the current
    // directory, which would pass exists().
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

// Deletes the face description, clears the face fields and removes the picture file; nothing without a game's
// picture folder to remove it from.
void forgetFace(const PictureSubject& s)
{
    const QString folder = existingPictureFolder(s.isPlayer());
    // The face stays untouched in this case, so callers cannot assume that it is gone afterwards.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    s.person->DeleteFace(&dir);
}

void render(const PictureSubject& s)
{
    s.person->RenderFictionalPicture(s.isPlayer());
}

}  // namespace

PictureSubject pictureMenuSubject(ScreenId screenId)
{
    PictureSubject s;
    if (screenId == ScreenId::PlayerInfo) {
        s.player = CPlayer::get(g_SelectedPlayerId);
        // person points to the same object as player or staff, so it is null exactly when the id
        // names nobody. At most one of the two is set, which is what isPlayer relies on.
        s.person = s.player;
    } else if (screenId == ScreenId::StaffInfo) {
        s.staff = CPersonal::get(g_SelectedStaffId);
        s.person = s.staff;
    }
    return s;
}

bool pictureFacesUsable()
{
    return is_facegen_available();
}

bool pictureFaceSystemExists()
{
    return faceSystemExists();
}

PictureMenuPlan planPictureMenu(ScreenId screenId, bool developerTools)
{
    PictureMenuPlan plan;
    plan.screenId = screenId;
    // The plan still carries the screen id, but has no entries.
    if (screenId != ScreenId::PlayerInfo && screenId != ScreenId::StaffInfo)
        return plan;
    const PictureSubject s = pictureMenuSubject(screenId);
    // Null for nobody on view as well as for a person without a face. Everything below reads face
    // only behind hasFace.
    const FaceData* face = s.person ? s.person->face : nullptr;
    const bool hasFace = face != nullptr;
    const int facialType = hasFace ? s.person->GetFaceEthnicity() : 0;
    const bool usable = pictureFacesUsable();

    plan.entries.append(command("Regenerate same picture", PictureCommand::RegenerateSame, usable));
    plan.entries.append(command("New fictional picture", PictureCommand::NewFictional, usable));
    plan.entries.append(command("Import photofit file", PictureCommand::ImportPhotofit, usable));
    plan.entries.append(command("Import photo file", PictureCommand::ImportPhoto, true));
    plan.entries.append(command("Auto-reload picture", PictureCommand::AutoReload, true));

    PictureMenuEntry beard = submenu("Set beard style", FaceValue::BeardStyle, hasFace);
    // Value 0 means no beard and has no row in the style list, so it is added by hand ahead of the
    // styles.
    beard.choices.append({0, marked(tr("(None)"), hasFace && face->beardStyle == 0)});
    for (const BeardStyle* style : g_BeardStyleList)
        if (style)
            beard.choices.append({int(style->id), marked(style->shownName(), hasFace && face->beardStyle == style->id)});
    plan.entries.append(beard);

    PictureMenuEntry hair = submenu("Set hair color", FaceValue::HairColour, hasFace);
    // Without a face -1 is passed, which equals no value from 0 to 5, so nothing is marked.
    hair.choices = listChoices(6, getHairColorText, hasFace ? face->hairColour : -1);
    plan.entries.append(hair);
    PictureMenuEntry beardColour = submenu("Set beard color", FaceValue::BeardColour, hasFace);
    beardColour.choices = listChoices(6, getHairColorText, hasFace ? face->beardColour : -1);
    plan.entries.append(beardColour);
    // The one face sub-menu that is enabled without a face, because setPictureFaceValue handles
    // the facial type before it asks for an existing face.
    PictureMenuEntry type = submenu("Set facial type", FaceValue::FacialType, true);
    type.choices = listChoices(6, getFacialTypeText, facialType);
    plan.entries.append(type);
    PictureMenuEntry eyes = submenu("Set eye color", FaceValue::EyeColour, hasFace);
    eyes.choices = listChoices(4, getEyeColorText, hasFace ? face->eyeColour : -1);
    plan.entries.append(eyes);

    if (developerTools) {
        plan.entries.append(command("Age += 5 years", PictureCommand::IncreaseAge, hasFace));
        plan.entries.append(command("Weight += 10 lbs", PictureCommand::IncreaseWeight, hasFace));
    }
    plan.entries.append(command("Show Info", PictureCommand::ShowInfo, true));
    return plan;
}

bool regenerateSamePicture(const PictureSubject& s)
{
    // A face is required because the picture is drawn again from the stored description, which is
    // left as it is.
    if (!s.person || !s.person->face)
        return false;
    render(s);
    return true;
}

bool newFictionalPicture(const PictureSubject& s)
{
    if (!s.person)
        return false;
    // Forgetting has to come before rendering, or the picture would be drawn from the old face.
    // Without a picture folder nothing is forgotten and the kept face is rendered again.
    forgetFace(s);
    render(s);
    return true;
}

bool autoReloadPicture(const PictureSubject& s)
{
    if (!s.person)
        return false;
    forgetFace(s);
    // Nothing is rendered here, unlike in newFictionalPicture. True means that there was a person,
    // even if forgetFace found no folder and changed nothing.
    return true;
}

bool setPictureFaceValue(const PictureSubject& s, FaceValue value, int chosen)
{
    if (!s.person)
        return false;
    // Taken before forgetFace may delete the face, so this pointer must not be used in the facial
    // type branch after that call.
    FaceData* face = s.person->face;
    if (value == FaceValue::FacialType) {
        forgetFace(s);
        // Without a game to forget the face in, the kept face is drawn again for the new type.
        (void)commands::setFaceEthnicity(*s.person, chosen);  // never refused
    } else {
        if (!face)
            return false;
        switch (value) {
        case FaceValue::HairColour: face->hairColour = chosen; break;
        case FaceValue::BeardColour: face->beardColour = chosen; break;
        case FaceValue::EyeColour: face->eyeColour = chosen; break;
        case FaceValue::BeardStyle:
            // Both beard fields get the same number, so choosing style 3 sets both to 3. Changing
            // only one would let them drift apart.
            face->beardStyle = int16_t(chosen);
            face->pictureBeardStyle = int16_t(chosen);
            break;
        // Already handled by the branch above; it is listed so that the switch names every
        // FaceValue.
        case FaceValue::FacialType: break;
        }
    }
    // Reached by both branches, so each accepted change is followed by one rendering.
    render(s);
    return true;
}

bool increasePictureAge(const PictureSubject& s)
{
    if (!s.person || !s.person->face)
        return false;
    (void)commands::makeOlder(*s.person, 5);  // five years are some years: never refused
    // The age has to change before this call, since the rendering works on the person as he is at
    // that moment.
    return regenerateSamePicture(s);
}

bool increasePictureWeight(const PictureSubject& s)
{
    if (!s.person || !s.person->face)
        return false;
    (void)commands::addWeight(*s.person, 10);  // ten pounds are some weight: never refused
    return regenerateSamePicture(s);
}

CommandResult importPictureFile(const PictureSubject& s, const QString& file)
{
    if (!s.person)
        return CommandResult::refused(tr("Nobody is on view to take the picture."));
    // Players and staff may have different folders, so the subject's kind is passed on. The folder
    // is required here, while the photofit import below can do without one.
    const QString folder = existingPictureFolder(s.isPlayer());
    if (folder.isEmpty())
        return CommandResult::refused(tr("Pictures can only be imported into an open game."));
    return commands::importPhoto(*s.person, file, QDir(folder));
}

CommandResult importPhotofitPictureFile(const PictureSubject& s, const QString& file)
{
    if (!s.person)
        return CommandResult::refused(tr("Nobody is on view to take the face."));
    if (!pictureFaceSystemExists())
        return CommandResult::refused(tr("Photofit files need the face system, which is not available."));
    const QString folder = existingPictureFolder(s.isPlayer());
    // With an empty folder this object would stand for the current directory, which is why a null
    // pointer is passed on below instead of its address.
    const QDir dir(folder);
    // Without a game's picture folder there is no picture file to replace.
    const CommandResult imported = commands::importPhotofit(*s.person, file, folder.isEmpty() ? nullptr : &dir);
    // Rendering follows only a successful import. The result returned is that of the import and
    // says nothing about the rendering.
    if (imported)
        render(s);
    return imported;
}

QString pictureInfoText(const PictureSubject& s)
{
    // Gives an empty text when nobody is on view.
    return s.person ? s.person->GetPictureStatusText() : QString();
}
