#include "hotkey_section_state.h"

#include "app_owned.h"
#include "hotkey_recorder.h"
#include "hotkey_service.h"
#include "hotkey_text.h"
#include "store_error.h"

#include <QPointer>

HotkeySectionState::HotkeySectionState(QObject *parent) : QObject(parent)
{
    connect(&AppOwned<HotkeyService>::get(), &HotkeyService::changed, this, &HotkeySectionState::changed);
}

HotkeySectionState::~HotkeySectionState()
{
    if (m_recording)
        AppOwned<HotkeyService>::get().setSuspended(false);
}

QString HotkeySectionState::keyText() const
{
    const std::optional<Hotkey> &current = AppOwned<HotkeyService>::get().currentHotkey();
    return current ? formatHotkey(current->keyCode, current->modifiers) : formatHotkey({}, {});
}

HotkeySectionState::Status HotkeySectionState::status() const
{
    switch (AppOwned<HotkeyService>::get().registration()) {
    case GlobalHotkey::Outcome::Registered:
        return Status::Registered;
    case GlobalHotkey::Outcome::Taken:
        return Status::Taken;
    case GlobalHotkey::Outcome::UnsupportedKey:
        return Status::UnsupportedKey;
    case GlobalHotkey::Outcome::Unavailable:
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
    auto task = [](Hotkey hotkey, QPointer<HotkeySectionState> self) -> QCoro::Task<void> {
        try {
            co_await AppOwned<HotkeyService>::get().updateHotkey(hotkey);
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
    AppOwned<HotkeyService>::get().setSuspended(recording);
}
