/*
 * Tests that a `PopUpControl` fills its rows from one of the two tables given to `Event_Open`,
 * picked by its type. Filling leaves no row selected and emits no index change. Each opened editor
 * registers with its `EditorHostWindow`, once and in the order the editors are opened.
 */
#include "controls/popupcontrol.h"
#include "controls/spincontrol.h"
#include "tests/controls/editorhostwindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Both tables are passed to `Event_Open` as they stand, and the rows are compared with them text
// for text.
const QStringList Waveforms{"Sine", "Square", "Triangle", "Saw Up", "Saw Down", "P. Noise"};
const QStringList ColourSets{"N/A",          "1. RGB - LR",  "2. RED - LR",  "3. R/G - LR",  "4. GRN - LR",
                             "5. G/B - LR",  "6. BLU - LR",  "7. R/B - LR",  "8. R/G Both",  "9. R/B Both",
                             "10.G/B Both",  "11.Rnd S Rmp", "12.Rnd M Rmp", "13.Rnd F Rmp", "14.Rnd S Jmp",
                             "15.Rnd M Jmp", "16.Rnd F Jmp"};

QStringList rows(const QComboBox &popup)
{
    QStringList texts;
    for (int i = 0; i < popup.count(); ++i)
        texts << popup.itemText(i);
    return texts;
}

TEST(PopUpControl, ListsTheWaveformsForType0AndTheColourSetsOtherwise)
{
    // Only type 0 picks the waveforms; 1, 2 and -1 all get the colour sets.
    const std::pair<qint64, QStringList> cases[] = {{0, Waveforms}, {1, ColourSets}, {2, ColourSets}, {-1, ColourSets}};
    for (const auto &[type, names] : cases) {
        SCOPED_TRACE(type);
        EditorHostWindow window;
        auto *popup = new PopUpControl(&window);
        popup->setType(type);
        // The spy is attached before filling, so any index change made while the rows are added
        // would be counted.
        QSignalSpy changes(popup, &QComboBox::currentIndexChanged);
        popup->Event_Open(Waveforms, ColourSets);
        EXPECT_EQ(rows(*popup), names);
        EXPECT_EQ(popup->currentIndex(), -1);
        EXPECT_EQ(changes.count(), 0) << "filling is not a change";
    }
}

TEST(PopUpControl, WithEmptyTablesItHasNoRowsAndIsStillRegistered)
{
    EditorHostWindow window;
    auto *popup = new PopUpControl(&window);
    popup->setType(1);
    popup->Event_Open({}, {});
    EXPECT_EQ(popup->count(), 0);
    // Registration happens even when both tables are empty.
    EXPECT_EQ(window.editors, QList<QWidget *>{popup});
}

TEST(FieldEditors, RegisterInTheOrderTheyOpenEachOnce)
{
    EditorHostWindow window;
    auto *wave = new PopUpControl(&window);
    auto *spin = new SpinControl(&window);
    auto *colourSet = new PopUpControl(&window);
    colourSet->Event_Open(Waveforms, ColourSets);
    spin->Event_Open();
    wave->Event_Open(Waveforms, ColourSets);
    // Registration follows the `Event_Open` calls, not construction: the colour-set popup comes
    // first, then the spin, then the wave popup.
    EXPECT_EQ(window.editors, (QList<QWidget *>{colourSet, spin, wave}));
}

} // namespace
