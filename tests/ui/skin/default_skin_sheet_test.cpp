// The skin's style sheet as the program ships it: Qt parses it whole, so no block of it is lost to a slip in another.
#include "services/skin_style.h"
#include "support/widgets/built_skin.h"

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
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
