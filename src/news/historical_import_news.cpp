// The historical import's letter about data it could not read.
#include "news/historical_import_news.h"

#include "news/message.h"
#include "news/news_frame.h"
#include "world/personal.h"

#include <QtCore/QCoreApplication>

void PostHistoricalImportSkippedNews(CPersonal* manager, const QString& import, const QString& problem)
{
    if (!manager) {
        traceNewsNotSent("PostHistoricalImportSkippedNews", QStringLiteral("no manager"));
        return;
    }
    Message* m = newLetter(*manager, CategoryGeneralNews, SenderWorld, -1, -1);
    m->textId = -1;
    m->SetTitle(QCoreApplication::translate("QObject", "Historical Data Not Read"));
    m->SetBody(QCoreApplication::translate("QObject",
                                           "%1 was skipped at this change of season: %2 The season goes on with "
                                           "the world as it is.")
                   .arg(import, problem));
    // A notice with nothing to answer: it waits in the inbox without holding up a run.
    DeliverMessage(m, false);
}
