/*
 * Names each animation state as "PetAnimationState.<name>" and holds the one controller shared by
 * C++ and QML, which signals only real state changes.
 */
#include "animation_state.h"

#include <QQmlEngine>

QString petAnimationStateText(PetAnimationState state)
{
    switch (state) {
    case PetAnimationState::idle:
        return QStringLiteral("PetAnimationState.idle");
    case PetAnimationState::alert:
        return QStringLiteral("PetAnimationState.alert");
    case PetAnimationState::talking:
        return QStringLiteral("PetAnimationState.talking");
    }
    // Every enumerator returns above, so only a value outside the enum reaches here.
    Q_UNREACHABLE();
}

PetAnimationController &PetAnimationController::instance()
{
    static PetAnimationController controller;
    return controller;
}

PetAnimationController *PetAnimationController::create(QQmlEngine *, QJSEngine *)
{
    // Owned by C++: QML must not delete the process-wide instance.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void PetAnimationController::set(PetAnimationState state)
{
    // Setting the current state again emits nothing, so listeners see only transitions.
    if (state == m_state)
        return;
    m_state = state;
    emit animationStateChanged(state);
}
