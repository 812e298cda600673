// Tests of texts shortened to the width of their widget.
#include "ui/widgets/elided_text.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The ellipsis is one character, so cutting the last character of a shortened text leaves the part
// that was kept.
const QChar kEllipsis(0x2026);

TEST(ElidedText, FitsTheWidgetWidth)
{
    QLabel label;
    const QString longText = QStringLiteral("Rinkvale Northern Lights Hockey Club of the Upper Valley");
    // The widths are measured with the label's own font, so the cases hold whatever font the
    // machine has. A text 400 pixels wide gives cases of 420, 200 and 30.
    const QFontMetrics metrics(label.font());
    const int fullWidth = metrics.horizontalAdvance(longText);
    struct Case {
        const char* what;
        int width;
        bool shortened;
    };
    const std::vector<Case> cases = {
        {"wider than the text", fullWidth + 20, false},
        {"half the text's width", fullWidth / 2, true},
        {"a few pixels", 30, true},
    };
    for (const Case& c : cases) {
        label.resize(c.width, 20);
        const QString shown = elideText(longText, &label);
        if (c.shortened) {
            EXPECT_TRUE(shown.endsWith(kEllipsis)) << c.what << ": " << shown.toStdString();
            EXPECT_LT(shown.size(), longText.size()) << c.what;
            // The kept part must be an unbroken beginning of the text, which rules out an ellipsis
            // in the middle or at the front.
            EXPECT_TRUE(longText.startsWith(shown.left(shown.size() - 1))) << c.what;
        } else {
            EXPECT_EQ(shown, longText) << c.what;
        }
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << c.what;
    }
}

TEST(ElidedText, FollowsTheWidgetFontAndNeedsAWidget)
{
    QLabel small;
    QLabel large;
    QFont bigFont = large.font();
    // Both labels are 120 wide and hold the same text, so the font alone explains why fewer
    // characters fit in the large one.
    bigFont.setPointSize(bigFont.pointSize() * 3);
    large.setFont(bigFont);
    small.resize(120, 20);
    large.resize(120, 20);
    const QString text = QStringLiteral("Goaltender of the Year");
    const QString inSmall = elideText(text, &small);
    const QString inLarge = elideText(text, &large);
    EXPECT_LE(QFontMetrics(bigFont).horizontalAdvance(inLarge), 120);
    EXPECT_LT(inLarge.size(), inSmall.size());
    // Without a widget there is neither a width nor a font to measure with, so the text comes back
    // whole.
    EXPECT_EQ(elideText(text, nullptr), text);
    EXPECT_EQ(elideText(QString(), &small), QString());
}

}  // namespace
