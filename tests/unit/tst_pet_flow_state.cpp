// The pet window's flows: the chat and the quick-access menu start only from the
// pet alone, the settings page hides the menu without ending it, and the window
// lets clicks through outside the pet's box only while the pet is alone on top.
#include "pet_flow_state.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using Stage = PetFlowState::Stage;

namespace {

// Takes one step by name and says what the state answered.
bool step(PetFlowState &flow, const QString &name)
{
    // Each step answers with what the state call returned, so a refused step shows up as false
    // among the row's answers.
    if (name == u"chat")
        return flow.startChat();
    // endChat returns nothing, so this step answers whether the flow went back to the pet alone.
    if (name == u"chat ends") {
        flow.endChat();
        return flow.stage() == Stage::Pet;
    }
    if (name == u"menu")
        return flow.startMenu();
    if (name == u"menu closes")
        return flow.menuClosed();
    if (name == u"settings open")
        return flow.settingsOpened();
    if (name == u"settings close")
        return flow.settingsClosed();
    // Setting whether the pet is on top gives no answer, so these two steps always answer true and
    // only change what later steps may do.
    if (name == u"page above") {
        flow.setPetOnTop(false);
        return true;
    }
    if (name == u"page gone") {
        flow.setPetOnTop(true);
        return true;
    }
    // A misspelled step name in a data row stops the run here instead of being counted as a
    // refused step.
    qFatal("unknown step");
}

} // namespace

// Both tests build a fresh PetFlowState for each row, so no stage carries over from one row to the
// next.
class TestPetFlowState : public QObject
{
    Q_OBJECT

private slots:
    void takesOnlyTheStepsItsStageAllows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("taken");
        QTest::addColumn<Stage>("stage");

        QTest::newRow("chat and back")
            << QStringList{u"chat"_s, u"chat ends"_s} << QList<bool>{true, true} << Stage::Pet;
        QTest::newRow("no second chat")
            << QStringList{u"chat"_s, u"chat"_s} << QList<bool>{true, false} << Stage::Chat;
        QTest::newRow("no menu over the chat")
            << QStringList{u"chat"_s, u"menu"_s} << QList<bool>{true, false} << Stage::Chat;
        // Traced: with another page above, the chat is refused; once the page is gone, the same
        // step is taken and the flow ends in Chat.
        QTest::newRow("no chat under another page")
            << QStringList{u"page above"_s, u"chat"_s, u"page gone"_s, u"chat"_s}
            << QList<bool>{true, false, true, true} << Stage::Chat;
        QTest::newRow("menu closed ends the flow")
            << QStringList{u"menu"_s, u"menu closes"_s} << QList<bool>{true, true} << Stage::Pet;
        QTest::newRow("no second menu")
            << QStringList{u"menu"_s, u"menu"_s} << QList<bool>{true, false} << Stage::Menu;
        QTest::newRow("no chat over the menu")
            << QStringList{u"menu"_s, u"chat"_s} << QList<bool>{true, false} << Stage::Menu;
        // The menu's dialog closes as the settings page covers it: the flow goes on.
        QTest::newRow("settings over the menu")
            << QStringList{u"menu"_s, u"settings open"_s, u"menu closes"_s} << QList<bool>{true, true, false}
            << Stage::SettingsOverMenu;
        // Closing the settings takes the flow back to the menu they covered, even though the
        // menu's close was refused meanwhile.
        QTest::newRow("back from the settings to the menu")
            << QStringList{u"menu"_s, u"settings open"_s, u"menu closes"_s, u"settings close"_s}
            << QList<bool>{true, true, false, true} << Stage::Menu;
        QTest::newRow("then the menu closes") << QStringList{u"menu"_s, u"settings open"_s, u"menu closes"_s,
                                                             u"settings close"_s, u"menu closes"_s}
                                              << QList<bool>{true, true, false, true, true} << Stage::Pet;
        QTest::newRow("no chat or menu while the settings show")
            << QStringList{u"menu"_s, u"settings open"_s, u"chat"_s, u"menu"_s}
            << QList<bool>{true, true, false, false} << Stage::SettingsOverMenu;
        QTest::newRow("stray closes change nothing")
            << QStringList{u"menu closes"_s, u"settings open"_s, u"settings close"_s}
            << QList<bool>{false, false, false} << Stage::Pet;
    }
    void takesOnlyTheStepsItsStageAllows()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, taken);
        QFETCH(Stage, stage);

        PetFlowState flow;
        // Every row begins with the pet alone on top, so only a row's own steps can put another
        // page above it.
        flow.setPetOnTop(true);
        QList<bool> answers;
        for (const QString &name : steps)
            answers.append(step(flow, name));
        QCOMPARE(answers, taken);
        QCOMPARE(flow.stage(), stage);
        // The menu counts as in flow in its own stage and while the settings cover it, and in no
        // other stage.
        QCOMPARE(flow.menuInFlow(), stage == Stage::Menu || stage == Stage::SettingsOverMenu);
    }

    void letsClicksThroughOutsideThePetAlone_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QRectF>("clickable");

        // This is the same box the test gives the state as the pet's box, so any click-through
        // area here is exactly that box.
        const QRectF box(125, 175, 150, 150);
        // A window no larger than the pet's box leaves the area empty; one pixel more in either
        // direction is enough to get the box, as the next two rows show.
        QTest::newRow("pet's own square") << QStringList() << QSizeF(150, 150) << QRectF();
        QTest::newRow("larger window") << QStringList() << QSizeF(400, 500) << box;
        QTest::newRow("wider only") << QStringList() << QSizeF(151, 150) << box;
        QTest::newRow("taller only") << QStringList() << QSizeF(150, 151) << box;
        // With the menu up, the settings over it or another page on top, the expected area is
        // empty, as it is for a window the size of the pet.
        QTest::newRow("menu up") << QStringList{u"menu"_s} << QSizeF(400, 500) << QRectF();
        QTest::newRow("settings over the menu")
            << QStringList{u"menu"_s, u"settings open"_s, u"menu closes"_s} << QSizeF(400, 500) << QRectF();
        QTest::newRow("menu closed") << QStringList{u"menu"_s, u"menu closes"_s} << QSizeF(400, 500) << box;
        QTest::newRow("a page on top") << QStringList{u"page above"_s} << QSizeF(420, 600) << QRectF();
    }
    void letsClicksThroughOutsideThePetAlone()
    {
        QFETCH(QStringList, steps);
        QFETCH(QSizeF, window);
        QFETCH(QRectF, clickable);

        PetFlowState flow;
        flow.setPetBox(QRectF(125, 175, 150, 150));
        flow.setPetOnTop(true);
        // The spy is attached after the box and the on-top flag are set, so it counts only the
        // changes caused by the window size and the steps.
        QSignalSpy changes(&flow, &PetFlowState::clickableAreaChanged);
        flow.setWindowSize(window);
        for (const QString &name : steps)
            step(flow, name);
        QCOMPARE(flow.clickableArea(), clickable);
        // Traced: a 150 by 150 window keeps the area empty from the start and emits nothing, while
        // each larger window in the rows causes at least one change.
        QCOMPARE(changes.isEmpty(), window == QSizeF(150, 150));
        // The window is told of changes only.
        const qsizetype told = changes.size();
        flow.setWindowSize(window);
        flow.setPetBox(QRectF(125, 175, 150, 150));
        QCOMPARE(changes.size(), told);
    }
};

// QTEST_MAIN creates a full GUI application for these tests to run in.
QTEST_MAIN(TestPetFlowState)
#include "tst_pet_flow_state.moc"
