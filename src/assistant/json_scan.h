#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Walks JSON text (RFC 8259) once, checking it as it goes, without building a
// document: what the readers of streamed events share. A reader steps into the
// objects and arrays on the paths it wants and skips the rest; every step says
// whether the text it passed over was valid.
class JsonScan
{
public:
    static constexpr int maxDepth = 1024; // as deep as Qt's own reader goes

    explicit JsonScan(QByteArrayView json) : m_at(json.data()), m_end(json.data() + json.size()) {}

    // The first byte of the next value, or '\0' at the end ('\0' never starts one).
    char peek() const { return m_at != m_end ? *m_at : '\0'; }

    // Whether nothing but white space follows.
    bool atEnd()
    {
        skipSpace();
        return m_at == m_end;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    // Any value, `depth` levels down, checked and passed over.
    bool skipValue(int depth);

    // The same, with `raw` spanning the value's JSON text.
    bool rawValue(int depth, QByteArrayView &raw)
    {
        const char *start = m_at;
        if (!skipValue(depth))
            return false;
        raw = QByteArrayView(start, m_at - start);
        return true;
    }

    // A string, checked; its text in `text` when given.
    bool string(QString *text);

    // A number, checked; its text in `text` when given.
    bool number(QByteArrayView *text = nullptr);

    // The object at peek() == '{': `member(key)` reads each member's value.
    template<typename Member> bool object(Member &&member) { return members(member, true); }

    // The array at peek() == '[': `element(index)` reads each element.
    template<typename Element> bool array(Element &&element) { return items(']', element); }

private:
    // Escaped member names are rare; only a reader that looks at the names pays
    // for turning them into text.
    template<typename Member> bool members(Member &member, bool nameKeys)
    {
        return items('}', [&](int) {
            QByteArrayView key;
            bool escaped = false;
            if (peek() != '"' || !string(key, escaped))
                return false;
            skipSpace();
            if (!consume(':'))
                return false;
            skipSpace();
            QByteArray unescapedKey;
            if (escaped && nameKeys) {
                unescapedKey = unescape(key).toUtf8();
                key = unescapedKey;
            }
            return member(key);
        });
    }

    // The items of an object or array, up to `close`, separated by commas.
    template<typename Item> bool items(char close, Item &&item)
    {
        ++m_at;
        skipSpace();
        if (consume(close))
            return true;
        for (int index = 0;; ++index) {
            if (!item(index))
                return false;
            skipSpace();
            if (consume(close))
                return true;
            if (!consume(','))
                return false;
            skipSpace();
        }
    }

    // `contents` spans what lies between the quotes.
    bool string(QByteArrayView &contents, bool &escaped);
    // The text of string contents already checked by string().
    static QString unescape(QByteArrayView contents);
    static bool hex4(const char *&at, char16_t &unit);
    bool digits();
    bool literal(QByteArrayView word);

    bool consume(char c)
    {
        if (m_at != m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    const char *m_at;
    const char *m_end;
};
