// Any bytes as a session file: load, read every header word and field as
// value and text, rebuild with texts from the input, split, undo, and
// repair when the document asks for it.

#include "session/sessiondocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void readEverything(const SessionDocument &document)
{
    const tvqSession &session = document.session();
    for (int n = 0; n < 256; ++n) {
        (void)session.Header().Value(quint8(n));
        (void)session.Header().ValAsString(quint8(n));
    }
    for (int row = 0; row < document.rowCount(); ++row) {
        for (int f = -1; f < 22; ++f) {
            (void)session.segment(row).Value(quint8(f));
            (void)document.text(row, f);
            (void)document.snapshotText(row, f);
        }
    }
    (void)session.CalcSessTime();
}

constexpr int TextCapacity = 40;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvisa.info=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.tvq"));
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Tens of thousands of segments take the same paths as a few hundred,
    // only seconds slower under the sanitizers.
    if (bytes.size() >= 2)
        bytes[1] = char(bytes[1] & 0x01);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }

    SessionDocument document;
    QObject::connect(&document, &SessionDocument::repairNeeded, &document, &SessionDocument::repair);
    if (!document.load(path)) {
        readEverything(document);
        if (size > 0) {
            document.setVersion(quint16(data[0] % 4));
            document.setColorControlMode(quint16(data[size - 1] % 6));
            document.setGlobalColorSet(quint16(data[size / 2] % 19));
        }

        // The input's last bytes as the texts of the last row.
        const qsizetype textSize = std::min<qsizetype>(bytes.size(), TextCapacity);
        const QString text = QString::fromLatin1(bytes.constData() + bytes.size() - textSize, textSize);
        QList<SessionDocument::CellText> texts;
        for (int field = 0; field < 20; ++field)
            texts.append({document.rowCount() - 1, field, text});
        document.setTexts(texts);
        readEverything(document);

        document.splitSegments({1});
        document.undo();
        readEverything(document);
    }
    // Runs the repair if the document asked for one.
    QCoreApplication::processEvents();
    readEverything(document);
    return 0;
}
