// A text file with one short text ("c<id>") for every news category, and the text engine started on it.
#pragma once

#include "world/texts/text_engine.h"
#include "news/text_category_news.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>

namespace rkv_test {

// Writes "english.xml" into the "text" folder of the custom-data folder; false when it cannot be written.
inline bool writeNewsTextFile(const QString& customDataFolder)
{
    const QString folder = customDataFolder + QStringLiteral("/text");
    if (!QDir().mkpath(folder))
        return false;
    QByteArray xml = "<TEXT_FILE fileversion=\"1\">";
    for (int id : newsTextCategories()) {
        const QByteArray number = QByteArray::number(id);
        xml += "<CAT id=\"" + number + "\"><OBJ id=\"" + number + "\" text=\"c" + number + "\"/></CAT>";
    }
    xml += "</TEXT_FILE>";
    QFile file(folder + QStringLiteral("/english.xml"));
    return file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size();
}

// Writes the file and puts a text engine loaded from it in g_TextEngine; the engine it replaces goes to
// `previous` for the caller to put back. False when the file cannot be written or read.
inline bool startNewsTextEngine(const QString& customDataFolder, TextEngine*& previous)
{
    if (!writeNewsTextFile(customDataFolder))
        return false;
    previous = g_TextEngine;
    g_TextEngine = new TextEngine;
    TextEngine::SetTracePrefixEnabled(false);
    return g_TextEngine->Load();
}

}  // namespace rkv_test
