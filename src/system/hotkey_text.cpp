/*
 * Turns a stored hotkey (a key code and modifier names) into the text the program shows. Both
 * public functions build their modifier part through modifierLabels and join with the same " + "
 * separator, so a hotkey's leading modifiers read exactly like formatModifiers on its own.
 */
#include "hotkey_text.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace {

QStringList modifierLabels(const QStringList &modifiers)
{
#ifdef Q_OS_WIN
    const QString systemKey = QStringLiteral("Win");
#else
    const QString systemKey = QStringLiteral("Super");
#endif
    // Walking this table rather than `modifiers` is what fixes the label order and drops unlisted
    // names. A name listed twice in `modifiers` still gives a single label.
    const std::array<std::pair<QString, QString>, 4> shown = {{
        {QStringLiteral("control"), QStringLiteral("Ctrl")},
        {QStringLiteral("alt"), QStringLiteral("Alt")},
        {QStringLiteral("shift"), QStringLiteral("Shift")},
        {QStringLiteral("meta"), systemKey},
    }};
    QStringList labels;
    for (const auto &[name, label] : shown) {
        if (modifiers.contains(name))
            labels << label;
    }
    return labels;
}

const QString separator = QStringLiteral(" + ");

} // namespace

QString formatHotkey(const QString &keyCode, const QStringList &modifiers)
{
    if (keyCode.isEmpty())
        return QCoreApplication::translate("HotkeyText", "Not set");
    QStringList labels = modifierLabels(modifiers);
    const QString prefix = QStringLiteral("key");
    // Only a leading "key" is cut, so "keyP" gives "P". A code without that prefix is kept whole
    // and is then only upper-cased.
    const QString key = keyCode.startsWith(prefix) ? keyCode.mid(prefix.size()) : keyCode;
    labels << key.toUpper();
    return labels.join(separator);
}

QString formatModifiers(const QStringList &modifiers)
{
    return modifierLabels(modifiers).join(separator);
}
