#pragma once

#include "user_idle.h"

// Where the desktop tells no program how long the user has been away: never
// away, and `support()` says why.
class UnavailableUserIdle : public UserIdle
{
    Q_OBJECT
public:
    UnavailableUserIdle(Support why, QString detail) : UserIdle(why, std::move(detail), false) {}

protected:
    // Never started, so never asked.
    void readIdleTime() override {}
};
