// The player profile's scouting report page without widgets: the texts of its seven boxes for the report shown.
#pragma once

#include <QtCore/QString>

class ScoutReport;

// What the seven boxes read. A report gives its six texts and its update line; no report gives "No Info
// Available" in all seven.
struct ScoutingReportTexts
{
    QString personality;
    QString strengths;
    QString weaknesses;
    QString ability;
    QString potential;
    QString recommendation;  // the "CURRENT ROLE" box
    QString reportInfo;      // when and by whom it was last updated
};

ScoutingReportTexts scoutingReportTexts(const ScoutReport* report);
