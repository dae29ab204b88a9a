// The run-time library's basic types: senders, colours, shift states, modal results, Halt.
#pragma once

#include "cp1251.h"

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

using TObject = QObject;
using TComponent = QObject;

// Colours are stored as $00BBGGRR, system colours with the top bit set.
using TColor = std::int32_t;

// The colours the layer knows, by the identifiers a stored layout names them with: the one list
// both the constants below and the layouts' reader (colorNamed) take them from.
struct TColorName
{
    std::string_view name;
    TColor color;
};
inline constexpr TColorName ColorNames[] = {
    { "clBlack", 0x000000 },
    { "clRed", 0x0000FF },
    { "clGreen", 0x008000 },
    { "clBlue", 0xFF0000 },
    { "clNavy", 0x800000 },
    { "clPurple", 0x800080 },
    { "clTeal", 0x808000 },
    { "clWhite", 0xFFFFFF },
    { "clWindowText", TColor(0x80000008) },
};

namespace vcl {

// A colour of the list; an identifier missing from it does not compile.
consteval TColor listedColor(std::string_view name)
{
    for (const TColorName &known : ColorNames) {
        if (known.name == name)
            return known.color;
    }
    throw "not in ColorNames";
}

} // namespace vcl

constexpr TColor clBlack = vcl::listedColor("clBlack");
constexpr TColor clRed = vcl::listedColor("clRed");
constexpr TColor clGreen = vcl::listedColor("clGreen");
constexpr TColor clBlue = vcl::listedColor("clBlue");
constexpr TColor clNavy = vcl::listedColor("clNavy");
constexpr TColor clPurple = vcl::listedColor("clPurple");
constexpr TColor clTeal = vcl::listedColor("clTeal");
constexpr TColor clWhite = vcl::listedColor("clWhite");
constexpr TColor clWindowText = vcl::listedColor("clWindowText");

enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
using TShiftState = unsigned;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

// Points, sizes and rectangles as the library's graphics give them: a rectangle's right and bottom
// lie outside it.
struct TPoint
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

struct TSize
{
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize &, const TSize &) = default;
};

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;

// Ends the program at once with the given exit code, after destroying the forms. Never returns:
// no handler or event loop that is running resumes.
[[noreturn]] void Halt(int ExitCode);

// Texts of the program are held in the Windows-1251 code page, as the original platform holds
// them: an AnsiString is a string of those bytes.
using AnsiString = std::string;
