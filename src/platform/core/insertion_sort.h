#pragma once
// A stable sort that allocates nothing, for the short lists sorted every frame (root canvases,
// the bot's targets): std::stable_sort takes a temporary buffer on every call.
#include <algorithm>
#include <iterator>
#include <utility>

namespace rs {

// Equal elements keep their order: each one moves in front of the first element greater than it.
template <typename It, typename Less>
void InsertionSort(It first, It last, Less less) {
  for (It it = first; it != last; ++it) std::rotate(std::upper_bound(first, it, *it, less), it, std::next(it));
}

}  // namespace rs
