#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The outline of a QML document, read without a QML engine: its objects, where
// each starts, and each object's script bindings as tokens. Enough to tell which
// element shows which text, whatever the bindings look like: a binding that runs
// over several lines, a block, a string, comment or regular expression holding
// braces or the word "text:" are all read as the QML grammar reads them.

struct QmlToken
{
    enum Kind
    {
        Identifier,
        String,
        Template,
        Number,
        Regex,
        Punctuator
    };
    Kind kind = Punctuator;
    QString text;
    int line = 0;
    bool newlineBefore = false;
};

struct QmlBinding
{
    int line = 0;
    QList<QmlToken> tokens;
    // The binding as written, on one line.
    QString source() const;
};

struct QmlObject
{
    QString type; // as written: "Text", "T.Label", "Heading"
    int line = 0;
    QMap<QString, QmlBinding> bindings; // script bindings by name: "text", "font.bold", "Accessible.name"
    QList<QmlObject> children;          // every object written inside it, those of its bindings too
};

struct QmlDocument
{
    QmlObject root;
    QMap<QString, QmlObject> components; // inline components by name
    QString error;                       // "line N: …" when the source cannot be read as QML
};

QmlDocument readQmlDocument(const QString &source);
