// The recorder's reading of the keys pressed: modifiers show as they are held,
// the first other key completes the combination, and a combination another
// program's typing needs (no Ctrl, Alt or Super) is refused.
#include "hotkey_recording.h"

#include <QUuid>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One key event: "+name" a press, "-name" a release; modifier keys by Qt's name.
struct Step
{
    // True feeds the step to keyDown, false to keyUp.
    bool down;
    // Left empty for every release and for modifier keys pressed on their own; an empty name with
    // a non-modifier key is how the rows ask for a key the recorder cannot name.
    QString keyName;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
};

// Modifiers default to none, so a press of Ctrl with nothing held is press({}, Qt::Key_Control).
Step press(const QString &keyName, int qtKey, Qt::KeyboardModifiers modifiers = {})
{
    return {true, keyName, qtKey, modifiers};
}
// A release carries no key name because keyUp takes only the Qt key and the modifiers still held.
Step release(int qtKey, Qt::KeyboardModifiers modifiers = {})
{
    return {false, {}, qtKey, modifiers};
}

// Short aliases so a row can combine flags, as in ctrl | shift.
constexpr auto ctrl = Qt::ControlModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto alt = Qt::AltModifier;
constexpr auto meta = Qt::MetaModifier;

} // namespace

// Registers QList<Step> with the meta-type system so addColumn and QFETCH can carry it; the macro
// sits at global scope, after the namespace closes.
Q_DECLARE_METATYPE(QList<Step>)

class TestHotkeyRecording : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the steps fed in order, then the expected shown text, state, and the recorded
    // key code and modifier names; an empty key code means recorded() must hold nothing.
    void keysBecomeACombination_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<HotkeyRecording::State>("state");
        QTest::addColumn<QString>("keyCode");
        QTest::addColumn<QStringList>("modifiers");

        // With no steps, text() is a null string and nothing is recorded.
        QTest::newRow("nothing yet") << QList<Step>{} << QString() << HotkeyRecording::State::Empty
                                     << QString() << QStringList();
        // Some systems report a modifier key's own press as held, some do not.
        QTest::newRow("modifiers held show alone")
            << QList<Step>{press({}, Qt::Key_Control), press({}, Qt::Key_Shift, ctrl)} << u"Ctrl + Shift"_s
            << HotkeyRecording::State::Empty << QString() << QStringList();
        // Recorded modifiers use lower-case names ("control", "shift"), while the shown text uses
        // labels ("Ctrl + Shift").
        QTest::newRow("ctrl shift K")
            << QList<Step>{press({}, Qt::Key_Control, ctrl), press({}, Qt::Key_Shift, ctrl | shift),
                           press(u"keyK"_s, Qt::Key_K, ctrl | shift)}
            << u"Ctrl + Shift + K"_s << HotkeyRecording::State::Recorded << u"keyK"_s
            << QStringList{u"control"_s, u"shift"_s};
        // Releasing the keys afterwards changes neither the text nor the recording.
        QTest::newRow("stays shown once released")
            << QList<Step>{press({}, Qt::Key_Alt, alt), press(u"f5"_s, Qt::Key_F5, alt),
                           release(Qt::Key_F5, alt), release(Qt::Key_Alt, alt)}
            << u"Alt + F5"_s << HotkeyRecording::State::Recorded << u"f5"_s << QStringList{u"alt"_s};
        // The Qt key is the shifted "!", but the key code and the text come from the key name
        // "digit1"; the modifiers given as meta, shift, alt, ctrl come out as Ctrl, Alt, Shift,
        // Super.
        QTest::newRow("modifiers in the program's order")
            << QList<Step>{press(u"digit1"_s, Qt::Key_Exclam, meta | shift | alt | ctrl)}
            << u"Ctrl + Alt + Shift + Super + DIGIT1"_s << HotkeyRecording::State::Recorded << u"digit1"_s
            << QStringList{u"control"_s, u"alt"_s, u"shift"_s, u"meta"_s};
        // The key still shows, but state is NeedsModifier and nothing is recorded.
        QTest::newRow("a bare key is refused")
            << QList<Step>{press(u"keyK"_s, Qt::Key_K)} << u"K"_s << HotkeyRecording::State::NeedsModifier
            << QString() << QStringList();
        // Shift counts as held but does not satisfy the need for Ctrl, Alt or Super.
        QTest::newRow("shift alone is refused")
            << QList<Step>{press({}, Qt::Key_Shift, shift), press(u"keyK"_s, Qt::Key_K, shift)}
            << u"Shift + K"_s << HotkeyRecording::State::NeedsModifier << QString() << QStringList();
        // Ctrl+K is recorded first; the bare J then empties recorded(), not just the state.
        QTest::newRow("a refusal clears what was recorded")
            << QList<Step>{press(u"keyK"_s, Qt::Key_K, ctrl), release(Qt::Key_Control),
                           press(u"keyJ"_s, Qt::Key_J)}
            << u"J"_s << HotkeyRecording::State::NeedsModifier << QString() << QStringList();
        // A non-modifier key with no name gives UnknownKey and an empty text, and discards the
        // Ctrl+K recorded before it.
        QTest::newRow("a key without a name")
            << QList<Step>{press(u"keyK"_s, Qt::Key_K, ctrl), press({}, Qt::Key_Eacute, ctrl)} << QString()
            << HotkeyRecording::State::UnknownKey << QString() << QStringList();
        // With every key released, holding Alt replaces the text only: state stays Recorded and
        // Ctrl+K is still the recording.
        QTest::newRow("new modifiers show over the last combination")
            << QList<Step>{press(u"keyK"_s, Qt::Key_K, ctrl), release(Qt::Key_K, ctrl),
                           release(Qt::Key_Control), press({}, Qt::Key_Alt)}
            << u"Alt"_s << HotkeyRecording::State::Recorded << u"keyK"_s << QStringList{u"control"_s};
        // AltGr is not taken as Alt, so Q is refused like a bare key.
        QTest::newRow("AltGr adds nothing")
            << QList<Step>{press({}, Qt::Key_AltGr), press(u"keyQ"_s, Qt::Key_Q)} << u"Q"_s
            << HotkeyRecording::State::NeedsModifier << QString() << QStringList();
    }
    void keysBecomeACombination()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, text);
        QFETCH(HotkeyRecording::State, state);
        QFETCH(QString, keyCode);
        QFETCH(QStringList, modifiers);

        // A fresh recorder for each row, so no state carries over between rows.
        HotkeyRecording recording;
        for (const Step &step : steps) {
            if (step.down)
                recording.keyDown(step.keyName, step.qtKey, step.modifiers);
            else
                recording.keyUp(step.qtKey, step.modifiers);
        }
        QCOMPARE(recording.text(), text);
        QCOMPARE(recording.state(), state);
        // Ties the row's key code to the optional: an empty expected code requires nullopt.
        QCOMPARE(recording.recorded().has_value(), !keyCode.isEmpty());
        if (!recording.recorded())
            return;
        QCOMPARE(recording.recorded()->keyCode, keyCode);
        QCOMPARE(recording.recorded()->modifiers, modifiers);
        // Every recording made here is given system scope.
        QCOMPARE(recording.recorded()->scope, Hotkey::Scope::System);
        // The identifier must parse as a random (version 4) UUID.
        QCOMPARE(QUuid(recording.recorded()->identifier).version(), QUuid::Random);
    }
};

// Needs no GUI application, only the core event loop.
QTEST_GUILESS_MAIN(TestHotkeyRecording)
#include "tst_hotkey_recording.moc"
