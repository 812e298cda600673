// The checks of file texts and of typed names: which bytes are text, and which names would show as another.
#include "foundation/text_checks.h"

#include <gtest/gtest.h>

namespace {

// Restores the window's answer about the font after a test that sets its own.
class NameRule : public ::testing::Test
{
protected:
    ~NameRule() override { g_NameTextServices = m_kept; }
    NameTextServices m_kept = g_NameTextServices;
};

}  // namespace

TEST(PlainText, TextPassesAndBytesNoTextHoldsFail)
{
    const struct {
        QByteArray bytes;
        bool text;
    } cases[] = {
        {QByteArray(), true},
        {"Trade offer\nThe body.\r\n\tIndented", true},
        {"S\xc3\xb6" "derhamn \xe2\x80\x94 \xf0\x9f\x8f\x92", true},  // two-, three- and four-byte letters
        {QByteArray("a\0b", 3), false},
        {"bell \x07", false},
        {"delete \x7f", false},
        {"cut \xc3", false},          // a letter cut in two
        {"lone \x80 byte", false},
        {"overlong \xc0\xaf", false},
        {"\xff\xfe\x13\x37garbage", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlainText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST_F(NameRule, DirectionControlsAndInvisibleNamesAreRefusedAndOthersPass)
{
    g_NameTextServices.fontDrawsText = nullptr;
    const struct {
        QString name;
        const char* refusedFor;  // a word of the reason; null: accepted
    } cases[] = {
        {QStringLiteral("Harbor City 2031"), nullptr},
        {QStringLiteral("S\u00f6derhamn \u00c5ngstr\u00f6m"), nullptr},
        {QStringLiteral("\u05d4\u05e4\u05d5\u05e2\u05dc"), nullptr},  // a right-to-left script is its own direction
        {QStringLiteral("Jos\u0065\u0301"), nullptr},               // a combining accent
        {QStringLiteral("Team \U0001F3D2"), nullptr},
        {QString(), nullptr},  // empty is the caller's own rule
        {QStringLiteral("Lock\u202Egl.1"), "direction"},
        {QStringLiteral("\u202Aembedded"), "direction"},
        {QStringLiteral("isolate\u2066d"), "direction"},
        {QStringLiteral("mark\u200F"), "direction"},
        {QStringLiteral("arabic\u061C"), "direction"},
        {QStringLiteral("\u200B"), "seen"},
        {QStringLiteral("   "), "seen"},
        {QStringLiteral("\u2060\uFEFF\u00AD\u3164\u3000"), "seen"},
        {QStringLiteral("\uFE0F\u034F"), "seen"},
    };
    for (const auto& c : cases) {
        const QString reason = nameDisplayProblem(c.name, QStringLiteral("game name"));
        if (!c.refusedFor) {
            EXPECT_TRUE(reason.isEmpty()) << c.name.toStdString() << ": " << reason.toStdString();
            continue;
        }
        EXPECT_TRUE(reason.startsWith(QStringLiteral("A game name "))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String(c.refusedFor))) << c.name.toStdString() << ": " << reason.toStdString();
    }
}

TEST_F(NameRule, CharactersTheFontLacksAreRefusedWhenTheWindowSaysSo)
{
    g_NameTextServices.fontDrawsText = [](const QString& text) { return !text.contains(QChar(0xE000)); };
    EXPECT_TRUE(nameDisplayProblem(QStringLiteral("Club"), QStringLiteral("game name")).isEmpty());
    EXPECT_EQ(nameDisplayProblem(QStringLiteral("Club \uE000"), QStringLiteral("game name")),
              QStringLiteral("A game name may not contain characters the program's font cannot show."));
    EXPECT_TRUE(personNamesProblem(QStringLiteral("Joe"), QStringLiteral("Average"), QString()).isEmpty());
    EXPECT_EQ(personNamesProblem(QStringLiteral("Joe"), QStringLiteral(" \u200B "), QString()).left(12),
              QStringLiteral("A last name "));
    EXPECT_EQ(personNamesProblem(QStringLiteral("Joe"), QStringLiteral("Average"), QStringLiteral("\uE000")).left(12),
              QStringLiteral("A nick name "));
}
