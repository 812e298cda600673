// ContractOfferScreen: the boxes and widgets over the talks and the screen's rules, and the slots that hand the
// widgets' values to the contract commands.
#include "ui/screens/contracts/contract_offer_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/app_globals.h"
#include "commands/contract_commands.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_detail_panels.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace {

// A combo box of the skin needs this height to show a line of its font; the seasons start below the length row.
constexpr int kComboHeight = 27;
constexpr int kSeasonsTop = 57 + kComboHeight + 22;

template <class Label>
Label* rowLabel(QWidget* parent, bool alternate, const QString& name, const QString& text, const QRect& geometry)
{
    Q_UNUSED(alternate);
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setText(text);
    l->setGeometry(geometry);
    return l;
}

QLabel* boxRow(QWidget* parent, bool alternate, const QString& name, const QString& text, const QRect& geometry)
{
    if (alternate)
        return rowLabel<BoxAlternateRowLabel>(parent, true, name, text, geometry);
    return rowLabel<BoxRowLabel>(parent, false, name, text, geometry);
}

// A box's title over its own width (less the room kept at its right), hidden while it is empty.
void fitTitle(BackgroundLabel* box, int reserve = 0)
{
    if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly)) {
        title->setGeometry(0, 5, std::max(0, box->width() - reserve), 20);
        title->setVisible(!title->text().isEmpty());
    }
}

void setSalary(MoneySpinBox* box, int32_t value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
    box->setSingleStep(offerSalaryStep(box->value()));
}

}  // namespace

ContractOfferScreen::ContractOfferScreen(QWidget* parent) : ScreenBase(parent, ScreenId::ContractOffer)
{
    m_playerId = subjectPlayer();
    m_firstEntry = true;
    build();
}

ContractOfferScreen::ContractOfferScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::ContractOffer)
{
    m_playerId = subjectPlayer();
    m_firstEntry = historyInt(entry, 1, 1) != 0;
    build();
}

ContractOfferScreen::~ContractOfferScreen()
{
    // Leaving cannot be refused (it only withdraws an offer that cannot stand), and a closing screen has no one
    // to tell.
    if (m_talks)
        (void)commands::leaveTalks(*m_talks);
}

void ContractOfferScreen::saveHistoryState()
{
    pushScreenHistory({m_playerId, m_firstEntry ? 1 : 0}, ScreenId::ContractOffer);
}

void ContractOfferScreen::resizeEvent(QResizeEvent* event)
{
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    ScreenBase::resizeEvent(event);
}

void ContractOfferScreen::build()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_talks = ContractOfferTalks::open(m_playerId, m_firstEntry, &m_error);
    if (m_talks)
        m_firstEntry = m_talks->firstEntry();
    const int w = width();
    const int h = height();
    m_details = new PlayerPersonalDetailsLabel(this);
    m_details->setGeometry(5, 5, w / 3, int(h / 1.9));
    connect(m_details, &PlayerPersonalDetailsLabel::openLabelLink, this, &ContractOfferScreen::openLabelLink);
    const int dw = m_details->width();
    const int dh = m_details->height();
    m_moneyBox = new BackgroundLabel(this, tr("TEAM FINANCIAL INFO"));
    m_moneyBox->setObjectName(QStringLiteral("financial_box"));
    m_moneyBox->setGeometry(5, dh + 10, dw, h - dh - 15);
    const QString title =
        m_talks ? tr("%1:").arg(m_talks->player()->GetFullName().toUpper()) : tr("CONTRACT OFFER");
    m_messageBox = new BackgroundLabel(this, title);
    m_messageBox->setObjectName(QStringLiteral("message_box"));
    m_messageBox->setGeometry(dw + 10, 5, w - dw - 15, h / 4);
    fitTitle(m_moneyBox);
    fitTitle(m_messageBox, 225);
    const int tw = m_messageBox->width();
    const int th = m_messageBox->height();
    auto* moodCaption = new QLabel(tr("NEGOTIATION MOOD: "), m_messageBox);
    moodCaption->setObjectName(QStringLiteral("BoxHeaderLabel"));
    moodCaption->setGeometry(tw - 220, 5, 185, 20);
    moodCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_mood = new QLabel(m_messageBox);
    m_mood->setObjectName(QStringLiteral("_HeaderBox3"));
    m_mood->setGeometry(tw - 35, 3, 30, 20);
    m_answer = new QLabel(m_messageBox);
    m_answer->setObjectName(QStringLiteral("clip_content_background"));
    m_answer->setGeometry(5, 35, tw - 10, th - 40);
    m_answer->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_answer->setWordWrap(true);
    m_answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_answer->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(m_answer, &QLabel::linkActivated, this, &ContractOfferScreen::openLabelLink);
    m_offerBox = new BackgroundLabel(this, tr("CONTRACT OFFER"));
    m_offerBox->setObjectName(QStringLiteral("offer_box"));
    m_offerBox->setGeometry(dw + 10, th + 10, tw, h - th - 15);
    fitTitle(m_offerBox);
    if (!m_talks) {
        m_answer->setText(m_error);
        return;
    }
    m_details->SetPlayer(m_talks->player());
    // The money rows.
    const int fw = m_moneyBox->width();
    int y = 35;
    int row = 0;
    for (const OfferMoneyRow& r : offerMoneyRows(*m_talks)) {
        const bool alternate = row % 2 == 0;
        boxRow(m_moneyBox, alternate, QString(), r.caption, QRect(0, y, int(0.4 * fw), 20));
        QLabel* value = boxRow(m_moneyBox, alternate, r.objectName, r.value, QRect(int(0.4 * fw), y, int(0.6 * fw) - 8, 20));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_moneyValues << value;
        y += 20;
        ++row;
    }
    fillMoneyRows();
    buildOfferBox();
}

// The money rows follow the offers: asking and submitting change the club's offered money.
void ContractOfferScreen::fillMoneyRows()
{
    const QVector<OfferMoneyRow> rows = offerMoneyRows(*m_talks);
    for (int i = 0; i < rows.size() && i < m_moneyValues.size(); ++i) {
        QLabel* value = m_moneyValues.at(i);
        value->setText(rows.at(i).value);
        if (rows.at(i).colour == 1)
            value->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
        else if (rows.at(i).colour == 2)
            value->setStyleSheet(QStringLiteral("QLabel { color : green; }"));
        else
            value->setStyleSheet(QString());
    }
}

void ContractOfferScreen::buildOfferBox()
{
    const ContractOfferTalks& t = *m_talks;
    const Contract& offer = *t.offer();
    const int cw = m_offerBox->width();
    const int q = cw / 4;
    const int hw = cw / 2;
    boxRow(m_offerBox, true, QString(), tr("Contract Type"), QRect(0, 35, q, 20));
    boxRow(m_offerBox, true, QStringLiteral("ContractTyp"), offer.GetTypeText(), QRect(q, 35, cw - q, 20));
    boxRow(m_offerBox, false, QString(), tr("Number of Years"), QRect(0, 57, q, kComboHeight));
    m_lengthCombo = new ComboBox(m_offerBox);
    m_lengthCombo->setObjectName(QStringLiteral("LengthCombo"));
    m_lengthCombo->setGeometry(q, 57, q - 5, kComboHeight);
    for (int n = t.minimumLength(); n <= std::max(t.minimumLength(), t.maximumLength()); ++n)
        m_lengthCombo->addItem(QString::number(n), n);
    connect(m_lengthCombo, qOverload<int>(&ComboBox::activated), this, &ContractOfferScreen::SelectLength);
    boxRow(m_offerBox, false, QString(), tr("Two Way"), QRect(hw, 57, q, kComboHeight));
    m_twoWay = new QCheckBox(m_offerBox);
    m_twoWay->setObjectName(QStringLiteral("TwoWay"));
    m_twoWay->setGeometry(hw + q, 57, q - 5, kComboHeight);
    m_twoWay->setChecked(offer.TwoWay);
    m_twoWay->setEnabled(t.team()->GetFarmTeam(1) >= 0 && t.farmRules());
    connect(m_twoWay, &QCheckBox::clicked, this, &ContractOfferScreen::SetTwoWay);
    boxRow(m_offerBox, true, QString(), tr("Year-by-Year Salary:"), QRect(0, kSeasonsTop - 20, q, 20));
    const QString abbreviation = t.league()->GetAbbreviation();
    const int year = offerStartYear(t);
    const int seasons = std::max(1, t.maximumLength());
    for (int k = 1; k <= seasons; ++k) {
        const int y = kSeasonsTop + 20 * (k - 1);
        const bool alternate = k % 2 == 0;
        QLabel* label = boxRow(m_offerBox, alternate, QStringLiteral("moneymajor%1").arg(k),
                               QStringLiteral("%1 %2/%3").arg(abbreviation).arg(year + k - 1).arg(year + k),
                               QRect(0, y, q, 20));
        label->hide();
        m_seasonLabels << label;
        auto* major = new MoneySpinBox(m_offerBox);
        major->setObjectName(QStringLiteral("major%1").arg(k));
        major->setKeyboardTracking(false);
        const OfferSalaryRange r = t.majorRange(k);
        major->setRange(r.minimum, r.maximum);
        major->setGeometry(q, y, q - 5, 20);
        major->hide();
        connect(major, qOverload<int>(&MoneySpinBox::valueChanged), this, &ContractOfferScreen::GenerateEvenNumber);
        connect(major, qOverload<int>(&MoneySpinBox::valueChanged), this, &ContractOfferScreen::UpdateContinueButton);
        m_majors << major;
        if (t.farmRules()) {
            QLabel* minorLabel = boxRow(m_offerBox, alternate, QStringLiteral("moneyminor%1").arg(k),
                                        tr("Minors %1/%2").arg(year + k - 1).arg(twoDigitYear(uint16_t(year + k))),
                                        QRect(hw, y, q - 5, 20));
            minorLabel->hide();
            m_minorLabels << minorLabel;
            auto* minor = new MoneySpinBox(m_offerBox);
            minor->setObjectName(QStringLiteral("minor%1").arg(k));
            const OfferSalaryRange mr = t.minorRange(k);
            minor->setRange(mr.minimum, mr.maximum);
            minor->setGeometry(hw + q, y, q - 5, 20);
            minor->hide();
            connect(minor, qOverload<int>(&MoneySpinBox::valueChanged), this,
                    &ContractOfferScreen::UpdateContinueButton);
            m_minors << minor;
        }
    }
    // The clauses.
    auto* header = new HeaderLabelDialogBlack(m_offerBox);
    header->setObjectName(QStringLiteral("header_additional_clauses"));
    header->setText(tr("ADDITIONAL CLAUSES"));
    m_clauseRows << header;
    const auto clause = [&](bool alternate, const char* name, const QString& text, QWidget* widget) {
        m_clauseRows << boxRow(m_offerBox, alternate, QLatin1String(name), text, QRect(0, 0, hw, 20)) << widget;
    };
    m_minorOption = new QCheckBox(m_offerBox);
    m_minorOption->setChecked(offer.HasMinorOption());
    m_minorOption->setEnabled(t.rules()->MinorOption && t.player()->GetAge() < t.rules()->MinorOptionMaxAge);
    connect(m_minorOption, &QCheckBox::clicked, this, &ContractOfferScreen::SetMinorOption);
    clause(true, "minor_option_label", tr("Minor Option"), m_minorOption);
    m_terminationCombo = new ComboBox(m_offerBox);
    m_terminationCombo->setObjectName(QStringLiteral("TerminationCombo"));
    m_terminationCombo->addItem(tr(" None"), -1);
    connect(m_terminationCombo, qOverload<int>(&ComboBox::activated), this,
            &ContractOfferScreen::SelectTerminationClause);
    clause(false, "termination_clause_label", tr("Termination Clause"), m_terminationCombo);
    m_noTrade = new QCheckBox(m_offerBox);
    m_noTrade->setObjectName(QStringLiteral("NTC"));
    m_noTrade->setChecked(offer.NoTradeClause);
    connect(m_noTrade, &QCheckBox::stateChanged, this, &ContractOfferScreen::UpdateContinueButton);
    clause(true, "ntc_label", tr("No Trade Clause"), m_noTrade);
    m_noMovement = new QCheckBox(m_offerBox);
    m_noMovement->setObjectName(QStringLiteral("NMC"));
    m_noMovement->setChecked(offer.NoMovementClause);
    connect(m_noMovement, &QCheckBox::stateChanged, this, &ContractOfferScreen::UpdateContinueButton);
    clause(false, "nmc_label", tr("No Movement Clause"), m_noMovement);
    m_roleCombo = new ComboBox(m_offerBox);
    m_roleCombo->setObjectName(QStringLiteral("RoleCombo"));
    for (int code : kOfferRoleCodes)
        m_roleCombo->addItem(playerTypeText(int16_t(code)), code);
    connect(m_roleCombo, qOverload<int>(&ComboBox::activated), this, &ContractOfferScreen::UpdateContinueButton);
    clause(true, "promised_role_label", tr("Major Role"), m_roleCombo);
    m_subRoleCombo = new ComboBox(m_offerBox);
    m_subRoleCombo->setObjectName(QStringLiteral("SubRoleCombo"));
    for (int i = 0; i < kOfferSupplementaryRoles; ++i)
        m_subRoleCombo->addItem(teamRoleText(int16_t(i)));
    connect(m_subRoleCombo, qOverload<int>(&ComboBox::activated), this, &ContractOfferScreen::UpdateContinueButton);
    clause(false, "supplementary_role_label", tr("Supplementary Role"), m_subRoleCombo);
    setTerms(t.termsFromOffer());
}

ContractOfferTerms ContractOfferScreen::terms() const
{
    ContractOfferTerms t;
    if (!m_talks)
        return t;
    t.length = m_talks->length();
    for (int k = 0; k < m_majors.size() && k < kOfferSeasonSlots; ++k)
        t.major[size_t(k)] = m_majors.at(k)->value();
    for (int k = 0; k < m_minors.size() && k < kOfferSeasonSlots; ++k)
        t.minor[size_t(k)] = m_minors.at(k)->value();
    t.twoWay = m_twoWay->isChecked();
    t.minorOption = m_minorOption->isChecked();
    t.noTrade = m_noTrade->isChecked();
    t.noMovement = m_noMovement->isChecked();
    t.role = m_roleCombo->currentData().toInt();
    t.supplementaryRole = m_subRoleCombo->currentIndex();
    t.terminationLeague = m_terminationCombo->currentData().toInt();
    return t;
}

void ContractOfferScreen::setTerms(const ContractOfferTerms& terms)
{
    for (int k = 0; k < m_majors.size(); ++k)
        setSalary(m_majors.at(k), terms.major[size_t(std::min(k, kOfferSeasonSlots - 1))]);
    for (int k = 0; k < m_minors.size(); ++k)
        setSalary(m_minors.at(k), terms.minor[size_t(std::min(k, kOfferSeasonSlots - 1))]);
    const QSignalBlocker b1(m_noTrade), b2(m_noMovement), b3(m_roleCombo), b4(m_subRoleCombo), b5(m_lengthCombo);
    m_noTrade->setChecked(terms.noTrade);
    m_noMovement->setChecked(terms.noMovement);
    m_roleCombo->setCurrentIndex(std::max(0, m_roleCombo->findData(terms.role)));
    m_subRoleCombo->setCurrentIndex(std::max(0, std::min(terms.supplementaryRole, kOfferSupplementaryRoles - 1)));
    m_twoWay->setChecked(terms.twoWay);
    const int index = m_lengthCombo->findData(terms.length);
    if (index >= 0)
        m_lengthCombo->setCurrentIndex(index);
}

void ContractOfferScreen::emitActions(const OfferActionStates& a)
{
    emit enableMeedDemand(a.meetDemand);
    emit enableAskForResponse(a.askForResponse);
    emit enableSubmitOffer(a.submitOffer);
    emit enableMatchOffer(a.matchOffer);
    emit enableSubmitOfferSheet(a.submitOfferSheet);
    emit enableResetChanges(a.resetChanges);
}

void ContractOfferScreen::layOutSeasons(bool matchMode)
{
    const int cw = m_offerBox->width();
    const int q = cw / 4;
    const int hw = cw / 2;
    const int length = matchMode ? std::max(1, int(m_talks->offerSheet()->GetYearsLeft())) : m_talks->length();
    const bool minors = m_twoWay->isChecked() && !m_minors.isEmpty();
    for (int k = 0; k < m_majors.size(); ++k) {
        const bool shown = k < length;
        m_seasonLabels.at(k)->setVisible(shown);
        m_majors.at(k)->setVisible(shown);
        m_majors.at(k)->setEnabled(!matchMode);
        if (k < m_minors.size()) {
            m_minorLabels.at(k)->setVisible(shown && minors);
            m_minors.at(k)->setVisible(shown && minors);
            m_minors.at(k)->setEnabled(!matchMode);
        }
    }
    // The clause rows follow the seasons; the minor option row only where the rules know one, the termination
    // row has no height.
    int y = kSeasonsTop + 20 * length + 5;
    m_clauseRows.at(0)->setGeometry(0, y, cw, 20);
    y += 20;
    const bool minorOptionRow = m_talks->rules()->MinorOption;
    for (int i = 1; i + 1 < m_clauseRows.size(); i += 2) {
        QWidget* label = m_clauseRows.at(i);
        QWidget* widget = m_clauseRows.at(i + 1);
        const bool termination = widget == m_terminationCombo;
        const bool hidden = termination || (widget == m_minorOption && !minorOptionRow);
        label->setVisible(!hidden);
        widget->setVisible(!hidden);
        if (hidden)
            continue;
        // The combo boxes need a line of their font and a little more: their rows are taller.
        const bool combo = qobject_cast<ComboBox*>(widget) != nullptr;
        label->setGeometry(0, y, hw, combo ? kComboHeight : 20);
        widget->setGeometry(hw, y, hw - 5, combo ? kComboHeight : 19);
        if (matchMode)
            widget->setEnabled(false);
        y += combo ? kComboHeight + 1 : 20;
    }
    Q_UNUSED(q);
}

void ContractOfferScreen::updateScreen()
{
    emit updateActionMenu(ScreenId::ContractOffer, -1);
    if (!m_talks) {
        emitActions(OfferActionStates{false, false, false, false, false, false});
        return;
    }
    const ContractOfferView v = refreshContractOffer(*m_talks, m_lengthChanged, m_shownMessage);
    m_shownMessage = v.message;
    fillMoneyRows();
    emitActions(v.actions);
    if (v.messageChanged)
        m_answer->setText(v.message);
    m_mood->setText(QString::number(v.mood));
    m_mood->setToolTip(tr("Negotiation mood %1").arg(v.mood));
    if (v.matchMode) {
        const ContractOfferTerms sheet = m_talks->termsFromOffer();
        {
            const QSignalBlocker b(m_lengthCombo);
            m_lengthCombo->clear();
            for (int n = 1; n <= 10; ++n)
                m_lengthCombo->addItem(QString::number(n), n);
            m_lengthCombo->setCurrentIndex(std::max(0, m_lengthCombo->findData(sheet.length)));
        }
        m_lengthCombo->setEnabled(false);
        setTerms(sheet);
        m_twoWay->setChecked(v.twoWayChecked);
        m_twoWay->setEnabled(false);
        layOutSeasons(true);
        return;
    }
    {
        const QSignalBlocker b(m_lengthCombo);
        const int index = m_lengthCombo->findData(m_talks->length());
        if (index >= 0)
            m_lengthCombo->setCurrentIndex(index);
    }
    m_lengthCombo->setEnabled(!v.lengthFixed && !v.blocked);
    if (v.twoWayForced)
        m_twoWay->setChecked(true);
    m_twoWay->setEnabled(v.twoWayEnabled);
    // Seasons without a salary take the one before.
    int32_t previous = 0;
    for (int k = 0; k < m_talks->length() && k < m_majors.size(); ++k) {
        MoneySpinBox* box = m_majors.at(k);
        const int32_t floor = roundOfferSalary(box->minimum());
        if (previous > 0 && (box->value() <= 1 || box->value() == box->minimum() || box->value() == floor))
            setSalary(box, previous);
        previous = box->value();
    }
    layOutSeasons(false);
    // A submitted offer he has still to answer stands as it is: its terms are shown, not edited.
    if (m_talks->submittedAtOpen()) {
        for (QWidget* box : m_offerBox->findChildren<QWidget*>())
            if (qobject_cast<QAbstractSpinBox*>(box) || qobject_cast<QCheckBox*>(box) || qobject_cast<QComboBox*>(box))
                box->setEnabled(false);
    }
}

void ContractOfferScreen::SelectLength(int iNumber)
{
    if (!m_talks)
        return;
    m_talks->setLength(m_lengthCombo->itemData(iNumber).toInt());
    m_lengthChanged = true;
    updateScreen();
    UpdateContinueButton();
}

void ContractOfferScreen::SelectTerminationClause(int)
{
    UpdateContinueButton();
}

void ContractOfferScreen::SetTwoWay()
{
    // The box is shown with an offer only (the talks keep theirs open): it cannot be refused.
    if (m_talks)
        (void)commands::setOfferTwoWay(*m_talks, m_twoWay->isChecked());
    // Ticked or not, the offer shows its new terms: the minor-league salaries come and go with the box.
    updateScreen();
    UpdateContinueButton();
}

void ContractOfferScreen::SetMinorOption()
{
    updateScreen();
    UpdateContinueButton();
}

void ContractOfferScreen::GenerateEvenNumber()
{
    for (MoneySpinBox* box : qAsConst(m_majors))
        setSalary(box, roundOfferSalary(box->value()));
}

void ContractOfferScreen::UpdateContinueButton()
{
    if (!m_talks || !m_talks->offer())
        return;
    // The offer exists (checked above): setting its roles cannot be refused.
    (void)commands::setOfferRoles(*m_talks, m_roleCombo->currentData().toInt(), m_subRoleCombo->currentIndex());
    const Contract& offer = *m_talks->offer();
    if (m_talks->matchMode())
        return;
    const bool restrictedOwn = m_talks->rules()->RestrictedFas && !m_talks->player()->UnrestrictedAtEnd &&
                               m_talks->ownOrganisation();
    if (!restrictedOwn) {
        emit enableSubmitOffer(false);
        emit enableSubmitOfferSheet(false);
    }
    if (offer.Status != CONTRACT_STATUS_DECLINED && offer.RoundsLeft > 0)
        emit enableAskForResponse(true);
}

void ContractOfferScreen::AskForRespond()
{
    if (!m_talks)
        return;
    const CommandResult asked = commands::askForResponse(*m_talks, terms());
    if (!asked)
        showMessageDialog(tr("Attention!"), asked.reason, tr("Ok"));
    m_lengthChanged = false;
    updateScreen();
}

void ContractOfferScreen::MeetDemand()
{
    ContractOfferTalks::Demand d;
    if (!m_talks)
        return;
    // Refused (he answers another club's sheet, or the offer stands submitted): the boxes keep what they show.
    const CommandResult met = commands::meetDemand(*m_talks, &d);
    if (!met) {
        showMessageDialog(tr("Attention!"), met.reason, tr("Ok"));
        return;
    }
    setTerms(d.terms);
    updateScreen();
    if (d.overBudget) {
        // What caps the salary and how to offer more, with the money held for the club's open offers.
        QString text = tr("This contract demand exceeds your budget!");
        const QString ceiling = offerSalaryCeilingNote(*m_talks);
        if (!ceiling.isEmpty())
            text += QStringLiteral("<br><br>") + ceiling;
        showMessageDialog(tr("Attention!"), text, tr("Ok"));
    }
}

void ContractOfferScreen::ContinueSlot()
{
    if (!m_talks)
        return;
    OfferSubmitResult result = OfferSubmitResult::Nothing;
    const CommandResult done = commands::submitOffer(*m_talks, terms(), &result);
    // The manager hears what became of it: submitted with the day of his answer, signed, or turned down.
    QString told = done ? m_talks->submittedText(result) : done.reason;
    if (!done) {
        showMessageDialog(tr("Attention!"), told, tr("Ok"));
        return;
    }
    // A turned-down offer also says what caps the salary, and the talks stay on view for another try.
    if (result == OfferSubmitResult::Declined) {
        const QString ceiling = offerSalaryCeilingNote(*m_talks);
        if (!ceiling.isEmpty())
            told += QStringLiteral("<br><br>") + ceiling;
        updateScreen();
        showMessageDialog(tr("Attention!"), told, tr("Ok"));
        return;
    }
    if (!told.isEmpty())
        showMessageDialog(tr("Contract Offer"), told, tr("Ok"));
    emit openBackSlot();
}

void ContractOfferScreen::SubmitOfferSheetSlot()
{
    if (!m_talks || !m_talks->offer() || !m_talks->league())
        return;
    askQuestion(15, offerSheetQuestion(*m_talks));
}

void ContractOfferScreen::MatchOfferSheetSlot()
{
    if (!m_talks)
        return;
    // No sheet waits any more: he is told so and the talks stay on view.
    const CommandResult matched = commands::matchOfferSheet(*m_talks);
    if (!matched) {
        showMessageDialog(tr("Attention!"), matched.reason, tr("Ok"));
        return;
    }
    openScreen(ScreenRequest::home());
}

// Nothing on the screen cancels the talks or resets the widgets; both stay for the command table's sake.
void ContractOfferScreen::CancelSlot() {}

void ContractOfferScreen::ResetChanges()
{
    if (m_talks)
        setTerms(m_talks->termsFromOffer());
}
