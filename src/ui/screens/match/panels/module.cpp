// Module: the panels' common painting of their style-sheet frame.
#include "ui/screens/match/panels/module.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

Module::Module(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Module::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
