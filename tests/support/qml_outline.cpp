#include "qml_outline.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Words after which an expression goes on (or a regular expression may start).
const QSet<QString> &operatorWords()
{
    // endsExpression treats these words as unfinished, so a slash after them starts a regular
    // expression and a line break after them never ends a binding.
    static const QSet<QString> words{u"return"_s, u"typeof"_s, u"case"_s,  u"in"_s,    u"instanceof"_s,
                                     u"new"_s,    u"delete"_s, u"void"_s,  u"throw"_s, u"else"_s,
                                     u"do"_s,     u"yield"_s,  u"await"_s, u"of"_s};
    return words;
}

// Statement words that are never the name of a QML member.
const QSet<QString> &statementWords()
{
    // atMemberStart rejects these, so a line such as `if (x) {` inside a multi-line binding is not
    // read as a new member.
    static const QSet<QString> words{u"if"_s,     u"else"_s,    u"for"_s,   u"while"_s,   u"do"_s,
                                     u"switch"_s, u"try"_s,     u"catch"_s, u"finally"_s, u"return"_s,
                                     u"var"_s,    u"let"_s,     u"const"_s, u"throw"_s,   u"case"_s,
                                     u"break"_s,  u"continue"_s};
    return words;
}

// A declaration only when followed by a name: `property: 1` or `signal.x: 2` are read as ordinary
// bindings instead.
const QSet<QString> &declarationWords()
{
    static const QSet<QString> words{u"property"_s, u"readonly"_s, u"required"_s, u"default"_s,
                                     u"signal"_s,   u"function"_s, u"enum"_s,     u"component"_s};
    return words;
}

// Whether an expression may end with this token, so that a new line after it may
// start the next member.
bool endsExpression(const QmlToken &t)
{
    // Strings, numbers, templates and regular expressions can end an expression; of punctuators
    // only closing brackets and `++`/`--` can. After `a +` the binding goes on to the next line.
    switch (t.kind) {
    case QmlToken::Identifier:
        return !operatorWords().contains(t.text);
    case QmlToken::Punctuator:
        return t.text == u")" || t.text == u"]" || t.text == u"}" || t.text == u"++" || t.text == u"--";
    default:
        return true;
    }
}

class Lexer
{
public:
    explicit Lexer(const QString &source) : s(source) {}

    QList<QmlToken> tokens;
    QString error;

    bool run()
    {
        while (true) {
            const bool newline = skipSpace();
            if (i >= s.size())
                return error.isEmpty();
            QmlToken t;
            t.line = line;
            // The first token counts as starting a line.
            t.newlineBefore = newline || tokens.isEmpty();
            const qsizetype start = i;
            const QChar c = s[i];
            if (c == u'"' || c == u'\'' || c == u'`') {
                t.kind = c == u'`' ? QmlToken::Template : QmlToken::String;
                if (!skipQuoted(c))
                    return fail(u"unterminated string"_s, t.line);
            } else if (c.isDigit() || (c == u'.' && i + 1 < s.size() && s[i + 1].isDigit())) {
                t.kind = QmlToken::Number;
                while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'.' || s[i] == u'_'))
                    ++i;
            } else if (c.isLetter() || c == u'_' || c == u'$') {
                t.kind = QmlToken::Identifier;
                while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$'))
                    ++i;
            } else if (c == u'/' && !(!tokens.isEmpty() && endsExpression(tokens.last()))) {
                t.kind = QmlToken::Regex;
                if (!skipRegex())
                    return fail(u"unterminated regular expression"_s, t.line);
            } else {
                // Operators such as === or && are one token; brackets and
                // separators one character each.
                static const QString operatorChars = u"=!<>&|+-*%^~?"_s;
                t.kind = QmlToken::Punctuator;
                ++i;
                if (operatorChars.contains(c)) {
                    while (i < s.size() && operatorChars.contains(s[i]))
                        ++i;
                }
            }
            // The token's text is the raw slice, quotes and flags included.
            t.text = s.mid(start, i - start);
            tokens.append(t);
        }
    }

private:
    // Held by reference, so the source must outlive the lexer, as it does in readQmlDocument.
    const QString &s;
    qsizetype i = 0;
    int line = 1;

    bool fail(const QString &what, int at)
    {
        error = u"line %1: %2"_s.arg(at).arg(what);
        return false;
    }

    // Line numbers advance only here; the loops that use ++i directly never step over a line
    // break.
    void advance()
    {
        if (s[i] == u'\n')
            ++line;
        ++i;
    }

    // Skips white space and comments; true when a line ended among them.
    bool skipSpace()
    {
        bool newline = false;
        while (i < s.size()) {
            if (s[i] == u'\n') {
                newline = true;
                advance();
            } else if (s[i].isSpace()) {
                advance();
            } else if (QStringView(s).mid(i).startsWith(u"//")) {
                // Stops before the newline, which the next pass then counts and reports.
                while (i < s.size() && s[i] != u'\n')
                    ++i;
            } else if (QStringView(s).mid(i).startsWith(u"/*")) {
                i += 2;
                while (i < s.size() && !QStringView(s).mid(i).startsWith(u"*/")) {
                    // A line break inside a block comment still counts as one between the tokens
                    // around it.
                    newline = newline || s[i] == u'\n';
                    advance();
                }
                i += 2;
            } else {
                break;
            }
        }
        return newline;
    }

    // A string, or a template literal with its ${…} parts; only a template may
    // run over several lines.
    bool skipQuoted(QChar quote)
    {
        const bool isTemplate = quote == u'`';
        ++i;
        while (i < s.size() && s[i] != quote) {
            // A raw line break ends a quoted string with an error, but one after a backslash is
            // stepped over below and lets the string go on.
            if (s[i] == u'\n' && !isTemplate)
                return false;
            if (s[i] == u'\\') {
                advance();
            } else if (isTemplate && QStringView(s).mid(i).startsWith(u"${")) {
                i += 2;
                if (!skipToClosingBrace())
                    return false;
                continue;
            }
            // Also steps over the character after a backslash, so an escaped quote does not close
            // the string.
            if (i < s.size())
                advance();
        }
        if (i >= s.size())
            return false;
        ++i;
        return true;
    }

    // From inside a ${ to just after its closing brace.
    bool skipToClosingBrace()
    {
        int depth = 1;
        while (i < s.size()) {
            skipSpace();
            if (i >= s.size())
                break;
            const QChar c = s[i];
            if (c == u'"' || c == u'\'' || c == u'`') {
                if (!skipQuoted(c))
                    return false;
            } else {
                if (c == u'{')
                    ++depth;
                else if (c == u'}' && --depth == 0) {
                    ++i;
                    return true;
                }
                advance();
            }
        }
        return false;
    }

    bool skipRegex()
    {
        ++i;
        bool inClass = false;
        while (i < s.size() && (inClass || s[i] != u'/')) {
            if (s[i] == u'\n')
                return false;
            // A backslash skips the next character and a slash inside [ ] is literal; letters
            // after the closing slash, such as `gi`, are taken as flags.
            if (s[i] == u'\\')
                ++i;
            else if (s[i] == u'[')
                inClass = true;
            else if (s[i] == u']')
                inClass = false;
            ++i;
        }
        if (i >= s.size())
            return false;
        ++i;
        while (i < s.size() && s[i].isLetter())
            ++i;
        return true;
    }
};

class Parser
{
public:
    explicit Parser(const QList<QmlToken> &tokens) : t(tokens) {}

    QmlDocument document;

    void run()
    {
        // Imports and pragmas take the rest of their line.
        while (isWord(u"import") || isWord(u"pragma")) {
            // A directive runs until the first token that begins a new line.
            ++p;
            while (p < t.size() && !t[p].newlineBefore)
                ++p;
        }
        const QmlToken *start = peek();
        // The root must start with a name; an empty file or one holding only imports fails here.
        if (!start || start->kind != QmlToken::Identifier)
            return fail(u"no object"_s);
        document.root = objectDefinition();
        // Anything after the root's closing brace is an error unless an earlier one was already
        // recorded.
        if (document.error.isEmpty() && p < t.size())
            fail(u"text after the root object"_s);
    }

private:
    const QList<QmlToken> &t;
    qsizetype p = 0;

    // Returns null past the end; every caller checks before reading.
    const QmlToken *peek(qsizetype ahead = 0) const { return p + ahead < t.size() ? &t[p + ahead] : nullptr; }
    bool isPunct(const QString &text, qsizetype ahead = 0) const
    {
        const QmlToken *k = peek(ahead);
        return k && k->kind == QmlToken::Punctuator && k->text == text;
    }
    bool isWord(QStringView word, qsizetype ahead = 0) const
    {
        const QmlToken *k = peek(ahead);
        return k && k->kind == QmlToken::Identifier && k->text == word;
    }
    bool failed() const { return !document.error.isEmpty(); }

    // Keeps only the first error, so later failures caused by it do not hide it. The line is the
    // current token's, the last token's at the end, or 0 when there are none.
    void fail(const QString &what)
    {
        if (failed())
            return;
        const int line = peek() ? peek()->line : (t.isEmpty() ? 0 : t.last().line);
        document.error = u"line %1: %2"_s.arg(line).arg(what);
    }

    bool expect(const QString &punct)
    {
        if (!isPunct(punct)) {
            fail(u"expected \"%1\""_s.arg(punct));
            return false;
        }
        ++p;
        return true;
    }

    // Length in tokens of a dotted name starting `ahead` tokens on, 0 when none.
    qsizetype dottedNameLength(qsizetype ahead = 0) const
    {
        // `QtQuick.Controls.Button` is 5 tokens, three names and two dots; a trailing dot not
        // followed by a name is left out.
        if (!peek(ahead) || peek(ahead)->kind != QmlToken::Identifier)
            return 0;
        qsizetype n = 1;
        while (isPunct(u"."_s, ahead + n) && peek(ahead + n + 1) &&
               peek(ahead + n + 1)->kind == QmlToken::Identifier)
            n += 2;
        return n;
    }

    // Joins the token texts, so the name has no spaces; returns empty and does not move when no
    // name starts here.
    QString dottedName()
    {
        const qsizetype n = dottedNameLength();
        QString name;
        for (qsizetype k = 0; k < n; ++k)
            name += t[p + k].text;
        p += n;
        return name;
    }

    // Only the last segment counts: `Controls.Button` is a type, `anchors.fill` is not.
    static bool isTypeName(const QString &name)
    {
        const QString last = name.section(u'.', -1);
        return !last.isEmpty() && last[0].isUpper();
    }

    // A type name and its opening brace, `ahead` tokens on.
    bool atObjectDefinition(qsizetype ahead = 0) const
    {
        const qsizetype n = dottedNameLength(ahead);
        if (n == 0)
            return false;
        QString name;
        for (qsizetype k = 0; k < n; ++k)
            name += t[p + ahead + k].text;
        return isTypeName(name) && isPunct(u"{"_s, ahead + n);
    }

    // Skips from an opening bracket to just after its partner.
    void skipBalanced()
    {
        // All bracket kinds share one depth without being matched to each other. Called on a token
        // that is not an opener, it skips just that token.
        int depth = 0;
        do {
            const QmlToken *k = peek();
            if (!k)
                return fail(u"unbalanced brackets"_s);
            if (k->kind == QmlToken::Punctuator) {
                if (k->text == u"(" || k->text == u"[" || k->text == u"{")
                    ++depth;
                else if (k->text == u")" || k->text == u"]" || k->text == u"}")
                    --depth;
            }
            ++p;
        } while (depth > 0);
    }

    QmlObject objectDefinition()
    {
        // Callers ensure a name token is present, so peek() is not null here.
        const int line = peek()->line;
        return objectAt(dottedName(), line);
    }

    // The members of an object, or of a group such as `font { … }` (prefix "font.").
    void members(QmlObject &object, const QString &prefix)
    {
        while (!failed() && peek() && !isPunct(u"}"_s)) {
            if (isPunct(u";"_s)) {
                ++p;
                continue;
            }
            if (peek()->kind != QmlToken::Identifier)
                return fail(u"unexpected \"%1\""_s.arg(peek()->text));
            // Declarations are handled separately because they record no binding unless a property
            // has a value.
            if (declarationWords().contains(peek()->text) && !isPunct(u":"_s, 1) && !isPunct(u"."_s, 1)) {
                declaration(object);
                continue;
            }
            const int line = peek()->line;
            const QString name = dottedName();
            if (isPunct(u":"_s)) {
                ++p;
                value(object, prefix + name, line);
            } else if (isPunct(u"{"_s) && isTypeName(name)) {
                object.children.append(objectAt(name, line));
            } else if (isPunct(u"{"_s)) {
                ++p;
                members(object, prefix + name + u'.');
                expect(u"}"_s);
            } else if (isWord(u"on")) {
                ++p;
                dottedName();
                object.children.append(objectAt(name, line));
            } else {
                return fail(u"unexpected \"%1\" after %2"_s.arg(peek() ? peek()->text : u"end"_s, name));
            }
        }
    }

    // The body of an object whose type name has been read.
    QmlObject objectAt(const QString &type, int line)
    {
        QmlObject object;
        object.type = type;
        object.line = line;
        // Without an opening brace the object keeps only its type and line, and the error is set.
        if (!expect(u"{"_s))
            return object;
        members(object, QString());
        expect(u"}"_s);
        return object;
    }

    void declaration(QmlObject &object)
    {
        // Modifiers are dropped; `required` is dropped only when `property` follows it.
        while (isWord(u"readonly") || isWord(u"default") || (isWord(u"required") && isWord(u"property", 1)))
            ++p;
        if (isWord(u"required")) { // `required name`: a property of the base made required
            p += 2;
            return;
        }
        const QString word = peek()->text;
        ++p;
        if (word == u"property") {
            dottedName();
            // Skips a type parameter, as in `property list<Item> items`.
            if (isPunct(u"<"_s)) {
                while (peek() && !isPunct(u">"_s))
                    ++p;
                ++p;
            }
            const int line = peek() ? peek()->line : 0;
            const QString name = dottedName();
            if (name.isEmpty())
                return fail(u"property without a name"_s);
            // A property with no `: value` leaves no binding behind.
            if (isPunct(u":"_s)) {
                ++p;
                value(object, name, line);
            }
        } else if (word == u"signal") {
            dottedName();
            if (isPunct(u"("_s))
                skipBalanced();
        } else if (word == u"function") {
            dottedName();
            // The parameters, then an optional return type after `:`, then the body in braces.
            skipBalanced(); // the parameters
            if (isPunct(u":"_s)) {
                ++p;
                dottedName();
            }
            skipBalanced(); // the body
        } else if (word == u"enum") {
            dottedName();
            skipBalanced();
        } else if (word == u"component") {
            const QString name = dottedName();
            if (!expect(u":"_s))
                return;
            if (!atObjectDefinition())
                return fail(u"component %1 without an object"_s.arg(name));
            // `component Badge: Rectangle { … }` is stored by name in the document, not among the
            // children.
            document.components.insert(name, objectDefinition());
        } else {
            fail(u"unexpected \"%1\""_s.arg(word));
        }
    }

    // What follows `name:`: an object, a list of objects, or a script.
    void value(QmlObject &object, const QString &name, int line)
    {
        if (atObjectDefinition()) {
            object.children.append(objectDefinition());
            return;
        }
        // A list counts as objects only when its first element is one; `[1, 2]` becomes a script
        // binding.
        if (isPunct(u"["_s) && atObjectDefinition(1)) {
            ++p;
            while (!failed() && atObjectDefinition()) {
                object.children.append(objectDefinition());
                if (isPunct(u","_s))
                    ++p;
            }
            expect(u"]"_s);
            return;
        }
        QmlBinding binding;
        binding.line = line;
        binding.tokens = script();
        if (binding.tokens.isEmpty())
            return fail(u"%1 without a value"_s.arg(name));
        object.bindings.insert(name, binding);
    }

    // A member starts here: `name:`, `Type {`, `Type on x {` or a declaration.
    bool atMemberStart() const
    {
        const QmlToken *k = peek();
        if (!k || k->kind != QmlToken::Identifier || statementWords().contains(k->text))
            return false;
        // `property int x` and `signal done` start members even without `:` or `{`.
        if (declarationWords().contains(k->text) && peek(1) && peek(1)->kind == QmlToken::Identifier)
            return true;
        const qsizetype n = dottedNameLength();
        return isPunct(u":"_s, n) || isPunct(u"{"_s, n) || isWord(u"on", n);
    }

    // A script binding's tokens. It ends at a `;`, at the brace closing the
    // object, or at a line break once the expression is complete and the next
    // line starts another member; brackets open across lines keep it going.
    QList<QmlToken> script()
    {
        static const QString openers = u"([{"_s;
        static const QString closers = u")]}"_s;
        QList<QmlToken> out;
        QString open; // the closing brackets owed, innermost last
        while (const QmlToken *k = peek()) {
            const bool punct = k->kind == QmlToken::Punctuator;
            const qsizetype opener = punct ? openers.indexOf(k->text) : -1;
            const qsizetype closer = punct ? closers.indexOf(k->text) : -1;
            // Only outside open brackets can `;`, a closer or a line break end the binding; a
            // closer such as the object's `}` is left for the caller.
            if (open.isEmpty()) {
                if (punct && k->text == u";") {
                    ++p;
                    break;
                }
                if (closer >= 0)
                    break;
                if (k->newlineBefore && !out.isEmpty() && endsExpression(out.last()) && atMemberStart())
                    break;
            }
            // Script has no `Type {`: an object here means the binding was misread.
            if (k->kind == QmlToken::Identifier && k->text[0].isUpper() && isPunct(u"{"_s, 1)) {
                fail(u"object %1 inside a script"_s.arg(k->text));
                break;
            }
            if (opener >= 0 && k->text.size() == 1) {
                open += closers[opener];
            } else if (closer >= 0 && k->text.size() == 1) {
                // A closer that does not match the innermost owed bracket ends the binding. `open`
                // is never empty here, since at depth 0 a closer has already stopped the loop.
                if (open.back() != closers[closer])
                    break;
                open.chop(1);
            }
            out.append(*k);
            ++p;
        }
        // Reaching the end of the tokens with brackets still open is an error.
        if (!open.isEmpty())
            fail(u"unbalanced brackets"_s);
        return out;
    }
};

} // namespace

QString QmlBinding::source() const
{
    // Rejoins tokens with single spaces, except none before these, none before `(` or `[` after a
    // name or closing bracket, and none after `.`, `(`, `[` or `!`. Tokens `Qt . rgba ( 1 , 0 )`
    // give `Qt.rgba(1, 0)`; the original spacing and comments are lost.
    static const QStringList tight{u"."_s, u","_s, u")"_s, u"]"_s, u";"_s, u"++"_s, u"--"_s};
    QString text;
    const QmlToken *previous = nullptr;
    for (const QmlToken &token : tokens) {
        const bool call =
            (token.text == u"(" || token.text == u"[") && previous &&
            (previous->kind == QmlToken::Identifier || previous->text == u")" || previous->text == u"]");
        const bool afterOpen = previous && (previous->text == u"." || previous->text == u"(" ||
                                            previous->text == u"[" || previous->text == u"!");
        if (previous && !tight.contains(token.text) && !call && !afterOpen)
            text += u' ';
        text += token.text;
        previous = &token;
    }
    return text;
}

QmlDocument readQmlDocument(const QString &source)
{
    Lexer lexer(source);
    // A lexing error stops before parsing; the returned document then holds only the error.
    if (!lexer.run()) {
        QmlDocument failed;
        failed.error = lexer.error;
        return failed;
    }
    // The parser refers to the lexer's token list, which lives until this function returns.
    Parser parser(lexer.tokens);
    parser.run();
    return parser.document;
}
