// CreateManagerDialog: construction, the page flow, the refresh of the pages and the OK that runs the game initialisation.
#include "ui/dialogs/create_manager_dialog.h"

#include "app/dialogs/dialog_geometry.h"
#include "database/database.h"
#include "newgame/manager_model.h"
#include "ui/dialogs/manager_dialog_lists.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/text_inputs.h"
#include "world/name_table.h"
#include "world/personal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAction>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

CreateManagerDialog::CreateManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button)
    : ManagerSetupDialog(parent, 750, 745, title, displayText, ok_button, cancel_button, help_button)
{
    m_panel->setGraphicsEffect(makeDropShadow());
    // The model starts the manager: earlier human managers lose their flag, the new record joins the staff
    // list, both "Custom" templates apply and a selected historical challenge chooses its club.
    m_model = std::make_unique<ManagerModel>();

    challengePage = new QLabel(m_panel);
    challengePage->setGeometry(0, 0, 750, 745);
    personalPage = new QLabel(m_panel);
    personalPage->setGeometry(0, 0, 750, 695);
    personalPage->hide();
    buildChallengePage();
    buildPersonalPage();

    expansionPage = new QLabel(m_panel);
    expansionPage->setGeometry(0, 0, 750, 745);
    expansionPage->hide();
    buildExpansionPage();
    newsPage = new QLabel(m_panel);
    newsPage->setGeometry(0, 0, 750, 645);
    newsPage->hide();
    buildNewsPage();
    ratingsPage = new QLabel(m_panel);
    ratingsPage->setGeometry(0, 0, 750, 645);
    ratingsPage->hide();
    buildRatingsPage();
    change_gm_template(0);
    change_coach_template(0);

    teamButton->setText(m_model->teamButtonText());
    change_rep_combo();
    if (m_model->teamChoiceLocked())
        teamButton->setEnabled(false);
    // BACK stands left of OK, in CANCEL's grey.
    backButton = new QPushButton(tr("BACK"), m_panel);
    backButton->setObjectName(QStringLiteral("dialog_button_back"));
    const QRect ok = dialogOkButtonRect(750, 745, !cancel_button.isEmpty());
    backButton->setGeometry(ok.left() - 10 - 97, ok.top(), 97, ok.height());
    backButton->setAutoDefault(false);
    connect(backButton, &QPushButton::clicked, this, &CreateManagerDialog::backSlot);
    backButton->hide();

    // The page that is shown lies above the others (and above the base dialog's OK on the full-size pages).
    challengePage->raise();
}

CreateManagerDialog::~CreateManagerDialog() = default;

void CreateManagerDialog::saveChanges(bool updateDialog)
{
    if (!m_model->manager())
        return;
    ManagerModel::PersonalEntries& e = m_model->entries;
    e.firstName = findChild<LineEditYellow*>(QStringLiteral("_FirstName"))->text();
    e.lastName = findChild<LineEditYellow*>(QStringLiteral("_LastName"))->text();
    e.nickName = findChild<LineEditYellow*>(QStringLiteral("_NickName"))->text();
    e.nation = uint16_t(findChild<ComboBoxYellow*>(QStringLiteral("_NationCombo"))->currentData().toUInt());
    e.secondNation = uint16_t(findChild<ComboBoxYellow*>(QStringLiteral("_NationCombo2"))->currentData().toUInt());
    e.city = findChild<LineEditYellow*>(QStringLiteral("_City"))->text();
    e.job = jobCombo->currentIndex() <= 0 ? 0 : 1;
    m_model->saveChanges();
    // Refused names stay in their fields as typed, to be mended; OK says why.
    if (updateDialog && m_model->namesProblem().isEmpty())
        this->updateDialog();
}

void CreateManagerDialog::updateDialog()
{
    const CPersonal* manager = m_model->manager();
    updateBackButton();
    switch (m_model->page()) {
    case ManagerModel::PersonalPage: {
        challengePage->hide();
        expansionPage->hide();
        newsPage->hide();
        ratingsPage->hide();
        personalPage->show();
        personalPage->raise();
        if (!manager)
            return;
        m_model->loadEntries();
        const ManagerModel::PersonalEntries& e = m_model->entries;
        findChild<LineEditYellow*>(QStringLiteral("_FirstName"))->setText(e.firstName);
        findChild<LineEditYellow*>(QStringLiteral("_LastName"))->setText(e.lastName);
        findChild<LineEditYellow*>(QStringLiteral("_NickName"))->setText(e.nickName);
        auto* nation = findChild<ComboBoxYellow*>(QStringLiteral("_NationCombo"));
        nation->setCurrentIndex(nation->findData(uint(e.nation)));
        auto* nation2 = findChild<ComboBoxYellow*>(QStringLiteral("_NationCombo2"));
        nation2->setCurrentIndex(nation2->findData(uint(e.secondNation)));
        fillDateCombos();
        change_rep_combo();
        jobCombo->setCurrentIndex(e.job == 0 ? 0 : 1);
        teamButton->setText(m_model->teamButtonText());
        break;
    }
    case ManagerModel::ExpansionPage:
        personalPage->hide();
        newsPage->hide();
        expansionPage->show();
        expansionPage->raise();
        break;
    case ManagerModel::NewsPage:
        showNewsPage();
        break;
    case ManagerModel::RatingsPage:
        showRatingsPage();
        break;
    case ManagerModel::ChallengePage:
        break;
    }
    backButton->raise();
}

void CreateManagerDialog::updateBackButton()
{
    const ManagerModel::Page page = m_model->page();
    backButton->setVisible(page != ManagerModel::ChallengePage && page != ManagerModel::PersonalPage);
}

void CreateManagerDialog::backSlot()
{
    if (m_running || !m_model->back())
        return;
    updateDialog();
}

void CreateManagerDialog::okReactionSlot()
{
    if (m_running)
        return;
    // The personal page's choices reach the record before the flow decides on them (the expansion club, the
    // job that the templates read).
    if (m_model->page() == ManagerModel::PersonalPage) {
        saveChanges(false);
        // A name that would show as another stays on the page, with its reason.
        if (!m_model->namesProblem().isEmpty()) {
            emit openMessageDialogLong(tr("Error!"), m_model->namesProblem(), tr("OK"), QString(), QString());
            return;
        }
    }
    if (m_model->next()) {
        startGame();
        return;
    }
    updateDialog();
}

void CreateManagerDialog::UseChallengeMode()
{
    m_model->challengeMode = true;
    okReactionSlot();
}

void CreateManagerDialog::ReDraftSlot()
{
    m_model->reDraft = true;
    okReactionSlot();
}

void CreateManagerDialog::startGame()
{
    m_running = true;
    QPointer<CreateManagerDialog> self(this);
    GameInitRequest request;
    request.managerIndex = m_model->managerIndex();
    request.newJobTeam = m_model->teamId();
    request.offensivePreference = uint16_t(qMax(0, offensivePreferenceCombo->currentIndex()));
    request.physicalPreference = uint16_t(qMax(0, physicalPreferenceCombo->currentIndex()));
    request.reDraft = m_model->reDraft;
    request.careerRestart = m_model->careerRestart();
    request.saveChanges = [self]() {
        if (self)
            self->saveChanges(false);
    };
    const GameInitResult result = initialiseGame(this, request, m_prepared);
    if (!self)
        return;
    m_running = false;
    m_prepared = result.prepared;
    if (m_prepared && !result.saved)
        lockAfterPreparation(m_panel);
    // A game that is not on disk stays here: the initialiser has told the user why.
    if (result.saved)
        emit closeAddManagerDialog();
}
