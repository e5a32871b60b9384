#include "hotkey.h"

#include "hotkey_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

const QString inAppScope = QStringLiteral("inapp");
const QString systemScope = QStringLiteral("system");

QString freshIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// One JSON value in compact form, escaped as JSON escapes it.
QString compact(const QJsonValue &value)
{
    // A document holds only arrays and objects: wrap the value and take the brackets off.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

Hotkey Hotkey::defaultHotkey()
{
    return {QStringLiteral("keyP"),
            {QStringLiteral("control"), QStringLiteral("alt")},
            freshIdentifier(),
            Scope::System};
}

QString Hotkey::toJson() const
{
    // QJsonObject sorts its members; the stored form keeps its own order.
    return QStringLiteral("{\"keyCode\":%1,\"modifiers\":%2,\"identifier\":%3,\"scope\":%4}")
        .arg(compact(keyCode), compact(QJsonArray::fromStringList(modifiers)), compact(identifier),
             compact(scope == Scope::InApp ? inAppScope : systemScope));
}

std::optional<Hotkey> Hotkey::fromJson(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    Hotkey hotkey;
    const QJsonValue keyCode = object.value(QLatin1StringView("keyCode"));
    if (!keyCode.isString() || !HotkeyKeys::keyNamed(keyCode.toString()))
        return std::nullopt;
    hotkey.keyCode = keyCode.toString();

    const QJsonValue modifiers = object.value(QLatin1StringView("modifiers"));
    if (!modifiers.isArray())
        return std::nullopt;
    for (const QJsonValue &modifier : modifiers.toArray()) {
        if (!modifier.isString() || !HotkeyKeys::modifierNamed(modifier.toString()))
            return std::nullopt;
        hotkey.modifiers << modifier.toString();
    }

    const QJsonValue identifier = object.value(QLatin1StringView("identifier"));
    if (identifier.isString())
        hotkey.identifier = identifier.toString();
    else if (identifier.isUndefined() || identifier.isNull())
        hotkey.identifier = freshIdentifier();
    else
        return std::nullopt;

    hotkey.scope =
        object.value(QLatin1StringView("scope")).toString() == inAppScope ? Scope::InApp : Scope::System;
    return hotkey;
}

QStringList modifierNames(Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    if (modifiers & Qt::ControlModifier)
        names << QStringLiteral("control");
    if (modifiers & Qt::AltModifier)
        names << QStringLiteral("alt");
    if (modifiers & Qt::ShiftModifier)
        names << QStringLiteral("shift");
    if (modifiers & Qt::MetaModifier)
        names << QStringLiteral("meta");
    return names;
}
