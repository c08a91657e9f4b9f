/*
 * Checks when SessionDocument signals changed() and what isModified() reports at that moment. Each
 * case loads a session image and runs a setup step with no listener attached. It then connects a
 * listener that records the flag at every changed(), and runs the operation. The recorded list
 * must match exactly, so an operation that signals twice, or signals without changing anything,
 * fails.
 */
#include "tests/session/sessionfixture.h"
#include "tests/support/shortsessionfiles.h"
#include "tests/support/testnames.h"

#include <functional>
#include <ostream>

namespace {

using Step = std::function<void(SessionDocument &)>;

struct ChangeCase
{
    const char *name;
    QByteArray image;
    // Runs before the listener connects, so its own signals are not counted.
    Step before;
    Step operation;
    // The unsaved-changes flag at each changed() the operation signals.
    QList<bool> flags;
};

void PrintTo(const ChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class Changed : public SessionFixture, public ::testing::WithParamInterface<ChangeCase>
{};

// Whoever follows the document (the window's title and header controls)
// hears of each operation once, with the flag as it leaves it.
TEST_P(Changed, OnceForEachOperationWithTheFlagAsItLeavesIt)
{
    const ChangeCase &c = GetParam();
    load(c.image);
    // Leaves the document in the state the operation starts from, for example already modified
    // after an edit.
    c.before(document);
    QList<bool> flags;
    // The flag is read inside the slot, so each entry holds the state at that signal, not after
    // the whole operation.
    QObject::connect(&document, &SessionDocument::changed, [&] { flags << document.isModified(); });

    c.operation(document);

    // A rebuild that changes no byte still signals once with the flag clear. An undo without
    // steps, or a repair of an intact file, signals not at all.
    EXPECT_EQ(flags, c.flags);
}

const QByteArray threeSegments = SessionImage(3).field(1, 0, 200).field(2, 0, 300).lengthFromTimes();

void nothing(SessionDocument &) {}

// Sets the text of row 1, column 1; editTime below sets row 2, column 0.
void editBeat(SessionDocument &document)
{
    document.setTexts({{1, 1, QStringLiteral("7.00")}});
}

void editTime(SessionDocument &document)
{
    document.setTexts({{2, 0, QStringLiteral("9.00")}});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Changed, ::testing::Values(
    ChangeCase{"AnEditThatSetsTheFlag", threeSegments, nothing, editBeat, {true}},
    ChangeCase{"AnEditWhileTheFlagIsSet", threeSegments, editBeat, editTime, {true}},
    ChangeCase{"AnEditThatChangesNoByte", threeSegments, nothing,
               [](SessionDocument &d) { d.rebuild(); }, {false}},
    ChangeCase{"AScatteredRemoval", threeSegments, nothing,
               [](SessionDocument &d) { d.removeSegments({0, 2}); }, {true}},
    ChangeCase{"AVersionChosen", threeSegments, nothing,
               [](SessionDocument &d) { d.setVersion(1); }, {true}},
    ChangeCase{"AnUndoThatLeavesSteps", threeSegments, [](SessionDocument &d) { editBeat(d); editTime(d); },
               [](SessionDocument &d) { d.undo(); }, {true}},
    ChangeCase{"TheLastUndo", threeSegments, editBeat,
               [](SessionDocument &d) { d.undo(); }, {false}},
    ChangeCase{"AnUndoWithoutSteps", threeSegments, nothing,
               [](SessionDocument &d) { d.undo(); }, {}},
    ChangeCase{"ALoad", threeSegments, editBeat,
               [](SessionDocument &d) { d.load(d.filePath()); }, {false}},
    ChangeCase{"ASave", threeSegments, editBeat,
               [](SessionDocument &d) { d.markSaved(d.filePath()); }, {false}},
    ChangeCase{"ARepair", damagedFile(), nothing,
               [](SessionDocument &d) { d.repair(); }, {false}},
    ChangeCase{"ARepairOfAWholeFile", threeSegments, nothing,
               [](SessionDocument &d) { d.repair(); }, {}}),
    CaseName());
// clang-format on

} // namespace
