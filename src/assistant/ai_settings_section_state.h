#pragma once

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
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString editButtonText READ editButtonText NOTIFY changed)
    Q_PROPERTY(QString keyTitle MEMBER m_keyTitle CONSTANT)
    Q_PROPERTY(QString fieldLabel MEMBER m_fieldLabel CONSTANT)
    Q_PROPERTY(QString fieldHint MEMBER m_fieldHint CONSTANT)
    Q_PROPERTY(QString saveText MEMBER m_saveText CONSTANT)
    Q_PROPERTY(QString testText MEMBER m_testText CONSTANT)
    Q_PROPERTY(QString storageNote MEMBER m_storageNote CONSTANT)
public:
    explicit AiSettingsSectionState(QObject *parent = nullptr);

    QString maskedKey() const { return m_maskedKey; }
    bool keySet() const;
    bool editing() const { return m_editing; }
    bool testing() const { return m_testing; }
    QString testResult() const { return m_testResult; }
    bool testSucceeded() const;
    QString subtitle() const;
    QString editButtonText() const;

    Q_INVOKABLE void toggleEditing();
    // Stores the trimmed text; a blank field does nothing.
    Q_INVOKABLE void saveKey(const QString &text);
    Q_INVOKABLE void testConnection();
    Q_INVOKABLE void loadMaskedKey();

signals:
    void changed();
    void editingStarted();
    // The key was stored: the field may be emptied.
    void keySaved();
    void snackBar(const QString &message);

private:
    QString m_maskedKey = QStringLiteral("Not set");
    bool m_editing = false;
    bool m_testing = false;
    QString m_testResult;

    const QString m_keyTitle = QStringLiteral("API Key");
    const QString m_fieldLabel = QStringLiteral("Paste Gemini API key");
    const QString m_fieldHint = QStringLiteral("AIza...");
    const QString m_saveText = QStringLiteral("Save");
    const QString m_testText = QStringLiteral("Test Connection");
    // Linux keeps the key in the Secret Service keyring, not in Windows DPAPI.
    const QString m_storageNote = QStringLiteral("🔒 Key stored in the system keyring — never plaintext, never logged.");
};
