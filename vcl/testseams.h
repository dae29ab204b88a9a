// For the in-process tests only; the program calls none of it. On Qt's offscreen platform, which
// stands in for the display there, a key event carries whatever key code the test gave it: the
// test says what kind of codes those are.
#pragma once

namespace vcl {

// Whether the tests' key events carry X's key codes (43 the H key), to be read as on X. Until a
// test says so they are nobody's, and no key's position is known. A build that reads no key codes
// (keyposition_plain.cpp) reads none either way.
void setOffscreenKeyCodesAreX(bool areX);

} // namespace vcl
