/*
 * Holds one frame's draw items together with shared arrays for their points and text. Clear
 * empties them for the next frame, and SortItems puts a range of items into painting order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace engine {

void DrawList::Clear() {
    items.clear();
    polygonPoints.clear();
    linePoints.clear();
    text.clear();
    worldItemCount = 0;
}

// The returned offset is where the value starts in the shared text: adding "Score" to an empty
// list returns 0, and the next call returns 5.
std::uint32_t DrawList::AddText(std::string_view value) {
    auto offset = static_cast<std::uint32_t>(text.size());
    text.append(value);
    return offset;
}

void DrawList::SortItems(std::size_t begin, std::size_t end) {
    if (end <= begin + 1) return;
    const std::size_t n = end - begin;
    sortScratch_.resize(n);
    std::iota(sortScratch_.begin(), sortScratch_.end(), static_cast<std::uint32_t>(begin));
    auto backToFront = [this](std::uint32_t left, std::uint32_t right) {
        const DrawItem& l = items[left];
        const DrawItem& r = items[right];
        if (l.layer != r.layer) return l.layer < r.layer;
        if (l.order != r.order) return l.order < r.order;
        // Larger depth is farther away and is painted earlier.
        if (l.depth != r.depth) return l.depth > r.depth;
        if (l.sequence != r.sequence) return l.sequence < r.sequence;
        // The index settles full ties, which std::sort would otherwise leave in unspecified order.
        return left < right;
    };
    std::sort(sortScratch_.begin(), sortScratch_.end(), backToFront);
    itemScratch_.resize(n);
    for (std::size_t i = 0; i < n; ++i) itemScratch_[i] = items[sortScratch_[i]];
    std::copy(itemScratch_.begin(), itemScratch_.end(), items.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace engine
