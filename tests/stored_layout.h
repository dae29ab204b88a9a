// The stored screen layouts read as the program reads them, for the tests, the benchmarks and the
// lettering tool: a component's box, colour and caption come from there, never written again.
// A name the layouts lack is a mistake in the test, so it ends the run with a message.
#pragma once

#include "cp1251.h"
#include "dfm.h"
#include "graphics.h"
#include "system.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern const std::string_view Unit1Layout;
extern const std::string_view Unitv2Layout;
extern const std::string_view Unit3Layout;

namespace stored {

[[noreturn]] inline void unknown(std::string_view what, std::string_view name)
{
    std::fprintf(stderr, "the stored layouts have no %.*s %.*s\n", int(what.size()), what.data(),
        int(name.size()), name.data());
    std::abort();
}

// The layout of a form, by its name ("Form2") or its file's ("unitv2.dfm").
inline const vcl::dfm::Object *findForm(std::string_view name)
{
    static const struct
    {
        std::string_view file;
        vcl::dfm::Object root;
    } layouts[] = {
        { "unit1.dfm", vcl::dfm::parse(Unit1Layout).root },
        { "unitv2.dfm", vcl::dfm::parse(Unitv2Layout).root },
        { "unit3.dfm", vcl::dfm::parse(Unit3Layout).root },
    };
    for (const auto &layout : layouts) {
        if (layout.file == name || layout.root.name == name)
            return &layout.root;
    }
    return nullptr;
}

// A component of a form, or the form itself for an empty name.
inline const vcl::dfm::Object *findComponent(std::string_view form, std::string_view component)
{
    const vcl::dfm::Object *root = findForm(form);
    if (!root || component.empty())
        return root;
    for (const vcl::dfm::Object &child : root->children) {
        if (child.name == component)
            return &child;
    }
    return nullptr;
}

inline const vcl::dfm::Object &component(std::string_view form, std::string_view name)
{
    const vcl::dfm::Object *found = findComponent(form, name);
    if (!found)
        unknown("component", std::string(form) + "." + std::string(name));
    return *found;
}

inline const vcl::dfm::Value &value(const vcl::dfm::Object &object, std::string_view property)
{
    for (const vcl::dfm::Property &p : object.properties) {
        if (p.name == property)
            return p.value;
    }
    unknown("property", object.name + "." + std::string(property));
}

inline int number(const vcl::dfm::Object &object, std::string_view property)
{
    const auto *found = std::get_if<std::int64_t>(&value(object, property));
    if (!found)
        unknown("number", object.name + "." + std::string(property));
    return int(*found);
}

} // namespace stored

// Where the layout places a component: in its form's client area, as Left, Top, Width, Height.
inline QRect layoutBox(std::string_view form, std::string_view component)
{
    const vcl::dfm::Object &c = stored::component(form, component);
    return { stored::number(c, "Left"), stored::number(c, "Top"), stored::number(c, "Width"),
        stored::number(c, "Height") };
}

inline QSize layoutClientSize(std::string_view form)
{
    const vcl::dfm::Object &f = stored::component(form, {});
    return { stored::number(f, "ClientWidth"), stored::number(f, "ClientHeight") };
}

// A colour property of a component (of the form itself for an empty name), as the screen shows it.
inline QColor layoutColour(
    std::string_view form, std::string_view component, std::string_view property = "Color")
{
    const vcl::dfm::Object &c = stored::component(form, component);
    const vcl::dfm::Value &value = stored::value(c, property);
    if (const auto *number = std::get_if<std::int64_t>(&value))
        return colorToQColor(TColor(*number));
    if (const auto *name = std::get_if<vcl::dfm::Identifier>(&value)) {
        if (const std::optional<TColor> named = colorNamed(name->name))
            return colorToQColor(*named);
    }
    stored::unknown("colour", c.name + "." + std::string(property));
}

// A text property (the caption, a hint), decoded from the stored bytes.
inline QString layoutText(
    std::string_view form, std::string_view component, std::string_view property = "Caption")
{
    const vcl::dfm::Object &c = stored::component(form, component);
    const auto *text = std::get_if<std::string>(&stored::value(c, property));
    if (!text)
        stored::unknown("text", c.name + "." + std::string(property));
    return vcl::fromWindows1251(*text);
}
