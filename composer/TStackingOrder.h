#pragma once

#include <vector>

// The stacking ranks of a photo's objects (0 at the bottom), kept a permutation of 0 to
// count - 1 by every operation. Index i is the object at place i of the window's list.
class TStackingOrder {
public:
    // The ranks after the object at index is removed: those above it go down by one.
    static std::vector<int> AfterDelete(const std::vector<int>& ranks, int index);
    // The object at index goes on top; those above it go down by one.
    static void ToFront(std::vector<int>& ranks, int index);
    // The object at index goes to the bottom; those below it go up by one.
    static void ToBack(std::vector<int>& ranks, int index);
    static bool IsPermutation(const std::vector<int>& ranks);
};
