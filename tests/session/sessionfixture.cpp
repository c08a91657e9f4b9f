#include "tests/session/sessionfixture.h"

#include "session/globals.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <stdexcept>

QByteArray words(std::initializer_list<quint16> values)
{
    QByteArray bytes(qsizetype(values.size()) * 2, '\0');
    char *out = bytes.data();
    for (quint16 value : values) {
        qToLittleEndian(value, out);
        out += 2;
    }
    return bytes;
}

QByteArray blankSession(quint16 count, quint16 version)
{
    const int recordBytes = version == 2 ? 24 : 14;
    return words({count, 7, 0, version, 0, 0}) + QByteArray(count * recordBytes, '\0');
}

QByteArray exampleFile()
{
    return QByteArray::fromHex("010007000A0002000200"
                               "0000E803E803204E0852"
                               "000080FF80FF01008002"
                               "0000FF018000");
}

SessionFixture::SessionFixture()
{
    Globals::installSessionViews(&grid, &window);
}

SessionFixture::~SessionFixture()
{
    Globals::reset();
}

QString SessionFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

tvqSession &SessionFixture::load(const QByteArray &bytes, const QString &name)
{
    EXPECT_TRUE(tvqSession::Load(writeFile(name, bytes)));
    return current();
}

tvqSession &SessionFixture::current()
{
    if (!Globals::CurSession)
        throw std::runtime_error("no current session");
    return *Globals::CurSession;
}

void SessionFixture::edit(int row, int column, const QString &text)
{
    grid.setCell(row, column, text);
    tvqSession::Update(grid);
}
