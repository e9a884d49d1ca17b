#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace lumivra {

// One language's entry of a built-in content table. `value` is usually a
// function returning that language's constant data, so nothing is built when
// the program starts.
template <typename T>
struct LocaleEntry {
    std::string_view code;
    T value;
};

// The entry for `code`, else the English one. Every table has "en"; a table
// without it is a programming error and fails here.
template <typename T, std::size_t N>
constexpr const T &pickLocale(const LocaleEntry<T> (&entries)[N], std::string_view code)
{
    for (const auto &entry : entries) {
        if (entry.code == code)
            return entry.value;
    }
    for (const auto &entry : entries) {
        if (entry.code == "en")
            return entry.value;
    }
    throw "content table without an English entry";
}

// Counts the set entries of a fixed-size option list (unused slots are null).
template <std::size_t N>
constexpr std::size_t countSet(const std::array<const char *, N> &items)
{
    std::size_t n = 0;
    for (const char *item : items) {
        if (item != nullptr)
            ++n;
    }
    return n;
}

} // namespace lumivra
