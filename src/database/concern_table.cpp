// The fixed table of concern kinds: titles, texts, happiness effects, durations, escalation and cancels.
#include "database/concern_table.h"

#include "foundation/globals.h"
#include "world/concern.h"

namespace {

// Fills the global concern list from a fixed table, turning each row into a heap-allocated Concern
// whose id is the row's position. Rows refer to one another by these ids, both for escalation and
// for cancels, so the table has to be kept consistent as a whole. The list is filled once; a later
// call finds it non-empty and changes nothing.
struct ConcernRow {
    const char* title;
    const char* description;
    int effect;
    int days;
    // Id of the row this one leads to, or -1 for none. "Wrong Level" forms a chain: row 0 (-20)
    // names 1, row 1 (-50) names 2, and row 2 (-80) ends it with -1.
    int escalatesTo;
    // Goes with escalatesTo: 5 in the two rows that name a next row, 0 in the rows that hold -1
    // there.
    int chance;
    // Room for seven ids and the -1, which the "Wrong Level" rows use up. The -1 must be written
    // out even for an empty list: slots left out are filled with 0, a valid id, and the copying
    // loop would run on past the array.
    int cancels[8];  // ids, ended by -1
};

}  // namespace

// New rows belong at the end. One inserted before row 4, say, would shift the later ids, and the 4
// in the "Wrong Level" cancels would then mean another row.
void CreateConcernTable()
{
    // Player records keep these ids, so the order of the rows is part of the saved-game format.
    static const ConcernRow kRows[] = {
        {"Wrong Level", "Was Sent to Lower-Level Team", -20, 9999, 1, 5, {4, 8, 9, 10, 19, 21, 22, -1}},
        {"Wrong Level", "Was Sent to Lower-Level Team", -50, 9999, 2, 5, {4, 8, 9, 10, 19, 21, 22, -1}},
        {"Wrong Level", "Was Sent to Lower-Level Team", -80, 9999, -1, 0, {4, 8, 9, 10, 19, 21, 22, -1}},
        {"Icetime", "Insufficient Icetime", -30, 9999, -1, 0, {-1}},
        {"Icetime", "Icetime", 20, 9999, -1, 0, {-1}},
        {"Captaincy", "Captaincy Level Reduced", -7, 60, -1, 0, {-1}},
        {"Captaincy", "Captaincy Level Reduced", -15, 60, -1, 0, {-1}},
        {"Captaincy", "Captaincy Level Reduced", -25, 60, -1, 0, {-1}},
        {"Captaincy", "Captaincy Level", 7, 60, -1, 0, {-1}},
        {"Captaincy", "Captaincy Level", 15, 60, -1, 0, {-1}},
        {"Captaincy", "Captaincy Level", 25, 60, -1, 0, {-1}},
        {"Disliked Team", "Disliked Team", -10, 9999, -1, 0, {-1}},
        {"Favourite Team", "Favourite Team", 10, 9999, -1, 0, {-1}},
        {"Major Role", "Unacceptable Major Role", -20, 9999, -1, 0, {-1}},
        {"Role", "Role", 20, 90, -1, 0, {-1}},
        {"Offersheet", "Offersheet Matched", -10, 120, -1, 0, {-1}},
        {"Negotiations", "Contract Negotiations Aborted", -15, 9999, -1, 0, {-1}},
        {"Contract", "New Contract", 15, 90, -1, 0, {-1}},
        {"Performance", "Poor Team Performance", -15, 9999, -1, 0, {-1}},
        {"Performance", "Good Team Performance", 15, 0, -1, 0, {-1}},
        {"Cold Streak", "Cold Streak", -15, 9999, -1, 0, {-1}},
        {"Hot Streak", "Hot Streak", 15, 0, -1, 0, {-1}},
        {"Award Won", "Award Won", 15, 30, -1, 0, {-1}},
        {"Move Me", "Move Me", 0, 9999, -1, 0, {-1}},
        {"Major Role", "Totally Unacceptable Major Role", -40, 9999, -1, 0, {-1}},
        {"Suppl. Role", "Unacceptable Supplementary Role", -20, 9999, -1, 0, {-1}},
        {"Suppl. Role", "Totally Unacceptable Supplementary Role", -30, 9999, -1, 0, {-1}},
        {"Suppl. Role", "Supplementary Role", 5, 9999, -1, 0, {-1}},
        {"Championship", "Championship Won", 30, 90, -1, 0, {-1}},
        {"Criticized", "Was criticized by the GM", -20, 120, -1, 0, {-1}},
        {"Criticized", "Was criticized by the GM", -30, 120, -1, 0, {29, -1}},
        {"Criticized", "Was criticized by the GM", -40, 120, -1, 0, {29, 30, -1}},
        {"New team.", "Player is having slight difficulty adjusting to his new team.", -10, 9999, -1, 0, {-1}},
        {"New Team", "Player is having some difficulty adjusting to his new team.", -20, 9999, -1, 0, {-1}},
        {"New Team", "Player is having a lot of difficulty adjusting to his new team.", -30, 9999, -1, 0, {-1}},
        {"New Tactic", "Player is unhappy with recent changes to the team's tactics", -5, 30, -1, 0, {-1}},
        {"Number Taken", "Upset that his number was taken away.", -10, 60, -1, 0, {-1}},
        {"Jersey Number", "Didn't get the uniform number he wanted.", -5, 30, -1, 0, {-1}},
        {"Jersey Number", "Didn't get the uniform number he wanted.", -10, 60, -1, 0, {-1}},
        {"New Number", "Requested and received new number", 3, 30, -1, 0, {-1}},
        {"New Number Refused", "New number request refused", 3, 10, -1, 0, {-1}},
    };
    // A second filling would append the rows again with ids restarting at 0, so ids would no
    // longer equal list positions.
    if (!g_ConcernList.isEmpty())
        return;
    // Counts from 0 along with the list, which is empty here, so the concern with id 5 stands at
    // index 5.
    int id = 0;
    for (const ConcernRow& row : kRows) {
        auto* concern = new Concern;
        concern->id = id++;
        concern->category = QString::fromLatin1(row.title);
        concern->description = QString::fromLatin1(row.description);
        concern->happinessChange = row.effect;
        concern->durationDays = row.days;
        concern->escalatesTo = row.escalatesTo;
        concern->escalationChance = row.chance;
        // Copies the ids up to the -1, which is not stored: {29, 30, -1} gives the values 29 and
        // 30, and {-1} gives none.
        for (int i = 0; row.cancels[i] >= 0; ++i)
            concern->values.append(uint16_t(row.cancels[i]));
        g_ConcernList.append(concern);
    }
}
