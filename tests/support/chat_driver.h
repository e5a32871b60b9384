#pragma once

#include "atspi_control.h"
#include "config_store.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"

#include <QtTest>

// Drives the real program's chat as a user does, for the chat's end-to-end tests.
namespace ChatDriver {

// The keyring of a user past the introduction who has a Gemini key.
inline void presetKeyring()
{
    TestKeyring::removeAll();
    TestKeyring::preset(QLatin1String(SecureKeyStorage::onboardingEntry), QStringLiteral("true"));
    TestKeyring::preset(QLatin1String(SecureKeyStorage::apiKeyEntry), QStringLiteral("AIzaSyE2EChatKey"));
}

// Chooses an OpenAI-compatible server and its model in the store of a pawlet not started yet.
inline void chooseServer(const PawletProcess &pawlet, const QString &url, const QString &model)
{
    Storage store(pawlet.databasePath());
    ConfigStore configs(store.db());
    PetConfig config = configs.get();
    config.aiProvider = AiProvider::OpenAiCompatible;
    config.serverUrl = url;
    config.serverModel = model;
    configs.put(config);
}

// Opens the chat of the shown pet with a click on it.
inline void openChat()
{
    AtSpi::clickAt(PawletProcess::windowGeometry(PawletProcess::petWindow()).center());
    QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(PawletProcess::petWindow()).size(),
                              QSize(420, 600), 10000);
    QVERIFY(!AtSpi::control(QStringLiteral("heading"), QStringLiteral("Chat with Pet 🐾")).isNull());
}

// Starts pawlet, Gemini's requests going to `geminiBaseUrl`, and opens the chat.
inline void startAndOpenChat(PawletProcess &pawlet, const QString &geminiBaseUrl)
{
    pawlet.setEnvironment(QStringLiteral("PAWLET_GEMINI_BASE_URL"), geminiBaseUrl);
    pawlet.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    pawlet.start();
    const QString window = PawletProcess::waitForPetWindow();
    QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
    openChat();
}

// Types the question into the message field and sends it.
inline void ask(const QString &question)
{
    AtSpi::click(QStringLiteral("text"), QStringLiteral("Message"));
    PawletProcess::xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), question});
    PawletProcess::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
}

} // namespace ChatDriver
