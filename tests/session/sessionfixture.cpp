/*
 * The fixture's helpers: load writes the bytes to a file in the temporary folder and opens it
 * through the document, and edit passes one cell to setTexts.
 */
#include "tests/session/sessionfixture.h"

QByteArray exampleFile()
{
    return QByteArray::fromHex("010007000A0002000200"
                               "0000E803E803204E0852"
                               "000080FF80FF01008002"
                               "0000FF018000");
}

const tvqSession &SessionFixture::load(const QByteArray &bytes, const QString &name)
{
    const std::optional<QString> refused = document.load(writeFileIn(dir.path(), name, bytes));
    // A refusal fails the test with the document's message, yet the current session is still
    // returned.
    EXPECT_EQ(refused, std::nullopt) << refused.value_or(QString()).toStdString();
    return current();
}

void SessionFixture::edit(int row, int field, const QString &text)
{
    document.setTexts({{row, field, text}});
}
