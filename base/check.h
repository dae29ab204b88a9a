// Checks that stay on in every build, at the few places where a broken invariant would corrupt
// the game or a window: the program says what broke and where, and stops, rather than go on with
// a wrong board or a form bound to the wrong controls. Elsewhere Q_ASSERT or assert will do.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

[[noreturn]] inline void invariantBroken(const char *what, std::source_location where)
{
    std::fprintf(
        stderr, "%s:%u: broken invariant: %s\n", where.file_name(), unsigned(where.line()), what);
    std::abort();
}

// Usable in a constant expression too, where a broken invariant does not compile.
constexpr void checkInvariant(
    bool holds, const char *what, std::source_location where = std::source_location::current())
{
    if (!holds)
        invariantBroken(what, where);
}
