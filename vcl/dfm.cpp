#include "dfm.h"

#include <cctype>

namespace vcl::dfm {

namespace {

    class Reader
    {
    public:
        explicit Reader(std::string_view text)
            : m_text(text)
        {
        }

        bool readObject(Object &object)
        {
            if (!expectWord("object"))
                return false;
            if (!readName(object.name) || !expect(':') || !readName(object.className))
                return false;
            for (;;) {
                skipSpace();
                if (atWord("end")) {
                    m_pos += 3;
                    return true;
                }
                if (atWord("object")) {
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

        bool atEnd()
        {
            skipSpace();
            return m_pos == m_text.size();
        }

        bool fail(const char *message)
        {
            if (m_error.empty())
                m_error = message;
            return false;
        }

        const std::string &error() const { return m_error; }

        int line() const
        {
            int line = 1;
            for (size_t i = 0; i < m_pos && i < m_text.size(); ++i)
                line += m_text[i] == '\n';
            return line;
        }

    private:
        void skipSpace()
        {
            while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
                ++m_pos;
        }

        char peek()
        {
            skipSpace();
            return m_pos < m_text.size() ? m_text[m_pos] : '\0';
        }

        static bool isNameChar(char c)
        {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        }

        bool atWord(std::string_view word)
        {
            skipSpace();
            if (m_text.substr(m_pos, word.size()) != word)
                return false;
            const size_t after = m_pos + word.size();
            return after == m_text.size() || !isNameChar(m_text[after]);
        }

        bool expectWord(std::string_view word)
        {
            if (!atWord(word))
                return fail("expected 'object'");
            m_pos += word.size();
            return true;
        }

        bool expect(char c)
        {
            if (peek() != c)
                return fail("unexpected character");
            ++m_pos;
            return true;
        }

        bool readName(std::string &name)
        {
            skipSpace();
            const size_t start = m_pos;
            while (m_pos < m_text.size() && isNameChar(m_text[m_pos]))
                ++m_pos;
            if (m_pos == start || std::isdigit(static_cast<unsigned char>(m_text[start])))
                return fail("expected a name");
            name = std::string(m_text.substr(start, m_pos - start));
            return true;
        }

        bool readNumber(std::int64_t &number)
        {
            skipSpace();
            bool negative = false;
            if (m_text[m_pos] == '-') {
                negative = true;
                ++m_pos;
            }
            int base = 10;
            if (m_pos < m_text.size() && m_text[m_pos] == '$') {
                base = 16;
                ++m_pos;
            }
            const size_t start = m_pos;
            std::int64_t value = 0;
            while (
                m_pos < m_text.size() && std::isxdigit(static_cast<unsigned char>(m_text[m_pos]))) {
                const char c = m_text[m_pos];
                const int digit = std::isdigit(static_cast<unsigned char>(c))
                    ? c - '0'
                    : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
                if (digit >= base)
                    break;
                value = value * base + digit;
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
                if (m_pos < m_text.size() && m_text[m_pos] == '\'') {
                    ++m_pos;
                    for (;;) {
                        if (m_pos >= m_text.size() || m_text[m_pos] == '\n')
                            return fail("unterminated string");
                        if (m_text[m_pos] == '\'') {
                            if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\'') {
                                text += '\'';
                                m_pos += 2;
                                continue;
                            }
                            ++m_pos;
                            break;
                        }
                        text += m_text[m_pos++];
                    }
                } else if (m_pos < m_text.size() && m_text[m_pos] == '#') {
                    ++m_pos;
                    std::int64_t code = 0;
                    if (!readNumber(code) || code < 0 || code > 255)
                        return fail("bad character code");
                    text += static_cast<char>(code);
                } else {
                    return fail("expected a string");
                }
                // Parts follow each other without blanks, or after a '+'.
                if (m_pos < m_text.size() && (m_text[m_pos] == '\'' || m_text[m_pos] == '#'))
                    continue;
                const size_t afterPart = m_pos;
                if (peek() != '+') {
                    m_pos = afterPart;
                    return true;
                }
                ++m_pos;
                skipSpace();
            }
        }

        bool readValue(Value &value)
        {
            const char c = peek();
            if (c == '\'' || c == '#') {
                std::string text;
                if (!readString(text))
                    return false;
                value = std::move(text);
                return true;
            }
            if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
                std::int64_t number = 0;
                if (!readNumber(number))
                    return false;
                value = number;
                return true;
            }
            if (c == '[') {
                ++m_pos;
                Set set;
                while (peek() != ']') {
                    std::string item;
                    if (!readName(item))
                        return false;
                    set.items.push_back(std::move(item));
                    if (peek() == ',')
                        ++m_pos;
                }
                ++m_pos;
                value = std::move(set);
                return true;
            }
            if (c == '(') {
                ++m_pos;
                StringList list;
                while (peek() != ')') {
                    if (peek() != '\'' && peek() != '#')
                        return fail("expected a string in the list");
                    std::string item;
                    if (!readString(item))
                        return false;
                    list.items.push_back(std::move(item));
                }
                ++m_pos;
                value = std::move(list);
                return true;
            }
            Identifier identifier;
            if (!readName(identifier.name))
                return false;
            value = std::move(identifier);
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
    if (reader.readObject(result.root) && !reader.atEnd())
        reader.fail("text after the last 'end'");
    result.error = reader.error();
    if (!result.error.empty())
        result.errorLine = reader.line();
    return result;
}

} // namespace vcl::dfm
