// Reader for stored screen layouts, written in the text form of the class library's form files:
//   object Form1: TForm1 / Caption = 'text' / Font.Style = [fsBold] / object Label1: TLabel ... end
// Strings stay as the stored bytes (Windows-1251); the forms decode them when they apply them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vcl::dfm {

struct Identifier
{
    std::string name;
};
struct Set
{
    std::vector<std::string> items;
};
struct StringList
{
    std::vector<std::string> items;
};
using Value = std::variant<std::int64_t, std::string, Identifier, Set, StringList>;

struct Property
{
    std::string name;
    Value value;
};

struct Object
{
    std::string name;
    std::string className;
    std::vector<Property> properties;
    std::vector<Object> children;
};

struct ParseResult
{
    Object root;
    std::string error; // empty when the text was read whole
    int errorLine = 0;
};

ParseResult parse(std::string_view text);

// A text that a layout shows the person, and so the translations translate: a label's caption,
// or a text box's lines as one text, one line after another. Not among them: the forms' caption,
// which is the program's name, a label's caption that is a piece of that name or the designer's
// default (the component's own name, which the program replaces before it shows it), and the
// buttons' captions, English in the original as the class library's own captions are.
struct ShownText
{
    std::string component;
    std::string text; // as stored: Windows-1251
};
std::vector<ShownText> shownTexts(const Object &form);

} // namespace vcl::dfm
