// The top bar's picture menu without widgets: its entries for the person on view, and what each entry does to his
// face description and picture.
#pragma once

#include "commands/command_result.h"
#include "foundation/screen_id.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPerson;
class CPlayer;
class CPersonal;

enum class PictureCommand {
    RegenerateSame,
    NewFictional,
    ImportPhotofit,
    ImportPhoto,
    AutoReload,
    IncreaseAge,
    IncreaseWeight,
    ShowInfo,
};

// The five face values that the sub-menus set.
enum class FaceValue { BeardStyle, HairColour, BeardColour, FacialType, EyeColour };

struct PictureMenuChoice
{
    int value = 0;
    QString text;  // "* " in front on the person's current value
};

struct PictureMenuEntry
{
    QString text;
    bool enabled = true;
    bool submenu = false;
    PictureCommand command = PictureCommand::ShowInfo;  // an entry's command
    FaceValue value = FaceValue::BeardStyle;            // a sub-menu's value
    QVector<PictureMenuChoice> choices;
};

struct PictureMenuPlan
{
    ScreenId screenId = ScreenId::None;
    QVector<PictureMenuEntry> entries;  // empty for a screen without a person to picture
};

// The person the menu works on: the player of g_SelectedPlayerId on the profile, the staff member of
// g_SelectedStaffId on the staff profile; nobody on any other screen or for an id that names nobody.
struct PictureSubject
{
    CPerson* person = nullptr;
    CPlayer* player = nullptr;
    CPersonal* staff = nullptr;
    bool isPlayer() const { return player != nullptr; }
};
PictureSubject pictureMenuSubject(ScreenId screenId);

// Whether rendered faces can be made now: a face system, an open game with its simulation, faces on for the game.
bool pictureFacesUsable();
// Whether the face system exists at all (photofit files need it even to be read).
bool pictureFaceSystemExists();

// The entries for the screen; the age and weight entries only with the developer tools.
PictureMenuPlan planPictureMenu(ScreenId screenId, bool developerTools);

// The entries' effects. Each works on the subject given and renders the picture anew where the entry asks for it
// (rendering does nothing while faces are not usable). They return whether anything was done.
bool regenerateSamePicture(const PictureSubject& subject);
bool newFictionalPicture(const PictureSubject& subject);
bool autoReloadPicture(const PictureSubject& subject);
bool setPictureFaceValue(const PictureSubject& subject, FaceValue value, int chosen);
bool increasePictureAge(const PictureSubject& subject);     // five years older
bool increasePictureWeight(const PictureSubject& subject);  // ten pounds heavier
// A photo file: the person's picture becomes it, scaled to the photo box (his face is forgotten then); refused with
// the reason, the person as he was, for a file that is no picture, a picture that cannot be saved, or without an
// open game with a picture folder.
CommandResult importPictureFile(const PictureSubject& subject, const QString& file);
// A photofit file: read into a new face, which is rendered; refused with the reason, his face and picture as they
// were, for a file the face system cannot read, and without a face system.
CommandResult importPhotofitPictureFile(const PictureSubject& subject, const QString& file);

// The text of "Picture Info".
QString pictureInfoText(const PictureSubject& subject);
