#pragma once

namespace Engine {

/// The cubic from one value to another that leaves and arrives with the given slopes.
template <class T>
constexpr T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
    const T rise = to - from;
    return from +
           (fromSlope + (rise * 3.0F - fromSlope * 2.0F - toSlope + (fromSlope + toSlope - rise * 2.0F) * t) * t) * t;
}

/// The stretch between `from` and `to` of a smooth curve through four evenly spaced values.
template <class T>
constexpr T CatmullRom(const T& before, const T& from, const T& to, const T& after, float t) {
    return Hermite<T>(from, (to - before) * 0.5F, to, (after - from) * 0.5F, t);
}

}  // namespace Engine
