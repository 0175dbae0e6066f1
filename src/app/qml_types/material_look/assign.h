#pragma once

namespace ekhometron {

// A property's setter: stores `value` in `member` and says whether it
// changed, so that the setter signals and repaints only then.
template <typename T> [[nodiscard]] bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace ekhometron
