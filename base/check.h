// Checks that stay on in every build, at the few places where a broken invariant would corrupt
// the game or a window: the program says what broke and where, and stops, rather than go on with
// a wrong board or a form bound to the wrong controls. Elsewhere Q_ASSERT or assert will do.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void invariantBroken(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: broken invariant: %s\n", file, line, what);
    std::abort();
}

// Usable in a constant expression too, where a broken invariant does not compile. Where it was
// called from, by the built-ins both compilers know: Debian's clang 14 cannot build libstdc++'s
// std::source_location.
constexpr void checkInvariant(
    bool holds, const char *what, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!holds)
        invariantBroken(what, file, line);
}
