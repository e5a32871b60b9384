/*
 * Keeps the settings page's view of the stored avatar path and the busy flag, both announced
 * through the single `changed` signal. The path is read from ConfigStore on construction and by
 * `load`. A pick copies the chosen file with AvatarCopy, then stores the copy's path. A reset
 * stores no path. Each path changes on screen only after the store succeeded.
 */
#include "custom_avatar_section_state.h"

#include "avatar_copy.h"
#include "config_store.h"
#include "pet_log.h"
#include "store_error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

CustomAvatarSectionState::CustomAvatarSectionState(QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    load();
}

QString CustomAvatarSectionState::displayedPath() const
{
    // `m_hasCustomAvatar` is true only when `m_path` holds a value (see setPath), so dereferencing
    // here is guarded.
    return m_hasCustomAvatar ? QDir::toNativeSeparators(*m_path) : QString();
}

QUrl CustomAvatarSectionState::imageSource() const
{
    return m_hasCustomAvatar ? QUrl::fromLocalFile(*m_path) : QUrl();
}

QUrl CustomAvatarSectionState::pickerFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
}

void CustomAvatarSectionState::load()
{
    try {
        // On a StoreError the path and flag keep their previous values.
        setPath(ConfigStore().get().petImagePath);
    } catch (const StoreError &error) {
        // The block shows the default pet; choosing a picture will tell what is wrong.
        PAWLET_WARN(lcPet) << error.message();
    }
}

void CustomAvatarSectionState::beginPick()
{
    setBusy(true);
}

void CustomAvatarSectionState::finishPick(const QUrl &picked)
{
    if (picked.isEmpty()) {
        setBusy(false); // cancelled: nothing changes, nothing is said
        return;
    }
    // Set again because the picker may close without beginPick; setBusy ignores a repeat, so no
    // extra `changed` is emitted.
    setBusy(true);
    const QString from = picked.toLocalFile();
    const QString to = AvatarCopy::pathFor(m_documents, from, m_now());
    // Bound to this object: a copy that ends after the settings page has closed changes nothing on screen.
    QCoro::connect(AvatarCopy::copy(from, to), this, [this, to](const QString &copyError) {
        // The path is stored only when the copy worked; any failure keeps the old avatar and
        // reports the first error met.
        const QString error = copyError.isEmpty() ? store(to) : copyError;
        if (error.isEmpty()) {
            setPath(to);
            emit snackBar(tr("Custom pet avatar updated!"));
        } else {
            emit snackBar(tr("Failed to update avatar: %1").arg(error));
        }
        setBusy(false);
    });
}

void CustomAvatarSectionState::resetToDefault()
{
    setBusy(true);
    // Stored before setPath, so a failed write leaves the custom avatar on screen.
    const QString error = store(std::nullopt);
    if (error.isEmpty()) {
        setPath(std::nullopt);
        emit snackBar(tr("Reset to default avatar (Car Pet)."));
    } else {
        emit snackBar(tr("Failed to reset avatar: %1").arg(error));
    }
    setBusy(false);
}

QString CustomAvatarSectionState::store(const std::optional<QString> &path)
{
    try {
        ConfigStore config;
        // Read, change and write back the whole row, so its other fields keep their stored values.
        PetConfig row = config.get();
        row.petImagePath = path;
        config.put(row);
        return {};
    } catch (const StoreError &error) {
        return error.message();
    }
}

void CustomAvatarSectionState::setPath(const std::optional<QString> &path)
{
    const bool exists = path && QFileInfo(*path).isFile();
    // Both are compared, so re-testing an unchanged path emits `changed` only when its file
    // appeared or vanished.
    if (path == m_path && exists == m_hasCustomAvatar)
        return;
    m_path = path;
    m_hasCustomAvatar = exists;
    emit changed();
}

void CustomAvatarSectionState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit changed();
}
