/*
 * Tracks the window's stage through a small set of moves, each taken only from its one expected
 * stage. It also derives the clickable area from the stage, petOnTop, the window size and the pet
 * box. Every setter that changes a value, and every move taken, recomputes that area, which is
 * announced only when it actually differs.
 */
#include "pet_flow_state.h"

PetFlowState::PetFlowState(QObject *parent) : QObject(parent) {}

void PetFlowState::setPetOnTop(bool onTop)
{
    if (onTop == m_petOnTop)
        return;
    m_petOnTop = onTop;
    emit petOnTopChanged();
    updateClickableArea();
}

void PetFlowState::setWindowSize(const QSizeF &size)
{
    if (size == m_windowSize)
        return;
    m_windowSize = size;
    emit windowSizeChanged();
    updateClickableArea();
}

void PetFlowState::setPetBox(const QRectF &box)
{
    if (box == m_petBox)
        return;
    m_petBox = box;
    emit petBoxChanged();
    updateClickableArea();
}

bool PetFlowState::startChat()
{
    // Unlike the menu, the chat also needs the pet's page on top; otherwise nothing changes and
    // the answer is false.
    return m_petOnTop && moveTo(Stage::Pet, Stage::Chat);
}

bool PetFlowState::endChat()
{
    return moveTo(Stage::Chat, Stage::Pet);
}

bool PetFlowState::startMenu()
{
    return moveTo(Stage::Pet, Stage::Menu);
}

bool PetFlowState::menuClosed()
{
    return moveTo(Stage::Menu, Stage::Pet);
}

bool PetFlowState::settingsOpened()
{
    return moveTo(Stage::Menu, Stage::SettingsOverMenu);
}

bool PetFlowState::settingsClosed()
{
    return moveTo(Stage::SettingsOverMenu, Stage::Menu);
}

bool PetFlowState::moveTo(Stage from, Stage to)
{
    // A call from any other stage, a repeated one included, answers false and changes nothing, so
    // a late close cannot end a flow that is not its own.
    if (m_stage != from)
        return false;
    m_stage = to;
    emit stageChanged();
    updateClickableArea();
    return true;
}

void PetFlowState::updateClickableArea()
{
    // Example: in a 300 by 200 window with a 150 by 150 pet box, the box becomes the area. With
    // the window and the box the same size, the area stays empty, which means the whole window.
    const bool larger = m_windowSize.width() > m_petBox.width() || m_windowSize.height() > m_petBox.height();
    // While the menu is up its dim layer takes every click; so does a page on top.
    const QRectF area = m_petOnTop && !menuInFlow() && larger ? m_petBox : QRectF();
    if (area == m_clickableArea)
        return;
    m_clickableArea = area;
    emit clickableAreaChanged();
}
