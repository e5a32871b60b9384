#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// What the pet window is doing: the pet alone, the chat over it, the quick-access
// menu, or the settings page the menu opened above itself. A flow starts only from
// the pet alone; the window goes back to the pet's square when the flow ends. And
// while the pet is alone on top, a window larger than the pet's box lets clicks
// through everywhere outside that box.
class PetFlowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    // The menu stays loaded for its whole flow, the settings page above it included.
    Q_PROPERTY(bool menuInFlow READ menuInFlow NOTIFY stageChanged)
    // The pet's page is the top page of the window.
    Q_PROPERTY(bool petOnTop READ petOnTop WRITE setPetOnTop NOTIFY petOnTopChanged)
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    // The pet's box within the window.
    Q_PROPERTY(QRectF petBox READ petBox WRITE setPetBox NOTIFY petBoxChanged)
    // The part of the window that takes clicks; empty for the whole window.
    Q_PROPERTY(QRectF clickableArea READ clickableArea NOTIFY clickableAreaChanged)

public:
    enum class Stage
    {
        Pet,
        Chat,
        Menu,
        SettingsOverMenu,
    };
    Q_ENUM(Stage)

    explicit PetFlowState(QObject *parent = nullptr);

    Stage stage() const { return m_stage; }
    bool menuInFlow() const { return m_stage == Stage::Menu || m_stage == Stage::SettingsOverMenu; }
    bool petOnTop() const { return m_petOnTop; }
    void setPetOnTop(bool onTop);
    QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(const QSizeF &size);
    QRectF petBox() const { return m_petBox; }
    void setPetBox(const QRectF &box);
    QRectF clickableArea() const { return m_clickableArea; }

    // Each step answers whether it was taken; the QML then opens or closes what it names.
    // The chat, from the pet alone on top.
    Q_INVOKABLE bool startChat();
    // The chat closed: true when it was open.
    Q_INVOKABLE bool endChat();
    // The menu, from the pet alone.
    Q_INVOKABLE bool startMenu();
    // The menu's dialog closed: true when that ends the flow, false while the
    // settings page covers the menu, which comes back after it.
    Q_INVOKABLE bool menuClosed();
    // The menu opened the settings page above itself: its dialog hides, the flow goes on.
    Q_INVOKABLE bool settingsOpened();
    // The settings page closed: the menu's dialog shows again.
    Q_INVOKABLE bool settingsClosed();

signals:
    void stageChanged();
    void petOnTopChanged();
    void windowSizeChanged();
    void petBoxChanged();
    void clickableAreaChanged();

private:
    bool moveTo(Stage from, Stage to);
    void updateClickableArea();

    Stage m_stage = Stage::Pet;
    bool m_petOnTop = false;
    QSizeF m_windowSize;
    QRectF m_petBox;
    QRectF m_clickableArea;
};
