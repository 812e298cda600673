// Module: the base of the match panels, a plain widget that lets the skin's style sheet draw its frame.
#pragma once

#include <QtWidgets/QWidget>

class Module : public QWidget
{
    Q_OBJECT

public:
    explicit Module(QWidget* parent);

protected:
    // Draws the style sheet's background, border and image rules, which a plain QWidget subclass would not show.
    void paintEvent(QPaintEvent* event) override;
};
