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

QCoro::Task<QString> OnboardingState::store(OnboardingKeyring keyring, QString key)
{
    if (!key.isEmpty()) {
        const KeyringWrite saved = co_await keyring.saveApiKey(key);
        if (saved.failed())
            co_return tr("Your API key was not saved: %1").arg(saved.error);
    }
    const KeyringWrite completed = co_await keyring.completeOnboarding();
    if (completed.failed())
        co_return tr("Pawlet could not remember that the introduction is done: %1").arg(completed.error);
    co_return QString();
}

void OnboardingState::finish(const QString &typedKey)
{
    if (m_finishing)
        return;
    m_finishing = true;
    emit finishingChanged();
    setFailure(QString());
    // Bound to this object: a write that ends after the page is gone changes nothing.
    QCoro::connect(store(m_keyring, typedKey.trimmed()), this, [this](const QString &failure) {
        m_finishing = false;
        emit finishingChanged();
        if (!failure.isEmpty()) {
            setFailure(failure);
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
