#include "windowtrace.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace vcl::windows {

namespace {

    std::optional<int> number(std::string_view word)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        return value;
    }

    std::optional<SizeLine> parseSize(const std::vector<std::string_view> &word)
    {
        if (word.size() < 3 || (word[1] != "main" && word[1] != "showing"))
            return std::nullopt;
        SizeLine line { word[1] == "main" ? Role::Main : Role::Showing, { SizeHappening::Hidden } };
        SizeHappening &happening = line.happening;
        const std::string_view kind = word[2];
        const auto size = [&](size_t at) {
            const std::optional<int> width = word.size() > at ? number(word[at]) : std::nullopt;
            const std::optional<int> height
                = word.size() > at + 1 ? number(word[at + 1]) : std::nullopt;
            if (width && height)
                happening.size = { *width, *height };
            return width && height;
        };
        if (kind == "placed" && word.size() == 6 && size(3)
            && (word[5] == "maximized" || word[5] == "normal")) {
            happening.kind = SizeHappening::Placed;
            happening.maximized = word[5] == "maximized";
        } else if (kind == "resized" && word.size() == 5 && size(3)) {
            happening.kind = SizeHappening::Resized;
        } else if (kind == "state" && word.size() == 4
            && (word[3] == "maximized" || word[3] == "normal")) {
            happening.kind = SizeHappening::StateChanged;
            happening.maximized = word[3] == "maximized";
        } else if (kind == "settled" && (word.size() == 4 || word.size() == 5)
            && (word[3] == "held" || word[3] == "free")
            && (word.size() == 4 || word[4] == "maximized")) {
            happening.kind = SizeHappening::TimerEnded;
            happening.pointerHeld = word[3] == "held";
            happening.maximized = word.size() == 5;
        } else if (kind == "hidden" && word.size() == 3) {
            happening.kind = SizeHappening::Hidden;
        } else {
            return std::nullopt;
        }
        return line;
    }

} // namespace

std::string textOf(const SizeLine &line)
{
    const SizeHappening &happening = line.happening;
    std::string text = line.role == Role::Main ? "size main " : "size showing ";
    const std::string size
        = std::to_string(happening.size.width) + " " + std::to_string(happening.size.height);
    switch (happening.kind) {
    case SizeHappening::Placed:
        return text + "placed " + size + (happening.maximized ? " maximized" : " normal");
    case SizeHappening::Resized:
        return text + "resized " + size;
    case SizeHappening::StateChanged:
        return text + (happening.maximized ? "state maximized" : "state normal");
    case SizeHappening::TimerEnded:
        return text + (happening.pointerHeld ? "settled held" : "settled free")
            + (happening.maximized ? " maximized" : "");
    case SizeHappening::Hidden:
        return text + "hidden";
    }
    return text;
}

std::optional<TraceLine> parseTraceLine(std::string_view line)
{
    const std::vector<std::string_view> word = wordsOf(line.substr(0, line.find('#')));
    if (word.empty())
        return std::nullopt;
    if (word[0] == "size") {
        if (std::optional<SizeLine> size = parseSize(word))
            return *size;
        return std::nullopt;
    }
    if (std::optional<XNotice> notice = XNotice::parse(line))
        return *notice;
    return std::nullopt;
}

void trace(const std::string &line)
{
    static const std::unique_ptr<std::ofstream> file = []() -> std::unique_ptr<std::ofstream> {
        const char *path = std::getenv("TAVROLI_WINDOW_TRACE");
        if (!path || !*path)
            return nullptr;
        return std::make_unique<std::ofstream>(path, std::ios::app);
    }();
    if (file)
        *file << line << '\n' << std::flush;
}

} // namespace vcl::windows
