// The message box that tells why this copy of the program ends before its window is built.
#pragma once

#include <QtCore/QString>

class QMessageBox;
class QWidget;

// A warning box (object name "start_refusal_box") with the text and one OK button, not yet shown. It carries its
// own colours: the skin's sheet gives every widget its light text but grounds only the window and the program's own
// dialog panels, so a platform box would show that text on its light grey ground; the box's colours are the dialog
// panels', whether a sheet is loaded or not.
QMessageBox* makeStartRefusalBox(QWidget* parent, const QString& text);
