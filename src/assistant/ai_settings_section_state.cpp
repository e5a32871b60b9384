#include "ai_settings_section_state.h"

#include "ai_connection_test.h"

#include <QCoroTask>

AiSettingsSectionState::AiSettingsSectionState(QObject *parent) : QObject(parent)
{
    loadMaskedKey();
}

bool AiSettingsSectionState::keySet() const
{
    return m_maskedKey != SecureKeyStorage::maskKey(std::nullopt);
}

bool AiSettingsSectionState::testSucceeded() const
{
    return AiConnectionTest::isSuccess(m_testResult);
}

void AiSettingsSectionState::toggleEditing()
{
    m_editing = !m_editing;
    emit changed();
    if (m_editing)
        emit editingStarted();
}

void AiSettingsSectionState::loadMaskedKey()
{
    // Bound to this object: an answer after the page has closed is dropped.
    QCoro::connect(SecureKeyStorage::getMaskedKey(), this, [this](const KeyringResult<QString> &masked) {
        m_maskedKey = masked.value;
        m_keyringMissing = masked.failed();
        emit changed();
    });
}

void AiSettingsSectionState::saveKey(const QString &text)
{
    const QString key = text.trimmed();
    if (key.isEmpty())
        return;
    QCoro::connect(SecureKeyStorage::saveApiKey(key), this, [this](const KeyringWrite &written) {
        if (written.failed()) {
            // The typed key stays in the field and the row stays open, so nothing is lost.
            if (written.keyringUnusable && !m_keyringMissing) {
                m_keyringMissing = true;
                emit changed();
            }
            emit snackBar(written.error);
            return;
        }
        m_editing = false;
        m_keyringMissing = false;
        emit keySaved();
        emit changed();
        QCoro::connect(SecureKeyStorage::getMaskedKey(), this, [this](const KeyringResult<QString> &masked) {
            m_maskedKey = masked.value;
            emit changed();
            emit snackBar(tr("API key saved securely ✓"));
        });
    });
}

void AiSettingsSectionState::testConnection()
{
    if (m_testing)
        return;
    m_testing = true;
    m_testResult.clear();
    emit changed();
    QCoro::connect(AiConnectionTest::run(), this, [this](const QString &verdict) {
        m_testResult = verdict;
        m_testing = false;
        emit changed();
    });
}
