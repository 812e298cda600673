// The program's line and text edits.
#include "ui/widgets/text_inputs.h"

// The constructors only pass the parent on, so the edits differ by base class; TextEdit alone
// swallows mouse releases.
LineEdit::LineEdit(QWidget* parent) : LineInput(parent) {}

LineEditYellow::LineEditYellow(QWidget* parent) : LineInput(parent) {}

TextEditFocus::TextEditFocus(QWidget* parent) : TextInput(parent) {}

TextEdit::TextEdit(QWidget* parent) : QTextEdit(parent) {}

void TextEdit::mouseReleaseEvent(QMouseEvent*) {}
