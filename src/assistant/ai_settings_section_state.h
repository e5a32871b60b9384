#pragma once

#include "ai_setup.h"
#include "secure_key_storage.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

struct PetConfig;

// The AI block of the settings page: who answers (Gemini or an OpenAI-compatible
// server), the server's address, the model with the list the provider offers,
// the masked key of the chosen provider with entering a new one, and the
// connection test with its one-line verdict.
class AiSettingsSectionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // 0: Gemini, 1: an OpenAI-compatible server, in the order of the Provider list.
    Q_PROPERTY(int providerIndex READ providerIndex NOTIFY changed)
    Q_PROPERTY(bool gemini READ gemini NOTIFY changed)
    Q_PROPERTY(QString serverUrl READ serverUrl NOTIFY changed)
    // The stored address is set but not one Pawlet can use.
    Q_PROPERTY(bool serverUrlInvalid READ serverUrlInvalid NOTIFY changed)
    // Plain http to another computer: no key is sent and the conversation travels unencrypted.
    Q_PROPERTY(bool unencrypted READ unencrypted NOTIFY changed)
    Q_PROPERTY(QString placeholderUrl READ placeholderUrl CONSTANT)
    // The model requests name; Gemini's default when none was chosen.
    Q_PROPERTY(QString model READ model NOTIFY changed)
    // What the Model list offers: the provider's models and the chosen one.
    Q_PROPERTY(QStringList models READ models NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(QString modelsError READ modelsError NOTIFY changed)
    Q_PROPERTY(QString maskedKey READ maskedKey NOTIFY changed)
    Q_PROPERTY(bool keySet READ keySet NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool testing READ testing NOTIFY changed)
    Q_PROPERTY(QString testResult READ testResult NOTIFY changed)
    Q_PROPERTY(bool testSucceeded READ testSucceeded NOTIFY changed)
    Q_PROPERTY(bool keyringMissing READ keyringMissing NOTIFY changed)
public:
    explicit AiSettingsSectionState(QObject *parent = nullptr);

    int providerIndex() const { return m_setup.provider == AiProvider::OpenAiCompatible ? 1 : 0; }
    bool gemini() const { return m_setup.provider == AiProvider::Gemini; }
    QString serverUrl() const { return m_setup.serverUrl; }
    bool serverUrlInvalid() const;
    bool unencrypted() const;
    static QString placeholderUrl();
    QString model() const { return m_setup.requestModel(); }
    QStringList models() const;
    bool refreshing() const { return m_refreshing; }
    QString modelsError() const { return m_modelsError; }
    QString maskedKey() const { return m_maskedKey; }
    bool keySet() const;
    bool editing() const { return m_editing; }
    bool testing() const { return m_testing; }
    QString testResult() const { return m_testResult; }
    bool testSucceeded() const;
    // The last read or save of the key found no usable keyring, so no key can be kept.
    bool keyringMissing() const { return m_keyringMissing; }

    // Each change is stored at once and holds from the next message on.
    Q_INVOKABLE void setProvider(int index);
    // Stores the trimmed address and lists the server's models.
    Q_INVOKABLE void setServerUrl(const QString &text);
    // A model from the list or typed by hand (trimmed; blank does nothing).
    Q_INVOKABLE void chooseModel(const QString &text);
    // Asks the provider for its models; the list keeps what it had on failure.
    Q_INVOKABLE void refreshModels();

    Q_INVOKABLE void toggleEditing();
    // Stores the trimmed text as the chosen provider's key; a blank field does
    // nothing. A failed save, a key the keyring storage refuses included, is
    // told through snackBar and leaves the row open with the text in it.
    Q_INVOKABLE void saveKey(const QString &text);
    // Forgets the chosen provider's key (a local server needs none).
    Q_INVOKABLE void removeKey();
    Q_INVOKABLE void testConnection();
    void loadMaskedKey();

signals:
    void changed();
    void editingStarted();
    // The key was stored: the field may be emptied.
    void keySaved();
    void snackBar(const QString &message);

private:
    void loadSetup();
    // Changes the stored configuration; a failure is told and the block shows what is stored.
    void store(const std::function<void(PetConfig &)> &change);
    void forgetProviderState();
    // Asks a server with a usable address for its models; nothing for Gemini.
    void listServerModels();

    AiSetup m_setup;
    QStringList m_listed;
    bool m_refreshing = false;
    // Counts refreshes, so a late answer for another provider or address is dropped.
    int m_listing = 0;
    QString m_modelsError;
    QString m_maskedKey = SecureKeyStorage::maskKey(std::nullopt);
    bool m_editing = false;
    bool m_testing = false;
    QString m_testResult;
    bool m_keyringMissing = false;
};
