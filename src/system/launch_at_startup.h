#pragma once

#include "startup_entry.h"

// Launch at startup: the configuration's `launchOnStartup` flag is the truth,
// and the system's startup entry follows it.
class LaunchAtStartup
{
public:
    // Brings the entry into line with the stored flag, so a program moved to
    // another folder starts from its new place at the next log-on and an entry
    // left over from an earlier run goes. Failures are logged.
    static void init();
    // Stores the flag first, then adds or removes the entry. Throws StoreError
    // when the flag cannot be stored (the entry is then left alone); a failure of
    // the entry itself is returned, and `init` tries again at the next start.
    static StartupEntry::Failure setLaunchOnStartup(bool enabled);

    // What the entry starts: this executable, or the AppImage it runs from (the
    // executable then lives in a mount that is gone after the run).
    static QString executable();

private:
    static StartupEntry::Failure apply(bool enabled);
};
