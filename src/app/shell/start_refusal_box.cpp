// The message box that tells why this copy of the program ends before its window is built.
#include "app/shell/start_refusal_box.h"

#include <QtWidgets/QMessageBox>

namespace {

// The dialog panels' ground, text and OK button colours of the default skin.
const char* const kRefusalBoxSheet =
    "QMessageBox#start_refusal_box { background-color: #161b22; }"
    "QMessageBox#start_refusal_box QLabel { color: #e6edf3; background: transparent; font-size: 14px; }"
    "QMessageBox#start_refusal_box QPushButton { background-color: #2591b5; border: 1px solid #3ec6ef;"
    " border-radius: 4px; color: #ffffff; font-size: 13px; font-weight: bold; min-width: 80px; padding: 6px 12px; }"
    "QMessageBox#start_refusal_box QPushButton:hover { background-color: #3ec6ef; color: #0d1117; }";

}  // namespace

QMessageBox* makeStartRefusalBox(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rinkvale"), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("start_refusal_box"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setStyleSheet(QLatin1String(kRefusalBoxSheet));
    return box;
}
