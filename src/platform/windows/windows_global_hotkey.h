#pragma once

#include "global_hotkey.h"

#include <QAbstractNativeEventFilter>

// RegisterHotKey for the UI thread (no window): Windows posts WM_HOTKEY to the
// thread's queue, where Qt's event dispatcher shows it to native event filters.
class WindowsGlobalHotkey : public GlobalHotkey, public QAbstractNativeEventFilter
{
public:
    WindowsGlobalHotkey();
    ~WindowsGlobalHotkey() override;

    QCoro::Task<Result> registerHotkey(QString key, QStringList modifiers) override;
    QCoro::Task<void> unregisterAll() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void release();

    bool m_registered = false;
};
