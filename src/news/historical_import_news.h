// The letter to a human manager when a historical game's yearly import could not read its data.
#pragma once

#include <QtCore/QString>

class CPersonal;

// "Historical Data Not Read": which import of the change of season was skipped and why (the reader's problem).
void PostHistoricalImportSkippedNews(CPersonal* manager, const QString& import, const QString& problem);
