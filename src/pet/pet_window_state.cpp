#include "pet_window_state.h"

#include "config_store.h"
#include "pet_log.h"
#include "store_error.h"
#include "store_watch.h"

#include <cmath>

PetWindowState::PetWindowState(QObject *parent) : QObject(parent)
{
    loadConfig();
    // Every committed change of the configuration (a new avatar, a moved pet) reloads it.
    StoreWatch::follow(PetConfig::table, this, [this] { loadConfig(); });
}

QUrl PetWindowState::imageSource() const
{
    if (m_choice.kind != AvatarChoice::Kind::Image)
        return {};
    return QUrl::fromLocalFile(m_choice.imagePath);
}

void PetWindowState::loadConfig()
{
    try {
        // The file test is repeated on every reload: a deleted avatar file that comes
        // back shows again at the next configuration change.
        setChoice(AvatarChoice::forPath(ConfigStore().get().petImagePath));
    } catch (const StoreError &error) {
        PAWLET_WARN(lcPet) << error.message();
    }
}

void PetWindowState::imageFailed()
{
    if (m_choice.kind == AvatarChoice::Kind::Image)
        setChoice({AvatarChoice::Kind::Unreadable, m_choice.imagePath});
}

int petWindowSide(double storedSize)
{
    if (std::isfinite(storedSize) && storedSize >= 32 && storedSize <= 4096)
        return int(std::lround(storedSize));
    return 150;
}

int PetWindowState::configuredSize() const
{
    try {
        return petWindowSide(ConfigStore().get().size);
    } catch (const StoreError &error) {
        PAWLET_WARN(lcPet) << error.message();
        return petWindowSide(150);
    }
}

void PetWindowState::setChoice(const AvatarChoice &choice)
{
    if (choice.kind == m_choice.kind && choice.imagePath == m_choice.imagePath)
        return;
    m_choice = choice;
    emit avatarChanged();
}
