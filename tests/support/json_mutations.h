#pragma once

#include <QByteArray>
#include <QList>

// One-byte changes of a JSON text, for checking a hand-written reader against
// Qt's: each byte removed, replaced by a structural character, or the text cut
// there. Variants Qt's reader reads differently from JSON by design are left
// out: invalid UTF-8, and unknown escapes such as \i (Qt takes the letter).
namespace JsonMutations {

inline bool hasUnknownEscape(const QByteArray &json)
{
    for (qsizetype i = 0; i + 1 < json.size(); ++i) {
        if (json[i] != '\\')
            continue;
        if (!QByteArrayView("\"\\/bfnrtu").contains(json[i + 1]))
            return true;
        ++i;
    }
    return false;
}

inline QList<QByteArray> of(const QByteArray &seed)
{
    // Structure only: Qt's reader is lenient about numbers (".5", "1."), so
    // tables pin those down instead.
    const QByteArray replacements = "\"\\,:[]{}ntx ";
    QList<QByteArray> variants;
    for (qsizetype at = 0; at < seed.size(); ++at) {
        QList<QByteArray> here{QByteArray(seed).remove(at, 1), seed.left(at)};
        for (char c : replacements)
            here.append(QByteArray(seed).replace(at, 1, QByteArray(1, c)));
        for (QByteArray &variant : here)
            if (variant.isValidUtf8() && !hasUnknownEscape(variant))
                variants.append(std::move(variant));
    }
    return variants;
}

} // namespace JsonMutations
