// CreateManagerDialog: the ratings page: preferences, templates, the two point pools and the "+" and "-" of every rating.
#include "ui/dialogs/create_manager_dialog.h"

#include "newgame/manager_model.h"
#include "ui/dialogs/manager_dialog_lists.h"
#include "ui/widgets/combo_boxes.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <utility>

namespace
{
// A row label; a name makes it a value label found again by that name.
QLabel* rowLabel(QWidget* parent, const QString& text, const QRect& geometry, const char* name = nullptr)
{
    QLabel* label = makeRowLabel(parent, text, RowLook::Row, geometry);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

// Builds the page once with blank value labels; the numbers arrive later through
// refreshRatingLabels, which finds the labels by the object names given here. The page therefore
// has to be built before showRatingsPage or a template slot runs, and a renamed label has to be
// renamed on both sides.
void CreateManagerDialog::buildRatingsPage()
{
    QWidget* page = ratingsPage;
    QLabel* intro = makeRowLabel(page, QString(), RowLook::AlternateRow, QRect(45, 70, 660, 70));
    intro->setWordWrap(true);
    intro->setText(
        tr("You start with low reputation and experience. Your goal is to improve both over the years by meeting the "
           "goals set for each season. After each season you will get a season score, which will raise your "
           "reputation and also give you more skill points to further improve your ratings. Hover over the rating "
           "names to see descriptions of what they represent and affect."));

    // The items go in before the caller picks an index, because an index set on an empty combo box
    // does not stick. The popup height is a minimum for the open list, independent of the 22-pixel
    // closed box.
    auto combo = [page](const QRect& geometry, const QStringList& items, int popupHeight, const char* name) {
        auto* box = new ComboBoxYellow(page);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        box->addItems(items);
        box->view()->setMinimumHeight(popupHeight);
        return box;
    };
    rowLabel(page, tr("Offensive Preference"), QRect(55, 160, 150, 22));
    offensivePreferenceCombo = combo(QRect(215, 160, 150, 22), offensivePreferenceItems(), 130, "_OffensivePreference");
    offensivePreferenceCombo->setCurrentIndex(2);
    rowLabel(page, tr("Physical Preference"), QRect(55, 192, 150, 22));
    physicalPreferenceCombo = combo(QRect(215, 192, 150, 22), physicalPreferenceItems(), 130, "_PhysicalPreference");
    physicalPreferenceCombo->setCurrentIndex(2);

    // Names are appended in template order, so a combo row is also the index into gmTemplates() or
    // coachTemplates() that the two template slots use with at().
    QStringList gmNames, coachNames;
    for (const ManagerTemplate& t : gmTemplates())
        gmNames.append(tr(t.name));
    for (const ManagerTemplate& t : coachTemplates())
        coachNames.append(tr(t.name));
    rowLabel(page, tr("GM Templates"), QRect(390, 160, 150, 22));
    gmTemplateCombo = combo(QRect(550, 160, 150, 22), gmNames, 130, "_GmTemplate");
    rowLabel(page, tr("Coach Templates"), QRect(390, 192, 150, 22));
    coachTemplateCombo = combo(QRect(550, 192, 150, 22), coachNames, 195, "_CoachTemplate");
    // activated fires for a choice made by the user, not for setCurrentIndex. The template slots
    // can therefore set the combos themselves without calling each other or themselves again, and
    // picking the same template a second time applies it afresh.
    connect(gmTemplateCombo, qOverload<int>(&ComboBoxYellow::activated), this,
            &CreateManagerDialog::change_gm_template);
    connect(coachTemplateCombo, qOverload<int>(&ComboBoxYellow::activated), this,
            &CreateManagerDialog::change_coach_template);

    for (const auto& subject : {std::make_pair(tr("GM / GENERAL RATINGS"), 55), std::make_pair(tr("HEAD COACH RATINGS"), 385)}) {
        auto* header = new QLabel(subject.first, page);
        header->setObjectName(QStringLiteral("subject_label"));
        header->setGeometry(subject.second, 234, 300, 22);
    }
    rowLabel(page, tr("Available Points"), QRect(55, 271, 150, 22));
    rowLabel(page, QString(), QRect(215, 271, 60, 22), "_gmpoints")->setAlignment(Qt::AlignCenter);
    rowLabel(page, tr("Available Points"), QRect(385, 271, 175, 22));
    rowLabel(page, QString(), QRect(570, 271, 60, 22), "_coachpoints")->setAlignment(Qt::AlignCenter);

    // Each column counts its own rows, so the table may mix GM and coach ratings without leaving
    // gaps: the first GM rating sits at y 298, the third at 298 + 23 * 2 = 344, whatever coach
    // ratings lie between them.
    int gmRow = 0, coachRow = 0;
    for (int r = 0; r < kManagerRatingCount; ++r) {
        const ManagerRatingInfo& info = managerRatingTable().at(r);
        const int y = 298 + 23 * (info.gm ? gmRow++ : coachRow++);
        const int nameX = info.gm ? 55 : 385;
        const int valueX = info.gm ? 215 : 570;
        // The rating is "Coaching Defense" on every other page of the manager and his staff; the set-up's own key
        // stays for the translations, its English reads as the others do.
        QString caption = tr(info.name);
        // The comparison is made after tr(), so a caption that a translation has changed passes
        // through untouched.
        if (caption == QLatin1String("Coaching Defencemen"))
            caption = QStringLiteral("Coaching Defense");
        QLabel* name = rowLabel(page, caption, QRect(nameX, y, info.gm ? 150 : 175, 22));
        name->setToolTip(tr(info.tooltip));
        rowLabel(page, QString(), QRect(valueX, y, 60, 22), info.objectName)->setAlignment(Qt::AlignCenter);
        // The buttons overlap the value label by 10 pixels on either side: with valueX 215 the
        // label spans 215 to 275, "-" 205 to 225 and "+" 265 to 285. They are created after the
        // label and so lie on top of it, while the centred number stays clear between them.
        auto* minus = new QPushButton(QStringLiteral("-"), page);
        minus->setObjectName(QStringLiteral("sub") + QLatin1String(info.objectName));
        minus->setGeometry(valueX - 10, y, 20, 22);
        // The row number is captured by value and later cast to ManagerRating, whereas the label
        // shows info.rating. The table has to stay in the order of that enum, or a button would
        // change a different rating from the one beside it.
        connect(minus, &QPushButton::clicked, this, [this, r] { lowerRating(r); });
        auto* plus = new QPushButton(QStringLiteral("+"), page);
        plus->setObjectName(QStringLiteral("add") + QLatin1String(info.objectName));
        plus->setGeometry(valueX + 50, y, 20, 22);
        connect(plus, &QPushButton::clicked, this, [this, r] { raiseRating(r); });
    }

    auto templateLabel = [page](const QRect& geometry) {
        auto* label = new QLabel(page);
        label->setGeometry(geometry);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    // These four labels stay empty until a template is chosen; the change slots fill them.
    gmTemplateName = templateLabel(QRect(55, 545, 300, 22));
    gmTemplateText = templateLabel(QRect(55, 572, 300, 125));
    coachTemplateName = templateLabel(QRect(390, 545, 300, 22));
    coachTemplateText = templateLabel(QRect(390, 572, 300, 125));
}

void CreateManagerDialog::showRatingsPage()
{
    personalPage->hide();
    expansionPage->hide();
    newsPage->hide();
    ratingsPage->show();
    // Runs on each showing of the page, before the labels are read from the model.
    m_model->subscribeNews();
    refreshRatingLabels();
}

// Copies both pools and the whole rating table from the model to the labels. Each lookup expects
// its label to exist, so a new entry in managerRatingTable() needs a value label of the same
// object name on the page.
void CreateManagerDialog::refreshRatingLabels()
{
    findChild<QLabel*>(QStringLiteral("_gmpoints"))->setNum(int(m_model->gmPoints));
    findChild<QLabel*>(QStringLiteral("_coachpoints"))->setNum(int(m_model->coachPoints));
    for (const ManagerRatingInfo& info : managerRatingTable())
        findChild<QLabel*>(QLatin1String(info.objectName))->setNum(int(m_model->rating(info.rating)));
}

// The model decides whether the step is possible; when it returns false nothing is redrawn. The
// argument is the table row captured by the button.
void CreateManagerDialog::raiseRating(int rating)
{
    if (m_model->raise(static_cast<ManagerRating>(rating)))
        updateDialog();
}

void CreateManagerDialog::lowerRating(int rating)
{
    if (m_model->lower(static_cast<ManagerRating>(rating)))
        updateDialog();
}

void CreateManagerDialog::change_gm_template(int val)
{
    // The combos' own choice is what a template that leaves the preferences alone keeps.
    m_model->offensivePreference = uint16_t(qMax(0, offensivePreferenceCombo->currentIndex()));
    // A combo box without a selection reports -1, which would turn into 65535 as uint16_t; qMax
    // makes it 0 instead.
    m_model->physicalPreference = uint16_t(qMax(0, physicalPreferenceCombo->currentIndex()));
    m_model->applyGmTemplate(val);
    // Read back after the template was applied, so the combos show the template's preferences if
    // it set them and otherwise the values stored just above.
    offensivePreferenceCombo->setCurrentIndex(m_model->offensivePreference);
    physicalPreferenceCombo->setCurrentIndex(m_model->physicalPreference);
    // Guards the at() calls below. An index outside the list still reaches the model and the
    // refresh, but leaves the combo and the template texts as they were.
    if (val >= 0 && val < gmTemplates().size()) {
        gmTemplateCombo->setCurrentIndex(val);
        gmTemplateName->setText(tr("Selected Template: ") + tr(gmTemplates().at(val).name));
        gmTemplateText->setText(tr(gmTemplates().at(val).description));
    }
    refreshRatingLabels();
}

// Works as change_gm_template does, on the coach list. Both slots write the same two preferences,
// so when both templates set them the one chosen last wins.
void CreateManagerDialog::change_coach_template(int val)
{
    // The combos are copied to the model first because choosing a preference has no slot connected
    // on this page; without this step the call below could put an older value back into the combo.
    m_model->offensivePreference = uint16_t(qMax(0, offensivePreferenceCombo->currentIndex()));
    m_model->physicalPreference = uint16_t(qMax(0, physicalPreferenceCombo->currentIndex()));
    m_model->applyCoachTemplate(val);
    offensivePreferenceCombo->setCurrentIndex(m_model->offensivePreference);
    physicalPreferenceCombo->setCurrentIndex(m_model->physicalPreference);
    if (val >= 0 && val < coachTemplates().size()) {
        coachTemplateCombo->setCurrentIndex(val);
        coachTemplateName->setText(tr("Selected Template: ") + tr(coachTemplates().at(val).name));
        coachTemplateText->setText(tr(coachTemplates().at(val).description));
    }
    refreshRatingLabels();
}
