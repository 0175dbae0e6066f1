#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ekhometron {

// The last few pictures made, by what they were made for, so that items
// asking for the same one share it: the menu's buttons, all of one size,
// share one shadow and one face instead of making them one by one (a QImage
// is shared, and so is the software scene graph's texture made from it).
// Each thread that makes pictures keeps its own (a scene graph makes them
// on its render thread): declare one `thread_local`.
template <typename Key, typename Picture, std::size_t Kept = 8> class RecentPictures
{
public:
    // The picture made for `key`, made by `make()` when none is kept.
    template <typename Make> Picture get(const Key& key, Make make)
    {
        const auto found =
            std::find_if(m_kept.begin(), m_kept.end(),
                         [&](const std::pair<Key, Picture>& kept) { return kept.first == key; });
        if (found != m_kept.end()) {
            // The newest stands first; what goes is the oldest.
            std::rotate(m_kept.begin(), found, found + 1);
            return m_kept.front().second;
        }
        Picture made = make();
        if (m_kept.size() == Kept)
            m_kept.pop_back();
        m_kept.insert(m_kept.begin(), {key, made});
        return made;
    }

private:
    std::vector<std::pair<Key, Picture>> m_kept;
};

} // namespace ekhometron
