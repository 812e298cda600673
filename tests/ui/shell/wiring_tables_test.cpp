// The wiring tables of the top bar and the screens: every row names members that exist or a screen on the one
// not-built-yet list, and a misspelt row is told apart from a screen still to come.
#include "app/shell/base_screen.h"
#include "app/shell/top_bar_wiring.h"
#include "ui/navigation/upper_area.h"

#include <QtCore/QMetaObject>

#include <gtest/gtest.h>

namespace {

std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

TEST(WiringTables, EveryRowNamesAMemberThatExistsOrIsNotBuiltYet)
{
    const QStringList faults = wiringFaults();
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
    // The list names screens and dialogs still to come, none of them twice.
    const QList<QByteArray>& list = notBuiltYet();
    ASSERT_FALSE(list.isEmpty());
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list.indexOf(list[i]), i) << list[i].constData() << " stands twice";
}

TEST(WiringTables, AMisspeltRowIsAFaultAndARowOfAScreenStillToComeIsNot)
{
    using C = TopBarConnection;
    ASSERT_GE(BaseScreen::staticMetaObject.indexOfSlot("updateAfterNewLeagueSelected()"), 0);
    ASSERT_FALSE(notBuiltYet().isEmpty());
    const QByteArray toCome = notBuiltYet().first();
    ASSERT_LT(BaseScreen::staticMetaObject.indexOfSlot(toCome.constData()), 0);
    struct Case
    {
        const char* what;
        TopBarConnection row;
        int faults;
    };
    const Case cases[] = {
        {"both ends exist", {C::BarToScreenSlot, "newLeagueSelected()", "updateAfterNewLeagueSelected()"}, 0},
        {"a dialog still to come", {C::BarToScreenSlot, "newLeagueSelected()", toCome.constData()}, 0},
        {"a misspelt slot", {C::BarToScreenSlot, "newLeagueSelected()", "updateAfterNewLeagueSelectd()"}, 1},
        {"a slot of the wrong arguments", {C::BarToScreenSlot, "newLeagueSelected()", "updateAfterNewLeagueSelected(int)"},
         1},
        {"a misspelt signal", {C::BarToScreenSlot, "newLeagueSelectd()", "updateAfterNewLeagueSelected()"}, 1},
        {"a window's dialog, which goes to the dialog host", {C::BarToScreenSlot, "openSaveAsDialog()", "openSaveAsDialog()"},
         1},
        {"a screen request, which goes to the navigator", {C::BarToScreenSlot, "openHomeScreen(bool)", "openHomeScreen(bool)"}, 1},
        {"a re-emitted signal the screen lacks", {C::BarToScreenSignal, "nextNews()", "nextNewz()"}, 1},
        {"a bar slot the bar lacks", {C::ScreenToBarSlot, "ReloadUpperArea()", "UpdateUpperAreaa()"}, 1},
        {"a bar slot that exists", {C::ScreenToBarSlot, "ReloadUpperArea()", "UpdateUpperArea()"}, 0},
    };
    for (const Case& c : cases) {
        const QStringList faults = topBarWiringFaults(&c.row, 1);
        EXPECT_EQ(faults.size(), c.faults) << c.what << ": " << joined(faults);
    }
}

TEST(WiringTables, ALineOfTheListWhoseScreenIsBuiltIsAFault)
{
    // A screen that has landed (the home screen, a BaseScreen slot; a slot of the top bar's own; a BaseScreen
    // signal) must leave the list; the screens still to come stay on it without a word.
    const QList<QByteArray> list = {"openHomeScreen(bool)", "NextSlot()", "ReloadUpperArea()",
                                    notBuiltYet().value(0, "openFinanceScreen(bool)")};
    const QStringList faults = notBuiltYetFaults(list);
    ASSERT_EQ(faults.size(), 3) << joined(faults);
    EXPECT_TRUE(faults[0].startsWith(QLatin1String("openHomeScreen(bool) is built"))) << joined(faults);
    EXPECT_TRUE(notBuiltYetFaults(notBuiltYet()).isEmpty());
}
