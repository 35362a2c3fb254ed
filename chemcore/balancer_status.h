// Results of the equation balancer.
#pragma once

using BalanceStatus = int;
inline constexpr BalanceStatus kBalanced = 0;
inline constexpr BalanceStatus kElementOnlyOnFirstSide = 1;
inline constexpr BalanceStatus kElementOnlyOnSecondSide = 2;
inline constexpr BalanceStatus kSpeciesTextTooLong = 3;
inline constexpr BalanceStatus kEquationError = 4;
inline constexpr BalanceStatus kNoSolution = 5;
inline constexpr BalanceStatus kTooManySpecies = 6;
inline constexpr BalanceStatus kTooManyGroups = 8;
inline constexpr BalanceStatus kTooManyArrows = 9;
inline constexpr BalanceStatus kUnequalBrackets = 22;
inline constexpr BalanceStatus kTextAfterPhaseTag = 23;
