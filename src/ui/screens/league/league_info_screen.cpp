// LeagueInfoScreen: the six boxes with their rows, filled from the core's sheet by the value labels' object names.
#include "ui/screens/league/league_info_screen.h"

#include "app/league/league_info_sheet.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/trace_log.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"

#include <QtCore/QVariant>
#include <QtWidgets/QPushButton>

// Shows the facts and rules of a league as captions and values in six boxes. Both constructors
// call buildUi, which makes the boxes, places them, adds the settings button and the rows, and
// then calls updateScreen. Each value label carries the object name given by the core's row list,
// and updateScreen finds the labels again by that name, so no label pointers are kept. The boxes
// must be placed before the rows are made, since the rows take their widths from them.
LeagueInfoScreen::LeagueInfoScreen(QWidget* parent) : LeagueSheetScreen(parent, ScreenId::LeagueInfo)
{
    buildUi();
}

LeagueInfoScreen::LeagueInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : LeagueSheetScreen(entry, parent, ScreenId::LeagueInfo)
{
    buildUi();
}

LeagueInfoScreen::~LeagueInfoScreen() = default;

// Three columns of two boxes, with the last column taking the rounding remainder. With W = 1000 a
// third is 333, the columns start at 5, 343 and 681, and the last is 314 wide, ending at 995.
void LeagueInfoScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int third = W / 3;
    const int upper = int(H / 1.9);
    const QRect rects[] = {
        {5, 5, third, upper},
        {5, upper + 10, third, H - upper - 15},
        {third + 10, 5, third, upper},
        {third + 10, upper + 10, third, H - upper - 15},
        {2 * third + 15, 5, W - 2 * third - 20, upper},
        {2 * third + 15, upper + 10, W - 2 * third - 20, H - upper - 15},
    };
    // Before any box exists the loop does nothing. rects holds six entries, so m_boxes must never
    // hold more.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes.at(i)->setGeometry(rects[i]);
}

void LeagueInfoScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // The boxes are appended in the order of the sheet's constants, because row.box below is used
    // as an index into this list.
    for (int box = LEAGUE_SHEET_INFO; box <= LEAGUE_SHEET_PLAYOFF_RULES; ++box)
        m_boxes.append(new BackgroundLabel(this, QLatin1String(leagueInfoSheetBoxTitle(box))));
    placeBoxes();
    // The sheet's way to the league's rating levels and engine targets.
    m_settingsButton = new QPushButton(tr("LEAGUE SETTINGS"), this);
    m_settingsButton->setObjectName(QStringLiteral("_leagueSettings"));
    connect(m_settingsButton, &QPushButton::clicked, this,
            [] { openScreen(ScreenRequest::leagueSettings().withStrip()); });
    placeSettingsButton();
    for (const LeagueInfoSheetRow& row : leagueInfoSheetRows()) {
        BackgroundLabel* box = m_boxes.at(row.box);
        const int captionWidth = int(box->width() * 0.4);
        const int valueWidth = int(box->width() * 0.6);
        const int y = 35 + 20 * row.row;
        const bool even = row.row % 2 == 0;
        QLabel* caption = even ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
        QLabel* value = even ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
        caption->setText(tr(row.caption));
        caption->setGeometry(0, y, captionWidth, 20);
        // This name is the key under which updateScreen finds the label, so it has to match a key
        // of leagueInfoSheetValues.
        value->setObjectName(QLatin1String(row.object));
        value->setGeometry(captionWidth, y, valueWidth, 20);
    }
    updateScreen();
}

void LeagueInfoScreen::resizeEvent(QResizeEvent* event)
{
    LeagueSheetScreen::resizeEvent(event);
    // Comes after the base class's handling, because the button takes its position from the
    // current geometry of a box.
    placeSettingsButton();
}

void LeagueInfoScreen::placeSettingsButton()
{
    // Over the top right box's title row, at its right end.
    if (m_settingsButton && m_boxes.size() > 4) {
        const QRect box = m_boxes.at(4)->geometry();
        m_settingsButton->setGeometry(box.right() - 140, box.top() + 2, 135, 20);
        m_settingsButton->raise();
    }
}

// A missing league or missing rules are only traced. The values are still asked for, with a null
// league if need be, so the core decides what the labels then show.
void LeagueInfoScreen::updateScreen()
{
    m_league = subjectLeague();
    const CLeague* league = CLeague::get(m_league);
    if (!league)
        writeTraceLine(QString(), QStringLiteral("League Info Screen - League -> NULL "));
    else if (!LeagueRules::get(league->GetRulesIndex()))
        writeTraceLine(QString(), QStringLiteral("League Info Screen - Rules -> NULL "));
    const QMap<QString, QString> values = leagueInfoSheetValues(league);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The search by name can return other labels too, so only the two row label classes
        // receive the text. A key without a label is simply passed over.
        for (QLabel* label : findChildren<QLabel*>(it.key()))
            if (qobject_cast<BoxRowLabel*>(label) || qobject_cast<BoxAlternateRowLabel*>(label))
                label->setText(it.value());
    }
}
