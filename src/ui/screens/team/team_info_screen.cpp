// TeamInfoScreen: the card's panels and rows from the core's card values.
#include "ui/screens/team/team_info_screen.h"

#include "app/team/team_data_sheet.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "world/teams/team.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOption>

namespace {

// Builds the whole card once, in the constructor, at fixed positions, with the club's figures
// taken from one TeamInfoCard value. This helper makes each label a child of the card, so Qt
// deletes the labels with it, and it leaves the object name unset when the name is null. Once
// built, the texts stay as they are; the other methods only paint the background, close the card
// or move on to the roster.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text = QString())
{
    auto* l = new QLabel(parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setText(text);
    return l;
}

// The card's panel; the rest of the card lets the screen beneath show.
const QRect kPanel(0, 3, 1017, 620);

}  // namespace

// The id is looked up once, here. Showing another club takes a new card, since no method refills
// this one.
TeamInfoScreen::TeamInfoScreen(QWidget* parent, int club) : QWidget(parent)
{
    setObjectName(QStringLiteral("StandingsScreen"));
    setGeometry(g_ContentX, g_ContentY, g_ContentWidth, g_ContentHeight);
    // Without a focus policy the card could not take the keyboard by click or tab, and
    // keyPressEvent would miss Escape.
    setFocusPolicy(Qt::StrongFocus);
    // Siblings made later lie on top in Qt, so the two backgrounds must be created before the
    // texts and buttons.
    label(this, "popupBG", kPanel);
    label(this, "boxBlue", QRect(25, 55, 967, 350));
    CTeam* team = CTeam::get(club);
    // An id that finds no team gives a default card: the frame, captions and tabs still appear,
    // with the default values and no logo.
    const TeamInfoCard card = team ? teamInfoCard(*team) : TeamInfoCard();
    // The title above the tabs, which stand on the box's top edge.
    label(this, "header", QRect(33, 22, 600, 24), card.title);
    QLabel* logo = label(this, "logo", QRect(50, 100, 197, 197));
    // The logo is an optional pointer, so both the team and its image are tested before the image
    // is dereferenced.
    if (team && team->logo)
        logo->setPixmap(QPixmap::fromImage(*team->logo));
    auto* infoTab = new QPushButton(QStringLiteral("Team Info"), this);
    infoTab->setObjectName(QStringLiteral("tabdown"));
    infoTab->setGeometry(25, 65, 100, 30);
    // The tab of the page already on view takes no clicks; the roster tab beside it does.
    infoTab->setEnabled(false);
    auto* rosterTab = new QPushButton(QStringLiteral("Roster"), this);
    rosterTab->setObjectName(QStringLiteral("tab"));
    rosterTab->setGeometry(125, 65, 100, 30);
    connect(rosterTab, &QPushButton::clicked, this, &TeamInfoScreen::openRosterWorldSlot);

    const struct
    {
        const char* caption;
        int x, y, w;
    } sections[] = {{"League Info", 275, 100, 100}, {"Finance Info", 275, 235, 125},
                    {"Arena Info", 650, 100, 100}, {"Affiliation Info", 650, 235, 125}};
    for (const auto& s : sections) {
        label(this, "headerBlack", QRect(s.x, s.y, s.w, 25), tr(s.caption))->setAlignment(Qt::AlignLeft);
        // The rule starts 3 pixels left of the caption. For "League Info" at x 275 it runs from
        // 272 to 567.
        label(this, "blackBG", QRect(s.x - 3, s.y + 20, 295, 2))->setAlignment(Qt::AlignLeft);
    }
    const struct
    {
        const char* caption;
        int x, y, w, valueX;
        QString value;
    } rows[] = {
        {"League", 275, 125, 100, 365, card.league},
        {"Conference", 275, 150, 100, 365, card.conference},
        {"Division", 275, 175, 100, 365, card.division},
        {"Budget", 275, 260, 100, 365, card.budget},
        {"Payroll", 275, 285, 100, 365, card.payroll},
        {"Budget (Spare)", 275, 310, 110, 365, card.spareBudget},
        {"Market Size", 275, 335, 110, 365, card.marketSize},
        {"Fan Loyality", 275, 360, 110, 365, card.fanLoyalty},
        {"Name", 650, 125, 100, 735, card.arenaName},
        {"Capacity", 650, 150, 100, 735, card.arenaCapacity},
        {"Quality", 650, 175, 100, 735, card.arenaQuality},
        {"Club Seats", 650, 200, 100, 735, card.arenaClubSeats},
        {"Affiliation", 650, 260, 100, 735, card.affiliation},
        {"Affiliation From", 650, 285, 110, 735, card.affiliationFrom},
    };
    for (const auto& r : rows) {
        // "Fan Loyality" is the key the translations look the caption up by; the English shown is spelt right.
        QString caption = tr(r.caption);
        if (caption == QLatin1String("Fan Loyality"))
            caption = QStringLiteral("Fan Loyalty");
        label(this, "standartBlueBold", QRect(r.x, r.y, r.w, 25), caption)->setAlignment(Qt::AlignLeft);
        // The values begin after the widest caption of their section and end with its rule.
        const int x = r.valueX + 25;
        // In the left column the value starts at 365 + 25 = 390 and is 175 wide, so it ends at
        // 565, just inside the rule's end at 567.
        label(this, nullptr, QRect(x, r.y, 200 - 25, 25), r.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Closes the card before asking for the roster, so the card is out of the way when the new screen
// opens.
void TeamInfoScreen::openRosterWorldSlot()
{
    close();
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
}

// A QWidget subclass does not draw its style sheet background by itself. Drawing PE_Widget through
// the style does that; without it rules for this widget's background would have no effect.
void TeamInfoScreen::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void TeamInfoScreen::mousePressEvent(QMouseEvent* event)
{
    // Both are in the card's own coordinates. The panel covers y from 3 to 622, so a press at y 2
    // or 623 closes the card and one at y 3 does not.
    if (!kPanel.contains(event->pos())) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TeamInfoScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Keys other than Escape go to the base class, which keeps Qt's normal handling of them.
    QWidget::keyPressEvent(event);
}
