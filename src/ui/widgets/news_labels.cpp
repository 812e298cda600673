// The inbox rows and fact boxes: children built once, found again by object name when a box is filled.
#include "ui/widgets/news_labels.h"

#include "app/news/news_label_texts.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/star_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>

namespace {

// Fills inbox rows and the fact boxes for players, staff, teams and leagues. Each fact box works
// in two steps: CreateBox lays out named children for the box's current width, then a Set method
// looks them up by those names and writes the entity's data into them. The names are therefore the
// only tie between the two steps, and a name changed on one side must be changed on the other. The
// message row keeps pointers to its children instead and is laid out again on each SetMessage.
constexpr int kRowHeight = 22;
constexpr int kStarHeight = 25;

QLabel* addPicture(QLabel* box, const char* name, const QRect& place)
{
    auto* picture = new QLabel(box);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(place);
    picture->setScaledContents(true);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// The width is taken from the box as it is now, so the box needs its final size before its header
// is added.
QLabel* addHeader(QLabel* box)
{
    auto* header = new QLabel(box);
    header->setObjectName(QStringLiteral("BoxHeaderLabel"));
    header->setGeometry(5, 5, box->width() - 10, 25);
    return header;
}

// A caption (translated by the box's class) and, when named, its value.
void addRow(QLabel* box, const char* caption, const char* captionName, const QRect& captionPlace,
            const char* valueName, const QRect& valuePlace)
{
    auto* label = new BoxRowLabel(box);
    // The free function has no tr() of its own. The class name of the box is the translation
    // context, matching the QT_TR_NOOP captions written inside that class's CreateBox.
    label->setText(QCoreApplication::translate(box->metaObject()->className(), caption));
    if (captionName)
        label->setObjectName(QLatin1String(captionName));
    label->setGeometry(captionPlace);
    // Rows without a value name get a caption only; the player box puts star labels beside those.
    if (!valueName)
        return;
    auto* value = new BoxRowLabel(box);
    value->setObjectName(QLatin1String(valueName));
    value->setGeometry(valuePlace);
}

// A name that no child bears is skipped silently, so a misspelt name shows up as an empty field,
// not as an error.
void setChildText(QLabel* box, const char* name, const QString& text)
{
    if (QLabel* child = box->findChild<QLabel*>(QLatin1String(name)))
        child->setText(text);
}

void setChildPicture(QLabel* box, const char* name, const QImage& picture)
{
    if (QLabel* child = box->findChild<QLabel*>(QLatin1String(name)))
        child->setPixmap(QPixmap::fromImage(picture));
}

// Looks for any QWidget, not just a label, and hides or shows that one child; a caption and its
// value need a call each.
void setChildVisible(QLabel* box, const char* name, bool visible)
{
    if (QWidget* child = box->findChild<QWidget*>(QLatin1String(name)))
        child->setVisible(visible);
}

}  // namespace

// --- The message row

NewsItemLabel::NewsItemLabel(QWidget* parent) : QLabel(parent)
{
    m_header = new QLabel(this);
    m_icon = new QLabel(this);
    m_body = new QLabel(this);
}

void NewsItemLabel::SetMessage(Message* message)
{
    const int w = width();
    m_header->setGeometry(15, 5, w - 85, 24);
    m_header->setObjectName(QStringLiteral("news_content_header_bold"));
    m_icon->setGeometry(w - 50, 5, 20, 20);
    m_body->setGeometry(15, 29, w - 60, 24);
    if (!message)
        return;
    // Elided only after the header has its geometry and object name, because elideText is handed
    // the label itself.
    m_header->setText(elideText(message->GetTitle(), m_header));
    m_body->setText(message->GetSenderName());
    const QString icon = newsIconPath(newsItemIcon(*message, g_CurrentManagerIndex));
    // With no icon path a null pixmap is set, which removes the icon of a message shown earlier;
    // otherwise the bare folder path would be loaded as a picture.
    m_icon->setPixmap(icon.isEmpty() ? QPixmap() : QPixmap(baseFolder(DUDA_APP_DATA) + icon));
}

// --- Player

void PlayerNewsLabel::CreateBox()
{
    // Read once: nothing here follows a later resize, so the box must have its size before this
    // call. A second call would add another set of children under the same names.
    const int w = width();
    addPicture(this, "player_pic", QRect(5, 40, 94, 85));
    QLabel* header = addHeader(this);
    connect(header, &QLabel::linkActivated, this, &PlayerNewsLabel::openLabelLink);
    // The values and stars end inside the box (a value as wide as the box less its caption's start ran 10 pixels
    // past the right edge); the stars are as high as their 25-pixel pictures.
    addRow(this, QT_TR_NOOP("Age:"), nullptr, QRect(99, 37, 65, kRowHeight),
           "age_val", QRect(164, 37, w - 164, kRowHeight));
    addRow(this, QT_TR_NOOP("Team:"), nullptr, QRect(99, 59, 65, kRowHeight),
           "team_val", QRect(164, 59, w - 164, kRowHeight));
    addRow(this, QT_TR_NOOP("Talent:"), "talent", QRect(99, 81, 65, kRowHeight), nullptr, {});
    addRow(this, QT_TR_NOOP("Potential:"), "potential", QRect(99, 103, 65, kRowHeight), nullptr, {});
    auto* talent = new StarLabel(this);
    talent->setObjectName(QStringLiteral("talent_img"));
    talent->setGeometry(172, 81, w - 172, kStarHeight);
    auto* potential = new StarLabel(this);
    potential->setObjectName(QStringLiteral("potential_img"));
    // Placed 4 pixels below its caption's top of 103: the talent stars start at 81 and are 25
    // high, so they end at 106 and the two rows do not overlap.
    potential->setGeometry(172, 107, w - 172, kStarHeight);
}

// A null player leaves the box and its id as they were. The flag passed to SetStars is what
// separates potential (true) from talent (false).
void PlayerNewsLabel::SetPlayer(CPlayer* player)
{
    if (!player)
        return;
    m_iId = player->id;
    setChildPicture(this, "player_pic", player->GetPortrait());
    setChildText(this, "BoxHeaderLabel", player->GetCareerLink());
    setChildText(this, "age_val", QString::number(player->GetAge()));
    setChildText(this, "team_val", newsTeamText(*player));
    if (auto* talent = findChild<StarLabel*>(QStringLiteral("talent_img")))
        talent->SetStars(player, false);
    if (auto* potential = findChild<StarLabel*>(QStringLiteral("potential_img")))
        potential->SetStars(player, true);
}

// --- Staff member

void PersonnelNewsLabel::CreateBox()
{
    const int w = width();
    addPicture(this, "player_pic", QRect(5, 25, 111, 100));
    addHeader(this);
    // Captions start 5 pixels right of the photo (5 + 111 + 5 = 121) and values where the 55-pixel
    // caption ends, at 176, filling the rest of the width.
    addRow(this, QT_TR_NOOP("Job:"), nullptr, QRect(121, 37, 55, kRowHeight),
           "job_val", QRect(176, 37, w - 176, kRowHeight));
    addRow(this, QT_TR_NOOP("Age:"), nullptr, QRect(121, 59, 55, kRowHeight),
           "age_val", QRect(176, 59, w - 176, kRowHeight));
    addRow(this, QT_TR_NOOP("Team:"), nullptr, QRect(121, 81, 55, kRowHeight),
           "team_val", QRect(176, 81, w - 176, kRowHeight));
}

void PersonnelNewsLabel::SetPersonnel(CPersonal* person)
{
    if (!person)
        return;
    m_iId = person->id;
    setChildPicture(this, "player_pic", person->GetPhotoPixmap());
    setChildText(this, "BoxHeaderLabel", person->GetNameWithNickname());
    setChildText(this, "job_val", person->GetJobText());
    setChildText(this, "age_val", QString::number(person->GetAge()));
    setChildText(this, "team_val", newsTeamText(*person));
}

// --- Team

void TeamNewsLabel::CreateBox()
{
    const int w = width();
    addPicture(this, "team_pic", QRect(5, 45, 85, 83));
    addHeader(this);
    addRow(this, QT_TR_NOOP("League:"), "league_header", QRect(95, 37, 55, kRowHeight), "league_val",
           QRect(150, 37, w - 150, kRowHeight));
    // Shares the line at 37 with the league row; SetTeam shows only one of them. Its caption is 20
    // pixels wider, so its value starts at 170 instead of 150.
    addRow(this, QT_TR_NOOP("World Rank:"), "world_rank_header", QRect(95, 37, 75, kRowHeight), "world_rank_val",
           QRect(170, 37, w - 170, kRowHeight));
    addRow(this, QT_TR_NOOP("Record:"), "rec_header", QRect(95, 59, 55, kRowHeight), "rec_val",
           QRect(150, 59, w - 150, kRowHeight));
}

void TeamNewsLabel::SetTeam(CTeam* team)
{
    if (!team)
        return;
    m_iId = team->id;
    setChildPicture(this, "team_pic", team->GetLogo());
    setChildText(this, "BoxHeaderLabel", team->GetFullName());
    const TeamNewsFacts facts = teamNewsFacts(*team);
    // Captions and values are switched together: either the league and record rows are visible or
    // the world rank row is, never both groups.
    for (const char* name : {"league_header", "league_val", "rec_header", "rec_val"})
        setChildVisible(this, name, facts.showsLeague);
    for (const char* name : {"world_rank_header", "world_rank_val"})
        setChildVisible(this, name, !facts.showsLeague);
    // All three texts are written whichever group is visible, so no text of the previous team
    // stays behind in a hidden label.
    setChildText(this, "league_val", facts.league);
    setChildText(this, "rec_val", facts.record);
    setChildText(this, "world_rank_val", facts.worldRank);
}

// --- League

void LeagueNewsLabel::CreateBox()
{
    const int w = width();
    addPicture(this, "team_pic", QRect(5, 45, 85, 85));
    addHeader(this);
    addRow(this, QT_TR_NOOP("Champion:"), nullptr, QRect(95, 37, 68, kRowHeight), "champ_val",
           QRect(163, 37, w - 163, kRowHeight));
}

// The id is read from m_iId here, unlike the plain id of the other entities. A null league changes
// nothing in the box.
void LeagueNewsLabel::SetLeague(CLeague* league)
{
    if (!league)
        return;
    m_iId = league->m_iId;
    setChildPicture(this, "team_pic", league->GetLogo());
    setChildText(this, "BoxHeaderLabel", league->GetName());
    setChildText(this, "champ_val", leagueChampionText(*league));
}
