// The personal-details and contract boxes of the player pages: their rows, captions and tool tips, laid out for
// the box's width and filled from the cores' rows.
#include "ui/widgets/player_detail_panels.h"

#include "app/widgets/player_contract_panel_rows.h"
#include "app/widgets/player_details_rows.h"
#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <algorithm>

namespace {

// Used both as the label height and as the step between rows, so neighbouring rows touch without a
// gap and their backgrounds form one striped block.
constexpr int kRowHeight = 20;
// The header ends at 5 + 20 = 25, which leaves 10 pixels above the first row.
constexpr int kFirstRowY = 35;

// Rows count from 1, as in the tables: row 1 lies at 35, row 12 at 35 + 20 * 11 = 255.
int rowY(int row)
{
    return kFirstRowY + kRowHeight * (row - 1);
}

// Captions take 40 % and values 60 % of the box's width.
struct Columns
{
    int caption;
    int value;
};

// Both widths are cut to whole pixels. A box 350 wide gives 140 and 210; one 333 wide gives 133
// and 199, so a pixel may stay free at the right edge.
Columns columnsOf(const QWidget& box)
{
    return {int(box.width() * 0.4), int(box.width() * 0.6)};
}

// The casts give both branches the common type the conditional operator needs. The object name is
// what child() later finds the label by, so it must match the strings used for placing and
// filling.
QLabel* makeRowLabel(QWidget* parent, bool alternate, const QString& name)
{
    QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(parent))
                              : static_cast<QLabel*>(new BoxRowLabel(parent));
    label->setObjectName(name);
    return label;
}

// Placed once with a fixed width; the layOutRows methods don't touch it.
void makeHeader(QWidget* parent, const QString& title)
{
    auto* header = new QLabel(parent);
    header->setObjectName(QStringLiteral("BoxHeaderLabel"));
    header->setGeometry(0, 5, 350, 20);
    header->setText(title);
}

// The link label over a team value; its links become the box's openLabelLink.
template <class Box>
QLabel* makeTeamLink(Box* box)
{
    // Created after the row's value label, it lies on top of it and shows the team text in its
    // place. Both boxes use the same name for it, which is no clash because each searches only its
    // own children.
    auto* link = new StandartLabelClickNoPadding(box);
    link->setObjectName(QStringLiteral("BoxRowContent_TeamVal"));
    QObject::connect(link, &QLabel::linkActivated, box, &Box::openLabelLink);
    return link;
}

// Returns null if there is no such label. Only direct children are searched, so a label of the
// same name deeper down can't be picked up.
QLabel* child(const QWidget& box, const char* name)
{
    return box.findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// A missing label is passed over silently, so a misspelt name shows up only as a label left
// unplaced. The width is held at 0 or more: in a box 100 wide the third nation code would get 60 -
// 96 = -36.
void place(const QWidget& box, const char* name, int x, int y, int w)
{
    if (QLabel* label = child(box, name))
        label->setGeometry(x, y, std::max(0, w), kRowHeight);
}

void setChildText(const QWidget& box, const char* name, const QString& text)
{
    if (QLabel* label = child(box, name))
        label->setText(text);
}

void setShown(const QWidget& box, const char* name, bool shown)
{
    if (QLabel* label = child(box, name))
        label->setVisible(shown);
}

// One caption with its value label of the same look.
struct RowEntry
{
    // Counted from 1, as rowY expects.
    int row;
    bool alternate;
    const char* caption;
    const char* captionText;  // null: set when the box is filled
    const char* toolTip;      // set as it stands; null for none
    const char* value;        // null: the row's values are made apart
};

// Creates the labels without placing them; placeRows must follow. The context has to be the one in
// the table's QT_TRANSLATE_NOOP entries, otherwise the lookup finds no translation and the caption
// stays in the source language.
void makeRows(QWidget* box, const RowEntry* rows, int count, const char* context)
{
    for (int i = 0; i < count; ++i) {
        const RowEntry& entry = rows[i];
        QLabel* caption = makeRowLabel(box, entry.alternate, QLatin1String(entry.caption));
        if (entry.captionText)
            caption->setText(QCoreApplication::translate(context, entry.captionText));
        if (entry.toolTip)
            caption->setToolTip(QLatin1String(entry.toolTip));
        if (entry.value)
            makeRowLabel(box, entry.alternate, QLatin1String(entry.value));
    }
}

// Puts captions at the left edge and values right after them. Labels that are not in the table,
// such as flags, links and the happiness icon, are placed by each box's own layOutRows.
void placeRows(const QWidget& box, const RowEntry* rows, int count)
{
    const Columns col = columnsOf(box);
    for (int i = 0; i < count; ++i) {
        place(box, rows[i].caption, 0, rowY(rows[i].row), col.caption);
        if (rows[i].value)
            place(box, rows[i].value, col.caption, rowY(rows[i].row), col.value);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Personal details

const RowEntry kDetailRows[] = {
    {1, true, "BoxRow_Name", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Name"), nullptr, "BoxRowContent_Name"},
    {2, false, "BoxRow_Nickname", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Nickname"), nullptr,
     "BoxRowContent_Nickname"},
    {3, true, "BoxRow_Age", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Age"), nullptr, "BoxRowContent_Age"},
    {4, false, "BoxRow_Birthdate", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Date of Birth"), nullptr,
     "BoxRowContent_Birthdate"},
    {5, true, "BoxRow_City", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "City of Birth"), nullptr,
     "BoxRowContent_City"},
    {6, false, "BoxRow_Nationality", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Nationality"),
     "The player's nationality or nationalities. The first one listed is the nation he plays for internationally.<br>",
     nullptr},
    {7, false, "BoxRow_SecondNationality", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Other Nat."), nullptr,
     nullptr},
    {8, true, "BoxRow_Height", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Height"), nullptr,
     "BoxRowContent_Height"},
    {9, false, "BoxRow_Weight", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Weight"), nullptr,
     "BoxRowContent_Weight"},
    {10, true, "BoxRow_Shoots", nullptr, nullptr, "BoxRowContent_Shoots"},
    {11, false, "BoxRow_Team", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Current Team"),
     "The team the player is currently playing for. This may be different from the one he is contracted to.<br>",
     "BoxRowContent_Team"},
    {12, true, "BoxRow_Happiness", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Happiness"),
     "The player's current happiness level. Mouse over the face to see a more detailed explanation of his "
     "status.<br>",
     nullptr},
    {13, false, "BoxRow_Teamrole", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Major Role"),
     "The player's primary role on his current team, based on his position. This influences how the player expects "
     "to be used and how he is evaluated.<br>",
     "BoxRowContent_Teamrole"},
    {14, true, "BoxRow_SupRole", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Supplementary Role"),
     "An additional, non-position-specific, role, the player performs for his team.<br>", "BoxRowContent_SupRole"},
    {15, true, "BoxRow_JuniorPref", QT_TRANSLATE_NOOP("PlayerPersonalDetailsLabel", "Junior Preference"), nullptr,
     "BoxRowContent_JuniorPref"},
};
// Worked out from the table, so a new row is made and placed without a change here.
constexpr int kDetailRowCount = int(sizeof(kDetailRows) / sizeof(kDetailRows[0]));

// A flag label and its code label.
struct NationSlot
{
    const char* flag;
    const char* code;
};
const NationSlot kNationSlots[3] = {
    {"BoxRow_Nationality_Icon", "BoxRowContent_Nationality"},
    {"BoxRow_SecondNationality_Icon", "BoxRowContent_SecondNationality"},
    {"BoxRow_SecondNationality_Icon2", "BoxRowContent_SecondNationality2"},
};

// Without a nation the row reads one "-": the flag's place is left out and the code label, which says "-",
// starts where the flag would stand.
void fillNation(const QWidget& box, const NationSlot& slot, const PersonalDetailsNation& entry)
{
    QLabel* flag = child(box, slot.flag);
    QLabel* code = child(box, slot.code);
    // Needs both labels; with one missing, the other keeps its former contents.
    if (!flag || !code)
        return;
    const Nation* nation = Nation::get(entry.nationIndex);
    // Both conditions must hold: a negative index counts as no nation even if the lookup returns
    // one.
    const bool hasNation = nation && entry.nationIndex >= 0;
    if (hasNation) {
        flag->setPixmap(nation->GetFlag());
        flag->setToolTip(entry.name);
    } else {
        flag->clear();
        flag->setToolTip(QString());
        // Moves the left edge to the flag's and keeps the right edge. With the flag at 145 and the
        // code at 168, 35 wide, right() is 202, so the new width is 202 + 1 - 145 = 58. The + 1 is
        // needed because QRect::right() is the last pixel inside. The move lasts until layOutRows
        // puts the label back.
        const QRect place = code->geometry();
        code->setGeometry(flag->x(), place.y(), place.right() + 1 - flag->x(), place.height());
    }
    flag->setVisible(hasNation);
    code->setText(entry.code);
}

// ---------------------------------------------------------------------------------------------------------
// Contract

const RowEntry kContractRows[] = {
    {1, true, "BoxRow_Team", QT_TRANSLATE_NOOP("PlayerContractLabel", "Contracted To"),
     "The team with whom the player is contracted to play.  They may choose to loan him to a farm or junior team.<br>",
     "BoxRowContent_Team"},
    {2, false, "BoxRow_Salary", QT_TRANSLATE_NOOP("PlayerContractLabel", "Salary"),
     "The amount, in US$, the player will be paid this season.<br>", "BoxRowContent_Salary"},
    {3, true, "BoxRow_CapHit", QT_TRANSLATE_NOOP("PlayerContractLabel", "Cap Hit"),
     "The amount, in US$, that the team will be charged against the salary cap for the player this season.  This may "
     "differ from his salary.<br>",
     "BoxRowContent_CapHit"},
    {4, false, "BoxRow_Expiry", QT_TRANSLATE_NOOP("PlayerContractLabel", "Contract Expiry"),
     "The year in which the player's contract will expire on July 1.<br>", "BoxRowContent_Expiry"},
    {5, true, "BoxRow_Waiver", QT_TRANSLATE_NOOP("PlayerContractLabel", "Waiver Eligible"),
     "Whether or not the player must be exposed to waivers before being sent to a farm team; no means he can be sent "
     "down without clearing waivers.<br>",
     "BoxRowContent_Waiver"},
    {6, false, "BoxRow_FaType", QT_TRANSLATE_NOOP("PlayerContractLabel", "Free Agent Type"),
     "The type of free agency the player will enter after the expiry of his contract; unrestricted free agents may "
     "sign with anyone, even another team in the same league; restricted free agents have their league rights "
     "retained by their current team and, if a team in the same league signs them, the former team will receive "
     "compensation.<br>",
     "BoxRowContent_FaType"},
    {7, false, "BoxRow_MinorOption", QT_TRANSLATE_NOOP("PlayerContractLabel", "Minor Option"), nullptr,
     "BoxRowContent_MinorOption"},
};
// The contract table's own count; makeRows and placeRows get it together with the table.
constexpr int kContractRowCount = int(sizeof(kContractRows) / sizeof(kContractRows[0]));

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// PlayerPersonalDetailsLabel

PlayerPersonalDetailsLabel::PlayerPersonalDetailsLabel(QWidget* parent) : QLabel(parent)
{
    // All labels are made here once; SetPlayer afterwards only places, fills, shows or hides them.
    makeHeader(this, tr("PERSONAL DETAILS"));
    // Each caption before the labels that lie over it, so that those are drawn on top.
    for (int i = 0; i < kDetailRowCount; ++i) {
        makeRows(this, &kDetailRows[i], 1, "PlayerPersonalDetailsLabel");
        const int row = kDetailRows[i].row;
        if (row == 6 || row == 7) {
            // Row 6 runs n over 0 only, row 7 over 1 and 2: the second and third nations share a
            // row.
            for (int n = row - 6; n < (row == 6 ? 1 : 3); ++n) {
                auto* flag = new QLabel(this);
                flag->setObjectName(QLatin1String(kNationSlots[n].flag));
                // Makes the flag's pixmap fill its 23 by 20 label whatever size the image has.
                flag->setScaledContents(true);
                makeRowLabel(this, false, QLatin1String(kNationSlots[n].code));
            }
        } else if (row == 11) {
            makeTeamLink(this);
        } else if (row == 12) {
            makeRowLabel(this, true, QStringLiteral("BoxRow_Happiness_Icon"))->setScaledContents(false);
            makeRowLabel(this, true, QStringLiteral("BoxRowContent_Happiness"));
        }
    }
    // Filling with no player at once gives the captions that the table leaves open, such as that
    // of BoxRow_Shoots, a text before the first real player arrives.
    layOutRows();
    SetPlayer(nullptr);
}

// Places the table's rows first and then corrects the special ones. The order matters: placeRows
// gives the nationality captions only the caption column, and the wider geometry must come after
// it.
void PlayerPersonalDetailsLabel::layOutRows()
{
    placeRows(*this, kDetailRows, kDetailRowCount);
    const Columns col = columnsOf(*this);
    // The nationality captions span the whole row; the flags and codes lie over them.
    place(*this, "BoxRow_Nationality", 0, rowY(6), col.caption + col.value);
    place(*this, "BoxRow_SecondNationality", 0, rowY(7), col.caption + col.value);
    for (int n = 0; n < 3; ++n) {
        const int y = rowY(n == 0 ? 6 : 7);
        // The offset 73 is 5 + 23 + 35 for the second nation's flag and code plus a gap of 10. In
        // a box 350 wide the third flag starts at 213 and its code at 236; the code's width of 210
        // - 96 = 114 ends exactly at 350, as 96 is 73 + 23.
        const int x = col.caption + (n == 2 ? 73 : 5);
        place(*this, kNationSlots[n].flag, x, y, 23);
        // The third code would run past the box at the value column's full width.
        place(*this, kNationSlots[n].code, x + 23, y, n == 2 ? col.value - 96 : 35);
    }
    // Moved in by 7 and narrowed by 7, so the right edge stays that of the value column.
    place(*this, "BoxRowContent_TeamVal", col.caption + 7, rowY(11), col.value - 7);
    // The icon takes the first 28 pixels of the value column and the happiness text the rest.
    place(*this, "BoxRow_Happiness_Icon", col.caption, rowY(12), 28);
    place(*this, "BoxRowContent_Happiness", col.caption + 28, rowY(12), col.value - 28);
}

// Lays the rows out again before filling them. This follows the box's present width and also
// undoes fillNation's widening: without it, a player with a nation shown after one without would
// have his code drawn from the flag's place. The player may be null.
void PlayerPersonalDetailsLabel::SetPlayer(const CPlayer* player)
{
    layOutRows();
    const PersonalDetailsRows rows = personalDetailsRows(player);
    setChildText(*this, "BoxRowContent_Name", rows.name);
    setChildText(*this, "BoxRowContent_Nickname", rows.nickname);
    setChildText(*this, "BoxRowContent_Age", rows.age);
    setChildText(*this, "BoxRowContent_Birthdate", rows.birthDate);
    setChildText(*this, "BoxRowContent_City", rows.birthCity);
    for (int n = 0; n < 3; ++n)
        fillNation(*this, kNationSlots[n], rows.nations[n]);
    // Must come after the loop, because fillNation sets the flag's visibility by itself; here the
    // flag and the code of the third nation are shown or hidden together.
    setShown(*this, kNationSlots[2].flag, rows.thirdNationShown);
    setShown(*this, kNationSlots[2].code, rows.thirdNationShown);
    setChildText(*this, "BoxRowContent_Height", rows.height);
    setChildText(*this, "BoxRowContent_Weight", rows.weight);
    // This caption is filled with the player's data, as its wording comes from the rows and not
    // from the table.
    setChildText(*this, "BoxRow_Shoots", rows.shootsCaption);
    setChildText(*this, "BoxRowContent_Shoots", rows.shoots);
    // Goes to the link label; BoxRowContent_Team beneath it gets no text and serves as the row's
    // background.
    setChildText(*this, "BoxRowContent_TeamVal", rows.team);

    if (QLabel* icon = child(*this, "BoxRow_Happiness_Icon")) {
        // Without a player the image is null, which takes the same way as a missing icon and
        // clears the former player's face.
        const QImage mood = player ? player->GetMoodIcon() : QImage();
        // A missing icon file leaves the place empty.
        if (mood.isNull())
            icon->clear();
        else
            icon->setPixmap(QPixmap::fromImage(mood));
        // The icon and the text beside it get the same tool tip, so it appears over either of
        // them.
        icon->setToolTip(rows.happinessToolTip);
    }
    setChildText(*this, "BoxRowContent_Happiness", rows.happiness);
    if (QLabel* mood = child(*this, "BoxRowContent_Happiness"))
        mood->setToolTip(rows.happinessToolTip);

    setChildText(*this, "BoxRowContent_Teamrole", rows.majorRole);
    if (QLabel* role = child(*this, "BoxRowContent_Teamrole"))
        role->setToolTip(rows.majorRoleToolTip);
    setChildText(*this, "BoxRowContent_SupRole", rows.supplementaryRole);
    if (QLabel* role = child(*this, "BoxRowContent_SupRole"))
        role->setToolTip(rows.supplementaryRoleToolTip);

    // The text is set even when the row is hidden. It is the last row of the box, so hiding it
    // leaves no hole between others.
    setChildText(*this, "BoxRowContent_JuniorPref", rows.juniorPreference);
    setShown(*this, "BoxRow_JuniorPref", rows.juniorPreferenceShown);
    setShown(*this, "BoxRowContent_JuniorPref", rows.juniorPreferenceShown);
}

// ---------------------------------------------------------------------------------------------------------
// PlayerContractLabel

PlayerContractLabel::PlayerContractLabel(QWidget* parent) : QLabel(parent)
{
    // Needs no row-by-row creation, since the only label lying over another is the team link, and
    // that is made after all the rows.
    makeHeader(this, tr("CONTRACT"));
    makeRows(this, kContractRows, kContractRowCount, "PlayerContractLabel");
    makeTeamLink(this);
    layOutRows();
    // Leaves the box filled as for no player until the first call from outside.
    SetPlayer(nullptr, false);
}

void PlayerContractLabel::layOutRows()
{
    // The link is put over the value in row 1 here, not in row 11 as in the personal details, with
    // the same inset of 7.
    placeRows(*this, kContractRows, kContractRowCount);
    const Columns col = columnsOf(*this);
    place(*this, "BoxRowContent_TeamVal", col.caption + 7, rowY(1), col.value - 7);
}

// Hands both arguments to contractPanelRows and only shows what comes back, so what a retired or
// missing player reads is decided there. Laying out at each call makes the box follow a width
// changed since the last player.
void PlayerContractLabel::SetPlayer(const CPlayer* player, bool retired)
{
    layOutRows();
    const ContractPanelRows rows = contractPanelRows(player, retired);
    setChildText(*this, "BoxRowContent_TeamVal", rows.team);
    setChildText(*this, "BoxRowContent_Salary", rows.salary);
    setChildText(*this, "BoxRowContent_CapHit", rows.capHit);
    setChildText(*this, "BoxRowContent_Expiry", rows.expiry);
    setChildText(*this, "BoxRowContent_Waiver", rows.waiver);
    setChildText(*this, "BoxRowContent_FaType", rows.freeAgentType);
    setChildText(*this, "BoxRowContent_MinorOption", rows.minorOption);
    // The caption and its value must be switched together. As row 7 is the last one, the rows
    // above stay where they are.
    setShown(*this, "BoxRow_MinorOption", rows.minorOptionShown);
    setShown(*this, "BoxRowContent_MinorOption", rows.minorOptionShown);
}
