// LeagueDataScreen: the info box, the five link lists and what their links open.
#include "ui/screens/league/league_data_screen.h"

#include "app/history/league_history.h"
#include "app/league/league_data_sheet.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "platform/platform.h"
#include "ui/screens/history/history_page.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_label.h"
#include "world/leagues/league.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>

namespace {

// The order is shared: build makes one box and one view per title in turn, placeBoxes addresses
// the boxes by position, and updateScreen fills the views from a list in the same order. Moving a
// title means changing those two as well. The lower-cased title also ends the box's object name,
// so DRAFTS gives league_data_drafts.
const char* const kListTitles[] = {"CONFERENCES", "DIVISIONS", "TEAMS", "DRAFTS", "AWARDS"};
// Object names of the value labels in rows 1 to 7 of the info box; row 0 holds the name button
// instead. updateScreen finds the labels again by these names, so the order must match both the
// captions in build and the values there.
const char* const kValueNames[] = {"_Abbreviation", "_Championship", "_Type",
                                   "_SalaryBad",    "_SalaryAverage", "_SalaryGood", "_SalaryTop"};

}  // namespace

LeagueDataScreen::LeagueDataScreen(QWidget* parent) : ScreenBase(parent, ScreenId::LeagueData)
{
    m_leagueIndex = subjectLeague();
    build();
}

LeagueDataScreen::LeagueDataScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::LeagueData)
{
    m_leagueIndex = historyInt(entry, 0, -1);
    build();
}

LeagueDataScreen::~LeagueDataScreen() = default;

void LeagueDataScreen::saveHistoryState()
{
    // An index that led to no league is stored as -1, the same value the history constructor falls
    // back to when the entry holds none.
    pushScreenHistory({m_league ? m_leagueIndex : -1}, ScreenId::LeagueData);
}

void LeagueDataScreen::build()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_infoBox = new BackgroundLabel(this, QStringLiteral("LEAGUE INFO"));
    m_infoBox->setObjectName(QStringLiteral("league_info_box"));
    for (const char* title : kListTitles) {
        auto* box = new BackgroundLabel(this, QLatin1String(title));
        box->setObjectName(QStringLiteral("league_data_%1").arg(QString::fromLatin1(title).toLower()));
        m_listBoxes.append(box);
    }
    // The boxes must have their sizes by now, because the rows and link views below are measured
    // from them.
    placeBoxes();
    int iw = int(m_infoBox->width() * 0.5);
    const char* captions[] = {QT_TR_NOOP("Name"),
                              QT_TR_NOOP("Abbreviation"),
                              QT_TR_NOOP("Championship Name"),
                              QT_TR_NOOP("Type of League"),
                              QT_TR_NOOP("Typical Salary (Bad Player)"),
                              QT_TR_NOOP("Typical Salary (Average Player)"),
                              QT_TR_NOOP("Typical Salary (Good Player)"),
                              QT_TR_NOOP("Typical Salary (Top Player)")};
    // The values start past the longest caption ("Typical Salary (Average Player)"), which in the program's font
    // is about as wide as half the box of a 1440-pixel window and ran into its value there.
    QList<BoxAlternateRowLabel*> captionLabels;
    for (int row = 0; row < 8; ++row) {
        auto* caption = new BoxAlternateRowLabel(m_infoBox);
        caption->setText(tr(captions[row]));
        // A style sheet's font reaches a label when it is polished; measured earlier, the caption
        // could get the width of another font.
        caption->ensurePolished();
        iw = std::max(iw, caption->fontMetrics().horizontalAdvance(caption->text()) + 12);
        captionLabels.append(caption);
    }
    // At least 120 pixels stay for the values, even if a caption is cut. With a box 400 wide and a
    // widest caption of 230, iw goes from 200 to 242 and stays there; with a box 300 wide it goes
    // from 150 to 242 and is cut back to 180.
    iw = std::min(iw, m_infoBox->width() - 120);
    for (int row = 0; row < 8; ++row) {
        const int y = 35 + 20 * row;
        captionLabels.at(row)->setGeometry(0, y, iw, 20);
        if (row == 0) {
            m_nameButton = new QPushButton(m_infoBox);
            m_nameButton->setObjectName(QStringLiteral("upperAreaButton"));
            m_nameButton->setGeometry(iw + 5, 35, m_infoBox->width() - iw - 10, 20);
            connect(m_nameButton, &QPushButton::clicked, this, &LeagueDataScreen::openWebpage);
            continue;
        }
        auto* value = new BoxAlternateRowLabel(m_infoBox);
        value->setObjectName(QLatin1String(kValueNames[row - 1]));
        value->setGeometry(iw, y, m_infoBox->width() - iw, 20);
    }
    for (BackgroundLabel* box : m_listBoxes) {
        auto* view = new TextLabel(box);
        view->setObjectName(QStringLiteral("news_text"));
        // Links react to the mouse, but the text cannot be selected.
        view->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        view->setGeometry(0, 30, box->width(), box->height() - 40);
        view->setAlignment(Qt::AlignLeft);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->setFrameShape(QFrame::NoFrame);
        // The links stand on the box's own background.
        view->setStyleSheet(QStringLiteral("QTextBrowser#news_text { background: transparent; border: none; }"));
        view->viewport()->setAutoFillBackground(false);
        // A view's style is not owned by it: the view keeps it as a child.
        auto* style = new QCommonStyle;
        style->setParent(view);
        view->setStyle(style);
        connect(view, &TextLabel::anchorClicked, this, &LeagueDataScreen::openLabelLinkSlot);
        m_listViews.append(view);
    }
    // Runs last, since it writes to the name button, the value labels and the views without
    // creating them.
    updateScreen();
}

void LeagueDataScreen::placeBoxes()
{
    const int w = width();
    const int h = height();
    // Rounding is absorbed by the last box of a column. For a height of 800, ih is 347 and ch is
    // 219: the conferences box covers 357 to 576, and the divisions box starts at 581 and takes
    // the remaining 214, ending 5 pixels above the bottom edge.
    const int ih = int(h / 2.3);
    const int ch = int((h - ih - 15) * 0.5);
    m_infoBox->setGeometry(5, 5, w / 3, ih);
    m_listBoxes.at(0)->setGeometry(5, ih + 10, w / 3, ch);
    m_listBoxes.at(1)->setGeometry(5, ih + ch + 15, w / 3, h - ih - ch - 20);
    const int x1 = m_listBoxes.at(1)->width() + 10;
    m_listBoxes.at(2)->setGeometry(x1, 5, w / 3, h - 10);
    // The third column starts after two columns and three gaps and takes the rest of the width:
    // with w at 1200 it begins at 815 and is 380 wide.
    const int x2 = 2 * m_listBoxes.at(1)->width() + 15;
    m_listBoxes.at(3)->setGeometry(x2, 5, w - x2 - 5, 100);
    m_listBoxes.at(4)->setGeometry(x2, 110, w - x2 - 5, h - 115);
    fitBoxTitle(m_infoBox);
    for (BackgroundLabel* box : m_listBoxes)
        fitBoxTitle(box);
}

void LeagueDataScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        // The screen holds itself to the parent's area below the upper bar. Setting the geometry
        // can bring a nested resize event, which finds the wanted geometry in place and goes
        // straight on to the layout.
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // A resize that comes before build has made the boxes has nothing to lay out.
    if (m_infoBox)
        placeBoxes();
}

void LeagueDataScreen::updateScreen()
{
    // The subject league is read again on each update, so a changed selection shows without
    // building the screen anew.
    m_leagueIndex = subjectLeague();
    m_league = leagueHistoryLeagueAt(m_leagueIndex);
    emit updateUpperAreaInfo(-1, m_leagueIndex, nullptr, -1, -1, -1, false, false, -1, -1);
    const LeagueDataSheet sheet = leagueDataSheet(m_league);
    m_nameButton->setText(sheet.name);
    const QString values[] = {sheet.abbreviation, sheet.championship, sheet.type,       sheet.salaries[0],
                              sheet.salaries[1],  sheet.salaries[2],  sheet.salaries[3]};
    for (int i = 0; i < 7; ++i)
        if (auto* label = findChild<QLabel*>(QLatin1String(kValueNames[i])))
            label->setText(values[i]);
    const QString lists[] = {sheet.conferences, sheet.divisions, sheet.teams, sheet.drafts, sheet.awards};
    // The list has five entries, one per view; a sixth title in kListTitles would read past its
    // end.
    for (int i = 0; i < m_listViews.size(); ++i)
        m_listViews.at(i)->setHtml(lists[i]);
}

void LeagueDataScreen::openLabelLinkSlot(const QUrl& link)
{
    const LeagueDataLink action = leagueDataLink(link.toString());
    switch (action.kind) {
    case LeagueDataLink::TeamData:
        // An index past the end of the team list becomes -1, so a stale link selects no club: with
        // 32 teams, 31 is kept and 32 turns into -1.
        selectClub(action.value < g_TeamList.size() ? action.value : -1);
        openScreen(ScreenRequest::teamData());
        break;
    case LeagueDataLink::AwardsHistory:
        g_NationalTeamsView = false;
        openScreen(ScreenRequest::leagueHistoryAwards(action.value));
        break;
    case LeagueDataLink::Standings: openScreen(ScreenRequest::standings(action.value)); break;
    case LeagueDataLink::DraftLog:
        // The draft goes into the global selection as well as into the request, and is set before
        // the screen is asked for.
        g_SelectedDraftId = action.value;
        openScreen(ScreenRequest::draftLog(action.value));
        break;
    case LeagueDataLink::Nothing: break;
    }
}

void LeagueDataScreen::openWebpage()
{
    // The league files carry no id on the outside player database yet: the page opens only once they do.
    const QUrl page = leagueDataWebPage(-1);
    if (page.isValid() && !page.isEmpty())
        platform::openUrl(page);
}
