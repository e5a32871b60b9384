#include "user_idle.h"

#include <windows.h>

namespace {

// Windows keeps the tick of the last input of the session (GetLastInputInfo).
// No message tells of the next one, so while away it is read every second.
class WindowsUserIdle : public UserIdle
{
public:
    WindowsUserIdle() : UserIdle(Support::Supported, QStringLiteral("GetLastInputInfo"), false) {}

protected:
    void readIdleTime() override
    {
        LASTINPUTINFO last = {};
        last.cbSize = sizeof(last);
        if (!GetLastInputInfo(&last)) {
            failed(Support::UnsupportedSession,
                   QStringLiteral("GetLastInputInfo failed with error %1").arg(GetLastError()));
            return;
        }
        // Both are 32-bit tick counts: the difference stays right when they wrap after 49.7 days.
        const DWORD idle = GetTickCount() - last.dwTime;
        idleTimeRead(std::chrono::milliseconds(idle));
    }
};

} // namespace

std::unique_ptr<UserIdle> UserIdle::create()
{
    return std::make_unique<WindowsUserIdle>();
}
