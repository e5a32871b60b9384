#include "radial_menu_state.h"

#include "path_launcher.h"
#include "shortcut_store.h"
#include "store_error.h"

#include <QHash>
#include <QVariantMap>

RadialMenuState::RadialMenuState(QObject *parent) : QObject(parent) {}

QString RadialMenuState::iconFor(const QString &iconName)
{
    static const QHash<QString, QString> icons = {
        {QStringLiteral("calculate"), QStringLiteral("calculator")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("chat"), QStringLiteral("chat-bubble")},
        {QStringLiteral("games"), QStringLiteral("game-controller")},
        {QStringLiteral("music_note"), QStringLiteral("music-note")},
        {QStringLiteral("web"), QStringLiteral("globe")},
        {QStringLiteral("code"), QStringLiteral("code-brackets")},
        {QStringLiteral("terminal"), QStringLiteral("terminal-prompt")},
    };
    return icons.value(iconName, QStringLiteral("star"));
}

QString RadialMenuState::singleTapMessage(const std::optional<QString> &doubleTapPath,
                                          const std::optional<QString> &tripleTapPath)
{
    QStringList parts;
    if (doubleTapPath)
        parts << QStringLiteral("2× → ") + pathBasename(*doubleTapPath);
    if (tripleTapPath)
        parts << QStringLiteral("3× → ") + pathBasename(*tripleTapPath);
    if (parts.isEmpty())
        parts << QStringLiteral("No actions configured — edit in Settings");
    return parts.join(QStringLiteral("   "));
}

QVariantList RadialMenuState::tiles() const
{
    QVariantList tiles;
    for (const QuickAccessShortcut &shortcut : m_shortcuts) {
        tiles << QVariantMap{
            {QStringLiteral("label"), shortcut.label},
            {QStringLiteral("icon"), iconFor(shortcut.iconName)},
            {QStringLiteral("doubleTapSet"), shortcut.doubleTapTargetPath.has_value()},
            {QStringLiteral("tripleTapSet"), shortcut.tripleTapTargetPath.has_value()},
        };
    }
    return tiles;
}

void RadialMenuState::load()
{
    try {
        m_shortcuts = ShortcutStore().labelled();
    } catch (const StoreError &) {
        return;
    }
    emit tilesChanged();
}

const QuickAccessShortcut *RadialMenuState::at(int index) const
{
    return index >= 0 && index < m_shortcuts.size() ? &m_shortcuts[index] : nullptr;
}

void RadialMenuState::singleTap(int index)
{
    if (const QuickAccessShortcut *shortcut = at(index))
        emit snackBarRequested(singleTapMessage(shortcut->doubleTapTargetPath, shortcut->tripleTapTargetPath));
}

void RadialMenuState::doubleTap(int index)
{
    if (const QuickAccessShortcut *shortcut = at(index))
        launchAndClose(shortcut->doubleTapTargetPath);
}

void RadialMenuState::tripleTap(int index)
{
    if (const QuickAccessShortcut *shortcut = at(index))
        launchAndClose(shortcut->tripleTapTargetPath);
}

void RadialMenuState::launchAndClose(const std::optional<QString> &path)
{
    if (!path)
        return;
    PathLauncher::launch(*path);
    emit closeRequested();
}
