// CTournament: which participants routine fills the field and the rounds of each tournament type.
#include "world/tournaments/tournament.h"

// Picks, by m_iType alone, the routine that builds the tournament's field and rounds. The league
// bracket routines, such as those of types 36 and 84, then branch on m_iCurrentRound, so the same
// case serves the quarter-finals, the semi-finals and the final. The round must therefore be set
// before the call, and the series of the earlier round must be decided, because their winners fill
// the next one.
void CTournament::CalculateParticipants()
{
    switch (m_iType) {
    case 0: CalculateParticipants_WildCardSixteen(); break;
    case 1: case 18: CalculateParticipants_ConferenceSixteenReseeded(); break;
    case 2: case 3: CalculateParticipants_DivisionSixteen(); break;
    case 4: case 20: CalculateParticipants_TopSixteenReseeded(); break;
    case 5: CalculateParticipants_DivisionTwelveByes(); break;
    case 6: CalculateParticipants_DivisionEightCross(); break;
    case 7: CalculateParticipants_DivisionEightInner(); break;
    case 8: case 9: CalculateParticipants_TopFourAlternate(); break;
    case 10: CalculateParticipants_TopSixByes(); break;
    case 11: CalculateParticipants_TopFourAdjacent(); break;
    case 12: case 80: CalculateParticipants_DivisionSixByes(); break;
    case 13: case 14: case 23: CalculateParticipants_TopFourCross(); break;
    // The number in a routine's name is not always the only type it serves: 16 and 17 run the
    // Type15 routine too, as 97 runs Type78 and 98 runs Type84.
    case 15: case 16: case 17: CalculateParticipants_Type15(); break;
    case 19: CalculateParticipants_ConferenceSixteen(); break;
    case 21: case 87: CalculateParticipants_PlayInTen(); break;
    case 22: CalculateParticipants_PlayInTenSeeded(); break;
    case 24: CalculateParticipants_PlayInTwelve(); break;
    case 25: case 85: case 94: CalculateParticipants_RelegationRoundFour(); break;
    case 26: case 83: CalculateParticipants_TopEight(); break;
    case 27: CalculateParticipants_Type27(); break;
    // Starts at round 5, where place 7 meets 10 and 8 meets 9; the winners join the first six in
    // the quarter-finals.
    case 28: CalculateParticipants_Type28(); break;
    // Same path as type 28, plus a series for third place.
    case 29: CalculateParticipants_Type29(); break;
    case 30: CalculateParticipants_Type30(); break;
    case 31: CalculateParticipants_Type31(); break;
    case 32: CalculateParticipants_Type32(); break;
    // Quarter-finals go by goals, not series wins, and a tie such as 7 to 7 sends the second team
    // through.
    case 33: CalculateParticipants_Type33(); break;
    case 34: CalculateParticipants_Type34(); break;
    case 35: CalculateParticipants_Type35(); break;
    // The semi-finals keep the bracket's pairs, while type 84 ranks the four winners again and
    // pairs first with fourth.
    case 36: CalculateParticipants_Type36(); break;
    case 37: CalculateParticipants_Type37(); break;
    case 38: CalculateParticipants_Type38(); break;
    case 39: CalculateParticipants_RelegationRoundSix(); break;
    case 40: CalculateParticipants_WorldCup(); break;
    case 41: CalculateParticipants_OlympicGames(); break;
    case 42: CalculateParticipants_OlympicQuali_1(); break;
    case 43: CalculateParticipants_OlympicQuali_2(); break;
    case 44: CalculateParticipants_OlympicQuali_3(); break;
    case 45: CalculateParticipants_WorldChampionship(); break;
    case 46: CalculateParticipants_WC_Div1A(); break;
    case 47: CalculateParticipants_WC_Div1B(); break;
    case 48: CalculateParticipants_WC_Div2A(); break;
    case 49: CalculateParticipants_WC_Div2B(); break;
    case 50: CalculateParticipants_WC_Div3(); break;
    case 51: CalculateParticipants_WorldChampionshipJunior(); break;
    case 52: CalculateParticipants_WC_Div1A_Junior(); break;
    case 53: CalculateParticipants_WC_Div1B_Junior(); break;
    case 54: CalculateParticipants_WC_Div2A_Junior(); break;
    case 55: CalculateParticipants_WC_Div2B_Junior(); break;
    case 56: CalculateParticipants_WC_Div3_Junior(); break;
    case 57: CalculateParticipants_WorldChampionshipU18(); break;
    case 58: CalculateParticipants_WC_Div1A_U18(); break;
    case 59: CalculateParticipants_WC_Div1B_U18(); break;
    case 60: CalculateParticipants_WC_Div2A_U18(); break;
    case 61: CalculateParticipants_WC_Div2B_U18(); break;
    case 62: CalculateParticipants_WC_Div3_U18(); break;
    case 63: CalculateParticipants_U18SummerCup(); break;
    case 64: CalculateParticipants_U17Challenge(); break;
    case 65: case 66: case 67: case 68: CalculateParticipants_FourNationTour(); break;
    case 69: CalculateParticipants_HomeNationCup(); break;
    case 70: CalculateParticipants_AsianNationsCup(); break;
    case 71: case 76: CalculateParticipants_TopTwoFinal(); break;
    case 72: case 73: case 74: CalculateParticipants_ConferenceFour(); break;
    case 75: case 77: CalculateParticipants_TopThreeBye(); break;
    case 78: case 97: CalculateParticipants_Type78(); break;
    case 79: CalculateParticipants_DivisionSix(); break;
    case 81: CalculateParticipants_ClubChampionsCup(); break;
    // Play-in format with fixed semi-final pairs and a third-place series; the upset check is off
    // for the semi-final results.
    case 82: CalculateParticipants_Type82(); break;
    case 84: case 98: CalculateParticipants_Type84(); break;
    // Takes six clubs of conference 0 and two of conference 1, then ranks all eight by the league
    // table, so a conference 1 club can be the top seed.
    case 86: CalculateParticipants_Type86(); break;
    // Same quotas as type 86 but without that ranking: with both quotas filled, the conference 1
    // clubs are seeds 7 and 8.
    case 88: CalculateParticipants_Type88(); break;
    // The two byes are series whose second team is null.
    case 89: CalculateParticipants_Type89(); break;
    case 90: CalculateParticipants_DivisionEightReseeded(); break;
    case 91: CalculateParticipants_ConferenceEightCross(); break;
    case 92: CalculateParticipants_RelegationBottomFour(); break;
    case 93: CalculateParticipants_PlayInSix(); break;
    // Begins like type 88 but ends with the semi-finals: a call in the final round adds no series.
    case 95: CalculateParticipants_Type95(); break;
    case 96: CalculateParticipants_Type96(); break;
    // Types 0 to 98 each have a case, so only a value outside that range gets here; the tournament
    // stays as it was and the caller is not told.
    default: break;
    }
}
