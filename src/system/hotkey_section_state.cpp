#include "hotkey_section_state.h"

#include "hotkey_manager.h"
#include "hotkey_recorder.h"
#include "hotkey_text.h"
#include "store_error.h"

#include <QPointer>

HotkeySectionState::HotkeySectionState(QObject *parent) : QObject(parent)
{
    connect(&SystemHotkeyManager::instance(), &SystemHotkeyManager::changed, this,
            &HotkeySectionState::changed);
}

HotkeySectionState::~HotkeySectionState()
{
    if (m_recording)
        SystemHotkeyManager::instance().setSuspended(false);
}

QString HotkeySectionState::keyText() const
{
    const std::optional<HotKey> &current = SystemHotkeyManager::instance().currentHotKey();
    return current ? formatHotKey(current->keyCode, current->modifiers) : formatHotKey({}, {});
}

HotkeySectionState::Status HotkeySectionState::status() const
{
    switch (SystemHotkeyManager::instance().registration()) {
    case GlobalHotkeyService::Outcome::registered:
        return Status::Registered;
    case GlobalHotkeyService::Outcome::taken:
        return Status::Taken;
    case GlobalHotkeyService::Outcome::unsupportedKey:
        return Status::UnsupportedKey;
    case GlobalHotkeyService::Outcome::unavailable:
        return Status::Unavailable;
    }
    return Status::Registered;
}

void HotkeySectionState::save(HotkeyRecorder *recorder)
{
    if (!recorder || !recorder->recorded()) {
        emit saved();
        return;
    }
    // The page may be gone when the registration answers; then nothing is told.
    QPointer<HotkeySectionState> self(this);
    auto task = [](HotKey hotKey, QPointer<HotkeySectionState> self) -> QCoro::Task<void> {
        try {
            co_await SystemHotkeyManager::instance().updateHotKey(hotKey);
        } catch (const StoreError &error) {
            if (self)
                emit self->errorOccurred(tr("Pawlet could not save the shortcut: %1").arg(error.message()));
            co_return;
        }
        if (self)
            emit self->saved();
    };
    QCoro::connect(task(*recorder->recorded(), self), this, [] {});
}

void HotkeySectionState::setRecording(bool recording)
{
    m_recording = recording;
    SystemHotkeyManager::instance().setSuspended(recording);
}
