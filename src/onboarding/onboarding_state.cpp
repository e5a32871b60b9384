#include "onboarding_state.h"

#include <algorithm>

OnboardingState::OnboardingState(QObject *parent) : QObject(parent) {}

void OnboardingState::setCurrentPage(int page)
{
    page = std::clamp(page, 0, pages - 1);
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void OnboardingState::next(const QString &typedKey)
{
    if (onLastPage())
        finish(typedKey);
    else
        emit moveRequested(m_currentPage + 1);
}

void OnboardingState::checkKeyring()
{
    QCoro::connect(m_keyring.isUsable(), this, [this](bool usable) {
        if (!usable)
            setKeyringMissing(true);
    });
}

QCoro::Task<OnboardingState::Stored> OnboardingState::store(OnboardingKeyring keyring, QString key)
{
    if (!key.isEmpty()) {
        const KeyringWrite saved = co_await keyring.saveApiKey(key);
        if (saved.keyringUnusable)
            co_return Stored{
                tr("Your API key was not saved: %1. Press Get Started again to go on without it.")
                    .arg(saved.error),
                true};
        if (saved.failed())
            co_return Stored{tr("Your API key was not saved: %1").arg(saved.error)};
    }
    const KeyringWrite completed = co_await keyring.completeOnboarding();
    if (completed.failed())
        co_return Stored{
            tr("Pawlet could not remember that the introduction is done: %1").arg(completed.error)};
    co_return Stored{};
}

void OnboardingState::finish(const QString &typedKey)
{
    if (m_finishing)
        return;
    m_finishing = true;
    emit finishingChanged();
    setFailure(QString());
    // Without a keyring a typed key has nowhere to go: it is left out, never put elsewhere.
    const QString key = m_keyringMissing ? QString() : typedKey.trimmed();
    // Bound to this object: a write that ends after the page is gone changes nothing.
    QCoro::connect(store(m_keyring, key), this, [this](const Stored &stored) {
        m_finishing = false;
        emit finishingChanged();
        if (stored.keyringMissing)
            setKeyringMissing(true);
        if (!stored.failure.isEmpty()) {
            setFailure(stored.failure);
            return;
        }
        emit finished();
    });
}

void OnboardingState::setFailure(const QString &failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}

void OnboardingState::setKeyringMissing(bool missing)
{
    if (missing == m_keyringMissing)
        return;
    m_keyringMissing = missing;
    emit keyringMissingChanged();
}
