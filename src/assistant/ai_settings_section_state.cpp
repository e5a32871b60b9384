/*
 * Backs the AI block of the settings page. It holds the chosen setup, the listed models, the
 * masked key and the test verdict, and emits changed whenever any of them moves. Setters write
 * through store, which saves to the config and rebuilds m_setup from what was saved. Keyring and
 * network work runs as QCoro tasks bound to this object. The m_listing counter and provider checks
 * drop answers that arrive after the provider or address has changed. Switching provider or
 * address clears everything tied to the old one before saving.
 */
#include "ai_settings_section_state.h"

#include "ai_connection_test.h"
#include "ai_request.h"
#include "config_store.h"
#include "model_catalog.h"
#include "openai_endpoint.h"
#include "storage.h"
#include "store_error.h"

#include <QCoroTask>

AiSettingsSectionState::AiSettingsSectionState(QObject *parent) : QObject(parent)
{
    // The setup loads first, because the key read and the model list both depend on the provider
    // and address it holds.
    loadSetup();
    loadMaskedKey();
    listServerModels();
}

void AiSettingsSectionState::loadSetup()
{
    try {
        m_setup = AiSetup::chosen();
    } catch (const AiRequestError &) {
        // The block shows the defaults; nothing was changed.
    }
}

void AiSettingsSectionState::store(const std::function<void(PetConfig &)> &change)
{
    // Only a test of the block alone has no store; it changes nothing then.
    if (!Storage::isOpen())
        return;
    try {
        // m_setup is rebuilt from what update returns, so the block shows what the store now
        // holds.
        m_setup = AiSetup::of(ConfigStore().update(change));
    } catch (const StoreError &error) {
        emit snackBar(tr("Pawlet could not save this setting: %1").arg(error.message()));
    }
    // This is emitted after a failed save too, so bound fields fall back to the unchanged setup.
    emit changed();
}

bool AiSettingsSectionState::serverUrlInvalid() const
{
    // A blank address is not flagged; only typed text the endpoint cannot use counts as invalid.
    return !m_setup.serverUrl.trimmed().isEmpty() && OpenAiEndpoint::baseUrl(m_setup.serverUrl).isEmpty();
}

bool AiSettingsSectionState::unencrypted() const
{
    const QUrl base = OpenAiEndpoint::baseUrl(m_setup.serverUrl);
    return !gemini() && !base.isEmpty() && OpenAiEndpoint::isUnencrypted(base);
}

QString AiSettingsSectionState::placeholderUrl()
{
    return QLatin1String(OpenAiEndpoint::placeholderUrl);
}

QStringList AiSettingsSectionState::models() const
{
    QStringList models = m_listed;
    const QString chosen = model();
    // Before a refresh, or when the server no longer lists the chosen model, it is put first so
    // the picker can still show it.
    if (!chosen.isEmpty() && !models.contains(chosen))
        models.prepend(chosen);
    return models;
}

bool AiSettingsSectionState::keySet() const
{
    // maskKey of no key gives the text shown for "none"; any other masked text means a key is
    // stored.
    return m_maskedKey != SecureKeyStorage::maskKey(std::nullopt);
}

bool AiSettingsSectionState::testSucceeded() const
{
    return AiConnectionTest::isSuccess(m_testResult);
}

void AiSettingsSectionState::forgetProviderState()
{
    // Bumping the counter makes any listing still in flight be ignored when it answers.
    ++m_listing;
    m_listed.clear();
    m_modelsError.clear();
    m_refreshing = false;
    m_testResult.clear();
    m_editing = false;
}

void AiSettingsSectionState::setProvider(int index)
{
    // Index 1 is the OpenAI-compatible entry; every other index means Gemini.
    const AiProvider provider = index == 1 ? AiProvider::OpenAiCompatible : AiProvider::Gemini;
    if (provider == m_setup.provider)
        return;
    forgetProviderState();
    store([provider](PetConfig &c) { c.aiProvider = provider; });
    // Keys are stored per provider, so the masked key is read again for the new one.
    loadMaskedKey();
    listServerModels();
}

void AiSettingsSectionState::setServerUrl(const QString &text)
{
    // Trimming before the comparison means re-typing the same address with spaces changes nothing.
    const QString url = text.trimmed();
    if (url == m_setup.serverUrl)
        return;
    forgetProviderState();
    store([&url](PetConfig &c) { c.serverUrl = url; });
    listServerModels();
}

void AiSettingsSectionState::chooseModel(const QString &text)
{
    const QString name = text.trimmed();
    // Empty text is ignored, so clearing the field never erases the stored model.
    if (name.isEmpty() || name == model())
        return;
    m_testResult.clear();
    const bool forGemini = gemini();
    // The name goes into the model field of the provider shown now; each provider keeps its own
    // model.
    store([&name, forGemini](PetConfig &c) { (forGemini ? c.geminiModel : c.serverModel) = name; });
}

void AiSettingsSectionState::listServerModels()
{
    // A server answers in an instant; Gemini's list waits for Refresh, so
    // opening the settings sends nothing to Google.
    if (!gemini() && !OpenAiEndpoint::baseUrl(m_setup.serverUrl).isEmpty())
        refreshModels();
}

void AiSettingsSectionState::refreshModels()
{
    // This copy is compared when the answer comes. With two quick refreshes the first gets 1 and
    // the second gets 2, so the first answer sees 1 ≠ 2 and is dropped.
    const int listing = ++m_listing;
    m_refreshing = true;
    m_modelsError.clear();
    emit changed();
    QCoro::connect(ModelCatalog::list(m_setup), this, [this, listing](const ModelListing &result) {
        if (listing != m_listing)
            return;
        m_refreshing = false;
        if (result.failed()) {
            m_modelsError = result.error;
        } else {
            m_listed = result.models;
            // A server's first model is a better start than nothing at all.
            if (!gemini() && m_setup.model.trimmed().isEmpty() && !m_listed.isEmpty())
                chooseModel(m_listed.first());
        }
        emit changed();
    });
}

void AiSettingsSectionState::toggleEditing()
{
    m_editing = !m_editing;
    emit changed();
    // Only opening the row emits editingStarted; closing it emits changed alone.
    if (m_editing)
        emit editingStarted();
}

void AiSettingsSectionState::loadMaskedKey()
{
    // Bound to this object: an answer after the page has closed is dropped.
    const AiProvider provider = m_setup.provider;
    QCoro::connect(SecureKeyStorage::getMaskedKey(provider), this,
                   [this, provider](const KeyringResult<QString> &masked) {
                       // A reply for a provider that is no longer chosen is dropped, so a slow
                       // keyring read cannot show the other provider's key.
                       if (provider != m_setup.provider)
                           return;
                       m_maskedKey = masked.value;
                       // m_keyringMissing follows each read: a failed read sets it, and a good one
                       // clears it.
                       m_keyringMissing = masked.failed();
                       emit changed();
                   });
}

void AiSettingsSectionState::saveKey(const QString &text)
{
    const QString key = text.trimmed();
    if (key.isEmpty())
        return;
    QCoro::connect(SecureKeyStorage::saveKey(m_setup.provider, key), this,
                   [this](const KeyringWrite &written) {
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
                       // The masked key is read again after saving, so the row shows the key as
                       // stored rather than as typed.
                       QCoro::connect(SecureKeyStorage::getMaskedKey(m_setup.provider), this,
                                      [this](const KeyringResult<QString> &masked) {
                                          m_maskedKey = masked.value;
                                          emit changed();
                                          emit snackBar(tr("API key saved securely ✓"));
                                      });
                   });
}

void AiSettingsSectionState::removeKey()
{
    QCoro::connect(SecureKeyStorage::removeKey(m_setup.provider), this, [this](const KeyringWrite &removed) {
        if (removed.failed()) {
            emit snackBar(removed.error);
            return;
        }
        // Reading the masked key again lets keySet turn false by the same path used at start-up.
        loadMaskedKey();
        emit snackBar(tr("API key removed"));
    });
}

void AiSettingsSectionState::testConnection()
{
    // A second press while a test is running is ignored.
    if (m_testing)
        return;
    m_testing = true;
    m_testResult.clear();
    emit changed();
    // The default options apply here, so the test waits up to 15 seconds for an answer to begin.
    QCoro::connect(AiConnectionTest::run(), this, [this](const QString &verdict) {
        m_testResult = verdict;
        m_testing = false;
        emit changed();
    });
}
