// The tactic templates of the open game: lookup, creation, removal, the game plan and the template files.
#include "app/tactics/tactic_templates.h"

#include "database/database.h"
#include "engine/tactic_template.h"
#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/teams/team.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <memory>

namespace {

// Header of a template file: the data version string and a record version.
constexpr int32_t kFileRecordVersion = 0;
// The fixed part of a record after the name: 123 settings, the zone charts and the version.
constexpr qint64 kRecordTail = 2 * TacticTemplate::kSettingCount + ZoneChart::kZones * ZoneChart::kSlots *
                                                                      TacticTemplate::kChartCount + 2;
// No template file is longer than this (a name of some thousand characters at most).
constexpr qint64 kMaxTemplateFileBytes = 64 * 1024;

// Reads a string of the stream's form, refusing a length the data left cannot hold (nothing is allocated then).
bool readGuardedString(QDataStream& in, QString& text)
{
    quint32 bytes = 0;
    in >> bytes;
    if (!streamOk(in))
        return false;
    if (bytes == 0xFFFFFFFFu) {
        text = QString();
        return true;
    }
    if ((bytes & 1u) != 0 || qint64(bytes) > in.device()->bytesAvailable())
        return false;
    in.device()->seek(in.device()->pos() - 4);
    in >> text;
    return streamOk(in);
}

}  // namespace

TacticTemplate* firstCurrentTacticTemplate()
{
    for (TacticTemplate* each : qAsConst(g_TacticTemplateList))
        if (each && each->IsCurrentVersion())
            return each;
    return nullptr;
}

int unusedTacticTemplateId()
{
    int highest = -1;
    for (const TacticTemplate* each : qAsConst(g_TacticTemplateList))
        if (each && each->id > highest)
            highest = each->id;
    return highest + 1;
}

TacticTemplate* appendNewTacticTemplate()
{
    auto* created = new TacticTemplate;
    created->id = unusedTacticTemplateId();
    created->name = QStringLiteral("Template %1").arg(created->id);
    g_TacticTemplateList.append(created);
    return created;
}

TacticTemplate* appendTeamValuesAsTemplate(const CTeam& team)
{
    TacticTemplate* created = appendNewTacticTemplate();
    copyTeamValuesIntoTemplate(team, *created);
    return created;
}

bool loadTemplateIntoTeam(int id, CTeam& team)
{
    const TacticTemplate* source = tacticTemplateById(id);
    if (!source)
        return false;
    applyTacticTemplate(*source, team);
    return true;
}

void copyTeamValuesIntoTemplate(const CTeam& team, TacticTemplate& target)
{
    storeClubInTemplate(team, target);
}

void copyTemplateContent(const TacticTemplate& source, TacticTemplate& target)
{
    target.name = source.name;
    for (int i = 0; i < TacticTemplate::kSettingCount; ++i)
        target.settings[i] = source.settings[i];
    for (int c = 0; c < TacticTemplate::kChartCount; ++c)
        target.zoneCharts[c] = source.zoneCharts[c];
}

bool removeTacticTemplate(TacticTemplate* removed)
{
    if (!removed || !removed->IsCurrentVersion() || !g_TacticTemplateList.contains(removed))
        return false;
    const int id = removed->id;
    g_TacticTemplateList.removeOne(removed);
    delete removed;
    // Another template may share the id (an import from another game): the plans keep it then.
    if (!tacticTemplateById(id)) {
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team)
                continue;
            for (auto& row : team->fiveSlotTables)
                for (uint16_t& entry : row)
                    if (entry == id)
                        entry = kNoPlanTemplate;
        }
    }
    return true;
}

QString tacticTemplateFolder()
{
    const QString game = DATABASE::GetGameName();
    const QString base = baseFolder(DUDA_SAVEDGAMES);
    if (game.isEmpty() || base.isEmpty() || !isSafeFolderName(game))
        return QString();
    QDir folder(base);
    if (!folder.cd(game) || !enterOrCreateFolder(folder, QStringLiteral("tactic_templates"), true))
        return QString();
    return folder.absolutePath();
}

QString tacticTemplateFileName(const QString& templateName)
{
    QString name = templateName;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    if (name.trimmed().isEmpty())
        name = QStringLiteral("template");
    // A name too long for one file name is cut (the suffix must still fit).
    while (name.toUtf8().size() > kMaxFolderNameBytes - 24)
        name.chop(1);
    return name + QStringLiteral("_tactic_template.dat");
}

TemplateExport exportTacticTemplate(const TacticTemplate& exported, const QString& folder)
{
    if (folder.isEmpty())
        return TemplateExport::NotWritten;
    const QString path = QDir(folder).filePath(tacticTemplateFileName(exported.name));
    if (QFileInfo::exists(path))
        return TemplateExport::NameExists;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return TemplateExport::NotWritten;
    QDataStream out(&file);
    out << g_DataVersion << kFileRecordVersion;
    // The flush before the commit: a write error that first shows when the buffer is flushed inside commit() is not
    // reported by it, and the cut file would replace the whole one.
    if (!exported.Save(out) || !file.flush() || !file.commit())
        return TemplateExport::NotWritten;
    return TemplateExport::Exported;
}

TacticTemplate* importTacticTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTemplateFileBytes)
        return nullptr;
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);

    // The header is read and not compared with anything.
    QString dataVersion;
    int32_t recordVersion = 0;
    if (!readGuardedString(in, dataVersion))
        return nullptr;
    in >> recordVersion;
    const qint64 recordStart = buffer.pos();
    QString tag;
    QString name;
    int32_t id = 0;
    if (!streamOk(in) || !readGuardedString(in, tag) || tag != QLatin1String(TacticTemplate::kTag))
        return nullptr;
    in >> id;
    if (!streamOk(in) || !readGuardedString(in, name))
        return nullptr;
    // A file that ends early, or goes on past one template, is not a template file.
    if (buffer.bytesAvailable() != kRecordTail)
        return nullptr;
    buffer.seek(recordStart);
    auto imported = std::make_unique<TacticTemplate>();
    if (!imported->Load(in) || !buffer.atEnd())
        return nullptr;
    // A template of another game may carry an id that is taken here: it gets one of its own.
    if (tacticTemplateById(imported->id))
        imported->id = unusedTacticTemplateId();
    g_TacticTemplateList.append(imported.get());
    return imported.release();
}
