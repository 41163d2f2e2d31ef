/*
 * Renumbers ranks when an object is removed or moved to either end, closing the gap it leaves so
 * that no rank is missing or doubled.
 */
#include "TStackingOrder.h"

#include <algorithm>

std::vector<int> TStackingOrder::AfterDelete(const std::vector<int>& ranks, int index) {
    std::vector<int> result;
    // Throws for a bad index before anything is built.
    const int removed = ranks.at(index);
    for (int i = 0; i < static_cast<int>(ranks.size()); ++i)
        if (i != index)
            result.push_back(ranks[i] > removed ? ranks[i] - 1 : ranks[i]);
    return result;
}

// Moving index 1 of 0, 1, 2, 3 gives 0, 3, 1, 2.
void TStackingOrder::ToFront(std::vector<int>& ranks, int index) {
    const int moved = ranks.at(index);
    for (int& rank : ranks)
        if (rank > moved)
            --rank;
    ranks[index] = static_cast<int>(ranks.size()) - 1;
}

// Moving index 2 of 0, 1, 2, 3 gives 1, 2, 0, 3.
void TStackingOrder::ToBack(std::vector<int>& ranks, int index) {
    const int moved = ranks.at(index);
    for (int& rank : ranks)
        if (rank < moved)
            ++rank;
    ranks[index] = 0;
}

bool TStackingOrder::IsPermutation(const std::vector<int>& ranks) {
    std::vector<int> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted, each rank must equal its place; an empty list passes.
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i)
        if (sorted[i] != i)
            return false;
    return true;
}
