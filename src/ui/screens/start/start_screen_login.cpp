// StartScreen: the login strip of the online account: its controls, its three views and their slots.
#include "ui/screens/start/start_screen.h"

#include "app/start/online_account.h"
#include "app/start/start_screen_rules.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"
#include "platform/platform.h"
#include "services/online_backend.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/text_inputs.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Builds the account strip and switches it between not connected, logged out and logged in.
// buildLoginStrip creates its controls hidden and ends with OnlineBackendConnectedSlot, which
// reads the backend's state and shows the controls of one view. The login and logout slots only
// pass the request to the backend; the view changes when OnlineBackendConnectedSlot runs again.
// Without a backend no control is created, so the slots test the backend or a control's pointer
// before they go on.
QLabel* childLabel(QWidget* parent, const char* name, const QRect& box)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(box);
    label->hide();
    return label;
}

// A label holding a line edit of the same object name, 30 pixels in.
LineEdit* labelledEdit(QWidget* parent, const char* name, const QRect& box, QLabel*& label)
{
    // The label goes back to the caller because it is what gets shown and hidden; the edit is its
    // child and follows it.
    label = childLabel(parent, name, box);
    auto* edit = new LineEdit(label);
    edit->setObjectName(QLatin1String(name));
    // A box 180 wide leaves an edit 150 wide, from 30 to 180 inside the label.
    edit->setGeometry(30, 0, box.width() - 30, box.height());
    return edit;
}

}  // namespace

void StartScreen::buildLoginStrip()
{
    if (!ONLINE_BACKEND)
        return;  // without the online account there is no strip
    // Every position counts back from this width, read once, so the screen needs its width before
    // the strip is built. With a width of 1000 the login button runs from 640 to 790.
    const int w = width();
    m_connectionInfo = childLabel(m_top, "connection_info", QRect(w - 345, 9, 340, 27));
    m_connectionInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Logout and profile lie over the place of the register and login buttons: logout covers w -
    // 125 to w - 5, register w - 185 to w - 5. The two sets must therefore never be visible
    // together.
    m_logoutButton = new QPushButton(tr("Logout"), m_top);
    m_logoutButton->setObjectName(QStringLiteral("login_button"));
    m_logoutButton->setGeometry(w - 125, 9, 120, 37);
    m_logoutButton->setToolTip(tr("Click here to log out."));
    m_logoutButton->hide();
    connect(m_logoutButton, &QPushButton::clicked, this, &StartScreen::LogoutSlot);

    m_profileButton = new QPushButton(m_top);
    m_profileButton->setObjectName(QStringLiteral("login_button"));
    m_profileButton->setGeometry(w - 315, 9, 180, 37);
    m_profileButton->setToolTip(tr("Click here to open your profile."));
    m_profileButton->hide();
    connect(m_profileButton, &QPushButton::clicked, this, &StartScreen::ProfileSlot);

    m_registerButton = new StartScreenSmallButton(m_top);
    m_registerButton->setObjectName(QStringLiteral("register_button"));
    m_registerButton->setGeometry(w - 185, 9, 180, 27);
    m_registerButton->setFlat(true);
    m_registerButton->setCursor(Qt::PointingHandCursor);
    m_registerButton->hide();
    QLabel* icon = childLabel(m_registerButton, "start_screen_register_icon", QRect(4, 4, 20, 21));
    // Without an application data folder the path is empty and the pixmap null; the icon label
    // then stays blank and the button works all the same.
    const QPixmap picture(baseFolder(DUDA_APP_DATA).isEmpty() ? QString()
                                                              : skinPath() + QStringLiteral("register_icon.png"));
    if (!picture.isNull()) {
        icon->setPixmap(picture);
        icon->setScaledContents(true);
    }
    // childLabel hides what it makes, and a child hidden by its own call stays hidden when its
    // parent appears, so the icon and the text each need their own show().
    icon->show();
    // Both hover slots look this label up by its object name; a new name has to be changed there
    // too.
    QLabel* text = childLabel(m_registerButton, "register_button_text", QRect(30, 0, 150, 27));
    text->setText(tr("New user? Register"));
    text->setStyleSheet(startCaptionStyle(StartCaption::RegisterLink, false));
    text->show();
    connect(m_registerButton, &QPushButton::clicked, this, &StartScreen::registrationAsked);
    connect(m_registerButton, &StartScreenSmallButton::hovered, this, &StartScreen::changeRegisterButtonStyle);
    connect(m_registerButton, &StartScreenSmallButton::removed, this, &StartScreen::clearRegisterButtonStyle);

    m_loginButton = new QPushButton(tr("Login"), m_top);
    m_loginButton->setObjectName(QStringLiteral("login_button"));
    m_loginButton->setGeometry(w - 360, 9, 150, 37);
    m_loginButton->hide();
    connect(m_loginButton, &QPushButton::clicked, this, &StartScreen::LoginSlot);

    m_rememberMe = new CheckBoxYellow(m_top);
    m_rememberMe->setObjectName(QStringLiteral("startscreen_checkbox"));
    m_rememberMe->setGeometry(w - 390, 11, 20, 27);
    m_rememberMe->setToolTip(tr("Remember me"));
    m_rememberMe->setChecked(false);
    m_rememberMe->hide();
    connect(m_rememberMe, &CheckBoxYellow::stateChanged, this, &StartScreen::RememberMeSlot);

    // From left to right the logged-out view reads user name, password, check box, login,
    // register, although the controls are created in another order.
    m_passwordEdit = labelledEdit(m_top, "_LoginPassword", QRect(w - 585, 11, 180, 27), m_passwordLabel);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setPlaceholderText(tr("Password"));
    m_userEdit = labelledEdit(m_top, "_LoginUser", QRect(w - 775, 11, 180, 27), m_userLabel);
    m_userEdit->setPlaceholderText(tr("User name"));
    // Enter in the password field does the same as a click on the login button; the user name
    // field has no such connection.
    connect(m_passwordEdit, &LineEdit::returnPressed, this, &StartScreen::LoginSlot);

    // The service's answers the user should read, under the strip at its right end.
    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("login_outcome"));
    // The strip's lowest control ends at 9 + 37 = 46, so a top of 52 keeps the text clear of it.
    m_outcome->setGeometry(w - 775, 52, 770, 40);
    m_outcome->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_outcome->setWordWrap(true);
    m_outcome->hide();

    // Must stay last: the slot reaches for every control made above.
    OnlineBackendConnectedSlot();
}

void StartScreen::OnlineBackendConnectedSlot()
{
    // The connection label doubles as the sign that the strip was built; once it exists, the other
    // controls need no test of their own here.
    if (!m_connectionInfo || !ONLINE_BACKEND)
        return;
    const LoginPanelState state = loginPanelState(ONLINE_BACKEND->isConnecting(), ONLINE_BACKEND->isAvailable(),
                                                  ONLINE_BACKEND->isAuthenticated());
    const bool loggedOut = state.view == LoginPanelView::LoggedOut;
    const bool loggedIn = state.view == LoginPanelView::LoggedIn;
    m_connectionInfo->setText(state.status);
    m_connectionInfo->setVisible(state.view == LoginPanelView::NotConnected);
    // The two line edits are missing from the list on purpose: they appear and vanish with the
    // labels that hold them.
    for (QWidget* control : std::initializer_list<QWidget*>{m_registerButton, m_loginButton, m_rememberMe,
                                                            m_userLabel, m_passwordLabel})
        control->setVisible(loggedOut);
    if (loggedIn) {
        m_profileButton->setText(ONLINE_BACKEND->displayName());
        showOnlineOutcome(QString());  // an earlier refusal no longer applies
    }
    m_profileButton->setVisible(loggedIn);
    m_logoutButton->setVisible(loggedIn);
}

void StartScreen::LoginSlot()
{
    // The edit is null when the strip was never built, and the password field and check box exist
    // exactly when it does.
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAvailable() || !m_userEdit)
        return;
    // The user name loses only its outer blanks; the password goes exactly as typed.
    ONLINE_BACKEND->login(m_userEdit->text().trimmed(), m_passwordEdit->text(), m_rememberMe->isChecked());
}

void StartScreen::LogoutSlot()
{
    if (ONLINE_BACKEND)
        ONLINE_BACKEND->logout(false);
}

void StartScreen::ProfileSlot()
{
    if (!ONLINE_BACKEND || !ONLINE_BACKEND->isAuthenticated())
        return;
    // An empty address means there is no page to open, and the click then does nothing.
    const QUrl address = onlineProfileAddress(onlineProfileBase(), ONLINE_BACKEND->displayName());
    if (!address.isEmpty())
        platform::openUrl(address);
}

// A toggle needs no work: LoginSlot reads the box at the moment of the login.
void StartScreen::RememberMeSlot(int) {}

void StartScreen::changeRegisterButtonStyle()
{
    // sender() is set only while a signal is being delivered; called directly, this slot finds no
    // button and does nothing.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (QLabel* text = button ? button->findChild<QLabel*>(QStringLiteral("register_button_text")) : nullptr)
        text->setStyleSheet(startCaptionStyle(StartCaption::RegisterLink, true));
}

void StartScreen::clearRegisterButtonStyle()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (QLabel* text = button ? button->findChild<QLabel*>(QStringLiteral("register_button_text")) : nullptr)
        text->setStyleSheet(startCaptionStyle(StartCaption::RegisterLink, false));
}

// An empty text hides the label, which is how an earlier message is taken away. Before the strip
// is built the text is dropped.
void StartScreen::showOnlineOutcome(QString text)
{
    if (!m_outcome)
        return;
    m_outcome->setText(text);
    m_outcome->setVisible(!text.isEmpty());
    // The label is a child of the screen itself, so it is lifted above its siblings to keep them
    // from covering the message.
    m_outcome->raise();
}
