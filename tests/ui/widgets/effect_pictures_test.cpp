// Pictures drawn through a graphics effect, the open game's All-Star picture and the two drop shadows.
#include "database/database.h"
#include "database/trophy_pictures.h"
#include "foundation/globals.h"
#include "support/test_environment.h"
#include "ui/drop_shadow.h"
#include "ui/effect_image.h"

#include <QtCore/QDir>
#include <QtWidgets/QGraphicsColorizeEffect>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtCore/QPointer>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(EffectImage, NullImageNoEffectAndAColorizeEffect)
{
    // A QPointer turns null when its object is deleted, which makes it a witness that
    // applyGraphicsEffect takes the effect over. Callers must not use or delete the effect
    // afterwards, even when the image was null.
    QPointer<QGraphicsColorizeEffect> unused = new QGraphicsColorizeEffect;
    EXPECT_TRUE(applyGraphicsEffect(QImage(), unused).isNull());
    EXPECT_TRUE(unused.isNull()) << "the effect is deleted with the null image too";

    QImage white(6, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QImage same = applyGraphicsEffect(white, nullptr);
    EXPECT_EQ(same, white);

    // Half the picture transparent: the rendered image keeps it clear and tints the rest.
    QImage half(6, 4, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            half.setPixelColor(x, y, QColor(128, 128, 128));
    QPointer<QGraphicsColorizeEffect> tint = new QGraphicsColorizeEffect;
    tint->setColor(QColor(255, 0, 0));
    tint->setStrength(1.0);
    const QImage tinted = applyGraphicsEffect(half, tint);
    EXPECT_TRUE(tint.isNull()) << "the effect goes with the scene";
    ASSERT_EQ(tinted.size(), half.size());
    EXPECT_EQ(tinted.format(), QImage::Format_ARGB32);
    // Column 1 lies in the grey half, columns 0 to 2, and column 5 in the clear one. The channels
    // are compared with each other, so the test does not depend on the exact tint.
    const QColor left = tinted.pixelColor(1, 2);
    EXPECT_EQ(left.alpha(), 255);
    EXPECT_GT(left.red(), left.green());
    EXPECT_GT(left.red(), left.blue());
    EXPECT_EQ(tinted.pixelColor(5, 2).alpha(), 0);
}

TEST(EffectImage, AllStarPictureOfTheOpenGame)
{
    rkv_test::ScopedProgramFolders folders;
    DATABASE db(QStringLiteral("Pictures.lg"));
    // The global will point at a local object, so the earlier pointer has to be restored before db
    // goes out of scope.
    DATABASE* previous = g_DATABASE;
    g_DATABASE = &db;
    db.m_sGameFolder = QStringLiteral("my_game");
    // The first request comes before the file exists. The later one must still find the picture,
    // so a miss may not be remembered.
    EXPECT_TRUE(allStarAwardPicture().isNull());
    const QString pictures = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/my_game/graphics/award_pics");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(pictures + QStringLiteral("/award_asg.png")));
    const QPixmap picture = allStarAwardPicture();
    EXPECT_EQ(picture.size(), QSize(5, 3));
    g_DATABASE = nullptr;
    EXPECT_TRUE(allStarAwardPicture().isNull());
    g_DATABASE = previous;
}

TEST(DropShadows, TheDialogShadowAndTheSmallOne)
{
    // The effect has no parent, so the caller owns it until a widget takes it through
    // setGraphicsEffect; here the unique_ptr deletes it.
    const std::unique_ptr<QGraphicsDropShadowEffect> large(makeDropShadow());
    EXPECT_EQ(large->color(), QColor(49, 49, 49, 255));
    EXPECT_EQ(large->blurRadius(), 30.0);
    EXPECT_EQ(large->offset(), QPointF(2, 2));
    EXPECT_EQ(large->parent(), nullptr);
    const std::unique_ptr<QGraphicsDropShadowEffect> small(makeSmallDropShadow());
    // A fresh effect supplies Qt's own blur radius for comparison. The small shadow differs from
    // it in colour and offset, with an alpha of 76 out of 255, about 30 percent.
    const QGraphicsDropShadowEffect defaults;
    EXPECT_EQ(small->color(), QColor(0, 0, 0, 76));
    EXPECT_EQ(small->blurRadius(), defaults.blurRadius());
    EXPECT_EQ(small->offset(), QPointF(1, 2));
    EXPECT_EQ(small->parent(), nullptr);
}

}  // namespace
