#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

namespace velmora::fuzz {

/// Reads typed values from the bytes of a fuzz input. Past the end every value is 0, so any input means something.
class FuzzInput {
public:
    explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return next_ >= bytes_.size(); }

    std::uint8_t byte() { return atEnd() ? 0 : bytes_[next_++]; }

    /// From 0 to `most`.
    int upTo(int most) {
        const std::uint32_t raw = byte() | byte() << 8;
        return static_cast<int>(raw % (static_cast<std::uint32_t>(most) + 1));
    }

    /// Mostly the numbers that break arithmetic: zero, the limits, infinity, NaN, tiny and huge; else any bit pattern.
    float number() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        constexpr std::array<float, 16> awkward{
            0.0F,    -0.0F,    1.0F,  -1.0F, 0.5F,
            1e-30F,  -1e-30F,  1e-7F, 1e30F, -1e30F,
            3.4e38F, -3.4e38F, inf,   -inf,  std::numeric_limits<float>::quiet_NaN(),
            1e4F};
        const std::uint8_t kind = byte();
        if (kind < 64)
            return awkward[kind % awkward.size()];
        if (kind < 192)
            return static_cast<float>(static_cast<std::int8_t>(byte())) / 4;
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<std::uint32_t>(byte()) << shift;
        return std::bit_cast<float>(bits);
    }

    /// A text of up to `most` bytes, read as UTF-8.
    QString text(int most = 64) {
        const auto size = std::min<std::size_t>(upTo(most), bytes_.size() - std::min(next_, bytes_.size()));
        const auto* start = reinterpret_cast<const char*>(bytes_.data() + std::min(next_, bytes_.size()));
        next_ += size;
        return QString::fromUtf8(start, static_cast<qsizetype>(size));
    }

    /// The bytes not yet read.
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(std::min(next_, bytes_.size())); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

/// The whole input as text.
inline QString textOf(std::span<const std::uint8_t> bytes) {
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

} // namespace velmora::fuzz
