#pragma once

#include <QQmlEngine>

// The one object of a kind that the running program owns, for the code that
// cannot be handed it: a QML singleton's `create()` and the objects QML makes.
// `Application` makes each such object as a member, in dependency order, and
// holds it here for as long as it lives. Nothing is made on first use, so no
// such object exists before the application object or outlives it. A test that
// reaches code asking for one makes its own and holds it the same way.
template<class T> class AppOwned
{
public:
    class Hold
    {
    public:
        explicit Hold(T &object)
        {
            if (s_object)
                qFatal("AppOwned: a second object of one kind held while the first one lives");
            s_object = &object;
        }
        ~Hold() { s_object = nullptr; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

    static T &get()
    {
        if (!s_object)
            qFatal("AppOwned: used while nothing holds one");
        return *s_object;
    }

    // For a QML singleton's `create()`: the held object, which QML must never delete.
    static T *forQml()
    {
        QQmlEngine::setObjectOwnership(&get(), QQmlEngine::CppOwnership);
        return &get();
    }

private:
    static inline T *s_object = nullptr;
};
