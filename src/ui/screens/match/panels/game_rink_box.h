// GameRinkBox: a graphics view for a rink scene; it adds no behaviour of its own and no screen places one.
#pragma once

#include <QtWidgets/QGraphicsView>

class GameRinkBox : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GameRinkBox(QWidget* parent = nullptr) : QGraphicsView(parent) {}
};
