// The program's input widgets: the keyboard-focus handover between them and BaseScreen, and their own behaviour.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "foundation/number_text.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/text_inputs.h"

#include <QtCore/QLocale>
#include <QtGui/QFocusEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Each test gets a BaseScreen, which holds the keyboard grab, and a form inside it on which the
// inputs are placed. The state under test is g_bInputHasFocus together with Qt's keyboard grabber.
// Both are global to the process, so the fixture resets the flag before and after each test. The
// base owns the form, and the form owns the inputs created on it.
class InputFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bInputHasFocus = false;
        base = std::make_unique<BaseScreen>(nullptr);
        base->setGeometry(0, 0, 800, 600);
        form = new QWidget(base.get());
        form->setGeometry(0, 0, 800, 600);
    }
    void TearDown() override
    {
        base.reset();
        // The flag is cleared after the widgets are gone, so nothing that happens during their
        // destruction can leave it set for the next test.
        g_bInputHasFocus = false;
    }
    // Delivers a focus event with a chosen reason but does not move the real focus. The handlers
    // can thus be tested without a shown or active window, and hasFocus() says nothing about these
    // calls.
    static void focus(QWidget* w, QEvent::Type type, Qt::FocusReason reason)
    {
        QFocusEvent event(type, reason);
        QCoreApplication::sendEvent(w, &event);
    }

    rkv_test::ConnectionGuard guard;
    std::unique_ptr<BaseScreen> base;
    QWidget* form = nullptr;
};

// Names the expected keyboard holder in a table row. The input does not exist yet when the table
// is written, so Input is turned into a widget when its case runs.
enum class Grabber
{
    Base,
    Nobody,
    Input
};

}  // namespace

TEST_F(InputFocus, BaseScreenHoldsTheKeyboardFromTheStart)
{
    EXPECT_EQ(QWidget::keyboardGrabber(), base.get());
    EXPECT_FALSE(g_bInputHasFocus);
}

TEST_F(InputFocus, FocusEventsMoveTheFlagAndTheGrab)
{
    using Make = std::function<QWidget*(QWidget*)>;
    // The rows hold factories and not widgets, so every case starts with a fresh input that
    // carries no state from an earlier one.
    const Make combo = [](QWidget* p) { return new ComboBox(p); };
    const Make yellowCombo = [](QWidget* p) { return new ComboBoxYellow(p); };
    const Make lineCombo = [](QWidget* p) { return new LineComboBox(p); };
    const Make line = [](QWidget* p) { return new LineEdit(p); };
    const Make yellowLine = [](QWidget* p) { return new LineEditYellow(p); };
    const Make text = [](QWidget* p) { return new TextEditFocus(p); };
    const Make spin = [](QWidget* p) { return new SpinBox(p); };
    const Make money = [](QWidget* p) { return new MoneySpinBox(p); };
    // A row describes one visit to an input: the reason for entering with the flag and grab
    // expected then, and the reason for leaving with the flag and grab expected after it.
    struct Case
    {
        const char* what;
        Make make;
        Qt::FocusReason in;
        bool flagIn;
        Grabber grabIn;
        Qt::FocusReason out;
        bool flagOut;
        Grabber grabOut;
    };
    // Line edits, text edits and combo boxes release the grab, so keys reach the widget with the
    // focus, while spin boxes grab the keyboard themselves. Some reasons do not count as typing: a
    // combo box entered by Tab and a line edit focused by window activation leave the flag off and
    // the grab with the base.
    const Case cases[] = {
        {"combo by mouse, left by mouse", combo, Qt::MouseFocusReason, true, Grabber::Nobody, Qt::MouseFocusReason,
         false, Grabber::Base},
        // Leaving a combo box with the Tab key gives the keys back at once.
        {"combo by mouse, left by Tab", combo, Qt::MouseFocusReason, true, Grabber::Nobody, Qt::TabFocusReason, false,
         Grabber::Base},
        {"yellow combo left by Tab", yellowCombo, Qt::MouseFocusReason, true, Grabber::Nobody,
         Qt::BacktabFocusReason, false, Grabber::Base},
        {"line combo left by a shortcut", lineCombo, Qt::MouseFocusReason, true, Grabber::Nobody,
         Qt::ShortcutFocusReason, false, Grabber::Base},
        // Its own list opening keeps the typing state.
        {"combo opening its list", combo, Qt::MouseFocusReason, true, Grabber::Nobody, Qt::PopupFocusReason, true,
         Grabber::Nobody},
        {"combo entered by Tab", combo, Qt::TabFocusReason, false, Grabber::Base, Qt::TabFocusReason, false,
         Grabber::Base},
        {"line edit by Tab", line, Qt::TabFocusReason, true, Grabber::Nobody, Qt::MouseFocusReason, false,
         Grabber::Base},
        {"yellow line edit, window switch", yellowLine, Qt::MouseFocusReason, true, Grabber::Nobody,
         Qt::ActiveWindowFocusReason, true, Grabber::Nobody},
        {"line edit on window activation", line, Qt::ActiveWindowFocusReason, false, Grabber::Base,
         Qt::ActiveWindowFocusReason, false, Grabber::Base},
        {"text edit", text, Qt::OtherFocusReason, true, Grabber::Nobody, Qt::TabFocusReason, false, Grabber::Base},
        {"spin box grabs itself", spin, Qt::MouseFocusReason, true, Grabber::Input, Qt::TabFocusReason, false,
         Grabber::Base},
        {"money spin box", money, Qt::TabFocusReason, true, Grabber::Input, Qt::MouseFocusReason, false,
         Grabber::Base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some rows end with the flag set and nobody grabbing, such as the combo box that opens
        // its list. The starting state is therefore restored for each case.
        base->grabKeyboard();
        g_bInputHasFocus = false;
        QWidget* input = c.make(form);
        const auto grabber = [&](Grabber g) -> QWidget* {
            return g == Grabber::Base ? base.get() : g == Grabber::Input ? input : nullptr;
        };
        focus(input, QEvent::FocusIn, c.in);
        EXPECT_EQ(g_bInputHasFocus, c.flagIn);
        EXPECT_EQ(QWidget::keyboardGrabber(), grabber(c.grabIn));
        focus(input, QEvent::FocusOut, c.out);
        EXPECT_EQ(g_bInputHasFocus, c.flagOut);
        EXPECT_EQ(QWidget::keyboardGrabber(), grabber(c.grabOut));
        delete input;
    }
}

TEST_F(InputFocus, FocusMovingFromASpinBoxToALineEditEndsInTyping)
{
    // A plain button first, so that the window's activation gives the focus to it and not to an input.
    auto* button = new QPushButton(form);
    button->setGeometry(10, 90, 100, 24);
    auto* spin = new SpinBox(form);
    auto* line = new LineEdit(form);
    spin->setGeometry(10, 10, 100, 24);
    line->setGeometry(10, 50, 100, 24);
    base->show();
    QApplication::setActiveWindow(base.get());
    // setFocus() takes effect at once only in an active window, so hasFocus() and the focus events
    // below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(base.get()));
    ASSERT_TRUE(button->hasFocus());
    EXPECT_FALSE(g_bInputHasFocus);
    spin->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_TRUE(g_bInputHasFocus);
    EXPECT_EQ(QWidget::keyboardGrabber(), spin);
    // Qt sends the focus-out to the spin box before the focus-in to the line edit. The first gives
    // the grab back to the base and clears the flag, and the second must set the flag and release
    // the grab again. If the line edit did not undo the first step, typed keys would go to the
    // base.
    line->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(line->hasFocus());
    EXPECT_TRUE(g_bInputHasFocus);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    // Focus going to a plain button gives the keys back.
    button->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(g_bInputHasFocus);
    EXPECT_EQ(QWidget::keyboardGrabber(), base.get());
}

TEST_F(InputFocus, TheTabKeyOutOfAComboBoxGivesTheKeysBack)
{
    // Tab follows the order of creation, so the combo box must be created between the two buttons
    // for the key to lead to the second one.
    auto* first = new QPushButton(form);
    auto* combo = new ComboBox(form);
    auto* after = new QPushButton(form);
    combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    first->setGeometry(10, 10, 100, 24);
    combo->setGeometry(10, 50, 100, 24);
    after->setGeometry(10, 90, 100, 24);
    base->show();
    QApplication::setActiveWindow(base.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(base.get()));
    combo->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(g_bInputHasFocus);
    // A real key press makes Qt move the focus itself, so the combo box receives the focus-out
    // with the reason Qt chooses and not one set by the test.
    QTest::keyClick(combo, Qt::Key_Tab);
    ASSERT_TRUE(after->hasFocus());
    EXPECT_FALSE(g_bInputHasFocus);
    EXPECT_EQ(QWidget::keyboardGrabber(), base.get());
}

TEST_F(InputFocus, AnInputWithoutBaseScreenOnlyMovesTheFlagAndItsOwnGrab)
{
    // A separate window with no BaseScreen among its parents, while the fixture's base still
    // exists and holds the grab.
    QWidget loose;
    auto* line = new LineEdit(&loose);
    auto* spin = new SpinBox(&loose);
    focus(line, QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_TRUE(g_bInputHasFocus);
    // A line edit needs no grab of its own, so the one held by the unrelated base stays where it
    // is, both now and after the focus leaves.
    EXPECT_EQ(QWidget::keyboardGrabber(), base.get());
    focus(line, QEvent::FocusOut, Qt::MouseFocusReason);
    EXPECT_FALSE(g_bInputHasFocus);
    EXPECT_EQ(QWidget::keyboardGrabber(), base.get());
    focus(spin, QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_EQ(QWidget::keyboardGrabber(), spin);
    focus(spin, QEvent::FocusOut, Qt::MouseFocusReason);
    EXPECT_FALSE(g_bInputHasFocus);
    // The spin box took the grab from the base. Qt does not return a released grab to its earlier
    // holder, and this input has no BaseScreen to hand it to, so nobody holds it.
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

TEST(InputWidgets, EachClassHasItsOwnNameForTheStyleSheet)
{
    rkv_test::ConnectionGuard guard;
    QWidget parent;
    const std::pair<QWidget*, const char*> widgets[] = {
        {new ComboBox(&parent), "ComboBox"},
        {new ComboBoxYellow(&parent), "ComboBoxYellow"},
        {new LineComboBox(&parent), "LineComboBox"},
        {new LineEdit(&parent), "LineEdit"},
        {new LineEditYellow(&parent), "LineEditYellow"},
        {new TextEditFocus(&parent), "TextEditFocus"},
        {new TextEdit(&parent), "TextEdit"},
        {new SpinBox(&parent), "SpinBox"},
        {new SpinBoxYellow(&parent), "SpinBoxYellow"},
        {new MoneySpinBox(&parent), "MoneySpinBox"},
        {new DoubleSpinBoxYellow(&parent), "DoubleSpinBoxYellow"},
        {new CheckBoxYellow(&parent), "CheckBoxYellow"},
        {new UpperAreaButton(&parent), "UpperAreaButton"},
        {new StartScreenSmallButton(&parent), "StartScreenSmallButton"},
    };
    for (const auto& w : widgets) {
        // A style sheet's type selector matches the class name in the meta object. A subclass
        // without its own Q_OBJECT would report its parent class's name and miss its rules.
        EXPECT_STREQ(w.first->metaObject()->className(), w.second);
        EXPECT_TRUE(w.first->objectName().isEmpty()) << w.second;
        EXPECT_EQ(w.first->parentWidget(), &parent);
    }
    // The two plain combo boxes draw on a common style of their own.
    for (int i : {0, 1})
        EXPECT_STREQ(widgets[i].first->style()->metaObject()->className(), "QCommonStyle");
    // The two boxes have separate style objects, so they do not depend on each other's lifetime.
    EXPECT_NE(widgets[0].first->style(), widgets[1].first->style());
    EXPECT_STRNE(widgets[2].first->style()->metaObject()->className(), "QCommonStyle");
}

TEST(InputWidgets, MoneyInTheProgramsMoneyTextAndHoverSignals)
{
    rkv_test::ConnectionGuard guard;
    MoneySpinBox money;
    // setValue() clamps to the range, and a spin box's upper limit is 99 by default, so the
    // amounts below need this wider one.
    money.setRange(-5000000, 5000000);
    for (int value : {0, 1234567, 500000}) {
        money.setValue(value);
        // The text is read from the line edit inside the spin box and compared with moneyToString,
        // which ties the field to the format used for amounts elsewhere.
        EXPECT_EQ(money.findChild<QLineEdit*>()->text(), moneyToString(value)) << value;
    }
    money.setValue(500000);
    EXPECT_EQ(money.findChild<QLineEdit*>()->text(), QStringLiteral("$500,000")) << "as every amount of the program";
    // A typed amount is read back from its digits.
    money.findChild<QLineEdit*>()->setText(QStringLiteral("$750,000"));
    // Makes the spin box read its text now, as it would on Enter or when the focus leaves. The
    // sign and commas are dropped, so $750,000 gives 750000, and bare digits work as well.
    money.interpretText();
    EXPECT_EQ(money.value(), 750000);
    money.findChild<QLineEdit*>()->setText(QStringLiteral("1250000"));
    money.interpretText();
    EXPECT_EQ(money.value(), 1250000);

    StartScreenSmallButton button;
    QSignalSpy hovered(&button, SIGNAL(hovered()));
    QSignalSpy removed(&button, SIGNAL(removed()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(hovered.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(removed.count(), 1);
}

// A page scrolled with the wheel over its number fields leaves their values alone; once clicked into, a field
// takes the wheel.
TEST(InputWidgets, TheWheelTurnsANumberFieldOnlyOnceItHasTheFocus)
{
    rkv_test::ConnectionGuard guard;
    QWidget page;
    page.resize(200, 200);
    // QAbstractSpinBox has no common value(), so each field comes with a function that reads it.
    // Double holds the whole amounts used here exactly.
    std::vector<std::pair<QAbstractSpinBox*, std::function<double()>>> fields;
    auto* spin = new SpinBox(&page);
    auto* money = new MoneySpinBox(&page);
    auto* yellow = new DoubleSpinBoxYellow(&page);
    spin->setRange(0, 100);
    // The values lie in the middle of their ranges. At a limit, a step that was clamped would look
    // the same as a wheel that was ignored.
    spin->setValue(50);
    money->setRange(0, 1000000);
    money->setValue(500000);
    yellow->setRange(0.0, 10.0);
    yellow->setValue(5.0);
    fields.emplace_back(spin, [spin] { return double(spin->value()); });
    fields.emplace_back(money, [money] { return double(money->value()); });
    fields.emplace_back(yellow, [yellow] { return yellow->value(); });
    page.show();
    for (auto& [field, value] : fields) {
        // StrongFocus takes focus from Tab and from clicks. The WheelFocus that Qt gives spin
        // boxes by default would let the wheel itself focus the field and then turn it.
        EXPECT_EQ(field->focusPolicy(), Qt::StrongFocus) << "the wheel gives no focus";
        const double before = value();
        const QPointF at(5, 5);
        // An angle delta of 120 is one notch of an ordinary wheel, which would move a field by one
        // step if it were taken: 50 to 51 in the plain spin box.
        QWheelEvent passing(at, field->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(field, &passing);
        EXPECT_EQ(value(), before) << field->metaObject()->className();
    }
}
