#pragma once

#include "global_hotkey.h"
#include "hotkey.h"
#include "in_app_shortcut.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

// The program's one global hotkey: which combination it is (stored in the
// configuration row as `hotkeyJson`, Ctrl+Alt+P when none is stored or the
// stored one is unreadable), whether the system let us have it, and what a press
// does to the pet (the row's `hotkeyMode`, read at every press).
class HotkeyService : public QObject
{
    Q_OBJECT
public:
    // What a press may do to the pet's window; the composition root wires these
    // to the real window, tests to their own.
    struct PetWindow
    {
        std::function<bool()> isVisible;
        std::function<bool()> isFocused;
        std::function<void()> hide;
        std::function<void()> showAndFocus;
        // Shows the pet with its chat open.
        std::function<void()> openChat;
    };

    enum class Action
    {
        Hide,
        ShowAndFocus,
        OpenChat
    };
    // "toggle_visibility" hides a pet that is visible and focused and brings any
    // other forward; every other mode opens the chat.
    static Action actionFor(const QString &mode, bool visible, bool focused);

    // The application's is on the session's own GlobalHotkey::create(), and the
    // settings row reaches it through AppOwned.
    explicit HotkeyService(std::unique_ptr<GlobalHotkey> service, QObject *parent = nullptr);
    ~HotkeyService() override;

    void setPetWindow(PetWindow window) { m_window = std::move(window); }

    // Releases what is held, reads the stored hotkey and registers it. A refusal
    // is logged ("Failed to register hotkey: …") and kept in `registration`; the
    // program runs on without a hotkey.
    QCoro::Task<void> init();
    // Releases the current hotkey, stores `hotkey` as the configuration's, and
    // registers it again through `init`. Throws StoreError when it cannot be
    // stored, after registering the stored (old) hotkey again.
    QCoro::Task<void> updateHotkey(Hotkey hotkey);

    // The hotkey in force, as read from the store; none before the first `init`.
    const std::optional<Hotkey> &currentHotkey() const { return m_current; }
    // Whether the system let us have it (in-app hotkeys always are).
    GlobalHotkey::Outcome registration() const { return m_registration; }

    // While a new combination is being recorded, presses of the old one do nothing.
    void setSuspended(bool suspended)
    {
        m_suspended = suspended;
        m_inApp.setPaused(suspended);
    }

signals:
    // The hotkey in force, or whether it is registered, changed.
    void changed();

private:
    void handlePress();

    std::unique_ptr<GlobalHotkey> m_service;
    InAppShortcut m_inApp;
    PetWindow m_window;
    std::optional<Hotkey> m_current;
    GlobalHotkey::Outcome m_registration = GlobalHotkey::Outcome::Registered;
    bool m_suspended = false;
};
