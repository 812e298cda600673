// StartHistoricalDialog and StartHistChallengeDialog: their pages, the choices they hand to the historical start, and
// the hand-over to the manager dialog.
#include "ui/dialogs/start_historical_dialogs.h"

#include "app/navigation/dialog_request.h"
#include "app/start/historical_game_start.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/achievement_cards.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/text_inputs.h"
#include "world/hist_challenges.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

namespace {

// The start with the dialog's own progress signals, which reach the main screen, and the window's messages.
template <class Dialog>
bool runStart(Dialog* dialog, const HistoricalGameStart& start)
{
    CallbackProgressSink progress([dialog](int max) { emit dialog->OpenProgressBar(max); },
                                  [dialog](int step, const QString& text) { emit dialog->UpdateProgressBar(step, text); },
                                  [dialog] { emit dialog->CloseProgressBar(); });
    CallbackUserMessages messages([dialog](const QString& title, const QString& text, const QString& ok,
                                           const QString& cancel, const QString& help) {
        dialog->messageShown = true;
        showMessageDialog(title, text, ok, cancel, help);
    });
    return startHistoricalGame(start, progress, messages).ok;
}

template <class Label>
Label* rowLabel(QWidget* parent, const char* objectName, const QRect& box, const QString& text)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(box);
    label->setText(text);
    return label;
}

CheckBoxYellow* checkBox(QWidget* parent, const char* objectName, const QRect& box, bool checked)
{
    auto* check = new CheckBoxYellow(parent);
    check->setObjectName(QLatin1String(objectName));
    check->setGeometry(box);
    check->setChecked(checked);
    return check;
}

}  // namespace

StartHistoricalDialog::StartHistoricalDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                             QString cancel_button, QString help_button)
    : BaseDialog(parent, 760, 480, title, displayText, ok_button, cancel_button, help_button)
{
    pageState = 1;
    createDialog();
}

void StartHistoricalDialog::createDialog()
{
    messageShown = false;
    m_panel->setGraphicsEffect(makeDropShadow());
    if (pageState != 1)
        return;
    // Labels on the left, the choices on the right; rows tall enough for the combo boxes' text.
    const int w = m_panel->width() - 50;
    const int h = 300;
    const int x = 25 + h + 10;
    const int f = m_panel->width() - 25 - x;
    const int row = 32;
    auto rowTop = [row](int i) { return 100 + i * row; };

    auto* header = new HeaderLabelDialog(m_panel);
    header->setGeometry(25, 70, w, 28);
    header->setText(tr("SELECT A HISTORICAL SEASON"));
    rowLabel<BoxRowLabel>(m_panel, "start_year_label", QRect(25, rowTop(0), h, 28), tr("Start Year"));
    auto* seasons = new ComboBoxYellow(m_panel);
    seasons->setObjectName(QStringLiteral("_SeasonCombo"));
    seasons->setGeometry(x, rowTop(0), f, 28);
    for (int year = kFirstHistoricalSeason; year <= kLastHistoricalSeason; ++year)
        seasons->addItem(QString::number(year), year);
    seasons->setCurrentIndex(0);
    seasons->setMaxVisibleItems(30);
    // Automatic expansion is not offered: both stay hidden and off.
    rowLabel<BoxAlternateRowLabel>(m_panel, "expand_label", QRect(x, rowTop(0), f, 28),
                                   tr("Automatically expand league"))
        ->hide();
    checkBox(m_panel, "auto_expand_check", QRect(x, rowTop(0), f, 28), false)->hide();
    rowLabel<BoxAlternateRowLabel>(m_panel, "draft_label", QRect(25, rowTop(1), h, 28), tr("Hold expansion draft"));
    checkBox(m_panel, "expansion_draft_check", QRect(x, rowTop(1), f, 28), true);
    rowLabel<BoxRowLabel>(m_panel, "rookie_label", QRect(25, rowTop(2), h, 28),
                          tr("Draft Rookies / Generate Rookies at Age 17"));
    CheckBoxYellow* rookies = checkBox(m_panel, "draft_rookie_check", QRect(x, rowTop(2), f, 28), false);
    rowLabel<BoxAlternateRowLabel>(m_panel, "development_label", QRect(25, rowTop(3), h, 28),
                                   tr("Player development..."));
    auto* development = new ComboBoxYellow(m_panel);
    development->setObjectName(QStringLiteral("_DevelopmentCombo"));
    development->setGeometry(x, rowTop(3), f, 28);
    development->addItem(tr("Recalculate player ratings before each season"), 0);
    development->addItem(tr("Use RKV development and retirement engine"), 1);
    development->setCurrentIndex(0);
    rowLabel<BoxRowLabel>(m_panel, "ini_draft_label", QRect(25, rowTop(4), h, 28),
                          tr("Set Initial Rosters by Draft"));
    checkBox(m_panel, "use_ini_draft", QRect(x, rowTop(4), f, 28), false);

    nameHeader = new HeaderLabelDialog(m_panel);
    nameHeader->setGeometry(25, rowTop(5) + 20, w, 28);
    nameHeader->setText(tr("ENTER A NAME FOR THE GAME"));
    rowLabel<BoxAlternateRowLabel>(m_panel, "name_label", QRect(25, rowTop(6) + 20, h, 28), tr("Name:"));
    nameEdit = new LineEdit(m_panel);
    nameEdit->setObjectName(QStringLiteral("game_name_edit"));
    nameEdit->setGeometry(x, rowTop(6) + 20, f, 28);
    connect(nameEdit, &LineEdit::returnPressed, this, &StartHistoricalDialog::okReactionSlot);
    nameEdit->setFocus();

    // What the rookie box means for the seasons to come: without it no entry draft is held at all.
    auto* note = new StandartLabel(m_panel);
    note->setObjectName(QStringLiteral("draft_rookie_note"));
    note->setGeometry(25, rowTop(7) + 30, w, 56);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto explain = [note](bool drafted) {
        note->setText(drafted ? tr("With \"Draft Rookies\" each season holds its entry draft: the new players of "
                                   "age 17 enter it and the clubs draft them.")
                              : tr("Without \"Draft Rookies\" no entry draft is held: each season's new players "
                                   "join their clubs as history had them."));
    };
    explain(rookies->isChecked());
    connect(rookies, &QCheckBox::toggled, note, explain);
}

void StartHistoricalDialog::okReactionSlot()
{
    if (pageState == 0)
        return;
    auto* seasons = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("_SeasonCombo"));
    auto* development = m_panel->findChild<ComboBoxYellow*>(QStringLiteral("_DevelopmentCombo"));
    auto checked = [this](const char* name) {
        const auto* box = m_panel->findChild<CheckBoxYellow*>(QLatin1String(name));
        return box && box->isChecked();
    };
    startSeason = seasons ? seasons->currentData().toInt() : kFirstHistoricalSeason;
    HistoricalGameStart start;
    start.typedName = nameEdit ? nameEdit->text() : QString();
    start.season = uint16_t(startSeason);
    start.draftRookies = checked("draft_rookie_check");
    start.autoExpand = checked("auto_expand_check");
    start.holdExpansionDraft = checked("expansion_draft_check");
    start.developmentMode = uint16_t(development ? development->currentIndex() : 0);
    start.initialDraft = checked("use_ini_draft");
    start.careerMode = careerMode;
    messageShown = false;
    // On a failure the message is on view and the dialog stays for another try.
    if (runStart(this, start))
        emit closeStartDialog();
}

void StartHistoricalDialog::cancelReactionSlot()
{
    emit closeDialog();
}

StartHistChallengeDialog::StartHistChallengeDialog(QWidget* parent, QString title, QString displayText,
                                                   QString ok_button, QString cancel_button, QString help_button)
    : BaseDialog(parent, 1000, 600, title, displayText, ok_button, cancel_button, help_button)
{
    m_panel->setGraphicsEffect(makeDropShadow());

    auto* nameCaption = new HeaderLabel(m_panel);
    nameCaption->setGeometry(15, 85, 110, 25);
    nameCaption->setText(tr("Game Name:"));

    auto* area = new QScrollArea(m_panel);
    area->setObjectName(QStringLiteral("scheduleArea"));
    area->setGeometry(5, 125, areaWidth, 410);
    // The cards fill the width beside the scroll bar.
    const int contentWidth = areaWidth - area->verticalScrollBar()->sizeHint().width();
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QLabel;
    content->setObjectName(QStringLiteral("transparent"));
    for (int i = 0; i < g_HistChallengeList.size(); ++i) {
        auto* card = new HistChallengeInfoLabel(content);
        card->setGeometry(i % 2 == 0 ? 0 : cardWidth + 5, (i / 2) * 220, cardWidth - 10, 215);
        card->challengeId = i;
        connect(card, &HistChallengeInfoLabel::labelClicked, this, &StartHistChallengeDialog::SelectChallengeSlot);
        card->SetChallenge(g_HistChallengeList.at(i));
        card->setObjectName(i == selectedChallenge ? QStringLiteral("selected") : QStringLiteral("normal"));
        challengeCards.append(card);
    }
    content->setGeometry(0, 0, contentWidth, 220 * ((g_HistChallengeList.size() + 1) / 2));
    area->setWidget(content);

    nameEdit = new LineEditYellow(m_panel);
    nameEdit->setObjectName(QStringLiteral("game_name_edit"));
    nameEdit->setGeometry(130, 85, 260, 25);
    connect(nameEdit, &LineEditYellow::returnPressed, this, &StartHistChallengeDialog::okReactionSlot);
    nameEdit->show();
    nameEdit->setFocus();
}

void StartHistChallengeDialog::SelectChallengeSlot()
{
    auto* chosen = qobject_cast<HistChallengeInfoLabel*>(sender());
    if (!chosen)
        return;
    selectedChallenge = int16_t(chosen->challengeId);
    for (HistChallengeInfoLabel* card : qAsConst(challengeCards)) {
        card->setObjectName(card == chosen ? QStringLiteral("selected") : QStringLiteral("normal"));
        card->style()->unpolish(card);
        card->style()->polish(card);
        card->update();
    }
}

void StartHistChallengeDialog::okReactionSlot()
{
    CHistChallenges* challenge = selectedChallenge >= 0 && selectedChallenge < g_HistChallengeList.size()
                                     ? g_HistChallengeList.at(selectedChallenge)
                                     : nullptr;
    if (!challenge)
        return;
    HistoricalGameStart start;
    start.typedName = nameEdit ? nameEdit->text() : QString();
    start.challenge = challenge;
    messageShown = false;
    if (runStart(this, start))
        emit closeStartDialog();
}

void StartHistChallengeDialog::cancelReactionSlot()
{
    emit closeDialog();
}

void StartHistChallengeDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
