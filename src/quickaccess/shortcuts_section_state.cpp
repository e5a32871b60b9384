#include "shortcuts_section_state.h"

#include "path_launcher.h"
#include "shortcut_store.h"
#include "store_error.h"

#include <QDateTime>

ShortcutsSectionState::ShortcutsSectionState(QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

QString ShortcutsSectionState::basename(const QString &path)
{
    return pathBasename(path);
}

QString ShortcutsSectionState::formTitle() const
{
    return m_editing ? tr("Edit Shortcut") : tr("New Shortcut");
}

QString ShortcutsSectionState::targetText(const std::optional<QString> &path)
{
    return path ? basename(*path) : tr("Not set");
}

void ShortcutsSectionState::setLabelText(const QString &text)
{
    if (text == m_labelText)
        return;
    m_labelText = text;
    emit labelTextChanged();
}

void ShortcutsSectionState::setIconText(const QString &text)
{
    if (text == m_iconText)
        return;
    m_iconText = text;
    emit iconTextChanged();
}

void ShortcutsSectionState::load()
{
    try {
        m_model.setShortcuts(ShortcutStore().labelled());
    } catch (const StoreError &) {
        return;
    }
    emit changed();
}

void ShortcutsSectionState::openForm(std::optional<QuickAccessShortcut> editing, const QString &label,
                                     const QString &icon, std::optional<QString> doubleTap,
                                     std::optional<QString> tripleTap)
{
    m_editing = std::move(editing);
    m_formOpen = true;
    setLabelText(label);
    setIconText(icon);
    m_doubleTapPath = std::move(doubleTap);
    m_tripleTapPath = std::move(tripleTap);
    emit changed();
}

void ShortcutsSectionState::startAdd()
{
    openForm(std::nullopt, QString(), QStringLiteral("star"), std::nullopt, std::nullopt);
}

void ShortcutsSectionState::startEdit(int index)
{
    const QuickAccessShortcut *shortcut = m_model.at(index);
    if (!shortcut)
        return;
    openForm(*shortcut, shortcut->label, shortcut->iconName, shortcut->doubleTapTargetPath,
             shortcut->tripleTapTargetPath);
}

void ShortcutsSectionState::cancelForm()
{
    m_formOpen = false;
    m_editing.reset();
    emit changed();
}

void ShortcutsSectionState::choosePath(bool doubleTap, const QUrl &picked)
{
    if (picked.isEmpty() || !picked.isLocalFile())
        return;
    (doubleTap ? m_doubleTapPath : m_tripleTapPath) = picked.toLocalFile();
    emit changed();
}

void ShortcutsSectionState::save()
{
    const QString label = m_labelText.trimmed();
    if (label.isEmpty())
        return;
    QuickAccessShortcut shortcut = m_editing.value_or(QuickAccessShortcut{});
    const QString icon = m_iconText.trimmed();
    shortcut.label = label;
    shortcut.iconName = icon.isEmpty() ? QStringLiteral("star") : icon;
    shortcut.doubleTapTargetPath = m_doubleTapPath;
    shortcut.tripleTapTargetPath = m_tripleTapPath;
    try {
        ShortcutStore store;
        if (shortcut.id.isEmpty())
            shortcut.id = store.freeId(m_now());
        store.put(shortcut);
    } catch (const StoreError &) {
        // The form keeps what was typed, so nothing is lost.
        return;
    }
    cancelForm();
    load();
}

void ShortcutsSectionState::deleteShortcut(int index)
{
    const QuickAccessShortcut *shortcut = m_model.at(index);
    if (!shortcut)
        return;
    try {
        ShortcutStore().remove(shortcut->storeId);
    } catch (const StoreError &) {
        return;
    }
    load();
}
