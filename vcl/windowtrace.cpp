/*
 * Turns what the window policies are told and what they answer into single lines of text, and
 * reads such lines back. Going out, a textOf overload builds the line and trace appends it to the
 * file; coming back, parseTraceLine splits a line into words, picks a parser by the first word and
 * gives a TraceLine or nullopt. The name tables serve both directions, so a word in them is
 * spelled once. The words of size, design and policy lines stand both in textOf and in the
 * matching parser, and must change in both together.
 */
#include "windowtrace.h"

#include "wordtable.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace vcl::windows {

namespace {

    // The array length is written by hand. An entry added without raising it does not compile,
    // while a length larger than the list leaves blank entries with an empty word at the end.
    constexpr std::array<std::pair<Reaction, std::string_view>, 7> ReactionNames { {
        { Reaction::FollowMinimizing, "follow-minimizing" },
        { Reaction::BringBack, "bring-back" },
        { Reaction::BringBackForPerson, "bring-back-for-person" },
        { Reaction::StartHiddenAlone, "start-hidden-alone" },
        { Reaction::StopHiddenAlone, "stop-hidden-alone" },
        { Reaction::StartLookAgain, "start-look-again" },
        { Reaction::PassKeyOn, "pass-key-on" },
    } };

    constexpr std::array<std::pair<SizeReaction, std::string_view>, 4> SizeReactionNames { {
        { SizeReaction::StartSettling, "start-settling" },
        { SizeReaction::StartPlacing, "start-placing" },
        { SizeReaction::AskDesignedSize, "designed-size" },
        { SizeReaction::AskWorkArea, "work-area" },
    } };

    constexpr std::array<std::pair<Happening::Kind, std::string_view>, 11> HappeningNames { {
        { Happening::ShowingStarted, "started" },
        { Happening::ShowingEnded, "ended" },
        { Happening::Hidden, "hidden" },
        { Happening::Shown, "shown" },
        { Happening::MainStateChanging, "main-state-changing" },
        { Happening::Focused, "focused" },
        { Happening::FocusedByPointer, "focused-by-pointer" },
        { Happening::Activated, "activated" },
        { Happening::UsedByPerson, "used-by-person" },
        { Happening::Typed, "typed" },
        { Happening::TimerEnded, "timer-ended" },
    } };

    std::optional<Role> roleOf(std::string_view word)
    {
        if (word == "main")
            return Role::Main;
        if (word == "showing")
            return Role::Showing;
        return std::nullopt;
    }

    std::string_view roleWord(Role role)
    {
        return role == Role::Main ? "main" : "showing";
    }

    // Takes the word only if from_chars uses all of it: "398" gives 398 and "-5" gives -5, but
    // "398px", "+5", an empty word and a value too large for int give nullopt.
    std::optional<int> number(std::string_view word)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        return value;
    }

    // The third word picks the form, and each form demands its exact number of words, so a line
    // with a word too many is refused rather than half read.
    std::optional<SizeLine> parseSize(const std::vector<std::string_view> &word)
    {
        if (word.size() < 3 || (word[1] != "main" && word[1] != "showing"))
            return std::nullopt;
        // Hidden is only a starting value; each accepted form below sets its own kind, and
        // whatever matches none returns nullopt.
        SizeLine line { word[1] == "main" ? Role::Main : Role::Showing, { SizeHappening::Hidden } };
        SizeHappening &happening = line.happening;
        const std::string_view kind = word[2];
        // Reads the width at the given place and the height right after it, checking the bounds
        // first. The size is stored only when both are numbers; otherwise the false result makes
        // the caller's condition fail.
        const auto size = [&](size_t at) {
            const std::optional<int> width = word.size() > at ? number(word[at]) : std::nullopt;
            const std::optional<int> height
                = word.size() > at + 1 ? number(word[at + 1]) : std::nullopt;
            if (width && height)
                happening.size = { *width, *height };
            return width && height;
        };
        // The kind and word count are tested before size(3) runs, so only placed and resized lines
        // ever write a size. "size showing placed 398 339 maximized" has six words: 398 and 339 at
        // 3 and 4, the state at 5.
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
            // A fifth word can only be "maximized" here, as the condition has checked, so the
            // count alone decides: "size showing settled held maximized" gives true, "size showing
            // settled held" false.
            happening.maximized = word.size() == 5;
        } else if (kind == "hidden" && word.size() == 3) {
            happening.kind = SizeHappening::Hidden;
        } else {
            return std::nullopt;
        }
        return line;
    }

    // "size showing designed 398 339 fixed wm-maximizes [answers-at-first]"
    std::optional<DesignLine> parseDesign(const std::vector<std::string_view> &word)
    {
        // The count is checked first because the words up to index 6 are read below without
        // further bounds checks. An eighth word is allowed, but only "answers-at-first".
        if ((word.size() != 7 && word.size() != 8) || word[2] != "designed" || !roleOf(word[1]))
            return std::nullopt;
        const std::optional<int> width = number(word[3]);
        const std::optional<int> height = number(word[4]);
        if (!width || !height || (word[5] != "fixed" && word[5] != "sizeable")
            || (word[6] != "wm-maximizes" && word[6] != "none-maximizes")
            || (word.size() == 8 && word[7] != "answers-at-first"))
            return std::nullopt;
        return DesignLine { *roleOf(word[1]), { *width, *height }, word[5] == "fixed",
            word[6] == "wm-maximizes", word.size() == 8 };
    }

    std::optional<HappeningLine> parseHappening(const std::vector<std::string_view> &word)
    {
        if (word.size() < 3)
            return std::nullopt;
        const std::optional<Happening::Kind> kind = valueOf(HappeningNames, word[1]);
        const std::optional<Role> role = roleOf(word[2]);
        // A timer's end is a line of its own ("timer look-again").
        if (!kind || !role || *kind == Happening::TimerEnded || word.size() != 3)
            return std::nullopt;
        return HappeningLine { { *kind, *role } };
    }

    // The flags may come in either order, but a repeated or unknown one refuses the whole line,
    // since a flag already set falls through to the else. A bare "policy" is accepted and leaves
    // the traits at their initial values.
    std::optional<PolicyLine> parsePolicy(const std::vector<std::string_view> &word)
    {
        PolicyLine line {};
        for (size_t at = 1; at < word.size(); ++at) {
            if (word[at] == "wm-events-read" && !line.traits.windowManagerEventsRead)
                line.traits.windowManagerEventsRead = true;
            else if (word[at] == "compositor-activates" && !line.traits.activationIsCompositors)
                line.traits.activationIsCompositors = true;
            else
                return std::nullopt;
        }
        return line;
    }

    std::optional<AnswerLine> parseAnswer(const std::vector<std::string_view> &word)
    {
        // At least one answer must follow the first word; "answer" alone gives nullopt.
        if (word.size() < 2)
            return std::nullopt;
        AnswerLine line;
        for (size_t at = 1; at < word.size(); ++at) {
            // The lookups only test that the word is known as one kind of answer or the other. The
            // line keeps the words as its own strings, so it does not depend on the text it was
            // parsed from.
            if (!valueOf(ReactionNames, word[at]) && !valueOf(SizeReactionNames, word[at]))
                return std::nullopt;
            line.words.emplace_back(word[at]);
        }
        return line;
    }

    // Serves both kinds of answer, with the overload of nameOf chosen by the element type. The
    // order of the vector is kept; an empty one gives just "answer".
    template <typename Answer> std::string answerText(const std::vector<Answer> &answers)
    {
        std::string text = "answer";
        for (Answer answer : answers) {
            text += ' ';
            text += nameOf(answer);
        }
        return text;
    }

    // One kind of line read, as a line of the trace.
    template <typename Line> std::optional<TraceLine> asTraceLine(std::optional<Line> line)
    {
        if (line)
            return *line;
        return std::nullopt;
    }

} // namespace

std::string_view nameOf(Reaction reaction)
{
    return wordOf(ReactionNames, reaction);
}

std::string_view nameOf(SizeReaction reaction)
{
    return wordOf(SizeReactionNames, reaction);
}

std::string textOf(const HappeningLine &line)
{
    return "happen " + std::string(wordOf(HappeningNames, line.happening.kind)) + " "
        + std::string(roleWord(line.happening.role));
}

std::string textOf(const PolicyLine &line)
{
    std::string text = "policy";
    if (line.traits.windowManagerEventsRead)
        text += " wm-events-read";
    if (line.traits.activationIsCompositors)
        text += " compositor-activates";
    return text;
}

std::string textOf(const DesignLine &line)
{
    // parseDesign reads by position, so the order here is fixed. The last flag is written only
    // when set, which is why its absence reads back as false.
    return "size " + std::string(roleWord(line.role)) + " designed "
        + std::to_string(line.designed.width) + " " + std::to_string(line.designed.height)
        + (line.fixedBorder ? " fixed" : " sizeable")
        + (line.maximizing ? " wm-maximizes" : " none-maximizes")
        + (line.answersAtFirst ? " answers-at-first" : "");
}

std::string textOf(const std::vector<Reaction> &answers)
{
    return answerText(answers);
}

std::string textOf(const std::vector<SizeReaction> &answers)
{
    return answerText(answers);
}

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
    // Reached only if the kind holds none of the values listed above. With no default in the
    // switch, compilers can warn when a new kind is left out.
    return text;
}

std::optional<TraceLine> parseTraceLine(std::string_view line)
{
    // Everything from the first # on is dropped before splitting, so a line holding only a comment
    // has no words and gives nullopt. Without a #, find returns npos and the whole line is kept.
    const std::vector<std::string_view> word = wordsOf(line.substr(0, line.find('#')));
    if (word.empty())
        return std::nullopt;
    if (word[0] == "size") {
        // Design lines and size happenings both start with "size" and a role. The third word
        // separates them: parseDesign insists on "designed", a kind parseSize does not accept.
        if (std::optional<DesignLine> design = parseDesign(word))
            return *design;
        return asTraceLine(parseSize(word));
    }
    if (word[0] == "happen")
        return asTraceLine(parseHappening(word));
    if (word[0] == "policy")
        return asTraceLine(parsePolicy(word));
    if (word[0] == "answer")
        return asTraceLine(parseAnswer(word));
    // Any other first word is left to the X notice parser, which gets the line itself instead of
    // the split words.
    return asTraceLine(XNotice::parse(line));
}

void trace(const std::string &line)
{
    // Runs once, at the first call: the variable is read and the file opened then, and later
    // changes to the environment have no effect. An unset or empty variable gives a null pointer,
    // which turns every call into a no-op. Append mode keeps what earlier runs wrote.
    static const std::unique_ptr<std::ofstream> file = []() -> std::unique_ptr<std::ofstream> {
        const char *path = std::getenv("TAVROLI_WINDOW_TRACE");
        if (!path || !*path)
            return nullptr;
        return std::make_unique<std::ofstream>(path, std::ios::app);
    }();
    // Tests that a trace was asked for, not that the file opened; if opening failed, the writes do
    // nothing and raise no error. The flush after each line hands it to the system at once, so the
    // lines so far survive if the program crashes.
    if (file)
        *file << line << '\n' << std::flush;
}

} // namespace vcl::windows
