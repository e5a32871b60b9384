#include "radial_menu_state.h"

#include "path_launcher.h"
#include "shortcut_store.h"
#include "store_error.h"

RadialMenuState::RadialMenuState(QObject *parent) : QObject(parent) {}

QString RadialMenuState::singleTapMessage(const std::optional<QString> &doubleTapPath,
                                          const std::optional<QString> &tripleTapPath)
{
    QStringList parts;
    if (doubleTapPath)
        parts << tr("2× → %1").arg(pathBasename(*doubleTapPath));
    if (tripleTapPath)
        parts << tr("3× → %1").arg(pathBasename(*tripleTapPath));
    if (parts.isEmpty())
        return tr("No actions configured — edit in Settings");
    return parts.join(QStringLiteral("   "));
}

void RadialMenuState::load()
{
    const bool wasEmpty = empty();
    try {
        m_model.setShortcuts(ShortcutStore().labelled());
    } catch (const StoreError &) {
        return;
    }
    if (empty() != wasEmpty)
        emit emptyChanged();
}

void RadialMenuState::singleTap(int index)
{
    if (const QuickAccessShortcut *shortcut = m_model.at(index))
        emit snackBarRequested(
            singleTapMessage(shortcut->doubleTapTargetPath, shortcut->tripleTapTargetPath));
}

void RadialMenuState::doubleTap(int index)
{
    if (const QuickAccessShortcut *shortcut = m_model.at(index))
        launchAndClose(shortcut->doubleTapTargetPath);
}

void RadialMenuState::tripleTap(int index)
{
    if (const QuickAccessShortcut *shortcut = m_model.at(index))
        launchAndClose(shortcut->tripleTapTargetPath);
}

void RadialMenuState::launchAndClose(const std::optional<QString> &path)
{
    if (!path)
        return;
    PathLauncher::launch(*path);
    emit closeRequested();
}
