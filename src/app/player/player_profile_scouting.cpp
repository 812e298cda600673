// The player profile's scouting report page without widgets: the report's texts in the page's seven boxes.
#include "app/player/player_profile_scouting.h"

#include "world/teams/scout_report.h"

#include <QtCore/QCoreApplication>

namespace {

// Where the scouting passes write each text of a report.
enum ReportText { Strengths = 0, Weaknesses = 1, Personality = 2, Ability = 3, Potential = 4, Recommendation = 5 };

}  // namespace

ScoutingReportTexts scoutingReportTexts(const ScoutReport* report)
{
    ScoutingReportTexts texts;
    if (!report) {
        const QString none = QCoreApplication::translate("PlayerInfoScreen", "No Info Available");
        texts = {none, none, none, none, none, none, none};
        return texts;
    }
    texts.personality = report->texts[Personality];
    texts.strengths = report->texts[Strengths];
    texts.weaknesses = report->texts[Weaknesses];
    texts.ability = report->texts[Ability];
    texts.potential = report->texts[Potential];
    texts.recommendation = report->texts[Recommendation];
    texts.reportInfo = report->GetUpdateText();
    return texts;
}
