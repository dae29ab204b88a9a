/*
 * Parses the text of a stored form into a tree of Objects by recursive descent, and collects the
 * texts to translate from such a tree. A Reader holds the text, one position in it and the first
 * error; its read methods take their piece at that position and return false on failure, which
 * their callers pass straight up. parse reads the root object and then checks that only blanks
 * follow it. shownTexts works on the finished tree alone.
 */
#include "dfm.h"

#include <algorithm>
#include <cctype>

namespace vcl::dfm {

namespace {

    // Keeps only a view of the text, so the text must outlive the reader.
    class Reader
    {
    public:
        explicit Reader(std::string_view text)
            : m_text(text)
        {
        }

        // Reads from 'object' to its matching 'end', calling itself for nested objects. Properties
        // and children go to separate lists, each in the order of the text. Input that stops
        // before 'end' fails in readName, which ends the loop.
        bool readObject(Object &object)
        {
            if (!expectWord("object"))
                return false;
            if (!readName(object.name) || !expect(':') || !readName(object.className))
                return false;
            for (;;) {
                // The two keywords are tried before a property, since readName would take either
                // of them as a property's name.
                if (skipWord("end"))
                    return true;
                if (atWord("object")) {
                    // The child is filled in place; the reference stays valid because the
                    // recursion adds only to the child's own lists.
                    object.children.emplace_back();
                    if (!readObject(object.children.back()))
                        return false;
                    continue;
                }
                Property property;
                if (!readName(property.name) || !expect('=') || !readValue(property.value))
                    return false;
                object.properties.push_back(std::move(property));
            }
        }

        bool onlySpaceLeft()
        {
            skipSpace();
            return atEnd();
        }

        // Keeps the first message, which is the most exact one: after "number out of range" from
        // readNumber, the "bad character code" of readString is dropped. Returns false so that
        // callers can return it directly.
        bool fail(std::string message)
        {
            if (m_error.empty())
                m_error = std::move(message);
            return false;
        }

        const std::string &error() const { return m_error; }

        // Counts the line breaks before the position, so it names the failing line only while the
        // position still stands where reading stopped.
        int line() const
        {
            const size_t end = std::min(m_pos, m_text.size());
            return 1 + int(std::count(m_text.begin(), m_text.begin() + end, '\n'));
        }

    private:
        // The one look at the text: past its end there is only '\0'.
        char peek(size_t ahead = 0) const
        {
            const size_t at = m_pos + ahead;
            return at < m_text.size() ? m_text[at] : '\0';
        }

        char take()
        {
            const char c = peek();
            ++m_pos;
            return c;
        }

        bool atEnd() const { return m_pos >= m_text.size(); }

        void skipSpace()
        {
            while (!atEnd() && std::isspace(static_cast<unsigned char>(peek())))
                ++m_pos;
        }

        // The next character after blanks.
        char next()
        {
            skipSpace();
            return peek();
        }

        static bool isNameChar(char c)
        {
            // The dot makes Font.Style one name. The cast is needed because isalnum is undefined
            // for negative values, which bytes from 0x80 up are where char is signed.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        }

        bool atWord(std::string_view word)
        {
            skipSpace();
            for (size_t i = 0; i < word.size(); ++i) {
                if (peek(i) != word[i])
                    return false;
            }
            // The word must end here: a property called endColor is not taken for 'end'.
            return !isNameChar(peek(word.size()));
        }

        bool skipWord(std::string_view word)
        {
            if (!atWord(word))
                return false;
            m_pos += word.size();
            return true;
        }

        bool expectWord(std::string_view word)
        {
            return skipWord(word) || fail("expected '" + std::string(word) + "'");
        }

        bool expect(char c)
        {
            if (next() != c)
                return fail(std::string("expected '") + c + "'");
            ++m_pos;
            return true;
        }

        bool readName(std::string &name)
        {
            skipSpace();
            if (!isNameChar(peek()) || std::isdigit(static_cast<unsigned char>(peek())))
                return fail("expected a name");
            name.clear();
            while (isNameChar(peek()))
                name += take();
            return true;
        }

        // Reads an optional '-', an optional '$' for hexadecimal, then digits: -$1F gives -31. In
        // base 10 a letter ends the number, so 12a reads 12 and leaves the position at the a.
        bool readNumber(std::int64_t &number)
        {
            skipSpace();
            const bool negative = peek() == '-';
            if (negative)
                ++m_pos;
            int base = 10;
            if (peek() == '$') {
                base = 16;
                ++m_pos;
            }
            const size_t start = m_pos;
            std::int64_t value = 0;
            while (std::isxdigit(static_cast<unsigned char>(peek()))) {
                const char c = peek();
                const int digit = std::isdigit(static_cast<unsigned char>(c))
                    ? c - '0'
                    : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
                if (digit >= base)
                    break;
                value = value * base + digit;
                // Checked after each digit, so value is at most 0xFFFFFFFF before the next step
                // and the multiplication cannot overflow 64 bits.
                if (value > 0xFFFFFFFFLL)
                    return fail("number out of range");
                ++m_pos;
            }
            if (m_pos == start)
                return fail("expected a number");
            number = negative ? -value : value;
            return true;
        }

        // A string is a run of quoted parts and #code characters, joined by '+' across lines.
        bool readString(std::string &text)
        {
            skipSpace();
            for (;;) {
                if (peek() == '\'') {
                    ++m_pos;
                    for (;;) {
                        if (atEnd() || peek() == '\n')
                            return fail("unterminated string");
                        // A doubled quote stands for one: in 'It''s' the first of the pair is
                        // skipped and the second is taken as text, giving It's. A single quote
                        // ends the part.
                        if (peek() == '\'') {
                            ++m_pos;
                            if (peek() != '\'')
                                break;
                        }
                        text += take();
                    }
                } else if (peek() == '#') {
                    ++m_pos;
                    std::int64_t code = 0;
                    if (!readNumber(code) || code < 0 || code > 255)
                        return fail("bad character code");
                    text += static_cast<char>(code);
                } else {
                    return fail("expected a string");
                }
                // Parts follow each other without blanks, or after a '+'.
                if (peek() == '\'' || peek() == '#')
                    continue;
                // Without a '+' the blanks end the string and are given back. So 'a' + 'b' is the
                // one string ab, while 'a' 'b' in a list makes two items.
                const size_t afterPart = m_pos;
                if (next() != '+') {
                    m_pos = afterPart;
                    return true;
                }
                ++m_pos;
                skipSpace();
            }
        }

        // A value, by its first character: a string, a number, a set [a, b], a list of strings
        // ('a' 'b') or an identifier.
        bool readValue(Value &value)
        {
            const char c = next();
            if (c == '\'' || c == '#')
                return readInto<std::string>(value, &Reader::readString);
            if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c)))
                return readInto<std::int64_t>(value, &Reader::readNumber);
            if (c == '[')
                return readInto<Set>(value, &Reader::readSet);
            if (c == '(')
                return readInto<StringList>(value, &Reader::readStringList);
            Identifier identifier;
            if (!readName(identifier.name))
                return false;
            value = std::move(identifier);
            return true;
        }

        // Kind selects the variant's alternative, and value is assigned only after the whole piece
        // was read, so a failure leaves it as it was.
        template <typename Kind> bool readInto(Value &value, bool (Reader::*read)(Kind &))
        {
            Kind parsed {};
            if (!(this->*read)(parsed))
                return false;
            value = std::move(parsed);
            return true;
        }

        bool readSet(Set &set)
        {
            ++m_pos;
            // At the end of the text next() gives '\0', on which readName fails, so an unclosed
            // set cannot loop forever.
            while (next() != ']') {
                std::string item;
                if (!readName(item))
                    return false;
                set.items.push_back(std::move(item));
                if (next() == ',')
                    ++m_pos;
            }
            ++m_pos;
            return true;
        }

        bool readStringList(StringList &list)
        {
            ++m_pos;
            while (next() != ')') {
                if (peek() != '\'' && peek() != '#')
                    return fail("expected a string in the list");
                std::string item;
                if (!readString(item))
                    return false;
                list.items.push_back(std::move(item));
            }
            ++m_pos;
            return true;
        }

        std::string_view m_text;
        size_t m_pos = 0;
        std::string m_error;
    };

} // namespace

ParseResult parse(std::string_view text)
{
    ParseResult result;
    Reader reader(text);
    // onlySpaceLeft stops at the first character that is not blank, so the error line is that of
    // the surplus text.
    if (reader.readObject(result.root) && !reader.onlySpaceLeft())
        reader.fail("text after the last 'end'");
    result.error = reader.error();
    if (!result.error.empty())
        result.errorLine = reader.line();
    return result;
}

// Looks at the form's direct children only, in their order, and first finds the form's own
// caption, which the labels are compared with.
std::vector<ShownText> shownTexts(const Object &form)
{
    std::string name;
    for (const Property &property : form.properties) {
        if (const auto *caption = std::get_if<std::string>(&property.value);
            caption && property.name == "Caption")
            name = *caption;
    }
    std::vector<ShownText> texts;
    for (const Object &component : form.children) {
        for (const Property &property : component.properties) {
            // get_if gives null when the property holds another kind of value. With the form
            // caption 'Big Game' a label 'Game' is left out; so is an empty caption, which find
            // locates in any name.
            if (const auto *caption = std::get_if<std::string>(&property.value); caption
                && property.name == "Caption" && component.className == "TLabel"
                && *caption != component.name && name.find(*caption) == std::string::npos)
                texts.push_back({ component.name, *caption });
            if (const auto *lines = std::get_if<StringList>(&property.value);
                lines && property.name == "Lines.Strings" && component.className == "TMemo") {
                std::string text;
                // Compares addresses, not contents, so a later line equal to the first still gets
                // its line break: a, b, a becomes "a\nb\na".
                for (const std::string &line : lines->items)
                    text += (&line == &lines->items.front() ? "" : "\n") + line;
                texts.push_back({ component.name, text });
            }
        }
    }
    return texts;
}

} // namespace vcl::dfm
