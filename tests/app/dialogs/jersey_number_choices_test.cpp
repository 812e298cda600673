// The jersey number dialogs' labels.
#include "app/dialogs/jersey_number_choices.h"

#include <gtest/gtest.h>

// Checks the two-digit padding in both forms, the bare label and the longer text that a true
// second argument selects.
TEST(JerseyNumbers, LabelsCarryALeadingZeroBelowTen)
{
    EXPECT_EQ(jerseyNumberLabel(7), QStringLiteral("#07"));
    EXPECT_EQ(jerseyNumberLabel(23), QStringLiteral("#23"));
    EXPECT_EQ(jerseyNumberLabel(7, true), QStringLiteral("Desired Number (#07)"));
    EXPECT_EQ(jerseyNumberLabel(91, true), QStringLiteral("Desired Number (#91)"));
}
