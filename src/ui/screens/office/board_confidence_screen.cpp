// BoardConfidenceScreen: the three boxes, their rows and bars, filled from the core's owner confidence figures.
#include "ui/screens/office/board_confidence_screen.h"

#include "app/office/board_confidence.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "foundation/skin_paths.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/world_state.h"
#include "ui/screens/team/team_panels.h"
#include "ui/skin_images.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QLabel>

namespace {

QLabel* rowLabel(QWidget* box, bool shaded, const QString& name, const QRect& geometry, const QString& text = QString())
{
    QLabel* label = shaded ? static_cast<QLabel*>(new BoxAlternateRowLabel(box))
                           : static_cast<QLabel*>(new BoxRowLabel(box));
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

QLabel* plainLabel(QWidget* box, const QString& name, const QRect& geometry, const QString& text = QString())
{
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

QString barStyle(const QString& barName)
{
    return QStringLiteral("QLabel { \tborder-image: url(%1images/%2.png) strech; }").arg(skinPath(), barName);
}

void setText(QWidget* screen, const char* name, const QString& text)
{
    if (auto* label = screen->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
}

}  // namespace

BoardConfidenceScreen::BoardConfidenceScreen(QWidget* parent) : ScreenBase(parent, kBoardConfidenceScreenId)
{
    m_staffId = g_SelectedStaffId;
    buildWidgets();
    updateScreen();
}

BoardConfidenceScreen::BoardConfidenceScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kBoardConfidenceScreenId)
{
    m_staffId = historyInt(entry, 0, -1);
    buildWidgets();
    updateScreen();
}

BoardConfidenceScreen::~BoardConfidenceScreen() = default;

void BoardConfidenceScreen::saveHistoryState()
{
    pushScreenHistory({m_staffId}, kBoardConfidenceScreenId);
}

void BoardConfidenceScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_contract = new BackgroundLabel(this, tr("YOUR CONTRACT"));
    m_owner = new BackgroundLabel(this, tr("TEAMOWNER"));
    m_security = new BackgroundLabel(this, tr("JOB SECURITY"));
    layoutBoxes();

    const struct
    {
        int y;
        const char* caption;
        const char* value;
    } contractRows[] = {{35, "Team", "_Team"}, {55, "Salary", "_Salary"}, {75, "Contract Expiry", "_SignedThrough"}};
    int L = int(m_contract->width() * 0.4);
    int V = int(m_contract->width() * 0.6);
    for (const auto& r : contractRows) {
        const bool shaded = (r.y / 20) % 2 == 1;
        rowLabel(m_contract, shaded, QString(), QRect(0, r.y, L, 20), tr(r.caption));
        rowLabel(m_contract, shaded, QLatin1String(r.value), QRect(L, r.y, V, 20));
    }

    L = int(m_owner->width() * 0.4);
    V = int(m_owner->width() * 0.6);
    const struct
    {
        int y;
        const char* caption;
        const char* value;
    } ownerRows[] = {{35, "Name", "_Name"},          {55, "Age", "_Age"},   {75, "Date of Birth", "_DateOfBirth"},
                     {95, "City of Birth", "_City"}, {115, "Nationality", nullptr}, {135, "Job", "_Job"},
                     {155, "Reputation", "_NatPop"}, {175, "Patience", nullptr}};
    for (const auto& r : ownerRows) {
        const bool shaded = (r.y / 20) % 2 == 1;
        rowLabel(m_owner, shaded, QString(), QRect(0, r.y, L, 20), tr(r.caption));
        if (r.value) {
            rowLabel(m_owner, shaded, QLatin1String(r.value), QRect(L, r.y, V, 20));
        } else if (r.y == 115) {
            rowLabel(m_owner, shaded, QStringLiteral("_Nation"), QRect(L, r.y, 25, 20))->setScaledContents(true);
            rowLabel(m_owner, shaded, QStringLiteral("_NationInfo"), QRect(L + 25, r.y, V - 25, 20));
        } else {
            // The number and its bar lie on the row's value field; the bar starts right of the number.
            QLabel* row = rowLabel(m_owner, shaded, QString(), QRect(L, r.y, V, 20));
            plainLabel(row, QStringLiteral("_Box2Digit2"), QRect(0, 0, 35, 20))->setAlignment(Qt::AlignCenter);
            QLabel* background = plainLabel(row, QStringLiteral("_Box2BarBg2"), QRect(40, 2, V - 50, 16));
            background->setScaledContents(true);
            plainLabel(background, QStringLiteral("_Box2Rating2"), QRect(0, 0, V - 50, 16))->setScaledContents(true);
        }
    }

    rowLabel(m_security, true, QString(), QRect(0, 35, L, 20), tr("Season Objective"));
    rowLabel(m_security, true, QStringLiteral("_SeasonObjective"), QRect(L, 35, V, 20));
    rowLabel(m_security, false, QString(), QRect(0, 55, L, 20), tr("Job Security"));
    QLabel* security = rowLabel(m_security, false, QString(), QRect(L, 55, V, 20));
    plainLabel(security, QString(), QRect(5, 0, 15, 20), tr("-"));
    QLabel* background = plainLabel(security, QStringLiteral("_Box3BarBg1"), QRect(20, 2, V - 40, 16));
    background->setScaledContents(true);
    plainLabel(background, QStringLiteral("_Box3Rating1"), QRect(0, 0, V - 40, 16))->setScaledContents(true);
    plainLabel(security, QString(), QRect(V - 20, 0, 15, 20), tr("+"));
}

void BoardConfidenceScreen::layoutBoxes()
{
    const int W = width();
    const int H = height();
    m_contract->setGeometry(5, 5, W / 3, H / 4);
    m_owner->setGeometry(5, m_contract->height() + 10, W / 3, H - m_contract->height() - 15);
    m_security->setGeometry(m_owner->width() + 10, 5, W / 3, m_contract->height());
    for (BackgroundLabel* box : {m_contract, m_owner, m_security})
        fitPanelTitle(box);
}

void BoardConfidenceScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (m_contract)
        layoutBoxes();
}

void BoardConfidenceScreen::updateScreen()
{
    const int year = g_WorldState ? g_WorldState->current_year : 0;
    const BoardConfidenceSheet sheet = boardConfidenceSheet(CPersonal::get(g_CurrentManagerIndex), year);
    setText(this, "_Team", sheet.team);
    setText(this, "_Salary", sheet.salary);
    setText(this, "_SignedThrough", sheet.signedThrough);
    setText(this, "_Name", sheet.name);
    setText(this, "_Age", sheet.age);
    setText(this, "_DateOfBirth", sheet.dateOfBirth);
    setText(this, "_City", sheet.city);
    if (auto* flag = findChild<QLabel*>(QStringLiteral("_Nation"))) {
        const Nation* nation = sheet.nation >= 0 ? Nation::get(sheet.nation) : nullptr;
        if (nation)
            flag->setPixmap(nation->GetFlag());
        else
            flag->setText(tr("-"));
    }
    setText(this, "_NationInfo", sheet.nationInfo);
    setText(this, "_Job", sheet.job);
    setText(this, "_NatPop", sheet.reputation);
    setText(this, "_SeasonObjective", sheet.seasonObjective);

    const QPixmap background = skinImage(QStringLiteral("rating_bar_bg.png"));
    const auto bar = [this, &background](const char* bgName, const char* barName, const QString& picture) {
        if (auto* bg = findChild<QLabel*>(QLatin1String(bgName))) {
            bg->setPixmap(background);
            bg->show();
        }
        if (auto* label = findChild<QLabel*>(QLatin1String(barName))) {
            label->setStyleSheet(picture.isEmpty() ? QString() : barStyle(picture));
            label->setVisible(!picture.isEmpty());
        }
    };
    bar("_Box3BarBg1", "_Box3Rating1", sheet.securityBar);
    bar("_Box2BarBg2", "_Box2Rating2", sheet.patienceBar);
    if (auto* digit = findChild<QLabel*>(QStringLiteral("_Box2Digit2"))) {
        digit->setText(sheet.patience);
        digit->show();
    }
}
