// TeamDataScreen: the seven boxes and their rows, filled from the core's data sheet; its links.
#include "ui/screens/team/team_data_screen.h"

#include "app/team/team_data_sheet.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/trace_log.h"
#include "world/person_services.h"
#include "world/teams/team.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_label.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Caption rows pass an empty name; value rows pass the name under which setValue or setSwatch
// later finds them.
QLabel* boxRow(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = QString())
{
    auto* label = new BoxAlternateRowLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

// The label is looked up by object name among the screen's descendants, so the name must match the
// one buildWidgets gave the row, letter for letter.
void setValue(QWidget* screen, const char* name, const QString& text)
{
    setShownText(screen->findChild<QLabel*>(QLatin1String(name)), text);
}

// QColor::name gives the colour as #rrggbb without its alpha: 200, 16, 46 becomes #c8102e. A name
// that has no label is passed over.
void setSwatch(QWidget* screen, const char* name, const QColor& colour)
{
    if (auto* label = screen->findChild<QLabel*>(QLatin1String(name))) {
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    }
}

}  // namespace

TeamDataScreen::TeamDataScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TeamData)
{
    m_teamId = subjectClub();
    buildWidgets();
    updateScreen();
}

TeamDataScreen::TeamDataScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::TeamData)
{
    m_teamId = historyInt(entry, 0, -1);
    buildWidgets();
    updateScreen();
}

TeamDataScreen::~TeamDataScreen() = default;

void TeamDataScreen::saveHistoryState()
{
    pushScreenHistory({m_teamId}, ScreenId::TeamData);
}

TextLabel* TeamDataScreen::makeView(QWidget* parent, const QString& name)
{
    auto* view = new TextLabel(parent);
    view->setObjectName(name);
    // With link opening off, a click only emits anchorClicked; otherwise the view would try to
    // load the link as a document of its own.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    view->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    view->setAlignment(Qt::AlignLeft);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setFrameShape(QFrame::NoFrame);
    // The view's own plain style lives as long as the view.
    auto* style = new QCommonStyle;
    // QWidget::setStyle does not take ownership, so the parent is what gets the style deleted.
    style->setParent(view);
    view->setStyle(style);
    return view;
}

void TeamDataScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_info = new BackgroundLabel(this, QStringLiteral("TEAM INFO"));
    m_parentBox = new BackgroundLabel(this, QStringLiteral("PARENT TEAMS"));
    m_farmBox = new BackgroundLabel(this, QStringLiteral("FARM TEAMS"));
    m_arena = new BackgroundLabel(this, QStringLiteral("ARENA INFO"));
    m_retiredBox = new BackgroundLabel(this, QStringLiteral("UNIFORM RETIREMENTS"));
    m_honouredBox = new BackgroundLabel(this, QStringLiteral("HONOURED NUMBERS"));
    m_draftBox = new BackgroundLabel(this, QStringLiteral("DRAFT PICKS"));
    // The boxes are laid out before any row is made, because the row widths below are computed
    // from the box widths.
    layoutBoxes();

    // Half the box is for captions and half for values: a width of 400 gives c = d = 200, so a
    // plain value starts at 200 with width 200 and a swatch at 205 with width 185.
    const int c = int(m_info->width() * 0.5);
    const int d = c;
    // Rows lie 20 pixels apart. Name and Owner have no value label, since a button at 35 and a
    // link view at 115 fill those places further down.
    const struct
    {
        int y;
        const char* caption;
        const char* value;
        bool wide;
    } rows[] = {{35, "Name", nullptr, false},           {55, "Short Name", "_ShortName", false},
                {75, "Abbreviation", "_Abbreviation", false}, {95, "League", "_League", false},
                {115, "Owner", nullptr, false},          {135, "Location", "_Location", false},
                {155, "Primary Color", "_PrimaryColor", true}, {175, "Secondary Color", "_SecondaryColor", true},
                {195, "Text Color", "_TextColor", true}, {215, "Market Size", "_MarketSize", true},
                {235, "Fan Loyalty", "_FanLoyalty", true}};
    for (const auto& row : rows) {
        // The captions end where the values begin.
        boxRow(m_info, QString(), QRect(0, row.y, c, 20), tr(row.caption));
        if (!row.value)
            continue;
        // The swatch rows are picked by position: 155, 175 and 195 are the three colours. If a row
        // is moved in the table, this range must follow.
        const bool swatch = row.y >= 155 && row.y <= 195;
        QLabel* value = boxRow(m_info, QLatin1String(row.value),
                               swatch ? QRect(c + 5, row.y + 2, d - 15, 18) : QRect(c, row.y, d, 20));
        value->raise();
    }
    m_nameButton = new QPushButton(m_info);
    m_nameButton->setObjectName(QStringLiteral("upperAreaButton"));
    m_nameButton->setGeometry(c + 5, 35, d - 10, 20);
    connect(m_nameButton, &QPushButton::clicked, this, &TeamDataScreen::openWebpage);
    m_owner = makeView(m_info, QStringLiteral("text_link_label"));
    m_owner->setGeometry(c + 2, 115, d - 5, 20);
    m_owner->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_owner, &TextLabel::anchorClicked, this, qOverload<QUrl>(&TeamDataScreen::openLabelLink));

    const int a = int(m_arena->width() * 0.5);
    const struct
    {
        int y;
        const char* caption;
        const char* value;
    } arenaRows[] = {{35, "Name", "_ArenaName"}, {55, "Quality", "_ArenaQuality"},
                     {75, "Capacity / Luxury Suites", "_ArenaCapacity"}};
    for (const auto& row : arenaRows) {
        boxRow(m_arena, QString(), QRect(0, row.y, a, 20), tr(row.caption));
        boxRow(m_arena, QLatin1String(row.value), QRect(a, row.y, m_arena->width() - a, 20))->raise();
    }

    // Each view leaves 30 pixels at the top of its box and 10 at the bottom: in a box 300 high it
    // runs from 30 to 290.
    const auto fill = [this](BackgroundLabel* box) {
        TextLabel* view = makeView(box, QStringLiteral("news_text"));
        view->setGeometry(0, 30, box->width(), box->height() - 40);
        return view;
    };
    m_parents = fill(m_parentBox);
    m_farms = fill(m_farmBox);
    m_retired = fill(m_retiredBox);
    m_honoured = fill(m_honouredBox);
    m_draft = fill(m_draftBox);
    for (TextLabel* view : {m_parents, m_farms, m_retired, m_honoured})
        connect(view, &TextLabel::anchorClicked, this, qOverload<QUrl>(&TeamDataScreen::openLabelLink));
}

// Three columns with 5 pixel gaps; the last box of a column takes what is left, so rounding does
// not move the bottom edge. At 1050 by 800, w1 = 350 and h1 = 260: the farm box starts at 540 with
// height 255 and ends at 795. In the middle, w2 = 300, h2 = 200 and h3 = 292 (from 292.5): the
// honoured box starts at 507 with height 288 and also ends at 795. The draft box gets x 665 and
// width 380.
void TeamDataScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    const int w1 = W / 3;
    const int h1 = int((H - 280) * 0.5);
    m_info->setGeometry(5, 5, w1, 265);
    m_parentBox->setGeometry(5, 275, w1, h1);
    m_farmBox->setGeometry(5, h1 + 280, w1, H - h1 - 285);
    const int x2 = w1 + 10;
    const int w2 = int(W / 3.5);
    const int h2 = int(H * 0.25);
    const int h3 = int((H - h2 - 15) * 0.5);
    m_arena->setGeometry(x2, 5, w2, h2);
    m_retiredBox->setGeometry(x2, h2 + 10, w2, h3);
    m_honouredBox->setGeometry(x2, h2 + h3 + 15, w2, H - h2 - h3 - 20);
    const int x3 = x2 + w2 + 5;
    m_draftBox->setGeometry(x3, 5, W - x3 - 5, H - 10);
    for (BackgroundLabel* box : {m_info, m_parentBox, m_farmBox, m_arena, m_retiredBox, m_honouredBox, m_draftBox})
        fitPanelTitle(box);
}

void TeamDataScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // Once the geometry is as wanted, the resize event set off by setGeometry does not call it
        // again.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // Guards against a resize that arrives before buildWidgets has made the boxes.
    if (m_info)
        layoutBoxes();
}

void TeamDataScreen::updateScreen()
{
    // Of the list the subject names: the national panel turns the page on view to a national team.
    m_team = subjectTeam();
    // Without a team the last id stays, and saveHistoryState goes on storing that one.
    if (m_team)
        m_teamId = m_team->id;
    // Sent before the sheet is tested, so listeners also hear of a missing team, as a null
    // pointer.
    emit UpdateUpperAreaInfo(-1, -1, m_team, -1, -1);
    const TeamDataSheet sheet = teamDataSheet(m_team, worldCurrentDate());
    // A sheet that is not shown leaves the rows as the last fill left them. The swatch calls below
    // dereference m_team, so teamDataSheet must set shown only when it was given a team.
    if (!sheet.shown) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Team Data Screen - Team -> NULL "), QString());
        return;
    }
    m_nameButton->setText(sheet.name);
    setValue(this, "_ShortName", sheet.shortName);
    setValue(this, "_Abbreviation", sheet.abbreviation);
    setValue(this, "_League", sheet.league);
    m_owner->setHtml(sheet.owner);
    setValue(this, "_Location", sheet.location);
    setSwatch(this, "_PrimaryColor", m_team->GetPrimaryColor());
    setSwatch(this, "_SecondaryColor", m_team->GetSecondaryColor());
    setSwatch(this, "_TextColor", m_team->GetTextColor());
    setValue(this, "_MarketSize", sheet.marketSize);
    setValue(this, "_FanLoyalty", sheet.fanLoyalty);
    setValue(this, "_ArenaName", sheet.arenaName);
    setValue(this, "_ArenaQuality", sheet.arenaQuality);
    setValue(this, "_ArenaCapacity", sheet.arenaCapacity);
    m_parents->setHtml(sheet.parents);
    m_farms->setHtml(sheet.farms);
    m_retired->setHtml(sheet.retiredNumbers);
    m_honoured->setHtml(sheet.honouredNumbers);
    m_draft->setHtml(sheet.draftPicks);
}

// The id is what follows '#', and the kind is found by searching the link's text.
// "player_retired#40" has its '#' at index 14 and gives id 40. A link that ends in '#' carries no
// id and is ignored, as is a negative id; without '#' the whole text is read as the number.
void TeamDataScreen::openLabelLink(QUrl link)
{
    const QString s = link.toString();
    const int hash = s.indexOf(QLatin1Char('#'));
    if (hash >= 0 && hash == s.size() - 1)
        return;
    const int id = (hash >= 0 ? s.mid(hash + 1) : s).toInt();
    if (id < 0)
        return;
    // The order of these tests matters: "player_retired" contains "player", so it must be tried
    // first, or a retired player would be requested with the flag for an active one.
    if (s.contains(QLatin1String("person"))) {
        openScreen(ScreenRequest::staffInfo(id).withStrip());
    } else if (s.contains(QLatin1String("player_retired"))) {
        openScreen(ScreenRequest::playerInfo(id, true, 0).withStrip());
    } else if (s.contains(QLatin1String("player"))) {
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
    } else if (s.contains(QLatin1String("team"))) {
        if (!CTeam::get(id))
            return;  // a club link past the list does nothing
        openScreen(ScreenRequest::teamData().ofClub(id));
    }
}

void TeamDataScreen::openWebpage()
{
    // The clubs of this world carry no outside statistics site ids: the name button has nothing to open.
}
