// TacticTemplate: constructor defaults, default charts and the template record of tactic_templates.dat.
#include "engine/tactic_template.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "world/teams/team.h"

#include <QtCore/QDataStream>
#include <memory>

// Builds templates with default settings and zone charts, and moves them through a stream that
// holds a version, a count and the records. Load and Save must keep the same field order, since
// nothing in the stream names a field. The settings are one flat run: club settings and ice-time
// targets, four-on-four shares, then six groups of fifteen per-line choices. Only the first 31
// positions are exchanged with a club.
const char* const TacticTemplate::kTag = "rkv3_tactic_template";

namespace {

// Fills positions 0 to 32, so the rows must add up to LINE_ZONE_ENTRY values; a missing one would
// silently become 0.
const uint16_t kDefaultHead[TacticTemplate::LINE_ZONE_ENTRY] = {
    0, 0, 2, 60, 90,
    22, 19, 14, 5,          // forward lines
    25, 20, 15, 0,          // defence pairs
    75, 25, 75, 25,         // power play 5-on-4
    75, 25, 75, 25,         // power play 5-on-3
    45, 35, 20, 55, 40, 5,  // penalty kill 4-on-5
    75, 25, 75, 25,         // penalty kill 3-on-5
    75, 25};                // four-on-four

}  // namespace

TacticTemplate::TacticTemplate() : tag(QString::fromLatin1(kTag))
{
    for (int i = 0; i < LINE_ZONE_ENTRY; ++i)
        settings[i] = kDefaultHead[i];
    const uint16_t lineDefaults[6] = {1, 2, 1, 1, 2, 2};  // zone entry, checking, shot/pass, physical, risk, tempo
    // The position is 33 + group * 15 + line: risk is group 4, so its third line is 33 + 60 + 2 =
    // 95, and the last group ends at 122.
    for (int group = 0; group < 6; ++group)
        for (int line = 0; line < kLineCount; ++line)
            settings[LINE_ZONE_ENTRY + group * kLineCount + line] = lineDefaults[group];
    SetDefaultZoneCharts();
}

int TacticTemplate::TacticChartOf(int templateChart)
{
    if (templateChart >= 0 && templateChart <= 11)
        return templateChart;
    // Past the gap at 12 and 13 the tactic charts sit two higher: 14 gives 16 and 31 gives 33.
    if (templateChart >= 14 && templateChart < kChartCount)
        return templateChart + 2;
    return -1;
}

void TacticTemplate::SetDefaultZoneCharts()
{
    for (int t = 0; t < kChartCount; ++t) {
        const int chart = TacticChartOf(t);
        zoneCharts[t] = chart >= 0 ? DefaultZoneCharts::ForTacticChart(chart) : DefaultZoneCharts::ThreeSkaters(t == 12);
    }
}

bool TacticTemplate::Load(QDataStream& in)
{
    in >> tag >> id >> name;
    for (uint16_t& value : settings)
        in >> value;
    SetDefaultZoneCharts();
    // The chart index runs innermost, so one zone and slot is read for all 32 charts before the
    // next slot; Save nests its loops the same way.
    for (int z = 0; z < ZoneChart::kZones; ++z)
        for (int s = 0; s < ZoneChart::kSlots; ++s)
            for (int k = 0; k < kChartCount; ++k)
                in >> zoneCharts[k].zones[z][s];
    in >> templateVersion;
    return streamOk(in);
}

bool TacticTemplate::Save(QDataStream& out) const
{
    out << tag << id << name;
    for (uint16_t value : settings)
        out << value;
    for (int z = 0; z < ZoneChart::kZones; ++z)
        for (int s = 0; s < ZoneChart::kSlots; ++s)
            for (int k = 0; k < kChartCount; ++k)
                out << zoneCharts[k].zones[z][s];
    // Writes the version the template holds, not the current one, so an outdated template is still
    // outdated after a reload.
    out << templateVersion;
    return streamOk(out);
}

uint16_t pullGoalieSeconds(int choice, bool twoGoals)
{
    static const uint16_t kOneGoal[5] = {120, 90, 60, 45, 30};
    static const uint16_t kTwoGoals[5] = {150, 120, 90, 75, 60};
    // An unknown choice falls back to the middle one: 7 gives 60 seconds, or 90 with twoGoals.
    if (choice < 0 || choice > 4)
        choice = 2;
    return twoGoals ? kTwoGoals[choice] : kOneGoal[choice];
}

bool readTacticTemplatesFile(QDataStream& in, QList<TacticTemplate*>& templates, int32_t* recordVersion)
{
    if (recordVersion)
        *recordVersion = 0;
    int32_t version = 0;
    in >> version;
    const int32_t count = readCount(in, 2 * TacticTemplate::kSettingCount + 4608 + 2 + 12);
    // Records gather in a list of their own, so a failure partway can delete them and leave the
    // caller's list untouched; on success that list takes over the pointers.
    QList<TacticTemplate*> read;
    for (int32_t i = 0; i < count && streamOk(in); ++i) {
        auto record = std::make_unique<TacticTemplate>();
        if (!record->Load(in))
            break;
        read.append(record.release());
    }
    if (!streamOk(in) || read.size() != count) {
        qDeleteAll(read);
        return false;
    }
    templates.append(read);
    if (recordVersion)
        *recordVersion = version;
    return true;
}

bool writeTacticTemplatesFile(QDataStream& out, const QList<TacticTemplate*>& templates)
{
    out << int32_t(0) << int32_t(templates.size());
    for (const TacticTemplate* record : templates)
        record->Save(out);
    return streamOk(out);
}

// The club keeps its five settings and 42 targets in one run, the same order as the template's positions 0-30.
void applyTacticTemplate(const TacticTemplate& source, CTeam& club)
{
    for (int i = 0; i < TacticTemplate::kClubSettingCount + TacticTemplate::kClubTargetCount; ++i)
        club.tacticSettings[i] = source.settings[i];
}

void storeClubInTemplate(const CTeam& club, TacticTemplate& target)
{
    // The target's positions from 31 on, its name and its zone charts stay as they were.
    for (int i = 0; i < TacticTemplate::kClubSettingCount + TacticTemplate::kClubTargetCount; ++i)
        target.settings[i] = club.tacticSettings[i];
}

TacticTemplate* TacticTemplate::get(int32_t id)
{
    return id >= 0 && id < g_TacticTemplateList.size() ? g_TacticTemplateList.at(id) : nullptr;
}
