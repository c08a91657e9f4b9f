#include "platform/characterwiseinput.h"

#include "tests/support/testnames.h"
#include "tests/support/typing.h"

#include <QInputMethodEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

// A field without a validator, whose filter hands text on as the editor's
// fields do: whatever reaches it twice shows twice.
class FilteredField : public QLineEdit
{
public:
    FilteredField() { installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return (watched == this && handOnCharacterwise(this, event)) || QLineEdit::eventFilter(watched, event);
    }
};

struct Text
{
    const char *name;
    const char *typed;
};

void PrintTo(const Text &text, std::ostream *out)
{
    *out << text.name;
}

const Text Texts[] = {{"Digits", "12"}, {"DecimalNumber", "7.5"}};

using TypedTextCase = std::tuple<Typing, Text>;

class TypedText : public ::testing::TestWithParam<TypedTextCase>
{};

// However the characters arrive, each reaches the field once.
TEST_P(TypedText, IsEnteredOnce)
{
    const auto &[typing, text] = GetParam();
    FilteredField field;

    typing.type(&field, QString::fromLatin1(text.typed));

    EXPECT_EQ(field.text(), QLatin1StringView(text.typed));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TypedText, ::testing::Combine(::testing::ValuesIn(Typings), ::testing::ValuesIn(Texts)),
                         (PairedCaseName<1, 0>{"By"}));
// clang-format on

// An input method's commit that replaces text beside the caret, or inserts
// it away from the caret.
struct Replacement
{
    const char *name;
    int caret;
    int start; // from the caret
    int length;
    const char *committed;
    const char *text;
};

void PrintTo(const Replacement &replacement, std::ostream *out)
{
    *out << replacement.name;
}

class InputMethodReplacement : public ::testing::TestWithParam<Replacement>
{};

// The commit goes in whole, in place of the text it replaces.
TEST_P(InputMethodReplacement, GoesInWholeAtItsOwnPlace)
{
    const Replacement &c = GetParam();
    FilteredField field;
    field.setText(QStringLiteral("12"));
    field.setCursorPosition(c.caret);

    QInputMethodEvent commit;
    commit.setCommitString(QString::fromLatin1(c.committed), c.start, c.length);
    QApplication::sendEvent(&field, &commit);

    EXPECT_EQ(field.text(), QLatin1StringView(c.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, InputMethodReplacement, ::testing::Values(
    Replacement{"TheCharacterBeforeTheCaret", 2, -1, 1, "34", "134"},
    Replacement{"TheCharacterAfterTheCaret", 1, 0, 1, "56", "156"},
    Replacement{"InsertedOneBeforeTheCaret", 2, -1, 0, "34", "1342"}),
    CaseName());
// clang-format on

} // namespace
