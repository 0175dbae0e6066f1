#pragma once

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ekhometron {

// The last few pictures made, by what they were made for, so that items
// asking for the same one share it: the menu's buttons, all of one size,
// share one shadow and one face instead of making them one by one (a QImage
// is shared, and so is the software scene graph's texture made from it).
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

// The picture for `key`: one kept where the application's own thread makes
// it (the software scene graph draws there), else made by `make()`. A render
// thread of the hardware scene graph makes its own each time: kept per
// thread, as `thread_local`, the pictures would be destroyed at the thread's
// end, which MinGW-w64's emulated thread_local does after freeing their
// storage (the README's Windows section). One list of kept pictures stands
// for each caller.
template <typename Key, typename Make> auto recentPicture(const Key& key, Make make)
{
    using Picture = decltype(make());
    static RecentPictures<Key, Picture> kept;
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return make();
    return kept.get(key, make);
}

} // namespace ekhometron
