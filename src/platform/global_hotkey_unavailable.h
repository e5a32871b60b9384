#pragma once

#include "global_hotkey.h"

// Where the desktop lets no program listen to keys pressed elsewhere: every
// registration is refused with the reason, and the program runs on without.
class UnavailableGlobalHotkey : public GlobalHotkeyService
{
public:
    explicit UnavailableGlobalHotkey(QString reason) : m_reason(std::move(reason)) {}

    QCoro::Task<Result> registerHotKey(QString, QStringList) override
    {
        co_return Result{Outcome::unavailable, m_reason};
    }
    QCoro::Task<void> unregisterAll() override { co_return; }

private:
    QString m_reason;
};
