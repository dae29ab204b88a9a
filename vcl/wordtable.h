// A table of the words a window trace writes for the policy's and the decoders' values, read
// either way: the trace is written and replayed with the same words.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace vcl::windows {

template <typename Value, std::size_t N>
using WordTable = std::array<std::pair<Value, std::string_view>, N>;

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const WordTable<Value, N> &table, std::string_view word)
{
    for (const auto &[value, each] : table) {
        if (each == word)
            return value;
    }
    return std::nullopt;
}

template <typename Value, std::size_t N>
std::string_view wordOf(const WordTable<Value, N> &table, Value value)
{
    for (const auto &[each, word] : table) {
        if (each == value)
            return word;
    }
    return "?";
}

} // namespace vcl::windows
