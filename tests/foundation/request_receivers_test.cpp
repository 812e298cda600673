// The program-wide receiver rule: every request answered until a rule is installed, the rule's answer after, with
// the signature normalised and a null request always answered.
#include "foundation/request_receivers.h"

#include <gtest/gtest.h>

TEST(RequestReceivers, TheInstalledRuleAnswersWithTheNormalisedSignature)
{
    EXPECT_TRUE(requestHasReceiver(RequestSender::TopBar, "openFinanceScreen(bool)"));  // no rule: all pass
    QList<QByteArray> asked;
    setRequestReceiverRule([&asked](RequestSender sender, const QByteArray& signature) {
        asked.append(signature);
        return sender == RequestSender::LiveGame || signature == "openStandingsScreen(bool,int)";
    });
    struct Case
    {
        RequestSender sender;
        const char* signature;
        bool answered;
    };
    const Case cases[] = {
        {RequestSender::TopBar, "openStandingsScreen( bool, int )", true},
        {RequestSender::TopBar, "openFinanceScreen(bool)", false},
        {RequestSender::Screen, "openStandingsScreen(bool,int)", true},
        {RequestSender::Screen, "openTradeOfferScreen(bool)", false},
        {RequestSender::LiveGame, "openGameStatsScreen()", true},
        {RequestSender::TopBar, nullptr, true},  // an entry that sends no request is never held back
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestHasReceiver(c.sender, c.signature), c.answered) << (c.signature ? c.signature : "null");
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), QByteArray("openStandingsScreen(bool,int)"));
    EXPECT_EQ(asked.size(), 5);
    setRequestReceiverRule(RequestReceiverRule());
    EXPECT_TRUE(requestHasReceiver(RequestSender::TopBar, "openFinanceScreen(bool)"));
    EXPECT_EQ(requestNotAvailableText(), QStringLiteral("Not available yet"));
}
