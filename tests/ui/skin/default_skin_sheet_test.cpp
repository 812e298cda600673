// The skin's style sheet as the program ships it: Qt parses it whole, so no block of it is lost to a slip in another.
#include "services/skin_style.h"
#include "support/scoped_globals.h"
#include "support/widgets/built_skin.h"
#include "ui/widgets/buttons.h"

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

}  // namespace

TEST(DefaultSkinSheet, QtParsesTheWholeSheet)
{
    const QString skin = rkv_test::builtSkinFolder();
    const QString sheet = loadStyleSheet(skin);
    ASSERT_FALSE(sheet.isEmpty()) << skin.toStdString();
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    qApp->setStyleSheet(sheet);
    {
        QWidget widget;  // Qt reads the application's sheet when it first styles a widget
        widget.ensurePolished();
    }
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previous);
    EXPECT_FALSE(g_warnings.join('\n').contains(QLatin1String("Could not parse"))) << g_warnings.join('\n').toStdString();
}

namespace {

// The largest difference, summed over the three channels, between the button's background (a pixel of its top
// row, above the caption) and any pixel of it: a caption in the colour of its button has none to speak of.
int captionContrast(QWidget& button)
{
    const QImage image = button.grab().toImage();
    const QColor background = image.pixelColor(image.width() / 2, 2);
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max(most, std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                                      std::abs(c.blue() - background.blue()));
        }
    return most;
}

}  // namespace

TEST(DefaultSkinSheet, AScreensFilterButtonShowsItsCaptionEnabledAndDisabled)
{
    rkv_test::ScopedSettings settings;  // the skin's templates go into the settings
    ASSERT_TRUE(rkv_test::installBuiltSkin());
    QWidget screen;  // a screen class without button rules of its own, as the search and draft screens are
    screen.resize(300, 100);
    auto* filter = new QPushButton(QStringLiteral("FILTER"), &screen);
    filter->setObjectName(QStringLiteral("action_button"));
    filter->setGeometry(10, 10, 135, 21);
    EXPECT_GT(captionContrast(*filter), 300);
    filter->setEnabled(false);
    EXPECT_GT(captionContrast(*filter), 150);
    const QColor enabledLook = [&] {
        filter->setEnabled(true);
        return filter->grab().toImage().pixelColor(filter->width() / 2, 2);
    }();
    filter->setEnabled(false);
    EXPECT_NE(filter->grab().toImage().pixelColor(filter->width() / 2, 2), enabledLook) << "disabled looks disabled";
    qApp->setStyleSheet(QString());
}

TEST(DefaultSkinSheet, TheSettingsPagesTabsAreTheMenusTiles)
{
    // A tab's captions turn black under the pointer, as the menu's do: the tab must be the menu's tile, which the
    // pointer lights, and not a bare button that stays dark beneath the black captions.
    rkv_test::ScopedSettings settings;  // the skin's templates go into the settings
    ASSERT_TRUE(rkv_test::installBuiltSkin());
    QImage looks[2];
    int n = 0;
    for (const char* page : {"start_menu_bg", "start_settings_bg"}) {
        QLabel host;
        host.setObjectName(QLatin1String(page));
        host.resize(300, 100);
        auto* tile = new StartScreenSmallButton(&host);
        tile->setObjectName(QStringLiteral("startscreen_settings_tab"));
        tile->setFlat(true);
        tile->setGeometry(0, 0, 225, 65);
        looks[n++] = tile->grab().toImage();
    }
    EXPECT_EQ(looks[0].pixelColor(2, 32), looks[1].pixelColor(2, 32)) << "the tile's edge";
    EXPECT_EQ(looks[0].pixelColor(150, 32), looks[1].pixelColor(150, 32)) << "the tile's face";
    EXPECT_EQ(looks[0], looks[1]);
    qApp->setStyleSheet(QString());
}
