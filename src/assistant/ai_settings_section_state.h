#pragma once

#include "secure_key_storage.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The API key block of the settings page: the masked key, entering a new one,
// and the connection test with its one-line verdict.
class AiSettingsSectionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString maskedKey READ maskedKey NOTIFY changed)
    Q_PROPERTY(bool keySet READ keySet NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool testing READ testing NOTIFY changed)
    Q_PROPERTY(QString testResult READ testResult NOTIFY changed)
    Q_PROPERTY(bool testSucceeded READ testSucceeded NOTIFY changed)
    Q_PROPERTY(bool keyringMissing READ keyringMissing NOTIFY changed)
public:
    explicit AiSettingsSectionState(QObject *parent = nullptr);

    QString maskedKey() const { return m_maskedKey; }
    bool keySet() const;
    bool editing() const { return m_editing; }
    bool testing() const { return m_testing; }
    QString testResult() const { return m_testResult; }
    bool testSucceeded() const;
    // The last read or save of the key found no usable keyring, so no key can be kept.
    bool keyringMissing() const { return m_keyringMissing; }

    Q_INVOKABLE void toggleEditing();
    // Stores the trimmed text; a blank field does nothing. A failed save, a key
    // the keyring storage refuses included, is told through snackBar and leaves
    // the row open with the text in it.
    Q_INVOKABLE void saveKey(const QString &text);
    Q_INVOKABLE void testConnection();
    void loadMaskedKey();

signals:
    void changed();
    void editingStarted();
    // The key was stored: the field may be emptied.
    void keySaved();
    void snackBar(const QString &message);

private:
    QString m_maskedKey = SecureKeyStorage::maskKey(std::nullopt);
    bool m_editing = false;
    bool m_testing = false;
    QString m_testResult;
    bool m_keyringMissing = false;
};
