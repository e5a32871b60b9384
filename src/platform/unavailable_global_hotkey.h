#pragma once

#include "global_hotkey.h"

// Where the desktop lets no program listen to keys pressed elsewhere: every
// registration is refused with the reason, and the program runs on without.
class UnavailableGlobalHotkey : public GlobalHotkey
{
public:
    explicit UnavailableGlobalHotkey(QString reason) : m_reason(std::move(reason)) {}

    QCoro::Task<Result> registerHotkey(QString, QStringList) override
    {
        co_return Result{Outcome::Unavailable, m_reason};
    }
    QCoro::Task<void> unregisterAll() override { co_return; }

private:
    QString m_reason;
};
