// ManagerNewsScreen: construction, the widgets and their places, the screen's own look, and its history entry.
#include "ui/screens/news/manager_news_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/link_targets.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/news_labels.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtGui/QCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextBrowser>

namespace {

// The inbox's own look: dark panels like the home page's, light message rows, the open message in white.
const char* const kInboxStyle = R"(
BackgroundLabel#news_list_box, BackgroundLabel#news_message_box, BackgroundLabel#news_info_box {
    background-color: rgba(22, 27, 34, 88%);
    border: 1px solid #2a333e;
    border-radius: 3px;
}
QLabel#inbox_header { color: #3ec6ef; font-size: 16px; font-weight: bold; background: transparent; }
QLabel#news_content_header, HeaderLabel#news_content_header {
    color: #c9d4de; font-size: 12px; background: transparent; padding-left: 2px;
}
QLabel#subject_label { color: #ffffff; font-size: 16px; font-weight: bold; background: transparent; }
QTextBrowser#news_text { background: transparent; color: #e6edf3; font-size: 13px; border: none; padding: 0 8px; }
QTreeWidget#news_table { background-color: #f4f6f8; border: none; }
NewsItemLabel { background-color: #f4f6f8; border-bottom: 1px solid #d5dce3; }
NewsItemLabel#pm { background-color: #eaf3f8; }
NewsItemLabel#selected, NewsItemLabel#selected_pm { background-color: #cfe9f6; border-left: 4px solid #3ec6ef; }
NewsItemLabel QLabel { background: transparent; color: #1b2430; font-size: 12px; }
NewsItemLabel QLabel#news_content_header_bold { font-weight: bold; font-size: 13px; }
NewsFactLabel QLabel { color: #e6edf3; font-size: 12px; background: transparent; }
NewsFactLabel QLabel#BoxHeaderLabel { color: #3ec6ef; font-size: 13px; font-weight: bold; padding-left: 4px; }
)";

// A panel without a title: the title child of the box stays hidden.
BackgroundLabel* untitledBox(QWidget* parent, const char* name)
{
    auto* box = new BackgroundLabel(parent, QString());
    // The object name ties the box to its panel rule in kInboxStyle, so the names passed in must
    // match the selectors there.
    box->setObjectName(QLatin1String(name));
    if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    return box;
}

// The caller chooses the widget class through Label and gets it back as a plain QLabel. An empty
// QRect as place means the position comes later, from placeFacts(); the date passes its final
// place at once.
template <class Label>
QLabel* headerValue(QWidget* parent, const QString& text, const QRect& place)
{
    auto* label = new Label(parent);
    label->setObjectName(QStringLiteral("news_content_header"));
    label->setText(text);
    label->setGeometry(place);
    return label;
}

}  // namespace

ManagerNewsScreen::ManagerNewsScreen(QWidget* parent, int messageId)
    : ScreenBase(parent, ScreenId::ManagerNews), m_currentMessage(messageId)
{
    // The team and league screens read the selected team; a world without one starts with its first club.
    if (!CTeam::get(subjectClub()) && !g_TeamList.isEmpty() && g_TeamList.first())
        selectClub(g_TeamList.first()->id);
    // The delegating constructor relies on this call: once the body here has finished, m_filter
    // exists and can be set to the remembered filter.
    buildWidgets();
}

// The indexes 0 to 4 are the positions saveHistoryState() writes: message, filter, row, team,
// league. The two lists must change together, or an old entry restores a value into the wrong
// field. The last argument of each historyInt call is the fallback: -1 stands for no message, team
// or league.
ManagerNewsScreen::ManagerNewsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ManagerNewsScreen(parent, historyInt(entry, 0, -1))
{
    m_filterCode = historyInt(entry, 1, kInboxAllMessages);
    m_rememberedRow = historyInt(entry, 2, 0);
    m_teamNewsTeam = historyInt(entry, 3, -1);
    m_leagueNewsLeague = historyInt(entry, 4, -1);
    // The widgets were built with the filter code the member held at that time, so the box has to
    // be moved to the restored one. The signals are blocked meanwhile so that restoring does not
    // look like a new choice to a listener.
    m_filter->blockSignals(true);
    m_filter->setCurrentIndex(inboxFilterIndex(m_filterCode));
    m_filter->blockSignals(false);
}

ManagerNewsScreen::~ManagerNewsScreen() = default;

void ManagerNewsScreen::saveHistoryState()
{
    // The order of this list is the format the history constructor reads back by index; append new
    // values at the end and read them there.
    pushScreenHistory({m_currentMessage, m_filterCode, m_rememberedRow, m_teamNewsTeam, m_leagueNewsLeague},
                      ScreenId::ManagerNews);
}

void ManagerNewsScreen::setMode(int teamId, int leagueId)
{
    // At most one of the two fields is set, and the team wins. For example (5, 3) gives team 5 and
    // league -1, (-1, 3) gives team -1 and league 3, and two negative ids clear both. The second
    // line tests the field just written, so the order matters.
    m_teamNewsTeam = teamId >= 0 ? teamId : -1;
    m_leagueNewsLeague = m_teamNewsTeam < 0 && leagueId >= 0 ? leagueId : -1;
}

// The order counts: the screen takes its size first, placeBoxes() then derives the four boxes from
// it, and the children inside are sized from those boxes.
void ManagerNewsScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setStyleSheet(QLatin1String(kInboxStyle));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);

    // The boxes must exist before a resize event arrives, because resizeEvent() moves them without
    // a null check. Qt holds that event back while the screen is still hidden.
    m_listBox = untitledBox(this, "news_list_box");
    m_messageBox = untitledBox(this, "news_message_box");
    m_infoBoxes[0] = untitledBox(this, "news_info_box");
    m_infoBoxes[1] = untitledBox(this, "news_info_box");
    placeBoxes();

    const int listWidth = m_listBox->width();
    m_header = new QLabel(tr("INBOX"), m_listBox);
    m_header->setObjectName(QStringLiteral("inbox_header"));
    m_header->setGeometry(10, 5, 200, 24);

    m_filter = new ComboBox(m_listBox);
    m_filter->setObjectName(QStringLiteral("NewsTableContentBox"));
    m_filter->setGeometry(listWidth - 175, 5, 170, 25);
    for (const InboxFilterEntry& entry : inboxFilterEntries())
        m_filter->addItem(tr(entry.text), entry.code);
    m_filter->view()->setMinimumHeight(102);
    // Set after the entries are added, since an index has no effect on an empty combo box.
    m_filter->setCurrentIndex(inboxFilterIndex(m_filterCode));
    // The activated signal fires only when the user picks an entry, so the setCurrentIndex calls
    // in this class do not run the slot.
    connect(m_filter, qOverload<int>(&ComboBox::activated), this, &ManagerNewsScreen::newsFilterSlot);

    m_table = new Table(m_listBox);
    m_table->setObjectName(QStringLiteral("news_table"));
    m_table->header()->setObjectName(QStringLiteral("Header"));
    m_table->setGeometry(0, 35, listWidth, m_listBox->height() - 73);
    m_table->setColumns({0}, {});
    // Without sorting the rows stay in the order they are inserted.
    m_table->setSortingEnabled(false);
    m_table->setUniformRowHeights(false);
    m_table->setIconSize(QSize(26, 14));
    m_table->setRootIsDecorated(false);
    m_table->setIndentation(0);
    // Qt's own selection is off; the look of the open message comes from the selected and
    // selected_pm object names in kInboxStyle.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_table, &Table::itemClicked, this, &ManagerNewsScreen::changeNewsItem);

    const int boxWidth = m_messageBox->width();
    m_idCaption = new HeaderLabel(m_messageBox);
    m_idCaption->setObjectName(QStringLiteral("news_content_header"));
    m_idCaption->setText(tr("ID:"));
    m_idValue = new HeaderLabel(m_messageBox);
    m_idValue->setObjectName(QStringLiteral("news_content_header"));
    m_statusCaption = headerValue<QLabel>(m_messageBox, tr("Status:"), QRect());
    m_statusValue = headerValue<QLabel>(m_messageBox, QString(), QRect());
    m_typeCaption = headerValue<QLabel>(m_messageBox, tr("Type:"), QRect());
    m_typeValue = headerValue<QLabel>(m_messageBox, QString(), QRect());
    // Needs all six labels above, as each one starts where the previous one ends. It runs before
    // the event filter is installed, so the polishing it causes itself does not queue another
    // pass.
    placeFacts();
    // These four are the labels whose width is measured from their font, so a new style on one of
    // them shifts the row. The casts give the list a single element type.
    for (QLabel* label : {static_cast<QLabel*>(m_idCaption), static_cast<QLabel*>(m_idValue), m_statusCaption,
                          m_typeCaption})
        label->installEventFilter(this);
    m_dateValue = headerValue<QLabel>(m_messageBox, QString(), QRect(boxWidth - 205, 5, 200, 24));
    m_dateValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* value : {static_cast<QLabel*>(m_idValue), m_statusValue, m_typeValue, m_dateValue})
        value->hide();  // shown with a message

    m_subject = new QLabel(m_messageBox);
    m_subject->setObjectName(QStringLiteral("subject_label"));
    m_subject->setGeometry(7, 44, boxWidth - 10, 24);
    m_subject->hide();

    m_text = new QTextBrowser(m_messageBox);
    m_text->setObjectName(QStringLiteral("news_text"));
    m_text->setGeometry(0, 80, boxWidth, m_messageBox->height() - 110);
    // The browser must not load a clicked link as a page of its own; anchorClicked is still
    // emitted, and the screen does the navigation.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setAlignment(Qt::AlignLeft);
    m_text->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    // With this policy a right click emits customContextMenuRequested instead of opening the
    // browser's standard menu.
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    // Links read on the dark panel in the colour of the answer links.
    m_text->document()->setDefaultStyleSheet(QStringLiteral("a { color: #3EC6EF; text-decoration: none; }"));
    connect(m_text, &QTextBrowser::anchorClicked, this, qOverload<QUrl>(&ManagerNewsScreen::openLabelLink));
    // A right click on a player link opens the player menu for him.
    connect(m_text, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QString anchor = m_text->anchorAt(pos);
        const int hash = anchor.indexOf(QLatin1String("player#"));
        if (hash < 0)
            return;
        bool ok = false;
        // Skips the seven characters of "player#" and reads up to the first space, so "player#123
        // x" gives 123. Text that is no number, or an id without a player, opens no menu.
        const int id = anchor.mid(hash + 7).section(QLatin1Char(' '), 0, 0).toInt(&ok);
        if (!ok || !CPlayer::get(id))
            return;
        // The menu slot takes no argument, so the player has to be selected before it is called.
        selectPlayer(id);
        openContextMenuSlot();
    });

    // Hovering a player link raises his card beside the text; leaving the link lowers it.
    connect(m_text, QOverload<const QUrl&>::of(&QTextBrowser::highlighted), this, [this](const QUrl& url) {
        const QString link = url.toString();
        const LinkTarget target = parseLinkTarget(link);
        const bool retired = target.kind == LinkKind::PlayerRetired || target.kind == LinkKind::PlayerCareerRetired;
        // Qt reports an empty link when the mouse leaves one, so that case ends here too, along
        // with links to anything but a player.
        if (target.kind != LinkKind::Player && target.kind != LinkKind::PlayerCareer && !retired) {
            emit ClosePlayerPopup();
            return;
        }
        // Converts the cursor from screen to browser to message box coordinates. With the browser
        // at (0, 80), its point (30, 40) becomes (30, 120). Set before the card opens, because the
        // call below passes only the player and the retired flag.
        g_PopupAnchor = m_text->mapTo(m_messageBox, m_text->mapFromGlobal(QCursor::pos()));
        OpenPlayerPopupSlot(target.number, retired);
    });

    for (int i = 0; i < 2; ++i) {
        BackgroundLabel* box = m_infoBoxes[i];
        const QRect fill(0, 0, box->width(), box->height());
        m_playerPanels[i] = new PlayerNewsLabel(box);
        m_staffPanels[i] = new PersonnelNewsLabel(box);
        m_teamPanels[i] = new TeamNewsLabel(box);
        m_leaguePanels[i] = new LeagueNewsLabel(box);
        // The four panels of a box lie on top of each other, each filling it. The common base type
        // lets one loop place, connect and hide them.
        NewsFactLabel* panels[] = {m_playerPanels[i], m_staffPanels[i], m_teamPanels[i], m_leaguePanels[i]};
        for (NewsFactLabel* panel : panels) {
            panel->setGeometry(fill);
            connect(panel, &NewsFactLabel::openLabelLink, this, qOverload<QString>(&ManagerNewsScreen::openLabelLink));
        }
        m_playerPanels[i]->CreateBox();
        m_staffPanels[i]->CreateBox();
        m_teamPanels[i]->CreateBox();
        m_leaguePanels[i]->CreateBox();
        for (NewsFactLabel* panel : panels)
            panel->hide();
        // A child shows only while its parent does, so displaying a fact takes both the panel and
        // its box.
        box->hide();  // shown when a panel in it is
    }

    m_playerMenu = PlayerContextMenu::forScreen(this);
}

// Splits the screen into the list on the left and the message above two fact boxes on the right,
// with gaps of 5 pixels. For 1000 by 700, w1 is 500 and w3 is 485: the list is 500 by 690 at (5,
// 5), the message 485 by 545 at (510, 5), and the fact boxes start at x 510 and 755, y 555, 240
// and 239 wide.
void ManagerNewsScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int w1 = W / 2;
    const int w3 = W - w1 - 15;
    m_listBox->setGeometry(5, 5, w1, H - 10);
    m_messageBox->setGeometry(w1 + 10, 5, w3, H - 155);
    m_infoBoxes[0]->setGeometry(w1 + 10, H - 145, w3 / 2 - 2, 140);
    m_infoBoxes[1]->setGeometry(w1 + w3 / 2 + 13, H - 145, w3 / 2 - 3, 140);
}

void ManagerNewsScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // The comparison ends the recursion: setGeometry can cause another resize event, which
        // then finds the wanted geometry in place.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    placeBoxes();
}

void ManagerNewsScreen::placeFacts()
{
    // The caption and a six-digit id (a long game's letters count into the ten thousands) as wide as their font
    // needs once the skin has styled them; the status and the type follow them.
    const int boxWidth = m_messageBox->width();
    // The text's width with the label's own margins and its style's padding and border (what its size hint adds).
    const auto width = [](QLabel* label, const QString& text) {
        // Applies the style sheet now, so that the metrics below belong to the styled font and not
        // the default one.
        label->ensurePolished();
        const QFontMetrics metrics = label->fontMetrics();
        // The frame is what the size hint adds to the bare text: a hint of 30 for a text of 22
        // gives 8, and a new text of 40 then needs 40 + 8 + 2 = 50. An empty label offers no such
        // comparison, so the minimum of 4 applies.
        const int frame = label->text().isEmpty() ? 0
                                                  : label->sizeHint().width() - metrics.horizontalAdvance(label->text());
        return metrics.horizontalAdvance(text) + std::max(4, frame) + 2;
    };
    const int captionWidth = std::max(22, width(m_idCaption, m_idCaption->text()));
    m_idCaption->setGeometry(10, 5, captionWidth, 24);
    const int idX = 10 + captionWidth;
    // Measured from a sample of six digits, not from the id on display, so there is room for
    // longer ids.
    const int idWidth = std::max(50, width(m_idValue, QStringLiteral("000000")));
    m_idValue->setGeometry(idX, 5, idWidth, 24);
    const int statusX = idX + idWidth;
    const int statusWidth = std::max(47, width(m_statusCaption, m_statusCaption->text()));
    m_statusCaption->setGeometry(statusX, 5, statusWidth, 24);
    m_statusValue->setGeometry(statusX + statusWidth, 5, 60, 24);
    const int typeCaptionX = statusX + statusWidth + 60;
    const int typeCaptionWidth = std::max(40, width(m_typeCaption, m_typeCaption->text()));
    m_typeCaption->setGeometry(typeCaptionX, 5, typeCaptionWidth, 24);
    // The type keeps clear of the date on narrow windows.
    const int typeX = typeCaptionX + typeCaptionWidth;
    // Capped at 220 and never negative. With the minimum widths typeX is 10 + 22 + 50 + 47 + 60 +
    // 40 = 229: a box of 485 leaves 49, one of 800 gives the full 220, and one of 400 gives 0.
    m_typeValue->setGeometry(typeX, 5, std::max(0, std::min(220, boxWidth - 205 - typeX - 2)), 24);
}

bool ManagerNewsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::Polish) {
        // Placed after the label has taken its new style.
        const bool result = ScreenBase::eventFilter(watched, event);
        // A filter sees the event before the label handles it, so measuring at once would use the
        // old font. The queued call runs when control returns to the event loop, and Qt drops it
        // if the screen is gone by then.
        QMetaObject::invokeMethod(this, [this] { placeFacts(); }, Qt::QueuedConnection);
        return result;
    }
    return ScreenBase::eventFilter(watched, event);
}
