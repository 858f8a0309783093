#pragma once

#include <array>
#include <cstddef>

namespace tw {

/// An array with one element for each value of an enum, indexed by that value or by its number.
template <class Enum, class T, std::size_t N>
struct EnumArray : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](Enum index) { return (*this)[static_cast<std::size_t>(index)]; }
    constexpr const T& operator[](Enum index) const { return (*this)[static_cast<std::size_t>(index)]; }
};

}  // namespace tw
