#include "settings_page_state.h"

#include "app_owned.h"
#include "config_store.h"
#include "settings_flags.h"
#include "store_error.h"
#include "theme_provider.h"

#include <QCoroTask>

SettingsPageState::SettingsPageState(QObject *parent) : QObject(parent) {}

QStringList SettingsPageState::hotkeyModeValues()
{
    return {QStringLiteral("toggle_visibility"), QStringLiteral("open_chat")};
}

int SettingsPageState::hotkeyModeIndexFor(const QString &storedMode)
{
    return std::max(0, int(hotkeyModeValues().indexOf(storedMode)));
}

void SettingsPageState::setHotkeyModeIndex(int index)
{
    if (index == m_hotkeyModeIndex)
        return;
    m_hotkeyModeIndex = index;
    emit hotkeyModeIndexChanged();
}

void SettingsPageState::loadSettings()
{
    try {
        setHotkeyModeIndex(hotkeyModeIndexFor(ConfigStore().get().hotkeyMode));
    } catch (const StoreError &) {
        // The first item stays shown; nothing was changed.
    }
}

void SettingsPageState::updateHotkeyMode(int index)
{
    const QStringList values = hotkeyModeValues();
    if (index < 0 || index >= values.size())
        return;
    setHotkeyModeIndex(index);
    try {
        PetConfig config = ConfigStore().get();
        config.hotkeyMode = values[index];
        ConfigStore().put(config);
    } catch (const StoreError &error) {
        emit errorOccurred(
            QStringLiteral("Pawlet could not save the shortcut action: %1").arg(error.message()));
    }
}

void SettingsPageState::setDarkTheme(bool dark)
{
    // The page may be gone when the keyring answers; its result is then dropped,
    // but the stored flag and the look still agree.
    QPointer<SettingsPageState> self(this);
    ThemeProvider &theme = AppOwned<ThemeProvider>::get();
    QCoro::connect(SettingsFlags::setDarkMode(dark), &theme,
                   [self, dark, &theme](const KeyringWrite &written) {
                       if (!written.failed())
                           theme.setDark(dark);
                       if (self && written.failed())
                           emit self->errorOccurred(written.error);
                   });
}
