// Tree items as QVariant values (signal spies' arguments of the tables' item signals).
#pragma once

#include <QtCore/QMetaType>
#include <QtWidgets/QTreeWidgetItem>

Q_DECLARE_METATYPE(QTreeWidgetItem*)
